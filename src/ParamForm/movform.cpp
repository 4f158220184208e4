#include "movform.h"
#include "ui_movform.h"

#include <QDebug>
#include <QTime>
#include <QVersionNumber>

#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"
#include "ModuleObj/mybasesmartruzmodule.h"
#include "ModuleObj/mypyv06module.h"
#include "ModuleObj/mypyv07module.h"
#include "ModuleObj/qmovmodule.h"
#include "dryinputrows.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"
#include "myvoiceassistantioconfigform.h"
#include "paramformprompts.h"
#include "stm32updateflow.h"

namespace {

// The smart detector of an OPYV06 runs from this firmware on.
const QVersionNumber kSmartFirmware(8);
// The timer an installer starts from when the smart detector was off.
constexpr int kDefaultTimerSeconds = 5 * 60;

int movformSecondsOf(const QTime &time)
{
    return QTime(0, 0).secsTo(time);
}

QTime timeOf(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

} // namespace

movform::movform(QWidget *parent, MyTreatComPc *com, QBaseIo *io)
    : QDialog(parent), ui(new Ui::movform), m_com(com)
{
    ui->setupUi(this);
    m_update = new Stm32UpdateFlow(this, com);
    connect(m_update, &Stm32UpdateFlow::subTaskEnded, this, &movform::cb_stm32UpdateTaskManager);
    if (!io) {
        qWarning() << "movform must be assciated to an IO";
        return;
    }
    m_module = io->getParentModule();
    if (!m_module) {
        qWarning() << "Unable to get parent module";
        rejectLater();
        return;
    }
    if (!m_com) {
        ParamFormPrompts::current().critical(this, tr("Error"), tr("Please open a communication port."));
        rejectLater();
        return;
    }
    m_oif = m_com->getOif();
    if (!m_oif) {
        ParamFormPrompts::current().critical(this, tr("Error"), tr("No OIF file opened."));
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    const auto type = QBaseModuleDefs::ModuleType(m_module->getModuleType());
    initForm(type);
    switch (type) {
    case QBaseModuleDefs::TypeOpyv01:
        break;
    case QBaseModuleDefs::TypeOpyv06:
    case QBaseModuleDefs::TypeOpyv07:
        if (m_com->isConnected()) {
            m_update->checkVersion(m_module, ui->lb_update, ui->pb_update);
            m_update->createStatusBar(ui->statusbar, Stm32UpdateFlow::ShownEmpty);
            connect(m_oif, &MyOifManager::moduleStatusChanged, this, &movform::cb_oif_moduleStatusChanged);
            cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData>::create(m_module->getStatusData(0)));
        } else {
            ui->lb_update->hide();
            ui->pb_update->hide();
        }
        break;
    default:
        qWarning() << "Unexpected module type" << int(type);
        rejectLater();
        break;
    }
}

movform::~movform()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->deleteLater();
    delete ui;
}

void movform::rejectLater()
{
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

QRuzIo *movform::motionInput() const
{
    return dynamic_cast<QRuzIo *>(m_module->getIo(0));
}

bool movform::smartDetectorFromVersion() const
{
    return QVersionNumber::compare(m_module->getVersion().normalized(), kSmartFirmware.normalized()) >= 0;
}

void movform::initForm(QBaseModuleDefs::ModuleType type)
{
    m_moduleType = type;
    ui->lEModuleName->setText(m_module->getName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    ui->labelTypeValue->setText(m_module->getReferenceName());
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));

    QRuzIo *input = motionInput();
    if (!input) {
        qWarning() << "Unable to convert QBaseIo to QRuzIo";
        rejectLater();
        return;
    }
    QList<MyVoiceAssistantIoConfig> voiceRows;
    if (MyVoiceAssistantIoConfig::isIoTypeCompatible(input->getTypeIo(), input->getTypeModuleOfParent()))
        voiceRows.append(MyVoiceAssistantIoConfig(MyAbstractObject(input), *input->getParamVoiceControl()));
    ui->lineEditInput->setText(input->getName());
    ui->checkBoxInverted->setChecked(input->isInverted());
    ui->checkBoxLeds->setChecked(input->getLedOn());
    if (!input->isSmartRuz())
        ui->groupBox_SmartDetector->hide();

    auto *detector = dynamic_cast<MyBaseRuzModule *>(m_module);
    const bool plain = type == QBaseModuleDefs::TypeOpyv01 && dynamic_cast<QRuzModule *>(m_module);
    const bool smart = (type == QBaseModuleDefs::TypeOpyv06 && dynamic_cast<MyPyv06Module *>(m_module))
                       || (type == QBaseModuleDefs::TypeOpyv07 && dynamic_cast<MyPyv07Module *>(m_module));
    if (type == QBaseModuleDefs::TypeOpyv01 || type == QBaseModuleDefs::TypeOpyv06
        || type == QBaseModuleDefs::TypeOpyv07) {
        if (!detector || (!plain && !smart)) {
            qWarning() << "Unable to cast parent module with modtype" << int(type);
            rejectLater();
            return;
        }
    }
    if (detector)
        ui->horizontalSliderSensitivity->setValue(detector->getSensitivity() <= 100 ? detector->getSensitivity() : 50);
    if (plain) {
        for (QWidget *w : {static_cast<QWidget *>(ui->lb_value), static_cast<QWidget *>(ui->lb_luxVal),
                           static_cast<QWidget *>(ui->le_luxName), static_cast<QWidget *>(ui->lb_update),
                           static_cast<QWidget *>(ui->pb_update), static_cast<QWidget *>(ui->groupBox_5)})
            w->hide();
    } else if (smart) {
        // the OPYV07 names its light sensor by kind, the OPYV06 by position
        QBaseIo *luxIo = type == QBaseModuleDefs::TypeOpyv07 ? m_module->getIoOfKind(QBaseIoDefs::TypeLuxIo, 0)
                                                            : m_module->getIo(1);
        auto *lux = dynamic_cast<MyLuxIo *>(luxIo);
        if (!lux) {
            qWarning() << "Unable to convert QBaseIo to MyLuxIo";
            rejectLater();
            return;
        }
        ui->le_luxName->setText(lux->getName());
        loadLightLevel();
        if (type == QBaseModuleDefs::TypeOpyv07 || smartDetectorFromVersion()) {
            ui->labelSDPreavis->hide();
            ui->timeEditSPreavis->hide();
            loadSmartDetector(input);
        }
    }
    m_voiceAssistantForm = DryInputRows::embedVoiceForm(this, ui->tabVoiceAssist, m_oif, voiceRows);
}

void movform::loadLightLevel()
{
    auto *smart = static_cast<MyBaseSmartRuzModule *>(m_module);
    const bool enabled = smart->isLuxDisableActive();
    ui->check_NoAction->setChecked(enabled);
    ui->spinBox->setEnabled(enabled);
    ui->sb_hystVal->setEnabled(enabled);
    // the threshold first: it bounds the hysteresis
    ui->spinBox->setValue(smart->getLuxDisableLevel());
    ui->sb_hystVal->setValue(smart->getLuxHysteresis());
}

void movform::loadSmartDetector(QRuzIo *input)
{
    if (input->hasTimerLink()) {
        ui->groupBox_SmartDetector->setEnabled(false);
        ui->groupBox_SmartDetector->setToolTip(tr("The 'Smart detector' function is not avalaible due to timer links"));
        return;
    }
    auto *smart = static_cast<MyBaseSmartRuzModule *>(m_module);
    const int timer = smart->getSmartDetectorTempo();
    if (timer != 0) {
        ui->checkBoxEnablesmartDetector->setChecked(true);
        ui->timeEditSDTempo->setTime(timeOf(timer));
        ui->timeEditSPreavis->setTime(timeOf(smart->getSmartDetectorPreavis()));
    } else {
        ui->checkBoxEnablesmartDetector->setChecked(false);
        ui->timeEditSDTempo->setEnabled(false);
        ui->timeEditSPreavis->setEnabled(false);
        ui->timeEditSDTempo->setTime(timeOf(kDefaultTimerSeconds));
        ui->timeEditSPreavis->setTime(timeOf(0));
    }
}

void movform::saveLightLevelAndTimer(bool withTimer)
{
    auto *smart = static_cast<MyBaseSmartRuzModule *>(m_module);
    smart->setLuxDisableActive(ui->check_NoAction->isChecked());
    smart->setLuxDisableLevel(quint16(ui->spinBox->value()));
    smart->setLuxHysteresis(quint16(ui->sb_hystVal->value()));
    if (!withTimer)
        return;
    const bool on = ui->checkBoxEnablesmartDetector->isChecked();
    smart->setSmartDetectorTempo(quint16(on ? movformSecondsOf(ui->timeEditSDTempo->time()) : 0));
    smart->setSmartDetectorPreavis(quint16(on ? movformSecondsOf(ui->timeEditSPreavis->time()) : 0));
}

void movform::on_buttonBoxOkCancel_accepted()
{
    if (!m_module)
        return;
    QRuzIo *input = motionInput();
    if (!input) {
        qWarning() << "Unable to convert QBaseIo to QRuzIo";
        return;
    }
    input->setInverted(ui->checkBoxInverted->isChecked());
    input->setLedOn(ui->checkBoxLeds->isChecked());
    input->setName(ui->lineEditInput->text());
    m_module->setName(ui->lEModuleName->text());
    const auto sensitivity = quint8(ui->horizontalSliderSensitivity->value());
    switch (m_moduleType) {
    case QBaseModuleDefs::TypeOpyv01: {
        auto *plain = dynamic_cast<QRuzModule *>(m_module);
        if (!plain)
            return;
        plain->setSensitivity(sensitivity);
        break;
    }
    case QBaseModuleDefs::TypeOpyv06:
    case QBaseModuleDefs::TypeOpyv07: {
        auto *smart = dynamic_cast<MyBaseSmartRuzModule *>(m_module);
        if (!smart)
            return;
        auto *lux = dynamic_cast<MyLuxIo *>(m_module->getIo(1));
        if (!lux) {
            qWarning() << "Unable to convert QBaseIo to MyLuxIo";
            return;
        }
        lux->setName(ui->le_luxName->text());
        smart->setSensitivity(sensitivity);
        saveLightLevelAndTimer(m_moduleType == QBaseModuleDefs::TypeOpyv07 || smartDetectorFromVersion());
        break;
    }
    default:
        break;
    }
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->accept();
    accept();
}

void movform::on_buttonBoxOkCancel_rejected()
{
    reject();
}

// Cancel, Escape and the window's close all come here: an upload still
// running goes on in the engine without the dialog.
void movform::reject()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->reject();
    QDialog::reject();
}

void movform::on_check_NoAction_stateChanged(int state)
{
    ui->spinBox->setEnabled(state == Qt::Checked);
    ui->sb_hystVal->setEnabled(state == Qt::Checked);
}

void movform::on_spinBox_valueChanged(int value)
{
    ui->sb_hystVal->setMaximum(value);
}

void movform::on_checkBoxEnablesmartDetector_stateChanged(int state)
{
    ui->timeEditSDTempo->setEnabled(state == Qt::Checked);
    ui->timeEditSPreavis->setEnabled(state == Qt::Checked);
}

// The module has applied the status to its IOs before the signal arrives,
// so the light level is read from its sensor, not from the record.
void movform::cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status)
{
    if (!status || !m_module || status->getAddress() != m_module->getSerial())
        return;
    for (const auto &entry : status->getValueList()) {
        QBaseIo *io = m_module->getIoOfKind(quint32(status->getStatusType()), entry.first);
        if (!io)
            continue;
        if (io->getTypeIo() == QBaseIoDefs::TypeLuxIo)
            ui->lb_luxVal->setText(io->getStatusText());
        else
            qWarning() << "io type not handled : " << io->getTypeIo();
    }
}

void movform::on_pb_update_clicked()
{
    m_update->start();
}

void movform::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com) {
        qDebug() << "No Com open";
        return;
    }
    if (status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskAborted)
        qWarning() << "update task has stop on :" << m_update->step();
    if (m_update->step() == Stm32UpdateFlow::StartRequested) {
        m_update->start();
        return;
    }
    // every end of the engine's sub-task ends the upload
    m_update->end(status);
}

void movform::cb_stopSendOsButton(bool)
{
    m_update->stop();
}
