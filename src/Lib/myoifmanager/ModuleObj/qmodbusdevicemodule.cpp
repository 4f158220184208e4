/*
 * Stores a device address up to and including 63; 64 is logged, refused and leaves the old address
 * in place.
 */
#include "ModuleObj/qmodbusdevicemodule.h"

#include <QDebug>

bool QModBusDeviceModule::setModBusAdr(quint8 address)
{
    if (address > kMaxAddress) {
        qDebug().noquote() << "Error bad ModBus address (max 63): " << address;
        return false;
    }
    m_address = address;
    return true;
}
