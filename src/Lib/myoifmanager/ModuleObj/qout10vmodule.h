#ifndef QOUT10VMODULE_H
#define QOUT10VMODULE_H

#include "ModuleObj/myiolistmodule.h"

class QOut10VIo;

// 0-10 V output module OKEP10Y02: one analog output with a level 0..100.
class QOut10VModule : public MyIoListModule
{
public:
    QOut10VModule(const TModule *record, const QTextCodec *codec);
    QOut10VModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/Out10VIco000"); }
    MyStatusData updateStatus(MyStatusData status) override;

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;

private:
    void createIos();
    QOut10VIo *output() const;

protected:
    ~QOut10VModule() override = default;
};

#endif // QOUT10VMODULE_H
