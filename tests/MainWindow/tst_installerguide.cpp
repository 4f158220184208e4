// The installer's guide (docs/guide-*.html) names what the program shows:
// every menu path it writes as <span class="menu">A &gt; B</span> leads
// through the main window's menu bar to an entry, every box title
// (<span class="box">) is the title of one of the program's windows, every
// other name (<span class="entry">: tree menu entries, buttons, tabs, fields)
// is a text of the program; its pages link only pages that exist.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QDirIterator>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

const QString kRoot = QStringLiteral(SOURCE_ROOT);

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The plain text of a bit of HTML or .ui XML: entities decoded, spaces folded.
QString plain(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

QStringList guidePages()
{
    QStringList pages = QDir(kRoot + QStringLiteral("/docs")).entryList({QStringLiteral("guide-*.html")}, QDir::Files);
    pages.sort();
    return pages;
}

// What the page names in spans of the given class.
QStringList spans(const QString &page, const QString &cls)
{
    const QRegularExpression span(QStringLiteral("<span class=\"%1\">(.*?)</span>").arg(cls),
                                  QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    auto it = span.globalMatch(page);
    while (it.hasNext())
        names << plain(it.next().captured(1));
    return names;
}

// Texts of the program; one holding "%1" stands for itself with any text there.
struct Texts {
    QSet<QString> exact;
    QList<QRegularExpression> patterns;
    bool has(const QString &name) const
    {
        if (exact.contains(name))
            return true;
        for (const QRegularExpression &re : patterns)
            if (re.match(name).hasMatch())
                return true;
        return false;
    }
};

// Adds the texts of the program's sources that match `pattern` (first group).
void addSourceTexts(Texts &texts, const QStringList &globs, const QRegularExpression &pattern)
{
    static const QRegularExpression arg(QStringLiteral("%\\d"));
    static const QRegularExpression escapedArg(QStringLiteral("\\\\%\\d"));
    QDirIterator it(kRoot + QStringLiteral("/src"), globs, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        auto match = pattern.globalMatch(readAll(it.next()));
        while (match.hasNext()) {
            QString raw = match.next().captured(1);
            raw.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            const QString text = plain(raw.toHtmlEscaped().replace(QStringLiteral("&amp;"), QStringLiteral("&")));
            if (text.isEmpty())
                continue;
            if (!text.contains(arg)) {
                texts.exact.insert(text);
                continue;
            }
            // a text made of arguments alone ("%1 (%2)") would match any name
            static const QRegularExpression letters(QStringLiteral("[A-Za-z]{3}"));
            if (!QString(text).remove(arg).contains(letters))
                continue;
            QString re = QRegularExpression::escape(text);
            re.replace(escapedArg, QStringLiteral(".+"));
            texts.patterns << QRegularExpression(QRegularExpression::anchoredPattern(re));
        }
    }
}

// The window titles: those of the forms and those the code sets.
const Texts &windowTitles()
{
    static const Texts titles = [] {
        Texts all;
        addSourceTexts(all, {QStringLiteral("*.ui")},
                       QRegularExpression(QStringLiteral(
                           "<property name=\"windowTitle\">\\s*<string[^>]*>([^<]*)</string>")));
        addSourceTexts(all, {QStringLiteral("*.cpp")},
                       QRegularExpression(QStringLiteral(
                           "setWindowTitle\\(\\s*(?:\\w+::)?(?:tr|translate)\\((?:[^,()]*,\\s*)?\""
                           "((?:[^\"\\\\]|\\\\.)*)\"")));
        return all;
    }();
    return titles;
}

// Every text the program shows: the forms' strings and the code's translated texts.
const Texts &programTexts()
{
    static const Texts texts = [] {
        Texts all;
        addSourceTexts(all, {QStringLiteral("*.ui")},
                       QRegularExpression(QStringLiteral("<string[^>]*>([^<]*)</string>")));
        addSourceTexts(all, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QRegularExpression(QStringLiteral(
                           "\\b(?:tr|translate)\\((?:\"[^\"]*\",\\s*)?\"((?:[^\"\\\\]|\\\\.)*)\"")));
        return all;
    }();
    return texts;
}

QString shown(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('&'));
    return t.simplified();
}

// Follows "A > B > C" through the menu bar: every step but the last must
// open a submenu. Empty when the path leads to an entry, else what is missing.
QString missingStep(QMenuBar *bar, const QString &path)
{
    const QStringList steps = path.split(QStringLiteral(" > "));
    QList<QAction *> actions = bar->actions();
    for (int i = 0; i < steps.size(); ++i) {
        QAction *found = nullptr;
        for (QAction *action : actions) {
            if (!action->isSeparator() && shown(action->text()) == steps.at(i)) {
                found = action;
                break;
            }
        }
        if (!found)
            return QStringLiteral("no \"%1\"").arg(steps.at(i));
        if (i + 1 < steps.size()) {
            if (!found->menu())
                return QStringLiteral("\"%1\" opens no menu").arg(steps.at(i));
            actions = found->menu()->actions();
        }
    }
    return {};
}

} // namespace

class TestInstallerGuide : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() { prepareTreeHome(m_home); }

    // The walk finds what the window has and nothing it has not, so a
    // guide page cannot pass by a walk that accepts everything.
    void menuWalkTellsRealFromMadeUp_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::newRow("submenu entry") << "Tools > Add modules > Outputs" << true;
        QTest::newRow("deeper entry") << "Tools > Add modules > Outputs > Shutters" << true;
        QTest::newRow("top entry") << "Master > Write application" << true;
        QTest::newRow("made-up entry") << "Tools > Add modules > Gadgets" << false;
        QTest::newRow("entry as a menu") << "File > Save > New" << false;
        QTest::newRow("wrong menu") << "File > Orvanta Scan" << false;
    }
    void menuWalkTellsRealFromMadeUp()
    {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QCOMPARE(missingStep(window.form()->menuBar, path).isEmpty(), exists);
    }

    // Likewise for the titles and texts read from the sources: a text with
    // an argument stands for its filled forms, and only for them.
    void textsTellRealFromMadeUp_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("title of a form") << true << "Bus scanning" << true;
        QTest::newRow("title set in code") << true << "Link creation" << true;
        QTest::newRow("title with an argument") << true << "Settings of OKUJ01" << true;
        QTest::newRow("made-up title") << true << "Link wizard" << false;
        QTest::newRow("a text but no title") << true << "Add a floor/room" << false;
        QTest::newRow("menu entry in code") << false << "Add a floor/room" << true;
        QTest::newRow("entry with an argument") << false << "Add: Group of shutters" << true;
        QTest::newRow("text of a form") << false << "Present modules" << true;
        QTest::newRow("made-up text") << false << "Update everything" << false;
        QTest::newRow("argument changes the text") << false << "Add Group of shutters" << false;
    }
    void textsTellRealFromMadeUp()
    {
        QFETCH(bool, title);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QCOMPARE((title ? windowTitles() : programTexts()).has(name), exists);
    }

    void pageNamesWhatTheProgramShows_data()
    {
        QTest::addColumn<QString>("page");
        const QStringList pages = guidePages();
        QVERIFY2(!pages.isEmpty(), "no guide page in docs");
        for (const QString &page : pages)
            QTest::newRow(qPrintable(page)) << page;
    }
    void pageNamesWhatTheProgramShows()
    {
        QFETCH(QString, page);
        const QString html = readAll(kRoot + QStringLiteral("/docs/") + page);
        QVERIFY(html.contains(QStringLiteral("href=\"help.css\"")));
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QStringList wrong;
        for (const QString &path : spans(html, QStringLiteral("menu"))) {
            const QString missing = missingStep(window.form()->menuBar, path);
            if (!missing.isEmpty())
                wrong << QStringLiteral("menu \"%1\": %2").arg(path, missing);
        }
        for (const QString &title : spans(html, QStringLiteral("box")))
            if (!windowTitles().has(title))
                wrong << QStringLiteral("no window titled \"%1\"").arg(title);
        for (const QString &entry : spans(html, QStringLiteral("entry")))
            if (!programTexts().has(entry))
                wrong << QStringLiteral("the program shows no \"%1\"").arg(entry);
        // The guide is installed on its own, with the stylesheet: it links
        // only its own pages.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
        static const QRegularExpression ownFile(QStringLiteral("^(guide-[a-z-]+\\.html|help\\.css)$"));
        auto it = link.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            if (!ownFile.match(target).hasMatch())
                wrong << QStringLiteral("link out of the guide \"%1\"").arg(target);
            else if (!QFileInfo::exists(kRoot + QStringLiteral("/docs/") + target))
                wrong << QStringLiteral("link to a missing page \"%1\"").arg(target);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestInstallerGuide)
#include "tst_installerguide.moc"
