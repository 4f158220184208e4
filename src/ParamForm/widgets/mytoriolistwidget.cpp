#include "mytoriolistwidget.h"
#include "ui_mytoriolistwidget.h"

#include "IoObj/qbaseio.h"
#include "utils.h"

#include <QLabel>
#include <QSpinBox>

MyTorIoListWidget::MyTorIoListWidget(QWidget *parent, const QList<QBaseIo *> &relays, const QBaseIo *highlightIo, bool consumptionEditable, bool operatingTimeEnabled)
    : MyIoListWidget(parent), ui(new Ui::MyTorIoListWidget)
{
    ui->setupUi(this);
    setGrid(ui->scrollAreaOutput, ui->gridLayout);
    for (int i = 0; i < relays.size(); ++i) {
        auto *consumption = new QSpinBox(this);
        // the consumption field of the module record stops below 65535
        consumption->setRange(0, kMaxConsumption);
        m_stored << (relays.at(i) ? relays.at(i)->getConso() : 0);
        consumption->setValue(m_stored.last());
        m_edits.watch(consumption, m_stored.last());
        consumption->setEnabled(consumptionEditable);
        auto *operatingTime = new QLabel(QStringLiteral("-"), this);
        operatingTime->setEnabled(operatingTimeEnabled);
        addRow(i, relays.at(i), highlightIo, consumption, operatingTime, true);
    }
    addClosingSpacer(relays.size());
}

MyTorIoListWidget::~MyTorIoListWidget()
{
    delete ui;
}

int MyTorIoListWidget::getConsumption(int index) const
{
    const auto *spin = cellAs<QSpinBox>(index, 2);
    return spin ? m_edits.keep(spin, int(m_stored.value(index)), spin->value()) : 0;
}

void MyTorIoListWidget::setOperatingTime(int index, int minutes)
{
    if (auto *label = cellAs<QLabel>(index, 3))
        label->setText(Utils::uptimeText(quint32(qMax(0, minutes))));
}
