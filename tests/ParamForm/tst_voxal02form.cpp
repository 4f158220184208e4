/*
 * Drives the VoxAl02Form dialog through its real widgets and checks what reaches the installation
 * on OK and what stays out of it on Cancel. Most tests start from a Line, a small installation
 * with one interface whose stored devices are put in directly, while the free addDevice() goes
 * through the dialog's own combo box and button. RecordingPrompts answers the message and file
 * boxes, keeps the texts shown and is created before the form under test. Devices added or deleted
 * in the dialog stay pending until OK, and many tests probe that gap: free serial numbers, the
 * interface's 64 devices and 96 registers, and uses that appear in between.
 */
#include <QtTest>

#include "doorwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "../Lib/myjsonmodbusdev/tst_myjsonmodbusdevtypes_fixture.h"
#include "AmbianceObj/qambgroupobj.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "ModuleObj/qokvo02module.h"
#include "mygeniolistwidget.h"
#include "mymodbusmoduleform.h"
#include "mymodbusmodulelistwidget.h"
#include "mymodbusopeners.h"
#include "paramformfixture.h"
#include "voxal02form.h"

#include "referencesite.h"
#include "translationsource.h"
#include "whenshown.h"
#include "myoifchanges.h"
#include "oiftestaccess.h"

namespace {

// A serial number carries the module type in its top byte and a running number in the low 24 bits,
// so kGeneric + 2 is generic device number 2. The cast comes before the shift because a type of
// 128 or more shifted by 24 would not fit a signed int.
constexpr quint32 kGeneric = quint32(QBaseModuleDefs::TypeModbus) << 24;
constexpr quint32 kHvac = quint32(QBaseModuleDefs::TypeModbusHvac) << 24;

// Data bits and parity are codes, not the values themselves: data bits 1 and 2 mean 7 and 8,
// parity 0 to 3 mean none, odd, even and mark. line(9600, 2, 0, 1) is therefore what the device
// list prints as 9600-8N1.
MyModbusSlaveSerialConfigItem line(int baud, quint8 dataBits, quint8 parity, quint8 stopBits)
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudrate(baud);
    serial.setDataBits(dataBits);
    serial.setParity(parity);
    serial.setStopBits(stopBits);
    return serial;
}

// Wraps line settings as a device's communication settings. The tests compare whole items built
// here with those of a device, so one comparison covers rate, data bits, parity and stop bits
// together.
MyModbusComConfigItem serialCfg(const MyModbusSlaveSerialConfigItem &serial)
{
    MyModbusComConfigItem cfg;
    cfg.setSerialConfig(serial);
    return cfg;
}

// The host has to be a numeric address: QHostAddress does not resolve names, and a name would
// leave it null.
MyModbusComConfigItem tcpCfg(const QString &host, quint16 port)
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setHostAddress(QHostAddress(host));
    tcp.setPort(port);
    MyModbusComConfigItem cfg;
    cfg.setTcpConfig(tcp);
    return cfg;
}

// An interface with its devices, as the installation file gives them.
struct Line {
    // Declared ahead of iface because the constructor body asks it for the module; iface only
    // points at the interface that addModule() returned.
    ParamFormFixture f;
    MyVoxAl02Module *iface = nullptr;

    // The default is a line the form can show unchanged, 9600-8N1, with period 10, which counts as
    // normal speed. Tests that expect no correction or override message can thus start from a
    // plain Line.
    explicit Line(const MyModbusSlaveSerialConfigItem &serial = line(9600, 2, 0, 1), quint16 period = 10)
    {
        iface = f.addModule<MyVoxAl02Module>(QBaseModuleDefs::TypeOvoxal02, 5, QVersionNumber(1, 2));
        iface->setName(QStringLiteral("Line A"));
        // getParam() is read into a local, changed and handed back through setParam(), which is
        // the step that stores the line and the period in the interface.
        MyParamVoxAl02Module param = iface->getParam();
        param.setSerialConfig(serial);
        param.setUpdatePeriod(period);
        iface->setParam(param);
    }
    // Puts a device into the installation and under the interface without the dialog, as if it had
    // been saved earlier. None of the dialog's limits or duplicate checks apply here, which lets a
    // test build a full interface or clashing slave IDs. With another Device class, the matching
    // type has to be passed too, since the default is the generic one.
    template <typename Device = MyGenModbusModule>
    Device *addDevice(quint32 number, quint16 slaveId, const MyModbusComConfigItem &cfg,
                      quint32 type = kGeneric)
    {
        // The number must stay below 2^24, otherwise the sum would carry into the type byte.
        auto *device = QBaseModule::make<Device>(type + number, QVersionNumber(1));
        device->setName(QStringLiteral("dev%1").arg(number));
        device->getModbusParam()->setComConfig(cfg);
        device->setSlaveId(slaveId);
        // Two registrations are needed: the installation finds the device by serial number, and
        // the interface lists it as a child, which is where the tests take the devices of a bare
        // list widget from.
        f.oif().addModule(device);
        iface->addChild(device);
        return device;
    }
};

// Takes any QWidget, so it serves both the whole form and a MyModbusModuleListWidget that stands
// alone.
QListWidget *deviceList(const QWidget &form)
{
    return child<QListWidget>(form, "listWidgetModule");
}

// The form blocks OK while two devices clash, and this reads that state from the real button.
bool okEnabled(const VoxAl02Form &form)
{
    return child<QDialogButtonBox>(form, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok)->isEnabled();
}

// Adds a device as the user does: choose the type, press Add. The entry is found by its stored
// type, not by its text, so translations do not matter. A type the combo box lacks gives index -1
// and clears the selection. The new device is pending and can be found through
// moduleList()->addedModules().
void addDevice(const QWidget &form, QBaseModuleDefs::ModuleType type)
{
    auto *combo = child<QComboBox>(form, "comboBoxModuleType");
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(type)));
    child<QPushButton>(form, "pushButtonAddModule")->click();
}

// A short write counts as a failure as well as a failed open, and qFatal() ends the run, since a
// test fed with a truncated description would fail for a misleading reason. The file closes when
// the function returns, so its content is complete before the path is used.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// A generic device of `count` relays, one Lua item each.
QJsonObject relays(int count)
{
    QJsonObject doc = Descriptions::header(QStringLiteral("Rack"), QStringLiteral("Generic"));
    QJsonArray ios;
    for (int i = 0; i < count; ++i)
        ios << Descriptions::io(QJsonObject{},
                                QJsonObject{{"relayState", Descriptions::section("mb_r", "CoilReg", 10 + i)}});
    doc["relay"] = ios;
    return doc;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once per row of
// its _data namesake. There is no init() or cleanup(), so a test builds its own Line, and whatever
// it changes globally it has to put back itself.
class TestVoxAl02Form : public QObject
{
    Q_OBJECT
private slots:
    void opensAndStoresLineSettings_data();
    void opensAndStoresLineSettings();
    void switchedSlowBoxStoresItsPeriod_data();
    void switchedSlowBoxStoresItsPeriod();
    void missingModuleClosesWithBox();
    void devicesEndOnTheInterfaceLine();
    void addedDevicesAreDuplicatesUntilCancel();
    void cancelKeepsEditedDevicesOnTheirLine_data();
    void cancelKeepsEditedDevicesOnTheirLine();
    void deviceDialogCountsTheListsDevices_data();
    void deviceDialogCountsTheListsDevices();
    void newSerialsTakeTheLowestFreeNumber();
    void removedSerialIsReusedAndAppliedInOrder();
    void usedDeviceStaysNamingItsUser_data();
    void usedDeviceStaysNamingItsUser();
    void interfaceLimitRefusesNewDevices();
    void itemSuffixesAndDuplicateRule_data();
    void itemSuffixesAndDuplicateRule();
    void deviceOnAScreenGoesTold();
    void deleteAsksAndKeepsUsedDevices();
    void testButtonOpensTheLiveTest();
    void importRefusals_data();
    void importRefusals();
    void importedAircoJoinsOnOk();
    void importCountsTheRegistersOfDevicesNotYetApplied();
    void listTextsAreOfferedAsLookedUp();
};

// A row gives the stored settings, what the form shows for them and what an untouched OK writes
// back. The last two differ from the first where the form has no entry for a value.
void TestVoxAl02Form::opensAndStoresLineSettings_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("period");
    QTest::addColumn<QStringList>("shown");   // baud, parity, stop
    QTest::addColumn<bool>("slow");
    QTest::addColumn<QList<int>>("stored");   // baud, data bits, parity, stop, period

    QTest::newRow("19200 even, normal") << 19200 << 2 << 10 << QStringList{"19200", "Even", "1 bit"} << false
                                        << QList<int>{19200, 2, 2, 1, 10};
    // Pins the edge of the slow box: 10 is normal and 11 is slow. The stored 11 also shows that
    // opening and accepting does not round the period to one of the box's two values.
    QTest::newRow("period 11 is slow") << 9600 << 0 << 11 << QStringList{"9600", "None", "1 bit"} << true
                                       << QList<int>{9600, 2, 0, 1, 11};
    QTest::newRow("period 20 kept") << 9600 << 0 << 20 << QStringList{"9600", "None", "1 bit"} << true
                                    << QList<int>{9600, 2, 0, 1, 20};
    QTest::newRow("period 5 kept") << 9600 << 0 << 5 << QStringList{"9600", "None", "1 bit"} << false
                                   << QList<int>{9600, 2, 0, 1, 5};
    // A rate missing from the combo box falls back to 1200, and OK stores that. Odd parity and the
    // period of 150 on the same row come through unchanged, so the fallback touches nothing else.
    QTest::newRow("300 baud not offered") << 300 << 1 << 150 << QStringList{"1200", "Odd", "1 bit"} << true
                                          << QList<int>{1200, 2, 1, 1, 150};
    // Mark parity has no entry, so the box shows an empty text, and OK then stores 0, no parity.
    QTest::newRow("mark parity not offered") << 4800 << 3 << 10 << QStringList{"4800", "", "1 bit"} << false
                                             << QList<int>{4800, 2, 0, 1, 10};
}

void TestVoxAl02Form::opensAndStoresLineSettings()
{
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, period);
    QFETCH(QStringList, shown);
    QFETCH(bool, slow);
    QFETCH(QList<int>, stored);

    Line l(line(baud, 2, quint8(parity), 1), quint16(period));
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    QCOMPARE(form.windowTitle(), QStringLiteral("Line A"));
    QCOMPARE(child<QLineEdit>(form, "lineEditModuleName")->text(), QStringLiteral("Line A"));
    QCOMPARE(child<QComboBox>(form, "comboBoxBaudeRate")->currentText(), shown[0]);
    QCOMPARE(child<QComboBox>(form, "comboBoxParity")->currentText(), shown[1]);
    QCOMPARE(child<QComboBox>(form, "comboBoxStop")->currentText(), shown[2]);
    QCOMPARE(child<QCheckBox>(form, "cbSlowUpdate")->isChecked(), slow);

    // Nothing is edited before OK, so any difference between the fetched input and the stored
    // values comes from the form's own loading and saving.
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const MyModbusSlaveSerialConfigItem &s = l.iface->getParam().getSerialConfig();
    // The inner parentheses keep the list together: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas.
    QCOMPARE((QList<int>{s.getBaudrate(), s.getDataBits(), s.getParity(), s.getStopBits(),
                         l.iface->getParam().getUpdatePeriod()}),
             stored);
    QVERIFY(prompts.shown.isEmpty());
}

// Once the box is switched, the old period is given up for one of two fixed values, 150 for slow
// and 10 for normal. This completes the rows above, where an untouched box keeps 5, 11 or 20.
void TestVoxAl02Form::switchedSlowBoxStoresItsPeriod_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("stored");
    QTest::newRow("slow 20 switched off") << 20 << 10;
    QTest::newRow("normal 5 switched on") << 5 << 150;
    QTest::newRow("normal 10 switched on") << 10 << 150;
}

void TestVoxAl02Form::switchedSlowBoxStoresItsPeriod()
{
    QFETCH(int, period);
    QFETCH(int, stored);
    Line l(line(9600, 2, 0, 1), quint16(period));
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    auto *slow = child<QCheckBox>(form, "cbSlowUpdate");
    // Flips whatever the form derived from the period, so one body covers both directions: 20
    // opens as slow and is switched off, 5 and 10 open as normal and are switched on.
    slow->setChecked(!slow->isChecked());
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(int(l.iface->getParam().getUpdatePeriod()), stored);
}

// A null interface must not crash the form. It reports one box, closes and has no device list, so
// moduleList() is null in that state and callers have to expect it.
void TestVoxAl02Form::missingModuleClosesWithBox()
{
    ParamFormFixture f;
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, f.engine(), nullptr);
    form.show();
    // Lets the event loop run before the checks, so that a close still waiting there has happened
    // by then.
    settle();
    QCOMPARE(prompts.shown, QStringList{"Invalid module."});
    QVERIFY(!form.isVisible());
    QVERIFY(!form.moduleList());
}

void TestVoxAl02Form::devicesEndOnTheInterfaceLine()
{
    // 7 data bits and mark parity are not offered by the form: the interface
    // stores 8 data bits and no parity, and its devices must follow that.
    Line l(line(19200, 1, 3, 1));
    // The device starts on exactly the interface's line, so there is no mismatch at first. One
    // arises only because the form cannot keep 7 data bits and mark parity.
    auto *device = l.addDevice(1, 3, serialCfg(line(19200, 1, 3, 1)));
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);

    // Taken from the interface after OK, so the device is compared with what was really stored.
    // The two checks that follow pin the stored codes themselves, 2 for 8 data bits and 0 for no
    // parity; otherwise both could agree on a wrong line.
    const MyModbusComConfigItem expected = serialCfg(l.iface->getParam().getSerialConfig());
    QCOMPARE(int(l.iface->getParam().getSerialConfig().getDataBits()), 2);
    QCOMPARE(int(l.iface->getParam().getSerialConfig().getParity()), 0);
    QVERIFY(device->getModbusParam()->getComConfig() == expected);
    QCOMPARE(prompts.shown, QStringList{"The serial configuration of dev1 will be overridden by the serial "
                                        "configuration of the OVOXAL02!"});
}

void TestVoxAl02Form::addedDevicesAreDuplicatesUntilCancel()
{
    Line l;
    l.addDevice(1, 1, serialCfg(line(9600, 2, 0, 1)));
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    // Attached once the form is built, so it records the changes made from here on and not the
    // state found on opening.
    QSignalSpy duplicates(form.moduleList(), &MyModbusModuleListWidget::duplicateState);
    QVERIFY(okEnabled(form));

    // the line is changed before the devices are added: they take the new rate
    child<QComboBox>(form, "comboBoxBaudeRate")->setCurrentText(QStringLiteral("19200"));
    // Both new devices start with slave ID 0 and therefore clash with each other, while the stored
    // one has ID 1 and stays unmarked. One added device alone would not make a duplicate.
    addDevice(form, QBaseModuleDefs::TypeModbus);
    addDevice(form, QBaseModuleDefs::TypeModbus);
    QCOMPARE(duplicates.last().first().toBool(), true);
    QVERIFY(!okEnabled(form));
    QCOMPARE(deviceList(form)->count(), 3);
    // The stored device has number 1 and the new ones 2 and 3, so they take rows 1 and 2. Both
    // sides of a clash are marked, not just the later one.
    for (int row : {1, 2}) {
        QListWidgetItem *item = deviceList(form)->item(row);
        QCOMPARE(item->foreground().color(), QColor(Qt::red));
        QCOMPARE(item->toolTip(), QStringLiteral("A ModBus device with a duplicated slave ID has been detected!"));
        QVERIFY(item->text().endsWith(QStringLiteral(" (ID: 0 @ 19200-8N1)")));
    }
    QVERIFY(deviceList(form)->item(0)->toolTip().isEmpty());

    // Cancel has to leave no trace: the pending list is emptied, the serial number stays free in
    // the installation and the interface keeps its one child.
    form.reject();
    QVERIFY(form.moduleList()->addedModules().isEmpty());
    QVERIFY(!l.f.oif().getModuleBySerial(kGeneric + 2));
    QCOMPARE(l.iface->getChildList().size(), 1);
}

void TestVoxAl02Form::cancelKeepsEditedDevicesOnTheirLine_data()
{
    QTest::addColumn<bool>("deviceAccepted");
    QTest::addColumn<quint16>("slaveIdAfterCancel");
    QTest::newRow("device dialog cancelled") << false << quint16(3);
    // what the device dialog accepted is the device's: only the line goes back
    QTest::newRow("device dialog accepted") << true << quint16(7);
}

// Editing a device puts it on the line currently chosen in the form, even though that line is not
// yet accepted. Cancelling the form must then put the device back on the stored line, 19200-8E1,
// without undoing a slave ID that the device's own dialog accepted.
void TestVoxAl02Form::cancelKeepsEditedDevicesOnTheirLine()
{
    QFETCH(bool, deviceAccepted);
    QFETCH(quint16, slaveIdAfterCancel);
    const MyModbusComConfigItem stored = serialCfg(line(19200, 2, 2, 1));
    Line l(line(19200, 2, 2, 1));
    auto *device = l.addDevice(1, 3, stored);
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    form.show();

    // a rate chosen but not accepted: the device edited meanwhile is shown on it
    child<QComboBox>(form, "comboBoxBaudeRate")->setCurrentText(QStringLiteral("9600"));
    deviceList(form)->setCurrentRow(0);
    // Armed before the click, because the checks straight after the click rely on the device
    // dialog having opened and closed by then.
    whenShown<MyModbusModuleForm>(&form, [deviceAccepted](MyModbusModuleForm *dialog) {
        if (!deviceAccepted)
            return dialog->reject();
        child<QSpinBox>(*dialog, "spinBoxSlaveId")->setValue(7);
        dialog->accept();
    });
    child<QPushButton>(form, "pbEditModule")->click();
    QCOMPARE(prompts.shown, QStringList{"The serial configuration of dev1 will be overridden by the serial "
                                        "configuration of the OVOXAL02!"});
    // The device's current slave ID is filled in, so the line fits both rows: ID 3 after a
    // cancelled device dialog, ID 7 after an accepted one. The rate is the chosen 9600, not the
    // stored 19200.
    QVERIFY(deviceList(form)->item(0)->text().endsWith(QStringLiteral(" (ID: %1 @ 9600-8E1)").arg(device->getSlaveId())));

    form.reject();
    QVERIFY(device->getModbusParam()->getComConfig() == stored);
    QCOMPARE(device->getSlaveId(), slaveIdAfterCancel);
    QCOMPARE(l.iface->getParam().getSerialConfig().getBaudrate(), 19200);
}

void TestVoxAl02Form::deviceDialogCountsTheListsDevices_data()
{
    QTest::addColumn<bool>("otherIsDeleted");
    QTest::addColumn<bool>("accepted");
    // 95 registers of a device added in this dialog, 2 more asked for
    QTest::newRow("device added, not yet applied") << false << false;
    // the 95 registers of a device deleted in this dialog are going
    QTest::newRow("device deleted, not yet applied") << true << true;
}

// Checks that the register limit is counted over the devices in the list, not those in the
// installation. With a pending device holding 95, two more make 97, over the 96 of an interface,
// and are refused. With the 95 on a device marked for deletion, the same two fit.
void TestVoxAl02Form::deviceDialogCountsTheListsDevices()
{
    QFETCH(bool, otherIsDeleted);
    QFETCH(bool, accepted);
    Line l;
    MyGenModbusModule *initial = otherIsDeleted ? l.addDevice(1, 1, serialCfg(line(9600, 2, 0, 1))) : nullptr;
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    form.show();
    // The device that holds the 95 registers is either the stored one, which stays in the
    // installation although its row is gone, or the one just added. The pointer is valid in both
    // cases until the form is closed.
    QBaseModule *other = initial;
    if (otherIsDeleted) {
        deviceList(form)->setCurrentRow(0);
        child<QPushButton>(form, "pbDeleteModule")->click();
    } else {
        addDevice(form, QBaseModuleDefs::TypeModbus);
        other = form.moduleList()->addedModules().last();
    }
    for (int i = 0; i < 95; ++i)
        MyOifManagerTestAccess::createDynamicIo(*other, QBaseIoDefs::TypeTorIo, quint16(i));
    // This is the device that gets edited. It comes last in addedModules(), and its row is 0 when
    // the other was deleted and 1 when the other is still listed.
    addDevice(form, QBaseModuleDefs::TypeModbus);
    QBaseModule *device = form.moduleList()->addedModules().last();
    deviceList(form)->setCurrentRow(otherIsDeleted ? 0 : 1);
    QCOMPARE(deviceList(form)->count(), otherIsDeleted ? 1 : 2);
    // Drops the question asked by the deletion, so that the check at the end sees just what the
    // device dialog showed.
    prompts.shown.clear();

    int result = -1;
    whenShown<MyModbusModuleForm>(&form, [&result](MyModbusModuleForm *dialog) {
        // Two IOs are asked for because one would still fit: 95 + 1 is exactly 96.
        for (int i = 0; i < 2; ++i)
            child<QPushButton>(*dialog->ioListWidget(QBaseIoDefs::TypeTorIo), "pbAdd")->click();
        clickButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
        result = dialog->result();
        // A refused OK leaves the device dialog open, and it must be closed here or the click that
        // opened it would not return.
        if (result != QDialog::Accepted)
            dialog->reject();
    });
    child<QPushButton>(form, "pbEditModule")->click();
    QCOMPARE(result == QDialog::Accepted, accepted);
    // A refusal is all or nothing: the device ends with no IO at all, not with the single one that
    // would have fitted.
    QCOMPARE(device->getIoCount(), accepted ? 2 : 0);
    QCOMPARE(prompts.shown.contains(
                 QStringLiteral("The maximum number of ModBus registers is reached. Unable to add these registers !")),
             !accepted);
}

// Numbers are counted per type. The HVAC device gets number 1 although a generic device already
// has 1, and the generic ones continue with 2 and 3. addedModules() keeps the order of adding,
// whereas the list is sorted by serial number.
void TestVoxAl02Form::newSerialsTakeTheLowestFreeNumber()
{
    Line l;
    l.addDevice(1, 1, serialCfg(line(9600, 2, 0, 1)));
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    addDevice(form, QBaseModuleDefs::TypeModbusHvac);
    addDevice(form, QBaseModuleDefs::TypeModbus);
    addDevice(form, QBaseModuleDefs::TypeModbus);
    QList<quint32> serials;
    for (QBaseModule *m : form.moduleList()->addedModules())
        serials << m->getSerial();
    // 4076863489 is 243 * 16777216 + 1, that is type 243 in the top byte and number 1. The literal
    // pins the real value, which a sum built from the same constants would not do.
    QCOMPARE(serials, (QList<quint32>{4076863489u, kGeneric + 2, kGeneric + 3}));
    QCOMPARE(kHvac + 1, 4076863489u);
    // the list shows them by serial, the generic ones first
    QCOMPARE(deviceList(form)->item(3)->data(Qt::UserRole).value<QBaseModule *>()->getSerial(), 4076863489u);
    form.reject();
}

// A number freed by a pending deletion may be given to a new device while the old one is still in
// the installation. On OK the deletion therefore has to be applied before the addition, or two
// modules would carry the same serial number.
void TestVoxAl02Form::removedSerialIsReusedAndAppliedInOrder()
{
    Line l;
    MyGenModbusModule *old = l.addDevice(1, 1, serialCfg(line(9600, 2, 0, 1)));
    for (int i = 0; i < old->getIoCount(); ++i)
        l.f.oif().getHouseLayout().addObject(old->getIo(i), 0);
    RecordingPrompts prompts;   // answers Yes to the removal
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    deviceList(form)->setCurrentRow(0);
    child<QPushButton>(form, "pbDeleteModule")->click();
    QCOMPARE(prompts.shown, QStringList{"Do you really want to remove this module ?"});
    QCOMPARE(deviceList(form)->count(), 0);
    QVERIFY(l.f.oif().getModuleBySerial(kGeneric + 1) == old);   // still there until OK

    addDevice(form, QBaseModuleDefs::TypeModbus);
    // value(0) yields null on an empty list, so a missing device fails the next check instead of
    // stopping the program.
    QBaseModule *fresh = form.moduleList()->addedModules().value(0);
    QVERIFY(fresh && fresh != old);
    QCOMPARE(fresh->getSerial(), kGeneric + 1);

    {
        // the removed device leaves through the installation's changes
        MyOifChanges::Witness witness;
        clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
        QCOMPARE(witness.done(QStringLiteral("delete")), QList<quint32>{kGeneric + 1});
    }
    // The object created in the dialog is itself what joins the installation, not a copy, so
    // pointers to it stay good after OK. Both directions are checked: the interface lists it as a
    // child, and it names the interface as its parent.
    QVERIFY(l.f.oif().getModuleBySerial(kGeneric + 1) == fresh);
    QCOMPARE(l.iface->getChildList().values(), QList<QBaseModule *>{fresh});
    QVERIFY(fresh->getParent().second == l.iface);
    VERIFY_NO_DANGLING_REFERENCES(l.f.oif());
}

// Crosses two kinds of use, a scene group and a link, with two moments, before the form opens and
// between the deletion and OK. The last column is how the user is named in the tooltip and in the
// refusal.
void TestVoxAl02Form::usedDeviceStaysNamingItsUser_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("usedOnceMarked");
    QTest::addColumn<QString>("named");
    const QString group = QStringLiteral("scene group \"Hall\"");
    const QString link = QStringLiteral("link 0 of Module OKEW08 [3] IO 0 \"Input KEW8 1\"");
    QTest::newRow("a group, at the delete") << "group" << false << group;
    QTest::newRow("a link to it, at the delete") << "link" << false << link;
    // something came to use it between the delete and OK
    QTest::newRow("a group, at OK") << "group" << true << group;
    QTest::newRow("a link to it, at OK") << "link" << true << link;
}

// The device another object uses stays, and the box names that object.
void TestVoxAl02Form::usedDeviceStaysNamingItsUser()
{
    QFETCH(QString, user);
    QFETCH(bool, usedOnceMarked);
    QFETCH(QString, named);
    Line l;
    // an air conditioner's device has its IOs from the start
    constexpr quint32 hvac = quint32(QBaseModuleDefs::TypeModbusHvac) << 24;
    auto *device = l.addDevice<MyAircoModbusModule>(1, 1, serialCfg(line(9600, 2, 0, 1)), hvac);
    QVERIFY(device->getIoCount() > 0);
    QBaseIo *io = device->getIo(0);
    // Makes the use on demand, so the same code can run before the form opens or after the device
    // is marked. It returns false if the module or the link could not be created, which would
    // otherwise let the test go on with an unused device.
    const auto use = [&] {
        if (user == "group") {
            auto *hall = new QAmbGroupObj;
            hall->setName(QStringLiteral("Hall"));
            hall->addIo(io);
            l.f.oif().appendAmbGroup(hall);
            return true;
        }
        QBaseModule *keys = l.f.addModule(QBaseModuleDefs::TypeOkew08, 3, QVersionNumber(1));
        QBaseLink *link = keys ? l.f.oif().CreateNewLinkItem(keys->getIo(0), io) : nullptr;
        // Adds the link to the source IO just when it is not in that list yet, so that it is not
        // entered twice.
        if (link && !keys->getIo(0)->getLinkList().contains(link))
            keys->getIo(0)->addLink(link, false);
        return link != nullptr;
    };
    if (!usedOnceMarked)
        QVERIFY(use());
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    deviceList(form)->setCurrentRow(0);
    // a use there as the dialog opens locks the delete button, which names it
    const auto *deleteButton = child<QPushButton>(form, "pbDeleteModule");
    // A use that is already there shows at once in the button, disabled and with the reason as its
    // tooltip. One made later cannot be known yet, so the button is enabled and has no tooltip.
    const bool locked = !usedOnceMarked;
    QCOMPARE(deleteButton->isEnabled(), !locked);
    QCOMPARE(deleteButton->toolTip(),
             locked ? QStringLiteral("This device can not be removed as it is still in use!\nIt is used by:\n") + named
                    : QString());
    // the button of a device in use is disabled: the Delete key still asks
    QTest::keyClick(deviceList(form), Qt::Key_Delete);
    const QString refusal = QStringLiteral("This module can not be removed as it is still used in application\n"
                                           "It is used by:\n")
                            + named;
    // With a late use, the Delete key gets the normal question, answered Yes, and the use is
    // looked for again on OK. The list is cleared in between, so both paths end with the refusal
    // as the single box.
    if (usedOnceMarked) {
        QCOMPARE(prompts.shown, QStringList{"Do you really want to remove this module ?"});
        QVERIFY(use());
        prompts.shown.clear();
        clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    }
    QCOMPARE(prompts.shown, QStringList{refusal});
    QVERIFY(l.f.oif().getModuleBySerial(hvac + 1) == device);
    VERIFY_NO_DANGLING_REFERENCES(l.f.oif());
}

// The interface holds at most 64 devices. The Line is filled to that number with distinct slave
// IDs, so the limit is the one thing in the way of adding another.
void TestVoxAl02Form::interfaceLimitRefusesNewDevices()
{
    Line l;
    for (quint32 n = 1; n <= 64; ++n)
        l.addDevice(n, quint16(n), serialCfg(line(9600, 2, 0, 1)));
    QTemporaryDir dir;
    RecordingPrompts prompts;
    prompts.files << writeFile(dir, QStringLiteral("pump.json"), json(Descriptions::generic()));
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);

    addDevice(form, QBaseModuleDefs::TypeModbus);
    child<QPushButton>(form, "pbImportJson")->click();
    const QString limit = QStringLiteral("The maximum number of ModBus devices is reached for this interface!");
    // the import meets the limit first, then says the device was refused
    QCOMPARE(prompts.shown.mid(0, 2), (QStringList{limit, limit}));
    // Importing reports twice, the limit and then the file that could not be used. value(2) gives
    // an empty string if the second box is missing, so the comparison fails without reading past
    // the end.
    QCOMPARE(prompts.shown.value(2), QStringLiteral("Unable to create Orvanta module from ") + dir.filePath("pump.json")
                                         + QStringLiteral(" : Unable to create the generic module!"));
    QVERIFY(form.moduleList()->addedModules().isEmpty());

    // a removal, not yet applied, makes room for one
    deviceList(form)->setCurrentRow(10);
    child<QPushButton>(form, "pbDeleteModule")->click();
    addDevice(form, QBaseModuleDefs::TypeModbus);
    QCOMPARE(form.moduleList()->addedModules().size(), 1);
    form.reject();
}

// Serial devices share one cable, so the same slave ID clashes even when their line settings
// differ. Over TCP, host, port and ID all have to match. A device without settings shows its ID
// alone, with no "@" part.
void TestVoxAl02Form::itemSuffixesAndDuplicateRule_data()
{
    QTest::addColumn<MyModbusComConfigItem>("cfgA");
    QTest::addColumn<int>("idA");
    QTest::addColumn<MyModbusComConfigItem>("cfgB");
    QTest::addColumn<int>("idB");
    QTest::addColumn<QString>("suffixA");
    QTest::addColumn<bool>("duplicate");

    const MyModbusComConfigItem l8n2 = serialCfg(line(9600, 2, 0, 2));
    // Plain string literals can fill a QString column: Qt Test stores a const char * given to a
    // row as a QString.
    QTest::newRow("serial, other ids") << l8n2 << 12 << l8n2 << 13 << " (ID: 12 @ 9600-8N2)" << false;
    QTest::newRow("serial, same id") << l8n2 << 12 << serialCfg(line(19200, 1, 2, 3)) << 12
                                     << " (ID: 12 @ 9600-8N2)" << true;
    QTest::newRow("tcp, same id, other hosts")
        << tcpCfg("192.168.1.50", 502) << 1 << tcpCfg("192.168.1.51", 502) << 1 << " (ID: 1 @ tcp://192.168.1.50:502)"
        << false;
    QTest::newRow("tcp, same id, other ports")
        << tcpCfg("192.168.1.50", 502) << 1 << tcpCfg("192.168.1.50", 1502) << 1
        << " (ID: 1 @ tcp://192.168.1.50:502)" << false;
    QTest::newRow("tcp, same id, same host and port")
        << tcpCfg("192.168.1.50", 502) << 1 << tcpCfg("192.168.1.50", 502) << 1
        << " (ID: 1 @ tcp://192.168.1.50:502)" << true;
    QTest::newRow("no settings") << MyModbusComConfigItem() << 7 << l8n2 << 8 << " (ID: 7)" << false;
}

void TestVoxAl02Form::itemSuffixesAndDuplicateRule()
{
    QFETCH(MyModbusComConfigItem, cfgA);
    QFETCH(int, idA);
    QFETCH(MyModbusComConfigItem, cfgB);
    QFETCH(int, idB);
    QFETCH(QString, suffixA);
    QFETCH(bool, duplicate);

    Line l;
    auto *a = l.addDevice(1, quint16(idA), cfgA);
    l.addDevice(2, quint16(idB), cfgB);
    RecordingPrompts prompts;
    // a network module's list: no line imposed on the devices
    MyModbusModuleListWidget list(nullptr, l.iface, tcpCfg("10.0.0.1", 502), l.iface->getChildList().values(),
                                  l.f.engine());
    // Row 0 is device number 1, whose text must be its description followed directly by the
    // suffix. The colour is checked on row 1, the other device of the pair.
    QCOMPARE(deviceList(list)->item(0)->text(), a->getModuleDescription(false, false) + suffixA);
    QCOMPARE(list.hasDuplicate(), duplicate);
    QCOMPARE(deviceList(list)->item(1)->foreground().color() == QColor(Qt::red), duplicate);
}

// A device a touch screen's own layout shows is deleted on OK all the same:
// the screen loses its IO and the installer is told which screen did.
void TestVoxAl02Form::deviceOnAScreenGoesTold()
{
    Line l;
    MyGenModbusModule *device = l.addDevice(1, 1, serialCfg(line(9600, 2, 0, 1)));
    QBaseIo *io = MyOifManagerTestAccess::createDynamicIo(*device, QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(io);
    auto *screen = QBaseModule::make<QOkvo02Module>((50u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
    l.f.oif().addModule(screen);
    // Gives the screen a layout of its own, which is the one the IO is then added to.
    screen->setUseDefaultLayout(false);
    screen->getHouseLayout()->addObject(io, 0);
    const int shown = screen->getHouseLayout()->getNumberOfObjects();
    // The serial number and the expected message are taken now, because the device no longer
    // exists after OK and could not be asked for them.
    const quint32 serial = device->getSerial();
    const QString told = QStringLiteral("%1 was also taken off the layout of:\n%2")
                             .arg(device->getModuleDescription(false, false), screen->getModuleDescription(false, false));
    RecordingPrompts prompts;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    deviceList(form)->setCurrentRow(0);
    QVERIFY(child<QPushButton>(form, "pbDeleteModule")->isEnabled());
    child<QPushButton>(form, "pbDeleteModule")->click();
    QVERIFY(!prompts.shown.contains(told));
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(!l.f.oif().getModuleBySerial(serial));
    QCOMPARE(screen->getHouseLayout()->getNumberOfObjects(), shown - 1);
    VERIFY_NO_DANGLING_REFERENCES(l.f.oif());
    // filter() keeps the texts that contain the phrase, so the deletion question does not disturb
    // the check, while a second notice about the screen would make it fail.
    QCOMPARE(prompts.shown.filter(QStringLiteral("taken off")), QStringList{told});
}

void TestVoxAl02Form::deleteAsksAndKeepsUsedDevices()
{
    Line l;
    l.addDevice(1, 1, serialCfg(line(9600, 2, 0, 1)));
    RecordingPrompts prompts;
    // Answering No must leave the row in place. The button is also checked on both sides of the
    // selection: with no row chosen there is nothing to delete, so it is disabled.
    prompts.answer = QMessageBox::No;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    QVERIFY(!child<QPushButton>(form, "pbDeleteModule")->isEnabled());
    deviceList(form)->setCurrentRow(0);
    QVERIFY(child<QPushButton>(form, "pbDeleteModule")->isEnabled());
    child<QPushButton>(form, "pbDeleteModule")->click();
    QCOMPARE(deviceList(form)->count(), 1);

    // an added device deleted again is gone at once; Cancel has nothing to undo
    prompts.answer = QMessageBox::Yes;
    addDevice(form, QBaseModuleDefs::TypeModbus);
    // Row 1 is the device just added, after the stored one in row 0. Its deletion is not held back
    // until OK, because it never reached the installation: it leaves addedModules() straight away.
    deviceList(form)->setCurrentRow(1);
    QTest::keyClick(deviceList(form), Qt::Key_Delete);
    QCOMPARE(deviceList(form)->count(), 1);
    QVERIFY(form.moduleList()->addedModules().isEmpty());
    form.reject();
    QCOMPARE(l.iface->getChildList().size(), 1);

    // a device deleted and kept deleted by OK leaves through the installation's changes
    DoorWatch watch(l.f.oif());
    QCOMPARE(l.iface->getChildList().size(), 1);
    // The child list is keyed by serial number, so the key identifies the device after the object
    // itself is gone.
    const quint32 serial = l.iface->getChildList().constBegin().key();
    VoxAl02Form again(nullptr, l.f.engine(), l.iface);
    deviceList(again)->setCurrentRow(0);
    child<QPushButton>(again, "pbDeleteModule")->click();
    clickButton(again, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(!l.f.oif().getModuleBySerial(serial));
    QVERIFY2(watch.goneRound().isEmpty(), qPrintable(watch.goneRound().join(", ") + " freed round the installation's changes"));
    QCOMPARE(watch.witness.done(QStringLiteral("delete")), QList<quint32>{serial});
}

// The test button opens the live test for the selected device. With no row selected it still
// opens, on the interface's own line and with slave ID 0.
void TestVoxAl02Form::testButtonOpensTheLiveTest()
{
    Line l(line(19200, 2, 2, 1));
    l.addDevice(1, 9, serialCfg(line(19200, 2, 2, 1)));
    RecordingPrompts prompts;
    QList<QPair<MyModbusComConfigItem, quint16>> opened;
    QBaseModule *testedInterface = nullptr;
    // The replacement captures local variables by reference, so it must not outlive this function.
    MyModbusOpeners::setLiveTest([&](QWidget *, MyTreatComPc *, QBaseModule *iface,
                                     const MyModbusComConfigItem &cfg, quint16 slaveId) {
        testedInterface = iface;
        opened.append({cfg, slaveId});
    });
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    child<QPushButton>(form, "pbTest")->click();
    deviceList(form)->setCurrentRow(0);
    child<QPushButton>(form, "pbTest")->click();
    // Restored before the checks, since a failing QCOMPARE returns from the function at once and
    // would leave the replacement installed with references to dead variables.
    MyModbusOpeners::setLiveTest(nullptr);

    QCOMPARE(opened.size(), 2);
    QVERIFY(testedInterface == l.iface);
    QCOMPARE(opened[0].second, quint16(0));
    QVERIFY(opened[0].first == serialCfg(line(19200, 2, 2, 1)));
    QCOMPARE(opened[1].second, quint16(9));
    form.reject();
}

// A row gives a file's content and the text expected after its path. The two limits are each
// exceeded by one: 257 IOs against 256 and 97 registers against 96. With 257 relays both are
// exceeded, and the IO limit is the one reported.
void TestVoxAl02Form::importRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");   // after the path

    QTest::newRow("battery") << json(Descriptions::header("Pack", "Battery"))
                             << " : The battery ModBus device type is not handled for now!";
    QTest::newRow("heat pump") << json(Descriptions::header("Pump", "HeatPump"))
                               << " : The heat pump ModBus device type is not handled for now!";
    QTest::newRow("unknown type") << json(Descriptions::header("Thing", "Toaster"))
                                  << " : Unexpected ModBus device type from JSON!\nUnable to convert ModBus device "
                                     "type (Toaster) !";
    QTest::newRow("reader refuses") << json(Descriptions::edited(Descriptions::airco(), "name"))
                                    << " : Unable to extract the ModBus device!\n";
    QTest::newRow("more IOs than a device can hold")
        << json(relays(257)) << " : The device has 257 IOs, more than the 256 IOs a ModBus device can hold!";
    QTest::newRow("more registers than the interface has")
        << json(relays(97))
        << " : The maximum number of ModBus registers is reached. Unable to add these registers !\n"
           "The device needs 97 ModBus registers; 96 of the 96 of the interface are free.";
}

void TestVoxAl02Form::importRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    Line l;
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("device.json"), content);
    RecordingPrompts prompts;
    // Paths are handed out in the order given, one per press of the import button.
    prompts.files << path;
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    child<QPushButton>(form, "pbImportJson")->click();
    QCOMPARE(prompts.shown.size(), 1);
    // Only the beginning is compared, because for a description the reader refuses, the reader's
    // own explanation may follow the expected text.
    QVERIFY2(prompts.shown[0].startsWith(QStringLiteral("Unable to create Orvanta module from ") + path + expected),
             qPrintable(prompts.shown[0]));
    QVERIFY(form.moduleList()->addedModules().isEmpty());
    QCOMPARE(deviceList(form)->count(), 0);

    // not JSON, a name given twice (the parser would lose the first
    // array's memory), and no file at all
    prompts.shown.clear();
    // The form stays open after a refusal, so the same one is used for three more files, and the
    // boxes come in the order of the paths. missing.json is never written, which makes opening it
    // fail.
    prompts.files << writeFile(dir, QStringLiteral("broken.json"), "{\"name\": ")
                  << writeFile(dir, QStringLiteral("twice.json"), "{\"simulRegs\": [1], \"simulRegs\": [], \"name\": \"x\"}")
                  << dir.filePath("missing.json");
    for (int i = 0; i < 3; ++i)
        child<QPushButton>(form, "pbImportJson")->click();
    QCOMPARE(prompts.shown.size(), 3);
    QVERIFY(prompts.shown[0].startsWith(QStringLiteral("Unable to parse ") + dir.filePath("broken.json") + " : "));
    // Byte 19 counts from zero and is the opening quote of the second "simulRegs": the brace is
    // byte 0, the first name with its quotes takes bytes 1 to 11, and its array closes at byte 16.
    QCOMPARE(prompts.shown[1], QStringLiteral("Unable to parse ") + dir.filePath("twice.json")
                                   + " : the name \"simulRegs\" is given twice in one object (at byte 19)");
    QVERIFY(prompts.shown[2].startsWith(QStringLiteral("Unable to open ") + dir.filePath("missing.json") + " : "));
    form.reject();
}

// Follows an imported device from the pending list into the installation. The description decides
// its class, slave ID, IOs and Lua items, while the interface decides its line.
void TestVoxAl02Form::importedAircoJoinsOnOk()
{
    Line l(line(19200, 2, 2, 1));
    QTemporaryDir dir;
    RecordingPrompts prompts;
    prompts.files << writeFile(dir, QStringLiteral("split.json"), json(Descriptions::airco()));
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    child<QPushButton>(form, "pbImportJson")->click();

    // the description's own line (9600, odd) gives way to the interface's
    QCOMPARE(prompts.shown, QStringList{"The serial configuration of Split will be overridden by the serial "
                                        "configuration of the OVOXAL02!"});
    QCOMPARE(form.moduleList()->addedModules().size(), 1);
    // The cast proves that the import chose the HVAC class from the description, not a generic
    // device with an HVAC serial number.
    auto *device = dynamic_cast<MyAircoModbusModule *>(form.moduleList()->addedModules().first());
    QVERIFY(device);
    QCOMPARE(device->getSerial(), kHvac + 1);
    QVERIFY(!l.f.oif().getModuleBySerial(kHvac + 1));   // only on OK

    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    // Same pointer as before OK, so the imported object itself was handed over together with
    // everything read from the file.
    QVERIFY(l.f.oif().getModuleBySerial(kHvac + 1) == device);
    QCOMPARE(device->getSlaveId(), quint16(12));
    QCOMPARE(device->getIoCount(), 4);
    QCOMPARE(device->getLuaModbusItemList().size(), 6);
    QVERIFY(device->getModbusParam()->getComConfig() == serialCfg(line(19200, 2, 2, 1)));
    QCOMPARE(l.iface->getChildList().values(), QList<QBaseModule *>{device});
    VERIFY_NO_DANGLING_REFERENCES(l.f.oif());
}

// Registers of pending devices count too. After 60 are taken, 96 - 60 = 36 are free: 40 are
// refused, and 36 fit exactly. The last import also shows that the refused one reserved nothing.
void TestVoxAl02Form::importCountsTheRegistersOfDevicesNotYetApplied()
{
    Line l;
    QTemporaryDir dir;
    RecordingPrompts prompts;
    prompts.files << writeFile(dir, QStringLiteral("sixty.json"), json(relays(60)))
                  << writeFile(dir, QStringLiteral("forty.json"), json(relays(40)))
                  << writeFile(dir, QStringLiteral("thirtysix.json"), json(relays(36)));
    VoxAl02Form form(nullptr, l.f.engine(), l.iface);
    child<QPushButton>(form, "pbImportJson")->click();
    QCOMPARE(form.moduleList()->addedModules().size(), 1);
    // Removes anything the first import showed, so the size check below counts the refusal alone.
    prompts.shown.clear();
    child<QPushButton>(form, "pbImportJson")->click();
    QCOMPARE(form.moduleList()->addedModules().size(), 1);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.shown.first().endsWith(
                 "The device needs 40 ModBus registers; 36 of the 96 of the interface are free."),
             qPrintable(prompts.shown.first()));
    // what is left fits exactly
    child<QPushButton>(form, "pbImportJson")->click();
    QCOMPARE(form.moduleList()->addedModules().size(), 2);
    form.reject();
}

// Every text of the device list is offered to translators as it is looked
// up (the import button's text with its disambiguation, the HVAC entry with
// a translator's comment), and "Add" shows the program's own picture even
// where the desktop's theme has one of that name.
void TestVoxAl02Form::listTextsAreOfferedAsLookedUp()
{
    TranslationSource ts;
    QVERIFY(ts.load(QStringLiteral(TRANSLATION_SOURCE)));
    QTemporaryDir themes;
    // Builds a minimal icon theme on disk with a list-add picture of its own. That reproduces a
    // desktop whose theme offers the name, whatever the machine running the test has installed.
    QVERIFY(QDir().mkpath(themes.path() + "/fake/16x16/actions"));
    QFile index(themes.path() + "/fake/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=fake\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(themes.path() + "/fake/16x16/actions/list-add.png"));
    // The search paths and the theme name belong to the whole program, so both are saved here and
    // put back once the list has been built.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("fake"));
    // Without this the icon check below would prove nothing: the theme must really offer list-add
    // for it to matter that the button does not take it.
    QVERIFY(QIcon::hasThemeIcon(QStringLiteral("list-add")));

    LookupRecorder recorder;
    // Installed before the list is created, because the texts are looked up while the widget is
    // being built.
    QCoreApplication::installTranslator(&recorder);
    Line l;
    QIcon addIcon;
    {
        // The list lives in its own block, so the icon is copied out, which stays valid after the
        // button is destroyed. The recorder is removed after that.
        MyModbusModuleListWidget list(nullptr, l.iface, tcpCfg("10.0.0.1", 502), {}, l.f.engine());
        addIcon = list.findChild<QPushButton *>(QStringLiteral("pushButtonAddModule"))->icon();
    }
    QCoreApplication::removeTranslator(&recorder);
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
    // An icon taken from a theme reports its name, so an empty name means the picture came from
    // elsewhere. The pixel comparison then confirms that it is the program's own, with both images
    // converted to one format so that a difference in format does not count.
    QVERIFY(addIcon.name().isEmpty());
    QCOMPARE(addIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
             QIcon(QStringLiteral(":/PrgIcons/AddIco")).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32));

    const QList<LookupRecorder::Lookup> lookups = recorder.in({QStringLiteral("MyModbusModuleListWidget")});
    // An empty list would let the loop below pass without checking a single text.
    QVERIFY(!lookups.isEmpty());
    for (const LookupRecorder::Lookup &lookup : lookups)
        QVERIFY2(ts.offers(lookup.context, lookup.source, lookup.disambiguation),
                 qPrintable(lookup.source + " / " + lookup.disambiguation));
    const QString context = QStringLiteral("MyModbusModuleListWidget");
    QVERIFY(ts.offers(context, "Import device from JSON file", "Keep it as short as possible"));
    QVERIFY(ts.offers(context, "HVAC module"));
    QCOMPARE(ts.translatorComment(context, "HVAC module"),
             QStringLiteral("HVAC means 'Heating, Ventilation and Air Conditioning'"));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include has
// to follow because the class with Q_OBJECT is declared in a .cpp file, so its generated code is
// compiled in here.
QTEST_MAIN(TestVoxAl02Form)
#include "tst_voxal02form.moc"
