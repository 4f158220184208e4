/*
 * Checks the stream layout, comparison rules and failed-read behaviour of the records that
 * describe a Modbus slave and its registers. Small builders make records with known content,
 * streamed() turns them into bytes, and readInto() reads bytes into a target that often holds
 * values already, so a test can see what a read replaces, appends or leaves alone. Hand-built
 * headers supply input that a normal write would not give, such as a count larger than the data.
 * The configuration form and the bus form look alike but differ in equality, in assignment and in
 * what a refused read leaves behind, so expectations for one cannot be copied to the other.
 */
#include <QtTest>

#include "containers/mymodbusitems/mymodbusovitemforbus.h"
#include "containers/mymodbusitems/mymodbusslaveconfigitem.h"
#include "logcapture.h"
#include "myovenumbase.h"
#include "ovstream.h"

using Reg = MyModbusRegItem;
using BusReg = MyModbusRegItemForBus;

namespace {

// The stream must go through OvStream::prepare() exactly as in readInto(), otherwise the two sides
// could disagree on the format of the bytes.
template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << value;
    return bytes;
}

// Gives back the stream status and leaves in target whatever the reader stored before it stopped.
// Callers therefore check the status and the target separately: a failed read may still have
// changed the record.
template <typename T>
QDataStream::Status readInto(const QByteArray &bytes, T &target)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> target;
    return s.status();
}

// The id comes first and the slave id second. Both are integers, so swapped arguments would still
// compile.
MyModbusSlaveAddrItem addr(qint32 id, quint16 slaveId)
{
    MyModbusSlaveAddrItem a;
    a.setId(id);
    a.setSlaveId(slaveId);
    return a;
}

// The name is built from the address alone, so a holding register 7 and a coil 7 are both called
// "r7" and differ by type. No value is set, which is why areValuesValid() is false for records
// that hold such registers until values are given.
BusReg busReg(Reg::EnumModbusRegType type, quint16 address, Reg::RegisterAccess access = Reg::RegAccessReadWrite)
{
    BusReg r;
    r.setRegisterType(type);
    r.setRegisterAccess(access);
    r.setAddress(address);
    r.setRegisterName(QStringLiteral("r%1").arg(address));
    return r;
}

// Adds three registers in a fixed order: holding 100, holding 101, coil 5. Tests rely on that
// order and on the count of three. The address id 0x01020304 has four different bytes, so a change
// of byte order would show in the layout test.
MyModbusOvConfigItem config(int ioType, int ioNumber, qint32 kind)
{
    MyModbusOvConfigItem c;
    c.setIo(ioType, ioNumber);
    c.setSlaveAddr(addr(0x01020304, 17));
    c.setSendOnChange(true);
    c.setOvRegister(kind);
    c.addModbusReg(busReg(Reg::RegTypeHolding, 100));
    c.addModbusReg(busReg(Reg::RegTypeHolding, 101));
    c.addModbusReg(busReg(Reg::RegTypeCoil, 5));
    return c;
}

// Differs from config() in its address and in its single input register 30, and it has no
// send-on-change flag.
MyModbusOvItemForBus busItem(int ioType, int ioNumber, qint32 kind)
{
    MyModbusOvItemForBus b;
    b.setIo(ioType, ioNumber);
    b.setSlaveAddr(addr(9, 3));
    b.setOvRegister(kind);
    b.addModbusReg(busReg(Reg::RegTypeInput, 30));
    return b;
}

// The two configurations have different register kinds, 1 and 2, so swapping them is visible to
// the comparison. Their IOs are (8, 1) and (57, 2), which tests look at separately because
// equality skips them.
MyModbusSlaveConfigItem slave()
{
    MyModbusSlaveConfigItem s;
    s.setSlaveAddr(addr(77, 2));
    s.addOvConfig(config(8, 1, 1));
    s.addOvConfig(config(57, 2, 2));
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setHostAddress(QHostAddress(QStringLiteral("192.0.2.20")));
    MyModbusComConfigItem com;
    // Setting the TCP part also makes the port report ConfigTcp. Later tests use that type to tell
    // whether a read has touched the port.
    com.setTcpConfig(tcp);
    s.setComConfig(com);
    return s;
}

// Header of a configuration stream, up to and with the register count.
QByteArray configHeader(qint32 ioType, qint32 kind, qint32 count)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    // The IO number is fixed at 4 and the address at (1, 2), so tests can recognise values that
    // came from this header. The quint8 is the send-on-change flag. That makes 4 + 4 + 4 + 10 + 1
    // + 4 + 4 = 31 bytes, and with count 0 it is a complete record.
    s << qint32(1) << ioType << qint32(4) << addr(1, 2) << quint8(1) << kind << count;
    return bytes;
}

// Same header for the bus form, which has no send-on-change byte and is therefore 30 bytes long.
// Feeding one form to the reader of the other would shift the kind and the count by one byte.
QByteArray busHeader(qint32 ioType, qint32 kind, qint32 count)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(1) << ioType << qint32(4) << addr(1, 2) << kind << count;
    return bytes;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself but supplies the rows for the slot with the same name before the suffix.
class TestMyModbusSlaveConfigItem : public QObject {
    Q_OBJECT
private slots:
    void slaveAddress();
    void configEqualityAndAssignmentLeaveIoOut();
    void busEqualityIncludesIo();
    void registerLookups();
    void configRoundTrip();
    void busRoundTrip();
    void acceptedValues_data();
    void acceptedValues();
    void configCutInsideRegisters();
    void hugeCounts();
    void unknownVersions_data();
    void unknownVersions();
    void defaultSlaveLayout();
    void slaveRoundTrip();
    void slaveMissingConfigs();
    void slaveEquality();
    void metaTypes();
};

void TestMyModbusSlaveConfigItem::slaveAddress()
{
    const MyModbusSlaveAddrItem a = addr(-5, 0xFFFF);
    QCOMPARE(a.getId(), -5);
    QCOMPARE(a.getSlaveId(), quint16(0xFFFF));
    // Version 1, then the id as a signed 32-bit number, then the slave id in 16 bits: -5 becomes
    // fffffffb and 65535 becomes ffff, ten bytes in total.
    QCOMPARE(streamed(a), QByteArray::fromHex("00000001" "fffffffb" "ffff"));
    MyModbusSlaveAddrItem back;
    QCOMPARE(readInto(streamed(a), back), QDataStream::Ok);
    QVERIFY(back == a);
    QVERIFY(back != addr(-5, 1));
    QVERIFY(addr(1, 1) != addr(2, 1));

    MyModbusSlaveAddrItem target = addr(3, 4);
    // Eight bytes hold the version and the id but no slave id. The target must stay (3, 4), so the
    // reader may not store the id before the slave id has been read as well.
    QVERIFY(readInto(streamed(a).left(8), target) != QDataStream::Ok);
    QVERIFY(target == addr(3, 4));
}

// The IO takes no part in == and is not overwritten by assignment, while copy construction does
// take it over. Code that needs the IO to follow must copy-construct or call setIo().
void TestMyModbusSlaveConfigItem::configEqualityAndAssignmentLeaveIoOut()
{
    const MyModbusOvConfigItem a = config(8, 1, 1);
    MyModbusOvConfigItem b = config(16, 9, 1);
    QVERIFY(a == b);

    b = a;
    // b was built with IO (16, 9) and keeps it, although its registers now come from a.
    QCOMPARE(b.getIo(), qMakePair(16, 9));
    QCOMPARE(b.getModbusRegs(), a.getModbusRegs());

    const MyModbusOvConfigItem copy(a);   // a copy is the whole record
    QCOMPARE(copy.getIo(), qMakePair(8, 1));

    // This is copy construction despite the equals sign, so c starts with the IO of a. The later
    // "c = a" lines are real assignments and reset the fields that the comparison looks at, so one
    // difference is tested at a time.
    MyModbusOvConfigItem c = a;
    c.setSendOnChange(false);
    QVERIFY(a != c);
    c = a;
    // getModbusRegs() gives access to the stored list here, so the change lands in c itself. The
    // list in a must stay untouched by it.
    c.getModbusRegs()[0].setValue(1);   // values count in the bus form
    QVERIFY(a != c);
    c = a;
    c.setSlaveAddr(addr(0, 17));
    QVERIFY(a != c);
    c = a;
    c.setOvRegister(2);
    QVERIFY(a != c);
}

// In the bus form the IO belongs to the identity of the record: both the type and the number count
// in ==, and assignment copies them.
void TestMyModbusSlaveConfigItem::busEqualityIncludesIo()
{
    const MyModbusOvItemForBus a = busItem(8, 1, 1);
    QVERIFY(a == busItem(8, 1, 1));
    QVERIFY(a != busItem(8, 2, 1));
    QVERIFY(a != busItem(9, 1, 1));
    MyModbusOvItemForBus b = busItem(9, 9, 9);
    b = a;
    QVERIFY(b == a);
    QCOMPARE(b.getIo(), qMakePair(8, 1));
}

void TestMyModbusSlaveConfigItem::registerLookups()
{
    MyModbusOvConfigItem c;
    // Without registers there is no missing value, so an empty record counts as valid.
    QVERIFY(c.areValuesValid());
    c.addModbusReg(busReg(Reg::RegTypeHolding, 7, Reg::RegAccessWriteOnly));
    // The list now holds holding 7 (write-only), holding 7 (read-write) and coil 8. The duplicate
    // address is accepted and kept as a separate entry.
    c.addModbusRegs({busReg(Reg::RegTypeHolding, 7), busReg(Reg::RegTypeCoil, 8)});
    QVERIFY(c.hasModbusReg(Reg::RegTypeCoil, 8));
    QVERIFY(!c.hasModbusReg(Reg::RegTypeCoil, 7));
    QVERIFY(!c.areValuesValid());

    // the first match gets the value, even a write-only one
    LogCapture cap;
    QVERIFY(c.setRegisterValue(Reg::RegTypeHolding, 7, 42));
    QVERIFY(c.getModbusRegs().at(0).isValueValid());
    QCOMPARE(c.getModbusRegs().at(0).getValue(), quint16(42));
    QVERIFY(!c.getModbusRegs().at(1).isValueValid());
    // Type and address must both match. Input 7 is not in the list, so the call returns false and,
    // as the next line checks, logs nothing.
    QVERIFY(!c.setRegisterValue(Reg::RegTypeInput, 7, 1));
    QCOMPARE(cap.count(), 0);
    // Writing holding 7 again reaches the first entry once more, so the duplicate at index 1 still
    // has no value and the record stays invalid. It takes direct access through the list to fill
    // that entry.
    QVERIFY(c.setRegisterValue(Reg::RegTypeHolding, 7, 1));
    QVERIFY(c.setRegisterValue(Reg::RegTypeCoil, 8, 1));
    QVERIFY(!c.areValuesValid());
    c.getModbusRegs()[1].setValue(3);
    QVERIFY(c.areValuesValid());

    MyModbusOvItemForBus b;
    b.addModbusReg(busReg(Reg::RegTypeHolding, 7, Reg::RegAccessWriteOnly));
    QVERIFY(b.setRegisterValue(Reg::RegTypeHolding, 7, 5));
    // A single write-only register with a value is enough to make the bus record valid.
    QVERIFY(b.areValuesValid());
    QVERIFY(!b.setRegisterValue(Reg::RegTypeHolding, 8, 5));
    QVERIFY(b.hasModbusReg(Reg::RegTypeHolding, 7));
    // setModbusRegs() replaces the list, so an empty one removes the registers held before, unlike
    // addModbusReg().
    b.setModbusRegs({});
    QVERIFY(!b.hasModbusReg(Reg::RegTypeHolding, 7));
}

void TestMyModbusSlaveConfigItem::configRoundTrip()
{
    MyModbusOvConfigItem written = config(40, 3, 35);
    written.getModbusRegs()[1].setValue(0x1234);
    const QByteArray bytes = streamed(written);
    // The first 22 bytes are version 1, IO type 40 (0x28), IO number 3 and the ten bytes of the
    // nested address, which carries its own version.
    QCOMPARE(bytes.left(22), QByteArray::fromHex("00000001" "00000028" "00000003") + streamed(addr(0x01020304, 17)));
    // Then come nine bytes: the send-on-change flag, kind 35 (0x23) and the count of three
    // registers.
    QCOMPARE(bytes.mid(22, 9), QByteArray::fromHex("01" "00000023" "00000003"));

    MyModbusOvConfigItem target;
    // A register held before the read shows that reading a configuration appends: one held plus
    // three read gives four, with the old one in front.
    target.addModbusReg(busReg(Reg::RegTypeInput, 1));
    QCOMPARE(readInto(bytes, target), QDataStream::Ok);
    QCOMPARE(target.getIo(), qMakePair(40, 3));
    QCOMPARE(target.getModbusRegs().size(), 4);
    QCOMPARE(target.getModbusRegs().first(), busReg(Reg::RegTypeInput, 1));
    QCOMPARE(target.getModbusRegs().mid(1), written.getModbusRegs());
    QVERIFY(target.isSendOnChange());
    QCOMPARE(target.getOvRegister(), 35);
}

void TestMyModbusSlaveConfigItem::busRoundTrip()
{
    // IO type 0 and kind 40 lie on the edges of what acceptedValues() lets through. The bus
    // comparison includes the IO, so one QCOMPARE covers the whole result.
    const MyModbusOvItemForBus written = busItem(0, 12, 40);
    const QByteArray bytes = streamed(written);
    QCOMPARE(bytes.left(12), QByteArray::fromHex("00000001" "00000000" "0000000c"));
    MyModbusOvItemForBus target;
    QCOMPARE(readInto(bytes, target), QDataStream::Ok);
    QCOMPARE(target, written);
}

// The rows sit on both sides of the limits. Among IO types 42 passes and 43 does not, 48 fails and
// 49 passes, 57 passes and 58 does not. Register kinds pass at 0 and 40 and fail at -1 and 41.
void TestMyModbusSlaveConfigItem::acceptedValues_data()
{
    QTest::addColumn<qint32>("ioType");
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("io 0") << 0 << 1 << true;
    QTest::newRow("io 42") << 42 << 1 << true;
    QTest::newRow("io 43") << 43 << 1 << false;
    QTest::newRow("io 47") << 47 << 1 << false;
    QTest::newRow("io 48") << 48 << 1 << false;
    QTest::newRow("io 49") << 49 << 1 << true;
    QTest::newRow("io 57") << 57 << 1 << true;
    QTest::newRow("io 58") << 58 << 1 << false;
    QTest::newRow("io -1") << -1 << 1 << false;
    QTest::newRow("kind 0") << 8 << 0 << true;
    QTest::newRow("kind 40") << 8 << 40 << true;
    QTest::newRow("kind 41") << 8 << 41 << false;
    QTest::newRow("kind -1") << 8 << -1 << false;
}

void TestMyModbusSlaveConfigItem::acceptedValues()
{
    QFETCH(qint32, ioType);
    QFETCH(qint32, kind);
    QFETCH(bool, accepted);
    // The rows that vary the kind use IO type 8, which is accepted in itself. With kind 41 the
    // expected result is false because of the kind, so asking about the IO type there would
    // compare the wrong thing.
    if (kind == 1)
        QCOMPARE(MyOvEnumBase::isModbusIoTypeAccepted(ioType), accepted);

    const MyModbusOvConfigItem before = config(8, 1, 1);
    // Copy construction, so the target starts with IO (8, 1) as well; an assignment to an existing
    // item would not bring it along.
    MyModbusOvConfigItem target = before;
    QCOMPARE(readInto(configHeader(ioType, kind, 0), target),
             accepted ? QDataStream::Ok : QDataStream::ReadCorruptData);
    if (accepted) {
        QCOMPARE(target.getIo(), qMakePair(int(ioType), 4));
        QCOMPARE(target.getOvRegister(), kind);
    } else if (MyOvEnumBase::isModbusIoTypeAccepted(ioType)) {
        // A refused register kind comes after the IO and the address are
        // stored: they stay, the kind and the registers do not change.
        QCOMPARE(target.getIo(), qMakePair(int(ioType), 4));
        QCOMPARE(target.getSlaveAddr(), addr(1, 2));
        QCOMPARE(target.getOvRegister(), before.getOvRegister());
        QCOMPARE(target.getModbusRegs(), before.getModbusRegs());
    } else {
        // Equality skips the IO, so the next line has to check it on its own.
        QCOMPARE(target, before);
        QCOMPARE(target.getIo(), before.getIo());
    }

    // The bus reader stores nothing when it refuses a value, even if the refused value is the kind
    // that follows the IO and the address. The configuration reader keeps those two, hence the
    // different checks.
    const MyModbusOvItemForBus busBefore = busItem(8, 1, 1);
    MyModbusOvItemForBus bus = busBefore;
    QCOMPARE(readInto(busHeader(ioType, kind, 0), bus), accepted ? QDataStream::Ok : QDataStream::ReadCorruptData);
    if (!accepted)
        QCOMPARE(bus, busBefore);
}

void TestMyModbusSlaveConfigItem::configCutInsideRegisters()
{
    // Three registers announced, the second cut short: the read fails, the
    // fields and the first register are kept, appended to those held before.
    QByteArray bytes = configHeader(8, 1, 3) + streamed(busReg(Reg::RegTypeHolding, 1));
    bytes += streamed(busReg(Reg::RegTypeHolding, 2)).left(10);
    const MyModbusOvConfigItem before = config(9, 2, 2);
    MyModbusOvConfigItem target = before;
    LogCapture cap;
    QVERIFY(readInto(bytes, target) != QDataStream::Ok);
    QCOMPARE(target.getIo(), qMakePair(8, 4));
    QCOMPARE(target.getSlaveAddr(), addr(1, 2));
    QCOMPARE(target.getOvRegister(), 1);
    // Expected are the three registers held before plus the first one from the stream. The second
    // had just ten bytes, so it must not appear, not even half filled.
    QList<BusReg> regs = before.getModbusRegs();
    regs.append(busReg(Reg::RegTypeHolding, 1));
    QCOMPARE(target.getModbusRegs(), regs);

    MyModbusOvItemForBus bus = busItem(9, 2, 2);
    QVERIFY(readInto(busHeader(8, 1, 3) + streamed(busReg(Reg::RegTypeCoil, 7)), bus) != QDataStream::Ok);
    QCOMPARE(bus.getIo(), qMakePair(8, 4));
    // The bus form keeps partial results in the same way when the data runs out: input 30 was
    // held, coil 7 was read. The extra parentheses keep the comma inside the braces from splitting
    // the macro argument.
    QCOMPARE(bus.getModbusRegs(), (QList<BusReg>{busReg(Reg::RegTypeInput, 30), busReg(Reg::RegTypeCoil, 7)}));
}

void TestMyModbusSlaveConfigItem::hugeCounts()
{
    // Counts far beyond the bytes that follow read what is there and stop,
    // without reserving anything for what was announced; a negative count
    // announces no register.
    LogCapture cap;
    MyModbusOvConfigItem cfg = config(8, 1, 1);
    // A count of -1 is read as no registers and is not an error, so the status stays Ok and the
    // three registers held before remain.
    QCOMPARE(readInto(configHeader(8, 1, -1), cfg), QDataStream::Ok);
    QCOMPARE(cfg.getModbusRegs(), config(8, 1, 1).getModbusRegs());

    MyModbusOvItemForBus bus = busItem(8, 1, 1);
    // The count announces 2147483647 registers and one follows. The reader has to find the end of
    // the data by itself; the result is one register held plus one read.
    QCOMPARE(readInto(busHeader(8, 1, 0x7FFFFFFF) + streamed(busReg(Reg::RegTypeCoil, 7)), bus),
             QDataStream::ReadPastEnd);
    QCOMPARE(bus.getModbusRegs().size(), 2);

    QByteArray slaveBytes;
    {
        QDataStream s(&slaveBytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << addr(1, 1) << qint32(0x7FFFFFFF) << config(8, 1, 1);
    }
    MyModbusSlaveConfigItem sl = slave();
    QCOMPARE(readInto(slaveBytes, sl), QDataStream::ReadPastEnd);
    QCOMPARE(sl.getSlaveAddr(), addr(1, 1));
    // A slave replaces its configurations, so the two from slave() are gone and the one that was
    // read remains. The port comes later in the stream, was not reached and keeps its old value.
    QCOMPARE(sl.getOvConfigs(), QList<MyModbusOvConfigItem>{config(8, 1, 1)});
    QCOMPARE(sl.getComConfig(), slave().getComConfig());
    QCOMPARE(cap.count(), 0);
}

void TestMyModbusSlaveConfigItem::unknownVersions_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("warning");
    QTest::newRow("address") << "addr" << "!! version of MyModbusSlaveAddrItem not handled 2";
    QTest::newRow("configuration") << "config" << "!! version of MyModbusOvConfigItem not handled 2";
    QTest::newRow("bus record") << "bus" << "!! version of MyModbusOvItemForBus not handled 2";
    QTest::newRow("slave") << "slave" << "!! version of MyModbusSlaveConfigItem not handled 2";
}

void TestMyModbusSlaveConfigItem::unknownVersions()
{
    QFETCH(QString, which);
    QFETCH(QString, warning);
    LogCapture cap;
    QDataStream::Status status = QDataStream::Ok;
    bool unchanged = false;
    auto version2 = [](QByteArray bytes) {
        // The version is a big-endian 32-bit number at the start, so byte 3 is its lowest byte and
        // 00000001 becomes 00000002. Versions of nested records stay at 1, which makes the outer
        // reader the one that refuses.
        bytes[3] = 2;
        return bytes;
    };
    if (which == "addr") {
        MyModbusSlaveAddrItem t = addr(1, 2);
        status = readInto(version2(streamed(addr(5, 6))), t);
        unchanged = t == addr(1, 2);
    } else if (which == "config") {
        MyModbusOvConfigItem t = config(8, 1, 1);
        status = readInto(version2(streamed(config(9, 2, 3))), t);
        // The IO needs its own check because == leaves it out; the bus case below does without.
        unchanged = t == config(8, 1, 1) && t.getIo() == qMakePair(8, 1);
    } else if (which == "bus") {
        MyModbusOvItemForBus t = busItem(8, 1, 1);
        status = readInto(version2(streamed(busItem(9, 2, 3))), t);
        unchanged = t == busItem(8, 1, 1);
    } else {
        MyModbusSlaveConfigItem t = slave();
        status = readInto(version2(streamed(MyModbusSlaveConfigItem())), t);
        unchanged = t == slave();
    }
    QCOMPARE(status, QDataStream::ReadCorruptData);
    // The whole list of warnings is compared, so a second warning for the same read would fail as
    // well.
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{warning});
    QVERIFY(unchanged);
}

void TestMyModbusSlaveConfigItem::defaultSlaveLayout()
{
    // From top to bottom: slave version 1; address with version 1, id 0 and slave id 0; zero
    // configurations; port with version 1 and one byte 0. These 23 bytes are the smallest picture
    // of the order of the parts.
    QCOMPARE(streamed(MyModbusSlaveConfigItem()), QByteArray::fromHex("00000001"
                                                                     "00000001" "00000000" "0000"
                                                                     "00000000"
                                                                     "00000001" "00"));
}

void TestMyModbusSlaveConfigItem::slaveRoundTrip()
{
    const MyModbusSlaveConfigItem written = slave();
    MyModbusSlaveConfigItem target;
    target.addOvConfig(config(1, 1, 5));   // replaced, not appended
    QCOMPARE(readInto(streamed(written), target), QDataStream::Ok);
    QCOMPARE(target, written);
    QCOMPARE(target.getOvConfigs().size(), 2);
    // The comparison of the slaves above says nothing about the IOs, so a read that lost them
    // would be caught here.
    QCOMPARE(target.getOvConfigs().at(1).getIo(), qMakePair(57, 2));
    QCOMPARE(target.getComConfig().getConfigType(), MyModbusComConfigItem::ConfigTcp);
}

void TestMyModbusSlaveConfigItem::slaveMissingConfigs()
{
    // Three configurations announced, one present: the address and the one
    // read are kept, the port stays as it was.
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The stream ends after the first of three configurations. No port data follows, so a port
        // that still reports ConfigTcp must be the one from slave().
        s << qint32(1) << addr(5, 5) << qint32(3) << config(8, 1, 1);
    }
    MyModbusSlaveConfigItem target = slave();
    LogCapture cap;
    QVERIFY(readInto(bytes, target) != QDataStream::Ok);
    QCOMPARE(target.getSlaveAddr(), addr(5, 5));
    QCOMPARE(target.getOvConfigs(), QList<MyModbusOvConfigItem>{config(8, 1, 1)});
    QCOMPARE(target.getComConfig().getConfigType(), MyModbusComConfigItem::ConfigTcp);
}

void TestMyModbusSlaveConfigItem::slaveEquality()
{
    const MyModbusSlaveConfigItem a = slave();
    MyModbusSlaveConfigItem b = a;
    QVERIFY(a == b);
    b.getOvConfigs()[0].setIo(1, 1);   // the IO takes no part
    QVERIFY(a == b);
    // Clearing and then adding the same configurations makes the slaves equal again, so the way
    // the list was filled does not matter.
    b.clearOvConfigs();
    QVERIFY(a != b);
    b.addOvConfigs(a.getOvConfigs());
    QVERIFY(a == b);
    b.setComConfig(MyModbusComConfigItem());
    QVERIFY(a != b);
    b = a;
    b.setSlaveAddr(addr(77, 3));
    QVERIFY(a != b);
    b = a;
    // The same two configurations in the other order make a different slave: the lists are
    // compared position by position.
    QList<MyModbusOvConfigItem> reversed{a.getOvConfigs().at(1), a.getOvConfigs().at(0)};
    b.setOvConfigs(reversed);
    QVERIFY(a != b);
}

void TestMyModbusSlaveConfigItem::metaTypes()
{
    const MyModbusSlaveConfigItem s = slave();
    const MyModbusOvItemForBus bus = busItem(8, 1, 1);
    // The types must be known by these exact names, since a variant stream identifies a user type
    // by name.
    for (const char *name : {"MyModbusSlaveAddrItem", "MyModbusOvConfigItem", "MyModbusOvItemForBus",
                             "MyModbusSlaveConfigItem", "QList<MyModbusSlaveConfigItem>",
                             "QSharedPointer<MyModbusSlaveConfigItem>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        // Writing through QVariant goes by way of the registered stream operators, so this covers
        // the registration and not just the operators themselves.
        out << QVariant::fromValue(s) << QVariant::fromValue(QList<MyModbusOvItemForBus>{bus, bus});
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant v1, v2;
    in >> v1 >> v2;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(v1.value<MyModbusSlaveConfigItem>(), s);
    QCOMPARE(v1.value<MyModbusSlaveConfigItem>().getOvConfigs().at(1).getIo(), qMakePair(57, 2));
    QCOMPARE(v2.value<QList<MyModbusOvItemForBus>>(), (QList<MyModbusOvItemForBus>{bus, bus}));
}

// Runs on a QCoreApplication, so no display is needed. The include of the moc output has to stay
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMyModbusSlaveConfigItem)
#include "tst_mymodbusslaveconfigitem.moc"
