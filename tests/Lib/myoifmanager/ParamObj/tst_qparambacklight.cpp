/*
 * Checks QParamBacklight against its two stored forms, the 20-byte SParamJEX record and the
 * versioned stream. Small helpers write a block to bytes and read it back, and sample() supplies
 * one block with distinct values that most comparisons start from. The two forms differ in how
 * they order the day intensities and in how they treat bad input. An unknown night mode falls back
 * to NoNightChange in both, while an unknown stream version or a cut stream must leave the block
 * unchanged.
 */
#include <QtTest>

#include "ParamObj/qparambacklight.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {
QByteArray recordOf(const QParamBacklight &p)
{
    SParamJEX rec;
    // Bytes that fillOv2Table does not set keep 5A and so break the layout comparison. A refused
    // write gives an empty array, which cannot match a 20-byte record.
    rec.bytes().fill('\x5A');
    if (!p.fillOv2Table(&rec))
        return QByteArray();
    return rec.bytes();
}

SParamJEX record(const QByteArray &bytes)
{
    SParamJEX rec;
    rec.setBytes(bytes);
    return rec;
}

QByteArray streamOf(const QParamBacklight &p)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << p;
    return bytes;
}

QDataStream::Status readInto(QParamBacklight &p, const QByteArray &bytes)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> p;
    // The status has to be handed out because the stream is local, and a failed read cannot be
    // seen from the block, which keeps its old values.
    return s.status();
}

// The four intensities all differ, so two swapped fields cannot cancel out. The end time is
// midnight, which is a valid QTime and must not be mistaken for a null one.
QParamBacklight sample()
{
    QParamBacklight p;
    p.setNightBeginTime(QTime(23, 59, 59));
    p.setNightEndTime(QTime(0, 0, 0));
    p.setNightOffIntensity(10);
    p.setNightOnIntensity(20);
    p.setDayOnIntensity(100);
    p.setDayOffIntensity(40);
    p.setNightIntensityMode(QParamBacklight::UserNight);
    return p;
}
} // namespace

class TestQParamBacklight : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void modeMap();
    void modeFromRaw_data();
    void modeFromRaw();
    void recordLayout();
    void recordRoundTrip();
    void recordRead_data();
    void recordRead();
    void nullRecord();
    void copyAndCompare();
    void streamRoundTrip();
    void streamLayout();
    void streamRefused();
};

void TestQParamBacklight::defaults()
{
    QParamBacklight p;
    QCOMPARE(p.getParamType(), int(PcParamBacklight));
    QCOMPARE(p.getParamTypeOv2(), 13);
    QVERIFY(!p.getOwnerModule());
    QCOMPARE(p.getNightBeginTime(), QTime(22, 0, 0));
    QCOMPARE(p.getNightEndTime(), QTime(6, 0, 0));
    QCOMPARE(int(p.getNightOffIntensity()), 50);
    QCOMPARE(int(p.getNightOnIntensity()), 50);
    QCOMPARE(int(p.getDayOnIntensity()), 90);
    QCOMPARE(int(p.getDayOffIntensity()), 90);
    QCOMPARE(p.getNightIntensityMode(), QParamBacklight::NoNightChange);
}

void TestQParamBacklight::modeMap()
{
    const QMap<QString, int> map = QParamBacklight::getNightIntensityModeMap();
    QCOMPARE(map.size(), 3);
    // The fallback -1 is not a mode, so a missing key is not confused with Disabled, which is 0.
    QCOMPARE(map.value("Disabled", -1), 0);
    QCOMPARE(map.value("Astronomical", -1), 1);
    QCOMPARE(map.value("User", -1), 2);
}

void TestQParamBacklight::modeFromRaw_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("mode");
    QTest::newRow("disabled") << 0 << true << 0;
    QTest::newRow("astronomical") << 1 << true << 1;
    QTest::newRow("user") << 2 << true << 2;
    QTest::newRow("3") << 3 << false << 0;
    QTest::newRow("255") << 255 << false << 0;
}

void TestQParamBacklight::modeFromRaw()
{
    QFETCH(int, raw);
    QFETCH(bool, accepted);
    QFETCH(int, mode);
    QParamBacklight p;
    // Starts from a mode other than 0, so the refused rows prove that the mode is really reset and
    // not just left alone.
    p.setNightIntensityMode(QParamBacklight::AstronomicalNight);
    LogCapture cap;
    // False does not mean that nothing changed: for 3 and 255 the mode becomes NoNightChange and a
    // warning names the raw value.
    QCOMPARE(p.setNightIntensityModeFromRaw(quint8(raw)), accepted);
    QCOMPARE(int(p.getNightIntensityMode()), mode);
    const QStringList expected =
        accepted ? QStringList()
                 : QStringList{QStringLiteral("Unhandled value from Ov2 structure for intensityMode %1. Forced to "
                                              "NoNightChange.").arg(raw)};
    QCOMPARE(cap.messages(QtWarningMsg), expected);
}

void TestQParamBacklight::recordLayout()
{
    const QByteArray rec = recordOf(sample());
    QCOMPARE(rec.size(), 20);
    // After the four header bytes, 17 3b 3b is 23:59:59 and the next group is midnight. Then come
    // mode 02, night off 0a (10), night on 14 (20) and day off 28 (40), with day on 64 (100) in
    // the last group. Comparing as hex makes a failure readable.
    const QByteArray expected = QByteArray::fromHex("01000000" "173b3b00" "00000000" "020a1428" "64000000");
    QCOMPARE(rec.toHex(), expected.toHex());
}

void TestQParamBacklight::recordRoundTrip()
{
    const QParamBacklight source = sample();
    SParamJEX rec = record(recordOf(source));
    QParamBacklight copy;
    QVERIFY(copy.fillParamFromStruct(&rec));
    QVERIFY(copy == source);
    QCOMPARE(copy.getNightBeginTime(), QTime(23, 59, 59));
    QCOMPARE(copy.getNightEndTime(), QTime(0, 0, 0));
}

void TestQParamBacklight::recordRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("beginNull");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("warnings");
    // the key-sound bits belong to another block: they do not disturb the mode
    QTest::newRow("sound bits set") << QByteArray::fromHex("01000000" "16000000" "06000000" "0a010203" "04000000")
                                    << false << 2 << 0;
    // The low bits of 0f give 3, which is no known mode, so it becomes 0 with one warning.
    QTest::newRow("mode 3") << QByteArray::fromHex("01000000" "16000000" "06000000" "0f010203" "04000000")
                            << false << 0 << 1;
    // Hex 19 is hour 25, from which QTime cannot be built. The begin time turns null without a
    // warning.
    QTest::newRow("hour 25") << QByteArray::fromHex("01000000" "19000000" "06000000" "01010203" "04000000")
                             << true << 1 << 0;
}

void TestQParamBacklight::recordRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, beginNull);
    QFETCH(int, mode);
    QFETCH(int, warnings);
    SParamJEX rec = record(bytes);
    QParamBacklight p;
    LogCapture cap;
    // Bad field values do not fail the read. The other fields must still arrive, which the
    // distinct intensities 1 to 4 confirm.
    QVERIFY(p.fillParamFromStruct(&rec));
    QCOMPARE(p.getNightBeginTime().isNull(), beginNull);
    QCOMPARE(p.getNightEndTime(), QTime(6, 0, 0));
    QCOMPARE(int(p.getNightIntensityMode()), mode);
    QCOMPARE(int(p.getNightOffIntensity()), 1);
    QCOMPARE(int(p.getNightOnIntensity()), 2);
    QCOMPARE(int(p.getDayOffIntensity()), 3);
    QCOMPARE(int(p.getDayOnIntensity()), 4);
    QCOMPARE(cap.messages(QtWarningMsg).size(), warnings);
}

void TestQParamBacklight::nullRecord()
{
    QParamBacklight p = sample();
    LogCapture cap;
    QVERIFY(!p.fillParamFromStruct(nullptr));
    QCOMPARE(cap.messages(), QStringList{"Error param SParamJEX = NULL"});
    // A null record must leave the earlier settings in place and not reset them to defaults.
    QVERIFY(p == sample());
    QVERIFY(!p.fillOv2Table(static_cast<SParamJEX *>(nullptr)));
    // another record type is not this block's
    SParamWYZJO other;
    QVERIFY(!p.fillOv2Table(&other, nullptr));
}

void TestQParamBacklight::copyAndCompare()
{
    QParamBacklight a = sample();
    a.setOv2Offset(12);
    QParamBacklight b;
    b.setOv2Offset(3);
    QVERIFY(a != b);
    b = a;
    QVERIFY(a == b);
    // Assignment leaves the offset of the target at 3 although the source has 12. Since a == b
    // held just before, the offset takes no part in equality either.
    QCOMPARE(b.getOv2Offset(), 3);
    QParamBacklight c(a);
    QVERIFY(c == a);
    QCOMPARE(c.getParamType(), int(PcParamBacklight));
    c.setDayOffIntensity(41);
    QVERIFY(c != a);
}

void TestQParamBacklight::streamRoundTrip()
{
    QParamBacklight copy;
    QCOMPARE(int(readInto(copy, streamOf(sample()))), int(QDataStream::Ok));
    QVERIFY(copy == sample());
}

void TestQParamBacklight::streamLayout()
{
    QDataStream s(streamOf(sample()));
    OvStream::prepare(s);
    qint32 version = 0;
    QTime begin, end;
    qint8 nightOff = 0, nightOn = 0, dayOn = 0, dayOff = 0, mode = 0;
    // Reads the fields one by one without the block's own operator, which would hide an order
    // error made alike in writing and reading. Day on comes before day off here, the reverse of
    // the record.
    s >> version >> begin >> end >> nightOff >> nightOn >> dayOn >> dayOff >> mode;
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(s.atEnd());
    QCOMPARE(version, 1);
    QCOMPARE(begin, QTime(23, 59, 59));
    QCOMPARE(end, QTime(0, 0, 0));
    QCOMPARE(QList<int>({nightOff, nightOn, dayOn, dayOff, mode}), QList<int>({10, 20, 100, 40, 2}));
}

void TestQParamBacklight::streamRefused()
{
    QByteArray two;
    {
        QDataStream s(&two, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The body after version 2 is complete, so the refusal can only come from the version
        // number.
        s << qint32(2) << QTime(1, 0) << QTime(2, 0) << qint8(1) << qint8(1) << qint8(1) << qint8(1) << qint8(1);
    }
    QParamBacklight p = sample();
    LogCapture cap;
    QCOMPARE(int(readInto(p, two)), int(QDataStream::ReadCorruptData));
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"QParamBacklight class version not handled : 2"});
    QVERIFY(p == sample());

    // a cut stream changes nothing either
    cap.clear();
    // Taken from a default block, whose fields differ from sample(). The missing last byte is the
    // mode, so everything before it is readable, and storing it early would change p.
    const QByteArray full = streamOf(QParamBacklight());
    QCOMPARE(int(readInto(p, full.left(full.size() - 1))), int(QDataStream::ReadPastEnd));
    QVERIFY(p == sample());

    // a mode byte the modules do not know becomes NoNightChange
    QByteArray badMode = streamOf(sample());
    // The mode is the last byte of the stream and can be patched in place. The other fields stay
    // valid and the status stays Ok.
    badMode[badMode.size() - 1] = char(3);
    QCOMPARE(int(readInto(p, badMode)), int(QDataStream::Ok));
    QCOMPARE(p.getNightIntensityMode(), QParamBacklight::NoNightChange);
    // The log was cleared before the cut stream, so a count of 1 also shows that the cut read
    // logged nothing.
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
}

QTEST_GUILESS_MAIN(TestQParamBacklight)
#include "tst_qparambacklight.moc"
