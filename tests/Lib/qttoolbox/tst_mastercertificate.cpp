// A program built with the CA of its masters (the build setting
// BRISALTO_MASTER_CA, here a CA the test build made) trusts a master whose
// certificate that CA signed, and refuses one of another CA.
#include "logcapture.h"
#include "mastersimulator.h"
#include "myovftdi.h"
#include "simcertificates.h"

#include <QtTest>

namespace {

const QString kUser = QStringLiteral("installer");
const QString kPassword = QStringLiteral("Ca-Pw-5512");

QString wssUrl(quint16 port)
{
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setUserName(kUser);
    url.setPassword(kPassword);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

class TestMasterCertificate : public QObject {
    Q_OBJECT

private:
    SimCertificates m_ofBuildCa;
    SimCertificates m_ofOtherCa;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_ofBuildCa.generateSignedBy(QStringLiteral(BRISALTO_TEST_MASTER_CA "/ca.crt"),
                                              QStringLiteral(BRISALTO_TEST_MASTER_CA "/ca.key")),
                 qPrintable(m_ofBuildCa.errorString()));
        QVERIFY2(m_ofOtherCa.generate(QStringLiteral("Another CA")), qPrintable(m_ofOtherCa.errorString()));
    }

    // The compiled-in CA is the one the build was given, nothing else.
    void theBuildsCaIsTheOnlyOne()
    {
        QVERIFY(!MyOvFtdi::masterCaIsPlaceholder());
        QCOMPARE(MyOvFtdi::caCertificates(), QList<QSslCertificate>{m_ofBuildCa.caCertificate()});
        // what a refused master's box names: the CA's subject and validity
        const QSslCertificate ca = m_ofBuildCa.caCertificate();
        QCOMPARE(MyOvFtdi::masterCaDescriptions(),
                 QStringList{QStringLiteral("\"Test build masters CA\", valid from %1 to %2")
                                 .arg(ca.effectiveDate().toUTC().date().toString(Qt::ISODate),
                                      ca.expiryDate().toUTC().date().toString(Qt::ISODate))});
    }

    void masterOfTheBuildsCaOnly_data()
    {
        QTest::addColumn<bool>("ofBuildCa");
        QTest::newRow("certificate of the build's CA") << true;
        QTest::newRow("certificate of another CA") << false;
    }
    void masterOfTheBuildsCaOnly()
    {
        QFETCH(bool, ofBuildCa);
        const SimCertificates &certs = ofBuildCa ? m_ofBuildCa : m_ofOtherCa;
        MasterSimulator sim;
        sim.setLoginMode(MasterSimulator::LoginSalted);
        sim.addAccount(kUser, kPassword, QStringLiteral("c0ffee"));
        QVERIFY(sim.startWebSocket(true, certs.serverCertificate(), certs.serverKey()));
        LogCapture log;
        MyOvFtdi link;
        QVERIFY(link.connectPortUrl(wssUrl(sim.webSocketPort())));
        if (ofBuildCa) {
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionOpened, 10000);
            QVERIFY(link.isConnected());
            QCOMPARE(sim.receivedTexts().value(0), QStringLiteral("REQUESTSALT@") + kUser);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionError(), MyOvFtdi::SessionTlsError, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(link.getSessionState(), MyOvFtdi::SessionClosed, 5000);
            QVERIFY(!link.isConnected());
            QCOMPARE(sim.receivedTexts(), QStringList());
            // A build given its masters' CA has nothing to say about it.
            QVERIFY(!log.containsPart("CA was not given at build time"));
        }
        link.disconnectPort(QString());
    }
};

QTEST_MAIN(TestMasterCertificate)
#include "tst_mastercertificate.moc"
