/*
 * Fills the inherited grid with one row per input, holding a long-push box and an inverted box,
 * and reads their states back by row index. The inputs themselves are not written here.
 */
#include "myinputiolistwidget.h"
#include "ui_myinputiolistwidget.h"

#include "IoObj/qinputio.h"
#include <QCheckBox>

MyInputIoListWidget::MyInputIoListWidget(QWidget *parent, const QList<QBaseIo *> &inputs, const QBaseIo *highlightIo, bool longPushEditable, bool invertedEditable)
    : MyIoListWidget(parent), ui(new Ui::MyInputIoListWidget)
{
    ui->setupUi(this);
    setGrid(ui->scrollAreaInput, ui->gridLayout);
    for (int i = 0; i < inputs.size(); ++i) {
        // An entry that is null or not a QInputIo still gets a row, with both boxes clear, so row
        // numbers keep matching list positions.
        const auto *input = dynamic_cast<const QInputIo *>(inputs.at(i));
        auto *longPush = new QCheckBox(this);
        longPush->setChecked(input && input->isLongPushSelected());
        longPush->setEnabled(longPushEditable);
        auto *inverted = new QCheckBox(this);
        inverted->setChecked(input && input->isInverted());
        inverted->setEnabled(invertedEditable);
        addRow(i, inputs.at(i), highlightIo, longPush, inverted, true);
    }
    addClosingSpacer(inputs.size());
}

MyInputIoListWidget::~MyInputIoListWidget()
{
    delete ui;
}

bool MyInputIoListWidget::isLongPush(int index) const
{
    // Column 2 is long push and column 3 inverted. A missing cell reads as false.
    const auto *box = cellAs<QCheckBox>(index, 2);
    return box && box->isChecked();
}

bool MyInputIoListWidget::isInverted(int index) const
{
    const auto *box = cellAs<QCheckBox>(index, 3);
    return box && box->isChecked();
}
