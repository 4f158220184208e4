#ifndef QPULSEMODULE_H
#define QPULSEMODULE_H

#include <QByteArray>

#include "ModuleObj/qbasemodule.h"

class QPulseIo;
class QPulseCombinationIo;

// The pulse counter OKROTA01: three counting inputs (IOs 0-2) and their
// combination (IO 3). Counters are read on demand, not through statuses.
class QPulseModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QPulseModule)
public:
    static constexpr int kInputCount = 3;

    QPulseModule(const TModule *record, const QTextCodec *codec);
    QPulseModule(quint32 serial, QVersionNumber version);

    // One counter answer of the module: stores the counter and its date in
    // the input it names. Short or foreign data is logged and ignored.
    bool decodeStatus(const QByteArray &data);
    // True when no input measures anything.
    bool isAllInputHidden() const;

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return kInputCount + 1; }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QString getModuleDescription(bool hex, bool useNumber) const override;
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }
    bool setParamFromStruct(char, qintptr, quint8, const QTextCodec *) override { return true; }
    bool fillOv2Table(quint8 *, const QTextCodec *) const override { return true; }

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/PulseIco"); }

private:
    void createIos();

    QPulseIo *m_inputs[kInputCount] = {nullptr, nullptr, nullptr};
    QPulseCombinationIo *m_combination = nullptr;

protected:
    ~QPulseModule() override;
};

#endif // QPULSEMODULE_H
