#ifndef MYBASEMODBUSMODULE_H
#define MYBASEMODBUSMODULE_H

#include <QHash>
#include <QList>

#include "ModuleObj/mybasevirtualmodule.h"
#include "status/mystatusdata.h"
#include "ParamObj/myparambasemodbusmodule.h"
#include "thirdpartydevice/myluamodbusitem.h"

class MyBaseModbusIo;

// Base of the Modbus slave devices under a Modbus interface module: owns the
// device's parameter record (slave id, how it is reached) and reaches the
// register items of its Modbus IOs. The IOs are the base's dynamic IOs.
class MyBaseModbusModule : public MyBaseVirtualModule
{
public:

    void setSlaveId(quint16 id);
    quint16 getSlaveId() const;
    void setParam(const MyParamBaseModbusModule &param);
    MyParamBaseModbusModule *getModbusParam() { return m_param; }
    const MyParamBaseModbusModule *getModbusParam() const { return m_param; }

    QList<MyLuaModbusItem> getLuaModbusItemList() const;
    // Lua items of the Modbus devices of the list, the left-out one skipped:
    // what they take of an interface's register budget.
    static int countModbusRegisters(const QList<QBaseModule *> &modules, const MyBaseModbusModule *leftOut);
    QHash<QBaseIo *, MyLuaModbusItem *> getLuaModbusItemsOfType(MyOvEnumBase::EnumThirdPartySensorRegisterType type) const;
    MyLuaModbusItem *getLuaModbusItemRef(const quint32 &kind, const int &index,
                                         MyOvEnumBase::EnumThirdPartySensorRegisterType type);
    MyLuaModbusItem getLuaModbusItem(const quint32 &kind, const int &index,
                                     MyOvEnumBase::EnumThirdPartySensorRegisterType type) const;

    // IO lookups over the dynamic IOs, in ascending type then addition order
    int getIoCount() const override { return getDynamicIoCount(); }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return isStm32Updatable(); }
    // The status frame of both device classes: each entry goes to the IO its
    // key names (IO kind of the status); an entry that changed its IO is
    // reported. A value an IO cannot take skips that entry only.
    MyStatusData updateStatus(MyStatusData status) override;
    bool isStm32Updatable() const override { return false; }

    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

protected:
    MyBaseModbusModule(const TModule *record, const QTextCodec *codec);
    MyBaseModbusModule(quint32 serial, QVersionNumber version);

    // The settings both device classes make: type code, scan exclusion and
    // a parameter record with its defaults.
    void setUpDevice(QBaseModuleDefs::ModuleType type);
    static MyBaseModbusIo *modbusIo(QBaseIo *io);
    // The low 8 bits of an index above 255 or already in use would clash with
    // another IO: null and a log line for those.
    bool isFreeIoIndex(const quint16 &index) const;
    // The Modbus IO class of an IO type (1, 8, 13, 24, 54, 55, 56, 57), added
    // to the dynamic IOs; null for another type or an index not free.
    QBaseIo *createModbusIo(const quint32 &type, const quint16 &index);
    // True when the value changed the IO; the class's own IO types.
    virtual bool applyStatusValue(QBaseIo *io, const QVariant &value) = 0;
    // Values shared by the device classes.
    bool applyTemperatureValue(QBaseIo *io, const QVariant &value);
    bool applyFanOrVanesValue(QBaseIo *io, const QVariant &value);
    bool applyDeviceStatusValue(QBaseIo *io, const QVariant &value);
    // Status entries of the sensors, of the fans then the vanes, and of the
    // device statuses, keyed by IO index.
    void appendTemperatureStatus(MyStatusData::ValueList &values) const;
    void appendFanAndVanesStatus(MyStatusData::ValueList &values) const;
    void appendDeviceStatus(MyStatusData::ValueList &values) const;
    // Answer of getStatusData: kind 0 and the serial, or the default one.
    MyStatusData statusAnswer(const MyStatusData::ValueList &values) const;

    MyParamBaseModbusModule *m_param = nullptr;

    ~MyBaseModbusModule() override;
};

#endif // MYBASEMODBUSMODULE_H
