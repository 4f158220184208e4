/*
 * Copies a fan's off state, automatic state and speed count between the IO and the form's
 * controls: the constructor loads them, and saveDataToIo() writes them back on request.
 */
#include "myfanioextrawidget.h"
#include "ui_myfanioextrawidget.h"

#include <QDebug>

#include "IoObj/myfanio.h"

MyFanIoExtraWidget::MyFanIoExtraWidget(QWidget *parent, const QBaseIo *io)
    : MyBaseIoExtraWidget(parent), ui(new Ui::MyFanIoExtraWidget)
{
    ui->setupUi(this);
    loadDataFromIo(io);
}

MyFanIoExtraWidget::~MyFanIoExtraWidget()
{
    delete ui;
}

void MyFanIoExtraWidget::loadDataFromIo(const QBaseIo *io)
{
    if (!io)
        return;
    const auto *fan = dynamic_cast<const MyFanIo *>(io);
    // An IO of another class leaves the controls as they were.
    if (!fan) {
        qCritical() << "Given IO is not a MyFanIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    ui->cbSpeedEnableOff->setChecked(fan->isOffAvailable());
    ui->cbSpeedEnableAuto->setChecked(fan->isAutoAvailable());
    ui->spMaxSpeed->setValue(fan->getMaxSpeed());
}

void MyFanIoExtraWidget::saveDataToIo(QBaseIo *io) const
{
    auto *fan = dynamic_cast<MyFanIo *>(io);
    if (!fan)
        return;
    fan->setAutoAvailable(ui->cbSpeedEnableAuto->isChecked());
    fan->setOffAvailable(ui->cbSpeedEnableOff->isChecked());
    // The cast keeps the low 8 bits, so 256 would be stored as 0.
    fan->setMaxSpeed(quint8(ui->spMaxSpeed->value()));
}
