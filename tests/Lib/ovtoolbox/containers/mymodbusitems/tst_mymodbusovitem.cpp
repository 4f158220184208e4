/*
 * Checks a group of ModBus registers bound to one register kind: its defaults, lookups, value
 * updates, equality and binary form. For the failure cases, bytes come from streamed() and are
 * then damaged, or start from a hand-made groupHeader(); readInto() feeds them to a target, and
 * both the stream status and the target are compared afterwards. sampleGroup() builds a new
 * reference on each call, so a target that must stay untouched can be compared with a second
 * sample. Group equality ignores register values, so tests that depend on values look at the
 * registers themselves.
 */
#include <QtTest>

#include "containers/mymodbusitems/mymodbusovitem.h"
#include "logcapture.h"
#include "ovstream.h"

using Reg = MyModbusRegItem;

namespace {

// The access is set after the type because choosing a type such as input switches the register to
// read-only; in the other order the access argument would be lost.
Reg reg(Reg::EnumModbusRegType type, quint16 address, const QString &name,
        Reg::RegisterAccess access = Reg::RegAccessReadWrite)
{
    Reg r;
    r.setRegisterType(type);
    r.setRegisterAccess(access);
    r.setAddress(address);
    r.setRegisterName(name);
    return r;
}

// Neither register is given a value, so a fresh sample reports areValuesValid() as false.
MyModbusOvItem sampleGroup()
{
    MyModbusOvItem g;
    g.setOvRegister(MyOvEnumBase::RegisterSetpoint);
    g.setSendOnChange(true);
    g.addModbusReg(reg(Reg::RegTypeHolding, 10, "sp"));
    g.addModbusReg(reg(Reg::RegTypeCoil, 3, "on"));
    g.setDescription(QStringLiteral("Set-point read"));
    g.setOutDescription(QStringLiteral("Set-point written"));
    return g;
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

// Returns the status instead of checking it, and fills the caller's object in place, so a test can
// see what a failed read left behind. Bytes remaining after the value are not reported.
template <typename T>
QDataStream::Status readInto(const QByteArray &bytes, T &target)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> target;
    return s.status();
}

// Builds the 13 bytes that precede the registers: 4 for the version, 4 for the kind, 1 for the
// flag and 4 for the register count. With a count of 0, eight zero bytes complete the group, as
// they read as the lengths of two empty texts.
QByteArray groupHeader(qint32 version, qint32 kind, quint8 sendOnChange, quint32 count)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version << kind << sendOnChange << count;
    return bytes;
}

} // namespace

class TestMyModbusOvItem : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void registerKindValidator_data();
    void registerKindValidator();
    void lookups();
    void setRegisterValue();
    void setRegisterValueUndeclared();
    void equality();
    void streamLayout();
    void roundTripAppendsRegisters();
    void installerHelpTextSurvivesTheStream();
    void readRefusesKind41();
    void readUnknownVersion();
    void readCutInsideRegisters();
    void readHugeCount();
    void metaTypes();
};

void TestMyModbusOvItem::defaults()
{
    const MyModbusOvItem g;
    QVERIFY(!g.isSendOnChange());
    QCOMPARE(g.getOvRegister(), MyOvEnumBase::RegisterUnknown);
    QVERIFY(g.getModbusRegs().isEmpty());
    QVERIFY(g.getDescription().isEmpty());
    QVERIFY(g.getOutDescription().isEmpty());
    // With no registers there is none lacking a value, so an empty group counts as valid.
    QVERIFY(g.areValuesValid());
}

void TestMyModbusOvItem::registerKindValidator_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ok");
    QTest::newRow("0") << 0u << 0 << true;
    QTest::newRow("38") << 38u << 38 << true;
    QTest::newRow("40") << 40u << 40 << true;
    QTest::newRow("41") << 41u << 0 << false;
    // The cast gives 4294967295; it has to be refused like 41, not wrapped into a usable kind.
    QTest::newRow("negative as unsigned") << quint32(-1) << 0 << false;
}

void TestMyModbusOvItem::registerKindValidator()
{
    QFETCH(quint32, raw);
    QFETCH(int, result);
    QFETCH(bool, ok);
    LogCapture cap;
    // Starting from the opposite of the expected result makes the test fail if the validator never
    // writes the flag.
    bool flag = !ok;
    QCOMPARE(int(MyOvEnumBase::validateThirdPartySensorRegisterType(raw, &flag)), result);
    QCOMPARE(flag, ok);
    QCOMPARE(int(MyOvEnumBase::validateThirdPartySensorRegisterType(raw, nullptr)), result);
    // Refusing a kind is silent, so reporting it is left to the caller.
    QCOMPARE(cap.count(), 0);
}

void TestMyModbusOvItem::lookups()
{
    MyModbusOvItem g = sampleGroup();
    QVERIFY(g.hasModbusReg(Reg::RegTypeHolding, 10));
    QVERIFY(!g.hasModbusReg(Reg::RegTypeInput, 10));
    QVERIFY(!g.hasModbusReg(Reg::RegTypeHolding, 11));

    QVERIFY(!g.areValuesValid());
    // getModbusRegs() gives access to the group's own list, so this changes the group and not a
    // copy.
    g.getModbusRegs()[0].setValue(1);
    QVERIFY(!g.areValuesValid());
    // Zero is a real value: validity is kept apart from the number, and the group becomes valid
    // only once both registers have been set.
    g.getModbusRegs()[1].setValue(0);
    QVERIFY(g.areValuesValid());

    g.addModbusRegs({reg(Reg::RegTypeInput, 4, "a"), reg(Reg::RegTypeInput, 5, "b")});
    QCOMPARE(g.getModbusRegs().size(), 4);
    QCOMPARE(g.getModbusRegs().last().getRegisterName(), QStringLiteral("b"));
    // Passing the group its own list must replace the content with itself: 4 registers stay 4,
    // neither doubled nor emptied.
    g.setModbusRegs(g.getModbusRegs());
    QCOMPARE(g.getModbusRegs().size(), 4);
}

void TestMyModbusOvItem::setRegisterValue()
{
    MyModbusOvItem g;
    g.addModbusReg(reg(Reg::RegTypeHolding, 7, "first"));
    g.addModbusReg(reg(Reg::RegTypeHolding, 7, "second"));
    LogCapture cap;
    // Both registers match type and address, yet only the first takes the value. The error code is
    // stored beside it and does not make the value invalid.
    QVERIFY(g.setRegisterValue(Reg::RegTypeHolding, 7, 321, Reg::MbServerDeviceBusy));
    QCOMPARE(cap.count(), 0);
    const Reg &first = g.getModbusRegs().at(0);
    QVERIFY(first.isValueValid());
    QCOMPARE(first.getValue(), quint16(321));
    QCOMPARE(first.getModbusError(), Reg::MbServerDeviceBusy);
    QVERIFY(!g.getModbusRegs().at(1).isValueValid());

    // a write-only register receives nothing; the next match does
    MyModbusOvItem w;
    w.addModbusReg(reg(Reg::RegTypeHolding, 7, "out", Reg::RegAccessWriteOnly));
    w.addModbusReg(reg(Reg::RegTypeHolding, 7, "in"));
    QVERIFY(w.setRegisterValue(Reg::RegTypeHolding, 7, 5, Reg::MbNoError));
    QVERIFY(!w.getModbusRegs().at(0).isValueValid());
    QVERIFY(w.getModbusRegs().at(1).isValueValid());
}

void TestMyModbusOvItem::setRegisterValueUndeclared()
{
    MyModbusOvItem g;
    g.setOvRegister(MyOvEnumBase::RegisterFanSpeed);
    g.addModbusReg(reg(Reg::RegTypeHolding, 7, "out", Reg::RegAccessWriteOnly));
    const MyModbusOvItem before = g;
    LogCapture cap;
    QVERIFY(!g.setRegisterValue(Reg::RegTypeHolding, 7, 5, Reg::MbNoReply));
    // In the text, type 1 is the holding type and 224 is the numeric code of MbNoReply.
    QCOMPARE(cap.messages(QtWarningMsg),
             QStringList{"This ModBus reg not declared for 5 : type= 1 - addr= 7 - value= 5 - error= 224"});
    // Checked separately because the equality below would not notice a changed value.
    QVERIFY(!g.getModbusRegs().at(0).isValueValid());
    QCOMPARE(g, before);
}

void TestMyModbusOvItem::equality()
{
    const MyModbusOvItem a = sampleGroup();
    MyModbusOvItem b = a;
    QVERIFY(a == b);
    b.getModbusRegs()[0].setValue(9);   // values are run-time state
    QVERIFY(a == b);

    // From here each copy differs from the sample in a single field, so an inequality can only
    // come from that field.
    MyModbusOvItem c = a;
    c.setOutDescription(QString());
    QVERIFY(a != c);
    MyModbusOvItem d = a;
    d.setSendOnChange(false);
    QVERIFY(a != d);
    MyModbusOvItem e = a;
    e.getModbusRegs().removeLast();
    QVERIFY(a != e);
    MyModbusOvItem f = a;
    f.setOvRegister(MyOvEnumBase::RegisterMode);
    QVERIFY(a != f);
}

void TestMyModbusOvItem::streamLayout()
{
    MyModbusOvItem g;
    g.setOvRegister(MyOvEnumBase::RegisterAllButAutoTx);
    g.setSendOnChange(true);
    g.addModbusReg(Reg());
    g.setOutDescription(QStringLiteral("é"));
    // Big-endian header: version 1, kind 0x28 (40), send-on-change 1, then one register.
    QByteArray expected = QByteArray::fromHex("00000001" "00000028" "01" "00000001");
    {
        // Append keeps the header already in the array; plain WriteOnly would start writing at its
        // front.
        QDataStream s(&expected, QIODevice::WriteOnly | QIODevice::Append);
        OvStream::prepare(s);
        s << Reg();
    }
    // The empty description is just a zero length. The second length counts UTF-8 bytes, not
    // characters: "é" is one character but two bytes, c3 a9.
    expected += QByteArray::fromHex("00000000" "00000002" "c3a9");
    QCOMPARE(streamed(g), expected);
}

void TestMyModbusOvItem::roundTripAppendsRegisters()
{
    const MyModbusOvItem written = sampleGroup();
    MyModbusOvItem target;
    target.addModbusReg(reg(Reg::RegTypeInput, 1, "old1"));
    target.addModbusReg(reg(Reg::RegTypeInput, 2, "old2"));
    // Reading adds to the registers already present, 2 old plus 2 read, while kind, flag and texts
    // are replaced. Only a target without registers ends up equal to the written group, as the
    // fresh one below shows.
    QCOMPARE(readInto(streamed(written), target), QDataStream::Ok);
    QCOMPARE(target.getModbusRegs().size(), 4);
    QCOMPARE(target.getModbusRegs().at(0).getRegisterName(), QStringLiteral("old1"));
    QCOMPARE(target.getModbusRegs().at(1).getRegisterName(), QStringLiteral("old2"));
    QCOMPARE(target.getModbusRegs().mid(2), written.getModbusRegs());
    QCOMPARE(target.getOvRegister(), written.getOvRegister());
    QVERIFY(target.isSendOnChange());
    QCOMPARE(target.getDescription(), written.getDescription());
    QCOMPARE(target.getOutDescription(), written.getOutDescription());

    MyModbusOvItem fresh;
    QCOMPARE(readInto(streamed(written), fresh), QDataStream::Ok);
    QCOMPARE(fresh, written);
}

// A help text the installer wrote is known as theirs after a reopen; an item
// whose text is the kind's own keeps the older form byte for byte.
void TestMyModbusOvItem::installerHelpTextSurvivesTheStream()
{
    MyModbusOvItem own = sampleGroup();
    const QByteArray older = streamed(own);
    own.setInstallerDescription(QStringLiteral("Reads the pump's set-point"));
    const QByteArray newer = streamed(own);
    // The installer mark raises the leading version from 1 to 2.
    QCOMPARE(newer.left(4), QByteArray::fromHex("00000002"));
    MyModbusOvItem read;
    QCOMPARE(readInto(newer, read), QDataStream::Ok);
    QVERIFY(read.isInstallerDescription());
    QCOMPARE(read, own);

    // setDescription() drops the mark, so the same text as before gives the same bytes as before.
    own.setDescription(sampleGroup().getDescription());
    QVERIFY(!own.isInstallerDescription());
    QCOMPARE(streamed(own), older);
    // This target already holds registers from the first read and now gains more, so only the mark
    // is compared.
    QCOMPARE(readInto(older, read), QDataStream::Ok);
    QVERIFY(!read.isInstallerDescription());

    MyModbusOvItem cut;
    QCOMPARE(readInto(newer.left(newer.size() - 1), cut), QDataStream::ReadPastEnd);
}

void TestMyModbusOvItem::readRefusesKind41()
{
    MyModbusOvItem target = sampleGroup();
    LogCapture cap;
    // The rest of the stream is well formed, which leaves the kind as the sole reason for the
    // refusal.
    QCOMPARE(readInto(groupHeader(1, 41, 0, 0) + QByteArray(8, '\0'), target), QDataStream::ReadCorruptData);
    QCOMPARE(target, sampleGroup());
    QCOMPARE(cap.count(), 0);

    QCOMPARE(readInto(groupHeader(1, 40, 2, 0) + QByteArray(8, '\0'), target), QDataStream::Ok);
    QCOMPARE(target.getOvRegister(), MyOvEnumBase::RegisterAllButAutoTx);
    QVERIFY(target.isSendOnChange());   // any byte but 0
}

void TestMyModbusOvItem::readUnknownVersion()
{
    MyModbusOvItem target = sampleGroup();
    LogCapture cap;
    QByteArray bytes = streamed(sampleGroup());
    // Byte 3 is the low byte of the big-endian version; 1 and 2 are readable, so 3 is the first
    // unknown one.
    bytes[3] = 3;
    QCOMPARE(readInto(bytes, target), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"!! version of MyModbusOvItem not handled 3"});
    QCOMPARE(target, sampleGroup());
}

void TestMyModbusOvItem::readCutInsideRegisters()
{
    QByteArray bytes = streamed(sampleGroup());
    MyModbusOvItem target;
    target.addModbusReg(reg(Reg::RegTypeInput, 1, "kept"));
    const MyModbusOvItem before = target;
    // The sample takes 104 bytes: 13 of header, two registers of 26, then texts of 18 and 21 with
    // their lengths. Cutting 1 shortens the last text, 20 breaks that text's length, 40 removes
    // the last byte of the second register, and 60 leaves only 5 bytes of it.
    for (int cut : {1, 20, 40, 60}) {
        LogCapture cap;
        QVERIFY(readInto(bytes.left(bytes.size() - cut), target) != QDataStream::Ok);
        // Although reading appends, registers decoded before the failure must not show up in the
        // target.
        QCOMPARE(target, before);
    }
}

void TestMyModbusOvItem::readHugeCount()
{
    // A damaged register count must not drive an allocation.
    MyModbusOvItem target = sampleGroup();
    LogCapture cap;
    // The first count would be -1 as a signed int, the second is the largest positive one. A
    // register needs at least 24 bytes, so the 64 that follow cannot hold either count.
    QCOMPARE(readInto(groupHeader(1, 1, 0, 0xFFFFFFFFu) + QByteArray(64, '\0'), target),
             QDataStream::ReadCorruptData);
    QCOMPARE(readInto(groupHeader(1, 1, 0, 0x7FFFFFFFu) + QByteArray(64, '\0'), target),
             QDataStream::ReadCorruptData);
    QCOMPARE(target, sampleGroup());
    QCOMPARE(cap.count(), 0);
}

void TestMyModbusOvItem::metaTypes()
{
    const MyModbusOvItem g = sampleGroup();
    // This lookup must come before qMetaTypeId(), which registers the type itself and would hide a
    // missing registration.
    QVERIFY(QMetaType::type("MyModbusOvItem") != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("MyModbusOvItem"), qMetaTypeId<MyModbusOvItem>());

    const QList<MyModbusOvItem> list{g, MyModbusOvItem()};
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << QVariant::fromValue(list);
    }
    QDataStream s(bytes);
    OvStream::prepare(s);
    QVariant v;
    s >> v;
    QCOMPARE(s.status(), QDataStream::Ok);
    QCOMPARE(v.value<QList<MyModbusOvItem>>(), list);

    // the list form checks its count against what the stream holds
    QByteArray corrupt = bytes;
    // The search starts at the type name so that it skips earlier bytes. The list has two entries,
    // so its count is the first 00000002 found after the name.
    const int countAt = corrupt.indexOf(QByteArray::fromHex("00000002"), corrupt.indexOf("QList"));
    QVERIFY(countAt > 0);
    corrupt.replace(countAt, 4, QByteArray::fromHex("7FFFFFFF"));
    QDataStream c(corrupt);
    OvStream::prepare(c);
    QVariant damaged;
    c >> damaged;
    QVERIFY(c.status() != QDataStream::Ok);
}

// Creates a main() with a core application only, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMyModbusOvItem)
#include "tst_mymodbusovitem.moc"
