// The background image of the touch screen: a built-in wallpaper, the
// default one or a PNG chosen on disk, checked, previewed and sent to the
// device by its file manager.
#include "okvo05form.h"
#include "ui_okvo05form.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

#include "ModuleObj/myokvo05module.h"
#include "imgpicturereader.h"
#include "myfilemanagerclient.h"
#include "paramformprompts.h"
#include "paramformresources.h"
#include "qinisettings.h"

namespace {

const char kWallpaperFolder[] = ":/Images/wallpaper/okvo05/";
const QSize kWallpaperSize(550, 480);
// The device's file manager; moved only by tests.
quint16 g_fileManagerPort = MyBaseIpModule::kFileManagerPort;

// The copy holds nothing secret, but it is the user's file: nobody else
// needs to write it.
constexpr QFileDevice::Permissions kCopyPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString temporaryWallpaperPath()
{
    QString folder = QIniSettings::getTmpPath();
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QDir::separator();
    return folder + QStringLiteral("wallpaper.png");
}

} // namespace

void okvo05form::setFileManagerPort(quint16 port)
{
    g_fileManagerPort = port;
}

quint16 okvo05form::fileManagerPort()
{
    return g_fileManagerPort;
}

void okvo05form::fillWallpaperList()
{
    initParamFormResources();
    const QStringList names = QDir(QString::fromLatin1(kWallpaperFolder)).entryList();
    qDebug() << "Wallpapers" << names;
    for (const QString &name : names)
        ui->cbWallpaper->addItem(name);
}

void okvo05form::showWallpaperHint()
{
    m_wallpaperValid = false;
    ui->lbWallpaper->clear();
    ui->lbWallpaper->setText(tr("Only 550x480px PNG images are supported !"));
}

void okvo05form::loadWallpaper(const QString &source)
{
    showWallpaperHint();
    m_wallpaperPath = temporaryWallpaperPath();
    if (QFile::exists(m_wallpaperPath)) {
        QFile::setPermissions(m_wallpaperPath, kCopyPermissions);
        QFile::remove(m_wallpaperPath);
    }
    if (!QFile::copy(source, m_wallpaperPath)) {
        qWarning() << "Unable to copy" << source << "to" << m_wallpaperPath;
        m_wallpaperPath.clear();
        return;
    }
    QFile::setPermissions(m_wallpaperPath, kCopyPermissions);
    // The size comes from the header: a file that claims a huge picture is
    // refused before anything is decoded, and only a PNG is decoded.
    ImgPictureReader reader(m_wallpaperPath);
    QImage image;
    if (reader.format() != "png" || reader.declaredSize() != kWallpaperSize || (image = reader.read()).isNull()) {
        showWallpaperHint();
        ParamFormPrompts::current().critical(this, tr("Error"), ui->lbWallpaper->text());
        return;
    }
    ui->lbWallpaper->setPixmap(QPixmap::fromImage(image).scaled(ui->frameWallpaper->minimumSize(),
                                                                 Qt::KeepAspectRatio, Qt::FastTransformation));
    m_wallpaperValid = true;
}

void okvo05form::on_cbWallpaper_currentIndexChanged(const QString &text)
{
    if (!text.isEmpty())
        loadWallpaper(QString::fromLatin1(kWallpaperFolder) + text);
}

void okvo05form::on_pbOpenDefaultWallpaper_clicked()
{
    loadWallpaper(QString::fromLatin1(kWallpaperFolder) + QStringLiteral("brisalto"));
}

void okvo05form::on_pbOpenWallpaper_clicked()
{
    showWallpaperHint();
    m_wallpaperPath = temporaryWallpaperPath();
    const QString pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    const QString file = ParamFormPrompts::current().getOpenFileName(
        this, tr("Open image"), pictures, tr("Images (%1)", "%1 will be '*.png'").arg(QStringLiteral("*.png")));
    if (file.isEmpty())
        return;
    loadWallpaper(file);
}

void okvo05form::on_pbSendWallpaper_clicked()
{
    if (!m_module || m_fileManager)
        return;
    const MyBaseIpModule::DestFileList targets =
        m_module->getDestFileList(true, {MyBaseIpModule::FileWallpaper});
    if (!targets.contains(MyBaseIpModule::FileWallpaper))
        return;
    // the preview shows the hint: what is on disk is a refused image or an
    // older choice, neither of which the user meant to send
    if (!m_wallpaperValid) {
        ParamFormPrompts::current().critical(this, tr("Error"), ui->lbWallpaper->text());
        return;
    }
    const QPair<QString, QString> target = targets.value(MyBaseIpModule::FileWallpaper);
    if (m_wallpaperFile)
        m_wallpaperFile->deleteLater();
    m_wallpaperFile = new QFile(m_wallpaperPath, this);
    if (!m_wallpaperFile->open(QIODevice::ReadOnly)) {
        delete m_wallpaperFile;
        m_wallpaperFile = nullptr;
        return;
    }
    m_fileManager = new MyFileManagerClient(this, g_fileManagerPort);
    connect(m_treatComPc, &MyTreatComPc::transfertFrame, m_fileManager,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    connect(m_fileManager, &MyFileManagerClient::newFrame, this, &okvo05form::cb_fileManager_newFrame);
    connect(m_fileManager, &MyFileManagerClient::progress, this, &okvo05form::cb_fileManager_progress);
    connect(m_fileManager, &MyFileManagerClient::finished, this, &okvo05form::cb_fileManager_finished);
    const QUrl url(target.first);
    if (!m_fileManager->startSend(url, MyFrameDecEnum::FILE_TOUCHSCREEN, m_module->getSerial(),
                                  MyFrameDecEnum::TXRX_NOADDR_SECURE, url, target.second, m_wallpaperFile)) {
        // a refused start sends no end: the client would block every later try
        cb_fileManager_finished(false, tr("The transfer could not be started."));
    }
}

void okvo05form::cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame)
{
    if (frame && m_treatComPc)
        m_treatComPc->sendFrame(*frame, m_treatComPc->getRetryNone());
}

void okvo05form::cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal)
{
    qInfo() << "Transfert progression" << QStringLiteral("%1/%2").arg(bytesProcessed).arg(bytesTotal);
    if (bytesProcessed != bytesTotal)
        return;
    m_taskIndex = 20;
    queueTask(MyTreatComPc::TaskWip);
}

void okvo05form::cb_fileManager_finished(bool success, QString errorMessage)
{
    if (m_fileManager) {
        m_fileManager->disconnect(this);
        m_fileManager->deleteLater();
        m_fileManager = nullptr;
    }
    if (m_wallpaperFile) {
        if (m_wallpaperFile->isOpen())
            m_wallpaperFile->close();
        m_wallpaperFile->deleteLater();
        m_wallpaperFile = nullptr;
    }
    qInfo() << "File transfered" << (success ? "true" : "false") << errorMessage;
    // the transfer held the status poll back: it goes on now
    if (m_taskIndex == 20)
        cb_formEndOfTask(MyTreatComPc::TaskOk);
    if (success)
        ParamFormPrompts::current().information(this, tr("Confirmation"),
                                                tr("New wallpaper has been installed on OKVO05."));
    else
        ParamFormPrompts::current().critical(
            this, tr("Error"),
            tr("New wallpaper has not been installed on OKVO05 : %1", "%1 will be the reason of fail").arg(errorMessage));
}
