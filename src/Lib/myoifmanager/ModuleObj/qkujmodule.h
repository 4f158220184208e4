/*
 * Declares an output module that adds its type, outputs and icon to MyTorBaseModule and leaves
 * status handling to the base.
 */
#ifndef QKUJMODULE_H
#define QKUJMODULE_H

#include "ModuleObj/mytorbasemodule.h"

// Bistable relay module OKUJ01: eight on/off outputs.
class QKujModule : public MyTorBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QKujModule)
public:
    QKujModule(const TModule *record, const QTextCodec *codec);
    QKujModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();

private:
    void createIos();

protected:
    ~QKujModule() override;
};

#endif // QKUJMODULE_H
