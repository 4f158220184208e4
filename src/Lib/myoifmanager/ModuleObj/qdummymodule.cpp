#include "ModuleObj/qdummymodule.h"

#include "ovbytes.h"

QDummyModule::QDummyModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    if (record)
        setModuleType(QBaseModuleDefs::ModuleType(OvBytes::getLe16(record->bytes(), TModule::kTypeOffset)));
}

QDummyModule::~QDummyModule() = default;

MyStatusData QDummyModule::updateStatus(MyStatusData)
{
    // nothing to apply: the status only says the module answers
    setAway(false);
    return MyStatusData();
}

MyStatusData QDummyModule::getStatusData(const quint32 &) const
{
    return MyStatusData();
}
