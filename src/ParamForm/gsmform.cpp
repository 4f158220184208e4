/*
 * Edits the stored settings of a GSM module and, with a connected master, shows its live status.
 * The constructor copies the stored values into the boxes; OK writes them back once the marked
 * boxes have passed their check. A presence request goes first, and its success starts a timer
 * that asks the status pages in turn, each decoded into the module object and then shown. A PUK
 * needs the engine's single wait for an answer too, so the page cycle stops while it is out. A
 * box's style sheet doubles as the mark that its text needs a check.
 */
#include "gsmform.h"
#include "ui_gsmform.h"

#include <QDebug>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "IoObj/qinputio.h"
#include "ModuleObj/qgsmmodule.h"
#include "ParamObj/qparamgsm.h"
#include "Widgets/textfit.h"
#include "gsmframes.h"
#include "myactsatonce.h"
#include "fieldstyles.h"
#include "paramformprompts.h"

namespace {
using E = MyFrameDecEnum;
constexpr int kFirstCycleMs = 200, kLaterCyclesMs = 1000;
constexpr quint8 kLastPage = 8;
// The largest number that fits the 8 digits GsmFrames::pukData() writes.
constexpr int kMaxPuk = 99999999;
// the record keeps a number in 24 characters: the plus sign and 23 digits
constexpr int kNumberLength = 24;

// The whole text has to match. "12" may be typed into a 4 to 6 digit box as an unfinished entry, a
// letter may not. Text set by code is not held back, so a stored value can be one the pattern
// refuses.
QValidator *pattern(const char *expression, QObject *parent)
{
    return new QRegularExpressionValidator(
        QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(expression))), parent);
}

// Needs a box with a validator. validate() takes text and position by reference and may change
// them, hence the local copies.
bool acceptable(const QLineEdit *edit)
{
    QString text = edit->text();
    int pos = 0;
    return edit->validator()->validate(text, pos) == QValidator::Acceptable;
}
} // namespace

gsmform::gsmform(QWidget *parent, QGsmModule *module, MyTreatComPc *treatComPc)
    : QDialog(parent), ui(new Ui::gsmform), m_gsmModule(module), m_treatComPc(treatComPc), m_kept(this)
{
    ui->setupUi(this);
    m_askStatusTimer.stop();
    m_askStatusTimer.setInterval(kFirstCycleMs);
    // Validators come before the stored texts: setText() fires textChanged, whose slot can reach
    // acceptable(), and that dereferences the validator.
    ui->lineEditPINCode->setValidator(pattern("[0-9]{4,6}", this));
    for (QLineEdit *edit : {ui->lineEditMessageCenterNumber, ui->lineEditAlarmNumber})
        edit->setValidator(pattern("\\+[1-9]{1}[0-9]{10,22}", this));
    // wide enough for the longest text each takes: a number of 24 characters,
    // a PIN of 6 digits, an IMEI of 15
    const QString number = QStringLiteral("+") + QString(kNumberLength - 1, QLatin1Char('0'));
    TextFit::fitLineEdit(ui->lineEditMessageCenterNumber, number);
    TextFit::fitLineEdit(ui->lineEditAlarmNumber, number);
    TextFit::fitLineEdit(ui->lineEditPINCode, QString(6, QLatin1Char('0')));
    TextFit::fitLineEdit(ui->lineEditImei, QString(15, QLatin1Char('0')));
    ui->groupBoxStatus->hide();
    if (!module) {
        qWarning() << "No GSM module provided, abort opening";
        // Queued, because the dialog is not executing yet while its constructor runs; a direct
        // reject() would have no event loop to end.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    ui->lEModuleName->setText(module->getName());
    ui->labelVersionValue->setText(module->getVersionInString());
    ui->LabelAdressValue->setText(module->getAddressInString(false));
    setWindowTitle(tr("Settings of %1").arg(module->getReferenceName()));
    adjustSize();
    if (QInputIo *in = module->getGsmInIo())
        ui->lineEditInput->setText(in->getName());
    if (QInputIo *out = module->getGsmOutIo())
        ui->lineEditOutput->setText(out->getName());
    if (const QParamGsm *param = module->getParamGsm()) {
        ui->lineEditAlarmNumber->setText(param->getAlarmNumber());
        ui->lineEditGSMModuleOutOff->setText(param->getOutOfSupplyMessage());
        ui->lineEditGsmModuleUnder->setText(param->getUnderSupplyMessage());
        ui->lineEditPINCode->setText(param->getPinCode());
        ui->lineEditMessageCenterNumber->setText(param->getMessageCentreNumber());
        ui->checkBoxOnPowerLack->setChecked(param->isOnPowerLack());
        ui->checkBoxOnPowerRecovery->setChecked(param->isOnPowerRecovery());
        // Comes after the check boxes are set, since colour() looks at them to decide whether the
        // alarm number is in use.
        keepRefused();
    }
    if (!treatComPc) {
        qWarning() << "No MyTreatComPc provided, abort opening";
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    if (treatComPc->isConnected()) {
        ui->lineEditAlarmNumber->setStyleSheet(QString());
        // setChecked() emits nothing when the box already has that state, so the signal is emitted
        // by hand to apply the enabling rules in that case too.
        emit ui->checkBoxOnPowerLack->toggled(ui->checkBoxOnPowerLack->isChecked());
        m_taskIndex = 0;
        cb_formTaskManager(MyTreatComPc::TaskWip);
    } else {
        ui->groupBoxStatus->hide();
        adjustSize();
    }
}

gsmform::~gsmform()
{
    delete ui;
}

// Registers with m_kept the boxes whose stored text is not empty but does not match, with the text
// to keep, the text to show and the reason. A stored PIN "123" is registered with a wording in
// place of its digits, a refused number with itself. Empty boxes are passed over, as an unset
// value is no error.
void gsmform::keepRefused()
{
    const struct {
        QLineEdit *edit;
        QString shown;
        QString why;
    } fields[] = {
        {ui->lineEditPINCode, tr("(the PIN stored)"), tr("A PIN code is 4 to 6 digits.")},
        {ui->lineEditMessageCenterNumber, ui->lineEditMessageCenterNumber->text(),
         tr("A number is a plus sign, a digit 1 to 9 and 10 to 22 digits more.")},
        {ui->lineEditAlarmNumber, ui->lineEditAlarmNumber->text(),
         tr("A number is a plus sign, a digit 1 to 9 and 10 to 22 digits more.")}};
    for (const auto &field : fields) {
        if (field.edit->text().isEmpty() || acceptable(field.edit))
            continue;
        QLineEdit *edit = field.edit;
        m_kept.keep(edit, edit->text(), field.shown, field.why, [this, edit] { colour(edit); });
        colour(edit);
    }
}

bool gsmform::anyAlarm() const
{
    return ui->checkBoxOnPowerLack->isChecked() || ui->checkBoxOnPowerRecovery->isChecked();
}

// The later test wins: "12" typed in the focused PIN box gets the editing style and then the
// invalid one, while "1234" keeps the editing style. Acceptable text in a box without focus leaves
// the style as it was; clearing it is the work of clearEditStyle(), alarmRules() and refocus().
void gsmform::colour(QLineEdit *edit)
{
    if (edit == ui->lineEditAlarmNumber && !anyAlarm()) {
        // no alarm is sent: the number is not asked for
        edit->setStyleSheet(QString());
        edit->setEnabled(false);
        return;
    }
    if (m_kept.isKept(edit)) {
        m_kept.paint(edit);
        return;
    }
    if (edit->hasFocus())
        edit->setStyleSheet(FieldStyle::editing());
    if (!acceptable(edit))
        edit->setStyleSheet(FieldStyle::invalid());
}

void gsmform::on_lineEditPINCode_textChanged(const QString &)
{
    colour(ui->lineEditPINCode);
}

void gsmform::on_lineEditMessageCenterNumber_textChanged(const QString &)
{
    colour(ui->lineEditMessageCenterNumber);
}

void gsmform::on_lineEditAlarmNumber_textChanged(const QString &)
{
    colour(ui->lineEditAlarmNumber);
}

// Has to run inside a slot: sender() then still gives the box whose editingFinished is being
// handled. QLineEdit emits that signal only when its validator accepts the text, so an invalid
// mark survives leaving the box and OK can find it.
void gsmform::clearEditStyle()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    edit->setStyleSheet(QString());
}

void gsmform::on_lineEditPINCode_editingFinished()
{
    clearEditStyle();
}

void gsmform::on_lineEditMessageCenterNumber_editingFinished()
{
    clearEditStyle();
}

void gsmform::on_lineEditAlarmNumber_editingFinished()
{
    clearEditStyle();
}

// One number serves both alarms, so it is enabled while either is ticked; colour() by itself only
// disables it. Ticking an alarm while the number is empty marks the box invalid, which makes OK
// refuse.
void gsmform::alarmRules()
{
    if (anyAlarm()) {
        ui->lineEditAlarmNumber->setEnabled(true);
        colour(ui->lineEditAlarmNumber);
    } else {
        ui->lineEditAlarmNumber->setStyleSheet(QString());
        ui->lineEditAlarmNumber->setEnabled(false);
    }
}

void gsmform::on_checkBoxOnPowerLack_toggled(bool checked)
{
    ui->lineEditGSMModuleOutOff->setEnabled(checked);
    alarmRules();
}

void gsmform::on_checkBoxOnPowerRecovery_toggled(bool checked)
{
    ui->lineEditGsmModuleUnder->setEnabled(checked);
    alarmRules();
}

// No style means untouched or finished. An unset PIN left alone therefore passes, while one
// emptied by hand was marked invalid by its last change and is refused.
bool gsmform::refocus(QLineEdit *edit)
{
    if (edit->styleSheet().isEmpty() || m_kept.isKept(edit))
        return false;
    // a box still marked as typed in holds what OK may take
    if (acceptable(edit)) {
        edit->setStyleSheet(QString());
        return false;
    }
    edit->setFocus();
    edit->selectAll();
    const QString why = edit == ui->lineEditPINCode
        ? tr("The PIN code is not taken: it is 4 to 6 digits.")
        : tr("The %1 is not taken: it is a plus sign, a digit 1 to 9 and 10 to 22 digits more.")
              .arg(edit == ui->lineEditAlarmNumber ? tr("alarm number") : tr("message center number"));
    ParamFormPrompts::current().warning(this, windowTitle(), why);
    return true;
}

void gsmform::on_buttonBoxOKCancel_accepted()
{
    if (!m_gsmModule) {
        reject();
        return;
    }
    // The chain stops at the first refusal, so one warning appears at a time, and nothing is
    // written before the chain has passed. The alarm number counts only while an alarm is ticked.
    if (refocus(ui->lineEditPINCode) || refocus(ui->lineEditMessageCenterNumber)
        || (anyAlarm() && refocus(ui->lineEditAlarmNumber)))
        return;
    m_gsmModule->setName(ui->lEModuleName->text());
    if (QInputIo *in = m_gsmModule->getGsmInIo())
        in->setName(ui->lineEditInput->text());
    if (QInputIo *out = m_gsmModule->getGsmOutIo())
        out->setName(ui->lineEditOutput->text());
    if (QParamGsm *param = m_gsmModule->getParamGsm()) {
        // a stored PIN or number the patterns refuse, left as it is, is kept
        param->setAlarmNumber(m_kept.text(ui->lineEditAlarmNumber));
        param->setOutOfSupplyMessage(ui->lineEditGSMModuleOutOff->text());
        param->setUnderSupplyMessage(ui->lineEditGsmModuleUnder->text());
        param->setPinCode(m_kept.text(ui->lineEditPINCode));
        param->setMessageCentreNumber(m_kept.text(ui->lineEditMessageCenterNumber));
        param->setOnPowerRecovery(ui->checkBoxOnPowerRecovery->isChecked());
        param->setOnPowerLack(ui->checkBoxOnPowerLack->isChecked());
    }
    accept();
}

void gsmform::on_buttonBoxOKCancel_rejected()
{
    reject();
}

// ---- presence check and status pages ---------------------------------------

void gsmform::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_treatComPc) {
        qDebug() << "error no Com open";
        return;
    }
    // The status passed in is not looked at in step 0. The listeners are connected before the
    // request goes, so that a quick answer is not missed.
    if (m_taskIndex == 0) {
        m_presenceConnections
            << connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &gsmform::cb_formTreatFrame)
            << connect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &gsmform::cb_formTaskManager)
            // a master gone away ends the check at once: no time-out would come
            << connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this,
                       [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                           // ErrorTaskNoAnswer is left to the time-out path, and errors on frames
                           // that are not this dialog's are ignored.
                           if (m_taskIndex == 1 && error != MyTreatComPc::ErrorTaskNoAnswer
                               && m_ownFrames.takes(error, frame))
                               cb_formEndOfTask(MyTreatComPc::TaskError);
                       });
        // Not added to the list, so it outlives the presence check: a PUK's time-out still has to
        // arrive in step 2.
        connect(m_treatComPc, &MyTreatComPc::timeoutOccurs, this, &gsmform::cb_handleTimeout);
        MyFrameDec frame;
        m_treatComPc->sendFrameToModule(E::COREADLOCALADR, m_gsmModule, QByteArray(),
                                        m_treatComPc->getRetryDefault().expecting(E::COHELLO), frame, 4);
        m_ownFrames.sent(frame);
        m_taskIndex = 1;
        return;
    }
    // In step 2 a time-out can come from a status page without an answer. It is only logged, and
    // the timer goes on with the next page.
    if (status == MyTreatComPc::TaskTimeout) {
        if (m_taskIndex == 1) {
            qDebug() << "module not found";
            cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        } else {
            qDebug() << "Warning no treatment expected here";
        }
        return;
    }
    // only the module's answer shows its status; an error ends the check
    // with the group hidden
    if (m_taskIndex == 1)
        cb_formEndOfTask(status);
}

void gsmform::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_taskIndex == 1) {
        if (frame.getCommand() == E::CONACK) {
            cb_formTaskManager(MyTreatComPc::TaskError);
            return;
        }
        cb_formTaskManager(MyTreatComPc::TaskOk);
    } else if (m_taskIndex == 0) {
        qDebug() << "Warning no treatment expected here";
    }
}

void gsmform::cb_handleTimeout(MyFrameDec frame)
{
    // The PUK goes once: a second one would count against the card.
    if (frame.getCommand() == E::COPINPUK) {
        // The listener goes first, so a late acknowledgement is not handled after the time-out.
        // The cycle's restart is queued before the warning, so it does not depend on the warning
        // being closed.
        disconnect(m_pukAnswer);
        pukEnded();
        ParamFormPrompts::current().warning(this, tr("Send PUK code"),
                                            MyActsAtOnce::noAnswerText(frame, m_gsmModule->getReferenceName()));
        return;
    }
    cb_formTaskManager(MyTreatComPc::TaskTimeout);
}

// Success subscribes to status frames and starts the first cycle: a request without a page number
// at once, pages 1 to 8 on ticks 200 ms apart, and page 0 on the ninth tick. Any other status
// leaves the group hidden. Both ways lead to step 2 and drop the presence listeners, so later
// frames no longer reach the check.
void gsmform::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskOk) {
        ui->groupBoxStatus->show();
        adjustSize();
        connect(&m_askStatusTimer, &QTimer::timeout, this, &gsmform::cb_askStatusTimerSlot, Qt::UniqueConnection);
        connect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &gsmform::cb_decodeGsmStatus,
                Qt::UniqueConnection);
        askStatus(QByteArray());
        m_askStatusCount = 0;
        m_askStatusTimer.start();
    }
    m_taskIndex = 2;
    for (const QMetaObject::Connection &c : qAsConst(m_presenceConnections))
        disconnect(c);
    m_presenceConnections.clear();
}

void gsmform::askStatus(const QByteArray &data)
{
    MyFrameDec frame;
    m_treatComPc->sendFrameToModule(E::COREADSTATE, m_gsmModule, data,
                                    m_treatComPc->getRetryDefault().expecting(E::COGSMSTATUS), frame, 4);
    m_ownFrames.sent(frame);
}

// Counts before asking. The ninth tick makes 9, above the last page 8, so the count wraps to 0,
// the timer stops and page 0 is the closing request. The longer interval is set only here, so a
// refresh pressed during the first cycle still runs at 200 ms.
void gsmform::cb_askStatusTimerSlot()
{
    ++m_askStatusCount;
    if (m_askStatusCount > kLastPage) {
        // the first cycle is quick; a refreshed one goes at a second a page
        m_askStatusTimer.setInterval(kLaterCyclesMs);
        m_askStatusCount = 0;
        m_askStatusTimer.stop();
    }
    askStatus(QByteArray(1, char(m_askStatusCount)));
    qDebug() << "Ask statuns n°" << m_askStatusCount;
}

void gsmform::on_pushButtonRefresh_clicked()
{
    if (!m_treatComPc)
        return;
    startCycle();
}

// Page 0 goes at once, pages 1 to 8 on the ticks that follow and page 0 again on the last, ten
// requests in all. Starting a running timer restarts it, so a refresh in mid-cycle begins anew.
void gsmform::startCycle()
{
    m_askStatusTimer.start();
    m_askStatusCount = 0;
    askStatus(QByteArray(1, '\0'));
}

// The pages that tell what the module made of the PUK (its task, its error)
// come in a whole cycle, once the engine's wait for the PUK is over.
void gsmform::pukEnded()
{
    if (!m_cycleHeldByPuk)
        return;
    m_cycleHeldByPuk = false;
    m_cycleRestartPending = true;
    // The zero delay lets the engine's current signal return first. With this as context, the call
    // is dropped if the dialog is destroyed before it.
    QTimer::singleShot(0, this, [this] {
        m_cycleRestartPending = false;
        if (m_treatComPc)
            startCycle();
    });
}

void gsmform::on_pushButtonPuk_clicked()
{
    if (!m_treatComPc || !m_gsmModule)
        return;
    bool ok = false;
    // An int loses leading zeros, and GsmFrames::pukData() puts them back: 00001234 is read as
    // 1234 and sent as 00001234.
    const int puk = ParamFormPrompts::current().getInt(this, tr("Send PUK code"), tr("Enter PUK code :"), 0, 0,
                                                       kMaxPuk, 1, &ok);
    if (!ok)
        return;
    // A PUK pressed as the previous one ended goes once the cycle that end
    // asked for has started: sent before it, its first try could still be
    // held for the previous PUK's answers, and the cycle's first page, sent
    // then, would take its place.
    if (m_cycleRestartPending) {
        QTimer::singleShot(0, this, [this, puk] { sendPuk(puk); });
        return;
    }
    sendPuk(puk);
}

void gsmform::sendPuk(int puk)
{
    if (!m_treatComPc || !m_gsmModule)
        return;
    // The engine waits for one answer at a time: a status page asked now
    // would take the PUK's wait and its resends. A running cycle waits for
    // the PUK's answer, then goes on.
    m_cycleHeldByPuk = m_cycleHeldByPuk || m_askStatusTimer.isActive();
    // The "or" above keeps an earlier hold. When a second PUK goes while the first is out, the
    // timer is already stopped, and isActive() alone would forget that a cycle has to resume.
    m_askStatusTimer.stop();
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatComPc->sendFrameToModule(E::COPINPUK, m_gsmModule, GsmFrames::pukData(puk),
                                        m_treatComPc->getRetryDefault().expecting(E::COACKN), frame, 4);
    m_ownFrames.sent(frame);
    if (error != MyTreatComPc::NoError) {
        pukEnded();
        return;
    }
    // The card tells nothing the dialog could read back: an acknowledgement
    // that may be a bus's repeat of one the module gave an earlier frame
    // leaves the outcome not known, and the installer is told so.
    disconnect(m_pukAnswer);
    // The command, the sender and the frame the engine is waiting on all have to agree, so an
    // acknowledgement that arrives while another request is awaited does not end this PUK's wait.
    m_pukAnswer = connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, [this, frame](const MyFrameDec &answer) {
        if (answer.getCommand() != E::COACKN || !GsmFrames::isFromModule(answer, m_gsmModule)
            || !(m_treatComPc->getAwaitedFrame() == frame))
            return;
        disconnect(m_pukAnswer);
        pukEnded();
        if (m_treatComPc->answerMayBeARepeat())
            ParamFormPrompts::current().warning(this, tr("Send PUK code"),
                                                MyActsAtOnce::notKnownText(frame, m_gsmModule->getReferenceName()));
    });
}

void gsmform::cb_decodeGsmStatus(MyFrameDec frame)
{
    if (frame.getCommand() != E::COGSMSTATUS || !GsmFrames::isFromModule(frame, m_gsmModule))
        return;
    qDebug() << "GSM status" << frame.getData().toHex(' ');
    // The page goes into the module object, not just the dialog, so Cancel does not undo it.
    // showStatus() then reads the whole group back from there.
    m_gsmModule->decodeStatus(frame.getData());
    showStatus();
}

void gsmform::showStatus()
{
    const QGsmModule *m = m_gsmModule;
    ui->checkBoxBattery->setChecked(m->isStatusBattery());
    ui->checkBoxActiv->setChecked(m->isStatusActivated());
    ui->checkBoxBus->setChecked(m->isStatusBus());
    ui->checkBoxCharge->setChecked(m->isStatusCharging());
    ui->checkBoxInit->setChecked(m->isStatusInitialized());
    ui->checkBoxPin->setChecked(m->isStatusPin());
    ui->checkBoxSim->setChecked(m->isStatusSim());
    ui->checkBoxTeperature->setChecked(m->isStatusTemperature());
    ui->progressBarBaterry->setValue(m->getBatteryValue());
    ui->progressBarSignal->setValue(m->getSignalValue());
    ui->lineEditImei->setText(m->getImei());
    ui->lineEditOperator->setText(m->getOperator());
    // the model keeps the page's first value (byte 2) as B, the second as A
    ui->lineEditMessage->setText(
        QStringLiteral("%1/%2").arg(m->getMessageCountB()).arg(m->getMessageCountA()));
    ui->labelStatusText->setText(GsmFrames::statusText(m->getErrorText(), m->getGsmTasktText()));
}
