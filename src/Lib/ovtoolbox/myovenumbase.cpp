/*
 * Range checks for raw numbers that stand for enumeration values.
 */
#include "myovenumbase.h"

MyOvEnumBase::EnumThirdPartySensorRegisterType
MyOvEnumBase::validateThirdPartySensorRegisterType(quint32 raw, bool *ok)
{
    const bool valid = raw <= quint32(RegisterAllButAutoTx);
    // With a null ok, a rejected value looks like an accepted 0.
    if (ok)
        *ok = valid;
    return valid ? EnumThirdPartySensorRegisterType(raw) : RegisterUnknown;
}

bool MyOvEnumBase::isModbusIoTypeAccepted(qint32 ioType)
{
    return ioType >= 0 && ioType <= 57 && ioType != 43 && ioType != 47 && ioType != 48;
}
