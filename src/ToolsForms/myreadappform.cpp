/*
 * Reads the application out of the connected master as a small state machine held in m_taskIndex:
 * 0 connects the engine, 1 waits for the version, 2 waits for the application, 4 means ended. The
 * version decides whether a file client fetches the data or a single CODATA frame carries it; both
 * ways meet in openReadApplication. The ends of a running read pass through cb_formEndOfTask or
 * reject, which cut the engine's signals before the dialog closes. The exchange starts in the
 * constructor, so early ends are queued until exec() runs.
 */
#include "myreadappform.h"
#include "ui_myreadappform.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "ModuleObj/mybaseipmodule.h"
#include "Widgets/myprogresspacer.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/mymigrationwarninglist.h"
#include "myfilemanagerclient.h"
#include "myframefiledata.h"
#include "myoifmanager.h"
#include "mysendhovizimagemanager.h"
#include "oifdbimagesmanager.h"
#include "mytaskbarbutton.h"
#include "qinisettings.h"
#include "userprompts.h"

using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

namespace {

const QVersionNumber kFileTransferVersion(17, 7);
const QVersionNumber kCompressedVersion(1, 10);
// The migration warning of modules the program does not handle.
constexpr int kUnhandledModuleWarning = 7;
// The refusal code of a master without application.
constexpr int kNoApplication = 14;

} // namespace

MyReadAppForm::MyReadAppForm(QWidget *parent, MyOifManager *oifManager, MyTreatComPc *treatComPc,
                             UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyReadAppForm), m_oifManager(oifManager), m_treatComPc(treatComPc),
      m_prompts(prompts), m_fileServerPort(MyBaseIpModule::kFileManagerPort)
{
    // One fallback shared by the dialogs that get no prompts; being static, it outlives them, so
    // the pointer stays valid.
    static MessageBoxPrompts realBoxes;
    if (!m_prompts)
        m_prompts = &realBoxes;
    // The queued calls below pass this type by name, and Qt can copy such an argument only once
    // the type is registered.
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    ui->setupUi(this);
    m_barPacer = new MyProgressPacer(ui->progressBarRead, this);
    m_tmpFilePath = QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("readedorvapp.oif");
    m_taskbarButton = new MyTaskbarButton(this);
    m_taskbarButton->setWindow(window()->windowHandle());
    m_taskbarProgress = m_taskbarButton->progress();
    m_taskbarProgress->setRange(0, 100);
    m_taskbarProgress->setValue(0);
    connect(ui->progressBarRead, &QProgressBar::valueChanged, m_taskbarProgress, &MyTaskbarProgress::setValue);
    m_taskbarProgress->show();
    setResult(QDialog::Rejected);
    if (!m_treatComPc || !m_treatComPc->isConnected() || !m_oifManager) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error"), tr("Please open a communication port."));
        // Queued, since the dialog is not running yet. m_taskIndex is still 4 here, so the closing
        // finds no exchange to stop.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    m_taskIndex = 0;
    // Step 0 runs at once, so the version request leaves before the dialog is shown; its answer
    // arrives through the engine's signals.
    cb_taskManager(MyTreatComPc::TaskWip);
}

MyReadAppForm::~MyReadAppForm()
{
    // The exchange stops while the widgets still exist, because the pacer and the engine's signals
    // write to them.
    stopExchange();
    delete ui;
}

void MyReadAppForm::stopExchange()
{
    // The signals are cut before the sub task is stopped, so that nothing raised by the stop can
    // re-enter cb_taskManager.
    disconnectEngine();
    if (m_treatComPc)
        m_treatComPc->stopSubTask();
    m_taskIndex = 4;
    m_taskbarProgress->hide();
}

// Cancel, Escape or the close button: the read ends with the dialog's
// closing, as it would with the dialog, so that a late answer or a file
// still coming reads nothing into the installation.
void MyReadAppForm::reject()
{
    // cb_formEndOfTask sets the index to 4 before it calls this, so an ended read goes straight to
    // the dialog's own reject().
    if (m_taskIndex != 4) {
        dropFileManager();
        stopExchange();
    }
    QDialog::reject();
}

bool MyReadAppForm::removeTmpFile()
{
    QFile file(m_tmpFilePath);
    if (!file.exists()) {
        qInfo() << "No file to remove";
        return false;
    }
    return file.remove();
}

void MyReadAppForm::disconnectEngine()
{
    // The handles are kept because the connections do not share one receiver: the percentage goes
    // to the pacer, so disconnecting this dialog alone would leave that one alive.
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    m_engineConnections.clear();
    m_barPacer->stop();
    // The client's link to the engine is made in stepApplication and is not in the list above, so
    // it is cut separately.
    if (m_fileManager && m_treatComPc)
        m_treatComPc->disconnect(m_fileManager);
}

void MyReadAppForm::cb_taskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    // Each pass carries out the step m_taskIndex names. The status passed in counts only in step
    // 4, where it becomes the result of the read.
    switch (m_taskIndex) {
    case 0:
        m_taskbarProgress->show();
        // Connected before the first request is sent, so that a quick answer, a timeout or a lost
        // link finds its slot in place.
        m_engineConnections
            << connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &MyReadAppForm::cb_formTreatFrame)
            << connect(m_treatComPc, &MyTreatComPc::timeoutOccurs, this, &MyReadAppForm::cb_TimeoutReceived)
            << connect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyReadAppForm::cb_taskManager)
            << connect(m_treatComPc, &MyTreatComPc::subtask_upDateProcent, m_barPacer, &MyProgressPacer::setValue)
            << connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
                   if (!connected)
                       endOnLostLink();
               });
        m_taskIndex = 1;
        Q_FALLTHROUGH();
    case 1: {
        ui->label->setText(tr("Retrieve OS version"));
        // The frame filled here is not read: the version is taken in cb_formTreatFrame when the
        // engine signals it.
        MyFrameDec frame;
        if (m_treatComPc->sendFrameToMaster(E::COASKVERSION, QByteArray(),
                                            m_treatComPc->getRetryDefault().expecting(E::COVERSION), frame)
            != MyTreatComPc::NoError)
            QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                                      Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskError));
        break;
    }
    case 2:
        stepApplication();
        break;
    case 4:
        QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                                  Q_ARG(MyTreatComPc::returnOfTaskStatus, taskStatus));
        break;
    default:
        break;
    }
}

void MyReadAppForm::stepApplication()
{
    ui->label->setText(tr("Retrieve application"));
    const MyOvComDevice &device = m_treatComPc->getOhuvPort()->getComDevice();
    const int type = device.getModType();
    auto endWithError = [this] {
        QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                                  Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskError));
    };
    // Other master types end the read here with an error status and without a message box.
    if (type != MyOvComDevice::MODOHUV02 && type != MyOvComDevice::MODOHUV03 && type != MyOvComDevice::MODOHUV04) {
        endWithError();
        return;
    }
    // The parts of a version compare as numbers, not as text: 17.10 takes the file transfer, 17.6
    // the single frame exchange further down.
    if (QVersionNumber::compare(m_masterVersion, kFileTransferVersion) >= 0) {
        // A second pass through this step while a transfer lives would put two clients on the same
        // file, so it ends the read instead.
        if (m_fileManager) {
            qWarning() << "an instance of MyFileManagerClient already exist";
            endWithError();
            return;
        }
        m_fileManager = new MyFileManagerClient(this, m_fileServerPort);
        connect(m_fileManager, &MyFileManagerClient::finished, this, &MyReadAppForm::cb_fileManager_finished);
        connect(m_fileManager, &MyFileManagerClient::newFrame, this, &MyReadAppForm::cb_fileManager_newFrame);
        connect(m_fileManager, &MyFileManagerClient::progress, this, &MyReadAppForm::cb_fileManager_progress);
        // Frames travel both ways: the engine hands the master's frames to the client here, and
        // the client's own frames leave through cb_fileManager_newFrame.
        connect(m_treatComPc, &MyTreatComPc::transfertFrame, m_fileManager,
                QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
        // a transfer that began lasts as long as the master sends, until
        // it ends or the installer cancels; one that did not begin ends here
        if (!m_fileManager->startRead(device.getUrl(false), E::FILE_INSTALLATION, m_tmpFilePath,
                                      E::TXRX_NOADDR_SECURE, device.getSerial()))
            failWith(tr("Unable to read OIF file !"));
        return;
    }
    QByteArray data;
    data.append(char(type));
    data.append(char(2));
    // The engine matches the second data byte of a CODATA answer: 3, the application.
    const MyTreatComPc::retryParams params = MyTreatComPc::retryParams(200, 2, E::CODATA).expecting(E::CODATA, 0, 3);
    MyFrameDec frame;
    if (m_treatComPc->sendFrameToMaster(E::COASKDATA, data, params, frame) != MyTreatComPc::NoError)
        endWithError();
}

void MyReadAppForm::dropFileManager()
{
    if (!m_fileManager)
        return;
    // Both directions are cut first, so the client can neither call this dialog nor receive frames
    // while it waits for deletion. The deletion is deferred because this also runs inside the
    // client's own finished signal. The null pointer tells the other methods that no transfer is
    // running.
    m_fileManager->disconnect(this);
    m_treatComPc->disconnect(m_fileManager);
    m_fileManager->deleteLater();
    m_fileManager = nullptr;
}

// The master went away: whatever the step, nothing more can come, and the
// transfer's own failure would blame the application.
void MyReadAppForm::endOnLostLink()
{
    if (m_taskIndex == 4)
        return;
    dropFileManager();
    disconnectEngine();
    // Set before the message box opens, so that a second loss of the link or a cancel meanwhile
    // finds the read already ended.
    m_taskIndex = 4;
    failWith(tr("The connection to the master was lost while reading the application."));
}

void MyReadAppForm::failWith(const QString &text)
{
    // The end is queued after the box returns, so the user has read the reason before the dialog
    // closes.
    m_prompts->tell(nullptr, QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text);
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskError));
}

void MyReadAppForm::cb_formTreatFrame(MyFrameDec frame)
{
    // A refusal ends the read only in step 2 without a file client. While the version is awaited
    // or a file is being transferred it is dropped, and a timeout or the client reports the end. A
    // first data byte of 14 gives the text about a missing application; another code, or no data
    // at all, gives the general one.
    if (frame.getCommand() == E::CONACK) {
        qDebug() << "NACK received, drop this frame";
        // A master that refuses to give its application ends the read
        // instead of leaving it waiting.
        if (m_taskIndex == 2 && !m_fileManager)
            failWith(!frame.getData().isEmpty() && quint8(frame.getData().at(0)) == kNoApplication
                         ? tr("No application in the OHUV !")
                         : tr("Unable to read OIF file !"));
        return;
    }
    qDebug() << "frame received taskIndex: " << m_taskIndex;
    if (m_taskIndex == 1) {
        // In step 1 a frame other than the version, refusals apart, ends the read.
        if (frame.getCommand() != E::COVERSION) {
            m_prompts->tell(this, QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                            tr("Unable to read application"));
            QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                                      Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskError));
            return;
        }
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getData());
        m_masterVersion = QVersionNumber(version.majorVersion(), version.minorVersion());
        m_taskIndex = 2;
        // Queued so that the next request is sent after the engine has finished delivering this
        // frame. The index is already 2, so the pass goes to stepApplication.
        QMetaObject::invokeMethod(this, "cb_taskManager", Qt::QueuedConnection,
                                  Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskWip));
    } else if (m_taskIndex == 2 && !m_fileManager) {
        takeApplicationFrame(frame);
    }
}

// CODATA [-, 3, stream]: the file's name and its content, compressed from
// master version 1.10 on.
void MyReadAppForm::takeApplicationFrame(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    // More than two bytes are required, which makes the access to byte 1 valid and leaves at least
    // one byte for the stream.
    if (frame.getCommand() != E::CODATA || data.size() <= 2 || data.at(1) != 3)
        return;
    QDataStream in(data.mid(2));
    in.setByteOrder(QDataStream::BigEndian);
    QString name;
    QByteArray content;
    in >> name >> content;
    if (in.status() != QDataStream::Ok) {
        // Lengths that run past the frame: nothing usable came.
        qWarning() << "Application frame cut short:" << data.size() << "bytes";
        failWith(tr("Unable to read OIF file !"));
        return;
    }
    // Version 1.9 is below 1.10, as 9 is below 10, so its content is used as it came. An empty
    // result of the unpacking is taken as a failure.
    if (QVersionNumber::compare(m_masterVersion, kCompressedVersion) >= 0) {
        content = MyFrameFileData::uncompressBounded(content);
        if (content.isEmpty()) {
            failWith(tr("Unable to read OIF file !"));
            return;
        }
    }
    // Stopped first, so that the pacer cannot move the bar again after it has been set to its end.
    m_barPacer->stop();
    ui->progressBarRead->setValue(ui->progressBarRead->maximum());
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    const bool read = openReadApplication(buffer, name);
    // Step 4 passes the status on to cb_formEndOfTask, so a successful read and a failed one close
    // the dialog by the same path.
    m_taskIndex = 4;
    QMetaObject::invokeMethod(this, "cb_taskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus,
                                    read ? MyTreatComPc::TaskOk : MyTreatComPc::TaskError));
}

// Loads the application from an open, seekable device. The first attempt accepts no unhandled
// module; if the warnings name one and the user agrees to drop it, a second attempt reads the same
// data with removal allowed. Another failure shows the collected warnings.
bool MyReadAppForm::openReadApplication(QIODevice &device, const QString &name)
{
    {
        MyOifFileReader reader(m_oifManager);
        if (reader.openOif(device, name, false))
            return true;
    }
    const MyMigrationWarningList &warnings = m_oifManager->getMigrationWarningList();
    if (warnings.contains(kUnhandledModuleWarning)) {
        const QString text = warnings.getDetailedText() + QLatin1Char('\n')
                             + tr("Do you want to remove this module from your application ?");
        // An answer other than Yes, closing the box included, counts as a refusal and leaves the
        // read failed without a further message.
        if (m_prompts->askWithIcon(nullptr, QMessageBox::Warning, tr("Unhandled module"), text,
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            != QMessageBox::Yes)
            return false;
        // The first attempt has consumed the device, so the second would otherwise start where
        // that one stopped.
        device.seek(0);
        MyOifFileReader reader(m_oifManager);
        return reader.openOif(device, name, true);
    }
    m_prompts->tell(nullptr, QMessageBox::Critical, tr("Error"),
                    warnings.getDetailedText() + QLatin1Char('\n')
                        + tr("Unable to read the application from the master due to errors !"));
    return false;
}

void MyReadAppForm::cb_TimeoutReceived(MyFrameDec myFrame)
{
    Q_UNUSED(myFrame)
    qDebug() << "Timeouuut !!!!" << m_taskIndex;
    // With a file client running in step 2 none of these branches applies: the transfer reports
    // its own end through cb_fileManager_finished.
    if (m_taskIndex <= 1) {
        cb_formEndOfTask(MyTreatComPc::TaskError);
    } else if (m_taskIndex == 2 && !m_fileManager) {
        // The master never gave its application: say so instead of waiting.
        failWith(tr("Unable to read OIF file !"));
    } else if (m_taskIndex == 4) {
        qDebug() << "No Timeout expected here";
    }
}

void MyReadAppForm::cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame)
{
    if (frame)
        m_treatComPc->sendFrame(*frame, m_treatComPc->getRetryNone());
}

// A transfer of unknown size keeps the bar busy.
void MyReadAppForm::cb_fileManager_progress(qint64 proceed, qint64 total)
{
    // A range of 0 to 0 is Qt's busy display; the maximum of 100 set further down turns it back
    // into a percentage.
    if (total <= 0) {
        ui->progressBarRead->setRange(0, 0);
        return;
    }
    m_taskbarProgress->setRange(0, 100);
    ui->progressBarRead->setMaximum(100);
    qDebug() << " read : " << proceed << " on : " << total;
    // The product is computed in 64 bits before the cast: 30,000,000 of 60,000,000 bytes gives
    // 3,000,000,000, too large for a 32-bit int, and then 50.
    m_barPacer->setValue(int(proceed * 100 / total));
}

void MyReadAppForm::cb_fileManager_finished(bool success, QString finishMessage)
{
    // The client is finished either way, so it is detached before a message box or the loading of
    // the file can run.
    dropFileManager();
    if (!success) {
        qWarning() << "FMC finished with error: " << finishMessage;
        failWith(tr("No application in the OHUV or application can not be read !"));
        return;
    }
    QFile file(m_tmpFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !openReadApplication(file, file.fileName())) {
        QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                                  Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskError));
        return;
    }
    m_taskIndex = 4;
    QMetaObject::invokeMethod(this, "cb_taskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskOk));
}

void MyReadAppForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    disconnectEngine();
    if (m_treatComPc)
        m_treatComPc->stopSubTask();
    // Set before reject(), which would otherwise stop the exchange a second time. Only TaskError
    // rejects; another status accepts the dialog.
    m_taskIndex = 4;
    m_taskbarProgress->hide();
    if (value == MyTreatComPc::TaskError) {
        reject();
        return;
    }
    // the read LCD push buttons name their pictures: the keys are this
    // computer's images database's own
    OifDbImagesManager images;
    // Done before accept(), so the caller finds the picture keys already adapted when exec()
    // returns.
    MySendHovizImageManager(&images).setHOVizImageFromOif(m_oifManager);
    accept();
}

void MyReadAppForm::on_buttonBox_rejected()
{
    // Connected by its name when setupUi runs; it leads to the same override as Escape and the
    // close button.
    reject();
}
