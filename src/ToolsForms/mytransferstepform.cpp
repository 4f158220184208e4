/*
 * Carries the shared part of a dialog that sends an application to the master in steps: the start
 * checks, the log rows, the file transfer, the wait for the master's start-up and the end.
 * bindForm must come first, since the rest uses the list, bar and buttons it stores. checkStart
 * then finds the master, connectEngine routes the engine's signals here, prepareTransfer and
 * startInitWait serve the two long steps, and endTask closes the run once. Outcomes travel as a
 * returnOfTaskStatus to slots called by name, mostly queued. m_currentRow, m_stepTimer and m_ended
 * are shared by these stages, so a late event has to be checked against them.
 */
#include "mytransferstepform.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>

#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "Widgets/mycachedsizedelegate.h"
#include "Widgets/mylistrowpacer.h"
#include "Widgets/myprogresspacer.h"
#include "filereader/myoiffilemigration.h"
#include "myfilemanagerclient.h"
#include "mymasterreports.h"
#include "myoifmanager.h"
#include "mytaskbarbutton.h"
#include "userprompts.h"

using E = MyFrameDecEnum;

const QString MyTransferStepForm::kIconRunning = QStringLiteral(":/Icons/EditCle");
const QString MyTransferStepForm::kIconDone = QStringLiteral(":/Icons/YesVGreen");
const QString MyTransferStepForm::kIconFailed = QStringLiteral(":/Icons/NoXRed");
const QString MyTransferStepForm::kIconWarning = QStringLiteral(":/Icons/Warning");
// Put before notes so that they read as belonging to the step row above them.
const QString MyTransferStepForm::kIndent = QStringLiteral("    ");

MyTransferStepForm::MyTransferStepForm(QWidget *parent, MyTreatComPc *engine, const QString &fileName,
                                       UserPrompts *prompts)
    : QDialog(parent), m_treatComPc(engine), m_prompts(prompts), m_fileName(fileName),
      m_fileServerPort(MyBaseIpModule::kFileManagerPort)
{
    // One fallback object serves the dialogs that were given no prompts. m_prompts is not owned:
    // the destructor leaves it alone.
    static MessageBoxPrompts realBoxes;
    if (!m_prompts)
        m_prompts = &realBoxes;
    // The master's waits last what they ask: a coarse timer may end them
    // up to 5 % early, or as late.
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    // The timer is a member and also a child of the dialog, so findChild can reach it by its name.
    // It is destroyed before the QObject base deletes its children and leaves their list by then,
    // so it is not deleted twice.
    m_stepTimer.setParent(this);
    m_stepTimer.setObjectName(QStringLiteral("stepTimer"));
    // Queued calls copy their arguments by type name. Without these registrations queueCall would
    // fail at run time, with a warning as the only sign.
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    qRegisterMetaType<MyTreatComPc::ComError>("MyTreatComPc::ComError");
    qRegisterMetaType<MyTreatComPc::EnumSubTask>("MyTreatComPc::EnumSubTask");
    qRegisterMetaType<MyFrameDec>("MyFrameDec");
}

MyTransferStepForm::~MyTransferStepForm()
{
    // Goes first, so that the engine cannot call into a dialog that is being taken apart. It uses
    // m_barPacer, which exists only after bindForm.
    disconnectEngine();
    if (m_fileManager) {
        // Deleted at once, where dropClient defers it. The pointer is cleared so that
        // releaseFileTransfer below finds only the file left to close.
        m_fileManager->disconnect(this);
        delete m_fileManager;
        m_fileManager = nullptr;
    }
    releaseFileTransfer();
    m_stepTimer.disconnect(this);
    m_stepTimer.stop();
    if (m_taskbarButton) {
        // The progress object was obtained from the button, so it is used before the button is
        // deleted.
        m_taskbarProgress->hide();
        delete m_taskbarButton;
    }
}

void MyTransferStepForm::bindForm(QListWidget *list, QProgressBar *bar, QDialogButtonBox *buttons)
{
    // The list is laid out again as rows come: measured rows are not
    // measured again. The rows set a text, an icon and a colour.
    list->setItemDelegate(new MyCachedSizeDelegate(list, MyCachedSizeDelegate::Items::TextAndIconOnly));
    // Rows are handed to this pacer instead of the list itself; showCloseOnly flushes it so that
    // the last ones are on screen at the end.
    m_rows = new MyListRowPacer(list, this);
    m_bar = bar;
    m_barPacer = new MyProgressPacer(bar, this);
    m_buttons = buttons;
}

// The refusals of the start leave no step running: either a box and the
// dialog closes, or a failed row and the dialog stays open with Cancel.
MyTransferStepForm::Start MyTransferStepForm::checkStart(bool warnOutdatedDmx)
{
    // The close is queued: the caller gets Refused back and can return before the dialog closes.
    auto closeWith = [this](const QString &text) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error"), text);
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return Start::Refused;
    };
    // The order of the checks matters: each relies on what the earlier ones found, first the
    // engine, then its OIF manager, then the file, then the master.
    if (!m_treatComPc)
        return closeWith(tr("Please open a communication port."));
    m_oifManager = m_treatComPc->getOif();
    if (!m_oifManager)
        return closeWith(tr("No OIF file opened."));
    // The transfer reads the file from disk, so changes held only in memory would not reach the
    // master.
    if (m_oifManager->isModified())
        return closeWith(tr("OIF file must be saved before being sent to Master !"));
    if (m_fileName.isEmpty()) {
        addStepRow(tr("OIF file not specified !"), kIconFailed);
        return Start::Refused;
    }
    if (!QFileInfo::exists(m_fileName)) {
        addStepRow(tr("Unable to find OIF file : %1 !").arg(m_fileName), kIconFailed);
        return Start::Refused;
    }
    const quint32 serial = m_treatComPc->getOhuvPort()->getComDevice().getSerial();
    // Null covers two cases: no module has this serial, or the one that has it is not a
    // MyBaseHuvNgModule.
    m_master = dynamic_cast<MyBaseHuvNgModule *>(m_oifManager->getModuleBySerial(serial));
    if (!m_master) {
        // The serial is shown as eight hex digits padded with zeros: 0x1A2B gives 00001a2b.
        addStepRow(tr("Unable to get informations about connected Master: %1 !")
                       .arg(serial, 8, 16, QLatin1Char('0')),
                   kIconFailed);
        return Start::Refused;
    }
    m_currentRow = addStepRow(tr("Computing data..."), kIconRunning);
    if (m_oifManager->isEmpty(true)) {
        addNote(tr("Application is empty !"), Qt::red);
        m_errorOccurred = true;
        addNote(tr("Unable to send an empty application. Abort."));
        // The end is queued, so it runs after the caller has received Empty. m_currentRow is still
        // the computing row, which endTask then marks as failed.
        queueCall("cb_formEndOfTask", MyTreatComPc::TaskError);
        return Start::Empty;
    }
    // Only a warning: the start goes on to Ready.
    if (warnOutdatedDmx && MyOifFileMigration::checkKyb02Versions(m_oifManager)) {
        QListWidgetItem *row = addNote(tr("Some %1 modules have to be updated to work properly. Please update them !")
                                           .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb02,
                                                                                  QVersionNumber(0, 0, 0))),
                                       Qt::red);
        // Set directly and not through setRowIcon, so the icon name stored in this row stays
        // empty.
        row->setIcon(QIcon::fromTheme(QStringLiteral("dialog-warning"), QIcon(QStringLiteral(":/PrgIcons/Warning"))));
    }
    settleCurrentRow(kIconDone);
    return Start::Ready;
}

bool MyTransferStepForm::beginPass(int step, MyTreatComPc::returnOfTaskStatus status)
{
    // A pass queued before the end can still be delivered after it; false tells the caller to run
    // no step.
    if (m_ended)
        return false;
    qDebug() << "task idx " << step << " taskStatus " << status;
    // TaskOk closes the row of the step just finished. TaskWip means the same step runs again, so
    // its row goes back to the running icon. Other statuses leave the row as it is.
    if (status == MyTreatComPc::TaskOk)
        settleCurrentRow(kIconDone);
    else if (status == MyTreatComPc::TaskWip)
        setRowIcon(m_currentRow, kIconRunning);
    return true;
}

bool MyTransferStepForm::droppedAfterEnd(int step, MyTreatComPc::returnOfTaskStatus status)
{
    // A sub task may report its end after the dialog's own end. The transfer is released again
    // here, and true tells the caller to ignore the report.
    if (m_ended) {
        releaseFileTransfer();
        return true;
    }
    qDebug() << "End of subtask" << step << status;
    return false;
}

bool MyTransferStepForm::sendErrorOutsideStep(MyTreatComPc::ComError error, const MyFrameDec &frame) const
{
    // True means the current step must not react: the run is over, an engine sub task is active,
    // or the error does not match the frame this step sent, m_stepFrame.
    return m_ended || m_treatComPc->getCurrentSubTask() != MyTreatComPc::SubTaskNone
        || !MyTreatComPc::errorMayBeOwn(error, frame, m_stepFrame);
}

bool MyTransferStepForm::isDroppedNack(const MyFrameDec &frame)
{
    // Refusals that matter during the start-up wait are not lost by this: initReportStatus reads
    // them from the transfertFrame signal.
    if (frame.getCommand() != MyFrameDecEnum::CONACK)
        return false;
    qDebug() << "NACK received, drop this frame";
    return true;
}

void MyTransferStepForm::startTaskbar()
{
    m_taskbarWindow = window();
    m_taskbarButton = new MyTaskbarButton(this);
    // windowHandle() is null until the window has been created natively, so this belongs after the
    // dialog is shown.
    m_taskbarButton->setWindow(m_taskbarWindow->windowHandle());
    m_taskbarProgress = m_taskbarButton->progress();
    m_taskbarProgress->setRange(0, 100);
    m_taskbarProgress->setValue(0);
    m_taskbarProgress->show();
    // Values reach the taskbar through the bar, but ranges do not: a change of range has to be
    // made on both.
    connect(m_bar, &QProgressBar::valueChanged, m_taskbarProgress, &MyTaskbarProgress::setValue);
}

void MyTransferStepForm::setBusy()
{
    // A range of 0 to 0 is Qt's busy display. cb_fileManager_progress restores 0 to 100 once a
    // size is known.
    m_bar->setRange(0, 0);
    if (m_taskbarProgress)
        m_taskbarProgress->setRange(0, 0);
}

void MyTransferStepForm::showCloseOnly()
{
    // clear() deletes the previous buttons, so pointers kept to them are no longer valid.
    m_buttons->clear();
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    // the outcome shows with the Close button
    m_rows->flush();
    m_buttons->setFocus(Qt::OtherFocusReason);
}

void MyTransferStepForm::showFailureOnTaskbar()
{
    if (!m_errorOccurred || !m_taskbarProgress)
        return;
    // endTask or concludeTransfer may have hidden the progress or left it busy, so it is shown
    // again with a full range before being stopped.
    m_taskbarProgress->show();
    m_taskbarProgress->setRange(0, 100);
    m_taskbarProgress->setValue(100);
    m_taskbarProgress->stop();
}

// The master went away: no step can go on, the wait for its
// initialisation included; the log says where it happened.
void MyTransferStepForm::cb_linkStateChanged(bool connected)
{
    if (connected || m_ended)
        return;
    m_errorOccurred = true;
    // Read while the row is still current. The row itself is kept, so endTask can give it the
    // failed icon.
    const QString step = m_currentRow ? m_currentRow->text().trimmed() : QString();
    addNote(step.isEmpty() ? tr("The connection to the master was lost.")
                           : tr("The connection to the master was lost at: %1").arg(step));
    // Should the link signal come twice before this runs, the second end finds m_ended set and
    // endTask returns false.
    queueCall("cb_formEndOfTask", MyTreatComPc::TaskError);
}

// Returns true for the first end only, so that the caller does its own closing work once. The
// engine is disconnected in both cases.
bool MyTransferStepForm::endTask(MyTreatComPc::returnOfTaskStatus value, bool abortedRow)
{
    if (m_treatComPc)
        disconnect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, &MyTransferStepForm::cb_linkStateChanged);
    disconnectEngine();
    if (m_ended)
        return false;
    // From here on beginPass and droppedAfterEnd turn away whatever is still queued.
    m_ended = true;
    m_stepTimer.disconnect(this);
    m_stepTimer.stop();
    stopInitWait();
    if (m_treatComPc)
        m_treatComPc->stopSubTask();
    m_bar->hide();
    releaseFileTransfer();
    switch (value) {
    case MyTreatComPc::TaskOk:
        settleCurrentRow(kIconDone);
        m_currentRow = addStepRow(tr("File transfered with success."), kIconDone);
        if (m_taskbarProgress) {
            m_taskbarProgress->hide();
            m_taskbarProgress->setRange(0, 0);
        }
        break;
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskErrorVersion:
        // A step that has already settled its row left m_currentRow null, and this then changes
        // nothing.
        settleCurrentRow(kIconFailed);
        addNote(tr("Error while sending application."));
        break;
    case MyTreatComPc::TaskTimeout:
        settleCurrentRow(kIconFailed);
        m_currentRow = addStepRow(tr("No answer from master (timeout)."), QString());
        addStepRow(timeoutEndRow(), QString());
        break;
    case MyTreatComPc::TaskAborted:
        // Without an aborted row nothing is written and the buttons stay as they are.
        if (!abortedRow)
            return true;
        settleCurrentRow(kIconFailed);
        addNote(tr("Aborted by user !"));
        break;
    case MyTreatComPc::TaskTimeoutInTask:
        settleCurrentRow(kIconFailed);
        addNote(tr("End of initialization's step not received from Master. Please check Master status."));
        break;
    default:
        return true;
    }
    showCloseOnly();
    return true;
}

MyTreatComPc::returnOfTaskStatus MyTransferStepForm::statusOfSendError(MyTreatComPc::ComError error,
                                                                       bool countAttempt)
{
    qDebug() << "Fail to send frame :" << error;
    // TaskWip asks for the step to be run again. Only errors other than the two below count as
    // attempts, and only when countAttempt is set: with a limit of 3, two errors give TaskWip and
    // the third gives TaskError.
    MyTreatComPc::returnOfTaskStatus status = MyTreatComPc::TaskWip;
    if (error == MyTreatComPc::ErrorTaskNoAnswer) {
        m_errorOccurred = true;
        settleCurrentRow(kIconFailed);
        addNote(tr("No reply ! Ignoring..."));
        status = MyTreatComPc::TaskTimeout;
    } else if (error == MyTreatComPc::ErrorTaskTimeout) {
        m_errorOccurred = true;
        addNote(tr("System seems to be slow, abort"));
        status = MyTreatComPc::TaskTimeout;
    } else if (countAttempt && ++m_stepAttempts >= kMaxStepAttempts) {
        // The same step would otherwise run again without end.
        addNote(m_treatComPc->getComErrorText(error), Qt::red);
        m_errorOccurred = true;
        status = MyTreatComPc::TaskError;
    }
    // Done for the retry as well, so that the step starts again with no sub task or timer left
    // from the failed attempt.
    m_treatComPc->stopSubTask();
    m_stepTimer.stop();
    return status;
}

bool MyTransferStepForm::confirmStop(bool running)
{
    // True means the stop is accepted; with nothing running there is nothing to ask.
    if (!running)
        return true;
    const QString text = tr("Do you really wish to stop the application transfer ?") + QLatin1Char('\n')
                         + tr("Master will not work.");
    if (m_prompts->ask(this, QStringLiteral("brisalto"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    if (m_treatComPc)
        m_treatComPc->abortSubTask();
    // The end follows later through the event loop, so the dialog is not yet ended when this
    // returns true.
    queueCall("cb_formEndOfTask", MyTreatComPc::TaskAborted);
    return true;
}

// --- rows -------------------------------------------------------------------

QListWidgetItem *MyTransferStepForm::addStepRow(const QString &text, const QString &icon)
{
    // The row has no list yet; m_rows takes it over. Callers may go on changing the returned row.
    auto *row = new QListWidgetItem(text);
    setRowIcon(row, icon);
    m_rows->add(row);
    return row;
}

QListWidgetItem *MyTransferStepForm::addNote(const QString &text, const QColor &color)
{
    // A note does not become m_currentRow, so the step it belongs to can still be settled
    // afterwards.
    return addColouredRow(kIndent + text, color);
}

QListWidgetItem *MyTransferStepForm::addColouredRow(const QString &text, const QColor &color)
{
    QListWidgetItem *row = addStepRow(text, QString());
    // An invalid colour, as from QColor(), keeps the list's normal text colour.
    if (color.isValid())
        row->setForeground(color);
    return row;
}

void MyTransferStepForm::setRowIcon(QListWidgetItem *row, const QString &icon)
{
    if (!row)
        return;
    row->setIcon(iconNamed(icon));
    // The name is kept beside the icon because a QIcon does not tell which name it was loaded
    // from.
    row->setData(kIconNameRole, icon);
}

// Loading an icon from its name looks its file up: each is loaded once.
QIcon MyTransferStepForm::iconNamed(const QString &name)
{
    if (name.isEmpty())
        return QIcon();
    auto kept = m_icons.find(name);
    if (kept == m_icons.end())
        kept = m_icons.insert(name, QIcon(name));
    return kept.value();
}

// The row of the running step gets its final icon and is no longer current.
void MyTransferStepForm::settleCurrentRow(const QString &icon)
{
    // Settling twice does no harm: the second call finds a null row, which setRowIcon ignores.
    setRowIcon(m_currentRow, icon);
    m_currentRow = nullptr;
}

QString MyTransferStepForm::masterDescription() const
{
    return m_master ? m_master->getModuleDescription(false, false) : QString();
}

void MyTransferStepForm::queueCall(const char *slot, MyTreatComPc::returnOfTaskStatus status)
{
    // The slot is looked up by name on the real class of the dialog. A wrong name compiles and
    // fails only at run time.
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection, Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// --- the transfer -------------------------------------------------------------

bool MyTransferStepForm::prepareTransfer()
{
    // Drops the client and file of an earlier attempt, but not the report connection; that is why
    // the connection further down asks for UniqueConnection.
    dropClient();
    m_fileManager = new MyFileManagerClient(this, m_fileServerPort);
    m_sendFile = new QFile(m_fileName);
    if (!m_sendFile->exists() || !m_sendFile->open(QIODevice::ReadOnly)) {
        // The client already exists at this point, so a file that cannot be opened has to release
        // it too.
        releaseFileTransfer();
        return false;
    }
    connect(m_fileManager, SIGNAL(finished(bool, QString)), this, SLOT(cb_fileManager_finished(bool, QString)));
    connect(m_fileManager, &MyFileManagerClient::newFrame, this, &MyTransferStepForm::cb_fileManager_newFrame);
    connect(m_fileManager, &MyFileManagerClient::progress, this, &MyTransferStepForm::cb_fileManager_progress);
    setBusy();
    connect(m_treatComPc, &MyTreatComPc::transfertFrame, m_fileManager,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    connect(m_treatComPc, SIGNAL(transfertFrame(MyFrameDec)), this, SLOT(cb_sendOif_status(MyFrameDec)),
            Qt::UniqueConnection);
    // Tells treatFileReport and releaseFileTransfer that the report connection exists; the two
    // flags are set for each new transfer.
    m_reportListening = true;
    m_transferConcluded = false;
    return true;
}

bool MyTransferStepForm::concludeTransfer()
{
    // The client's finished signal and a refusal from the master can both end the transfer. The
    // first gets true and reports the outcome, the second gets false and must not report it again.
    if (m_transferConcluded)
        return false;
    m_transferConcluded = true;
    if (m_taskbarProgress) {
        m_taskbarProgress->hide();
        m_taskbarProgress->setRange(0, 0);
    }
    // Only the client goes. The report connection stays, because the master may refuse the file
    // after the client has finished.
    dropClient();
    return true;
}

void MyTransferStepForm::dropClient()
{
    if (m_fileManager) {
        // Cut off before the deferred deletion, so nothing more arrives from it in between.
        // deleteLater is needed because this can run inside the client's own finished signal.
        m_fileManager->disconnect(this);
        if (m_treatComPc)
            m_treatComPc->disconnect(m_fileManager);
        m_fileManager->deleteLater();
        m_fileManager = nullptr;
    }
    if (m_sendFile) {
        // Closed now, so the file is not held open until the object is deleted.
        m_sendFile->close();
        m_sendFile->deleteLater();
        m_sendFile = nullptr;
    }
}

void MyTransferStepForm::releaseFileTransfer()
{
    dropClient();
    if (m_reportListening && m_treatComPc)
        disconnect(m_treatComPc, SIGNAL(transfertFrame(MyFrameDec)), this, SLOT(cb_sendOif_status(MyFrameDec)));
    m_reportListening = false;
}

int MyTransferStepForm::treatFileReport(const MyFrameDec &frame)
{
    if (!m_reportListening)
        return -1;
    QString text;
    const MyMasterReports::FileReport report = MyMasterReports::readFileReport(frame, &text);
    if (report == MyMasterReports::FileReport::Ignored)
        return -1;
    // The first report that is not Ignored settles the matter, so listening ends here whether the
    // file was refused or not.
    disconnect(m_treatComPc, SIGNAL(transfertFrame(MyFrameDec)), this, SLOT(cb_sendOif_status(MyFrameDec)));
    m_reportListening = false;
    if (report != MyMasterReports::FileReport::Refused)
        return -1;
    addStepRow(text, kIconFailed);
    return MyTreatComPc::TaskError;
}

void MyTransferStepForm::cb_sendOif_status(MyFrameDec frame)
{
    if (treatFileReport(frame) != MyTreatComPc::TaskError)
        return;
    // The transfer step ends once: here, when the client has not ended it
    // yet, or at the start of the wait.
    if (m_waitingInit) {
        // The wait and its timer end before the failure is passed on, so no timeout can follow it.
        stopInitWait();
        endSubTaskNow(MyTreatComPc::TaskError);
    } else if (inTransferStep() && concludeTransfer()) {
        endSubTaskNow(MyTreatComPc::TaskError);
    } else {
        // Example: the client finishes well and its TaskOk is queued, then the refusal arrives
        // before the wait starts. concludeTransfer returns false, so the refusal is kept in this
        // flag.
        m_fileRefused = true;
    }
}

void MyTransferStepForm::cb_waitInitFrame(MyFrameDec frame)
{
    treatInitReport(frame, m_initReportDetails);
}

void MyTransferStepForm::cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame)
{
    if (frame && m_treatComPc)
        m_treatComPc->sendFrame(*frame, m_treatComPc->getRetryNone());
}

// A transfer of unknown size keeps the bar busy.
void MyTransferStepForm::cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal)
{
    if (bytesTotal <= 0)
        return;
    if (m_taskbarProgress)
        m_taskbarProgress->setRange(0, 100);
    // Set on each report, since the first one finds the bar in its busy range.
    m_bar->setRange(0, 100);
    // 1500 of 6000 bytes gives 150000 / 6000 = 25. The division rounds down, so 100 appears only
    // when all bytes are processed. The product is computed in 64 bits, so large files do not
    // overflow it.
    m_barPacer->setValue(int(bytesProcessed * 100 / bytesTotal));
}

void MyTransferStepForm::cb_TaskInfo(QString str, MyTreatComPc::EnumSubTask currentTask, int index,
                                     MyTreatComPc::ComError errorStatus)
{
    Q_UNUSED(index)
    switch (currentTask) {
    case MyTreatComPc::SubTaskHoVizImage:
    case MyTreatComPc::SubTaskFont:
        // A missing local file is remembered and shown in red without ending the sub task here;
        // other errors add no row.
        if (errorStatus == MyTreatComPc::NoError) {
            addNote(str);
        } else if (errorStatus == MyTreatComPc::ErrorLocalFile) {
            m_localFileMissing = true;
            addNote(str, Qt::red);
        }
        break;
    case MyTreatComPc::SubTaskSendOkvoOs:
        addNote(str, errorStatus != MyTreatComPc::NoError ? QColor(Qt::red) : QColor());
        break;
    default:
        qDebug() << "Task Info not expected" << int(currentTask);
        break;
    }
}

// --- the master's start-up ------------------------------------------------------

void MyTransferStepForm::startInitWait()
{
    m_currentRow = addStepRow(tr("Waiting end of initialization..."), kIconRunning);
    setBusy();
    // initReportStatus ignores frames unless this is set.
    m_waitingInit = true;
    connect(m_treatComPc, SIGNAL(transfertFrame(MyFrameDec)), this, SLOT(cb_waitInitFrame(MyFrameDec)),
            Qt::UniqueConnection);
    // The steps share this timer, so starting it replaces a running wait. The timeout arrives in
    // cb_timerUpdate.
    m_stepTimer.start(m_initWaitMs);
}

void MyTransferStepForm::stopInitWait()
{
    m_waitingInit = false;
    // Stops the shared timer even when no start-up wait is active, so a step must start its own
    // timer after this call, not before.
    m_stepTimer.stop();
    if (m_treatComPc)
        disconnect(m_treatComPc, SIGNAL(transfertFrame(MyFrameDec)), this, SLOT(cb_waitInitFrame(MyFrameDec)));
}

void MyTransferStepForm::treatInitReport(const MyFrameDec &frame, bool withDetails)
{
    const int status = initReportStatus(frame, withDetails);
    if (status < 0)
        return;
    // Must come before the next call, which runs cb_endOfSubTask at once: stopping afterwards
    // would also stop a timer started in there.
    stopInitWait();
    endSubTaskNow(MyTreatComPc::returnOfTaskStatus(status));
}

void MyTransferStepForm::endSubTaskNow(MyTreatComPc::returnOfTaskStatus status)
{
    // Direct, unlike queueCall: the slot has finished when this returns.
    QMetaObject::invokeMethod(this, "cb_endOfSubTask", Qt::DirectConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void MyTransferStepForm::cb_fileManager_finished(bool success, QString errorMessage)
{
    if (!concludeTransfer())
        return;
    if (!success)
        addNote(errorMessage);
    // Queued because the client is still emitting its signal.
    queueCall("cb_endOfSubTask", success ? MyTreatComPc::TaskOk : MyTreatComPc::TaskError);
}

void MyTransferStepForm::connectEngine()
{
    // Kept out of m_engineConnections, so disconnectEngine leaves the link watched; endTask
    // removes it.
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, &MyTransferStepForm::cb_linkStateChanged,
            Qt::UniqueConnection);
    // The connections below are not unique ones, so a second call would deliver each frame twice.
    if (!m_engineConnections.isEmpty())
        return;
    m_engineConnections
        << connect(m_treatComPc, SIGNAL(newFrameReceived(MyFrameDec)), this, SLOT(cb_formTreatFrame(MyFrameDec)))
        << connect(m_treatComPc, SIGNAL(errorSendFrame(MyTreatComPc::ComError, MyFrameDec)), this,
                   SLOT(cb_errorSendFrame(MyTreatComPc::ComError, MyFrameDec)))
        << connect(m_treatComPc, SIGNAL(endofSubTask(MyTreatComPc::returnOfTaskStatus)), this,
                   SLOT(cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus)))
        << connect(m_treatComPc, &MyTreatComPc::subtask_upDateProcent, m_barPacer, &MyProgressPacer::setValue)
        << connect(m_treatComPc, &MyTreatComPc::taskInfo, this, &MyTransferStepForm::cb_TaskInfo);
    // Not in the list either: it survives disconnectEngine, and endTask removes it with the
    // timer's own disconnect.
    connect(&m_stepTimer, SIGNAL(timeout()), this, SLOT(cb_timerUpdate()), Qt::UniqueConnection);
}

void MyTransferStepForm::disconnectEngine()
{
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    // Emptied so that connectEngine can connect again later.
    m_engineConnections.clear();
    m_barPacer->stop();
    stopInitWait();
}

int MyTransferStepForm::initReportStatus(const MyFrameDec &frame, bool withDetails)
{
    // -1 means keep waiting; other values are the status that ends the wait.
    if (!m_waitingInit)
        return -1;
    const QByteArray &data = frame.getData();
    switch (frame.getCommand()) {
    case E::COINITREPORT:
        addNote(tr("Done."));
        return MyTreatComPc::TaskOk;
    case E::COSENDTASK: {
        if (data.isEmpty())
            return -1;
        // The cast keeps bytes above 127 positive: 0x90 is read as 144, where a signed char would
        // give -112.
        const int task = quint8(data.at(0));
        if (task == MyTreatComPc::TASKINITREPORT) {
            // A shorter report still ends the wait with TaskOk, just without the warnings.
            if (withDetails && data.size() >= 14) {
                addNote(tr("Warnings:"));
                addColouredRow(MyMasterReports::appendedText(data, 8).trimmed(), QColor(QStringLiteral("purple")));
            }
            addNote(tr("Done."));
            return MyTreatComPc::TaskOk;
        }
        // Start-up tasks with a text are logged and the wait goes on. The timer is not restarted,
        // so m_initWaitMs limits the whole wait, not the gap between reports.
        const QString row = MyMasterReports::startupTaskRow(task);
        if (!row.isEmpty())
            addNote(row);
        return -1;
    }
    case E::CONACK: {
        // Refusals with another transmission type, or with no code byte, do not concern the
        // start-up.
        if (data.isEmpty() || frame.getTxType() != E::TXRX_NOADDR_MASTER)
            return -1;
        const int code = quint8(data.at(0));
        if (code == E::ERRNOAPP || code == E::ERRFAT) {
            // Only the icon changes: the row stays current until the end settles it.
            setRowIcon(m_currentRow, kIconFailed);
            addNote(code == E::ERRNOAPP ? tr("No application to load, abort") : tr("Application seems corrupted, abort"));
            return MyTreatComPc::TaskError;
        }
        // Without details this code does not end the wait, which then lasts until another report
        // or the timer.
        if (withDetails && code == E::ERRBADAPP) {
            setRowIcon(m_currentRow, kIconFailed);
            addNote(tr("Application can not be opened"), QColor(QStringLiteral("red")));
            if (data.size() > 6)
                addColouredRow(MyMasterReports::appendedText(data, 1), QColor(QStringLiteral("purple")));
            return MyTreatComPc::TaskError;
        }
        return -1;
    }
    default:
        return -1;
    }
}
