#ifndef MYANALOGINIOEXTRAWIDGET_H
#define MYANALOGINIOEXTRAWIDGET_H

#include "mybaseioextrawidget.h"

namespace Ui {
class MyAnalogInIoExtraWidget;
}

// Limits, unit and colour scale of an analog input: the scale only means
// something when the limits span a range.
class MyAnalogInIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT
public:
    MyAnalogInIoExtraWidget(QWidget *parent, const QBaseIo *io);
    ~MyAnalogInIoExtraWidget() override;

    bool hasIssues() const override { return false; }
    void saveDataToIo(QBaseIo *io) const override;
    void loadDataFromIo(const QBaseIo *io) override;

private slots:
    void cb_sbMin_valueChanged(double value);
    void cb_sbMax_valueChanged(double value);
    void cb_sbLow_valueChanged(double value);
    void cb_sbHigh_valueChanged(double value);
    void cb_cbLow_currentIndexChanged(int index);
    void cb_cbMiddle_currentIndexChanged(int index);
    void cb_cbHigh_currentIndexChanged(int index);

private:
    bool hasLimits() const;
    void applyMiddleRule(double low, double high);

    Ui::MyAnalogInIoExtraWidget *ui;
};

#endif // MYANALOGINIOEXTRAWIDGET_H
