/*
 * Runs Qt Test cases against the base behaviour that relay and dimmer modules share: address text,
 * flags, parent and child links, the saved stream and the IOs added at run time. Expected values
 * are built by hand: record() fills a raw module record byte by byte, while baseStream() and
 * firmwareStream() write the two forms of the saved stream without calling the code under test.
 * Stream tests compare those bytes with what serializeParam() writes, or feed them to
 * deSerializeParam() and check both the stream status and the module afterwards. Each test builds
 * its own modules, so no state passes from one to the next. LogCapture must exist before the call
 * whose messages are checked.
 */
#include <QtTest>
#include <QTextCodec>

#include "IoObj/myledindicatorio.h"
#include "IoObj/qdimio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/qdimmodule.h"
#include "ModuleObj/qkujmodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/tmodule.h"
#include "dynamicclass.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "oiftestaccess.h"

namespace {

// A serial holds the module type in its top byte and the address in the low 24 bits. 9 << 24 is
// 0x09000000, so kDimmer | 0x10 is the dimmer with address 0x10. An address above 0xFFFFFF would
// spill into the type.
constexpr quint32 kDimmer = 9u << 24;
constexpr quint32 kRelay = 6u << 24;

// Fills the record through its raw bytes at the offsets TModule gives, so the constructors that
// read it are checked against the layout and not against setters of their own.
TModule record(quint32 serial, quint16 version, const QByteArray &name, quint8 flags = 0, quint16 index = 7)
{
    TModule rec;
    QByteArray &b = rec.bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, TModule::kFlagsOffset, flags);
    OvBytes::putLe16(b, TModule::kIndexOffset, index);
    OvBytes::putLe32(b, TModule::kSerialOffset, serial);
    // The type field repeats the top byte of the serial: kDimmer | 2 gives 9. Deriving it here
    // keeps the two from disagreeing.
    OvBytes::putLe16(b, TModule::kTypeOffset, quint16(serial >> 24));
    OvBytes::putLe16(b, TModule::kVersionOffset, version);
    // A longer name is cut at the width of the field. No terminating NUL is written, so a name
    // that fills the field ends only where the field does.
    for (int i = 0; i < name.size() && i < TModule::kNameWidth; ++i)
        OvBytes::putU8(b, TModule::kNameOffset + i, quint8(name.at(i)));
    return rec;
}

// A negative count means the real number of children. Passing another count makes a stream whose
// header disagrees with its content, which the damaged-input tests need. The order is version,
// parent serial, child count, child serials, then one byte for the built-in flag.
QByteArray baseStream(qint32 version, qint32 parent, const QList<qint32> &children, qint8 builtIn, qint32 count = -1)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version << parent << (count < 0 ? qint32(children.size()) : count);
    for (qint32 c : children)
        s << c;
    s << builtIn;
    return bytes;
}

// The base stream of the form that also carries the firmware version: the
// fields of the first form, then the version as Qt streams it (the number of
// segments, then each segment).
QByteArray firmwareStream(qint32 parent, const QList<qint32> &children, qint8 builtIn, const QVector<int> &segments,
                          quint32 count)
{
    // Form 2 starts with the same fields as form 1 under another version number. Append mode is
    // needed so that the second stream writes after those bytes and not over them.
    QByteArray bytes = baseStream(2, parent, children, builtIn);
    QDataStream s(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    OvStream::prepare(s);
    s << count;
    for (int segment : segments)
        s << qint32(segment);
    return bytes;
}

// Writes the true segment count, for streams that should read back whole. The overload above takes
// the count apart from the segments so that a test can make it lie.
QByteArray firmwareStream(qint32 parent, const QList<qint32> &children, qint8 builtIn, const QVector<int> &segments)
{
    return firmwareStream(parent, children, builtIn, segments, quint32(segments.size()));
}

} // namespace

// Qt Test calls each private slot as a test, except that a slot ending in _data only fills the
// rows for the slot of the same name, which then runs once per row. A failed QCOMPARE or QVERIFY
// returns from the slot at once, so later checks in it are not reached.
class TestQBaseModule : public QObject {
    Q_OBJECT
private slots:
    void addressText_data();
    void addressText();
    void numberTextAndDescription();
    void virtualModule_data();
    void virtualModule();
    void newModuleIsNamedByModel();
    void fromRecord();
    void fromRecordNameWithoutNul();
    void nullRecordIsRefused();
    void flagsByte();
    void setSerialRekeysBuiltInChildren();
    void setSerialKeepsParentAndChildrenLinked();
    void parentAndChildren();
    void streamRoundTrip();
    void streamVersions_data();
    void streamVersions();
    void streamBoundsChildCount();
    void streamCarriesAVersionTheRecordCannot_data();
    void streamCarriesAVersionTheRecordCannot();
    void damagedFirmwareVersionIsNotTaken_data();
    void damagedFirmwareVersionIsNotTaken();
    void dynamicIos();
    void createDynamicIo_data();
    void createDynamicIo();
    void dynamicIoOfEachKind_data();
    void dynamicIoOfEachKind();
    void nullDynamicIo();
    void dynamicLedIndicator();
    void frameCounterWraps();
    void setOv2OffsetReachesIos();
    void ledQueriesOfTheBase();
};

// Addresses up to and including 0x800000 print as numbers, in hex padded to six digits. Above that
// the text counts down from 0xFFFFFF: 0x800001 gives 0xFFFFFF - 0x800001 = 8388606, and 0xFFFFFF
// gives 0. The hex flag has no effect on those virtual addresses, as the two 0x800001 rows show.
void TestQBaseModule::addressText_data()
{
    QTest::addColumn<quint32>("number");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("0xA1B2 hex") << 0xA1B2u << true << "0x00a1b2";
    QTest::newRow("0xA1B2 dec") << 0xA1B2u << false << "41394";
    QTest::newRow("0 dec") << 0u << false << "0";
    QTest::newRow("0 hex") << 0u << true << "0x000000";
    QTest::newRow("0x7FFFFF dec") << 0x7FFFFFu << false << "8388607";
    QTest::newRow("0x800000 hex") << 0x800000u << true << "0x800000";
    QTest::newRow("0x800000 dec") << 0x800000u << false << "8388608";
    QTest::newRow("0x800001 hex") << 0x800001u << true << "Virtual-8388606";
    QTest::newRow("0x800001 dec") << 0x800001u << false << "Virtual-8388606";
    QTest::newRow("0xFFFFFE") << 0xFFFFFEu << true << "Virtual-1";
    QTest::newRow("0xFFFFFF") << 0xFFFFFFu << false << "Virtual-0";
}

void TestQBaseModule::addressText()
{
    QFETCH(quint32, number);
    QFETCH(bool, hex);
    QFETCH(QString, text);
    // The type byte is set as well, so the expected text also proves that it is masked off before
    // printing.
    LocalModule<QKujModule> moduleHeld(kRelay | number, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    QCOMPARE(module.getAddressInString(hex), text);
}

// The first argument of getModuleDescription() chooses hex or decimal, the second chooses the Ov2
// offset over the address. Address 0x1234 is 4660 in decimal, and offset 42 is 0x002a, padded to
// four digits where an address gets six.
void TestQBaseModule::numberTextAndDescription()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 0x1234, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    module.setName(QStringLiteral("Kitchen"));
    // 0xFFFF is the offset of a module that has not been given one yet.
    QCOMPARE(module.getOv2Offset(), quint16(0xFFFF));
    module.setOv2Offset(42);
    QCOMPARE(module.getNumberInString(true), QStringLiteral("0x002a"));
    QCOMPARE(module.getNumberInString(false), QStringLiteral("42"));
    QCOMPARE(module.getModuleDescription(true, false), QStringLiteral("Kitchen [0x001234]"));
    QCOMPARE(module.getModuleDescription(false, false), QStringLiteral("Kitchen [4660]"));
    QCOMPARE(module.getModuleDescription(true, true), QStringLiteral("Kitchen [0x002a]"));
}

// The rows fix the limit by the first number of the version: 192.5 is still an ordinary module and
// 193.0 is virtual. An empty version is not virtual.
void TestQBaseModule::virtualModule_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("isVirtual");
    QTest::newRow("193.0") << QVersionNumber(193, 0) << true;
    QTest::newRow("192.5") << QVersionNumber(192, 5) << false;
    QTest::newRow("empty") << QVersionNumber() << false;
    QTest::newRow("248") << QVersionNumber(248) << true;
}

void TestQBaseModule::virtualModule()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, isVirtual);
    LocalModule<QKujModule> moduleHeld(kRelay | 1, version);
    QKujModule &module = *moduleHeld;
    QCOMPARE(module.isVirtualModule(), isVirtual);
    // A virtual module shows fixed text in place of its version, so the number cannot be got back
    // from this string.
    QCOMPARE(module.getVersionInString(), isVirtual ? QStringLiteral("Virtual module") : version.toString());
}

// A module built from a serial and a version has no stored name, so it takes one from its model.
// The default version is 0.0.0 and stays apart from the 37 passed in.
void TestQBaseModule::newModuleIsNamedByModel()
{
    LocalModule<QDimModule> dimmerHeld(kDimmer | 18, QVersionNumber(37));
    QDimModule &dimmer = *dimmerHeld;
    QCOMPARE(dimmer.getName(), QStringLiteral("Module OJOQ01"));
    QCOMPARE(dimmer.getModuleType(), QBaseModuleDefs::TypeOjoq01);
    QCOMPARE(dimmer.getReferenceName(), QStringLiteral("OJOQ01"));
    QCOMPARE(dimmer.getDefaultVersion(), QVersionNumber(0, 0, 0));
    QVERIFY(!dimmer.isAway());
    QVERIFY(!dimmer.hasVersionedParam());
    QVERIFY(!dimmer.getParent().second);
}

void TestQBaseModule::fromRecord()
{
    // Byte 0xE0 is "à" in code page 1252 but not a valid character by itself in UTF-8, so the name
    // comes out right only if the codec is used. Flags 0xC0 set both 0x40, away, and 0x80, tree
    // expanded.
    const TModule rec = record(kDimmer | 0x123456, 41, QByteArray("Salle \xE0 manger"), 0xC0, 12);
    LocalObjects local;
    QDimModule &dimmer = local.make<QDimModule>(&rec, OvBytes::codecForCodePage(1252));
    QVERIFY(dimmer.isValid());
    QCOMPARE(dimmer.getSerial(), kDimmer | 0x123456);
    QCOMPARE(dimmer.getVersion(), QVersionNumber(41));
    QCOMPARE(dimmer.getOv2Offset(), quint16(12));
    QCOMPARE(dimmer.getName(), QString::fromUtf8("Salle à manger"));
    QVERIFY(dimmer.isAway());
    QVERIFY(dimmer.isTreeExpanded());
    QCOMPARE(dimmer.getModuleType(), QBaseModuleDefs::TypeOjoq01);

    // An empty name in a record stays empty. The model name is given only to modules built without
    // a record.
    const TModule unnamed = record(kDimmer | 2, 41, QByteArray());
    QDimModule &empty = local.make<QDimModule>(&unnamed, nullptr);
    QCOMPARE(empty.getName(), QString());

    // without a codec the name is read as UTF-8
    const TModule utf8 = record(kDimmer | 3, 41, QString::fromUtf8("Séjour").toUtf8());
    QDimModule &fromUtf8 = local.make<QDimModule>(&utf8, nullptr);
    QCOMPARE(fromUtf8.getName(), QString::fromUtf8("Séjour"));
}

// The name takes 64 bytes with no NUL after it. The reader has to stop at the width of the field,
// or it would run on into the bytes that follow the name.
void TestQBaseModule::fromRecordNameWithoutNul()
{
    const TModule rec = record(kRelay | 1, 3, QByteArray(64, 'k'));
    LocalModule<QKujModule> moduleHeld(&rec, OvBytes::codecForCodePage(1252));
    QKujModule &module = *moduleHeld;
    QCOMPARE(module.getName(), QString(64, QLatin1Char('k')));
}

// A constructor cannot return a failure, so the direct case leaves an object whose isValid() is
// false, while the factory returns null. Both log the same message.
void TestQBaseModule::nullRecordIsRefused()
{
    LogCapture cap;
    LocalModule<QKujModule> directHeld(nullptr, nullptr);
    QKujModule &direct = *directHeld;
    QVERIFY(!direct.isValid());
    QVERIFY(cap.contains(QStringLiteral("Unable to create a QBaseModule with a null TModule")));
    // Without this, the message from the direct construction would satisfy the check on the
    // factory.
    cap.clear();
    QVERIFY(!QModuleClassTable::createModuleFromRecord(QBaseModuleDefs::TypeOkuj01, nullptr, nullptr));
    QVERIFY(cap.contains(QStringLiteral("Unable to create a QBaseModule with a null TModule")));
}

// Only the top two bits of the byte carry flags: 0x40 is away and 0x80 is tree expanded. Setting
// 0x7F therefore reads back as 0x40, and expanding the tree then adds 0x80 to give 0xC0.
void TestQBaseModule::flagsByte()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 1, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    QCOMPARE(module.getFlagsByte(), quint8(0));
    module.setFlagsByte(0x40 | 0x3F);
    QVERIFY(module.isAway());
    QVERIFY(!module.isTreeExpanded());
    QCOMPARE(module.getFlagsByte(), quint8(0x40));
    module.setTreeExpanded(true);
    QCOMPARE(module.getFlagsByte(), quint8(0xC0));
}

// A built-in child shares its parent's address, so it must follow when the parent is renumbered.
// It keeps its own type byte: 0x09000010 becomes 0x09000020. The child that is not built in keeps
// address 0x99.
void TestQBaseModule::setSerialRekeysBuiltInChildren()
{
    LocalObjects local;
    QKujModule &parent = local.make<QKujModule>(kRelay | 0x10, QVersionNumber(3));
    QDimModule &builtIn = local.make<QDimModule>(kDimmer | 0x10, QVersionNumber(37));
    builtIn.setBuiltIn(true);
    QDimModule &other = local.make<QDimModule>(kDimmer | 0x99, QVersionNumber(37));
    parent.addChild(&builtIn);
    parent.addChild(&other);

    MyOifManagerTestAccess::setSerial(parent, kRelay | 0x20);
    QCOMPARE(builtIn.getSerial(), kDimmer | 0x20);
    QCOMPARE(other.getSerial(), kDimmer | 0x99);
    // The hash is keyed by serial, so the renumbered child has to be filed again. A size of 2
    // shows that no entry was left under the old key.
    const QBaseModule::ChildHash children = parent.getChildList();
    QCOMPARE(children.size(), 2);
    QCOMPARE(children.value(kDimmer | 0x20), static_cast<QBaseModule *>(&builtIn));
    QCOMPARE(children.value(kDimmer | 0x99), static_cast<QBaseModule *>(&other));
    QCOMPARE(builtIn.getParent().first, kRelay | 0x20);
}

// A module given its number on the bus keeps its place: its children still
// name it as their parent, and its parent files it under the new serial.
// Both are what the file keeps of the tie.
void TestQBaseModule::setSerialKeepsParentAndChildrenLinked()
{
    LocalObjects local;
    // Both modules start at 0xFFFFFF, an address in the virtual range, and are then given real
    // ones. The child is not built in, so renumbering the parent does not change the child's
    // serial.
    QKujModule &parent = local.make<QKujModule>(kRelay | 0xFFFFFF, QVersionNumber(3));
    QDimModule &child = local.make<QDimModule>(kDimmer | 0xFFFFFF, QVersionNumber(37));
    child.setParentModule(&parent);

    MyOifManagerTestAccess::setSerial(parent, kRelay | 0x21);
    QCOMPARE(child.getParent(), QBaseModule::ParentPair(kRelay | 0x21, &parent));

    MyOifManagerTestAccess::setSerial(child, kDimmer | 0x22);
    // Comparing the whole key list proves that the old key is gone as well as that the new one is
    // there.
    QCOMPARE(parent.getChildList().keys(), QList<quint32>{kDimmer | 0x22});
    QCOMPARE(parent.getChildList().value(kDimmer | 0x22), static_cast<QBaseModule *>(&child));
    QCOMPARE(child.getParent().first, kRelay | 0x21);
}

// The link is held on both sides, as a serial and pointer in the child and an entry in the
// parent's hash. setParentModule() updates both and takes the child out of its former parent.
// removeChild() clears the child's side too and returns how many entries it removed, so a second
// call gives 0.
void TestQBaseModule::parentAndChildren()
{
    LocalObjects local;
    QKujModule &first = local.make<QKujModule>(kRelay | 1, QVersionNumber(3));
    QKujModule &second = local.make<QKujModule>(kRelay | 2, QVersionNumber(3));
    QDimModule &child = local.make<QDimModule>(kDimmer | 5, QVersionNumber(37));
    child.setParentModule(&first);
    QCOMPARE(child.getParent(), QBaseModule::ParentPair(kRelay | 1, &first));
    QVERIFY(first.hasChildOfType(QBaseModuleDefs::TypeOjoq01));
    child.setParentModule(&second);
    QVERIFY(first.getChildList().isEmpty());
    QCOMPARE(second.getChildList().size(), 1);
    QCOMPARE(second.removeChild(kDimmer | 5), 1);
    QCOMPARE(child.getParent(), QBaseModule::ParentPair(0, nullptr));
    QCOMPARE(second.removeChild(kDimmer | 5), 0);

    // insertChildren() fills only the parent's hash and leaves the child's own parent unset,
    // unlike setParentModule().
    QBaseModule::ChildHash hash;
    hash.insert(child.getSerial(), &child);
    first.insertChildren(hash);
    QCOMPARE(first.getChildList().size(), 1);
    QVERIFY(!child.getParent().second);
}

// The children are added as 7 then 3 but must be written as 3 then 7. The stream is in form 1
// because version 3 fits in the module record.
void TestQBaseModule::streamRoundTrip()
{
    LocalObjects local;
    QKujModule &parent = local.make<QKujModule>(kRelay | 1, QVersionNumber(3));
    QKujModule &module = local.make<QKujModule>(kRelay | 2, QVersionNumber(3));
    QDimModule &a = local.make<QDimModule>(kDimmer | 7, QVersionNumber(37));
    QDimModule &b = local.make<QDimModule>(kDimmer | 3, QVersionNumber(37));
    module.setParentModule(&parent);
    module.addChild(&a);
    module.addChild(&b);
    module.setBuiltIn(true);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        module.serializeParam(s);
    }
    // children in serial order, so the same installation always gives the same bytes
    QCOMPARE(bytes, baseStream(1, qint32(kRelay | 1), {qint32(kDimmer | 3), qint32(kDimmer | 7)}, 1));

    QKujModule &back = local.make<QKujModule>(kRelay | 2, QVersionNumber(3));
    QDataStream s(bytes);
    OvStream::prepare(s);
    // Only serials are stored, so after reading the parent and the children are known by serial
    // with null pointers. Code that walks the child list at this point must expect null values.
    back.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QCOMPARE(back.getParent(), QBaseModule::ParentPair(kRelay | 1, nullptr));
    QCOMPARE(back.getChildList().size(), 2);
    QVERIFY(back.getChildList().contains(kDimmer | 3));
    QVERIFY(!back.getChildList().value(kDimmer | 3));
    QVERIFY(back.isBuiltIn());
}

void TestQBaseModule::streamVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("children");
    QTest::addColumn<QString>("message");
    QTest::newRow("version 1, three children")
        << baseStream(1, 77, {11, 12, 13}, 0) << 3 << QString();
    // Only the four bytes of the version number are kept. The read still has to end with status
    // Ok, so for version 0 nothing past that number may be read.
    QTest::newRow("version 0") << baseStream(0, 77, {}, 0).left(4) << 1 << QString();
    // The one child expected here is the one already in the module, not the 11 in the stream: an
    // unknown version is logged and the rest is left alone.
    QTest::newRow("version 3") << baseStream(3, 77, {11}, 0) << 1 << "!! version of QBaseModule not handled 3";
}

void TestQBaseModule::streamVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, children);
    QFETCH(QString, message);
    LocalObjects local;
    QKujModule &module = local.make<QKujModule>(kRelay | 2, QVersionNumber(3));
    QDimModule &existing = local.make<QDimModule>(kDimmer | 1, QVersionNumber(37));
    // A child present beforehand tells replacing from adding. Form 1 with three children must give
    // 3, not 4, while the other rows must still have this one.
    module.addChild(&existing);
    LogCapture cap;
    QDataStream s(bytes);
    OvStream::prepare(s);
    module.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QCOMPARE(module.getChildList().size(), children);
    if (message.isEmpty()) {
        QCOMPARE(cap.count(), 0);
    } else {
        QVERIFY2(cap.contains(message), qPrintable(cap.messages().join('|')));
        QVERIFY(module.getChildList().contains(kDimmer | 1));
    }
    // Only the form 1 row has three children, so the count picks the row whose parent and null
    // child pointers can be checked.
    if (children == 3) {
        QCOMPARE(module.getParent(), QBaseModule::ParentPair(77, nullptr));
        for (QBaseModule *child : module.getChildList())
            QVERIFY(!child);
    }
}

// The count claims 0x7FFFFFFF children, but only five bytes follow it: one serial and the built-in
// flag. The reader must refuse the count before it loops or allocates. The parent comes before the
// count in the stream, yet it is not applied either, so the module stays as it was.
void TestQBaseModule::streamBoundsChildCount()
{
    LocalObjects local;
    QKujModule &module = local.make<QKujModule>(kRelay | 2, QVersionNumber(3));
    QDimModule &existing = local.make<QDimModule>(kDimmer | 1, QVersionNumber(37));
    module.addChild(&existing);
    QDataStream s(baseStream(1, 77, {11}, 0, 0x7FFFFFFF));
    OvStream::prepare(s);
    module.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    QCOMPARE(module.getChildList().size(), 1);
    QCOMPARE(module.getParent().first, 0u);
}

// The module record keeps the first number of the firmware version: a
// version it gives back as it is keeps the first form of the stream, any
// other goes whole into the stream and comes back from it.
void TestQBaseModule::streamCarriesAVersionTheRecordCannot_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QByteArray>("bytes");
    // what a module of the record reads back; trailing zeros name the same firmware
    QTest::addColumn<QVersionNumber>("readBack");
    QTest::newRow("37, the record's") << QVersionNumber(37) << baseStream(1, 0, {}, 0) << QVersionNumber(37);
    QTest::newRow("0, the record's") << QVersionNumber(0) << baseStream(1, 0, {}, 0) << QVersionNumber(0);
    QTest::newRow("65535, the record's largest") << QVersionNumber(65535) << baseStream(1, 0, {}, 0) << QVersionNumber(65535);
    QTest::newRow("10.1") << QVersionNumber(10, 1) << firmwareStream(0, {}, 0, {10, 1}) << QVersionNumber(10, 1);
    QTest::newRow("5.12.3") << QVersionNumber(5, 12, 3) << firmwareStream(0, {}, 0, {5, 12, 3}) << QVersionNumber(5, 12, 3);
    QTest::newRow("3.0.0, the record's 3") << QVersionNumber(3, 0, 0) << baseStream(1, 0, {}, 0) << QVersionNumber(3);
    // The version field of the record has 16 bits, so 65536 would come back as 0. That makes it
    // the first single number to need form 2.
    QTest::newRow("65536, past the record") << QVersionNumber(65536) << firmwareStream(0, {}, 0, {65536}) << QVersionNumber(65536);
    // An empty version has 0 as its first number, so the record alone would turn it into version
    // 0. Form 2 with zero segments keeps the two apart.
    QTest::newRow("no version, not 0") << QVersionNumber() << firmwareStream(0, {}, 0, {}) << QVersionNumber();
}

void TestQBaseModule::streamCarriesAVersionTheRecordCannot()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QByteArray, bytes);
    QFETCH(QVersionNumber, readBack);
    LocalObjects local;
    QDimModule &module = local.make<QDimModule>(kDimmer | 7, QVersionNumber(37));
    module.setVersion(version);
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        OvStream::prepare(out);
        module.serializeParam(out);
    }
    QCOMPARE(written, bytes);

    // read by a module of the record: the first number, all the record keeps
    TModule rec;
    // Cuts the version down as the record does: 10.1 becomes 10, and both 65536 and the empty
    // version become 0. Whatever else turns up in readBack must have come from the stream.
    OvBytes::putLe16(rec.bytes(), TModule::kVersionOffset, quint16(version.majorVersion()));
    QDimModule &back = local.make<QDimModule>(&rec, nullptr);
    QDataStream s(bytes);
    OvStream::prepare(s);
    back.deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    // Checks that the reader takes the whole form. Bytes left over would be read as the start of
    // whatever is stored next.
    QVERIFY(s.atEnd());
    QCOMPARE(back.getVersion(), readBack);
    // QVersionNumber does not treat 3.0.0 and 3 as equal, and their texts differ too. The guard
    // leaves out that row, where the trailing zeros are dropped on purpose.
    if (readBack == version)
        QCOMPARE(back.getVersionInString(), module.getVersionInString());
}

// What cannot be read of the version leaves the module's version as it was;
// what came before it is read as in the first form.
void TestQBaseModule::damagedFirmwareVersionIsNotTaken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    // The whole stream is 29 bytes: 17 for the first fields, 4 for the segment count and 8 for two
    // segments. Cutting two bytes leaves 6 where the count needs 8.
    const QByteArray whole = firmwareStream(77, {11}, 1, {10, 1});
    // the count promises more segments than the bytes hold
    QTest::newRow("cut inside the segments") << whole.left(whole.size() - 2) << int(QDataStream::ReadCorruptData);
    // Here the count itself is absent, so the stream runs out while reading it and the status is
    // ReadPastEnd. A count that is read but cannot be true gives ReadCorruptData.
    QTest::newRow("cut before the version") << baseStream(2, 77, {11}, 1) << int(QDataStream::ReadPastEnd);
    // a count from the file is never what an allocation is sized by
    QTest::newRow("count far past the bytes") << firmwareStream(77, {11}, 1, {10, 1}, 0x7FFFFFFF)
                                              << int(QDataStream::ReadCorruptData);
}

void TestQBaseModule::damagedFirmwareVersionIsNotTaken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    LocalModule<QDimModule> moduleHeld(kDimmer | 7, QVersionNumber(37));
    QDimModule &module = *moduleHeld;
    QDataStream s(bytes);
    OvStream::prepare(s);
    // The fields before the version are complete, so they are applied even though the status
    // reports a failure. This differs from a bad child count, after which nothing is applied.
    module.deSerializeParam(s);
    QCOMPARE(int(s.status()), status);
    QCOMPARE(module.getVersion(), QVersionNumber(37));
    QCOMPARE(module.getParent().first, 77u);
    QVERIFY(module.getChildList().contains(11));
    QVERIFY(module.isBuiltIn());
}

// Follows IOs through creation, removal, return and deletion.
void TestQBaseModule::dynamicIos()
{
    LocalObjects local;
    QKujModule &module = local.make<QKujModule>(kRelay | 2, QVersionNumber(3));
    QBaseIo *dim = MyOifManagerTestAccess::createDynamicIo(module, QBaseIoDefs::TypeDimIo, 4);
    QBaseIo *tor = MyOifManagerTestAccess::createDynamicIo(module, QBaseIoDefs::TypeTorIo, 5);
    QVERIFY(dim && tor);
    QVERIFY(dim->isDynamicIo());
    // The list is ordered by kind and not by creation: the TorIo kind is 1 and the DimIo kind is
    // 3, so tor comes first although it was made second.
    QCOMPARE(module.getDynamicIos(), (QList<QBaseIo *>{tor, dim}));
    QCOMPARE(module.getDynamicIoCount(), 2);
    QCOMPARE(module.getDynamicIoCount(QBaseIoDefs::TypeDimIo), 1);
    QVERIFY(module.isDynamicIo(tor));

    // Taking an IO detaches it and clears its dynamic mark but does not delete it. The test holds
    // tor from here until addDynamicIo() gives it back below.
    QCOMPARE(MyOifManagerTestAccess::takeDynamicIo(module, tor), tor);
    QVERIFY(!tor->isDynamicIo());
    QVERIFY(!module.isDynamicIo(tor));
    QCOMPARE(module.getDynamicIoCount(QBaseIoDefs::TypeTorIo), 0);
    // An IO outside the dynamic lists is refused: of a kind the module holds
    // none of, of a kind it holds, or one of its own built-in IOs.
    QTorIo &stray = local.make<QTorIo>(&module, 9);
    QDimIo &strayDim = local.make<QDimIo>(&module, 10);
    QBaseIo *builtIn = module.getIo(0);
    QVERIFY(builtIn && !module.isDynamicIo(builtIn));
    for (QBaseIo *io : {static_cast<QBaseIo *>(&stray), static_cast<QBaseIo *>(&strayDim), builtIn}) {
        LogCapture cap;
        // A refusal returns null and logs exactly one message. The capture is made anew for each
        // IO so that the counts do not add up.
        QCOMPARE(MyOifManagerTestAccess::takeDynamicIo(module, io), static_cast<QBaseIo *>(nullptr));
        QCOMPARE(cap.count(), 1);
    }
    QCOMPARE(module.getDynamicIos(), (QList<QBaseIo *>{dim}));
    {
        LogCapture cap;
        // deletes nothing: the module still owns its IO and deletes it once
        MyOifManagerTestAccess::deleteDynamicIo(module, builtIn);
        QCOMPARE(cap.count(), 1);
    }
    QCOMPARE(module.getIo(0), builtIn);
    QCOMPARE(builtIn->getParentModule(), static_cast<QBaseModule *>(&module));

    MyOifManagerTestAccess::addDynamicIo(module, tor);
    // dim is destroyed by this call, so the pointer must not be used after it.
    MyOifManagerTestAccess::deleteDynamicIo(module, dim);
    QCOMPARE(module.getDynamicIos(), (QList<QBaseIo *>{tor}));
}

// Kinds for which the module builds no IO. The call must return null and leave the dynamic lists
// empty.
void TestQBaseModule::createDynamicIo_data()
{
    QTest::addColumn<quint32>("kind");
    QTest::newRow("0") << 0u;
    QTest::newRow("11 placeholder") << 11u;
    QTest::newRow("58") << 58u;
    QTest::newRow("60") << 60u;
}

void TestQBaseModule::createDynamicIo()
{
    QFETCH(quint32, kind);
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    QVERIFY(!MyOifManagerTestAccess::createDynamicIo(module, kind, 0));
    QCOMPARE(module.getDynamicIoCount(), 0);
}

// The IO class of every kind a module builds for its dynamic IOs, as the
// module base lists them.
void TestQBaseModule::dynamicIoOfEachKind_data()
{
    QTest::addColumn<quint32>("kind");
    QTest::addColumn<QByteArray>("ioClass");
    // Pairs the kind number with the class expected for it. The test also needs the IO to report
    // the same number, so a new kind needs both its number and its class here.
    const QList<QPair<quint32, QByteArray>> kinds = {
        {1, "QTorIo"},         {2, "QInputIo"},        {3, "QDimIo"},          {6, "QWyzIo"},
        {7, "QWyzjoIo"},       {8, "QTempIo"},         {9, "QIrIo"},           {10, "MyLedIndicatorIo"},
        {12, "MyOwejComboIo"}, {13, "MyFanIo"},        {15, "QOutputC8Io"},    {18, "QSoundIo"},
        {19, "QIrEmitIo"},     {21, "QIn10VIo"},       {22, "QSingleInputIo"}, {23, "QOut10VIo"},
        {24, "QElecIo"},       {25, "QDmxIo"},         {29, "QDaliIo"},        {34, "QRuzIo"},
        {36, "MyLuxIo"},       {37, "MyHumidityIo"},   {38, "MyPressureIo"},   {39, "MyCo2Io"},
        {41, "MyWindIo"},      {42, "MyXwIo"},         {46, "MyRgbwIo"},       {52, "MyTorBasicTempoIo"},
        {53, "MyInputTriggerIo"}, {54, "MySwingIo"},   {55, "MyDeviceStatusIo"}, {56, "MyPercentInputIo"},
        {57, "MyAnalogInputIo"},
    };
    for (const auto &k : kinds)
        QTest::newRow(qPrintable(QString::number(k.first) + ' ' + k.second)) << k.first << k.second;
}

void TestQBaseModule::dynamicIoOfEachKind()
{
    QFETCH(quint32, kind);
    QFETCH(QByteArray, ioClass);
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    QBaseIo *io = MyOifManagerTestAccess::createDynamicIo(module, kind, 12);
    // The class name has to match exactly. A cast would also accept a subclass, and so would not
    // show that the wrong one had been built.
    QCOMPARE(dynamicClassOf(io), ioClass);
    QCOMPARE(quint32(io->getTypeIo()), kind);
    QCOMPARE(int(io->getIoIndex()), 12);
    QVERIFY(module.isDynamicIo(io));
    QCOMPARE(module.getDynamicIos(), QList<QBaseIo *>{io});
}

// Adding and taking null each log the same warning, which is why it is expected twice. Neither
// changes the lists.
void TestQBaseModule::nullDynamicIo()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    LogCapture cap;
    MyOifManagerTestAccess::addDynamicIo(module, nullptr);
    QVERIFY(!MyOifManagerTestAccess::takeDynamicIo(module, nullptr));
    QCOMPARE(cap.messages(QtWarningMsg), (QStringList{"Given IO is nullptr", "Given IO is nullptr"}));
    QCOMPARE(module.getDynamicIoCount(), 0);
}

void TestQBaseModule::dynamicLedIndicator()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    QBaseIo *led = MyOifManagerTestAccess::createDynamicIo(module, QBaseIoDefs::TypeLedIndicatorIo, 9);
    QVERIFY(dynamic_cast<MyLedIndicatorIo *>(led));
    QCOMPARE(int(led->getTypeIo()), 10);
    QCOMPARE(int(led->getIoIndex()), 9);
    QVERIFY(led->isDynamicIo());
    QCOMPARE(module.getDynamicIoCount(QBaseIoDefs::TypeLedIndicatorIo), 1);
}

// The counter is 8 bits wide and incrementFrameCounter() returns the value after the step. From 0,
// 255 steps give 255, the 256th wraps to 0 and the next gives 1.
void TestQBaseModule::frameCounterWraps()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    quint8 last = 0;
    for (int i = 0; i < 256; ++i)
        last = module.incrementFrameCounter();
    QCOMPARE(last, quint8(0));
    QCOMPARE(module.incrementFrameCounter(), quint8(1));
}

// The IOs hold the module's offset too, so a change made after they were built has to be passed on
// to each of them.
void TestQBaseModule::setOv2OffsetReachesIos()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    module.setOv2Offset(33);
    for (int i = 0; i < module.getIoCount(); ++i)
        QCOMPARE(module.getIo(i)->getModuleOv2Offset(), quint16(33));
}

// These queries get the base answer here: null or false, with the two LED queries also logging an
// error that ends in the module's name.
void TestQBaseModule::ledQueriesOfTheBase()
{
    LocalModule<QKujModule> moduleHeld(kRelay | 2, QVersionNumber(3));
    QKujModule &module = *moduleHeld;
    module.setName(QStringLiteral("Garage"));
    LogCapture cap;
    QVERIFY(!module.getInputOfLedFollow(module.getIo(0)));
    QVERIFY(!module.getLedIOInput(module.getIo(0)));
    QVERIFY(cap.contains(QStringLiteral("ERROR module don't handle auto follower Garage")));
    QVERIFY(cap.contains(QStringLiteral("ERROR module don't have led io Garage")));
    // A value that no real offset would match shows that a failed getParamOv2Offset() leaves its
    // argument untouched. Callers must test the result before they use it.
    int offset = -5;
    QVERIFY(!module.getParamOv2Offset(offset));
    QCOMPARE(offset, -5);
    QVERIFY(!module.setParamOv2Offset(3));
}

// The guiless main runs the tests with a QCoreApplication, so no display is needed. The moc
// include after it is required because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestQBaseModule)
#include "tst_qbasemodule.moc"
