#ifndef MYJSONMODBUSDEVTOOVMODULE_H
#define MYJSONMODBUSDEVTOOVMODULE_H

#include <QList>
#include <QString>

#include "IoObj/qbaseiodefs.h"
#include "devices/myjsonmodbusdevairco.h"
#include "devices/myjsonmodbusdevgen.h"
#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "myovenumbase.h"
#include "thirdpartydevice/myluamodbusitem.h"

class MyAircoModbusModule;
class MyGenModbusModule;
class QBaseIo;

// Turns a device description into a Modbus device module of the
// installation: name, slave id, link settings and IOs with one Lua item per
// register role the description gives registers for. Only the result and
// log lines report what failed; the import shows its own message.
class MyJsonModbusDevToOvModule
{
public:
    typedef MyOvEnumBase::EnumThirdPartySensorRegisterType RegisterKind;
    // The IO numbers of a module are one byte.
    static constexpr int kMaxIoCount = 256;

    // `module` points to the module to fill, or to null to have one made;
    // a module made here is deleted again on failure (and the pointer
    // cleared), a given one stays with the caller as far as it was filled.
    static bool jsonDevAircoToAircoModbusModule(const MyJsonModbusDevAirco &dev, MyAircoModbusModule **module);
    static bool jsonDevGenToGenModbusModule(const MyJsonModbusDevGen &dev, MyGenModbusModule **module);

    static MyModbusComConfigItem toComConfigItem(const MyJsonModbusComCfg &cfg, bool &ok);
    static bool createLuaItems(const MyJsonModbusDev &dev, const QBaseIoDefs::TypeIo &ioType, const int &number,
                               const QList<RegisterKind> &kinds, QList<MyLuaModbusItem> &items, QString &error);
    static MyModbusRegItem toRegItem(const MyJsonModbusReg &reg);
};

#endif // MYJSONMODBUSDEVTOOVMODULE_H
