#ifndef PARAMFORMFIXTURE_H
#define PARAMFORMFIXTURE_H

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopedPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "containers/myethcfg.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "mastersimulator.h"
#include "myovftdi.h"
#include "simcertificates.h"
#include "simbusmodule.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "paramformprompts.h"
#include "qinisettings.h"
#include "testprogramdata.h"

// A fixed address on the network 192.168.1.0/24, gateway 192.168.1.1.
inline MyEthCfg fixedEthCfg(const QString &ip = QStringLiteral("192.168.1.10"))
{
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(ip));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setDhcp(false);
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    return cfg;
}

// Certificates of the simulated master, made once per test program and
// trusted by the program's link; null when they could not be made.
inline SimCertificates *trustedMasterCertificates()
{
    static SimCertificates certs;
    static const bool made = certs.generate();
    if (made)
        MyOvFtdi::setCaCertificates({certs.caCertificate()});
    return made ? &certs : nullptr;
}

// Boxes of the parameter dialogs in a test: every text is recorded, every
// question answered with `answer`, every file choice given `nextFile`.
class RecordingPrompts : public ParamFormPrompts
{
public:
    RecordingPrompts() { ParamFormPrompts::install(this); }
    ~RecordingPrompts() override { ParamFormPrompts::install(nullptr); }
    QStringList shown;
    QStringList files;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    void critical(QWidget *, const QString &, const QString &text) override { shown << text; }
    void warning(QWidget *, const QString &, const QString &text) override { shown << text; }
    void information(QWidget *, const QString &, const QString &text) override { shown << text; }
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << text;
        return answer;
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    // texts typed in order, then cancelled
    QStringList texts;
    QString getText(QWidget *, const QString &, const QString &, const QString &, bool *ok) override
    {
        *ok = !texts.isEmpty();
        return texts.isEmpty() ? QString() : texts.takeFirst();
    }
};

// An installation and an engine with their own settings and home; connect()
// opens a UDP session with the master simulator on 127.0.0.1.
class ParamFormFixture
{
public:
    ParamFormFixture()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (m_home.path() + "/Documents").toLocal8Bit());
        MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
        m_settings.reset(new QIniSettings);
        m_oif.reset(new MyOifManager);
        m_engine.reset(new MyTreatComPc(m_settings.data(), m_oif.data()));
    }
    ~ParamFormFixture()
    {
        m_engine.reset();
        m_oif.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MyOifManager &oif() { return *m_oif; }
    MyTreatComPc *engine() { return m_engine.data(); }
    QIniSettings &settings() { return *m_settings; }
    QString home() const { return m_home.path(); }
    MasterSimulator &master() { return m_master; }

    bool connect()
    {
        if (m_master.udpPort() == 0 && !m_master.startUdp())
            return false;
        if (!m_engine->connectPort(QStringLiteral("udp://127.0.0.1:%1").arg(m_master.udpPort())))
            return false;
        return QTest::qWaitFor(
            [&] { return m_engine->getOhuvPort()->getSessionState() == MyOvFtdi::SessionOpened; }, 5000);
    }

    // A session over an encrypted WebSocket: unlike UDP, the program sees
    // the master go away at once. The program must trust `certs` already.
    bool connectWss(SimCertificates &certs)
    {
        m_master.setLoginMode(MasterSimulator::LoginNone);
        if (m_master.webSocketPort() == 0
            && !m_master.startWebSocket(true, certs.serverCertificate(), certs.serverKey()))
            return false;
        if (!m_engine->connectPort(QStringLiteral("wss://127.0.0.1:%1").arg(m_master.webSocketPort())))
            return false;
        return QTest::qWaitFor(
            [&] { return m_engine->getOhuvPort()->getSessionState() == MyOvFtdi::SessionOpened; }, 10000);
    }

    bool connectWss()
    {
        SimCertificates *certs = trustedMasterCertificates();
        return certs && connectWss(*certs);
    }

    // Closes the engine, which writes out its frame log, and returns the log.
    QByteArray closeEngineAndReadFrameLog()
    {
        const QString name = m_engine->getLogFileName();
        m_engine.reset();
        QFile log(name);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    SimBusModule *addSimModule(quint32 serial, quint8 version)
    {
        auto *module = new SimBusModule(serial, version);
        m_master.addModule(module);
        return module;
    }

    template <typename Module = QBaseModule>
    Module *addModule(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        if (!m_oif->CreateModuleItem(type, number, version))
            return nullptr;
        return dynamic_cast<Module *>(m_oif->getModuleBySerial(quint32(type) << 24 | number));
    }

private:
    QTemporaryDir m_home;
    TestProgramData m_programData{m_home.path() + QStringLiteral("/program")};
    QScopedPointer<QIniSettings> m_settings;
    QScopedPointer<MyOifManager> m_oif;
    QScopedPointer<MyTreatComPc> m_engine;
    MasterSimulator m_master;
};

// Links `input` to a dimmer of a new module on its long push, so the input's
// long push is forced by a link, and selects the long push.
inline bool forceLongPushByLink(ParamFormFixture &f, QInputIo *input)
{
    QBaseModule *dimmers = f.addModule(QBaseModuleDefs::TypeOjoq01, 6, QVersionNumber(1));
    QBaseLink *link = dimmers ? f.oif().CreateNewLinkItem(input, dimmers->getIoOfKind(QBaseIoDefs::TypeDimIo, 0))
                              : nullptr;
    if (!link)
        return false;
    constexpr int kLongPushEvent = 3;
    link->setActionWithEvent(kLongPushEvent, QBaseLinkDefs::CmdOn);
    if (!input->getLinkList().contains(link) && !input->addLink(link, false))
        return false;
    input->setLinksTempoMode(true);
    return input->hasOtherLinkOfKind8(nullptr);
}

// A link from `input` to `output` that acts on the push (input event 1), or
// null when it cannot be made.
inline QBaseLink *pushLink(ParamFormFixture &f, QInputIo *input, QBaseIo *output)
{
    QBaseLink *link = f.oif().CreateNewLinkItem(input, output);
    if (!link)
        return nullptr;
    constexpr int kPushEvent = 1;
    link->setActionWithEvent(kPushEvent, QBaseLinkDefs::CmdOn);
    return input->getLinkList().contains(link) || input->addLink(link, false) ? link : nullptr;
}

// A firmware file of this computer, in the firmware directory of the settings.
inline bool writeFirmware(const QString &name, const QByteArray &content)
{
    QDir().mkpath(QIniSettings::getFirmwarePath());
    QFile file(QIniSettings::getFirmwarePath() + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A column of the current data row, where QFETCH cannot stand (in an expression).
template <typename T> T fetched(const char *column)
{
    return *static_cast<T *>(QTest::qData(column, ::qMetaTypeId<T>()));
}

// A widget of a form by its object name; a missing one ends the test, since
// every later check would be about nothing.
template <typename T> T *child(const QWidget &w, const char *name)
{
    auto *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no widget %s", name);
    return c;
}

// Clicks a standard button of the named button box, as the user would.
inline void clickButton(const QWidget &w, const char *box, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(w, box)->button(which)->click();
}

// A frame as the engine hands it to a dialog: only the command and data count.
inline MyFrameDec frameOf(int command, const QByteArray &data)
{
    MyFrameDec frame;
    frame.setCommandAndData(command, data);
    return frame;
}

// Runs the posted calls, so a dialog that asked for its own close has closed.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

#endif // PARAMFORMFIXTURE_H
