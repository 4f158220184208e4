#include <QtTest>

#include "ModuleObj/qdimmodule.h"
#include "badbus.h"
#include "enginetestfixture.h"
#include "myoifmanager.h"
#include "simcertificates.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;

// The engine on a secure WebSocket session: the session time-out it gives
// the master, module status arriving as serialised objects, and writes
// answered however the socket's own keep-alive fares.
class TestEngineWss : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openingSetsTimeoutAndKeepAlive();
    void statusObjectReachesTheInstallation();
    void writesGoOnceWhateverTheKeepAlive_data();
    void writesGoOnceWhateverTheKeepAlive();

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
    auto *dimmer = QBaseModule::make<QDimModule>(0x09000010, QVersionNumber(40));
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

void TestEngineWss::writesGoOnceWhateverTheKeepAlive_data()
{
    QTest::addColumn<BadBusFault>("fault");
    QTest::newRow("one keep-alive answer late") << BadBusFault::LateKeepAlive;
    QTest::newRow("answers sooner than the smallest ping") << BadBusFault::QuickerThanKeepAlive;
}

// A chain of memory writes after the session's first keep-alive, each sent
// on the acknowledgement of the one before: the master's acknowledgements
// come as quick as ever, or quicker than the socket answers its keep-alive,
// and each is its own write's; none goes twice.
void TestEngineWss::writesGoOnceWhateverTheKeepAlive()
{
    QFETCH(BadBusFault, fault);
    EngineFixture f;
    f.addSimModule(0x09000010, 40);
    LocalModule<QDimModule> moduleHeld(0x09000010, QVersionNumber(40));
    QDimModule &module = *moduleHeld;
    applyBadBusFault(f.master(), fault);
    QVERIFY(open(f));
    QVERIFY(QTest::qWaitFor([&] { return f.master().helloCount() >= 1; }, 15000));
    // whatever goes with the keep-alive has come back
    QTest::qWait(200);
    constexpr int kWrites = 6;
    QList<MyFrameDec> sent;
    int done = 0;
    bool failed = false;
    const std::function<void()> sendNext = [&] {
        MyFrameDec frame;
        const int n = sent.size();
        const QByteArray data = QByteArray::fromHex("0000") + char(16 * n) + QByteArray::fromHex("0001") + char(n);
        QCOMPARE(f.engine().sendFrameToModule(E::COWRITEMEM, &module, data, f.engine().getRetryDefault(), frame),
                 MyTreatComPc::NoError);
        sent << frame;
    };
    QObject::connect(&f.engine(), &MyTreatComPc::newFrameReceived, [&](const MyFrameDec &answer) {
        if (answer.getCommand() != E::COACKN)
            return;
        if (++done < kWrites)
            QMetaObject::invokeMethod(&f.engine(), sendNext, Qt::QueuedConnection);
    });
    QObject::connect(&f.engine(), &MyTreatComPc::errorSendFrame,
                     [&](MyTreatComPc::ComError, const MyFrameDec &) { failed = true; });
    sendNext();
    QVERIFY(QTest::qWaitFor([&] { return done >= kWrites || failed; }, 60000));
    QVERIFY(!failed);
    QCOMPARE(done, kWrites);
    QCOMPARE(framesWrittenAgainOnACleanLink(f.master(), fault), 0);
}

QTEST_GUILESS_MAIN(TestEngineWss)
#include "tst_enginewss.moc"
