/*
 * Checks an item that ties a Modbus register to a pair of Lua scripts: when it counts as valid,
 * the fixed table of register names and constants, and its stream form. The stream holds the
 * version, the Modbus item, the two scripts, the constants and two flags, in that order, and
 * several tests compute byte positions from it. Here a cut stream keeps the fields read before the
 * cut, and an unknown version leaves the stream status at Ok. Lengths and counts that cannot be
 * right mark the stream as corrupt.
 */
#include <QtTest>

#include "thirdpartydevice/myluamodbusitem.h"
#include "logcapture.h"

// A Lua-driven register of a device of another maker, and the register
// vocabulary its scripts share.
class TestMyLuaModbusItem : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void scriptsAreTrimmed();
    void registerTable();
    void defaultConstantsStreamInValueOrder();
    void roundTrip();
    void unknownVersionLeavesItem();
    void cutStreamKeepsEarlierSteps();
    void badTextLengths_data();
    void badTextLengths();
};

namespace {
MyModbusRegItem holdingRegister(quint16 address)
{
    MyModbusRegItem reg;
    reg.setRegisterType(MyModbusRegItem::RegTypeHolding);
    reg.setAddress(address);
    return reg;
}

MyLuaModbusItem sampleItem()
{
    MyModbusOvItem ov;
    ov.setOvRegister(MyOvEnumBase::RegisterFanSpeed);
    ov.addModbusReg(holdingRegister(40));
    MyLuaModbusItem item;
    item.setModbusOvItem(ov);
    // The é takes two bytes in UTF-8, so text length and byte length differ: 18 characters, 19
    // bytes. That catches a reader or writer that mixes up the two.
    item.setScriptIn(QStringLiteral("return reg[1] -- é"));
    item.setScriptOut(QStringLiteral("reg[1] = ov_fanspeed"));
    item.setOvLuaConstants(MyLuaModbusItem::getDefaultOvLuaConstants(MyOvEnumBase::RegisterFanSpeed));
    // Both flags start out true, so false is the value that shows whether this one really travels.
    item.setLuaOutMandat(false);
    return item;
}

QByteArray streamed(const MyLuaModbusItem &item)
{
    QByteArray bytes;
    // These tests use QDataStream with its default settings on both the writing and the reading
    // side; changing one side alone would break the round trip.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << item;
    return bytes;
}
} // namespace

void TestMyLuaModbusItem::validity_data()
{
    QTest::addColumn<bool>("inMandat");
    QTest::addColumn<bool>("outMandat");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("hasReg");
    QTest::addColumn<bool>("valid");
    // A mandatory script that is empty makes the item invalid even though a register is present.
    QTest::newRow("default, both empty") << true << true << "" << "" << true << false;
    // With both scripts optional and empty no register is needed; as soon as one of them has text,
    // as in the next two rows, it is.
    QTest::newRow("optional, both empty, no reg") << false << false << "" << "" << false << true;
    QTest::newRow("optional in script without reg") << false << false << "x" << "" << false << false;
    QTest::newRow("optional out script without reg") << false << false << "" << "y" << false << false;
    QTest::newRow("both filled with reg") << true << true << "x" << "y" << true << true;
    QTest::newRow("out missing") << true << true << "x" << "" << true << false;
    QTest::newRow("in only, out optional") << true << false << "x" << "" << true << true;
}

void TestMyLuaModbusItem::validity()
{
    QFETCH(bool, inMandat);
    QFETCH(bool, outMandat);
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(bool, hasReg);
    QFETCH(bool, valid);
    MyLuaModbusItem item;
    item.setLuaInMandat(inMandat);
    item.setLuaOutMandat(outMandat);
    item.setScriptIn(in);
    item.setScriptOut(out);
    if (hasReg)
        item.getModbusOvItem().addModbusReg(holdingRegister(1));
    QCOMPARE(item.isValid(), valid);
}

void TestMyLuaModbusItem::scriptsAreTrimmed()
{
    MyLuaModbusItem item;
    // Trimming takes place in the setter or getter, so leading and trailing blanks or line ends of
    // a script do not survive, while its inner text does.
    item.setScriptIn(QStringLiteral("   return 1\n"));
    QCOMPARE(item.getScriptIn(), QStringLiteral("return 1"));
}

void TestMyLuaModbusItem::registerTable()
{
    QCOMPARE(MyLuaModbusItem::getRegisterName(1), QStringLiteral("ov_temperature"));
    QCOMPARE(MyLuaModbusItem::getRegisterName(9), QStringLiteral("ov_elecpfactor2"));
    QCOMPARE(MyLuaModbusItem::getRegisterName(32), QStringLiteral("ov_electotenergyt4"));
    QCOMPARE(MyLuaModbusItem::getRegisterName(40), QStringLiteral("ov_allbutautotx"));
    // 40 is the last number with a name; 41 gives an empty text.
    QCOMPARE(MyLuaModbusItem::getRegisterName(41), QString());
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(12),
             QStringLiteral("Holds the voltage of the phase 2 in V unit. In decimal floating-point format (e.g. 248.9 = 248.9 V)."));
    QCOMPARE(MyLuaModbusItem::getRegisterDescription(39), QStringLiteral("Request all registers at once"));
    QCOMPARE(MyLuaModbusItem::getReturnValueCount(4), 3);
    QCOMPARE(MyLuaModbusItem::getReturnValueCount(35), 2);
    QCOMPARE(MyLuaModbusItem::getReturnValueCount(39), 0);
    QCOMPARE(MyLuaModbusItem::getReturnValueCount(0), 0);
    QVERIFY(!MyLuaModbusItem::isSendOnChangeByDefault(33));
    QVERIFY(MyLuaModbusItem::isSendOnChangeByDefault(35));
    QVERIFY(MyLuaModbusItem::getDefaultOvLuaConstants(7).isEmpty());
    // The same constant name stands for different numbers depending on the register: OV_ON is 100
    // for register 36 and 1 for register 34.
    QCOMPARE(MyLuaModbusItem::getDefaultOvLuaConstants(36).value(100), QStringLiteral("OV_ON"));
    QCOMPARE(MyLuaModbusItem::getDefaultOvLuaConstants(34).value(1), QStringLiteral("OV_ON"));

    // Capturing starts just before the name lookup, so the message must come from that call and
    // not from the earlier one with 0.
    LogCapture log;
    QCOMPARE(MyLuaModbusItem::getRegisterName(0), QString());
    QVERIFY(log.contains(QStringLiteral("Type MyOvEnum::RegisterUnknown can not be used !")));
}

void TestMyLuaModbusItem::defaultConstantsStreamInValueOrder()
{
    const QMap<int, QString> expected{{0, "OV_OFF"}, {254, "OV_AUTO"}, {-1, "OV_ERROR"}};
    QCOMPARE(MyLuaModbusItem::getDefaultOvLuaConstants(5), expected);

    MyLuaModbusItem item;
    item.setOvLuaConstants(expected);
    const QByteArray bytes = streamed(item);
    // the constants follow the empty Modbus item and two empty scripts
    const QByteArray tail = bytes.right(4 + 3 * 8 + 8 + 6 + 7 + 2);
    QDataStream in(tail);
    qint32 count = 0;
    qint32 first = 0;
    in >> count >> first;
    QCOMPARE(count, 3);
    // The map iterates by ascending key, so -1 comes first although it was listed last.
    QCOMPARE(first, -1);
}

void TestMyLuaModbusItem::roundTrip()
{
    const MyLuaModbusItem item = sampleItem();
    const QByteArray bytes = streamed(item);
    MyLuaModbusItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Having no bytes left over shows that the reader consumes exactly what the writer produced,
    // which matters when more data follows the item.
    QVERIFY(in.atEnd());
    QVERIFY(back == item);
    QCOMPARE(back.getScriptIn(), QStringLiteral("return reg[1] -- é"));
    QVERIFY(!back.isLuaOutMandat());
}

void TestMyLuaModbusItem::unknownVersionLeavesItem()
{
    QByteArray bytes = streamed(sampleItem());
    // The version is a big-endian 32-bit number, so its lowest byte is at index 3 and this turns 1
    // into 2.
    bytes[3] = 2;
    MyLuaModbusItem item;
    LogCapture log;
    QDataStream in(bytes);
    in >> item;
    QVERIFY(item == MyLuaModbusItem());
    // The refusal shows in the log and not in the stream status, so a caller that looks at the
    // status alone does not notice it.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(log.containsPart(QStringLiteral("!! version of MyLuaModbusItem not handled")));
}

void TestMyLuaModbusItem::cutStreamKeepsEarlierSteps()
{
    const MyLuaModbusItem written = sampleItem();
    const QByteArray bytes = streamed(written);
    // cut inside the bus-to-Modbus script
    QByteArray ovItem;
    {
        QDataStream o(&ovItem, QIODevice::WriteOnly);
        o << written.getModbusOvItem();
    }
    // Version, Modbus item, length and text of the first script, then the length of the second
    // script and three of its bytes. The size is taken from the UTF-8 form because of the é.
    const int cut = 4 + ovItem.size() + 4 + written.getScriptIn().toUtf8().size() + 4 + 3;

    MyLuaModbusItem item;
    // This text and the flag below differ from what the stream or a new item holds, so it is
    // visible that the steps after the cut leave them alone.
    item.setScriptOut(QStringLiteral("old out"));
    item.setLuaInMandat(false);
    LogCapture log;
    QDataStream in(bytes.left(cut));
    in >> item;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(item.getModbusOvItem() == written.getModbusOvItem());
    QCOMPARE(item.getScriptIn(), written.getScriptIn());
    QCOMPARE(item.getScriptOut(), QStringLiteral("old out"));
    QVERIFY(item.getOvLuaConstants().isEmpty());
    QVERIFY(!item.isLuaInMandat());
    QVERIFY(log.containsPart(QStringLiteral("setScriptOut")));
}

void TestMyLuaModbusItem::badTextLengths_data()
{
    QTest::addColumn<int>("scriptLength");
    QTest::addColumn<int>("constantCount");
    QTest::newRow("negative script length") << -5 << 0;
    // 2147483632 bytes are announced where only a few follow.
    QTest::newRow("huge script length") << 0x7FFFFFF0 << 0;
    QTest::newRow("negative constant count") << 0 << -1;
    QTest::newRow("huge constant count") << 0 << 0x10000000;
}

// Lengths and counts come from a file: a negative or oversized one must be
// refused before anything is allocated, and the stream marked corrupt.
void TestMyLuaModbusItem::badTextLengths()
{
    QFETCH(int, scriptLength);
    QFETCH(int, constantCount);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << MyModbusOvItem() << qint32(scriptLength);
        // A bad script length ends the reading there, so the constant count is written only in the
        // rows where the first script is empty and the reader gets as far as the count.
        if (scriptLength == 0)
            out << qint32(0) << qint32(constantCount);
        // Some bytes follow the bad number in each row, so the stream is not simply at its end
        // when the number is judged.
        out << qint32(0) << qint32(0) << quint8(1) << quint8(1);
    }
    MyLuaModbusItem item;
    LogCapture log;
    QDataStream in(bytes);
    in >> item;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(item.getScriptIn().isEmpty());
    QVERIFY(item.getOvLuaConstants().isEmpty());
}

QTEST_GUILESS_MAIN(TestMyLuaModbusItem)
#include "tst_myluamodbusitem.moc"
