/*
 * Declares an interface module that shows up with one named IO but takes no part in status
 * exchange. Lookup by position finds the placeholder, while lookup by kind finds nothing.
 */
#ifndef QMODBUSMODULE_H
#define QMODBUSMODULE_H

#include "ModuleObj/qbasemodule.h"

class QDummyIo;

// The OVOXAL01 Modbus interface of the first generation: a placeholder IO
// that stands for the interface in the trees.
class QModBusModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QModBusModule)
public:
    QModBusModule(const TModule *record, const QTextCodec *codec);
    QModBusModule(quint32 serial, QVersionNumber version);

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/ModBusIco"); }

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 1; }
    // The placeholder is counted in getIoCount but belongs to no kind, so this stays 0 and
    // getIoOfKind gives nullptr.
    int getIoCountOfKind(const quint32 &) const override { return 0; }
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &, int) const override { return nullptr; }
    // -1 says that the IO has no position among IOs of its type.
    int getIoTypeIndex(const QBaseIo *) const override { return -1; }
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }

private:
    void createIos();

    // Made by createIos in both constructors and freed in the destructor.
    QDummyIo *m_interfaceIo = nullptr;

protected:
    ~QModBusModule() override;
};

#endif // QMODBUSMODULE_H
