#ifndef MYKYB02MODULE_H
#define MYKYB02MODULE_H

#include "ModuleObj/mybasedmxmodule.h"
#include "Tools/myovenum.h"

// DMX module OKYB02: up to 64 DMX outputs, firmware updated through the
// STM32 task.
class MyKyb02Module : public MyBaseDmxModule
{
public:
    static constexpr int kMaxOutputs = 64;

    MyKyb02Module(const TModule *record, const QTextCodec *codec);
    MyKyb02Module(quint32 serial, QVersionNumber version);

    static QString getStaticIcon() { return getStaticNodeIcon(); }

    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }

protected:
    int snapshotKind() const override { return QBaseIoDefs::TypeDmxIo; }

private:
    // A new output comes through the installation's changes.
    friend class MyOifChanges;
    QDmxIo *addItem(MyOvEnum::EnumDmxIoType type, quint16 baseAddress);

protected:
    ~MyKyb02Module() override = default;
};

#endif // MYKYB02MODULE_H
