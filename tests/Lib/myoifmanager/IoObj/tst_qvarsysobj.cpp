/*
 * Checks the system variable object in its two kinds, simulation and day/night, from construction
 * through status text, condition matching and the parameter stream. The kind passed to the
 * constructor fixes the name, offset, serial and condition names, and later setters must leave it
 * alone. Condition checks read the value stored by setValue, so the tests set that first. Stream
 * tests write one object and load another of the same kind, then feed a version that has to be
 * refused.
 */
#include <QtTest>

#include "IoObj/qvarsysobj.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovstream.h"

class TestQVarSysObj : public QObject
{
    Q_OBJECT
private slots:
    void kinds();
    void fixedKind();
    void statusTexts();
    void conditions_data();
    void conditions();
    void streamRoundTrip();
    void streamRefusesOtherVersion();
};

void TestQVarSysObj::kinds()
{
    LocalObjects local;
    QVarSysObj &sim = local.make<QVarSysObj>(QVarSysObj::VARSYS_SIMULATION);
    QCOMPARE(sim.getTypeIo(), QBaseIoDefs::TypeVarSys);
    QCOMPARE(sim.getName(), QString("Presence Simulation"));
    QCOMPARE(sim.ov2_getOffset(), 0);
    // The serial carries 0xFD in its top byte and the offset in the low part: offset 0 gives
    // 0xFD000000, and offset 9 below gives 0xFD000009.
    QCOMPARE(sim.getSerial(), quint32(0xFD000000));
    QVERIFY(sim.isMemoAllowed());
    QVERIFY(!sim.isSimulationAllowed());
    QVERIFY(!sim.isSceneAllowed());
    QVERIFY(sim.isOnChangeAllowed());
    QVERIFY(sim.isHiddenInHouseLayout());
    QCOMPARE(sim.getConditionActions(),
             (QHash<QString, int>{{"True", MyCondition::CondOn}, {"False", MyCondition::CondOff}}));
    QCOMPARE(sim.getNodeIconOn(), QString(":/Icons/SimulOnIco"));

    QVarSysObj &day = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QCOMPARE(day.getName(), QString("Day/Night"));
    QCOMPARE(day.getOv2Offset(), 9);
    QCOMPARE(day.getSerial(), quint32(0xFD000009));
    QVERIFY(!day.isMemoAllowed());
    QCOMPARE(day.getConditionActions(),
             (QHash<QString, int>{{"Day", MyCondition::CondOn}, {"Night", MyCondition::CondOff}}));
    QCOMPARE(day.getImage(0), quint16(36));

    // 3 is neither of the two kinds tested above. The object must still be usable: type and offset
    // both become 255, the name is a placeholder and there are no condition names.
    QVarSysObj &odd = local.make<QVarSysObj>(QVarSysObj::EnumVarSys(3));
    QCOMPARE(odd.getName(), QString("???"));
    QCOMPARE(int(odd.getVarSysType()), 255);
    QCOMPARE(odd.ov2_getOffset(), 255);
    QVERIFY(odd.getConditionActions().isEmpty());
    QVERIFY(!odd.isOnChangeAllowed());
}

void TestQVarSysObj::fixedKind()
{
    LocalIo<QVarSysObj> dayHeld(QVarSysObj::VARSYS_DAY_NIGHT);
    QVarSysObj &day = *dayHeld;
    // Opened before the two setters, because refusal shows up as a log message and an unchanged
    // object, not as a return value.
    LogCapture cap;
    day.setVarSysType(QVarSysObj::VARSYS_SIMULATION);
    day.ov2_setOffset(3);
    QCOMPARE(day.getVarSysType(), QVarSysObj::VARSYS_DAY_NIGHT);
    QCOMPARE(day.ov2_getOffset(), 9);
    QVERIFY(cap.contains("VarSys type can not be modified, abort"));
    QVERIFY(cap.contains("Error offset can not be set for VarSys !"));
}

void TestQVarSysObj::statusTexts()
{
    LocalObjects local;
    QVarSysObj &day = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QCOMPARE(day.getStatusText(), QString("Night"));
    day.setValue(1);
    QCOMPARE(day.getStatusText(), QString("Day"));
    // Storing a value does not count as receiving a status, so the flag stays false.
    QVERIFY(!day.isStatusReceived());
    QVarSysObj &sim = local.make<QVarSysObj>(QVarSysObj::VARSYS_SIMULATION);
    QCOMPARE(sim.getStatusText(), QString("False"));
    // The text treats 3 as on, whereas condition matching is stricter: in the table below, 2
    // matches neither on nor off.
    sim.setValue(3);
    QCOMPARE(sim.getStatusText(), QString("True"));
}

void TestQVarSysObj::conditions_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("result");
    // The result column is the match outcome as a number: 0 for no match, 1 for a match, 2 for an
    // action this type does not handle.
    QTest::newRow("2 is not on") << 2 << 1 << 0 << 0;
    QTest::newRow("2 is not off") << 2 << 2 << 0 << 0;
    QTest::newRow("1 is on") << 1 << 1 << 0 << 1;
    QTest::newRow("higher") << 2 << 10 << 1 << 1;
    QTest::newRow("before is lower") << 0 << 3 << 1 << 1;
    // The comparison is strict: value 0 against n = 0 is not higher, so equality gives 0.
    QTest::newRow("after is higher") << 0 << 4 << 0 << 0;
    QTest::newRow("equal") << 4 << 11 << 4 << 1;
    QTest::newRow("old equal") << 4 << 16 << 5 << 0;
    QTest::newRow("not equal") << 4 << 43 << 5 << 1;
    QTest::newRow("sensor action") << 0 << 31 << 0 << 2;
}

void TestQVarSysObj::conditions()
{
    QFETCH(int, value);
    QFETCH(int, action);
    QFETCH(int, n);
    QFETCH(int, result);
    LocalIo<QVarSysObj> varHeld(QVarSysObj::VARSYS_SIMULATION);
    QVarSysObj &var = *varHeld;
    var.setValue(quint8(value));
    LogCapture cap;
    QCOMPARE(int(var.isStatusMatches(MyCondition::EnumConditionAction(action), n)), result);
    // Works in both directions: the message must appear for result 2 and must be absent for 0 and
    // 1.
    QCOMPARE(cap.contains(QString("Action %1 not handled for type QVarSysObj").arg(action)), result == 2);
}

void TestQVarSysObj::streamRoundTrip()
{
    LocalObjects local;
    QVarSysObj &var = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    MyParamVoiceControl voice;
    voice.setEnabled(true);
    voice.setName("Sunset");
    var.setParamVoiceControl(voice);
    QByteArray data;
    {
        // The inner block ends the writer before the bytes are read, and lets the reader below
        // reuse the name s.
        QDataStream s(&data, QIODevice::WriteOnly);
        OvStream::prepare(s);
        var.serializeParam(s);
    }
    QVarSysObj &back = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QDataStream s(data);
    OvStream::prepare(s);
    back.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    // Reaching the end shows that loading consumed exactly what saving produced, with no field
    // skipped on either side.
    QVERIFY(s.atEnd());
    QVERIFY(*back.getParamVoiceControl() == voice);
    QCOMPARE(back.getVarSysType(), QVarSysObj::VARSYS_DAY_NIGHT);
    // its own version, then the variable's stream with its own version
    QDataStream head(data);
    OvStream::prepare(head);
    qint32 own = 0, variable = 0;
    head >> own >> variable;
    QCOMPARE(own, 1);
    QCOMPARE(variable, 1);
}

void TestQVarSysObj::streamRefusesOtherVersion()
{
    QByteArray data;
    {
        QDataStream s(&data, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The first number is the object's own version, here 2 instead of the 1 it writes; loading
        // has to stop there.
        s << qint32(2) << qint32(1);
    }
    LocalIo<QVarSysObj> varHeld(QVarSysObj::VARSYS_SIMULATION);
    QVarSysObj &var = *varHeld;
    QDataStream s(data);
    OvStream::prepare(s);
    LogCapture cap;
    var.deSerializeParam(s);
    QVERIFY(cap.contains("Version 2 of QVarSysObj \"Presence Simulation\" parameters not handled !!"));
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    // The refused load must leave voice control disabled, as on a new object.
    QVERIFY(!var.getParamVoiceControl()->isEnabled());
}

QTEST_GUILESS_MAIN(TestQVarSysObj)
#include "tst_qvarsysobj.moc"
