/*
 * Checks that a help topic number leads to the right document and that the document reaches the
 * user. Most tests write a small doclist.ini into a temporary documents directory, ask for a topic
 * through openDoc or through a triggered QAction, and compare the paths that a recording opener
 * collected. The last two groups remove that opener, so that the real launching code runs against
 * an empty PATH or a scripted launcher, and then look for the window or box the program shows
 * instead. The documents path and the opener are static settings of MyDocsHelper, so they are set
 * before each test and put back after it.
 */
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <QRegularExpression>

#include "logcapture.h"
#include "mydocshelper.h"

namespace {

// The directories on the way are made first, so a path such as modbus/lua.pdf needs no preparation
// by the caller. A failed open marks the running test as failed but returns only from this helper.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// QtTest runs the private slots as tests, with init and cleanup around each one and around each
// data row; a slot ending in _data supplies the rows of its namesake. openUrl is a public slot,
// which keeps it from being run as a test.
class TestMyDocsHelper : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void docsPathBesideProgram();
    void validateDocType_data();
    void validateDocType();
    void openDoc_data();
    void openDoc();
    void helpActionOpensListedPath();
    void noListOpensNothing();
    void pathOutsideDocsIsNoDocument_data();
    void pathOutsideDocsIsNoDocument();
    void streamedValueMakesNoList();
    void everyTopicHasAnInstalledDocument();
    void withoutLauncherTheProgramShowsIt_data();
    void withoutLauncherTheProgramShowsIt();
    void launcherThatOpensNothing_data();
    void launcherThatOpensNothing();

public slots:
    // What the desktop is asked to open.
    void openUrl(const QUrl &url) { m_opened << url.toLocalFile(); }

private:
    // Owns the documents directory of the current test; replacing it in init deletes the previous
    // one with its files.
    QScopedPointer<QTemporaryDir> m_dir;
    // Paths handed to the recording opener, in order of the calls; it stays empty while a test has
    // the opener removed.
    QStringList m_opened;
};

void TestMyDocsHelper::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The same object serves all tests, so paths recorded by the previous one have to go before
    // anything is counted.
    m_opened.clear();
    MyDocsHelper::setDocsPathOverride(m_dir->path());
    // The lambda holds this object's address, which is why cleanup takes it out again.
    MyDocsHelper::setFileOpener([this](const QString &path) { openUrl(QUrl::fromLocalFile(path)); });
}

void TestMyDocsHelper::cleanup()
{
    // An empty override brings back the docs directory beside the program, as
    // docsPathBesideProgram checks.
    MyDocsHelper::setDocsPathOverride(QString());
    MyDocsHelper::setFileOpener(nullptr);
}

void TestMyDocsHelper::docsPathBesideProgram()
{
    MyDocsHelper::setDocsPathOverride(QString());
    QCOMPARE(MyDocsHelper::getDocsPath(),
             QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("docs"));
}

void TestMyDocsHelper::validateDocType_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("ok");
    // The rows sit on both sides of the limits: 1 and 13 are the first and last topics, 0 and 14
    // the nearest values outside, and 255 the largest a quint8 holds. A refused number comes back
    // as 0.
    QTest::newRow("0") << 0 << 0 << false;
    QTest::newRow("1") << 1 << 1 << true;
    QTest::newRow("13") << 13 << 13 << true;
    QTest::newRow("14") << 14 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TestMyDocsHelper::validateDocType()
{
    QFETCH(int, raw);
    QFETCH(int, topic);
    QFETCH(bool, ok);
    // Starts as the opposite of the expected answer, so a call that never writes the flag fails.
    // For 14, ok is false, valid starts true and has to be turned false.
    bool valid = !ok;
    QCOMPARE(int(MyDocsHelper::validateDocType(quint8(raw), &valid)), topic);
    QCOMPARE(valid, ok);
    // The flag is optional: with a null pointer the returned topic has to be the same.
    QCOMPARE(int(MyDocsHelper::validateDocType(quint8(raw), nullptr)), topic);
}

void TestMyDocsHelper::openDoc_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("expected"); // relative to the docs directory; empty: nothing opened
    // The numbers match the keys in the list written by openDoc: 4 is daligroup, 13 is modbuslua
    // and 3 is webradio, whose radio.pdf is never created. Topic 5 has no key there.
    QTest::newRow("listed and present") << 4 << QStringLiteral("dali.pdf");
    QTest::newRow("in a subdirectory") << 13 << QStringLiteral("modbus/lua.pdf");
    QTest::newRow("listed, file absent") << 3 << QString();
    QTest::newRow("not listed") << 5 << QString();
    QTest::newRow("topic 0") << 0 << QString();
    QTest::newRow("topic 14") << 14 << QString();
}

void TestMyDocsHelper::openDoc()
{
    QFETCH(int, topic);
    QFETCH(QString, expected);
    const QString docs = m_dir->path();
    writeFile(docs + QStringLiteral("/doclist.ini"),
              "daligroup=dali.pdf\nwebradio=radio.pdf\nmodbuslua=modbus/lua.pdf\n");
    writeFile(docs + QStringLiteral("/dali.pdf"), "pdf");
    writeFile(docs + QStringLiteral("/modbus/lua.pdf"), "pdf");
    // The cast lets 0 and 14 through as well, although they are no topics, so openDoc itself has
    // to turn them down.
    MyDocsHelper::openDoc(MyDocsHelper::DocType(topic));
    if (expected.isEmpty())
        QVERIFY(m_opened.isEmpty());
    else
        QCOMPARE(m_opened, QStringList{docs + QDir::separator() + expected});
}

// The context-menu route hands a listed document to the desktop even when
// the file is missing.
void TestMyDocsHelper::helpActionOpensListedPath()
{
    // Topic 1 reads the key taginput. tags.pdf is deliberately not written: openDoc would open
    // nothing here, while this route still passes the path on.
    writeFile(m_dir->path() + QStringLiteral("/doclist.ini"), "taginput=tags.pdf\n");
    MyDocsHelper helper;
    QAction listed;
    listed.setData(1u);
    connect(&listed, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    listed.trigger();
    QCOMPARE(m_opened, QStringList{m_dir->path() + QDir::separator() + QStringLiteral("tags.pdf")});
    QAction unlisted;
    unlisted.setData(2u);
    connect(&unlisted, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    unlisted.trigger();
    // Topic 2 is not in the list, so the count stays at the one path from the first action.
    QCOMPARE(m_opened.size(), 1);
    // called directly, not from an action
    helper.cb_requestDoc_actionTriggered();
    QCOMPARE(m_opened.size(), 1);
}

void TestMyDocsHelper::noListOpensNothing()
{
    // With the document present, the absent doclist.ini is the only thing that can stop topic 4.
    writeFile(m_dir->path() + QStringLiteral("/dali.pdf"), "pdf");
    for (int topic = 0; topic <= 14; ++topic) {
        QVERIFY(MyDocsHelper::getDocFilePath(MyDocsHelper::DocType(topic)).isEmpty());
        MyDocsHelper::openDoc(MyDocsHelper::DocType(topic));
    }
    QVERIFY(m_opened.isEmpty());
}

void TestMyDocsHelper::pathOutsideDocsIsNoDocument_data()
{
    QTest::addColumn<QByteArray>("value");
    // Seen from root/docs, the first two values both end at root/secret.pdf:
    // modbus/../../secret.pdf goes down one level and up two.
    QTest::newRow("parent") << QByteArray("../secret.pdf");
    QTest::newRow("down then out") << QByteArray("modbus/../../secret.pdf");
    QTest::newRow("absolute") << QByteArray("/etc/passwd");
    QTest::newRow("empty") << QByteArray("");
}

// The list beside the program must not send the desktop to a file outside
// the documents directory, through either route.
void TestMyDocsHelper::pathOutsideDocsIsNoDocument()
{
    QFETCH(QByteArray, value);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // One level below the temporary root, so that a step out of docs still lands in a directory
    // the test owns.
    const QString docs = root.path() + QStringLiteral("/docs");
    MyDocsHelper::setDocsPathOverride(docs);
    writeFile(docs + QStringLiteral("/doclist.ini"), "cloud=" + value + "\ncloudnotif=modbus/../notif.pdf\n");
    // The file outside exists, so a refusal can't be put down to a missing file.
    writeFile(root.path() + QStringLiteral("/secret.pdf"), "pdf");
    writeFile(docs + QStringLiteral("/notif.pdf"), "pdf");
    QVERIFY(MyDocsHelper::getDocFilePath(MyDocsHelper::DocCloud).isEmpty());
    MyDocsHelper::openDoc(MyDocsHelper::DocCloud);
    MyDocsHelper helper;
    QAction action;
    action.setData(uint(MyDocsHelper::DocCloud));
    connect(&action, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    action.trigger();
    // One check covers both routes, since openDoc and the action record into the same list.
    QVERIFY(m_opened.isEmpty());
    // a detour that stays inside is still a document
    MyDocsHelper::openDoc(MyDocsHelper::DocCloudNotif);
    QCOMPARE(m_opened.size(), 1);
    // The path arrives cleaned: docs/modbus/../notif.pdf becomes docs/notif.pdf, though no modbus
    // directory exists here.
    QCOMPARE(m_opened, QStringList{docs + QStringLiteral("/notif.pdf")});
}

// A list holding a value that QSettings would rebuild with Qt's stream
// readers (here a list of two billion values) is damaged: no document, no
// attempt to read it.
void TestMyDocsHelper::streamedValueMakesNoList()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString docs = root.path() + QStringLiteral("/docs");
    MyDocsHelper::setDocsPathOverride(docs);
    // The doubled backslashes put the escapes into the file as text, for the settings reader to
    // interpret.
    writeFile(docs + QStringLiteral("/doclist.ini"),
              "cloud=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\ncloudnotif=notif.pdf\n");
    writeFile(docs + QStringLiteral("/notif.pdf"), "pdf");
    LogCapture log;
    // This entry is sound and its file exists, yet it is refused too: one damaged value discards
    // the whole list.
    QVERIFY(MyDocsHelper::getDocFilePath(MyDocsHelper::DocCloudNotif).isEmpty());
    QVERIFY(MyDocsHelper::getDocFilePath(MyDocsHelper::DocCloud).isEmpty());
    QVERIFY(log.containsPart("holds values that are not file names"));
}

void TestMyDocsHelper::everyTopicHasAnInstalledDocument()
{
    MyDocsHelper::setDocsPathOverride(QStringLiteral(BRISALTO_BUILT_DOCS));
    for (int topic = 1; topic <= 13; ++topic)
        MyDocsHelper::openDoc(MyDocsHelper::DocType(topic));
    // openDoc records nothing for a topic that is unlisted or whose file is absent, so a single
    // gap makes this less than 13.
    QCOMPARE(m_opened.size(), 13);
    // Equal sizes mean that no two topics share a document.
    QCOMPARE(QSet<QString>(m_opened.begin(), m_opened.end()).size(), 13);
    for (const QString &path : qAsConst(m_opened)) {
        // The slash belongs to the prefix: without it, a sibling directory whose name merely
        // begins the same way would pass.
        QVERIFY2(path.startsWith(QStringLiteral(BRISALTO_BUILT_DOCS "/")), qPrintable(path));
        // a page an installer can use: what it is for, how, and what its messages mean
        QFile page(path);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(path));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY2(!html.contains(QLatin1String("still to be written")), qPrintable(path));
        QVERIFY2(html.count(QLatin1String("<h2>")) >= 3, qPrintable(path));
        QVERIFY2(html.contains(QLatin1String("<h2>Messages</h2>")), qPrintable(path));
        // it leads on to the installer's guide, its index and a page of its
        // topic, which stand beside it where the program reads its documents
        static const QRegularExpression guideLink(QStringLiteral("href=\"(guide-[a-z-]+\\.html)\""));
        // A set, so repeated links to one page count once; with the index known to be in it, a
        // size of 2 proves a further guide page.
        QSet<QString> guidePages;
        for (auto it = guideLink.globalMatch(html); it.hasNext();)
            guidePages << it.next().captured(1);
        QVERIFY2(guidePages.contains(QStringLiteral("guide-index.html")), qPrintable(path));
        QVERIFY2(guidePages.size() >= 2, qPrintable(path));
        // Links are resolved against the directory of the page itself, as a browser would do.
        for (const QString &guide : qAsConst(guidePages))
            QVERIFY2(QFileInfo(QFileInfo(path).dir(), guide).isFile(), qPrintable(path + " -> " + guide));
    }
}

void TestMyDocsHelper::withoutLauncherTheProgramShowsIt_data()
{
    QTest::addColumn<QString>("docs"); // empty: the test's own folder
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("fromMenu"); // the context-menu route, else a Help button
    QTest::addColumn<QString>("windowTitle"); // empty: a box instead
    QTest::addColumn<QString>("shows");
    QTest::newRow("installed page, Help button")
        << QStringLiteral(BRISALTO_BUILT_DOCS) << 5 << false << "Brisalto help: the Orvanta cloud" << "cloud";
    QTest::newRow("installed page, menu") << QStringLiteral(BRISALTO_BUILT_DOCS) << 1 << true
                                          << "Brisalto help: tagging triggered inputs" << "tag";
    // The two rows without a window title expect a box: dali.pdf exists but is no HTML page, and
    // radio.html is listed but never written. The latter takes the menu route because openDoc
    // stops at a missing file.
    QTest::newRow("other document") << QString() << 4 << false << QString() << "dali.pdf";
    QTest::newRow("listed, missing") << QString() << 3 << true << QString() << "radio.html";
}

// Where the desktop has no program to open files with (no xdg-utils), a
// Help button shows the page in a window of the program's own, or says in a
// box where the document is.
void TestMyDocsHelper::withoutLauncherTheProgramShowsIt()
{
    QFETCH(QString, docs);
    QFETCH(int, topic);
    QFETCH(bool, fromMenu);
    QFETCH(QString, windowTitle);
    QFETCH(QString, shows);
    if (docs.isEmpty()) {
        docs = m_dir->path();
        writeFile(docs + QStringLiteral("/doclist.ini"), "daligroup=dali.pdf\nwebradio=radio.html\n");
        writeFile(docs + QStringLiteral("/dali.pdf"), "pdf");
    }
    MyDocsHelper::setDocsPathOverride(docs);
    // Removes the recorder that init installed, so the request goes on to the real launching code.
    MyDocsHelper::setFileOpener(nullptr);
    QTemporaryDir noPrograms;
    const QByteArray path = qgetenv("PATH");
    // PATH now names only an empty directory, so no launcher can be found by name.
    qputenv("PATH", noPrograms.path().toLocal8Bit());
    LogCapture log;
    QDialog dialog;
    QDialogButtonBox buttons(QDialogButtonBox::Help, &dialog);
    MyDocsHelper helper;
    QAction action;
    action.setData(uint(topic));
    connect(&action, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    // Clicking the Help button emits helpRequested, which stands in for a dialog of the program;
    // topic is captured by value.
    connect(&buttons, &QDialogButtonBox::helpRequested, [topic] { MyDocsHelper::openDoc(MyDocsHelper::DocType(topic)); });
    dialog.show();
    if (fromMenu)
        action.trigger();
    else
        buttons.button(QDialogButtonBox::Help)->click();
    // Put back before the first check that could leave the function, because a failing QVERIFY
    // returns at once and later tests would inherit the empty PATH.
    qputenv("PATH", path);

    QWidget *shown = nullptr;
    // The list also holds hidden top-level widgets, hence the visibility test. There is no waiting
    // here: the window or box has to be up when the click or trigger returns, which also means
    // that showing it must not block.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != &dialog && w->isVisible())
            shown = w;
    }
    QVERIFY(shown);
    // Takes ownership, so the window is deleted when the test ends, also after a failed check, and
    // can't be mistaken for the window of a later row.
    QScopedPointer<QWidget> closer(shown);
    if (!windowTitle.isEmpty()) {
        QCOMPARE(shown->windowTitle(), windowTitle);
        auto *browser = shown->findChild<QTextBrowser *>();
        QVERIFY(browser);
        QVERIFY2(browser->toPlainText().contains(shows, Qt::CaseInsensitive), qPrintable(browser->toPlainText()));
        // The source has to be the file's own URL, since QTextBrowser resolves relative links,
        // such as those to the guide pages, against it.
        QCOMPARE(browser->source(), QUrl::fromLocalFile(MyDocsHelper::getDocFilePath(MyDocsHelper::DocType(topic))));
    } else {
        auto *box = qobject_cast<QMessageBox *>(shown);
        QVERIFY(box);
        QVERIFY2(box->text().contains(docs + QDir::separator() + shows), qPrintable(box->text()));
    }
    QVERIFY(log.containsPart("the program shows it itself"));
}

void TestMyDocsHelper::launcherThatOpensNothing_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("programShowsIt");
    QTest::newRow("a program opened it") << 0 << false;
    QTest::newRow("no method available") << 3 << true;
    QTest::newRow("the file could not be opened") << 4 << true;
    // -1 is no exit status but a marker: no script is written, and the launcher path names a file
    // that doesn't exist.
    QTest::newRow("the launcher cannot start") << -1 << true;
}

// The desktop's launcher is there but finds no program for the page (no
// browser): it says so by its exit status, and the program shows the page in
// its own window; a launcher that opened it leaves the program silent.
void TestMyDocsHelper::launcherThatOpensNothing()
{
    QFETCH(int, exitCode);
    QFETCH(bool, programShowsIt);
    MyDocsHelper::setFileOpener(nullptr);
    MyDocsHelper::setDocsPathOverride(QStringLiteral(BRISALTO_BUILT_DOCS));
    const QString asked = m_dir->filePath(QStringLiteral("asked"));
    const QString launcher = m_dir->filePath(QStringLiteral("xdg-open"));
    if (exitCode >= 0) {
        writeFile(launcher, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                                .arg(asked)
                                .arg(exitCode)
                                .toUtf8());
        // Without the execute permission the script could not be started, and every row would
        // behave like the last one.
        QFile(launcher).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    MyDocsHelper::setLauncher(launcher);
    LogCapture log;
    QDialog dialog;
    dialog.show();
    MyDocsHelper::openDoc(MyDocsHelper::DocCloud);
    const QString page = MyDocsHelper::getDocFilePath(MyDocsHelper::DocCloud);
    auto shownWindow = [&dialog]() -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &dialog && w->isVisible())
                return w;
        return nullptr;
    };
    if (exitCode >= 0) {
        // Gives an empty string until the script has written its answer, so the comparison below
        // can simply be repeated.
        auto askedFor = [&asked] {
            QFile answer(asked);
            return answer.open(QIODevice::ReadOnly) ? QString::fromUtf8(answer.readAll()) : QString();
        };
        // The launcher receives a file URL, not a plain path. It runs as a separate process, so
        // the answer is polled for.
        QTRY_COMPARE(askedFor(), QUrl::fromLocalFile(page).toString());
    }
    if (programShowsIt) {
        // The window can appear only after the exit status or the failed start is known, so it is
        // waited for, unlike in the test without a launcher.
        QTRY_VERIFY(shownWindow());
        QScopedPointer<QWidget> closer(shownWindow());
        QCOMPARE(closer->windowTitle(), QStringLiteral("Brisalto help: the Orvanta cloud"));
        QVERIFY(log.containsPart("the program shows it itself"));
    } else {
        // Waiting for this message comes first on purpose: before the launcher has reported
        // success, the absence of a window would prove nothing.
        QTRY_VERIFY(log.containsPart("The desktop opened " + page));
        QVERIFY(!shownWindow());
        QVERIFY(!log.containsPart("the program shows it itself"));
    }
    MyDocsHelper::setLauncher(QString());
}

// Creates the QApplication that the widgets in these tests need. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestMyDocsHelper)
#include "tst_mydocshelper.moc"
