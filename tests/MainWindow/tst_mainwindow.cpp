/*
 * Runs a MainWindow under Qt Test and checks what it asks, shows, writes and keeps, with its
 * boxes, file choosers and master dialogs answered from queues instead of by a user. A test fills
 * the queues of ScriptedDialogs, and of FakeMasterTools where a master command is involved, calls
 * a slot of the window, then compares the recorded questions and the state of window, installation
 * and files. init() gives every test function and data row its own home directory, settings file
 * and fixed clock, so nothing a test writes reaches the next one. The dialog objects are declared
 * before the window that holds pointers to them, so they outlive it.
 */
#include <QAction>
#include <QTimer>
#include <QLabel>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <functional>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <QScreen>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "IoObj/qbaseio.h"
#include "IoObj/qgsminput.h"
#include "globalclass/myappinformation.h"
#include "globalclass/qnodedata.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qlinkioio.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qgsmmodule.h"
#include "mastertooldialogs.h"
#include "ModuleObj/qbasemodule.h"
#include "logcapture.h"
#include "otheruser.h"
#include "buildinfo.h"
#include "mainwindow.h"
#include "mainwindowdialogs.h"
#include "myoifmanager.h"
#include "globalclass/mytempprofileitem.h"
#include "myglobaldata.h"
#include "mytreatcompc.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "qinisettings.h"
#include "ovclock.h"
#include "ui_mainwindow.h"
#include "imgimporterdialog.h"
#include "mainwindow_objecteditors.h"
#include "oifdbkeys.h"
#include "../Sql/oifdbtestdb.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

// Answers the window's questions from a script and remembers what was asked.
class ScriptedDialogs : public MainWindowDialogs {
public:
    // Replies for ask(), taken from the front, one per question. When the queue is empty ask()
    // returns Cancel, so a test that forgets an answer sees the window back out rather than hang.
    QList<QMessageBox::StandardButton> answers;
    // One "title|text" entry per question, in order. A save question without a proper way out adds
    // a second entry, "NO CANCEL", so tests that compare the list or its size fail on that too.
    QStringList asked;
    QMessageBox::StandardButtons lastButtons;
    QMessageBox::StandardButton lastDefault = QMessageBox::NoButton;
    // File names for the Save As chooser, taken from the front. An empty queue yields an empty
    // name, which is how a cancelled chooser looks to the window.
    QStringList saveNames;
    // Information, critical and warning boxes all end up here as "title|text" in the order they
    // were shown. Which of the three kinds a box was is not recorded.
    QStringList shown;
    // Counts the choosers opened, cancelled ones included, so a test can tell "never asked for a
    // name" from "asked and got none".
    int saveDialogs = 0;

    // Records the question and checks its buttons before handing out the next reply. The check
    // sits here so that it covers every save question any test happens to trigger, not just the
    // tests about saving.
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        asked << title + QLatin1Char('|') + text;
        lastButtons = buttons;
        lastDefault = defaultButton;
        // Every save question must let the user back out: with Cancel, or,
        // where it asks whether to go on, with No.
        const bool goOn = text.contains("Do you want to continue");
        // For example, a save question with Yes, No and Cancel passes when Cancel is the default.
        // One that asks "Do you want to continue" passes with Yes and No when No is the default.
        // The button must be offered and also be the default, so that pressing Enter does not lose
        // data.
        const QMessageBox::StandardButton wayOut = goOn ? QMessageBox::No : QMessageBox::Cancel;
        if (text.contains("save") && (!(buttons & wayOut) || defaultButton != wayOut))
            asked << QStringLiteral("NO CANCEL");
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    // Filled by askWithIcon() alone; a question through plain ask() leaves no entry. The indexes
    // therefore do not line up with those of asked.
    QList<QMessageBox::Icon> askedIcons;
    QMessageBox::StandardButton askWithIcon(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) override
    {
        askedIcons << icon;
        // Passing on to ask() keeps one reply queue and one record for both ways of asking.
        return ask(parent, title, text, buttons, defaultButton);
    }
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    QStringList details; // informative line and details of each box that has them
    void warningWithDetails(QWidget *, const QString &title, const QString &text, const QString &informative,
                            const QString &more) override
    {
        // The main text and the rest are kept in separate lists, so a test can prove that long
        // warnings are in the details and not in the text of the box.
        shown << title + '|' + text;
        details << informative + '|' + more;
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        // The Open chooser is always cancelled; tests that open a file call loadOif() with its
        // path instead.
        return QString();
    }
    // Indexes into the button list given to choose(), taken from the front. An empty queue gives
    // -1, the box closed without a choice.
    QList<int> choices;
    QStringList choiceQuestions;
    int choose(QWidget *, const QString &title, const QString &text, const QStringList &buttons) override
    {
        // The button labels are joined on as well, giving "title|text|first|second", so a
        // comparison also fixes which index belongs to which label.
        choiceQuestions << title + QLatin1Char('|') + text + QLatin1Char('|') + buttons.join(QLatin1Char('|'));
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }
    // Unlike the queues this value stays: every call returns it until a test changes it. Left
    // empty it stands for a cancelled directory chooser.
    QString directory;
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return directory; }
    // Serial numbers for getInt(), taken from the front; an empty queue means the user cancelled.
    QList<int> serials;
    int getInt(QWidget *, const QString &, const QString &, int, int, int, bool *ok) override
    {
        *ok = !serials.isEmpty();
        // The ok flag was set from the queue before this line removes an entry. Reversed, the last
        // queued serial would be handed out together with "cancelled".
        return serials.isEmpty() ? 0 : serials.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        ++saveDialogs;
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
};

// The send, read-back, scan and status dialogs, answering as scripted.
class FakeMasterTools : public MasterToolDialogs {
public:
    // The calls in order, as "send", "read", "removeTmp", "scan N" and "status". Comparing the
    // whole list proves the order and also that nothing else was run.
    QStringList runs;
    int sendResult = 0, sendEndAction = 0;
    // With 1 the fake read fills the target with a small installation. Any other value leaves it
    // without modules, and the value is returned to the window in both cases.
    int readResult = 0;
    // Independent of readResult: with the default result 0 a read can still leave conversion
    // warnings behind, which is the case failedReadBackKeepsTheInstallation() needs.
    bool readWarns = false;
    int readWarnings = 1;
    QString readName = QStringLiteral("Read house");
    int scanResult = 0;
    // Reported through the altered flag, as statusAlters is through the return value. The fake
    // does not change the installation itself, so a test can count its modules before and after.
    bool scanAlters = false;
    bool statusAlters = false;
    QString sentFile;
    // Notes the file it was given and hands back both results without sending anything. The end
    // action is a separate value, since the window acts on it after the dialog has returned.
    int runSend(QWidget *, MyTreatComPc *, const QString &file, int *endAction) override
    {
        runs << QStringLiteral("send");
        sentFile = file;
        *endAction = sendEndAction;
        return sendResult;
    }
    // Writes into the manager the window passes as target. Whether that manager replaces the open
    // installation is left to the window, and the tests check it by comparing manager pointers and
    // module counts.
    int runReadApp(QWidget *, MyOifManager *target, MyTreatComPc *) override
    {
        runs << QStringLiteral("read");
        if (readResult == 1) {
            target->setAppName(readName);
            // A master and a relay module: two modules for the tests to count, and outputs that
            // must appear in the output tree.
            target->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0);
            target->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
            // Marks the read data as not yet on disk, so a window that drops it without asking is
            // caught.
            target->setModified(true);
        }
        if (readWarns) {
            // The name holds path separators and parent folders on purpose. The report file is
            // named after the application, and the tests check that it still lands in the log
            // directory under a plain file name.
            target->setAppName(QStringLiteral("../../Broken read"));
            for (int i = 0; i < readWarnings; ++i)
                target->getMigrationWarningList().addWarning(1, QStringLiteral("Unknown record"), QByteArray());
        }
        return readResult;
    }
    void removeReadTmpFile() override { runs << QStringLiteral("removeTmp"); }
    int runScan(QWidget *, MyTreatComPc *, MyOifManager *, int mode, bool *altered) override
    {
        // The mode becomes part of the entry, so a scan started with mode 3 reads "scan 3" and a
        // wrong mode fails the comparison.
        runs << QStringLiteral("scan %1").arg(mode);
        *altered = scanAlters;
        return scanResult;
    }
    bool runSystemStatus(QWidget *, MyTreatComPc *) override
    {
        runs << QStringLiteral("status");
        return statusAlters;
    }
};

// The commands of dialogs that work on one module kind, in menu order
// (contacts, the GSM module's, is reached from the GSM menus only).
const QStringList kModuleCommands{"actionIp_Camera_Management", "actionWebradio", "actionStation_management",
                                  "actionStation_group"};

// Qt Test runs the private slots in the order they are declared here, calls init() before each
// function and each data row, and takes the rows from the slot of the same name ending in _data. A
// helper must stay out of the slots section, or it would be run as a test.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startLogsTheVersions();
    void firstStartStoresDefaultPaneRatios();
    void shortSavedRatioIsReplaced();
    void formHasItsMenusAndDisabledEntries();
    void toolCommandsAreAvailable();
    void onlyExportTakesTheDesktopThemeIcon_data();
    void onlyExportTakesTheDesktopThemeIcon();
    void longToolTipsArePlainText();
    void demoModeFromAboutRedrawsTheHouse();
    void moduleCommandsFollowTheModules_data();
    void moduleCommandsFollowTheModules();
    void toolbarWidgetsByName();
    void lastExistingArgumentIsOpened_data();
    void lastExistingArgumentIsOpened();
    void saveAsAppendsTheExtension_data();
    void saveAsAppendsTheExtension();
    void modifiedTitleEndsWithStar();
    void saveDisabledWithoutFileName();
    void serialQuestionIsAnInformationBox();
    void failedSaveKeepsTheEdits();
    void saveAsAnotherUser_data();
    void saveAsAnotherUser();
    void editsOfAnEmptyInstallationAreAskedAbout_data();
    void editsOfAnEmptyInstallationAreAskedAbout();
    void recentFilesShowAtMostTwelve();
    void replacingAModifiedInstallationAsks_data();
    void replacingAModifiedInstallationAsks();
    void closeQuestion_data();
    void closeQuestion();
    void treesShowTheModules();
    void ipModuleSaveWritesAppFiles();
    void demoOpensAndSavesUnchanged();
    void demoShowsItsHouseAndTheIosOfEachRoom();
    void damagedFileIsNamedThenANewInstallation();
    void unhandledModuleIsLeftOutOnRequest_data();
    void unhandledModuleIsLeftOutOnRequest();
    void recordsLeftOutOfAFileAreReportedOnce();
    void missingChangelogSaysSo();
    void dropAcceptanceOfTheTrees();
    void addModuleMenu();
    void addModuleMenuKindsTakeTheTreeTitles();
    void exportWritesThePairPrivately();
    void regenerateImageDatabase();
    void imageImporterLetsUserImagesGoBesideALoneMaster();
    void conversionReportStaysInTheLogDirectory();
    void resetTagsAsksFirst();
    void fastTemperatureProfile();
    void synchronisationQuestionAlwaysAnswers();
    void startupTasksCheckTheImagesDatabase();
    void transferAsksFirst_data();
    void transferAsksFirst();
    void transferEndActionOpensTheSystemStatus();
    void readBackKeepsTheDataUntilSaved_data();
    void readBackKeepsTheDataUntilSaved();
    void alteredInstallationSaveHasAWayOut();
    void failedReadBackKeepsTheInstallation();
    void manyConversionWarningsKeepTheBoxOnTheScreen();
    void realBoxesKeepDetailsBehindTheButton();
    void masterCommandsStopWithoutTheirDialogs();
    void deleteLinkGoesToItsOwner();
    void deleteLinkOfAGsmInputRemovesTheInput();
    void deleteRegulationLink();
    void searchResultSelectsItsItem();
    void helpBoxesHighlightWhatTheyName();

private:
    // The settings file inside the temporary home. It depends on m_home, so it can be used from
    // init() onwards, and tests write to it before they build a window that is to read it.
    QString iniPath() const { return m_home->path() + "/Documents/Orvanta2/cfg/dozevez.ini"; }
    // Resetting this pointer removes the previous directory with all its files, so the files of a
    // row exist just until the next init().
    QScopedPointer<QTemporaryDir> m_home;
};

// Answers like ScriptedDialogs and notes the style of the toolbar widgets
// while a help box is open.
class HighlightDialogs : public ScriptedDialogs {
public:
    // Set after the window is built, because the window's constructor already needs the dialogs.
    // It must be set before a help command is triggered, as informationWithCheck() uses it without
    // a test for null.
    MainWindow *window = nullptr;
    QStringList stylesSeen;
    void informationWithCheck(QWidget *, const QString &, const QString &, const QString &, bool *) override
    {
        // This runs while the window believes the box is open, so a highlight set before the call
        // and taken away after it can be seen here. The entries follow the order of this list, not
        // the order in which the window styled the widgets; a widget without a style is left out.
        for (const char *name : {"tbPortList", "tbConnect", "tbRefresh", "tbPcActive"})
            if (auto *w = window->findChild<QWidget *>(name); w && !w->styleSheet().isEmpty())
                stylesSeen << QStringLiteral("%1=%2").arg(QLatin1String(name), w->styleSheet());
    }
};

// The order matters: the directory must exist before the environment names it, and the environment
// and the settings must be in place before a test builds its window.
void TestMainWindow::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    // These variables move the home, configuration and documents folders below the temporary
    // directory. Without them a test would read the settings of the person running it and save
    // over them.
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home->path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (m_home->path() + "/Documents").toLocal8Bit());
    // No quick port search and no update check at start.
    QDir().mkpath(m_home->path() + "/Documents/Orvanta2/cfg");
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue("communication/searchFlags", 0);
    // Writes the value to disk now, since the window opens the file through its own settings
    // object.
    ini.sync();
    // With the clock held at one moment, results that depend on the time are the same in every
    // run. It is set again for each row, so a test that moves the clock does not affect the next
    // one.
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
}

// The first lines of a start say what runs: the program and its
// installation library with version and revision, the revisions of the
// bus libraries, Qt, the architecture and the arguments.
void TestMainWindow::startLogsTheVersions()
{
    // Created before the window, because the lines under test are written while the window is
    // being constructed.
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    const QStringList lines = log.messages(QtInfoMsg);
    // Seven lines are read below: four versions, then Qt, the architecture and the arguments. The
    // size is checked first because at() needs a valid index.
    QVERIFY(lines.size() >= 7);
    // the program's version is the application's, which only the program sets
    const QString gui =
        QStringLiteral("\"%1 (%2)\"").arg(QCoreApplication::applicationVersion(), BuildInfo::revision());
    // The inner quotes belong to the expected text, since the log prints strings quoted. This line
    // takes its version from BuildInfo and the one for the program takes it from the application
    // object, so the two can differ.
    const QString library = QStringLiteral("\"%1 (%2)\"").arg(BuildInfo::version(), BuildInfo::revision());
    const QString revision = QStringLiteral("\"%1\"").arg(BuildInfo::revision());
    QCOMPARE(lines.mid(0, 4), (QStringList{"GUI " + gui, "OIF " + library, "COM " + revision, "FRAME " + revision}));
    // Compared with the Qt library loaded at run time. For the last three lines just the beginning
    // is checked, as the rest depends on the machine and on how the test was started.
    QVERIFY2(lines.at(4).startsWith("Qt \"" + QString::fromLatin1(qVersion()) + " ("), qPrintable(lines.at(4)));
    QVERIFY2(lines.at(5).startsWith("Arch: "), qPrintable(lines.at(5)));
    QVERIFY2(lines.at(6).startsWith("Args ("), qPrintable(lines.at(6)));
}

void TestMainWindow::firstStartStoresDefaultPaneRatios()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // No ratio was stored in the fresh settings file, so the window must have written the default
    // itself. The next check shows that the same three numbers reach the splitter.
    QCOMPARE(window.settings().getPanesRatio(), (QList<int>{20, 50, 30}));
    QCOMPARE(window.mainPaneStretchFactors(), (QList<int>{20, 50, 30}));
    // The search layout swaps the last two shares, 50 and 30, and the check after it shows that
    // this change of view does not overwrite the stored ratio.
    QCOMPARE(window.resetSearchPanes(), (QList<int>{20, 30, 50}));
    QCOMPARE(window.settings().getPanesRatio(), (QList<int>{20, 50, 30}));
}

void TestMainWindow::shortSavedRatioIsReplaced()
{
    {
        // The settings object lives in its own block: its destructor writes the file, and that
        // must happen before the window below reads it.
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue("display/savePanesSize", true);
        // Two numbers for three panes. The saved pair is not filled up with a third value; the
        // expected result is the complete default of 20, 50, 30.
        ini.setValue("display/panesRatio", QVariantList{60, 40});
    }
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QCOMPARE(window.mainPaneStretchFactors(), (QList<int>{20, 50, 30}));
}

void TestMainWindow::formHasItsMenusAndDisabledEntries()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    Ui::MainWindow *ui = window.form();
    QStringList titles;
    // Collects the object names rather than the titles, so the check does not depend on the
    // language. Each entry of the menu bar has to be a menu for this to work.
    for (QAction *a : ui->menuBar->actions())
        titles << a->menu()->objectName();
    QCOMPARE(titles, (QStringList{"menuFiles", "menuMaster", "menuProject", "menuWizard", "menuTools", "menuDisplay",
                                  "menuHelp", "menuSupport", "menuDebug"}));
    QCOMPARE(window.size(), QSize(1225, 675));
    QVERIFY(!ui->actionExport->isEnabled());
    QCOMPARE(ui->tabWidget->count(), 0);
    // -1 is what Qt reports for a tab widget without tabs.
    QCOMPARE(ui->tabWidget->currentIndex(), -1);
    // The remote-support menu only ever offers one disabled entry.
    window.on_menuVNC_session_aboutToShow();
    // The menu is filled when it is about to show, so the slot was called by hand above; before
    // that there is no reason for an entry to be there.
    QCOMPARE(ui->menuVNC_session->actions().size(), 1);
    QCOMPARE(ui->menuVNC_session->actions().first()->text(), QString("Not available"));
    QVERIFY(!ui->menuVNC_session->actions().first()->isEnabled());
    // Checkable actions show their own image while on.
    const QIcon pc = ui->actionPC_Active->icon();
    // If the icon had no picture for the On state, Qt would fall back to the Off picture and the
    // two images would be equal.
    QVERIFY(pc.pixmap(32, QIcon::Normal, QIcon::On).toImage() != pc.pixmap(32, QIcon::Normal, QIcon::Off).toImage());
    // Hidden, yet still part of the menu bar, which is why both names appear in the list compared
    // above. The debug menu comes out through applyAboutFlags().
    QVERIFY(!ui->menuDebug->menuAction()->isVisible());
    QVERIFY(!ui->menuWizard->menuAction()->isVisible());
    QCOMPARE(ui->actionTransform_modules->shortcut(), QKeySequence("Ctrl+Shift+F6"));
}

// A desktop icon theme that has the names a theme may offer for the
// window's entries: only Export looks its picture up there, every other
// entry shows the program's own on every desktop.
void TestMainWindow::onlyExportTakesTheDesktopThemeIcon_data()
{
    QTest::addColumn<bool>("themeHasFlash");
    QTest::newRow("theme with media-flash") << true;
    QTest::newRow("theme without it") << false;
}

void TestMainWindow::onlyExportTakesTheDesktopThemeIcon()
{
    QFETCH(bool, themeHasFlash);
    QTemporaryDir themes;
    // The directory name is the name of the theme, so it must match the one given to
    // setThemeName() below.
    const QString theme = themes.filePath("probe");
    QVERIFY(QDir().mkpath(theme + "/32"));
    {
        QFile index(theme + "/index.theme");
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The smallest index Qt accepts as a theme: one directory of fixed 32 pixel icons. Without
        // this file the pictures written below would not be found.
        index.write("[Icon Theme]\nName=probe\nDirectories=32\n\n[32]\nSize=32\nType=Fixed\n");
    }
    // Plain red pictures are written for all these names. Any entry of the window that looked
    // itself up in the theme would find one and then show up in the list of themed entries.
    QStringList names{"document-new", "document-open", "document-save", "document-save-as", "application-exit",
                      "preferences-desktop-locale", "help-about", "help-browser", "list-add", "view-refresh"};
    if (themeHasFlash)
        names << "media-flash";
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    for (const QString &name : names)
        QVERIFY(red.save(theme + "/32/" + name + ".png"));
    // Search paths and theme name belong to the whole process. They are kept here to be put back,
    // as otherwise later tests would run with a theme whose directory is gone.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("probe");
    // Proves that the probe theme is really active. Without this check the row that expects no
    // themed entry would pass even if the theme had never been found.
    QCOMPARE(QIcon::hasThemeIcon("document-open"), true);

    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QStringList themed;
    for (QAction *action : window.findChildren<QAction *>()) {
        // An icon carries a name when it came from a theme; one built from the program's own
        // resources has none. The name is therefore enough to tell the two apart.
        if (!action->icon().name().isEmpty())
            themed << action->objectName() + ": " + action->icon().name();
    }
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (!menu->icon().name().isEmpty())
            themed << menu->objectName() + ": " + menu->icon().name();
    }
    // Drawn while the probe theme is still set, because a themed icon looks for its picture when
    // it is drawn.
    const QImage exportImage = window.form()->actionExport->icon().pixmap(32).toImage();
    // the port list's refresh button keeps the program's own picture too
    const QImage refreshImage =
        window.form()->mainToolBar->findChild<QToolButton *>("tbRefresh")->icon().pixmap(32).toImage();
    // Put back before the first comparison, since a failing QCOMPARE leaves the function at once
    // and would skip anything below it.
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);

    QCOMPARE(themed, themeHasFlash ? QStringList{"actionExport: media-flash"} : QStringList());
    // With media-flash in the theme the middle of the 32 by 32 picture must be the red written
    // above; without it the whole picture must equal the built-in one.
    if (themeHasFlash)
        QCOMPARE(exportImage.pixelColor(16, 16), QColor(Qt::red));
    else
        QCOMPARE(exportImage, QIcon(":/PrgIcons/SdCard").pixmap(32).toImage());
    QCOMPARE(refreshImage, QIcon(":/PrgIcons/RefreshIco").pixmap(32).toImage());
}

// The long tool tips are the texts themselves, as a translation made from
// them finds them; no markup around them.
void TestMainWindow::longToolTipsArePlainText()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    Ui::MainWindow *ui = window.form();
    // The full texts are compared, so wrapping them in markup or changing a word fails here. The
    // toolbar buttons are a different matter: toolbarWidgetsByName() wants their long tips to be
    // rich text.
    QCOMPARE(ui->actionExport->toolTip(),
             QString("Creates needed files to be copy on a SD card to update OKVO02/OKVO04 that are not connected on "
                     "LAN."));
    QCOMPARE(ui->actionTag_triggered_inputs->toolTip(),
             QString("This allows to tag inputs that have been triggered (button pressed) when the PC active mode is "
                     "enabled. It was previously called \"Hold last action\" in Orvanta2 configuration software."));
}

// Every tool command has its dialog now: none is left disabled with the
// "not available" tooltip (the debug commands once the debug menu shows).
void TestMainWindow::toolCommandsAreAvailable()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // The first flag brings out the debug menu, the second is demo mode, which stays off here.
    window.applyAboutFlags(true, false);
    for (const char *name :
         {"actionRegionalPref", "actionTransform_modules", "actionSet_clock", "actionRestoreSimulation",
          "actionIcon_selection", "actionStation_management", "actionStation_group", "actionContacts",
          "actionWebradio", "actionIp_Camera_Management", "actionVoice_assistant", "actionOHOVIZ_Img_importer",
          "actionModules_management", "actionTableOfVersions", "actionAssignSerial", "actionGet_log_file",
          "actionLOGINPSW_generator", "actionAbout", "actionRead_Application", "actionTransfer_Application",
          "actionOrvanta_Scan", "actionSysStatus", "actionRestartModule"}) {
        auto *action = window.findChild<QAction *>(name);
        // The name is passed as the message, because in a loop over many commands the line alone
        // would not tell which one failed.
        QVERIFY2(action, name);
        // A hidden command (contacts: reached from the GSM menus) is disabled
        // by being hidden; those that need a module kind wait for one.
        QVERIFY2(action->isEnabled() || !action->isVisible() || kModuleCommands.contains(QLatin1String(name)), name);
        QVERIFY2(action->toolTip() != MainWindow::notAvailableText(), name);
    }
}

void TestMainWindow::moduleCommandsFollowTheModules_data()
{
    QTest::addColumn<QList<int>>("modules");
    // The expected names stand in the order of kModuleCommands, since the test collects the
    // enabled ones by walking through that list. With an OKVO05, for instance, the camera command
    // comes before the web radio.
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("empty") << QList<int>{} << QStringList();
    QTest::newRow("only a master") << QList<int>{QBaseModuleDefs::TypeOhuv04} << QStringList();
    // A GSM module enables none of these four commands, as its own dialog is reached elsewhere.
    QTest::newRow("GSM module") << QList<int>{QBaseModuleDefs::TypeOhuv04, QBaseModuleDefs::TypeOhyx01}
                                << QStringList();
    QTest::newRow("OKVO04") << QList<int>{QBaseModuleDefs::TypeOhuv04, QBaseModuleDefs::TypeOkvo04}
                            << QStringList{"actionIp_Camera_Management"};
    QTest::newRow("OKVO05") << QList<int>{QBaseModuleDefs::TypeOhuv04, QBaseModuleDefs::TypeOkvo05}
                            << QStringList{"actionIp_Camera_Management", "actionWebradio"};
    QTest::newRow("amplifier") << QList<int>{QBaseModuleDefs::TypeOhuv04, QBaseModuleDefs::TypeOvorux01}
                               << QStringList{"actionStation_management", "actionStation_group"};
}

// The commands whose dialogs work on one module kind are enabled only while
// the installation holds one, and again disabled by a new installation.
void TestMainWindow::moduleCommandsFollowTheModules()
{
    QFETCH(QList<int>, modules);
    QFETCH(QStringList, enabled);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // Looks at the actions anew on every call, so the same helper serves before the modules are
    // added, after that and after New.
    const auto shown = [&window] {
        QStringList on;
        for (const QString &name : kModuleCommands)
            if (window.findChild<QAction *>(name)->isEnabled())
                on << name;
        return on;
    };
    QCOMPARE(shown(), QStringList());
    // Counts up so that no two modules share a serial: with a master and an amplifier they get
    // 0x101 and 0x102.
    quint32 serial = 0x101;
    for (int type : modules)
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++,
                                                        QVersionNumber(3, 0), 0));
    window.installation()->setModified(true);
    QCOMPARE(shown(), enabled);
    // With the flag cleared New goes ahead without asking. A question would be answered with
    // Cancel by the empty reply queue, and the old modules would stay.
    window.installation()->setModified(false);
    window.on_actionNew_triggered();
    QCOMPARE(shown(), QStringList());
}

void TestMainWindow::toolbarWidgetsByName()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QToolBar *bar = window.form()->mainToolBar;
    // The tests find toolbar widgets by these object names, and HighlightDialogs does the same
    // with some of them, so a renamed button fails here first.
    for (const char *name : {"tbNew", "tbOpen", "tbSave", "tbSaveAs", "tbReadApp", "tbWriteApp", "tbPcActive",
                             "tbHoldLastAction", "tbScan", "tbModuleMgmt", "tbSysStatus", "tbRegionalPref",
                             "tbConnect", "tbRefresh"})
        QVERIFY2(bar->findChild<QToolButton *>(name), name);
    QVERIFY(bar->findChild<QComboBox *>("tbPortList"));
    // Not connected: the master buttons are off, the port widgets on.
    QVERIFY(!bar->findChild<QToolButton *>("tbReadApp")->isEnabled());
    QVERIFY(bar->findChild<QComboBox *>("tbPortList")->isEnabled());
    QCOMPARE(bar->findChild<QToolButton *>("tbConnect")->toolTip(), QString("Disconnected. Click to connect"));
    // A long tool tip is rich text, which Qt wraps, so it does not run off the screen.
    for (QToolButton *button : bar->findChildren<QToolButton *>()) {
        // Up to 100 characters a tip may be plain. A longer one has to look like rich text, which
        // is tested the way Qt itself decides it.
        const QString tip = button->toolTip();
        QVERIFY2(tip.size() <= 100 || Qt::mightBeRichText(tip), qPrintable(tip));
    }
    QVERIFY(bar->findChild<QToolButton *>("tbHoldLastAction")->toolTip().contains("previously called \"Hold last action\""));
    // A rebuild leaves one widget per name.
    window.buildToolBar();
    // findChildren() still lists a widget that is merely waiting to be deleted. A count of one
    // right after the rebuild means that the old button is really gone, so lookups by name cannot
    // hit it.
    QCOMPARE(bar->findChildren<QToolButton *>("tbConnect").size(), 1);
    // PC-active button and action follow each other.
    bar->findChild<QToolButton *>("tbPcActive")->setChecked(true);
    // Checked in both directions, from button to action and then from action to button, since a
    // link that works one way would pass half of this.
    QVERIFY(window.form()->actionPC_Active->isChecked());
    window.form()->actionPC_Active->setChecked(false);
    QVERIFY(!bar->findChild<QToolButton *>("tbPcActive")->isChecked());
}

// Declared ahead because tests above its definition already use it.
static bool addModules(MyOifManager *oif,
                       std::initializer_list<std::pair<QBaseModuleDefs::ModuleType, quint32>> modules);

// Edits count only in an installation that holds more than a master: a
// relay module makes the new installation one whose changes are kept track of.
static bool addRelayModule(MainWindow &window)
{
    // Takes the serial 0x201, so a test that adds another relay module must choose a different
    // one, as saveAsAnotherUser() does with 0x202.
    return window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
}

static QString saveNewInstallation(MainWindow &window, ScriptedDialogs &dialogs, const QString &path)
{
    // Queues the name for the chooser that saveAs() opens. The result is the file the window now
    // works on, or an empty string when the save failed, so callers can compare it with the path
    // they asked for and detect both a failure and a changed name.
    dialogs.saveNames << path;
    window.installation()->setModified(true);
    return window.saveAs(true, true) ? window.currentFile() : QString();
}

void TestMainWindow::lastExistingArgumentIsOpened_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("opensB");
    QTest::newRow("a missing, b exists") << QStringList{"a", "b"} << true;
    QTest::newRow("single missing argument") << QStringList{"a"} << false;
    // The first argument exists and is still not opened: just the last one counts, and when it is
    // missing the window starts without a file.
    QTest::newRow("b exists but is not last") << QStringList{"b", "a"} << false;
}

void TestMainWindow::lastExistingArgumentIsOpened()
{
    QFETCH(QStringList, names);
    QFETCH(bool, opensB);
    LogCapture log;
    ScriptedDialogs dialogs;
    const QString b = m_home->filePath("b.oif");
    {
        // A window of its own writes the file, so b.oif is a real installation. The block ends its
        // life before the window under test is built.
        MainWindow writer(nullptr, &dialogs);
        QCOMPARE(saveNewInstallation(writer, dialogs, b), b);
    }
    MainWindow window(nullptr, &dialogs);
    // The first entry stands for the program name, as in the arguments of a process, and must not
    // be taken for a file.
    QStringList args{"brisalto"};
    for (const QString &n : names)
        args << (n == "b" ? b : m_home->filePath("a.oif"));
    window.openFromArguments(args);
    // a.oif is never created, so an expected b means that b was opened and an empty name means
    // that nothing was.
    QCOMPARE(window.currentFile(), opensB ? b : QString());
}

// Demo mode switched in the About box shows at once in the room tree's
// house picture and marks the installation modified.
void TestMainWindow::demoModeFromAboutRedrawsTheHouse()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addRelayModule(window));
    // Cleared so that the modified flag found further down can come from nothing but the switch to
    // demo mode.
    window.installation()->setModified(false);
    window.drawRoomTree();
    // Fetches the tree item again on each call instead of keeping a pointer, because a redraw may
    // replace the items.
    const auto houseIcon = [&] {
        return window.form()->roomTree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    };
    const QImage before = houseIcon();
    window.applyAboutFlags(false, true);
    QVERIFY(window.installation()->isModified());
    QCOMPARE(houseIcon(), QIcon(QStringLiteral(":/PrgIcons/FeldquinIco")).pixmap(16, 16).toImage());
    window.applyAboutFlags(false, false);
    // Turning demo mode off must bring back the very picture taken at the start, so the check
    // covers both directions of the switch.
    QCOMPARE(houseIcon(), before);
}

void TestMainWindow::saveAsAppendsTheExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "plan" << "plan.oif";
    // The extension is compared with its case: ".OIF" does not count as ".oif", so a second
    // extension is added and plan.OIF becomes plan.OIF.oif.
    QTest::newRow("upper-case extension") << "plan.OIF" << "plan.OIF.oif";
    QTest::newRow("extension") << "plan.oif" << "plan.oif";
}

void TestMainWindow::saveAsAppendsTheExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // The helper returns the window's current file, so this proves that the window continues with
    // the completed name, not with the one that was typed.
    QCOMPARE(saveNewInstallation(window, dialogs, m_home->filePath(chosen)), m_home->filePath(written));
    QVERIFY(QFile::exists(m_home->filePath(written)));
    QVERIFY(!window.isModified());
    QVERIFY(!window.windowTitle().endsWith('*'));
    // value(0) gives an empty string for an empty list, so a file that was not remembered fails
    // the comparison instead of reading past the end.
    QCOMPARE(window.settings().getRecentOifFiles().value(0), m_home->filePath(written));
}

void TestMainWindow::modifiedTitleEndsWithStar()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QCOMPARE(window.windowTitle(), QString("New application"));
    QVERIFY(addRelayModule(window));
    // Without the relay module added above this would not produce the star: an installation that
    // holds no more than certain masters leaves the title as it is.
    window.installation()->setModified(true);
    QCOMPARE(window.windowTitle(), QString("New application*"));
    // A file inside the documents folder is shown relative to it.
    const QString path = m_home->path() + "/Documents/Orvanta2/house.oif";
    QCOMPARE(saveNewInstallation(window, dialogs, path), path);
    QCOMPARE(window.windowTitle(), QString("house.oif"));
    window.installation()->setModified(true);
    // The star is appended to whatever name is shown, with a file as well as without one.
    QCOMPARE(window.windowTitle(), QString("house.oif*"));
    // Elsewhere the full path.
    QCOMPARE(saveNewInstallation(window, dialogs, m_home->filePath("x.oif")), m_home->filePath("x.oif"));
    QCOMPARE(window.windowTitle(), m_home->filePath("x.oif"));
}

void TestMainWindow::saveDisabledWithoutFileName()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addRelayModule(window));
    window.installation()->setModified(true);
    QVERIFY(!window.form()->actionSave->isEnabled());
    // Without a file save() fails and does not turn into Save As; the count of choosers below
    // stays at 0.
    QVERIFY(!window.save());
    QCOMPARE(dialogs.saveDialogs, 0);
    // A Save As that is cancelled keeps everything.
    QVERIFY(!window.saveAs(true, true));
    // The name queue is empty, so the chooser was cancelled. The edits and the missing file name
    // must both be as they were before.
    QVERIFY(window.isModified());
    QVERIFY(window.currentFile().isEmpty());
}

// The real serial question: an information box whose "Serial" row sits
// above its buttons; Ok gives the typed value, Cancel the proposed one.
void TestMainWindow::serialQuestionIsAnInformationBox()
{
    // The real boxes are used here instead of the scripted ones, as the layout of the box itself
    // is what the test looks at.
    MessageBoxDialogs dialogs;
    for (const bool accept : {true, false}) {
        QStringList seen;
        // getInt() blocks in the event loop of its box, so the inspection is queued first and runs
        // inside that loop. The lambda may use the local variables by reference because the
        // function cannot leave before getInt() returns.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Every early way out also closes the dialog that is open. Otherwise getInt() would
            // never return and the test would hang instead of failing.
            if (!box) {
                seen << "no box";
                if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    other->reject();
                return;
            }
            auto *label = box->findChild<QLabel *>("labelSerial");
            auto *spin = box->findChild<QSpinBox *>();
            auto *buttons = box->findChild<QDialogButtonBox *>();
            if (!label || !spin || !buttons) {
                seen << "no row";
                box->reject();
                return;
            }
            // One list gathers icon, title, text, label, the range as "minimum..maximum=value" and
            // the position of the row. Row and buttons may sit in different parents, so both are
            // mapped to the box before their heights are compared; "1" means the row is higher.
            seen << QString::number(int(box->icon())) << box->windowTitle() << box->text() << label->text()
                 << QStringLiteral("%1..%2=%3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->value())
                 << QString::number(spin->mapTo(box, QPoint()).y() < buttons->mapTo(box, QPoint()).y());
            // Typed in both rounds, so the round with Cancel shows that the typed 42 is dropped
            // and the proposed -3 comes back.
            spin->setValue(42);
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        // Starts as the opposite of what is expected, so a getInt() that never writes the flag
        // fails.
        bool ok = !accept;
        const int value = dialogs.getInt(nullptr, "Brisalto", "You can assign a serial number here.", -3, -1000,
                                         16000000, &ok);
        QCOMPARE(seen, (QStringList{QString::number(int(QMessageBox::Information)), "Brisalto",
                                    "You can assign a serial number here.", "Serial", "-1000..16000000=-3", "1"}));
        QCOMPARE(ok, accept);
        QCOMPARE(value, accept ? 42 : -3);
    }
}

// A save that cannot replace the file (here a directory stands at its
// path) says so and leaves the installation modified, Save still offered.
void TestMainWindow::failedSaveKeepsTheEdits()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addRelayModule(window));
    const QString path = m_home->filePath("house.oif");
    QCOMPARE(saveNewInstallation(window, dialogs, path), path);
    // The file is replaced by a directory of the same name. A file cannot take the place of a
    // directory whoever runs the test, so this failure needs no special rights.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    window.installation()->setModified(true);
    QVERIFY(!window.save());
    QCOMPARE(dialogs.shown, QStringList{QCoreApplication::applicationName() + "|Unable to create " + path});
    // The window and the installation each keep a modified flag, and both must survive the failed
    // save; if one were cleared the edits could be dropped without a question.
    QVERIFY(window.isModified());
    QVERIFY(window.installation()->isModified());
    QVERIFY(window.windowTitle().endsWith('*'));
    QVERIFY(window.form()->actionSave->isEnabled());
}

namespace {

// The mask removes the file type, so a regular file whose raw mode is 0100644 gives 0644. A
// missing file gives -1, which no real mode can equal.
int modeOf(const QString &path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// chmod sets exactly these bits, whatever the umask is, so the tests start from a known mode.
bool setMode(const QString &path, int mode)
{
    return chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// A file that cannot be opened gives the same empty result as an empty file. Callers that need to
// tell them apart check the file in another way, for example through its mode.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestMainWindow::saveAsAnotherUser_data()
{
    QTest::addColumn<int>("target");   // mode of the file saved before; 0: a new file
    QTest::addColumn<int>("folder");   // mode of its folder at the save
    QTest::addColumn<int>("limit");    // file size limit in bytes at the save (a full disk); 0: none
    QTest::addColumn<int>("mask");     // the user's umask at the save
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("mode");     // mode of the file afterwards
    // A new file starts from 0666 and loses the bits of the umask: 0666 without 027 is 0640, and
    // without 002 it is 0664.
    QTest::newRow("new file") << 0 << 0700 << 0 << 027 << true << 0640;
    QTest::newRow("new file, open umask") << 0 << 0700 << 0 << 002 << true << 0664;
    // The mode of the old file wins over the umask here: the result is 0600, where a new file
    // under 022 would get 0644.
    QTest::newRow("writable target keeps its mode") << 0600 << 0700 << 0 << 022 << true << 0600;
    // A read-only file does not keep its mode; it ends like a new one. 0444 under 022 becomes
    // 0644, and 0440 under 077 becomes 0600.
    QTest::newRow("read-only target") << 0444 << 0700 << 0 << 022 << true << 0644;
    QTest::newRow("read-only target, closed umask") << 0440 << 0700 << 0 << 077 << true << 0600;
    QTest::newRow("read-only folder") << 0644 << 0500 << 0 << 022 << false << 0644;
    QTest::newRow("read-only folder and target") << 0444 << 0500 << 0 << 022 << false << 0444;
    // 512 bytes are too few for the installation, so the write breaks off part way. The old file
    // must survive that with its content.
    QTest::newRow("full disk") << 0644 << 0700 << 512 << 022 << false << 0644;
    QTest::newRow("full disk, read-only target") << 0444 << 0700 << 512 << 022 << false << 0444;
}

// Save as an installer who is not root (run as root, each row runs again as
// "nobody"): a read-only file is replaced, and left readable and writable
// within the umask; a read-only folder or a full disk fails the save with the
// box, keeps the edits and leaves the old file, its mode and its folder as
// they were.
void TestMainWindow::saveAsAnotherUser()
{
    // Comes before anything is created, so that what the row writes belongs to the user it runs
    // as. Root ignores permission bits, and the read-only rows would then prove nothing.
    RUN_AS_OTHER_USER();
    QFETCH(int, target);
    QFETCH(int, folder);
    QFETCH(int, limit);
    QFETCH(int, mask);
    QFETCH(bool, saved);
    QFETCH(int, mode);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(addRelayModule(window));
    // A separate directory is used because its mode is changed below; the home with the settings
    // stays writable.
    QTemporaryDir dir;
    const QString path = dir.filePath("house.oif");
    QByteArray before;
    // Mode 0 marks the rows without an earlier file. There before stays empty, so the later check
    // that the bytes differ means that something was written.
    if (target) {
        QCOMPARE(saveNewInstallation(window, dialogs, path), path);
        before = fileBytes(path);
        QVERIFY(setMode(path, target));
    }
    // an edit to save; a file opens with a master, so the installation holds one
    if (window.installation()->getMasterModuleHash().isEmpty())
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 0, QVersionNumber(0, 0, 0)));
    // Makes the installation differ from what is already in the file, so a successful save can be
    // recognised by changed bytes.
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x202, QVersionNumber(2, 0), 0));
    window.installation()->setModified(true);
    const int modules = window.installation()->getModuleList().size();
    dialogs.shown.clear();

    // From here on the folder mode, the umask and perhaps the size limit are those of the row. All
    // three are set back before the results are compared, because the umask and the limit hold for
    // the whole process.
    QVERIFY(setMode(dir.path(), folder));
    const mode_t oldMask = umask(mode_t(mask));
    struct rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    if (limit) {
        // By default the system ends a process that writes past its size limit with this signal.
        // Ignored, the write returns an error instead, as it would on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = unlimited;
        // Lowers the soft limit and leaves the hard one alone; a user without special rights could
        // not raise a lowered hard limit again.
        small.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    // An existing file is saved in place through save(), a new one through Save As. Both ways must
    // obey the same rules about modes and failures.
    const bool ok = target ? window.save() : !saveNewInstallation(window, dialogs, path).isEmpty();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    umask(oldMask);
    // The folder has to be listable and writable again, for the check of its content and for the
    // removal of the temporary directory.
    QVERIFY(setMode(dir.path(), 0700));

    QCOMPARE(ok, saved);
    // Compared as octal text, so a failure shows 644 against 600 and not two decimal numbers.
    QCOMPARE(QString::number(modeOf(path), 8), QString::number(mode, 8));
    // Hidden files are listed too: a save that writes to a temporary file first must not leave it
    // behind, whether it succeeds or fails.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"house.oif"});
    QCOMPARE(window.isModified(), !saved);
    QCOMPARE(window.installation()->isModified(), !saved);
    if (saved) {
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join(" / ")));
        QVERIFY(fileBytes(path) != before);
        // Changed bytes alone do not prove a complete file, so it is read back and its modules are
        // counted.
        QVERIFY(window.loadOif(path));
        QCOMPARE(window.installation()->getModuleList().size(), modules);
    } else {
        QCOMPARE(dialogs.shown, QStringList{QCoreApplication::applicationName() + "|Unable to create " + path});
        QCOMPARE(fileBytes(path), before);
        QVERIFY(window.windowTitle().endsWith('*'));
    }
}

void TestMainWindow::editsOfAnEmptyInstallationAreAskedAbout_data()
{
    QTest::addColumn<QList<int>>("modules");
    // Whether the window itself treats the edits as a change, shown by its flag and title. The
    // questions below are expected in every row, whatever this value is.
    QTest::addColumn<bool>("counts");
    QTest::newRow("no module") << QList<int>{} << false;
    QTest::newRow("only a first-model master") << QList<int>{QBaseModuleDefs::TypeOhuv01} << false;
    QTest::newRow("only an OHUV04") << QList<int>{QBaseModuleDefs::TypeOhuv04} << false;
    // the window counts a lone OHUV02 as content, used or not
    QTest::newRow("only an OHUV02") << QList<int>{QBaseModuleDefs::TypeOhuv02} << true;
    QTest::newRow("master and GSM module") << QList<int>{QBaseModuleDefs::TypeOhuv04, QBaseModuleDefs::TypeOhyx01}
                                           << true;
}

// Changing an installation that holds nothing but a master leaves the
// window's flag and title as they were, yet New, Open and closing the window
// ask before its edits are thrown away; Cancel keeps it.
void TestMainWindow::editsOfAnEmptyInstallationAreAskedAbout()
{
    QFETCH(QList<int>, modules);
    QFETCH(bool, counts);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // The window is shown because the test goes on to close it like a user would.
    window.show();
    quint32 serial = 0x101;
    for (int type : modules)
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++,
                                                        QVersionNumber(3, 0), 0));
    // Kept to compare addresses later: the same address means that the open installation was
    // neither replaced nor reloaded.
    MyOifManager *edited = window.installation();
    edited->setModified(true);
    // In the rows with an empty or nearly empty installation the two flags differ: the
    // installation is modified, the window is not.
    QCOMPARE(window.isModified(), counts);
    QCOMPARE(window.windowTitle(), counts ? QString("New application*") : QString("New application"));
    // asked before the file is read
    const QString file = m_home->filePath("other.oif");
    // One Cancel each for New, Open and closing, in that order. other.oif is never created, so the
    // question must come before the file is looked at.
    dialogs.answers << QMessageBox::Cancel << QMessageBox::Cancel << QMessageBox::Cancel;
    window.on_actionNew_triggered();
    QVERIFY(!window.loadOif(file));
    QVERIFY(!window.close());
    QCOMPARE(dialogs.asked,
             (QStringList{"Quit application|All modifications in your application are not saved. Do you want to "
                          "save oif file ?",
                          "Quit application|All modifications in your application are not saved yet. Do you want "
                          "to save oif file ?",
                          "Exit application|All modifications in your application are not saved. Do you want to "
                          "save oif file ?"}));
    QCOMPARE(window.installation(), edited);
    QVERIFY(edited->isModified());
    // No gives the edits up
    dialogs.answers << QMessageBox::No;
    window.on_actionNew_triggered();
    QVERIFY(window.installation() != edited);
    QVERIFY(!window.installation()->isModified());
    QVERIFY(window.close());
    // Three cancelled questions and the one answered with No. Closing the fresh installation adds
    // none, as it holds no edits.
    QCOMPARE(dialogs.asked.size(), 4);
}

void TestMainWindow::recentFilesShowAtMostTwelve()
{
    QStringList files;
    // Fifteen names against the twelve entries of the menu, each backed by an empty file on disk.
    for (int i = 0; i < 15; ++i) {
        files << m_home->filePath(QString("f%1.oif").arg(i));
        QFile f(files.last());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue("history/recentFiles", QVariant(files));
    }
    LogCapture log;
    ScriptedDialogs dialogs;
    {
        MainWindow window(nullptr, &dialogs);
        // Adding up the visible flags counts the entries on show; hidden ones still belong to the
        // menu.
        int visible = 0;
        for (QAction *a : window.form()->menuRecent_projects->actions())
            visible += a->isVisible();
        QCOMPARE(visible, 12);
    }
    {
        // The list is shortened to three and a second window reads it anew, after the first one
        // has been destroyed.
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue("history/recentFiles", QVariant(files.mid(0, 3)));
    }
    MainWindow window(nullptr, &dialogs);
    QList<QAction *> acts = window.form()->menuRecent_projects->actions();
    // The menu holds its twelve actions even for three files. The first three are visible, at
    // indexes 0 to 2, and the others are hidden.
    QCOMPARE(acts.size(), 12);
    QVERIFY(acts.at(2)->isVisible());
    QVERIFY(!acts.at(3)->isVisible());
    QCOMPARE(acts.at(0)->data().toString(), files.at(0));
}

void TestMainWindow::replacingAModifiedInstallationAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsName");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QString() << false;
    QTest::newRow("no") << int(QMessageBox::No) << QString() << true;
    // Answering Yes is a wish to save, not consent to lose the data: when the chooser is then
    // cancelled the installation must stay.
    QTest::newRow("yes, save as cancelled") << int(QMessageBox::Yes) << QString() << false;
    QTest::newRow("yes, saved") << int(QMessageBox::Yes) << "kept.oif" << true;
}

void TestMainWindow::replacingAModifiedInstallationAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAsName);
    QFETCH(bool, replaced);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *before = window.installation();
    QVERIFY(addRelayModule(window));
    before->setModified(true);
    dialogs.answers << QMessageBox::StandardButton(answer);
    // Without a queued name the chooser counts as cancelled, which is how the same Yes leads to
    // two different rows.
    if (!saveAsName.isEmpty())
        dialogs.saveNames << m_home->filePath(saveAsName);
    window.on_actionNew_triggered();
    QCOMPARE(dialogs.asked,
             QStringList{"Quit application|All modifications in your application are not saved. Do you want to "
                         "save oif file ?"});
    // The address tells whether a new manager took the place of the old one; the next check ties
    // the modified flag to it.
    QCOMPARE(window.installation() != before, replaced);
    QCOMPARE(window.isModified(), !replaced);
    if (!saveAsName.isEmpty())
        QVERIFY(QFile::exists(m_home->filePath(saveAsName)));
}

void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");
    // Cancel is queued here although no question is expected. If the window asked after all, the
    // answer would keep it open and the row would fail.
    QTest::newRow("unmodified closes without asking") << false << int(QMessageBox::Cancel) << true << 0;
    QTest::newRow("cancel keeps it open") << true << int(QMessageBox::Cancel) << false << 1;
    QTest::newRow("no closes") << true << int(QMessageBox::No) << true << 1;
    QTest::newRow("yes and save as cancelled keeps it open") << true << int(QMessageBox::Yes) << false << 1;
}

void TestMainWindow::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(int, questions);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    window.show();
    QVERIFY(addRelayModule(window));
    window.installation()->setModified(modified);
    dialogs.answers << QMessageBox::StandardButton(answer);
    QCOMPARE(window.close(), closes);
    QCOMPARE(dialogs.asked.size(), questions);
    // The installation has no file yet, so Yes leads to the chooser exactly once, while the other
    // answers never open it.
    QCOMPARE(dialogs.saveDialogs, answer == QMessageBox::Yes ? 1 : 0);
}

void TestMainWindow::treesShowTheModules()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0));
    oif->getModuleList().at(0)->setName("Relays");
    oif->getModuleList().at(1)->setName("Buttons");
    window.drawTrees();
    // Outputs of the relay module under "Outputs", the push buttons under "Inputs".
    QTreeWidgetItem *outputs = window.titleItem(window.form()->outputTree, 23);
    QTreeWidgetItem *inputs = window.titleItem(window.form()->inputTree, 22);
    QVERIFY(outputs && inputs);
    QCOMPARE(outputs->text(0), QStringLiteral("Outputs"));
    QBaseModule *relays = oif->getModuleList().at(0);
    QBaseModule *buttons = oif->getModuleList().at(1);
    // The expected number is worked out from the module itself, by counting its IOs of the output
    // family, so the test does not depend on how many the relay module has or on its other kinds
    // of IO.
    int relayOutputs = 0;
    for (int i = 0; i < relays->getIoCount(); ++i)
        relayOutputs += MyTreeWidget::getIoFamily(relays->getIo(i)->getTypeIo()) == 1 ? 1 : 0;
    QCOMPARE(outputs->childCount(), relayOutputs);
    QCOMPARE(MyTreeWidget::nodeData(outputs->child(0))->getNodeType(), 4);
    QCOMPARE(MyTreeWidget::nodeData(outputs->child(0))->getModuleSerial(), relays->getSerial());
    // Checked before child(0) is used, since that is null for an item without children.
    QVERIFY(inputs->childCount() > 0);
    QCOMPARE(MyTreeWidget::nodeData(inputs->child(0))->getModuleSerial(), buttons->getSerial());
}

void TestMainWindow::ipModuleSaveWritesAppFiles()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    const QString tmp = QIniSettings::getTmpPath();
    QVERIFY(!window.form()->actionExport->isEnabled());
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
    QVERIFY(!saveNewInstallation(window, dialogs, m_home->filePath("ip.oif")).isEmpty());
    // Saving an installation with this master also puts a second copy, with a checksum file, into
    // the temporary folder. The checksum may carry either of the two names.
    QVERIFY(QFile::exists(tmp + "/dudeva.oif"));
    QVERIFY(QFile::exists(tmp + "/dudeva.oif.md5") || QFile::exists(tmp + "/dudeva.md5"));
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(window.form()->actionExport->isEnabled());
    // An edit makes the written copy out of date, so Export goes off again until the next save.
    window.installation()->setModified(true);
    QVERIFY(!window.form()->actionExport->isEnabled());
}

void TestMainWindow::demoOpensAndSavesUnchanged()
{
    // The example is read from the source tree through a path fixed at build time; without it the
    // test is skipped, not failed.
    const QString demo = QStringLiteral(BRISALTO_SOURCE_DIR "/examples/demo.oif");
    if (!QFile::exists(demo))
        QSKIP("examples/demo.oif is not there");
    QFile in(demo);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray original = in.readAll();
    const QString copy = m_home->filePath("demo.oif");
    QVERIFY(QFile::copy(demo, copy));
    // The copy takes over the permissions of its source. In a read-only source tree it could not
    // be written to without this.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(window.loadOif(copy));
    QCOMPARE(window.currentFile(), copy);
    QVERIFY(!window.installation()->getModuleList().isEmpty());
    // nothing to migrate in a file this program wrote
    QVERIFY(!window.installation()->isModified());
    QVERIFY(!window.windowTitle().endsWith('*'));
    QTreeWidgetItem *outputs = window.form()->outputTree->topLevelItem(0);
    QVERIFY(outputs && outputs->childCount() > 0);
    // every link of the example says what it does and on which push
    QVERIFY2(!log.containsPart("Unexpected Type action"), qPrintable(log.messages().join('\n')));
    int links = 0;
    for (QTreeWidgetItemIterator it(window.form()->inputTree); *it; ++it) {
        const QNodeData *node = MyTreeWidget::nodeData(*it);
        // Other items are passed over: some carry no node data at all, and just those of node type
        // 17, the links, are looked at.
        if (!node || node->getNodeType() != 17)
            continue;
        ++links;
        QVERIFY2(!(*it)->text(0).contains("???"), qPrintable((*it)->text(0)));
    }
    // A fixed number guards the loop above: if no link were found, the check of the texts would
    // pass without having looked at any.
    QCOMPARE(links, 4);
    QVERIFY(window.save());
    QFile out(copy);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a change in order, line ends or number format shows up even when
    // the content would mean the same.
    QCOMPARE(out.readAll(), original);
}

// The example's house tree holds both floors and their rooms, in order, and
// choosing a floor or a room shows in the trees the outputs put in it (a
// floor those of its rooms too), and only those.
void TestMainWindow::demoShowsItsHouseAndTheIosOfEachRoom()
{
    const QString copy = m_home->filePath("demo.oif");
    QVERIFY(QFile::copy(QStringLiteral(BRISALTO_SOURCE_DIR "/examples/demo.oif"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(window.loadOif(copy));
    MyOifManager *oif = window.installation();
    // Finds a module by the name the example gives it and returns its first output, or null when
    // the name is missing. The null case is caught before the pointers go into the table.
    const auto output = [oif](const QString &moduleName) -> QBaseIo * {
        for (QBaseModule *module : oif->getModuleList()) {
            if (module && module->getName() == moduleName)
                return module->getOutputIo(0);
        }
        return nullptr;
    };
    QBaseIo *relay = output("Relays");
    QBaseIo *dimmer = output("Dimmer");
    QBaseIo *shutter = output("Shutters");
    QVERIFY(relay && dimmer && shutter);

    // Each row: a node of the house tree, the IOs the trees show with it chosen.
    const QVector<QPair<QString, QSet<QBaseIo *>>> rows = {
        {"Ground floor", {relay, dimmer}},
        {"Ground floor > Living room", {relay}},
        {"Ground floor > Kitchen", {dimmer}},
        {"First floor", {shutter}},
        {"First floor > Bedroom", {shutter}},
    };
    QTreeWidget *roomTree = window.form()->roomTree;
    QTreeWidgetItem *house = roomTree->topLevelItem(0);
    QVERIFY(house);
    // Rooms are stored under "floor > room", so two rooms of the same name on different floors
    // would not overwrite each other.
    QMap<QString, QTreeWidgetItem *> nodes;
    QStringList shown;
    for (int f = 0; f < house->childCount(); ++f) {
        QTreeWidgetItem *floor = house->child(f);
        shown << floor->text(0);
        nodes.insert(floor->text(0), floor);
        for (int r = 0; r < floor->childCount(); ++r) {
            shown << floor->text(0) + " > " + floor->child(r)->text(0);
            nodes.insert(shown.last(), floor->child(r));
        }
    }
    QStringList expected;
    for (const auto &row : rows)
        expected << row.first;
    // The table serves twice: its first column fixes which nodes the house has and their order,
    // and each row is then chosen in turn.
    QCOMPARE(shown, expected);

    // Gathers the IOs of both trees into a set, so an IO that appears twice counts once and the
    // order plays no part.
    const auto iosShown = [&window] {
        QSet<QBaseIo *> ios;
        for (QTreeWidget *tree : {static_cast<QTreeWidget *>(window.form()->inputTree),
                                  static_cast<QTreeWidget *>(window.form()->outputTree)}) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QBaseIo *io = nullptr;
                // getData() fails for a node that holds some other kind of object, which is how
                // titles and modules are left out.
                if (const QNodeData *node = MyTreeWidget::nodeData(*it); node && node->getData(&io) && io)
                    ios.insert(io);
            }
        }
        return ios;
    };
    for (const auto &row : rows) {
        roomTree->setCurrentItem(nodes.value(row.first));
        // Equal sets rule out a missing IO as well as a surplus one. "Ground floor" must give
        // relay and dimmer, its "Kitchen" the dimmer alone.
        QVERIFY2(iosShown() == row.second, qPrintable(row.first));
    }
    roomTree->setCurrentItem(house);
    // Here it is enough that the three are contained, because with the whole house chosen the
    // trees also show IOs the table does not name.
    QVERIFY(iosShown().contains(relay) && iosShown().contains(dimmer) && iosShown().contains(shutter));
}

// A copy of the example, changed by `damage`, in the test's home.
static QString damagedDemo(const QTemporaryDir &home, const std::function<void(QByteArray &)> &damage)
{
    // An empty path tells the caller that the example could not be read or the copy not written.
    // Callers check it first, so a missing example is not mistaken for a wrong report.
    QFile in(QStringLiteral(BRISALTO_SOURCE_DIR "/examples/demo.oif"));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = in.readAll();
    damage(bytes);
    const QString path = home.filePath("damaged.oif");
    QFile out(path);
    // A short write counts as a failure too, since a copy damaged in some other way than asked for
    // would spoil the test.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A file cut short is named in one box with the reason; the open
// installation was given up, and a new one follows.
void TestMainWindow::unhandledModuleIsLeftOutOnRequest_data()
{
    QTest::addColumn<bool>("leaveOut");
    QTest::newRow("yes: opened without it") << true;
    QTest::newRow("no: reported, then a new installation") << false;
}

// A module of a type this version does not know (the relay module of the
// demo, its type code made 0xc8): the installer is asked whether to leave
// it out. Either way the report is named after the application the file
// holds, and lists the warnings one a line.
void TestMainWindow::unhandledModuleIsLeftOutOnRequest()
{
    QFETCH(bool, leaveOut);
    const QString path = damagedDemo(*m_home, [](QByteArray &bytes) {
        // Two characters are exchanged for two, so the record keeps its length and its other
        // fields their places. Should the example change and the pattern no longer occur, the file
        // would open without a question and the count of questions below would fail.
        bytes.replace(" 1 0 2 0 1 2 0 6 6 0 2 01a", " 1 0 2 0 1 2 0c8 6 0 2 01a");
    });
    QVERIFY(!path.isEmpty());
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    dialogs.answers << (leaveOut ? QMessageBox::Yes : QMessageBox::No);
    // One answer decides everything: Yes opens the file without the module, No makes loading fail.
    QCOMPARE(window.loadOif(path), leaveOut);
    QCOMPARE(dialogs.asked.size(), 1);
    // 513 is the serial 0x201 in decimal, printed behind the module's name.
    QVERIFY2(dialogs.asked.first().startsWith("Unhandled module|* Module not supported in this version:\nRelays [513]"),
             qPrintable(dialogs.asked.first()));
    QVERIFY(dialogs.asked.first().endsWith("\nDo you want to remove this module from your application ?"));

    // Named after the application "demo" and not after the file, which is called damaged.oif here.
    const QString report = QIniSettings::getLogPath() + "/demo_info.txt";
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY2(dialogs.shown.first().contains("info log file saved in: " + report), qPrintable(dialogs.shown.first()));
    // the warnings themselves are behind the box's details button
    QVERIFY(!dialogs.shown.first().contains("Module not supported"));
    QCOMPARE(dialogs.details.size(), 1);
    QVERIFY2(dialogs.details.first().startsWith(
                 "please check your configuration|* Module not supported in this version:\nRelays [513]"),
             qPrintable(dialogs.details.first()));
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file lacks the "* " that starts the entry in the box, and the entry ends with a carriage
    // return and a line feed.
    QVERIFY(file.readAll().startsWith("Module not supported in this version:\nRelays [513]\r\n"));
    if (leaveOut) {
        QCOMPARE(window.installation()->getModuleList().size(), 4);
        // The number sought is made of the unknown type code 0xc8 in the highest byte and the
        // serial 0x201 below it.
        QVERIFY(!window.installation()->getModuleBySerial(0xc8000201));
        QCOMPARE(window.currentFile(), path);
    } else {
        QVERIFY(window.installation()->getModuleList().isEmpty());
        // The new installation comes later from the event loop, so this waits for the title, while
        // the empty module list above is seen at once.
        QTRY_COMPARE(window.windowTitle(), QString("New application"));
        QVERIFY(window.currentFile().isEmpty());
    }
}

void TestMainWindow::damagedFileIsNamedThenANewInstallation()
{
    const QString path = damagedDemo(*m_home, [](QByteArray &bytes) {
        int cut = bytes.size() / 2;
        // If the byte before the cut ends a line, the cut moves on by one. With the middle at 500
        // and a line end at index 499, 501 bytes are kept, so the file breaks off inside a line.
        while (bytes.at(cut - 1) == '\n')
            ++cut;
        bytes.truncate(cut);
    });
    QVERIFY(!path.isEmpty());
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // One module is put in first, so that the emptying of the open installation can be seen.
    // Clearing the flag afterwards keeps the save question out of the way.
    QVERIFY(addModules(window.installation(), {{QBaseModuleDefs::TypeOhuv02, 0x101}}));
    window.installation()->setModified(false);
    QVERIFY(!window.loadOif(path));
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY2(dialogs.shown.first().startsWith("Unable to open the file|The file " + path + " could not be read.\n"),
             qPrintable(dialogs.shown.first()));
    QVERIFY(dialogs.shown.first().contains("incomplete"));
    // emptied at once; the new installation (with its system clocks) follows
    QVERIFY(window.installation()->getModuleList().isEmpty());
    QVERIFY(window.installation()->getHorlObjList().isEmpty());
    // Waits for the clocks that come with a new installation; checked without waiting, this would
    // fail because the replacement has not run yet.
    QTRY_VERIFY(!window.installation()->getHorlObjList().isEmpty());
    QCOMPARE(window.windowTitle(), QString("New application"));
    QVERIFY(window.currentFile().isEmpty());
    // Counted again after the event loop has run, so a second box shown by the replacement would
    // be noticed.
    QCOMPARE(dialogs.shown.size(), 1);
}

// Links and group members whose records name objects the file does not
// hold are left out: the report after opening counts them by kind, and the
// installation is marked modified so that saving is a decision.
void TestMainWindow::recordsLeftOutOfAFileAreReportedOnce()
{
    // Count the records changed below. The report must name these same numbers, so the test does
    // not depend on how many links the example has.
    int links = 0, members = 0;
    const QString path = damagedDemo(*m_home, [&](QByteArray &bytes) {
        QList<QByteArray> lines = bytes.split('\n');
        QByteArray section;
        // Taken by reference, so that the edits reach the list that is joined again at the end.
        for (QByteArray &line : lines) {
            // A line that starts with neither a space nor an asterisk names the section for the
            // records after it.
            if (!line.isEmpty() && line.at(0) != ' ' && line.at(0) != '*') {
                section = line.trimmed();
                continue;
            }
            if (!line.startsWith(" 1"))
                continue;
            // the output of a link (bytes 6-7), the object of a group member
            // (bytes 2-3) point past every record
            if (section == "Link") {
                // Each byte is written as two characters, so byte 6 begins at 6 * 2 = 12 and two
                // bytes cover four characters. For the group member, byte 2 begins at 4. The lines
                // keep their length.
                line.replace(12, 4, "ffff");
                ++links;
            } else if (section == "Memo List") {
                line.replace(4, 4, "ffff");
                ++members;
            }
        }
        bytes = lines.join('\n');
    });
    QVERIFY(!path.isEmpty());
    // Without at least one record of each kind the report would have nothing to count and the
    // checks would prove little.
    QVERIFY(links > 0 && members > 0);
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(window.loadOif(path));
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.details.size(), 1);
    const QString report = dialogs.details.first();
    QVERIFY2(report.contains(QString("%1 links name an input or output").arg(links)), qPrintable(report));
    QVERIFY2(report.contains(QString("%1 group members name an object").arg(members)), qPrintable(report));
    QVERIFY(window.installation()->isModified());
    QVERIFY(window.windowTitle().endsWith('*'));
}

// Help > Changelog reads the release notes beside the program; a test
// program has none beside it.
void TestMainWindow::missingChangelogSaysSo()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    window.on_actionChangelog_triggered();
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().startsWith("Changelog|The change log "));
    QVERIFY(dialogs.shown.first().contains("readme.md"));
}

void TestMainWindow::dropAcceptanceOfTheTrees()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QMimeData data;
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event is set to the opposite of the expected result first, here and for the move below,
    // so the result must come from the handler and not from a default of Qt.
    enter.ignore();
    window.cb_inputTreeEnterDrag(&enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.accept();
    // No item under the pointer is the case tested here: dragging over the free area of the output
    // tree has to be refused.
    window.cb_outputTreeMoveDrag(nullptr, &move);
    QVERIFY(!move.isAccepted());
}

void TestMainWindow::addModuleMenu()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QMenu *menu = window.form()->menuAdd_modules;
    QStringList top;
    // A submenu is listed by its title, a plain entry by its text, so both kinds can be compared
    // in one list.
    for (QAction *a : menu->actions())
        top << (a->menu() ? a->menu()->title() : a->text());
    QCOMPARE(top.mid(0, 7), (QStringList{"Inputs", "Outputs", "Sensors", "Displays", "Interfaces Outputs",
                                         "Temperature sensors", top.value(6)}));
    QCOMPARE(top.size(), 8);
    QMenu *outputs = menu->actions().at(1)->menu();
    QAction *relay = outputs->actions().at(0);
    // The action carries the module type as a number, and triggering it below adds a TypeOkuj01
    // module.
    QCOMPARE(relay->data().toInt(), 6);
    QVERIFY(relay->isIconVisibleInMenu());
    // Nothing but a master comes first.
    relay->trigger();
    QVERIFY(window.installation()->getModuleList().isEmpty());
    QCOMPARE(dialogs.shown.value(0), QString("Error|A master must be added before adding a module."));
    // With a master, the relay module is added under the serial given.
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
    // Just one serial is queued. The first trigger with a master uses it up, so the next one meets
    // an empty queue, which means cancelled.
    dialogs.serials << 0x222;
    relay->trigger();
    QCOMPARE(window.installation()->getModuleList().size(), 2);
    QCOMPARE(window.installation()->getModuleList().last()->getModuleType(), QBaseModuleDefs::TypeOkuj01);
    QVERIFY(window.isModified());
    // Cancelling the serial adds nothing.
    relay->trigger();
    QCOMPARE(window.installation()->getModuleList().size(), 2);
    // A rebuild (a language change) deletes the submenus it replaces.
    const int submenus = menu->findChildren<QMenu *>().size();
    // A QPointer becomes null when its object is destroyed, so it shows whether the old submenu
    // was deleted or merely taken out of the menu.
    const QPointer<QMenu> old = outputs;
    // Rebuilt twice: submenus left over from each rebuild would add up and show in the count
    // below.
    window.buildAddModuleMenu();
    window.buildAddModuleMenu();
    QVERIFY(!old);
    QCOMPARE(menu->findChildren<QMenu *>().size(), submenus);
    QCOMPARE(menu->actions().size(), 8);
}

namespace {
// Shows the context each text is looked up in.
class ContextTranslator : public QTranslator {
public:
    // Turns every text into "context:source", so a title shows which class's translations it was
    // looked up in. "MyTreeWidget:Inputs" thus shares its translation with the tree, while
    // "MainWindow:Displays" has its own.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QStringLiteral("%1:%2").arg(QLatin1String(context), QLatin1String(source));
    }
};
} // namespace

// The kinds of modules are named as the trees' titles; the product lines
// are the menu's own.
void TestMainWindow::addModuleMenuKindsTakeTheTreeTitles()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    window.buildAddModuleMenu();
    // Taken out again at once, because a translator works for the whole program. The titles were
    // fixed when the menu was built and still show the contexts.
    QCoreApplication::removeTranslator(&translator);
    QMenu *menu = window.form()->menuAdd_modules;
    const QStringList kinds{"MyTreeWidget:Inputs", "MyTreeWidget:Outputs", "MyTreeWidget:Sensors",
                            "MainWindow:Displays", "MyTreeWidget:Interfaces Outputs",
                            "MyTreeWidget:Temperature sensors"};
    for (int i = 0; i < kinds.size(); ++i) {
        QMenu *submenu = menu->actions().at(i)->menu();
        QVERIFY(submenu);
        QCOMPARE(submenu->title(), kinds.at(i));
    }
    // One level deeper: the first product line inside the first kind.
    QCOMPARE(menu->actions().at(0)->menu()->actions().at(0)->menu()->title(), QString("MainWindow:Prismo line"));
}

void TestMainWindow::exportWritesThePairPrivately()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
    const QDir tmp(QIniSettings::getTmpPath());
    // Cancelled: no box, no temporary copy left.
    window.on_actionExport_triggered();
    // The directory is still empty at this point, which counts as a cancelled chooser; backing out
    // must not be reported as a success or a failure.
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(tmp.entryList({"dudEva-*"}).isEmpty());
    // Into a directory that already holds an old copy.
    QDir().mkpath(m_home->filePath("sd"));
    QFile old(m_home->filePath("sd/dudeva.oif"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Three bytes of old content. The size check after the export, more than 3, shows that the
    // file was replaced and not left alone.
    old.write("old");
    old.close();
    dialogs.directory = m_home->filePath("sd");
    window.on_actionExport_triggered();
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first(), "Export successful|Files has been exported.\n" + m_home->filePath("sd/dudeva.oif")
                                        + "\n" + m_home->filePath("sd/dudeva.oif.md5"));
    QVERIFY(QFileInfo(m_home->filePath("sd/dudeva.oif")).size() > 3);
    QVERIFY(tmp.entryList({"dudEva-*"}).isEmpty());
    // A target that cannot be written shows the failure, not success.
    dialogs.shown.clear();
    // The folder does not exist, so the copy cannot be written. The list of boxes was cleared
    // before, so the one found belongs to this attempt.
    dialogs.directory = m_home->filePath("missing/dir");
    window.on_actionExport_triggered();
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().startsWith("Export failed|"));
}

// A lone master that nothing uses leaves the installation empty: the user
// images may then be deleted in the importer, as with no module at all.
void TestMainWindow::imageImporterLetsUserImagesGoBesideALoneMaster()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    // Prepared before the window is built, so the window and the image manager find a usable
    // database.
    OifDbTest::createDatabase(QIniSettings::getImagesDbPath());
    MainWindow window(nullptr, &dialogs);
    QDir().mkpath(QIniSettings::getUserImagesPath());
    const QString picture = QDir(QIniSettings::getUserImagesPath()).filePath("lonemaster.png");
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture, "PNG"));
    // A non-zero result means that the picture was stored; without it the importer would have no
    // row to select.
    QVERIFY(OifDbImagesManager().insertHovizImage(picture, "lonemaster", CategoryUserImages) != 0);
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 0x101, QVersionNumber(3, 0), 0));
    QVERIFY(window.installation()->isEmpty(false));

    QList<bool> removable;
    // Replaces the running of dialogs: the importer is handed over instead of being shown, is
    // inspected, and counts as rejected. The runner stays in force for every later dialog until it
    // is set back to null below.
    ObjectEditors::setDialogRunner([&removable](QDialog *dialog) {
        if (auto *importer = qobject_cast<ImgImporterDialog *>(dialog)) {
            auto *table = importer->findChild<QTableView *>("tableViewImageList");
            table->selectRow(0);
            // The menu is built for the selected row and belongs to the caller, so it is freed at
            // the end of the block.
            std::unique_ptr<QMenu> menu(importer->buildImageContextMenu());
            // Deleting is the second action. The size is tested first, so at(1) is reached just
            // when there is such an entry.
            removable << (menu->actions().size() == 2 && menu->actions().at(1)->isEnabled());
        }
        return int(QDialog::Rejected);
    });
    window.on_actionOHOVIZ_Img_importer_triggered();
    // with a module beside the master they stay, as the installation uses them
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    window.on_actionOHOVIZ_Img_importer_triggered();
    ObjectEditors::setDialogRunner(nullptr);
    // Two entries are expected, one per opening. If the importer had not opened, the list would be
    // shorter and the comparison would fail.
    QCOMPARE(removable, (QList<bool>{true, false}));
}

void TestMainWindow::regenerateImageDatabase()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    int restarts = 0;
    // Replaced by a counter, as a real restart would end the test program.
    window.restartProgram = [&restarts]() { ++restarts; };
    const QString db = QIniSettings::getImagesDbPath();
    QVERIFY(QFile::exists(db));
    // A non-empty installation refuses.
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    window.on_actionRegenerate_image_DB_triggered();
    QVERIFY(dialogs.shown.value(0).startsWith("Error|This operation can only be done"));
    QVERIFY(dialogs.asked.isEmpty());
    // A lone master refuses too once something uses it.
    MyOifManager *oif = window.installation();
    // Takes the relay module out again, which leaves the master alone. With nothing using it the
    // installation counts as empty, as the check below confirms.
    MyOifManagerTestAccess::takeAndFree(*oif, oif->getModuleList().last());
    QCOMPARE(oif->getModuleList().size(), 1);
    QBaseModule *master = oif->getModuleList().first();
    QVERIFY(oif->isEmpty(false));
    QVERIFY(master->getIoCount() > 0);
    // A group that has one of the master's own IOs as a member is such a use: the module count is
    // still 1, but the installation is no longer empty.
    oif->addMemo(QMemoObj::MemoMixed)->addIo(master->getIo(master->getIoCount() - 1));
    QVERIFY(!oif->isEmpty(false));
    dialogs.shown.clear();
    window.on_actionRegenerate_image_DB_triggered();
    QVERIFY(dialogs.shown.value(0).startsWith("Error|This operation can only be done"));
    QVERIFY(dialogs.asked.isEmpty());
    // Empty: answered No keeps the database, Yes deletes it and restarts.
    window.installation()->setModified(false);
    // With the flag cleared above, New replaces the installation without a question, so the reply
    // queue and the list of questions stay untouched for the steps below.
    window.on_actionNew_triggered();
    QVERIFY(window.installation()->getModuleList().isEmpty());
    dialogs.answers << QMessageBox::No;
    window.on_actionRegenerate_image_DB_triggered();
    QVERIFY(QFile::exists(db));
    QCOMPARE(restarts, 0);
    // a warning, No first
    QCOMPARE(dialogs.askedIcons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QCOMPARE(dialogs.lastDefault, QMessageBox::No);
    dialogs.answers << QMessageBox::Yes;
    window.on_actionRegenerate_image_DB_triggered();
    QVERIFY(!QFile::exists(db));
    QCOMPARE(restarts, 1);
    // The quit stays set for the process and would end every later modal
    // loop at once; an application loop that starts clears it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // Returns as soon as the quit queued above is handled.
    QCoreApplication::exec();
}

void TestMainWindow::conversionReportStaysInTheLogDirectory()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    OifDbImagesManager images;
    // Nothing to report: no box, no file.
    window.oifAfterReadStuff(images);
    QVERIFY(dialogs.shown.isEmpty());
    MyOifManager *oif = window.installation();
    // The name tries to lead out of the log directory. The report must still be found inside it,
    // under a name without a separator.
    oif->setAppName("../../evil/name");
    for (int i = 0; i < 3; ++i)
        oif->getMigrationWarningList().addWarning(1, QString("warning %1").arg(i), QByteArray());
    window.oifAfterReadStuff(images);
    QCOMPARE(dialogs.shown.size(), 1);
    const QDir logDir(QIniSettings::getLogPath());
    const QStringList reports = logDir.entryList({"*_info.txt"});
    QCOMPARE(reports.size(), 1);
    QVERIFY(!reports.first().contains('/'));
    QVERIFY(dialogs.shown.first().contains(logDir.filePath(reports.first())));
    QFile report(logDir.filePath(reports.first()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    // One warning per line in the order they were added, each ended by a carriage return and a
    // line feed.
    QCOMPARE(report.readAll(), QByteArray("warning 0\r\nwarning 1\r\nwarning 2\r\n"));
}

void TestMainWindow::resetTagsAsksFirst()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0));
    QBaseIo *io = window.installation()->getModuleList().first()->getIo(0);
    // Gives the input a tag by hand; -1 is the value of an input without one, as the check after
    // Yes shows.
    io->setDetectionOrder(3);
    dialogs.answers << QMessageBox::No;
    window.on_actionReset_tag_on_triggered_inputs_triggered();
    QCOMPARE(io->getDetectionOrder(), 3);
    dialogs.answers << QMessageBox::Yes;
    window.on_actionReset_tag_on_triggered_inputs_triggered();
    QCOMPARE(io->getDetectionOrder(), -1);
}

void TestMainWindow::fastTemperatureProfile()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    window.on_actionTemperature_profile_dialog_triggered();
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    QVERIFY(window.installation()->getGlobalData()->getTempProfileByIndex(profile, 0));
    QCOMPARE(profile->getName(), QString("Fast Profile"));
    const QList<MyTempPlageItem> plages = profile->getPlages();
    // The checked entries fit a first one at midnight and then steps of two minutes from 14:00:
    // index 2 is 14:02, and index 16 is 14:00 plus 15 * 2 minutes, which is 14:30.
    QCOMPARE(plages.size(), 31);
    QCOMPARE(plages.at(0).getTime(), QTime(0, 0));
    QCOMPARE(plages.at(2).getTime(), QTime(14, 2));
    QCOMPARE(plages.at(2).getTemp(), 18.0);
    QCOMPARE(plages.at(16).getTime(), QTime(14, 30));
    QCOMPARE(plages.at(16).getTemp(), 28.0);
    // The profile is put in without marking the installation as changed, so trying it out does not
    // lead to a save question.
    QVERIFY(!window.isModified());
}

void TestMainWindow::synchronisationQuestionAlwaysAnswers()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QSignalSpy done(&window, &MainWindow::onUserImagesSynchronizerActionDone);
    // Stands for the first button, the second button and a box closed without a choice; each is
    // turned into a button role for the task that waits.
    dialogs.choices << 0 << 1 << -1;
    for (int i = 0; i < 3; ++i)
        window.handleUserImagesSynchronizerAction("counts differ");
    // Three calls, three signals. A missing one would leave the waiting task without an answer.
    QCOMPARE(done.size(), 3);
    QCOMPARE(done.at(0).at(0).toInt(), int(QMessageBox::ApplyRole));
    QCOMPARE(done.at(1).at(0).toInt(), int(QMessageBox::DestructiveRole));
    // Closed without a choice: the waiting task hears "nothing to do".
    QCOMPARE(done.at(2).at(0).toInt(), int(QMessageBox::RejectRole));
}

// The three checks run in their loader: folders and database file say
// nothing when they are right and show an error box when not; the user
// images question is the window's, and its answer reaches the waiting task.
void TestMainWindow::startupTasksCheckTheImagesDatabase()
{
    LogCapture log;
    QTemporaryDir bundled;
    QDir().mkpath(bundled.path() + "/Img");
    struct BundledPath {
        // Resets the override when the test ends, also when a check fails and leaves the function
        // early.
        ~BundledPath() { QIniSettings::setBundledDataPathOverride(QString()); }
    } restore;
    QIniSettings::setBundledDataPathOverride(bundled.path());
    const QString db = QIniSettings::getImagesDbPath();
    OifDbTest::createDatabase(db);
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    QVERIFY(dialogs.choiceQuestions.isEmpty());  // the start does not run them
    const QString user = QIniSettings::getUserImagesPath();
    // One picture in the folder and none in the database: the counts differ, which is what raises
    // the question.
    OifDbTest::writeImage(user, "extra.png", 40, 30, "PNG");
    const QString userImages = QStringLiteral(
        "SELECT imageName FROM images INNER JOIN categories_Images ON fk_imageId = pk_imageId "
        "WHERE fk_categoryId = 8");

    // closed without a choice: nothing changes and the loader ends
    window.runStartupTasks();
    QCOMPARE(dialogs.shown, QStringList());
    const QString question = QStringLiteral("Synchronization error|The count of user images in '%1' is different "
                                            "from the count in database.\n\nWhat do you want to do ?"
                                            "|Update local files|Update database")
                                 .arg(user);
    QCOMPARE(dialogs.choiceQuestions, QStringList{question});
    // The box was closed without a choice, so the database still knows nothing of the picture.
    QCOMPARE(OifDbTest::column(userImages), QStringList());

    dialogs.choices << 1;  // "Update database"
    window.runStartupTasks();
    // The list of questions is never cleared, so the sizes from here on count all runs so far.
    QCOMPARE(dialogs.choiceQuestions.size(), 2);
    QCOMPARE(OifDbTest::column(userImages), QStringList{"extra.png"});

    dialogs.choices << 0;  // "Update local files"
    // Now the mismatch is the other way round, with the picture in the database and no longer on
    // disk. Updating the local files has to write it back.
    QVERIFY(QFile::remove(user + "extra.png"));
    window.runStartupTasks();
    QCOMPARE(dialogs.choiceQuestions.size(), 3);
    QVERIFY(QFileInfo(user + "extra.png").isFile());
    window.runStartupTasks();
    QCOMPARE(dialogs.choiceQuestions.size(), 3);  // in line: not asked
    QCOMPARE(dialogs.shown, QStringList());

    // no system images and no database: one error box each, no question
    QDir(bundled.path() + "/Img").removeRecursively();
    // The connection is closed before the file is deleted. SQLite may keep the two side files -wal
    // and -shm next to its database, and they are removed with it.
    OifDbConnector::getInstance()->close();
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(db + suffix);
    window.runStartupTasks();
    // Both errors are reported in a single run: the missing folder does not stop the check of the
    // database.
    QCOMPARE(dialogs.shown,
             QStringList({"Error|The directory '" + bundled.path() + "/Img/' of the system images is missing.",
                          "Error|The images database '" + db + "' does not exist."}));
    QCOMPARE(dialogs.choiceQuestions.size(), 3);
}

// Provides the main function, with the application object the widgets need. The include after it
// brings in the generated code for the class, which is required because the class with Q_OBJECT is
// declared in this source file; the slots defined further down belong to the same class.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

void TestMainWindow::transferAsksFirst_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("sends");
    QTest::newRow("unmodified, no") << false << int(QMessageBox::No) << QString() << false;
    QTest::newRow("unmodified, yes") << false << int(QMessageBox::Yes) << QString() << true;
    QTest::newRow("modified, no") << true << int(QMessageBox::No) << QString() << false;
    // Yes agrees to save and send. When the save is then cancelled nothing may be sent, since the
    // file would not hold the current state.
    QTest::newRow("modified, yes, save cancelled") << true << int(QMessageBox::Yes) << QString() << false;
    QTest::newRow("modified, yes, saved") << true << int(QMessageBox::Yes) << "sent.oif" << true;
}

void TestMainWindow::transferAsksFirst()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, sends);
    LogCapture log;
    ScriptedDialogs dialogs;
    FakeMasterTools tools;
    MainWindow window(nullptr, &dialogs);
    // Set before the command is triggered: without master tools the master commands stop early, as
    // masterCommandsStopWithoutTheirDialogs() checks.
    window.setMasterToolDialogs(&tools);
    window.installation()->setModified(modified);
    dialogs.answers << QMessageBox::StandardButton(answer);
    if (!saveAs.isEmpty())
        dialogs.saveNames << m_home->filePath(saveAs);
    window.on_actionTransfer_Application_triggered();
    QCOMPARE(dialogs.asked.size(), 1);
    QVERIFY(dialogs.asked.first().contains(modified ? "needs to be saved" : "Do you really want to write"));
    // Yes goes on, No, the default, backs out.
    QCOMPARE(dialogs.lastButtons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(dialogs.lastDefault, QMessageBox::No);
    QCOMPARE(tools.runs, sends ? QStringList{"send"} : QStringList());
    // After a save the file that is sent must be the one just written.
    if (sends && modified)
        QCOMPARE(tools.sentFile, m_home->filePath(saveAs));
}

void TestMainWindow::transferEndActionOpensTheSystemStatus()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    FakeMasterTools tools;
    tools.sendEndAction = 1;
    MainWindow window(nullptr, &dialogs);
    window.setMasterToolDialogs(&tools);
    window.installation()->setModified(false);
    dialogs.answers << QMessageBox::Yes;
    window.on_actionTransfer_Application_triggered();
    // After the send dialog is gone, not from inside it.
    QCOMPARE(tools.runs, QStringList{"send"});
    QTRY_COMPARE(tools.runs, (QStringList{"send", "status"}));
}

// A read installation the user does not save stays open, modified and
// without a file, so closing or replacing it asks again.
void TestMainWindow::readBackKeepsTheDataUntilSaved_data()
{
    QTest::addColumn<QString>("saveAs");
    QTest::newRow("saved") << "read.oif";
    QTest::newRow("save cancelled") << QString();
}

void TestMainWindow::readBackKeepsTheDataUntilSaved()
{
    QFETCH(QString, saveAs);
    LogCapture log;
    ScriptedDialogs dialogs;
    FakeMasterTools tools;
    tools.readResult = 1;
    MainWindow window(nullptr, &dialogs);
    window.setMasterToolDialogs(&tools);
    window.installation()->setModified(false);
    if (!saveAs.isEmpty())
        dialogs.saveNames << m_home->filePath(saveAs);
    window.on_actionRead_Application_triggered();
    // The temporary file is removed after the accepted read in both rows, so a cancelled save does
    // not leave it lying around.
    QCOMPARE(tools.runs, (QStringList{"read", "removeTmp"}));
    QCOMPARE(window.installation()->getModuleList().size(), 2);
    // a saved installation carries the name of its file
    const QString name = saveAs.isEmpty() ? tools.readName : QFileInfo(saveAs).baseName();
    QCOMPARE(window.installation()->getAppInformation().getName(), name);
    // the read modules' outputs are on show
    bool outputsShown = false;
    // Any title item with children will do; which output belongs to which module is checked in
    // treesShowTheModules().
    for (int i = 0; i < window.form()->outputTree->topLevelItemCount(); ++i)
        outputsShown |= window.form()->outputTree->topLevelItem(i)->childCount() > 0;
    QVERIFY(outputsShown);
    if (saveAs.isEmpty()) {
        QVERIFY(window.currentFile().isEmpty());
        QVERIFY(window.installation()->isModified());
        QVERIFY(window.windowTitle().endsWith('*'));
        // Closing asks; Cancel keeps the window and the data.
        dialogs.answers << QMessageBox::Cancel;
        QVERIFY(!window.close());
        QCOMPARE(window.installation()->getModuleList().size(), 2);
    } else {
        QCOMPARE(window.currentFile(), m_home->filePath(saveAs));
        QVERIFY(QFile::exists(m_home->filePath(saveAs)));
        QVERIFY(!window.installation()->isModified());
    }
    // The marker is set by ask(). Its absence shows that every save question on this path could be
    // backed out of.
    QVERIFY(!dialogs.asked.contains("NO CANCEL"));
}

void TestMainWindow::alteredInstallationSaveHasAWayOut()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    FakeMasterTools tools;
    // The scan reports a change, and from then on the installation in the window must be saved.
    tools.scanAlters = true;
    MainWindow window(nullptr, &dialogs);
    window.setMasterToolDialogs(&tools);
    QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0));
    // The first Save As is cancelled, the user retries once, then gives up.
    dialogs.answers << QMessageBox::Retry << QMessageBox::Cancel;
    window.on_actionOrvanta_Scan_triggered();
    QCOMPARE(tools.runs, QStringList{"scan 3"});
    // The first attempt and one retry open a chooser each, and both are cancelled because no name
    // is queued. The two messages appear once per attempt, hence the two twos below.
    QCOMPARE(dialogs.saveDialogs, 2);
    QCOMPARE(dialogs.shown.filter("altered by scan").size(), 2);
    QCOMPARE(dialogs.shown.filter("Something went wrong").size(), 2);
    // Giving up keeps the altered installation open and marked, so it can still be saved later.
    QVERIFY(window.installation()->isModified());
    QCOMPARE(window.installation()->getModuleList().size(), 1);

    // Saved: the installation is reloaded from the file just written.
    dialogs.saveNames << m_home->filePath("scanned.oif");
    tools.statusAlters = true;
    window.on_actionSysStatus_triggered();
    QCOMPARE(window.currentFile(), m_home->filePath("scanned.oif"));
    // The same path through the system status, this time with a name queued: the save succeeds and
    // the flag is clear afterwards.
    QVERIFY(!window.installation()->isModified());
    QCOMPARE(window.installation()->getModuleList().size(), 1);
}

void TestMainWindow::masterCommandsStopWithoutTheirDialogs()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    // The system status has its dialog; without master tools it stops too.
    QVERIFY(window.findChild<QAction *>("actionSysStatus")->isEnabled());
    window.installation()->setModified(false);
    // The Yes is for the question of the transfer, so that command gets past its question and
    // stops for want of the tools, not because of the answer.
    dialogs.answers << QMessageBox::Yes;
    MyOifManager *before = window.installation();
    window.on_actionTransfer_Application_triggered();
    window.on_actionRead_Application_triggered();
    window.on_actionOrvanta_Scan_triggered();
    window.on_actionSysStatus_triggered();
    QCOMPARE(window.installation(), before);
    QVERIFY(dialogs.shown.isEmpty());
}

// Adds modules of the given types and serials, at version 2.0.
static bool addModules(MyOifManager *oif, std::initializer_list<std::pair<QBaseModuleDefs::ModuleType, quint32>> modules)
{
    // Stops at the first module that cannot be created. Those added before it stay, so a caller
    // must treat false as a failed test set-up.
    for (const auto &m : modules)
        if (!oif->CreateModuleItem(m.first, m.second, QVersionNumber(2, 0), 0))
            return false;
    return true;
}

void TestMainWindow::deleteLinkGoesToItsOwner()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QVERIFY(addModules(oif, {{QBaseModuleDefs::TypeOkuj01, 0x201}, {QBaseModuleDefs::TypeB4, 0x401}}));
    QBaseIo *output = oif->getModuleList().at(0)->getOutputIo(0);
    QBaseIo *button = oif->getModuleList().at(1)->getInputIo(0);
    QVERIFY(output && button);

    QBaseLink *ioLink = oif->CreateNewLinkItem(button, output);
    // Creating a link does not attach it; addLink() gives it to the input that will own it. The
    // stray link further down leaves this step out.
    QVERIFY(ioLink && button->addLink(ioLink, false));
    QVERIFY(window.deleteLink(ioLink));
    QCOMPARE(button->getNumberOfLink(), 0);

    auto *clock = new QHorlObj(5);
    // The clock has to be part of the installation before the window is asked to delete its link.
    // The periodic object below is handled in the same way.
    oif->appendClock(clock);
    QBaseLink *clockLink = oif->CreateNewLinkItem(clock, output);
    QVERIFY(clockLink && clock->addLink(clockLink, false));
    QVERIFY(window.deleteLink(clockLink));
    QCOMPARE(clock->getNumberOfLink(), 0);

    auto *periodic = new QPeriodicObj;
    oif->appendPeriodic(periodic);
    QBaseLink *periodicLink = oif->CreateNewLinkItem(periodic, output);
    QVERIFY(periodicLink);
    periodic->addLink(periodicLink, false);
    QVERIFY(window.deleteLink(periodicLink));
    QCOMPARE(periodic->getNumberOfLink(), 0);

    // A link its input does not hold stays, and so does the input's own.
    QBaseLink *held = oif->CreateNewLinkItem(button, output);
    QVERIFY(held && button->addLink(held, false));
    // Created but never added, so no input owns it. The scoped pointer frees it, which is right
    // because deleteLink() is expected to refuse it.
    QScopedPointer<QBaseLink> stray(oif->CreateNewLinkItem(button, output));
    QVERIFY(stray);
    QVERIFY(!window.deleteLink(stray.data()));
    // Still one link: refusing the stray one must not remove the link the button does hold,
    // although both join the same two IOs.
    QCOMPARE(button->getNumberOfLink(), 1);
    QVERIFY(!window.deleteLink(nullptr));
}

void TestMainWindow::deleteLinkOfAGsmInputRemovesTheInput()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QVERIFY(addModules(oif, {{QBaseModuleDefs::TypeOkuj01, 0x201}}));
    auto *gsm = QBaseModule::make<QGsmModule>(0x1401, QVersionNumber(1, 0));
    oif->addModule(gsm);
    // Brings the lookup tables up to date after a module was added by hand.
    oif->updateModuleHashes();
    // Two inputs are made so the test can tell which one disappears: the second loses its link and
    // goes, the first must remain.
    QGsmInput *first = MyOifChanges::addSmsInput(gsm, QStringLiteral("LIGHT ON"));
    QGsmInput *second = MyOifChanges::addSmsInput(gsm, QStringLiteral("LIGHT OFF"));
    QVERIFY(first && second);
    // A plain IO link stands for the received-text link.
    QBaseLink *link = new QLinkIoIo(oif, nullptr, 0, second, oif->getModuleList().at(0)->getOutputIo(0));
    QVERIFY(second->addLink(link, false));
    QCOMPARE(gsm->getGsmInputCount(), 2);
    QVERIFY(window.deleteLink(link));
    // For a received text the input has no purpose without its link, so both go together. Neither
    // link nor second is used after this point.
    QCOMPARE(gsm->getGsmInputCount(), 1);
    QCOMPARE(gsm->getGsmInput(0), first);
}

void TestMainWindow::deleteRegulationLink()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QVERIFY(addModules(oif, {{QBaseModuleDefs::TypeOkuj01, 0x201}, {QBaseModuleDefs::TypeOkaf01, 0x1001}}));
    // The cast gives null when the module has no such IO or it is of another class; the next line
    // checks that before the sensor is used.
    auto *sensor = dynamic_cast<QTempIo *>(oif->getModuleList().at(1)->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    QVERIFY(sensor);
    auto *link = new QRegulationLink(oif, sensor, oif->getModuleList().at(0)->getOutputIo(0));
    sensor->addRegulationLink(link);
    QVERIFY(window.deleteRegulationLink(link));
    QVERIFY(!window.deleteRegulationLink(nullptr));
}

void TestMainWindow::searchResultSelectsItsItem()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QVERIFY(addModules(oif, {{QBaseModuleDefs::TypeOkuj01, 0x201}, {QBaseModuleDefs::TypeB4, 0x401}}));
    window.drawTrees();
    // An output and a button from the middle of their modules are chosen, so a tree that simply
    // selects its first entry does not pass.
    QBaseIo *output = oif->getModuleList().at(0)->getOutputIo(1);
    QBaseIo *button = oif->getModuleList().at(1)->getInputIo(2);

    QVERIFY(window.showSearchResult(4, output));
    auto *current = window.form()->outputTree->currentItem();
    QVERIFY(current);
    QCOMPARE(MainWindow::objectOfItem(current), static_cast<void *>(output));
    QVERIFY(window.showSearchResult(3, button));
    // A hit in one tree clears the current item of the other, so there is a single current object
    // between the two.
    QVERIFY(!window.form()->outputTree->currentItem());
    QCOMPARE(MainWindow::objectOfItem(window.form()->inputTree->currentItem()), static_cast<void *>(button));

    // An output-side object is not looked for in the input tree, and a kind
    // of node neither tree shows finds nothing.
    QVERIFY(!window.showSearchResult(4, button));
    // The node kind decides which tree is searched: 4 stands for the output side, so the button is
    // not found although the input tree shows it. The failed search is also logged.
    QVERIFY(log.containsPart("Unable to find the search result in outputTree !"));
    QVERIFY(!window.showSearchResult(2, output));
    QVERIFY(!window.showSearchResult(0, output));

    // Tabs: one per form; closing the last hides the area, a new one shows it.
    auto *form = new QWidget;
    window.addSearchTab(form, QIcon(), QStringLiteral("Relays"));
    QVERIFY(!window.form()->tabWidget->isHidden());
    QCOMPARE(window.form()->tabWidget->tabToolTip(0), QStringLiteral("Relays"));
    // The index of the first tab the condition accepts, or -1 when none does. The form is not used
    // again after its tab is closed.
    QCOMPARE(window.findSearchTab([form](QWidget *w) { return w == form; }), 0);
    QCOMPARE(window.findSearchTab([](QWidget *) { return false; }), -1);
    window.on_tabWidget_tabCloseRequested(0);
    QVERIFY(window.form()->tabWidget->isHidden());
    window.addSearchTab(new QWidget, QIcon(), QStringLiteral("B"));
    window.addSearchTab(new QWidget, QIcon(), QStringLiteral("C"));
    // The tab added last becomes the current one: of the two at 0 and 1 it is the one at 1.
    QCOMPARE(window.form()->tabWidget->currentIndex(), 1);
    window.closeSearchTabs();
    QCOMPARE(window.form()->tabWidget->count(), 0);
    QVERIFY(window.form()->tabWidget->isHidden());
}

void TestMainWindow::helpBoxesHighlightWhatTheyName()
{
    LogCapture log;
    HighlightDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    dialogs.window = &window;
    window.on_actionHow_to_connect_triggered();
    // No port is known yet, so the help points at the refresh button and at nothing else.
    QCOMPARE(dialogs.stylesSeen, QStringList{"tbRefresh=background: 'Light Salmon';"});
    MyOvComDevice device;
    device.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:1")), MyOvComDevice::TargetLan, false);
    // Hands the window a search result directly, without a search. From here on a port is known
    // and the same help points at the port list and the connect button.
    window.cb_portSearcher_scannedPorts({device});
    dialogs.stylesSeen.clear();
    window.on_actionHow_to_connect_triggered();
    QCOMPARE(dialogs.stylesSeen, (QStringList{"tbPortList=background: 'Light Salmon';",
                                              "tbConnect=background: 'Green Yellow';"}));
    dialogs.stylesSeen.clear();
    window.on_actionHow_to_use_PC_active_triggered();
    // Still not connected, so the help on the PC active mode points at the connect button and
    // leaves the PC active button unmarked.
    QCOMPARE(dialogs.stylesSeen, QStringList{"tbConnect=background: 'Green Yellow';"});
    // Once the box has closed nothing stays highlighted.
    for (const char *name : {"tbPortList", "tbConnect", "tbRefresh"})
        QVERIFY2(window.findChild<QWidget *>(name)->styleSheet().isEmpty(), name);
}

// However many warnings a conversion gives, the box shows the report's
// place with its OK button on the screen: the warnings go behind the
// details button.
void TestMainWindow::manyConversionWarningsKeepTheBoxOnTheScreen()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    FakeMasterTools tools;
    tools.readWarns = true;
    // Enough lines to make a box taller than a usual screen if they were part of its text.
    tools.readWarnings = 120;
    MainWindow window(nullptr, &dialogs);
    window.setMasterToolDialogs(&tools);
    window.on_actionRead_Application_triggered();
    QCOMPARE(dialogs.shown.size(), 1);
    const QString shown = dialogs.shown.first();
    QVERIFY2(!shown.contains("Unknown record"), qPrintable(shown));
    QCOMPARE(dialogs.details.size(), 1);
    const QString details = dialogs.details.first();
    QCOMPARE(details.count("* Unknown record\n"), 120);
    QVERIFY(details.startsWith("please check your configuration|"));

    // Undoes the joining done in warningWithDetails(): the text before the first bar is the title
    // or the informative line, the rest is what followed it. For "a|b" the bar is at 1, which
    // gives "a" and "b".
    const int bar = shown.indexOf('|');
    const int line = details.indexOf('|');
    // Builds the real box from the very texts the window passed, so the size is measured on what a
    // user would see.
    std::unique_ptr<QMessageBox> box(MessageBoxDialogs::detailedWarning(
        nullptr, shown.left(bar), shown.mid(bar + 1), details.left(line), details.mid(line + 1)));
    box->show();
    // The frame and the positions on the screen are reliable once the window is shown, so the test
    // waits for that before it measures.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->frameGeometry().height() <= screen.height(), qPrintable(QString::number(box->frameGeometry().height())));
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    QVERIFY(ok);
    // The button's own rectangle in screen coordinates. The height of the box is not enough, since
    // a box of the right size could still be placed partly off the screen.
    const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    QVERIFY(screen.contains(okOnScreen));
}

// The program's own boxes keep what a tool gives as details behind the
// details button, out of the text.
void TestMainWindow::realBoxesKeepDetailsBehindTheButton()
{
    MessageBoxDialogs boxes;
    QString text, details;
    // Queued before tell() blocks, this runs inside the event loop of the box. It copies the texts
    // out and closes the box, so that tell() returns and the comparisons can follow outside.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        details = box->detailedText();
        box->accept();
    });
    boxes.tell(nullptr, QMessageBox::Warning, QStringLiteral("Update"), QStringLiteral("Two modules failed"),
               QStringLiteral("* first\n* second"));
    QCOMPARE(text, QStringLiteral("Two modules failed"));
    QCOMPARE(details, QStringLiteral("* first\n* second"));
}

// A read back that is not accepted leaves the open installation as it was;
// what the conversion found is reported in the log directory.
void TestMainWindow::failedReadBackKeepsTheInstallation()
{
    LogCapture log;
    ScriptedDialogs dialogs;
    FakeMasterTools tools;
    // The result stays at 0, so the read counts as not accepted while its warnings are there all
    // the same.
    tools.readWarns = true;
    MainWindow window(nullptr, &dialogs);
    window.setMasterToolDialogs(&tools);
    QVERIFY(addModules(window.installation(), {{QBaseModuleDefs::TypeOhuv02, 0x101}}));
    // With the flag cleared the read starts without a save question.
    window.installation()->setModified(false);
    MyOifManager *before = window.installation();
    window.on_actionRead_Application_triggered();
    QCOMPARE(window.installation(), before);
    QCOMPARE(before->getModuleList().size(), 1);
    // No "removeTmp" entry: the temporary file is removed after an accepted read and is left alone
    // here.
    QCOMPARE(tools.runs, QStringList{"read"});
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown.first().startsWith("Warning: conversion of oif file|"));
    // The name from the read tried to lead out of this folder; exactly one report inside it, under
    // a plain name, shows that it did not.
    const QStringList reports = QDir(QIniSettings::getLogPath()).entryList({"*_info.txt"}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    QVERIFY(!reports.first().contains('/'));
}
