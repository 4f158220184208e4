#include "wyzjoform.h"
#include "ui_wyzjoform.h"

#include <QDebug>

#include "IoObj/qwyzjoio.h"
#include "ModuleObj/qwyzjomodule.h"
#include "ParamObj/qparamwyzjo.h"
#include "outputmoduleframe.h"
#include "paramformprompts.h"

namespace {
constexpr double kMaxCurrentAmps = 8.0;
constexpr int kDefaultSensitivity = 5;
constexpr int kMaxSensitivity = 10;
const char kNotAShutterMotor[] = "Unable to convert QBaseIo to QWyzjoIo";

int wyzjoformSecondsOf(const QTime &t)
{
    return t.minute() * 60 + t.second();
}

QTime wyzjoformTimeOf(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}
} // namespace

wyzjoform::wyzjoform(QWidget *parent, QBaseIo *io) : QDialog(parent), ui(new Ui::wyzjoform)
{
    ui->setupUi(this);
    m_module = io ? dynamic_cast<QWyzjoModule *>(io->getParentModule()) : nullptr;
    m_param = m_module ? m_module->getParamWyzjo() : nullptr;
    if (!m_module || !m_param) {
        OutputModuleFrame::rejectWithLog(this, "Unable to convert QBaseModule to QWyzjoModule");
        m_module = nullptr;
        return;
    }
    if (!dynamic_cast<QWyzjoIo *>(io)) {
        OutputModuleFrame::rejectWithLog(this, kNotAShutterMotor);
        m_module = nullptr;
        return;
    }
    OutputModuleFrame::fillModuleBox({ui->lEModuleName, nullptr, ui->labelVersionValue, ui->LabelAdressValue}, m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    ui->lineEditName->setText(io->getName());
    ui->timeEditTimeUp->setTime(wyzjoformTimeOf(m_param->getRiseTime()));
    ui->timeEditTimeDown->setTime(wyzjoformTimeOf(m_param->getDownTime()));
    ui->spinBoxPower->setValue(m_param->getPower());
    ui->spinBoxVoltage->setValue(m_param->getVoltage());
    // the block keeps whether the detection is switched off
    ui->checkBoxConsumptionCheck->setChecked(!m_param->getConsumptionCheck());
    ui->checkBoxUp->setChecked(m_param->getBackUp());
    ui->checkBoxDown->setChecked(m_param->getBackDown());
    ui->horizontalSliderSensitivity->setValue(
        m_param->getSensitivity() <= kMaxSensitivity ? m_param->getSensitivity() : kDefaultSensitivity);
    m_edits.watch(ui->timeEditTimeUp, wyzjoformTimeOf(m_param->getRiseTime()));
    m_edits.watch(ui->timeEditTimeDown, wyzjoformTimeOf(m_param->getDownTime()));
    m_edits.watch(ui->spinBoxPower);
    m_edits.watch(ui->spinBoxVoltage);
}

wyzjoform::~wyzjoform()
{
    delete ui;
}

// Only what the installer edited is checked: a motor stored so (another
// writer's power of 0) is kept as it is by an untouched OK.
bool wyzjoform::checkMotor()
{
    auto &prompts = ParamFormPrompts::current();
    const bool power = m_edits.edited(ui->spinBoxPower);
    const bool voltage = m_edits.edited(ui->spinBoxVoltage);
    if (!power && !voltage)
        return true;
    if (power && ui->spinBoxPower->value() == 0) {
        prompts.information(this, tr("Error"), tr("Please enter the motor power"));
        ui->spinBoxPower->setFocus();
        return false;
    }
    if (voltage && ui->spinBoxVoltage->value() == 0) {
        prompts.information(this, tr("Error"), tr("Please enter a supply voltage"));
        ui->spinBoxVoltage->setFocus();
        return false;
    }
    if (ui->spinBoxVoltage->value() == 0)
        return true;
    const double amps = double(ui->spinBoxPower->value()) / double(ui->spinBoxVoltage->value());
    if (amps > kMaxCurrentAmps) {
        prompts.information(this, tr("Error"),
                            tr("Warning the consumption or the module is too high. We suggest you to use a OFOY02. "
                               "The current is limited to 8 amps for this module."));
        return false;
    }
    return true;
}

void wyzjoform::on_buttonBoxOkCancel_accepted()
{
    if (!m_module || !checkMotor())
        return;
    auto *output = dynamic_cast<QWyzjoIo *>(m_module->getIo(0));
    // checked before the first write: a refused Ok changes nothing
    if (!output) {
        qWarning() << kNotAShutterMotor;
        return;
    }
    m_module->setName(ui->lEModuleName->text());
    output->setName(ui->lineEditName->text());
    m_param->setPower(quint8(ui->spinBoxPower->value()));
    m_param->setVoltage(quint8(ui->spinBoxVoltage->value()));
    // a time the record holds beyond the boxes' ten minutes is not set again,
    // which would bound it
    if (m_edits.edited(ui->timeEditTimeDown))
        m_param->setDownTime(quint16(wyzjoformSecondsOf(ui->timeEditTimeDown->time())));
    if (m_edits.edited(ui->timeEditTimeUp))
        m_param->setRiseTime(quint16(wyzjoformSecondsOf(ui->timeEditTimeUp->time())));
    m_param->setConsumptionCheck(!ui->checkBoxConsumptionCheck->isChecked());
    m_param->setBackDown(ui->checkBoxDown->isChecked());
    m_param->setBackUp(ui->checkBoxUp->isChecked());
    m_param->setSensitivity(quint8(ui->horizontalSliderSensitivity->value()));
    accept();
}
