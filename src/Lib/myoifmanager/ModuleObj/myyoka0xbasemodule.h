#ifndef MYYOKA0XBASEMODULE_H
#define MYYOKA0XBASEMODULE_H

#include "ModuleObj/mykeyledbasemodule.h"

// Base of the push-button line with two-colour LEDs and a built-in temperature sensor.
class MyYoka0xBaseModule : public MyKeyLedBaseModule {
public:
    MyYoka0xBaseModule(const TModule *record, const QTextCodec *codec);
    MyYoka0xBaseModule(quint32 serial, QVersionNumber version);

protected:
    QBaseIo *makeLed(quint8 index) override;

private:
    static const Traits kTraits;

protected:
    ~MyYoka0xBaseModule() override;
};

#endif // MYYOKA0XBASEMODULE_H
