/*
 * Configures the shared key and LED base class for a line whose QOutputC8Io LEDs are not hidden in
 * the house layout.
 */
#include "ModuleObj/myziq0xbasemodule.h"

#include "IoObj/qoutputc8io.h"

// Filled by position: a value moved or left out shifts the meaning of those after it.
const MyKeyLedBaseModule::Traits MyZiq0xBaseModule::kTraits = {QBaseIoDefs::TypeOutputC8Io, QBaseIoDefs::TypeLedIndicatorIo, "MyZiq0xBaseModule", "output is not a QOutputC8Io *", true, true, false, 0, 0};

MyZiq0xBaseModule::MyZiq0xBaseModule(const TModule *record, const QTextCodec *codec) : MyKeyLedBaseModule(record, codec, kTraits) {}

MyZiq0xBaseModule::MyZiq0xBaseModule(quint32 serial, QVersionNumber version) : MyKeyLedBaseModule(serial, std::move(version), kTraits) {}

MyZiq0xBaseModule::~MyZiq0xBaseModule() = default;

QBaseIo *MyZiq0xBaseModule::makeLed(quint8 index)
{
    // the LEDs of this line are shown in the house layout
    QOutputC8Io *led = QBaseIo::make<QOutputC8Io>(this, index);
    led->setHiddenInHouseLayout(false);
    return led;
}
