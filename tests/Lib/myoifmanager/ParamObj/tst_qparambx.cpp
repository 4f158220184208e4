/*
 * Checks what QParamBx adds to the backlight block: a sound mode that depends on the owner module,
 * and a spare value. Both modes share byte 12 of the SParamJEX record, with the night mode in the
 * low two bits and the sound mode in the two above. The owner decides the default sound and
 * whether the sound bits are written, but plays no part in reading them. The stream form is
 * checked by a round trip and by a changed version number.
 */
#include <QtTest>

#include "ModuleObj/qkew04module.h"
#include "ModuleObj/qzev02module.h"
#include "ParamObj/qparambx.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "oiftestaccess.h"

namespace {
SParamJEX recordWithModes(quint8 byte12)
{
    SParamJEX rec;
    rec.startRecord(0);
    OvBytes::putU8(rec.bytes(), 12, byte12);
    return rec;
}

quint8 modesWritten(const QParamBx &p)
{
    SParamJEX rec;
    // 0xFF marks a refused write and differs from both expected values, 0x0A and 0x02.
    return p.fillOv2Table(&rec) ? OvBytes::getU8(rec.bytes(), 12) : 0xFF;
}
} // namespace

class TestQParamBx : public QObject
{
    Q_OBJECT
private slots:
    void soundDefaultFollowsOwnerType();
    void soundBitsWrittenOnlyForSoundModules();
    void unknownRawValuesBecomeZero();
    void streamRoundTripAndUnknownVersion();
};

void TestQParamBx::soundDefaultFollowsOwnerType()
{
    LocalObjects local;
    QZev02Module &zev = local.make<QZev02Module>(0x2A000001, QVersionNumber(1));
    QKew04Module &kew = local.make<QKew04Module>(0x0F000001, QVersionNumber(1));
    QCOMPARE(QParamBx(&zev).getSoundMode(), QParamBx::Tick);
    QCOMPARE(QParamBx(&kew).getSoundMode(), QParamBx::NoSound);
    // A block without an owner must work as well and falls back to NoSound.
    QCOMPARE(QParamBx().getSoundMode(), QParamBx::NoSound);
    QCOMPARE(QParamBx().getSpareValue(), 255);
    QCOMPARE(QParamBx().getParamTypeOv2(), 13);
}

void TestQParamBx::soundBitsWrittenOnlyForSoundModules()
{
    LocalObjects local;
    QZev02Module &zev = local.make<QZev02Module>(0x2A000001, QVersionNumber(1));
    QKew04Module &kew = local.make<QKew04Module>(0x0F000001, QVersionNumber(1));
    QParamBx withSound(&zev);
    withSound.setSoundMode(QParamBx::Beep);
    withSound.setNightIntensityMode(QParamBacklight::UserNight);
    // Beep is 2 and UserNight is 2, so the byte is 2*4 + 2 = 0x0A.
    QCOMPARE(modesWritten(withSound), quint8(0x0A));

    QParamBx other(&kew);
    other.setSoundMode(QParamBx::Beep);
    other.setNightIntensityMode(QParamBacklight::UserNight);
    // This owner has no sound, so the Beep set above is left out and only night mode 2 remains.
    QCOMPARE(modesWritten(other), quint8(0x02));
    // read back whatever the owner: the record's bits are taken as they are
    const SParamJEX rec = recordWithModes(0x0A);
    QVERIFY(other.fillParamFromStruct(&rec));
    QCOMPARE(other.getSoundMode(), QParamBx::Beep);
    QCOMPARE(other.getNightIntensityMode(), QParamBacklight::UserNight);
    QVERIFY(!other.fillParamFromStruct(nullptr));
}

void TestQParamBx::unknownRawValuesBecomeZero()
{
    LogCapture log;
    QParamBx p;
    p.setSoundMode(QParamBx::Beep);
    // 0x0F puts 3 into both pairs of bits. Each is replaced by 0 and logged separately, and the
    // read still returns true.
    const SParamJEX rec = recordWithModes(0x0F);
    QVERIFY(p.fillParamFromStruct(&rec));
    QCOMPARE(p.getSoundMode(), QParamBx::NoSound);
    QCOMPARE(p.getNightIntensityMode(), QParamBacklight::NoNightChange);
    QVERIFY(log.contains("Unhandled value from Ov2 structure for BeepMode 3. Forced to NoSound."));
    QVERIFY(log.contains("Unhandled value from Ov2 structure for intensityMode 3. Forced to NoNightChange."));
}

void TestQParamBx::streamRoundTripAndUnknownVersion()
{
    QParamBx p;
    p.setSoundMode(QParamBx::Beep);
    p.setNightBeginTime(QTime(23, 59, 59));
    p.setDayOnIntensity(77);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << p;
    }
    QParamBx back;
    {
        QDataStream s(bytes);
        OvStream::prepare(s);
        s >> back;
        QCOMPARE(s.status(), QDataStream::Ok);
        QVERIFY(s.atEnd());
    }
    // the spare byte is one signed byte: 255 comes back as -1
    QCOMPARE(back.getSpareValue(), -1);
    // Puts back the one value that the signed byte cannot carry, so the comparison below can check
    // the remaining fields.
    back.setSpareValue(255);
    QVERIFY(back == p);

    QByteArray v2 = bytes;
    // The version is the first field, a big-endian 32-bit number, so writing 2 at offset 0 changes
    // nothing else in the stream.
    OvBytes::putBe32(v2, 0, 2);
    QParamBx untouched;
    LogCapture log;
    QDataStream s(v2);
    OvStream::prepare(s);
    s >> untouched;
    QVERIFY(s.status() != QDataStream::Ok);
    // The bytes carry Beep and a day intensity of 77, so a body read in spite of the version would
    // make the block differ from a default one.
    QVERIFY(untouched == QParamBx());
}

QTEST_GUILESS_MAIN(TestQParamBx)
#include "tst_qparambx.moc"
