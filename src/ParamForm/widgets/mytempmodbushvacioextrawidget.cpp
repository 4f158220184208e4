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

// Steps and increments are compared in hundredths, the finest a device's
// step comes in (0.25 °C): in tenths 0.5 would not be a multiple of 0.25.
int hundredths(double value)
{
    return qRound(value * 100);
}

// A value the one-decimal boxes would round (16.25 shown as 16.3).
bool needsTwoDecimals(double value)
{
    return hundredths(value) % 10 != 0;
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
    const QList<QPair<QDoubleSpinBox *, double>> boxes{
        {ui->SpinboxStep, temp->getDeviceIncrement()},
        {ui->SpinboxMinHeatTemp, temp->getMinHeatSetPointLimit()},
        {ui->spinBoxMaxHeat, temp->getMaxHeatSetPointLimit()},
        {ui->SpinboxMinCoolTemp, temp->getMinCoolSetPointLimit()},
        {ui->SpinBoxMaxCoolTemp, temp->getMaxCoolSetPointLimit()}};
    // What is shown is what an untouched save keeps: a device stepping by
    // 0.25 °C gets two decimals in every box.
    bool twoDecimals = false;
    for (const auto &box : boxes)
        twoDecimals = twoDecimals || needsTwoDecimals(box.second);
    for (const auto &box : boxes) {
        box.first->setDecimals(twoDecimals ? 2 : 1);
        box.first->setValue(box.second);
    }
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
    const int step = hundredths(temp->getDeviceIncrement());
    if (step > 0 && hundredths(sensor->getSetPointIncrement()) % step != 0)
        sensor->setSetPointIncrement(temp->getDeviceIncrement());
    // modes without a box (mixed, unknown) are dropped as well
    QSet<MyOvEnum::ModeRegulation> modes;
    for (const ModeBox &entry : kModeBoxes)
        if ((ui->*entry.box)->isChecked())
            modes.insert(MyOvEnum::ModeRegulation(entry.mode));
    sensor->setRegulationModes(modes);
}
