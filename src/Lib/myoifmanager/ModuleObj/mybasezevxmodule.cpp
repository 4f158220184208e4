#include "ModuleObj/mybasezevxmodule.h"

#include "IoObj/qzevio.h"

const MyKeyLedBaseModule::Traits MyBaseZevxModule::kTraits = {QBaseIoDefs::TypeLedIndicatorIo, 0, "MyBaseEzvxModule", "No output selected", false, false, true, 2, -1};

MyBaseZevxModule::MyBaseZevxModule(const TModule *record, const QTextCodec *codec) : MyKeyLedBaseModule(record, codec, kTraits) {}

MyBaseZevxModule::MyBaseZevxModule(quint32 serial, QVersionNumber version) : MyKeyLedBaseModule(serial, std::move(version), kTraits) {}

MyBaseZevxModule::~MyBaseZevxModule() = default;

QBaseIo *MyBaseZevxModule::makeLed(quint8 index) { return QBaseIo::make<QZevIo>(this, index); }
