#ifndef QOZQMODULE_H
#define QOZQMODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class MyFanIo;
class QDummyIo;
class QTorIo;

// The OZQ01 ventilation module: one three-speed fan (IO 0, whose output
// takes IO indexes 0-2, the last two as placeholders) and two auxiliary
// relays (IOs 3 and 4).
class QOzqModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QOzqModule)
public:
    QOzqModule(const TModule *record, const QTextCodec *codec);
    QOzqModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getOutputIo(int index) const override { return getIo(index); }
    int getIoTypeIndex(const QBaseIo *io) const override;

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/FanOff"); }

private:
    void createIos();

    QList<MyFanIo *> m_fanIoList;
    QList<QTorIo *> m_relayIoList;
    QList<QDummyIo *> m_dummyIoList;

protected:
    ~QOzqModule() override;
};

#endif // QOZQMODULE_H
