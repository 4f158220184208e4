#ifndef QOXJMODULE_H
#define QOXJMODULE_H

#include "ModuleObj/myoxjbasemodule.h"

// Monostable relay module OXJ01: five on/off outputs.
class QOxjModule : public MyOxjBaseModule {
public:
    QOxjModule(const TModule *record, const QTextCodec *codec);
    QOxjModule(quint32 serial, QVersionNumber version);

private:
    void createIos();

protected:
    ~QOxjModule() override;
};

#endif // QOXJMODULE_H
