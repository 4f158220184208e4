/*
 * Walks an installation whose modules, IOs and links are already in place and sets references
 * between them. The two functions are independent of each other and change nothing but the device
 * and fan modules they find.
 */
#include "filereader/myoifbindings.h"

#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qzevovemodule.h"
#include "myoifmanager.h"

namespace {
constexpr quint32 kFanOutputKind = 12;
}

void MyOifBindings::bindModbusDeviceModules(MyOifManager &installation)
{
    for (QBaseModule *module : installation.getModuleList()) {
        if (module->getModuleType() != QBaseModuleDefs::TypeModbusDevice)
            continue;
        if (auto *device = dynamic_cast<QZevOveModule *>(module))
            device->setInterfaceModule(installation.getInterfaceModuleForSerial(module->getSerial()));
    }
}

void MyOifBindings::attachFanRegulationSensors(MyOifManager &installation)
{
    const QList<QBaseModule *> fans = installation.getModulesOfType(QBaseModuleDefs::TypeOwej01);
    // Without fans, or below without sensors, nothing can match, so the nested search is skipped.
    if (fans.isEmpty())
        return;
    const QList<QTempIo *> sensors = installation.getTempIoList();
    if (sensors.isEmpty())
        return;
    for (QBaseModule *module : fans) {
        auto *fan = dynamic_cast<QFanModule *>(module);
        // A module that is no QFanModule, or has no output of this kind at index 0, is left as it
        // is.
        QBaseIo *output = fan ? fan->getIoOfKind(kFanOutputKind, 0) : nullptr;
        if (!output)
            continue;
        for (QTempIo *sensor : sensors) {
            for (const QRegulationLink *link : sensor->getRegulationLinkList())
                if (link && link->getOutputIo() == output)
                    fan->setRegulationSensor(sensor);
            // Sensors are tried in list order, so with two sensors driving the same output the
            // first one is kept.
            if (fan->getRegulationSensor())
                break;
        }
    }
}
