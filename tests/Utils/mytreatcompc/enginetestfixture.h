#ifndef ENGINETESTFIXTURE_H
#define ENGINETESTFIXTURE_H

#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "mytreatcompc.h"
#include "qinisettings.h"
#include "simbusmodule.h"
#include "mastersimulator.h"

// The engine with one seam: the n-th frame it sends fails as a send on a
// dropped link does, whatever the link's real state.
class FlakyEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    int failSendNumber = 0; // 0: never
    int sends = 0;
    ComError sendNumbered(const MyFrameDec &frame, retryParams params) override
    {
        if (++sends == failSendNumber) {
            reportComError(ErrorTaskComFail, frame);
            return ErrorTaskComFail;
        }
        return MyTreatComPc::sendNumbered(frame, params);
    }
};

// An engine with its own settings and documents folder, connected over a UDP
// session to the master simulator on 127.0.0.1. The status group joins on
// loopback only.
class EngineFixture {
public:
    EngineFixture()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toLocal8Bit());
        MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
        m_settings.reset(new QIniSettings);
        m_engine.reset(new FlakyEngine(m_settings.data()));
    }
    ~EngineFixture()
    {
        m_engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void destroyEngine()
    {
        m_engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Destroys the engine without running deferred deletes afterwards.
    void releaseEngine() { m_engine.reset(); }

    FlakyEngine &engine() { return *m_engine; }
    QIniSettings &settings() { return *m_settings; }
    MasterSimulator &master() { return m_master; }
    QString home() const { return m_home.path(); }

    // Opens the session with the simulated master.
    bool connect()
    {
        if (!startMaster() || !m_engine->connectPort(url()))
            return false;
        return QTest::qWaitFor(
            [&] { return m_engine->getOhuvPort()->getSessionState() == MyOvFtdi::SessionOpened; }, 5000);
    }

    bool startMaster() { return m_master.udpPort() != 0 || m_master.startUdp(); }
    QString url() const { return QStringLiteral("udp://127.0.0.1:%1").arg(m_master.udpPort()); }

    SimBusModule *addSimModule(quint32 serial, quint8 version)
    {
        auto *m = new SimBusModule(serial, version);
        m_master.addModule(m);
        return m;
    }

    // Waits for the end of the running sub-task and returns its status, or -1.
    static int waitEnd(QSignalSpy &ends, int timeoutMs = 30000)
    {
        if (ends.isEmpty() && !ends.wait(timeoutMs))
            return -1;
        return int(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>());
    }

private:
    QTemporaryDir m_home;
    QScopedPointer<QIniSettings> m_settings;
    QScopedPointer<FlakyEngine> m_engine;
    MasterSimulator m_master;
};

#endif // ENGINETESTFIXTURE_H
