#ifndef MYJSONMODBUSREG_H
#define MYJSONMODBUSREG_H

#include <QDebug>
#include <QPair>
#include <QString>

// One Modbus register (or run of registers) as a device description states
// it: a simulation register of the header or a register a device script
// reads or writes.
class MyJsonModbusReg
{
public:
    enum RegType : qint32 {
        RegNone = 0,
        RegHolding = 1,
        RegInput = 2,
        RegCoil = 3,
        RegDiscrete = 4,
        RegExtension = 5
    };
    enum Format : quint8 {
        Format1Bit = 0,
        FormatS16 = 1,
        FormatS32_4321 = 2,
        FormatS32_2143 = 3,
        FormatF32 = 4,
        FormatRaw = 5
    };
    enum Access : quint8 { AccessReadWrite = 0, AccessReadOnly = 1, AccessWriteOnly = 2 };

    QString name;
    QString description;
    qint32 type = RegNone;
    quint16 address = 0;
    QPair<quint16, quint16> range = qMakePair(quint16(0), quint16(65535));
    quint16 value = 0;
    quint8 format = FormatS16;
    quint8 access = AccessReadWrite;
    quint16 nbrItem = 1;
};

QDebug operator<<(QDebug debug, const MyJsonModbusReg &reg);

#endif // MYJSONMODBUSREG_H
