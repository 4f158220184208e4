#ifndef QIREMITMODULE_H
#define QIREMITMODULE_H

#include <QByteArray>

#include "ModuleObj/myiolistmodule.h"

class MyCodeIrClass;
class MyOifManager;

// IR emitter module OFOLKAZ01: three emitters. It builds the code table
// written into the module's memory: 128 allocation entries of 8 bytes, then
// one 512-byte block per code.
class QIrEmitModule : public MyIoListModule
{
    Q_DECLARE_TR_FUNCTIONS(QIrEmitModule)
public:
    static constexpr int kMaxCodes = 128;
    static constexpr int kEntrySize = 8;
    static constexpr int kAllocationSize = kMaxCodes * kEntrySize;
    static constexpr int kBlockSize = 512;

    QIrEmitModule(const TModule *record, const QTextCodec *codec);
    QIrEmitModule(quint32 serial, QVersionNumber version);

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/IrEmit"); }
    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;

    QByteArray getFatAndCodeTable(MyOifManager *installation) const;
    QByteArray getFatAndCodeTableOfCode(const MyCodeIrClass &code, quint8 emitter) const;
    // Codes of the three emitters, at most what the allocation table holds.
    int getTotalNumberOfIrCode() const;
    // How many codes the memory table written by the bus holds; a seam for
    // tests that stand in for an emitter.
    virtual int getNumberOfIrCodes() const { return getTotalNumberOfIrCode(); }

protected:
    bool applyStatus(QBaseIo *, const QVariant &) override { return false; }
    QVariant statusValue(const QBaseIo *) const override { return QVariant(); }

private:
    void createIos();

protected:
    ~QIrEmitModule() override = default;
};

#endif // QIREMITMODULE_H
