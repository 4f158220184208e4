/*
 * Checks pulse inputs and the combined meter that is built from them: scaling of counters, the
 * 52-byte parameter record, validation in the setters and the parameter stream. Records are
 * written by one object and read by a second one, while refusal tests feed in bad values and look
 * at what the object kept. The combined meter finds its inputs through its module, so that test
 * builds a whole module and also tries a meter without one.
 */
#include <QtTest>
#include <QTextCodec>

#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/qpulsemodule.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// Pulse inputs and the combined meter of the pulse counter module.
class TestQPulseIo : public QObject
{
    Q_OBJECT

private slots:
    void description_data();
    void description();
    void noOverflowOnBigCounters();
    void recordRoundTrip();
    void recordRefusals();
    void combinationMembers();
    void combinationReadsItsInputs();
    void validatingSetters();
    void paramStream();
    void timeUnitSurvivesTheStream();
};

void TestQPulseIo::description_data()
{
    QTest::addColumn<int>("pulses");
    QTest::addColumn<int>("counter");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<QString>("text");
    // 1000 pulses stand for 1 m³, so 123456 pulses give 123 whole units.
    QTest::newRow("absolute") << 1000 << int(MyOvEnum::COUNTER_ABSOLUTE) << true << QStringLiteral("123 m³ (03/05/24)");
    // 4999 pulses give 4 and not 5: the scaled value is cut off, not rounded.
    QTest::newRow("partial, no date") << 1000 << int(MyOvEnum::COUNTER_PARTIAL) << false << QStringLiteral("4 m³");
    // Zero pulses per amount leaves nothing to divide by, so a dash takes the place of a value.
    QTest::newRow("no pulses") << 0 << int(MyOvEnum::COUNTER_ABSOLUTE) << true << QStringLiteral("-");
    QTest::newRow("other counter") << 1000 << int(MyOvEnum::PulseCounter6) << true << QStringLiteral("-");
}

void TestQPulseIo::description()
{
    QFETCH(int, pulses);
    QFETCH(int, counter);
    QFETCH(bool, dated);
    QFETCH(QString, text);
    LocalIo<QPulseIo> ioHeld(nullptr, 0);
    QPulseIo &io = *ioHeld;
    io.setPulseType(MyOvEnum::PulseWater);
    io.setPulses(quint16(pulses));
    io.setAmount(1);
    io.setUnit(QStringLiteral("m³"));
    io.setAbsoluteCounter(123456);
    io.setPartialCounter(4999);
    if (dated)
        io.setAbsoluteDate(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    LogCapture log;
    QCOMPARE(io.getFullDataDescriptionValue(MyOvEnum::EnumCoDataPulseCounterType(counter)), text);
}

// counter × amount overflows 64 bits long before the scaled value does
void TestQPulseIo::noOverflowOnBigCounters()
{
    const quint64 big = std::numeric_limits<quint64>::max() - 5;
    // With an amount equal to the pulses the counter must come back unchanged, although counter ×
    // 1000 does not fit in 64 bits.
    QCOMPARE(QPulseIo::scaledAmount(big, 1000, 1000), big);
    // The expected value is computed in two parts, whole sevenths first and then the remainder.
    // The remainder is at most 6, so its product is at most 18 and no step overflows.
    QCOMPARE(QPulseIo::scaledAmount(big, 3, 7), big / 7 * 3 + (big % 7) * 3 / 7);
    // 10 × 3 / 4 is 7.5 and is cut to 7.
    QCOMPARE(QPulseIo::scaledAmount(10, 3, 4), quint64(7));
}

void TestQPulseIo::recordRoundTrip()
{
    // In this code page ³ takes one byte, so characters and bytes of the unit text match in
    // number.
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    LocalObjects local;
    QPulseIo &io = local.make<QPulseIo>(nullptr, 1);
    io.setPulseType(MyOvEnum::PulseGas);
    io.setCombinationSign(2);
    io.setPulses(0x1234);
    io.setAmount(10);
    io.setOptionByte(7);
    // The unit field has 16 bytes, from 36 to 51, and the last one must stay zero. That leaves 15
    // characters, which is why the text comes back as "m³ and far too " with its trailing space.
    io.setUnit(QStringLiteral("m³ and far too long a unit"));
    SParamIODP rec;
    QVERIFY(io.fillOv2Table(&rec, codec));
    const QByteArray &b = rec.bytes();
    QCOMPARE(b.size(), 52);
    QCOMPARE(int(quint8(b[0])), 1);
    QCOMPARE(int(quint8(b[4])), 4);
    QCOMPARE(int(quint8(b[5])), 2);
    // 0x1234 is stored low byte first: 0x34 at offset 6, then 0x12 at offset 7.
    QCOMPARE(int(quint8(b[6])), 0x34);
    QCOMPARE(int(quint8(b[7])), 0x12);
    QCOMPARE(int(quint8(b[10])), 7);
    QCOMPARE(int(quint8(b[36 + 15])), 0);
    // The bytes from 11 to 35, between the option byte and the unit, are expected to be zero.
    QCOMPARE(b.mid(11, 25), QByteArray(25, '\0'));

    QPulseIo &back = local.make<QPulseIo>(nullptr, 1);
    // The record travels as an integer holding its address, so the call must get a pointer to a
    // live SParamIODP. Table 41 is the one accepted; 40 is refused below.
    QVERIFY(back.ov2_setParamFromStruct(41, reinterpret_cast<qintptr>(&rec), codec));
    QCOMPARE(back.getPulseType(), int(MyOvEnum::PulseGas));
    QCOMPARE(back.getCombinationSign(), 2);
    QCOMPARE(back.getPulses(), quint16(0x1234));
    QCOMPARE(back.getAmount(), quint16(10));
    QCOMPARE(back.getOptionByte(), quint16(7));
    QCOMPARE(back.getUnit(), QStringLiteral("m³ and far too "));
}

void TestQPulseIo::recordRefusals()
{
    LocalIo<QPulseIo> ioHeld(nullptr, 0);
    QPulseIo &io = *ioHeld;
    // Set beforehand so the test can tell a kept sign from one taken out of the record.
    io.setCombinationSign(1);
    SParamIODP rec;
    rec.bytes()[4] = 9;
    rec.bytes()[5] = 3;
    LogCapture log;
    QVERIFY(!io.ov2_setParamFromStruct(40, reinterpret_cast<qintptr>(&rec), nullptr));
    QVERIFY(!io.ov2_setParamFromStruct(41, 0, nullptr));
    // A bad field does not fail the whole record. Type 9 becomes 255 with a logged error, and sign
    // 3 is ignored, leaving the earlier 1.
    QVERIFY(io.ov2_setParamFromStruct(41, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(io.getPulseType(), 255);
    QCOMPARE(io.getCombinationSign(), 1);
    QVERIFY(log.contains(QStringLiteral("Error : bad pulse type in parameter")));
}

void TestQPulseIo::combinationMembers()
{
    LocalIo<QPulseCombinationIo> cHeld(nullptr, 3);
    QPulseCombinationIo &c = *cHeld;
    quint8 input = 0;
    c.setMember(1, 2);
    // Setting input 1 a second time must reuse its slot, so the count stays at one.
    c.setMember(1, 1);
    QCOMPARE(c.getMemberCount(), 1);
    c.clearMembers();
    c.setMember(0, 1);
    c.setMember(2, 2);
    // Members are numbered in the order they were added, not by input: inputs 0 and 2 sit at
    // positions 0 and 1, and position 2 is still empty.
    QVERIFY(c.getMember(1, input));
    QCOMPARE(int(input), 2);
    QVERIFY(!c.getMember(2, input));
    c.setMember(1, 1);
    c.setMember(3, 1);   // all three slots taken
    // Input 3 found no free slot, so the count stays at three and the last member is still input
    // 1.
    QCOMPARE(c.getMemberCount(), 3);
    QVERIFY(c.getMember(2, input));
    QCOMPARE(int(input), 1);
}

void TestQPulseIo::combinationReadsItsInputs()
{
    LocalObjects local;
    QPulseModule &module = local.make<QPulseModule>(0x3D000005, QVersionNumber(1));
    auto *second = static_cast<QPulseIo *>(module.getIo(1));
    // This is the one input given a sign here, and it comes back as the sole member of the
    // combination.
    second->setCombinationSign(2);
    auto *combination = static_cast<QPulseCombinationIo *>(module.getIo(3));
    SParamIODP rec;
    rec.bytes()[4] = 1;
    QVERIFY(combination->ov2_setParamFromStruct(41, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(combination->getMemberCount(), 1);
    // Starts at a value that is not expected, so the 1 must come from getMember.
    quint8 input = 9;
    QVERIFY(combination->getMember(0, input));
    QCOMPARE(int(input), 1);

    // Without a module there are no inputs to look up. The call fails, yet the pulse type from the
    // record has already been stored by then.
    QPulseCombinationIo &orphan = local.make<QPulseCombinationIo>(nullptr, 3);
    LogCapture log;
    QVERIFY(!orphan.ov2_setParamFromStruct(41, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(orphan.getPulseType(), 1);
    QVERIFY(log.contains(QStringLiteral("Error QPulseIo not found")));
}

void TestQPulseIo::validatingSetters()
{
    LocalIo<QPulseIo> ioHeld(nullptr, 0);
    QPulseIo &io = *ioHeld;
    // 255 is accepted as a type, while 7 is refused and leaves the stored value alone.
    QVERIFY(io.setPulseType(255));
    QVERIFY(!io.setPulseType(7));
    QCOMPARE(io.getPulseType(), 255);
    QVERIFY(io.setTimeUnit(254));
    QVERIFY(!io.setTimeUnit(4));
    // The raw setter skips the check, so it stores the 4 that setTimeUnit has just refused.
    io.setTimeUnitRaw(4);
    QCOMPARE(io.getTimeUnit(), 4);
    QVERIFY(io.isDisplayed());
    io.setPulseType(1);
    QVERIFY(!io.isDisplayed());
    QCOMPARE(MyOvEnum::getPulseCounterTypeString(5), QStringLiteral("Fuel oil"));
    QCOMPARE(MyOvEnum::getPulseCounterTypeString(7), QStringLiteral("Unknown Type"));
    QCOMPARE(MyOvEnum::getPulsePeriodString(254), QStringLiteral("optimized"));
    QCOMPARE(MyOvEnum::getSigmaString(3), QStringLiteral("unknown sigma"));
}

void TestQPulseIo::paramStream()
{
    LocalIo<QPulseIo> ioHeld(nullptr, 0);
    QPulseIo &io = *ioHeld;
    LogCapture log;
    // The braces matter: with empty parentheses this line would declare a function instead of a
    // stream.
    QDataStream empty(QByteArray{});
    io.deSerializeParam(empty);
    QVERIFY(log.containsPart(QStringLiteral("Unable to extract version of QPulseIo")));
}

namespace {
QByteArray paramStreamOf(QBaseIo &io)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    io.serializeParam(out);
    return bytes;
}

// Returns the stream status so a caller can tell a clean read from one that ran past the end.
QDataStream::Status readParamStream(QBaseIo &io, const QByteArray &bytes)
{
    QDataStream in(bytes);
    io.deSerializeParam(in);
    return in.status();
}
} // namespace

// The time unit picked in the dialog is in no record of the file: the
// parameter stream carries it, and a stream written without it still reads.
void TestQPulseIo::timeUnitSurvivesTheStream()
{
    LocalObjects local;
    QPulseIo &written = local.make<QPulseIo>(nullptr, 0);
    QVERIFY(written.setTimeUnit(MyOvEnum::PulseHour));
    const QByteArray bytes = paramStreamOf(written);
    QPulseIo &read = local.make<QPulseIo>(nullptr, 0);
    QCOMPARE(readParamStream(read, bytes), QDataStream::Ok);
    QCOMPARE(read.getTimeUnit(), int(MyOvEnum::PulseHour));

    QPulseCombinationIo &combination = local.make<QPulseCombinationIo>(nullptr, 3);
    QVERIFY(combination.setTimeUnit(MyOvEnum::PulseGlobalOptimized));
    QPulseCombinationIo &combinationRead = local.make<QPulseCombinationIo>(nullptr, 3);
    QCOMPARE(readParamStream(combinationRead, paramStreamOf(combination)), QDataStream::Ok);
    QCOMPARE(combinationRead.getTimeUnit(), int(MyOvEnum::PulseGlobalOptimized));

    // the stream as it was before the time unit followed it
    QPulseIo &older = local.make<QPulseIo>(nullptr, 0);
    // Differs from the hour held in the stream, so the final check shows that the earlier value
    // was kept.
    QVERIFY(older.setTimeUnit(MyOvEnum::PulseDay));
    // Dropping the last four bytes removes just the time unit. The reader must notice the end of
    // the data before reading it, or the status would no longer be Ok.
    QCOMPARE(readParamStream(older, bytes.left(bytes.size() - 4)), QDataStream::Ok);
    QCOMPARE(older.getTimeUnit(), int(MyOvEnum::PulseDay));
}

QTEST_GUILESS_MAIN(TestQPulseIo)
#include "tst_qpulseio.moc"
