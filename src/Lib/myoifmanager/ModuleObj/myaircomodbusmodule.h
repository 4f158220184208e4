#ifndef MYAIRCOMODBUSMODULE_H
#define MYAIRCOMODBUSMODULE_H

#include "ModuleObj/mybasemodbusmodule.h"

// An air conditioner behind a Modbus interface: a sensor, a fan, vanes and a
// device status, all Modbus IOs.
class MyAircoModbusModule : public MyBaseModbusModule
{
    Q_DECLARE_TR_FUNCTIONS(MyAircoModbusModule)
public:
    MyAircoModbusModule(const TModule *record, const QTextCodec *codec);
    MyAircoModbusModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return QStringLiteral(":/Icons/CoolMaster"); }
    bool isIpModule() const override { return false; }
    MyStatusData getStatusData(const quint32 &kind) const override;

protected:
    QBaseIo *createDynamicIo(const quint32 &kind, const quint16 &index) override;
    void createIos();
    bool applyStatusValue(QBaseIo *io, const QVariant &value) override;

    ~MyAircoModbusModule() override;
};

#endif // MYAIRCOMODBUSMODULE_H
