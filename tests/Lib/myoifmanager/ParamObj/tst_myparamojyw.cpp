#include <QtTest>

#include "ParamObj/myparamojyw.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyParamOjyw : public QObject {
    Q_OBJECT
private slots:
    void defaultsRoundTrip();
    void ipv4WithNetmaskRoundTrip();
    void validateServiceOption_data();
    void validateServiceOption();
    void unhandledVersionConsumesLayout();
    void cutStreamKeepsRecord();
    void copyKeepsPlaceInFile();
};

namespace {

QByteArray written(const MyParamOjyw &p)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << p;
    return bytes;
}

MyParamOjyw configured()
{
    MyParamOjyw p;
    MyEthCfg cfg;
    cfg.setDhcp(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    cfg.setDns(QHostAddress(QStringLiteral("192.168.1.2")));
    p.setEthCfg(cfg);
    p.setServiceOptions(0x15);
    return p;
}

} // namespace

void TestMyParamOjyw::defaultsRoundTrip()
{
    MyParamOjyw p;
    QCOMPARE(p.getParamTypeOv2(), 28);
    QCOMPARE(p.getParamType(), 21);
    QVERIFY(p.getEthCfg().getDhcp());
    QVERIFY(p.getEthCfg().getAddressEntry().ip().isNull());
    QCOMPARE(p.getServiceOptions(), 0);
    const QByteArray bytes = written(p);
    QCOMPARE(bytes.left(4), QByteArray("\0\0\0\x01", 4));
    MyParamOjyw back = configured();
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> back;
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(back == p);
    QCOMPARE(p.toByteArray(), bytes.mid(4));
}

void TestMyParamOjyw::ipv4WithNetmaskRoundTrip()
{
    const MyParamOjyw p = configured();
    MyParamOjyw back;
    QDataStream s(written(p));
    OvStream::prepare(s);
    s >> back;
    QCOMPARE(back.getEthCfg().getAddressEntry().netmask(), QHostAddress(QStringLiteral("255.255.255.0")));
    QCOMPARE(back.getEthCfg().getDns(), QHostAddress(QStringLiteral("192.168.1.2")));
    QVERIFY(back == p);
    MyParamOjyw other = p;
    other.setServiceOptions(0x14);
    QVERIFY(other != p);
}

void TestMyParamOjyw::validateServiceOption_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ok");
    for (int bit : {1, 2, 4, 8, 16, 32, 64})
        QTest::newRow(qPrintable(QString::number(bit))) << bit << bit << true;
    for (int bad : {0, 3, 128, -1})
        QTest::newRow(qPrintable(QString::number(bad))) << bad << 16 << false;
}

void TestMyParamOjyw::validateServiceOption()
{
    QFETCH(int, raw);
    QFETCH(bool, ok);
    bool got = !ok;
    QTEST(int(MyParamOjyw::validateServiceOption(raw, got)), "result");
    QCOMPARE(got, ok);
}

void TestMyParamOjyw::unhandledVersionConsumesLayout()
{
    QByteArray bytes = written(configured());
    bytes[3] = 2;
    QDataStream s(bytes + QByteArray("\0\0\0\x07", 4));
    OvStream::prepare(s);
    MyParamOjyw p;
    LogCapture cap;
    s >> p;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyParamOjyw not handled 2")));
    QVERIFY(p == MyParamOjyw());
    qint32 after = 0;
    s >> after;
    QCOMPARE(after, 7);
}

void TestMyParamOjyw::cutStreamKeepsRecord()
{
    // a stream that ends early must not apply Qt's zeros (DHCP off, options 0)
    const QByteArray bytes = written(configured());
    const MyParamOjyw before = configured();
    for (int cut : {5, 12, int(bytes.size()) - 1}) {
        MyParamOjyw p = before;
        QDataStream s(bytes.left(cut));
        OvStream::prepare(s);
        s >> p;
        QVERIFY(s.status() != QDataStream::Ok);
        QVERIFY2(p == before, qPrintable(QString::number(cut)));
    }
}

void TestMyParamOjyw::copyKeepsPlaceInFile()
{
    MyParamOjyw target;
    target.setOv2Offset(9);
    target = configured();
    QCOMPARE(target.getOv2Offset(), 9);
    QVERIFY(target == configured());
    const MyParamOjyw copy(target);
    QCOMPARE(copy.getParamType(), 21);
    QVERIFY(copy == target);
}

QTEST_GUILESS_MAIN(TestMyParamOjyw)
#include "tst_myparamojyw.moc"
