/*
 * Opens the parameter dialogs of the main window from tree nodes, with no master connected, and
 * checks what Cancel and OK do to the installation, the saved file and the trees. A test creates
 * modules through the MyOifManager, clears the modified flag, then calls edit() with a node and a
 * callback that fills fields and presses a button; dialogs opened by other routes are handled by a
 * zero timer set beforehand. The flag must be cleared after the setup, since creating and naming
 * objects would otherwise hide what the dialog did. Later tests compare tree items with the
 * objects they stand for, above all after a dialog has replaced or deleted some.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QJsonDocument>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <QMenu>

#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/myovezk01module.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdmxio.h"
#include "ModuleObj/qdmxmodule.h"
#include "oiftestaccess.h"

#include <ctime>

#include "../Lib/myjsonmodbusdev/tst_myjsonmodbusdevtypes_fixture.h"
#include "IoObj/mybasemodbusio.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "ModuleObj/qintdalimodule.h"
#include "IoObj/qdaliio.h"
#include "mygeniolistwidget.h"
#include "mymodbusmoduleform.h"
#include "owoskefaform.h"
#include "myvoiceassistantioconfig.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mainwindowdialogs.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "paramformprompts.h"
#include "paramformwindow.h"
#include "silentdialogs.h"
#include "windowtesthome.h"
#include "myoifchanges.h"

namespace {

// A DALI interface holding one slave of that name.
QDaliIo *addDaliSlave(MyOifManager *oif, const QString &name)
{
    // The factory returns only success or failure, so the new module is taken from the end of the
    // module list; the cast then makes sure it really is a DALI interface.
    if (!oif->CreateModuleItem(QBaseModuleDefs::TypeOwoskefa01, 0x21, QVersionNumber(2, 0), 0))
        return nullptr;
    auto *module = dynamic_cast<QIntDaliModule *>(oif->getModuleList().last());
    if (!module)
        return nullptr;
    auto *io = QBaseIo::make<QDaliIo>(module, 0);
    io->setName(name);
    // Once accepted, the slave belongs to the module. A refused one is still owned here and has to
    // be discarded, or it would leak.
    if (MyOifManagerTestAccess::addDaliIo(*module, io))
        return io;
    QBaseIo::discard(io);
    return nullptr;
}

// Silent dialogs whose Save As answers with a chosen path.
class SavingDialogs : public SilentDialogs {
public:
    // Read at each Save As, so init() may set it before the window exists and a test may still
    // change it later.
    QString savePath;
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return savePath; }
};

// A file that cannot be opened gives the same empty array as an empty file. Two failed reads would
// compare equal, so a caller checks that its first read is not empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The type in the top byte with the lower 24 bits left at zero; kHvac + 1 is then the serial of
// device number 1 of that type.
constexpr quint32 kHvac = quint32(QBaseModuleDefs::TypeModbusHvac) << 24;

// Searches column 0 of every tree in the window and accepts a partial match, because an item's
// text may hold more than the name. It tells that some item shows the text, not which one.
bool treeShows(const MainWindow &window, const QString &text)
{
    for (QTreeWidget *tree : window.findChildren<QTreeWidget *>())
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).contains(text))
                return true;
    return false;
}

// A Modbus interface with a generic device of two relays on its serial line.
QPair<QBaseModule *, MyGenModbusModule *> addModbusDevice(MyOifManager *oif)
{
    // On failure both pointers of the returned pair are null, so testing the first one is enough.
    if (!oif->CreateModuleItem(QBaseModuleDefs::TypeOvoxal02, 0x21, QVersionNumber(1, 0), 0))
        return {};
    QBaseModule *iface = oif->getModuleList().last();
    // The serial is built here as type and number, giving number 1. The installation made by
    // init() is new, so nothing else holds that serial.
    auto *device = QBaseModule::make<MyGenModbusModule>((quint32(QBaseModuleDefs::TypeModbus) << 24) + 1, QVersionNumber(1));
    MyModbusComConfigItem cfg;
    cfg.setSerialConfig(MyModbusSlaveSerialConfigItem());
    // The serial settings, default apart from being chosen, put the device on the interface's
    // serial line.
    device->getModbusParam()->setComConfig(cfg);
    device->setSlaveId(4);
    // Two separate steps: the first makes the installation know the device, the second hangs it
    // under the interface. The interface's dialog and the lookup by serial each depend on one of
    // them.
    oif->addModule(device);
    iface->addChild(device);
    // The relays get indexes 0 and 1, which the tests use to fetch them with getIo().
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 1);
    return qMakePair(iface, device);
}

} // namespace

class TestMainWindowParamForms : public QObject {
    Q_OBJECT
private slots:
    // Besides QtTest, deletedInTheDialogLeavesNoTreeItem() calls init() and cleanup() itself
    // between its cases, so the pair must work more than once within one test.
    void init();
    void cleanup();
    void everyEditorFitsASmallScreen();
    void rowsOpenTheirDialogs_data();
    void rowsOpenTheirDialogs();
    void voiceAssistantActionCoversTheInstallation();
    void importedModbusDeviceIsSavedWithTheInterface();
    void modbusIoNodeOpensItsDevice();
    void daliOutputNodeOpensItsDialog();
    void slaveEditedInsideACancelledInterfaceShows();
    void pushButtonEditRedrawsItsKeys();
    void touchScreenEditRedrawsItsOutputs_data();
    void touchScreenEditRedrawsItsOutputs();
    void secondDmxModelAddsItsSlaveOnOk();
    void testEntryOfEveryDmxSlaveOpensTheDmxTest_data();
    void testEntryOfEveryDmxSlaveOpensTheDmxTest();
    void lightBusDeviceOpensItsOwnDialog();
    void rgbwModeSwitchRebuildsTheTrees();
    void deletedInTheDialogLeavesNoTreeItem();

private:
    QScopedPointer<QTemporaryDir> m_home;
    // The window gets the address of this member, which therefore has to outlive each window; it
    // is shared by all tests of the class.
    SavingDialogs m_dialogs;
    MainWindow *m_window = nullptr;
};

void TestMainWindowParamForms::init()
{
    // saving computes the installation's sun table from the local zone; the window
    // tests run in the installer's zone, whatever the machine's
    qputenv("TZ", "Europe/Brussels");
    tzset();
    m_home.reset(new QTemporaryDir);
    useWindowTestHome(m_home->path());
    // A clock that stands still keeps the passing time out of the saved file, which
    // rowsOpenTheirDialogs() compares byte for byte between two saves.
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    m_dialogs.savePath = m_home->path() + QStringLiteral("/site.oif");
    m_window = new MainWindow(nullptr, &m_dialogs);
}

void TestMainWindowParamForms::cleanup()
{
    // Nulling the pointer lets cleanup() run twice in a row: the second call deletes a null
    // pointer, which does nothing.
    delete m_window;
    m_window = nullptr;
    // the dialogs and pages the window released with deleteLater()
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every editor the trees open, for every module model and IO kind and for a
// link, fits a screen of 768 lines: what cannot shrink scrolls.
void TestMainWindowParamForms::everyEditorFitsASmallScreen()
{
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    // The number goes up for refused types as well, so type 0 gets 0x100 and type 106 gets 0x16A.
    // The result is ignored on purpose: a type that the factory does not make adds no module and
    // so no node.
    quint32 number = 0x100;
    for (int type = 0; type <= 106; ++type)
        oif->CreateModuleItem(QBaseModuleDefs::ModuleType(type), number++, QVersionNumber(6, 0), 0);
    oif->setModified(false);
    // edit() takes a plain pointer to the node. Holding the nodes by shared pointer keeps their
    // addresses fixed while the list grows.
    QList<QSharedPointer<QNodeData>> nodes;
    for (QBaseModule *module : oif->getModuleList()) {
        nodes << QSharedPointer<QNodeData>::create(2, module, 0);
        // One IO per kind is enough, since IOs of one kind lead to the same editor. A module with
        // twenty inputs and one sensor gives five nodes: its own, then a type 3 and a type 4 node
        // for each of the two kinds.
        QSet<int> kinds;
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || kinds.contains(int(io->getTypeIo())))
                continue;
            kinds << int(io->getTypeIo());
            nodes << QSharedPointer<QNodeData>::create(3, io, 0) << QSharedPointer<QNodeData>::create(4, io, 0);
        }
    }
    // value(0) gives null on an empty list where first() would not, so a model the factory failed
    // to make ends in the check below.
    QBaseModule *keys = oif->getModulesOfType(QBaseModuleDefs::TypeOkew08).value(0);
    QBaseModule *relays = oif->getModulesOfType(QBaseModuleDefs::TypeOkuj01).value(0);
    QVERIFY(keys && relays);
    QBaseIo *key = keys->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QBaseIo *relay = relays->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(key && relay);
    QBaseLink *link = oif->CreateNewLinkItem(key, relay);
    QVERIFY(link);
    // Added only when the key does not list the link yet, so that it is not listed twice.
    if (!key->getLinkList().contains(link))
        key->addLink(link, false);
    nodes << QSharedPointer<QNodeData>::create(17, link, 0);
    // the window tests answer boxes themselves; the link editor runs for real
    m_window->installLinkEditor();
    QStringList tooTall, seen;
    for (const QSharedPointer<QNodeData> &node : nodes) {
        QString opened;
        edit(*m_window, node.data(), &opened, [&](QDialog *d) {
            // Both heights count: the hint tells how far the dialog can shrink, the current height
            // whether it was opened or fixed taller than that. A height of exactly 768 passes.
            const int height = qMax(d->minimumSizeHint().height(), d->height());
            if (height > 768)
                tooTall << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(d->metaObject()->className())).arg(height);
            seen << QString::fromLatin1(d->metaObject()->className());
            // Rejecting leaves the installation as it was, so the nodes still waiting in the list
            // keep pointing at living objects.
            d->reject();
        });
    }
    // One dialog class serves several nodes and would otherwise fill the failure message with
    // repeats.
    tooTall.removeDuplicates();
    // An empty list would also result if no dialog had opened at all; the check on the seen names
    // closes that gap.
    QVERIFY2(tooTall.isEmpty(), qPrintable(tooTall.join(", ")));
    // the walk reached the editors that were too tall before
    for (const char *name : {"hozform", "kew20form", "kusaveno01form", "OhovizDialog", "link_form"})
        QVERIFY2(seen.contains(QLatin1String(name)), name);
}

void TestMainWindowParamForms::rowsOpenTheirDialogs_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("ioType");  // -1: the module's own node
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("nameField");
    // ioType is a kind, not an index: the test opens the first IO of that kind on the module.
    QTest::newRow("dry-contact inputs") << int(QBaseModuleDefs::TypeOkew04) << int(QBaseIoDefs::TypeInputIo)
                                        << "kew04form" << "lEModuleName";
    // The 0 is an IO kind like the others; only -1 selects the module's own node.
    QTest::newRow("fan coil") << int(QBaseModuleDefs::TypeOwej01) << 0 << "owejform" << "lEModuleName";
    QTest::newRow("energy meter") << int(QBaseModuleDefs::TypeOzobu01) << int(QBaseIoDefs::TypeElecIo)
                                  << "ozobu01form" << "le_name";
    QTest::newRow("RGBW dimmer") << int(QBaseModuleDefs::TypeOvezk01) << int(QBaseIoDefs::TypeRgbwIo)
                                 << "Ovezk01Form" << "le_name";
    QTest::newRow("thermostat push button, sensor") << int(QBaseModuleDefs::TypeOkusaveno01)
                                                    << int(QBaseIoDefs::TypeTempIo) << "kusaveno01form" << "leName";
    QTest::newRow("thermostat push button, module") << int(QBaseModuleDefs::TypeOkusaveno01) << -1
                                                    << "kusaveno01form" << "leName";
    QTest::newRow("touch screen, LED") << int(QBaseModuleDefs::TypeOkvo05) << int(QBaseIoDefs::TypeLedIndicatorIo)
                                       << "okvo05form" << "lineEditModuleName";
    // The digit in the class name follows from the type's number: 42 gives zev02form, 60 gives
    // zev04form and anything else zev06form. A further type added to this loop would therefore
    // expect zev06form until it gets a branch of its own.
    for (auto type : {QBaseModuleDefs::TypeOzev02, QBaseModuleDefs::TypeOzev04, QBaseModuleDefs::TypeOzev06})
        QTest::addRow("colour push buttons %d", int(type))
            << int(type) << int(QBaseIoDefs::TypeInputIo) << QStringLiteral("zev0%1form").arg(type == 42 ? 2 : type == 60 ? 4 : 6)
            << "lEModuleName";
    // The first value is the module type as a plain number. Two types share each form, such as 65
    // and 76 for ziq01form, and the number in the row name keeps the rows apart.
    const QList<QPair<int, const char *>> keys{{65, "ziq01form"}, {76, "ziq01form"}, {66, "ziq02form"},
                                               {77, "ziq02form"}, {67, "ziq04form"}, {78, "ziq04form"}};
    for (const auto &k : keys)
        QTest::addRow("push buttons %d", k.first)
            << k.first << int(QBaseIoDefs::TypeInputIo) << QString::fromLatin1(k.second) << "lineEditName";
    // The type number is not the number in the class name: type 2 opens b1form and type 5 opens
    // b6form.
    const QList<QPair<int, const char *>> classic{{2, "b1form"}, {3, "b2form"}, {4, "b4form"}, {5, "b6form"}};
    for (const auto &k : classic)
        QTest::addRow("classic push buttons %d", k.first)
            << k.first << int(QBaseIoDefs::TypeInputIo) << QString::fromLatin1(k.second) << "lineEditModuleName";
    QTest::newRow("touch screen, module") << int(QBaseModuleDefs::TypeOkvo05) << -1 << "okvo05form"
                                          << "lineEditModuleName";
    QTest::newRow("three-phase meter") << int(QBaseModuleDefs::TypeOwunosax01) << int(QBaseIoDefs::TypeElecIo)
                                       << "wunosax01form" << "lEModuleName";
    QTest::newRow("single-phase meter") << int(QBaseModuleDefs::TypeOkruvasip01) << int(QBaseIoDefs::TypeElecIo)
                                        << "kruvasip01form" << "leName";
    QTest::newRow("0-10 V input") << int(QBaseModuleDefs::TypeOza10j02) << int(QBaseIoDefs::TypeIn10VIo)
                                  << "za10j02form" << "lEModuleName";
    QTest::newRow("IR emitter") << int(QBaseModuleDefs::TypeOfolkaz01) << int(QBaseIoDefs::TypeIrEmitIo)
                                << "folkaz01form" << "lineEditModuleName";
    QTest::newRow("eight dry contacts") << int(QBaseModuleDefs::TypeOkew08) << int(QBaseIoDefs::TypeInputIo)
                                        << "Kew08_form" << "lineEditName";
    QTest::newRow("twenty dry contacts") << int(QBaseModuleDefs::TypeOkew20) << int(QBaseIoDefs::TypeInputIo)
                                         << "kew20form" << "lineEditName";
    for (auto type : {QBaseModuleDefs::TypeOkvo02, QBaseModuleDefs::TypeOkvo04})
        QTest::addRow("touch screen %d, input", int(type))
            << int(type) << int(QBaseIoDefs::TypeInputIo) << "okvo02form" << "lineEditModuleName";
    for (auto type : {QBaseModuleDefs::TypeOhoz01, QBaseModuleDefs::TypeOhoz02})
        QTest::addRow("door station %d, input", int(type))
            << int(type) << int(QBaseIoDefs::TypeInputIo) << "hozform" << "lineEditModuleName";
    for (auto type : {QBaseModuleDefs::TypeOqol02, QBaseModuleDefs::TypeOqol03})
        QTest::addRow("ethernet module %d", int(type)) << int(type) << -1 << "ethform" << "lineEditModuleName";
    QTest::newRow("gsm module") << int(QBaseModuleDefs::TypeOhyx01) << -1 << "gsmform" << "lEModuleName";
    // The test recognises these rows by the class name ohuv02form and gives them a cloud mode
    // before the edit. A master with another form would need the same treatment there.
    for (auto type : {QBaseModuleDefs::TypeOhuv02, QBaseModuleDefs::TypeOhuv03, QBaseModuleDefs::TypeOhuv04})
        QTest::addRow("ethernet master %d", int(type)) << int(type) << -1 << "ohuv02form" << "lineEditModuleName";
    QTest::newRow("ethernet master, input") << int(QBaseModuleDefs::TypeOhuv02) << int(QBaseIoDefs::TypeInputIo)
                                            << "ohuv02form" << "lineEditModuleName";
    QTest::newRow("network gateway") << int(QBaseModuleDefs::TypeOjyw02) << -1 << "ojyw01form" << "lineEditModuleName";
    QTest::newRow("rs232 interface 1") << int(QBaseModuleDefs::TypeOzw23201) << -1 << "zw01form" << "lineEditModuleName";
    QTest::newRow("rs232 interface 2") << int(QBaseModuleDefs::TypeOzw23202) << -1 << "zw02form" << "lineEditModuleName";
    for (auto type : {QBaseModuleDefs::TypeOpyv01, QBaseModuleDefs::TypeOpyv06, QBaseModuleDefs::TypeOpyv07})
        QTest::addRow("motion detector %d", int(type))
            << int(type) << int(QBaseIoDefs::TypeRuzIo) << "movform" << "lEModuleName";
    // findChild() compares object names with case, so le_ModuleName, le_Name and le_name in this
    // group are three different names and must match the forms exactly.
    QTest::newRow("environment sensor 1") << int(QBaseModuleDefs::TypeOkyz01) << int(QBaseIoDefs::TypeHumidityIo)
                                          << "okyz01form" << "le_ModuleName";
    QTest::newRow("environment sensor 2") << int(QBaseModuleDefs::TypeOkyz02) << int(QBaseIoDefs::TypeCo2Io)
                                          << "Okyz02Form" << "le_Name";
    QTest::newRow("wind sensor") << int(QBaseModuleDefs::TypeObryx01) << int(QBaseIoDefs::TypeWindIo)
                                 << "Obryx01Form" << "le_name";
    QTest::newRow("light-bus module") << int(QBaseModuleDefs::TypeOxwn500) << int(QBaseIoDefs::TypeDimIo)
                                      << "xw01_form" << "lineEditName";
    QTest::newRow("six push buttons") << int(QBaseModuleDefs::TypeOyok06) << int(QBaseIoDefs::TypeInputIo)
                                      << "ziq06form" << "lineEditName";
    // These two rows use the module's own node: the module is freshly created, and the tests that
    // need a slave or a bus device add one themselves.
    QTest::newRow("DALI interface") << int(QBaseModuleDefs::TypeOwoskefa01) << -1 << "OwosKefaForm" << "lineEditName";
    QTest::newRow("light-bus dimmer driver") << int(QBaseModuleDefs::TypeOjoqew01) << -1 << "Ojoqew01Form"
                                             << "leNameValue";
}

void TestMainWindowParamForms::rowsOpenTheirDialogs()
{
    QFETCH(int, moduleType);
    QFETCH(int, ioType);
    QFETCH(QString, dialogClass);
    QFETCH(QString, nameField);
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::ModuleType(moduleType), 0x21, QVersionNumber(6, 0), 0));
    QBaseModule *module = oif->getModuleList().last();
    module->setName(QStringLiteral("before"));
    // a master asks about a cloud left undecided on OK
    if (dialogClass == QLatin1String("ohuv02form"))
        oif->getParamGlobal()->setCloudMode(0);
    // This save gives the reference file and leaves the installation unmodified, so that both the
    // flag and the bytes can be compared after Cancel. A failure prints the texts the silent
    // dialogs recorded.
    QVERIFY2(m_window->saveAs(true, true), qPrintable(m_dialogs.shown.join(" / ")));
    const QByteArray saved = fileBytes(m_dialogs.savePath);
    // fileBytes() gives an empty array on failure, and an empty reference would later equal
    // another failed read.
    QVERIFY(!saved.isEmpty());
    QVERIFY(!oif->isModified());

    QBaseIo *io = ioType == -1 ? nullptr : module->getIoOfKind(quint32(ioType), 0);
    // A null IO is right only for rows with -1; elsewhere it means that the module lacks the kind,
    // and without this check the module's own node would be opened instead.
    QVERIFY(ioType == -1 || io);
    QNodeData node = io ? QNodeData(3, io, 0) : QNodeData(2, module, 0);

    QString opened;
    // Cancel runs first, while the name is still "before"; after OK the installation would no
    // longer match the saved file.
    QVERIFY(!edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(nameField)->setText(QStringLiteral("cancelled"));
        press(d, QDialogButtonBox::Cancel);
    }));
    QCOMPARE(opened, dialogClass);
    QVERIFY(!oif->isModified());
    QCOMPARE(module->getName(), QStringLiteral("before"));
    // Saving again after Cancel catches a change that reached the objects without touching the
    // flag or the module's name: the file must come out byte for byte the same.
    QVERIFY(m_window->save());
    QCOMPARE(fileBytes(m_dialogs.savePath), saved);

    // Cleared so that the class name must come from the second run.
    opened.clear();
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(nameField)->setText(QStringLiteral("after"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, dialogClass);
    QVERIFY(oif->isModified());
    QCOMPARE(module->getName(), QStringLiteral("after"));
    // Neither edit may have put up a question or a message; one that the silent prompts answered
    // unnoticed would show here.
    QVERIFY(prompts.shown.isEmpty());
}

// The menu command lists the installation's IOs; Cancel writes nothing, Ok
// stores the default device types the rows were given.
void TestMainWindowParamForms::voiceAssistantActionCoversTheInstallation()
{
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 0x21, QVersionNumber(6, 0), 0));
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOjyw02, 0x22, QVersionNumber(6, 0), 0));
    oif->getParamGlobal()->setCloudMode(1);
    // The dimmer was created first, so it heads the module list; the gateway added after it comes
    // later.
    QBaseIo *dimmer = oif->getModuleList().first()->getIoOfKind(QBaseIoDefs::TypeDimIo, 0);
    QVERIFY(dimmer);
    oif->setModified(false);
    auto *action = m_window->findChild<QAction *>(QStringLiteral("actionVoice_assistant"));
    QVERIFY(action && action->isEnabled());

    // The order matters: Cancel has to find the dimmer without a device type, and OK would already
    // have stored one.
    for (const auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        QString opened;
        int rows = 0;
        // trigger() does not return while the modal dialog is open, so the handler is queued
        // beforehand and runs in the dialog's own event loop. If another dialog, or none, is
        // active, the class name compared below tells.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = QString::fromLatin1(dialog->metaObject()->className());
            // Counted inside the handler, since the table and its model may be gone once the
            // dialog has closed.
            rows = dialog->findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount();
            press(dialog, which);
        });
        action->trigger();
        QCOMPARE(opened, QStringLiteral("MyVoiceAssistantIoConfigForm"));
        QVERIFY(rows > 0);
        // One line covers both runs: unmodified after Cancel, modified after OK. The next line
        // does the same for the device type, where 0 means none stored.
        QCOMPARE(oif->isModified(), which == QDialogButtonBox::Ok);
        QCOMPARE(dimmer->getParamVoiceControl()->getType() != 0, which == QDialogButtonBox::Ok);
    }
}

void TestMainWindowParamForms::importedModbusDeviceIsSavedWithTheInterface()
{
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOvoxal02, 0x21, QVersionNumber(1, 0), 0));
    auto *iface = dynamic_cast<MyVoxAl02Module *>(oif->getModuleList().last());
    QVERIFY(iface);
    // Saving first clears the flag and gives the installation its path, so that the plain save()
    // further down writes to the same file.
    QVERIFY(m_window->saveAs(true, true));
    QVERIFY(!oif->isModified());

    const QString json = m_home->path() + QStringLiteral("/split.json");
    QFile file(json);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(Descriptions::airco()).toJson());
    file.close();
    SilentParamPrompts prompts;
    // The import button asks for a file through the prompts; the queued path answers it, so no
    // file dialog has to be driven.
    prompts.files << json;

    QNodeData node(2, iface, 0);
    QString opened;
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QPushButton *>(QStringLiteral("pbImportJson"))->click();
        d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBoxOkCancel"))->button(QDialogButtonBox::Ok)->click();
    }));
    QCOMPARE(opened, QStringLiteral("VoxAl02Form"));
    QVERIFY(oif->isModified());
    // The imported device is expected as number 1 of its type, the first free one in an
    // installation that holds no other.
    auto *device = dynamic_cast<MyBaseModbusModule *>(oif->getModuleBySerial(kHvac + 1));
    QVERIFY(device);
    QVERIFY(device->getParent().second == iface);
    QCOMPARE(device->getIoCount(), 4);
    // Kept to be compared after the reload, which shows that no item was lost in the file,
    // whatever the exact number is.
    const int luaItems = device->getLuaModbusItemList().size();
    QVERIFY(luaItems >= 6);
    // the trees get the new device's node once the edit is over
    QTRY_VERIFY(treeShows(*m_window, QStringLiteral("Split")));

    QVERIFY(m_window->save());
    // the interface is gone with the installation it was in
    const quint32 ifaceSerial = iface->getSerial();
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    // Loading replaces the installation, so the earlier pointers must not be used any more; both
    // the manager and the device are fetched again.
    oif = m_window->installation();
    device = dynamic_cast<MyBaseModbusModule *>(oif->getModuleBySerial(kHvac + 1));
    QVERIFY(device);
    QCOMPARE(device->getSlaveId(), quint16(12));
    QCOMPARE(device->getIoCount(), 4);
    QCOMPARE(device->getLuaModbusItemList().size(), luaItems);
    // The parent is a pair of serial and pointer. After loading it is enough that the serial is
    // the interface's or that the pointer has been filled in.
    QVERIFY(device->getParent().first == ifaceSerial || device->getParent().second);
    const MyModbusComConfigItem &cfg = device->getModbusParam()->getComConfig();
    // The communication settings must come back from the file as well, not just the device and its
    // IOs.
    QCOMPARE(int(cfg.getConfigType()), int(MyModbusComConfigItem::ConfigSerial));
    QCOMPARE(cfg.getSerialConfig().getBaudrate(), 9600);
}

void TestMainWindowParamForms::modbusIoNodeOpensItsDevice()
{
    const auto made = addModbusDevice(m_window->installation());
    QVERIFY(made.first);
    // The second relay is taken on purpose: a dialog that simply selected its first entry would
    // not pass for one that found the clicked IO.
    QBaseIo *relay = made.second->getIo(1);
    SilentParamPrompts prompts;

    QNodeData node(3, relay, 0);
    QString opened;
    QString currentTab;
    QBrush background;
    QVERIFY(!edit(*m_window, &node, &opened, [&](QDialog *d) {
        auto *form = qobject_cast<MyModbusModuleForm *>(d);
        auto *tabs = d->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Tab title and colour are copied while the dialog lives, since its widgets cannot be
        // asked after edit() returns.
        currentTab = tabs->tabText(tabs->currentIndex());
        // With another dialog class the cast gives null and this step is skipped, so the test goes
        // on to report the class it got.
        if (form)
            background = form->ioListWidget(QBaseIoDefs::TypeTorIo)->itemOf(relay)->background();
        d->reject();
    }));
    QCOMPARE(opened, QStringLiteral("MyModbusModuleForm"));
    QCOMPARE(currentTab, QStringLiteral("Relay"));
    // The dialog marks the IO it was opened for with a red background in the list of its kind.
    QCOMPARE(background.color(), QColor(Qt::red));
    QVERIFY(prompts.shown.isEmpty());
}

// A DALI output is edited on its own: the dialog renames the output, not
// the interface.
void TestMainWindowParamForms::daliOutputNodeOpensItsDialog()
{
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QDaliIo *io = addDaliSlave(oif, QStringLiteral("before"));
    QVERIFY(io);
    oif->setModified(false);
    QNodeData node(3, io, 0);
    // Cancel first, then OK, on the same output. The same text is typed both times, so the first
    // run proves that typed text is dropped and the second that it is stored.
    for (const auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        QString opened;
        const bool accepted = edit(*m_window, &node, &opened, [&](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("lineEditIoName"))->setText(QStringLiteral("after"));
            press(d, which);
        });
        QCOMPARE(opened, QStringLiteral("daliform"));
        QCOMPARE(accepted, which == QDialogButtonBox::Ok);
        // accepted, just checked against the button, now serves as the expected value: the flag
        // and the name may change only together with an accepted dialog.
        QCOMPARE(oif->isModified(), accepted);
        QCOMPARE(io->getName(), accepted ? QStringLiteral("after") : QStringLiteral("before"));
    }
}

// A slave renamed through the interface dialog's "Edit slave" keeps its new
// name when the interface dialog is cancelled: the installation is marked
// modified and the trees show the name.
void TestMainWindowParamForms::slaveEditedInsideACancelledInterfaceShows()
{
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QDaliIo *io = addDaliSlave(oif, QStringLiteral("before"));
    QVERIFY(io);
    // a device type already stored: the slave dialog's voice tab has nothing to store
    io->getParamVoiceControl()->setType(
        MyVoiceAssistantIoConfig::getDefaultVoiceType(io->getTypeIo(), io->getTypeModuleOfParent()));
    // Drawn before the edit so that the trees hold items with the old name; the test is about
    // these being brought up to date.
    m_window->drawTrees();
    oif->setModified(false);
    QNodeData node(2, io->getParentModule(), 0);
    QString opened;
    const bool accepted = edit(*m_window, &node, &opened, [&](QDialog *d) {
        // The slave's dialog opens inside the interface's dialog and blocks the call below until
        // it closes. The handler is therefore queued first, and when it runs the active modal
        // widget is the inner dialog.
        QTimer::singleShot(0, [] {
            auto *slave = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(slave);
            slave->findChild<QLineEdit *>(QStringLiteral("lineEditIoName"))->setText(QStringLiteral("Hall"));
            press(slave, QDialogButtonBox::Ok);
        });
        qobject_cast<OwosKefaForm *>(d)->cb_editSlave_requested(0);
        // Reached only after the slave dialog has closed with OK, so this Cancel concerns the
        // interface alone.
        press(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(opened, QStringLiteral("OwosKefaForm"));
    QVERIFY(!accepted);
    QCOMPARE(io->getName(), QStringLiteral("Hall"));
    QVERIFY(oif->isModified());
    QStringList shown;
    // The trees may be refreshed after edit() has returned, so the lambda is evaluated again until
    // it holds or 5 seconds are over. It empties the list at the start of each round, or old texts
    // would keep it failing.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            shown.clear();
            // The object is compared through its QBaseIo address: a node holds an untyped pointer,
            // and a derived pointer need not have the same address as its base.
            for (auto *tree : m_window->findChildren<MyTreeWidget *>())
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    if (const QNodeData *n = MyTreeWidget::nodeData(*it); n && n->object() == static_cast<QBaseIo *>(io))
                        shown << (*it)->text(0);
            // all_of() is true for an empty range, so the test for emptiness is needed to prove
            // that an item for the slave exists at all.
            return !shown.isEmpty() && std::all_of(shown.cbegin(), shown.cend(), [](const QString &text) {
                return text.contains(QLatin1String("Hall"));
            });
        }(),
        5000);
}

// The key nodes of both trees show the names the dialog stored.
void TestMainWindowParamForms::pushButtonEditRedrawsItsKeys()
{
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeB4, 0x21, QVersionNumber(6, 0), 0));
    QBaseModule *module = oif->getModuleList().last();
    m_window->drawTrees();
    oif->setModified(false);
    // The four inputs come first and the LEDs follow, so index 4 + 2 = 6 is the third LED, the one
    // that lineEditOutput3 names in the dialog.
    QBaseIo *led = module->getIo(4 + 2);
    QNodeData node(3, led, 0);
    QString opened;
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        // Input 2 is not the node the dialog was opened on: its item has to be redrawn too, not
        // just the one that was edited.
        d->findChild<QLineEdit *>(QStringLiteral("lineEditInput2"))->setText(QStringLiteral("Hall key"));
        d->findChild<QLineEdit *>(QStringLiteral("lineEditOutput3"))->setText(QStringLiteral("Hall LED"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, QStringLiteral("b4form"));
    QVERIFY(oif->isModified());
    // The first check waits for the redraw; the second needs no wait of its own, as both names
    // were stored by the same OK.
    QTRY_VERIFY_WITH_TIMEOUT(treeShows(*m_window, QStringLiteral("Hall key")), 10000);
    QVERIFY(treeShows(*m_window, QStringLiteral("Hall LED")));
}

// A touch screen's inputs show in the input tree, its LED indicators and its
// screen lock in the output tree: names given in its dialog show in both.
void TestMainWindowParamForms::touchScreenEditRedrawsItsOutputs_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::newRow("OKVO02") << int(QBaseModuleDefs::TypeOkvo02);
    QTest::newRow("OKVO04") << int(QBaseModuleDefs::TypeOkvo04);
}

void TestMainWindowParamForms::touchScreenEditRedrawsItsOutputs()
{
    QFETCH(int, moduleType);
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::ModuleType(moduleType), 0x21, QVersionNumber(6, 0), 0));
    QBaseModule *module = oif->getModuleList().last();
    m_window->drawTrees();
    oif->setModified(false);
    // Index 0 is the first IO of each kind; the dialog's fields count from 1, so these match
    // lineEditInput1 and lineEditOutput1.
    QBaseIo *input = module->getIoOfKind(quint32(QBaseIoDefs::TypeInputIo), 0);
    QBaseIo *led = module->getIoOfKind(quint32(QBaseIoDefs::TypeLedIndicatorIo), 0);
    QBaseIo *lock = module->getIoOfKind(quint32(QBaseIoDefs::TypeTorIo), 0);
    QVERIFY(input && led && lock);
    auto *inputTree = m_window->findChild<MyTreeWidget *>(QStringLiteral("inputTree"));
    auto *outputTree = m_window->findChild<MyTreeWidget *>(QStringLiteral("outputTree"));
    QVERIFY(inputTree && outputTree);
    // Items of the output tree are looked up as node type 4, those of the input tree as type 3.
    // Checking them before the edit shows that the lookup itself works.
    QVERIFY(outputTree->findItemByNodeType(4, led) && outputTree->findItemByNodeType(4, lock));
    QTreeWidgetItem *inputItem = inputTree->findItemByNodeType(3, input);
    QVERIFY(inputItem);
    QString opened;
    // Here the node comes from the real tree item instead of a local QNodeData, as it would for a
    // user who opens the item.
    QVERIFY(edit(*m_window, MyTreeWidget::nodeData(inputItem), &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("lineEditInput1"))->setText(QStringLiteral("Hall key"));
        d->findChild<QLineEdit *>(QStringLiteral("lineEditOutput1"))->setText(QStringLiteral("Hall LED"));
        d->findChild<QLineEdit *>(QStringLiteral("lineEditScreenLock"))->setText(QStringLiteral("Hall lock"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, QStringLiteral("okvo02form"));
    QVERIFY(oif->isModified());
    // The items are looked up again instead of reusing inputItem, because a redraw may have
    // replaced them. There is no waiting: the trees must be up to date when edit() returns.
    QVERIFY(inputTree->findItemByNodeType(3, input)->text(0).contains(QStringLiteral("Hall key")));
    QVERIFY2(outputTree->findItemByNodeType(4, led)->text(0).contains(QStringLiteral("Hall LED")),
             qPrintable(outputTree->findItemByNodeType(4, led)->text(0)));
    QVERIFY2(outputTree->findItemByNodeType(4, lock)->text(0).contains(QStringLiteral("Hall lock")),
             qPrintable(outputTree->findItemByNodeType(4, lock)->text(0)));
}

// The tree menu's new slave of an OKYB02 is made by its dialog's OK only.
void TestMainWindowParamForms::secondDmxModelAddsItsSlaveOnOk()
{
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkyb02, 0x31, QVersionNumber(2, 0), 0));
    QBaseModule *module = oif->getModuleList().last();
    oif->setModified(false);
    // Cancel comes first and must leave the module with no output; the OK run then brings the
    // count to exactly 1.
    for (const bool ok : {false, true}) {
        QString opened;
        // addDmxSlave() blocks while its dialog is open, so the button press is queued before the
        // call and runs inside it.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = QString::fromLatin1(dialog->metaObject()->className());
            press(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        m_window->addDmxSlave(module);
        QCOMPARE(opened, QStringLiteral("MyKyb02Form"));
        QCOMPARE(module->getIoCount(), ok ? 1 : 0);
        QCOMPARE(oif->isModified(), ok);
    }
    QVERIFY(treeShows(*m_window, QStringLiteral("DMX output 1")));

    // the output's own node opens the same dialog on it
    QNodeData node(4, module->getIo(0), 0);
    QString opened;
    QVERIFY(edit(*m_window, &node, &opened, [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("editOutputName"))->setText(QStringLiteral("stage"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, QStringLiteral("MyKyb02Form"));
    QCOMPARE(module->getIo(0)->getName(), QStringLiteral("stage"));
}

// The "Test mode" entry of a DMX slave's node in the output tree opens the
// DMX test on that slave, for the slaves of either DMX model.
void TestMainWindowParamForms::testEntryOfEveryDmxSlaveOpensTheDmxTest_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("slaveType");
    // -1 marks the first DMX model, whose slave is made without a kind; the other rows pass the
    // kind to create.
    QTest::newRow("OKYB01 slave") << int(QBaseModuleDefs::TypeOkyb01) << -1;
    const QList<QPair<const char *, MyOvEnum::EnumDmxIoType>> kinds = {
        {"RGB", MyOvEnum::DMX_IO_RGB},         {"RGBI", MyOvEnum::DMX_IO_RGBI},
        {"RGBW", MyOvEnum::DMX_IO_RGBW},       {"channel", MyOvEnum::DMX_IO_CHANNEL},
        {"RGBWI", MyOvEnum::DMX_IO_RGBWI},
    };
    for (const auto &k : kinds)
        QTest::newRow(qPrintable(QStringLiteral("OKYB02 %1 slave").arg(QLatin1String(k.first))))
            << int(QBaseModuleDefs::TypeOkyb02) << int(k.second);
}

void TestMainWindowParamForms::testEntryOfEveryDmxSlaveOpensTheDmxTest()
{
    QFETCH(int, moduleType);
    QFETCH(int, slaveType);
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::ModuleType(moduleType), 0x32, QVersionNumber(2, 0), 0));
    QBaseModule *module = oif->getModuleList().last();
    QDmxIo *slave = nullptr;
    // The two models are filled by different routes: the first through test access with a slave
    // made here, the second through MyOifChanges, which makes the output of the requested kind and
    // returns it.
    if (slaveType < 0) {
        auto *first = dynamic_cast<QDmxModule *>(module);
        QVERIFY(first);
        slave = QBaseIo::make<QDmxIo>(first, 0);
        MyOifManagerTestAccess::addDmxIo(*first, slave);
    } else {
        auto *second = dynamic_cast<MyKyb02Module *>(module);
        QVERIFY(second);
        slave = MyOifChanges::addDmxOutput(second, MyOvEnum::EnumDmxIoType(slaveType), 1);
    }
    QVERIFY(slave);
    m_window->drawTrees();
    MyTreeWidget *tree = m_window->findChild<MyTreeWidget *>(QStringLiteral("outputTree"));
    // The tree is searched by the slave's QBaseIo address, hence the cast from the derived type.
    QTreeWidgetItem *item = tree->findItemByNodeType(4, static_cast<QBaseIo *>(slave));
    QVERIFY(item);

    QString opened, shownName;
    QStringList entries;
    // the bus is not connected here: the entry is taken as the connected
    // window offers it
    m_window->treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *a : menu->actions()) {
            entries << a->text();
            if (a->text() != QStringLiteral("Test mode"))
                continue;
            // Triggering the entry opens a modal dialog and blocks, so the handler that reads and
            // rejects that dialog has to be queued first.
            QTimer::singleShot(0, [&] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    opened = QString::fromLatin1(dialog->metaObject()->className());
                    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("editName")))
                        shownName = name->text();
                    dialog->reject();
                }
            });
            // trigger() does nothing on a disabled action, so the entry is enabled first.
            a->setEnabled(true);
            a->trigger();
            return a;
        }
        // Null stands for a menu closed without a choice; the list of entries collected above then
        // shows in the failure message what was offered.
        return nullptr;
    };
    // The menu slot finds its item by position in the viewport, so the item is scrolled into view
    // before its rectangle is taken.
    tree->scrollToItem(item);
    // Called directly by its name, the slot returns only when the menu has been handled, while the
    // locals that the hook refers to still exist.
    QMetaObject::invokeMethod(m_window, "on_outputTree_customContextMenuRequested", Qt::DirectConnection,
                              Q_ARG(QPoint, tree->visualItemRect(item).center()));
    // The hook captures locals by reference and must not stay behind in the window once this
    // function is left.
    m_window->treeEditors.execMenu = nullptr;
    QVERIFY2(entries.contains(QStringLiteral("Test mode")), qPrintable(entries.join('|')));
    QCOMPARE(opened, QStringLiteral("DmxTestDialog"));
    QCOMPARE(shownName, slave->getName());
}

// A device found on a light-bus driver's bus is edited by its own dialog;
// Ok keeps its new name.
void TestMainWindowParamForms::lightBusDeviceOpensItsOwnDialog()
{
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOjoqew01, 0x21, QVersionNumber(3, 0), 0));
    auto *module = dynamic_cast<MyJoqew01Module *>(oif->getModuleList().last());
    QVERIFY(module);
    auto *device = QBaseIo::make<MyXwIo>(module, 0);
    // The device gets its serial before it joins the module, as a scan of the bus would deliver
    // it.
    device->setSerial(0x51000042);
    QVERIFY(MyOifManagerTestAccess::addIo(*module, device));
    oif->setModified(false);
    QNodeData node(3, device, 0);
    QString opened;
    QVERIFY(edit(*m_window, &node, &opened, [&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("le_name"))->setText(QStringLiteral("corridor"));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, QStringLiteral("XwIoForm"));
    QCOMPARE(device->getName(), QStringLiteral("corridor"));
    QVERIFY(oif->isModified());
    QVERIFY(prompts.shown.isEmpty());
}

// Switching the RGBW dimmer to its other mode replaces its outputs: with the
// trees open on an output, OK leaves no item standing for an output that is
// gone, and the trees show the outputs of the new mode.
void TestMainWindowParamForms::rgbwModeSwitchRebuildsTheTrees()
{
    SilentParamPrompts prompts;
    MyOifManager *oif = m_window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOvezk01, 0x31, QVersionNumber(2, 1), 0));
    auto *module = dynamic_cast<MyOvezk01Module *>(oif->getModuleList().last());
    QVERIFY(module);
    // The mode a new module starts in is not assumed: the test reads it and switches to the other
    // one, and the expected output counts follow, 1 in RGBW mode and 4 with separate channels.
    const bool toChannels = module->getCurrentMode() == MyOvezk01Module::RgbwMode;
    const auto other = toChannels ? MyOvezk01Module::Classic4Channel : MyOvezk01Module::RgbwMode;
    const QList<QBaseIo *> before = module->getIoList();
    QCOMPARE(before.size(), toChannels ? 1 : 4);
    m_window->drawTrees();
    auto *outputTree = m_window->findChild<MyTreeWidget *>(QStringLiteral("outputTree"));
    QVERIFY(outputTree);
    // The dialog is opened from the last output's item, so the very node it was opened on stands
    // for an output that the switch removes.
    const QList<QTreeWidgetItem *> items = outputTree->getIndexedItems(before.last());
    QVERIFY(!items.isEmpty());
    oif->setModified(false);

    QString opened;
    QVERIFY(edit(*m_window, MyTreeWidget::nodeData(items.first()), &opened, [&](QDialog *d) {
        auto *mode = d->findChild<QComboBox *>(QStringLiteral("cb_operatingMode"));
        // The entry is found by the mode stored as its data, not by its row, so the order of the
        // box does not matter.
        mode->setCurrentIndex(mode->findData(int(other)));
        press(d, QDialogButtonBox::Ok);
    }));
    QCOMPARE(opened, QStringLiteral("Ovezk01Form"));
    QVERIFY(oif->isModified());
    QCOMPARE(module->getCurrentMode(), other);
    const QList<QBaseIo *> after = module->getIoList();
    QCOMPARE(after.size(), toChannels ? 4 : 1);
    // The outputs in before may be deleted by now. Their addresses are only compared, never
    // followed, and each tree item must point at something else.
    for (QTreeWidget *tree : m_window->findChildren<QTreeWidget *>())
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (const QNodeData *node = MyTreeWidget::nodeData(*it))
                QVERIFY2(!before.contains(static_cast<QBaseIo *>(node->object())), qPrintable((*it)->text(0)));
    // Finding no stale item is not enough, since empty trees would pass as well; the new outputs
    // must have items too.
    QVERIFY(!outputTree->getIndexedItems(after.first()).isEmpty());
    QVERIFY(prompts.shown.isEmpty());
}

// A DALI slave, a Modbus device or a Modbus IO deleted in its dialog, then
// OK: by the time the edit returns no tree item stands for what went, so
// nothing reads it when the trees are refreshed or clicked.
void TestMainWindowParamForms::deletedInTheDialogLeavesNoTreeItem()
{
    struct Case {
        const char *name;
        // builds the objects; gives the node the dialog opens on and what it deletes
        std::function<QPair<const void *, QList<const void *>>(MyOifManager *)> build;
        std::function<void(QDialog *)> act;
    };
    const Case cases[] = {
        {"DALI slave",
         [](MyOifManager *oif) {
             oif->CreateModuleItem(QBaseModuleDefs::TypeOwoskefa01, 0x21, QVersionNumber(2, 0), 0);
             auto *module = dynamic_cast<QIntDaliModule *>(oif->getModuleList().last());
             QList<const void *> gone;
             // A failed cast leaves the loop unentered and the list empty, which the check after
             // build() reports. Two slaves are made, with short addresses 1 and 2 and codes 0x111
             // and 0x222; only the first is to be deleted, so the interface keeps one.
             for (int i = 0; module && i < 2; ++i) {
                 auto *io = QBaseIo::make<QDaliIo>(module, quint8(i));
                 io->setShortAddress(quint8(i + 1));
                 io->setEanCode(0x111 * (i + 1));
                 io->setSerialNumber(quint32(i + 1));
                 MyOifManagerTestAccess::addDaliIo(*module, io);
                 if (i == 0)
                     gone << static_cast<QBaseIo *>(io);
             }
             return qMakePair(static_cast<const void *>(static_cast<QBaseModule *>(module)), gone);
         },
         [](QDialog *d) {
             auto *form = qobject_cast<OwosKefaForm *>(d);
             // The list of slaves is laid out first; index 0 in the next call then means the first
             // slave, the one build() noted as going.
             form->cb_createDisplayListLayout_requested();
             form->cb_deleteItemPresent(0);
             form->editorOkButton()->click();
             press(d, QDialogButtonBox::Ok);
         }},
        {"Modbus device",
         [](MyOifManager *oif) {
             const auto made = addModbusDevice(oif);
             // Deleting the device takes its IOs along, so all three objects count as gone: the
             // device and its two relays.
             QList<const void *> gone{static_cast<QBaseModule *>(made.second)};
             for (int i = 0; i < made.second->getIoCount(); ++i)
                 gone << made.second->getIo(i);
             return qMakePair(static_cast<const void *>(made.first), gone);
         },
         [](QDialog *d) {
             // The delete button acts on the selected row, so the row is chosen before the click.
             d->findChild<QListWidget *>(QStringLiteral("listWidgetModule"))->setCurrentRow(0);
             d->findChild<QPushButton *>(QStringLiteral("pbDeleteModule"))->click();
             press(d, QDialogButtonBox::Ok);
         }},
        {"Modbus IO",
         [](MyOifManager *oif) {
             MyGenModbusModule *device = addModbusDevice(oif).second;
             QBaseIo *first = device->getIo(0);
             // The dialog is opened on the first relay and deletes the second, so the node being
             // edited survives and only its neighbour goes.
             return qMakePair(static_cast<const void *>(first), QList<const void *>{device->getIo(1)});
         },
         [](QDialog *d) {
             MyGenIoListWidget *relays = qobject_cast<MyModbusModuleForm *>(d)->ioListWidget(QBaseIoDefs::TypeTorIo);
             relays->findChild<QListWidget *>(QStringLiteral("listWidget"))->setCurrentRow(1);
             relays->findChild<QPushButton *>(QStringLiteral("pbDel"))->click();
             press(d, QDialogButtonBox::Ok);
         }},
    };
    for (const Case &c : cases) {
        // QtTest runs init() and cleanup() once for the whole function, so each case renews the
        // window itself. cleanup() comes first because a window already exists, either from QtTest
        // or from the case before.
        cleanup();
        init();
        SilentParamPrompts prompts;
        MyOifManager *oif = m_window->installation();
        const auto built = c.build(oif);
        QVERIFY2(built.first && !built.second.isEmpty(), c.name);
        m_window->drawTrees();
        QTreeWidgetItem *item = nullptr;
        // Looks for the real tree item of the object to open; once one is found the inner loops
        // stop at once.
        for (auto *tree : m_window->findChildren<MyTreeWidget *>())
            for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
                if (const QNodeData *node = MyTreeWidget::nodeData(*it); node && node->object() == built.first)
                    item = *it;
        QVERIFY2(item, c.name);
        QString opened;
        QVERIFY2(edit(*m_window, MyTreeWidget::nodeData(item), &opened, c.act), c.name);
        // Checked straight after edit() without waiting, since a stale item would already be a
        // danger to the next click. The addresses of deleted objects are compared but never
        // followed.
        for (QTreeWidget *tree : m_window->findChildren<QTreeWidget *>())
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if (const QNodeData *node = MyTreeWidget::nodeData(*it))
                    QVERIFY2(!built.second.contains(node->object()), qPrintable(QString::fromLatin1(c.name) + ": "
                                                                                + (*it)->text(0)));
        // Shows that the dialog really changed the installation, so the absence of stale items is
        // not owed to an edit that did nothing.
        QVERIFY(oif->isModified());
    }
}

QTEST_MAIN(TestMainWindowParamForms)
#include "tst_mainwindowparamforms.moc"
