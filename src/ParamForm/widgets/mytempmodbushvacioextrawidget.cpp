#include "mytempmodbushvacioextrawidget.h"
#include "ui_mytempmodbushvacioextrawidget.h"

#include <QDebug>

#include "IoObj/mytempmodbusio.h"
#include "ParamObj/qparamsensor.h"

namespace {

// the mode each box stands for, in the order the set is rebuilt
struct ModeBox {
    QCheckBox *Ui::MyTempModbusHvacIoExtraWidget::*box;
    int mode;
};
const ModeBox kModeBoxes[] = {
    {&Ui::MyTempModbusHvacIoExtraWidget::cbOffMode, 0},  {&Ui::MyTempModbusHvacIoExtraWidget::cbAutoMode, 5},
    {&Ui::MyTempModbusHvacIoExtraWidget::cbCoolMode, 2}, {&Ui::MyTempModbusHvacIoExtraWidget::cbHeatMode, 1},
    {&Ui::MyTempModbusHvacIoExtraWidget::cbFanMode, 7},  {&Ui::MyTempModbusHvacIoExtraWidget::cbDryMode, 6},
};

int tenths(double value)
{
    return int(value * 10);
}

} // namespace

MyTempModbusHvacIoExtraWidget::MyTempModbusHvacIoExtraWidget(QWidget *parent, const QBaseIo *io)
    : MyBaseIoExtraWidget(parent), ui(new Ui::MyTempModbusHvacIoExtraWidget)
{
    ui->setupUi(this);
    loadDataFromIo(io);
}

MyTempModbusHvacIoExtraWidget::~MyTempModbusHvacIoExtraWidget()
{
    delete ui;
}

void MyTempModbusHvacIoExtraWidget::loadDataFromIo(const QBaseIo *io)
{
    if (!io)
        return;
    const auto *temp = dynamic_cast<const MyTempModbusIo *>(io);
    if (!temp) {
        qCritical() << "Given IO is not a MyTempModbusIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    ui->SpinboxStep->setValue(temp->getDeviceIncrement());
    ui->SpinboxMinHeatTemp->setValue(temp->getMinHeatSetPointLimit());
    ui->spinBoxMaxHeat->setValue(temp->getMaxHeatSetPointLimit());
    ui->SpinboxMinCoolTemp->setValue(temp->getMinCoolSetPointLimit());
    ui->SpinBoxMaxCoolTemp->setValue(temp->getMaxCoolSetPointLimit());
    const QParamSensor *sensor = temp->getParamSensor();
    for (const ModeBox &entry : kModeBoxes)
        (ui->*entry.box)->setChecked(sensor
                                     && sensor->getRegulationModes().contains(MyOvEnum::ModeRegulation(entry.mode)));
}

void MyTempModbusHvacIoExtraWidget::saveDataToIo(QBaseIo *io) const
{
    auto *temp = dynamic_cast<MyTempModbusIo *>(io);
    if (!temp)
        return;
    // the step box starts at 0.1, so the step never divides by zero
    temp->setDeviceIncrement(ui->SpinboxStep->value());
    temp->setDeviceMaxCoolSetPoint(ui->SpinBoxMaxCoolTemp->value());
    temp->setDeviceMinCoolSetPoint(ui->SpinboxMinCoolTemp->value());
    temp->setDeviceMaxHeatSetPoint(ui->spinBoxMaxHeat->value());
    temp->setDeviceMinHeatSetPoint(ui->SpinboxMinHeatTemp->value());
    QParamSensor *sensor = temp->getParamSensor();
    if (!sensor)
        return;
    if (sensor->getMaxHeatSetPoint() > temp->getMaxHeatSetPointLimit())
        sensor->setMaxHeatSetPoint(temp->getMaxHeatSetPointLimit());
    if (sensor->getMinHeatSetPoint() < temp->getMinHeatSetPointLimit())
        sensor->setMinHeatSetPoint(temp->getMinHeatSetPointLimit());
    if (sensor->getMaxCoolSetPoint() > temp->getMaxCoolSetPointLimit())
        sensor->setMaxCoolSetPoint(temp->getMaxCoolSetPointLimit());
    if (sensor->getMinCoolSetPoint() < temp->getMinCoolSetPointLimit())
        sensor->setMinCoolSetPoint(temp->getMinCoolSetPointLimit());
    const int step = tenths(temp->getDeviceIncrement());
    if (step > 0 && tenths(sensor->getSetPointIncrement()) % step != 0)
        sensor->setSetPointIncrement(temp->getDeviceIncrement());
    // modes without a box (mixed, unknown) are dropped as well
    QSet<MyOvEnum::ModeRegulation> modes;
    for (const ModeBox &entry : kModeBoxes)
        if ((ui->*entry.box)->isChecked())
            modes.insert(MyOvEnum::ModeRegulation(entry.mode));
    sensor->setRegulationModes(modes);
}
