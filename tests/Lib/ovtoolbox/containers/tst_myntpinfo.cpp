#include <QtTest>

#include "containers/myntpinfo.h"
#include "logcapture.h"
#include "ovclock.h"
#include "ovstream.h"

class TestMyNtpInfo : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { OvClock::reset(); }
    void defaults();
    void defaultsMadeAtDifferentMomentsDiffer();
    void setters();
    void roundTrip();
    void readVersionOne();
    void invalidStoredDateTimeKeepsTargetsButAppliesZone();
    void unknownVersionReadsNothingMore();
    void hugeServerCountIsCorrupt();
    void shortStreamLeavesRecordUnchanged();
    void debugText();
    void metaTypes();
    void selfAssignment();
};

namespace {
const QDateTime kInstant(QDate(2024, 3, 10), QTime(8, 30), Qt::UTC);

MyNtpInfo sample()
{
    MyNtpInfo info;
    info.setEnabled(false);
    info.setSynchronised(true);
    info.setServers({QStringLiteral("ntp1.example.org"), QStringLiteral("ntp2.example.org")});
    info.setTimeZone("Europe/Paris");
    info.setDateTime(QDateTime(QDate(2023, 7, 1), QTime(12, 0), QTimeZone("Europe/Paris")));
    return info;
}

template <typename... Fields>
QByteArray stream(Fields... fields)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    (void)std::initializer_list<int>{((s << fields), 0)...};
    return bytes;
}
} // namespace

void TestMyNtpInfo::defaults()
{
    OvClock::setFixed(kInstant);
    const MyNtpInfo info;
    QVERIFY(info.isEnabled());
    QVERIFY(!info.isSynchronised());
    QCOMPARE(info.getTimeZone(), QByteArray("Europe/Brussels"));
    QCOMPARE(info.getServers(), QStringList{QStringLiteral("pool.ntp.org")});
    QCOMPARE(info.getDateTime(), kInstant);
}

void TestMyNtpInfo::defaultsMadeAtDifferentMomentsDiffer()
{
    OvClock::setFixed(kInstant);
    const MyNtpInfo first;
    OvClock::setFixed(kInstant.addSecs(1));
    const MyNtpInfo second;
    QVERIFY(first != second);
}

void TestMyNtpInfo::setters()
{
    MyNtpInfo info;
    const QDateTime dt(QDate(2022, 1, 1), QTime(10, 0), QTimeZone("Europe/Brussels"));
    info.setDateTime(dt);
    info.setDateTime(QDateTime());
    QCOMPARE(info.getDateTime(), dt);

    info.setTimeZone("Asia/Tokyo");
    QCOMPARE(info.getTimeZone(), QByteArray("Asia/Tokyo"));
    QCOMPARE(info.getDateTime().timeZone().id(), QByteArray("Asia/Tokyo"));
    // An unknown zone is stored but must not destroy the date-time.
    info.setTimeZone("Not/AZone");
    QCOMPARE(info.getTimeZone(), QByteArray("Not/AZone"));
    QVERIFY(info.getDateTime().isValid());
}

void TestMyNtpInfo::roundTrip()
{
    const MyNtpInfo info = sample();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << info;
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000002"));

    QDataStream in(bytes);
    OvStream::prepare(in);
    MyNtpInfo read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == info);
}

void TestMyNtpInfo::readVersionOne()
{
    const QStringList servers{QStringLiteral("a"), QStringLiteral("b")};
    const QByteArray bytes = stream(qint32(1), false, QByteArray("Asia/Tokyo"), true, servers);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyNtpInfo read;
    const QDateTime before = read.getDateTime();
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(!read.isEnabled());
    QVERIFY(read.isSynchronised());
    QCOMPARE(read.getServers(), servers);
    QCOMPARE(read.getTimeZone(), QByteArray("Asia/Tokyo"));
    QCOMPARE(read.getDateTime().timeZone().id(), QByteArray("Asia/Tokyo"));
    QCOMPARE(read.getDateTime().time(), before.time());
}

void TestMyNtpInfo::invalidStoredDateTimeKeepsTargetsButAppliesZone()
{
    const QByteArray bytes = stream(qint32(2), true, QByteArray("Asia/Tokyo"), false,
                                    QStringList{QStringLiteral("x")}, QDateTime());
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyNtpInfo read;
    const QDateTime previous(QDate(2021, 5, 5), QTime(5, 5), QTimeZone("Europe/Brussels"));
    read.setDateTime(previous);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getDateTime().date(), previous.date());
    QCOMPARE(read.getDateTime().time(), previous.time());
    QCOMPARE(read.getDateTime().timeZone().id(), QByteArray("Asia/Tokyo"));
}

void TestMyNtpInfo::unknownVersionReadsNothingMore()
{
    const QByteArray bytes = stream(qint32(3), true, QByteArray("Asia/Tokyo"));
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyNtpInfo target = sample();
    LogCapture cap;
    in >> target;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyNtpInfo not handled 3")));
    QCOMPARE(in.device()->pos(), qint64(4));
    QVERIFY(target == sample());
    // What follows the unread fields cannot be trusted.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyNtpInfo::hugeServerCountIsCorrupt()
{
    const QByteArray bytes = stream(qint32(2), true, QByteArray("Asia/Tokyo"), false,
                                    quint32(0x7FFFFFFF), QString());
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyNtpInfo target = sample();
    in >> target;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(target == sample());
}

void TestMyNtpInfo::shortStreamLeavesRecordUnchanged()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << MyNtpInfo();
    bytes.chop(3);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyNtpInfo target = sample();
    in >> target;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(target == sample());
}

void TestMyNtpInfo::debugText()
{
    const MyNtpInfo info = sample();
    QString text;
    QDebug(&text) << info;
    QString dateText;
    QDebug(&dateText).nospace() << info.getDateTime();
    QCOMPARE(text, QStringLiteral("(Enabled:false, time zone:Europe/Paris, sync'ed:true, "
                                  "servers:(ntp1.example.org, ntp2.example.org), datetime:")
                 + dateText + QStringLiteral(") "));
}

void TestMyNtpInfo::metaTypes()
{
    MyNtpInfo info = sample();
    QVERIFY(QMetaType::type("MyNtpInfo") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyNtpInfo>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QSharedPointer<MyNtpInfo>") != QMetaType::UnknownType);
    // Stream operators make the record travel inside a streamed QVariant.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << QVariant::fromValue(info) << QVariant::fromValue(QList<MyNtpInfo>{info, info});
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant one, list;
    in >> one >> list;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(one.value<MyNtpInfo>() == info);
    QCOMPARE(list.value<QList<MyNtpInfo>>().size(), 2);
}

void TestMyNtpInfo::selfAssignment()
{
    MyNtpInfo info = sample();
    MyNtpInfo &alias = info;
    info = alias;
    QVERIFY(info == sample());
}

QTEST_GUILESS_MAIN(TestMyNtpInfo)
#include "tst_myntpinfo.moc"
