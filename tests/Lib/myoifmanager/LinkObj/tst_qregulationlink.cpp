/*
 * Qt Test cases for QRegulationLink, which ties a temperature input to an output IO, memo or
 * variable. The tests build their own modules, IOs and links, drive one part of the link and
 * compare the state, text or stored bytes that come back. Control runs from the test main to the
 * private slots, and a slot with a matching _data function runs once per row. LogCapture objects
 * catch the messages that refusals must log, so they have to exist before the call under test. No
 * state is shared between the tests.
 */
#include <QtTest>

#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qregulationlink.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "tst_qbaselink_fixture.h"

// Qt Test finds the private slots through the meta-object, so a new test needs just a declaration
// here and a body. The _data suffix is special: such a slot feeds the test of the same stem and is
// not run as a test itself.
class TestQRegulationLink : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void signedTemperature_data();
    void signedTemperature();
    void paramRecord();
    void actions_data();
    void actions();
    void outputTypes();
    void descriptions();
    void duplicate();
    void conditions();
    void conditionsHtmlEscaped();
    void replaceIo();
};

void TestQRegulationLink::construction()
{
    // Declared first, so it is destroyed last, after the links below that point at objects made
    // through it.
    LocalObjects local;
    LinkTestModule &relay = local.make<LinkTestModule>(3);
    LinkTestModule &fanCoil = local.make<LinkTestModule>(39);
    QTempIo &sensor = local.make<QTempIo>(&relay, 0);
    QBaseIo *out = relay.addIo(1);
    QBaseIo *fan = fanCoil.addIo(13);

    // The sensor is the same for the links below, so the differing defaults come from the output:
    // this one gives action 0 and a period of 300, the IO of type 13 gives action 52 and a period
    // of 0.
    QRegulationLink drop(nullptr, &sensor, out);
    QCOMPARE(drop.getAction(), 0);
    QCOMPARE(drop.getOutputType(), 1);
    QCOMPARE(drop.getPositiveDelta(), 0.5f);
    QCOMPARE(drop.getNegativeDelta(), 1.0f);
    QCOMPARE(int(drop.getPeriod()), 300);
    QCOMPARE(drop.getOv2Offset(), 0);
    QCOMPARE(drop.getNextLinkOffset(), -1);
    QVERIFY(!drop.parent());

    QRegulationLink fanDrop(nullptr, &sensor, fan);
    QCOMPARE(fanDrop.getAction(), 52);
    QCOMPARE(int(fanDrop.getPeriod()), 0);
    QCOMPARE(fanDrop.getRegulationTypeText(), QStringLiteral("Fan regulation"));

    QMemoObj owejMemo(QMemoObj::MemoOwej);
    QRegulationLink memoDrop(nullptr, &sensor, &owejMemo);
    QCOMPARE(memoDrop.getAction(), 52);
    QCOMPARE(memoDrop.getOutputType(), 3);

    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // This constructor takes parent, record, offset, input and output. With a null record the
    // action still follows from the output, here 50 for a variable, while the offset 12 is kept as
    // given.
    QRegulationLink read(nullptr, nullptr, 12, &sensor, &variable);
    QCOMPARE(read.getAction(), 50);
    QCOMPARE(read.getOv2Offset(), 12);
    QCOMPARE(read.getOutputType(), 5);
    TLinkTemperature record;
    QRegulationLink fromRecord(nullptr, &record, 4, &sensor, out);
    QCOMPARE(fromRecord.getAction(), 0);
    QCOMPARE(fromRecord.getOv2Offset(), 4);
}

// b0 holds the sign in its top bit and the whole degrees in the low seven bits, b1 holds the
// tenths. So -1.3 becomes 0x80 + 1 = 0x81 and 3.
void TestQRegulationLink::signedTemperature_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<int>("b0");
    QTest::addColumn<int>("b1");
    QTest::addColumn<bool>("ok");
    QTest::newRow("-1.3") << -1.3f << 0x81 << 3 << true;
    // Rounding to tenths carries into the degrees: 0.96 becomes 1.0, stored as 1 and 0.
    QTest::newRow("0.96") << 0.96f << 1 << 0 << true;
    // The magnitude rounds to 0 but the sign bit stays, which makes b0 0x80.
    QTest::newRow("-0.04") << -0.04f << 0x80 << 0 << true;
    // A value beyond 127 is refused as a whole and not clamped: both bytes become 0.
    QTest::newRow("127.5") << 127.5f << 0 << 0 << false;
}

void TestQRegulationLink::signedTemperature()
{
    QFETCH(float, t);
    QFETCH(int, b0);
    QFETCH(int, b1);
    QFETCH(bool, ok);
    LogCapture cap;
    // 9 is none of the expected bytes, so the zeros of the refused row must have been written by
    // the call.
    quint8 a = 9, b = 9;
    QCOMPARE(QRegulationLink::setSignedTempValue(t, a, b), ok);
    QCOMPARE(int(a), b0);
    QCOMPARE(int(b), b1);
    QCOMPARE(cap.contains(QStringLiteral("Error Temperatur out of range (-127 to 127 °C) reset to 0")), !ok);
    // Rounding to a tenth loses up to 0.05, and the extra 0.001 leaves room for float error. The
    // refused row is skipped because its zeros do not stand for 127.5.
    if (ok)
        QVERIFY(qAbs(QRegulationLink::getSignedTempValue(a, b) - t) < 0.051f);
}

void TestQRegulationLink::paramRecord()
{
    // The cast picks the QBaseIo overload, as a bare nullptr would fit the memo overload as well.
    // The parameters can be converted without either end.
    QRegulationLink link(nullptr, nullptr, static_cast<QBaseIo *>(nullptr));
    link.setPositiveDelta(0.7f);
    link.setNegativeDelta(1.25f);
    link.setPeriod(600);
    SData16 rec;
    // The filler proves that the call writes the whole record: no 0x33 is left in the 20 expected
    // bytes.
    rec.bytes().fill('\x33');
    QVERIFY(link.fillRegulationParamRecord(&rec));
    // Counted from 0, bytes 9 and 10 hold the period, low byte first: 600 is 0x0258, hence 58 02.
    // The deltas follow as degrees and tenths: 00 07 for 0.7, and 01 03 for 1.25, which is rounded
    // up to 1.3.
    QCOMPARE(rec.bytes(), QByteArray::fromHex("01050000" "0000000000" "5802" "00070103" "0000000000"));
    QRegulationLink back(nullptr, nullptr, static_cast<QBaseIo *>(nullptr));
    QVERIFY(back.setFromRegulationParamRecord(&rec));
    QCOMPARE(int(back.getPeriod()), 600);
    QCOMPARE(back.getPositiveDelta(), 0.7f);
    QCOMPARE(back.getNegativeDelta(), 1.3f);
    QVERIFY(!link.fillRegulationParamRecord(nullptr));
}

void TestQRegulationLink::actions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("8") << 8 << 8 << "Direct regulation";
    QTest::newRow("9") << 9 << 9 << "Inverted regulation";
    QTest::newRow("50") << 50 << 50 << "Proportional direct regulation";
    QTest::newRow("51") << 51 << 51 << "Proportional inverted regulation";
    QTest::newRow("52") << 52 << 52 << "Fan regulation";
    QTest::newRow("85") << 85 << 85 << "Mixed regulation";
    QTest::newRow("86") << 86 << 86 << "Mixed proportional regulation";
    QTest::newRow("53 refused") << 53 << 0 << "Invalid regulation type";
}

void TestQRegulationLink::actions()
{
    QFETCH(int, action);
    QFETCH(int, stored);
    QFETCH(QString, text);
    QRegulationLink link(nullptr, nullptr, static_cast<QBaseIo *>(nullptr));
    // A valid action goes in first, so the 0 expected for the refused 53 has to come from the
    // reset and not from the initial state.
    link.setAction(8);
    LogCapture cap;
    link.setAction(action);
    QCOMPARE(link.getAction(), stored);
    QCOMPARE(link.getRegulationTypeText(), text);
    QCOMPARE(cap.contains(QStringLiteral("Invalid action %1 reset to CMDDIRRECTE").arg(action)), stored == 0);
}

// The ov2 output type follows the kind of output, not the regulation: 2 for the plain IO, 23 and
// 29 for the IO types 5 and 33, 9 for a memo, 20 for a variable and 22 for a system variable.
void TestQRegulationLink::outputTypes()
{
    LocalObjects local;
    LinkTestModule &module = local.make<LinkTestModule>(3);
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    sensor->setOv2Offset(21);
    QBaseIo *out = module.addIo(1);
    out->setOv2Offset(40);
    QBaseIo *text = module.addIo(5);
    QBaseIo *gsm = module.addIo(33);
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    variable.setOv2Offset(6);
    QVarSysObj &varSys = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);

    QRegulationLink toIo(nullptr, sensor, out);
    QCOMPARE(toIo.ov2_getInputType(), 2);
    QCOMPARE(toIo.ov2_getOutputType(), 2);
    QCOMPARE(toIo.getInputOv2Offset(), 21);
    QCOMPARE(toIo.getOutputOv2Offset(), 40);
    QCOMPARE(QRegulationLink(nullptr, sensor, text).ov2_getOutputType(), 23);
    QCOMPARE(QRegulationLink(nullptr, sensor, gsm).ov2_getOutputType(), 29);
    QCOMPARE(QRegulationLink(nullptr, sensor, &memo).ov2_getOutputType(), 9);
    QRegulationLink toVariable(nullptr, sensor, &variable);
    QCOMPARE(toVariable.ov2_getOutputType(), 20);
    QCOMPARE(toVariable.getOutputOv2Offset(), 6);
    QRegulationLink toVarSys(nullptr, sensor, &varSys);
    QCOMPARE(toVarSys.ov2_getOutputType(), 22);
    QCOMPARE(toVarSys.getOutputOv2Offset(), varSys.ov2_getOffset());
    // A missing input gives offset 0 instead of a failure.
    QCOMPARE(QRegulationLink(nullptr, nullptr, out).getInputOv2Offset(), 0);
}

void TestQRegulationLink::descriptions()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Ground floor"));
    QRegulationLink toMemo(nullptr, sensor, &memo);
    toMemo.setAction(85);
    QCOMPARE(toMemo.getDescription(false, false), QStringLiteral("Ground floor [Mixed regulation]"));
    toMemo.addCondition(MyCondition(sensor));
    QCOMPARE(toMemo.getDescription(false, false), QStringLiteral("Ground floor [Mixed regulation] [conditions]"));
    QCOMPARE(toMemo.getNodeIcon(false), memo.getNodeIcon(false));

    // The typed null selects the memo overload. Text and icon fall back to fixed values, so
    // neither call may read through the missing memo.
    QRegulationLink missing(nullptr, sensor, static_cast<QMemoObj *>(nullptr));
    QCOMPARE(missing.getDescription(false, false), QStringLiteral("Error in link"));
    QCOMPARE(missing.getNodeIcon(false), QStringLiteral(":/Icons/DefaultIco"));
}

void TestQRegulationLink::duplicate()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QTempIo *other = module.add(QBaseIo::make<QTempIo>(&module, 1));
    QBaseIo *out = module.addIo(1);
    QRegulationLink link(nullptr, sensor, out);
    link.setAction(51);
    link.setPeriod(900);
    link.setTemperatureOffset(-1.5f);
    link.setInvertOutput(true);
    link.addCondition(MyCondition(out));
    // The argument replaces the input, and the rest of the setup comes from the source link. The
    // caller owns the copy, hence the unique_ptr; a null argument, used further down, keeps the
    // input.
    std::unique_ptr<QRegulationLink> copy(link.duplicateLink(other));
    QVERIFY(copy);
    QCOMPARE(copy->getInputIo(), other);
    QCOMPARE(copy->getOutputIo(), out);
    QCOMPARE(copy->getAction(), 51);
    QCOMPARE(int(copy->getPeriod()), 900);
    QCOMPARE(copy->getRegulationOffset(), -1.5f);
    QVERIFY(copy->isInvertOutput());
    QCOMPARE(copy->getNumberOfCondition(), 1);
    std::unique_ptr<QRegulationLink> same(link.duplicateLink(nullptr));
    QCOMPARE(same->getInputIo(), sensor);

    // Without an output no copy can be made: the result is null and a message is logged, so
    // callers must check the pointer.
    QRegulationLink none(nullptr, sensor, static_cast<QBaseIo *>(nullptr));
    LogCapture cap;
    QVERIFY(!none.duplicateLink(nullptr));
    QVERIFY(cap.contains(QStringLiteral("Unhandled output")));
}

void TestQRegulationLink::conditions()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *out = module.addIo(1);
    QRegulationLink link(nullptr, nullptr, out);
    // A link without conditions counts as having them met.
    QVERIFY(link.areAllConditionsMet());
    QCOMPARE(link.addCondition(MyCondition(out)), 1);
    // Indexes start at 0, so with one condition both 1 and -1 are out of range and must give null.
    QVERIFY(link.getConditionAt(0));
    QVERIFY(!link.getConditionAt(1));
    QVERIFY(!link.getConditionAt(-1));
    QVERIFY(!link.getCondition(1));
    QVERIFY(link.getCondition(0));
    link.clearConditions();
    QCOMPARE(link.getNumberOfCondition(), 0);
    QVERIFY(link.getConditionsHtml(false).isEmpty());
}

void TestQRegulationLink::conditionsHtmlEscaped()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QBaseIo *out = module.addIo(1);
    out->setName(QStringLiteral("Hall <b>&</b>"));
    QRegulationLink link(nullptr, nullptr, out);
    MyCondition condition(out);
    condition.setConditionAction(MyCondition::CondOn);
    link.addCondition(condition);
    // The same condition goes in twice on purpose: duplicates are kept, which gives two coloured
    // entries and one line break between them.
    link.addCondition(condition);
    const QString html = link.getConditionsHtml(false);
    QVERIFY(html.contains(QStringLiteral("Hall &lt;b&gt;&amp;&lt;/b&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    QVERIFY(html.startsWith(QStringLiteral("<img src='")));
    QCOMPARE(html.count(QStringLiteral("<br>")), 1);
    QCOMPARE(html.count(QStringLiteral("<font color='black'>")), 2);
}

// replaceIo swaps the end that matches its first argument, provided the new IO has the same type.
// Conditions have a call of their own, so replacing an IO throughout a link takes both calls.
void TestQRegulationLink::replaceIo()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QTempIo *sensor2 = module.add(QBaseIo::make<QTempIo>(&module, 1));
    QBaseIo *out = module.addIo(1);
    QBaseIo *out2 = module.addIo(1);
    QRegulationLink link(nullptr, sensor, out);
    link.addCondition(MyCondition(out));
    LogCapture cap;
    link.replaceIo(out, sensor2); // another legacy type
    QCOMPARE(link.getOutputIo(), out);
    QVERIFY(cap.containsPart(QStringLiteral("does not have the same type as")));
    link.replaceIo(out, out2);
    QCOMPARE(link.getOutputIo(), out2);
    QCOMPARE(link.getConditionAt(0)->getIo(), out); // conditions untouched
    link.replaceIoInConditions(out, out2);
    QCOMPARE(link.getConditionAt(0)->getIo(), out2);
    link.replaceIo(sensor, sensor2);
    QCOMPARE(link.getInputIo(), sensor2);
    link.replaceIo(nullptr, out);
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestQRegulationLink)
#include "tst_qregulationlink.moc"
