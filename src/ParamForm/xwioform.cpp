#include "xwioform.h"
#include "ui_xwioform.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QTime>

#include "IoObj/myxwio.h"
#include "ModuleObj/myjoqew01module.h"
#include "dryinputrows.h"
#include "mystm32firmware.h"
#include "myvoiceassistantioconfigform.h"
#include "ovbytes.h"
#include "paramformprompts.h"
#include "paramformresources.h"
#include "qinisettings.h"
#include "stm32updateflow.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint8 kDurationKind = 4;
constexpr quint8 kResetKind = 5;
// driver type, kind, serial, then the seconds
constexpr int kDurationAnswerSize = 10;

bool endsInLoader(const QByteArray &data)
{
    return data.endsWith("LDR");
}

QByteArray serialBytes(quint32 serial)
{
    QByteArray b(4, '\0');
    OvBytes::putBe32(b, 0, serial);
    return b;
}

} // namespace

XwIoForm::XwIoForm(QWidget *parent, QBaseIo *io, MyTreatComPc *com) : QDialog(parent), ui(new Ui::XwIoForm), m_com(com)
{
    initParamFormResources();
    ui->setupUi(this);
    m_update = new Stm32UpdateFlow(this, com);
    m_update->setOpenFailureShown(true);
    connect(m_update, &Stm32UpdateFlow::subTaskEnded, this, &XwIoForm::cb_stm32UpdateTaskManager);
    // a Reset Time owed says so on its button, else the Refresh
    m_sendHold.setControls({nullptr,
                            {ui->buttonBox, ui->pb_updateTime, ui->pb_reset, ui->pb_update},
                            nullptr,
                            tr("Sending to the module..."),
                            {},
                            [this]() -> QAbstractButton * {
                                return m_operation == ResetDuration || m_held.contains(ResetDuration)
                                    ? ui->pb_reset
                                    : ui->pb_updateTime;
                            }});
    if (!m_com) {
        refuse(tr("Please open a communication port."));
        return;
    }
    m_device = dynamic_cast<MyXwIo *>(io);
    if (!m_device) {
        refuse(tr("No OXWIO found."));
        return;
    }
    m_module = dynamic_cast<MyJoqew01Module *>(m_device->getParentModule());
    if (!m_module) {
        refuse(tr("No OJOQEW01 module found."));
        return;
    }
    // the device's upload goes through its driver
    m_update->setStarter([this](const QByteArray &image) {
        return m_com->subTask_SendOxwArmOSFile(m_module, m_device->getSerial(), image);
    });

    ui->le_name->setText(m_device->getName());
    ui->lb_versionVal->setText(m_device->getVersion().toString());
    ui->lb_addressVal->setText(QString::number(m_device->getSerial() & 0xFFFFFF));
    ui->sb_minVal->setValue(m_device->getMinValue());
    ui->sb_maxVal->setValue(m_device->getMaxValue());
    // a level beyond the boxes' range is painted as kept and stays as
    // stored until edited
    m_edits.watch(ui->sb_minVal, m_device->getMinValue());
    m_edits.watch(ui->sb_maxVal, m_device->getMaxValue());
    ui->cb_useValMemo->setChecked(m_device->isMemoLastValue());
    ui->lb_lightOnValue->setText(QStringLiteral("-"));
    for (const auto &choice : m_device->getMaxCurrentList())
        ui->cbMaxCurrent->addItem(choice.first, choice.second);
    ui->cbMaxCurrent->setCurrentIndex(ui->cbMaxCurrent->findData(int(m_device->getMaxCurrent())));
    if (ui->cbMaxCurrent->count() > 0 && ui->cbMaxCurrent->currentIndex() < 0) {
        // a current of the record that is none of this lamp's choices
        const QString kept = tr("The stored maximum current (index %1) is none of this lamp's choices: it is kept "
                                "unless you choose one.")
                                 .arg(m_device->getMaxCurrent());
        // the combo shows it as an entry of its own, the one selected, so
        // what the installer sees is what OK keeps
        ui->cbMaxCurrent->addItem(tr("Index %1, kept").arg(m_device->getMaxCurrent()), int(m_device->getMaxCurrent()));
        ui->cbMaxCurrent->setCurrentIndex(ui->cbMaxCurrent->count() - 1);
        ui->cbMaxCurrent->setToolTip(kept);
    }
    on_cbMaxCurrent_currentIndexChanged(ui->cbMaxCurrent->currentIndex());

    QList<MyVoiceAssistantIoConfig> voiceRows;
    if (MyVoiceAssistantIoConfig::isIoTypeCompatible(m_device->getTypeIo(), m_device->getTypeModuleOfParent()))
        voiceRows.append(MyVoiceAssistantIoConfig(MyAbstractObject(m_device), *m_device->getParamVoiceControl()));
    m_update->createStatusBar(ui->statusbar, Stm32UpdateFlow::ShownEmpty);
    m_voiceForm = DryInputRows::embedVoiceForm(this, ui->tabVoiceAssist, m_com->getOif(), voiceRows);

    if (m_com->isConnected()) {
        ui->pb_update->hide();
        ui->lb_upto->setText(tr("Ask version of %1").arg(m_device->getName()));
        QMetaObject::invokeMethod(this, [this] { startProcedure(AskVersion); }, Qt::QueuedConnection);
        return;
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->pb_updateTime), static_cast<QWidget *>(ui->pb_reset),
                       static_cast<QWidget *>(ui->pb_update)}) {
        w->setEnabled(false);
        w->setToolTip(tr("Please open a communication port."));
    }
    updateVersionLabels();
}

XwIoForm::~XwIoForm()
{
    if (m_com && m_operation != NoOperation)
        m_com->releaseAwaitedFrame(m_sent);
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    delete ui;
}

void XwIoForm::refuse(const QString &text)
{
    ParamFormPrompts::current().critical(this, tr("Error"), text);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void XwIoForm::updateVersionLabels()
{
    const MyStm32Firmware firmware(QIniSettings::getFirmwarePath());
    const quint32 serial = m_device->getSerial();
    const QString name = firmware.getFirmwareFileName(serial, m_device->getVersion());
    m_update->checkVersion(m_device->getVersion(), firmware.getFirmwareVersion(serial, m_device->getVersion()),
                           name.isEmpty() ? QString()
                                          : QIniSettings::getFirmwarePath() + QDir::separator() + name,
                           ui->lb_upto, ui->pb_update);
}

quint8 XwIoForm::chosenMaxCurrent() const
{
    bool ok = false;
    const int value = ui->cbMaxCurrent->currentData().toInt(&ok);
    return ok ? quint8(value) : quint8(0);
}

void XwIoForm::on_cbMaxCurrent_currentIndexChanged(int)
{
    if (!m_device)
        return;
    // a device without choices keeps its current, and so does the entry of
    // a stored current none of them holds: nothing to warn about
    ui->lbWarn->setVisible(ui->cbMaxCurrent->currentIndex() >= 0 && chosenMaxCurrent() != m_device->getMaxCurrent());
}

void XwIoForm::accept()
{
    if (!m_device)
        return;
    if (!ui->lbWarn->isHidden()) {
        if (ParamFormPrompts::current().askWarning(this, tr("Disclaimer"),
                                                   tr("The maximum current does not match parameters of module. "
                                                      "This operation may cause damage to your lamp!")
                                                       + QLatin1Char('\n') + tr("Confirm changes?"),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
        //: %1 will be replaced by a current value, eg '350 mA'
        const QString text = tr("The maximum current will be updated to %1").arg(ui->cbMaxCurrent->currentText());
        if (ParamFormPrompts::current().askInformation(this, tr("Confirmation"),
                                                       text + QLatin1Char('\n') + tr("Confirm?"),
                                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
            != QMessageBox::Ok)
            return;
    }
    m_device->setName(ui->le_name->text());
    m_device->setMemoLastValue(ui->cb_useValMemo->isChecked());
    m_device->setMinValue(m_edits.keep(ui->sb_minVal, m_device->getMinValue(), quint8(ui->sb_minVal->value())));
    m_device->setMaxValue(m_edits.keep(ui->sb_maxVal, m_device->getMaxValue(), quint8(ui->sb_maxVal->value())));
    if (ui->cbMaxCurrent->currentIndex() >= 0)
        m_device->setMaxCurrent(chosenMaxCurrent());
    if (m_voiceForm)
        m_voiceForm->accept();
    QDialog::accept();
}

void XwIoForm::reject()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    QDialog::reject();
}

// ---- bus procedures through the driver ----

// One procedure at a time: a press while one runs (the version query the
// dialog opens with among them) goes once it is over, each press once; one
// while the firmware goes to the device, whose upload awaits its own
// answers, is refused.
void XwIoForm::startProcedure(Operation operation)
{
    if (m_update && m_update->step() != Stm32UpdateFlow::Idle) {
        qDebug() << "XwIoForm firmware upgrade running, procedure refused" << operation;
        return;
    }
    if (m_operation != NoOperation) {
        if (operation != AskVersion && !m_held.contains(operation))
            m_held << operation;
        qDebug() << "XwIoForm procedure" << m_operation << "still running," << operation << "goes after it";
        return;
    }
    m_operation = operation;
    m_step = StepDriverHello;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void XwIoForm::sendStep()
{
    MyFrameDec sent;
    MyTreatComPc::ComError error = MyTreatComPc::NoError;
    const quint8 driverType = quint8(m_module->getModuleType());
    switch (m_step) {
    case StepDriverHello:
        error = m_com->sendFrameToModule(E::COREADLOCALADR, m_module, QByteArray(),
                                         m_com->getRetryDefault().expecting(E::COHELLO), sent);
        break;
    case StepDuration:
    case StepReset: {
        const quint8 kind = m_step == StepDuration ? kDurationKind : kResetKind;
        const QByteArray data = QByteArray(1, char(driverType)) + char(kind) + serialBytes(m_device->getSerial());
        error = m_com->sendFrameToModule(E::COASKDATA, m_module, data,
                                         m_step == StepDuration
                                             ? m_com->getRetryDefault().expecting(E::CODATA, driverType, kind)
                                             : m_com->getRetryDefault().expecting(E::COACKN),
                                         sent);
        break;
    }
    case StepDeviceHello: {
        MyFrameDec inner;
        inner.buildFrame(1, 0, 0x18, 0x20, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, m_device->getSerial(),
                         E::COREADABSOLADR, QByteArray());
        error = m_com->sendFrameToModule(E::COFRAMECOPY, m_module, inner.getFrame(E::FORMAT_RAW),
                                         m_com->getRetryLong().expecting(E::COHELLO, 0x51), sent, 0);
        break;
    }
    default:
        break;
    }
    m_sent = sent;
    m_unreadAnswer = false;
    if (error != MyTreatComPc::NoError && m_operation != NoOperation)
        cb_sendError(error);
}

// What the current step waits for, as the messages name it, by step.
QString XwIoForm::stepWhat() const
{
    const QStringList awaited = {tr("the answer of the driver"), tr("the light-on duration"),
                                 tr("the reset of the light-on duration"), tr("the version of the device")};
    return awaited.value(m_step);
}

// The engine gave up the step's request: the link is gone, or no answer
// came that could be read. A silent device leaves the labels as they were.
void XwIoForm::cb_sendError(MyTreatComPc::ComError error)
{
    qDebug() << "XwIoForm procedure ended by a send error at step" << m_step << error;
    if (error == MyTreatComPc::ErrorTaskComFail)
        formEndOfTask(MyTreatComPc::TaskError,
                      tr("Error: the connection to the master was lost while waiting for %1.").arg(stepWhat()));
    else if (m_unreadAnswer)
        formEndOfTask(MyTreatComPc::TaskError, tr("Error: %1 could not be read.").arg(stepWhat()));
    else
        formEndOfTask(MyTreatComPc::TaskTimeout, QString());
}

void XwIoForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com) {
        qDebug() << "No commnication port open";
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        if (m_step == StepDriverHello) {
            // answers come as every frame the engine takes; an unanswered
            // request ends through the engine's send error
            m_connections << connect(m_com, &MyTreatComPc::transfertFrame, this, &XwIoForm::cb_formTreatFrame)
                          << connect(m_com, &MyTreatComPc::newFrameReceived, this, &XwIoForm::cb_formTreatAnswer)
                          << connect(m_com, &MyTreatComPc::errorSendFrame, this,
                                     [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                                         if (MyTreatComPc::errorMayBeOwn(error, frame, m_sent))
                                             cb_sendError(error);
                                     });
        }
        if (m_step == StepEnd)
            formEndOfTask(MyTreatComPc::TaskOk, QString());
        else
            sendStep();
        break;
    case MyTreatComPc::TaskTimeout:
        qDebug() << "pcActiveTaskManager task time out at taskindex: " << m_step;
        formEndOfTask(MyTreatComPc::TaskTimeout, QString());
        break;
    default:
        break;
    }
}

void XwIoForm::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_operation == NoOperation)
        return;
    if (frame.getCommand() == E::CONACK) {
        qDebug() << "NACK received, drop this frame";
        return;
    }
    // the driver's own answers come from the driver, the relayed one from the device
    const quint32 sender = frame.getTxAbsAddress();
    switch (m_step) {
    case StepDriverHello:
        if (frame.getCommand() == E::COHELLO && sender == m_module->getSerial())
            treatDriverHello(frame);
        break;
    case StepDuration:
        if (frame.getCommand() == E::CODATA && sender == m_module->getSerial())
            treatDuration(frame);
        break;
    case StepReset:
        // the reset's acknowledgement is the engine's to judge
        break;
    case StepDeviceHello:
        if (frame.getCommand() == E::COHELLO)
            treatDeviceHello(frame);
        break;
    default:
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    }
}

// The answers the engine took for the request in flight. An acknowledgement
// carries nothing of the frame it answers: one the bus repeats for an earlier
// frame of the driver would pass for the reset's, and the new duration would
// be read as if the driver had reset it.
void XwIoForm::cb_formTreatAnswer(MyFrameDec frame)
{
    if (m_operation == NoOperation || m_step != StepReset)
        return;
    if (frame.getCommand() == E::COACKN && frame.getTxAbsAddress() == m_module->getSerial()) {
        m_step = StepDuration;
        cb_formTaskManager(MyTreatComPc::TaskOk);
    }
}

void XwIoForm::treatDriverHello(const MyFrameDec &frame)
{
    if (endsInLoader(frame.getData())) {
        //: %1 will be replaced by 'OJOQEW'
        formEndOfTask(MyTreatComPc::TaskError, tr("Error: %1 is in loader mode").arg(QStringLiteral("OJOQEW")));
        return;
    }
    switch (m_operation) {
    case ReadDuration:
        m_step = StepDuration;
        break;
    case ResetDuration:
        m_step = StepReset;
        break;
    case AskVersion:
        m_step = StepDeviceHello;
        break;
    default:
        m_step = StepEnd;
        break;
    }
    cb_formTaskManager(MyTreatComPc::TaskOk);
}

void XwIoForm::treatDuration(const MyFrameDec &frame)
{
    const QByteArray data = frame.getData();
    if (data.size() < kDurationAnswerSize) {
        // the engine took it as the answer: the wait goes on with its
        // remaining retries, and its time-out tells
        qWarning() << "Light-on duration answer too short:" << data.size() << "bytes";
        m_unreadAnswer = true;
        // every frame reaches this dialog before the engine takes it as
        // the answer: the wait is taken up again once it has
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_operation != NoOperation && m_unreadAnswer)
                    m_com->keepWaiting();
            },
            Qt::QueuedConnection);
        return;
    }
    if (OvBytes::getBe32(data, 2) != m_device->getSerial()) {
        qDebug() << "Error wrong oxw address";
        formEndOfTask(MyTreatComPc::TaskError, tr("Error: reply received from the wrong device"));
        return;
    }
    const qint32 seconds = qint32(OvBytes::getBe32(data, 6));
    ui->lb_lightOnValue->setText(tr("%n days %2", "", seconds / 86400)
                                     .arg(QTime(0, 0).addSecs(seconds % 86400).toString(QStringLiteral("hh:mm:ss"))));
    m_step = StepEnd;
    cb_formTaskManager(MyTreatComPc::TaskOk);
}

void XwIoForm::treatDeviceHello(const MyFrameDec &frame)
{
    if (frame.getTxAbsAddress() != m_device->getSerial()) {
        qWarning() << "Hello received from another device, ignored";
        return;
    }
    const QByteArray data = frame.getData();
    if (endsInLoader(data)) {
        qWarning() << "Error device is in loader";
        formEndOfTask(MyTreatComPc::TaskError, tr("Error: the device is in loader mode"));
        m_device->setVersion(QVersionNumber(0));
        updateVersionLabels();
        return;
    }
    if (data.size() < 4) {
        // the relayed request is resent until its own time-out
        qWarning() << "Device hello too short for a version:" << data.size() << "bytes";
        m_unreadAnswer = true;
        return;
    }
    m_device->setVersion(QVersionNumber(quint8(data.at(3))));
    ui->lb_versionVal->setText(m_device->getVersion().toString());
    updateVersionLabels();
    m_step = StepEnd;
    cb_formTaskManager(MyTreatComPc::TaskOk);
}

void XwIoForm::formEndOfTask(MyTreatComPc::returnOfTaskStatus, const QString &message)
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    // the relayed hello travels without an acknowledgement request, so the
    // engine cannot take the device's answer as its own: the frame is
    // released here, or the engine would resend it after the procedure
    if (m_com)
        m_com->releaseAwaitedFrame(m_sent);
    m_operation = NoOperation;
    m_step = StepEnd;
    if (!message.isEmpty())
        ParamFormPrompts::current().information(nullptr, QGuiApplication::applicationDisplayName(), message);
    if (!m_held.isEmpty()) {
        const Operation next = m_held.takeFirst();
        QMetaObject::invokeMethod(this, [this, next] { startProcedure(next); }, Qt::QueuedConnection);
        return;
    }
    m_sendHold.endIfDone();
}

bool XwIoForm::pressOwed() const
{
    return !m_held.isEmpty() || m_operation == ReadDuration || m_operation == ResetDuration;
}

void XwIoForm::done(int result)
{
    // what the installer pressed goes to the device before the dialog ends
    if (!m_sendHold.hold(result))
        QDialog::done(result);
}

// ---- firmware update ----

void XwIoForm::on_pb_update_clicked()
{
    m_update->start();
    if (m_update->step() == Stm32UpdateFlow::Uploading)
        ui->buttonBox->setEnabled(false);
}

void XwIoForm::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskAborted)
        qWarning() << "update task has stop on :" << m_update->step();
    if (m_update->step() != Stm32UpdateFlow::Uploading)
        return;
    m_update->end(status);
    ui->buttonBox->setEnabled(true);
    if (status == MyTreatComPc::TaskOk)
        startProcedure(AskVersion);
}

void XwIoForm::cb_stopSendOsButton(bool)
{
    m_update->stop();
}
