#include <QtTest>

#include "ModuleObj/qdimmodule.h"
#include "enginetestfixture.h"
#include "myoifmanager.h"
#include "simcertificates.h"

// The engine on a secure WebSocket session: the session time-out it gives
// the master, and module status arriving as serialised objects.
class TestEngineWss : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openingSetsTimeoutAndKeepAlive();
    void statusObjectReachesTheInstallation();

private:
    bool open(EngineFixture &f);
    SimCertificates m_certs;
};

void TestEngineWss::initTestCase()
{
    QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
    MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
}

bool TestEngineWss::open(EngineFixture &f)
{
    f.master().setLoginMode(MasterSimulator::LoginNone);
    if (!f.master().startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()))
        return false;
    if (!f.engine().connectPort(QStringLiteral("wss://127.0.0.1:%1").arg(f.master().webSocketPort())))
        return false;
    return QTest::qWaitFor(
        [&] { return f.engine().getOhuvPort()->getSessionState() == MyOvFtdi::SessionOpened; }, 10000);
}

void TestEngineWss::openingSetsTimeoutAndKeepAlive()
{
    EngineFixture f;
    int helloWhenOpened = -1;
    QObject::connect(&f.engine(), &MyTreatComPc::connectStateChanged,
                     [&](bool, MyOvFtdi::SessionState state, const QString &) {
                         if (state == MyOvFtdi::SessionOpened)
                             helloWhenOpened = f.engine().getOhuvPort()->getHelloInterval();
                     });
    QVERIFY(open(f));
    // the time-out went out and the keep-alive changed before the window heard
    QCOMPARE(helloWhenOpened, 5);
    QTRY_COMPARE(f.master().sessionTimeout(), 180);
    QCOMPARE(int(f.engine().getPcComType()), 2);
}

void TestEngineWss::statusObjectReachesTheInstallation()
{
    EngineFixture f;
    MyOifManager oif;
    auto *dimmer = new QDimModule(0x09000010, QVersionNumber(40));
    oif.addModule(dimmer);
    f.engine().setOif(&oif);
    QVERIFY(open(f));
    QSignalSpy changed(&oif, SIGNAL(moduleStatusChanged(QSharedPointer<MyStatusData>, bool)));
    MyStatusData status;
    status.setStatusType(0);
    status.setAddress(dimmer->getSerial());
    status.setValueList({{0, QVariant(int(50))}});
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << status;
    }
    f.master().sendObject(QStringLiteral("NotAStatus"), payload);
    f.master().sendObject(QStringLiteral("MyStatusData"), payload);
    QTRY_COMPARE(changed.size(), 1);
    // without an installation the status is dropped
    f.engine().clearOif();
    status.setValueList({{0, QVariant(int(60))}});
    payload.clear();
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << status;
    }
    f.master().sendObject(QStringLiteral("MyStatusData"), payload);
    QTest::qWait(200);
    QCOMPARE(changed.size(), 1);
}

QTEST_GUILESS_MAIN(TestEngineWss)
#include "tst_enginewss.moc"
