#ifndef QLEDMODULE_H
#define QLEDMODULE_H

#include "ModuleObj/mytorbasemodule.h"

// LED indicator module OQAF01: four LED outputs, hidden in the default house layout.
class QLedModule : public MyTorBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QLedModule)
public:
    QLedModule(const TModule *record, const QTextCodec *codec);
    QLedModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();

private:
    void createIos();

protected:
    ~QLedModule() override;
};

#endif // QLEDMODULE_H
