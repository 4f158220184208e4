/*
 * Tests the scan panel from its buttons down to the installation, with a simulated gateway
 * answering and scripted prompts in place of real dialogs. Panel holds one such set-up: f.setUp()
 * comes first, then installed modules and the peer's stations, then open(), and after that the
 * clicks. A station found by a scan is a scan row; adding it turns it into a module row, removing
 * it turns it back. Added and removed modules reach the installation when the form is accepted, so
 * tests compare the state before and after accept().
 */
#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "ModuleObj/qokvo02module.h"
#include "doorstationfixture.h"
#include "../../ParamForm/doorstation/doorstationprompts.h"
#include "filereader/myoiffilereader.h"
#include "logcapture.h"
#include "mydoorstationmanageritemform.h"
#include "mydoorstationscanform.h"
#include "mydoorstationscanitemform.h"
#include "myoifchanges.h"

namespace {
// Upper limit in milliseconds; the waits end as soon as their condition holds.
constexpr int kWait = 10000;
const QString kUser = QStringLiteral("ghostuser");
// Unusual enough to be searched for in logs: a plain "p" would also match lines that have nothing
// to do with the login.
const QString kPassword = QStringLiteral("Pz9qQw");

// The panel of the fixture's gateway, embedded as the gateway dialog does.
struct Panel {
    // Members are destroyed from the last to the first: the form goes before its parent widget,
    // which then has no child left to delete, and before the prompts and the engine it was given.
    DoorStationFixture f;
    ScriptedDoorStationPrompts prompts;
    QScopedPointer<QWidget> host;
    QScopedPointer<MyDoorStationScanForm> form;

    // Needs a successful f.setUp(), whose engine and gateway are handed to the form. Modules
    // installed before this call have their rows as soon as the form exists.
    bool open()
    {
        host.reset(new QWidget);
        // A parent together with empty window flags makes the form a plain child widget instead of
        // a window.
        form.reset(new MyDoorStationScanForm(host.data(), &f.oif(), f.engine(), f.gateway, Qt::WindowFlags(),
                                             &prompts));
        return true;
    }
    QString status() const { return form->findChild<QLabel *>(QStringLiteral("labelStatus"))->text(); }
    QPushButton *scanButton() const { return form->findChild<QPushButton *>(QStringLiteral("pushButtonScan")); }
    QList<MyDoorStationScanItemForm *> scanRows() const
    {
        // Rows waiting for deferred deletion are still children and are found too; call
        // dropDeletedRows() before counting after an add or a remove.
        return form->findChildren<MyDoorStationScanItemForm *>();
    }
    QList<MyDoorStationManagerItemForm *> moduleRows() const
    {
        return form->findChildren<MyDoorStationManagerItemForm *>();
    }
    // Waits for the status text, not for the rows. The scanner reports the end of a scan before it
    // hands over the stations, so callers wait for the row count separately.
    bool scan()
    {
        scanButton()->click();
        return QTest::qWaitFor([this] { return status() == QStringLiteral("Scan completed!"); }, kWait);
    }
    // An installed DoorBird module of the gateway.
    MyDoorBirdModule *install(const QString &mac)
    {
        // doorBird() returns the base type, while the module is made from a MyDoorBirdItem, hence
        // the cast.
        auto item = doorBird(mac, QStringLiteral("bha-") + mac, {{kUser, kPassword}}).dynamicCast<MyDoorBirdItem>();
        auto *module = QBaseModule::make<MyDoorBirdModule>(f.oif().getFreeSerial(QBaseModuleDefs::TypeDoorStation), item);
        f.oif().addModule(module);
        // A station belongs to the installation and to the gateway's child list; the removal tests
        // look at both.
        f.gateway->addChild(module);
        // Installing is preparation, not an edit, so a later isModified() tells what the panel
        // did.
        f.oif().setModified(false);
        return module;
    }
    // The index counts the rows as they are now and must exist: after one row is gone, the next
    // one moves up to its place.
    void clickAdd(int row = 0)
    {
        scanRows().at(row)->findChild<QPushButton *>(QStringLiteral("pushButtonAdd"))->click();
    }
    void clickOn(MyDoorStationManagerItemForm *row, const char *button)
    {
        row->findChild<QPushButton *>(QLatin1String(button))->click();
    }
};

// Removes deferred rows, so that findChildren sees what the panel shows.
void dropDeletedRows()
{
    // deleteLater() normally takes effect only once control is back in the event loop. Sending the
    // DeferredDelete events by hand does it now, and null means for whichever object they are
    // posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestMyDoorStationScanForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void addedStationIsSavedWithItsUsers();
    void stationsAlreadyKnownGetNoSecondRow();
    void stationsAddedTogetherKeepTheirOwnSerials();
    void refusedSettingsDropTheNewModule();
    void removingNewAndInstalledModules();
    void removedStationAddedAgainStays();
    void stationInUseIsNotRemoved();
    void editsOfInstalledModulesMarkTheInstallation();
    void macChangeFilesTheModuleUnderItsNewMac();
    void acceptWithoutChangeMarksNothing();
    void embeddedPanelLeavesEscapeToItsParent();
    void wrongPasswordAndLostLink();
};

void TestMyDoorStationScanForm::initTestCase()
{
    MyDoorBirdItem::registerMetaTypes();
}

// Scan, Add with a login, the gateway's info answer, the settings dialog,
// accept; the saved installation read back holds the station and its user,
// and no log shows the password.
void TestMyDoorStationScanForm::addedStationIsSavedWithItsUsers()
{
    // Created before the panel, so it also catches what is logged during set-up and while the form
    // is destroyed.
    LogCapture log;
    Panel p;
    QVERIFY(p.f.setUp());
    p.f.peer->stations << doorBird("1CCAE3720001", "bha-1cca");
    p.open();
    // isHidden() is asked because the host is not shown: isVisible() would be false even for a
    // button box in use. Without buttons of its own, the embedded form is accepted by a call from
    // outside, as done below.
    QVERIFY(p.form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->isHidden());
    QCOMPARE(p.status(), QStringLiteral("Click the Scan button to start."));
    QVERIFY(p.scan());
    QTRY_COMPARE_WITH_TIMEOUT(p.scanRows().size(), 1, kWait);
    // Read before Add, this is the serial the new module is expected to take. It stays free until
    // accept, which the check before accept relies on.
    const quint32 freeSerial = p.f.oif().getFreeSerial(QBaseModuleDefs::TypeDoorStation);

    // The name is typed with leading blanks; the login that reaches the gateway must carry it
    // without them.
    p.prompts.drive = ScriptedDoorStationPrompts::loginAs(QStringLiteral("  ") + kUser, kPassword);
    p.clickAdd();
    // The settings dialog follows the gateway's answer to the login, so the second entry arrives
    // some time after the click and has to be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(p.prompts.dialogsRun.size(), 2, kWait);
    QCOMPARE(p.prompts.dialogsRun, (QStringList{"MyDoorStationButtonLoginDialog", "MyDoorStationForm"}));
    QCOMPARE(p.f.peer->logins.size(), 1);
    QCOMPARE(p.f.peer->logins.first().first()->getUsers(), (MyDoorStationItem::UserList{{kUser, kPassword}}));
    QCOMPARE(p.status(), QStringLiteral("Login sent. Click once again on 'add' button."));
    dropDeletedRows();
    QCOMPARE(p.scanRows().size(), 0);
    QCOMPARE(p.moduleRows().size(), 1);
    QVERIFY(!p.f.oif().getModuleBySerial(freeSerial)); // not before accept

    p.form->accept();
    auto *module = dynamic_cast<MyDoorStationModule *>(p.f.oif().getModuleBySerial(freeSerial));
    QVERIFY(module);
    QCOMPARE(int(module->getModuleType()), int(QBaseModuleDefs::TypeDoorStation));
    QVERIFY(p.f.gateway->getChildList().contains(freeSerial));
    QVERIFY(p.f.oif().isModified());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("house.oif"));
    QVERIFY(MyOifFileReader(&p.f.oif()).saveOifToDisk(path, false, true, false));
    // A second, empty manager reads the file, so the values checked come from disk and not from
    // the objects still in memory.
    MyOifManager reread;
    QVERIFY(MyOifFileReader(&reread).read(path, false));
    auto *again = dynamic_cast<MyDoorStationModule *>(reread.getModuleBySerial(freeSerial));
    QVERIFY(again);
    QCOMPARE(again->getDoorStationItem()->getMac(), QStringLiteral("1CCAE3720001"));
    QCOMPARE(again->getDoorStationItem()->getUser(0), kUser);

    // The form goes before the logs are searched, so that messages from its destruction are
    // covered, and before the engine it uses is closed.
    p.form.reset();
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(kPassword), qPrintable(line));
    // kPassword as UTF-16BE, two bytes per character: P is 0050, z is 007A. The frame log is
    // searched for these bytes written as hex digits, in upper case on both sides so that the case
    // of the digits does not matter.
    const QByteArray utf16 = QByteArray::fromHex("0050007A0039007100510077");
    const QByteArray frameLog = p.f.closeEngineAndReadFrameLog();
    QVERIFY(frameLog.contains("1D") || frameLog.size() > 0);
    QVERIFY(!frameLog.toUpper().contains(utf16.toHex().toUpper()));
}

void TestMyDoorStationScanForm::stationsAlreadyKnownGetNoSecondRow()
{
    Panel p;
    QVERIFY(p.f.setUp());
    // Installed before open(), so this station starts as a module row and the scan must not offer
    // it again.
    p.install("AABBCC000001");
    p.f.peer->stations << doorBird("AABBCC000001", "known") << doorBird("AABBCC000002", "new");
    p.open();
    QCOMPARE(p.moduleRows().size(), 1);
    QVERIFY(p.scan());
    QTRY_COMPARE_WITH_TIMEOUT(p.scanRows().size(), 1, kWait);
    // The second scan brings the same two stations: one is now a module row, the other a scan row,
    // and neither may get another.
    QVERIFY(p.scan());
    // A row that must not appear gives no condition to wait for, and it would come after the
    // status text; the pause gives it time to show up before the count.
    QTest::qWait(100);
    QCOMPARE(p.scanRows().size(), 1);
    QCOMPARE(p.moduleRows().size(), 1);
    QCOMPARE(p.scanRows().first()->getItem()->getMac(), QStringLiteral("AABBCC000002"));
}

// Two stations added before the panel's OK are both new: neither is in the
// installation yet when the other takes its serial.
void TestMyDoorStationScanForm::stationsAddedTogetherKeepTheirOwnSerials()
{
    Panel p;
    QVERIFY(p.f.setUp());
    p.f.peer->stations << doorBird("AABBCC000001", "front") << doorBird("AABBCC000002", "back");
    p.open();
    QVERIFY(p.scan());
    QTRY_COMPARE_WITH_TIMEOUT(p.scanRows().size(), 2, kWait);
    p.prompts.drive = ScriptedDoorStationPrompts::loginAs(kUser, kPassword);
    p.clickAdd(0);
    // Each add runs two dialogs, login and settings: 2 after the first station, 4 after the
    // second.
    QTRY_COMPARE_WITH_TIMEOUT(p.prompts.dialogsRun.size(), 2, kWait);
    dropDeletedRows();
    QCOMPARE(p.scanRows().size(), 1);
    // Index 0 again: the first station's row is gone, so this is the other station.
    p.clickAdd(0);
    QTRY_COMPARE_WITH_TIMEOUT(p.prompts.dialogsRun.size(), 4, kWait);
    dropDeletedRows();
    QCOMPARE(p.moduleRows().size(), 2);

    p.form->accept();
    QStringList macs;
    // A set drops duplicates: with a shared serial its size would be 1 instead of 2.
    QSet<quint32> serials;
    for (QBaseModule *child : p.f.gateway->getChildList()) {
        auto *station = dynamic_cast<MyDoorStationModule *>(child);
        QVERIFY(station);
        // Looking the child up by its own serial must lead back to the same object; with a shared
        // serial one of the two would be missed.
        QCOMPARE(p.f.oif().getModuleBySerial(station->getSerial()), child);
        serials << station->getSerial();
        macs << station->getDoorStationItem()->getMac();
    }
    // Sorted, since the order of the children is not part of what is tested.
    macs.sort();
    QCOMPARE(macs, (QStringList{"AABBCC000001", "AABBCC000002"}));
    QCOMPARE(serials.size(), 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("house.oif"));
    QVERIFY(MyOifFileReader(&p.f.oif()).saveOifToDisk(path, false, true, false));
    MyOifManager reread;
    QVERIFY(MyOifFileReader(&reread).read(path, false));
    QStringList reopened;
    for (QBaseModule *module : reread.getModulesOfType(QBaseModuleDefs::TypeDoorStation))
        reopened << dynamic_cast<MyDoorStationModule *>(module)->getDoorStationItem()->getMac();
    reopened.sort();
    QCOMPARE(reopened, macs);
}

void TestMyDoorStationScanForm::refusedSettingsDropTheNewModule()
{
    Panel p;
    QVERIFY(p.f.setUp());
    p.f.peer->stations << doorBird("AABBCC000002", "new");
    p.open();
    QVERIFY(p.scan());
    QTRY_COMPARE_WITH_TIMEOUT(p.scanRows().size(), 1, kWait);
    // Accepts the login but rejects the settings, so the add is broken off at its last step. For
    // the login dialog the function returned by loginAs() is called directly.
    p.prompts.drive = [](QDialog *dialog) {
        if (QString(dialog->metaObject()->className()) == "MyDoorStationForm")
            return int(QDialog::Rejected);
        return ScriptedDoorStationPrompts::loginAs("u", "p")(dialog);
    };
    const int modules = p.f.oif().getModuleList().size();
    p.clickAdd();
    QTRY_COMPARE_WITH_TIMEOUT(p.prompts.dialogsRun.size(), 2, kWait);
    dropDeletedRows();
    // The station is offered as a scan row again, and the accept below finds nothing to bring into
    // the installation.
    QCOMPARE(p.scanRows().size(), 1);
    QCOMPARE(p.moduleRows().size(), 0);
    p.form->accept();
    QCOMPARE(p.f.oif().getModuleList().size(), modules);
    QVERIFY(!p.f.oif().isModified());
}

void TestMyDoorStationScanForm::removingNewAndInstalledModules()
{
    // Both ways of leaving run on the same preparation, with a new Panel per round so that nothing
    // carries over from reject to accept.
    for (bool accept : {false, true}) {
        Panel p;
        QVERIFY(p.f.setUp());
        MyDoorBirdModule *installed = p.install("AABBCC000001");
        // Kept as a number because the module itself is deleted on accept; the checks after
        // closing go by serial.
        const quint32 installedSerial = installed->getSerial();
        // the default layout and a touch screen's own page show the
        // station's first IO: the screen's loss is told on accept
        auto *screen = QBaseModule::make<QOkvo02Module>((50u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
        p.f.oif().addModule(screen);
        p.f.oif().getHouseLayout().addObject(installed->getIo(0), 0);
        // Counted with the station's object in the layout, so accept has to end at shown - 1 and
        // reject at shown.
        const int shown = p.f.oif().getHouseLayout().getNumberOfObjects();
        screen->setSensorLayout({new MyAbstractObject(installed->getIo(0))});
        // Built now, while the station still exists: after accept its description can no longer be
        // asked for.
        const QString lost = QStringLiteral("%1 was also taken off the layout of:\n%2")
                                 .arg(installed->getModuleDescription(false, false),
                                      screen->getModuleDescription(false, false));
        p.f.oif().setModified(false);
        p.f.peer->stations << doorBird("AABBCC000002", "new");
        p.open();
        QVERIFY(p.scan());
        QTRY_COMPARE_WITH_TIMEOUT(p.scanRows().size(), 1, kWait);
        p.prompts.drive = ScriptedDoorStationPrompts::loginAs("u", "p");
        p.clickAdd();
        QTRY_COMPARE_WITH_TIMEOUT(p.moduleRows().size(), 2, kWait);
        dropDeletedRows();
        // the new one goes at once and becomes a scan row again
        MyDoorStationManagerItemForm *newRow = nullptr;
        MyDoorStationManagerItemForm *installedRow = nullptr;
        // The order of the rows is not relied on. The conditional selects the pointer to assign:
        // the row showing the installed module goes to installedRow, the other to newRow.
        for (MyDoorStationManagerItemForm *row : p.moduleRows())
            (row->getModule() == installed ? installedRow : newRow) = row;
        QVERIFY(newRow && installedRow);
        p.clickOn(newRow, "pushButtonRemove");
        dropDeletedRows();
        QCOMPARE(p.moduleRows().size(), 1);
        QCOMPARE(p.scanRows().size(), 1);
        // the installed one is only marked
        p.clickOn(installedRow, "pushButtonRemove");
        dropDeletedRows();
        QCOMPARE(p.moduleRows().size(), 0);
        QCOMPARE(p.scanRows().size(), 2);
        // Until the panel is closed the marked station is still in the installation, and nothing
        // has been said about the layouts.
        QVERIFY(p.f.oif().getModuleBySerial(installedSerial));
        QVERIFY(!p.prompts.shown.contains(lost));
        // Created after the clicks, so what it reports comes from closing the panel. The new
        // module must not be listed: it was dropped before it ever got into the installation.
        MyOifChanges::Witness witness;
        if (accept)
            p.form->accept();
        else
            p.form->reject();
        // the marked station leaves through the installation's changes
        QCOMPARE(witness.done(QStringLiteral("delete")), accept ? QList<quint32>{installedSerial} : QList<quint32>());
        QCOMPARE(p.f.oif().getModuleBySerial(installedSerial) == nullptr, accept);
        QCOMPARE(p.f.gateway->getChildList().contains(installedSerial), !accept);
        QCOMPARE(p.f.oif().isModified(), accept);
        QCOMPARE(p.f.oif().getModuleList().size(), accept ? 2 : 3); // gateway, screen (and the kept station)
        // the layouts keep no pointer into a deleted module
        QCOMPARE(p.f.oif().getHouseLayout().getNumberOfObjects(), accept ? shown - 1 : shown);
        QCOMPARE(screen->getSensorLayout().isEmpty(), accept);
        QCOMPARE(p.prompts.shown.contains(lost), accept);
    }
}

// A station marked for removal and then added again stays in the
// installation.
void TestMyDoorStationScanForm::removedStationAddedAgainStays()
{
    Panel p;
    QVERIFY(p.f.setUp());
    MyDoorBirdModule *installed = p.install("AABBCC000001");
    const quint32 serial = installed->getSerial();
    p.open();
    p.clickOn(p.moduleRows().first(), "pushButtonRemove");
    dropDeletedRows();
    // No scan has run here: the row comes from the removal alone.
    QCOMPARE(p.scanRows().size(), 1);
    p.prompts.drive = ScriptedDoorStationPrompts::loginAs("u", "p");
    p.clickAdd();
    QTRY_COMPARE_WITH_TIMEOUT(p.moduleRows().size(), 1, kWait);
    p.form->accept();
    // Compares the object, not just the serial: adding the station again has to take back the mark
    // instead of putting a new module in its place, so that pointers to the module stay valid.
    QCOMPARE(p.f.oif().getModuleBySerial(serial), static_cast<QBaseModule *>(installed));
    QVERIFY(p.f.gateway->getChildList().contains(serial));
}

// An edit kept in an installed module reaches the flag the window asks
// before closing, not only the signal.
// A station whose button drives an output stays: the warning names it and
// says, below, what to do; accept then removes nothing.
void TestMyDoorStationScanForm::stationInUseIsNotRemoved()
{
    Panel p;
    QVERIFY(p.f.setUp());
    MyDoorBirdModule *installed = p.install("AABBCC000001");
    QBaseModule *relays = p.f.addModule(QBaseModuleDefs::TypeOkuj01, 9, QVersionNumber(46));
    QVERIFY(relays);
    QBaseIo *output = nullptr;
    // Takes the first IO that reports type 2. Entries can be null and are checked first; the loop
    // ends once output is set.
    for (int i = 0; i < relays->getIoCount() && !output; ++i)
        if (relays->getIo(i) && relays->getIo(i)->getOv2Type() == 2)
            output = relays->getIo(i);
    QVERIFY(output);
    QBaseLink *link = p.f.oif().CreateNewLinkItem(installed->getIo(0), output);
    QVERIFY(link);
    // The link has to hang on the station's IO for the module to count as used; the check below
    // confirms this before the panel is opened, so that the refusal has its cause.
    installed->getIo(0)->addLink(link, false);
    QVERIFY(p.f.oif().isModuleUsed(installed));
    p.f.oif().setModified(false);
    p.open();
    QCOMPARE(p.moduleRows().size(), 1);
    const QString description = installed->getModuleDescription(false, false);
    p.clickOn(p.moduleRows().first(), "pushButtonRemove");
    dropDeletedRows();
    // The whole list is compared, so the order counts: first the question, then, after it was
    // confirmed, the warning. A further message would fail the test.
    QCOMPARE(p.prompts.shown,
             (QStringList{QStringLiteral("Do you really want to remove module '%1' ?").arg(description),
                          QStringLiteral("Module %1 is used in the application").arg(description)}));
    QCOMPARE(p.prompts.informative, QStringList{"Please remove it from all links, conditions, ..."});
    QCOMPARE(p.moduleRows().size(), 1);
    QCOMPARE(p.scanRows().size(), 0);
    // The refused removal must leave no mark behind, or accept would delete the station and set
    // the modified flag.
    p.form->accept();
    QCOMPARE(p.f.oif().getModuleBySerial(installed->getSerial()), installed);
    QVERIFY(p.f.gateway->getChildList().contains(installed->getSerial()));
    QVERIFY(!p.f.oif().isModified());
}

void TestMyDoorStationScanForm::editsOfInstalledModulesMarkTheInstallation()
{
    Panel p;
    QVERIFY(p.f.setUp());
    p.install("AABBCC000001");
    p.open();
    // accepted as the dialog returns it, without its own writes
    p.prompts.drive = [](QDialog *) { return int(QDialog::Accepted); };
    p.clickOn(p.moduleRows().first(), "pushButtonEdit");
    QCOMPARE(p.prompts.dialogsRun, QStringList{"MyDoorStationForm"});
    // Checked without accepting the panel: an edit of an installed module counts at once, unlike
    // an add or a remove.
    QVERIFY(p.f.oif().isModified());
}

// After a swap the module is filed under its new MAC: the installation is
// marked, and a Remove of the row still finds the module.
void TestMyDoorStationScanForm::macChangeFilesTheModuleUnderItsNewMac()
{
    Panel p;
    QVERIFY(p.f.setUp());
    MyDoorBirdModule *installed = p.install("AABBCC000001");
    const quint32 serial = installed->getSerial();
    p.open();
    p.prompts.drive = [](QDialog *) { return int(QDialog::Rejected); };
    // Typed with colons and kept without them: AA:BB:CC:00:00:02 becomes AABBCC000002.
    p.prompts.typed << QStringLiteral("AA:BB:CC:00:00:02");
    MyDoorStationManagerItemForm *row = p.moduleRows().first();
    // The slot is called by its name, so renaming it is noticed only when this test runs.
    QMetaObject::invokeMethod(row, "cb_actionChangeMac_triggered", Q_ARG(bool, false));
    QCOMPARE(installed->getDoorStationItem()->getMac(), QStringLiteral("AABBCC000002"));
    QVERIFY(p.f.oif().isModified());
    p.f.oif().setModified(false);
    // The row was created under the old MAC. Its removal has to work with the new one, otherwise
    // accept would leave the module in the installation.
    p.clickOn(row, "pushButtonRemove");
    dropDeletedRows();
    QCOMPARE(p.scanRows().size(), 1);
    p.form->accept();
    QVERIFY(!p.f.oif().getModuleBySerial(serial));
}

void TestMyDoorStationScanForm::acceptWithoutChangeMarksNothing()
{
    Panel p;
    QVERIFY(p.f.setUp());
    p.install("AABBCC000001");
    p.open();
    // The spy counts the signal itself, so a mark that is set and then cleared again would be
    // noticed as well.
    QSignalSpy marks(&p.f.oif(), &MyOifManager::modified);
    p.form->accept();
    QCOMPARE(marks.count(), 0);
    QVERIFY(!p.f.oif().isModified());
}

void TestMyDoorStationScanForm::embeddedPanelLeavesEscapeToItsParent()
{
    Panel p;
    QVERIFY(p.f.setUp());
    p.open();
    // A key event starts out as accepted. The form has to ignore it for Qt to pass it on to the
    // parent, which is how Escape gets to the surrounding dialog.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(p.form.data(), &escape);
    QVERIFY(!escape.isAccepted());
    QCOMPARE(p.form->result(), 0);
    // as a window of its own, Escape closes it
    MyDoorStationScanForm window(nullptr, &p.f.oif(), p.f.engine(), p.f.gateway, Qt::Dialog, &p.prompts);
    QVERIFY(!window.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->isHidden());
    QSignalSpy rejected(&window, &QDialog::rejected);
    QKeyEvent escape2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape2);
    QCOMPARE(rejected.count(), 1);
}

void TestMyDoorStationScanForm::wrongPasswordAndLostLink()
{
    Panel p;
    QVERIFY(p.f.setUp());
    p.f.peer->stations << doorBird("AABBCC000002", "new");
    p.f.peer->refusePassword = true;
    p.open();
    QVERIFY(p.scan());
    QTRY_COMPARE_WITH_TIMEOUT(p.scanRows().size(), 1, kWait);
    p.prompts.drive = ScriptedDoorStationPrompts::loginAs("u", "bad");
    p.clickAdd();
    // The refusal comes from the gateway, so it is waited for. Afterwards the button must be
    // enabled again, or the user could not try another login.
    QTRY_COMPARE_WITH_TIMEOUT(p.prompts.errors, QStringList{"Wrong username/password!"}, kWait);
    QCOMPARE(p.status(), QStringLiteral("Wrong username/password!"));
    QVERIFY(p.scanButton()->isEnabled());
    // the link goes down: Scan says so instead of locking the panel
    p.f.engine()->getOhuvPort()->disconnectPort(QString());
    // The engine notices the closed port with a delay; clicking earlier could still start a scan
    // over the old link.
    QTRY_VERIFY_WITH_TIMEOUT(!p.f.engine()->isConnected(), kWait);
    p.scanButton()->click();
    // Compared right after the click, without a wait: the missing link is reported before any
    // request goes out, and the button and the list stay usable.
    QCOMPARE(p.status(), QStringLiteral("Brisalto is not connected to your installation."));
    QVERIFY(p.scanButton()->isEnabled());
    QVERIFY(p.form->findChild<QWidget *>(QStringLiteral("widgetStationsList"))->isEnabled());
}

QTEST_MAIN(TestMyDoorStationScanForm)
#include "tst_mydoorstationscanform.moc"
