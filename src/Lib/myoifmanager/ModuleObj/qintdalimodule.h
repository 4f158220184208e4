#ifndef QINTDALIMODULE_H
#define QINTDALIMODULE_H

#include "ModuleObj/myiolistmodule.h"

class QDaliIo;

// DALI interface OWOSKEFA01: each ballast found on the DALI line is one
// output (at most 64), member of up to 16 DALI groups.
class QIntDaliModule : public MyIoListModule
{
public:
    static constexpr int kMaxOutputs = 64;

    QIntDaliModule(const TModule *record, const QTextCodec *codec);
    QIntDaliModule(quint32 serial, QVersionNumber version);

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/DaliIco"); }
    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    int getOutputCount() const override { return kMaxOutputs; }
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }
    int getIoTypeIndex(const QBaseIo *io) const override;

    QList<QDaliIo *> getDaliIoList() const;
    QDaliIo *findDaliIo(quint64 eanCode, quint32 serialNumber) const;
    QDaliIo *findDaliIoByShortAddress(quint8 address) const;
    // Lowest DALI group 1..16 no output uses, 0 when none is left.
    int getFirstFreeGroup() const;

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;

private:
    // A slave leaves through the installation's changes, which ask every
    // use first, and comes through them or the file.
    friend class MyOifChanges;
    friend class MyOifFileReader;
    friend struct MyOifManagerTestAccess;
    bool addDaliIo(QDaliIo *io);
    // The outputs of the old list stay with whoever built the new one.
    void setDaliIoList(const QList<QDaliIo *> &list);
    // Takes the output out of the list and deletes it; false when the list
    // does not hold it.
    bool removeDaliIo(QDaliIo *io);
    void init();

protected:
    ~QIntDaliModule() override = default;
};

#endif // QINTDALIMODULE_H
