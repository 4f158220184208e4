// The window's file dialogs as an installer meets them: the replace
// question of Save As, the real dialogs of Open, Save As and Export, a file
// the installer may not write, and an updater that changed nothing.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

#include "ModuleObj/qbasemodule.h"
#include "containers/myntpinfo.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myappinformation.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "mainwindowdialogs.h"
#include "mastersimulator.h"
#include "myflasherformview.h"
#include "myflashertools.h"
#include "myoifmanager.h"
#include "otheruser.h"
#include "qinisettings.h"
#include "simbusmodule.h"
#include "simcertificates.h"
#include "status/mycloudstatus.h"
#include "streamed.h"
#include "windowmasterlink.h"
#include "windowtesthome.h"
#include "ui_mainwindow.h"

namespace {

// Answers from a script and notes what was asked.
class FileDialogs : public MainWindowDialogs {
public:
    QList<QMessageBox::StandardButton> answers;
    QStringList asked;
    QStringList shown;
    QStringList saveNames;  // what the save dialog returns, one per dialog
    QStringList saveStarts; // where each save dialog started
    QList<int> choices;
    QStringList chosen;
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        asked << title + '|' + text;
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int choose(QWidget *, const QString &title, const QString &text, const QStringList &buttons) override
    {
        chosen << title + '|' + text + '|' + buttons.join(',');
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    int getInt(QWidget *, const QString &, const QString &, int value, int, int, bool *ok) override
    {
        *ok = false;
        return value;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &dir, const QString &) override
    {
        saveStarts << dir;
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An installation worth saving: a master and a relay module.
bool addModules(MainWindow &window)
{
    MyOifManager *oif = window.installation();
    return oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0)
           && oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
}

// Acts on the modal windows a command opens, as the user would, one step
// per window in order; a window no step expects is noted and closed.
class ModalDriver : public QObject {
public:
    using Act = std::function<void(QWidget *)>;
    QStringList seen;

    ModalDriver()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalDriver::poll);
        m_poll.start(10);
    }
    void then(Act act) { m_steps << act; }
    bool done() const { return m_steps.isEmpty(); }

    // The file dialog gets `name` typed in its line edit, then its accept
    // button (an empty name: its Cancel button).
    static Act type(const QString &name, QStringList *seen)
    {
        return [name, seen](QWidget *w) {
            QLineEdit *edit = fileDialogEdit(w, seen);
            if (!edit)
                return;
            auto *dialog = static_cast<QFileDialog *>(w);
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            edit->setText(name);
            // the dialog's Save or Open button
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        };
    }
    static Act cancel(QStringList *seen) { return type(QString(), seen); }
    // A message box answered with `button`; notes its text.
    static Act answer(QMessageBox::StandardButton button, QStringList *seen)
    {
        return [button, seen](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->button(button)) {
                *seen << QStringLiteral("no such box: %1").arg(w->windowTitle());
                w->close();
                return;
            }
            *seen << QStringLiteral("box %1: %2").arg(box->windowTitle(), box->text());
            box->button(button)->click();
        };
    }

private:
    // The name field of a file dialog, after noting the folder the dialog
    // shows and the name it proposes; null, and the window closed, for
    // another window.
    static QLineEdit *fileDialogEdit(QWidget *w, QStringList *seen)
    {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            *seen << QStringLiteral("not a file dialog: %1").arg(w->metaObject()->className());
            w->close();
            return nullptr;
        }
        *seen << QStringLiteral("dialog %1 in %2 proposing '%3'")
                     .arg(dialog->windowTitle(), dialog->directory().absolutePath(), edit->text());
        return edit;
    }
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_busy || !modal || !modal->isVisible())
            return;
        m_busy = true;
        const Act act = m_steps.isEmpty() ? Act([this](QWidget *w) {
            seen << QStringLiteral("unexpected %1 '%2'").arg(w->metaObject()->className(), w->windowTitle());
            if (auto *box = qobject_cast<QMessageBox *>(w))
                seen.last() += QStringLiteral(": ") + box->text();
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
        })
                                          : m_steps.takeFirst();
        // from the event loop: the step may open a nested one (the replace
        // question of the file dialog), which this poll must then answer
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [this, act, target] {
            m_busy = false;
            if (target)
                act(target);
        });
    }
    QTimer m_poll;
    QList<Act> m_steps;
    bool m_busy = false;
};

} // namespace

class TestMainWindowFiles : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;
    SimCertificates m_certs;

    // The folder where Save As of a new installation starts.
    static QString installationsFolder(MainWindow &window)
    {
        return QIniSettings::getOifPath(window.installation()->getOifVersion());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    }
    void init()
    {
        m_home.reset(new QTemporaryDir);
        QVERIFY(m_home->isValid());
        useWindowTestHome(m_home->path());
    }
    void cleanup() { m_home.reset(); }

    void saveAsAsksBeforeReplacingTheFileItWrites_data();
    void saveAsAsksBeforeReplacingTheFileItWrites();
    void realFileDialogs_data();
    void realFileDialogs();
    void readOnlyFileIsSavedElsewhere_data();
    void readOnlyFileIsSavedElsewhere();
    void updaterMarksOnlyWhatItChanged_data();
    void updaterMarksOnlyWhatItChanged();
};

void TestMainWindowFiles::saveAsAsksBeforeReplacingTheFileItWrites_data()
{
    QTest::addColumn<QString>("chosen");   // what the dialog returns
    QTest::addColumn<QString>("existing"); // a file already there, or empty
    QTest::addColumn<int>("answer");       // to the replace question
    QTest::addColumn<QString>("written");  // the file saved, or empty
    QTest::newRow("no suffix, nothing there") << "plan" << "" << 0 << "plan.oif";
    QTest::newRow("no suffix, replaced") << "plan" << "plan.oif" << int(QMessageBox::Yes) << "plan.oif";
    QTest::newRow("no suffix, kept") << "plan" << "plan.oif" << int(QMessageBox::No) << "";
    QTest::newRow("upper-case suffix, kept") << "plan.OIF" << "plan.OIF.oif" << int(QMessageBox::No) << "";
    QTest::newRow("upper-case suffix, the name itself there")
        << "plan.OIF" << "plan.OIF" << 0 << "plan.OIF.oif";
    // the dialog asked about that very name
    QTest::newRow("suffix") << "plan.oif" << "plan.oif" << 0 << "plan.oif";
}

// Where the window adds ".oif" after the dialog, it asks before replacing
// the file of that name; No brings the dialog back, starting at that file.
void TestMainWindowFiles::saveAsAsksBeforeReplacingTheFileItWrites()
{
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, written);
    LogCapture log;
    FileDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addModules(window));
    window.installation()->setModified(true);
    QTemporaryDir dir;
    const QByteArray old("old contents");
    if (!existing.isEmpty())
        QVERIFY(writeFile(dir.filePath(existing), old));
    dialogs.saveNames << dir.filePath(chosen);
    if (answer)
        dialogs.answers << QMessageBox::StandardButton(answer);

    QCOMPARE(window.saveAs(true, true), !written.isEmpty());
    const bool asks = answer != 0;
    QCOMPARE(dialogs.asked, asks ? QStringList{"Save file|" + existing + " already exists.\nDo you want to replace it?"}
                                 : QStringList());
    QCOMPARE(dialogs.saveStarts.size(), asks && written.isEmpty() ? 2 : 1);
    if (dialogs.saveStarts.size() == 2)
        QCOMPARE(dialogs.saveStarts.last(), dir.filePath(existing));
    if (written.isEmpty()) {
        QCOMPARE(fileBytes(dir.filePath(existing)), old);
        QVERIFY(window.isModified());
        QVERIFY(window.currentFile().isEmpty());
    } else {
        QCOMPARE(window.currentFile(), dir.filePath(written));
        QVERIFY(fileBytes(dir.filePath(written)).size() > old.size());
        QVERIFY(!window.isModified());
    }
    QCOMPARE(dialogs.shown, QStringList());
}

void TestMainWindowFiles::realFileDialogs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("existing"); // a file in the installations folder before the command
    QTest::addColumn<QStringList>("steps"); // "type:<name>", "cancel", "yes", "no", "ok"
    QTest::addColumn<QString>("result");    // the file opened or written, or empty
    QTest::addColumn<QStringList>("boxes"); // the texts of the boxes met

    const QString replacePlan = "Save file: plan.oif already exists.\nDo you want to replace it?";
    QTest::newRow("open") << "open" << "house.oif" << QStringList{"type:house.oif"} << "house.oif" << QStringList();
    QTest::newRow("open, cancelled") << "open" << "house.oif" << QStringList{"cancel"} << "" << QStringList();
    QTest::newRow("save as, name without suffix")
        << "save as" << "" << QStringList{"type:plan"} << "plan.oif" << QStringList();
    QTest::newRow("save as over a file, replaced")
        << "save as" << "plan.oif" << QStringList{"type:plan", "yes"} << "plan.oif" << QStringList{replacePlan};
    QTest::newRow("save as over a file, kept")
        << "save as" << "plan.oif" << QStringList{"type:plan", "no", "cancel"} << "" << QStringList{replacePlan};
    // the dialog leaves a name with another suffix alone; the window adds
    // its own and asks in its turn
    QTest::newRow("save as with another suffix over a file, kept")
        << "save as" << "plan.OIF.oif" << QStringList{"type:plan.OIF", "no", "cancel"} << ""
        << QStringList{"Save file: plan.OIF.oif already exists.\nDo you want to replace it?"};
    QTest::newRow("save as, cancelled") << "save as" << "" << QStringList{"cancel"} << "" << QStringList();
    // the dialog proposes the installation's own file
    QTest::newRow("save as of an opened file")
        << "save as opened" << "house.oif" << QStringList{"type:copy"} << "copy.oif" << QStringList();
    QTest::newRow("export") << "export" << "" << QStringList{"type:sd", "ok"} << "sd/dudeva.oif"
                            << QStringList{"Export successful: Files has been exported."};
    QTest::newRow("export, cancelled") << "export" << "" << QStringList{"cancel"} << "" << QStringList();
}

// Each file dialog of the window once through Qt's own dialog: the folder it
// starts in, a name typed without suffix, the replace question.
void TestMainWindowFiles::realFileDialogs()
{
    QFETCH(QString, command);
    QFETCH(QString, existing);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QStringList, boxes);
    LogCapture log;
    MessageBoxDialogs dialogs(QFileDialog::DontUseNativeDialog);
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addModules(window));
    const QDir folder(installationsFolder(window));
    QVERIFY(QDir().mkpath(folder.path()));
    QByteArray old;
    if (!existing.isEmpty()) {
        QVERIFY(MyOifFileReader(window.installation()).saveOifToDisk(folder.filePath(existing), true, true, true));
        old = fileBytes(folder.filePath(existing));
    }
    if (command == "save as opened") {
        QVERIFY(window.loadOif(folder.filePath(existing)));
        command = "save as";
    }
    // an open asks nothing of an installation without changes
    window.installation()->setModified(command == "save as");
    const QString proposed = QFileInfo(window.currentFile()).fileName();
    QVERIFY(QDir().mkpath(m_home->filePath("sd")));

    ModalDriver driver;
    QStringList seen;
    for (const QString &step : steps) {
        if (step.startsWith("type:")) {
            QString name = step.mid(5);
            if (command == "export")
                name = m_home->filePath(name);
            driver.then(ModalDriver::type(name, &seen));
        } else if (step == "cancel") {
            driver.then(ModalDriver::cancel(&seen));
        } else {
            const QMessageBox::StandardButton button = step == "yes"  ? QMessageBox::Yes
                                                       : step == "no" ? QMessageBox::No
                                                                      : QMessageBox::Ok;
            driver.then(ModalDriver::answer(button, &seen));
        }
    }
    bool saved = false;
    if (command == "open") {
        window.on_actionOuvrir_triggered();
    } else if (command == "save as") {
        saved = window.saveAs(true, true);
    } else {
        window.on_actionExport_triggered();
    }
    QVERIFY2(driver.done(), qPrintable(seen.join(" / ")));
    QVERIFY2(driver.seen.isEmpty(), qPrintable(driver.seen.join(" / ")));

    QStringList boxesSeen;
    for (const QString &line : qAsConst(seen))
        if (line.startsWith("box "))
            boxesSeen << line.mid(4).section('\n', 0, command == "export" ? 0 : 1);
    QCOMPARE(boxesSeen, boxes);
    // every dialog starts where the window means it to, with nothing
    // proposed for a new installation
    const QString first = seen.value(0);
    if (command == "export")
        QVERIFY2(first.contains(" in " + QIniSettings::getDocumentsPath() + " proposing ''"), qPrintable(first));
    else if (command == "open")
        QVERIFY2(first.contains(" in " + folder.path() + " proposing ''"), qPrintable(first));
    else
        QVERIFY2(first.startsWith("dialog Save file in " + folder.path() + " proposing '"
                                  + proposed + "'"),
                 qPrintable(first));

    if (command == "open") {
        QCOMPARE(window.currentFile(), result.isEmpty() ? QString() : folder.filePath(result));
    } else if (command == "save as") {
        QCOMPARE(saved, !result.isEmpty());
        if (!existing.isEmpty() && result != existing)
            QCOMPARE(fileBytes(folder.filePath(existing)), old);
        if (saved) {
            QCOMPARE(window.currentFile(), folder.filePath(result));
            QVERIFY(QFileInfo(folder.filePath(result)).size() > 0);
            QVERIFY(!window.isModified());
        } else {
            QVERIFY(window.isModified());
        }
        QStringList files;
        if (!existing.isEmpty())
            files << existing;
        if (saved && result != existing)
            files << result;
        files.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files), files);
    } else {
        QCOMPARE(QFileInfo::exists(m_home->filePath("sd/dudeva.oif")), !result.isEmpty());
    }
}

void TestMainWindowFiles::readOnlyFileIsSavedElsewhere_data()
{
    QTest::addColumn<int>("choice"); // the button of the read-only box: 0 Save As, 1 Cancel
    QTest::newRow("saved elsewhere") << 0;
    QTest::newRow("cancelled") << 1;
}

// An installation opened from a folder the installer may not write (run as
// root, the row runs again as "nobody"): Save tells that the file is
// read-only and offers Save As, which starts in the installer's own
// installation files with the same name.
void TestMainWindowFiles::readOnlyFileIsSavedElsewhere()
{
    RUN_AS_OTHER_USER();
    QFETCH(int, choice);
    LogCapture log;
    FileDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addModules(window));
    QTemporaryDir shared;
    const QString example = shared.filePath("demo.oif");
    QVERIFY(MyOifFileReader(window.installation()).saveOifToDisk(example, true, true, true));
    const QByteArray before = fileBytes(example);
    QVERIFY(chmod(QFile::encodeName(shared.path()).constData(), 0555) == 0);
    QVERIFY(window.loadOif(example));
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x202, QVersionNumber(2, 0), 0));
    window.installation()->setModified(true);
    QVERIFY(window.windowTitle().endsWith('*'));

    const QString mine = installationsFolder(window) + "/demo.oif";
    dialogs.choices << choice;
    dialogs.saveNames << mine;
    const bool saved = window.save();
    QVERIFY(chmod(QFile::encodeName(shared.path()).constData(), 0700) == 0);

    QCOMPARE(saved, choice == 0);
    QCOMPARE(dialogs.chosen,
             QStringList{"Read-only file|" + example
                         + " is read-only: your changes cannot be saved in it.\nDo you want to save them under "
                           "another name ?|Save As,Cancel"});
    QCOMPARE(fileBytes(example), before);
    // the writer's own failure comes first
    QCOMPARE(dialogs.shown, QStringList{QCoreApplication::applicationName() + "|Unable to create " + example});
    if (saved) {
        QCOMPARE(dialogs.saveStarts, QStringList{mine});
        QCOMPARE(window.currentFile(), mine);
        QVERIFY(window.loadOif(mine));
        QCOMPARE(window.installation()->getModuleList().size(), 3);
        QVERIFY(!window.isModified());
        QCOMPARE(window.windowTitle(), QString("demo.oif"));
    } else {
        QVERIFY(dialogs.saveStarts.isEmpty());
        QCOMPARE(window.currentFile(), example);
        QVERIFY(window.isModified());
        QVERIFY(window.windowTitle().endsWith('*'));
        QVERIFY(!QFileInfo::exists(mine));
    }
}

namespace {

// What the master answers to the updater's scan: its application, clock,
// NTP, and its own cloud and address as a module.
void answerTheUpdater(MasterSimulator &master, quint32 serial, const QVersionNumber &version)
{
    SimCannedAnswers &canned = master.cannedAnswers();
    const char type = char(MyOvComDevice::MODOHUV02);
    MyAppInformation app;
    app.setName(QStringLiteral("Villa"));
    app.setVersion(QVersionNumber(3, 1));
    canned.add(0, MyFrameDecEnum::COASKDATA, QByteArray(1, type) + char(1), MyFrameDecEnum::CODATA,
               QByteArray(1, type) + char(2) + streamed(app));
    canned.add(0, MyFrameDecEnum::COASKTIME, QByteArray(), MyFrameDecEnum::COTIME,
               QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmss")).toLatin1());
    MyNtpInfo ntp;
    ntp.setEnabled(true);
    canned.add(0, MyFrameDecEnum::COASKDATA, QByteArray(1, type) + char(5), MyFrameDecEnum::CODATA,
               QByteArray(1, type) + char(6) + streamed(ntp));
    canned.add(serial, MyFrameDecEnum::COASKVERSION, QByteArray(), MyFrameDecEnum::COVERSION,
               version.toString().toLatin1());
    MyCloudStatus cloud;
    cloud.setAllowed(1);
    canned.add(serial, MyFrameDecEnum::COASKDATA, QByteArray(1, type) + char(19), MyFrameDecEnum::CODATA,
               QByteArray(1, type) + char(21) + streamed(cloud));
    canned.add(serial, MyFrameDecEnum::COETH, QByteArray(1, char(4)), MyFrameDecEnum::COETH,
               QByteArray::fromHex("0301c0a8010affffff00"));
}


// Opens Update and Diagnosis on the window's master and closes it with Ok
// once its scan has ended; the scan's last status.
QString runUpdater(MainWindow &window)
{
    QString status;
    auto *poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, &status, poll] {
        auto *view = window.findChild<MyFlasherFormView *>();
        if (!view || !view->isVisible())
            return;
        status = view->statusLabel()->text();
        auto *buttons = view->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!buttons || !buttons->isEnabled())
            return;
        poll->deleteLater();
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    poll->start(20);
    window.form()->actionSysStatus->trigger();
    return status;
}

} // namespace

void TestMainWindowFiles::updaterMarksOnlyWhatItChanged_data()
{
    QTest::addColumn<QVersionNumber>("system"); // what the master says of its system, asked as a module
    QTest::newRow("system as the program") << QVersionNumber(3, 2, 1);
    // the master takes its system's version as its own: the first scan
    // changes it, the next finds it written twice
    QTest::newRow("system apart") << QVersionNumber(1, 4, 2);
}

// Update and Diagnosis on a connected master stores what the master and its
// modules report: a saved installation is left modified exactly when what
// its file holds has changed.
void TestMainWindowFiles::updaterMarksOnlyWhatItChanged()
{
    QFETCH(QVersionNumber, system);
    LogCapture log;
    FileDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyFlasherTools tools(&dialogs);
    window.setMasterToolDialogs(&tools);
    const quint32 serial = (quint32(MyOvComDevice::MODOHUV02) << 24) | 0x101;
    const QVersionNumber program(3, 2, 1);
    MyOifManager *oif = window.installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, serial, program, 0));
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(9), 0));
    MasterSimulator master;
    master.setMasterVersion(program);
    master.addModule(new SimBusModule(oif->getModuleList().last()->getSerial(), 9));
    answerTheUpdater(master, serial, system);
    dialogs.saveNames << m_home->filePath("house.oif");
    QVERIFY(window.saveAs(true, true));
    QVERIFY(window.loadOif(window.currentFile()));
    QVERIFY(connectWindowToMaster(window, master, m_certs, serial));
    // the window's own questions to the master are over
    QVERIFY(QTest::qWaitFor([&] { return log.containsPart("Master id patch"); }, 10000));
    QVERIFY(!window.isModified());
    auto masterVersion = [&] { return window.installation()->getModuleBySerial(serial)->getVersion(); };

    QCOMPARE(runUpdater(window), QString("Done."));
    QCOMPARE(masterVersion(), system);
    const bool changed = system != program;
    QCOMPARE(window.isModified(), changed);
    QCOMPARE(window.installation()->isModified(), changed);
    QCOMPARE(window.windowTitle().endsWith('*'), changed);
    if (changed)
        QVERIFY(window.save());

    QCOMPARE(runUpdater(window), QString("Done."));
    QCOMPARE(masterVersion(), system);
    QVERIFY(!window.isModified());
    QVERIFY(!window.installation()->isModified());
    QVERIFY(!window.windowTitle().endsWith('*'));
    QCOMPARE(dialogs.shown, QStringList());
}

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindowfiles.moc"
