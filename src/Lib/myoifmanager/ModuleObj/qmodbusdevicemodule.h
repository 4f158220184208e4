#ifndef QMODBUSDEVICEMODULE_H
#define QMODBUSDEVICEMODULE_H

#include "ModuleObj/qbasemodule.h"

// Base of the older Modbus devices, under an OVOXAL01 interface: the device's
// Modbus address (at most 63), its kind and its interface module (set by the
// installation-file reader, not owned).
class QModBusDeviceModule : public QBaseModule
{
public:
    static constexpr quint8 kMaxAddress = 63;

    bool setModBusAdr(quint8 address);
    quint8 getModBusAdr() const { return m_address; }
    int getDeviceKind() const { return m_deviceKind; }
    QBaseModule *getInterfaceModule() const { return m_interface; }
    void setInterfaceModule(QBaseModule *module) { m_interface = module; }

    int getIoCount() const override { return 0; }
    int getIoCountOfKind(const quint32 &) const override { return 0; }
    QBaseIo *getIo(int) const override { return nullptr; }
    QBaseIo *getIoOfKind(const quint32 &, int) const override { return nullptr; }

protected:
    QModBusDeviceModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}
    QModBusDeviceModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version)) {}
    void setDeviceKind(int kind) { m_deviceKind = kind; }

private:
    int m_deviceKind = 0;
    quint8 m_address = 0;
    QBaseModule *m_interface = nullptr;

protected:
    ~QModBusDeviceModule() override = default;
};

#endif // QMODBUSDEVICEMODULE_H
