/*
 * Checks the defaults of MyKusavenoaModule and the binary stream that holds its parameters.
 * streamOf() writes one module into bytes and readInto() loads bytes into another, so a test can
 * compare both ends or edit the bytes in between. Both helpers call OvStream::prepare() before the
 * first byte, since writer and reader must agree on the stream settings. The failure cases read
 * into a newly made module, whose known defaults show whether a refused stream left anything
 * behind.
 */
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "ModuleObj/mykusavenoamodule.h"
#include "ParamObj/qparambx.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "oiftestaccess.h"

namespace {
QByteArray streamOf(const MyKusavenoaModule &m)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    m.serializeParam(s);
    return bytes;
}

QDataStream::Status readInto(MyKusavenoaModule &m, const QByteArray &bytes)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    m.deSerializeParam(s);
    return s.status();
}

// Offsets of the version-3 stream: version, delay, duration, type, date format, flags, block.
constexpr int kType = 8;
// Byte 9 follows from the widths before it: 4 for the version, 2 each for delay and duration, 1
// for the type.
constexpr int kDateFormat = 9;
} // namespace

class TestMyKusavenoaModule : public QObject
{
    Q_OBJECT
private slots:
    void newModule();
    void streamRoundTrip();
    void streamValidation_data();
    void streamValidation();
    void olderAndUnknownVersions();
};

void TestMyKusavenoaModule::newModule()
{
    LocalObjects local;
    // The top byte of the serial gives the module type: 0x66 is 102.
    MyKusavenoaModule &m = local.make<MyKusavenoaModule>(0x66000001, QVersionNumber(1));
    QCOMPARE(int(m.getModuleType()), 102);
    QCOMPARE(m.getIoCount(), 1);
    QCOMPARE(m.getSensorIo(0)->getName(), QStringLiteral("Sensor %1").arg(m.getReferenceName()));
    QCOMPARE(m.getBacklightParam()->getSoundMode(), QParamBx::Tick);
    QCOMPARE(m.getParamTypeOv2(), 0);
    QVERIFY(m.hasVersionedParam());
    QVERIFY(m.isUpdatable());
    MyKusavenoaModule &virtualOne = local.make<MyKusavenoaModule>(0x66000002, QVersionNumber(200));
    QVERIFY(!virtualOne.isUpdatable());
}

void TestMyKusavenoaModule::streamRoundTrip()
{
    LocalObjects local;
    MyKusavenoaModule &m = local.make<MyKusavenoaModule>(0x66000003, QVersionNumber(1));
    // Delay and sound mode are set away from their defaults, 300 and Tick, so a field skipped by
    // the reader would show.
    m.setScreensaverDelay(120);
    m.setScreensaverType(1);
    m.setDateFormat(2);
    m.setTouchSensitivity(624);
    m.set24HourClock(false);
    m.setProximityWakeUp(true);
    m.getBacklightParam()->setSoundMode(QParamBx::Beep);
    const QByteArray bytes = streamOf(m);
    QCOMPARE(qint32(OvBytes::getBe32(bytes, 0)), 3);
    MyKusavenoaModule &back = local.make<MyKusavenoaModule>(0x66000004, QVersionNumber(1));
    QCOMPARE(readInto(back, bytes), QDataStream::Ok);
    QCOMPARE(int(back.getScreensaverDelay()), 120);
    QCOMPARE(int(back.getScreensaverType()), 1);
    QCOMPARE(int(back.getDateFormat()), 2);
    QCOMPARE(int(back.getTouchSensitivity()), 624);
    QVERIFY(!back.is24HourClock());
    QVERIFY(back.isProximityWakeUp());
    QCOMPARE(back.getBacklightParam()->getSoundMode(), QParamBx::Beep);
}

void TestMyKusavenoaModule::streamValidation_data()
{
    QTest::addColumn<int>("touch");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("touchBack");
    QTest::addColumn<int>("typeBack");
    QTest::addColumn<int>("dateBack");
    QTest::newRow("unknown sensitivity") << 500 << 1 << 1 << 416 << 1 << 1;
    // Type 2 and format 3 both fall back to 0. Format 2 still passes in streamRoundTrip(), so 3
    // lies just past the accepted range.
    QTest::newRow("type 2, format 3") << 624 << 2 << 3 << 624 << 0 << 0;
}

void TestMyKusavenoaModule::streamValidation()
{
    QFETCH(int, touch);
    QFETCH(int, type);
    QFETCH(int, dateFormat);
    QFETCH(int, touchBack);
    QFETCH(int, typeBack);
    QFETCH(int, dateBack);
    LocalObjects local;
    MyKusavenoaModule &m = local.make<MyKusavenoaModule>(0x66000005, QVersionNumber(1));
    m.setTouchSensitivity(quint16(touch));
    m.setScreensaverType(quint8(type));
    m.setDateFormat(quint8(dateFormat));
    MyKusavenoaModule &back = local.make<MyKusavenoaModule>(0x66000006, QVersionNumber(1));
    QCOMPARE(readInto(back, streamOf(m)), QDataStream::Ok);
    QCOMPARE(int(back.getTouchSensitivity()), touchBack);
    QCOMPARE(int(back.getScreensaverType()), typeBack);
    QCOMPARE(int(back.getDateFormat()), dateBack);
    // The stream still carries the raw type and format, so the values are corrected on reading and
    // not by the setters or the writer.
    QCOMPARE(int(OvBytes::getU8(streamOf(m), kType)), type);
    QCOMPARE(int(OvBytes::getU8(streamOf(m), kDateFormat)), dateFormat);
}

void TestMyKusavenoaModule::olderAndUnknownVersions()
{
    LocalObjects local;
    MyKusavenoaModule &m = local.make<MyKusavenoaModule>(0x66000007, QVersionNumber(1));
    m.setScreensaverDelay(77);
    QByteArray v4 = streamOf(m);
    // The version number is the one change; the rest stays a complete version-3 stream, so the
    // refusal comes from the version check and not from a lack of data.
    OvBytes::putBe32(v4, 0, 4);
    MyKusavenoaModule &back = local.make<MyKusavenoaModule>(0x66000008, QVersionNumber(1));
    LogCapture log;
    QVERIFY(readInto(back, v4) != QDataStream::Ok);
    QVERIFY(log.containsPart("Unexpected class version unable to read param ! Got class version :  4"));
    // 300 is the default delay; 77 would mean that the refused stream had been partly applied.
    QCOMPARE(int(back.getScreensaverDelay()), 300);

    // version 1: bools for the two flags, and it ends after the block
    QByteArray v1;
    {
        QDataStream s(&v1, QIODevice::WriteOnly);
        OvStream::prepare(s);
        QParamBx block;
        block.setSoundMode(QParamBx::Beep);
        // The marker after the block shows where the reader stops: one byte too many or too few
        // and the next read no longer yields 0x7EADBEEF.
        s << qint32(1) << qint16(60) << qint16(5) << qint8(1) << qint8(0) << false << true << block
          << qint32(0x7EADBEEF);
    }
    QDataStream s(v1);
    OvStream::prepare(s);
    back.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    qint32 next = 0;
    s >> next;
    QCOMPARE(next, qint32(0x7EADBEEF));
    QCOMPARE(int(back.getScreensaverDelay()), 60);
    QVERIFY(!back.is24HourClock());
    QVERIFY(back.isProximityWakeUp());
    QCOMPARE(back.getBacklightParam()->getSoundMode(), QParamBx::Beep);

    // a truncated version-2 stream changes nothing, the block neither
    QByteArray v2 = streamOf(m);
    OvBytes::putBe32(v2, 0, 2);
    // Twenty bytes reach past the delay at bytes 4 and 5, so 77 can be read. It must still not be
    // applied, so the values have to wait until the whole stream has proved readable.
    v2.truncate(20);
    MyKusavenoaModule &untouched = local.make<MyKusavenoaModule>(0x66000009, QVersionNumber(1));
    log.clear();
    QVERIFY(readInto(untouched, v2) != QDataStream::Ok);
    QVERIFY(log.containsPart("Error while retreiving data status "));
    QCOMPARE(int(untouched.getScreensaverDelay()), 300);
    QCOMPARE(untouched.getBacklightParam()->getSoundMode(), QParamBx::Tick);
}

// The tests need no window system, so the guiless main is enough. The moc file follows because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMyKusavenoaModule)
#include "tst_mykusavenoamodule.moc"
