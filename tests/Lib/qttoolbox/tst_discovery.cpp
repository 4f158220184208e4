#include "bonjourservicebrowser.h"
#include "bonjourserviceresolver.h"
#include "dnssdapi.h"
#include "logcapture.h"
#include "mastersimulator.h"
#include "myovftdi.h"
#include "simcertificates.h"
#include "simdiscoveryresponder.h"
#include "simnetns.h"

#include <QtTest>

namespace {

// Discovery narrowed to nothing on the network: no interface matches, so
// only the DNS-SD part (a stand-in library) can find anything.
MyOvFtdi::DiscoveryParams offlineParams()
{
    MyOvFtdi::DiscoveryParams p;
    p.interfaceNames = QStringList{QStringLiteral("no-such-interface")};
    p.broadcastWindowMs = 50;
    p.windowMs = 50;
    return p;
}

} // namespace

class TestDiscovery : public QObject {
    Q_OBJECT

private slots:
    void init() { DnsSdApi::setLibraryName(QStringLiteral(FAKE_DNSSD_PATH)); }
    void cleanupTestCase() { DnsSdApi::setLibraryName(QString()); }

    void iAmReplies_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("serial");
        QTest::newRow("full") << "10.0.0.5" << "INFO:I AM A OHUV03-1-0-17481-53000001:INFO" << true
                              << "wss://10.0.0.5:17481" << int(MyOvComDevice::MODOHUV03) << 0x53000001u;
        QTest::newRow("four fields") << "10.0.0.5" << "INFO:I AM A OJYW01-a-b-17483:INFO" << true
                                     << "wss://10.0.0.5:17483" << int(MyOvComDevice::MODOJYW01) << 0u;
        QTest::newRow("lower case, spaces") << "10.0.0.5" << "INFO:i am  a ohuv02-1-0-9000-ff:INFO" << true
                                            << "wss://10.0.0.5:9000" << int(MyOvComDevice::MODOHUV02) << 0xFFu;
        QTest::newRow("ipv6 sender") << "fe80::1" << "INFO:I AM A OHUV04-1-0-17481-1:INFO" << true
                                     << "wss://[fe80::1]:17481" << int(MyOvComDevice::MODOHUV04) << 1u;
        QTest::newRow("other model") << "10.0.0.5" << "INFO:I AM A OKVO05-1-0-17481-1:INFO" << false << QString()
                                     << 0 << 0u;
        QTest::newRow("too short") << "10.0.0.5" << "INFO:I AM A OHUV03-1-0:INFO" << false << QString() << 0 << 0u;
    }
    void iAmReplies()
    {
        QFETCH(QString, sender);
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        QFETCH(QString, url);
        QFETCH(int, type);
        QFETCH(quint32, serial);
        LogCapture log;
        MyOvComDevice d;
        QCOMPARE(MyOvFtdi::processMcgIamReply(d, QHostAddress(sender), reply), ok);
        if (QTest::currentDataTag() == QLatin1String("too short"))
            QVERIFY(log.containsPart("Reply too short, abort"));
        if (!ok)
            return;
        QCOMPARE(d.getUrl(false).toString(), url);
        QCOMPARE(int(d.getModType()), type);
        QCOMPARE(d.getSerial(), serial);
    }

    void ssdpReplies_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("serial");
        QTest::newRow("model and uuid") << QStringList{"HTTP/1.1 200 OK", "ST: upnp:rootdevice",
                                                       "Location: http://10.0.0.5/desc/OHUV03.xml",
                                                       "USN: uuid:12345678-0000-1000-8000-000000000001::x"}
                                        << true << int(MyOvComDevice::MODOHUV03) << 0x12345678u;
        QTest::newRow("path ends in slash") << QStringList{"Location: http://10.0.0.5/desc/.xml/",
                                                           "USN: uuid:12345678-0"}
                                            << false << 0 << 0u;
        QTest::newRow("slash stops the scan") << QStringList{"Location: http://10.0.0.5/.xml",
                                                             "Location: http://10.0.0.5/desc/OHUV03.xml"}
                                              << true << int(MyOvComDevice::MODOHUV03) << 0u;
        QTest::newRow("unknown model") << QStringList{"Location: http://10.0.0.5/d/OKVO05.xml"} << false << 0 << 0u;
    }
    void ssdpReplies()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, ok);
        QFETCH(int, type);
        QFETCH(quint32, serial);
        MyOvComDevice d;
        QCOMPARE(MyOvFtdi::processSsdpReply(d, QHostAddress(QStringLiteral("10.0.0.5")), lines), ok);
        if (!ok)
            return;
        QCOMPARE(d.getUrl(false).toString(), QStringLiteral("wss://10.0.0.5:17483"));
        QCOMPARE(int(d.getModType()), type);
        QCOMPARE(d.getSerial(), serial);
    }

    void ssdpRequest()
    {
        const QByteArray r = MyOvFtdi::ssdpSearchRequest(true, 1900, "maker-example");
        QCOMPARE(r, QByteArray("M-SEARCH * HTTP/1.1\r\nHost: [ff02::c]:1900\r\nMan: \"ssdp:discover\"\r\n"
                               "ST: urn:maker-example:device:Module:1\r\nMX: 3\r\n"
                               "User-Agent: Brisalto GSSDP/1.0.2\r\n\r\n"));
    }

    void resolvedAddressChoice_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("ipv4 after loopback and link-local")
            << QStringList{"127.0.0.1", "fe80::1%1", "192.168.1.20"} << "192.168.1.20";
        QTest::newRow("only link-local") << QStringList{"fe80::1%1"} << "";
        QTest::newRow("scoped global ipv6") << QStringList{"::1", "2001:db8::5%2"} << "2001:db8::5%2";
        QTest::newRow("none") << QStringList{} << "";
    }
    void resolvedAddressChoice()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, chosen);
        QList<QHostAddress> list;
        for (const QString &a : addresses)
            list << QHostAddress(a);
        const QHostAddress picked = MyOvFtdi::pickResolvedAddress(list);
        QCOMPARE(picked.isNull() ? QString() : picked.toString(), chosen);
        // The URL host is the address without its scope suffix.
        if (!chosen.isEmpty())
            QVERIFY(!picked.toString().section('%', 0, 0).contains('%'));
    }

    void noFlagsNoSearch()
    {
        QCOMPARE(MyOvFtdi::searchPort(MyOvFtdi::SearchFlags(), offlineParams()).size(), 0);
    }

    void dnsSdHarvest()
    {
        qputenv("FAKE_DNSSD_RECORDS", "OHUV03-258|_orvantabus._tcp|local.;"
                                      "OKVO05-1|_orvantabus._tcp|local.;"
                                      "ojyw01|_orvanta._tcp|local.;"
                                      "OHUV04-1-2|_orvanta._tcp|local.;"
                                      "|_orvanta._tcp|local.");
        const QList<MyOvComDevice> found = MyOvFtdi::searchPort(MyOvFtdi::SearchEthernet, offlineParams());
        QCOMPARE(found.size(), 3);
        QCOMPARE(found.at(0).getModType(), MyOvComDevice::MODOHUV03);
        QCOMPARE(found.at(0).getSerial(), (83u << 24) | 258u);
        const QUrl url = found.at(0).getUrl(false);
        QCOMPARE(url.host(), QStringLiteral("ohuv03-258.local."));
        QCOMPARE(url.port(), 17483);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("registeredType")), QStringLiteral("_orvantabus._tcp"));
        QCOMPARE(found.at(1).getModType(), MyOvComDevice::MODOJYW01);
        QCOMPARE(found.at(1).getSerial(), 0u);
        QCOMPARE(found.at(2).getModType(), MyOvComDevice::MODOHUV04);
        QCOMPARE(found.at(2).getSerial(), 0u); // three parts: no serial
        qunsetenv("FAKE_DNSSD_RECORDS");
    }

    void browseResultsAddAndRemove()
    {
        qputenv("FAKE_DNSSD_RECORDS", "a|_t._tcp|local.;a|_t._tcp|local.;b|_t._tcp|local.");
        BonjourServiceBrowser browser;
        QSignalSpy changed(&browser, &BonjourServiceBrowser::currentBonjourRecordsChanged);
        browser.startBrowsing(QStringLiteral("_t._tcp"));
        // One batch, one signal; the repeated record is listed once.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(browser.records().size(), 2);
        qunsetenv("FAKE_DNSSD_RECORDS");
    }

    void missingLibrary()
    {
        DnsSdApi::setLibraryName(QStringLiteral("/nonexistent/libnothing.so"));
        BonjourServiceBrowser browser;
        QSignalSpy errors(&browser, &BonjourServiceBrowser::error);
        browser.startBrowsing(QStringLiteral("_orvanta._tcp"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().value<DNSServiceErrorType>(), DnsSdApi::kServiceNotRunning);
        QCOMPARE(DnsSdApi::refSockFD(nullptr), -1);
        BonjourServiceResolver resolver(nullptr);
        QSignalSpy rerrors(&resolver, &BonjourServiceResolver::error);
        resolver.resolveBonjourRecord(BonjourRecord(QStringLiteral("x"), QStringLiteral("_t._tcp"), QStringLiteral("local.")));
        QCOMPARE(rerrors.count(), 1);
        QVERIFY(!resolver.isResolving());
    }

    // A service that fails every read (it went away, its socket stays
    // readable) ends the resolve once: one error, and the resolver is free.
    void resolveEndsOnAFailedRead()
    {
        qputenv("FAKE_DNSSD_PROCESS_ERROR", "-65563");
        BonjourServiceResolver resolver(nullptr);
        QSignalSpy errors(&resolver, &BonjourServiceResolver::error);
        resolver.resolveBonjourRecord(BonjourRecord(QStringLiteral("x"), QStringLiteral("_t._tcp"), QStringLiteral("local.")));
        QTRY_COMPARE(errors.count(), 1);
        QTest::qWait(200);
        qunsetenv("FAKE_DNSSD_PROCESS_ERROR");
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().value<DNSServiceErrorType>(), DnsSdApi::kServiceNotRunning);
        QVERIFY(!resolver.isResolving());
    }

    // A daemon that fails right after its answer: the answer is the
    // resolve's outcome and the failure none of it; the resolver is idle
    // when the result is told, so a receiver that starts the next resolve
    // from it is taken, and that one is resolved in turn.
    void resolveAnsweredThenTheDaemonFails()
    {
        struct Env {
            Env()
            {
                qputenv("FAKE_DNSSD_RESOLVE", "one=192.0.2.1|1111;two=192.0.2.2|2222");
                qputenv("FAKE_DNSSD_FAIL_AFTER_ANSWER", "-65563");
            }
            ~Env()
            {
                qunsetenv("FAKE_DNSSD_RESOLVE");
                qunsetenv("FAKE_DNSSD_FAIL_AFTER_ANSWER");
            }
        } env;
        LogCapture log;
        BonjourServiceResolver resolver(nullptr);
        QSignalSpy errors(&resolver, &BonjourServiceResolver::error);
        QStringList results;
        connect(&resolver, &BonjourServiceResolver::bonjourRecordResolved, this,
                [&](const QHostInfo &info, int port) {
                    const QString address = info.addresses().isEmpty() ? QString() : info.addresses().first().toString();
                    results << QStringLiteral("%1:%2%3").arg(address).arg(port).arg(resolver.isResolving() ? " busy" : "");
                    if (results.size() == 1) {
                        resolver.resolveBonjourRecord(
                            BonjourRecord(QStringLiteral("two"), QStringLiteral("_t._tcp"), QStringLiteral("local.")));
                        QVERIFY(resolver.isResolving());
                    }
                });
        resolver.resolveBonjourRecord(
            BonjourRecord(QStringLiteral("one"), QStringLiteral("_t._tcp"), QStringLiteral("local.")));
        QTRY_COMPARE(results.size(), 2);
        QCOMPARE(results, (QStringList{QStringLiteral("192.0.2.1:1111"), QStringLiteral("192.0.2.2:2222")}));
        QCOMPARE(errors.count(), 0);
        QVERIFY(!resolver.isResolving());
        QVERIFY(!log.containsPart("resolve in process, aborting"));
    }

    // A name still being resolved when its link ends, or when the link goes
    // to another service, is given up: its answer opens nothing, and the
    // next service is resolved itself.
    void resolveGivenUpWithItsLink_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("disconnected") << false;
        QTest::newRow("another service") << true;
    }
    void resolveGivenUpWithItsLink()
    {
        QFETCH(bool, another);
        qputenv("FAKE_DNSSD_RESOLVE", "OHUV03-1=192.0.2.1|1111;OHUV03-2=192.0.2.2|2222");
        const QString url = QStringLiteral("wss://%1.local.:17483?serviceName=%1&replyDomain=local."
                                           "&registeredType=_orvantabus._tcp");
        QStringList messages;
        LogCapture log;
        {
            MyOvFtdi link;
            connect(&link, &MyOvFtdi::connectStateChanged, this,
                    [&messages](bool, MyOvFtdi::SessionState, const QString &m) { messages << m; });
            QVERIFY(link.connectPortUrl(url.arg(QStringLiteral("OHUV03-1"))));
            if (another) {
                QVERIFY(link.connectPortUrl(url.arg(QStringLiteral("OHUV03-2"))));
                QTRY_VERIFY_WITH_TIMEOUT(!messages.filter(QStringLiteral("Connecting to")).isEmpty(), 5000);
                QVERIFY2(messages.filter(QStringLiteral("Connecting to"))
                             .first()
                             .startsWith(QStringLiteral("Connecting to wss://192.0.2.2:2222?serviceName=OHUV03-2&")),
                         qPrintable(messages.join('|')));
            } else {
                link.disconnectPort(QString());
                QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
            }
            QTest::qWait(300);
            QCOMPARE(messages.filter(QStringLiteral("192.0.2.1")), QStringList());
            QVERIFY(!log.containsPart("resolve in process, aborting"));
            if (!another) {
                QCOMPARE(link.getSessionState(), MyOvFtdi::SessionClosed);
                QCOMPARE(messages.last(), QString());
            }
            link.disconnectPort(QString());
        }
        qunsetenv("FAKE_DNSSD_RESOLVE");
    }

    void sessionOnResolvedService_data()
    {
        QTest::addColumn<bool>("resolves");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("resolved") << true << "wss";
        QTest::newRow("resolve error, fallback") << false << "wss";
        QTest::newRow("ws is refused") << true << "ws";
    }
    void sessionOnResolvedService()
    {
        QFETCH(bool, resolves);
        QFETCH(QString, scheme);
        // A resolved address is used only when it is not loopback, so the
        // master the name resolves to listens on a namespace's own address.
        QScopedPointer<SimNetns> ns;
        QHostAddress masterAddress(QHostAddress::LocalHost);
        if (resolves && scheme == QLatin1String("wss")) {
            QString why;
            if (!SimNetns::available(&why))
                QSKIP(qPrintable(why));
            ns.reset(new SimNetns);
            QVERIFY(ns->create());
            QVERIFY(SimNetns::enter(ns->programNs()));
            masterAddress = QHostAddress(ns->programAddress());
        }
        SimCertificates certs;
        QVERIFY(certs.generate());
        MyOvFtdi::setCaCertificates({certs.caCertificate()});
        QStringList messages;
        {
            MasterSimulator sim;
            sim.setLoginMode(MasterSimulator::LoginNone);
            QVERIFY(sim.startWebSocket(true, certs.serverCertificate(), certs.serverKey(), masterAddress));
            qputenv("FAKE_DNSSD_RESOLVE", resolves ? masterAddress.toString().toLatin1() + '|'
                                                         + QByteArray::number(sim.webSocketPort())
                                                   : QByteArray("error|-65563"));
            MyOvFtdi link;
            connect(&link, &MyOvFtdi::connectStateChanged, this,
                    [&messages](bool, MyOvFtdi::SessionState, const QString &m) { messages << m; });
            const QString url = QStringLiteral("%1://OHUV03-1.local.:17483?serviceName=OHUV03-1&replyDomain=local."
                                               "&registeredType=_orvantabus._tcp")
                                    .arg(scheme);
            QVERIFY(link.connectPortUrl(url));
            QVERIFY(messages.contains(QStringLiteral("Resolving ZeroConf URL : OHUV03-1.local.._orvantabus._tcp\r\n")));
            if (scheme == QLatin1String("ws")) {
                QTRY_COMPARE_WITH_TIMEOUT(link.getSessionError(), MyOvFtdi::SessionResolveError, 5000);
                QVERIFY(messages.join('|').contains("Only wss:\\ scheme is handled with ZeroConf/Bonjour URL"));
            } else if (resolves) {
                QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
                QVERIFY2(messages.join('|').contains(QStringLiteral("Connecting to wss://%1:%2?")
                                                         .arg(masterAddress.toString())
                                                         .arg(sim.webSocketPort())),
                         qPrintable(messages.join('|')));
                link.disconnectPort(QString());
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(messages.join('|').contains("(fallback)"), 5000);
                // A second connection resolves again: the resolver is idle.
                QVERIFY(link.connectPortUrl(url));
                QTRY_COMPARE_WITH_TIMEOUT(messages.filter("(fallback)").size(), 2, 5000);
                link.disconnectPort(QString());
            }
        }
        qunsetenv("FAKE_DNSSD_RESOLVE");
        if (ns)
            QVERIFY(SimNetns::leave());
    }

    void discoveryInsideNamespace()
    {
        QString why;
        if (!SimNetns::available(&why))
            QSKIP(qPrintable(why));
        qunsetenv("FAKE_DNSSD_RECORDS");
        SimNetns ns;
        QVERIFY(ns.create());
        SimDiscoveryResponder *responder = nullptr;
        bool started = false;
        SimNsThread master(ns.masterNs(), [&] {
            SimDiscoveryResponder::Identity id;
            id.model = QStringLiteral("OHUV03");
            id.serial = 0x53000001;
            responder = new SimDiscoveryResponder(ns.masterIf(), id);
            started = responder->start();
        }, [&] { delete responder; });
        master.start();
        QVERIFY(master.waitReady());
        QVERIFY(started);

        QVERIFY(SimNetns::enter(ns.programNs()));
        MyOvFtdi::DiscoveryParams params;
        params.broadcastWindowMs = 1500;
        params.windowMs = 1500;
        params.useDnsSd = false;
        LogCapture log;
        const QList<MyOvComDevice> found = MyOvFtdi::searchPort(MyOvFtdi::SearchEthernet, params);
        QVERIFY(SimNetns::leave());
        int requests[3] = {};
        QMetaObject::invokeMethod(responder, [&] {
            requests[0] = responder->broadcastRequests();
            requests[1] = responder->multicastRequests();
            requests[2] = responder->ssdpRequests();
        }, Qt::BlockingQueuedConnection);
        master.quit();
        master.wait();

        const QString host = ns.masterAddress();
        QStringList seen;
        for (const MyOvComDevice &d : found)
            seen << d.getUrl(false).toString();
        QVERIFY2(found.size() == 2, qPrintable(QStringLiteral("found %1; requests %2/%3/%4")
                                                   .arg(seen.join(','))
                                                   .arg(requests[0])
                                                   .arg(requests[1])
                                                   .arg(requests[2])));
        // Broadcast first; the multicast answer is the same device.
        QCOMPARE(found.at(0).getUrl(false).toString(), QStringLiteral("wss://%1:17481").arg(host));
        QCOMPARE(found.at(0).getSerial(), 0x53000001u);
        QCOMPARE(found.at(0).getModType(), MyOvComDevice::MODOHUV03);
        QVERIFY(log.containsPart("Duplicates detected. Ignore"));
        QVERIFY(log.containsPart("Multicast IPv4 Rxd:"));
        // SSDP names the modules' port.
        QCOMPARE(found.at(1).getUrl(false).toString(), QStringLiteral("wss://%1:17483").arg(host));
        QCOMPARE(found.at(1).getSerial(), 0x53000001u);
    }
};

QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
