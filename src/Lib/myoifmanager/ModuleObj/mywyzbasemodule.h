#ifndef MYWYZBASEMODULE_H
#define MYWYZBASEMODULE_H

#include "ModuleObj/myiolistmodule.h"

// Base of the shutter modules: their outputs take and give a
// MyOvEnum::WyzOutputStatus.
class MyWyzBaseModule : public MyIoListModule
{
public:
    using MyIoListModule::MyIoListModule;

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;

    ~MyWyzBaseModule() override = default;
};

#endif // MYWYZBASEMODULE_H
