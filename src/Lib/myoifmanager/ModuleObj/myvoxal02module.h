#ifndef MYVOXAL02MODULE_H
#define MYVOXAL02MODULE_H

#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamvoxal02module.h"

class MyBaseModbusModule;

// The OVOXAL02 bus module of a serial Modbus line. Its Modbus devices are its
// children; it has no IOs and hands its serial settings down to them.
class MyVoxAl02Module : public QBaseModule
{
public:
    static constexpr int kMaxDevices = 64;
    static constexpr int kMaxModbusRegisters = 96;

    MyVoxAl02Module(const TModule *record, const QTextCodec *codec);
    MyVoxAl02Module(quint32 serial, QVersionNumber version);

    void setParam(const MyParamVoxAl02Module &param);
    const MyParamVoxAl02Module &getParam() const { return m_param; }
    MyParamVoxAl02Module &getParam() { return m_param; }
    // The child with that slave id, children taken by ascending serial.
    MyBaseModbusModule *findModuleBySlaveId(quint16 slaveId) const;

    static QString getStaticIcon() { return QStringLiteral(":/Icons/ModBus3Ico"); }
    static int getMaxModbusRegisters() { return kMaxModbusRegisters; }

    QString getNodeIcon() const override { return getStaticIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 0; }
    int getIoCountOfKind(const quint32 &) const override { return 0; }
    int getMaxDynamicIo() const override { return kMaxDevices; }
    QBaseIo *getIo(int) const override { return nullptr; }
    QBaseIo *getIoOfKind(const quint32 &, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo *) const override { return -1; }
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

private:
    MyParamVoxAl02Module m_param;

protected:
    ~MyVoxAl02Module() override = default;
};

#endif // MYVOXAL02MODULE_H
