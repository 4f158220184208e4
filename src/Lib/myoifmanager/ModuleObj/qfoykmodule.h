#ifndef QFOYKMODULE_H
#define QFOYKMODULE_H

#include "ModuleObj/mywyzbasemodule.h"

// Shutter module with 2 output(s).
class QFoykModule : public MyWyzBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QFoykModule)
public:
    QFoykModule(const TModule *record, const QTextCodec *codec);
    QFoykModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/FoykIcoUp"); }

private:
    void createIos();

protected:
    ~QFoykModule() override = default;
};

#endif // QFOYKMODULE_H
