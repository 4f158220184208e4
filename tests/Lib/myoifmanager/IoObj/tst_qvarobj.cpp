/*
 * Exercises QVarObj, a variable that holds either true/false or a number up to a limit. Most tests
 * set the type and limit before the value, because the limit rules depend on the type. Messages
 * from a small helper drive the value through updateStatus, and its answer is compared with the
 * change made. Building from a stored row and the parameter stream are covered as well, with bad
 * input checked by the resulting value and the log.
 */
#include <QtTest>

#include "IoObj/qvarobj.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "status/mystatusdata.h"

namespace {
// Builds an incoming message for var itself. The address is read from getSerial at the time of the
// call, so an offset set later would leave the message with the old address.
MyStatusData status(const QVarObj &var, const MyStatusData::ValueList &values)
{
    MyStatusData in;
    in.setStatusType(16);
    in.setAddress(var.getSerial());
    in.setValueList(values);
    return in;
}
} // namespace

class TestQVarObj : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void limits();
    void booleanWithLargeValue();
    void stepping_data();
    void stepping();
    void setCurrentValue();
    void updateStatus();
    void statusData();
    void conditions_data();
    void conditions();
    void address();
    void legacyRow();
    void stream();
};

void TestQVarObj::defaults()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    QCOMPARE(int(var.getTypeIo()), 16);
    QVERIFY(!var.getParentModule());
    QVERIFY(var.canFollow());
    QVERIFY(var.isOnChangeAllowed());
    QVERIFY(var.isHiddenInHouseLayout());
    QCOMPARE(int(var.getMaxi()), 1);
    QCOMPARE(var.getImage(0), quint16(138));
    QCOMPARE(var.getImage(1), quint16(137));
    QVERIFY(var.getConditionActions().isEmpty());
    QCOMPARE(var.getNodeIcon(true), QStringLiteral(":/Icons/VarIcoOff"));
    // The argument decides which texts are filled in, not the variable's own type, which is still
    // true/false here. The table starts empty, has 4 entries after VarValue and 6 after
    // VarBoolean.
    var.fillConditionTexts(QVarObj::VarValue);
    QCOMPARE(var.getConditionActions().value(QStringLiteral("Not")), 43);
    QCOMPARE(var.getConditionActions().size(), 4);
    var.fillConditionTexts(QVarObj::VarBoolean);
    QCOMPARE(var.getConditionActions().value(QStringLiteral("True")), 1);
    QCOMPARE(var.getConditionActions().size(), 6);
}

void TestQVarObj::limits()
{
    LogCapture cap;
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // On a true/false variable the limit stays 1 and the call is ignored without a log line.
    var.setMaxi(150);
    QCOMPARE(int(var.getMaxi()), 1);
    QCOMPARE(cap.count(), 0);

    var.setTypeofVariable(7);
    QVERIFY(cap.contains(QStringLiteral("[ERROR] type of variable unknown : 7")));
    QCOMPARE(int(var.getTypeofVariable()), 0);
    var.setTypeofVariable(1);
    var.setMaxi(150);
    QCOMPARE(int(var.getMaxi()), 100);
    QVERIFY(cap.contains(QStringLiteral("[WARNING]maxi value too high (max 100) 150")));
    var.setMaxi(50);
    var.setDefaultValue(80);
    QCOMPARE(int(var.getDefaultValue()), 50);
    QVERIFY(cap.contains(QStringLiteral("Default value too high (max 50) 80")));
    // The fallback here is 1, whereas setTypeofVariable left the type at 0 after the unknown 7.
    QCOMPARE(QVarObj::validateVariableType(4), 1);
    QVERIFY(cap.contains(QStringLiteral("Variable type not handled, set to default 1")));
}

void TestQVarObj::booleanWithLargeValue()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // A true/false variable takes 5 although its limit is 1. It then counts as on and reads True,
    // but matches neither CondOn nor CondOff, since both compare as 0.
    QVERIFY(var.setCurrentValue(5));
    QVERIFY(var.isStatusOn());
    QCOMPARE(var.getStatusText(), QStringLiteral("True"));
    QCOMPARE(int(var.isStatusMatches(MyCondition::CondOn, QVariant())), 0);
    QCOMPARE(int(var.isStatusMatches(MyCondition::CondOff, QVariant())), 0);
    var.setName(QStringLiteral("Flag"));
    QCOMPARE(var.getNameAndStatus(true), QStringLiteral("Flag [True]"));
    var.resetStatus();
    QCOMPARE(var.getStatusText(), QStringLiteral("False"));
}

// With limit 10, looping makes 0 the next value after 10, and 10 the previous value before 0.
// Without it the value stays at the end it has reached.
void TestQVarObj::stepping_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("boolean") << 0 << 1 << false << 0 << 1 << 0;
    QTest::newRow("middle") << 1 << 10 << false << 4 << 5 << 3;
    QTest::newRow("limit, loop") << 1 << 10 << true << 10 << 0 << 9;
    QTest::newRow("limit, no loop") << 1 << 10 << false << 10 << 10 << 9;
    QTest::newRow("zero, loop") << 1 << 10 << true << 0 << 1 << 10;
    QTest::newRow("zero, no loop") << 1 << 10 << false << 0 << 1 << 0;
}

void TestQVarObj::stepping()
{
    QFETCH(int, type);
    QFETCH(int, maxi);
    QFETCH(bool, loop);
    QFETCH(int, current);
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // The type must be set before the limit, because setMaxi has no effect while the type is
    // true/false.
    var.setTypeofVariable(quint8(type));
    var.setMaxi(quint8(maxi));
    var.setLoop(loop);
    var.forceCurrentValue(quint8(current));
    QTEST(int(var.getNextValue()), "next");
    QTEST(int(var.getPreviousValue()), "previous");
    // Asking for the next or previous value must not move the current one.
    QCOMPARE(int(var.getCurrentValue()), current);
}

void TestQVarObj::setCurrentValue()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setTypeofVariable(1);
    var.setMaxi(20);
    // A new variable already holds 0, so nothing changes and the result is false. Below, 20 equals
    // the limit and is taken, while 21 is refused and not cut down to 20.
    QVERIFY(!var.setCurrentValue(0));
    QVERIFY(var.setCurrentValue(20));
    QVERIFY(!var.setCurrentValue(21));
    QCOMPARE(int(var.getCurrentValue()), 20);
}

void TestQVarObj::updateStatus()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setTypeofVariable(1);
    var.setMaxi(50);
    var.setOv2Offset(3);

    // A real change is echoed: the answer carries type 16, the variable's address (0xFE000000 plus
    // offset 3) and one value.
    MyStatusData out = var.updateStatus(status(var, {{0, QVariant(7)}}));
    QCOMPARE(out.getStatusType(), 16);
    QCOMPARE(out.getAddress(), 0xFE000003u);
    QCOMPARE(out.getValueList().size(), 1);
    QCOMPARE(int(var.getCurrentValue()), 7);

    out = var.updateStatus(status(var, {{0, QVariant(7)}}));
    QVERIFY(out.getValueList().isEmpty());

    // index 0 is applied, but the answer of a list with another index is empty
    out = var.updateStatus(status(var, {{0, QVariant(9)}, {1, QVariant(2)}}));
    QCOMPARE(int(var.getCurrentValue()), 9);
    QVERIFY(out.getValueList().isEmpty());

    LogCapture cap;
    // The text value is logged and skipped, and the next pair in the same list is still applied.
    out = var.updateStatus(status(var, {{0, QVariant(QStringLiteral("x"))}, {0, QVariant(10)}}));
    QVERIFY(cap.contains(QStringLiteral("status can not be converted to an unsigned integer QString")));
    QCOMPARE(int(var.getCurrentValue()), 10);
    QCOMPARE(out.getValueList().size(), 1);

    MyStatusData other = status(var, {{0, QVariant(1)}});
    // This address would belong to offset 4, so the message is not handled: the answer has type 0
    // and the value stays 10.
    other.setAddress(0xFE000004u);
    out = var.updateStatus(other);
    QCOMPARE(out.getStatusType(), 0);
    QVERIFY(cap.contains(QStringLiteral("Type of status not handled 16")));
    QCOMPARE(int(var.getCurrentValue()), 10);
}

void TestQVarObj::statusData()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setOv2Offset(2);
    var.forceCurrentValue(1);
    const MyStatusData data = var.getStatusData(0);
    QCOMPARE(data.getAddress(), 0xFE000002u);
    QCOMPARE(data.getStatusType(), 16);
    QCOMPARE(data.getValueList().size(), 1);
    QCOMPARE(data.getValueList().first().second.toInt(), 1);
    QVERIFY(var.getStatusData(3).getValueList().isEmpty());
}

// The current value is the left side of the comparison: 5 is lower than 6, so the first row
// expects 1. For codes 3 and 4 an equal value is no match, so 5 against 5 expects 0. The last row
// expects 2, the result for an unhandled action.
void TestQVarObj::conditions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    // current value is 5
    QTest::newRow("lower 9") << 9 << 6 << 1;
    QTest::newRow("lower 3") << 3 << 5 << 0;
    QTest::newRow("higher 10") << 10 << 4 << 1;
    QTest::newRow("higher 4") << 4 << 5 << 0;
    QTest::newRow("equal 11") << 11 << 5 << 1;
    QTest::newRow("equal 16") << 16 << 4 << 0;
    QTest::newRow("not 43") << 43 << 4 << 1;
    QTest::newRow("unknown") << 12 << 0 << 2;
}

void TestQVarObj::conditions()
{
    QFETCH(int, action);
    QFETCH(int, value);
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setTypeofVariable(1);
    var.setMaxi(10);
    var.setCurrentValue(5);
    LogCapture cap;
    QTEST(int(var.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(value))), "result");
    if (action == 12)
        QVERIFY(cap.contains(QStringLiteral("Action 12 not handled for type QVarObj")));
}

void TestQVarObj::address()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setOv2Offset(26);
    QCOMPARE(var.getAbsoluteAdrInString(true), QStringLiteral("0x00001a"));
    QCOMPARE(var.getAbsoluteNumberInString(false), QStringLiteral("26"));
}

void TestQVarObj::legacyRow()
{
    const QTextCodec *codec = OvBytes::codecForCodePage(1252);
    SVar row;
    // b refers to the row's own buffer, so later writes through it change what the next QVarObj is
    // built from.
    QByteArray &b = row.bytes();
    OvBytes::putU8(b, 1, 1);
    OvBytes::putU8(b, 2, 60);
    OvBytes::putU8(b, 6, 40);
    OvBytes::putU8(b, 8, 1);
    OvBytes::putU8(b, 9, 0x00);
    OvBytes::putLe16(b, 10, 200);
    // Images are 16-bit little-endian values from byte 10 on, so image 3 sits at 10 + 3 * 2 = 16.
    OvBytes::putLe16(b, 16, 203);
    OvBytes::putU8(b, 28, 1);
    row.putText(32, 64, QString::fromUtf8("Présence"), codec);

    LogCapture cap;
    LocalObjects local;
    QVarObj &var = local.make<QVarObj>(&row, codec);
    QCOMPARE(int(var.getTypeofVariable()), 1);
    QCOMPARE(int(var.getMaxi()), 40);
    // Byte 2 holds a default of 60, but byte 6 limits the variable to 40, so the default is cut to
    // 40.
    QCOMPARE(int(var.getDefaultValue()), 40);
    QVERIFY(cap.contains(QStringLiteral("Default value too high (max 100) 40")));
    QVERIFY(var.isLoop());
    QVERIFY(var.isMasterOnly());
    QVERIFY(!var.isHiddenInHouseLayout());
    QCOMPARE(var.getImage(0), quint16(200));
    QCOMPARE(var.getImage(3), quint16(203));
    QCOMPARE(var.getName(), QString::fromUtf8("Présence"));
    QCOMPARE(var.getConditionActions().size(), 4);

    // type byte 3: a value variable whose limit was set as for true/false
    OvBytes::putU8(b, 1, 3);
    // Byte 6 still holds 40, yet the limit comes out as 1 for this type byte. A default of 0 fits
    // under that limit.
    OvBytes::putU8(b, 2, 0);
    QVarObj &odd = local.make<QVarObj>(&row, codec);
    QCOMPARE(int(odd.getTypeofVariable()), 1);
    QCOMPARE(int(odd.getMaxi()), 1);

    OvBytes::putU8(b, 1, 1);
    OvBytes::putU8(b, 6, 200);
    QVarObj &high = local.make<QVarObj>(&row, codec);
    QCOMPARE(int(high.getMaxi()), 100);
    QVERIFY(cap.contains(QStringLiteral("Maxi value too high (max 100) 200")));
}

void TestQVarObj::stream()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setExtraValue(12);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        var.serializeParam(s);
    }
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\1\0\0\0\4", 8));
    LocalIo<QVarObj> backHeld;
    QVarObj &back = *backHeld;
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QCOMPARE(back.getExtraValue(), 12);

    LogCapture cap;
    // Byte 3 is the low byte of the big-endian version, so this turns version 1 into 2 and leaves
    // the rest of the record as it was.
    bytes[3] = 2;
    QDataStream r2(bytes);
    OvStream::prepare(r2);
    back.setName(QStringLiteral("V"));
    back.deSerializeParam(r2);
    QVERIFY(cap.contains(QStringLiteral("Version 2 of QVarObj \"V\" parameters not handled !!")));
    QCOMPARE(r2.status(), QDataStream::ReadCorruptData);
}

QTEST_GUILESS_MAIN(TestQVarObj)
#include "tst_qvarobj.moc"
