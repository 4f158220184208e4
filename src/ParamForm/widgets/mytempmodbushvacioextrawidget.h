#ifndef MYTEMPMODBUSHVACIOEXTRAWIDGET_H
#define MYTEMPMODBUSHVACIOEXTRAWIDGET_H

#include "mybaseioextrawidget.h"

namespace Ui {
class MyTempModbusHvacIoExtraWidget;
}

// What the temperature side of an air conditioner offers: its set-point
// ranges, its smallest set-point step and its modes. The sensor's own
// settings are narrowed into what the device accepts.
class MyTempModbusHvacIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT
public:
    MyTempModbusHvacIoExtraWidget(QWidget *parent, const QBaseIo *io);
    ~MyTempModbusHvacIoExtraWidget() override;

    bool hasIssues() const override { return false; }
    void saveDataToIo(QBaseIo *io) const override;
    void loadDataFromIo(const QBaseIo *io) override;

private:
    Ui::MyTempModbusHvacIoExtraWidget *ui;
};

#endif // MYTEMPMODBUSHVACIOEXTRAWIDGET_H
