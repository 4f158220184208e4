#ifndef QMONELECMODULE_H
#define QMONELECMODULE_H

#include "ModuleObj/myelecmetermodule.h"

// The single-phase energy meter OKRUVASIP01.
class QMonElecModule : public MyElecMeterModule
{
    Q_DECLARE_TR_FUNCTIONS(QMonElecModule)
public:
    QMonElecModule(const TModule *record, const QTextCodec *codec);
    QMonElecModule(quint32 serial, QVersionNumber version);

    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 1; }

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/RazaDazoIco"); }

protected:
    const char *className() const override { return "QMonElecModule"; }

private:
    void createIos();

protected:
    ~QMonElecModule() override = default;
};

#endif // QMONELECMODULE_H
