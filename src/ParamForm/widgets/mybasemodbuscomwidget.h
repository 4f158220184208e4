#ifndef MYBASEMODBUSCOMWIDGET_H
#define MYBASEMODBUSCOMWIDGET_H

#include <QWidget>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"

// How one Modbus slave device is reached, with its slave address: the
// device dialog and the live test hold the serial or the TCP form through
// this base and read the values back when their own OK is accepted; the
// widget itself never writes to the model.
class MyBaseModbusComWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MyBaseModbusComWidget(QWidget *parent = nullptr) : QWidget(parent) {}
    ~MyBaseModbusComWidget() override = default;

    virtual void setSlaveId(const quint8 &slaveId) = 0;
    virtual void setLocked(bool locked) = 0;
    virtual quint8 getSlaveId() = 0;
    virtual bool isFlagSet() = 0;
    virtual void loadComSettings(const MyModbusComConfigItem &config) = 0;
    virtual void saveComSettings(MyModbusComConfigItem *config) = 0;
};

#endif // MYBASEMODBUSCOMWIDGET_H
