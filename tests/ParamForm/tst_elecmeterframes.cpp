/*
 * Checks the byte layouts of the energy meter's replies and requests without any dialog or bus.
 * Small builders compose replies field by field, data rows cut or alter them, and the tests
 * compare the decoded values and the texts made from them. Counter replies, live values and the
 * hello reply each have rows at the edge of the accepted length, where a decoder must either
 * refuse the data or count the absent bytes as zero. Requests are compared byte for byte.
 */
#include <QtTest>

#include "elecmeterframes.h"
#include "myframeconstants.h"
#include "ovbytes.h"

namespace F = ElecMeterFrames;

namespace {

// A counter record: year, month, day, the counter and a second one the
// dialogs skip.
QByteArray record(quint8 year, quint8 month, quint8 day, quint64 counter)
{
    // Bytes 0 to 2 are the date, 3 to 10 the counter and 11 to 18 the second counter, both
    // big-endian. The second one is far from any value expected in the rows, so a decoder reading
    // at its offset fails at once.
    QByteArray r(19, '\0');
    OvBytes::putU8(r, 0, year);
    OvBytes::putU8(r, 1, month);
    OvBytes::putU8(r, 2, day);
    OvBytes::putBe<quint64>(r, 3, counter);
    OvBytes::putBe<quint64>(r, 11, 0x1111111111111111ull);
    return r;
}

QByteArray singlePhase(quint64 counter, quint8 year = 24, quint8 month = 3, quint8 day = 1)
{
    return QByteArray::fromHex("2e0700") + record(year, month, day, counter);
}

QByteArray threePhase(quint8 mode, quint64 a, quint64 b, quint64 c)
{
    // The mode byte shifts the records by one against a single-phase reply: they start at 4, 23
    // and 42, so the three counters lie at 7 to 14, 26 to 33 and 45 to 52. The cut lengths in the
    // rows below rest on these offsets.
    return QByteArray::fromHex("2f0700") + QByteArray(1, char(mode)) + record(24, 3, 1, a) + record(24, 3, 1, b)
        + record(24, 3, 1, c);
}

QByteArray liveBlock(std::initializer_list<int> values)
{
    // Values follow from offset 5 as big-endian 16-bit numbers, three to a phase: volts,
    // hundredths of an ampere, tenths of a degree. Current 3 therefore sits at 19 and 20; cut to
    // 20 bytes, 0x0501 keeps its high byte and reads as 0x0500, which is 1280 or 12.8 A.
    QByteArray d = QByteArray::fromHex("2f06000000");
    for (int v : values) {
        QByteArray field(2, '\0');
        OvBytes::putBe<qint16>(field, 0, qint16(v));
        d += field;
    }
    // the block is 20 bytes after the leading three; fields not given are 0
    if (d.size() < 23)
        d.append(QByteArray(23 - d.size(), '\0'));
    return d;
}

} // namespace

class TestElecMeterFrames : public QObject
{
    Q_OBJECT
private slots:
    void counterReply_data();
    void counterReply();
    void counterDateText();
    void resetRequest();
    void counterRequest_data();
    void counterRequest();
    void liveValues_data();
    void liveValues();
    void helloVersion_data();
    void helloVersion();
};

void TestElecMeterFrames::counterReply_data()
{
    QTest::addColumn<bool>("threePhases");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("energy");
    QTest::newRow("999 Wh") << false << singlePhase(3596400) << true << "999 Wh";
    QTest::newRow("1 kWh, no decimals") << false << singlePhase(3600000) << true << "1 kWh";
    // The counter is in watt-seconds, so 3599999 / 3600 is 999.9997 Wh. The prefix is chosen while
    // the value is still below 1000, and rounding then gives "1000 Wh" rather than "1 kWh".
    QTest::newRow("rounded after the prefix") << false << singlePhase(3599999) << true << "1000 Wh";
    QTest::newRow("10 kWh") << false << singlePhase(36000000) << true << "10 kWh";
    // 2^63 Ws is about 2.56e15 Wh: a huge energy, not a negative one
    QTest::newRow("top bit set") << false << singlePhase(0x8000000000000000ull) << true << "3 PWh";
    // The date and the first counter end at byte 13, so 19 bytes would hold everything that is
    // shown; the reply is refused all the same.
    QTest::newRow("single-phase too short") << false << singlePhase(3600).left(19) << false << "";
    QTest::newRow("another block") << false << QByteArray::fromHex("2e06") + singlePhase(3600).mid(2) << false << "";
    QTest::newRow("three-phase data") << false << threePhase(0, 3600, 0, 0) << false << "";
    QTest::newRow("sum of three") << true << threePhase(0, 3600, 7200, 10800) << true << "6 Wh";
    QTest::newRow("first alone") << true << threePhase(1, 3600, 7200, 10800) << true << "1 Wh";
    // a reply may stop before the last counters, which then count as zero
    QTest::newRow("sum, 20 bytes") << true << threePhase(0, 3600, 7200, 10800).left(20) << true << "1 Wh";
    // 53 bytes end exactly with the third counter, leaving out just its skipped companion: 3600 +
    // 7200 + 10800 is 21600 Ws, or 6 Wh.
    QTest::newRow("sum, all counters") << true << threePhase(0, 3600, 7200, 10800).left(53) << true << "6 Wh";
    QTest::newRow("first alone, 18 bytes") << true << threePhase(1, 3600, 0, 0).left(18) << true << "1 Wh";
    QTest::newRow("three-phase below 18") << true << threePhase(1, 3600, 0, 0).left(17) << false << "";
    // Padded to 62 bytes, this is longer than a full three-phase reply, so length cannot be the
    // ground for refusing it; the leading type byte has to be.
    QTest::newRow("single-phase data") << true << singlePhase(3600) + QByteArray(40, '\0') << false << "";
}

void TestElecMeterFrames::counterReply()
{
    QFETCH(bool, threePhases);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    QFETCH(QString, energy);
    F::CounterReading reading;
    // A marker value: a refused reply must leave the caller's reading untouched, so 42 has to
    // survive the call.
    reading.energyWh = 42;
    const bool got = threePhases ? F::decodeThreePhaseCounter(data, &reading)
                                 : F::decodeSinglePhaseCounter(data, &reading);
    QCOMPARE(got, accepted);
    if (!accepted) {
        QCOMPARE(reading.energyWh, 42.0);
        return;
    }
    QCOMPARE(reading.energyText(), energy);
    QCOMPARE(reading.resetDate(), QDate(2024, 3, 1));
}

void TestElecMeterFrames::counterDateText()
{
    F::CounterReading reading;
    QVERIFY(F::decodeSinglePhaseCounter(singlePhase(0, 24, 3, 1), &reading));
    QCOMPARE(reading.dateText(), QLocale::system().toString(QDate(2024, 3, 1), QLocale::ShortFormat));
    // A date of zeros does not make the reply invalid. It decodes as usual, and the date text is
    // empty instead of showing a made-up day.
    QVERIFY(F::decodeSinglePhaseCounter(singlePhase(0, 0, 0, 0), &reading));
    QCOMPARE(reading.dateText(), QString());
}

void TestElecMeterFrames::resetRequest()
{
    const QDate date(2026, 1, 5);
    const QByteArray guard = MyFrameConstants::guardWord();
    QCOMPARE(guard.size(), 5);
    // 2026-01-05 becomes 1a 01 05, the year counted from 2000, followed by 16 zero bytes for the
    // two counters. With 3 leading bytes and the guard word's 5 that makes 27; the three-phase
    // request has one more byte before the date, so 28.
    const QByteArray tail = QByteArray::fromHex("1a0105") + QByteArray(16, '\0');
    QCOMPARE(F::resetRequest(F::kSinglePhaseType, 0, date), QByteArray::fromHex("2e0700") + guard + tail);
    QCOMPARE(F::resetRequest(F::kThreePhaseType, 0xFF, date), QByteArray::fromHex("2f07ff") + guard + "\x04" + tail);
    QCOMPARE(F::resetRequest(F::kSinglePhaseType, 0, date).size(), 27);
    QCOMPARE(F::resetRequest(F::kThreePhaseType, 0, date).size(), 28);
}

void TestElecMeterFrames::counterRequest_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<QByteArray>("request");
    // The channel byte is the wiring value divided by 4 without remainder: 4, 8 and 12 give 1, 2
    // and 3, while 3 and 0 both give 0.
    QTest::newRow("1x single-phase") << 4 << QByteArray::fromHex("2f0701");
    QTest::newRow("2x single-phase") << 8 << QByteArray::fromHex("2f0702");
    QTest::newRow("3x single-phase") << 12 << QByteArray::fromHex("2f0703");
    QTest::newRow("triangle") << 3 << QByteArray::fromHex("2f0700");
    QTest::newRow("star") << 0 << QByteArray::fromHex("2f0700");
}

void TestElecMeterFrames::counterRequest()
{
    QFETCH(int, wiring);
    QFETCH(QByteArray, request);
    QCOMPARE(F::counterRequest(F::kThreePhaseType, F::channelsOfWiring(wiring)), request);
    QCOMPARE(F::counterRequest(F::kSinglePhaseType), QByteArray::fromHex("2e07"));
}

void TestElecMeterFrames::liveValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("volts");
    QTest::addColumn<QString>("amperes");
    QTest::addColumn<QString>("power");
    const QString deg = QString::fromUtf8("°)");
    QTest::newRow("in phase") << liveBlock({230, 1000, 0}) << 0 << "230 V" << "10 A" << "2300 W (PF = 1.00 / 0.0" + deg;
    // 230 V times 10 A is 2300 VA; the cosine of 30 degrees, 0.866, makes it 1991.86 W. The power
    // factor is rounded to two decimals in the text only, the power is not computed from 0.87.
    QTest::newRow("lagging 30 degrees") << liveBlock({230, 1000, -300}) << 0 << "230 V" << "10 A"
                                        << "1991.86 W (PF = 0.87 / -30.0" + deg;
    // every phase's power is computed with the voltage of phase 1
    QTest::newRow("phase 2 with U1") << liveBlock({230, 0, 0, 0, 100, 0}) << 1 << "0 V" << "1 A"
                                     << "230 W (PF = 1.00 / 0.0" + deg;
    QTest::newRow("too short") << liveBlock({230, 1000, 0}).left(19) << -1 << "" << "" << "";
    // the fields a block of 20 bytes leaves out read as zero: the low byte of
    // I3 and the whole of the last angle
    QTest::newRow("20 bytes") << liveBlock({230, 1000, 0, 230, 1000, 0, 231, 0x0501, -300}).left(20) << 2
                              << "231 V" << "12.8 A" << "2944 W (PF = 1.00 / 0.0" + deg;
    QTest::newRow("trailing bytes of newer firmware")
        << liveBlock({230, 1000, 0, 231, 50, 10, 232, 25, -10}) + QByteArray(7, '\x55') << 2 << "232 V" << "0.25 A"
        << "57.4912 W (PF = 1.00 / -1.0" + deg;
}

void TestElecMeterFrames::liveValues()
{
    QFETCH(QByteArray, data);
    QFETCH(int, phase);
    QFETCH(QString, volts);
    QFETCH(QString, amperes);
    QFETCH(QString, power);
    F::PhaseValues phases[3];
    // A phase of -1 in the row stands for a block that must be refused, so one column gives both
    // the expected result and the phase to look at.
    QCOMPARE(F::decodeLiveValues(data, phases), phase >= 0);
    if (phase < 0)
        return;
    QCOMPARE(F::measureText(phases[phase].volts, " V"), volts);
    QCOMPARE(F::measureText(phases[phase].amperes, " A"), amperes);
    QCOMPARE(F::powerText(phases[phase]), power);
}

void TestElecMeterFrames::helloVersion_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("version");
    QTest::newRow("version 6") << QByteArray::fromHex("00010006") << 6;
    QTest::newRow("signed byte") << QByteArray::fromHex("000100ff") << -1;
    QTest::newRow("loader") << QByteArray::fromHex("00010006") + "LDR" << F::kHelloLoader;
    // The word alone is three bytes, as many as the row below that yields no version. It must be
    // looked for before the length is judged, and before the version byte, since the row above
    // holds a 6 as well.
    QTest::newRow("only the loader word") << QByteArray("LDR") << F::kHelloLoader;
    // three bytes carry no version: never read past them
    QTest::newRow("too short") << QByteArray::fromHex("000100") << F::kHelloNoVersion;
}

void TestElecMeterFrames::helloVersion()
{
    QFETCH(QByteArray, data);
    QFETCH(int, version);
    QCOMPARE(F::helloVersion(data), version);
}

QTEST_MAIN(TestElecMeterFrames)
#include "tst_elecmeterframes.moc"
