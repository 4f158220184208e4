#include "orvanta/myjsonmodbusdevtoovmodule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>

#include <algorithm>

#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/mydevicestatusmodbusio.h"
#include "IoObj/myelecmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/mypercentinmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/mytormodbusio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ParamObj/qparamsensor.h"
#include "myoifchanges.h"
#include "parser/myjsonmodbusdevgenparser.h"

namespace {

const char kContext[] = "MyJsonDevToOvModule";

// An IO kind of a description and the IO type of the model that stands for
// it, with the name its IOs get.
struct IoKindType
{
    MyJsonModbusDev::IoType kind;
    QBaseIoDefs::TypeIo ioType;
    const char *namePattern;
};

//: %1 will be replaced by the device name, %2 by the IO's number within its kind
const IoKindType kIoKindTypes[] = {
    {MyJsonModbusDev::IoTemp, QBaseIoDefs::TypeTempIo, QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Sensor %1 %2")},
    {MyJsonModbusDev::IoFan, QBaseIoDefs::TypeFanIo, QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Fan %1 %2")},
    {MyJsonModbusDev::IoVanes, QBaseIoDefs::TypeSwingIo, QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Vanes %1 %2")},
    {MyJsonModbusDev::IoStatus, QBaseIoDefs::TypeDeviceStatusIo,
     QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Status %1 %2")},
    {MyJsonModbusDev::IoElec, QBaseIoDefs::TypeElecIo, QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Energy %1 %2")},
    {MyJsonModbusDev::IoRelay, QBaseIoDefs::TypeTorIo, QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Relay %1 %2")},
    {MyJsonModbusDev::IoPercentIn, QBaseIoDefs::TypePercentInputIo,
     QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Percent %1 %2")},
    {MyJsonModbusDev::IoAnalogIn, QBaseIoDefs::TypeAnalogInputIo,
     QT_TRANSLATE_NOOP("MyJsonDevToOvModule", "Analog %1 %2")},
};

const IoKindType *byKind(int kind)
{
    for (const IoKindType &entry : kIoKindTypes)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

const IoKindType *byIoType(int ioType)
{
    for (const IoKindType &entry : kIoKindTypes)
        if (entry.ioType == ioType)
            return &entry;
    return nullptr;
}

constexpr int kMaxIoCount = MyJsonModbusDevToOvModule::kMaxIoCount;

QString fromScriptBytes(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes.constData());
}

void appendLine(QString &error, const QString &line)
{
    if (!error.isEmpty())
        error += QLatin1Char('\n');
    error += line;
}

// Names the IO and gives it one Lua item per register kind the description
// has registers for, with the mandatory flags of the IO's class.
bool completeIo(const MyJsonModbusDev &dev, QBaseIo *io, const IoKindType &type, int number)
{
    io->setName(QCoreApplication::translate(kContext, type.namePattern)
                    .arg(dev.getName(), QString::number(number + 1)));
    auto *modbusIo = dynamic_cast<MyBaseModbusIo *>(io);
    if (!modbusIo)
        return false;
    const QList<MyBaseModbusIo::Kind> kinds = modbusIo->getDataKinds();
    QList<MyLuaModbusItem> items;
    QString error;
    if (!MyJsonModbusDevToOvModule::createLuaItems(dev, type.ioType, number, kinds, items, error)) {
        qWarning() << "Unable to extract Lua scripts !";
        return false;
    }
    for (MyLuaModbusItem &item : items) {
        const MyBaseModbusIo::Kind kind = item.getOvRegister();
        if (!kinds.contains(kind)) {
            qWarning() << "Assign Lua mandatory fails. Register not handled by IO:" << int(kind);
            continue;
        }
        item.setLuaInMandat(modbusIo->isDataReadable(kind));
        item.setLuaOutMandat(modbusIo->isDataWritable(kind));
        item.getModbusOvItem().setDescription(MyLuaModbusItem::getRegisterDescription(kind));
    }
    modbusIo->setLuaModbusItemList(items);
    return true;
}

// What both conversions start with: name, slave id and link settings. The
// settings are stored even when they cannot be converted (type none), and
// the conversion then fails.
bool fillHead(const MyJsonModbusDev &dev, MyBaseModbusModule *module)
{
    module->setName(dev.getName());
    module->setSlaveId(dev.getAddress());
    bool ok = false;
    const MyModbusComConfigItem config = MyJsonModbusDevToOvModule::toComConfigItem(dev.getComCfg(), ok);
    if (module->getModbusParam())
        module->getModbusParam()->setComConfig(config);
    return ok;
}

QBaseIo *newGenericIo(QBaseIoDefs::TypeIo ioType, MyGenModbusModule *module, quint8 number)
{
    switch (ioType) {
    case QBaseIoDefs::TypeTorIo: return QBaseIo::make<MyTorModbusIo>(module, number);
    case QBaseIoDefs::TypePercentInputIo: return QBaseIo::make<MyPercentInModbusIo>(module, number);
    case QBaseIoDefs::TypeAnalogInputIo: return QBaseIo::make<MyAnalogInModbusIo>(module, number);
    case QBaseIoDefs::TypeElecIo: return QBaseIo::make<MyElecModbusIo>(module, number);
    case QBaseIoDefs::TypeDeviceStatusIo: return QBaseIo::make<MyDeviceStatusModbusIo>(module, number);
    default: return nullptr;
    }
}

// A module made by the conversion goes again when it fails.
template <typename Module>
bool failed(Module **module, bool created)
{
    if (created) {
        QBaseModule::discard(*module);
        *module = nullptr;
    }
    return false;
}

bool fillAirco(const MyJsonModbusDevAirco &dev, MyAircoModbusModule *module)
{
    auto *temp = dynamic_cast<MyTempModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    if (!temp)
        return false;
    temp->setHighAccuracy(dev.getHasAccurateMeasTemp());
    if (QParamSensor *sensor = temp->getParamSensor()) {
        QSet<MyOvEnum::ModeRegulation> modes;
        const QPair<bool, MyOvEnum::ModeRegulation> offered[] = {
            {dev.getHasAutoMode(), MyOvEnum::ModeAutoHvac}, {dev.getHasHeatMode(), MyOvEnum::ModeHeat},
            {dev.getHasCoolMode(), MyOvEnum::ModeCool},     {dev.getHasFanMode(), MyOvEnum::ModeFan},
            {dev.getHasDryMode(), MyOvEnum::ModeDry},       {dev.getHasOffMode(), MyOvEnum::ModeOff}};
        for (const auto &mode : offered)
            if (mode.first)
                modes.insert(mode.second);
        sensor->setRegulationModes(modes);
    }
    temp->setDeviceIncrement(double(dev.getMinSetpointStep()));
    temp->setDeviceMinHeatSetPoint(double(dev.getMinHeatTemp()));
    temp->setDeviceMaxHeatSetPoint(double(dev.getMaxHeatTemp()));
    temp->setDeviceMinCoolSetPoint(double(dev.getMinCoolTemp()));
    temp->setDeviceMaxCoolSetPoint(double(dev.getMaxCoolTemp()));
    if (!completeIo(dev, temp, *byKind(MyJsonModbusDev::IoTemp), 0))
        return false;

    auto *fan = dynamic_cast<MyFanModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeFanIo, 0));
    if (!fan)
        return false;
    fan->setMaxSpeed(quint8(dev.getFanSpeedMax()));
    fan->setOffAvailable(dev.getFanHasOffState());
    fan->setAutoAvailable(dev.getFanHasAutoState());
    if (!completeIo(dev, fan, *byKind(MyJsonModbusDev::IoFan), 0))
        return false;

    auto *vanes = dynamic_cast<MySwingModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeSwingIo, 0));
    if (!vanes)
        return false;
    vanes->setPositionCount(quint8(dev.getVanesPosMax()));
    vanes->setFrozenAvailable(dev.getVanesHasOffState());
    vanes->setAutoAvailable(dev.getVanesHasAutoState());
    vanes->setSwingAvailable(dev.getVanesHasSwingState());
    if (!completeIo(dev, vanes, *byKind(MyJsonModbusDev::IoVanes), 0))
        return false;

    auto *status = dynamic_cast<MyDeviceStatusModbusIo *>(module->getIoOfKind(QBaseIoDefs::TypeDeviceStatusIo, 0));
    return status && completeIo(dev, status, *byKind(MyJsonModbusDev::IoStatus), 0);
}

// The IO kinds in the order the reader takes them, so the IO numbers follow
// the description on every run; then any other kind the counts hold, in
// ascending order, so a kind a generic device cannot have is still refused.
QList<MyJsonModbusDev::IoType> genericKindOrder(const QHash<MyJsonModbusDev::IoType, int> &counts)
{
    QList<MyJsonModbusDev::IoType> order = MyJsonModbusDevGenParser::ioKinds();
    QList<MyJsonModbusDev::IoType> others;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (!order.contains(it.key()))
            others.append(it.key());
    std::sort(others.begin(), others.end());
    return order + others;
}

bool fillGeneric(const MyJsonModbusDevGen &dev, MyGenModbusModule *module)
{
    const QHash<MyJsonModbusDev::IoType, int> &counts = dev.getIoCounts();
    int ioNumber = 0;
    for (MyJsonModbusDev::IoType kind : genericKindOrder(counts)) {
        const int count = counts.value(kind, 0);
        const IoKindType *type = byKind(kind);
        if (count <= 0 || !type)
            continue;
        for (int number = 0; number < count; ++number) {
            if (ioNumber >= kMaxIoCount) {
                qWarning() << "Too many IOs for one device:" << ioNumber + 1;
                return false;
            }
            QBaseIo *io = newGenericIo(type->ioType, module, quint8(ioNumber));
            if (!io) {
                qWarning() << "IoType not handled for generic module:" << int(kind);
                return false;
            }
            if (!completeIo(dev, io, *type, number)) {
                QBaseIo::discard(io);
                return false;
            }
            MyOifChanges::addDynamicIos(module, {io});
            ++ioNumber;
        }
    }
    return true;
}

} // namespace

MyModbusComConfigItem MyJsonModbusDevToOvModule::toComConfigItem(const MyJsonModbusComCfg &cfg, bool &ok)
{
    ok = false;
    MyModbusComConfigItem item;
    if (cfg.type == MyJsonModbusComCfg::LinkTcp) {
        MyModbusSlaveTcpConfigItem tcp;
        tcp.setHostAddress(QHostAddress(cfg.host));
        tcp.setPort(cfg.port);
        item.setTcpConfig(tcp);
        ok = true;
        return item;
    }
    if (cfg.type != MyJsonModbusComCfg::LinkSerial)
        return item;
    static const int kDataBits[][2] = {{7, MyModbusSlaveSerialConfigItem::Data7Bits},
                                       {8, MyModbusSlaveSerialConfigItem::Data8Bits},
                                       {9, MyModbusSlaveSerialConfigItem::Data9Bits}};
    static const int kParities[][2] = {{MyJsonModbusComCfg::ParityNone, MyModbusSlaveSerialConfigItem::ParityNone},
                                       {MyJsonModbusComCfg::ParityEven, MyModbusSlaveSerialConfigItem::ParityEven},
                                       {MyJsonModbusComCfg::ParityOdd, MyModbusSlaveSerialConfigItem::ParityOdd}};
    static const int kStopBits[][2] = {{1, MyModbusSlaveSerialConfigItem::Stop1Bit},
                                       {2, MyModbusSlaveSerialConfigItem::Stop2Bits}};
    const auto codeOf = [](const auto &table, int value, int *code) {
        for (const auto &pair : table)
            if (pair[0] == value) {
                *code = pair[1];
                return true;
            }
        return false;
    };
    int dataBits = 0, parity = 0, stopBits = 0;
    if (!codeOf(kDataBits, cfg.databits, &dataBits) || !codeOf(kParities, cfg.parity, &parity)
        || !codeOf(kStopBits, cfg.stopbits, &stopBits))
        return item;
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudrate(cfg.baudrate);
    serial.setDataBits(quint8(dataBits));
    serial.setParity(quint8(parity));
    serial.setStopBits(quint8(stopBits));
    item.setSerialConfig(serial);
    ok = true;
    return item;
}

MyModbusRegItem MyJsonModbusDevToOvModule::toRegItem(const MyJsonModbusReg &reg)
{
    MyModbusRegItem item;
    MyModbusRegItem::EnumModbusRegType type = MyModbusRegItem::RegTypeNone;
    if (reg.type >= MyJsonModbusReg::RegHolding && reg.type <= MyJsonModbusReg::RegDiscrete)
        type = MyModbusRegItem::EnumModbusRegType(reg.type);
    else if (reg.type == MyJsonModbusReg::RegExtension)
        type = MyModbusRegItem::RegTypeExtension;
    item.setRegisterType(type);
    item.setAddress(reg.address);
    item.setRegisterName(reg.name);
    item.setUserDescription(reg.description);
    item.setValue(reg.value);
    item.setRegisterAccess(reg.access <= MyJsonModbusReg::AccessWriteOnly
                               ? MyModbusRegItem::RegisterAccess(reg.access)
                               : MyModbusRegItem::RegAccessReadWrite);
    item.setDataFormat(reg.format <= MyJsonModbusReg::FormatRaw ? MyModbusRegItem::DataFormat(reg.format)
                                                               : MyModbusRegItem::Format16Bits);
    item.setNbrItem(reg.nbrItem);
    return item;
}

bool MyJsonModbusDevToOvModule::createLuaItems(const MyJsonModbusDev &dev, const QBaseIoDefs::TypeIo &ioType,
                                               const int &number, const QList<RegisterKind> &kinds,
                                               QList<MyLuaModbusItem> &items, QString &error)
{
    for (RegisterKind kind : kinds) {
        MyLuaModbusItem item;
        item.getModbusOvItem().setOvRegister(kind);
        item.getModbusOvItem().setSendOnChange(MyLuaModbusItem::isSendOnChangeByDefault(kind));
        // register roles and register kinds share their numbers, 1 to 38
        const IoKindType *type = byIoType(ioType);
        if (int(kind) < MyJsonModbusDev::LuaTempMeas || int(kind) > MyJsonModbusDev::LuaSerial || !type) {
            appendLine(error, QCoreApplication::translate(kContext, "The type of Lua script does not exist in JSON world : %1")
                                  .arg(int(kind)));
            return false;
        }
        const auto role = MyJsonModbusDev::LuaScriptType(int(kind));
        const QList<MyJsonModbusReg> regs = dev.getLuaMbRegs(type->kind, number, role);
        if (regs.isEmpty())
            continue;
        QList<MyModbusRegItem> regItems;
        for (const MyJsonModbusReg &reg : regs)
            regItems.append(toRegItem(reg));
        item.getModbusOvItem().setModbusRegs(regItems);
        item.setScriptIn(fromScriptBytes(dev.getLuaMb2ovScript(type->kind, number, role)));
        item.setScriptOut(fromScriptBytes(dev.getLuaOv2mbScript(type->kind, number, role)));
        item.getModbusOvItem().setDescription(fromScriptBytes(dev.getLuaMb2ovRetinfo(type->kind, number, role)));
        item.getModbusOvItem().setOutDescription(fromScriptBytes(dev.getLuaOv2mbRetinfo(type->kind, number, role)));
        item.setOvLuaConstants(MyLuaModbusItem::getDefaultOvLuaConstants(kind));
        items.append(item);
    }
    return true;
}

bool MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(const MyJsonModbusDevAirco &dev,
                                                                MyAircoModbusModule **module)
{
    if (!module)
        return false;
    const bool created = !*module;
    if (created)
        *module = QBaseModule::make<MyAircoModbusModule>(1, QVersionNumber(1, 0, 0));
    if (!fillHead(dev, *module) || !fillAirco(dev, *module))
        return failed(module, created);
    return true;
}

bool MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(const MyJsonModbusDevGen &dev,
                                                            MyGenModbusModule **module)
{
    if (!module)
        return false;
    const bool created = !*module;
    if (created)
        *module = QBaseModule::make<MyGenModbusModule>(1, QVersionNumber(1, 0, 0));
    if (!fillHead(dev, *module) || !fillGeneric(dev, *module))
        return failed(module, created);
    return true;
}
