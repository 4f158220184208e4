#include "wunosax01form.h"
#include "ui_wunosax01form.h"

#include <QDebug>
#include <QScopeGuard>
#include <QVersionNumber>

#include "IoObj/qelecio.h"
#include "ModuleObj/qtrielecmodule.h"
#include "myframedec.h"
#include "paramformprompts.h"
#include "paramformresources.h"
#include "stm32updateflow.h"

using E = MyFrameDecEnum;
namespace F = ElecMeterFrames;

namespace {

struct WiringItem {
    const char *text;
    int code;
};

// The module's own code of the two-sensor star wiring is not known: it
// shares the code of the three-sensor star, so it reopens as that one.
const WiringItem kWirings[] = {
    {QT_TRANSLATE_NOOP("wunosax01form", "Star/Wye (3 voltage sensors)"), 0},
    {QT_TRANSLATE_NOOP("wunosax01form", "Star/Wye (2 voltage sensors)"), 0},
    {QT_TRANSLATE_NOOP("wunosax01form", "Triangle/Delta (2voltage sensors)"), 3},
    {QT_TRANSLATE_NOOP("wunosax01form", "Triangle/Delta (3 wires - 2voltage sensors)"), 1},
    {QT_TRANSLATE_NOOP("wunosax01form", "1x single-phase"), 4},
    {QT_TRANSLATE_NOOP("wunosax01form", "2x single-phase"), 8},
    {QT_TRANSLATE_NOOP("wunosax01form", "3x single-phase"), 12},
};

int firstVersionNumber(const QBaseModule *module)
{
    const QVersionNumber v = module->getVersion();
    return v.segmentCount() ? v.majorVersion() : 0;
}

} // namespace

wunosax01form::wunosax01form(QWidget *parent, QElecIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::wunosax01form), m_com(com)
{
    initParamFormResources();
    ui->setupUi(this);
    m_task.holdWhileResetting({ui->buttonBoxOKCancel, ui->pushButtonRefresh, ui->pushButtonReset},
                              ui->pushButtonReset);
    m_update = new Stm32UpdateFlow(this, com);
    m_update->createStatusBar(ui->statusBar);
    connect(m_update, &Stm32UpdateFlow::subTaskEnded, this, &wunosax01form::stm32UpdateTaskManager);
    setUp(io);
}

wunosax01form::~wunosax01form()
{
    // the engine may be gone already when the window closes before us
    m_task.letGo();
    delete ui;
}

void wunosax01form::refuse(const QString &text)
{
    ParamFormPrompts::current().critical(this, tr("Error"), text);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

QList<QLineEdit *> wunosax01form::phaseNameEdits() const
{
    return {ui->lineEditNameA, ui->lineEditNameB, ui->lineEditNameC};
}

bool wunosax01form::setUp(QElecIo *io)
{
    if (!m_com) {
        refuse(tr("Please open a communication port."));
        return false;
    }
    if (!io) {
        refuse(tr("Invalid Io."));
        return false;
    }
    m_io = io;
    m_module = dynamic_cast<QTriElecModule *>(io->getParentModule());
    if (!m_module) {
        qWarning() << "Unable to convert QBaseModule to QTriElecModule";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return false;
    }
    ui->comboBoxFrequency->clear();
    ui->comboBoxFrequency->addItem(QStringLiteral("50Hz"), 0);
    ui->comboBoxFrequency->addItem(QStringLiteral("60Hz"), 1);
    ui->comboBoxWiring->clear();
    for (const WiringItem &w : kWirings)
        ui->comboBoxWiring->addItem(tr(w.text), w.code);
    ui->lEModuleName->setText(m_module->getName());
    ui->labelTypeValue->setText(m_module->getReferenceName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    const int frequency = m_module->getFrequency();
    ui->comboBoxFrequency->setCurrentIndex(frequency >= 0 && frequency < ui->comboBoxFrequency->count() ? frequency
                                                                                                       : -1);
    ui->comboBoxWiring->setCurrentIndex(ui->comboBoxWiring->findData(m_module->getWiring()));
    m_update->checkVersion(m_module, ui->labelStmVersion, ui->pushButtonUpdate);
    const QList<QLineEdit *> names = phaseNameEdits();
    for (int i = 0; i < names.size(); ++i) {
        if (auto *phase = dynamic_cast<QElecIo *>(m_module->getIo(i)))
            names.at(i)->setText(phase->getName());
    }
    if (m_com->isConnected())
        startTask(StepHello);
    return true;
}

void wunosax01form::startTask(int step)
{
    if (m_task.links.isEmpty())
        m_task.links << connect(m_com, &MyTreatComPc::newFrameReceived, this, &wunosax01form::cb_formTreatFrame)
                     << connect(m_com, &MyTreatComPc::errorSendFrame, this, &wunosax01form::cb_formErrorSendFrame);
    m_task.step = step;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

// While the image is on its way the upload owns the bus: a frame of the
// reading would take the place of the one the upload waits for.
bool wunosax01form::uploadRuns() const
{
    return m_update->step() != Stm32UpdateFlow::Idle;
}

void wunosax01form::on_pushButtonRefresh_clicked()
{
    if (uploadRuns())
        return;
    startTask(StepHello);
}

void wunosax01form::on_pushButtonReset_clicked()
{
    if (uploadRuns() || !F::confirmCounterReset(this))
        return;
    m_task.stampToday();
    startTask(StepResetHello);
}

void wunosax01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    if (!m_task.proceeds(m_com, status) || !m_module)
        return;
    runStep();
}

void wunosax01form::runStep()
{
    const quint8 type = F::kThreePhaseType;
    switch (m_task.step) {
    case StepHello:
        m_task.step = StepWaitHello;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COREADLOCALADR, QByteArray(), E::COHELLO));
        break;
    case StepWaitHello:
        m_task.step = StepWaitLive;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COASKDATA,
                                             QByteArray().append(char(type)).append(char(F::kLiveBlock)), E::CODATA,
                                             type, F::kLiveBlock));
        break;
    case StepWaitLive:
        m_task.step = StepWaitCounter;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COASKDATA,
                                             F::counterRequest(type, F::channelsOfWiring(m_module->getWiring())),
                                             E::CODATA, type, F::kCounterBlock));
        break;
    case StepResetHello:
        m_task.step = StepWaitResetHello;
        m_task.ownFrames.sent(F::sendToMeter(m_com, m_module, E::COREADLOCALADR, QByteArray(), E::COHELLO));
        break;
    case StepWaitResetHello:
        m_task.step = StepWaitAck;
        m_task.resetSent();
        m_task.ownFrames.sent(F::sendResetToMeter(
            m_com, m_module, F::resetRequest(type, m_task.nextSequence(), m_task.reading.resetDate())));
        break;
    case StepWaitAck:
        // after a reset the whole reading runs again
        m_task.step = StepHello;
        runStep();
        break;
    default:
        m_task.end();
        break;
    }
}

void wunosax01form::treatHello(const QByteArray &data)
{
    const int version = F::helloVersion(data);
    if (version == F::kHelloLoader) {
        m_module->setVersion(QVersionNumber(0));
        return;
    }
    // too short to carry a version: the stored one stays
    if (version == F::kHelloNoVersion || version == firstVersionNumber(m_module))
        return;
    ui->labelVersionValue->setText(tr("%1Version changed:%2 %3 to %4")
                                       .arg(QStringLiteral("<font color = 'red'>"), QStringLiteral("</font>"),
                                            m_module->getVersionInString())
                                       .arg(version));
    m_module->setVersion(QVersionNumber(version));
}

void wunosax01form::showLiveValues(const F::PhaseValues phases[3])
{
    QLabel *const volts[] = {ui->labelU1, ui->labelU2, ui->labelU3};
    QLabel *const amperes[] = {ui->labelI1, ui->labelI2, ui->labelI3};
    QLabel *const powers[] = {ui->labelP1, ui->labelP2, ui->labelP3};
    for (int k = 0; k < 3; ++k) {
        volts[k]->setText(F::measureText(phases[k].volts, " V"));
        amperes[k]->setText(F::measureText(phases[k].amperes, " A"));
        powers[k]->setText(F::powerText(phases[k]));
    }
}

void wunosax01form::cb_formTreatFrame(MyFrameDec frame)
{
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    if (!m_module || frame.getTxAbsAddress() != m_module->getSerial())
        return;
    const int command = frame.getCommand();
    const QByteArray &data = frame.getData();
    if (command == E::COHELLO && (m_task.step == StepWaitHello || m_task.step == StepWaitResetHello)) {
        if (m_task.step == StepWaitHello)
            treatHello(data);
        cb_formTaskManager(MyTreatComPc::TaskOk);
    } else if (command == E::CODATA && m_task.step == StepWaitLive) {
        F::PhaseValues phases[3];
        if (!F::decodeLiveValues(data, phases)) {
            // a reply that cannot be read is no reply: the request's own
            // retries and time-out decide
            m_com->keepWaiting();
            return;
        }
        cb_formTaskManager(MyTreatComPc::TaskOk);
        showLiveValues(phases);
    } else if (command == E::CODATA && m_task.step == StepWaitCounter) {
        F::CounterReading reading = m_task.reading;
        if (!F::decodeThreePhaseCounter(data, &reading)) {
            m_com->keepWaiting();
            return;
        }
        m_task.reading = reading;
        m_task.counterRead();
        cb_formTaskManager(MyTreatComPc::TaskOk);
        ui->labelReadingConsumption->setText(
            tr("%1 since %2").arg(m_task.reading.energyText(), m_task.reading.dateText()));
        if (m_task.checkingReset) {
            // the reading after a reset whose acknowledgement may be a repeat
            m_task.checkingReset = false;
            F::tellResetCheck(this, m_task.checkAgainst(reading), &reading);
        }
    } else if (command == E::COACKN && m_task.step == StepWaitAck) {
        m_task.checkingReset = m_com->answerMayBeARepeat();
        cb_formTaskManager(MyTreatComPc::TaskOk);
    }
}

void wunosax01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_task.ownFrames.takes(error, frame))
        return;
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    const int step = m_task.step;
    cb_formTaskManager(F::TaskState::statusOfError(error));
    // the installer asked for the reset: a reset that ended unacknowledged is told
    if (step == StepWaitResetHello || step == StepWaitAck) {
        F::tellResetFailed(this, error, step == StepWaitAck);
    } else if (m_task.checkingReset) {
        m_task.checkingReset = false;
        F::tellResetCheck(this, F::ResetCheck::NotKnown, nullptr);
    }
}

void wunosax01form::cb_formEndOfTask()
{
    const auto settle = qScopeGuard([this] { m_task.settle(); });
    m_task.end();
}

void wunosax01form::on_pushButtonUpdate_clicked()
{
    // the reading that runs ends first: the upload takes the bus over
    m_task.end();
    m_task.letGo();
    m_update->start();
}

void wunosax01form::stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com) {
        qDebug() << "No Com open";
        return;
    }
    if (status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskAborted)
        qDebug() << "pcActiveTaskManager task time out at taskindex:" << m_task.step;
    if (m_update->step() == Stm32UpdateFlow::StartRequested) {
        m_update->start();
        return;
    }
    stm32UpdateEndOfTask(status);
}

void wunosax01form::stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    qDebug() << "stm32UpdateEndOfTask with status" << status;
    const bool running = m_update->step() == Stm32UpdateFlow::Uploading;
    m_update->end(status);
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip)
        return;
    if (!running)
        return;
    // the module runs its new firmware: read it again
    ui->labelVersionValue->setText(m_module->getVersionInString());
    startTask(StepHello);
}

void wunosax01form::on_buttonBoxOKCancel_accepted()
{
    if (m_update->step() != Stm32UpdateFlow::Idle) {
        ParamFormPrompts::current().information(this, QStringLiteral("brisalto"), tr("Upgrading O.S. Please wait..."));
        return;
    }
    if (!m_module)
        return;
    m_module->setName(ui->lEModuleName->text());
    // an empty selection (a stored code no item carries) keeps the stored code
    if (ui->comboBoxFrequency->currentIndex() >= 0)
        m_module->setFrequency(ui->comboBoxFrequency->currentData().toInt());
    if (ui->comboBoxWiring->currentIndex() >= 0)
        m_module->setWiring(ui->comboBoxWiring->currentData().toInt());
    const QList<QLineEdit *> names = phaseNameEdits();
    for (int i = 0; i < names.size(); ++i) {
        if (auto *phase = dynamic_cast<QElecIo *>(m_module->getIo(i)))
            phase->setName(names.at(i)->text());
    }
    accept();
}

void wunosax01form::on_buttonBoxOKCancel_rejected()
{
    reject();
}

void wunosax01form::reject()
{
    if (!m_update->confirmClose())
        return;
    QDialog::reject();
}

bool wunosax01form::resetRuns() const
{
    return m_task.step == StepResetHello || m_task.step == StepWaitResetHello || m_task.step == StepWaitAck
        || m_task.checkingReset;
}

void wunosax01form::done(int result)
{
    if (!m_task.hold.hold(result))
        QDialog::done(result);
}
