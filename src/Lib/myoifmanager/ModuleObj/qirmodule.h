/*
 * Declares a module whose single IO is an input: status updates come in through updateStatus, and
 * getStatusData gives the current state back in the same container type.
 */
#ifndef QIRMODULE_H
#define QIRMODULE_H

#include "ModuleObj/myiolistmodule.h"

// IR receiver module OYEB01: one input that stands for the whole remote.
class QIrModule : public MyIoListModule
{
    // Makes this class's name the context in which tr() looks up the IO name.
    Q_DECLARE_TR_FUNCTIONS(QIrModule)
public:
    QIrModule(const TModule *record, const QTextCodec *codec);
    QIrModule(quint32 serial, QVersionNumber version);

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/IrIcoOff"); }
    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    QBaseIo *getInputIo(int index) const override { return getIo(index); }
    // There is no output at any index, so callers must expect nullptr.
    QBaseIo *getOutputIo(int) const override { return nullptr; }

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;

private:
    void createIos();

protected:
    ~QIrModule() override = default;
};

#endif // QIRMODULE_H
