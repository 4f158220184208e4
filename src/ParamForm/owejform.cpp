#include "owejform.h"
#include "ui_owejform.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qfanmodule.h"
#include "ParamObj/myparamowej.h"

#include <cmath>

namespace {

// Each box shows that the fan runs in a mode; the parameter stores that it
// stays off there.
struct ModeFlag {
    QCheckBox *Ui::owejform::*box;
    bool (MyParamOwej::*isOff)() const;
    void (MyParamOwej::*setOff)(bool);
};

struct ModeGroup {
    QGroupBox *Ui::owejform::*group;
    ModeFlag flags[3];
};

const ModeGroup kModeGroups[] = {
    {&Ui::owejform::groupBoxCooling,
     {{&Ui::owejform::checkBoxCoolingAbsence, &MyParamOwej::isCoolingOffInAbsence, &MyParamOwej::setCoolingOffInAbsence},
      {&Ui::owejform::checkBoxCoolingComfort, &MyParamOwej::isCoolingOffInComfort, &MyParamOwej::setCoolingOffInComfort},
      {&Ui::owejform::checkBoxCoolingFrost, &MyParamOwej::isCoolingOffInFrost, &MyParamOwej::setCoolingOffInFrost}}},
    {&Ui::owejform::groupBoxHeating,
     {{&Ui::owejform::checkBoxHeatingAbsence, &MyParamOwej::isHeatingOffInAbsence, &MyParamOwej::setHeatingOffInAbsence},
      {&Ui::owejform::checkBoxHeatingComfort, &MyParamOwej::isHeatingOffInComfort, &MyParamOwej::setHeatingOffInComfort},
      {&Ui::owejform::checkBoxHeatingFrost, &MyParamOwej::isHeatingOffInFrost, &MyParamOwej::setHeatingOffInFrost}}},
};

struct SpeedOffset {
    QDoubleSpinBox *Ui::owejform::*spin;
    quint8 (MyParamOwej::*get)() const;
    void (MyParamOwej::*set)(quint8);
};

const SpeedOffset kSpeedOffsets[] = {
    {&Ui::owejform::doubleSpinBoxOffset1, &MyParamOwej::getOffset1, &MyParamOwej::setOffset1},
    {&Ui::owejform::doubleSpinBoxOffset2, &MyParamOwej::getOffset2, &MyParamOwej::setOffset2},
    {&Ui::owejform::doubleSpinBoxOffset3, &MyParamOwej::getOffset3, &MyParamOwej::setOffset3},
};

} // namespace

owejform::owejform(QWidget *parent, QBaseIo *io) : QDialog(parent), ui(new Ui::owejform)
{
    ui->setupUi(this);
    if (!io)
        return;
    m_module = dynamic_cast<QFanModule *>(io->getParentModule());
    if (!m_module) {
        qWarning() << "Unable to convert QBaseModule to QB2Module";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_param = m_module->getParamOwej();
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    ui->lEModuleName->setText(m_module->getName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    ui->lineEditOutput->setText(io->getName());
    if (!m_param)
        return;
    for (const SpeedOffset &offset : kSpeedOffsets)
        (ui->*offset.spin)->setValue(((*m_param).*offset.get)() / 10.0);
    for (const ModeGroup &mode : kModeGroups) {
        bool allOff = true;
        for (const ModeFlag &flag : mode.flags)
            allOff &= ((*m_param).*flag.isOff)();
        // a fan that never runs in this direction shows the whole group off
        (ui->*mode.group)->setChecked(!allOff);
        if (allOff)
            continue;
        for (const ModeFlag &flag : mode.flags)
            (ui->*flag.box)->setChecked(!((*m_param).*flag.isOff)());
    }
}

owejform::~owejform()
{
    delete ui;
}

void owejform::on_buttonBoxOkCancel_accepted()
{
    if (!m_module) {
        qWarning() << "parentModule is not initialized";
        return;
    }
    m_module->setName(ui->lEModuleName->text());
    if (QBaseIo *output = m_module->getIo(0))
        output->setName(ui->lineEditOutput->text());
    if (m_param) {
        for (const SpeedOffset &offset : kSpeedOffsets) {
            const double tenths = std::round((ui->*offset.spin)->value() * 10.0);
            ((*m_param).*offset.set)(quint8(qBound(0.0, tenths, double(MyParamOwej::kMaxOffset))));
        }
        for (const ModeGroup &mode : kModeGroups) {
            const bool groupOn = (ui->*mode.group)->isChecked();
            for (const ModeFlag &flag : mode.flags)
                ((*m_param).*flag.setOff)(!groupOn || !(ui->*flag.box)->isChecked());
        }
    }
    accept();
}

void owejform::on_buttonBoxOkCancel_rejected()
{
    reject();
}
