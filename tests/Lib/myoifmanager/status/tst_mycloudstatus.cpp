#include <QtTest>

#include "logcapture.h"
#include "status/mycloudstatus.h"

namespace {
QByteArray streamOf(const MyCloudStatus &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << s;
    return bytes;
}
} // namespace

class TestMyCloudStatus : public QObject
{
    Q_OBJECT
private slots:
    void defaultRecord();
    void roundTrip();
    void cutAfterOifUid();
    void lengthBeyondData();
    void serverType_data();
    void serverType();
};

void TestMyCloudStatus::defaultRecord()
{
    const QByteArray bytes = streamOf(MyCloudStatus());
    QCOMPARE(bytes.size(), 27);
    QCOMPARE(quint8(bytes.at(4)), quint8(0xFF));
    MyCloudStatus back;
    back.setAllowed(0);
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back == MyCloudStatus());
}

void TestMyCloudStatus::roundTrip()
{
    MyCloudStatus s;
    s.setAllowed(1);
    s.setRegistered(true);
    s.setServer("cloudtest-2.example");
    s.setOifUid("uid");
    s.setInstallId("install");
    s.setError(-3, "timeout");
    QByteArray bytes = streamOf(s);
    bytes[5] = 2;   // a registered byte of 2 reads as true
    MyCloudStatus back;
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back == s);
    int code = 0;
    QCOMPARE(back.getError(code), QByteArray("timeout"));
    QCOMPARE(code, -3);
}

void TestMyCloudStatus::cutAfterOifUid()
{
    MyCloudStatus s;
    s.setServer("srv");
    s.setOifUid("uid");
    s.setInstallId("install");
    s.setError(4, "err");
    const QByteArray full = streamOf(s);
    const QByteArray cut = full.left(4 + 3 + 4 + 3 + 4 + 3);

    MyCloudStatus target;
    target.setInstallId("old");
    target.setError(9, "old error");
    QDataStream in(cut);
    LogCapture cap;
    in >> target;
    QVERIFY(cap.contains("OHUV_CLOUDINFO seems to be corrupted, abort"));
    QCOMPARE(target.getServer(), QByteArray("srv"));
    QCOMPARE(target.getOifUid(), QByteArray("uid"));
    QCOMPARE(target.getInstallId(), QByteArray("old"));
    int code = 0;
    QCOMPARE(target.getError(code), QByteArray("old error"));
    QCOMPARE(code, 9);
}

void TestMyCloudStatus::lengthBeyondData()
{
    // a length the peer cannot back with bytes is refused before allocating
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << qint8(1) << qint8(0) << qint8(0) << qint32(0x7FFFFFF0);
        out.writeRawData("abc", 3);
    }
    MyCloudStatus target;
    target.setServer("kept");
    QDataStream in(bytes);
    in >> target;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(target.getServer(), QByteArray("kept"));

    QByteArray negative;
    {
        QDataStream out(&negative, QIODevice::WriteOnly);
        out << qint32(1) << qint8(1) << qint8(0) << qint8(0) << qint32(-1);
    }
    QDataStream in2(negative);
    in2 >> target;
    QVERIFY(in2.status() != QDataStream::Ok);
    QCOMPARE(target.getServer(), QByteArray("kept"));
}

void TestMyCloudStatus::serverType_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("empty") << QByteArray() << QByteArray("n/a");
    QTest::newRow("production") << QByteArray(MyCloudStatus::kProductionHost) << QByteArray("Production");
    QTest::newRow("test") << QByteArray(MyCloudStatus::kTestHostLabel) + ".any.host" << QByteArray("Test");
    QTest::newRow("other") << QByteArray("example.org") << QByteArray("Unknown");
}

void TestMyCloudStatus::serverType()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, type);
    QCOMPARE(MyCloudStatus::getServerType(host), type);
}

QTEST_GUILESS_MAIN(TestMyCloudStatus)
#include "tst_mycloudstatus.moc"
