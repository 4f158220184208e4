/*
 * Ties an IO type and the type of its parent module to voice-assistant device types, and applies
 * that to a row. isIoTypeCompatible tells whether an IO may be offered on its module,
 * getDefaultVoiceType picks a device type where none is set, and getCompatibleVoiceTypes lists the
 * choices for an editor. Giving a row a new object or new settings runs the default again, with
 * type 0 meaning "not chosen". The static rules use no row state, so they can be asked before a
 * row is built.
 */
#include "myvoiceassistantioconfig.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "Tools/myovenum.h"

#include <QSet>

namespace {

constexpr int kDoorStation = 245;

// The IO types that can be offered at all; modules then refuse some of them.
const QSet<int> &offeredIoTypes()
{
    static const QSet<int> types{1, 2, 3, 6, 7, 8, 16, 17, 23, 29, 34, 35, 42, 44, 52, 53};
    return types;
}

bool isInput(int ioType)
{
    return ioType == 2 || ioType == 53;
}

// Push-button modules report their keys as links, not as inputs a voice
// assistant could watch.
bool isPushButtonModule(int moduleType)
{
    static const QSet<int> types{2, 3, 4, 5, 38, 41, 42, 60, 65, 66, 67, 68, 69, 76, 77, 78, 79};
    return types.contains(moduleType);
}

// On these modules isIoTypeCompatible refuses IO type 1 as well as the inputs; on push-button
// modules it refuses the inputs only.
bool isTouchScreen(int moduleType)
{
    static const QSet<int> types{50, 55, 56, 57, 85};
    return types.contains(moduleType);
}

} // namespace

MyVoiceAssistantIoConfig::MyVoiceAssistantIoConfig() = default;

MyVoiceAssistantIoConfig::MyVoiceAssistantIoConfig(const MyAbstractObject &object, const MyParamVoiceControl &param)
    : m_object(object), m_param(param), m_uniqueId(object.getUid(true)), m_ioType(object.getTypeIo())
{
    applyDefaultVoiceType();
}

// The id and IO type are taken again from the new object so that they match it. A device type that
// is already non-zero stays, even one that came from the previous object's default.
void MyVoiceAssistantIoConfig::setAbstractObject(const MyAbstractObject &object)
{
    m_object = object;
    m_uniqueId = object.getUid(true);
    m_ioType = object.getTypeIo();
    applyDefaultVoiceType();
}

void MyVoiceAssistantIoConfig::setParamVoiceControl(const MyParamVoiceControl &param)
{
    m_param = param;
    applyDefaultVoiceType();
}

void MyVoiceAssistantIoConfig::applyDefaultVoiceType()
{
    if (m_param.getType() != 0)
        return;
    int moduleType = kNoModule;
    // Only a real IO has a module to look at; other kinds of object keep kNoModule, so IO type 1
    // without a module becomes VA_LIGHT.
    if (m_object.getType() == MyAbstractObject::KindIo && m_object.getIo()) {
        QBaseIo *io = m_object.getIo();
        moduleType = io->getTypeModuleOfParent();
        // the door station's first output is its door contact
        const auto *door = dynamic_cast<const MyDoorStationModule *>(io->getParentModule());
        // This must come before the general rule: by its type alone, an output of type 1 on a door
        // station would become VA_OUTLET.
        if (moduleType == kDoorStation && door && door->getOutputItem(0) == io) {
            m_param.setType(MyOvEnum::VA_CONTACT_SENSOR);
            return;
        }
    }
    m_param.setType(getDefaultVoiceType(QBaseIoDefs::TypeIo(m_ioType), moduleType));
}

int MyVoiceAssistantIoConfig::getDefaultVoiceType(const QBaseIoDefs::TypeIo &ioType, const int &moduleType)
{
    switch (int(ioType)) {
    case 1:
    case 52:
        return moduleType == QBaseModuleDefs::TypeOfoy01 || moduleType == kDoorStation ? MyOvEnum::VA_OUTLET
                                                                                       : MyOvEnum::VA_LIGHT;
    case 2:
    case 53:
        return moduleType == kDoorStation ? MyOvEnum::VA_DOORBELL : MyOvEnum::VA_CONTACT_SENSOR;
    case 3:
    case 23:
    case 29:
    case 35:
    case 42:
        return MyOvEnum::VA_DIM_LIGHT;
    case 6:
    case 7:
        return MyOvEnum::VA_SHUTTER;
    case 8:
        return MyOvEnum::VA_TEMPERATURE_SENSOR;
    case 16:
    case 17:
        return MyOvEnum::VA_LIGHT;
    case 34:
        return MyOvEnum::VA_MOTION_SENSOR;
    case 44:
        return MyOvEnum::VA_SCENE;
    default:
        // 0 leaves the row without a type, so the next applyDefaultVoiceType tries again.
        return 0;
    }
}

bool MyVoiceAssistantIoConfig::isIoTypeCompatible(const QBaseIoDefs::TypeIo &ioType, const int &moduleType)
{
    const int type = int(ioType);
    if (isPushButtonModule(moduleType) && isInput(type))
        return false;
    if (isTouchScreen(moduleType) && (type == 1 || isInput(type)))
        return false;
    // For example, type 2 on a door station is refused here, while type 53 goes on to the general
    // list and is accepted.
    if (moduleType == kDoorStation && type != 53)
        return false;
    return offeredIoTypes().contains(type);
}

QList<int> MyVoiceAssistantIoConfig::getCompatibleVoiceTypes(const QBaseIoDefs::TypeIo &ioType)
{
    // No module is known here, so the refusals by module do not apply. The check keeps an IO type
    // that is not offered at all from reaching the default branch, which would give it the two
    // light types; that branch serves types 3, 16, 17, 23, 29, 35 and 42.
    if (!isIoTypeCompatible(ioType, kNoModule))
        return {};
    switch (int(ioType)) {
    case 1:
    case 52:
        return {MyOvEnum::VA_LIGHT, MyOvEnum::VA_OUTLET};
    case 2:
    case 53:
        return {MyOvEnum::VA_CONTACT_SENSOR, MyOvEnum::VA_MOTION_SENSOR, MyOvEnum::VA_DOORBELL};
    case 6:
    case 7:
        return {MyOvEnum::VA_SHUTTER};
    case 8:
        return {MyOvEnum::VA_TEMPERATURE_SENSOR};
    case 34:
        return {MyOvEnum::VA_MOTION_SENSOR};
    case 44:
        return {MyOvEnum::VA_SCENE};
    default:
        return {MyOvEnum::VA_LIGHT, MyOvEnum::VA_DIM_LIGHT};
    }
}
