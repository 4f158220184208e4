/*
 * Exercises three motion detector modules through their public interface: the factory, IO lookups,
 * decoding of status messages, the status snapshot, the parameter stream and the binary parameter
 * records. A typical test builds a module from a serial and a version, feeds it a MyStatusData or
 * a block of bytes, then checks the module's getters and the reply. The reply to a status carries
 * just the entries that changed something, so several tests send a known value first. Refused
 * input is checked twice over: the old values must survive, and LogCapture must hold the expected
 * message or none.
 */
#include <QtTest>

#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"
#include "ModuleObj/mypyv06module.h"
#include "ModuleObj/mypyv07module.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/qmovmodule.h"
#include "ParamObj/qbaseparam.h"
#include "Tools/myovenum.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

// The motion detector family: OPYV01, the smart OPYV06 and OPYV07.
class TestMyBaseRuzModule : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once, ahead of the other slots, so the event types are registered
    // before a test puts one into a QVariant.
    void initTestCase() { MyOvEnum::registerMetaTypes(); }
    void factoryAndIdentity();
    void ioLookups();
    void statusDecoding();
    void statusEntries_data();
    void statusEntries();
    void statusOfAnotherModule();
    void statusData();
    void smartMarks();
    void streamRoundTrips();
    void pyv07FlatVersion();
    void unknownVersions();
    void legacyRecords();
    void firstDetector();
};

namespace {

// The top byte of a serial equals the module type number: 0x58 is 88 and 0x65 is 101, the same
// numbers the factory test uses.
constexpr quint32 kPyv06 = 0x58000010;
constexpr quint32 kPyv07 = 0x65000011;

// The event has to travel in the QVariant as its own type; a plain int with the same number is
// refused, as the last row of statusEntries_data shows.
QVariant push(int status, bool on)
{
    MyOvEnum::InputPushStatusEvent e;
    e.status = MyOvEnum::InputPushStatus(status);
    e.flag = on;
    return QVariant::fromValue(e);
}

// The kind decides how the keys are read. With kind 0 a key is the IO's place in the whole module,
// with another kind its place among the IOs of that kind.
MyStatusData status(quint32 address, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setAddress(address);
    s.setStatusType(kind);
    s.setValueList(values);
    return s;
}

// QDataStream writes big-endian by default, so a version number 1 comes out as 00000001 and the
// callers can compare against hex text.
QByteArray streamOf(const QBaseModule &module)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    module.serializeParam(out);
    return bytes;
}

} // namespace

void TestMyBaseRuzModule::factoryAndIdentity()
{
    // Each row pairs a type number with the icon of a module instance. The type is also shifted
    // into the top byte of the serial, so 24 gives 0x18000001.
    const QList<QPair<int, QString>> rows = {{24, ":/Icons/RuzIcoOff"}, {88, ":/Icons/OpyvLux"},
                                             {101, ":/Icons/OpyvLux"}};
    for (const auto &row : rows) {
        // The factory's result is owned here, and the scoped pointer gives it up through Discard
        // instead of a plain delete.
        QScopedPointer<QBaseModule, QBaseModule::Discard> m(QModuleClassTable::createModule(
            QBaseModuleDefs::ModuleType(row.first), quint32(row.first) << 24 | 1, QVersionNumber(8, 0)));
        QVERIFY(m);
        QCOMPARE(int(m->getModuleType()), row.first);
        QCOMPARE(m->getNodeIcon(), row.second);
        QVERIFY(m->hasVersionedParam());
        QVERIFY(!m->isIpModule());
        QCOMPARE(m->getParamTypeOv2(), 0);
    }
    QCOMPARE(MyPyv06Module::getStaticIcon(), QString(":/Icons/OpyvLux"));
    // The static icon differs from the one an instance returns: the row for type 101 above expects
    // OpyvLux, while the class-level call gives RuzIcoOff.
    QCOMPARE(MyPyv07Module::getStaticIcon(), QString(":/Icons/RuzIcoOff"));
    QCOMPARE(QRuzModule::getStaticNodeIcon(), QString(":/Icons/RuzIcoOff"));

    LocalObjects local;
    MyPyv06Module &six = local.make<MyPyv06Module>(kPyv06, QVersionNumber(8, 0));
    MyPyv07Module &seven = local.make<MyPyv07Module>(kPyv07, QVersionNumber(8, 0));
    QVERIFY(six.hasOutputs());
    QVERIFY(!seven.hasOutputs());
    QCOMPARE(six.getSensitivity(), quint8(50));
    QVERIFY(six.isUpdatable() && six.isStm32Updatable());
    // Only the version differs from the module above: with major version 200 the module no longer
    // counts as updatable, with 8 it does.
    MyPyv06Module &virtualSix = local.make<MyPyv06Module>(kPyv06, QVersionNumber(200, 0));
    QVERIFY(!virtualSix.isUpdatable());
    // This detector is not updatable even with an ordinary version, so the answer does not hang on
    // the version alone.
    QRuzModule &first = local.make<QRuzModule>(0x18000001, QVersionNumber(3, 0));
    QVERIFY(!first.isUpdatable());
}

void TestMyBaseRuzModule::ioLookups()
{
    LocalModule<MyPyv06Module> mHeld(kPyv06, QVersionNumber(8, 0));
    MyPyv06Module &m = *mHeld;
    QBaseIo *motion = m.getIo(0);
    QBaseIo *lux = m.getIo(1);
    QCOMPARE(int(motion->getTypeIo()), 34);
    QCOMPARE(int(lux->getTypeIo()), 36);
    QCOMPARE(lux->getIoIndex(), quint8(1));
    // Both ends of the range are checked, since an index outside it must give a null pointer and
    // not a neighbouring IO.
    QVERIFY(!m.getIo(2));
    QVERIFY(!m.getIo(-1));
    QCOMPARE(m.getIoCount(), 2);
    QCOMPARE(m.getIoOfKind(36, 0), lux);
    // The motion IO reports type 34 but is also found and counted under kind 2. Kind 1 finds
    // nothing, and kind 0 stands for both IOs.
    QCOMPARE(m.getIoOfKind(2, 0), motion);
    QVERIFY(!m.getIoOfKind(1, 0));
    QVERIFY(!m.getIoOfKind(36, 1));
    QCOMPARE(m.getIoCountOfKind(2), 1);
    QCOMPARE(m.getIoCountOfKind(1), 0);
    QCOMPARE(m.getIoCountOfKind(0), 2);
    // The type index counts within one kind: the lux IO is IO 1 of the module but the first of its
    // kind, hence 0. A null IO gives -1.
    QCOMPARE(m.getIoTypeIndex(lux), 0);
    QCOMPARE(m.getIoTypeIndex(nullptr), -1);
    QCOMPARE(static_cast<QBaseIo *>(m.getLuxIo(motion)), lux);
    QVERIFY(!m.getLuxIo(nullptr));
    QCOMPARE(motion->getName(), QString("Motion detector OPYV06"));
    QCOMPARE(lux->getName(), QString("Luminosity OPYV06"));
    QCOMPARE(motion->getNodeIconOn(), QString(":/Icons/RuzIcoOn"));
    QCOMPARE(motion->getImage(0), quint16(158));
    // Being found under kind 2 does not make the motion IO an input IO here; in firstDetector the
    // same call does return the only IO.
    QVERIFY(!m.getInputIo(0));
}

void TestMyBaseRuzModule::statusDecoding()
{
    LocalModule<MyPyv06Module> mHeld(kPyv06, QVersionNumber(8, 0));
    MyPyv06Module &m = *mHeld;
    // Marked away first, so that the check below proves that the status itself brings the module
    // back.
    m.setAway(true);
    const MyStatusData in = status(kPyv06, 0, {{0, push(1, true)}, {1, QVariant(350)}});
    MyStatusData out = m.updateStatus(in);
    QVERIFY(!m.isAway());
    QCOMPARE(out.getValueList().size(), 2);
    QCOMPARE(out.getAddress(), kPyv06);
    QCOMPARE(static_cast<MyLuxIo *>(m.getIo(1))->getLux(), quint16(350));
    QCOMPARE(static_cast<QRuzIo *>(m.getIo(0))->getPushStatus(), 1);
    // The same status a second time changes nothing, so the reply must be empty. Callers can
    // therefore treat each returned entry as a real change.
    out = m.updateStatus(in);
    QVERIFY(out.getValueList().isEmpty());

    // kind 36 addresses the lux list; kind 8 has no IO and is silently skipped
    LogCapture log;
    // Key 0 reaches the same IO that key 1 reached under kind 0, because the lux IO is the first
    // in the lux list. 400 differs from the stored 350, so one change is reported.
    out = m.updateStatus(status(kPyv06, 36, {{0, QVariant(400)}}));
    QCOMPARE(out.getValueList().size(), 1);
    out = m.updateStatus(status(kPyv06, 8, {{0, QVariant(500)}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(log.count(), 0);
}

void TestMyBaseRuzModule::statusEntries_data()
{
    // An empty "logged" text means that the log is not checked for that row.
    QTest::addColumn<int>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("logged");
    QTest::newRow("lux from a text") << 1 << QVariant(QStringLiteral("120")) << true << QString();
    QTest::newRow("lux 65535") << 1 << QVariant(65535) << true << QString();
    // a level beyond 16 bits must not wrap round to a small one
    QTest::newRow("lux 65536 is skipped") << 1 << QVariant(65536) << false << QString();
    // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, a believable but false level.
    QTest::newRow("lux 70000 is skipped") << 1 << QVariant(70000u) << false << QString();
    // Stored unchecked in an unsigned 16-bit field, -5 would turn into 65531.
    QTest::newRow("lux negative is skipped") << 1 << QVariant(-5) << false << QString();
    QTest::newRow("lux text that is no number") << 1 << QVariant(QStringLiteral("bright")) << false << QString();
    QTest::newRow("motion as a plain int") << 0 << QVariant(1) << false << QString("bad QVariant format int");
}

void TestMyBaseRuzModule::statusEntries()
{
    QFETCH(int, key);
    QFETCH(QVariant, value);
    QFETCH(bool, applied);
    QFETCH(QString, logged);
    LocalModule<MyPyv07Module> mHeld(kPyv07, QVersionNumber(8, 0));
    MyPyv07Module &m = *mHeld;
    // The level 7 differs from the start value 0, so a skipped entry can be told from one that
    // reset the level. It also differs from the accepted values, which therefore count as changes.
    m.updateStatus(status(kPyv07, 0, {{1, QVariant(7)}}));   // a known level first
    LogCapture log;
    const MyStatusData out = m.updateStatus(status(kPyv07, 0, {{key, value}}));
    QCOMPARE(out.getValueList().size(), applied ? 1 : 0);
    // The stored level is compared only for refused lux entries; the motion row is judged by the
    // empty reply and the log message.
    if (key == 1 && !applied)
        QCOMPARE(static_cast<MyLuxIo *>(m.getIo(1))->getLux(), quint16(7));
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.messages().join('|')));
}

void TestMyBaseRuzModule::statusOfAnotherModule()
{
    LogCapture log;
    LocalModule<MyPyv06Module> mHeld(kPyv06, QVersionNumber(8, 0));
    MyPyv06Module &m = *mHeld;
    m.setAway(true);
    // A foreign address stops the entries from being applied, but the module is still taken back
    // from away. The reply carries the address that came in, not the module's own.
    const MyStatusData out = m.updateStatus(status(kPyv06 + 1, 0, {{1, QVariant(350)}}));
    QVERIFY(log.contains("Wrong absolute address, abort"));
    QVERIFY(!m.isAway());
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getAddress(), kPyv06 + 1);
    // Still the start value: the 350 addressed to the neighbouring serial was not stored.
    QCOMPARE(static_cast<MyLuxIo *>(m.getIo(1))->getLux(), quint16(0));
}

void TestMyBaseRuzModule::statusData()
{
    LocalModule<MyPyv06Module> mHeld(kPyv06, QVersionNumber(8, 0));
    MyPyv06Module &m = *mHeld;
    // Selector 2 has nothing to report here and gives a status without entries whose address is 0,
    // not the serial. Check the list before using the address.
    QCOMPARE(m.getStatusData(2).getValueList().size(), 0);
    QCOMPARE(m.getStatusData(2).getAddress(), quint32(0));
    const MyStatusData all = m.getStatusData(0);
    QCOMPARE(all.getStatusType(), 0);
    QCOMPARE(all.getAddress(), kPyv06);
    QCOMPARE(all.getValueList().size(), 2);
    // In the full snapshot the key is the IO index, so the lux level, still 0, stands under key 1
    // and the motion event under key 0.
    QCOMPARE(all.getValueList().at(1).first, 1);
    QCOMPARE(all.getValueList().at(1).second, QVariant(0));
    QCOMPARE(all.getValueList().at(0).second.userType(), qMetaTypeId<MyOvEnum::InputPushStatusEvent>());
}

void TestMyBaseRuzModule::smartMarks()
{
    // The mark sits on the motion IO, not on the module, so it is read through IO 0.
    auto smart = [](const QBaseModule &m) { return static_cast<QRuzIo *>(m.getIo(0))->isSmartRuz(); };
    LocalObjects local;
    // The threshold is major version 8: 7.9 leaves the mark off and 8.0 sets it. On this module
    // setVersion can set the mark later, but not take it away again.
    MyPyv06Module &six = local.make<MyPyv06Module>(kPyv06, QVersionNumber(7, 9));
    QVERIFY(!smart(six));
    six.setVersion(QVersionNumber(8, 0));
    QVERIFY(smart(six));
    six.setVersion(QVersionNumber(7, 0));
    QVERIFY(smart(six));   // a lower version leaves the mark

    // This type takes the mark from the version given at construction; raising the version from
    // 7.9 to 8.0 afterwards has no effect on it.
    MyPyv07Module &seven = local.make<MyPyv07Module>(kPyv07, QVersionNumber(7, 9));
    seven.setVersion(QVersionNumber(8, 0));
    QVERIFY(!smart(seven));
    MyPyv07Module &newer = local.make<MyPyv07Module>(kPyv07, QVersionNumber(8, 0));
    QVERIFY(smart(newer));
}

void TestMyBaseRuzModule::streamRoundTrips()
{
    LocalObjects local;
    MyPyv06Module &six = local.make<MyPyv06Module>(kPyv06, QVersionNumber(8, 0));
    // The values differ from a new module's, such as the sensitivity of 50, so a field lost on the
    // way would show. 40000 is above 32767 and also proves that the level comes back unsigned.
    six.setSensitivity(80);
    six.setLuxDisableActive(true);
    six.setLuxDisableLevel(40000);
    six.setLuxHysteresis(25);
    six.setSmartDetectorTempo(600);
    six.setSmartDetectorPreavis(30);
    const QByteArray bytes = streamOf(six);
    // Two version numbers open the stream, one for the outer block and one for the block nested at
    // its start.
    QCOMPARE(bytes.left(8), QByteArray::fromHex("00000001" "00000001"));

    MyPyv06Module &back = local.make<MyPyv06Module>(kPyv06, QVersionNumber(8, 0));
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader must use up exactly what the writer produced, or data stored after this block in
    // the same stream would be read from the wrong place.
    QVERIFY(in.atEnd());
    QCOMPARE(back.getSensitivity(), quint8(80));
    QVERIFY(back.isLuxDisableActive());
    QCOMPARE(back.getLuxDisableLevel(), quint16(40000));
    QCOMPARE(back.getLuxHysteresis(), quint16(25));
    QCOMPARE(back.getSmartDetectorTempo(), quint16(600));
    QCOMPARE(back.getSmartDetectorPreavis(), quint16(30));

    MyPyv07Module &seven = local.make<MyPyv07Module>(kPyv07, QVersionNumber(8, 0));
    seven.setSensitivity(12);
    seven.setSmartDetectorTempo(90);
    const QByteArray sevenBytes = streamOf(seven);
    // This type writes version 2. The older version 1 has another layout, which pyv07FlatVersion
    // feeds in by hand.
    QCOMPARE(sevenBytes.left(4), QByteArray::fromHex("00000002"));
    MyPyv07Module &sevenBack = local.make<MyPyv07Module>(kPyv07, QVersionNumber(8, 0));
    QDataStream sevenIn(sevenBytes);
    sevenBack.deSerializeParam(sevenIn);
    QVERIFY(sevenIn.atEnd());
    QCOMPARE(sevenBack.getSensitivity(), quint8(12));
    QCOMPARE(sevenBack.getSmartDetectorTempo(), quint16(90));
}

void TestMyBaseRuzModule::pyv07FlatVersion()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The flat layout has a single version number and then the fields in a row: lux flag,
        // level, hysteresis, sensitivity, tempo and preavis. That is 4 + 1 + 2 + 2 + 1 + 2 + 2 =
        // 14 bytes, with the sensitivity as a single byte in the middle.
        out << qint32(1) << true << qint16(300) << qint16(20) << qint8(70) << qint16(120) << qint16(10);
    }
    LocalObjects local;
    MyPyv07Module &m = local.make<MyPyv07Module>(kPyv07, QVersionNumber(8, 0));
    QDataStream in(bytes);
    m.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(m.isLuxDisableActive());
    QCOMPARE(m.getLuxDisableLevel(), quint16(300));
    QCOMPARE(m.getLuxHysteresis(), quint16(20));
    QCOMPARE(m.getSensitivity(), quint8(70));
    QCOMPARE(m.getSmartDetectorTempo(), quint16(120));
    QCOMPARE(m.getSmartDetectorPreavis(), quint16(10));

    // cut short: nothing of the block is taken
    LogCapture log;
    MyPyv07Module &cut = local.make<MyPyv07Module>(kPyv07, QVersionNumber(8, 0));
    // 13 of the 14 bytes remain, so only the last field is incomplete. The sensitivity byte is
    // there in full, yet the module keeps 50: values may be stored only after the whole block was
    // read.
    QDataStream shortIn(bytes.left(bytes.size() - 1));
    cut.deSerializeParam(shortIn);
    QCOMPARE(cut.getSensitivity(), quint8(50));
    QCOMPARE(cut.getLuxDisableLevel(), quint16(0));
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
}

void TestMyBaseRuzModule::unknownVersions()
{
    LogCapture log;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Version 2 is unknown to this detector. The byte 10 after it must not reach the
        // sensitivity, which stays at the 33 set beforehand.
        out << qint32(2) << qint8(10);
    }
    LocalObjects local;
    QRuzModule &first = local.make<QRuzModule>(0x18000001, QVersionNumber(3, 0));
    first.setSensitivity(33);
    QDataStream in(bytes);
    first.deSerializeParam(in);
    QCOMPARE(first.getSensitivity(), quint8(33));
    QVERIFY(log.contains("Unexpected version, unable to read param"));
    // The reader marks the stream as corrupt itself, so the caller can notice the failure although
    // deSerializeParam was not asked for a result.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);

    // an inner block of an unknown version keeps what the outer block stored
    log.clear();
    QByteArray inner;
    {
        QDataStream out(&inner, QIODevice::WriteOnly);
        // After the two version numbers come the flag 1 and the values 5, 6, 7 and 8. They are
        // accepted, so the tempo becomes 7. The following version 9 is unknown, and the
        // sensitivity behind it stays at 50.
        out << qint32(1) << qint32(1) << qint8(1) << qint16(5) << qint16(6) << qint16(7) << qint16(8) << qint32(9);
    }
    MyPyv06Module &six = local.make<MyPyv06Module>(kPyv06, QVersionNumber(8, 0));
    QDataStream innerIn(inner);
    six.deSerializeParam(innerIn);
    QCOMPARE(six.getSmartDetectorTempo(), quint16(7));
    QCOMPARE(six.getSensitivity(), quint8(50));
    QVERIFY(log.contains("Unexpected version, unable to read param"));

    log.clear();
    MyPyv06Module &empty = local.make<MyPyv06Module>(kPyv06, QVersionNumber(8, 0));
    // The braces matter: with round ones the line could be read as the declaration of a function.
    // The stream holds no bytes, so even the version cannot be read, and one warning is expected.
    QDataStream none(QByteArray{});
    empty.deSerializeParam(none);
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
}

void TestMyBaseRuzModule::legacyRecords()
{
    SData16 rec;
    rec.startRecord(0);
    QByteArray &b = rec.bytes();
    // Byte 4 holds 99 to show that it is not taken as the sensitivity, which must still be 50 at
    // the end.
    OvBytes::putU8(b, 4, 99);
    // Byte 5 is the lux flag, and the 16-bit fields follow big-endian: level at 6, hysteresis at
    // 8, tempo at 10 and preavis at 12. The 800 is stored as 03 20.
    OvBytes::putU8(b, 5, 1);
    OvBytes::putBe16(b, 6, 800);
    OvBytes::putBe16(b, 8, 50);
    OvBytes::putBe16(b, 10, 300);
    OvBytes::putBe16(b, 12, 20);
    LocalModule<MyPyv06Module> mHeld(kPyv06, QVersionNumber(8, 0));
    MyPyv06Module &m = *mHeld;
    LogCapture log;
    // The third argument is the table version: the same record is refused with 0 and accepted with
    // 1. The record address travels as an integer, so the compiler cannot check that it fits the
    // type number.
    QVERIFY(!m.setParamFromStruct(13, reinterpret_cast<qintptr>(&rec), 0, nullptr));
    QVERIFY(log.contains("Can't test version of param table"));
    QVERIFY(m.setParamFromStruct(13, reinterpret_cast<qintptr>(&rec), 1, nullptr));
    QVERIFY(m.isLuxDisableActive());
    QCOMPARE(m.getLuxDisableLevel(), quint16(800));
    QCOMPARE(m.getLuxHysteresis(), quint16(50));
    QCOMPARE(m.getSmartDetectorTempo(), quint16(300));
    QCOMPARE(m.getSmartDetectorPreavis(), quint16(20));
    QCOMPARE(m.getSensitivity(), quint8(50));
    // Type 0 is accepted without any data on this module, while QRuzModule refuses a null pointer
    // for the same type.
    QVERIFY(m.setParamFromStruct(0, 0, 0, nullptr));
    QVERIFY(!m.setParamFromStruct(28, reinterpret_cast<qintptr>(&rec), 1, nullptr));
    QVERIFY(log.contains("Wrong param type"));
}

void TestMyBaseRuzModule::firstDetector()
{
    LocalObjects local;
    QRuzModule &m = local.make<QRuzModule>(0x18000001, QVersionNumber(3, 0));
    QCOMPARE(m.getIoCount(), 1);
    QCOMPARE(m.getInputIo(0), m.getIo(0));
    QVERIFY(!m.getInputIo(1));
    QVERIFY(!m.hasOutputs());

    // For type 0 the address is that of a QByteArray, not of a record object. Its first byte 0x4b
    // is 4 * 16 + 11 = 75, the sensitivity expected below.
    QByteArray options = QByteArray::fromHex("4b00");
    QVERIFY(m.setParamFromStruct(0, reinterpret_cast<qintptr>(&options), 0, nullptr));
    QCOMPARE(m.getSensitivity(), quint8(75));
    LogCapture log;
    // Type 13, which the smart detector accepts, is an error on this one.
    QVERIFY(!m.setParamFromStruct(13, reinterpret_cast<qintptr>(&options), 1, nullptr));
    QVERIFY(log.contains("Error in parameters OPyv"));
    QVERIFY(!m.setParamFromStruct(0, 0, 0, nullptr));
    QVERIFY(log.contains("Error param QRuzModule = NULL"));

    const QByteArray bytes = streamOf(m);
    // The sensitivity follows directly after the two version numbers, as the ninth byte: 75 is
    // written as 4b again.
    QCOMPARE(bytes.left(9), QByteArray::fromHex("00000001" "00000001" "4b"));
    QRuzModule &back = local.make<QRuzModule>(0x18000001, QVersionNumber(3, 0));
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getSensitivity(), quint8(75));
}

// No GUI application is needed because the icons are compared only as path texts. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMyBaseRuzModule)
#include "tst_mybaseruzmodule.moc"
