/*
 * Drives the MyModbusModuleForm dialog on devices in an in-memory installation and compares what
 * it shows, refuses and stores. Bus builds an interface with its devices, ScriptedEditor answers
 * in place of the script editor, and RecordingPrompts collects the messages. The tests edit child
 * widgets found by object name, click OK or Cancel and then look at the device itself. Changes to
 * IOs are held in the dialog's widgets until OK, so several tests check the device both before and
 * after that click. Settings, registers and IOs that a test starts from have to be in place before
 * the form is constructed.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "IoObj/myelecmodbusio.h"
#include "IoObj/mytormodbusio.h"
#include "IoObj/qelecio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "Widgets/myclickablelabel.h"
#include "mybasemodbuscomwidget.h"
#include "mygeniolistwidget.h"
#include "mygenmodbusiowidget.h"
#include "mymodbusmoduleform.h"
#include "mymodbusopeners.h"
#include "myreferencecheck.h"
#include "ipv4entryrows.h"
#include "paramformfixture.h"
#include "utils.h"
#include "filereader/myoiffilemigration.h"
#include "oiftestaccess.h"

namespace {

// The module type fills the top byte of a serial and the lower 24 bits number the device, so
// kGeneric + 1 is the first generic device. The cast to quint32 comes before the shift, which
// keeps a large type value from overflowing a signed int.
constexpr quint32 kGeneric = quint32(QBaseModuleDefs::TypeModbus) << 24;
constexpr quint32 kHvac = quint32(QBaseModuleDefs::TypeModbusHvac) << 24;

MyModbusComConfigItem serialCfg()
{
    MyModbusComConfigItem cfg;
    cfg.setSerialConfig(MyModbusSlaveSerialConfigItem());
    return cfg;
}

// The host is given as text so that a data row can also pass addresses the dialog must refuse,
// such as 0.0.0.0.
MyModbusComConfigItem tcpCfg(const QString &host)
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setHostAddress(QHostAddress(host));
    MyModbusComConfigItem cfg;
    cfg.setTcpConfig(tcp);
    return cfg;
}

// An interface (a serial one, or a plain parent for TCP devices) with its
// devices in the installation.
struct Bus {
    ParamFormFixture f;
    MyVoxAl02Module *iface = nullptr;

    Bus() { iface = f.addModule<MyVoxAl02Module>(QBaseModuleDefs::TypeOvoxal02, 5, QVersionNumber(1, 2)); }

    // Creates a device, gives it its name, communication settings and slave address, then puts it
    // in the installation and below the interface. Both registrations count: the dialog looks for
    // a parent and compares the device with the others on the same interface. The name comes from
    // the lower 24 bits of the serial, so kGeneric + 2 is called "dev2".
    template <typename Device = MyGenModbusModule>
    Device *add(quint32 serial, quint16 slaveId, const MyModbusComConfigItem &cfg = serialCfg())
    {
        auto *device = QBaseModule::make<Device>(serial, QVersionNumber(1));
        device->setName(QStringLiteral("dev%1").arg(serial & 0xFFFFFF));
        device->getModbusParam()->setComConfig(cfg);
        device->setSlaveId(slaveId);
        f.oif().addModule(device);
        iface->addChild(device);
        return device;
    }
};

// Reads the titles from left to right, so comparing the list checks the order of the tabs as well
// as which ones exist.
QStringList tabTitles(const MyModbusModuleForm &form)
{
    auto *tabs = child<QTabWidget>(form, "tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Goes through the list's own add button, so the new IO gets its index, name and number the way it
// does for a user. A disabled button would ignore the click.
void addIo(MyModbusModuleForm &form, QBaseIoDefs::TypeIo type)
{
    child<QPushButton>(*form.ioListWidget(type), "pbAdd")->click();
}

// The script editor as the test answers for it.
struct ScriptedEditor {
    int opened = 0;
    // The request as the dialog sent it, copied before answer() changes it. Tests read from it
    // what the editor would have been shown.
    MyModbusLuaEditRequest seen;
    // Until a test sets its own answer, the editor behaves as if it had been closed without
    // accepting.
    std::function<bool(MyModbusLuaEditRequest &)> answer = [](MyModbusLuaEditRequest &) { return false; };
    ScriptedEditor()
    {
        // The installed function captures this, so the object must stay in place for as long as it
        // can be called. The destructor takes it out again, and the next test starts without it.
        MyModbusOpeners::setLuaEditor([this](QWidget *, MyModbusLuaEditRequest &request) {
            ++opened;
            seen = request;
            return answer(request);
        });
    }
    ~ScriptedEditor() { MyModbusOpeners::setLuaEditor(nullptr); }
};

// The type is passed as a plain number and cast, so a test can use any value without needing a
// named constant for it.
MyModbusRegItem reg(const QString &name, int type, quint16 address)
{
    MyModbusRegItem r;
    r.setRegisterName(name);
    r.setRegisterType(static_cast<MyModbusRegItem::EnumModbusRegType>(type));
    r.setAddress(address);
    return r;
}

} // namespace

class TestMyModbusModuleForm : public QObject
{
    Q_OBJECT
private slots:
    void tabsFollowTheDeviceIos_data();
    void tabsFollowTheDeviceIos();
    void okRefusals_data();
    void okRefusals();
    void okWritesNameAddressAndSettings();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void nameTakesWhatTheRecordKeeps();
    void newIosTakeFreeIndexesAndCancelDropsThem();
    void registerBudgetCountsThisDeviceAfterChanges();
    void deletedIoLeavesTheDefaultLayouts();
    void openedFromAnIo();
    void ioPagesStayInsideTheDialog();
    void ioWidgetKindsAndEditor();
    void editorShowsEveryRegister();
    void helpTextTypedInTheEditorStaysTheInstallers();
};

void TestMyModbusModuleForm::tabsFollowTheDeviceIos_data()
{
    QTest::addColumn<bool>("airco");
    QTest::addColumn<QList<int>>("ioTypes");
    QTest::addColumn<QStringList>("tabs");

    // A generic device gets a tab for each kind of IO it could have, even while it has none,
    // because IOs can be added there.
    QTest::newRow("generic without IOs")
        << false << QList<int>{}
        << QStringList{"Communication", "Relay", "Temperature sensor", "0-100% input", "Analog input",
                       "Mechanical ventilation", "Airco swing output", "Electric power sensor", "Device status",
                       "Voice assistant"};
    // Kinds the device already has move forward, directly after "Communication"; the others keep
    // their order. Among those moved, the order is not that of creation: the relay is created
    // first, but the energy tab comes first.
    QTest::newRow("generic with relay and energy")
        << false << QList<int>{QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeElecIo}
        << QStringList{"Communication", "Electric power sensor", "Relay", "Temperature sensor", "0-100% input",
                       "Analog input", "Mechanical ventilation", "Airco swing output", "Device status",
                       "Voice assistant"};
    // An air conditioner brings its IOs with it and takes no new ones, so it gets tabs only for
    // the kinds it has.
    QTest::newRow("air conditioner")
        << true << QList<int>{}
        << QStringList{"Communication", "Device status", "Airco swing output", "Mechanical ventilation",
                       "Temperature sensor", "Voice assistant"};
}

void TestMyModbusModuleForm::tabsFollowTheDeviceIos()
{
    QFETCH(bool, airco);
    QFETCH(QList<int>, ioTypes);
    QFETCH(QStringList, tabs);

    Bus b;
    MyBaseModbusModule *device = airco ? static_cast<MyBaseModbusModule *>(b.add<MyAircoModbusModule>(kHvac + 1, 1))
                                       : b.add(kGeneric + 1, 1);
    // The position in the list doubles as the IO's index, which gives each created IO an index of
    // its own.
    for (int i = 0; i < ioTypes.size(); ++i)
        MyOifManagerTestAccess::createDynamicIo(*device, quint32(ioTypes[i]), quint16(i));
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    QCOMPARE(tabTitles(form), tabs);
    QCOMPARE(form.windowTitle(), device->getName());
    QVERIFY(form.comWidget());
    QVERIFY(!form.comWidget()->isFlagSet());
    QCOMPARE(int(form.comWidget()->getSlaveId()), 1);
    // adding is for the generic device only
    const auto *relays = form.ioListWidget(airco ? QBaseIoDefs::TypeFanIo : QBaseIoDefs::TypeTorIo);
    // The form is never shown, so isVisible() would be false for both devices. isVisibleTo() tells
    // whether the button would appear once its list is on screen.
    QCOMPARE(child<QPushButton>(*relays, "pbAdd")->isVisibleTo(relays), !airco);
    QVERIFY(prompts.shown.isEmpty());
}

void TestMyModbusModuleForm::okRefusals_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<MyModbusComConfigItem>("cfg");
    QTest::addColumn<int>("slaveId");
    QTest::addColumn<MyModbusComConfigItem>("otherCfg");
    QTest::addColumn<int>("otherSlaveId");
    QTest::addColumn<QString>("refusal");   // empty: accepted

    const MyModbusComConfigItem serial = serialCfg();
    // The %1 is filled in by the test with the device's description, which is not known until the
    // device exists.
    QTest::newRow("no parent") << false << serial << 5 << serial << 6
                               << "This ModBus module has not parent interface ! (%1)";
    QTest::newRow("address in use") << true << serial << 5 << serial << 5
                                    << "The slave address is already in use. Please, select an other address.";
    // 261 is 0x105, and its low byte is 5. The two addresses differ only if all 16 bits are
    // compared; cut to 8 bits they would clash.
    QTest::newRow("8 bits against 16 bits") << true << serial << 5 << serial << 261 << "";
    QTest::newRow("tcp null address") << true << tcpCfg("0.0.0.0") << 5 << serial << 6
                                      << "The IP address of the ModBus device is not valid ! (0.0.0.0)";
    QTest::newRow("tcp broadcast address") << true << tcpCfg("192.168.1.255") << 5 << serial << 6
                                           << "The IP address of the ModBus device is not valid ! (192.168.1.255)";
    // For TCP devices the host is part of the address. Unit id 1 may occur twice as long as the
    // hosts differ, and the next row shows the clash at one and the same host.
    QTest::newRow("tcp, same unit id at another host")
        << true << tcpCfg("192.168.1.10") << 1 << tcpCfg("192.168.1.11") << 1 << "";
    QTest::newRow("tcp, same unit id at the same host")
        << true << tcpCfg("192.168.1.10") << 1 << tcpCfg("192.168.1.10") << 1
        << "The slave address is already in use. Please, select an other address.";
}

void TestMyModbusModuleForm::okRefusals()
{
    QFETCH(bool, withParent);
    QFETCH(MyModbusComConfigItem, cfg);
    QFETCH(int, slaveId);
    QFETCH(MyModbusComConfigItem, otherCfg);
    QFETCH(int, otherSlaveId);
    QFETCH(QString, refusal);

    Bus b;
    b.add(kGeneric + 2, quint16(otherSlaveId), otherCfg);
    MyGenModbusModule *device = b.add(kGeneric + 1, quint16(slaveId), cfg);
    // Takes the device off its interface but leaves it in the installation: it can still be
    // opened, it just has no parent.
    if (!withParent)
        b.iface->removeChild(device->getSerial());
    device->setName(QStringLiteral("before"));
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    // The new name is valid in each row. If it reached the device in spite of a refusal, OK would
    // have written before all its checks were done.
    child<QLineEdit>(form, "lineEditModuleName")->setText(QStringLiteral("after"));
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);

    if (refusal.isEmpty()) {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(device->getName(), QStringLiteral("after"));
        return;
    }
    if (refusal.contains(QLatin1String("%1")))
        refusal = refusal.arg(device->getModuleDescription(false, false));
    QCOMPARE(prompts.shown, QStringList{refusal});
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(device->getName(), QStringLiteral("before"));   // nothing written
}

// The module's record keeps 63 characters of a name: an untouched OK keeps a
// name of that length, and the box refuses a 64th character.
void TestMyModbusModuleForm::nameTakesWhatTheRecordKeeps()
{
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 3, tcpCfg("192.168.1.10"));
    // One accented letter and 62 plain ones make 63 characters but 64 bytes in UTF-8. The limit
    // must therefore count characters, or this name would lose its end.
    const QString longest = QString::fromUtf8("é") + QString(62, QLatin1Char('m'));
    device->setName(longest);
    RecordingPrompts prompts;
    {
        MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
        clickButton(form, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(device->getName(), longest);
    }
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    QLineEdit *name = child<QLineEdit>(form, "lineEditModuleName");
    // Puts the cursor at the end without selecting anything. With a selection, the typed letter
    // would replace text and the length limit would not be put to the test.
    name->end(false);
    // A key event with text takes the same path as typing, which is where the line edit applies
    // its maximum length.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("x"), Qt::NoModifier);
    QCOMPARE(name->text(), longest);
}

void TestMyModbusModuleForm::okWritesNameAddressAndSettings()
{
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 3, tcpCfg("192.168.1.10"));
    // indexes beyond the IO count: every IO is brought in line, not only 0 and 1
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeElecIo, 5);
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTempIo, 7);
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    QVERIFY(!form.comWidget()->isFlagSet());   // a TCP device's settings are its own
    // Address and slave id are changed together, so that one OK has to store both.
    child<QLineEdit>(*form.comWidget(), "lineEditIp")->setText(QStringLiteral("192.168.1.20"));
    child<QSpinBox>(*form.comWidget(), "spinBoxSlaveId")->setValue(7);
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(device->getSlaveId(), quint16(7));
    QVERIFY(device->getModbusParam()->getComConfig() == tcpCfg("192.168.1.20"));

    // the basis IOs follow the registers the device's IOs use
    auto *temp = dynamic_cast<QTempIo *>(device->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    auto *elec = dynamic_cast<QElecIo *>(device->getIoOfKind(QBaseIoDefs::TypeElecIo, 0));
    QVERIFY(temp && elec);
    QVERIFY(temp->isHighAccuracy());
    MyElecIoStatus::UpdateElecTypes expected;
    // Works out the expected flags from the registers themselves. Registers 7 to 33 each stand for
    // one bit, the one numbered register - 6: register 7 gives 1 << 1 = 2, and register 33 gives 1
    // << 27. Registers outside that range add nothing.
    for (const MyLuaModbusItem &item : device->getLuaModbusItemList())
        if (item.getOvRegister() >= 7 && item.getOvRegister() <= 33)
            expected |= MyElecIoStatus::UpdateElecType(1 << (item.getOvRegister() - 6));
    // Guards the comparison below: if no register fell in the range, two empty sets would match
    // and prove nothing.
    QVERIFY(expected != MyElecIoStatus::UpdateElecTypes());
    QCOMPARE(elec->getUpdateElecType(), expected);
}

void TestMyModbusModuleForm::typedAddressIsStoredAsShownOrRefused_data()
{
    // Columns and rows come from a shared header, and enterIpv4Row() in the test itself handles
    // the current row's input.
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// What the address box of a TCP device shows is what OK stores and what the
// dialog shows again; any other text is marked with its reason and OK says
// the address is not valid.
void TestMyModbusModuleForm::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 3, tcpCfg("192.168.1.10"));
    RecordingPrompts prompts;
    // Held by pointer so that the test can replace the form with a second one on the same device
    // and see what it shows after storing.
    QScopedPointer<MyModbusModuleForm> form(new MyModbusModuleForm(nullptr, device, &b.f.oif(), nullptr));
    // Returns an empty text when the box reacted as the row expects, otherwise a description of
    // the difference, which becomes the failure message.
    const QString mismatch = enterIpv4Row(child<QLineEdit>(*form->comWidget(), "lineEditIp"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    clickButton(*form, "buttonBox", QDialogButtonBox::Ok);
    if (!accepted) {
        QCOMPARE(form->result(), 0);
        QCOMPARE(prompts.shown.size(), 1);
        // Only the start is compared, because the message ends with the address in brackets and
        // that differs from row to row.
        QVERIFY2(prompts.shown.first().startsWith(QStringLiteral("The IP address of the ModBus device is not valid !")),
                 qPrintable(prompts.shown.first()));
        // The address from the setup must still be there: a refused text must not replace it or
        // clear it.
        QVERIFY(device->getModbusParam()->getComConfig() == tcpCfg("192.168.1.10"));
        return;
    }
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
    QCOMPARE(device->getModbusParam()->getComConfig().getTcpConfig().getHostAddress().toString(), shown);
    // The new form is built before reset() deletes the old one. It reads the device, so the text
    // it shows is what OK stored.
    form.reset(new MyModbusModuleForm(nullptr, device, &b.f.oif(), nullptr));
    QCOMPARE(child<QLineEdit>(*form->comWidget(), "lineEditIp")->text(), shown);
}

void TestMyModbusModuleForm::newIosTakeFreeIndexesAndCancelDropsThem()
{
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    // Kept to check later that this very object has left the device.
    QBaseIo *first = MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 1);
    RecordingPrompts prompts;
    {
        MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
        MyGenIoListWidget *relays = form.ioListWidget(QBaseIoDefs::TypeTorIo);
        child<QListWidget>(*relays, "listWidget")->setCurrentRow(0);
        child<QPushButton>(*relays, "pbDel")->click();   // index 0 stays taken until OK
        addIo(form, QBaseIoDefs::TypeTorIo);
        addIo(form, QBaseIoDefs::TypeTorIo);
        QList<int> indexes;
        for (QBaseIo *io : relays->getNewIoList())
            indexes << io->getIoIndex();
        // Relays 0 and 1 exist and 0 is marked for deletion. Its index is not given out again
        // before OK, so the two new relays get 2 and 3.
        QCOMPARE(indexes, (QList<int>{2, 3}));
        QCOMPARE(relays->getNewIoList().first()->getName(), QStringLiteral("Relay"));
        // Rejecting drops both kinds of pending change, the deletion and the two additions; the
        // count after the block shows it.
        form.reject();
    }
    QCOMPARE(device->getDynamicIoCount(), 2);   // Cancel: the device as it was

    // The same steps once more, this time ending with OK, on a device that the cancelled round
    // must have left untouched.
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    MyGenIoListWidget *relays = form.ioListWidget(QBaseIoDefs::TypeTorIo);
    child<QListWidget>(*relays, "listWidget")->setCurrentRow(0);
    child<QPushButton>(*relays, "pbDel")->click();
    addIo(form, QBaseIoDefs::TypeTorIo);
    addIo(form, QBaseIoDefs::TypeTorIo);
    // numbers are the count at adding time: "2", then "2" and "3"
    QCOMPARE(child<QListWidget>(*relays, "listWidget")->item(2)->text(), QStringLiteral("3"));
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QList<int> indexes;
    for (QBaseIo *io : device->getDynamicIosOfKind(QBaseIoDefs::TypeTorIo))
        indexes << io->getIoIndex();
    // Index 0 left with the deleted relay and the others keep theirs. The IOs are not renumbered
    // to close the gap.
    QCOMPARE(indexes, (QList<int>{1, 2, 3}));
    // The pointer is only compared and never followed, since the relay may already be freed at
    // this point.
    QVERIFY(!device->getDynamicIos().contains(first));
    // With three IOs at 1, 2 and 3, the highest index equals the count. getIo() must therefore
    // look an IO up by its index and not by its position.
    for (int index : indexes)
        QCOMPARE(device->getIo(index)->getIoIndex(), quint8(index));
}

// The default layouts hold every IO shown on screens: a deleted one leaves
// them before it is freed.
void TestMyModbusModuleForm::deletedIoLeavesTheDefaultLayouts()
{
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    QBaseIo *relay = MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    // Has to come after the relay is created, since the layout takes in the IOs that exist when it
    // is built.
    b.f.oif().createDefaultScreenLayout();
    QVERIFY(b.f.oif().getHouseLayout().findObject(relay));
    // A place in the default layout does not count as a use. The deletion is therefore not held
    // back, and the layout entry has to be cleaned up along with it.
    QVERIFY(!b.f.oif().isIoUsed(relay));
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    MyGenIoListWidget *relays = form.ioListWidget(QBaseIoDefs::TypeTorIo);
    child<QListWidget>(*relays, "listWidget")->setCurrentRow(0);
    child<QPushButton>(*relays, "pbDel")->click();
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(device->getDynamicIoCount(), 0);
    // Searches the installation for references that lead nowhere. An empty result shows that
    // nothing still points to the deleted relay.
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(b.f.oif()).run();
    QVERIFY2(found.isEmpty(), qPrintable(MyReferenceCheck::describe(found)));
}

void TestMyModbusModuleForm::registerBudgetCountsThisDeviceAfterChanges()
{
    Bus b;
    MyGenModbusModule *other = b.add(kGeneric + 2, 2);
    // Each relay takes one register here, so 95 relays bring the interface to 95 of its 96.
    for (int i = 0; i < 95; ++i)
        MyOifManagerTestAccess::createDynamicIo(*other, QBaseIoDefs::TypeTorIo, quint16(i));
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);   // 95 + 1: the budget exactly
    // The device given as second argument is left out of the count. Its registers are counted from
    // the dialog's pending state instead, otherwise its old and new ones would add up.
    QCOMPARE(MyBaseModbusModule::countModbusRegisters(b.iface->getChildList().values(), device), 95);
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    // Makes 95 + 2 = 97, one more than allowed.
    addIo(form, QBaseIoDefs::TypeTorIo);
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(prompts.shown,
             QStringList{"The maximum number of ModBus registers is reached. Unable to add these registers !"});
    // The refused relay exists only in the dialog; the device still has the one from the setup.
    QCOMPARE(device->getDynamicIoCount(), 1);

    // deleting the new relay again brings the device back within the budget
    prompts.shown.clear();
    MyGenIoListWidget *relays = form.ioListWidget(QBaseIoDefs::TypeTorIo);
    // Row 0 is the relay from the setup and row 1 the one just added. Without it the total is 96
    // again, which is accepted.
    child<QListWidget>(*relays, "listWidget")->setCurrentRow(1);
    child<QPushButton>(*relays, "pbDel")->click();
    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Deleting asks first, and the recorder's answer lets it go ahead. As this is the only
    // message, the second OK raised no objection.
    QCOMPARE(prompts.shown, QStringList{"Do you really want to remove this IO ? Current modifications will be lost !"});
}

void TestMyModbusModuleForm::openedFromAnIo()
{
    Bus b;
    auto *device = b.add<MyAircoModbusModule>(kHvac + 1, 1);
    // The air conditioner comes with its IOs, so the fan is there without being created by the
    // test.
    QBaseIo *fan = device->getIoOfKind(QBaseIoDefs::TypeFanIo, 0);
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), fan);
    auto *tabs = child<QTabWidget>(form, "tabWidget");
    // Opening from an IO must bring its tab to the front, while a plain opening has no IO to go
    // to.
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Mechanical ventilation"));
    MyGenIoListWidget *fans = form.ioListWidget(QBaseIoDefs::TypeFanIo);
    QListWidgetItem *item = fans->itemOf(fan);
    // The IO the dialog was opened from is marked with a red background in its list, even though
    // that list is hidden when it holds one IO.
    QCOMPARE(item->background().color(), QColor(Qt::red));
    QVERIFY(item->isSelected() || child<QListWidget>(*fans, "listWidget")->currentItem() == item);
    // one IO and no adding: the tab shows the IO's widget alone
    QVERIFY(!child<QWidget>(*fans, "widIoList")->isVisibleTo(fans));
    QVERIFY(fans->widgetOf(fan)->isVisibleTo(fans));
}

// Moving between a list's IOs puts the pages away inside the dialog, and
// they go with it: none is left behind as a window of its own.
void TestMyModbusModuleForm::ioPagesStayInsideTheDialog()
{
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 1);
    RecordingPrompts prompts;
    // Taken before the form exists. The application may have top-level widgets of its own, and
    // they must not be mistaken for pages left behind.
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    {
        MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
        auto *list = child<QListWidget>(*form.ioListWidget(QBaseIoDefs::TypeTorIo), "listWidget");
        QCOMPARE(list->count(), 2);
        // Switches away from a page and back again, so that each of the two pages is put away at
        // least once.
        list->setCurrentRow(1);
        list->setCurrentRow(0);
        // topLevelWidgets() also lists hidden widgets. A page whose parent was removed would show
        // up here even if it was never visible. The form itself is taken out, being a proper
        // window.
        QList<QWidget *> windows = QApplication::topLevelWidgets();
        windows.removeAll(&form);
        for (QWidget *w : before)
            windows.removeAll(w);
        QCOMPARE(windows, QList<QWidget *>());
    }
    // After the form is destroyed, a page without a parent would still be alive and listed; one
    // inside the dialog is deleted with it.
    QList<QWidget *> after = QApplication::topLevelWidgets();
    for (QWidget *w : before)
        after.removeAll(w);
    QCOMPARE(after, QList<QWidget *>());
}

void TestMyModbusModuleForm::ioWidgetKindsAndEditor()
{
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    QBaseIo *relay = MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    auto *modbus = dynamic_cast<MyBaseModbusIo *>(relay);
    // A copy to work on: the changes below reach the IO only through setLuaModbusItem(), which
    // must be called before the form reads the IO.
    MyLuaModbusItem item = modbus->getLuaModbusItem(MyOvEnumBase::RegisterRelayState);
    item.setScriptIn(QStringLiteral("return 1"));
    item.setScriptOut(QStringLiteral("return 0"));
    item.getModbusOvItem().setModbusRegs({reg("mb_state", 3, 10)});
    modbus->setLuaModbusItem(item);

    ScriptedEditor editor;
    editor.answer = [](MyModbusLuaEditRequest &request) {
        // The spaces around the script are there on purpose: what is saved further down is "return
        // 2" without them.
        request.scriptIn = QStringLiteral("  return 2  ");
        MyModbusLuaEditRegister extension;
        extension.name = QStringLiteral("mb_next");
        extension.registerType = 255;
        // The extension hangs below the first register in the request. Calling first() needs a
        // non-empty list, which the register set up above provides.
        request.registers.first().extensions << extension;
        // Reports a change and, by returning true, an accepted edit.
        request.modified = true;
        return true;
    };
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    auto *widget = qobject_cast<MyGenModbusIoWidget *>(form.ioListWidget(QBaseIoDefs::TypeTorIo)->widgetOf(relay));
    QVERIFY(widget);
    QCheckBox *check = widget->checkBoxOf(MyOvEnumBase::RegisterRelayState);
    // the only value of a generic device's relay is always used
    QVERIFY(check->isChecked() && !check->isEnabled());
    QVERIFY(!widget->labelOf(MyOvEnumBase::RegisterRelayState)->isClickable());
    QVERIFY(!widget->hasIssues());

    // Opens the scripted editor, whose answer is taken over into the widget before click()
    // returns.
    widget->scriptButtonOf(MyOvEnumBase::RegisterRelayState)->click();
    QCOMPARE(editor.opened, 1);
    QCOMPARE(editor.seen.registerName, item.getRegisterName());
    QCOMPARE(editor.seen.registers.size(), 1);
    QCOMPARE(editor.seen.registers.first().name, QStringLiteral("mb_state"));
    // The constants shown must be those of this register's item, formatted by the same helper the
    // test calls.
    QCOMPARE(editor.seen.constantsText, Utils::getLuaConstantLines(item.getOvLuaConstants()));
    QCOMPARE(modbus->getLuaModbusItem(MyOvEnumBase::RegisterRelayState).getScriptIn(),
             QStringLiteral("return 1"));   // the IO waits for OK

    clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    const MyLuaModbusItem saved = modbus->getLuaModbusItem(MyOvEnumBase::RegisterRelayState);
    QCOMPARE(saved.getScriptIn(), QStringLiteral("return 2"));
    // In storage the extension is an ordinary register placed directly after the one it extends:
    // "mb_state" first, then "mb_next".
    QCOMPARE(saved.getModbusOvItem().getModbusRegs().size(), 2);
    QCOMPARE(saved.getModbusOvItem().getModbusRegs().at(1).getRegisterName(), QStringLiteral("mb_next"));
    // The type value of the extension must come through unchanged, as it is part of what the
    // editor returned.
    QCOMPARE(int(saved.getModbusOvItem().getModbusRegs().at(1).getRegisterType()), 255);
}

void TestMyModbusModuleForm::editorShowsEveryRegister()
{
    // a name outside the editor's own rule, as imported descriptions give
    // them, reaches the editor with the others and survives an accepted edit
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    QBaseIo *relay = MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    auto *modbus = dynamic_cast<MyBaseModbusIo *>(relay);
    MyLuaModbusItem item = modbus->getLuaModbusItem(MyOvEnumBase::RegisterRelayState);
    item.setScriptIn(QStringLiteral("return 1"));
    // The unusual name comes first and a regular one second, so both the number and the order of
    // the registers can be checked.
    item.getModbusOvItem().setModbusRegs({reg("RelayCoil", 3, 10), reg("mb_state", 3, 11)});
    modbus->setLuaModbusItem(item);

    ScriptedEditor editor;
    // Accepts without touching the content. Any difference afterwards comes from the way the
    // dialog converts the registers to a request and back.
    editor.answer = [](MyModbusLuaEditRequest &request) {
        request.modified = true;
        return true;
    };
    RecordingPrompts prompts;
    MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
    auto *widget = qobject_cast<MyGenModbusIoWidget *>(form.ioListWidget(QBaseIoDefs::TypeTorIo)->widgetOf(relay));
    widget->scriptButtonOf(MyOvEnumBase::RegisterRelayState)->click();
    QCOMPARE(editor.opened, 1);
    // The name must not cause a warning either, whether on the way to the editor or on the way
    // back.
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(editor.seen.registers.size(), 2);
    QCOMPARE(editor.seen.registers.first().name, QStringLiteral("RelayCoil"));
    // Read from the widget, not from the IO: OK is not clicked in this test, so the accepted edit
    // exists only there.
    const QList<MyModbusRegItem> kept =
        widget->luaItems().value(MyOvEnumBase::RegisterRelayState).getModbusOvItem().getModbusRegs();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first().getRegisterName(), QStringLiteral("RelayCoil"));
}

void TestMyModbusModuleForm::helpTextTypedInTheEditorStaysTheInstallers()
{
    // the help text of the input script, rewritten in the editor, is kept by
    // the opening that brings the kinds' own texts up to date; typed back to
    // the kind's text, it follows the kind again
    Bus b;
    MyGenModbusModule *device = b.add(kGeneric + 1, 1);
    QBaseIo *relay = MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    auto *modbus = dynamic_cast<MyBaseModbusIo *>(relay);
    const auto kind = MyOvEnumBase::RegisterRelayState;
    // The characters < > and & would be changed or lost if the text were treated as markup
    // somewhere on its way, so they must come back exactly as typed.
    const QString typed = QStringLiteral("Coil 10 of the pump <north> & co");
    QString answer = typed;
    ScriptedEditor editor;
    // Captures the text by reference, so that changing the variable between the two openings
    // changes what the editor answers.
    editor.answer = [&answer](MyModbusLuaEditRequest &request) {
        request.description = answer;
        request.modified = true;
        return true;
    };
    RecordingPrompts prompts;
    {
        MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
        auto *widget = qobject_cast<MyGenModbusIoWidget *>(form.ioListWidget(QBaseIoDefs::TypeTorIo)->widgetOf(relay));
        widget->scriptButtonOf(kind)->click();
        clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    }
    QVERIFY(modbus->getLuaModbusItem(kind).getModbusOvItem().isInstallerDescription());
    // This step renews the descriptions that belong to the register kinds. It must pass over this
    // one because it is marked as the installer's.
    MyOifFileMigration::updateRegisterDescriptions(&b.f.oif());
    QCOMPARE(modbus->getLuaModbusItem(kind).getModbusOvItem().getDescription(), typed);

    // The kind's own text, word for word. Typing it again is how an installer gives up a text of
    // their own.
    answer = MyLuaModbusItem::getRegisterDescription(kind);
    {
        MyModbusModuleForm form(nullptr, device, &b.f.oif(), nullptr);
        auto *widget = qobject_cast<MyGenModbusIoWidget *>(form.ioListWidget(QBaseIoDefs::TypeTorIo)->widgetOf(relay));
        widget->scriptButtonOf(kind)->click();
        // The second opening must offer the stored text for editing, not the kind's default.
        QCOMPARE(editor.seen.description, typed);
        clickButton(form, "buttonBox", QDialogButtonBox::Ok);
    }
    // The mark is gone again, so a later update of the kinds' descriptions applies to this
    // register too.
    QVERIFY(!modbus->getLuaModbusItem(kind).getModbusOvItem().isInstallerDescription());
}

// Supplies main() with an application object for the widgets. The .moc include that follows is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMyModbusModuleForm)
#include "tst_mymodbusmoduleform.moc"
