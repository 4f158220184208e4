// The network gateway dialog's exchange: one task of steps at a time, each
// step one request, its answer moving the task on.
#include "ojyw01form.h"
#include "ui_ojyw01form.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QStandardItemModel>

#include "ModuleObj/mybasejywmodule.h"
#include "Widgets/myipv4validator.h"
#include "myactsatonce.h"
#include "myframedecenum.h"
#include "myovftdi.h"
#include "ovclock.h"
#include "networkfields.h"
#include "paramformprompts.h"
#include "statusage.h"

using namespace Ojyw01Exchange;

namespace {
// Bit of an account's service mask, not a count: cb_formTreatFrame tests it with a bitwise and, so
// a mask of 3 shows the right as enabled and a mask of 1 as disabled.
constexpr qint32 kServicePilota = 0x02;
}

// Only stores the code. Nothing starts until cb_checkPendingTask runs, so a caller posts or calls
// that slot after adding.
void ojyw01form::addPendingTask(int code)
{
    m_pendingTasks.add(code);
}

// The module's texts are shown as plain text inside the coloured line.
void ojyw01form::cb_module_newUpdateStatus(QString text)
{
    // The link state is settled before the test for an empty text, so the red line follows the
    // connection even when the module has no status to show.
    if (m_treatComPc->isConnected()) {
        ui->lbConnectError->hide();
    } else {
        ui->lbConnectError->setText(QStringLiteral("%1%2%3").arg(
            QStringLiteral("<font color=red>"), tr("Brisalto is not connected to your installation."),
            QStringLiteral("</font>")));
        ui->lbConnectError->show();
    }
    if (text.isEmpty()) {
        ui->lbStatus->hide();
        return;
    }
    const qint64 age = m_module->getUpdateStatusTime().secsTo(OvClock::now());
    ui->lbStatus->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=blue>"),
                                                       tr("%1 (%2 ago)").arg(text.toHtmlEscaped(),
                                                                             statusAgeText(age)),
                                                       QStringLiteral("</font>")));
    ui->lbStatus->adjustSize();
    ui->lbStatus->show();
}

// Prints the known status again on each tick, so the age in brackets moves on even while a task is
// busy. A new status round is queued only when the dialog is idle; otherwise a slow round would
// let ticks pile up behind it.
void ojyw01form::cb_refreshStatusTimer_timeout()
{
    cb_module_newUpdateStatus(m_module->getUpdateStatus());
    if (m_taskIndex != 0 || m_taskRunning) {
        qInfo() << "Not idle task, ignore timer" << m_taskIndex;
        return;
    }
    addPendingTask(TaskStatus);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ojyw01form::on_pbApplyIp_clicked()
{
    // A dialog that has been asked to end takes no further order.
    if (m_sendHold.ending())
        return;
    addPendingTask(TaskApplyIp);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

// May be posted several times for one task: the first call that finds the dialog idle takes a
// task, the others find it running and fall through. cb_formEndOfTask posts it again when tasks
// are left, so one added during a run is not forgotten.
void ojyw01form::cb_checkPendingTask()
{
    if (m_taskIndex == 0 && !m_taskRunning && !m_pendingTasks.isEmpty())
        startNextPendingTask();
}

void ojyw01form::startNextPendingTask()
{
    // The account that belongs to the task comes out along with its code; steps 29 and 32 build
    // their request from it.
    m_taskIndex = m_pendingTasks.takeFirst(&m_aceItem);
    // Set before the first step is posted, so that a second check already in the event queue does
    // not take another task in between.
    m_taskRunning = true;
    queueTaskManager(MyTreatComPc::TaskWip);
}

// Runs the next step from the event loop instead of from inside the handler that asked for it, so
// a chain of steps does not nest. The status travels with the call, but m_taskIndex is read only
// when the call runs: set it before control returns to the event loop. With this as the context,
// Qt drops the call if the dialog is gone.
void ojyw01form::queueTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, [this, status] { cb_formTaskManager(status); }, Qt::QueuedConnection);
}

// Posted for the same reason as a step. cb_formEndOfTask decides by the value m_taskIndex has when
// the call arrives, not the one it had here.
void ojyw01form::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, [this, status] { cb_formEndOfTask(status); }, Qt::QueuedConnection);
}

// True from the moment the order is queued until its task has ended, including the time it waits
// behind another task.
bool ojyw01form::applyOwed() const
{
    return m_pendingTasks.codes().contains(TaskApplyIp)
        || (m_taskRunning && m_taskIndex >= TaskApplyIp && m_taskIndex < TaskWriteAccount);
}

// "Apply now" writes the settings one frame after the other: one that
// fails leaves the module with part of them, and the installer is told.
bool ojyw01form::isApplyStep() const
{
    // The lower bound is exclusive because TaskApplyIp itself sends nothing: runStep moves past it
    // to the first write.
    return m_taskIndex > TaskApplyIp && m_taskIndex < TaskWriteAccount;
}

// Does nothing outside the steps of "Apply now", so the error paths can call it for whatever task
// is running. It works out the step from m_taskIndex and so has to be called before the index is
// changed. The step told is the distance from TaskApplyIp: the third request reads "step 3 of 5".
void ojyw01form::reportApplyFailure(const QString &cause, bool mayHaveTaken)
{
    if (!isApplyStep())
        return;
    const int step = m_taskIndex - TaskApplyIp;
    ParamFormPrompts::current().warning(
        this, tr("Apply now"),
        mayHaveTaken ? tr("The network settings may have been applied: %1 (step %2 of 5).").arg(cause).arg(step)
                     : tr("The network settings were not applied: %1 (step %2 of 5).").arg(cause).arg(step));
}

// The gate in front of each step. Only TaskOk and TaskWip, on a live link and with an index in
// range, get through to runStep; the other cases post the end of the task. It is reached from the
// event queue, and directly from the error handler and the restart.
void ojyw01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Tested before the status, so a time-out caused by a lost link is told as a lost link.
    if (!m_treatComPc->isConnected()) {
        reportApplyFailure(tr("the connection to the installation was lost"));
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        qWarning() << "Communication error. No reply from Module.";
        queueEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        queueEndOfTask(status);
        return;
    }
    if (m_taskIndex > kLastStep) {
        // With the index at 0, cb_formEndOfTask takes neither the restart branch nor the
        // configuration branch and just goes on to the next task.
        m_taskIndex = 0;
        queueEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    // The index is left on the end mark, since cb_formEndOfTask reads from it which task has
    // ended.
    if (isEndMark(m_taskIndex)) {
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    runStep();
}

// Builds the request of the current step from the fields, the account taken with the task or the
// stored configuration. It returns false for an index that has no request, which runStep turns
// into an error. It changes no state of the dialog.
bool ojyw01form::stepRequest(StepRequest &request) const
{
    const quint8 type = quint8(m_module->getModuleType());
    if (m_taskIndex >= 2 && m_taskIndex <= 19) {
        request = statusRequest(m_taskIndex, type, m_accounts);
    } else if (m_taskIndex >= 22 && m_taskIndex <= 26) {
        IpSettings ip;
        ip.dhcp = ui->cbUseDHCP->isChecked();
        ip.address = MyIpv4Validator::parse(ui->lineEditIP->text());
        ip.netmask = MyIpv4Validator::parse(ui->lineEditNetmask->text());
        // Gateway and DNS are read only when their manual box is ticked; otherwise they keep the
        // value a new IpSettings has, whatever text still stands in the field.
        if (ui->cbManualGw->isChecked())
            ip.gateway = MyIpv4Validator::parse(ui->lineEditGateway->text());
        if (ui->cbManualDns->isChecked())
            ip.dns = MyIpv4Validator::parse(ui->lineEditDns->text());
        request = applyIpRequest(m_taskIndex, ip);
    } else if (m_taskIndex == 29 || m_taskIndex == 32) {
        request = accountRequest(m_taskIndex, m_aceItem);
    } else if (m_taskIndex == TaskReadConfig) {
        request = readConfigRequest();
    } else if (m_taskIndex == TaskWriteConfig) {
        // Taken from the installation's parameters, not from the fields on screen.
        request = writeConfigRequest(m_param.getEthCfg());
    } else if (m_taskIndex == TaskRestart) {
        request = restartRequest();
    } else {
        return false;
    }
    return true;
}

// Sends the request of the current step, or passes over it without sending. The first switch
// handles the start of a task. Afterwards the answer arrives in cb_formTreatFrame and a failure in
// cb_formErrorSendFrame, and one of them moves the task on.
void ojyw01form::runStep()
{
    switch (m_taskIndex) {
    case TaskStatus:
        // A status round counts the accounts from the beginning; what an earlier or broken round
        // left would make it start in the middle.
        m_accounts.index = 0;
        m_accounts.count = 0;
        Q_FALLTHROUGH();
    case TaskApplyIp:
    case TaskWriteAccount:
    case TaskRemoveAccount:
        connectEngine();
        // These four codes only mark the start of a task, and the first request belongs to the
        // index after them.
        ++m_taskIndex;
        break;
    case TaskReadConfig:
    case TaskWriteConfig:
    case TaskRestart:
        // Here the code of the task is itself the step with the request, so the index stays.
        connectEngine();
        break;
    default:
        break;
    }
    // A copy, because whether accounts are already held is worked out afresh for each step and
    // does not belong in m_accounts. A changed or removed account empties m_deviceAccounts, and
    // the next round is then told that none are held.
    AccountProgress progress = m_accounts;
    progress.accountsRead = !m_deviceAccounts.isEmpty();
    const bool accountStep = m_taskIndex == 13 || m_taskIndex == 29 || m_taskIndex == 32;
    const bool skipped = isStepSkipped(m_taskIndex, m_module->getVersion(), progress);
    // The second test runs only for an account step that is not skipped anyway, so the installer
    // is not asked about a request that would not be sent.
    if (skipped || (accountStep && !accountsMayTravel())) {
        // Step 13 is a reading the dialog does by itself and is passed over silently. Steps 29 and
        // 32 carry out a change the installer asked for, so he is told that it was not made.
        if (!skipped && m_taskIndex != 13)
            ParamFormPrompts::current().warning(
                this, tr("Unencrypted link"),
                tr("The account was not changed: the link to the installation is not encrypted and the accounts "
                   "are kept off it."));
        advance();
        return;
    }
    StepRequest request;
    if (!stepRequest(request)) {
        m_taskIndex = 0;
        queueEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    MyTreatComPc::retryParams params = m_treatComPc->getRetryDefault();
    // A time unit of zero means that the request has no timing of its own: the engine's default
    // time unit and number of tries both stay.
    if (request.timeUnit != 0) {
        params.timeUnit = request.timeUnit;
        params.maxRetries = request.retries;
    }
    params = params.expecting(request.answerCommand, request.answerFirstByte, request.answerSubCommand);
    // Stored before the frame is sent, since isAwaitedAnswer compares each incoming frame with it.
    m_awaited = request;
    // Belongs to one step: a refusal of an earlier write must not colour the report of this one.
    m_applyRefused = false;
    MyFrameDec sent;
    const MyTreatComPc::ComError result =
        m_treatComPc->sendFrameToModule(request.command, m_module, request.data, params, sent, 4);
    // cb_formErrorSendFrame hears the errors of the engine and uses this record to pick out those
    // that concern the dialog's own frames.
    m_ownFrames.sent(sent);
    if (result != MyTreatComPc::NoError) {
        // A refused frame ends the task, the writes of the configuration and
        // the restart included.
        qDebug() << m_treatComPc->getComErrorText(result);
        queueTaskManager(MyTreatComPc::TaskError);
        return;
    }
    if (m_taskIndex == TaskReadConfig) {
        // Shown only once the request has been accepted for sending. open() returns at once, so
        // the answer can still be handled, and the box has no button: it goes away only through
        // closeMessageBox.
        closeMessageBox();
        m_msgBox = new QMessageBox(QMessageBox::Information, tr("Check device configuration"),
                                   tr("Checking device network configuration.%1Please wait...")
                                       .arg(QStringLiteral("<br>")),
                                   QMessageBox::NoButton, this);
        m_msgBox->setStandardButtons(QMessageBox::NoButton);
        m_msgBox->open();
    }
}

// An encrypted link needs no consent. On a plain link the installer is asked once and the answer
// is kept: below 0 means not asked yet, 0 refused, 1 agreed. "No" is the default button, so
// pressing Enter does not send the passwords readable.
bool ojyw01form::accountsMayTravel()
{
    const bool encrypted =
        m_treatComPc->getOhuvPort()->getComDevice().getUrl(false).scheme() == QLatin1String("wss");
    if (encrypted)
        return true;
    if (m_accountsOverPlainLink < 0) {
        const bool agreed =
            ParamFormPrompts::current().ask(
                this, tr("Unencrypted link"),
                tr("The link to the installation is not encrypted: the accounts of the module and their passwords "
                   "would cross the network readable.%1Read and write the accounts anyway?")
                    .arg(QStringLiteral("<br>")),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
        m_accountsOverPlainLink = agreed ? 1 : 0;
    }
    return m_accountsOverPlainLink == 1;
}

// Listens to the engine only while a task runs. Old connections go first: two connections to the
// same slot would handle each frame twice and move the task on by two steps.
void ojyw01form::connectEngine()
{
    disconnectEngine();
    m_engineConnections << connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this,
                                   &ojyw01form::cb_formTreatFrame)
                        << connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this,
                                   &ojyw01form::cb_formErrorSendFrame);
}

// Works through the stored handles, so other connections between the engine and this dialog stay
// as they are.
void ojyw01form::disconnectEngine()
{
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    m_engineConnections.clear();
}

// The next index depends on the module's version, so steps are not simply counted up. No status is
// lost by passing TaskWip: the gate treats it like TaskOk.
void ojyw01form::advance()
{
    m_taskIndex = getNextTaskIndex(m_taskIndex, m_module->getVersion());
    queueTaskManager(MyTreatComPc::TaskWip);
}

// COETH is shared by many requests, so the command alone does not tell whose answer a frame is;
// its first data byte does. If the step awaits sub-command 3, a COETH frame that starts with 3
// fits, while one that starts with 5 or has no data does not. Other commands are matched by the
// command alone.
bool ojyw01form::isAwaitedAnswer(const MyFrameDec &frame) const
{
    if (frame.getCommand() != m_awaited.answerCommand)
        return false;
    if (frame.getCommand() == MyFrameDecEnum::COETH)
        return !frame.getData().isEmpty() && quint8(frame.getData().at(0)) == m_awaited.answerSubCommand;
    return true;
}

// An answer that does not fit its step is passed over as a refusal is: the
// task goes on instead of waiting without an end.
void ojyw01form::startApplyCheck()
{
    // While this is set, frames and errors go to finishApplyCheck and not to the step. m_taskIndex
    // stays at 26, so that advance() can later go on from there.
    m_applyCheck = true;
    // What the module was known to run before the order. Without it, an address equal to the one
    // sent could not be told from one that was there all along.
    m_addressBeforeApply = m_module->getAddressEntry();
    m_appliedIp = IpSettings();
    m_appliedIp.dhcp = ui->cbUseDHCP->isChecked();
    m_appliedIp.address = MyIpv4Validator::parse(ui->lineEditIP->text());
    m_appliedIp.netmask = MyIpv4Validator::parse(ui->lineEditNetmask->text());
    // the live address read of the status (its first address record)
    const StepRequest r = statusRequest(5, quint8(m_module->getModuleType()), m_accounts);
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_treatComPc->sendFrameToModule(
        r.command, m_module, r.data,
        m_treatComPc->getRetryDefault().expecting(r.answerCommand, r.answerFirstByte, r.answerSubCommand), frame, 4);
    m_ownFrames.sent(frame);
    // With nothing under way, no signal would come to end the check, so it is closed here without
    // an answer.
    if (error != MyTreatComPc::NoError)
        finishApplyCheck(nullptr);
}

// Judges the order by the address the module runs now; a null answer means that it could not be
// read. Say it ran A and was sent B: reading A means not applied, reading B means applied and
// nothing is said, and reading C or nothing means not known. If it already ran B, reading B proves
// nothing and is also told as not known.
void ojyw01form::finishApplyCheck(const MyFrameDec *answer)
{
    m_applyCheck = false;
    const std::optional<QNetworkAddressEntry> live =
        answer ? addressAnswer(5, answer->getData()) : std::optional<QNetworkAddressEntry>();
    // Under DHCP the address is not the installer's choice, so reading it cannot confirm the
    // order; such a check ends as not known.
    const bool runsTheSent = live && !m_appliedIp.dhcp && live->ip() == m_appliedIp.address
                          && live->netmask() == m_appliedIp.netmask;
    const bool ranTheSent =
        m_addressBeforeApply.ip() == m_appliedIp.address && m_addressBeforeApply.netmask() == m_appliedIp.netmask;
    const bool unchanged =
        live && live->ip() == m_addressBeforeApply.ip() && live->netmask() == m_addressBeforeApply.netmask();
    if (live && !m_appliedIp.dhcp && unchanged && !ranTheSent && !runsTheSent) {
        ParamFormPrompts::current().warning(
            this, tr("Apply now"),
            tr("The network settings were not applied: the module still runs with the address %1 and the netmask %2.")
                .arg(live->ip().toString(), live->netmask().toString()));
    } else if (!(runsTheSent && !ranTheSent)) {
        const QString measured = live ? tr("it runs with the address %1").arg(live->ip().toString())
                                      : tr("its address could not be read back");
        ParamFormPrompts::current().warning(
            this, tr("Apply now"),
            tr("The module answered the order to take the network settings only as it had answered the write "
               "before, and %1: whether they were applied is not known.")
                .arg(measured));
    }
    // The verdict is only told: the task goes on to its end in each case.
    advance();
}

void ojyw01form::cb_formTreatFrame(MyFrameDec frame)
{
    // The read of the check is recognised by its first byte alone, because m_awaited still
    // describes the order. Other frames are dropped and the check goes on waiting.
    if (m_applyCheck) {
        if (frame.getCommand() == MyFrameDecEnum::COETH && !frame.getData().isEmpty()
            && quint8(frame.getData().at(0)) == 3)
            finishApplyCheck(&frame);
        return;
    }
    if (m_taskIndex == 0) {
        qDebug().noquote() << "Frame RX in idle state" << MyFrameDecEnum::commandToString(frame.getCommand());
        return;
    }
    // A frame that does not fit the step counts as a refusal from here on; only the handling of
    // "Apply now" tells the two apart.
    const bool refused = frame.getCommand() == MyFrameDecEnum::CONACK || !isAwaitedAnswer(frame);
    if (m_taskIndex == TaskReadConfig) {
        MyEthCfg device;
        bool read = false;
        if (!refused) {
            // The first byte is the sub-command, and the configuration starts behind it. A frame
            // that is too short leaves the stream in an error state and counts as not read.
            QDataStream in(frame.getData().mid(1));
            in >> device;
            read = in.status() == QDataStream::Ok;
        }
        // The task is closed before any prompt appears. TaskOk is passed even after a failed read,
        // so that cb_formEndOfTask does not report the module as unreachable; that is done just
        // below, once.
        m_taskIndex = 35;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        // A refusal or an unreadable configuration closes the wait box too.
        if (!read) {
            deviceUnreachable();
            return;
        }
        closeMessageBox();
        // Posted, so that the frame handler has returned before the questions of cb_closeDialog
        // come up. The configuration is copied into the call.
        QMetaObject::invokeMethod(this, [this, device] { cb_closeDialog(device); }, Qt::QueuedConnection);
        return;
    }
    if (m_taskIndex == TaskWriteConfig) {
        // A refused write ends with TaskError at 37, and cb_formEndOfTask answers that with
        // deviceUnreachable. Only a write that was taken calls cb_closeDialog here, so the dialog
        // is not closed twice.
        m_taskIndex = 37;
        cb_formEndOfTask(refused ? MyTreatComPc::TaskError : MyTreatComPc::TaskOk);
        if (!refused)
            cb_closeDialog(m_param.getEthCfg());
        return;
    }
    if (m_taskIndex == TaskRestart) {
        // Whatever the module answers to the restart, a refusal included, leads to finishRestart.
        m_taskIndex = 39;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    if (refused && isApplyStep()) {
        // a write of "Apply now" is never passed over: the engine sends the
        // frame again, and its tries decide how the task ends
        if (frame.getCommand() == MyFrameDecEnum::CONACK) {
            qWarning() << "The module refused step" << m_taskIndex << frame.getData().toHex(' ');
            // Only a CONACK sets this. A frame that merely does not fit leaves it clear, and if
            // the tries run out the report speaks of a missing answer and not of a refusal.
            m_applyRefused = true;
        }
        m_treatComPc->keepWaiting();
        return;
    }
    if (refused) {
        // For the other tasks a refusal costs one step, not the whole round.
        advance();
        return;
    }
    // the order to take the settings answered only as the write before it
    if (m_taskIndex == 26 && m_treatComPc->answerMayBeARepeat()) {
        startApplyCheck();
        return;
    }
    switch (m_taskIndex) {
    case 13: {
        const AccountAnswer answer = readAccountAnswer(frame.getData(), m_accounts, m_deviceAccounts);
        // The index stays at 13, so the same step runs again for the next account.
        if (answer == AccountAnswer::AskNext) {
            queueTaskManager(MyTreatComPc::TaskWip);
            return;
        }
        // The table is rebuilt in one go when the last account is in; until then the installer
        // keeps seeing the former rows.
        if (answer == AccountAnswer::Done) {
            m_accountModel->removeRows(0, m_accountModel->rowCount());
            for (const MyAceItem &account : qAsConst(m_deviceAccounts)) {
                const bool pilota = account.getService() & kServicePilota;
                auto *right = new QStandardItem(QIcon(pilota ? QStringLiteral(":/Icons/YesVGreen")
                                                             : QStringLiteral(":/Icons/NoXRed")),
                                                pilota ? tr("Enabled") : tr("Disabled"));
                // The right is also kept as a plain value, independent of the translated word.
                right->setData(pilota, Qt::UserRole);
                m_accountModel->appendRow({new QStandardItem(account.getUser()), right});
            }
        }
        break;
    }
    case 2:
        showVersionAnswer(frame.getData());
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        showNetworkAnswer(frame.getData());
        break;
    case 12:
        showServiceStates(frame.getData());
        break;
    case 19:
        showCloudAnswer(frame.getData());
        break;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        showStatusAnswer(frame.getData());
        break;
    case 29:
    case 32:
        // Both the list and the table are dropped, since the module's accounts have just changed.
        // The status round added here waits in the queue until this task has ended, then reads
        // them again.
        m_deviceAccounts.clear();
        m_accountModel->removeRows(0, m_accountModel->rowCount());
        addPendingTask(TaskStatus);
        break;
    default:
        break;
    }
    advance();
}

// The order of the icons is the order of the bits and must not be changed alone. States of 5,
// binary 000101, set the first and the third icon, Qol2Udp and Qol2Wss, to green and the other
// four to red. An answer that cannot be read leaves the icons alone.
void ojyw01form::showServiceStates(const QByteArray &data)
{
    const std::optional<quint16> states = serviceStatesAnswer(data);
    if (!states)
        return;
    const QList<QLabel *> icons{ui->lbStatCfgQol2Udp_State, ui->lbStatCfgQol2UdpUpnp_State,
                                ui->lbStatCfgQol2Wss_State, ui->lbStatCfgQol2WssUpnp_State,
                                ui->lbStatCfgQol3Wss_State, ui->lbStatCfgQol3WssUpnp_State};
    for (int bit = 0; bit < icons.size(); ++bit)
        setStateIcon(icons.at(bit), *states & (1 << bit));
}

void ojyw01form::setStateIcon(QLabel *label, bool on)
{
    const QString icon = on ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed");
    label->setPixmap(QIcon(icon).pixmap(16, 16));
}

// An answer that does not fit is passed over: the labels keep what an
// earlier refresh put there.
void ojyw01form::showStatusAnswer(const QByteArray &data)
{
    switch (m_taskIndex) {
    case 14:
        if (const std::optional<QString> wan = upnpAddressAnswer(data, 24))
            ui->lbUpnpWanIpData->setText(*wan);
        break;
    case 15:
        if (const std::optional<QString> igd = upnpAddressAnswer(data, 26)) {
            ui->lbUpnpIgdIpData->setText(*igd);
            // Three cases: an empty text leaves the icon as it was, the all-zero address turns it
            // red, and another address turns it green.
            if (!igd->isEmpty())
                setStateIcon(ui->lbUpnpServerState, *igd != QLatin1String("0.0.0.0"));
        }
        break;
    case 16:
        if (const std::optional<quint16> port = servicePortAnswer(data)) {
            m_servicePort = *port;
            for (QLabel *label : {ui->lbStatCfgQol2UdpPort_State, ui->lbStatCfgQol2WssPort_State}) {
                label->setText(tr("  (port %1)").arg(*port));
                // A port of 0 hides both labels, so "(port 0)" is not shown.
                label->setVisible(*port != 0);
            }
        }
        break;
    case 17:
    case 18: {
        // The IP protocol numbers, 17 for UDP and 6 for the TCP under WSS. That step 17 and
        // protocol 17 are equal is chance.
        const qint32 protocol = m_taskIndex == 17 ? 17 : 6;
        if (const std::optional<SessionCount> count = sessionCountAnswer(data, m_module->getModuleType(), protocol))
            (m_taskIndex == 17 ? ui->lbStatSessionsUdp : ui->lbStatSessionsWss)
                ->setText(tr("%1/%2 sessions used").arg(count->used).arg(count->limit));
        break;
    }
    default:
        break;
    }
}

// Called when the engine gives up on a frame. It words the failure as exactly as the facts allow,
// then hands over to cb_formTaskManager, which ends the task.
void ojyw01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    // The engine is shared, so errors of frames that this dialog did not send are left to others.
    if (!m_ownFrames.takes(error, frame))
        return;
    if (m_applyCheck) {
        finishApplyCheck(nullptr);
        return;
    }
    if (m_taskIndex == TaskReadConfig)
        closeMessageBox();
    if (m_taskIndex == TaskRestart) {
        // given up: the module restarts or is gone; the link goes either way
        m_taskIndex = 39;
        if (error == MyTreatComPc::ErrorTaskNoAnswer)
            ParamFormPrompts::current().warning(this, tr("Network configuration updated"),
                                                MyActsAtOnce::noAnswerText(frame, m_module->getReferenceName()));
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    }
    // With the link down, cb_formTaskManager reports the lost connection itself; reporting here as
    // well would show the installer two warnings.
    if (m_treatComPc->isConnected()) {
        // A write or the order whose every acknowledgement was lost may have
        // been carried out; the settings are taken on the order alone, the
        // last step, so only its loss leaves them perhaps applied.
        const bool mayHaveActed = !m_applyRefused && error == MyTreatComPc::ErrorTaskNoAnswer
                               && m_treatComPc->mayHaveActed(frame);
        const bool order = m_taskIndex == TaskApplyIp + 5;
        const QString noAnswer = tr("no answer from the module");
        reportApplyFailure(m_applyRefused                            ? tr("the module refused the write")
                           : mayHaveActed                             ? noAnswer
                                   + (order ? tr(": it may have carried the order out")
                                            : tr(": it may have carried the write out"))
                           : error == MyTreatComPc::ErrorTaskNoAnswer ? noAnswer
                                                                      : m_treatComPc->getComErrorText(error),
                           mayHaveActed && order);
    }
    cb_formTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                                : MyTreatComPc::TaskError);
    m_taskIndex = 20;
}

// Single exit of the tasks. The state is cleared first, so that whatever follows finds the dialog
// idle. The order of the tests matters: a dialog waiting to end comes first, then the restart,
// then a failed configuration exchange, and only then the next task.
void ojyw01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_taskRunning = false;
    disconnectEngine();
    m_networkFields->updateApplyButton();
    // Kept aside, because the index must be 0 before the calls below but still tells which task
    // ended.
    const int ended = m_taskIndex;
    m_taskIndex = 0;
    // the dialog was asked to end while "Apply now" was owed: it ends now
    if (m_sendHold.endIfDone())
        return;
    // A restart closes the dialog whatever its status, so the installer is not left with a module
    // that is going down.
    if (ended == 38 || ended == 39) {
        finishRestart();
        return;
    }
    if (ended >= 34 && ended <= 37 && status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        deviceUnreachable();
        return;
    }
    if (!m_pendingTasks.isEmpty())
        QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ojyw01form::cb_askDeviceNetworkCfg()
{
    addPendingTask(TaskReadConfig);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

// May be called when no box is open. The pointer is cleared at once, while Qt deletes the box
// later from the event loop, since it may still have events to handle.
void ojyw01form::closeMessageBox()
{
    if (!m_msgBox)
        return;
    m_msgBox->close();
    m_msgBox->deleteLater();
    m_msgBox = nullptr;
}

// The device did not answer the configuration read or write: the dialog
// closes with the installation's configuration.
void ojyw01form::deviceUnreachable()
{
    closeMessageBox();
    ParamFormPrompts::current().information(this, tr("Check device configuration"),
                                            tr("Unable to reach module.%1New network parameters will not be set.")
                                                .arg(QStringLiteral("<br>")));
    // The installation's configuration is compared with itself there, so the question about a
    // mismatch does not come up.
    cb_closeDialog(m_param.getEthCfg());
}

// Entered with the device's configuration after a read and with the installation's own after a
// write. A difference leads to a write, whose answer comes back here; m_networkCfgSent then brings
// up the restart question. Without a difference, or when the installer declines, the dialog is
// accepted.
void ojyw01form::cb_closeDialog(MyEthCfg devCfg)
{
    closeMessageBox();
    ParamFormPrompts &prompts = ParamFormPrompts::current();
    if (devCfg != m_param.getEthCfg()
        && prompts.ask(this, tr("Missmatch configuration"),
                       tr("The network configuration of your module in OIF file doesn't match the device "
                          "configuration.%1This operation will disconnect you from the %2.%1You should apply changes "
                          "now or installation may not work properly.%1Do you want to apply changes ?")
                           .arg(QStringLiteral("<br>"), m_module->getReferenceName()),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes) {
        m_networkCfgSent = true;
        addPendingTask(TaskWriteConfig);
        // Can be called directly: the task that led here has already ended, so the write starts
        // without another turn.
        cb_checkPendingTask();
        return;
    }
    if (m_networkCfgSent) {
        const QNetworkAddressEntry &entry = devCfg.getAddressEntry();
        const QString text =
            tr("The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : %4%1Gateway "
               ": %5%1DNS : %6%1The module must be restarted to apply changes !%1Restart now ?")
                .arg(QStringLiteral("<br>"), devCfg.getDhcp() ? tr("Enabled") : tr("Disabled"),
                     entry.ip().toString(), entry.netmask().toString(), devCfg.getGateway().toString(),
                     devCfg.getDns().toString());
        if (prompts.ask(this, tr("Network configuration updated"), text, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Yes)
            == QMessageBox::Yes) {
            // The link is closed once the restart is acknowledged or given
            // up, not before: the request could be lost with the link.
            m_taskIndex = TaskRestart;
            // The restart does not go through the pending list. Index and flag are set by hand, as
            // startNextPendingTask would do, and runStep connects the engine.
            m_taskRunning = true;
            cb_formTaskManager(MyTreatComPc::TaskWip);
            return;
        }
    }
    accept();
}

void ojyw01form::finishRestart()
{
    MyOvFtdi *link = m_treatComPc->getOhuvPort();
    // The link is closed only if it runs through the very module that restarts, which the serial
    // number tells. Restarting another module leaves the connection open.
    if (link && link->getComDevice().getSerial() == m_module->getSerial())
        link->disconnectPort(QString());
    accept();
}
