#ifndef MYMODBUSLUAENUMS_H
#define MYMODBUSLUAENUMS_H

#include <QObject>

// The access and content format of a register a device script may use; the
// numbering is that of the stored register records, so values pass between
// the two unchanged.
namespace MyModbusLuaEnums {
Q_NAMESPACE

enum RegisterAccess : quint8 {
    RegisterAccessNormal = 0,
    RegisterAccessReadOnly = 1,
    RegisterAccessWriteOnly = 2
};
Q_ENUM_NS(RegisterAccess)

enum DataFormat : quint8 {
    DataFormatBit = 0,
    DataFormat16Bits = 1,
    DataFormat32Bits4321 = 2,
    DataFormat32Bits2143 = 3,
    DataFormat32BitsFloatIeee = 4,
    DataFormatRaw = 5
};
Q_ENUM_NS(DataFormat)

} // namespace MyModbusLuaEnums

#endif // MYMODBUSLUAENUMS_H
