#ifndef QFOYMODULE_H
#define QFOYMODULE_H

#include "ModuleObj/mytorbasemodule.h"

// Power relay module OFOY01: four on/off outputs.
class QFoyModule : public MyTorBaseModule {
public:
    QFoyModule(const TModule *record, const QTextCodec *codec);
    QFoyModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();

private:
    void createIos();

protected:
    ~QFoyModule() override;
};

#endif // QFOYMODULE_H
