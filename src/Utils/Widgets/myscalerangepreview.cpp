/*
 * Previews a scale with a low and a high limit and a colour for each band. Both limit setters
 * write their label, store the raw value and then let updateBands decide whether the middle and
 * high parts are shown.
 */
#include "myscalerangepreview.h"

#include "ui_myscalerangepreview.h"

#include <cmath>

MyScaleRangePreview::MyScaleRangePreview(QWidget *parent)
    : QWidget(parent), m_ui(new Ui::MyScaleRangePreview)
{
    m_ui->setupUi(this);
}

MyScaleRangePreview::~MyScaleRangePreview()
{
    delete m_ui;
}

void MyScaleRangePreview::setLowValue(const float &value, const int &decimals, const QString &unit)
{
    // Rounding touches only the label: 21.456 with one decimal and the unit "%" reads "21.5%",
    // while the bands compare the full value.
    m_ui->lbLowVal->setText(QString::number(double(value), 'f', decimals) + unit);
    m_low = value;
    updateBands();
}

void MyScaleRangePreview::setHighValue(const float &value, const int &decimals, const QString &unit)
{
    m_ui->lbHighVal->setText(QString::number(double(value), 'f', decimals) + unit);
    m_high = value;
    updateBands();
}

void MyScaleRangePreview::setLowColor(const QString &color)
{
    m_ui->lbLowColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(color));
}

void MyScaleRangePreview::setMiddleColor(const QString &color)
{
    m_ui->lbMiddleColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(color));
}

void MyScaleRangePreview::setHighColor(const QString &color)
{
    m_ui->lbHighColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(color));
}

void MyScaleRangePreview::updateBands()
{
    // Limits closer than 0.001 count as one: 20 and 20.0005 leave only the low band. The absolute
    // difference makes the order of the limits irrelevant.
    const bool three = std::fabs(m_high - m_low) >= 0.001f;
    // The casts give the list a single element type, which the loop needs.
    for (QWidget *w : {static_cast<QWidget *>(m_ui->lbHighVal), static_cast<QWidget *>(m_ui->lbMiddleColor),
                       static_cast<QWidget *>(m_ui->lbPad2), static_cast<QWidget *>(m_ui->vlHigh)})
        w->setVisible(three);
}
