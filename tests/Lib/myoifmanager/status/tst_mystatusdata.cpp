/*
 * Checks the stream form of a status record: round trips, the versions the reader accepts, and its
 * refusal of entries or counts that do not fit. Good input comes from streaming real records, bad
 * input from header() plus an entry put together by hand. The refusal tests read into a filled
 * sample() and compare it afterwards, because a failed read must leave the target as it was.
 * initTestCase() has to run first, since the list type used for the element count test is accepted
 * through it.
 */
#include <QtTest>

#include "containers/mycontainerstream.h"
#include "logcapture.h"
#include "ovstream.h"
#include "status/mystatusdata.h"
#include "Tools/myovenum.h"

namespace {

QByteArray streamOf(const MyStatusData &v)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << v;
    return bytes;
}

// Header of a hand-made status stream, up to and including the entry count.
QByteArray header(qint32 version, qint32 kind, qint32 count, qint8 leading = 0)
{
    // The leading byte exists in version 3 alone, so `leading` is ignored for other versions. With
    // it the header takes 4 + 1 + 4 + 4 + 4 = 17 bytes, without it 16.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version;
    if (version == 3)
        s << leading;
    s << kind << qint32(0x09000012) << count;
    return bytes;
}

// One entry whose value claims a user type by name, followed by `payload`.
QByteArray userEntry(const QByteArray &typeName, const QByteArray &payload)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    // Entry number first, then the form QVariant uses for a user type: the type id, a null flag
    // and the type name.
    s << qint32(0) << quint32(QMetaType::User) << qint8(0) << typeName;
    // Written raw because << on a QByteArray would put a length in front, and the value reader
    // would take that for the start of the value.
    s.writeRawData(payload.constData(), payload.size());
    return bytes;
}

QDataStream::Status readInto(const QByteArray &bytes, MyStatusData &v)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> v;
    return s.status();
}

// The fields differ from those of a default record, so a reader that clears or half fills its
// target is caught by comparing with a second sample().
MyStatusData sample()
{
    MyStatusData v;
    v.setLeadingByte(7);
    v.setStatusType(2);
    v.setAddress(0x03000042);
    MyOvEnum::InputPushStatusEvent push;
    push.status = MyOvEnum::InputPushStatus(2);
    push.flag = true;
    v.appendValue(0, QVariant::fromValue(push));
    v.appendValue(3, true);
    return v;
}

} // namespace

class TestMyStatusData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void emptyRecordIs17Bytes();
    void version2KeepsLeadingByte();
    void refusedVersions_data();
    void refusedVersions();
    void entryOrderMatters();
    void refusesValuesTheKindDoesNotExpect_data();
    void refusesValuesTheKindDoesNotExpect();
    void boundsCounts_data();
    void boundsCounts();
    void registersMetaTypes();
};

void TestMyStatusData::initTestCase()
{
    MyOvEnum::registerMetaTypes();
    MyContainerStream::registerListStreamOperators<int>("QList<int>");
    // Without this the list value in boundsCounts would be refused for its type, and its element
    // count would never be put to the test.
    MyStatusData::acceptValueType("QList<int>");
}

void TestMyStatusData::roundTrip_data()
{
    QTest::addColumn<MyStatusData>("record");
    QTest::newRow("defaults") << MyStatusData();
    QTest::newRow("push event and LED, leading byte") << sample();
    MyStatusData levels;
    levels.setStatusType(0);
    // The top bit is set, so the address comes back right only if it is handled as unsigned all
    // the way.
    levels.setAddress(0xFF123456u);
    levels.appendValue(2, 128);
    levels.appendValue(8, 5);
    QTest::newRow("levels, high address bit") << levels;
    MyStatusData variable;
    variable.setStatusType(16);
    variable.setAddress(0xFE000004u);
    variable.appendValue(0, 42u);
    QTest::newRow("variable") << variable;
    MyStatusData gesture;
    gesture.setStatusType(1);
    gesture.setAddress(0x31000002u);
    gesture.appendValue(0, QVariant::fromValue(MyOvEnum::GestureUp));
    QTest::newRow("gesture") << gesture;
}

void TestMyStatusData::roundTrip()
{
    QFETCH(MyStatusData, record);
    MyStatusData back;
    QCOMPARE(readInto(streamOf(record), back), QDataStream::Ok);
    QVERIFY(back == record);
    QCOMPARE(back.getLeadingByte(), record.getLeadingByte());
    QCOMPARE(MyStatusData(streamOf(record)), record);
}

void TestMyStatusData::emptyRecordIs17Bytes()
{
    // The size of a version 3 header with an entry count of zero: 4 for the version, 1 for the
    // leading byte, and 4 each for kind, address and count.
    QCOMPARE(streamOf(MyStatusData()).size(), 17);
}

void TestMyStatusData::version2KeepsLeadingByte()
{
    QByteArray bytes = header(2, 1, 1);
    // Append places the entry behind the header rather than over it.
    QDataStream s(&bytes, QIODevice::Append);
    OvStream::prepare(s);
    s << qint32(4) << QVariant(true);
    MyStatusData v;
    // Version 2 carries no leading byte, so the 5 set here must survive while kind, address and
    // entries are replaced by those read.
    v.setLeadingByte(5);
    QCOMPARE(readInto(bytes, v), QDataStream::Ok);
    QCOMPARE(v.getLeadingByte(), qint8(5));
    QCOMPARE(v.getStatusType(), 1);
    QCOMPARE(v.getAddress(), 0x09000012u);
    QCOMPARE(v.getValueList().size(), 1);
    QCOMPARE(v.getValueList().first().first, 4);
    QCOMPARE(v.getValueList().first().second, QVariant(true));
}

void TestMyStatusData::refusedVersions_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << 1 << "Version 1 of MyStatusData is broken and not handled";
    QTest::newRow("4") << 4 << "Version of MyStatusData not handled 4";
    // The number is logged as unsigned, so -1 appears as 4294967295.
    QTest::newRow("-1") << -1 << "Version of MyStatusData not handled 4294967295";
}

void TestMyStatusData::refusedVersions()
{
    QFETCH(qint32, version);
    QFETCH(QString, message);
    QByteArray bytes = header(version, 1, 0);
    MyStatusData v = sample();
    LogCapture cap;
    // a refused version cannot be delimited: the stream is reported corrupt
    QCOMPARE(readInto(bytes, v), QDataStream::ReadCorruptData);
    QVERIFY2(cap.contains(message), qPrintable(cap.messages().join('|')));
    QCOMPARE(v, sample());
}

void TestMyStatusData::entryOrderMatters()
{
    MyStatusData a;
    a.appendValue(0, true);
    a.appendValue(1, false);
    MyStatusData b;
    // The same two pairs in the other order make a different record: entries form a sequence, not
    // a map keyed by number.
    b.appendValue(1, false);
    b.appendValue(0, true);
    QVERIFY(a != b);
    MyStatusData c = a;
    QVERIFY(c == a);
    c.setLeadingByte(1);
    QVERIFY(c != a);
}

void TestMyStatusData::refusesValuesTheKindDoesNotExpect_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<QByteArray>("entry");

    QByteArray pushPayload;
    {
        QDataStream s(&pushPayload, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << MyOvEnum::InputPushStatusEvent();
    }
    QTest::newRow("unregistered type name") << 0 << userEntry("NoSuchType", QByteArray(8, '\0'));
    // Four zero bytes are a well-formed empty list, so the type has to be the reason for the
    // refusal, not the payload.
    QTest::newRow("registered, not a status type") << 0 << userEntry("QList<MyStatusData>", QByteArray(4, '\0'));
    // The payload is a valid push event, and the same type is accepted under kind 2 in the round
    // trip. The kind decides here.
    QTest::newRow("push event for a clock") << 45 << userEntry("MyOvEnum::InputPushStatusEvent", pushPayload);

    QByteArray image;
    {
        QDataStream s(&image, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(0) << quint32(QMetaType::QImage) << qint8(0) << QByteArray(16, 'x');
    }
    QTest::newRow("built-in image") << 0 << image;
    QByteArray nested;
    {
        QDataStream s(&nested, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(0) << QVariant(QVariantList{1, 2});
    }
    QTest::newRow("nested list") << 0 << nested;
    QByteArray text;
    {
        QDataStream s(&text, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(0) << QVariant(QStringLiteral("x"));
    }
    // Kind 16 takes the unsigned 42 in the round trip but must turn down a string.
    QTest::newRow("text for a variable") << 16 << text;
    QByteArray flag;
    {
        QDataStream s(&flag, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(0) << QVariant(true);
    }
    // The same boolean is read without complaint under kind 1 in version2KeepsLeadingByte.
    QTest::newRow("boolean for a DMX output") << 25 << flag;
}

void TestMyStatusData::refusesValuesTheKindDoesNotExpect()
{
    QFETCH(qint32, kind);
    QFETCH(QByteArray, entry);
    MyStatusData v = sample();
    LogCapture cap;
    QCOMPARE(readInto(header(3, kind, 1) + entry, v), QDataStream::ReadCorruptData);
    QCOMPARE(v, sample());
}

void TestMyStatusData::boundsCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The entry number alone takes four bytes, so the 20 bytes that follow could hold five entries
    // at the very most, far from 2147483647.
    QTest::newRow("entry count beyond the bytes") << header(3, 0, 0x7FFFFFFF) + QByteArray(20, '\0');
    QTest::newRow("negative entry count") << header(3, 0, -1);
    QByteArray hugeList;
    {
        QDataStream s(&hugeList, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // Claims 2147483647 elements and supplies a single one. The count sits inside the value,
        // so the list reader has to check it as well as the record reader its own count.
        s << quint32(0x7FFFFFFF) << qint32(1);
    }
    QTest::newRow("list value with a huge element count") << header(3, 0, 1) + userEntry("QList<int>", hugeList);
}

void TestMyStatusData::boundsCounts()
{
    QFETCH(QByteArray, bytes);
    MyStatusData v = sample();
    QCOMPARE(readInto(bytes, v), QDataStream::ReadCorruptData);
    QCOMPARE(v, sample());
}

void TestMyStatusData::registersMetaTypes()
{
    MyStatusData v;
    // Containers and pointers are looked up by their own names; registering the record does not
    // make them known.
    const char *const names[] = {"MyStatusData", "MyStatusData*", "QSharedPointer<MyStatusData>",
                                 "const MyStatusData*", "QList<MyStatusData>", "QList<MyStatusData*>",
                                 "QList<QSharedPointer<MyStatusData> >"};
    for (const char *name : names)
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // a record travels inside a QVariant through its stream operators
    QVariant in = QVariant::fromValue(sample());
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << in;
    }
    QDataStream s(bytes);
    OvStream::prepare(s);
    QVariant out;
    s >> out;
    // value() gives a default record when the variant holds another type, so comparing with the
    // filled sample also detects a lost type.
    QCOMPARE(out.value<MyStatusData>(), sample());
}

QTEST_GUILESS_MAIN(TestMyStatusData)
#include "tst_mystatusdata.moc"
