/*
 * Checks the dynamic DNS account record: when it counts as valid, how service numbers are mapped,
 * and how it streams. account() supplies a filled-in record that the tests vary in one respect.
 * Streams are either written by the record itself or put together field by field, which allows
 * service and version numbers that the record's own writer would not be asked for. An unknown
 * service is replaced and reading goes on, while an unknown version leaves the record as it was.
 */
#include <QtTest>

#include "ParamObj/mydyndnsitem.h"
#include "logcapture.h"
#include "streamed.h"

namespace {

// Fills user, password and alias, which is enough for DynDNS and No-IP; the custom service needs
// the URL too. The enabled flag is left off, so the valid rows also show that validity does not
// depend on it.
MyDynDnsItem account(MyDynDnsItem::Service service, const QUrl &url = QUrl())
{
    MyDynDnsItem item;
    item.setUser(QStringLiteral("installer"));
    item.setPassword(QStringLiteral("s3cret-pass"));
    item.setAlias(QStringLiteral("home.example.net"));
    item.setService(service);
    item.setUpdateUrl(url);
    return item;
}

} // namespace

class TestMyDynDnsItem : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs a function named with _data first and then calls the function of the same name
    // once for each row.
    void validity_data();
    void validity();
    void serviceTexts();
    void streamRoundTrip();
    void oddUpdateUrlReadsBackEqual();
    void unknownServiceReadsAsCustom();
    void unknownVersionLeavesItem();
    void debugTextHidesPassword();
};

void TestMyDynDnsItem::validity_data()
{
    QTest::addColumn<MyDynDnsItem>("item");
    QTest::addColumn<bool>("valid");
    QTest::newRow("new record") << MyDynDnsItem() << false;
    QTest::newRow("custom without URL") << account(MyDynDnsItem::ServiceCustom) << false;
    QTest::newRow("custom with URL")
        << account(MyDynDnsItem::ServiceCustom, QUrl("https://dns.example/update")) << true;
    QTest::newRow("DynDNS") << account(MyDynDnsItem::ServiceDynDns) << true;
    QTest::newRow("No-IP") << account(MyDynDnsItem::ServiceNoIp) << true;
    // The same No-IP account is valid one row earlier, so the missing password alone makes this
    // one invalid.
    MyDynDnsItem noPassword = account(MyDynDnsItem::ServiceNoIp);
    noPassword.setPassword(QString());
    QTest::newRow("no password") << noPassword << false;
}

void TestMyDynDnsItem::validity()
{
    QFETCH(MyDynDnsItem, item);
    QFETCH(bool, valid);
    QCOMPARE(item.isValid(), valid);
}

void TestMyDynDnsItem::serviceTexts()
{
    QCOMPARE(MyDynDnsItem::getServiceText(0), QStringLiteral("Custom"));
    QVERIFY(MyDynDnsItem::getServiceText(1).startsWith(QStringLiteral("DynDNS (")));
    QVERIFY(MyDynDnsItem::getServiceText(2).startsWith(QStringLiteral("No-IP (")));
    QCOMPARE(MyDynDnsItem::getServiceText(5), QStringLiteral("Unkown"));
    // The list has its own order, No-IP, DynDNS, Custom, which is the reverse of the numeric
    // values 2, 1, 0.
    QCOMPARE(MyDynDnsItem::getServiceList(),
             (QList<MyDynDnsItem::Service>{MyDynDnsItem::ServiceNoIp, MyDynDnsItem::ServiceDynDns,
                                           MyDynDnsItem::ServiceCustom}));
    // A number outside the known services falls back to 0, the custom service; a known one such as
    // 2 passes unchanged.
    QCOMPARE(int(MyDynDnsItem::validateService(7)), 0);
    QCOMPARE(int(MyDynDnsItem::validateService(2)), 2);
}

void TestMyDynDnsItem::streamRoundTrip()
{
    MyDynDnsItem item = account(MyDynDnsItem::ServiceCustom, QUrl("https://dns.example/update?h=1"));
    item.setEnabled(true);
    item.setModule(0x55000012u);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << item;
    }
    MyDynDnsItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reading must use up exactly what was written, or a record that follows in the same stream
    // would be read out of step.
    QVERIFY(in.atEnd());
    QVERIFY(back == item);
    // Shows that the module takes part in the comparison, so the equality above covers it as well.
    back.setModule(1);
    QVERIFY(back != item);
}

void TestMyDynDnsItem::oddUpdateUrlReadsBackEqual()
{
    // a host Qt rewrites on parse is kept as the URL's written form gives it
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The URL goes in as a QByteArray, the form in which QDataStream stores a QUrl, so a host
        // can be written that has not passed through QUrl first.
        out << qint32(1) << true << qint32(0) << QStringLiteral("u") << QStringLiteral("p") << QStringLiteral("a")
            << QByteArray("https://192.\xad.2.1/update") << qint32(3);
    }
    MyDynDnsItem item, back;
    QVERIFY(readStreamed(bytes, item));
    // The first read may change the host. What has to hold is that the item's own written form
    // reads back to an equal item, so the comparison is between two reads and not with the raw
    // bytes.
    QVERIFY(readStreamed(streamed(item), back));
    QVERIFY(back == item);
}

void TestMyDynDnsItem::unknownServiceReadsAsCustom()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << true << qint32(5) << QStringLiteral("u") << QStringLiteral("p")
            << QStringLiteral("a") << QUrl() << qint32(3);
    }
    MyDynDnsItem item;
    QDataStream in(bytes);
    in >> item;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Service 5 becomes 0 without a stream error, and the module behind it still arrives as 3, so
    // the replacement does not shift the later fields.
    QCOMPARE(int(item.getService()), 0);
    QVERIFY(item.isEnabled());
    QCOMPARE(item.getModule(), 3u);
}

void TestMyDynDnsItem::unknownVersionLeavesItem()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(2) << true;
    }
    MyDynDnsItem item = account(MyDynDnsItem::ServiceNoIp);
    LogCapture cap;
    QDataStream in(bytes);
    in >> item;
    QVERIFY(cap.contains("!! version of MyDynDnsItem not handled 2"));
    // The item was filled in beforehand, so a reader that reset it on an unknown version would be
    // noticed.
    QVERIFY(item == account(MyDynDnsItem::ServiceNoIp));
}

void TestMyDynDnsItem::debugTextHidesPassword()
{
    MyDynDnsItem item = account(MyDynDnsItem::ServiceDynDns);
    QString text;
    // The QDebug temporary ends with this statement, so its output is complete in text before the
    // next line looks at it.
    QDebug(&text) << item;
    QVERIFY(!text.contains(QStringLiteral("s3cret")));
    QCOMPARE(text, QStringLiteral("Enabled:false, Service:1, User:installer, alias:home.example.net,Update URL:"
                                  ",Module:0x00000000 "));
    item.setModule(0xAB12);
    text.clear();
    QDebug(&text) << item;
    // The module is shown as eight lower-case hex digits, padded with zeros: 0xAB12 gives
    // 0x0000ab12.
    QVERIFY(text.endsWith(QStringLiteral(",Module:0x0000ab12 ")));
}

QTEST_GUILESS_MAIN(TestMyDynDnsItem)
#include "tst_mydyndnsitem.moc"
