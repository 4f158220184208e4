#ifndef MYZIQ0XBASEMODULE_H
#define MYZIQ0XBASEMODULE_H

#include "ModuleObj/mykeyledbasemodule.h"

// Base of the two-colour push-button line: one QOutputC8Io LED per key.
class MyZiq0xBaseModule : public MyKeyLedBaseModule {
public:
    MyZiq0xBaseModule(const TModule *record, const QTextCodec *codec);
    MyZiq0xBaseModule(quint32 serial, QVersionNumber version);

protected:
    QBaseIo *makeLed(quint8 index) override;

private:
    static const Traits kTraits;

protected:
    ~MyZiq0xBaseModule() override;
};

#endif // MYZIQ0XBASEMODULE_H
