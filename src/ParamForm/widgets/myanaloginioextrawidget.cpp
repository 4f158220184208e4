/*
 * Edits the limits, unit and three-band colour scale of an analog input, with a live preview of
 * the bands. The two limits bound the low and high thresholds, and the thresholds bound each
 * other: a slot that reacts to one spin box resets the ranges of its neighbours, which may clamp
 * them and fire their slots in turn. loadDataFromIo fills the controls and so sets off the same
 * chain. The IO is written in saveDataToIo alone.
 */
#include "myanaloginioextrawidget.h"
#include "ui_myanaloginioextrawidget.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "IoObj/myanaloginputio.h"
#include "myscalerangecombos.h"

namespace {

// values closer than this are the same value on the scale
bool differ(double a, double b)
{
    return std::fabs(a - b) >= 0.001;
}

} // namespace

MyAnalogInIoExtraWidget::MyAnalogInIoExtraWidget(QWidget *parent, const QBaseIo *io)
    : MyBaseIoExtraWidget(parent), ui(new Ui::MyAnalogInIoExtraWidget)
{
    ui->setupUi(this);
    using Spin = QDoubleSpinBox;
    using Combo = QComboBox;
    connect(ui->sbMin, QOverload<double>::of(&Spin::valueChanged), this, &MyAnalogInIoExtraWidget::cb_sbMin_valueChanged);
    connect(ui->sbMax, QOverload<double>::of(&Spin::valueChanged), this, &MyAnalogInIoExtraWidget::cb_sbMax_valueChanged);
    connect(ui->sbLow, QOverload<double>::of(&Spin::valueChanged), this, &MyAnalogInIoExtraWidget::cb_sbLow_valueChanged);
    connect(ui->sbHigh, QOverload<double>::of(&Spin::valueChanged), this,
            &MyAnalogInIoExtraWidget::cb_sbHigh_valueChanged);
    connect(ui->cbLow, QOverload<int>::of(&Combo::currentIndexChanged), this,
            &MyAnalogInIoExtraWidget::cb_cbLow_currentIndexChanged);
    connect(ui->cbMiddle, QOverload<int>::of(&Combo::currentIndexChanged), this,
            &MyAnalogInIoExtraWidget::cb_cbMiddle_currentIndexChanged);
    connect(ui->cbHigh, QOverload<int>::of(&Combo::currentIndexChanged), this,
            &MyAnalogInIoExtraWidget::cb_cbHigh_currentIndexChanged);
    // The limits are saved as float, so the spin boxes accept the whole float range. The lower end
    // is -max because numeric_limits<float>::min() is the smallest positive normal value, not the
    // most negative one.
    const double floatMax = double(std::numeric_limits<float>::max());
    for (QDoubleSpinBox *limit : {ui->sbMin, ui->sbMax})
        limit->setRange(-floatMax, floatMax);
    ui->sbLow->setRange(ui->sbMin->value(), ui->sbHigh->value());
    ui->sbHigh->setRange(ui->sbLow->value(), ui->sbMax->value());
    for (QComboBox *combo : {ui->cbLow, ui->cbMiddle, ui->cbHigh})
        MyScaleRangeCombos::fill(combo, "MyAnalogInIoExtraWidget");
    // Setting a range emits nothing when the value stays the same, so both slots are called by
    // hand to give the preview and the middle combo a first state. This also covers a null io, for
    // which loading returns at once.
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
    loadDataFromIo(io);
    ui->grpScale->setEnabled(hasLimits());
}

MyAnalogInIoExtraWidget::~MyAnalogInIoExtraWidget()
{
    delete ui;
}

// Limits of 0 and 100 span a range; 4 and 4, or 4 and 4.0005, count as no limits, and the scale
// group is then disabled.
bool MyAnalogInIoExtraWidget::hasLimits() const
{
    return differ(ui->sbMax->value(), ui->sbMin->value());
}

// The middle band lies between the two thresholds, so without a gap it has no width: its combo is
// disabled and set to none. When a gap opens again the combo is enabled but still shows none, as
// the earlier choice is not kept.
void MyAnalogInIoExtraWidget::applyMiddleRule(double low, double high)
{
    const bool span = differ(low, high);
    ui->cbMiddle->setEnabled(span);
    if (!span)
        MyScaleRangeCombos::select(ui->cbMiddle, MyOvEnum::ScaleRangeNone);
}

void MyAnalogInIoExtraWidget::cb_sbMin_valueChanged(double value)
{
    // With low at 20, raising the minimum to 30 lifts low to 30, and its slot raises the minimum
    // of high as well.
    ui->sbLow->setMinimum(value);
    // If low is already above the new limit, low is the tighter bound: a minimum of 10 with low at
    // 20 gives high a minimum of 20.
    ui->sbHigh->setMinimum(std::max(value, ui->sbLow->value()));
    ui->grpScale->setEnabled(hasLimits());
}

// Mirror of the minimum: with low at 20 and high at 80, lowering the maximum to 50 caps low at 50
// and pulls high down to 50.
void MyAnalogInIoExtraWidget::cb_sbMax_valueChanged(double value)
{
    ui->sbLow->setMaximum(std::min(value, ui->sbHigh->value()));
    ui->sbHigh->setMaximum(value);
    ui->grpScale->setEnabled(hasLimits());
}

void MyAnalogInIoExtraWidget::cb_sbLow_valueChanged(double value)
{
    ui->sbHigh->setMinimum(value);
    applyMiddleRule(value, ui->sbHigh->value());
    // The preview takes the unit as it stands at this call, so a new unit text reaches it with the
    // next threshold update.
    ui->widRangePreview->setLowValue(float(value), ui->sbLow->decimals(), ui->leUnit->text());
}

void MyAnalogInIoExtraWidget::cb_sbHigh_valueChanged(double value)
{
    ui->sbLow->setMaximum(value);
    applyMiddleRule(ui->sbLow->value(), value);
    ui->widRangePreview->setHighValue(float(value), ui->sbHigh->decimals(), ui->leUnit->text());
}

// The low band has its own colour mapping; the middle and high bands share upperBandColor.
void MyAnalogInIoExtraWidget::cb_cbLow_currentIndexChanged(int index)
{
    ui->widRangePreview->setLowColor(MyScaleRangeCombos::lowBandColor(MyScaleRangeCombos::kindAt(ui->cbLow, index)));
}

void MyAnalogInIoExtraWidget::cb_cbMiddle_currentIndexChanged(int index)
{
    ui->widRangePreview->setMiddleColor(
        MyScaleRangeCombos::upperBandColor(MyScaleRangeCombos::kindAt(ui->cbMiddle, index)));
}

void MyAnalogInIoExtraWidget::cb_cbHigh_currentIndexChanged(int index)
{
    ui->widRangePreview->setHighColor(MyScaleRangeCombos::upperBandColor(MyScaleRangeCombos::kindAt(ui->cbHigh, index)));
}

void MyAnalogInIoExtraWidget::loadDataFromIo(const QBaseIo *io)
{
    if (!io)
        return;
    // An IO of another type is logged and leaves the controls as they were; a null one is ignored
    // without a log.
    const auto *analog = dynamic_cast<const MyAnalogInputIo *>(io);
    if (!analog) {
        qCritical() << "Given IO is not a MyAnalogInputIo" << io->getName() << int(io->getTypeIo());
        return;
    }
    ui->sbMin->setValue(double(analog->getMinimum()));
    ui->sbMax->setValue(double(analog->getMaximum()));
    ui->leUnit->setText(analog->getUnit());
    ui->sbLow->setValue(double(analog->getScaleLow()));
    MyScaleRangeCombos::select(ui->cbLow, analog->getLowRangeType());
    MyScaleRangeCombos::select(ui->cbMiddle, analog->getMiddleRangeType());
    ui->sbHigh->setValue(double(analog->getScaleHigh()));
    MyScaleRangeCombos::select(ui->cbHigh, analog->getHighRangeType());
    // setValue is silent when the value does not change, so these calls make sure the preview gets
    // the loaded unit and the middle rule is applied even if both thresholds stayed the same.
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
}

// Without a span between the limits all three band kinds are stored as none, whatever the combos
// show, while limits, unit and thresholds are still written. A null IO or one of another type is
// skipped.
void MyAnalogInIoExtraWidget::saveDataToIo(QBaseIo *io) const
{
    auto *analog = dynamic_cast<MyAnalogInputIo *>(io);
    if (!analog)
        return;
    const bool limits = hasLimits();
    const auto kind = [limits](const QComboBox *combo) {
        return limits ? MyScaleRangeCombos::currentKind(combo) : MyOvEnum::ScaleRangeNone;
    };
    analog->setMinimum(float(ui->sbMin->value()));
    analog->setMaximum(float(ui->sbMax->value()));
    analog->setUnit(ui->leUnit->text());
    analog->setScreenScale(float(ui->sbLow->value()), float(ui->sbHigh->value()), kind(ui->cbLow), kind(ui->cbMiddle),
                           kind(ui->cbHigh));
}
