#ifndef MYOIFBINDINGS_H
#define MYOIFBINDINGS_H

class MyOifManager;

// Two references the installation file does not store, derived from what was
// read: the interface module through which each "ModBus device" module is
// reached, and the sensor whose regulation link drives each fan module.
namespace MyOifBindings {
void bindModbusDeviceModules(MyOifManager &installation);
void attachFanRegulationSensors(MyOifManager &installation);
} // namespace MyOifBindings

#endif // MYOIFBINDINGS_H
