// The upload of the open installation to an IP module, asked for from the
// firmware list's menu: a copy under the application file name with its
// ".md5" file, sent by FTP like an O.S. but outside the update sequence.
#include "myflasherftpupdater.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "ModuleObj/qbasemodule.h"
#include "Tools/qoiftools.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/qnodedata.h"
#include "qinisettings.h"

namespace {

// The copies hold the whole installation, passwords included: only their
// owner may read them.
void keepToOwner(const QString &path) { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

} // namespace

void MyFlasherFtpUpdater::cb_sendOifToFtpModule()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !action->data().canConvert<QNodeData *>())
        return;
    QNodeData *node = action->data().value<QNodeData *>();
    QBaseModule *module = nullptr;
    if (!node || !node->getData(&module)) {
        if (node)
            qWarning() << "Unable to get associated module to node" << node->getNodeText(false, false);
        else
            qWarning() << "Unable to get associated module to node";
        return;
    }
    if (!module)
        return;
    if (!dynamic_cast<MyBaseIpModule *>(module)) {
        qWarning() << module->getModuleDescription(true, false) << "is not an IP module";
        return;
    }
    // The error lines of a failed upload name this module.
    m_currentModule = module;
    if (!exportInstallation())
        return;
    auto *ip = dynamic_cast<MyBaseIpModule *>(module);
    m_destFileList = ip->getDestFileList(false, {MyBaseIpModule::FileDudEva, MyBaseIpModule::FileDudevaMd5});
    for (FtpFileType kind : {MyBaseIpModule::FileDudEva, MyBaseIpModule::FileDudevaMd5}) {
        if (!m_destFileList.contains(kind)) {
            qWarning() << module->getModuleDescription(true, false) << "has no destination for"
                       << QFileInfo(m_sourceFileList.value(kind)).fileName();
            cb_ftpOifUpdateEndOfTask(MyTreatComPc::TaskAborted);
            return;
        }
    }
    m_ftpTaskState = TaskFtpBegin;
    cb_ftpOifUpdateTaskManager(MyTreatComPc::TaskWip);
}

// Writes the installation into a private temporary file of the program's
// temporary directory and makes the two files an IP module takes from it.
// False, with "Export failed" and the end of the upload, when any step fails.
bool MyFlasherFtpUpdater::exportInstallation()
{
    const QString dir = QIniSettings::getTmpPath();
    QDir().mkpath(dir);
    const auto failed = [this](const QString &reason) {
        emit displayWarning(tr("Export failed"), reason);
        cb_ftpOifUpdateEndOfTask(MyTreatComPc::TaskAborted);
        return false;
    };
    QTemporaryFile temporary(dir + QDir::separator() + QStringLiteral("dudEva-XXXXXX.oif"));
    if (!temporary.open()) {
        qWarning() << "Unable to open Temporary OIF file" << temporary.fileName() << temporary.errorString();
        return failed(tr("Unable to create %1").arg(temporary.fileName()));
    }
    bool written = false;
    if (m_oif) {
        MyOifFileReader writer(m_oif);
        written = writer.saveOifToDisk(temporary, QFileInfo(temporary.fileName()).fileName(), false, true, false)
                  && temporary.flush();
    }
    temporary.close();
    if (!written) {
        qWarning() << "Unable to write" << temporary.fileName();
        return failed(tr("Unable to create %1").arg(temporary.fileName()));
    }
    QString error;
    const QStringList files = QOifTools::generateAppFiles(temporary.fileName(), dir, error);
    for (const QString &file : files)
        keepToOwner(file);
    if (files.size() < 2) {
        qWarning() << "Unable to save" << temporary.fileName() << "to" << dir << ":" << error;
        return failed(error);
    }
    m_sourceFileList.clear();
    m_sourceFileList.insert(MyBaseIpModule::FileDudEva, files.at(0));
    m_sourceFileList.insert(MyBaseIpModule::FileDudevaMd5, files.at(1));
    return true;
}

void MyFlasherFtpUpdater::cb_ftpOifUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_currentModule || m_currentModule->isAway() || !m_engine) {
        qWarning() << (!m_currentModule ? "No module to update" : !m_engine ? "No Com open" : "Module is away, skip");
        cb_ftpOifUpdateEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    switch (taskStatus) {
    case MyTreatComPc::TaskTimeout:
    case MyTreatComPc::TaskAborted:
        qInfo() << "pcActiveTaskManager task time out at taskindex:" << int(m_ftpTaskState);
        m_ftpTaskState = TaskFtpDone;
        cb_ftpOifUpdateEndOfTask(taskStatus);
        return;
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskTimeoutInTask:
    case MyTreatComPc::TaskErrorVersion:
    case MyTreatComPc::TaskWarning:
        emit displayInfo(tr("Error"));
        m_ftpTaskState = TaskFtpDone;
        cb_ftpOifUpdateEndOfTask(taskStatus);
        return;
    default:
        break;
    }
    switch (m_ftpTaskState) {
    case TaskFtpBegin:
        emit showStatLabels();
        emit updateStatus(tr("Sending OIF file to %1...").arg(m_currentModule->getName()));
        connectSubTask(SubTaskKind::Oif);
        emit updateSubtaskPercent(0);
        emit maxStatProgress(100);
        m_ftpTaskState = TaskFtpWrite;
        sendFtpFile(MyBaseIpModule::FileDudEva, tr("Destination update file is not defined for %1, abort !"));
        return;
    case TaskFtpWrite:
        emit updateSubtaskPercent(0);
        emit statusLabel(tr("Sending MD5 file to %1...").arg(m_currentModule->getName()));
        m_ftpTaskState = TaskFtpDone;
        sendFtpFile(MyBaseIpModule::FileDudevaMd5,
                    tr("Destination update checksum file is not defined for %1, abort !"));
        return;
    case TaskFtpDone:
        cb_ftpOifUpdateEndOfTask(taskStatus);
        return;
    }
}

// A single action outside the update sequence: no next module, no version
// follow-up.
void MyFlasherFtpUpdater::cb_ftpOifUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    qInfo() << "ftpOifUpdateEndOfTask with status" << taskStatus;
    ++m_ftpEnds;
    emit resetStatLabels();
    if (taskStatus != MyTreatComPc::TaskOk) {
        emit addError(tr("Error when updating ") + describe(m_currentModule));
        // nothing else tells the installer that the module did not get it
        emit displayErrorList();
    }
    disconnectSubTask();
    m_ftpFile.reset();
    m_ftpTaskState = TaskFtpDone;
}
