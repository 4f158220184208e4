#include <QtTest>

#include "containers/myreplacedcardinfo.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyReplacedCardInfo : public QObject {
    Q_OBJECT
private slots:
    void streamLayout();
    void roundTripHasThreeSegmentVersions();
    void names_data();
    void names();
    void unknownVersion();
    void truncatedStreamLeavesRecordUnchanged_data();
    void truncatedStreamLeavesRecordUnchanged();
    void hugeNameLengthIsRefused();
    void kindAndFlagsFromStream();
    void setFromScanned();
    void debugText();
    void metaTypes();
};

namespace {
MyReplacedCardInfo sample()
{
    MyReplacedCardInfo info;
    info.setName(QStringLiteral("Hall"));
    info.setCard(0x12000001);
    info.setNewCard(0x12000002);
    info.setLocal(9);
    info.setVersion(QVersionNumber(1, 2, 3));
    info.setNewVersion(QVersionNumber(1, 3, 0));
    info.setKind(MyScannedCardInfo::Kind1);
    info.setLoader(true);
    info.setAway(false);
    info.setData(QStringLiteral("row"));
    return info;
}

QByteArray write(const MyReplacedCardInfo &info)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << info;
    return bytes;
}

MyReplacedCardInfo readBack(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyReplacedCardInfo info;
    in >> info;
    if (status)
        *status = in.status();
    return info;
}
} // namespace

void TestMyReplacedCardInfo::streamLayout()
{
    QByteArray expected;
    QDataStream s(&expected, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(1) << qint32(4);
    s.writeRawData("Hall", 4);
    s << qint32(0x12000001) << qint32(0x12000002) << qint16(9) << qint32(1) << qint32(2) << qint32(3)
      << qint32(1) << qint32(3) << qint32(0) << qint32(1) << qint8(1) << qint8(0)
      << QVariant(QStringLiteral("row"));
    QCOMPARE(write(sample()), expected);
}

void TestMyReplacedCardInfo::roundTripHasThreeSegmentVersions()
{
    QDataStream::Status status;
    QVERIFY(readBack(write(sample()), &status) == sample());
    QCOMPARE(status, QDataStream::Ok);

    MyReplacedCardInfo shortVersion = sample();
    shortVersion.setVersion(QVersionNumber(1, 2));
    const MyReplacedCardInfo read = readBack(write(shortVersion));
    QCOMPARE(read.getVersion(), QVersionNumber(1, 2, 0));
    QVERIFY(read != shortVersion);

    const MyReplacedCardInfo defaults = readBack(write(MyReplacedCardInfo()));
    QCOMPARE(defaults.getVersion(), QVersionNumber(0, 0, 0));
    QCOMPARE(defaults.getNewVersion(), QVersionNumber(0, 0, 0));
}

void TestMyReplacedCardInfo::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readName");
    QTest::addColumn<int>("byteCount");
    QTest::newRow("empty") << QString() << QString() << 0;
    QTest::newRow("outside ASCII") << QStringLiteral("Küche €") << QStringLiteral("Küche €") << 10;
    QTest::newRow("zero inside") << QStringLiteral("Ab") + QChar(0) + QStringLiteral("cd") << "Ab" << 5;
}

void TestMyReplacedCardInfo::names()
{
    QFETCH(QString, name);
    QFETCH(int, byteCount);
    MyReplacedCardInfo info = sample();
    info.setName(name);
    const QByteArray bytes = write(info);
    QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex(QByteArray::number(byteCount, 16).rightJustified(8, '0')));
    QCOMPARE(bytes.mid(8, byteCount), name.toUtf8());
    QTEST(readBack(bytes).getName(), "readName");
}

void TestMyReplacedCardInfo::unknownVersion()
{
    QByteArray bytes = write(sample());
    bytes[3] = 2;
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyReplacedCardInfo info = sample();
    info.setName(QStringLiteral("before"));
    LogCapture cap;
    in >> info;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyReplacedCardInfo not handled 2")));
    QCOMPARE(info.getName(), QStringLiteral("before"));
    QCOMPARE(in.device()->pos(), qint64(4));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyReplacedCardInfo::truncatedStreamLeavesRecordUnchanged_data()
{
    QTest::addColumn<int>("keep");
    QTest::newRow("in the name length") << 6;
    QTest::newRow("in the name") << 10;
    QTest::newRow("in the cards") << 14;
    QTest::newRow("in the data") << -2;
}

void TestMyReplacedCardInfo::truncatedStreamLeavesRecordUnchanged()
{
    QFETCH(int, keep);
    QByteArray bytes = write(sample());
    bytes = keep > 0 ? bytes.left(keep) : bytes.left(bytes.size() + keep);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyReplacedCardInfo info;
    in >> info;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(info == MyReplacedCardInfo());
}

void TestMyReplacedCardInfo::hugeNameLengthIsRefused()
{
    QByteArray bytes = write(sample());
    bytes.replace(4, 4, QByteArray::fromHex("7ffffff0"));
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyReplacedCardInfo info;
    in >> info;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(info == MyReplacedCardInfo());
}

void TestMyReplacedCardInfo::kindAndFlagsFromStream()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(1) << qint32(0) << qint32(1) << qint32(1) << qint16(0) << qint32(0) << qint32(0)
      << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(7) << qint8(2) << qint8(-1)
      << QVariant();
    QDataStream::Status status;
    const MyReplacedCardInfo read = readBack(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getKind(), MyScannedCardInfo::Kind0);
    QVERIFY(read.isLoader());
    QVERIFY(read.isAway());
}

void TestMyReplacedCardInfo::setFromScanned()
{
    MyScannedCardInfo scanned;
    scanned.setCard(0x0B000010);
    scanned.setLocal(4);
    scanned.setVersion(QVersionNumber(7, 1));
    scanned.setAway(true);
    scanned.setKind(MyScannedCardInfo::Kind1);
    scanned.setData(3);
    MyReplacedCardInfo info = sample();
    info.setFromScanned(scanned);
    QVERIFY(info.getName().isNull());
    QCOMPARE(info.getCard(), 0x0B000010u);
    QCOMPARE(info.getNewCard(), info.getCard());
    QCOMPARE(info.getVersion(), QVersionNumber(7, 1));
    QCOMPARE(info.getNewVersion(), info.getVersion());
    QCOMPARE(info.getLocal(), quint16(4));
    QVERIFY(info.isAway());
    QVERIFY(!info.isLoader());
    QCOMPARE(info.getKind(), MyScannedCardInfo::Kind1);
    QCOMPARE(info.getData(), QVariant(3));
}

void TestMyReplacedCardInfo::debugText()
{
    MyReplacedCardInfo info = sample();
    info.setCard(5);
    info.setName(QStringLiteral("Hall \"A\""));
    QString text;
    QDebug(&text) << info;
    QString v, nv, name;
    QDebug(&v).nospace() << info.getVersion();
    QDebug(&nv).nospace() << info.getNewVersion();
    QDebug(&name).nospace() << info.getName();
    QCOMPARE(text, QStringLiteral("(Name:%1, Card:0x00000005, NewAbs:0x12000002, Local:9, loader:true, "
                                  "version:%2, newVersion:%3, Away:false) ")
                       .arg(name, v, nv));
    QVERIFY(name.startsWith(QLatin1Char('"')));
}

void TestMyReplacedCardInfo::metaTypes()
{
    const MyReplacedCardInfo info = sample();
    for (const char *name : {"MyReplacedCardInfo", "MyReplacedCardInfo *", "QSharedPointer<MyReplacedCardInfo>",
                             "const MyReplacedCardInfo *", "QList<MyReplacedCardInfo>",
                             "QList<MyReplacedCardInfo *>", "QList<QSharedPointer<MyReplacedCardInfo>>",
                             "QHash<quint32, MyReplacedCardInfo *>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << QVariant::fromValue(info);
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant read;
    in >> read;
    QVERIFY(read.value<MyReplacedCardInfo>() == info);
}

QTEST_GUILESS_MAIN(TestMyReplacedCardInfo)
#include "tst_myreplacedcardinfo.moc"
