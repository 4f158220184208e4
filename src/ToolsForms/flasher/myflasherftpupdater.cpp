#include "myflasherftpupdater.h"

#include <QAction>
#include <QMetaEnum>
#include <QDebug>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "globalclass/qnodedata.h"
#include "myflasherscantaskmanager.h"
#include "mystm32firmware.h"
#include "qinisettings.h"
#include "utils.h"

namespace {

QString stm32Error(MyTreatComPc::returnOfTaskStatus status)
{
    switch (status) {
    case MyTreatComPc::TaskError:
        return MyFlasherFtpUpdater::tr("Task error while updating %1");
    case MyTreatComPc::TaskTimeout:
        return MyFlasherFtpUpdater::tr("Command timeout while updating %1");
    case MyTreatComPc::TaskWip:
        return MyFlasherFtpUpdater::tr("Task ended abruptly while updating %1");
    case MyTreatComPc::TaskAborted:
        return MyFlasherFtpUpdater::tr("Task aborted while updating %1");
    case MyTreatComPc::TaskTimeoutInTask:
        return MyFlasherFtpUpdater::tr("Task timeout while updating %1");
    case MyTreatComPc::TaskErrorVersion:
        return MyFlasherFtpUpdater::tr("Error while updating %1");
    default:
        return QString();
    }
}

QString tcpError(MyTreatComPc::returnOfTaskStatus status)
{
    switch (status) {
    case MyTreatComPc::TaskError:
        return MyFlasherFtpUpdater::tr("Task error when updating %1");
    case MyTreatComPc::TaskTimeout:
        return MyFlasherFtpUpdater::tr("Command timeout when updating %1");
    case MyTreatComPc::TaskAborted:
        return MyFlasherFtpUpdater::tr("Task aborted when updating %1");
    case MyTreatComPc::TaskTimeoutInTask:
        return MyFlasherFtpUpdater::tr("Task timeout when updating %1");
    case MyTreatComPc::TaskErrorVersion:
        return MyFlasherFtpUpdater::tr("Error when updating %1");
    default:
        return QString();
    }
}

QString scanTaskName(const MyFlasherScanTaskManager *scan)
{
    return scan ? MyFlasherEnums::taskName(scan->getCurrentTask()) : QString();
}

bool endsTheTask(MyTreatComPc::returnOfTaskStatus status)
{
    return status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip && status != MyTreatComPc::TaskWarning;
}

QString tcpFirmwareFile(const QBaseModule *module)
{
    QVersionNumber version;
    const QString prefix =
        QBaseModuleDefs::getReferenceNameFromSerial(module->getSerial(), QVersionNumber(0, 0, 0)) + QLatin1Char('-');
    return Utils::findLatestFile(QIniSettings::getFirmwarePath(), prefix, QString(), &version);
}

} // namespace

MyFlasherFtpUpdater::MyFlasherFtpUpdater(QObject *parent, MyFlasherScanTaskManager *scanManager,
                                         MyTreatComPc *engine)
    : QObject(parent)
    , m_scanManager(scanManager)
    , m_engine(engine)
    , m_oif(engine ? engine->getOif() : nullptr)
{
    m_refreshVersionTimer.setSingleShot(false);
    connect(&m_refreshVersionTimer, &QTimer::timeout, this, &MyFlasherFtpUpdater::cb_timer_refreshVersion);
    connect(&m_refreshStatusTimer, &QTimer::timeout, this, &MyFlasherFtpUpdater::cb_timer_refreshOhuovStatus);
    m_refreshStatusTimer.start(1000);
    connectModuleStatus();
    connect(this, &MyFlasherFtpUpdater::addError, this, [this] { m_unshownErrors = true; });
    connect(this, &MyFlasherFtpUpdater::displayErrorList, this, [this] { m_unshownErrors = false; });
}

QString MyFlasherFtpUpdater::describe(QBaseModule *module) const
{
    return module ? module->getModuleDescription(false, false) : QString();
}

bool MyFlasherFtpUpdater::isCurrentModuleStm32() const
{
    return m_currentModule && m_currentModule->isStm32Updatable();
}

MyFlasherEnums::EnumUpdateState MyFlasherFtpUpdater::getUpdateState() const
{
    if (m_stm32TaskState == TaskStm32Begin || m_ftpTaskState == TaskFtpBegin)
        return MyFlasherEnums::UpdateStateBegin;
    return m_stm32TaskState == TaskStm32Done && m_ftpTaskState == TaskFtpDone ? MyFlasherEnums::UpdateStateDone
                                                                               : MyFlasherEnums::UpdateStateStarted;
}

void MyFlasherFtpUpdater::cb_clearListToUpdate() { m_listToUpdate.clear(); }

void MyFlasherFtpUpdater::cb_addToUpdateList(QBaseModule *module)
{
    if (module && !m_listToUpdate.contains(module))
        m_listToUpdate << module;
}

void MyFlasherFtpUpdater::sortListToUpdate(QList<QBaseModule *> &list)
{
    int moved = 0;
    int i = 0;
    while (i < list.size() - moved) {
        QBaseModule *module = list.at(i);
        const int type = int(module->getModuleType());
        if (module->isStm32Updatable()) {
            list.move(i, 0);
            ++i;
        } else if (type == QBaseModuleDefs::TypeOhuv02 || type == QBaseModuleDefs::TypeOhuv04) {
            list.move(i, list.size() - 1);
            ++moved;
        } else {
            ++i;
        }
    }
}

void MyFlasherFtpUpdater::cb_updateModule()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action && action->data().canConvert<QNodeData *>() ? action->data().value<QNodeData *>() : nullptr;
    if (!node) {
        qWarning() << "Unable to get QNodeData";
        return;
    }
    QBaseModule *module = nullptr;
    if (!node->getData(&module) || !module) {
        qWarning() << "Unable to get module associated to QNodeData";
        return;
    }
    m_currentModule = module;
    if (!m_listToUpdate.contains(module)) {
        qWarning() << "Module not in update list";
        return;
    }
    qInfo() << "starting update for module " << describe(module);
    emit enableUpdateAllButton(false);
    startUpdate();
}

void MyFlasherFtpUpdater::cb_startUpdateAll()
{
    m_updateAllIndex = 0;
    m_updateAllRunning = true;
    sortListToUpdate(m_listToUpdate);
    updateAll(0);
}

void MyFlasherFtpUpdater::updateAll(int index)
{
    const int n = m_listToUpdate.size();
    if (index < n) {
        emit enableUpdateAllButton(false);
        emit setStatAllLabel(tr("Step %1 of %2").arg(index + 1).arg(n));
        m_currentModule = m_listToUpdate.at(index);
        startUpdate();
    } else if (index == n) {
        m_refreshVersionTimer.start(5000);
        qInfo() << " Update all is finished at index: " << n;
        emit setButtonBoxEnabled(true);
        emit setStatAllLabel(QString());
        emit displayErrorList();
        emit refreshFirmwareList();
        queueNext();
    } else {
        qInfo() << "After-update scan done";
    }
}

void MyFlasherFtpUpdater::queueNext() { QMetaObject::invokeMethod(this, "cb_updateNext", Qt::QueuedConnection); }

void MyFlasherFtpUpdater::cb_updateNext()
{
    cb_timer_refreshVersion();
    if (!m_updateAllRunning) {
        // a single module's update says what failed, as a run does at its end
        if (m_unshownErrors)
            emit displayErrorList();
        showUpdateWarnings();
        return;
    }
    if (m_updateAllIndex < m_listToUpdate.size()) {
        ++m_updateAllIndex;
        qInfo() << "Indexing update : " << m_updateAllIndex;
        updateAll(m_updateAllIndex);
        return;
    }
    m_refreshVersionTimer.start(5000);
    m_updateAllRunning = false;
    showUpdateWarnings();
    emit updateEnd();
}

// A module that got its O.S. installs it alone and is away for long: one
// warning per model, after the run.
void MyFlasherFtpUpdater::showUpdateWarnings()
{
    const QString br = QStringLiteral("<br>");
    const QString red = QStringLiteral("<font color=red>");
    const QString end = QStringLiteral("</font>");
    const QString program = QStringLiteral("Brisalto");
    for (int type : qAsConst(m_updatedOsModuleTypes)) {
        const QString name = QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(type), QVersionNumber());
        QString text;
        if (type == QBaseModuleDefs::TypeOjyw01 || type == QBaseModuleDefs::TypeOjyw02) {
            text = tr("Update of %1 is starting. Please wait 15 minutes until update is done.%2%3Please do not power "
                      "off %1 or send the update again to it !%4")
                       .arg(name, br, red, end);
        } else if (type == QBaseModuleDefs::TypeOhuv02 || type == QBaseModuleDefs::TypeOhuv03) {
            text = tr("Update of %1 is starting. Please wait 20-30 minutes until update is done.%3%4Please do not power "
                      "off %1 or send the update again to %1 !%5%3%3Installation will still work for 5-10 minutes "
                      "while archive is uncompressing.%3Once update process will really start, %2 will be "
                      "disconnected from the %1 and installation will not react anymore until the end of update "
                      "(15-20 minutes later).%3%3After this time, you need to refresh list of communication port "
                      "before connect back to %1.%3%3%4If %1 is still not found after 30 minutes since start of "
                      "update, restart it by doing a power cycle procedure.%5")
                       .arg(name, program, br, red, end);
        } else if (type == QBaseModuleDefs::TypeOhuv04) {
            text = tr("Update of %1 is starting. Please wait 20-30 minutes until update is done.%3%4Please do not power "
                      "off %1 or send the update again to %1 !%5%3%3Installation will still work for 5-10 minutes "
                      "while archive is uncompressing. LED will blink in blue.%3Once update process will really "
                      "start, %2 will be disconnected from the %1 and installation will not react anymore until the "
                      "end of update (15-20 minutes later). LED will turn to yellow.%3Once update is finished, LED "
                      "will blink in blue.%3%3You need to refresh list of communication port before being able to "
                      "connect back to %1.%3%3%4If %1 is still not found or LED is fix/solid blue after 30 minutes "
                      "since start of update, restart it by doing a power cycle procedure.%5")
                       .arg(name, program, br, red, end);
        }
        if (!text.isEmpty())
            emit displayWarning(tr("Update in progress..."), text);
    }
    m_updatedOsModuleTypes.clear();
}

void MyFlasherFtpUpdater::skipModule(const QString &error)
{
    qWarning() << error;
    emit addError(error);
    queueNext();
}

void MyFlasherFtpUpdater::startUpdate()
{
    if (!m_currentModule) {
        qWarning() << "Error Module is null";
        return;
    }
    if (!m_moduleInfos.contains(m_currentModule->getSerial()))
        m_moduleInfos.insert(m_currentModule->getSerial(), MyModuleInfoModel(m_currentModule));
    if (m_currentModule->isStm32Updatable()) {
        m_stm32TaskState = TaskStm32Begin;
        cb_stm32UpdateTaskManager(MyTreatComPc::TaskWip);
    } else if (m_currentModule->isTcpUpdatable()) {
        m_tcpTaskState = TaskTcpBegin;
        cb_tcpUpdateTaskManager(MyTreatComPc::TaskWip);
    } else if (m_currentModule->isFtpUpdatable()) {
        // a preparation that fails has told why in a box of its own
        if (!initFtpUpdate()) {
            queueNext();
            return;
        }
    } else {
        skipModule(tr("No update method for %1").arg(describe(m_currentModule)));
        return;
    }
    if (m_stm32TaskState == TaskStm32Write || m_tcpTaskState == TaskTcpWrite || m_ftpTaskState != TaskFtpDone)
        emit setButtonBoxEnabled(false);
}

void MyFlasherFtpUpdater::connectSubTask(SubTaskKind kind)
{
    disconnectSubTask();
    void (MyFlasherFtpUpdater::*manager)(MyTreatComPc::returnOfTaskStatus) =
        kind == SubTaskKind::Stm32 ? &MyFlasherFtpUpdater::cb_stm32UpdateTaskManager
        : kind == SubTaskKind::Tcp ? &MyFlasherFtpUpdater::cb_tcpUpdateTaskManager
        : kind == SubTaskKind::Ftp ? &MyFlasherFtpUpdater::cb_ftpOsUpdateTaskManager
                                   : &MyFlasherFtpUpdater::cb_ftpOifUpdateTaskManager;
    m_subTaskLinks << connect(m_engine, &MyTreatComPc::endofSubTask, this, manager);
    // the installation upload shows no progress of its own
    if (kind != SubTaskKind::Oif)
        m_subTaskLinks << connect(m_engine, &MyTreatComPc::subtask_upDateProcent, this,
                                  &MyFlasherFtpUpdater::cb_subtask_upDateProcent);
    if (kind == SubTaskKind::Stm32 || kind == SubTaskKind::Tcp)
        m_subTaskLinks << connect(m_engine, &MyTreatComPc::taskIndexDescription, this,
                                  &MyFlasherFtpUpdater::cb_taskIndexDescription);
}

void MyFlasherFtpUpdater::disconnectSubTask()
{
    for (const QMetaObject::Connection &link : qAsConst(m_subTaskLinks))
        disconnect(link);
    m_subTaskLinks.clear();
}

bool MyFlasherFtpUpdater::readFirmware(const QString &path, QByteArray &image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Error: couldn't open: " << path;
        emit displayWarning(tr("Error"), tr("The O.S. file can not be opened (%1: %2)").arg(file.fileName(),
                                                                                           file.errorString()));
        skipModule(tr("No firmware file for %1").arg(describe(m_currentModule)));
        return false;
    }
    image = file.readAll();
    return true;
}

void MyFlasherFtpUpdater::beginWrite(bool stm32)
{
    emit showStatLabels();
    emit updateStatus(tr("Updating O.S. of %1").arg(describe(m_currentModule)));
    connectSubTask(stm32 ? SubTaskKind::Stm32 : SubTaskKind::Tcp);
}

// A sub-task the engine refused without an end of its own (module away,
// engine busy): nothing will call back, so the task ends here.
void MyFlasherFtpUpdater::refusedWithoutEnd(MyTreatComPc::ComError error)
{
    emit resetStatLabels();
    finishUpdateTask();
    skipModule(tr("Update of %1 could not start: %2").arg(describe(m_currentModule), m_engine->getComErrorText(error)));
}

void MyFlasherFtpUpdater::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_currentModule) {
        qWarning() << "No module to update";
        return;
    }
    const QString path = MyStm32Firmware(QIniSettings::getFirmwarePath()).getFirmwareFilePath(m_currentModule);
    if (!m_engine) {
        qWarning() << "No Com open";
        m_stm32TaskState = TaskStm32Done;
        skipModule(tr("No communication port to update %1").arg(describe(m_currentModule)));
        return;
    }
    if (endsTheTask(taskStatus)) {
        if (taskStatus == MyTreatComPc::TaskTimeout || taskStatus == MyTreatComPc::TaskAborted)
            qInfo() << "pcActiveTaskManager task time out at taskindex:"
                    << scanTaskName(m_scanManager);
        m_stm32TaskState = TaskStm32Done;
        cb_stm32UpdateEndOfTask(taskStatus);
        return;
    }
    if (m_stm32TaskState != TaskStm32Begin) {
        cb_stm32UpdateEndOfTask(taskStatus);
        return;
    }
    QByteArray image;
    if (!readFirmware(path, image)) {
        m_stm32TaskState = TaskStm32Done;
        return;
    }
    m_stm32TaskState = TaskStm32Write;
    beginWrite(true);
    QBaseModule *parent = m_currentModule->getParent().second;
    MyTreatComPc::ComError error;
    if (parent && parent->getModuleType() == QBaseModuleDefs::TypeOjoqew01)
        error = m_engine->subTask_SendOxwArmOSFile(parent, m_currentModule->getSerial(), image);
    else
        error = m_engine->subTask_sendArmOSFile(m_currentModule, image);
    if (error != MyTreatComPc::NoError && m_stm32TaskState == TaskStm32Write) {
        m_stm32TaskState = TaskStm32Done;
        refusedWithoutEnd(error);
    }
}

void MyFlasherFtpUpdater::cb_stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    emit resetStatLabels();
    const QString error = stm32Error(taskStatus);
    if (!error.isEmpty())
        emit addError(error.arg(describe(m_currentModule)));
    finishUpdateTask();
    queueNext();
}

void MyFlasherFtpUpdater::cb_tcpUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_currentModule) {
        qWarning() << "No module to update";
        return;
    }
    const QString path = tcpFirmwareFile(m_currentModule);
    if (!m_engine) {
        qWarning() << "No Com open";
        m_tcpTaskState = TaskTcpDone;
        skipModule(tr("No communication port to update %1").arg(describe(m_currentModule)));
        return;
    }
    if (endsTheTask(taskStatus)) {
        if (taskStatus == MyTreatComPc::TaskTimeout || taskStatus == MyTreatComPc::TaskAborted)
            qInfo() << "pcActiveTaskManager task time out at taskindex:"
                    << scanTaskName(m_scanManager);
        m_tcpTaskState = TaskTcpDone;
        cb_tcpUpdateEndOfTask(taskStatus);
        return;
    }
    if (m_tcpTaskState != TaskTcpBegin) {
        cb_tcpUpdateEndOfTask(taskStatus);
        return;
    }
    QByteArray image;
    if (!readFirmware(path, image)) {
        m_tcpTaskState = TaskTcpDone;
        return;
    }
    m_tcpTaskState = TaskTcpWrite;
    beginWrite(false);
    const MyTreatComPc::ComError error = m_engine->subTask_SendEspOsFile(m_currentModule, image);
    if (error != MyTreatComPc::NoError && m_tcpTaskState == TaskTcpWrite) {
        m_tcpTaskState = TaskTcpDone;
        refusedWithoutEnd(error);
    }
}

void MyFlasherFtpUpdater::cb_tcpUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    qInfo() << "tcpUpdateEndOfTask with status" << taskStatus;
    endNetworkTask(taskStatus);
    m_tcpTaskState = TaskTcpDone;
}

// The end of an ESP or FTP task: the error line, then the next module. An
// end still at work lets go of the task's end and progress only: its step
// texts may still come, and the Ok button waits for the run's end.
void MyFlasherFtpUpdater::endNetworkTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    emit resetStatLabels();
    const QString error = tcpError(taskStatus);
    if (!error.isEmpty())
        emit addError(error.arg(describe(m_currentModule)));
    if (taskStatus == MyTreatComPc::TaskWip) {
        const int links = qMin(2, m_subTaskLinks.size());
        for (int i = 0; i < links; ++i)
            disconnect(m_subTaskLinks.takeFirst());
    } else {
        finishUpdateTask();
    }
    emit refreshFirmwareList();
    queueNext();
}

void MyFlasherFtpUpdater::finishUpdateTask()
{
    disconnectSubTask();
    m_stm32TaskState = TaskStm32Done;
    if (m_scanManager)
        m_scanManager->setCurrentTask(MyFlasherEnums::SubTaskBegin);
    m_refreshVersionTimer.start(5000);
    emit setButtonBoxEnabled(true);
}

void MyFlasherFtpUpdater::cb_subtask_upDateProcent(int percent) { emit updateSubtaskPercent(percent); }

// A window closed during a run ends the whole run: the flag is cleared and
// the task's links dropped before the abort, whose end would otherwise start
// the next module.
void MyFlasherFtpUpdater::endRun()
{
    m_updateAllRunning = false;
    disconnectSubTask();
    if (m_engine)
        m_engine->abortSubTask();
}

void MyFlasherFtpUpdater::cb_stopUpdate()
{
    emit updateStopped();
    // Stop ends the module being updated; an update-all run goes on with the
    // next one when the aborted task's end queues it.
    if (m_engine)
        m_engine->abortSubTask();
    disconnectSubTask();
    emit setStatusBarHidden(true);
    emit setButtonBoxEnabled(true);
    emit enableUpdateAllButton(false);
}

QString MyFlasherFtpUpdater::osReferenceName(const QBaseModule *module)
{
    if (module->getModuleType() == QBaseModuleDefs::TypeOjyw01)
        return QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber(0, 0, 0));
    return QBaseModuleDefs::getReferenceNameFromSerial(module->getSerial(), QVersionNumber(0, 0, 0));
}

bool MyFlasherFtpUpdater::initFtpUpdate()
{
    if (!m_currentModule)
        return false;
    QVersionNumber version;
    const QString file = Utils::findLatestFile(QIniSettings::getFirmwarePath(),
                                               osReferenceName(m_currentModule) + QLatin1Char('-'), QString(), &version);
    auto *ip = dynamic_cast<MyBaseIpModule *>(m_currentModule);
    if (!ip) {
        qWarning() << m_currentModule->getReferenceName() << "is not an Ip Module";
        emit displayInfo(m_currentModule->getReferenceName() + QStringLiteral(" is not an Ip Module"));
        return false;
    }
    m_sourceFileList.clear();
    m_sourceFileList.insert(MyBaseIpModule::FileOsUpdate, file);
    m_sourceFileList.insert(MyBaseIpModule::FileOsUpdateMd5, file + QStringLiteral(".md5"));
    m_destFileList = ip->getDestFileList(true, {MyBaseIpModule::FileOsUpdate, MyBaseIpModule::FileOsUpdateMd5});
    if (m_currentModule->getModuleType() == QBaseModuleDefs::TypeOjyw01 && !writeOjyw01Md5())
        return false;
    m_ftpTaskState = TaskFtpBegin;
    cb_ftpOsUpdateTaskManager(MyTreatComPc::TaskWip);
    return true;
}

// An OJYW01 takes the OJYW02 O.S. under the OJYW02 names, with an MD5 file
// of its own that names that destination.
bool MyFlasherFtpUpdater::writeOjyw01Md5()
{
    for (FtpFileType kind : {MyBaseIpModule::FileOsUpdate, MyBaseIpModule::FileOsUpdateMd5}) {
        if (!m_destFileList.contains(kind))
            continue;
        QPair<QString, QString> dest = m_destFileList.value(kind);
        dest.second.replace(QLatin1String("ojyw01"), QLatin1String("ojyw02"));
        dest.second.replace(QLatin1String("OJYW01"), QLatin1String("OJYW02"));
        m_destFileList.insert(kind, dest);
    }
    bool valid = false;
    const QString tmp = QIniSettings::getTmpPath(valid);
    const QString path =
        tmp + QDir::separator() + QFileInfo(m_sourceFileList.value(MyBaseIpModule::FileOsUpdateMd5)).fileName();
    if (!valid) {
        emit displayWarning(tr("Error"), tr("Unable to access temporary directory (%1)").arg(path));
        return false;
    }
    QFile os(m_sourceFileList.value(MyBaseIpModule::FileOsUpdate));
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!os.open(QIODevice::ReadOnly) || !hash.addData(&os)) {
        emit displayWarning(tr("Error"), tr("Unable to generate MD5 data !"));
        return false;
    }
    const QByteArray line = hash.result().toHex() + "  "
                            + m_destFileList.value(MyBaseIpModule::FileOsUpdate).second.toUtf8() + "\n";
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        emit displayWarning(tr("Error"), tr("Unable to generate MD5 file in %1").arg(path));
        return false;
    }
    if (out.write(line) != line.size() || !out.commit()) {
        emit displayWarning(tr("Error"), tr("Unable to fill MD5 file (%1). Error : %2").arg(path, out.errorString()));
        return false;
    }
    m_sourceFileList.insert(MyBaseIpModule::FileOsUpdateMd5, path);
    return true;
}

void MyFlasherFtpUpdater::endFtpTask(FtpFileType kind, MyTreatComPc::returnOfTaskStatus status)
{
    if (kind == MyBaseIpModule::FileDudEva || kind == MyBaseIpModule::FileDudevaMd5)
        cb_ftpOifUpdateEndOfTask(status);
    else
        cb_ftpOsUpdateEndOfTask(status);
}

bool MyFlasherFtpUpdater::sendFtpFile(FtpFileType kind, const QString &missingDestination)
{
    const QString description = describe(m_currentModule);
    const char *kindName = QMetaEnum::fromType<FtpFileType>().valueToKey(kind);
    if (!m_destFileList.contains(kind)) {
        qWarning() << "m_destFileList does not have " << kindName;
        emit displayInfo(missingDestination.arg(description));
        endFtpTask(kind, MyTreatComPc::TaskAborted);
        return false;
    }
    if (!m_sourceFileList.contains(kind)) {
        qWarning() << "m_sourceFileList does not have " << kindName;
        emit displayInfo(tr("Source update file is not defined for %1, abort !").arg(description));
        endFtpTask(kind, MyTreatComPc::TaskAborted);
        return false;
    }
    const QString source = m_sourceFileList.value(kind);
    if (source.isEmpty() || !QFile::exists(source)) {
        switch (kind) {
        case MyBaseIpModule::FileOsUpdate:
            emit displayInfo(tr("Firmware file not found : %1").arg(source));
            break;
        case MyBaseIpModule::FileOsUpdateMd5:
            qWarning() << "OS MD5 File not found :" << source;
            emit displayWarning(tr("Error"), tr("The O.S. MD5 file was not found (%1)").arg(source));
            break;
        case MyBaseIpModule::FileDudEva:
            qWarning() << "OIF File not found :" << source;
            break;
        default:
            qWarning() << "OIF MD5 File not found :" << source;
            emit displayWarning(tr("Error"), tr("The OIF MD5 file was not found (%1)").arg(source));
            break;
        }
        endFtpTask(kind, MyTreatComPc::TaskAborted);
        return false;
    }
    // The engine reads the file until its sub-task ends; the object is
    // kept until the next file replaces it.
    m_ftpFile.reset(new QFile(source));
    const int endsBefore = m_ftpEnds;
    const MyTreatComPc::ComError error =
        m_engine->subTask_SendOkvoOSFile(m_currentModule, m_ftpFile.data(), m_destFileList.value(kind));
    if (error != MyTreatComPc::NoError && m_ftpEnds == endsBefore) {
        // Refused without an end of its own: nothing will call back.
        m_ftpFile.reset();
        endFtpTask(kind, MyTreatComPc::TaskError);
        return false;
    }
    return true;
}

void MyFlasherFtpUpdater::cb_ftpOsUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_currentModule || m_currentModule->isAway() || !m_engine) {
        qWarning() << (!m_currentModule ? "No module to update" : !m_engine ? "No Com open" : "Module is away, skip");
        m_ftpTaskState = TaskFtpDone;
        cb_ftpOsUpdateEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (endsTheTask(taskStatus)) {
        if (taskStatus == MyTreatComPc::TaskTimeout)
            qInfo() << "pcActiveTaskManager task time out at taskindex:" << int(m_ftpTaskState);
        m_ftpTaskState = TaskFtpDone;
        cb_ftpOsUpdateEndOfTask(taskStatus);
        return;
    }
    switch (m_ftpTaskState) {
    case TaskFtpBegin:
        emit showStatLabels();
        emit updateStatus(tr("Sending O.S. file to %1...").arg(describe(m_currentModule)));
        connectSubTask(SubTaskKind::Ftp);
        emit maxStatProgress(0);
        m_ftpTaskState = TaskFtpWrite;
        sendFtpFile(MyBaseIpModule::FileOsUpdate, tr("Destination update file is not defined for %1, abort !"));
        return;
    case TaskFtpWrite:
        emit updateSubtaskPercent(0);
        emit updateStatus(tr("Sending MD5 file to %1...").arg(m_currentModule->getName()));
        m_ftpTaskState = TaskFtpDone;
        sendFtpFile(MyBaseIpModule::FileOsUpdateMd5,
                    tr("Destination update checksum file is not defined for %1, abort !"));
        return;
    case TaskFtpDone:
        if (taskStatus == MyTreatComPc::TaskOk && !m_updatedOsModuleTypes.contains(int(m_currentModule->getModuleType())))
            m_updatedOsModuleTypes.prepend(int(m_currentModule->getModuleType()));
        cb_ftpOsUpdateEndOfTask(taskStatus);
        return;
    }
}

void MyFlasherFtpUpdater::cb_ftpOsUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    qInfo() << "ftpOsUpdateEndOfTask with status" << taskStatus;
    ++m_ftpEnds;
    m_ftpTaskState = TaskFtpDone;
    endNetworkTask(taskStatus);
}
