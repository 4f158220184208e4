#ifndef MYMODBUSSLAVESERIALCONFIGITEM_H
#define MYMODBUSSLAVESERIALCONFIGITEM_H

#include <QDataStream>
#include <QObject>

#include "containers/mymodbusitems/mymodbusmetatype.h"

// Serial line settings of a Modbus device. The codes are stored as given;
// the validators say which ones the interface module knows.
class MyModbusSlaveSerialConfigItem {
    Q_GADGET
public:
    enum DataBits : quint8 { Data7Bits = 1, Data8Bits = 2, Data9Bits = 3 };
    Q_ENUM(DataBits)
    enum StopBits : quint8 { Stop1Bit = 1, Stop2Bits = 2, Stop15Bits = 3 };
    Q_ENUM(StopBits)
    enum ParityBits : quint8 { ParityNone = 0, ParityOdd = 1, ParityEven = 2, ParityMark = 3, ParitySpace = 4 };
    Q_ENUM(ParityBits)

    MyModbusSlaveSerialConfigItem();

    void setBaudrate(const int &baudrate);
    void setDataBits(const quint8 &dataBits);
    void setStopBits(const quint8 &stopBits);
    void setParity(const quint8 &parity);

    const int &getBaudrate() const { return m_baudrate; }
    const quint8 &getDataBits() const { return m_dataBits; }
    const quint8 &getStopBits() const { return m_stopBits; }
    const quint8 &getParity() const { return m_parity; }

    static DataBits validateDataBits(quint8 value, bool *ok);
    static StopBits validateStopBits(quint8 value, bool *ok);
    static ParityBits validateParity(quint8 value, bool *ok);

    bool operator==(const MyModbusSlaveSerialConfigItem &other) const;
    bool operator!=(const MyModbusSlaveSerialConfigItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusSlaveSerialConfigItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusSlaveSerialConfigItem &v);

    static void registerMetaTypes();

    static constexpr int kMinStreamBytes = 4 + 4 + 1 + 1 + 1;

private:
    int m_baudrate = 9600;
    quint8 m_dataBits = Data8Bits;
    quint8 m_stopBits = Stop1Bit;
    quint8 m_parity = ParityNone;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusSlaveSerialConfigItem)

#endif // MYMODBUSSLAVESERIALCONFIGITEM_H
