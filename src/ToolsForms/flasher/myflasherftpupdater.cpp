#include "myflasherftpupdater.h"

#include <QAction>
#include <QDebug>
#include <QFile>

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
{
    m_refreshVersionTimer.setSingleShot(false);
    connect(&m_refreshVersionTimer, &QTimer::timeout, this, &MyFlasherFtpUpdater::cb_timer_refreshVersion);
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
    if (m_stm32TaskState == TaskStm32Begin)
        return MyFlasherEnums::UpdateStateBegin;
    return m_stm32TaskState == TaskStm32Done ? MyFlasherEnums::UpdateStateDone : MyFlasherEnums::UpdateStateStarted;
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
    if (!m_updateAllRunning)
        return;
    if (m_updateAllIndex < m_listToUpdate.size()) {
        ++m_updateAllIndex;
        qInfo() << "Indexing update : " << m_updateAllIndex;
        updateAll(m_updateAllIndex);
        return;
    }
    m_refreshVersionTimer.start(5000);
    m_updateAllRunning = false;
    emit updateEnd();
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
    } else {
        skipModule(tr("No update method for %1").arg(describe(m_currentModule)));
        return;
    }
    if (m_stm32TaskState == TaskStm32Write || m_tcpTaskState == TaskTcpWrite)
        emit setButtonBoxEnabled(false);
}

void MyFlasherFtpUpdater::connectSubTask(bool stm32)
{
    disconnectSubTask();
    if (stm32)
        m_subTaskLinks << connect(m_engine, &MyTreatComPc::endofSubTask, this,
                                  &MyFlasherFtpUpdater::cb_stm32UpdateTaskManager);
    else
        m_subTaskLinks << connect(m_engine, &MyTreatComPc::endofSubTask, this,
                                  &MyFlasherFtpUpdater::cb_tcpUpdateTaskManager);
    m_subTaskLinks << connect(m_engine, &MyTreatComPc::subtask_upDateProcent, this,
                              &MyFlasherFtpUpdater::cb_subtask_upDateProcent);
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
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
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
    connectSubTask(stm32);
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
                    << MyFlasherEnums::taskName(m_scanManager->getCurrentTask());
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
    emit resetStatLabels();
    if (taskStatus == MyTreatComPc::TaskWip)
        return;
    const QString error = tcpError(taskStatus);
    if (!error.isEmpty())
        emit addError(error.arg(describe(m_currentModule)));
    m_tcpTaskState = TaskTcpDone;
    finishUpdateTask();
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

void MyFlasherFtpUpdater::cb_taskIndexDescription(QString text) { emit statusLabel(text); }

void MyFlasherFtpUpdater::cb_timer_refreshVersion() {}

void MyFlasherFtpUpdater::endRun()
{
    m_updateAllRunning = false;
    disconnectSubTask();
    if (m_engine && m_engine->getCurrentSubTask() != MyTreatComPc::SubTaskNone)
        m_engine->abortSubTask();
}

// A confirmed stop ends the whole run: the flag is cleared before the
// abort, whose end would otherwise start the next module.
void MyFlasherFtpUpdater::cb_stopUpdate()
{
    emit updateStopped();
    m_updateAllRunning = false;
    if (m_engine)
        m_engine->abortSubTask();
    disconnectSubTask();
    emit setStatusBarHidden(true);
    emit setButtonBoxEnabled(true);
    emit enableUpdateAllButton(false);
}
