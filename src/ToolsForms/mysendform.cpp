/*
 * Sends an installation file to a master through a chain of numbered steps, from 0 for the setup
 * to 18 for the end. m_taskIndex holds the step and each queued pass carries a status:
 * cb_formTaskManager applies the status to the work just done, then runStep starts the step. Steps
 * that send a frame return at once, and an answer, a send error, a timer or the end of a sub-task
 * queues the next pass. Steps 8, 11, 13 and 15 also walk m_moduleList, with m_currentModule as
 * cursor. The finish, good or bad, is queued to cb_formEndOfTask.
 */
#include "mysendform.h"
#include "ui_mysendform.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>

#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "ParamObj/myparamglobal.h"
#include "containers/myethcfg.h"
#include "filereader/myoiffilemigration.h"
#include "myfilemanagerclient.h"
#include "myframeconstants.h"
#include "myoifmanager.h"
#include "mydocshelper.h"
#include "mymasterreports.h"
#include "mytaskbarbutton.h"
#include "qinisettings.h"
#include "userprompts.h"
#include "utils.h"

using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

namespace {

// Lowest O.S. version accepted from the master, the bound included: 14.0.1 passes, 14.0.0 is
// refused.
const QVersionNumber kMinMasterVersion(14, 0, 1);
// Bound for TypeOkvo02 and TypeOkvo04. A module at 32.0.0 is dropped from the list, and the
// transfer goes on without it.
const QVersionNumber kMinTouchScreenVersion(32, 0, 1);
const QString kThreeSpaces = QStringLiteral("   ");

// Steps whose status concerns one module of a work list.
bool isPerModuleStep(int step)
{
    // A failure at these steps costs one module and the walk goes on. Step 8 also works module by
    // module but is left out, because its failed module has to leave the list as well.
    return step == 11 || step == 13 || step == 15;
}

} // namespace

// Static, so it holds for all send forms at once: while the warning is open, each of them ignores
// incoming frames.
bool MySendForm::s_dhcpWarningOpen = false;

// Prepares the window and queues the first pass; the work begins in step 0. setupUi has to come
// before bindForm, which is given the widgets it creates.
MySendForm::MySendForm(QWidget *parent, MyTreatComPc *engine, const QString &fileName, UserPrompts *prompts)
    : MyTransferStepForm(parent, engine, fileName, prompts), ui(new Ui::MySendForm)
{
    qRegisterMetaType<ActionType>("MySendForm::ActionType");
    ui->setupUi(this);
    bindForm(ui->listWidgetStatus, ui->progressBarRead, ui->buttonBox);
    m_initReportDetails = true;
    // If the check does not give Ready, no pass is queued here and the step chain does not start.
    if (checkStart(true) != Start::Ready)
        return;
    startTaskbar();
    m_taskIndex = 0;
    queuePass(MyTreatComPc::TaskWip);
}

MySendForm::~MySendForm()
{
    delete ui;
}

// Stores the action in the row, where the double-click slot reads it back. This runs for each
// action row, so the connection must be unique: a second plain connect would make one double-click
// call the slot twice.
QListWidgetItem *MySendForm::addActionRow(const QString &text, ActionType action)
{
    QListWidgetItem *row = addColouredRow(text, Qt::blue);
    row->setData(Qt::UserRole + 1, QVariant::fromValue(action));
    connect(ui->listWidgetStatus, &QListWidget::itemDoubleClicked, this,
            &MySendForm::cb_listWidgetStatus_itemDoubleClicked, Qt::UniqueConnection);
    return row;
}

// --- the step machine ---------------------------------------------------------

void MySendForm::queuePass(Status status)
{
    // The slot is named by a string, so renaming cb_formTaskManager means changing this text too;
    // the compiler would not notice. The same goes for the two functions below.
    queueCall("cb_formTaskManager", status);
}

void MySendForm::queueEnd(Status status)
{
    queueCall("cb_formEndOfTask", status);
}

void MySendForm::queueEndOfSubTask(Status status)
{
    queueCall("cb_endOfSubTask", status);
}

// Raises the index before queuing, so the status speaks of the step just left while the index is
// already the new one. An abort in step 1 arrives with index 2 and still marks the cloud row, as
// no newer row exists.
void MySendForm::nextStep(Status status)
{
    ++m_taskIndex;
    queuePass(status);
}

// Jumps over steps that do not apply, for example from 7 to 10 when there is no other Ethernet
// module.
void MySendForm::gotoStep(int step, Status status)
{
    m_taskIndex = step;
    queuePass(status);
}

// Reports a step that could not start. The index stays, so the next pass judges the error by step:
// at 8 it drops the module, at 3 to 6 and at 16 it ends the transfer.
void MySendForm::refused()
{
    m_errorOccurred = true;
    queuePass(MyTreatComPc::TaskError);
}

// Settles what the status says about earlier work, then starts the current step. Leaving the
// switch by a break lets the chain go on; the returns inside it come after an end was queued.
void MySendForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!beginPass(m_taskIndex, taskStatus))
        return;
    switch (taskStatus) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        break;
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskTimeout:
        if (isPerModuleStep(m_taskIndex)) {
            // The cursor has already moved to the next module, but m_currentRow is still the row
            // of the failed one, so the icon lands on the right row.
            settleCurrentRow(kIconFailed);
            m_errorOccurred = true;
            addNote(m_localFileMissing ? tr("Nothing sent to the module: a file to send is missing on this computer.")
                                       : tr("No answer from module."),
                    Qt::red);
            // Cleared once reported, so that the failure of a later module is not put down to a
            // missing file.
            m_localFileMissing = false;
            break;
        }
        // Only TaskError drops the module. A TaskTimeout at step 8 goes on to the general end
        // below.
        if (taskStatus == MyTreatComPc::TaskError && m_taskIndex == 8) {
            settleCurrentRow(kIconFailed);
            m_errorOccurred = true;
            addNote(tr("Error occurred."), Qt::red);
            // The refused module leaves the list; the walk goes on with the
            // module before it, or past the list when none is left before.
            m_moduleList.removeAll(m_currentModule);
            // Removing an entry does not upset a walk that runs backwards: with A, B, C and C
            // refused, the index goes from 2 to 1, which is still B. Once the first module is
            // refused, the result is not 2 and step 10 follows.
            if (previousModule() != 2)
                m_taskIndex = 10;
            break;
        }
        if (taskStatus == MyTreatComPc::TaskError)
            m_errorOccurred = true;
        queueEnd(taskStatus);
        return;
    case MyTreatComPc::TaskAborted:
        settleCurrentRow(kIconFailed);
        m_errorOccurred = true;
        queueEnd(MyTreatComPc::TaskAborted);
        return;
    // Unlike TaskTimeout, this status marks the failure without ending the transfer: runStep still
    // follows.
    case MyTreatComPc::TaskTimeoutInTask:
        settleCurrentRow(kIconFailed);
        m_errorOccurred = true;
        break;
    case MyTreatComPc::TaskErrorVersion:
        qWarning() << "Not handled task status";
        break;
    case MyTreatComPc::TaskWarning:
        setRowIcon(m_currentRow, kIconWarning);
        break;
    }
    runStep();
}

void MySendForm::runStep()
{
    // Attempts are counted per step: a repeated pass at one step keeps the count, the first pass
    // at another starts it afresh.
    if (m_attemptStep != m_taskIndex) {
        m_attemptStep = m_taskIndex;
        resetAttempts();
    }
    switch (m_taskIndex) {
    case 0:
        // The values of a hash come in no fixed order. Sorting by serial makes the first entry
        // predictable, and answerMasterVersion takes the firmware file prefix from it.
        m_masterList = m_oifManager->getMasterModuleHash().values();
        std::sort(m_masterList.begin(), m_masterList.end(),
                  [](MyBaseHuvNgModule *a, MyBaseHuvNgModule *b) { return a->getSerial() < b->getSerial(); });
        connectEngine();
        // Drops absence marks left from before, since prepareModuleList leaves out modules that
        // are marked away.
        for (QBaseModule *module : m_oifManager->getModuleList())
            module->setAway(false);
        nextStep();
        break;
    case 1:
        stepCloud();
        break;
    case 2:
        stepOifUid();
        break;
    case 3:
        stepAskMasterVersion();
        break;
    case 4:
        stepEth(33, 34, tr("Checking DHCP server of Master"));
        break;
    case 5:
        stepEth(38, 40, tr("Checking network configuration of Master"));
        break;
    case 6:
        stepErase();
        break;
    case 7:
        m_currentRow = addStepRow(tr("Searching OIF for Ethernet modules..."), kIconRunning);
        if (!prepareIpModuleList()) {
            gotoStep(10);
            break;
        }
        // The versions are asked from the last module to the first.
        m_moduleIndex = m_moduleList.size() - 1;
        // prepareIpModuleList left the cursor on the first module, so index and pointer are both
        // moved to the last, from where previousModule counts down.
        m_currentModule = m_moduleList.at(m_moduleIndex);
        nextStep();
        break;
    case 8:
        stepAskModuleVersion();
        break;
    case 9:
        gotoStep(10);
        break;
    case 10:
        // An empty list is no error: step 11 then finds index 0 not below size 0 and moves on by
        // itself.
        if (!prepareModuleList({QBaseModuleDefs::TypeOfolkaz01}))
            qInfo() << "No OFOLKAZ01 in OIF file, nothing to prepare";
        nextStep();
        break;
    case 11:
        // True means that the end of a sub-task will bring the next pass. Calling nextStep as well
        // would start a second chain of passes.
        if (!writeIrEmitter())
            nextStep();
        break;
    case 12:
    case 14:
        if (!m_lcdSender) {
            qInfo() << "No LCD contents sender in this build: the images and fonts of the LCD push buttons are "
                       "left as they are";
            gotoStep(16);
            break;
        }
        // The list is built anew for the fonts because the walk in step 13 empties it. A module
        // that timed out with its images is marked away by then and is not tried again.
        if (!prepareModuleList({QBaseModuleDefs::TypeOhoviz01, QBaseModuleDefs::TypeOjemvot02}))
            qInfo() << (m_taskIndex == 12 ? "No HOVIZ in OIF file, nothing to prepare for images"
                                           : "No HOVIZ in OIF file, nothing to prepare for fonts");
        nextStep();
        break;
    case 13:
    case 15:
        stepLcd(m_taskIndex == 13);
        break;
    case 16:
        stepSendFile();
        break;
    case 17:
        stepWaitInit();
        break;
    case 18:
        queueEnd(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

// Only mode -1, not configured, needs an answer from the user. Mode 1 and the remaining values are
// just written into the row.
void MySendForm::stepCloud()
{
    m_currentRow = addStepRow(tr("Status of cloud :"), kIconRunning);
    const qint8 mode = m_oifManager->getParamGlobal()->getCloudMode();
    Status status = MyTreatComPc::TaskOk;
    if (mode == 1) {
        m_currentRow->setText(m_currentRow->text() + QLatin1Char(' ') + tr("enabled"));
    } else if (mode != -1) {
        m_currentRow->setText(m_currentRow->text() + QLatin1Char(' ') + tr("disabled"));
    } else {
        m_currentRow->setText(m_currentRow->text() + QLatin1Char(' ') + tr("not configured"));
        const QString text =
            QStringLiteral("%1\n\n%2")
                .arg(tr("You do not explicitly setup the Orvanta cloud ! It will stay disabled until it is "
                        "explicitly enabled."),
                     tr("Do you want to continue sending application to Master and configure the Orvanta cloud "
                        "later ?"));
        // No is the default button. Yes goes on with a warning, while No and Help both abort, Help
        // after opening the cloud document.
        const QMessageBox::StandardButton answer =
            m_prompts->ask(this, tr("Question"), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Help,
                           QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            addNote(tr("Continue anyway !"));
            status = MyTreatComPc::TaskWarning;
        } else {
            if (answer == QMessageBox::Help)
                MyDocsHelper::openDoc(MyDocsHelper::DocCloud);
            status = MyTreatComPc::TaskAborted;
        }
    }
    nextStep(status);
}

// Asks only when the cloud is enabled and the UID differs from the original one. Otherwise no row
// is added, so the status passed on still falls on the cloud row.
void MySendForm::stepOifUid()
{
    const MyParamGlobal *global = m_oifManager->getParamGlobal();
    if (global->getCloudMode() != 1 || global->getOriginalOifUid() == global->getOifUid()) {
        // The cloud row keeps the warning the user accepted in step 1.
        const bool warned = m_currentRow && m_currentRow->data(kIconNameRole).toString() == kIconWarning;
        nextStep(warned ? MyTreatComPc::TaskWarning : MyTreatComPc::TaskOk);
        return;
    }
    m_currentRow = addStepRow(QStringLiteral("OIF UID has been altered !"), QString());
    const QString text = QStringLiteral("%1<br><br>%2")
                             .arg(QStringLiteral("Original OIF UID has been altered. <b>This OIF file must not be "
                                                 "used on original installation.</b>"),
                                  QStringLiteral("Do you really want to transfer this OIF to OHUV ?"));
    // Any answer but Yes aborts, before step 3 has asked the master anything.
    if (m_prompts->ask(this, tr("Question"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes) {
        nextStep(MyTreatComPc::TaskAborted);
        return;
    }
    addNote(QStringLiteral("Continue anyway !"));
    nextStep(MyTreatComPc::TaskWarning);
}

// Sends the question and returns; answerMasterVersion goes on when the COVERSION frame arrives.
// Only a refusal to send is handled here.
void MySendForm::stepAskMasterVersion()
{
    m_currentRow = addStepRow(tr("Ask version to Master..."), kIconRunning);
    MyFrameDec frame;
    const MyTreatComPc::retryParams params = MyTreatComPc::retryParams(50, 1, E::COVERSION);
    const MyTreatComPc::ComError error = m_treatComPc->sendFrameToMaster(E::COASKVERSION, QByteArray(), params, frame);
    m_stepFrame = frame;
    if (error != MyTreatComPc::NoError)
        refused();
}

// Serves steps 4 and 5, which differ in the question byte and the answer byte: 33 awaits 34, and
// 38 awaits 40. cb_formTreatFrame tests the same answer numbers, so both places have to change
// together.
void MySendForm::stepEth(quint8 question, quint8 answer, const QString &text)
{
    m_currentRow = addStepRow(text, kIconRunning);
    MyFrameDec frame;
    // The engine matches the first data byte of a COETH answer as its second awaited byte.
    const MyTreatComPc::retryParams params = m_treatComPc->getRetryDefault().expecting(E::COETH, 0, answer);
    const MyTreatComPc::ComError error = m_treatComPc->sendFrameToModule(
        E::COETH, m_master, QByteArray(1, char(question)), params, frame);
    m_stepFrame = frame;
    if (error != MyTreatComPc::NoError) {
        qWarning() << m_treatComPc->getComErrorText(error);
        refused();
    }
}

// The acknowledge does not move the step on: it starts m_stepTimer, and cb_timerUpdate continues
// when that time is over. The old application is given up from here on, so the checks of steps 1
// to 5 have to come before.
void MySendForm::stepErase()
{
    m_currentRow = addStepRow(tr("Erasing old application from Master..."), kIconRunning);
    QByteArray data;
    data.append(char(m_master->getModuleType()));
    data.append(char(3));
    data.append(MyFrameConstants::guardWord());
    MyFrameDec frame;
    const MyTreatComPc::retryParams params(50, 1, E::COACKN);
    const MyTreatComPc::ComError error = m_treatComPc->sendFrameToMaster(E::COSETDATA, data, params, frame);
    m_stepFrame = frame;
    if (error != MyTreatComPc::NoError)
        refused();
}

void MySendForm::stepAskModuleVersion()
{
    // Without a current module there is nobody left to ask, and the version walk ends.
    if (!m_currentModule) {
        gotoStep(10);
        return;
    }
    m_currentRow = addStepRow(tr("Ask version of %1").arg(m_currentModule->getModuleDescription(false, false)),
                              kIconRunning);
    MyFrameDec frame;
    const MyTreatComPc::retryParams params(50, 1, E::COVERSION);
    const MyTreatComPc::ComError error
        = m_treatComPc->sendFrameToModule(E::COASKVERSION, m_currentModule, QByteArray(), params, frame);
    m_stepFrame = frame;
    if (error != MyTreatComPc::NoError)
        refused();
}

// Each pass handles the module under the cursor. cb_endOfSubTask moves the cursor, and a null
// m_currentModule after the last one ends the step.
void MySendForm::stepLcd(bool images)
{
    if (!m_currentModule) {
        qInfo() << "No more OHOVIZ to configure, go to next step";
        nextStep();
        return;
    }
    const QString text = images ? tr("Checking images of %1 (%2)...") : tr("Checking fonts of %1 (%2)...");
    m_currentRow = addStepRow(
        text.arg(m_currentModule->getModuleDescription(false, false), m_currentModule->getReferenceName()),
        kIconRunning);
    m_localFileMissing = false;
    const MyTreatComPc::ComError error = images ? m_lcdSender->sendImages(m_currentModule, false)
                                                : m_lcdSender->sendFonts(m_currentModule, false);
    // A module the engine refuses (it went away) gets no end of its own:
    // its row fails and the next module follows.
    if (error != MyTreatComPc::NoError) {
        m_errorOccurred = true;
        queueEndOfSubTask(MyTreatComPc::TaskError);
    }
}

// Starts the writing for one emitter per call. The result is also true when the engine refuses,
// since the end of the sub-task is queued by then and brings the next pass.
bool MySendForm::writeIrEmitter()
{
    if (m_moduleIndex >= m_moduleList.size()) {
        qInfo() << "writeIrEmitter" << "No more OFOLKAZ01 to handle";
        return false;
    }
    auto *emitter = dynamic_cast<QIrEmitModule *>(m_moduleList.at(m_moduleIndex));
    if (!emitter) {
        qWarning() << "writeIrEmitter" << "Module is not a OFOLKAZ01 ";
        m_currentModule = nullptr;
        return false;
    }
    m_currentModule = emitter;
    m_currentRow = addStepRow(tr("Checking I.R. codes of %1 (%2)...")
                                  .arg(emitter->getModuleDescription(false, false), emitter->getReferenceName()),
                              kIconRunning);
    const QByteArray image = emitter->getFatAndCodeTable(m_oifManager);
    if (m_treatComPc->subTask_WriteIrCode(emitter, image) != MyTreatComPc::NoError) {
        // Refused without an end of its own (the emitter went away): it
        // fails, and the next emitter follows.
        m_errorOccurred = true;
        queueEndOfSubTask(MyTreatComPc::TaskError);
    }
    return true;
}

// Needs a connected engine and a prepared transfer; if either fails, the whole transfer ends. The
// refusal flag is cleared beforehand because step 17 reads it.
void MySendForm::stepSendFile()
{
    m_currentRow = addStepRow(tr("Sending application to %1 (%2)...")
                                  .arg(masterDescription(), m_master->getReferenceName()),
                              kIconRunning);
    m_fileRefused = false;
    if (!m_treatComPc->isConnected() || !prepareTransfer()) {
        refused();
        return;
    }
    const MyBaseIpModule::DestFileList targets = m_master->getDestFileList(true, {MyBaseIpModule::FileDudEva});
    const QPair<QString, QString> target = targets.value(MyBaseIpModule::FileDudEva);
    const QUrl device = m_treatComPc->getOhuvPort()->getComDevice().getUrl(false);
    if (!m_fileManager->startSend(device, E::FILE_INSTALLATION, m_master->getSerial(), E::TXRX_NOADDR_SECURE,
                                  QUrl(target.first), target.second, m_sendFile)) {
        // prepareTransfer has already succeeded at this point, so its transfer is released before
        // the error is reported.
        releaseFileTransfer();
        refused();
    }
}

void MySendForm::stepWaitInit()
{
    if (m_fileRefused) {
        // The master refused the file after the client was done with it.
        m_errorOccurred = true;
        // With m_moduleList empty, cb_endOfSubTask raises the index to 18, and the pass with
        // TaskError then queues a failed end.
        queueEndOfSubTask(MyTreatComPc::TaskError);
        return;
    }
    startInitWait();
}

// --- module cursor --------------------------------------------------------------

bool MySendForm::nextModule()
{
    // Moves the cursor forwards. Past the last module it empties the list and nulls
    // m_currentModule, which steps 11, 13 and 15 read as finished: with two modules the index goes
    // 0, 1, 2, and 2 is the end.
    ++m_moduleIndex;
    if (m_moduleIndex >= 0 && m_moduleIndex < m_moduleList.size()) {
        m_currentModule = m_moduleList.at(m_moduleIndex);
        return true;
    }
    m_moduleList.clear();
    m_currentModule = nullptr;
    return false;
}

// Moves the cursor towards the front and tells how it went: 2 for an earlier module, 1 when it
// already stood on the first, 0 for an empty list. Callers keep asking versions only on 2.
int MySendForm::previousModule()
{
    if (m_moduleList.isEmpty()) {
        m_currentModule = nullptr;
        return 0;
    }
    --m_moduleIndex;
    if (m_moduleIndex >= 0 && m_moduleIndex < m_moduleList.size()) {
        m_currentModule = m_moduleList.at(m_moduleIndex);
        return 2;
    }
    m_moduleIndex = 0;
    m_currentModule = m_moduleList.first();
    return 1;
}

// Builds the work list for the given types and puts the cursor on its first module. Virtual
// modules are left out, as are those marked away after a timeout in this transfer. False means an
// empty list and a null m_currentModule.
bool MySendForm::prepareModuleList(const QList<QBaseModuleDefs::ModuleType> &types)
{
    m_moduleList.clear();
    m_moduleIndex = 0;
    m_currentModule = nullptr;
    for (QBaseModule *module : m_oifManager->getModulesOfTypes(types, false))
        if (module && !module->isAway() && !module->isVirtualModule())
            m_moduleList.append(module);
    if (m_moduleList.isEmpty())
        return false;
    m_currentModule = m_moduleList.first();
    return true;
}

// Lists the Ethernet modules except the connected device, which is recognised by its serial.
// Unlike prepareModuleList, it does not look at the away mark.
bool MySendForm::prepareIpModuleList()
{
    m_moduleList.clear();
    m_moduleIndex = 0;
    m_currentModule = nullptr;
    if (!m_oifManager || !m_treatComPc)
        return false;
    const quint32 connected = m_treatComPc->getOhuvPort()->getComDevice().getSerial();
    for (QBaseModule *module : m_oifManager->getIpModules())
        if (module && module->getSerial() != connected)
            m_moduleList.append(module);
    if (m_moduleList.isEmpty())
        return false;
    m_currentModule = m_moduleList.first();
    return true;
}

// --- answers ----------------------------------------------------------------------

void MySendForm::cb_formTreatFrame(MyFrameDec myFrame)
{
    // A frame handled while the warning is open or after the end could queue a pass for a transfer
    // that is already stopping.
    if (isDroppedNack(myFrame) || s_dhcpWarningOpen || m_ended)
        return;
    const QByteArray &data = myFrame.getData();
    switch (m_taskIndex) {
    case 3:
        if (myFrame.getCommand() == E::COVERSION)
            answerMasterVersion(myFrame);
        break;
    case 4:
        // Two bytes are required, the answer number and the enabled flag, because answerDhcp reads
        // the flag without testing the size.
        if (myFrame.getCommand() == E::COETH && data.size() >= 2 && quint8(data.at(0)) == 34)
            answerDhcp(data.mid(1));
        break;
    case 5:
        if (myFrame.getCommand() == E::COETH && !data.isEmpty() && quint8(data.at(0)) == 40)
            answerNetwork(data.mid(1));
        break;
    case 6:
        if (myFrame.getCommand() == E::COACKN)
            m_stepTimer.start(m_eraseWaitMs);
        break;
    case 8:
        // The sender is compared with the module under the cursor, so a late answer from one asked
        // earlier is not taken for the current one.
        if (myFrame.getCommand() == E::COVERSION && m_currentModule
            && m_oifManager->getModuleBySerial(myFrame.getTxAddress()) == m_currentModule)
            answerModuleVersion(myFrame);
        break;
    default:
        break;
    }
}

// Checks in this order: no O.S. at all (0.0.0), below the fixed minimum, below the newest firmware
// file on this computer. Passing them all leads to step 4.
void MySendForm::answerMasterVersion(const MyFrameDec &frame)
{
    const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getData());
    qDebug() << "Master version" << version;
    // Stays 0.0.0 when no firmware file is found, and the comparison with the newest file is then
    // left out.
    QVersionNumber latest(0, 0, 0);
    if (!m_masterList.isEmpty()) {
        const QString prefix = QBaseModuleDefs::getReferenceNameFromSerial(m_masterList.first()->getSerial(),
                                                                            QVersionNumber(0, 0, 0))
                               + QLatin1Char('-');
        if (Utils::findLatestFile(QIniSettings::getFirmwarePath(), prefix, QString(), &latest).isEmpty())
            latest = QVersionNumber(0, 0, 0);
    }
    if (m_currentRow)
        m_currentRow->setText(m_currentRow->text() + QLatin1Char(' ') + version.toString());
    if (version == QVersionNumber(0, 0, 0)) {
        m_errorOccurred = true;
        addNote(tr("No O.S. in master"), Qt::red);
        addNote(tr("Please send an O.S. in master (via the system diagnostic dialog)"));
        queueEnd(MyTreatComPc::TaskErrorVersion);
        return;
    }
    QString required;
    // Tested first, so a master at 13.9.0 is told "14.0.1 or higher" even when a newer firmware
    // file exists.
    if (QVersionNumber::compare(version, kMinMasterVersion) < 0)
        required = tr("%1 This software requires a Master with an O.S. version %2 or higher !")
                       .arg(kThreeSpaces, kMinMasterVersion.toString());
    else if (latest != QVersionNumber(0, 0, 0) && Utils::compareVersion(version, latest) < 0)
        required = tr("%1 This software requires a Master with an O.S. version %2 !")
                       .arg(kThreeSpaces, latest.toString());
    if (required.isEmpty()) {
        nextStep();
        return;
    }
    m_errorOccurred = true;
    addNote(tr("Wrong O.S. version:") + QLatin1Char(' ') + version.toString(), Qt::red);
    addStepRow(required, QString());
    addActionRow(tr("%1 Please upgrade master by double-clicking here").arg(kThreeSpaces), ActionUpgradeMaster);
    // This status, rather than TaskError, makes cb_formEndOfTask add the button that leads to the
    // update dialog.
    queueEnd(MyTreatComPc::TaskErrorVersion);
}

// Compares the setting of the DHCP server with its real state. Off and not running leads to step
// 5; a mismatch stops the transfer, for example the bytes 1 and 0, enabled but not running.
void MySendForm::answerDhcp(const QByteArray &data)
{
    const bool enabled = data.at(0) != 0;
    // A one-byte answer carries no running state. The opposite of the setting is then assumed, so
    // this case ends in the warning too.
    const bool running = data.size() > 1 ? data.at(1) != 0 : !enabled;
    if (!enabled && !running) {
        nextStep();
        return;
    }
    if (enabled && running) {
        // The master serves its own addresses: its configuration is its own.
        gotoStep(6);
        return;
    }
    s_dhcpWarningOpen = true;
    const QString text = tr("Currently the DHCP server of %1 is %2 but it is %3!%4Reboot %1 before any further "
                            "operation!%4You will be disconnected from %1.")
                             .arg(masterDescription(), enabled ? tr("enabled") : tr("disabled"),
                                  running ? tr("running") : tr("not running"), QStringLiteral("\n"));
    m_prompts->tell(this, QMessageBox::Warning, tr("Unknow DHCP server state"), text);
    // TaskError at index 0 makes the next pass queue the end. Step 0 is not run again, because
    // that branch returns before runStep.
    m_taskIndex = 0;
    queuePass(MyTreatComPc::TaskError);
    s_dhcpWarningOpen = false;
    m_treatComPc->getOhuvPort()->disconnectPort(QString());
}

void MySendForm::answerNetwork(const QByteArray &data)
{
    QDataStream in(data);
    in.setByteOrder(QDataStream::BigEndian);
    MyEthCfg received;
    in >> received;
    const MyEthCfg installed = m_master->getEthCfg();
    // When both sides use DHCP, the configurations are not compared further. Otherwise any
    // difference stops the transfer and offers the master settings as an action row.
    if ((installed.getDhcp() && received.getDhcp()) || !(installed != received)) {
        nextStep();
        return;
    }
    m_errorOccurred = true;
    addStepRow(tr("%2The current network configuration of %1 don't match with the configuration in oif%3%2Can't "
                  "send oif to this ohuv !")
                   .arg(masterDescription(), kIndent, QStringLiteral("\n")),
               QString());
    settleCurrentRow(kIconFailed);
    addStepRow(tr("%1Please edit your Master network parameters !").arg(kIndent), QString());
    addActionRow(tr("%1Double-click here to open Master configuration window").arg(kIndent), ActionMasterSettings);
    queueEnd(MyTreatComPc::TaskError);
}

// Keeps or rejects one Ethernet module. TypeOjyw01 is rejected whatever its version, the touch
// screens only below their minimum.
void MySendForm::answerModuleVersion(const MyFrameDec &frame)
{
    const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getData());
    const QBaseModuleDefs::ModuleType type = m_currentModule->getModuleType();
    Status status = MyTreatComPc::TaskOk;
    if ((type == QBaseModuleDefs::TypeOkvo02 || type == QBaseModuleDefs::TypeOkvo04)
        && QVersionNumber::compare(version, kMinTouchScreenVersion) < 0) {
        addStepRow(tr("%1 This module has version %4. Needs at least version %2 !%3%1Remove it from list.")
                       .arg(kThreeSpaces, kMinTouchScreenVersion.toString(), QStringLiteral("\n"),
                            version.toString()),
                   QString());
        status = MyTreatComPc::TaskError;
    } else if (type == QBaseModuleDefs::TypeOjyw01) {
        // Only the type matters for this name, so a serial is made up with the type in its top
        // byte and zeros below.
        const QString newer = QBaseModuleDefs::getReferenceNameFromSerial(quint32(QBaseModuleDefs::TypeOjyw02) << 24,
                                                                          QVersionNumber(0, 0, 0));
        addStepRow(tr("%1 This module is not compatible with this installation. Please to go diagnostic dialog to "
                      "convert it to %2 !")
                       .arg(kThreeSpaces, newer),
                   QString())
            ->setForeground(Qt::red);
        status = MyTreatComPc::TaskError;
    }
    if (status == MyTreatComPc::TaskError) {
        // The pass at this step drops the module and asks the one before it.
        queuePass(status);
        return;
    }
    if (m_currentRow)
        m_currentRow->setText(m_currentRow->text() + QLatin1Char(' ') + version.toString());
    // An accepted module stays in the list and the one before it is asked next; after the first
    // module, step 10 follows.
    if (previousModule() != 2)
        m_taskIndex = 10;
    queuePass(status);
}

void MySendForm::cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &sentFrame)
{
    if (sendErrorOutsideStep(error, sentFrame))
        return;
    // At step 8 a failed module leaves the list instead of being asked again.
    Status status = statusOfSendError(error, m_taskIndex != 8);
    // The failed module is removed and the cursor moved right here, so the status becomes TaskWip.
    // Passing TaskError on would make cb_formTaskManager remove a second module, the one now under
    // the cursor.
    if (m_taskIndex == 8) {
        settleCurrentRow(kIconFailed);
        if (m_currentModule && error == MyTreatComPc::ErrorTaskNoAnswer)
            m_currentModule->setAway(true);
        m_moduleList.removeAll(m_currentModule);
        if (previousModule() != 2)
            m_taskIndex = 10;
        status = MyTreatComPc::TaskWip;
    }
    queuePass(status);
}

// --- sub-tasks and file transfer ---------------------------------------------------

void MySendForm::cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (droppedAfterEnd(m_taskIndex, taskStatus))
        return;
    // Has to come before nextModule, which changes m_currentModule: the mark belongs to the module
    // that timed out.
    if (taskStatus == MyTreatComPc::TaskTimeout && m_currentModule)
        m_currentModule->setAway(true);
    // A filled list means a step that works per module: the index stays and the cursor moves. With
    // an empty list the step was a single piece of work and is done.
    if (m_moduleList.isEmpty())
        ++m_taskIndex;
    else
        nextModule();
    queuePass(taskStatus);
}

void MySendForm::cb_timerUpdate()
{
    // Stopped first, so one start gives one call. At step 6 the elapsed time is the normal way on;
    // at the others it is a failure.
    m_stepTimer.stop();
    if (m_taskIndex == 6) {
        nextStep();
    } else if (m_taskIndex >= 0 && m_taskIndex <= 18) {
        // The master never said it runs the application: that is a failure.
        m_errorOccurred = true;
        queueEnd(MyTreatComPc::TaskTimeoutInTask);
    }
}

// --- the end ---------------------------------------------------------------------

void MySendForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    // When endTask returns false, the rest is skipped and no button is added.
    if (!endTask(value, true))
        return;
    if (value == MyTreatComPc::TaskErrorVersion) {
        auto *gotoUpdate =
            new QPushButton(QIcon(QStringLiteral(":/PrgIcons/MonitoringIco")), tr("Goto update dialog"));
        // on_buttonBox_clicked recognises the button by this name, so the two texts must stay
        // equal.
        gotoUpdate->setObjectName(QStringLiteral("btnGotoUpdate"));
        ui->buttonBox->addButton(gotoUpdate, QDialogButtonBox::ActionRole);
    }
    showFailureOnTaskbar();
    // Marks the chain as finished at whatever step it stopped, so reject no longer reports a
    // running transfer to confirmStop.
    m_taskIndex = 18;
}

// --- reports of the master ------------------------------------------------------------

bool MySendForm::inTransferStep() const
{
    return m_taskIndex == 16;
}

// --- the user -----------------------------------------------------------------------

void MySendForm::cb_listWidgetStatus_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QVariant data = item->data(Qt::UserRole + 1);
    int action = ActionNone;
    // The action may be stored as an ActionType or as a plain number. Ordinary rows carry neither,
    // fail the conversion and are ignored.
    if (data.userType() == qMetaTypeId<ActionType>()) {
        action = int(data.value<ActionType>());
    } else {
        bool ok = false;
        action = data.toInt(&ok);
        if (!ok)
            return;
    }
    if (action != ActionUpgradeMaster && action != ActionMasterSettings)
        return;
    // Set before reject, which may close the form, so that the chosen follow-up is already stored
    // by then.
    m_result = action;
    reject();
}

void MySendForm::on_buttonBox_clicked(QAbstractButton *button)
{
    // Reacts only to a signal of the form's own button box; a direct call has no such sender and
    // does nothing.
    if (sender() != ui->buttonBox || !button)
        return;
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::ActionRole
        && button->objectName() == QLatin1String("btnGotoUpdate")) {
        m_result = ActionUpgradeMaster;
        reject();
    }
}

// The two follow-up actions above close the form through here as well. It closes only if
// confirmStop agrees, which is told whether the index has reached 18.
void MySendForm::reject()
{
    if (confirmStop(m_taskIndex != 18))
        QDialog::reject();
}
