#ifndef MYTORBASEMODULE_H
#define MYTORBASEMODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QTorIo;

// Base of the bus modules whose IOs are plain on/off outputs, kept in one
// list in IO-index order; the index is also the key of each output in the
// status records.
class MyTorBaseModule : public QBaseModule {
public:
    MyTorBaseModule(const TModule *record, const QTextCodec *codec);
    MyTorBaseModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isStm32Updatable() const override;

protected:
    // Creates the output of the next index with its name, legacy images and
    // tree icons, in the order the outputs are set up.
    QTorIo *addOutput(const QString &name, quint16 imageOff, quint16 imageOn, const QString &iconOff,
                      const QString &iconOn);
    const QList<QTorIo *> &outputs() const { return m_outputs; }

private:
    QList<QTorIo *> m_outputs;

protected:
    ~MyTorBaseModule() override;
};

#endif // MYTORBASEMODULE_H
