#ifndef QDUMMYMODULE_H
#define QDUMMYMODULE_H

#include "ModuleObj/qbasemodule.h"

// Holds a module record of the installation file whose type this program
// does not handle: it keeps the record's identity, name and flags so that the
// record can be written back, shows as unknown and has no IOs and no status.
// It is only ever built from a record.
class QDummyModule : public QBaseModule
{
public:
    // The type is the record's type field as stored, also a code that
    // `QBaseModuleDefs::validateModuleType` refuses.
    QDummyModule(const TModule *record, const QTextCodec *codec);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 0; }
    int getIoCountOfKind(const quint32 &) const override { return 0; }
    QBaseIo *getIo(int) const override { return nullptr; }
    QBaseIo *getIoOfKind(const quint32 &, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo *) const override { return -1; }

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/InterroAway"); }

protected:
    ~QDummyModule() override;
};

#endif // QDUMMYMODULE_H
