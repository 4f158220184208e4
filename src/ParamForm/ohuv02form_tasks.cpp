// The task machine of the Ethernet master dialog: one task at a time, each
// step one request to the master, the answers shown and stored, the next
// step picked by model and firmware.
#include "ohuv02form.h"
#include "ui_ohuv02form.h"

#include <QDataStream>
#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTextDocument>

#include "ModuleObj/mybasehuvngmodule.h"
#include "ParamObj/myparamglobal.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "myipstatuswidget.h"
#include "myoifmanager.h"
#include "myovftdi.h"
#include "networkfields.h"
#include "paramformprompts.h"
#include "status/mycloudstatus.h"

namespace {
using E = MyFrameDecEnum;
using namespace Ohuv02Steps;

// Sorts the steps for cb_formTreatFrame(): answers in this range go to treatStatusAnswer(), and
// one that does not fit keeps the step waiting. Other steps go to treatWriteAnswer().
bool isStatusReadStep(int step)
{
    return step >= 2 && step <= 23;
}

// Reads four bytes, highest first; the caller must have checked that at + 3 lies inside the data.
// The cast to quint8 keeps bytes above 0x7F from being sign-extended. C0 A8 01 0A gives
// 0xC0A8010A, which QHostAddress takes as 192.168.1.10.
quint32 be32(const QByteArray &data, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | quint8(data.at(at + i));
    return v;
}

QString dotted(const QByteArray &data, int at)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint8(data.at(at)))
        .arg(quint8(data.at(at + 1)))
        .arg(quint8(data.at(at + 2)))
        .arg(quint8(data.at(at + 3)));
}

void setIcon(QLabel *label, const QString &icon)
{
    label->setPixmap(QPixmap(icon));
}

} // namespace

// A waiting step is kept once and holds its first place. The running task's step has already left
// the list, so the same step can be queued again behind it.
void ohuv02form::addPendingStep(int step)
{
    if (!m_pendingSteps.contains(step))
        m_pendingSteps.append(step);
}

void ohuv02form::cb_checkPendingTask()
{
    // a task is over only once its end ran, whatever its step says meanwhile
    if (m_taskStep != 0 || m_runningEntry != 0 || m_pendingSteps.isEmpty())
        return;
    // The entry step is kept apart in m_runningEntry because m_taskStep moves on with each answer,
    // while the end of the task must still know which task it was.
    m_taskStep = m_pendingSteps.takeFirst();
    m_runningEntry = m_taskStep;
    invokeTask(MyTreatComPc::TaskWip);
}

void ohuv02form::connectEngine()
{
    // connected once per task, however many steps connect
    if (m_engineConnected)
        return;
    connect(m_com, &MyTreatComPc::newFrameReceived, this, &ohuv02form::cb_formTreatFrame);
    connect(m_com, &MyTreatComPc::errorSendFrame, this, &ohuv02form::cb_formErrorSendFrame);
    m_engineConnected = true;
}

// Between tasks the dialog is not connected, so frames and errors of other users of the engine do
// not reach its handlers.
void ohuv02form::disconnectEngine()
{
    if (!m_engineConnected || !m_com)
        return;
    disconnect(m_com, &MyTreatComPc::newFrameReceived, this, &ohuv02form::cb_formTreatFrame);
    disconnect(m_com, &MyTreatComPc::errorSendFrame, this, &ohuv02form::cb_formErrorSendFrame);
    m_engineConnected = false;
}

// The call is queued, so the handler that asked for it returns before the next request is sent.
// The slot reads m_taskStep when it runs, which is why callers set the step first.
void ohuv02form::invokeTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// Also queued: until the slot has run, m_runningEntry stays set and cb_checkPendingTask() starts
// nothing new.
void ohuv02form::invokeEnd(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void ohuv02form::advance()
{
    m_taskStep = getNextTaskIndex(m_taskStep);
    invokeTask(MyTreatComPc::TaskWip);
}

// Differs from advance() in the status alone. cb_formTaskManager() goes on alike with TaskOk and
// TaskWip, so it is the step chosen here that decides whether the task is over.
void ohuv02form::finish()
{
    m_taskStep = getNextTaskIndex(m_taskStep);
    invokeTask(MyTreatComPc::TaskOk);
}

// Ends the task without asking for a next step. The step is 0 from here on, but the task counts as
// running until the queued end has cleared m_runningEntry.
void ohuv02form::endTask()
{
    m_taskStep = 0;
    invokeEnd(MyTreatComPc::TaskOk);
}

int ohuv02form::getNextTaskIndex(const int &step) const
{
    // The context is gathered afresh on each call, so what the task has learnt so far, such as the
    // version from step 2 or a card log just read, bears on the next choice. The consent to a
    // plain link is only looked up here, not asked for.
    SkipContext c;
    c.moduleType = int(m_module->getModuleType());
    c.version = m_module->getVersion();
    c.accountsEmpty = m_accounts.isEmpty();
    // while the page is disabled the master would not answer anyway
    c.passwordsPageUsable = ui->tabWidget->indexOf(ui->tabPasswords) != -1 && ui->tabPasswords->isEnabled()
        && (isLinkEncrypted() || m_plainLinkAgreed == 1);
    c.cardLogEmpty = m_cardLog.isEmpty();
    c.accessIoCount = m_module->getIoCountOfKind(40);
    return nextStep(step, c);
}

RequestContext ohuv02form::requestContext() const
{
    // The network form comes from the widgets as they stand at the moment of the call, while
    // service options and Ethernet configuration come from the dialog's copy in m_param. The
    // account counters let the same step ask for one account after the other.
    RequestContext c;
    c.moduleType = quint8(m_module->getModuleType());
    c.accountCount = m_accountCount;
    c.accountIndex = m_accountIndex;
    c.form.dhcp = ui->cbUseDHCP->isChecked();
    c.form.ip = ui->lineEditIP->text();
    c.form.netmask = ui->lineEditNetmask->text();
    c.form.manualGateway = ui->cbManualGw->isChecked();
    c.form.gateway = ui->lineEditGateway->text();
    c.form.manualDns = ui->cbManualDns->isChecked();
    c.form.dns = ui->lineEditDns->text();
    c.serviceOptions = m_param.getServiceOptions();
    c.ethCfg = m_param.getEthCfg();
    c.account = m_accountRecord;
    return c;
}

// Handles one turn of the machine: it ends the task on a failure, passes through start steps, or
// sends the request of m_taskStep. Answers come back through cb_formTreatFrame(), failures through
// cb_formErrorSendFrame(), and both lead here again or to the end of the task.
void ohuv02form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com || !m_com->isConnected()) {
        invokeEnd(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        // Step 3 is the one request a master may leave unanswered. Its time-out moves the step to
        // 4 and falls through, so the request of step 4 goes out in this same call; elsewhere a
        // time-out ends the task.
        if (m_taskStep != 3) {
            qWarning() << "Communication error. No reply from Module.";
            invokeEnd(MyTreatComPc::TaskTimeout);
            return;
        }
        qInfo() << "This OHUV does not handle SubTaskGetOvGwVersion, skip this step";
        m_taskStep = 4;
    } else if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        invokeEnd(status);
        return;
    }
    if (isEndStep(m_taskStep)) {
        m_taskStep = 0;
        invokeEnd(MyTreatComPc::TaskOk);
        return;
    }
    // A start step sends nothing. It prepares the task, connects the engine and passes to the
    // first step that has a request. The question about a plain link has to come before
    // getNextTaskIndex(), which takes the answer into account.
    if (isStartStep(m_taskStep)) {
        if (m_taskStep == StatusRead) {
            m_accountCount = 0;
            m_accountIndex = 0;
            // the account list crosses the link as the master keeps it
            if (m_accounts.isEmpty() && ui->tabPasswords->isEnabled() && !isLinkEncrypted())
                mayAccountsTravel();
        } else if (m_taskStep == WriteAccount || m_taskStep == RemoveAccount) {
            // The kind follows the front of the queue, not the pending step: if a removal was
            // pending but an edit is at the front, the edit runs. It must be read before
            // takeAccountRequest(), which takes that entry out. With an empty queue the task is
            // aborted.
            const int kind = m_accountRequests.isEmpty() ? m_taskStep : m_accountRequests.first().first;
            if (!takeAccountRequest()) {
                invokeEnd(MyTreatComPc::TaskAborted);
                return;
            }
            m_taskStep = kind;
        }
        connectEngine();
        m_taskStep = getNextTaskIndex(m_taskStep);
        invokeTask(MyTreatComPc::TaskWip);
        return;
    }
    // This step has no request: it tells the installer to restart the master by hand and then ends
    // the task.
    if (m_taskStep == 40) {
        ParamFormPrompts::current().warning(
            this, tr("Warning"),
            tr("Please reboot (power-off) the %1 for these changes to take effect !").arg(m_module->getReferenceName()));
        m_taskStep = 0;
        invokeEnd(MyTreatComPc::TaskOk);
        return;
    }
    Request r;
    // A step without a request ends the task with an error, since no answer would come to move it
    // on.
    if (!request(m_taskStep, requestContext(), r)) {
        m_taskStep = 0;
        invokeEnd(MyTreatComPc::TaskError);
        return;
    }
    connectEngine();
    // The engine is told which answer to expect, so it can stop its retries on it. Negative values
    // in the request leave the engine's default time unit or retry count as they are.
    MyTreatComPc::retryParams params = m_com->getRetryDefault().expecting(r.answer, r.answerFirst, r.answerSecond);
    if (r.timeUnit >= 0)
        params.timeUnit = r.timeUnit;
    if (r.retries >= 0)
        params.maxRetries = quint8(r.retries);
    params.resend = !r.once;
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_com->sendFrameToModule(r.command, m_module, r.data, params, frame, 4);
    // The frame is noted before the result is looked at, because cb_formErrorSendFrame() acts only
    // on errors that m_ownFrames recognises as belonging to this dialog.
    m_ownFrames.sent(frame);
    if (error != MyTreatComPc::NoError) {
        qDebug() << m_com->getComErrorText(error);
        invokeTask(MyTreatComPc::TaskError);
    }
}

void ohuv02form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    // The check borrows step 6's request while m_taskStep still stands on the order to apply. It
    // has to be caught here, or its time-out would be reported as a failure of the order itself.
    if (m_applyCheck) {
        finishApplyCheck(nullptr);
        return;
    }
    qWarning() << "ErrorSendFrame" << int(error) << "in task" << m_taskStep;
    if (m_taskStep == ReadDeviceConfig)
        closeInfoBox();
    // Only a missing answer becomes a time-out, the status that lets step 3 be skipped; other
    // errors end the task at any step.
    cb_formTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                                : MyTreatComPc::TaskError);
}

void ohuv02form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // Entry and step are copied before they are reset: the entry selects how the dialog goes on,
    // the step says how far "Apply now" came.
    const int entry = m_runningEntry;
    const int step = m_taskStep;
    m_runningEntry = 0;
    disconnectEngine();
    updateApplyIpButton();
    if (m_ipStatusWidget)
        m_ipStatusWidget->setDhcpServerButtonEnabled(true);
    m_taskStep = 0;
    const bool failed = status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip;
    // Both outcomes close the link and accept the dialog; a failure only adds the warning first.
    // The link is not closed earlier, as the restart request travels over it.
    if (m_closeAfterTask && entry == RestartMaster) {
        // the restart was acknowledged or its wait ran out: now the link may go
        m_closeAfterTask = false;
        if (failed)
            ParamFormPrompts::current().warning(
                this, tr("Network configuration updated"),
                tr("The master did not answer the restart request: it may not have restarted."));
        if (m_com && m_com->getOhuvPort())
            m_com->getOhuvPort()->disconnectPort(QString());
        QDialog::accept();
        return;
    }
    // A device that cannot be reached does not keep the dialog open. cb_closeDialog() is given the
    // installation's own configuration in place of the one that could not be read or written.
    if (failed && (entry == ReadDeviceConfig || entry == WriteDeviceConfig)) {
        closeInfoBox();
        ParamFormPrompts::current().information(
            this, tr("Check device configuration"),
            tr("Unable to reach module.%1New network parameters will not be set.").arg(QStringLiteral("<br>")));
        // nothing reached the device, so there is nothing to restart
        m_networkCfgApplied = false;
        cb_closeDialog(m_param.getEthCfg());
        return;
    }
    // the settings go one frame after the other: the master may hold part of them
    if (failed && entry == ApplyNetwork) {
        const bool lost = !m_com || !m_com->isConnected();
        // Turns the machine's step into the "step n of 5" of the message. A failure on the entry
        // step itself gives 0, and a step already reset gives a negative number; both are raised
        // to 1. Three steps past the entry gives 3.
        const int applyStep = qBound(1, step - ApplyNetwork, 5);
        // the order to take the settings goes once, as the master acts on
        // reading it: without its answer nobody knows whether it was taken
        if (applyStep == 5 && !lost)
            ParamFormPrompts::current().warning(
                this, tr("Apply now"),
                tr("The master did not answer the order to take the network settings: they may not have been "
                   "applied."));
        else
            ParamFormPrompts::current().warning(
                this, tr("Apply now"),
                tr("The network settings were not applied: %1 (step %2 of 5).")
                    .arg(lost ? tr("the connection to the master was lost") : tr("no answer from the master"))
                    .arg(applyStep));
    }
    if (entry == ApplyNetwork && m_sendHold.holding()) {
        ui->pbApplyIp->setText(tr("Apply now"));
        // OK has already stored the form and was only waiting for "Apply now". The wait is ended
        // before going on, so the close is not held a second time.
        if (m_sendHold.okWaits()) {
            m_sendHold.endOkWait();
            ui->buttonBoxOkCancel->setEnabled(true);
            // a master that took the settings left the link: it runs what OK stored
            if (!m_applyTaken && m_com && m_com->isConnected()) {
                checkDeviceAndClose();
                return;
            }
            // The base class is called directly, past the override that holds the dialog open
            // while an "Apply now" is owed.
            QDialog::done(QDialog::Accepted);
            return;
        }
    }
    // the dialog was asked to end while "Apply now" or the card log's
    // clearing was owed
    if (m_sendHold.endIfDone())
        return;
    // the next account change waits behind the read its answer queued
    if (!m_accountRequests.isEmpty())
        addPendingStep(m_accountRequests.first().first);
    if (!m_pendingSteps.isEmpty())
        QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

// Run when the answer to the order cannot be told from a repeat of the previous one. It reads the
// live address outside the step sequence: m_taskStep stays put, and m_applyCheck sends the next
// matching frame or error to finishApplyCheck().
void ohuv02form::startApplyCheck()
{
    m_applyCheck = true;
    const RequestContext context = requestContext();
    // The form is kept as it is now, since the fields could change before the answer comes. The
    // address before the order is the one the module got from step 6 of the status read.
    m_appliedForm = context.form;
    m_addressBeforeApply = m_module->getAddressEntry();
    // the live address read of the status (its first address record)
    Request r;
    request(6, context, r);
    MyFrameDec frame;
    const MyTreatComPc::retryParams params = m_com->getRetryDefault().expecting(r.answer, r.answerFirst, r.answerSecond);
    const MyTreatComPc::ComError error = m_com->sendFrameToModule(r.command, m_module, r.data, params, frame, 4);
    m_ownFrames.sent(frame);
    if (error != MyTreatComPc::NoError)
        finishApplyCheck(nullptr);
}

// Judges by three address pairs: the one sent, the one before the order and the one read now.
// Before .10, sent .50, read .50 means taken; read .10 means not applied. If .50 was already in
// use before, reading .50 proves nothing and the result is reported as unknown.
void ohuv02form::finishApplyCheck(const MyFrameDec *answer)
{
    // Cleared first, so later frames and errors take the normal way through the steps again.
    m_applyCheck = false;
    const QByteArray data = answer ? answer->getData() : QByteArray();
    constexpr int kAddressRecord = 10; // 0x03, flags, address, netmask
    const bool read = data.size() >= kAddressRecord && quint8(data.at(0)) == 0x03 && (quint8(data.at(1)) & 0x80);
    const QHostAddress ip(read ? be32(data, 2) : 0);
    const QHostAddress netmask(read ? be32(data, 6) : 0);
    const QHostAddress sentIp(m_appliedForm.ip), sentNetmask(m_appliedForm.netmask);
    // With DHCP the fields do not say which address the master will get, so a match with them is
    // no proof, and the outcome is left open.
    const bool runsTheSent = read && !m_appliedForm.dhcp && ip == sentIp && netmask == sentNetmask;
    const bool ranTheSent = m_addressBeforeApply.ip() == sentIp && m_addressBeforeApply.netmask() == sentNetmask;
    const bool unchanged = read && ip == m_addressBeforeApply.ip() && netmask == m_addressBeforeApply.netmask();
    if (runsTheSent && !ranTheSent) {
        // the master moved to what was sent: this session is over
        m_applyTaken = true;
        if (m_com->getOhuvPort())
            m_com->getOhuvPort()->disconnectPort(QString());
    } else if (read && !m_appliedForm.dhcp && unchanged && !ranTheSent) {
        ParamFormPrompts::current().warning(
            this, tr("Apply now"),
            tr("The network settings were not applied: the master still runs with the address %1 and the netmask %2.")
                .arg(ip.toString(), netmask.toString()));
    } else {
        const QString measured = read ? tr("it runs with the address %1").arg(ip.toString())
                                      : tr("its address could not be read back");
        ParamFormPrompts::current().warning(
            this, tr("Apply now"),
            tr("The master answered the order to take the network settings only as it had answered the write "
               "before, and %1: whether they were applied is not known.")
                .arg(measured));
    }
    advance();
}

void ohuv02form::cb_formTreatFrame(MyFrameDec frame)
{
    // While the check runs, only a COETH frame that starts with 0x03 is its answer. Other frames
    // are dropped and the check waits on.
    if (m_applyCheck) {
        if (frame.getCommand() == E::COETH && !frame.getData().isEmpty() && quint8(frame.getData().at(0)) == 0x03)
            finishApplyCheck(&frame);
        return;
    }
    const int step = m_taskStep;
    if (isEndStep(step) || step == 40) {
        endTask();
        return;
    }
    if (isStartStep(step) || step > 50) {
        qDebug() << "SubTask index not handlded " << step;
        return;
    }
    // The awaited answer comes from the same request() that built the frame, so sending and
    // receiving go by one table.
    Request awaited;
    if (!request(step, requestContext(), awaited))
        return;
    const QByteArray &data = frame.getData();
    const int command = frame.getCommand();
    // what the engine took as the awaited answer ended its retries: a refusal
    // here must move on or the task would wait for ever
    bool matches = command == awaited.answer;
    // COETH answers carry their sub-command in the first byte and CODATA answers in the second; a
    // code of 0 asks for no such match. With 0x03 awaited, a COETH frame starting 03 fits and one
    // starting 0A does not.
    if (matches && command == E::COETH && awaited.answerSecond != 0)
        matches = !data.isEmpty() && quint8(data.at(0)) == awaited.answerSecond;
    if (matches && command == E::CODATA && awaited.answerSecond != 0)
        matches = data.size() > 1 && quint8(data.at(1)) == awaited.answerSecond;
    // At these steps a refusal is a usable answer: step 22 goes on without session names, and an
    // account change ends with a fresh read. At other steps a CONACK that was not awaited is
    // ignored.
    const bool acceptsNack = step == 22 || step == WriteAccount + 1 || step == RemoveAccount + 1;
    if (!matches && !(acceptsNack && command == E::CONACK))
        return;
    bool taken = false;
    if (isStatusReadStep(step))
        taken = treatStatusAnswer(frame);
    else
        taken = treatWriteAnswer(frame);
    if (!taken && isStatusReadStep(step)) {
        // the check said why; the step waits on for the answer it can use,
        // and the engine's retries and time-out decide how the read goes on
        m_com->keepWaiting();
    } else if (!taken && step == ReadDeviceConfig) {
        // a configuration that does not read is no answer
        qWarning() << "Wrong reply received" << data.toHex();
        m_taskStep = ReadDeviceConfig;
        invokeEnd(MyTreatComPc::TaskError);
    }
}

// Returns true once the answer has been used and the machine moved on, false when it does not fit
// the step. On false nothing has been advanced, and the caller lets the engine wait further.
bool ohuv02form::treatStatusAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    switch (m_taskStep) {
    case 2: {
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(data);
        // Normalising drops trailing zeros, so 2.1 and 2.1.0 count as equal and do not mark the
        // installation as modified. The version must be stored before advance(), because
        // getNextTaskIndex() reads it.
        if (QVersionNumber::compare(version.normalized(), m_module->getDefaultVersion().normalized()) != 0) {
            m_module->setSubVersion(version);
            if (m_oif)
                m_oif->setModified(true);
        }
        applyVersionRules();
        advance();
        return true;
    }
    case 3: {
        BusGatewayView v;
        if (!busGatewayView(data, quint8(m_module->getModuleType()), v))
            return false;
        ui->pbOvGwUpgrade->setEnabled(true);
        setIcon(ui->lbOvGwState, v.icon);
        ui->lbOvGwStateData->setText(v.status);
        ui->lbOvGwVersionValue->setText(v.version);
        ui->lbOvGwUptodate->setVisible(v.upToDateShown);
        ui->lbOvGwUptodate->setText(v.upToDate);
        ui->pbOvGwUpgrade->setVisible(v.upgradeShown);
        ui->pbOvGwUpgrade->setText(v.upgrade);
        advance();
        return true;
    }
    case 15: {
        // The third of three accounts must arrive as index 2: the expected index is 0 as long as
        // no count is known, and one past the last index after that. An answer out of turn is
        // thereby told apart from the next page.
        const AccountPage page = accountPage(data, m_accountCount == 0 ? 0 : m_accountIndex + 1);
        if (page.outcome == AccountPage::NotAnAccountAnswer)
            return false;
        // An unreadable account ends the list, not the status read: the remaining steps still run.
        if (page.outcome == AccountPage::Broken) {
            qWarning() << "Account list ends: unreadable account" << page.index << "of" << page.count;
            advance();
            return true;
        }
        m_accountCount = page.count;
        m_accountIndex = page.index;
        // Accounts are keyed by user name, so a name sent twice leaves one entry holding the later
        // record.
        if (page.hasAccount)
            m_accounts.insert(page.account.getUser(), page.account);
        if (page.outcome == AccountPage::Complete) {
            fillAccountsTable();
            m_accountsShown = m_accounts;
            advance();
        } else {
            // The step stays the same; the raised m_accountIndex makes requestContext() ask for
            // the next account. The table is filled only when the list is complete.
            invokeTask(MyTreatComPc::TaskWip);
        }
        return true;
    }
    case 18:
    case 19: {
        quint16 port = 0;
        if (!servicePort(data, m_taskStep == 18 ? 0x0F : 0x10, port))
            return false;
        // Both ports come in the same form and differ in the code passed to servicePort(). A
        // program service port of 0 hides its label, while the app service port is always shown as
        // text.
        if (m_taskStep == 18) {
            m_appServicePort = port;
            ui->lbStatCfgQol2WssPort_State->setText(portText(port));
        } else {
            m_programServicePort = port;
            ui->lbStatCfgQol3WssPort_State->setVisible(port != 0);
            ui->lbStatCfgQol3WssPort_State->setText(portText(port));
        }
        advance();
        return true;
    }
    default:
        // The steps left over are split between two handlers, each of which returns false for a
        // step it does not know. Trying one after the other therefore reaches the right one.
        return treatNetworkAnswer(frame) || treatRecordAnswer(frame);
    }
}

bool ohuv02form::treatNetworkAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    const int step = m_taskStep;
    switch (step) {
    case 4:
        // Needs the sub-command and six address bytes. An answer with the guard word where the
        // address should start is refused, so it is not shown as a MAC address.
        if (data.size() <= 6 || quint8(data.at(0)) != 0x01 || data.mid(1, 5) == MyFrameConstants::guardWord())
            return false;
        m_ipStatusWidget->setMacAddress(data.mid(1));
        advance();
        return true;
    case 5:
        if (data.isEmpty())
            return false;
        m_ipStatusWidget->setCableConnected(data.at(0) & 0x01);
        advance();
        return true;
    case 6:
    case 7:
    case 8:
    case 9: {
        if (data.isEmpty() || quint8(data.at(0)) != 0x03)
            return false;
        // an answer that ends after its sub-command carries nothing to show
        if (data.size() < 2) {
            advance();
            return true;
        }
        const quint8 flags = quint8(data.at(1));
        // Steps 6 to 9 ask for one address each, marked by the bits 0x01, 0x02, 0x04 and 0x08
        // under the valid bit 0x80. At step 7 the flags 0x82 pass and 0x80 fails. Step 6 alone
        // also takes 0x80 with no address bit set.
        const quint8 bit = quint8(1 << (step - 6));
        const bool valid = (flags & 0x80) && ((flags & bit) || (step == 6 && (flags & 0x7F) == 0));
        if (!valid)
            return false;
        // The sizes decide what is stored: 6 bytes hold an IPv4 address, 10 also its netmask, 18
        // an IPv6 address. A valid answer that is too short leaves module and display as they
        // were, but the read still goes on.
        if (step == 6 && data.size() >= 6) {
            QNetworkAddressEntry entry;
            entry.setIp(QHostAddress(be32(data, 2)));
            if (data.size() >= 10)
                entry.setNetmask(QHostAddress(be32(data, 6)));
            m_module->setAddressEntry(entry);
            m_ipStatusWidget->setIpAddress(entry.ip());
            m_ipStatusWidget->setNetmask(entry.netmask());
        } else if (step == 7 && data.size() >= 6) {
            m_module->setIpv4LinkLocal(QHostAddress(be32(data, 2)));
            m_ipStatusWidget->setIpv4LinkLocalAddress(QHostAddress(be32(data, 2)));
        } else if (step >= 8 && data.size() >= 18) {
            Q_IPV6ADDR raw;
            for (int i = 0; i < 16; ++i)
                raw[i] = quint8(data.at(2 + i));
            const QHostAddress address(raw);
            if (step == 8) {
                m_module->setIpv6(address);
                m_ipStatusWidget->setIpv6Address(address);
            } else {
                m_module->setIpv6LinkLocal(address);
                m_ipStatusWidget->setIpv6LinkLocalAddress(address);
            }
        }
        advance();
        return true;
    }
    case 10:
    case 11: {
        // Step 10 reads the gateway and step 11 the DNS server, from answers alike but for the
        // second byte. The flags stand at index 2, so the address starts at 3 and needs 7 bytes in
        // all.
        if (data.size() <= 3 || quint8(data.at(0)) != 0x10 || quint8(data.at(1)) != (step == 10 ? 0x0C : 0x01))
            return false;
        const quint8 flags = quint8(data.at(2));
        if (!(flags & 0x80) || !((flags & 0x01) || (flags & 0x7F) == 0))
            return false;
        if (data.size() >= 7) {
            const QHostAddress address(be32(data, 3));
            if (step == 10) {
                m_ipStatusWidget->setGateway(address);
                m_module->setGateway(address);
            } else {
                m_ipStatusWidget->setDns(address);
                m_module->setDns(address);
            }
        }
        advance();
        return true;
    }
    case 12:
        if (data.size() <= 1 || quint8(data.at(0)) != 0x0A)
            return false;
        // The state is a signed byte: 0xFF reads as -1.
        m_ipStatusWidget->setDhcpState(qint8(data.at(1)));
        // The comparison uses what the status widget shows, so it comes after the steps that fill
        // in address, gateway and DNS.
        m_ipStatusWidget->setSetAsConfigButtonVisible(!isIpStatusSameAsConfig());
        advance();
        return true;
    case 13: {
        if (data.size() <= 1 || quint8(data.at(0)) != 0x22)
            return false;
        const bool configured = data.at(1) != 0;
        // An answer without the third byte says nothing about running, so the server is taken to
        // run as configured. 22 01 00 means enabled but not running yet, and leads to the request
        // for a reboot below.
        const bool running = data.size() > 2 ? data.at(2) != 0 : configured;
        qint32 options = m_param.getServiceOptions();
        if (!configured) {
            // Bit 0x40 of the service options stands for the DHCP server. It follows the master's
            // answer here, in the dialog's copy m_param, and the IP settings are open for editing
            // only while it is off.
            options &= ~0x40;
            ui->grpCfgIp->setEnabled(true);
        } else {
            options |= 0x40;
            m_ipStatusWidget->setDhcpServerStateVisible(true);
            if (m_oif && m_oif->getParamGlobal()->isFeldquinModeOn())
                m_ipStatusWidget->setDhcpServerButtonVisible(true);
            ui->grpCfgIp->setEnabled(false);
            ui->grpCfgIp->setToolTip(tr("IP address can not be modified if DHCP server is enabled !"));
        }
        m_param.setServiceOptions(options);
        if (configured == running) {
            m_ipStatusWidget->setDhcpServerState((options & 0x40) ? 1 : 0, QString());
        } else {
            //: %1 will be replaced by the name of the module ('OHUV02', 'OHUV04', ...)
            m_ipStatusWidget->setDhcpServerState(
                -2, tr("The DHCP server is enabled but not yet running. Please reboot (power-off) the %1 to apply the "
                       "new configuration.")
                        .arg(m_module->getReferenceName()));
        }
        advance();
        return true;
    }
    case 14: {
        if (data.size() <= 2 || quint8(data.at(0)) != 0x17)
            return false;
        // Each icon has one bit of the third byte: 0x14 lights the first and the third, as 0x04
        // and 0x10 are set.
        const quint8 bits = quint8(data.at(2));
        const QPair<int, QLabel *> icons[] = {{0x04, ui->lbStatCfgQol2Wss_State},
                                              {0x08, ui->lbStatCfgQol2WssUpnp_State},
                                              {0x10, ui->lbStatCfgQol3Wss_State},
                                              {0x20, ui->lbStatCfgQol3WssUpnp_State}};
        for (const auto &icon : icons)
            setIcon(icon.second, stateIcon(bits & icon.first));
        advance();
        return true;
    }
    case 16:
    case 17: {
        if (data.size() <= 2 || quint8(data.at(0)) != (step == 16 ? 0x18 : 0x1A))
            return false;
        QLabel *text = step == 16 ? ui->lbUpnpWanIpData : ui->lbUpnpIgdIpData;
        // When the lowest bit is set there is no address to show and the text is cleared.
        // Otherwise four address bytes must follow; a shorter answer leaves the old text standing.
        if (data.at(1) & 0x01) {
            text->clear();
        } else if (data.size() >= 6) {
            const QString address = dotted(data, 2);
            text->setText(address);
            if (step == 17)
                setIcon(ui->lbUpnpServerState, stateIcon(address != QLatin1String("0.0.0.0")));
        }
        advance();
        return true;
    }
    default:
        return false;
    }
}

bool ohuv02form::treatRecordAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    const quint8 type = quint8(m_module->getModuleType());
    switch (m_taskStep) {
    case 20: {
        if (!dataAnswerIs(data, 4, type, 0x05))
            return false;
        if (quint8(data.at(2)) != 0x28) {
            qWarning().noquote() << "Incorrect IO type" << data.toHex();
            return false;
        }
        // If the data ends before index 5, mid() gives an empty array and reading the count fails.
        // The loop then does not start and the shown log stays.
        QDataStream in(data.mid(5));
        in.setByteOrder(QDataStream::BigEndian);
        quint32 count = 0;
        in >> count;
        QList<QPair<MyCardAccessItem, QDateTime>> log;
        // each event takes at least a few bytes: a count beyond what is left is refused
        for (quint32 i = 0; in.status() == QDataStream::Ok && i < count && !in.atEnd(); ++i) {
            MyCardAccessItem item;
            QDateTime when;
            in >> item >> when;
            if (in.status() == QDataStream::Ok)
                log.append({item, when});
        }
        // The table is rebuilt only from a log that was read whole and differs from the shown one.
        // If the master announces 5 events and 3 can be read, the old log stays; an unchanged log
        // leaves the table and its selection alone.
        if (in.status() == QDataStream::Ok && quint32(log.size()) == count && log != m_cardLog) {
            ui->tableCardLog->setRowCount(0);
            for (const auto &event : log)
                addCardLogRow(event);
            m_cardLog = log;
        }
        advance();
        return true;
    }
    case 21: {
        if (!dataAnswerIs(data, 2, type, 0x07))
            return false;
        // Two leading bytes and four 32-bit numbers make 18: service, protocol, the number of
        // sessions allowed and the number used. The last two are shown in reverse order, as in
        // "3/10 sessions used".
        if (data.size() < 18) {
            qWarning() << "Not enough param";
            advance();
            return true;
        }
        const qint32 service = qint32(be32(data, 2));
        const qint32 protocol = qint32(be32(data, 6));
        if (service != 1) {
            qWarning() << "OHUV_SESSIONSCOUNT : Unhandled service" << service;
            return false;
        }
        if (protocol != 6) {
            qWarning() << "OHUV_SESSIONSCOUNT : Unhandled protocol" << protocol;
            return false;
        }
        ui->lbStatSessions->setText(tr("%1/%2 sessions used").arg(be32(data, 14)).arg(be32(data, 10)));
        ui->lbStatSessions->show();
        // The names of the previous read are dropped along with the old count; step 22 sets them
        // again from its own answer.
        ui->lbStatSessions->setToolTip(QString());
        advance();
        return true;
    }
    case 22: {
        if (frame.getCommand() == E::CONACK) {
            advance();
            return true;
        }
        QDataStream in(data.mid(1));
        in.setByteOrder(QDataStream::BigEndian);
        QStringList lines;
        while (!in.atEnd()) {
            qint8 unused = 0;
            QString name;
            quint32 address = 0;
            in >> unused >> name >> address;
            // A record cut short ends the list, and the sessions read before it are still shown.
            if (in.status() != QDataStream::Ok)
                break;
            lines << (name.isEmpty() ? tr("Anonymous") : name) + QStringLiteral(" at ")
                    + QHostAddress(address).toString();
        }
        // names come from the clients: a tool tip would take markup in them
        // for its own, so the lines go as plain text turned into rich text
        ui->lbStatSessions->setToolTip(
            lines.isEmpty() ? QString() : Qt::convertFromPlainText(lines.join(QLatin1Char('\n')), Qt::WhiteSpacePre));
        advance();
        return true;
    }
    case 23: {
        if (!dataAnswerIs(data, 4, type, 0x15))
            return false;
        QDataStream in(data.mid(2));
        in.setByteOrder(QDataStream::BigEndian);
        MyCloudStatus status;
        in >> status;
        // Broken cloud data keeps the previous status in the module and in the labels. The step
        // still advances, so the rest of the read is not held up.
        if (in.status() != QDataStream::Ok) {
            qWarning() << "Malformed CODATA-CLOUDINFO frame";
            advance();
            return true;
        }
        m_module->setCloudStatus(status);
        setIcon(ui->lbStatCfgCloudEnabled_State, stateIcon(status.getAllowed() == 1));
        setIcon(ui->lbStatCfgCloudRegistered_State, stateIcon(status.isRegistered()));
        setIcon(ui->lbStatCfgCloudConnected_State, stateIcon(status.isConnected()));
        auto orDash = [](const QByteArray &text) {
            return text.isEmpty() ? QStringLiteral("-") : QString::fromUtf8(text);
        };
        // these labels show plain text (form): the master's texts as it sent them
        ui->lbStatCfgCloudName_State->setText(QString::fromUtf8(MyCloudStatus::getServerType(status.getServer())));
        ui->lbStatCfgCloudUid_State->setText(orDash(status.getOifUid()));
        ui->lbStatCfgCloudIid_State->setText(orDash(status.getInstallId()));
        int code = 0;
        const QByteArray error = status.getError(code);
        // The code is printed as an unsigned number: -1 would appear as 4294967295.
        ui->lbStatCfgCloudInfo_State->setText(
            error.isEmpty() ? QStringLiteral("-")
                            : QStringLiteral("%1 (Error code : %2)").arg(QString::fromUtf8(error)).arg(quint32(code)));
        advance();
        return true;
    }
    default:
        return false;
    }
}

// Takes the answers of tasks that change something or fetch the device configuration. For most
// steps the arrival of the matched answer is the whole message, so the data is looked at only for
// the device configuration.
bool ohuv02form::treatWriteAnswer(const MyFrameDec &frame)
{
    const int command = frame.getCommand();
    switch (m_taskStep) {
    case 26:
    case 27:
    case 28:
    case 29:
        advance();
        return true;
    case 30:
        // The write before this order is answered in the same way, so a late repeat of that answer
        // could pass for the order's. In that case the live address decides instead.
        if (m_com->answerMayBeARepeat()) {
            startApplyCheck();
            return true;
        }
        // the master takes its new address: this session is over
        m_applyTaken = true;
        if (m_com->getOhuvPort())
            m_com->getOhuvPort()->disconnectPort(QString());
        advance();
        return true;
    case 33:
    case 36:
        if (command == E::CONACK)
            qWarning() << "Wrong reply received";
        // The list is dropped and read again from the master rather than patched here. That also
        // covers a refused change: the table then shows what the master really holds.
        m_accounts.clear();
        m_accountsShown.clear();
        m_accountModel->removeRows(0, m_accountModel->rowCount());
        // Queued before the end of the task, so cb_formEndOfTask() finds the read already waiting
        // and places the next account change behind it.
        addPendingStep(StatusRead);
        m_taskStep = getNextTaskIndex(m_taskStep);
        invokeEnd(MyTreatComPc::TaskOk);
        return true;
    case 42:
        // The log is emptied only once the master has answered. Copy and table go together,
        // because step 20 redraws the table only when the new log differs from m_cardLog.
        m_cardLog.clear();
        ui->tableCardLog->clearContents();
        ui->tableCardLog->setRowCount(0);
        finish();
        return true;
    case 39:
    case 45:
        finish();
        return true;
    case 50:
        endTask();
        return true;
    case 47: {
        MyEthCfg device;
        // On false the step is left as it is, and cb_formTreatFrame() ends the task with an error.
        if (!deviceConfig(frame.getData(), device))
            return false;
        // Both calls are queued on this object and run in this order, so the task has ended before
        // cb_closeDialog() gets the device's configuration.
        endTask();
        QMetaObject::invokeMethod(this, "cb_closeDialog", Qt::QueuedConnection, Q_ARG(MyEthCfg, device));
        return true;
    }
    case 48:
        finish();
        // After the write the device holds the installation's configuration, so that one is handed
        // on as the device's.
        cb_closeDialog(m_param.getEthCfg());
        return true;
    default:
        return false;
    }
}

bool ohuv02form::isIpStatusSameAsConfig() const
{
    return m_networkFields->matchesLive(*m_ipStatusWidget);
}

// Rebuilds the table from m_accounts. The column order is fixed, name, Pilota right, program
// right, because the edit and remove slots read the cells by number.
void ohuv02form::fillAccountsTable()
{
    ui->tvPasswords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_accountModel->removeRows(0, m_accountModel->rowCount());
    // A QHash gives its keys in no set order, so the names are sorted to list the accounts alike
    // after each read.
    QStringList users = m_accounts.keys();
    std::sort(users.begin(), users.end());
    for (const QString &user : users) {
        const qint32 rights = m_accounts.value(user).getService();
        QList<QStandardItem *> row{new QStandardItem(user)};
        for (qint32 bit : {kPilotaRight, kProgramRight}) {
            const AccessCell cell = accessCell(rights, bit);
            auto *item = new QStandardItem(QIcon(cell.icon), cell.text);
            // The right is stored as a bool beside the translated text, so the slots for editing
            // and removing need not read the text.
            item->setData(cell.enabled, Qt::UserRole);
            row << item;
        }
        m_accountModel->appendRow(row);
    }
    m_accountModel->sort(0);
    ui->tvPasswords->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}
