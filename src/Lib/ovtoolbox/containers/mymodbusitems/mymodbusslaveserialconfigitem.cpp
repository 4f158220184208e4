#include "containers/mymodbusitems/mymodbusslaveserialconfigitem.h"

#include <QDebug>

MyModbusSlaveSerialConfigItem::MyModbusSlaveSerialConfigItem()
{
    registerMetaTypes();
}

void MyModbusSlaveSerialConfigItem::registerMetaTypes()
{
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusSlaveSerialConfigItem, kMinStreamBytes>(
            "MyModbusSlaveSerialConfigItem");
        // the codes travel alone as item data of the dialogs' combos
        qRegisterMetaType<MyModbusSlaveSerialConfigItem::DataBits>("MyModbusSlaveSerialConfigItem::DataBits");
        qRegisterMetaType<MyModbusSlaveSerialConfigItem::StopBits>("MyModbusSlaveSerialConfigItem::StopBits");
        qRegisterMetaType<MyModbusSlaveSerialConfigItem::ParityBits>("MyModbusSlaveSerialConfigItem::ParityBits");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusSlaveSerialConfigItem::setBaudrate(const int &baudrate)
{
    m_baudrate = baudrate;
}

void MyModbusSlaveSerialConfigItem::setDataBits(const quint8 &dataBits)
{
    m_dataBits = dataBits;
}

void MyModbusSlaveSerialConfigItem::setStopBits(const quint8 &stopBits)
{
    m_stopBits = stopBits;
}

void MyModbusSlaveSerialConfigItem::setParity(const quint8 &parity)
{
    m_parity = parity;
}

MyModbusSlaveSerialConfigItem::DataBits MyModbusSlaveSerialConfigItem::validateDataBits(quint8 value, bool *ok)
{
    const bool valid = value >= Data7Bits && value <= Data9Bits;
    if (ok)
        *ok = valid;
    return valid ? DataBits(value) : Data8Bits;
}

MyModbusSlaveSerialConfigItem::StopBits MyModbusSlaveSerialConfigItem::validateStopBits(quint8 value, bool *ok)
{
    const bool valid = value >= Stop1Bit && value <= Stop15Bits;
    if (ok)
        *ok = valid;
    return valid ? StopBits(value) : Stop1Bit;
}

MyModbusSlaveSerialConfigItem::ParityBits MyModbusSlaveSerialConfigItem::validateParity(quint8 value, bool *ok)
{
    const bool valid = value <= ParitySpace;
    if (ok)
        *ok = valid;
    return valid ? ParityBits(value) : ParityNone;
}

bool MyModbusSlaveSerialConfigItem::operator==(const MyModbusSlaveSerialConfigItem &other) const
{
    return m_baudrate == other.m_baudrate && m_dataBits == other.m_dataBits
        && m_parity == other.m_parity && m_stopBits == other.m_stopBits;
}

QDataStream &operator<<(QDataStream &s, const MyModbusSlaveSerialConfigItem &v)
{
    s << qint32(1) << qint32(v.m_baudrate) << v.m_dataBits << v.m_stopBits << v.m_parity;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusSlaveSerialConfigItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModbusSlaveSerialConfigItem not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 baudrate = 0;
    quint8 dataBits = 0;
    quint8 stopBits = 0;
    quint8 parity = 0;
    s >> baudrate >> dataBits >> stopBits >> parity;
    if (s.status() != QDataStream::Ok)
        return s;
    bool dataOk = false;
    bool stopOk = false;
    bool parityOk = false;
    MyModbusSlaveSerialConfigItem::validateDataBits(dataBits, &dataOk);
    MyModbusSlaveSerialConfigItem::validateStopBits(stopBits, &stopOk);
    MyModbusSlaveSerialConfigItem::validateParity(parity, &parityOk);
    if (!dataOk || !stopOk || !parityOk) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    v.m_baudrate = baudrate;
    v.m_dataBits = dataBits;
    v.m_stopBits = stopBits;
    v.m_parity = parity;
    return s;
}
