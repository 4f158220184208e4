/*
 * Checks a single ModBus register definition and its bus variant, which also carries the value and
 * its validity. The tests cover how type, access, format and item count affect each other, the
 * texts and validators for raw codes, equality, and the binary form. Bytes are either written by
 * the items through streamed() or assembled by regStream() with chosen fields, and readInto()
 * returns the status while filling the target in place. A failed read is expected to leave the
 * target as it was, so these tests keep a reference to compare with. LogCapture collects the
 * warnings, whose exact text or number is part of what is tested.
 */
#include <QtTest>

#include "containers/mymodbusitems/mymodbusregitem.h"
#include "containers/mymodbusitems/mymodbusregitemforbus.h"
#include "logcapture.h"
#include "ovstream.h"

using Reg = MyModbusRegItem;

namespace {

// The definition fields of a register stream, written field by field so that
// tests can damage any one of them.
QByteArray regStream(qint32 version, qint32 type, qint32 address, quint8 access, quint8 format,
                     quint16 nbrItem, const QByteArray &name, const QByteArray &description)
{
    // The fixed part takes 16 bytes: 4 each for version, type and address, 1 each for access and
    // format, 2 for the item count. Two texts follow, each with a 4-byte length in front.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version << type << address << access << format << nbrItem;
    s << qint32(name.size());
    // Raw writing is needed because streaming a QByteArray with << would put a second length
    // before the bytes.
    s.writeRawData(name.constData(), name.size());
    s << qint32(description.size());
    s.writeRawData(description.constData(), description.size());
    return bytes;
}

template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << value;
    return bytes;
}

// Both directions go through OvStream::prepare(), so the reader uses the same stream settings as
// the writer.
template <typename T>
QDataStream::Status readInto(const QByteArray &bytes, T &target)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> target;
    return s.status();
}

// Gives the definition fields values that differ from a default register, so a field lost in a
// copy or a stream shows up in a comparison. The float format also moves the item count from 1 to
// 2, and "é" makes the name longer in UTF-8 bytes than in characters.
Reg sampleRegister()
{
    Reg r;
    r.setRegisterName(QStringLiteral("tempé"));
    r.setAddress(40001);
    r.setUserDescription(QStringLiteral("Room temperature"));
    r.setRegisterType(Reg::RegTypeHolding);
    // Set after the type, since setting a type can change the access.
    r.setRegisterAccess(Reg::RegAccessWriteOnly);
    r.setDataFormat(Reg::FormatFloat32);
    return r;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows that the slot of
// the same name then fetches one at a time.
class TestMyModbusRegItem : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void registerTypeSetsReadOnly_data();
    void registerTypeSetsReadOnly();
    void itemRule_data();
    void itemRule();
    void extensionKeepsCountUntilReapplied();
    void texts_data();
    void texts();
    void errorTexts();
    void validators_data();
    void validators();
    void equalityIgnoresRunTimeState();
    void streamLayout();
    void streamRoundTrip();
    void readRefusesBadCodes_data();
    void readRefusesBadCodes();
    void readUnknownVersion();
    void readTruncatedName();
    void readHugeNameLength();
    void readClampsItemCount();
    void readDecodesUpToZero();
    void busRoundTripKeepsValue();
    void busEquality();
    void busReadFailures();
    void metaTypes();
};

void TestMyModbusRegItem::defaults()
{
    const Reg r;
    QCOMPARE(r.getRegisterType(), Reg::RegTypeNone);
    // A new register has no type yet is read-write. Setting that same type explicitly makes it
    // read-only, as the "none" row further down expects.
    QCOMPARE(r.getRegisterAccess(), Reg::RegAccessReadWrite);
    QCOMPARE(r.getDataFormat(), Reg::Format16Bits);
    QCOMPARE(r.getNbrItem(), quint16(1));
    QCOMPARE(r.getAddress(), quint16(0));
    QVERIFY(!r.isValueValid());
    // The number reads as 0 while invalid, so callers need isValueValid() to tell it from a real
    // 0.
    QCOMPARE(r.getValue(), quint16(0));
    QCOMPARE(r.getModbusError(), Reg::MbNoError);
    QVERIFY(r.getRegisterName().isEmpty());
}

void TestMyModbusRegItem::registerTypeSetsReadOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("access");
    QTest::newRow("none") << int(Reg::RegTypeNone) << int(Reg::RegAccessReadOnly);
    QTest::newRow("holding") << int(Reg::RegTypeHolding) << int(Reg::RegAccessReadWrite);
    QTest::newRow("input") << int(Reg::RegTypeInput) << int(Reg::RegAccessReadOnly);
    QTest::newRow("coil") << int(Reg::RegTypeCoil) << int(Reg::RegAccessReadWrite);
    QTest::newRow("discrete input") << int(Reg::RegTypeDiscreteInput) << int(Reg::RegAccessReadOnly);
    QTest::newRow("extension") << int(Reg::RegTypeExtension) << int(Reg::RegAccessReadWrite);
}

void TestMyModbusRegItem::registerTypeSetsReadOnly()
{
    QFETCH(int, type);
    QFETCH(int, access);
    Reg r;
    // The register starts read-write, so the read-write rows show that the type leaves the access
    // alone, and the others that it restricts it.
    r.setRegisterType(Reg::EnumModbusRegType(type));
    QCOMPARE(int(r.getRegisterAccess()), access);

    // Read-only stays once set: a writable type does not undo it.
    Reg input;
    input.setRegisterType(Reg::RegTypeInput);
    input.setRegisterType(Reg::RegTypeHolding);
    QCOMPARE(input.getRegisterAccess(), Reg::RegAccessReadOnly);
}

void TestMyModbusRegItem::itemRule_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("from100");   // a raw run of 100 switched to the format
    // Bits and raw formats have an upper limit, 1968 and 123 items, and a count below it is kept.
    // The remaining known formats fix the count at 1 or 2 whatever is requested. The starting run
    // of 100 fits both limits, so only the fixed formats change it.
    QTest::newRow("bits within limit") << int(Reg::FormatBits) << 1968 << 1968 << 100;
    QTest::newRow("bits over limit") << int(Reg::FormatBits) << 2000 << 1968 << 100;
    // Only the upper end is limited: a raw count of 0 is stored as 0.
    QTest::newRow("raw zero") << int(Reg::FormatRaw) << 0 << 0 << 100;
    QTest::newRow("raw over limit") << int(Reg::FormatRaw) << 124 << 123 << 100;
    QTest::newRow("16 bits") << int(Reg::Format16Bits) << 0 << 1 << 1;
    QTest::newRow("32 bits 4321") << int(Reg::Format32Bits4321) << 1 << 2 << 2;
    QTest::newRow("32 bits 2143") << int(Reg::Format32Bits2143) << 9 << 2 << 2;
    QTest::newRow("float") << int(Reg::FormatFloat32) << 7 << 2 << 2;
    // A format without a rule leaves the count alone, even though getMaxNbrItem() answers 0 for
    // it.
    QTest::newRow("unknown format") << 6 << 500 << 500 << 100;
}

void TestMyModbusRegItem::itemRule()
{
    QFETCH(int, format);
    QFETCH(int, requested);
    QFETCH(int, stored);
    QFETCH(int, from100);
    Reg r;
    r.setRegisterType(Reg::RegTypeHolding);
    // The format has to come first, because setNbrItem() applies the rule of the current format.
    // Under the default 16-bit format, a request for 1968 would be stored as 1.
    r.setDataFormat(Reg::DataFormat(format));
    r.setNbrItem(quint16(requested));
    QCOMPARE(int(r.getNbrItem()), stored);

    // The reverse order: the count is already stored and the rule is applied by the change of
    // format.
    Reg later;
    later.setRegisterType(Reg::RegTypeHolding);
    later.setDataFormat(Reg::FormatRaw);
    later.setNbrItem(100);
    later.setDataFormat(Reg::DataFormat(format));
    QCOMPARE(int(later.getNbrItem()), from100);
}

void TestMyModbusRegItem::extensionKeepsCountUntilReapplied()
{
    Reg r;
    r.setRegisterType(Reg::RegTypeExtension);
    r.setDataFormat(Reg::FormatRaw);
    // The raw limit is 123, but an extension register is exempt from it and keeps 500.
    r.setNbrItem(500);
    QCOMPARE(r.getNbrItem(), quint16(500));
    // Changing the type does not apply the rule again, so a coil can hold 500 for now. Setting the
    // format, even to the one already in place, cuts it to 123.
    r.setRegisterType(Reg::RegTypeCoil);
    QCOMPARE(r.getNbrItem(), quint16(500));
    r.setDataFormat(Reg::FormatRaw);
    QCOMPARE(r.getNbrItem(), quint16(123));

    QCOMPARE(Reg::getMaxNbrItem(Reg::FormatBits), quint16(1968));
    QCOMPARE(Reg::getMaxNbrItem(Reg::Format16Bits), quint16(1));
    QCOMPARE(Reg::getMaxNbrItem(Reg::FormatFloat32), quint16(2));
    QCOMPARE(Reg::getMaxNbrItem(Reg::FormatRaw), quint16(123));
    QCOMPARE(Reg::getMaxNbrItem(Reg::DataFormat(6)), quint16(0));
}

void TestMyModbusRegItem::texts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeText");
    QTest::newRow("0") << 0 << "No type set";
    QTest::newRow("1") << 1 << "Holding";
    QTest::newRow("2") << 2 << "Input";
    QTest::newRow("3") << 3 << "Coil";
    QTest::newRow("4") << 4 << "Discrete Input";
    // Codes between 4 and 255 have no name; the text is empty instead of an error.
    QTest::newRow("5") << 5 << "";
    QTest::newRow("255") << 255 << "Extension";
}

void TestMyModbusRegItem::texts()
{
    QFETCH(int, type);
    QFETCH(QString, typeText);
    QCOMPARE(Reg::getRegisterTypeText(Reg::EnumModbusRegType(type)), typeText);
}

void TestMyModbusRegItem::errorTexts()
{
    const QMap<int, QString> errors = {
        {0, "No error (0)"}, {1, "01-ILLEGAL FUNCTION"}, {2, "02-ILLEGAL DATA ADDRESS"},
        {3, "03-ILLEGAL DATA VALUE"}, {4, "04-SERVER DEVICE FAILURE"}, {5, "05-ACKNOWLEDGE"},
        {6, "06-SERVER DEVICE BUSY"}, {8, "08-MEMORY PARITY ERROR"}, {10, "0A-GATEWAY PATH UNAVAILABLE"},
        {11, "0B-GATEWAY TARGET DEVICE FAILED TO RESPOND"}, {224, "E0-NO REPLY"},
        {225, "E1-OUT OF REGS"}, {226, "E2-BUILD FRAME ERROR"}};
    // Runs through the whole byte range. QMap::value() gives an empty string for a missing key, so
    // gaps such as 7 and 9 are expected to have no text.
    for (int code = 0; code < 256; ++code)
        QCOMPARE(Reg::getModbusErrorText(Reg::ModBusError(code)), errors.value(code));
}

void TestMyModbusRegItem::validators_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("warning");
    QTest::newRow("type 4") << "type" << 4 << 4 << true << "";
    QTest::newRow("type 255") << "type" << 255 << 255 << true << "";
    QTest::newRow("type 5") << "type" << 5 << 0 << false << "Bad ModBusRegType 5";
    // 256 no longer fits in one byte. Narrowed to 8 bits it would become 0 and pass as a valid
    // type, so this row shows that the type is checked with 16 bits.
    QTest::newRow("type 256") << "type" << 256 << 0 << false << "Bad ModBusRegType 256";
    QTest::newRow("access 2") << "access" << 2 << 2 << true << "";
    QTest::newRow("access 3") << "access" << 3 << 0 << false << "Bad RegAccess 3";
    QTest::newRow("format 5") << "format" << 5 << 5 << true << "";
    // A refused format falls back to 1, whereas the other three validators fall back to 0.
    QTest::newRow("format 6") << "format" << 6 << 1 << false << "Bad DataFormat 6";
    QTest::newRow("error 225") << "error" << 225 << 225 << true << "";
    // 7 is a gap inside the known error codes, while 227 lies just past the last one, so a plain
    // range check would not satisfy both rows.
    QTest::newRow("error 7") << "error" << 7 << 0 << false << "Bad MbError 7";
    QTest::newRow("error 227") << "error" << 227 << 0 << false << "Bad MbError 227";
}

void TestMyModbusRegItem::validators()
{
    QFETCH(QString, which);
    QFETCH(int, raw);
    QFETCH(int, result);
    QFETCH(bool, ok);
    QFETCH(QString, warning);
    LogCapture cap;
    // Begins as the wrong answer, so a validator that leaves the flag alone is caught.
    bool flag = !ok;
    // No row expects -1, so a branch that assigns nothing cannot pass by chance.
    int got = -1;
    int gotWithoutFlag = -1;
    if (which == "type") {
        got = Reg::validateRegisterType(quint16(raw), &flag);
        gotWithoutFlag = Reg::validateRegisterType(quint16(raw), nullptr);
    } else if (which == "access") {
        got = Reg::validateRegisterAccess(quint8(raw), &flag);
        gotWithoutFlag = Reg::validateRegisterAccess(quint8(raw), nullptr);
    } else if (which == "format") {
        got = Reg::validateDataFormat(quint8(raw), &flag);
        gotWithoutFlag = Reg::validateDataFormat(quint8(raw), nullptr);
    } else {
        got = Reg::validateModbusError(quint8(raw), &flag);
        gotWithoutFlag = Reg::validateModbusError(quint8(raw), nullptr);
    }
    QCOMPARE(got, result);
    QCOMPARE(gotWithoutFlag, result);
    QCOMPARE(flag, ok);
    if (warning.isEmpty())
        QCOMPARE(cap.count(), 0);
    else
        QCOMPARE(cap.messages(QtWarningMsg), QStringList({warning, warning}));
}

void TestMyModbusRegItem::equalityIgnoresRunTimeState()
{
    Reg a = sampleRegister();
    Reg b = a;
    // Value, error code and validity change on one side only, and the two must still compare equal
    // because only the definition counts.
    b.setValue(17);
    b.setModbusError(Reg::MbNoReply);
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    b.setValueValid(false);
    QVERIFY(a == b);

    Reg c = a;
    c.setUserDescription(QStringLiteral("other"));
    QVERIFY(a != c);
    Reg d = a;
    d.setAddress(1);
    QVERIFY(a != d);
    Reg e = a;
    e.setRegisterAccess(Reg::RegAccessReadOnly);
    QVERIFY(a != e);
}

void TestMyModbusRegItem::streamLayout()
{
    Reg r;
    r.setRegisterType(Reg::RegTypeCoil);
    r.setAddress(0xABCD);
    r.setDataFormat(Reg::FormatBits);
    r.setNbrItem(16);
    r.setRegisterName(QStringLiteral("ab"));
    r.setValue(99);   // run-time state: not written
    // In order: version 1, type 3 for a coil, the address widened to 32 bits, access 0, format 0,
    // count 0x10 (16), the name length 2 with "ab", and a zero description length. The value 99
    // appears nowhere.
    QCOMPARE(streamed(r), QByteArray::fromHex("00000001"
                                              "00000003"
                                              "0000abcd"
                                              "00"
                                              "00"
                                              "0010"
                                              "00000002" "6162"
                                              "00000000"));
}

void TestMyModbusRegItem::streamRoundTrip()
{
    const Reg written = sampleRegister();
    Reg read;
    // These are set before reading to show that the stream carries only the definition and does
    // not reset them.
    read.setValue(5);
    read.setModbusError(Reg::MbOutOfRegs);
    QCOMPARE(readInto(streamed(written), read), QDataStream::Ok);
    QCOMPARE(read, written);
    QCOMPARE(read.getRegisterName(), QStringLiteral("tempé"));
    QCOMPARE(read.getRegisterAccess(), Reg::RegAccessWriteOnly);
    // the target's run-time state is its own
    QVERIFY(read.isValueValid());
    QCOMPARE(read.getValue(), quint16(5));
    QCOMPARE(read.getModbusError(), Reg::MbOutOfRegs);

    Reg empty;
    Reg named = sampleRegister();
    // A zero length must clear the old name; skipping empty texts would leave "tempé" in place.
    QCOMPARE(readInto(streamed(empty), named), QDataStream::Ok);
    QVERIFY(named.getRegisterName().isEmpty());
    QCOMPARE(named, empty);
}

void TestMyModbusRegItem::readRefusesBadCodes_data()
{
    QTest::addColumn<qint32>("type");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("warning");
    QTest::newRow("type 7") << qint32(7) << 0 << 1 << "Bad ModBusRegType 7";
    // only the low 16 bits name the type
    QTest::newRow("type 0x10001") << qint32(0x10001) << 0 << 1 << "";
    QTest::newRow("access 3") << qint32(1) << 3 << 1 << "Bad RegAccess 3";
    QTest::newRow("format 9") << qint32(1) << 0 << 9 << "Bad DataFormat 9";
}

void TestMyModbusRegItem::readRefusesBadCodes()
{
    QFETCH(qint32, type);
    QFETCH(int, access);
    QFETCH(int, format);
    QFETCH(QString, warning);
    const Reg before = sampleRegister();
    Reg target = before;
    LogCapture cap;
    const QDataStream::Status status =
        readInto(regStream(1, type, 12, quint8(access), quint8(format), 1, "x", "y"), target);
    if (warning.isEmpty()) {
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(target.getRegisterType(), Reg::RegTypeHolding);
        return;
    }
    QCOMPARE(status, QDataStream::ReadCorruptData);
    // Exactly one warning: reading stops at the first bad code.
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{warning});
    // The stream carries address 12, placed before the access and format codes, while the target
    // has 40001. Fields decoded before the bad code must therefore not reach the target.
    QCOMPARE(target, before);
    QCOMPARE(target.getAddress(), before.getAddress());
}

void TestMyModbusRegItem::readUnknownVersion()
{
    Reg target = sampleRegister();
    LogCapture cap;
    QCOMPARE(readInto(regStream(2, 1, 12, 0, 1, 1, "x", "y"), target), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"!! version of MyModBusRegItem not handled 2"});
    QCOMPARE(target, sampleRegister());

    // an empty stream fails silently
    cap.clear();
    // Nothing could be read here, so the result is the end-of-data status, not the corrupt status
    // used for an unknown version.
    QCOMPARE(readInto(QByteArray(), target), QDataStream::ReadPastEnd);
    QCOMPARE(cap.count(), 0);
}

void TestMyModbusRegItem::readTruncatedName()
{
    QByteArray bytes = regStream(1, 1, 12, 0, 1, 1, "abcdef", "");
    // The full stream is 30 bytes: 16 fixed, 4 + 6 for the name and 4 for the empty description.
    // Dropping 7 leaves a name length of 6 followed by only "abc".
    bytes.chop(4 + 3);   // no description length, half the name
    Reg target = sampleRegister();
    LogCapture cap;
    QVERIFY(readInto(bytes, target) != QDataStream::Ok);
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
    QVERIFY(cap.messages(QtWarningMsg).at(0).startsWith(
        "Unable to perform MyModbusRegItem::operator>>() for setRegisterName "));
    QCOMPARE(target, sampleRegister());

    QByteArray noDescription = regStream(1, 1, 12, 0, 1, 1, "abc", "desc");
    // The name is now complete and the description announces 4 bytes but has 2, so the failure
    // moves to the second text and the warning must name that one.
    noDescription.chop(2);
    cap.clear();
    QVERIFY(readInto(noDescription, target) != QDataStream::Ok);
    QVERIFY(cap.messages(QtWarningMsg).at(0).startsWith(
        "Unable to perform MyModbusRegItem::operator>>() for setUserDescription "));
    QCOMPARE(target, sampleRegister());
}

void TestMyModbusRegItem::readHugeNameLength()
{
    // A damaged length must fail cleanly, without trying to allocate it.
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // Same field order as regStream(), written by hand because that helper takes the length
        // from the text and cannot claim more bytes than it writes.
        s << qint32(1) << qint32(1) << qint32(2) << quint8(0) << quint8(1) << quint16(1)
          << qint32(0x7FFFFFF0);
        s.writeRawData("abc", 3);
    }
    Reg target;
    LogCapture cap;
    QCOMPARE(readInto(bytes, target), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg),
             QStringList{"Unable to perform MyModbusRegItem::operator>>() for setRegisterName 2"});
    QCOMPARE(target, Reg());
}

void TestMyModbusRegItem::readClampsItemCount()
{
    Reg target;
    // Type 3 with format 0 is a coil in bits, so the limit for bits applies to a count from the
    // stream too: 5000 becomes 1968.
    QCOMPARE(readInto(regStream(1, 3, 1, 0, 0, 5000, "", ""), target), QDataStream::Ok);
    QCOMPARE(target.getNbrItem(), quint16(1968));
    // Type 255 is the extension type, whose exemption from the limit holds when reading as well.
    QCOMPARE(readInto(regStream(1, 255, 1, 0, 5, 5000, "", ""), target), QDataStream::Ok);
    QCOMPARE(target.getNbrItem(), quint16(5000));
    // the access read wins over the one the type implies
    QCOMPARE(readInto(regStream(1, 2, 1, 0, 1, 1, "", ""), target), QDataStream::Ok);
    QCOMPARE(target.getRegisterAccess(), Reg::RegAccessReadWrite);
}

void TestMyModbusRegItem::readDecodesUpToZero()
{
    Reg target;
    // The explicit size 5 is needed, as a QByteArray built from the literal alone would end at the
    // zero byte. The name stops at "ab", but all five bytes are consumed; otherwise the
    // description would be read from the wrong place.
    QCOMPARE(readInto(regStream(1, 1, 1, 0, 1, 1, QByteArray("ab\0cd", 5), "x"), target), QDataStream::Ok);
    QCOMPARE(target.getRegisterName(), QStringLiteral("ab"));
    QCOMPARE(target.getUserDescription(), QStringLiteral("x"));
}

void TestMyModbusRegItem::busRoundTripKeepsValue()
{
    MyModbusRegItemForBus written(sampleRegister());
    written.setValue(5);
    // Comes after setValue(), which marks the value as valid. The pair tests that an invalid value
    // still travels with its number.
    written.setValueValid(false);
    const QByteArray bytes = streamed(written);
    // The bus form puts 7 bytes in front: its own version, a validity byte 0 and the value 5. The
    // last four bytes compared are already the version of the embedded register.
    QCOMPARE(bytes.left(11), QByteArray::fromHex("00000001" "00" "0005" "00000001"));
    // The cast selects the plain register's operator, showing that the bus form ends with an
    // unchanged register stream.
    QCOMPARE(bytes.mid(7), streamed(static_cast<const Reg &>(written)));

    MyModbusRegItemForBus read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QVERIFY(!read.isValueValid());
    QCOMPARE(read.getValue(), quint16(5));
    QCOMPARE(read, written);

    written.setValue(0xFFFF);
    // The same target is used again, so its invalid state from the first read must be replaced.
    // 0xFFFF is an ordinary value, not a mark for "no value".
    QCOMPARE(readInto(streamed(written), read), QDataStream::Ok);
    QVERIFY(read.isValueValid());
    QCOMPARE(read.getValue(), quint16(0xFFFF));
}

void TestMyModbusRegItem::busEquality()
{
    MyModbusRegItemForBus a(sampleRegister());
    MyModbusRegItemForBus b(sampleRegister());
    QVERIFY(a == b);
    a.setValue(1);
    b.setValue(2);
    QVERIFY(a != b);
    b.setValue(1);
    QVERIFY(a == b);
    // The numbers are still both 1, so the difference comes from validity alone.
    b.setValueValid(false);
    QVERIFY(a != b);
    // error code is run-time state in both forms
    b.setValueValid(true);
    b.setModbusError(Reg::MbNoReply);
    QVERIFY(a == b);
}

void TestMyModbusRegItem::busReadFailures()
{
    MyModbusRegItemForBus before(sampleRegister());
    before.setValue(3);
    MyModbusRegItemForBus written(sampleRegister());
    // Address and value differ from the target's 77 against 40001 and 9 against 3, so any part
    // taken from a failed read would break the comparison.
    written.setAddress(77);
    written.setValue(9);
    QByteArray bytes = streamed(written);

    LogCapture cap;
    MyModbusRegItemForBus target = before;
    QByteArray cut = bytes;
    // The description is the last field, so losing 3 bytes damages that text alone.
    cut.chop(3);
    QVERIFY(readInto(cut, target) != QDataStream::Ok);
    QVERIFY(cap.messages(QtWarningMsg).last().startsWith(
        "Unable to perform MyModbusRegItemForBus::operator>>() for setUserDescription "));
    QCOMPARE(target, before);

    cap.clear();
    QByteArray version2 = bytes;
    // Changes the low byte of the bus form's own version, not that of the register inside it; the
    // warning has the same wording as for a plain register.
    version2[3] = 2;
    QCOMPARE(readInto(version2, target), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"!! version of MyModBusRegItem not handled 2"});
    QCOMPARE(target, before);
}

void TestMyModbusRegItem::metaTypes()
{
    const Reg r = sampleRegister();   // constructing registers the types
    for (const char *name : {"MyModbusRegItem", "MyModbusRegItemForBus", "MyModbusRegItem::EnumModbusRegType"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // Compared only after the lookups by name, since qMetaTypeId() would itself register a type
    // not yet known.
    QCOMPARE(QMetaType::type("MyModbusRegItem"), qMetaTypeId<Reg>());
    QVERIFY(QMetaType::type("QSharedPointer<MyModbusRegItem>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("MyModbusRegItem*") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyModbusRegItem>") != QMetaType::UnknownType);

    // A value and a list travel through a QVariant stream.
    MyModbusRegItemForBus bus(r);
    bus.setValue(12);
    const QList<Reg> list{r, Reg()};
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << QVariant::fromValue(r) << QVariant::fromValue(bus) << QVariant::fromValue(list);
    }
    QDataStream s(bytes);
    OvStream::prepare(s);
    QVariant v1, v2, v3;
    // A QVariant stores the type name of a custom type with its data, so reading depends on the
    // types and their stream operators being registered. The three must be read in the order they
    // were written.
    s >> v1 >> v2 >> v3;
    QCOMPARE(s.status(), QDataStream::Ok);
    QCOMPARE(v1.value<Reg>(), r);
    // Bus equality includes the value, so this also proves that 12 came through.
    QCOMPARE(v2.value<MyModbusRegItemForBus>(), bus);
    QCOMPARE(v3.value<QList<Reg>>(), list);
}

QTEST_GUILESS_MAIN(TestMyModbusRegItem)
#include "tst_mymodbusregitem.moc"
