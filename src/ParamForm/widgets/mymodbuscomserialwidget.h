#ifndef MYMODBUSCOMSERIALWIDGET_H
#define MYMODBUSCOMSERIALWIDGET_H

#include "mybasemodbuscomwidget.h"

namespace Ui {
class MyModbusComSerialWidget;
}

// Serial line settings (baud rate, data bits, parity, stop bits) and the
// slave address of a device on a Modbus interface's line.
class MyModbusComSerialWidget : public MyBaseModbusComWidget
{
    Q_OBJECT
public:
    explicit MyModbusComSerialWidget(QWidget *parent = nullptr);
    ~MyModbusComSerialWidget() override;

    void setSlaveId(const quint8 &slaveId) override;
    // Locks the line settings only: on an interface they follow the
    // interface's line, while the slave address stays the device's own.
    void setLocked(bool locked) override;
    quint8 getSlaveId() override;
    bool isFlagSet() override;
    void loadComSettings(const MyModbusComConfigItem &config) override;
    void saveComSettings(MyModbusComConfigItem *config) override;

private:
    void fillCodedCombos();

    Ui::MyModbusComSerialWidget *ui;
    // What was loaded, so that a code the boxes do not offer (9 data bits,
    // mark or space parity) is saved as it came rather than lost.
    MyModbusSlaveSerialConfigItem m_loaded;
};

#endif // MYMODBUSCOMSERIALWIDGET_H
