#ifndef MYJSONMODBUSDEVGEN_H
#define MYJSONMODBUSDEVGEN_H

#include "devices/myjsonmodbusdev.h"

// The description of any device but an air conditioner (energy meter,
// generic device): its IOs carry no settings of their own.
class MyJsonModbusDevGen : public MyJsonModbusDev
{
};

#endif // MYJSONMODBUSDEVGEN_H
