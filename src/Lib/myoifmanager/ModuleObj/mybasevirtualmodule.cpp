#include "ModuleObj/mybasevirtualmodule.h"

#include <QDebug>

namespace {
constexpr qint32 kMyBaseVirtualModuleStreamVersion = 1;
} // namespace

QDataStream &MyBaseVirtualModule::serializeParam(QDataStream &s) const
{
    s << kMyBaseVirtualModuleStreamVersion;
    return QBaseModule::serializeParam(s);
}

QDataStream &MyBaseVirtualModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseVirtualModule : Unable to deSerializeParam version";
        return s;
    }
    if (version != kMyBaseVirtualModuleStreamVersion) {
        qWarning() << "Unexpected version, unable to read param";
        return s;
    }
    return QBaseModule::deSerializeParam(s);
}
