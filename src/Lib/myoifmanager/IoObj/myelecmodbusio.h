#ifndef MYELECMODBUSIO_H
#define MYELECMODBUSIO_H

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qelecio.h"

// The energy IO of a Modbus energy meter: 27 read-only measures, kinds 7 to
// 33, each tied to one update flag of the energy IO.
class MyElecModbusIo : public QElecIo, public MyBaseModbusIo
{
public:
    MyElecModbusIo(QBaseModule *parent, quint8 ioIndex);

    static MyElecIoStatus::UpdateElecType getUpdateElecTypeOfKind(const Kind &kind);
    static Kind getKindOfUpdateElecType(const MyElecIoStatus::UpdateElecType &flag);
    // the flags of the measures that have a register item
    MyElecIoStatus::UpdateElecTypes getUpdateFlagsOfRegisters() const;

    MY_MODBUS_IO_OVERRIDES

protected:
    ~MyElecModbusIo() override = default;
};

#endif // MYELECMODBUSIO_H
