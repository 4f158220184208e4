#include <QtTest>

#include "containers/myreplacedcardinfo.h"
#include "containers/myscannedcardinfo.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyScannedCardInfo : public QObject {
    Q_OBJECT
private slots:
    void defaultStreamsAsVersionFourAndReadsBackEqual();
    void readVersions_data();
    void readVersions();
    void unknownVersion_data();
    void unknownVersion();
    void shortStreamLeavesRecordUnchanged();
    void hugeVersionSegmentCountIsCorrupt();
    void hugeCountInDataIsHarmless_data();
    void hugeCountInDataIsHarmless();
    void nestedDataRoundTrip();
    void deeplyNestedDataIsCorrupt();
    void equality();
    void setFromReplaced();
    void debugText_data();
    void debugText();
    void metaTypes();
};

namespace {
MyScannedCardInfo sample()
{
    MyScannedCardInfo info;
    info.setCard(0x12000042);
    info.setLocal(7);
    info.setVersion(QVersionNumber(3, 1, 4));
    info.setKind(MyScannedCardInfo::Kind1);
    info.setLoader(true);
    info.setAway(true);
    info.setData(QStringLiteral("extra"));
    return info;
}

// Builds a scanned stream of the given version with every item it carries.
QByteArray scannedStream(qint32 version, qint32 kind, qint8 loader)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version << qint32(0x05000001) << qint16(3) << QVersionNumber(2, 5);
    if (version == 3 || version == 5)
        s << kind;
    s << loader;
    if (version >= 2)
        s << qint8(1);
    if (version >= 4)
        s << QVariant(42);
    return bytes;
}
} // namespace

void TestMyScannedCardInfo::defaultStreamsAsVersionFourAndReadsBackEqual()
{
    const MyScannedCardInfo info;
    QCOMPARE(info.getVersion(), QVersionNumber(0));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << info << sample();
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000004"));

    QDataStream in(bytes);
    OvStream::prepare(in);
    MyScannedCardInfo first = sample();
    first.setKind(MyScannedCardInfo::Kind0); // version 4 carries no kind
    MyScannedCardInfo second;
    in >> first >> second;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(first == info);
    // Version 4 carries no kind.
    MyScannedCardInfo expected = sample();
    expected.setKind(MyScannedCardInfo::Kind0);
    QVERIFY(second == expected);
}

void TestMyScannedCardInfo::readVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kindInStream");
    QTest::addColumn<int>("loaderByte");
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("data");
    const QVariant kept(QStringLiteral("kept"));
    // The target starts away false, kind 1 and data "kept".
    QTest::newRow("1") << 1 << 0 << 1 << false << 1 << kept;
    QTest::newRow("2 keeps kind and data") << 2 << 0 << 1 << true << 1 << kept;
    QTest::newRow("3 sets kind, not data") << 3 << 0 << 1 << true << 0 << kept;
    QTest::newRow("4 sets data, not kind") << 4 << 0 << 1 << true << 1 << QVariant(42);
    QTest::newRow("5 kind 7 reads 0, loader 2 true") << 5 << 7 << 2 << true << 0 << QVariant(42);
    QTest::newRow("5 kind 1") << 5 << 1 << 0 << true << 1 << QVariant(42);
}

void TestMyScannedCardInfo::readVersions()
{
    QFETCH(int, version);
    QFETCH(int, kindInStream);
    QFETCH(int, loaderByte);
    QDataStream in(scannedStream(version, kindInStream, qint8(loaderByte)));
    OvStream::prepare(in);
    MyScannedCardInfo info;
    info.setKind(MyScannedCardInfo::Kind1);
    info.setData(QStringLiteral("kept"));
    in >> info;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(info.getCard(), 0x05000001u);
    QCOMPARE(info.getLocal(), quint16(3));
    QCOMPARE(info.getVersion(), QVersionNumber(2, 5));
    QCOMPARE(info.isLoader(), loaderByte != 0);
    QTEST(info.isAway(), "away");
    QTEST(int(info.getKind()), "kind");
    QTEST(info.getData(), "data");
}

void TestMyScannedCardInfo::unknownVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
}

void TestMyScannedCardInfo::unknownVersion()
{
    QFETCH(int, version);
    QDataStream in(scannedStream(version, 0, 1));
    OvStream::prepare(in);
    MyScannedCardInfo info = sample();
    LogCapture cap;
    in >> info;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyScannedCardInfo not handled %1").arg(version)));
    QVERIFY(info == sample());
    QCOMPARE(in.device()->pos(), qint64(4));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyScannedCardInfo::shortStreamLeavesRecordUnchanged()
{
    QByteArray bytes = scannedStream(5, 1, 1);
    bytes.chop(2);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyScannedCardInfo info = sample();
    in >> info;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(info == sample());
}

void TestMyScannedCardInfo::hugeVersionSegmentCountIsCorrupt()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(4) << qint32(1) << qint16(1) << quint32(0x7FFFFFFF) << qint32(1);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyScannedCardInfo info = sample();
    in >> info;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(info == sample());
}

void TestMyScannedCardInfo::hugeCountInDataIsHarmless_data()
{
    QTest::addColumn<quint32>("variantType");
    QTest::newRow("string list") << quint32(QMetaType::QStringList);
    QTest::newRow("variant list") << quint32(QMetaType::QVariantList);
    QTest::newRow("byte array list") << quint32(QMetaType::QByteArrayList);
    QTest::newRow("variant map") << quint32(QMetaType::QVariantMap);
    QTest::newRow("variant hash") << quint32(QMetaType::QVariantHash);
    QTest::newRow("picture") << quint32(QMetaType::QImage);
}

void TestMyScannedCardInfo::hugeCountInDataIsHarmless()
{
    // A data value whose container count asks for far more than the stream
    // holds must fail the read, not the program.
    QFETCH(quint32, variantType);
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(4) << qint32(1) << qint16(1) << QVersionNumber(1) << qint8(0) << qint8(0)
      << variantType << qint8(0) << quint32(0x7FFFFFFF) << QString();
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyScannedCardInfo info = sample();
    in >> info;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(info == sample());
}

void TestMyScannedCardInfo::nestedDataRoundTrip()
{
    // Containers are read by our own bounded readers: they must give back
    // what Qt wrote, nested ones included.
    QVariantMap inner;
    inner.insert(QStringLiteral("b"), QVariantList{1, QStringLiteral("x"), QByteArray("yz")});
    inner.insert(QStringLiteral("a"), QStringList{QStringLiteral("p"), QStringLiteral("q")});
    const QVariant data = QVariantList{inner, QVariant(), 7.5};
    MyScannedCardInfo info = sample();
    info.setData(data);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << info;
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyScannedCardInfo back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getData(), data);
}

void TestMyScannedCardInfo::deeplyNestedDataIsCorrupt()
{
    QVariant data = 1;
    for (int i = 0; i < 40; ++i)
        data = QVariantList{data};
    MyScannedCardInfo info = sample();
    info.setData(data);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << info;
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyScannedCardInfo back = sample();
    in >> back;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(back == sample());
}

void TestMyScannedCardInfo::equality()
{
    const MyScannedCardInfo base = sample();
    QList<std::function<void(MyScannedCardInfo &)>> changes = {
        [](MyScannedCardInfo &i) { i.setCard(1); },
        [](MyScannedCardInfo &i) { i.setLocal(1); },
        [](MyScannedCardInfo &i) { i.setVersion(QVersionNumber({3, 1, 4, 0})); },
        [](MyScannedCardInfo &i) { i.setKind(MyScannedCardInfo::Kind0); },
        [](MyScannedCardInfo &i) { i.setLoader(false); },
        [](MyScannedCardInfo &i) { i.setAway(false); },
        [](MyScannedCardInfo &i) { i.setData(QVariant()); },
    };
    for (int n = 0; n < changes.size(); ++n) {
        MyScannedCardInfo changed = base;
        changes.at(n)(changed);
        QVERIFY2(changed != base, qPrintable(QString::number(n)));
    }
    MyScannedCardInfo copy;
    copy = base;
    QVERIFY(copy == base);
}

void TestMyScannedCardInfo::setFromReplaced()
{
    MyReplacedCardInfo replaced;
    replaced.setName(QStringLiteral("Hall"));
    replaced.setCard(0x12000001);
    replaced.setNewCard(0x12000002);
    replaced.setLocal(9);
    replaced.setVersion(QVersionNumber(1, 2));
    replaced.setNewVersion(QVersionNumber(1, 3));
    replaced.setKind(MyScannedCardInfo::Kind1);
    replaced.setLoader(true);
    replaced.setData(5);
    MyScannedCardInfo info;
    info.setFromReplaced(replaced);
    QCOMPARE(info.getCard(), 0x12000001u);
    QCOMPARE(info.getVersion(), QVersionNumber(1, 2));
    QCOMPARE(info.getLocal(), quint16(9));
    QCOMPARE(info.getKind(), MyScannedCardInfo::Kind1);
    QVERIFY(info.isLoader());
    QVERIFY(!info.isAway());
    QCOMPARE(info.getData(), QVariant(5));

    // A kind outside 0 and 1 is not taken over.
    replaced.setKind(MyScannedCardInfo::Kind(9));
    info.setFromReplaced(replaced);
    QCOMPARE(info.getKind(), MyScannedCardInfo::Kind1);
    QCOMPARE(MyScannedCardInfo::validateKind(9), MyScannedCardInfo::Kind0);
    QCOMPARE(MyScannedCardInfo::validateKind(1), MyScannedCardInfo::Kind1);
}

void TestMyScannedCardInfo::debugText_data()
{
    QTest::addColumn<quint32>("card");
    QTest::addColumn<QString>("cardText");
    QTest::newRow("small") << 5u << "0x00000005";
    QTest::newRow("type byte 18") << 0x12ABCDEFu << "0x12abcdef";
}

void TestMyScannedCardInfo::debugText()
{
    QFETCH(quint32, card);
    QFETCH(QString, cardText);
    MyScannedCardInfo info = sample();
    info.setCard(card);
    QString text;
    QDebug(&text) << info;
    QString version;
    QDebug(&version).nospace() << info.getVersion();
    QCOMPARE(text, QStringLiteral("(Card:%1, Local:7, loader:true, version:%2, Away:true) ")
                       .arg(cardText, version));
}

void TestMyScannedCardInfo::metaTypes()
{
    const MyScannedCardInfo info = sample();
    for (const char *name : {"MyScannedCardInfo", "MyScannedCardInfo *", "QSharedPointer<MyScannedCardInfo>",
                             "const MyScannedCardInfo *", "QList<MyScannedCardInfo>",
                             "QList<MyScannedCardInfo *>", "QList<QSharedPointer<MyScannedCardInfo>>",
                             "QHash<quint32, MyScannedCardInfo *>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    MyScannedCardInfo stored = info;
    const QHash<quint32, MyScannedCardInfo *> byCard{{info.getCard(), &stored}};
    const QVariant hash = QVariant::fromValue(byCard);
    QVERIFY(hash.canConvert<QVariantHash>());
    const QAssociativeIterable iterable = hash.value<QAssociativeIterable>();
    QCOMPARE(iterable.size(), 1);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << QVariant::fromValue(QList<MyScannedCardInfo>{info});
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.value<QList<MyScannedCardInfo>>().size(), 1);
}

QTEST_GUILESS_MAIN(TestMyScannedCardInfo)
#include "tst_myscannedcardinfo.moc"
