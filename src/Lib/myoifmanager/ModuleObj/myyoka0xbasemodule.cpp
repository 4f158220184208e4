/*
 * Configures the shared key and LED base class for a line whose LEDs are QOutputC8Io objects.
 */
#include "ModuleObj/myyoka0xbasemodule.h"

#include "IoObj/qoutputc8io.h"

// The values fill the Traits fields by position, so their order must follow that struct.
const MyKeyLedBaseModule::Traits MyYoka0xBaseModule::kTraits = {QBaseIoDefs::TypeOutputC8Io, 0, "MyYoka0xBaseModule", "output is not a QOutputC8Io *", true, true, false, 1, 0};

MyYoka0xBaseModule::MyYoka0xBaseModule(const TModule *record, const QTextCodec *codec) : MyKeyLedBaseModule(record, codec, kTraits) {}

MyYoka0xBaseModule::MyYoka0xBaseModule(quint32 serial, QVersionNumber version) : MyKeyLedBaseModule(serial, std::move(version), kTraits) {}

MyYoka0xBaseModule::~MyYoka0xBaseModule() = default;

QBaseIo *MyYoka0xBaseModule::makeLed(quint8 index) { return QBaseIo::make<QOutputC8Io>(this, index); }
