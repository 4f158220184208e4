#ifndef MYOXJ02MODULE_H
#define MYOXJ02MODULE_H

#include "ModuleObj/myoxjbasemodule.h"

// Monostable relay module OXJ02: eight on/off outputs, updated by the STM32 task.
class MyOxj02Module : public MyOxjBaseModule {
public:
    MyOxj02Module(const TModule *record, const QTextCodec *codec);
    MyOxj02Module(quint32 serial, QVersionNumber version);

    bool isStm32Updatable() const override;

private:
    void createIos();

protected:
    ~MyOxj02Module() override;
};

#endif // MYOXJ02MODULE_H
