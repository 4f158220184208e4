// Operating-system upload to IP modules: ask the module over the bus whether
// it is on the LAN and where, then put the file by anonymous FTP.
#include "mytreatcompc.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "myframeconstants.h"

using E = MyFrameDecEnum;

namespace {

// module types that keep uploaded files under /public/
bool usesPublicFolder(quint8 type)
{
    switch (type) {
    case QBaseModuleDefs::TypeOjyw01:
    case QBaseModuleDefs::TypeOhuv02:
    case QBaseModuleDefs::TypeOhuv03:
    case QBaseModuleDefs::TypeOhuv04:
    case QBaseModuleDefs::TypeOkvo05:
    case 93: // OJYW02
        return true;
    default:
        return false;
    }
}

// URLs in logs never carry the login part.
QString safeUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo);
}

// Qt's error texts quote the whole URL, login part included.
QString safeErrorText(const QNetworkReply *reply)
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    text.replace(url.toString(), safeUrl(url));
    // the login as typed and as the URL encodes it (QUrl gives no fully
    // decoded user info, only its parts)
    const QString password = url.password(QUrl::FullyDecoded);
    const QString typed = url.userName(QUrl::FullyDecoded) + (password.isEmpty() ? QString() : QLatin1Char(':') + password);
    for (const QString &userInfo : {url.userInfo(QUrl::PrettyDecoded), typed}) {
        if (!userInfo.isEmpty())
            text.replace(userInfo + QLatin1Char('@'), QString());
    }
    return text;
}

} // namespace

QUrl MyTreatComPc::ftpUploadUrl(quint8 moduleType, const QHostAddress &address, const QString &remoteName,
                                quint16 port)
{
    QUrl url(QStringLiteral("ftp://anonymous:@") + address.toString()
                 + (usesPublicFolder(moduleType) ? QStringLiteral("/public/") : QStringLiteral("/")) + remoteName,
             QUrl::TolerantMode);
    if (port != 21)
        url.setPort(port);
    return url;
}

MyTreatComPc::ComError MyTreatComPc::subTask_SendOkvoOSFile(QBaseModule *module, QFile *file,
                                                            const QPair<QString, QString> &names)
{
    const ComError refused = checkSubTaskModule(module, file == nullptr);
    if (refused != NoError)
        return refused;
    m_ftp.module = module;
    m_ftp.file = file;
    m_ftp.remoteName = names.second;
    m_ftp.step = 1;
    const auto own = beginSubTask(SubTaskSendOkvoOs);
    MyFrameDec frame;
    return startSubTask(SubTaskSendOkvoOs, sendFrameToModule(E::COETHSTAT, module, QByteArray(),
                                                             retryParams(40, 1, E::COETHSTAT), frame));
}

void MyTreatComPc::finishFtpUpload(returnOfTaskStatus status, const QString &text)
{
    if (!text.isEmpty())
        emit taskInfo(text, SubTaskSendOkvoOs, m_ftp.step, ErrorTaskComFail);
    closeSubTaskQueued(status);
}

void MyTreatComPc::cb_treat_subTaskSendOkvoOs(MyFrameDec answer)
{
    const auto own = ownSubTaskSends();
    FtpState &s = m_ftp;
    const QByteArray &d = answer.getData();
    switch (s.step) {
    case 1: {
        // An answer that says nothing moves nothing on: the request's tries
        // go on and run out, the upload does not wait for ever.
        if (answer.getCommand() != E::COETHSTAT || d.isEmpty())
            return keepWaiting();
        auto *ip = dynamic_cast<MyBaseIpModule *>(s.module);
        if (!ip) {
            qWarning() << "Module" << s.module->getName() << "is not an Ethernet module";
            return finishFtpUpload(TaskError, QString());
        }
        const bool connected = (quint8(d.at(0)) & 0x01) != 0;
        ip->setLanConnected(connected);
        if (!connected) {
            qWarning() << "Module" << ip->getName() << "not connected to LAN";
            s.step = 0;
            emit taskInfo(tr("Not connected to LAN !"), SubTaskSendOkvoOs, 0, ErrorTaskComFail);
            closeSubTaskQueued(TaskError);
            return;
        }
        qWarning() << "Module" << ip->getName() << "connected to LAN, continue";
        s.step = 0;
        MyFrameDec frame;
        if (sendFrameToModule(E::COETH, s.module, QByteArray(1, '\x04'), retryParams(40, 1, E::COACKN).expecting(E::COETH, 0, 3),
                              frame) != NoError) {
            qWarning() << "Unable to send frame";
            closeSubTaskQueued(TaskError);
        }
        return;
    }
    case 0: {
        if (answer.getCommand() != E::COETH || d.size() <= 5 || quint8(d.at(0)) != 3)
            return keepWaiting();
        if (d.mid(1, 5) == MyFrameConstants::guardWord()) {
            // the module holds no address it can give
            qWarning() << "Module" << s.module->getName() << "gave no network address";
            return finishFtpUpload(TaskError, tr("The module did not give its network address !"));
        }
        const quint8 flags = quint8(d.at(1));
        if ((flags & 0x01) == 0 && (flags & 0x7E) != 0) {
            qWarning() << "Only IPv4 handled";
            return finishFtpUpload(TaskError, QString());
        }
        const QHostAddress address((quint32(quint8(d.at(2))) << 24) | (quint32(quint8(d.at(3))) << 16)
                                   | (quint32(quint8(d.at(4))) << 8) | quint32(quint8(d.at(5))));
        if (address.toIPv4Address() == 0)
            return finishFtpUpload(TaskError, QString());
        QHostAddress netmask;
        if (d.size() >= 10)
            netmask = QHostAddress((quint32(quint8(d.at(6))) << 24) | (quint32(quint8(d.at(7))) << 16)
                                   | (quint32(quint8(d.at(8))) << 8) | quint32(quint8(d.at(9))));
        bool reachable = false;
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &iface : interfaces) {
            const QList<QNetworkAddressEntry> entries = iface.addressEntries();
            for (const QNetworkAddressEntry &entry : entries) {
                if (address.isInSubnet(entry.ip(), entry.prefixLength())) {
                    reachable = true;
                    break;
                }
            }
            if (reachable)
                break;
        }
        if (!reachable) {
            emit taskInfo(tr("No network interface can reach the module at address %1/%2 !")
                              .arg(address.toString(), netmask.toString()),
                          SubTaskSendOkvoOs, s.step, ErrorTaskComFail);
            closeSubTaskQueued(TaskError);
            return;
        }
        const QUrl url = ftpUploadUrl(quint8(s.module->getModuleType()), address, s.remoteName, m_ftpPort);
        if (!url.isValid())
            return finishFtpUpload(TaskError, QString());
        if (!s.file->open(QIODevice::ReadOnly)) {
            qWarning() << "Unable to open" << s.file->fileName() << s.file->errorString();
            return finishFtpUpload(TaskError, tr("Unable to read the file %1 !").arg(s.file->fileName()));
        }
        s.manager = new QNetworkAccessManager();
        s.manager->clearAccessCache();
        s.manager->clearConnectionCache();
        connect(s.manager, &QNetworkAccessManager::finished, this, &MyTreatComPc::cb_networkAccessManager_finished);
        QNetworkRequest request(url);
        // a module that stops answering must not leave the upload hanging
        request.setTransferTimeout(kFtpTransferTimeoutMs);
        s.reply = s.manager->put(request, s.file);
        connect(s.reply, &QNetworkReply::uploadProgress, this, &MyTreatComPc::cb_networkReply_uploadProgress);
        qDebug() << "FTP upload to" << safeUrl(url);
        return;
    }
    case 3:
        if (s.file)
            s.file->close();
        closeSubTaskQueued(TaskOk);
        return;
    default:
        return;
    }
}

void MyTreatComPc::cb_networkReply_uploadProgress(qint64 sent, qint64 total)
{
    if (total > 0)
        emit subtask_upDateProcent(int(sent * 100 / total));
}

void MyTreatComPc::cb_networkAccessManager_finished(QNetworkReply *reply)
{
    auto *manager = qobject_cast<QNetworkAccessManager *>(sender());
    if (!manager || !reply)
        return;
    manager->disconnect(this);
    reply->disconnect(this);
    manager->clearAccessCache();
    manager->clearConnectionCache();
    qWarning() << "ftpUploadFinish" << reply->isFinished() << safeUrl(reply->url());
    m_lastComError = NoError;
    m_ftp.step = 3;
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = safeErrorText(reply);
        qWarning() << "Error occurs" << error << reply->error();
        m_lastComError = ErrorTaskComFail;
        emit taskInfo(error, m_currentSubTask, 3, ErrorTaskComFail);
        closeSubTaskQueued(TaskError);
    } else {
        invokeStepQueued("cb_treat_subTaskSendOkvoOs", MyFrameDec());
    }
    reply->deleteLater();
    manager->deleteLater();
    if (m_ftp.manager == manager) {
        m_ftp.manager = nullptr;
        m_ftp.reply = nullptr;
    }
    if (m_ftp.file)
        m_ftp.file->close();
}
