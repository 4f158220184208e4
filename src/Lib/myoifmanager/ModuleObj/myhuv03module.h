#ifndef MYHUV03MODULE_H
#define MYHUV03MODULE_H

#include <QList>

#include "ModuleObj/myhuv02module.h"

class QDaliIo;

// The OHUV03 master: the 26 built-in IOs of the OHUV02, then up to 64 DALI
// outputs (not saved in the installation file).
class MyHuv03Module : public MyHuv02Module {
    Q_OBJECT
public:
    static constexpr int kMaxDaliIos = 64;

    MyHuv03Module(const TModule *record, const QTextCodec *codec);
    MyHuv03Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    int getOutputCount() const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<QDaliIo *> getDaliIoList() const { return m_daliIos; }
    QDaliIo *getDaliIo(quint64 eanCode, quint32 serialNumber) const;
    QDaliIo *getDaliIoByShortAddress(quint8 shortAddress) const;

    static QString getStaticIcon();

private:
    // An output is handed over through the installation's changes.
    friend class MyOifChanges;
    friend struct MyOifManagerTestAccess;
    // Takes ownership on success; a null, an output already held or a
    // 65th output is refused and stays the caller's.
    bool addDaliIo(QDaliIo *io);
    void removeDaliIo(QDaliIo *io);
    // Replaces the list (outputs left out are deleted) and numbers the
    // outputs by position. Nulls and repeats are dropped; past 64 the rest
    // is refused with a warning and stays the caller's.
    void setDaliIoList(const QList<QDaliIo *> &ios);
    void initHuv03();

    QList<QDaliIo *> m_daliIos;

protected:
    ~MyHuv03Module() override;
};

#endif // MYHUV03MODULE_H
