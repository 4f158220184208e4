#ifndef MYOXJBASEMODULE_H
#define MYOXJBASEMODULE_H

#include "ModuleObj/mytorbasemodule.h"

// Monostable relay branch of the on/off output family.
class MyOxjBaseModule : public MyTorBaseModule {
public:
    MyOxjBaseModule(const TModule *record, const QTextCodec *codec);
    MyOxjBaseModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isStm32Updatable() const override;

    static QString getStaticIcon();

protected:
    ~MyOxjBaseModule() override;
};

#endif // MYOXJBASEMODULE_H
