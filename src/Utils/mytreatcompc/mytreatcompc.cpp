#include "mytreatcompc.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "globalclass/myappinformation.h"
#include "myoifmanager.h"
#include "qinisettings.h"

namespace {
QStringList &statusGroupInterfaces()
{
    static QStringList names;
    return names;
}
} // namespace

void MyTreatComPc::setStatusGroupInterfaces(const QStringList &names)
{
    statusGroupInterfaces() = names;
}

int MyTreatComPc::retryIntervalMs(int timeUnit)
{
    return MyRetryParams::intervalMs(timeUnit);
}

MyTreatComPc::MyTreatComPc(QIniSettings *settings, MyOifManager *oif)
    : QObject(nullptr),
      m_settings(settings),
      m_oif(oif),
      m_multicastGroup(this, QHostAddress(QStringLiteral("239.255.44.49")), 17490)
{
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    qRegisterMetaType<MyTreatComPc::ComError>("MyTreatComPc::ComError");
    qRegisterMetaType<MyTreatComPc::EnumSubTask>("MyTreatComPc::EnumSubTask");
    MyFrameDec::registerMetaTypes();

    startLog();

    m_ohuvport = new MyOvFtdi();
    connect(m_ohuvport, &MyOvFtdi::connectStateChanged, this, &MyTreatComPc::cb_ohuvport_connectStateChanged);
    connect(m_ohuvport, &MyOvFtdi::newFrame, this, &MyTreatComPc::cb_ohuvport_newFrame);

    initTaskNames();
    initComErrorTexts();
    initOsStepTexts();

    m_retryCurrent = m_retryNone;
    m_clock.start();
    m_retryTimer.setInterval(kMinRetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &MyTreatComPc::cb_retryTimer_timeout);
    m_currentSubTask = SubTaskNone;

    // The project's scripts keep a program they start on loopback with
    // BRISALTO_STATUS_INTERFACES=lo when they cannot give it a network of
    // its own.
    QStringList interfaces = statusGroupInterfaces();
    if (interfaces.isEmpty())
        interfaces = qEnvironmentVariable("BRISALTO_STATUS_INTERFACES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    m_multicastGroup.setInterfaceNames(interfaces);
    m_multicastGroup.joinGroup(true, false);
    connect(&m_multicastGroup, &MyMulticastGroup::newFrame, this, &MyTreatComPc::cb_multicastgroup_newFrame);

    watchEventLoopPasses();

    m_timer10s.setInterval(kMulticastRejoinMs);
    connect(&m_timer10s, &QTimer::timeout, this, &MyTreatComPc::cb_timer10s_timeout);
    m_timer10s.start();
}

MyTreatComPc::~MyTreatComPc()
{
    m_multicastGroup.joinGroup(false, false);
    disconnect(m_ohuvport, nullptr, nullptr, nullptr);
    m_ohuvport->disconnectPort(QString());
    // The engine is only destroyed by its owner (the main window, a test's
    // fixture), never from inside a signal of the port or of the upload, so
    // both go at once: a deferred delete would outlive the last event loop.
    delete m_ohuvport;
    m_ohuvport = nullptr;
    if (m_ftp.manager) {
        m_ftp.manager->disconnect(this);
        if (m_ftp.reply)
            m_ftp.reply->disconnect(this);
        delete m_ftp.manager;
        m_ftp.manager = nullptr;
        m_ftp.reply = nullptr;
    }
    stopLog();
}

void MyTreatComPc::watchEventLoopPasses()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!dispatcher)
        return;
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { m_wait.newPass(); });
    m_passesWatched = true;
}

void MyTreatComPc::setOif(MyOifManager *oif)
{
    if (oif)
        m_oif = oif;
}

void MyTreatComPc::clearOif()
{
    m_oif = nullptr;
}

bool MyTreatComPc::fillAppInformation(const QByteArray &raw, MyAppInformation &info)
{
    return info.fillFromRaw(raw);
}

bool MyTreatComPc::connectPort(const MyOvComDevice &device)
{
    return m_ohuvport->connectPort(device);
}

bool MyTreatComPc::connectPort(const QString &url)
{
    if (url.isEmpty())
        return false;
    return m_ohuvport->connectPortUrl(url);
}

QString MyTreatComPc::getUrl() const
{
    return m_ohuvport->getDeviceUrl(false).toString();
}

bool MyTreatComPc::isConnected() const
{
    return m_ohuvport->isConnected();
}

MyFrameDecEnum::HDR_TxRxType MyTreatComPc::getPcComType() const
{
    if (!m_ohuvport)
        return MyFrameDecEnum::TXRX_NOADDR_SECURE;
    // Asked several times per exchange: the scheme is read from the stored
    // URL, without building the one with the device's query items.
    QUrl url = m_ohuvport->getDeviceUrl(false);
    if (!url.isValid())
        url = m_ohuvport->getDeviceUrl(true);
    if (!url.isValid())
        return MyFrameDecEnum::TXRX_NOADDR_SECURE;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("udp") || scheme == QLatin1String("tcp") || scheme == QLatin1String("ws"))
        return MyFrameDecEnum::TXRX_NOADDR_PLAIN;
    if (scheme == QLatin1String("wss"))
        return MyFrameDecEnum::TXRX_NOADDR_SECURE;
    qDebug() << "unknown scheme ??";
    return MyFrameDecEnum::TXRX_NOADDR_SECURE;
}

QVersionNumber MyTreatComPc::getDeviceVersion() const
{
    return m_ohuvport->getDeviceVersion();
}

void MyTreatComPc::setDeviceVersion(const QVersionNumber &version)
{
    m_ohuvport->setDeviceVersion(version);
}

quint16 MyTreatComPc::getBufLen() const
{
    return m_ohuvport ? m_ohuvport->getBufLen() : 0;
}

QString MyTreatComPc::getLogFileName() const
{
    return m_log.fileName();
}

quint8 MyTreatComPc::getNextCommandId()
{
    return ++m_commandId;
}

QList<MyOvComDevice> MyTreatComPc::searchPort(int flags)
{
    {
        QMutexLocker lock(&m_portListMutex);
        m_portList.clear();
    }
    const QList<MyOvComDevice> found = MyOvFtdi::searchPort(MyOvFtdi::SearchFlags(flags));
    QMutexLocker lock(&m_portListMutex);
    m_portList = found;
    return m_portList;
}

QList<MyOvComDevice> MyTreatComPc::getPortList() const
{
    QMutexLocker lock(&m_portListMutex);
    return m_portList;
}

bool MyTreatComPc::isUrlInPortList(const QString &url) const
{
    if (url.isEmpty())
        return false;
    const QUrl wanted(url);
    QMutexLocker lock(&m_portListMutex);
    for (const MyOvComDevice &device : m_portList)
        if (device.getUrl(false) == wanted)
            return true;
    return false;
}

void MyTreatComPc::cb_ohuvport_connectStateChanged(bool connected, MyOvFtdi::SessionState state, QString message)
{
    qDebug() << "Connect :" << connected;
    if (state == MyOvFtdi::SessionOpened) {
        m_ohuvport->sendSessionTimeout(kSessionTimeoutSeconds);
        m_ohuvport->setHelloInterval(kKeepAliveSeconds);
    }
    emit connectStateChanged(connected, state, message);
    // A link that goes away ends the wait for an answer at once: no answer
    // can come, and the task says so instead of running out its retries.
    if (!connected && m_retryTimer.isActive()) {
        stopRetryTimer();
        if (m_currentSubTask != SubTaskNone)
            closeSubTaskQueued(TaskAborted);
        reportComError(ErrorTaskComFail, m_awaitedFrame);
    }
}

void MyTreatComPc::cb_timer10s_timeout()
{
    // brings back a membership lost on an interface (cable, address change)
    m_multicastGroup.joinGroup(true, false);
}

// ---- frame log ---------------------------------------------------------------

void MyTreatComPc::startLog()
{
    const int number = m_settings ? m_settings->takeLogFileNumber() : 1;
    m_log.open(MyFrameLog::fileNameFor(QIniSettings::getLogPath(), number));
}

void MyTreatComPc::writeLog(const QByteArray &bytes)
{
    m_log.write(bytes);
}

void MyTreatComPc::stopLog()
{
    m_log.close();
}
