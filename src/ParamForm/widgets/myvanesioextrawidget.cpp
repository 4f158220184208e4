#include "myvanesioextrawidget.h"
#include "ui_myvanesioextrawidget.h"

#include <QDebug>

#include "IoObj/myswingio.h"

MyVanesIoExtraWidget::MyVanesIoExtraWidget(QWidget *parent, const QBaseIo *io)
    : MyBaseIoExtraWidget(parent), ui(new Ui::MyVanesIoExtraWidget)
{
    ui->setupUi(this);
    loadDataFromIo(io);
}

MyVanesIoExtraWidget::~MyVanesIoExtraWidget()
{
    delete ui;
}

void MyVanesIoExtraWidget::loadDataFromIo(const QBaseIo *io)
{
    if (!io)
        return;
    const auto *vanes = dynamic_cast<const MySwingIo *>(io);
    if (!vanes) {
        qCritical() << "Given IO is not a MySwingIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    ui->cbVanesEnableAuto->setChecked(vanes->isAutoAvailable());
    ui->cbVanesEnableOff->setChecked(vanes->isFrozenAvailable());
    ui->cbVanesEnableSwing->setChecked(vanes->isSwingAvailable());
    ui->spMaxPos->setValue(vanes->getPositionCount());
}

void MyVanesIoExtraWidget::saveDataToIo(QBaseIo *io) const
{
    if (!io)
        return;
    auto *vanes = dynamic_cast<MySwingIo *>(io);
    if (!vanes) {
        qCritical() << "Given IO is not a MyVanesIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    vanes->setAutoAvailable(ui->cbVanesEnableAuto->isChecked());
    vanes->setFrozenAvailable(ui->cbVanesEnableOff->isChecked());
    vanes->setSwingAvailable(ui->cbVanesEnableSwing->isChecked());
    vanes->setPositionCount(quint8(ui->spMaxPos->value()));
}
