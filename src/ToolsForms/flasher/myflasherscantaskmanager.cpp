#include "myflasherscantaskmanager.h"

#include <QDebug>
#include <QTimer>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myappinformation.h"
#include "myframedecenum.h"
#include "myovftdi.h"
#include "myscanform.h"

using E = MyFrameDecEnum;

namespace {

// Two data bytes (a QByteArray in braces would be a size and a fill byte).
QByteArray pair(char first, char second)
{
    QByteArray bytes;
    bytes.append(first);
    bytes.append(second);
    return bytes;
}

// Requests of the scan go to a virtual bus number only up to this value.
constexpr quint32 kLastRealNumber = 0xFF0000;

bool isFarVirtual(const QBaseModule *module)
{
    return module->isVirtualModule() && (module->getSerial() & 0xFFFFFF) > kLastRealNumber;
}

} // namespace

MyFlasherScanTaskManager::MyFlasherScanTaskManager(QObject *parent, MyTreatComPc *engine,
                                                   QList<QBaseModule *> modules)
    : QObject(parent)
    , m_engine(engine)
    , m_modules(std::move(modules))
{
    connect(this, &MyFlasherScanTaskManager::formEndOfTask, this, [this] { ++m_endsReported; });
}

quint8 MyFlasherScanTaskManager::masterTypeByte() const
{
    MyOvFtdi *link = m_engine ? m_engine->getOhuvPort() : nullptr;
    return link ? quint8(link->getComDevice().getModType()) : quint8(255);
}

void MyFlasherScanTaskManager::cb_initTaskManager(bool scan, bool diagno)
{
    if (!m_engine || !m_engine->isConnected()) {
        m_task = MyFlasherEnums::SubTaskDone;
        return;
    }
    m_counter = 0;
    m_diagno = diagno;
    m_scan = scan;
    m_task = MyFlasherEnums::SubTaskBegin;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyFlasherScanTaskManager::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_engine || !m_engine->isConnected()) {
        emit formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    switch (taskStatus) {
    case MyTreatComPc::TaskTimeout:
        if (!retryAfterTimeout(taskStatus))
            return;
        Q_FALLTHROUGH();
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
    case MyTreatComPc::TaskWarning: {
        QByteArray data;
        MyFrameDec frame;
        Params params = m_engine->getRetryDefault();
        executeTaskStep(data, nullptr, frame, params);
        return;
    }
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskAborted:
    case MyTreatComPc::TaskTimeoutInTask:
    case MyTreatComPc::TaskErrorVersion:
        qDebug() << "### !! Task Error !! ###" << MyFlasherEnums::taskName(m_task);
        emit formEndOfTask(taskStatus);
        return;
    }
}

MyTreatComPc::ComError MyFlasherScanTaskManager::executeTaskStep(QByteArray &data, QDataStream *stream,
                                                                 MyFrameDec &frame, Params &params)
{
    Q_UNUSED(stream)
    qDebug() << "Scan step" << MyFlasherEnums::taskName(m_task);
    switch (m_task) {
    case MyFlasherEnums::SubTaskBegin:
        return subTaskBegin(params, data, frame);
    case MyFlasherEnums::SubTaskMasterVersion:
        return subTaskMasterVersion(params, data, frame);
    case MyFlasherEnums::SubTaskAppVersion:
        return subTaskAppVersion(params, data, frame);
    case MyFlasherEnums::SubTaskMasterTime:
        return subTaskMasterTime(params, data, frame);
    case MyFlasherEnums::SubTaskMasterNtp:
        return subTaskMasterNtp(params, data, frame);
    case MyFlasherEnums::SubTaskGetModBusVersion:
        return subTaskGetModBusVersion(params, data, frame);
    case MyFlasherEnums::SubTaskGetModOSVersion:
        return subTaskGetModOSVersion(params, data, frame);
    case MyFlasherEnums::SubTaskGetModCloudStatus:
        return subTaskGetModCloudStatus(params, data, frame);
    case MyFlasherEnums::SubTaskGetModIP:
        return subTaskGetModIp(params, data, frame);
    case MyFlasherEnums::SubTaskScanStart:
        emit startScan();
        m_task = MyFlasherEnums::SubTaskScanRunning;
        return MyTreatComPc::NoError;
    case MyFlasherEnums::SubTaskScanRunning:
        return MyTreatComPc::NoError;
    case MyFlasherEnums::SubTaskScanDone:
        m_scan = false;
        emit scanDone();
        m_task = MyFlasherEnums::SubTaskDone;
        emit formEndOfTask(MyTreatComPc::TaskOk);
        return MyTreatComPc::NoError;
    case MyFlasherEnums::SubTaskDone:
        emit formEndOfTask(MyTreatComPc::TaskOk);
        return MyTreatComPc::NoError;
    }
    emit formEndOfTask(MyTreatComPc::TaskError);
    return MyTreatComPc::NoError;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::askMaster(int command, const QByteArray &data, const Params &params,
                                                           MyFrameDec &frame, EnumTask next, const QString &text)
{
    const Error error = reportComError(m_engine->sendFrameToMaster(command, data, params, frame), frame);
    if (error != MyTreatComPc::NoError)
        return error;
    m_task = next;
    if (!text.isEmpty())
        emit taskStatus(text);
    return error;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskBegin(Params &params, QByteArray &data, MyFrameDec &frame)
{
    return askMaster(E::COASKVERSION, data, params.expecting(E::COVERSION), frame,
                     MyFlasherEnums::SubTaskMasterVersion, tr("Requesting Master version..."));
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskMasterVersion(Params &params, QByteArray &data,
                                                                      MyFrameDec &frame)
{
    Q_UNUSED(params)
    if (!bufferContainsSVAPP())
        return MyTreatComPc::NoError;
    const quint8 type = masterTypeByte();
    data = pair(char(type), char(1));
    return askMaster(E::COASKDATA, data, m_engine->getRetryVeryLong().expecting(E::CODATA, type, 2), frame,
                     MyFlasherEnums::SubTaskAppVersion, tr("Requesting application version..."));
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskAppVersion(Params &params, QByteArray &data,
                                                                   MyFrameDec &frame)
{
    Q_UNUSED(params)
    return askMaster(E::COASKTIME, data, m_engine->getRetryVeryLong().expecting(E::COTIME), frame,
                     MyFlasherEnums::SubTaskMasterTime, QString());
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskMasterTime(Params &params, QByteArray &data,
                                                                   MyFrameDec &frame)
{
    Q_UNUSED(params)
    data = pair(char(masterTypeByte()), char(5));
    // Only the second byte of the answer is compared: any master type answers.
    Params wait = m_engine->getRetryVeryLong().expecting(E::CODATA, 0, 6);
    return askMaster(E::COASKDATA, data, wait, frame, MyFlasherEnums::SubTaskMasterNtp,
                     tr("Requesting Master NTP info..."));
}

MyTreatComPc::ComError MyFlasherScanTaskManager::startScanOrEnd()
{
    if (m_scan) {
        m_task = MyFlasherEnums::SubTaskScanStart;
        emit startScan();
        m_task = MyFlasherEnums::SubTaskScanRunning;
    } else {
        m_task = MyFlasherEnums::SubTaskDone;
        emit formEndOfTask(MyTreatComPc::TaskOk);
    }
    return MyTreatComPc::NoError;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskMasterNtp(Params &params, QByteArray &data, MyFrameDec &frame)
{
    emit taskStatus(tr("Requesting module NTP info (%1/%2)...").arg(QStringLiteral("0")).arg(count()));
    m_counter = 0;
    if (m_diagno) {
        m_task = MyFlasherEnums::SubTaskGetModBusVersion;
        return subTaskGetModBusVersion(params, data, frame);
    }
    return startScanOrEnd();
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModBusVersion(Params &params, QByteArray &data,
                                                                         MyFrameDec &frame)
{
    for (; m_counter < count(); ++m_counter) {
        emit taskStatus(tr("Requesting module diagnostic info (%1/%2)...").arg(m_counter + 1).arg(count()));
        QBaseModule *module = m_modules.at(m_counter);
        if (!module)
            continue;
        module->setAway(false);
        if (isFarVirtual(module) || module->isModbusDevice())
            continue;
        Params wait = params.expecting(E::COHELLO);
        wait.maxRetries = 2;
        const int type = int(module->getModuleType());
        qDebug() << "Hello request to" << type << module->getName();
        if (type == 0 || type == 72 || (type >= 82 && type <= 84) || type == 93)
            continue;
        Error error;
        if (type == QBaseModuleDefs::TypeOxwn500) {
            error = m_engine->sendFrameCopyToModule(E::COREADABSOLADR, module->getParent().second, module, data, wait,
                                                    frame, 4);
        } else {
            error = m_engine->sendFrameToModule(E::COREADABSOLADR, module, data, wait, frame);
        }
        return reportComError(error, frame);
    }
    m_task = MyFlasherEnums::SubTaskGetModOSVersion;
    emit taskStatus(tr("Requesting module OS version..."));
    m_counter = 0;
    return subTaskGetModOSVersion(params, data, frame);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModOSVersion(Params &params, QByteArray &data,
                                                                        MyFrameDec &frame)
{
    static const QList<int> kOsTypes{50, 55, 58, 62, 72, 82, 83, 84, 85, 93, 104};
    for (; m_counter < count(); ++m_counter) {
        QBaseModule *module = m_modules.at(m_counter);
        if (!module || isFarVirtual(module) || module->isAway())
            continue;
        Params wait = params.expecting(E::COVERSION);
        wait.maxRetries = 2;
        const int type = int(module->getModuleType());
        if (type == 0)
            return reportComError(m_engine->sendFrameToMaster(E::COASKVERSION, data, wait, frame), frame);
        if (!kOsTypes.contains(type))
            continue;
        module->setAway(false);
        return reportComError(m_engine->sendFrameToModule(E::COASKVERSION, module, data, wait, frame), frame);
    }
    emit taskStatus(tr("Asking cloud status to Ethernet modules (%1/%2)...").arg(QStringLiteral("0")).arg(count()));
    m_counter = 0;
    m_task = MyFlasherEnums::SubTaskGetModCloudStatus;
    return subTaskGetModCloudStatus(params, data, frame);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModCloudStatus(Params &params, QByteArray &data,
                                                                          MyFrameDec &frame)
{
    for (; m_counter < count(); ++m_counter) {
        auto *ip = dynamic_cast<MyBaseIpModule *>(m_modules.at(m_counter));
        if (!ip || ip->isVirtualModule() || ip->isAway() || !ip->isCloudSupported())
            continue;
        emit taskStatus(tr("Asking cloud status to Ethernet modules (%1/%2)...").arg(m_counter).arg(count()));
        const int type = int(ip->getModuleType());
        quint8 ask;
        quint8 answer;
        if ((type >= 82 && type <= 84) || type == 93) {
            ask = 19;
            answer = 21;
        } else if (type == 85) {
            ask = 1;
            answer = 1;
        } else {
            qWarning() << "Module" << ip->getReferenceName() << ip->getModuleDescription(false, false)
                       << "is not handled to get its cloud status";
            continue;
        }
        data = pair(char(type), char(ask));
        return reportComError(m_engine->sendFrameToModule(E::COASKDATA, ip, data,
                                                          params.expecting(E::CODATA, quint8(type), answer), frame),
                              frame);
    }
    emit newCloudInfo();
    emit taskStatus(tr("Asking IP configuration to Ethernet modules (%1/%2)...").arg(QStringLiteral("0")).arg(count()));
    m_counter = 0;
    m_task = MyFlasherEnums::SubTaskGetModIP;
    return subTaskGetModIp(params, data, frame);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModIp(Params &params, QByteArray &data, MyFrameDec &frame)
{
    for (; m_counter < count(); ++m_counter) {
        auto *ip = dynamic_cast<MyBaseIpModule *>(m_modules.at(m_counter));
        if (!ip || ip->isVirtualModule() || ip->isAway())
            continue;
        emit taskStatus(tr("Asking IP configuration to Ethernet modules (%1/%2)...").arg(m_counter).arg(count()));
        data = QByteArray(1, char(4));
        return reportComError(
            m_engine->sendFrameToModule(E::COETH, ip, data, params.expecting(E::COETH, 0, 3), frame), frame);
    }
    emit endProgress();
    m_diagno = false;
    return startScanOrEnd();
}

bool MyFlasherScanTaskManager::bufferContainsSVAPP()
{
    if (m_engine->getBufLen() >= MyAppInformation::getRawSize())
        return true;
    qWarning() << "The data received does not fit in SVAPP structure";
    emit formEndOfTask(MyTreatComPc::TaskError);
    return false;
}

bool MyFlasherScanTaskManager::retryAfterTimeout(MyTreatComPc::returnOfTaskStatus &status)
{
    switch (m_task) {
    case MyFlasherEnums::SubTaskGetModBusVersion:
    case MyFlasherEnums::SubTaskGetModOSVersion:
    case MyFlasherEnums::SubTaskGetModIP:
        if (m_counter < count() && m_modules.at(m_counter))
            m_modules.at(m_counter)->setAway(true);
        ++m_counter;
        status = MyTreatComPc::TaskWip;
        return true;
    case MyFlasherEnums::SubTaskGetModCloudStatus:
        ++m_counter;
        status = MyTreatComPc::TaskWip;
        return true;
    case MyFlasherEnums::SubTaskScanRunning:
        status = MyTreatComPc::TaskWip;
        return true;
    default:
        qDebug() << "### !! Task timeout !! ###" << MyFlasherEnums::taskName(m_task);
        emit formEndOfTask(MyTreatComPc::TaskTimeout);
        return false;
    }
}

MyTreatComPc::ComError MyFlasherScanTaskManager::reportComError(Error error, const MyFrameDec &sent)
{
    m_ownFrames.sent(sent);
    if (error != MyTreatComPc::NoError) {
        emit displayWarning(m_engine->getComErrorText(error));
        emit formEndOfTask(MyTreatComPc::TaskError);
    }
    return error;
}

void MyFlasherScanTaskManager::cb_scanFormFinished()
{
    if (!qobject_cast<MyScanForm *>(sender())) {
        qWarning() << "!! Sender to cb_scanFromFinished is not a MyScanForm";
        return;
    }
    m_task = MyFlasherEnums::SubTaskScanDone;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyFlasherScanTaskManager::cb_MyFlasherFrameProcessor_errorSendFrame(MyTreatComPc::ComError error)
{
    emit masterDisconnected();
    emit errorSendFrame(QStringLiteral("<font color=red>") + tr("Master disconnected.") + QStringLiteral("</font>"));
    qDebug() << "Disconnect" << int(error) << "for task" << MyFlasherEnums::taskName(m_task);
    const bool stepWaiting = m_task != MyFlasherEnums::SubTaskDone && m_task != MyFlasherEnums::SubTaskScanRunning;
    m_task = MyFlasherEnums::SubTaskDone;
    // A link lost while a step waits for its answer ends the scan here: no
    // answer will come to end it, and the window would stay as if the scan
    // still ran. A failed send ends it through its own report right after.
    if (!stepWaiting)
        return;
    const int ends = m_endsReported;
    QTimer::singleShot(0, this, [this, ends] {
        if (m_endsReported == ends)
            emit formEndOfTask(MyTreatComPc::TaskError);
    });
}

void MyFlasherScanTaskManager::cb_nextModCpt() { ++m_counter; }
