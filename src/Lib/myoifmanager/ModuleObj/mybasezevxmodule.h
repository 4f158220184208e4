#ifndef MYBASEZEVXMODULE_H
#define MYBASEZEVXMODULE_H

#include "ModuleObj/mykeyledbasemodule.h"

// Base of the colour push-button line: one QZevIo LED per key, the QParamBx block.
class MyBaseZevxModule : public MyKeyLedBaseModule {
public:
    MyBaseZevxModule(const TModule *record, const QTextCodec *codec);
    MyBaseZevxModule(quint32 serial, QVersionNumber version);

protected:
    QBaseIo *makeLed(quint8 index) override;

private:
    static const Traits kTraits;

protected:
    ~MyBaseZevxModule() override;
};

#endif // MYBASEZEVXMODULE_H
