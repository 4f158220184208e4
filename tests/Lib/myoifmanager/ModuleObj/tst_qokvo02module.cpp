/*
 * Exercises QOkvo02Module, one class that serves two models told apart by the type code 50 or 55.
 * Each test builds its own modules, so no module state passes between tests; the one shared step
 * is the meta type registration that Qt Test runs first. Helpers in the unnamed namespace build
 * status messages and reduce answers to their keys, so a status goes into a module and comes back
 * as a list of index and value pairs. The remaining tests pin down the IO table, the parameter
 * record, the file transfer targets and the sensor and clock layouts.
 */
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvideoio.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myparamrecordio.h"
#include "ModuleObj/qokvo02module.h"
#include "ModuleObj/tmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamokvo.h"
#include "Tools/myovenum.h"
#include "logcapture.h"
#include "ovbytes.h"

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// _data, which supplies its rows. Renaming one of such a pair without the other breaks the link.
class TestQOkvo02Module : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void modelFromSerial_data();
    void modelFromSerial();
    void modelFromRecord();
    void ioLayout();
    void ioOfKind_data();
    void ioOfKind();
    void ledPairs();
    void statusUpdate();
    void statusData();
    void versionsAndVirtual();
    void parameterRecord();
    void fileList();
    void sensorLayoutRemoval();
    void clockLayoutRemovesEveryCopy();
};

namespace {
// The top byte of a serial is the model code and the low 24 bits are the module number, here
// 0x1234 for both, so the two constants differ in model only.
constexpr quint32 kOkvo02 = (50u << 24) | 0x1234;
constexpr quint32 kOkvo04 = (55u << 24) | 0x1234;

// The kind picks a group of IOs when a module is asked for its status; the updates in these tests
// pass 0. Each value is a pair of IO index and QVariant.
MyStatusData status(quint32 address, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setAddress(address);
    s.setStatusType(kind);
    s.setValueList(values);
    return s;
}

// An input takes its state as this event struct wrapped in a QVariant and refuses a plain bool,
// which statusUpdate checks.
QVariant push(int pushStatus)
{
    MyOvEnum::InputPushStatusEvent e;
    e.status = MyOvEnum::InputPushStatus(pushStatus);
    e.flag = true;
    return QVariant::fromValue(e);
}

// Keeps the order of the entries, so comparing the result with a literal list checks the order of
// the answer as well as its content.
QList<int> keys(const MyStatusData &s)
{
    QList<int> k;
    for (const MyStatusData::Entry &e : s.getValueList())
        k << e.first;
    return k;
}
} // namespace

// Qt Test calls this slot once before the first test, so the types are registered before a status
// value is packed into a QVariant.
void TestQOkvo02Module::initTestCase() { MyOvEnum::registerMetaTypes(); }

void TestQOkvo02Module::modelFromSerial_data()
{
    QTest::addColumn<int>("highByte");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("logged");
    QTest::newRow("OKVO04") << 55 << 55 << false;
    QTest::newRow("OKVO02") << 50 << 50 << false;
    // A known code of some other model falls back to 50 silently, while 0xEE, which matches no
    // type, falls back to 50 and logs an error.
    QTest::newRow("another model") << 20 << 50 << false;
    QTest::newRow("no type code") << 0xEE << 50 << true;
}

void TestQOkvo02Module::modelFromSerial()
{
    QFETCH(int, highByte);
    QFETCH(int, type);
    QFETCH(bool, logged);
    // Puts the code in the top byte and 5 as module number: 55 gives 0x37000005.
    const quint32 serial = (quint32(highByte) << 24) | 5;
    // Has to exist before the module is built, because the message under test is logged during
    // construction.
    LogCapture log;
    LocalModule<QOkvo02Module> mHeld(serial, QVersionNumber(1), QVersionNumber(2, 1));
    QOkvo02Module &m = *mHeld;
    QCOMPARE(int(m.getModuleType()), type);
    QCOMPARE(m.getIoCount(), 25);
    QCOMPARE(log.containsPart(QStringLiteral("Error, Can not find a modtype matching the given serial")), logged);
    QBaseIo *at19 = m.getIo(19);
    QVERIFY(at19);
    // Index 19 is where the two models differ: type 55 has an IO of kind 31 there, type 50 a
    // placeholder of kind 11.
    QCOMPARE(int(at19->getTypeIo()), type == 55 ? 31 : 11);
    // Kind 0 means a lookup by plain IO index, and a placeholder found that way is answered with
    // null although getIo returns it.
    QCOMPARE(m.getIoOfKind(0, 19), type == 55 ? at19 : nullptr);
    QCOMPARE(m.getIoCountOfKind(31), type == 55 ? 1 : 0);
    // Of the 25 slots, 11 hold real IOs in both models: four inputs, four LEDs, the temperature
    // sensor, the IR sensor and the screen lock. That leaves 14 placeholders, or 13 when index 19
    // is in use.
    QCOMPARE(m.getIoCountOfKind(11), type == 55 ? 13 : 14);
}

void TestQOkvo02Module::modelFromRecord()
{
    // Declared ahead of the modules so that the record outlives them.
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, kOkvo04);
    OvBytes::putLe16(rec.bytes(), TModule::kTypeOffset, 55);
    LocalObjects local;
    QOkvo02Module &okvo04 = local.make<QOkvo02Module>(&rec, nullptr);
    QCOMPARE(int(okvo04.getModuleType()), 55);
    QCOMPARE(okvo04.getDefaultVersion(), QVersionNumber(0, 0, 0));
    // Only the type field changes; the serial in the record still has 55 in its top byte. The
    // second module coming out as 50 shows that the type field decides when building from a
    // record.
    OvBytes::putLe16(rec.bytes(), TModule::kTypeOffset, 50);
    QOkvo02Module &okvo02 = local.make<QOkvo02Module>(&rec, nullptr);
    QCOMPARE(int(okvo02.getModuleType()), 50);
    QVERIFY(okvo02.isUseDefaultLayout());
}

void TestQOkvo02Module::ioLayout()
{
    LocalObjects local;
    QOkvo02Module &m = local.make<QOkvo02Module>(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    // Collects the reported indexes; a size of 25 after the loop means that no two IOs share one.
    QSet<int> indexes;
    for (int i = 0; i < 25; ++i) {
        QBaseIo *io = m.getIo(i);
        QVERIFY2(io, qPrintable(QString::number(i)));
        QCOMPARE(int(io->getIoIndex()), i);
        indexes.insert(io->getIoIndex());
    }
    QCOMPARE(indexes.size(), 25);
    QVERIFY(!m.getIo(25));
    QVERIFY(!m.getIo(-1));
    QCOMPARE(m.getIo(0)->getName(), QStringLiteral("Input OKVO02 1"));
    QCOMPARE(m.getIo(13)->getName(), QStringLiteral("Output OKVO02 4"));
    QCOMPARE(m.getIo(4)->getName(), QStringLiteral("T° Sensor OKVO02"));
    QCOMPARE(m.getIo(5)->getName(), QStringLiteral("Ir Sensor OKVO02"));
    // The lock sits apart from the LEDs at 10 to 13, yet counts as the fifth output, so
    // getOutputIo(4) finds it and 5 is past the end.
    QBaseIo *lock = m.getIo(20);
    QCOMPARE(lock->getName(), QStringLiteral("Screen lock OKVO02"));
    QVERIFY(!lock->isDisplayable());
    QVERIFY(!lock->isRestoreAllowed());
    QVERIFY(!lock->isSimulationAllowed());
    QCOMPARE(m.getOutputIo(4), lock);
    QVERIFY(!m.getOutputIo(5));
    QCOMPARE(m.getSensorIo(0), m.getIo(4));
    QVERIFY(!m.getSensorIo(1));
    // The type index is the position among IOs of the same kind: the LEDs start at 10, so IO 12 is
    // number 2, and the lock, alone in its kind, is number 0.
    QCOMPARE(m.getIoTypeIndex(m.getIo(12)), 2);
    QCOMPARE(m.getIoTypeIndex(lock), 0);
    QCOMPARE(m.getIoTypeIndex(nullptr), -1);
    // Built with the lock's number 20 but without a module. The expected -1 shows that the IO
    // object itself must belong to the module, not just its number.
    QTorIo &foreign = local.make<QTorIo>(nullptr, 20);
    QCOMPARE(m.getIoTypeIndex(&foreign), -1);
    QCOMPARE(m.getParamTypeOv2(), 51);
}

// For kind 0 the index column is an IO index; for other kinds it is a position within that kind.
// So kind 10 with index 3 gives IO 13, the fourth LED, while kind 0 with index 12 gives IO 12.
void TestQOkvo02Module::ioOfKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ioIndex");   // -1: null
    QTest::newRow("placeholder index") << 0 << 7 << -1;
    QTest::newRow("past the end") << 0 << 25 << -1;
    QTest::newRow("negative") << 0 << -1 << -1;
    QTest::newRow("placeholders are not offered") << 11 << 0 << -1;
    // The inputs hold positions 0 to 3, so position 4 is the first one that must yield null.
    QTest::newRow("fifth input") << 2 << 4 << -1;
    QTest::newRow("fourth LED") << 10 << 3 << 13;
    QTest::newRow("LED by IO index") << 0 << 12 << 12;
    QTest::newRow("screen lock") << 1 << 0 << 20;
    QTest::newRow("IR") << 9 << 0 << 5;
    QTest::newRow("kind above 31") << 32 << 0 << -1;
}

void TestQOkvo02Module::ioOfKind()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, ioIndex);
    LocalModule<QOkvo02Module> mHeld(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &m = *mHeld;
    QBaseIo *io = m.getIoOfKind(quint32(kind), index);
    // A negative ioIndex stands for an expected null; it is kept out of getIo so that the
    // expectation does not rest on how getIo treats -1.
    if (ioIndex < 0)
        QVERIFY(!io);
    else
        QCOMPARE(io, m.getIo(ioIndex));
}

void TestQOkvo02Module::ledPairs()
{
    LocalObjects local;
    QOkvo02Module &m = local.make<QOkvo02Module>(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    // Same model with the next serial, so its IO 12 has the same index and kind as the one in m
    // but is another object.
    QOkvo02Module &other = local.make<QOkvo02Module>(kOkvo02 + 1, QVersionNumber(1), QVersionNumber(1));
    // Input and LED are paired at a distance of ten: input 2 belongs to LED 12, and the lookup
    // works in both directions.
    QCOMPARE(m.getLedIOInput(m.getIo(2)), m.getIo(12));
    QCOMPARE(m.getInputOfLedFollow(m.getIo(12)), m.getIo(2));
    // An LED of another module must not be matched by its index alone.
    QVERIFY(!m.getInputOfLedFollow(other.getIo(12)));
    QVERIFY(!m.getLedIOInput(m.getIo(5)));   // the IR input is no screen button
    QVERIFY(!m.getInputOfLedFollow(nullptr));
}

void TestQOkvo02Module::statusUpdate()
{
    LocalModule<QOkvo02Module> mHeld(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &m = *mHeld;
    // Set beforehand so that the later check proves that a status message clears the away flag.
    m.setAway(true);
    LogCapture log;
    // Four cases in one message: a valid push for input 0, a valid bool for LED 12, an int where
    // the lock at 20 needs a bool, and a value for the placeholder at 7. The answer lists just the
    // entries that changed something, 0 and 12, so a refused entry does not stop the others.
    MyStatusData answer = m.updateStatus(
        status(kOkvo02, 0, {{0, push(1)}, {12, QVariant(true)}, {20, QVariant(5)}, {7, QVariant(true)}}));
    QVERIFY(!m.isAway());
    QCOMPARE(keys(answer), (QList<int>{0, 12}));
    QCOMPARE(answer.getAddress(), kOkvo02);
    QVERIFY(log.containsPart(QStringLiteral("status must be a boolean")));
    QVERIFY(m.getIo(12)->isStatusOn());
    QCOMPARE(static_cast<QInputIo *>(m.getIo(0))->getPushStatus(), 1);

    // a state already known is no change
    answer = m.updateStatus(status(kOkvo02, 0, {{12, QVariant(true)}}));
    QVERIFY(answer.getValueList().isEmpty());
    // the screen lock takes a bool, the input a push event only
    answer = m.updateStatus(status(kOkvo02, 0, {{20, QVariant(true)}, {1, QVariant(true)}}));
    QCOMPARE(keys(answer), (QList<int>{20}));
    QVERIFY(log.containsPart(QStringLiteral("bad QVariant format")));
}

void TestQOkvo02Module::statusData()
{
    LocalObjects local;
    QOkvo02Module &okvo02 = local.make<QOkvo02Module>(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    // An unknown status type gives an empty message whose address is 0, not the module's own.
    QCOMPARE(okvo02.getStatusData(16).getAddress(), 0u);
    QVERIFY(okvo02.getStatusData(16).getValueList().isEmpty());
    // Type 2 selects the outputs, lock included, and type 1 the four push inputs without the IR
    // sensor at 5.
    QCOMPARE(keys(okvo02.getStatusData(2)), (QList<int>{10, 11, 12, 13, 20}));
    QCOMPARE(keys(okvo02.getStatusData(1)), (QList<int>{0, 1, 2, 3}));

    QOkvo02Module &okvo04 = local.make<QOkvo02Module>(kOkvo04, QVersionNumber(1), QVersionNumber(1));
    okvo04.updateStatus(status(kOkvo04, 0, {{19, QVariant::fromValue(MyOvEnum::DoorStationStatuses(0x11))}}));
    const MyStatusData all = okvo04.getStatusData(0);
    QCOMPARE(all.getStatusType(), 0);
    // The order is fixed: inputs, IR, outputs, then the temperature sensor and last the door
    // station at 19. The next check relies on it by reading the last entry.
    QCOMPARE(keys(all), (QList<int>{0, 1, 2, 3, 5, 10, 11, 12, 13, 20, 4, 19}));
    QCOMPARE(int(all.getValueList().last().second.value<MyOvEnum::DoorStationStatuses>()), 0x11);
    // fed back, each key finds its IO again and nothing is refused
    LogCapture log;
    // Guards the round trip: whatever getStatusData writes, updateStatus must accept in the same
    // value types.
    okvo04.updateStatus(all);
    QVERIFY(log.messages(QtWarningMsg).isEmpty());
}

void TestQOkvo02Module::versionsAndVirtual()
{
    LocalObjects local;
    QOkvo02Module &m = local.make<QOkvo02Module>(kOkvo02, QOkvo02Module::createVirtualVersion(), QVersionNumber(0, 0, 0));
    QVERIFY(m.isVirtualModule());
    QVERIFY(!m.isUpdatable());
    QVERIFY(!m.isFtpUpdatable());
    m.setSubVersion(QVersionNumber(3, 2));
    // A null version must not overwrite the known one, so 3.2 stays.
    m.setSubVersion(QVersionNumber());
    QCOMPARE(m.getDefaultVersion(), QVersionNumber(3, 2));
    QOkvo02Module &real = local.make<QOkvo02Module>(kOkvo02, QVersionNumber(4, 1), QVersionNumber(1));
    QVERIFY(real.isFtpUpdatable());
    QVERIFY(real.isIpModule());
}

void TestQOkvo02Module::parameterRecord()
{
    LocalModule<QOkvo02Module> mHeld(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &m = *mHeld;
    m.getParamOkvo()->setSpeakerVolume(44);
    STKVO_Param rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    // Byte 200 of the record holds the speaker volume; the test writes 66 there to tell a real
    // read from the 44 set earlier.
    QCOMPARE(OvBytes::getU8(rec.bytes(), 200), quint8(44));
    OvBytes::putU8(rec.bytes(), 200, 66);
    OvBytes::putLe16(rec.bytes(), 10, 3);
    {
        LogCapture log;
        // The third argument is the table version. With 0 the record is refused and the volume
        // must still be 44, so the check has to come before any field is copied.
        QVERIFY(!m.setParamFromStruct(char(51), qintptr(&rec), 0, nullptr));
        QVERIFY(log.containsPart(QStringLiteral("Can't test version of param table")));
        QCOMPARE(m.getParamOkvo()->getSpeakerVolume(), quint8(44));
    }
    // Table type 28 is not this module's; 51 is, the value getParamTypeOv2 reports.
    QVERIFY(!m.setParamFromStruct(char(28), qintptr(&rec), 1, nullptr));
    QVERIFY(m.setParamFromStruct(char(51), qintptr(&rec), 1, nullptr));
    QCOMPARE(m.getParamOkvo()->getSpeakerVolume(), quint8(66));
    // The 3 written at byte 10 has switched the module away from the default layout.
    QVERIFY(!m.isUseDefaultLayout());

    m.getParamOkvo()->setDhcp(false);
    m.getParamOkvo()->setIpv4Address(QHostAddress(QStringLiteral("10.0.0.9")).toIPv4Address());
    const MyEthCfg cfg = m.getEthCfg();
    QVERIFY(!cfg.getDhcp());
    QCOMPARE(cfg.getAddressEntry().ip(), QHostAddress(QStringLiteral("10.0.0.9")));
    // No gateway was set, so the configuration reports the all-zero IPv4 address.
    QCOMPARE(cfg.getGateway(), QHostAddress(QHostAddress::AnyIPv4));
}

void TestQOkvo02Module::fileList()
{
    LocalModule<QOkvo02Module> mHeld(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &m = *mHeld;
    using Kind = MyBaseIpModule::FileTransfertFileType;
    auto files = m.getDestFileList(false, {Kind::FileOsUpdate, Kind::FileDudEva});
    QCOMPARE(files.size(), 2);
    // the host part carries the module number in decimal, as the host-name
    // parser reads it back
    const QString url = QStringLiteral("ftp://anonymous@okvo02-%1.local").arg(0x1234);
    QCOMPARE(files.value(Kind::FileOsUpdate), qMakePair(url, QStringLiteral("OKVO02.tar.bz2")));
    QCOMPARE(files.value(Kind::FileDudEva), qMakePair(url, QStringLiteral("dudeva.oif")));

    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    // From here the first argument matters: true asks for the IP address, false still gives the
    // host name.
    m.setAddressEntry(entry);
    QCOMPARE(m.getDestFileList(true, {Kind::FileDudEva}).value(Kind::FileDudEva).first,
             QStringLiteral("ftp://anonymous@192.168.1.20"));
    QCOMPARE(m.getDestFileList(false, {Kind::FileDudEva}).value(Kind::FileDudEva).first, url);
    // The repeated kind collapses into one entry and the value 7 adds none, so three requests
    // leave one.
    QCOMPARE(m.getDestFileList(true, {Kind::FileDudevaMd5, Kind::FileDudevaMd5, Kind(7)}).size(), 1);
    QVERIFY(m.getDestFileList(true, {}).isEmpty());
}

void TestQOkvo02Module::sensorLayoutRemoval()
{
    LocalObjects local;
    QOkvo02Module &module = local.make<QOkvo02Module>(kOkvo04, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &screen = local.make<QOkvo02Module>(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    QTempIo &a = local.make<QTempIo>(&module, 30);
    QTempIo &b = local.make<QTempIo>(&module, 31);
    QZoneObj zone;
    // a copy of A placed twice must leave with the first
    screen.setSensorLayout({new MyAbstractObject(&a), new MyAbstractObject(&zone), new MyAbstractObject(&b),
                            new MyAbstractObject(&a)});
    {
        LogCapture log;
        // deleteInSensorLayout is overloaded for an IO, a zone and a module; the cast selects
        // which one runs.
        QVERIFY(screen.deleteInSensorLayout(static_cast<QBaseIo *>(&a)));
        QCOMPARE(screen.getSensorLayout().size(), 2);
        QVERIFY(!MyAbstractObject::listHasIo(&a, screen.getSensorLayout()));
        QVERIFY(log.contains(QStringLiteral("Can't get io data 7")));
        QVERIFY(!screen.deleteInSensorLayout(static_cast<QBaseIo *>(&a)));
    }
    // the entries of a replaced list are the caller's
    qDeleteAll(screen.getSensorLayout());
    screen.setSensorLayout({});
    QVERIFY(screen.getSensorLayout().isEmpty());
    screen.setSensorLayout({new MyAbstractObject(&a), new MyAbstractObject(&zone), new MyAbstractObject(&b),
                            new MyAbstractObject(&zone)});
    QVERIFY(screen.deleteInSensorLayout(&zone));
    QCOMPARE(screen.getSensorLayout().size(), 2);
    QVERIFY(!screen.deleteInSensorLayout(&zone));
    // Removing a module takes out the entries of all its IOs. A and B both belong to it, so the
    // layout ends up empty, and a second call reports that nothing was found.
    QVERIFY(screen.deleteInSensorLayout(static_cast<QBaseModule *>(&module)));
    QVERIFY(screen.getSensorLayout().isEmpty());
    QVERIFY(!screen.deleteInSensorLayout(static_cast<QBaseModule *>(&module)));
}

void TestQOkvo02Module::clockLayoutRemovesEveryCopy()
{
    LocalModule<QOkvo02Module> screenHeld(kOkvo02, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &screen = *screenHeld;
    // These clocks live on the stack and go before the module does, so the clock layout must only
    // borrow its pointers and never delete them.
    QHorlObj first(0), second(0);
    screen.setClockLayout({&first, &second, &first});
    screen.deleteInClockLayout(&first);
    QCOMPARE(screen.getClockLayout(), (QList<QHorlObj *>{&second}));
    QHorlObj absent(0);
    // Removing a clock that is not listed must leave the list alone.
    screen.deleteInClockLayout(&absent);
    QCOMPARE(screen.getClockLayout().size(), 1);
}

// Provides a main with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestQOkvo02Module)
#include "tst_qokvo02module.moc"
