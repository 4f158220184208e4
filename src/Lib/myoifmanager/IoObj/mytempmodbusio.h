#ifndef MYTEMPMODBUSIO_H
#define MYTEMPMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qtempio.h"

// The temperature IO of a Modbus device: keeps the set-point limits and step
// the device accepts and holds the sensor's own limits within them.
class MyTempModbusIo : public QTempIo, public MyBaseModbusIo
{
public:
    MyTempModbusIo(QBaseModule *parent, quint8 ioIndex);

    void setFlag(bool on) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<Kind> getDataKinds() const override;
    bool isDataReadable(const Kind &kind) const override;
    bool isDataWritable(const Kind &kind) const override;
    void getModbusConfig() override;

    // A step ≤ 0 or not finite is refused with a warning: it would divide by
    // zero and save NaN. False when refused.
    bool setDeviceIncrement(double step);
    double getDeviceIncrement() const { return m_deviceIncrement; }
    void setDeviceMinHeatSetPoint(double value);
    void setDeviceMaxHeatSetPoint(double value);
    void setDeviceMinCoolSetPoint(double value);
    void setDeviceMaxCoolSetPoint(double value);
    double getDeviceMinHeatSetPoint() const { return m_deviceMinHeatSetPoint; }
    double getDeviceMaxHeatSetPoint() const { return m_deviceMaxHeatSetPoint; }
    double getDeviceMinCoolSetPoint() const { return m_deviceMinCoolSetPoint; }
    double getDeviceMaxCoolSetPoint() const { return m_deviceMaxCoolSetPoint; }

    double getMinHeatSetPointLimit() const;
    double getMaxHeatSetPointLimit() const;
    double getMinCoolSetPointLimit() const;
    double getMaxCoolSetPointLimit() const;

    static double roundToIncrement(const double &value, const double &step);
    bool getCurrentSetPoint(double *out) const;
    bool isDeviceLimitsValid() const;
    bool isTempInProfileValid() const;

private:
    void addMissingItem(Kind kind);

    double m_deviceIncrement = 0.5;
    double m_deviceMinHeatSetPoint = 10.0;
    double m_deviceMaxHeatSetPoint = 40.0;
    double m_deviceMinCoolSetPoint = 10.0;
    double m_deviceMaxCoolSetPoint = 40.0;

protected:
    ~MyTempModbusIo() override = default;
};

#endif // MYTEMPMODBUSIO_H
