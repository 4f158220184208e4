#include "devices/myjsonmodbusreg.h"

QDebug operator<<(QDebug debug, const MyJsonModbusReg &reg)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(Name:" << reg.name << ", Type:" << reg.type << ", Addr.:" << reg.address
                              << ", Desc.:" << reg.description << ", Value:" << reg.value
                              << ", Range:" << reg.range << ")";
    return debug;
}
