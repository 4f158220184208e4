/*
 * Covers the analog IOs: the output QOut10VIo on a scale of 0 to 100, its wide counterpart
 * MyOut10VIo255 on a scale of 0 to 255, and the input QIn10VIo. Setters return whether the value
 * was news, and texts, icons and condition answers are then derived from the stored level. The
 * outputs take condition arguments as plain numbers, while the input expects the byte array built
 * by bytes(). Record and stream tests write from one object and read into a second one, so that
 * defaults can be told from transferred values.
 */
#include <QtTest>

#include "IoObj/myout10vio255.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qout10vio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamanaloginput.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {

// Puts the first operand at index 1 and the second at index 2 of a ten-byte array; the second is
// needed for range conditions such as 40 to 60.
QVariant bytes(quint8 d1, quint8 d2 = 0)
{
    QByteArray d(10, '\0');
    d[1] = char(d1);
    d[2] = char(d2);
    return QVariant(d);
}

} // namespace

class TestQOut10VIo : public QObject
{
    Q_OBJECT
private slots:
    void outputLevels();
    void iconSteps_data();
    void iconSteps();
    void valueFormat();
    void outputConditions();
    void outputRecord();
    void wideOutputStream();
    void inputValueTexts();
    void inputConditions();
    void dimStatus();
    void inputParamTable();
};

void TestQOut10VIo::outputLevels()
{
    LocalObjects local;
    QOut10VIo &io = local.make<QOut10VIo>(nullptr, 0);
    QCOMPARE(io.getTypeIo(), QBaseIoDefs::TypeOut10VIo);
    QVERIFY(io.setStatus(42));
    QVERIFY(!io.setStatus(42));
    QCOMPARE(io.getStatusText(), QString("42%"));
    QVERIFY(io.setStatus(150));
    QCOMPARE(io.getLevel(), quint8(100));
    QCOMPARE(io.getStatusText(), QString("100%"));
    // a level above the scale is never the stored 100, so each one is news
    QVERIFY(io.setStatus(150));
    // The 150 was stored as 100, so a real 100 is a repeat.
    QVERIFY(!io.setStatus(100));
    io.resetStatus();
    QVERIFY(!io.isStatusOn());
    // After a reset, even 0 is news although the output already counts as off: the reset also
    // clears the mark that a status was received, as dimStatus checks.
    QVERIFY(io.setStatus(0));

    io.setStateFlag(true);
    QCOMPARE(io.getDimState(), 2);
    io.setStateFlag(false);
    QCOMPARE(io.getDimState(), 0);

    MyOut10VIo255 &wide = local.make<MyOut10VIo255>(nullptr, 0);
    QCOMPARE(wide.getTypeIo(), QBaseIoDefs::TypeOut10VIo255);
    QCOMPARE(wide.getConditionActions().value("On"), int(MyCondition::CondOn));
    wide.setValueFormat(":/Icons/Out10VIco%1");
    // The wide output keeps 150 as it is and shows it without a percent sign. On its scale that is
    // about 59%, hence the 060 icon.
    QVERIFY(wide.setStatus(150));
    QCOMPARE(wide.getLevel(), quint8(150));
    QCOMPARE(wide.getStatusText(), QString("150"));
    QCOMPARE(wide.getNodeIconOn(), QString(":/Icons/Out10VIco060"));
}

// Levels sit on both sides of the points where the icon changes. The narrow output rounds to the
// nearest ten, so 14 gives 010 and 15 gives 020, but a level of 1 still shows 010 rather than
// zero. The wide one moves to 020 between 36 and 37 and to 100 between 241 and 242.
void TestQOut10VIo::iconSteps_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("narrow");
    QTest::addColumn<QString>("wide");
    QTest::newRow("1") << 1 << "010" << "010";
    QTest::newRow("14") << 14 << "010" << "010";
    QTest::newRow("15") << 15 << "020" << "010";
    QTest::newRow("36") << 36 << "040" << "010";
    QTest::newRow("37") << 37 << "040" << "020";
    QTest::newRow("94") << 94 << "090" << "040";
    QTest::newRow("95") << 95 << "100" << "040";
    // On the narrow output 241 and 242 are first limited to 100, so both rows show its top icon.
    QTest::newRow("241") << 241 << "100" << "090";
    QTest::newRow("242") << 242 << "100" << "100";
}

void TestQOut10VIo::iconSteps()
{
    QFETCH(int, level);
    QFETCH(QString, narrow);
    QFETCH(QString, wide);
    LocalObjects local;
    QOut10VIo &io = local.make<QOut10VIo>(nullptr, 0);
    // The placeholder is replaced by the step as three digits. The format is needed, since without
    // one the icon doesn't follow the level.
    io.setValueFormat(":/Icons/Out10VIco%1");
    io.setStatus(quint8(level));
    QCOMPARE(io.getNodeIconOn(), ":/Icons/Out10VIco" + narrow);
    MyOut10VIo255 &io255 = local.make<MyOut10VIo255>(nullptr, 0);
    io255.setValueFormat(":/Icons/Out10VIco%1");
    io255.setStatus(quint8(level));
    QCOMPARE(io255.getNodeIconOn(), ":/Icons/Out10VIco" + wide);
}

void TestQOut10VIo::valueFormat()
{
    LocalIo<QOut10VIo> ioHeld(nullptr, 0);
    QOut10VIo &io = *ioHeld;
    io.setNodeIconOn(":/Icons/Out10VIco100");
    io.setStatus(50);
    // With no value format set, the fixed icon is returned whatever the level, here 50.
    QCOMPARE(io.getNodeIconOn(), QString(":/Icons/Out10VIco100"));
    io.setValueFormat(":/Icons/Out10VIco%1");
    QCOMPARE(io.getValueFormat(), QString(":/Icons/Out10VIco%1"));
    // A format without a placeholder isn't kept, and it doesn't leave the previous one in force
    // either: the getter returns an empty string.
    io.setValueFormat(":/Icons/Out10VIco");
    QVERIFY(io.getValueFormat().isEmpty());
}

void TestQOut10VIo::outputConditions()
{
    LocalIo<QOut10VIo> ioHeld(nullptr, 0);
    QOut10VIo &io = *ioHeld;
    io.setStatus(60);
    QCOMPARE(io.isStatusMatches(MyCondition::CondOn, 0), MyCondition::CondMet);
    // The comparison is strict: 60 is not higher than 60, whereas it is lower than 61.
    QCOMPARE(io.isStatusMatches(MyCondition::CondLevelHigher, 60), MyCondition::CondNotMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondLevelLower, 61), MyCondition::CondMet);
    LogCapture cap;
    QCOMPARE(io.isStatusMatches(MyCondition::CondValueEqual, 60), MyCondition::CondUnknown);
    QVERIFY(cap.contains("Action 31 not handled for QOut10VIo"));
}

void TestQOut10VIo::outputRecord()
{
    LocalObjects local;
    QOut10VIo &io = local.make<QOut10VIo>(nullptr, 0);
    io.set10VMode(true);
    // table 0: the two inline bytes of the IO record
    QByteArray rec(2, '\0');
    QVERIFY(io.ov2_getParamTable(0, qintptr(&rec), nullptr));
    // 0x64 is 100 in the second byte; the first byte carries the flags, the 10 V mode among them.
    QCOMPARE(rec, QByteArray::fromHex("0364"));

    QOut10VIo &back = local.make<QOut10VIo>(nullptr, 1);
    // 0xFE clears bit 0 alone, and the record then reads as 10 V mode on and last value not
    // remembered.
    OvBytes::putU8(rec, 0, 0xFE);
    QVERIFY(back.ov2_setParamFromStruct(0, qintptr(&rec), nullptr));
    QVERIFY(back.is10VMode());
    QVERIFY(!back.isRememberLastValue());

    LogCapture cap;
    // Two separate refusals with their own messages: a table number this class doesn't serve, and
    // a null record for a table it does.
    QVERIFY(!back.ov2_setParamFromStruct(21, qintptr(&rec), nullptr));
    QVERIFY(cap.contains("Error type param QOut10VIo"));
    QVERIFY(!back.ov2_setParamFromStruct(0, 0, nullptr));
    QVERIFY(cap.contains("Error param QOut10VIo = NULL"));
}

void TestQOut10VIo::wideOutputStream()
{
    LocalObjects local;
    MyOut10VIo255 &io = local.make<MyOut10VIo255>(nullptr, 0);
    QByteArray data;
    {
        QDataStream s(&data, QIODevice::WriteOnly);
        OvStream::prepare(s);
        io.serializeParam(s);
    }
    {
        QDataStream s(data);
        OvStream::prepare(s);
        // Two version numbers stand at the front, one after the other, both 1.
        qint32 outer = 0, inner = 0;
        s >> outer >> inner;
        QCOMPARE(outer, 1);
        QCOMPARE(inner, 1);
    }
    MyOut10VIo255 &back = local.make<MyOut10VIo255>(nullptr, 1);
    QDataStream s(data);
    OvStream::prepare(s);
    back.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    // Reading must use up exactly what was written; otherwise whatever follows in a larger stream
    // would be read from the wrong position.
    QVERIFY(s.atEnd());
}

void TestQOut10VIo::inputValueTexts()
{
    // The percentage is mapped onto the range from minimum to maximum and printed with one
    // decimal: 0 + 50% of 10 is 5.0, and -20 + 25% of 80 is 0.0. Where both ends are equal, as
    // with 3 and 3, the result is that value.
    QCOMPARE(QIn10VIo::formatValue(50, 0, 10, "V") + " (50%)", QString("5.0V (50%)"));
    QCOMPARE(QIn10VIo::formatValue(25, -20, 60, "°C"), QString("0.0°C"));
    QCOMPARE(QIn10VIo::formatValue(80, 3, 3, "bar"), QString("3.0bar"));

    LocalIo<QIn10VIo> ioHeld(nullptr, 0);
    QIn10VIo &io = *ioHeld;
    QCOMPARE(io.getTypeIo(), QBaseIoDefs::TypeIn10VIo);
    QVERIFY(!io.isSceneAllowed());
    QVERIFY(io.setValue(60));
    QCOMPARE(io.getValue(), quint8(60));
    QVERIFY(io.getStatusText().endsWith(" (60%)"));
    io.resetStatus();
    QCOMPARE(io.getValue(), quint8(0));
}

void TestQOut10VIo::inputConditions()
{
    LocalIo<QIn10VIo> ioHeld(nullptr, 0);
    QIn10VIo &io = *ioHeld;
    io.setValue(60);
    // The upper bound belongs to the range, so 60 lies between 40 and 60, while "higher than 60"
    // excludes it.
    QCOMPARE(io.isStatusMatches(MyCondition::CondValueBetween, bytes(40, 60)), MyCondition::CondMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondValueHigher, bytes(60)), MyCondition::CondNotMet);
    // The operand has to be read as an unsigned byte: as a signed one 200 would be -56, and 60
    // would not be lower.
    QCOMPARE(io.isStatusMatches(MyCondition::CondValueLower, bytes(200)), MyCondition::CondMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondValueEqual, bytes(60)), MyCondition::CondMet);
    // The same number as a plain integer is not accepted and gives CondUnknown.
    QCOMPARE(io.isStatusMatches(MyCondition::CondValueEqual, 60), MyCondition::CondUnknown);
    LogCapture cap;
    QCOMPARE(io.isStatusMatches(MyCondition::CondOn, bytes(0)), MyCondition::CondUnknown);
    QVERIFY(cap.contains("Action 1 not handled for QIn10vIo"));
}

void TestQOut10VIo::dimStatus()
{
    LocalIo<QOut10VIo> ioHeld(nullptr, 0);
    QOut10VIo &io = *ioHeld;
    MyDimIoStatus st;
    st.setLevel(40);
    QVERIFY(io.setDimStatus(st));
    QVERIFY(!io.setDimStatus(st));
    QCOMPARE(io.getLevel(), quint8(40));
    io.setStateFlag(true);
    // The state flag is part of the status that is read back, as the single bit kStateFlagBit.
    QCOMPARE(int(io.getDimStatus().getDimState()), QOut10VIo::kStateFlagBit);
    // The level is still 40, but st carries no state flag, so applying it clears the flag and
    // counts as a change.
    QVERIFY(io.setDimStatus(st)); // the state differs now
    QCOMPARE(io.getDimState(), 0);
    io.resetStatus();
    QCOMPARE(io.getDimStatus(), MyDimIoStatus());
    QVERIFY(!io.isStatusReceived());
}

void TestQOut10VIo::inputParamTable()
{
    LocalObjects local;
    QIn10VIo &io = local.make<QIn10VIo>(nullptr, 0);
    QParamAnalogInput *p = io.getAnalogParam();
    QCOMPARE(io.getParam(), static_cast<QBaseParam *>(p));
    // The range and unit belong to the parameter object, and the status text picks them up from
    // there: 50% of 0 to 10 V is 5.0V.
    p->setMinValue(0);
    p->setMaxValue(10);
    p->setUnit("V");
    QVERIFY(io.setValue(50));
    QCOMPARE(io.getStatusText(), QString("5.0V (50%)"));

    SParamAnalogInput rec;
    // Table 21 transfers the analog parameters into an SParamAnalogInput, whose address is passed
    // as an integer. Table 13 is refused.
    QVERIFY(io.ov2_getParamTable(21, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(int(rec.bytes()[0]), 1);
    QVERIFY(!io.ov2_getParamTable(13, reinterpret_cast<qintptr>(&rec), nullptr));
    QIn10VIo &back = local.make<QIn10VIo>(nullptr, 1);
    QVERIFY(back.ov2_setParamFromStruct(21, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(back.getAnalogParam()->getUnit(), QString("V"));
    QCOMPARE(back.getAnalogParam()->getMaxValue(), 10.0);
    // Must precede the call: Qt Test then swallows this one debug message, and it fails the test
    // if the message doesn't arrive.
    QTest::ignoreMessage(QtDebugMsg, "Error param SParamAnalogInput = NULL");
    QVERIFY(!back.ov2_setParamFromStruct(21, 0, nullptr));
}

QTEST_GUILESS_MAIN(TestQOut10VIo)
#include "tst_qout10vio.moc"
