#ifndef MYBASEVIRTUALMODULE_H
#define MYBASEVIRTUALMODULE_H

#include "ModuleObj/qbasemodule.h"

// Base of the modules that stand for a device behind an interface module:
// a versioned layer over the base parameter stream.
class MyBaseVirtualModule : public QBaseModule
{
public:
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

protected:
    MyBaseVirtualModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}
    MyBaseVirtualModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version)) {}

    ~MyBaseVirtualModule() override = default;
};

#endif // MYBASEVIRTUALMODULE_H
