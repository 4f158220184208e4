#include <QtTest>

#include "containers/myethcfg.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyEthCfg : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void roundTrip_data();
    void roundTrip();
    void streamLayout();
    void unknownVersionConsumesVersionOneLayout();
    void shortStreamLeavesRecordUnchanged();
    void netmaskNeedsAddressOfSameProtocol();
    void selfAssignment();
};

namespace {
MyEthCfg staticCfg()
{
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    cfg.setDns(QHostAddress(QStringLiteral("192.168.1.2")));
    cfg.setDhcp(false);
    return cfg;
}

QByteArray write(const MyEthCfg &cfg, qint32 versionOverride = 0)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << cfg;
    if (versionOverride) {
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        OvStream::prepare(patch);
        patch << versionOverride;
    }
    return bytes;
}
} // namespace

void TestMyEthCfg::defaults()
{
    const MyEthCfg cfg;
    QVERIFY(cfg.getDhcp());
    QVERIFY(cfg.getAddressEntry().ip().isNull());
    QVERIFY(cfg.getAddressEntry().netmask().isNull());
    QVERIFY(cfg.getGateway().isNull());
    QVERIFY(cfg.getDns().isNull());
}

void TestMyEthCfg::roundTrip_data()
{
    QTest::addColumn<MyEthCfg>("cfg");
    QTest::newRow("default") << MyEthCfg();
    QTest::newRow("static IPv4") << staticCfg();
    MyEthCfg v6;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("fd00::5")));
    entry.setPrefixLength(64);
    v6.setAddressEntry(entry);
    v6.setGateway(QHostAddress(QStringLiteral("fd00::1")));
    QTest::newRow("IPv6") << v6;
}

void TestMyEthCfg::roundTrip()
{
    QFETCH(MyEthCfg, cfg);
    const QByteArray bytes = write(cfg);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyEthCfg read;
    read.setDhcp(!cfg.getDhcp());
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == cfg);
    QCOMPARE(read.getAddressEntry().netmask(), cfg.getAddressEntry().netmask());
}

void TestMyEthCfg::streamLayout()
{
    const MyEthCfg cfg = staticCfg();
    QByteArray expected;
    QDataStream s(&expected, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(1) << false << cfg.getAddressEntry().ip() << cfg.getAddressEntry().netmask()
      << cfg.getGateway() << cfg.getDns();
    QCOMPARE(write(cfg), expected);
    // The unversioned form is the same fields without the version.
    QCOMPARE(cfg.toByteArray(), expected.mid(4));
}

void TestMyEthCfg::unknownVersionConsumesVersionOneLayout()
{
    QByteArray bytes = write(staticCfg(), 2);
    bytes += write(staticCfg());
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyEthCfg target;
    LogCapture cap;
    in >> target;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyEthCfg not handled 2")));
    QVERIFY(target == MyEthCfg());
    QCOMPARE(in.status(), QDataStream::Ok);
    MyEthCfg next;
    in >> next;
    QVERIFY(next == staticCfg());
    QVERIFY(in.atEnd());
}

void TestMyEthCfg::shortStreamLeavesRecordUnchanged()
{
    const QByteArray bytes = write(MyEthCfg()).left(7);
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyEthCfg target = staticCfg();
    in >> target;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QVERIFY(target == staticCfg());
}

void TestMyEthCfg::netmaskNeedsAddressOfSameProtocol()
{
    // A reader that set the netmask first would lose it: the entry refuses a
    // netmask while its address is null.
    const MyEthCfg cfg = staticCfg();
    QDataStream in(write(cfg));
    OvStream::prepare(in);
    MyEthCfg read;
    in >> read;
    QCOMPARE(read.getAddressEntry().netmask(), QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(read.getAddressEntry().prefixLength(), 24);
}

void TestMyEthCfg::selfAssignment()
{
    MyEthCfg cfg = staticCfg();
    MyEthCfg &alias = cfg;
    cfg = alias;
    QVERIFY(cfg == staticCfg());
    MyEthCfg other;
    QVERIFY(cfg != other);
    other = cfg;
    QVERIFY(other == cfg);
}

QTEST_GUILESS_MAIN(TestMyEthCfg)
#include "tst_myethcfg.moc"
