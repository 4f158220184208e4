/*
 * Checks the DALI output object QDaliIo: the values a new one starts with, how its dimming limits
 * push each other, its hardware group mask, its reaction to status updates and conditions, and its
 * OWosKEFAIO record. The record tests write one output with ov2_getParamTable() and load the same
 * record into a second one with ov2_setParamFromStruct(), so a setting has to survive both
 * directions. Each test makes its own outputs, so no state passes from one test to the next.
 */
#include <QtTest>

#include "IoObj/qdaliio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"

class TestQDaliIo : public QObject
{
    Q_OBJECT
private slots:
    void newOutput();
    void dimmingLimits();
    void groups();
    void statusAndConditions();
    void recordWrite();
    void recordRoundTrip();
    void commissionedSettingsReachTheRecord();
    void recordRefusals();
    void fadeTimeTexts_data();
    void fadeTimeTexts();
};

void TestQDaliIo::newOutput()
{
    LocalIo<QDaliIo> ioHeld(nullptr, 0);
    QDaliIo &io = *ioHeld;
    QCOMPARE(io.getTypeIo(), QBaseIoDefs::TypeDaliIo);
    QCOMPARE(io.getName(), QString("Dali 0"));
    QCOMPARE(io.getMinValue(), quint8(40));
    QCOMPARE(io.getMaxValue(), quint8(254));
    QCOMPARE(io.getResetValue(), quint8(254));
    QVERIFY(io.isMemoLastValue());
    QCOMPARE(io.getDeviceType(), quint8(255));
    QCOMPARE(io.getDimRangeLow(), quint8(40));
    QCOMPARE(io.getDimRangeHigh(), quint8(254));
    QCOMPARE(io.getConditionActions().size(), 4);
    QCOMPARE(LocalIo<QDaliIo>(nullptr, 7)->getName(), QString("Dali 7"));

    io.setVersionMajor(2);
    io.setVersionMinor(11);
    QCOMPARE(io.getVersionText(), QString("2,11"));
    QVERIFY(!io.isAway());
    io.setAway(true);
    QVERIFY(io.isAway());
    QCOMPARE(io.getNodeIcon(false), QString(":/Icons/InterroAway"));
}

void TestQDaliIo::dimmingLimits()
{
    LocalObjects local;
    QDaliIo &io = local.make<QDaliIo>(nullptr, 0);
    // A maximum below the minimum drags the minimum down: 30 against the default minimum of 40
    // leaves both at 30, and the reset value of 254 is cut to 30 too.
    io.setMaxValue(30);
    QCOMPARE(io.getMinValue(), quint8(30));
    QCOMPARE(io.getMaxValue(), quint8(30));
    QCOMPARE(io.getResetValue(), quint8(30));
    // A reset value of 0 is accepted although it lies below the minimum of 30, whereas 100 is cut
    // to the maximum of 30.
    io.setResetValue(0);
    QCOMPARE(io.getResetValue(), quint8(0));
    io.setResetValue(100);
    QCOMPARE(io.getResetValue(), quint8(30));

    QDaliIo &other = local.make<QDaliIo>(nullptr, 1);
    other.setResetValue(0);
    // Raising the minimum does not spare a stored reset value of 0: it moves up to 100, and a
    // later request for 50 ends at 100 as well.
    other.setMinValue(100);
    QCOMPARE(other.getResetValue(), quint8(100));
    other.setResetValue(50);
    QCOMPARE(other.getResetValue(), quint8(100));
    other.setMinValue(254);
    // The minimum can push the maximum too: 254 just meets the default maximum, 255 passes it and
    // takes it along to 255.
    other.setMinValue(255);
    QCOMPARE(other.getMaxValue(), quint8(255));
}

void TestQDaliIo::groups()
{
    LocalIo<QDaliIo> ioHeld(nullptr, 0);
    QDaliIo &io = *ioHeld;
    // Groups count from 1 and group n is bit n-1 of the mask, so 16 gives 0x8000 and 1 adds
    // 0x0001. Numbers outside 1 to 16 return false and leave the mask as it was.
    QVERIFY(io.addToHwGroup(16));
    QCOMPARE(io.getHwGroups(), quint16(0x8000));
    QVERIFY(io.addToHwGroup(1));
    QVERIFY(!io.addToHwGroup(0));
    QVERIFY(!io.addToHwGroup(17));
    QCOMPARE(io.getHwGroups(), quint16(0x8001));
    QVERIFY(io.removeFromHwGroup(16));
    QVERIFY(!io.removeFromHwGroup(-1));
    QCOMPARE(io.getHwGroups(), quint16(0x0001));
}

void TestQDaliIo::statusAndConditions()
{
    LocalIo<QDaliIo> ioHeld(nullptr, 0);
    QDaliIo &io = *ioHeld;
    QDaliIo::DaliStatus s;
    s.setValue(128);
    QVERIFY(io.setStatus(s));
    QVERIFY(io.isOnOffChanged());
    // The same status a second time is no change, so setStatus() returns false.
    QVERIFY(!io.setStatus(s));
    // The level is printed as it stands with a percent sign, not scaled: 128 reads "128%".
    QCOMPARE(io.getStatusText(), QString("128%"));
    QVERIFY(io.isStatusOn());
    QCOMPARE(io.isStatusMatches(MyCondition::CondLevelHigher, 100), MyCondition::CondMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondLevelLower, 100), MyCondition::CondNotMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondOff, 0), MyCondition::CondNotMet);
    LogCapture cap;
    // An action that this output does not handle gives CondNotMet plus a log entry. The capture is
    // created first because it has to be there when the message is logged.
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelOn, 0), MyCondition::CondNotMet);
    QVERIFY(cap.contains("Action 32 not handled for QDaliIo"));

    // A new hardware state with the level still at 128 counts as a status change, but not as an
    // on/off change.
    s.setHwState(MyOwoskefaIoStatus::HwState2);
    QVERIFY(io.setStatus(s));
    QVERIFY(!io.isOnOffChanged());
    io.resetStatus();
    QVERIFY(!io.isStatusOn());
    // After resetStatus() the next status counts even when it equals the stored one, as it does
    // for a new output.
    QVERIFY(io.setStatus(io.getStatus()));
}

void TestQDaliIo::recordWrite()
{
    LocalIo<QDaliIo> ioHeld(nullptr, 0);
    QDaliIo &io = *ioHeld;
    OWosKEFAIO rec;
    // The record starts full of 0x77 so that a byte the writer skips shows up; the zero checks
    // below pass only if those bytes were really written.
    rec.bytes().fill('\x77');
    QVERIFY(io.ov2_getParamTable(QDaliIo::kParamTable, qintptr(&rec), nullptr));
    const QByteArray &b = rec.bytes();
    QCOMPARE(quint8(b.at(0)), quint8(1));
    QCOMPARE(quint8(b.at(1)), quint8(2));
    QCOMPARE(quint8(b.at(4)), quint8(255));
    QCOMPARE(quint8(b.at(7)), quint8(254));
    QCOMPARE(quint8(b.at(14)), quint8(40));
    QCOMPARE(quint8(b.at(24)), quint8(1));
    QCOMPARE(quint8(b.at(28)), quint8(2));
    // Taking everything from byte 29 and expecting exactly 15 zeros also fixes the record length
    // at 44 bytes.
    QCOMPARE(b.mid(29), QByteArray(15, '\0'));
    QCOMPARE(b.mid(20, 2), QByteArray(2, '\0'));
}

void TestQDaliIo::recordRoundTrip()
{
    LocalObjects local;
    QDaliIo &io = local.make<QDaliIo>(nullptr, 0);
    io.setEanCode(Q_UINT64_C(0xA1B2C3D4E5F6));
    io.setSerialNumber(0x01020304);
    io.setShortAddress(17);
    io.setFadeTime(0x70);
    io.setFadeRate(5);
    io.setMemoLastValue(false);
    OWosKEFAIO rec;
    QVERIFY(io.ov2_getParamTable(QDaliIo::kParamTable, qintptr(&rec), nullptr));
    // The EAN code takes six bytes from offset 8, lowest byte first: 0xF6 at 8 up to 0xA1 at 13.
    QCOMPARE(quint8(rec.bytes().at(8)), quint8(0xF6));
    QCOMPARE(quint8(rec.bytes().at(13)), quint8(0xA1));
    QCOMPARE(OvBytes::getLe32(rec.bytes(), 16), quint32(0x01020304));

    QDaliIo &back = local.make<QDaliIo>(nullptr, 1);
    // Group 3 is bit 2, 0x0004. It is set before the load to show that reading a record leaves the
    // groups alone.
    back.addToHwGroup(3);
    QVERIFY(back.ov2_setParamFromStruct(QDaliIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(back.getEanCode(), Q_UINT64_C(0xA1B2C3D4E5F6));
    QCOMPARE(back.getSerialNumber(), quint32(0x01020304));
    QCOMPARE(back.getShortAddress(), quint8(17));
    QCOMPARE(back.getFadeTime(), quint8(0x70));
    QVERIFY(!back.isMemoLastValue());
    QCOMPARE(back.getHwGroups(), quint16(0x0004)); // not in the record

    // Any nonzero byte here should read as true; 5 is used because a comparison with 1 would miss
    // it. The flag was just checked to be false, so the load has to turn it on.
    OvBytes::putU8(rec.bytes(), OWosKEFAIO::kMemoLastValue, 5);
    QVERIFY(back.ov2_setParamFromStruct(QDaliIo::kParamTable, qintptr(&rec), nullptr));
    QVERIFY(back.isMemoLastValue());
}

// What the gear reports at commissioning is its fade time and rate: the
// record keeps them, so they come back from the file.
void TestQDaliIo::commissionedSettingsReachTheRecord()
{
    LocalObjects local;
    QDaliIo &io = local.make<QDaliIo>(nullptr, 0);
    // The high nibble is passed in its place within the byte, 0x50 and not 5, and reaches the fade
    // time field without a shift.
    io.setHighNibble(0x50);
    io.setLowNibble(0x07);
    OWosKEFAIO rec;
    QVERIFY(io.ov2_getParamTable(QDaliIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(quint8(rec.bytes().at(OWosKEFAIO::kFadeTime)), quint8(0x50));
    QCOMPARE(quint8(rec.bytes().at(OWosKEFAIO::kFadeRate)), quint8(0x07));

    QDaliIo &back = local.make<QDaliIo>(nullptr, 1);
    QVERIFY(back.ov2_setParamFromStruct(QDaliIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(back.getHighNibble(), quint8(0x50));
    QCOMPARE(back.getLowNibble(), quint8(0x07));
}

void TestQDaliIo::recordRefusals()
{
    LocalIo<QDaliIo> ioHeld(nullptr, 0);
    QDaliIo &io = *ioHeld;
    OWosKEFAIO rec;
    LogCapture cap;
    // Only kParamTable is accepted, in either direction. The log is checked once after both calls.
    QVERIFY(!io.ov2_setParamFromStruct(45, qintptr(&rec), nullptr));
    QVERIFY(!io.ov2_getParamTable(45, qintptr(&rec), nullptr));
    QVERIFY(cap.contains("Error with type of param OWosKEFAIO"));
    QVERIFY(!io.ov2_setParamFromStruct(QDaliIo::kParamTable, 0, nullptr));
    QVERIFY(cap.contains("Error param OWosKEFAIO = NULL"));
    // The refused loads left the output alone: the device type is still the 255 of a new output.
    QCOMPARE(io.getDeviceType(), quint8(255));
}

void TestQDaliIo::fadeTimeTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    // From code 1 up the texts follow half the square root of 2 to the power of the code: code 12
    // gives 0.5 * 64 = 32, code 9 gives about 11.3. Code 0 is a case of its own, "0" and not 0.5.
    QTest::newRow("1") << 1 << "0.7";
    QTest::newRow("9") << 9 << "11.3";
    QTest::newRow("12") << 12 << "32";
    QTest::newRow("15") << 15 << "90.5";
    // 16 and -1 lie just outside the codes 0 to 15 on either side and give "?".
    QTest::newRow("16") << 16 << "?";
    QTest::newRow("-1") << -1 << "?";
}

void TestQDaliIo::fadeTimeTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QDaliIo::getFadeTimeText(code), text);
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it;
// without that include the test does not link.
QTEST_GUILESS_MAIN(TestQDaliIo)
#include "tst_qdaliio.moc"
