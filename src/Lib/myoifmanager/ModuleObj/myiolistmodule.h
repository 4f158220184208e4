#ifndef MYIOLISTMODULE_H
#define MYIOLISTMODULE_H

#include <QList>

#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/qbasemodule.h"

// Base of the modules whose IOs are one list of one IO kind, in the order
// they were added. The module owns them. Status entries are keyed by IO
// index; each module says how one value is applied to an IO and how an IO
// gives its value back.
class MyIoListModule : public QBaseModule
{
public:
    MyIoListModule(const TModule *record, const QTextCodec *codec);
    MyIoListModule(quint32 serial, QVersionNumber version);

    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    // Position of the IO in this module's list; -1 for an IO of another module.
    int getIoTypeIndex(const QBaseIo *io) const override;

    QBaseIo *getIoByIndex(int ioIndex) const;
    const QList<QBaseIo *> &ioList() const { return m_ios; }
    // The lowest IO index no IO of the list holds: a removal leaves a gap
    // that the next IO fills, so two IOs never share an index.
    int lowestFreeIoIndex() const;

protected:
    // The IO kind of the list (also the status kind of the snapshot).
    void setIoKind(quint32 kind) { m_ioKind = kind; }
    quint32 getIoKind() const { return m_ioKind; }
    // Appends an IO with its name, legacy images and tree icons.
    QBaseIo *appendIo(QBaseIo *io, const QString &name, quint16 imageOff, quint16 imageOn, const QString &iconOff,
                      const QString &iconOn);
    bool removeListIoAt(int position);
    // Takes the IO out of the list without deleting it.
    QBaseIo *takeListIoAt(int position);
    void deleteAllIos();

    // The status value of one entry for `io`; true when it changed the IO. A
    // value of the wrong type is logged by the module and gives false.
    virtual bool applyStatus(QBaseIo *io, const QVariant &value) = 0;
    virtual QVariant statusValue(const QBaseIo *io) const = 0;
    // Status kind of the snapshot; the IO kind of the list by default.
    virtual int snapshotKind() const { return int(m_ioKind); }
    // Status kind of the answer to an update; the update's own by default.
    virtual int answerStatusKind(int updateKind) const { return updateKind; }
    // Status entries are looked up by IO index, not by list position, so a
    // gap left by a removal never sends a status to another IO.
    bool m_keyByIoIndex = false;
    // The answer names the module and the update's kind even when nothing
    // changed (only its entries are then empty).
    bool m_answerAlwaysAddressed = false;

private:
    QList<QBaseIo *> m_ios;
    quint32 m_ioKind = 0;

protected:
    ~MyIoListModule() override;
};

#endif // MYIOLISTMODULE_H
