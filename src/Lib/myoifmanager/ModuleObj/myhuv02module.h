#ifndef MYHUV02MODULE_H
#define MYHUV02MODULE_H

#include <QList>
#include <QMap>

#include "ModuleObj/mybasehuvngmodule.h"

class MyAccessCtrlIo;
class MyLedIndicatorIo;
class QInputIo;
class QOut10VIo;
class QTorIo;
class QWyzIo;

// The OHUV02 master: a master with 26 built-in IOs (twelve inputs, a
// shutter, eight relays, two 0-10 V outputs, an access-control reader and
// its two LEDs), in this order of IO index.
class MyHuv02Module : public MyBaseHuvNgModule {
    Q_OBJECT
public:
    MyHuv02Module(const TModule *record, const QTextCodec *codec);
    MyHuv02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    int getOutputCount() const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    static QString getStaticIcon();

private:
    void createIos();
    // The seven lists walked in their order, which is the IO index order.
    const QList<QBaseIo *> &mainIos() const { return m_mainIos; }
    QList<QBaseIo *> listOfKind(quint32 kind) const;

    QList<QInputIo *> m_inputs;
    QList<QWyzIo *> m_shutters;
    QList<QTorIo *> m_relays;
    QList<QTorIo *> m_bistableRelays;
    QList<QOut10VIo *> m_outputs10V;
    QList<MyAccessCtrlIo *> m_accessInputs;
    QList<MyLedIndicatorIo *> m_leds;
    // Built with the IOs, which stay for the module's life: IO access is a
    // look-up, not a list built per call.
    QList<QBaseIo *> m_mainIos;
    QMap<quint32, QList<QBaseIo *>> m_iosOfKind;

protected:
    ~MyHuv02Module() override;
};

#endif // MYHUV02MODULE_H
