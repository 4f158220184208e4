#ifndef QWYZMODULE_H
#define QWYZMODULE_H

#include "ModuleObj/mywyzbasemodule.h"

// Shutter module with 4 output(s).
class QWyzModule : public MyWyzBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QWyzModule)
public:
    QWyzModule(const TModule *record, const QTextCodec *codec);
    QWyzModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/WyzIcoUp"); }

private:
    void createIos();

protected:
    ~QWyzModule() override = default;
};

#endif // QWYZMODULE_H
