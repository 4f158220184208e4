#include <QtTest>

#include <sys/socket.h>

#include <curl/curl.h>

#include <cstdlib>
#include <cstring>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "logcapture.h"
#include "tst_mydoorbirditem_peer.h"

namespace {
const QByteArray kUser = "ghbxyz0001";
// Characters that would end the user-info or change the host, path or query
// if they reached a URL unencoded.
const QByteArray kPassword = "Pa@5/w#r?d&:x";

QByteArray infoBody(const QString &deviceType)
{
    return QStringLiteral(R"({"BHA":{"RETURNCODE":"1","VERSION":[{"FIRMWARE":"000130",)"
                          R"("BUILD_NUMBER":"20231010","WIFI_MAC_ADDR":"1c:ca:e3:aa:bb:cc",)"
                          R"("RELAYS":["1","gate"],"DEVICE-TYPE":"%1"}]}})")
        .arg(deviceType)
        .toUtf8();
}

MyDoorBirdItem stationAt(const QString &address)
{
    MyDoorBirdItem item;
    item.setHost(address);
    item.setPort(80);
    item.setUsers({{QString::fromUtf8(kUser), QString::fromUtf8(kPassword)}});
    return item;
}

// Lets one test make the transfer library's allocations fail.
bool g_failAllocations = false;
void *tryMalloc(size_t size) { return g_failAllocations ? nullptr : std::malloc(size); }
void *tryCalloc(size_t n, size_t size) { return g_failAllocations ? nullptr : std::calloc(n, size); }
void *tryRealloc(void *p, size_t size) { return g_failAllocations ? nullptr : std::realloc(p, size); }
char *tryStrdup(const char *s) { return g_failAllocations ? nullptr : strdup(s); }
} // namespace

class TestMyDoorBirdItem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mediaUrls_data();
    void mediaUrls();
    void specialCredentialsStayInUserInfo();
    void getInfoWithBasicAuthentication();
    void getInfoRefusedCredentials();
    void buttonsFromModel_data();
    void buttonsFromModel();
    void unusableDescriptionChangesNothing_data();
    void unusableDescriptionChangesNothing();
    void requestPaths_data();
    void requestPaths();
    void isDoorBird();
    void redirectIsNotFollowed();
    void oversizedAnswerIsCutOff();
    void onlyHttpIsFetched();
    void addressCannotChangeTarget_data();
    void addressCannotChangeTarget();
    void silentStationTimesOut();
    void noHandleIsNotReachable();
};

void TestMyDoorBirdItem::initTestCase()
{
    // Must come before the first handle of the process.
    QCOMPARE(curl_global_init_mem(CURL_GLOBAL_DEFAULT, tryMalloc, std::free, tryRealloc, tryStrdup,
                                  tryCalloc),
             CURLE_OK);
}

void TestMyDoorBirdItem::mediaUrls_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audioReceive");
    QTest::addColumn<QString>("audioTransmit");
    QTest::newRow("ip, no users")
        << "192.168.1.5" << "ignored" << "" << ""
        << "rtsp://:@192.168.1.5:8557/mpeg/media.amp"
        << "http://:@192.168.1.5/bha-api/audio-receive.cgi"
        << "http://:@192.168.1.5/bha-api/audio-transmit.cgi";
    QTest::newRow("host only, account")
        << "" << "frontdoor" << "ghbxyz0001" << "Pa55"
        << "rtsp://ghbxyz0001:Pa55@frontdoor:8557/mpeg/media.amp"
        << "http://ghbxyz0001:Pa55@frontdoor/bha-api/audio-receive.cgi"
        << "http://ghbxyz0001:Pa55@frontdoor/bha-api/audio-transmit.cgi";
}

void TestMyDoorBirdItem::mediaUrls()
{
    QFETCH(QString, ip);
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    MyDoorBirdItem item;
    item.setIp(QHostAddress(ip));
    item.setHost(host);
    if (!user.isEmpty())
        item.addOrUpdateUser({user, password});
    QTEST(item.getVideoUrl(), "video");
    QTEST(item.getAudioReceiveUrl(), "audioReceive");
    QTEST(item.getAudioTransmitUrl(), "audioTransmit");
}

void TestMyDoorBirdItem::specialCredentialsStayInUserInfo()
{
    MyDoorBirdItem item;
    item.setIp(QHostAddress(QStringLiteral("192.168.1.5")));
    item.addOrUpdateUser({QStringLiteral("ad@m/x"), QString::fromUtf8(kPassword)});
    for (const QString &text : {item.getVideoUrl(), item.getAudioReceiveUrl()}) {
        const QUrl url(text, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.host(), QStringLiteral("192.168.1.5"));
        QCOMPARE(url.userName(), QStringLiteral("ad@m/x"));
        QCOMPARE(url.password(), QString::fromUtf8(kPassword));
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
    }
    QCOMPARE(QUrl(item.getVideoUrl()).path(), QStringLiteral("/mpeg/media.amp"));
}

void TestMyDoorBirdItem::getInfoWithBasicAuthentication()
{
    HttpPeer peer(stationHandler(kUser, kPassword, infoBody(QStringLiteral("DoorBird D2101V"))));
    MyDoorBirdItem item = stationAt(peer.address());
    const MyDoorBirdItem before = item;
    LogCapture cap;
    QCOMPARE(item.getInfo(), 0);
    QCOMPARE(item.getModel(), QStringLiteral("D2101V"));
    QCOMPARE(item.getMac(), QStringLiteral("1CCAE3AABBCC"));
    QCOMPARE(item.getFirmwareVersion(), QStringLiteral("000130 - 20231010"));
    QCOMPARE(item.getRelays(), (QStringList{QStringLiteral("1"), QStringLiteral("gate")}));
    QCOMPARE(item.getMaxButtonCount(), qint16(1));
    QCOMPARE(item.getButtons(), (MyDoorStationItem::ButtonHash{{QStringLiteral("101"), 0}}));
    // What the description does not give stays.
    QCOMPARE(item.getDoorStationType(), before.getDoorStationType());
    QCOMPARE(item.getHost(), before.getHost());
    QCOMPARE(item.getPort(), before.getPort());
    QCOMPARE(item.getUsers(), before.getUsers());

    const QList<HttpPeer::Request> requests = peer.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).target, QByteArray("/bha-api/info.cgi"));
    QVERIFY(!requests.at(0).head.contains(kUser));
    QVERIFY(cap.messages().isEmpty());
}

void TestMyDoorBirdItem::getInfoRefusedCredentials()
{
    HttpPeer peer(stationHandler(kUser, "other", infoBody(QStringLiteral("DoorBird D2101V"))));
    MyDoorBirdItem item = stationAt(peer.address());
    const MyDoorBirdItem before = item;
    LogCapture cap;
    QCOMPARE(item.getInfo(), -3);
    QVERIFY(item == before);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{QStringLiteral("HTTP status code = 401")});
    // The station answered: it is there, whatever it thinks of the account.
    QVERIFY(item.isReachable());
    for (const QString &line : cap.messages()) {
        QVERIFY(!line.contains(QString::fromUtf8(kPassword)));
        QVERIFY(!line.contains(QString::fromUtf8(kUser)));
    }
}

void TestMyDoorBirdItem::buttonsFromModel_data()
{
    using Buttons = MyDoorStationItem::ButtonHash;
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("maxButtons");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("warns");
    const Buttons kept{{QStringLiteral("kept"), 7}};
    QTest::newRow("D2101V") << "DoorBird D2101V" << "D2101V" << 1 << Buttons{{"101", 0}} << false;
    QTest::newRow("D1101V") << "DoorBird D1101V" << "D1101V" << 1 << Buttons{{"1", 0}} << false;
    QTest::newRow("D101 any case") << "doorbird d101s" << "D101S" << 1 << Buttons{{"1", 0}} << false;
    QTest::newRow("D1102V") << "DoorBird D1102V" << "D1102V" << 2
                            << Buttons{{"101", 0}, {"102", 1}} << false;
    QTest::newRow("suffix after dash") << "DoorBird D2102FV-EKEY" << "D2102FV-EKEY" << 2
                                       << Buttons{{"101", 0}, {"102", 1}} << false;
    QTest::newRow("D2106") << "DoorBird D2106" << "D2106" << 6
                           << Buttons{{"101", 0}, {"102", 1}, {"103", 2}, {"104", 3}, {"105", 4}, {"106", 5}}
                           << false;
    QTest::newRow("digits elsewhere") << "DoorBird ABCD1105" << "ABCD1105" << 100 << kept << false;
    QTest::newRow("unknown") << "DoorBird D1812" << "D1812" << -1 << kept << true;
}

void TestMyDoorBirdItem::buttonsFromModel()
{
    QFETCH(QString, deviceType);
    QFETCH(MyDoorStationItem::ButtonHash, buttons);
    QFETCH(bool, warns);
    MyDoorBirdItem item;
    item.setButtons({{QStringLiteral("kept"), 7}});
    LogCapture cap;
    item.applyInfo(infoBody(deviceType));
    QTEST(item.getModel(), "model");
    QTEST(int(item.getMaxButtonCount()), "maxButtons");
    QCOMPARE(item.getButtons(), buttons);
    const QStringList expected = warns
        ? QStringList{QStringLiteral("WARNING: unknown doorbird modelType ") + item.getModel()}
        : QStringList();
    QCOMPARE(cap.messages(QtWarningMsg), expected);
    // The rest of the description is stored either way.
    QCOMPARE(item.getFirmwareVersion(), QStringLiteral("000130 - 20231010"));
}

void TestMyDoorBirdItem::unusableDescriptionChangesNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << QByteArray("<html>");
    QTest::newRow("array") << QByteArray("[1,2]");
    QTest::newRow("no BHA") << QByteArray(R"({"bha":{"VERSION":[{"DEVICE-TYPE":"D2101V"}]}})");
    QTest::newRow("no VERSION") << QByteArray(R"({"BHA":{"RETURNCODE":"1"}})");
}

void TestMyDoorBirdItem::unusableDescriptionChangesNothing()
{
    QFETCH(QByteArray, body);
    MyDoorBirdItem item = stationAt(QStringLiteral("frontdoor"));
    item.setModel(QStringLiteral("D1101V"));
    const MyDoorBirdItem before = item;
    LogCapture cap;
    item.applyInfo(body);
    QVERIFY(item == before);
    QCOMPARE(cap.count(), 0);
}

void TestMyDoorBirdItem::requestPaths_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("relays");
    QTest::addColumn<int>("relayIndex");
    QTest::addColumn<QByteArray>("target");
    const QStringList two{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("open relay 1 of 2") << "open" << two << 1 << QByteArray("/bha-api/open-door.cgi?r=2");
    QTest::newRow("open index past relays") << "open" << two << 2 << QByteArray("/bha-api/open-door.cgi");
    QTest::newRow("open single relay") << "open" << QStringList{"1"} << 0 << QByteArray("/bha-api/open-door.cgi");
    QTest::newRow("open relay name with delimiters")
        << "open" << QStringList{QStringLiteral("1"), QStringLiteral("a&b=c#d%e f")} << 1
        << QByteArray("/bha-api/open-door.cgi?r=a%26b%3Dc%23d%25e%20f");
    QTest::newRow("light") << "light" << two << 0 << QByteArray("/bha-api/light-on.cgi");
    QTest::newRow("restart") << "restart" << two << 0 << QByteArray("/bha-api/restart.cgi");
}

void TestMyDoorBirdItem::requestPaths()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, relays);
    QFETCH(int, relayIndex);
    QFETCH(QByteArray, target);
    HttpPeer peer(stationHandler(kUser, kPassword, QByteArray()));
    MyDoorBirdItem item = stationAt(peer.address());
    item.setRelays(relays);
    int result = 1;
    if (operation == QLatin1String("open"))
        result = item.openDoor(quint16(relayIndex));
    else if (operation == QLatin1String("light"))
        result = item.lightOn();
    else
        result = item.restart();
    QCOMPARE(result, 0);
    QCOMPARE(peer.requests().size(), 1);
    QCOMPARE(peer.requests().at(0).target, target);
    QCOMPARE(peer.requests().at(0).authorization, "Basic " + (kUser + ':' + kPassword).toBase64());
}

void TestMyDoorBirdItem::isDoorBird()
{
    HttpPeer station(stationHandler(kUser, kPassword, QByteArray()));
    HttpPeer other([](const HttpPeer::Request &) {
        HttpPeer::Reply reply;
        reply.body = "<html>router</html>";
        return reply;
    });
    HttpPeer missing([](const HttpPeer::Request &) {
        HttpPeer::Reply reply;
        reply.status = 404;
        reply.body = "DoorBird";
        return reply;
    });
    LogCapture cap;
    QVERIFY(MyDoorBirdItem::isDoorBird(station.address()));
    QVERIFY(cap.contains(QStringLiteral("Target device with Ip: %1 is a DoorBird").arg(station.address())));
    QVERIFY(!MyDoorBirdItem::isDoorBird(other.address()));
    QVERIFY(cap.contains(QStringLiteral("Target device with Ip: %1 is Not a DoorBird").arg(other.address())));
    QVERIFY(!MyDoorBirdItem::isDoorBird(missing.address()));
    QCOMPARE(station.requests().value(0).target, QByteArray("/"));
    QVERIFY(station.requests().value(0).authorization.isEmpty());
}

void TestMyDoorBirdItem::redirectIsNotFollowed()
{
    HttpPeer peer([](const HttpPeer::Request &) {
        HttpPeer::Reply reply;
        reply.status = 302;
        reply.headers = "Location: /bha-api/elsewhere.cgi\r\n";
        return reply;
    });
    MyDoorBirdItem item = stationAt(peer.address());
    LogCapture cap;
    QCOMPARE(item.lightOn(), -3);
    QVERIFY(cap.contains(QStringLiteral("HTTP status code = 302")));
    QTest::qWait(200);
    QCOMPARE(peer.requests().size(), 1);
}

void TestMyDoorBirdItem::oversizedAnswerIsCutOff()
{
    HttpPeer peer([](const HttpPeer::Request &) {
        HttpPeer::Reply reply;
        reply.body = QByteArray(int(MyDoorBirdItem::kMaxBodyBytes) + 1, 'x');
        return reply;
    });
    QByteArray header, body;
    LogCapture cap;
    QCOMPARE(MyDoorBirdItem::requestFunction(QStringLiteral("http://%1/").arg(peer.address()),
                                             QString(), header, body),
             -2);
    QVERIFY(body.size() <= MyDoorBirdItem::kMaxBodyBytes);
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
    QVERIFY(cap.messages(QtWarningMsg).at(0).startsWith(QStringLiteral("request failed: ")));
}

void TestMyDoorBirdItem::onlyHttpIsFetched()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("secret");
    file.flush();
    QByteArray header, body;
    LogCapture cap;
    QCOMPARE(MyDoorBirdItem::requestFunction(QUrl::fromLocalFile(file.fileName()).toString(),
                                             QString(), header, body),
             -2);
    QVERIFY(body.isEmpty());
    QVERIFY(cap.contains(QStringLiteral("request failed: ")
                         + QString::fromUtf8(curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL))));
}

void TestMyDoorBirdItem::addressCannotChangeTarget_data()
{
    // %1 is the peer's address.
    QTest::addColumn<QString>("pattern");
    QTest::newRow("path") << "%1/other";
    QTest::newRow("user info after") << "%1@127.0.0.2";
    QTest::newRow("user info before") << "x@%1";
    QTest::newRow("query") << "%1?a=b";
    QTest::newRow("fragment") << "%1#x";
    QTest::newRow("port out of range") << "127.0.0.1:99999";
}

void TestMyDoorBirdItem::addressCannotChangeTarget()
{
    QFETCH(QString, pattern);
    HttpPeer peer(stationHandler(kUser, kPassword, infoBody(QStringLiteral("DoorBird D2101V"))));
    MyDoorBirdItem item = stationAt(pattern.contains(QLatin1String("%1")) ? pattern.arg(peer.address()) : pattern);
    const MyDoorBirdItem before = item;
    LogCapture cap;
    QCOMPARE(item.getInfo(), -2);
    QVERIFY(item == before);
    QVERIFY(item.getVideoUrl().isEmpty());
    QTest::qWait(100);
    QVERIFY(peer.requests().isEmpty());
}

void TestMyDoorBirdItem::silentStationTimesOut()
{
    HttpPeer peer([](const HttpPeer::Request &) {
        HttpPeer::Reply reply;
        reply.silent = true;
        return reply;
    });
    MyDoorBirdItem item = stationAt(peer.address());
    const MyDoorBirdItem before = item;
    LogCapture cap;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(item.getInfo(), -2);
    QVERIFY2(timer.elapsed() >= 2900 && timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(item == before);
    QCOMPARE(cap.messages(QtWarningMsg),
             QStringList{QStringLiteral("request failed: ")
                         + QString::fromUtf8(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT))});
    QVERIFY(!item.isReachable());
    for (const QString &line : cap.messages())
        QVERIFY(!line.contains(QString::fromUtf8(kPassword)));
}

void TestMyDoorBirdItem::noHandleIsNotReachable()
{
    HttpPeer peer(stationHandler(kUser, kPassword, QByteArray()));
    MyDoorBirdItem item = stationAt(peer.address());
    LogCapture cap;
    g_failAllocations = true;
    const bool reachable = item.isReachable();
    QByteArray header, body;
    const int result = MyDoorBirdItem::requestFunction(QStringLiteral("http://%1/").arg(peer.address()),
                                                       QString(), header, body);
    g_failAllocations = false;
    QCOMPARE(result, -1);
    QVERIFY(!reachable);
    QVERIFY(cap.contains(QStringLiteral("Error during initialization of curl")));
    QVERIFY(peer.requests().isEmpty());
    QVERIFY(item.isReachable());
}

QTEST_GUILESS_MAIN(TestMyDoorBirdItem)
#include "tst_mydoorbirditem.moc"
