#ifndef MYMODBUSREGITEM_H
#define MYMODBUSREGITEM_H

#include <QDataStream>
#include <QMetaType>
#include <QObject>
#include <QString>

#include "containers/mymodbusitems/mymodbusmetatype.h"

// One register (or run of registers) of a Modbus device of another maker:
// its table, address, access, content format and span, a script name and a
// user description; plus the last value and Modbus error reported for it,
// which are run-time state only (neither streamed nor compared).
class MyModbusRegItem {
    Q_GADGET
public:
    enum EnumModbusRegType : qint32 {
        RegTypeNone = 0,
        RegTypeHolding = 1,
        RegTypeInput = 2,
        RegTypeCoil = 3,
        RegTypeDiscreteInput = 4,
        // one further item of a register that spans several items
        RegTypeExtension = 255
    };
    Q_ENUM(EnumModbusRegType)

    enum RegisterAccess : quint8 {
        RegAccessReadWrite = 0,
        RegAccessReadOnly = 1,
        RegAccessWriteOnly = 2
    };

    enum DataFormat : quint8 {
        FormatBits = 0,
        Format16Bits = 1,
        Format32Bits4321 = 2,
        Format32Bits2143 = 3,
        FormatFloat32 = 4,
        FormatRaw = 5
    };

    // Exception codes of the Modbus application protocol, then the interface
    // module's own codes.
    enum ModBusError : quint8 {
        MbNoError = 0,
        MbIllegalFunction = 1,
        MbIllegalDataAddress = 2,
        MbIllegalDataValue = 3,
        MbServerDeviceFailure = 4,
        MbAcknowledge = 5,
        MbServerDeviceBusy = 6,
        MbMemoryParityError = 8,
        MbGatewayPathUnavailable = 10,
        MbGatewayTargetFailed = 11,
        MbNoReply = 224,
        MbOutOfRegs = 225,
        MbBuildFrameError = 226
    };

    MyModbusRegItem();

    void setRegisterName(const QString &name);
    void setAddress(const quint16 &address);
    void setUserDescription(const QString &description);
    void setRegisterType(const EnumModbusRegType &type);
    void setRegisterAccess(const RegisterAccess &access);
    void setDataFormat(const DataFormat &format);
    void setNbrItem(const quint16 &nbrItem);
    void setValue(const quint16 &value);
    void setValueValid(bool valid);
    void setModbusError(const ModBusError &error);

    QString getRegisterName() const { return m_registerName; }
    quint16 getAddress() const { return m_address; }
    QString getUserDescription() const { return m_userDescription; }
    const EnumModbusRegType &getRegisterType() const { return m_registerType; }
    const RegisterAccess &getRegisterAccess() const { return m_access; }
    const DataFormat &getDataFormat() const { return m_dataFormat; }
    const quint16 &getNbrItem() const { return m_nbrItem; }
    bool isValueValid() const { return m_valueValid; }
    quint16 getValue() const { return m_value; }
    const ModBusError &getModbusError() const { return m_modbusError; }

    static quint16 getMaxNbrItem(const DataFormat &format);
    static QString getRegisterTypeText(const EnumModbusRegType &type);
    static QString getModbusErrorText(const ModBusError &error);

    static EnumModbusRegType validateRegisterType(quint16 raw, bool *ok);
    static RegisterAccess validateRegisterAccess(quint8 raw, bool *ok);
    static DataFormat validateDataFormat(quint8 raw, bool *ok);
    static ModBusError validateModbusError(quint8 raw, bool *ok);

    bool operator==(const MyModbusRegItem &other) const;
    bool operator!=(const MyModbusRegItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyModbusRegItem &v);
    friend QDataStream &operator>>(QDataStream &s, MyModbusRegItem &v);

    static void registerMetaTypes();

    // Smallest stream form: version, type, address, access, format, count
    // and two empty texts.
    static constexpr int kMinStreamBytes = 4 + 4 + 4 + 1 + 1 + 2 + 4 + 4;

private:
    static quint16 applyItemRule(EnumModbusRegType type, DataFormat format, quint16 requested);

    QString m_registerName;
    quint16 m_address = 0;
    QString m_userDescription;
    EnumModbusRegType m_registerType = RegTypeNone;
    RegisterAccess m_access = RegAccessReadWrite;
    DataFormat m_dataFormat = Format16Bits;
    quint16 m_nbrItem = 1;
    bool m_valueValid = false;
    quint16 m_value = 0;
    ModBusError m_modbusError = MbNoError;
};

MY_MODBUS_DECLARE_METATYPES(MyModbusRegItem)

#endif // MYMODBUSREGITEM_H
