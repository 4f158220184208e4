/*
 * Keeps the serial line settings of a bus module and passes them to the Modbus devices under it.
 * setParam does the hand-down, and loading goes through it too. The saved block opens with its own
 * version number, followed by the settings and then the base class part; reading has to follow the
 * same order.
 */
#include "ModuleObj/myvoxal02module.h"

#include <QDebug>
#include <algorithm>

#include "ModuleObj/mybasemodbusmodule.h"
#include "status/mystatusdata.h"

namespace {
constexpr qint32 kMyVoxAl02ModuleStreamVersion = 1;
} // namespace

MyVoxAl02Module::MyVoxAl02Module(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeOvoxal02);
    setVersionedParam(true);
}

MyVoxAl02Module::MyVoxAl02Module(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    setModuleType(QBaseModuleDefs::TypeOvoxal02);
    setVersionedParam(true);
}

void MyVoxAl02Module::setParam(const MyParamVoxAl02Module &param)
{
    m_param = param;
    const ChildHash children = getChildList();
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        // A child can be null after a load, when only its serial is known, or not be a Modbus
        // device; the cast gives null for both.
        auto *device = dynamic_cast<MyBaseModbusModule *>(it.value());
        if (device && device->getModbusParam())
            device->getModbusParam()->getComConfig().setSerialConfig(m_param.getSerialConfig());
    }
}

// Hash order is not fixed, so the serials are sorted first: if children 5 and 9 both have slave id
// 3, child 5 is returned each time. No match gives null.
MyBaseModbusModule *MyVoxAl02Module::findModuleBySlaveId(quint16 slaveId) const
{
    const ChildHash children = getChildList();
    QList<quint32> serials = children.keys();
    std::sort(serials.begin(), serials.end());
    for (quint32 serial : qAsConst(serials)) {
        auto *device = dynamic_cast<MyBaseModbusModule *>(children.value(serial));
        if (device && device->getSlaveId() == slaveId)
            return device;
    }
    return nullptr;
}

MyStatusData MyVoxAl02Module::getStatusData(const quint32 &) const
{
    return MyStatusData();
}

QDataStream &MyVoxAl02Module::serializeParam(QDataStream &s) const
{
    s << kMyVoxAl02ModuleStreamVersion << m_param;
    return QBaseModule::serializeParam(s);
}

QDataStream &MyVoxAl02Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyVoxAl02Module : Unable to deSerializeParam version";
        return s;
    }
    if (version != kMyVoxAl02ModuleStreamVersion) {
        qWarning() << "Unexpected version, unable to read param";
        return s;
    }
    // Read into a local block, so that a failed read leaves the current settings and the children
    // as they were.
    MyParamVoxAl02Module param;
    s >> param;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyVoxAl02Module : Unable to deSerializeParam version";
        return s;
    }
    setParam(param);
    return QBaseModule::deSerializeParam(s);
}
