// What the update engine follows after it has started an update: the
// status texts the modules send while they install and restart, the
// version each one reports afterwards, and the two timers that keep the
// firmware list's status and version lines current.
#include "myflasherftpupdater.h"

#include <QDebug>
#include <functional>

#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "myflasherscantaskmanager.h"
#include "myframedecenum.h"
#include "myoifmanager.h"
#include "ovclock.h"

using E = MyFrameDecEnum;

namespace {

// A first "is running" after a silence this long means the module went
// away to install and came back.
constexpr qint64 kRestartSilenceSeconds = 90;

const QString kBlue = QStringLiteral("blue");
const QString kGreen = QStringLiteral("green");
const QString kRed = QStringLiteral("red");

// Only these models keep their O.S. version apart from the firmware
// version the installation stores.
bool keepsOsVersionApart(int type)
{
    static const QList<int> kTypes{0, 50, 55, 58, 62, 72, 82, 83, 84, 93};
    return kTypes.contains(type);
}

MyTreatComPc::retryParams singleShotAsking(const MyTreatComPc *engine, int answer)
{
    MyTreatComPc::retryParams params = engine->getRetryNone();
    params.expectedAnswers << MyTreatComPc::ExpectedAnswer{answer, 0, 0};
    return params;
}

} // namespace

void MyFlasherFtpUpdater::connectModuleStatus()
{
    if (!m_oif)
        return;
    for (QBaseModule *module : m_oif->getModuleList()) {
        if (auto *master = dynamic_cast<MyBaseHuvNgModule *>(module))
            connect(master, &MyBaseIpModule::newUpdateStatus, this, &MyFlasherFtpUpdater::cb_moduleOhuv_newUpdateStatus);
        else if (auto *ip = dynamic_cast<MyBaseIpModule *>(module))
            connect(ip, &MyBaseIpModule::newUpdateStatus, this, &MyFlasherFtpUpdater::cb_ipModule_newUpdateStatus);
    }
}

void MyFlasherFtpUpdater::cb_moduleOhuv_newUpdateStatus(QString status)
{
    newUpdateStatus(status, qobject_cast<MyBaseIpModule *>(sender()));
}

void MyFlasherFtpUpdater::cb_ipModule_newUpdateStatus(QString status)
{
    newUpdateStatus(status, qobject_cast<MyBaseIpModule *>(sender()));
}

void MyFlasherFtpUpdater::cb_taskIndexDescription(QString text) { newUpdateStatus(text, m_currentModule); }

QString MyFlasherFtpUpdater::restartedText(QBaseModule *module) const
{
    return tr("%1 is updated and has restarted!").arg(describe(module));
}

void MyFlasherFtpUpdater::newUpdateStatus(const QString &status, QBaseModule *module)
{
    const QDateTime now = OvClock::now();
    if (!module || status.isEmpty())
        return;
    const quint32 serial = module->getSerial();
    if (!m_moduleInfos.contains(serial))
        m_moduleInfos.insert(serial, MyModuleInfoModel(module));
    MyModuleInfoModel &record = m_moduleInfos[serial];
    const auto restarted = [&] {
        record.setUpdateStatus(restartedText(module));
        record.setModuleState(MyFlasherEnums::ModuleStateRestarted);
        record.setUpdateStatusTime(now);
    };
    const auto unusedState = [] { qWarning() << "This state is currently unused, this should never happen!"; };

    if (status.contains(QLatin1String("is running"))) {
        switch (record.getModuleState()) {
        case MyFlasherEnums::ModuleStateUpdating:
            restarted();
            emit refreshFirmwareList();
            break;
        case MyFlasherEnums::ModuleStateUnknown:
            record.setModuleState(MyFlasherEnums::ModuleStateRunning);
            Q_FALLTHROUGH();
        case MyFlasherEnums::ModuleStateRunning:
            record.setUpdateStatus(status);
            record.setUpdateStatusTime(now);
            break;
        case MyFlasherEnums::ModuleStateAway:
            unusedState();
            break;
        default:
            break;
        }
        const QDateTime last = record.getLastRunningTime();
        const qint64 silence = last.isValid() ? last.secsTo(now) : 0;
        if (record.getModuleState() != MyFlasherEnums::ModuleStateRestarted && silence > kRestartSilenceSeconds)
            restarted();
        record.setLastRunningTime(now);
        return;
    }
    if (status.contains(QLatin1String("abort"), Qt::CaseInsensitive)) {
        record.setModuleState(MyFlasherEnums::ModuleStateRunning);
        record.setUpdateStatus(status);
        return;
    }
    if (module->getModuleType() == QBaseModuleDefs::TypeOjyw01
        && status.contains(QLatin1String("Converting OJYW01 to OJYW02"), Qt::CaseInsensitive)) {
        convertOjyw01(status, module);
        return;
    }
    switch (record.getModuleState()) {
    case MyFlasherEnums::ModuleStateRunning:
        if (status.contains(QLatin1String("uncompress"), Qt::CaseInsensitive))
            record.setModuleState(MyFlasherEnums::ModuleStateUncompressing);
        record.setUpdateStatus(status);
        break;
    case MyFlasherEnums::ModuleStateUpdating:
    case MyFlasherEnums::ModuleStateRestarted:
        record.setUpdateStatus(status);
        break;
    case MyFlasherEnums::ModuleStateUncompressing:
        if (status.contains(QLatin1String("rootfs"), Qt::CaseInsensitive))
            record.setModuleState(MyFlasherEnums::ModuleStateUpdating);
        else
            record.setUpdateStatus(status);
        break;
    case MyFlasherEnums::ModuleStateAway:
        unusedState();
        break;
    default:
        break;
    }
}

// An OJYW01 announces that its new system makes it an OJYW02: the
// installation follows, and has to be saved and read again to rebuild it.
void MyFlasherFtpUpdater::convertOjyw01(const QString &status, QBaseModule *module)
{
    auto *gateway = dynamic_cast<MyJyw01Module *>(module);
    if (!gateway)
        return;
    const quint32 oldSerial = module->getSerial();
    gateway->convertToOjyw02();
    if (m_oif) {
        m_oif->updateModuleHashes();
        m_oif->setModified(true);
    }
    emit reloadOifFile();
    MyModuleInfoModel record = m_moduleInfos.take(oldSerial);
    record.setUpdateStatus(status);
    record.setUpdateStatusTime(OvClock::now());
    m_moduleInfos.insert(module->getSerial(), record);
}

QString MyFlasherFtpUpdater::getStatusDisplayText(const MyModuleInfoModel &record) const
{
    if (!m_refreshStatusTimer.isActive())
        return record.getUpdateStatus();
    const QDateTime time = record.getUpdateStatusTime();
    const qint64 seconds = time.isValid() ? qMax<qint64>(0, time.secsTo(OvClock::now())) : 0;
    const QString ago = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return tr("%1 (%2 ago)").arg(record.getUpdateStatus(), ago);
}

void MyFlasherFtpUpdater::cb_timer_refreshOhuovStatus()
{
    for (const MyModuleInfoModel &record : m_moduleInfos.values()) {
        QBaseModule *module = record.getModule();
        if (!module)
            continue;
        if (record.getVersionRequestError() == 0 || record.getModuleState() != MyFlasherEnums::ModuleStateRunning) {
            if (!record.getUpdateStatus().isEmpty())
                emit updateModuleStatus(module->getSerial(), getStatusDisplayText(record), kBlue);
        } else {
            emit updateModuleStatus(module->getSerial(), record.getVersionRequestErrorText(), kRed);
        }
    }
}

void MyFlasherFtpUpdater::cb_timer_refreshVersion()
{
    const MyFlasherEnums::EnumTask task = m_scanManager ? m_scanManager->getCurrentTask() : MyFlasherEnums::SubTaskDone;
    const bool scanIdle = task == MyFlasherEnums::SubTaskBegin || task == MyFlasherEnums::SubTaskDone;
    // Each pass works on a copy and writes through the record found again
    // by serial: a record made meanwhile is seen at the next pass.
    const auto eachRecord = [this](const std::function<void(QBaseModule *, MyModuleInfoModel &)> &visit) {
        for (const MyModuleInfoModel &copy : m_moduleInfos.values()) {
            QBaseModule *module = copy.getModule();
            if (!module)
                continue;
            auto stored = m_moduleInfos.find(module->getSerial());
            if (stored != m_moduleInfos.end())
                visit(module, *stored);
        }
    };
    if (m_engine && m_engine->isConnected() && scanIdle && getUpdateState() != MyFlasherEnums::UpdateStateStarted) {
        eachRecord([this](QBaseModule *module, MyModuleInfoModel &record) {
            if (module->isFtpUpdatable())
                refreshFtpModuleVersion(record);
            else if (module->isTcpUpdatable())
                refreshTcpModuleVersion(record);
            else if (module->isStm32Updatable())
                requestVersionNumberStm32(module, record);
        });
    }
    eachRecord([this](QBaseModule *, MyModuleInfoModel &record) { emitVersionChanges(record); });
}

void MyFlasherFtpUpdater::refreshFtpModuleVersion(MyModuleInfoModel &record)
{
    QBaseModule *module = record.getModule();
    if (module && record.getModuleState() == MyFlasherEnums::ModuleStateRestarted && !module->isAway()
        && getUpdateState() == MyFlasherEnums::UpdateStateDone
        && record.getUpdatedVersionState() == MyFlasherEnums::VersionStateWaiting)
        requestVersionNumberFtp(module, record);
}

void MyFlasherFtpUpdater::refreshTcpModuleVersion(MyModuleInfoModel &record)
{
    QBaseModule *module = record.getModule();
    if (module && record.getModuleState() == MyFlasherEnums::ModuleStateRunning && !module->isAway()
        && getUpdateState() == MyFlasherEnums::UpdateStateDone)
        requestVersionNumberFtp(module, record);
}

void MyFlasherFtpUpdater::requestVersionNumberFtp(QBaseModule *module, MyModuleInfoModel &record)
{
    if (!module)
        return;
    const MyTreatComPc::ComError error = requestVersionToFtpMod(m_engine, module);
    record.setVersionRequestError(error);
    record.setVersionRequestErrorText(m_engine ? m_engine->getComErrorText(error) : QString());
    if (error == MyTreatComPc::NoError)
        record.setUpdatedVersionState(MyFlasherEnums::VersionStateRequested);
}

void MyFlasherFtpUpdater::requestVersionNumberStm32(QBaseModule *module, MyModuleInfoModel &record)
{
    if (!module)
        return;
    if (requestVersionToStm32Mod(m_engine, module) != MyTreatComPc::NoError)
        qWarning() << "A network error happened during Stm32 version request!";
    else
        record.setUpdatedVersionState(MyFlasherEnums::VersionStateRequested);
}

MyTreatComPc::ComError MyFlasherFtpUpdater::requestVersionToFtpMod(MyTreatComPc *engine, QBaseModule *module)
{
    if (!engine || !module)
        return MyTreatComPc::ErrorTaskUndefined;
    qInfo() << "Sending COASKVERSION to " + module->getModuleDescription(false, false);
    MyFrameDec frame;
    return engine->sendFrameToModule(E::COASKVERSION, module, QByteArray(), singleShotAsking(engine, E::COVERSION),
                                     frame);
}

MyTreatComPc::ComError MyFlasherFtpUpdater::requestVersionToStm32Mod(MyTreatComPc *engine, QBaseModule *module)
{
    if (!engine || !module)
        return MyTreatComPc::ErrorTaskUndefined;
    qInfo() << "Sending COREADABSOLADR to " + module->getModuleDescription(false, false);
    MyFrameDec frame;
    const MyTreatComPc::retryParams params = singleShotAsking(engine, E::COHELLO);
    QBaseModule *parent = module->getParent().second;
    if (parent && parent->getModuleType() == QBaseModuleDefs::TypeOjoqew01)
        return engine->sendFrameCopyToModule(E::COREADABSOLADR, parent, module, QByteArray(), params, frame, 4);
    return engine->sendFrameToModule(E::COREADABSOLADR, module, QByteArray(), params, frame);
}

// A version that differs from the one the record knew is an upgrade or a
// downgrade; it is stored before the line is shown, so that the list's
// rebuild does not cover the line again.
void MyFlasherFtpUpdater::showVersionChange(MyModuleInfoModel &record, const QVersionNumber &version)
{
    const int order = QVersionNumber::compare(record.getVersion(), version);
    if (order == 0)
        return;
    QBaseModule *module = record.getModule();
    record.setUpdatedVersionState(order > 0 ? MyFlasherEnums::VersionStateDowngraded
                                            : MyFlasherEnums::VersionStateUpgraded);
    record.setVersion(version);
    setModuleVersion(module, version);
    emit updateModuleVersion(module->getSerial(), versionLine(record.getUpdatedVersionState(), version), kGreen);
}

QString MyFlasherFtpUpdater::versionLine(int versionState, const QVersionNumber &version)
{
    if (versionState == MyFlasherEnums::VersionStateDowngraded)
        return tr("Downgraded to version %1.").arg(version.toString());
    return tr("Updated to version %1.").arg(version.toString());
}

void MyFlasherFtpUpdater::emitVersionChanges(MyModuleInfoModel &record)
{
    QBaseModule *module = record.getModule();
    if (!module)
        return;
    const quint32 serial = module->getSerial();
    const int state = record.getModuleState();
    const int followUp = record.getUpdatedVersionState();
    // The line of a module restarted (IP) or running (ESP) after its update.
    const auto afterUpdate = [&](const QVersionNumber &version) {
        switch (followUp) {
        case MyFlasherEnums::VersionStateWaiting:
            emit updateModuleVersion(serial, tr("Update successful."), kGreen);
            break;
        case MyFlasherEnums::VersionStateRequested:
            showVersionChange(record, version);
            break;
        default:
            emit updateModuleVersion(serial, versionLine(followUp, version), kGreen);
            break;
        }
    };
    if (module->isFtpUpdatable()) {
        const QVersionNumber version = module->getDefaultVersion();
        if (state == MyFlasherEnums::ModuleStateUpdating)
            emit updateModuleVersion(serial, tr("Updating..."), kBlue);
        else if (state == MyFlasherEnums::ModuleStateUncompressing)
            emit updateModuleVersion(serial, tr("Starting update..."), kBlue);
        else if (state == MyFlasherEnums::ModuleStateRestarted)
            afterUpdate(version);
        else if (state == MyFlasherEnums::ModuleStateAway)
            emit updateModuleVersion(serial, tr("Away"), kRed);
    } else if (module->isStm32Updatable()) {
        const QVersionNumber current = module->getVersion();
        qInfo() << MyFlasherEnums::EnumModuleState(state) << module->getName();
        if (current.segmentCount() == 1 && current.majorVersion() == 0) {
            record.setModuleState(MyFlasherEnums::ModuleStateUpdating);
            emit updateModuleVersion(serial, tr("The module is either in loader mode or currently updating."), kBlue);
        } else {
            showVersionChange(record, current);
        }
    } else if (module->isTcpUpdatable()) {
        const QVersionNumber version = module->getVersion();
        if (state == MyFlasherEnums::ModuleStateUncompressing) {
            emit updateModuleVersion(serial, tr("Starting update..."), kBlue);
        } else if (state == MyFlasherEnums::ModuleStateAway) {
            emit updateModuleVersion(serial, tr("Away"), kRed);
        } else if (state == MyFlasherEnums::ModuleStateRunning) {
            // an ESP module that answered 0.0.0 is asked again
            if (followUp == MyFlasherEnums::VersionStateRequested && version.normalized().isNull())
                record.setUpdatedVersionState(MyFlasherEnums::VersionStateWaiting);
            else
                afterUpdate(version);
        }
    }
}

void MyFlasherFtpUpdater::setModuleVersion(QBaseModule *module, const QVersionNumber &version)
{
    if (!module)
        return;
    if (keepsOsVersionApart(int(module->getModuleType()))) {
        module->setSubVersion(version);
    } else {
        if (module->getVersion() != version && m_oif)
            m_oif->setModified(true);
        module->setVersion(version);
    }
    emit refreshFirmwareList();
}
