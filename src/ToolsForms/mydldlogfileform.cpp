#include "mydldlogfileform.h"
#include "ui_mydldlogfileform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProgressBar>

#include "ModuleObj/mybasehuvngmodule.h"
#include "myfilemanagerclient.h"
#include "mytaskbarbutton.h"
#include "qinisettings.h"
#include "userprompts.h"

using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

MyDldLogFileForm::MyDldLogFileForm(QWidget *parent, MyTreatComPc *treatComPc, const QString &fileName,
                                   UserPrompts *prompts)
    : MyTransferStepForm(parent, treatComPc, fileName, prompts), ui(new Ui::MyDldLogFileForm)
{
    ui->setupUi(this);
    bindForm(ui->listWidgetStatus, ui->progressBarRead, ui->buttonBox);
    if (checkStart(false) != Start::Ready)
        return;
    startTaskbar();
    m_taskIndex = kStepTransfer;
    queueCall("cb_formTaskManager", MyTreatComPc::TaskWip);
}

MyDldLogFileForm::~MyDldLogFileForm()
{
    delete ui;
}

QString MyDldLogFileForm::logFilePath()
{
    return QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("logstatus.db");
}

void MyDldLogFileForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!beginPass(m_taskIndex, taskStatus))
        return;
    switch (taskStatus) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        break;
    case MyTreatComPc::TaskError:
        m_errorOccurred = true;
        queueCall("cb_formEndOfTask", MyTreatComPc::TaskError);
        return;
    case MyTreatComPc::TaskTimeout:
        queueCall("cb_formEndOfTask", MyTreatComPc::TaskTimeout);
        return;
    case MyTreatComPc::TaskAborted:
    case MyTreatComPc::TaskTimeoutInTask:
        settleCurrentRow(kIconFailed);
        m_errorOccurred = true;
        break;
    default:
        qWarning() << "Not handled task status";
        break;
    }
    runStep();
}

void MyDldLogFileForm::runStep()
{
    switch (m_taskIndex) {
    case kStepTransfer:
        stepTransfer();
        break;
    case kStepWait:
        startInitWait();
        break;
    case kStepEnded:
        queueCall("cb_formEndOfTask", MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

void MyDldLogFileForm::stepTransfer()
{
    connectEngine();
    m_currentRow = addStepRow(tr("Sending application to %1 (%2)...")
                                  .arg(masterDescription(), m_master->getReferenceName()),
                              kIconRunning);
    if (!prepareTransfer()) {
        m_errorOccurred = true;
        queueCall("cb_formTaskManager", MyTreatComPc::TaskError);
        return;
    }
    // The installation file was opened only to prove it can be read.
    m_sendFile->close();
    m_sendFile->setFileName(logFilePath());
    const QUrl device = m_treatComPc->getOhuvPort()->getComDevice().getUrl(false);
    if (!m_fileManager->startRead(device, E::FILE_MASTER_LOG, m_sendFile->fileName(), E::TXRX_NOADDR_SECURE,
                                  m_master->getSerial())) {
        // Nothing will come from a transfer that did not begin.
        addNote(tr("Unable to open file %1 !").arg(m_sendFile->fileName()), Qt::red);
        concludeTransfer();
        m_errorOccurred = true;
        queueCall("cb_formTaskManager", MyTreatComPc::TaskError);
    }
}

void MyDldLogFileForm::cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (droppedAfterEnd(m_taskIndex, taskStatus))
        return;
    ++m_taskIndex;
    queueCall("cb_formTaskManager", taskStatus);
}

QString MyDldLogFileForm::timeoutEndRow() const
{
    return MyTransferStepForm::tr("Error while sending application.");
}

void MyDldLogFileForm::cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal)
{
    qDebug() << " read : " << bytesProcessed << " on : " << bytesTotal;
    MyTransferStepForm::cb_fileManager_progress(bytesProcessed, bytesTotal);
}

bool MyDldLogFileForm::inTransferStep() const
{
    return m_taskIndex == kStepTransfer;
}

void MyDldLogFileForm::cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (sendErrorOutsideStep(error, frame))
        return;
    const Status status = statusOfSendError(error, true);
    if (status == MyTreatComPc::TaskWip && m_taskIndex == kStepWait)
        stopInitWait();
    queueCall("cb_formTaskManager", status);
}

void MyDldLogFileForm::cb_formTreatFrame(MyFrameDec frame)
{
    // The transfer and the wait listen to the engine's every frame.
    isDroppedNack(frame);
}

void MyDldLogFileForm::cb_timerUpdate()
{
    m_stepTimer.stop();
    if (m_taskIndex <= kStepEnded) {
        // The master never said it runs its application again: a failure.
        m_errorOccurred = true;
        queueCall("cb_formEndOfTask", MyTreatComPc::TaskTimeoutInTask);
    }
}

void MyDldLogFileForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    if (!endTask(value, false))
        return;
    m_taskIndex = kStepEnded;
    if (m_errorOccurred)
        showFailureOnTaskbar();
    else
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyDldLogFileForm::reject()
{
    if (confirmStop(m_taskIndex != kStepEnded))
        QDialog::reject();
}
