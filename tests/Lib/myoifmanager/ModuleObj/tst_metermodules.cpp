/*
 * Checks how the metering modules turn raw option bytes, status messages, saved streams and
 * counter answers into IO values, and what they do with input they refuse. Each test builds its
 * own modules, feeds them bytes or a MyStatusData, then reads the result back through getIo() and
 * the module's answer. Where a message is expected, a LogCapture made before the tested call holds
 * it. Qt Test calls the slots one by one, and a slot ending in _data fills the table for the slot
 * of the same name.
 */
#include <QtTest>

#include "IoObj/qelecio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/myzobu01module.h"
#include "ModuleObj/qmonelecmodule.h"
#include "ModuleObj/qpulsemodule.h"
#include "ModuleObj/qtrielecmodule.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// Energy meters and the pulse counter module.
class TestMeterModules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the first test function, so the meta types are
    // registered by the time a status value is wrapped in a QVariant.
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void optionRecord_data();
    void optionRecord();
    void singlePhaseOptionBytes();
    void statusUpdates();
    void ioIndexOfForeignIo();
    void triStreamVersions();
    void pulseCounterAnswer_data();
    void pulseCounterAnswer();
    void pulseInputsHidden();
    void zobuMeter();
};

namespace {
constexpr quint32 kMonSerial = 0x2E000010;
constexpr quint32 kTriSerial = 0x2F000011;
constexpr quint32 kPulseSerial = 0x3D000012;

// The spaces in the text are there for the reader: "01 08" becomes the two bytes 0x01 and 0x08.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

// The first option byte is the frequency and the second the wiring. The last three columns hold
// what the module must make of them and how many log lines that may cost, so a silent correction
// fails as well.
void TestMeterModules::optionRecord_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("wiring");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("logLines");
    QTest::newRow("01 08") << hex("01 08") << 1 << 8 << 0x1B6E << 0;
    // Both bytes are out of range here: frequency 7 falls back to 0 and wiring 5 to 12, with one
    // log line for each, hence 2. Wiring 2 in the last row gives the same flags 0x3FFE but is
    // accepted as it stands, without a log line.
    QTest::newRow("07 05") << hex("07 05") << 0 << 12 << 0x3FFE << 2;
    QTest::newRow("00 04") << hex("00 04") << 0 << 4 << 0x926 << 0;
    QTest::newRow("00 02") << hex("00 02") << 0 << 2 << 0x3FFE << 0;
}

void TestMeterModules::optionRecord()
{
    QFETCH(QByteArray, option);
    QFETCH(int, frequency);
    QFETCH(int, wiring);
    QFETCH(int, flags);
    QFETCH(int, logLines);
    LocalModule<QTriElecModule> moduleHeld(kTriSerial, QVersionNumber(1));
    QTriElecModule &module = *moduleHeld;
    LogCapture log;
    // The record travels as an integer holding the address of the QByteArray object itself, not of
    // its data, so option must outlive the call.
    QVERIFY(module.setParamFromStruct(0, reinterpret_cast<qintptr>(&option), 1, nullptr));
    QCOMPARE(module.getFrequency(), frequency);
    QCOMPARE(module.getWiring(), wiring);
    QCOMPARE(int(static_cast<QElecIo *>(module.getIo(0))->getUpdateElecType()), flags);
    QCOMPARE(log.count(), logLines);
    // The 0xAA filling shows that both bytes are really written. What comes back is the corrected
    // pair, so the row 07 05 is written out as 00 0C.
    quint8 written[2] = {0xAA, 0xAA};
    QVERIFY(module.fillOv2Table(written, nullptr));
    QCOMPARE(int(written[0]), frequency);
    QCOMPARE(int(written[1]), wiring);
}

// A new single-phase meter starts with flags 0x926, the same set a three-phase meter has with
// wiring 4. Its record still takes two bytes, the second written as 0, and a null target is
// refused with false.
void TestMeterModules::singlePhaseOptionBytes()
{
    LocalModule<QMonElecModule> moduleHeld(kMonSerial, QVersionNumber(1));
    QMonElecModule &module = *moduleHeld;
    QCOMPARE(int(static_cast<QElecIo *>(module.getIo(0))->getUpdateElecType()), 0x926);
    module.setFrequency(1);
    quint8 written[2] = {0xAA, 0xAA};
    QVERIFY(module.fillOv2Table(written, nullptr));
    QCOMPARE(int(written[0]), 1);
    QCOMPARE(int(written[1]), 0);
    QVERIFY(!module.fillOv2Table(static_cast<quint8 *>(nullptr), nullptr));
    LogCapture log;
    // Parameter type 3 is refused with false and a log line, unlike type 0, which the three-phase
    // test uses.
    QVERIFY(!module.setParamFromStruct(3, reinterpret_cast<qintptr>(written), 1, nullptr));
    QVERIFY(log.contains(QStringLiteral("Error in parameters Kruasip01")));
    QVERIFY(!module.getIo(1));
    QVERIFY(!module.getIo(-1));
}

// A status for another address must change nothing and be answered with an empty list. The same
// object is then sent to the right address with a second entry, so the first half also proves that
// the 229 arrives by the second call.
void TestMeterModules::statusUpdates()
{
    LocalModule<QMonElecModule> moduleHeld(kMonSerial, QVersionNumber(1));
    QMonElecModule &module = *moduleHeld;
    MyElecIoStatus record;
    record.setUpdateFlags(MyElecIoStatus::UpdateElecVoltageL1);
    record.setVoltageL1(229);
    MyStatusData status;
    status.setStatusType(QBaseIoDefs::TypeElecIo);
    status.setAddress(kMonSerial + 1);
    status.appendValue(0, QVariant::fromValue(record));
    LogCapture log;
    QVERIFY(module.updateStatus(status).getValueList().isEmpty());
    QCOMPARE(static_cast<QElecIo *>(module.getIo(0))->getVoltage(MyOvEnum::Phase1), quint16(0));
    QVERIFY(log.contains(QStringLiteral("Wrong absolute address, abort")));

    status.setAddress(kMonSerial);
    // An int is no MyElecIoStatus: this entry is logged and left out of the answer, while the
    // record before it under the same key 0 is applied. Two entries go in and one comes back.
    status.appendValue(0, QVariant(5));
    const MyStatusData answer = module.updateStatus(status);
    QCOMPARE(answer.getValueList().size(), 1);
    QCOMPARE(static_cast<QElecIo *>(module.getIo(0))->getVoltage(MyOvEnum::Phase1), quint16(229));
    QVERIFY(log.containsPart(QStringLiteral("QMonElecModule only handles MyElecIoStatus. Received: ")));
    QCOMPARE(module.getStatusData(0).getValueList().size(), 1);
    QVERIFY(module.getStatusData(5).getValueList().isEmpty());
}

// An IO of another module must not pass for one of ours by its own index.
void TestMeterModules::ioIndexOfForeignIo()
{
    LocalObjects local;
    QTriElecModule &tri = local.make<QTriElecModule>(kTriSerial, QVersionNumber(1));
    QMonElecModule &mon = local.make<QMonElecModule>(kMonSerial, QVersionNumber(1));
    QPulseModule &pulse = local.make<QPulseModule>(kPulseSerial, QVersionNumber(1));
    QCOMPARE(tri.getIoTypeIndex(tri.getIo(0)), 0);
    QCOMPARE(tri.getIoTypeIndex(mon.getIo(0)), -1);
    QCOMPARE(mon.getIoTypeIndex(tri.getIo(0)), -1);
    // The fourth IO of the pulse module is known by its own position 3, although the module counts
    // just three of the pulse kind.
    QCOMPARE(pulse.getIoTypeIndex(pulse.getIo(3)), 3);
    QCOMPARE(pulse.getIoTypeIndex(tri.getIo(0)), -1);
    QCOMPARE(tri.getIoTypeIndex(nullptr), -1);
}

// The current format is a 4-byte version followed by the base class stream. Files without that
// version must still load, so the reader has to tell the two apart and go back to the start when
// it guessed wrong.
void TestMeterModules::triStreamVersions()
{
    LocalObjects local;
    QTriElecModule &module = local.make<QTriElecModule>(kTriSerial, QVersionNumber(1));
    QByteArray current;
    {
        QDataStream out(&current, QIODevice::WriteOnly);
        module.serializeParam(out);
    }
    QByteArray base;
    {
        QDataStream out(&base, QIODevice::WriteOnly);
        // The qualified call runs the base class's writer alone, which gives exactly the bytes of
        // a file without the leading version.
        module.QBaseModule::serializeParam(out);
    }
    QCOMPARE(current.mid(4), base);

    QTriElecModule &back = local.make<QTriElecModule>(kTriSerial, QVersionNumber(1));
    QDataStream in(current);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    // an old file holds the base stream alone, which may start with 1
    QByteArray old = base;
    // The rollback is reached when the base stream itself begins with 00 00 00 01 and so looks
    // like version 1. With another start this case can't be shown, and the test is skipped.
    if (old.size() >= 4 && old.left(4) != QByteArray::fromHex("00000001"))
        QSKIP("the base stream does not start with an int32 1");
    LogCapture log;
    QTriElecModule &oldModule = local.make<QTriElecModule>(kTriSerial, QVersionNumber(1));
    QDataStream oldIn(old);
    oldModule.deSerializeParam(oldIn);
    QCOMPARE(oldIn.status(), QDataStream::Ok);
    QVERIFY(oldIn.atEnd());
    QVERIFY(log.containsPart(QStringLiteral("unhandled old version. Rollback.")));
}

// An answer has 19 bytes: 00 04, the input counted from 1, the counter type (1 partial, 0
// absolute), the big-endian counter and the date. In the first row input 2 becomes IO 1 and 01 2C
// is 256 + 44 = 300. An io of -1 means that no counter may change.
void TestMeterModules::pulseCounterAnswer_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("io");
    QTest::addColumn<quint64>("partial");
    QTest::addColumn<quint64>("absolute");
    QTest::addColumn<QDateTime>("date");
    // The date bytes 18 05 1F 0C 1E 00 are 24, 5, 31, 12, 30 and 0. QDate takes 24 as the year 24
    // and adds no century.
    const QDateTime may31(QDate(24, 5, 31), QTime(12, 30, 0));
    QTest::newRow("partial of input 2") << hex("00 04 02 01 00 00 00 00 00 00 01 2C 18 05 1F 0C 1E 00 00") << 1
                                        << quint64(300) << quint64(0) << may31;
    // 0xC8 must be read as 200; taken as a signed char it would be -56. The invalid date tells the
    // test to leave the date unchecked.
    QTest::newRow("unsigned bytes") << hex("00 04 01 00 00 00 00 00 00 00 00 C8 18 05 1F 0C 1E 00 00") << 0
                                    << quint64(0) << quint64(200) << QDateTime();
    QTest::newRow("input 4") << hex("00 04 04 00 00 00 00 00 00 00 00 C8 18 05 1F 0C 1E 00 00") << -1
                             << quint64(0) << quint64(0) << QDateTime();
    QTest::newRow("input 0") << hex("00 04 00 00 00 00 00 00 00 00 00 C8 18 05 1F 0C 1E 00 00") << -1
                             << quint64(0) << quint64(0) << QDateTime();
    QTest::newRow("counter type 2") << hex("00 04 01 02 00 00 00 00 00 00 00 C8 18 05 1F 0C 1E 00 00") << -1
                                    << quint64(0) << quint64(0) << QDateTime();
    QTest::newRow("18 bytes") << hex("00 04 01 00 00 00 00 00 00 00 00 C8 18 05 1F 0C 1E 00") << -1 << quint64(0)
                              << quint64(0) << QDateTime();
    QTest::newRow("other sub-command") << hex("00 03 01 00 00 00 00 00 00 00 00 C8 18 05 1F 0C 1E 00 00") << -1
                                       << quint64(0) << quint64(0) << QDateTime();
    QTest::newRow("one byte") << hex("00") << -1 << quint64(0) << quint64(0) << QDateTime();
}

void TestMeterModules::pulseCounterAnswer()
{
    QFETCH(QByteArray, data);
    QFETCH(int, io);
    QFETCH(quint64, partial);
    QFETCH(quint64, absolute);
    QFETCH(QDateTime, date);
    LocalModule<QPulseModule> moduleHeld(kPulseSerial, QVersionNumber(1));
    QPulseModule &module = *moduleHeld;
    LogCapture log;
    // decodeStatus returns true for refused answers too, so the return value can't tell them from
    // accepted ones; the counters read below do.
    QVERIFY(module.decodeStatus(data));
    for (int i = 0; i < 3; ++i) {
        auto *input = static_cast<QPulseIo *>(module.getIo(i));
        QCOMPARE(input->getPartialCounter(), i == io ? partial : 0);
        QCOMPARE(input->getAbsoluteCounter(), i == io ? absolute : 0);
    }
    if (io >= 0 && date.isValid())
        QCOMPARE(static_cast<QPulseIo *>(module.getIo(io))->getPartialDate(), date);
}

// A new module has its three inputs hidden and says so in its description. Giving a single input a
// pulse type, here the last one, is enough to end both.
void TestMeterModules::pulseInputsHidden()
{
    LocalModule<QPulseModule> moduleHeld(kPulseSerial, QVersionNumber(1));
    QPulseModule &module = *moduleHeld;
    QVERIFY(module.isAllInputHidden());
    QVERIFY(module.getModuleDescription(false, false).endsWith(QStringLiteral(" [not configured]")));
    QCOMPARE(module.getIoCountOfKind(QBaseIoDefs::TypePulseIo), 3);
    QVERIFY(!module.getIoOfKind(QBaseIoDefs::TypePulseCombinationIo, 1));
    static_cast<QPulseIo *>(module.getIo(2))->setPulseType(MyOvEnum::PulseWind);
    QVERIFY(!module.isAllInputHidden());
    QVERIFY(!module.getModuleDescription(false, false).contains(QStringLiteral("not configured")));
}

void TestMeterModules::zobuMeter()
{
    constexpr quint32 serial = 0x68000013;
    LocalModule<MyZobu01Module> mHeld(serial, QVersionNumber(1));
    MyZobu01Module &m = *mHeld;
    auto *io = static_cast<QElecIo *>(m.getIo(0));
    QCOMPARE(io->getName(), QStringLiteral("Meter OZOBU01"));
    QCOMPARE(int(io->getUpdateElecType()), 0);
    // A kind the module doesn't have is counted as -1 here, not 0, so a caller must not take the
    // result as a loop bound unchecked.
    QCOMPARE(m.getIoCountOfKind(3), -1);
    QVERIFY(!m.getIoOfKind(3, 0));
    QCOMPARE(m.getIoCountOfKind(24), 1);
    QVERIFY(m.isTcpUpdatable());

    MyElecIoStatus voltage;
    voltage.setUpdateFlags(MyElecIoStatus::UpdateElecVoltageL1);
    MyElecIoStatus current;
    current.setUpdateFlags(MyElecIoStatus::UpdateElecCurrentL1);
    MyStatusData status;
    status.setAddress(serial);
    status.appendValue(0, QVariant::fromValue(voltage));
    status.appendValue(0, QVariant(3));
    LogCapture log;
    QCOMPARE(m.updateStatus(status).getValueList().size(), 1);
    QVERIFY(log.containsPart(QStringLiteral("MyZobu01Module only handles MyElecIoStatus. Received: ")));
    status.setValueList({qMakePair(0, QVariant::fromValue(current))});
    m.updateStatus(status);
    // 288 is 256 + 32, so two flag bits are set after the voltage message and the current message
    // have both been applied.
    QCOMPARE(int(io->getUpdateElecType()), 288);
    // the same values again are still echoed
    QCOMPARE(m.updateStatus(status).getValueList().size(), 1);
    QVERIFY(m.getStatusData(2).getValueList().isEmpty());
    QCOMPARE(m.getStatusData(101).getValueList().size(), 1);

    // A null version is ignored and the module keeps version 1; 2.4 is then taken over.
    m.setSubVersion(QVersionNumber());
    QCOMPARE(m.getVersion(), QVersionNumber(1));
    m.setSubVersion(QVersionNumber(2, 4));
    QCOMPARE(m.getVersion(), QVersionNumber(2, 4));
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc file has to be
// included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMeterModules)
#include "tst_metermodules.moc"
