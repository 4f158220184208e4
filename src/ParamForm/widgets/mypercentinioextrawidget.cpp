/*
 * Edits the screen scale of a percent input: two limits and a range kind for each of the low,
 * middle and high bands, with a live preview. Every change of a control runs through a slot that
 * updates the preview, and the limit slots also keep low from passing high. The constructor loads
 * the IO, which then stays untouched until saveDataToIo is called.
 */
#include "mypercentinioextrawidget.h"
#include "ui_mypercentinioextrawidget.h"

#include <QDebug>

#include "IoObj/mypercentinputio.h"
#include "myscalerangecombos.h"

MyPercentInIoExtraWidget::MyPercentInIoExtraWidget(QWidget *parent, const QBaseIo *io)
    : MyBaseIoExtraWidget(parent), ui(new Ui::MyPercentInIoExtraWidget)
{
    ui->setupUi(this);
    connect(ui->sbLow, QOverload<int>::of(&QSpinBox::valueChanged), this, &MyPercentInIoExtraWidget::cb_sbLow_valueChanged);
    connect(ui->sbHigh, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MyPercentInIoExtraWidget::cb_sbHigh_valueChanged);
    connect(ui->cbLow, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyPercentInIoExtraWidget::cb_cbLow_currentIndexChanged);
    connect(ui->cbMiddle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyPercentInIoExtraWidget::cb_cbMiddle_currentIndexChanged);
    connect(ui->cbHigh, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyPercentInIoExtraWidget::cb_cbHigh_currentIndexChanged);
    ui->sbLow->setMaximum(ui->sbHigh->value());
    ui->sbHigh->setMinimum(ui->sbLow->value());
    for (QComboBox *combo : {ui->cbLow, ui->cbMiddle, ui->cbHigh})
        MyScaleRangeCombos::fill(combo, "MyPercentInIoExtraWidget");
    // The values set by setupUi came before the connections, so the slots are run by hand. The
    // combos must be filled by then, because equal limits select an entry in the middle one.
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
    loadDataFromIo(io);
}

MyPercentInIoExtraWidget::~MyPercentInIoExtraWidget()
{
    delete ui;
}

void MyPercentInIoExtraWidget::applyMiddleRule(int low, int high)
{
    // With equal limits, say 40 and 40, there is no band between them, so its kind falls back to
    // none. The earlier choice does not come back when the limits move apart again.
    ui->cbMiddle->setEnabled(low != high);
    if (low == high)
        MyScaleRangeCombos::select(ui->cbMiddle, MyOvEnum::ScaleRangeNone);
}

void MyPercentInIoExtraWidget::cb_sbLow_valueChanged(int value)
{
    // Each limit bounds the other: with low at 30, high cannot go under 30.
    ui->sbHigh->setMinimum(value);
    applyMiddleRule(value, ui->sbHigh->value());
    ui->widRangePreview->setLowValue(float(value), 0, QStringLiteral("%"));
}

void MyPercentInIoExtraWidget::cb_sbHigh_valueChanged(int value)
{
    ui->sbLow->setMaximum(value);
    applyMiddleRule(ui->sbLow->value(), value);
    ui->widRangePreview->setHighValue(float(value), 0, QStringLiteral("%"));
}

void MyPercentInIoExtraWidget::cb_cbLow_currentIndexChanged(int index)
{
    ui->widRangePreview->setLowColor(MyScaleRangeCombos::lowBandColor(MyScaleRangeCombos::kindAt(ui->cbLow, index)));
}

void MyPercentInIoExtraWidget::cb_cbMiddle_currentIndexChanged(int index)
{
    ui->widRangePreview->setMiddleColor(
        MyScaleRangeCombos::upperBandColor(MyScaleRangeCombos::kindAt(ui->cbMiddle, index)));
}

void MyPercentInIoExtraWidget::cb_cbHigh_currentIndexChanged(int index)
{
    ui->widRangePreview->setHighColor(MyScaleRangeCombos::upperBandColor(MyScaleRangeCombos::kindAt(ui->cbHigh, index)));
}

void MyPercentInIoExtraWidget::loadDataFromIo(const QBaseIo *io)
{
    if (!io)
        return;
    const auto *percent = dynamic_cast<const MyPercentInputIo *>(io);
    if (!percent) {
        qCritical() << "Given IO is not a MyPercentInputIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    ui->sbLow->setValue(percent->getScaleLow());
    MyScaleRangeCombos::select(ui->cbLow, percent->getLowRangeType());
    // This must follow the low value: a low equal to the high still on show resets the middle
    // combo.
    MyScaleRangeCombos::select(ui->cbMiddle, percent->getMiddleRangeType());
    ui->sbHigh->setValue(percent->getScaleHigh());
    MyScaleRangeCombos::select(ui->cbHigh, percent->getHighRangeType());
    // A spin box sends no signal when it is given the number it already holds. Running both slots
    // here applies the middle rule to the kind just loaded, even if neither limit changed.
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
}

void MyPercentInIoExtraWidget::saveDataToIo(QBaseIo *io) const
{
    // A null IO and one of another type both give null here, and nothing is written.
    auto *percent = dynamic_cast<MyPercentInputIo *>(io);
    if (!percent)
        return;
    // The casts keep eight bits, so the limits must stay within 0 to 255; 300 would be stored as
    // 44.
    percent->setScreenScale(quint8(ui->sbLow->value()), quint8(ui->sbHigh->value()),
                            MyScaleRangeCombos::currentKind(ui->cbLow), MyScaleRangeCombos::currentKind(ui->cbMiddle),
                            MyScaleRangeCombos::currentKind(ui->cbHigh));
}
