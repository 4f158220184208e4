/*
 * Runs the meter's counter read and reset as a small state machine held in m_task. startTask
 * connects the engine's signals and enters cb_formTaskManager, which sends the request of the
 * current step and moves on to the step that waits for the answer. cb_formTreatFrame matches
 * replies against that step, and cb_formErrorSendFrame turns failures into a status for the same
 * manager. A refresh is one request and one reply; a reset goes through hello, reset,
 * acknowledgement and sometimes a counter check. Names and frequency stay apart from this and
 * reach the module only on OK.
 */
#include "kruvasip01form.h"
#include "ui_kruvasip01form.h"

#include <QDebug>
#include <QScopeGuard>

#include "IoObj/qelecio.h"
#include "ModuleObj/qmonelecmodule.h"
#include "myeleciostatuswidget.h"
#include "myframedec.h"
#include "myoifmanager.h"
#include "paramformprompts.h"
#include "paramformresources.h"
#include "status/mystatusdata.h"

using E = MyFrameDecEnum;
namespace F = ElecMeterFrames;

kruvasip01form::kruvasip01form(QWidget *parent, QElecIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::kruvasip01form), m_com(com)
{
    initParamFormResources();
    ui->setupUi(this);
    m_task.holdWhileResetting({ui->buttonBoxOKCancel, ui->pushButtonRefresh, ui->pushButtonReset},
                              ui->pushButtonReset);
    setUp(io);
}

kruvasip01form::~kruvasip01form()
{
    // the engine may be gone already when the window closes before us
    m_task.letGo();
    delete ui;
}

// The dialog closes as soon as its caller's modal loop starts when something
// it needs is missing; it writes nothing then.
void kruvasip01form::refuse(const QString &text)
{
    ParamFormPrompts::current().critical(this, tr("Error"), text);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

// Each check comes before the first use of what it tests. A failure leaves m_module null, and the
// OK and status slots return on that, so a half-built dialog writes nothing while its queued close
// is pending.
bool kruvasip01form::setUp(QElecIo *io)
{
    if (!m_com) {
        refuse(tr("Please open a communication port."));
        return false;
    }
    m_oif = m_com->getOif();
    if (!m_oif) {
        refuse(tr("No OIF file opened."));
        return false;
    }
    connect(m_oif, &MyOifManager::moduleStatusChanged, this, &kruvasip01form::cb_oif_moduleStatusChanged,
            Qt::UniqueConnection);
    if (!io) {
        refuse(tr("Invalid Io."));
        return false;
    }
    m_io = io;
    m_statusWidget = new MyElecIoStatusWidget(ui->scrollAreaStatusContents, io->getUpdateElecType(), false, false);
    ui->scrollAreaStatusContents->layout()->addWidget(m_statusWidget);
    m_module = dynamic_cast<QMonElecModule *>(io->getParentModule());
    if (!m_module) {
        qWarning() << "Unable to convert QBaseModule to QMonElecModule";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return false;
    }
    ui->leName->setText(m_module->getName());
    ui->lbAddressValue->setText(m_module->getAddressInString(false));
    ui->lbVersionValue->setText(m_module->getVersionInString());
    ui->leIoName->setText(io->getName());
    ui->lbTypeValue->setText(m_module->getReferenceName());
    ui->cbFreq->clear();
    // Item index and item data are equal, so the stored frequency serves as index here and comes
    // back through currentData on OK: 1 shows 60Hz and is saved as 1.
    ui->cbFreq->addItem(QStringLiteral("50Hz"), 0);
    ui->cbFreq->addItem(QStringLiteral("60Hz"), 1);
    ui->cbFreq->setCurrentIndex(m_module->getFrequency());
    m_statusWidget->setStatus(io->getElecIoStatus());
    return true;
}

void kruvasip01form::startTask(int step)
{
    // A second start while links are held must not connect the slots again, or each frame would be
    // treated twice.
    if (m_task.links.isEmpty())
        m_task.links << connect(m_com, &MyTreatComPc::newFrameReceived, this, &kruvasip01form::cb_formTreatFrame)
                     << connect(m_com, &MyTreatComPc::errorSendFrame, this, &kruvasip01form::cb_formErrorSendFrame);
    m_task.step = step;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void kruvasip01form::on_pushButtonRefresh_clicked()
{
    startTask(StepAskCounter);
}

void kruvasip01form::on_pushButtonReset_clicked()
{
    if (!F::confirmCounterReset(this))
        return;
    // StepReset takes the date from m_task.reading only after the meter has answered, so it is
    // stamped before the task starts.
    m_task.stampToday();
    startTask(StepHello);
}

// Sends what the current step calls for. Each sending case advances the step before the frame
// goes, so m_task.step then names the answer awaited. A reset enters at 2 and leaves 3 with the
// hello sent, goes from 3 to 4 with the reset sent, and from 4 to 6 only if the acknowledgement
// may be a repeat. cb_formTreatFrame calls in here under its own guard, so settle() can run twice
// for one frame.
void kruvasip01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    if (!m_task.proceeds(m_com, status) || !m_module)
        return;
    switch (m_task.step) {
    case StepAskCounter:
        m_task.step = StepWaitCounter;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COASKDATA, F::counterRequest(F::kSinglePhaseType),
                                             E::CODATA, F::kSinglePhaseType, F::kCounterBlock));
        break;
    case StepHello:
        m_task.step = StepReset;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COREADLOCALADR, QByteArray(), E::COHELLO));
        break;
    case StepReset: {
        m_task.step = StepWaitAck;
        const QByteArray request =
            F::resetRequest(F::kSinglePhaseType, m_task.nextSequence(), m_task.reading.resetDate());
        m_task.resetSent();
        m_task.ownFrames.sent(F::sendResetToMeter(m_com, m_module, request));
        break;
    }
    case StepWaitAck:
        // the acknowledgement may be a repeat: the counters tell
        m_task.step = StepWaitCheck;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COASKDATA, F::counterRequest(F::kSinglePhaseType),
                                             E::CODATA, F::kSinglePhaseType, F::kCounterBlock));
        break;
    // StepWaitCounter, StepWaitCheck and kIdle have nothing more to send, so being driven on from
    // them ends the task.
    default:
        m_task.end();
        break;
    }
}

void kruvasip01form::cb_formTreatFrame(MyFrameDec frame)
{
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    // The bus carries other modules' frames too; only those sent by this meter count.
    if (!m_module || frame.getTxAbsAddress() != m_module->getSerial())
        return;
    const int command = frame.getCommand();
    if (m_task.step == StepWaitCounter && command == E::CODATA) {
        // Decoded into a copy, so a reply that fails halfway leaves the last good reading as it
        // was.
        F::CounterReading reading = m_task.reading;
        if (!F::decodeSinglePhaseCounter(frame.getData(), &reading)) {
            // a reply that cannot be read is no reply: the request's own
            // retries and time-out decide
            m_com->keepWaiting();
            return;
        }
        m_task.reading = reading;
        m_task.counterRead();
        m_task.end();
        ui->labelReadingConsumption->setText(
            tr("%1 since %2").arg(m_task.reading.energyText(), m_task.reading.dateText()));
    } else if (m_task.step == StepWaitCheck && command == E::CODATA) {
        F::CounterReading after = m_task.reading;
        if (!F::decodeSinglePhaseCounter(frame.getData(), &after)) {
            m_com->keepWaiting();
            return;
        }
        // the label changes only on Refresh; the check is told when it fails
        m_task.end();
        // Compares with what m_task still holds from before this reply, so the new counters may
        // replace m_task.reading only afterwards.
        const F::ResetCheck check = m_task.checkAgainst(after);
        m_task.reading = after;
        m_task.counterRead();
        F::tellResetCheck(this, check, &after);
    } else if (m_task.step == StepWaitAck && command == E::COACKN) {
        if (m_com->answerMayBeARepeat())
            cb_formTaskManager(MyTreatComPc::TaskOk);
        else
            m_task.end();
    } else if (m_task.step == StepReset && command == E::COHELLO) {
        cb_formTaskManager(MyTreatComPc::TaskOk);
    }
}

void kruvasip01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_task.ownFrames.takes(error, frame))
        return;
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    // Kept before the manager runs, as that can end the task and change m_task.step. StepReset
    // means the hello failed and no reset was sent; StepWaitAck means the reset was sent, hence
    // the third argument below. A failed refresh gets no message from this slot.
    const int step = m_task.step;
    cb_formTaskManager(F::TaskState::statusOfError(error));
    // the installer asked for the reset: a reset that ended unacknowledged is told
    if (step == StepReset || step == StepWaitAck)
        F::tellResetFailed(this, error, step == StepWaitAck);
    else if (step == StepWaitCheck)
        F::tellResetCheck(this, F::ResetCheck::NotKnown, nullptr);
}

void kruvasip01form::cb_formEndOfTask()
{
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    m_task.end();
}

void kruvasip01form::cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status)
{
    if (!status)
        return;
    qInfo() << "New status" << status->getAddress() << (m_module ? m_module->getSerial() : 0)
            << status->getStatusType() << status->getValueList();
    if (!m_module || !m_io || status->getAddress() != m_module->getSerial())
        return;
    for (const auto &entry : status->getValueList()) {
        if (m_module->getIoOfKind(quint32(status->getStatusType()), entry.first) == m_io) {
            qInfo() << "Refresh interface";
            m_statusWidget->setStatus(m_io->getElecIoStatus());
        }
    }
}

void kruvasip01form::on_buttonBoxOKCancel_accepted()
{
    if (!m_module || !m_io)
        return;
    // Tested before the first setter, so a module whose IO 0 is not an energy IO keeps all its
    // settings; the dialog then stays open.
    if (!dynamic_cast<QElecIo *>(m_module->getIo(0))) {
        qWarning() << "Unable to convert QBaseIo to QElecIo";
        return;
    }
    m_module->setName(ui->leName->text());
    m_module->setFrequency(ui->cbFreq->currentData().toInt());
    m_io->setName(ui->leIoName->text());
    accept();
}

void kruvasip01form::on_buttonBoxOKCancel_rejected()
{
    reject();
}

// A refresh, in StepAskCounter or StepWaitCounter, does not count as a reset.
bool kruvasip01form::resetRuns() const
{
    return m_task.step == StepHello || m_task.step == StepReset || m_task.step == StepWaitAck
        || m_task.step == StepWaitCheck;
}

// QDialog's accept and reject both end here, so OK and Cancel are held alike. OK has already
// written names and frequency by then; only the closing waits.
void kruvasip01form::done(int result)
{
    if (!m_task.hold.hold(result))
        QDialog::done(result);
}
