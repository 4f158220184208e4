#ifndef MYDOORBIRDMODULE_H
#define MYDOORBIRDMODULE_H

#include <QCoreApplication>
#include <QList>

#include "ModuleObj/mydoorstationmodule.h"

class MyDoorBirdItem;
class MyInputTriggerIo;
class MyTorBasicTempoIo;
class QCamIo;
class QInputIo;
class QRuzIo;

// A DoorBird door station: its bell buttons, relays, motion sensor, door
// unlock event and camera as IOs, built from what its item reports.
class MyDoorBirdModule : public MyDoorStationModule {
    Q_DECLARE_TR_FUNCTIONS(MyDoorBirdModule)
public:
    // IO indexes are 8-bit: the item's buttons and relays are capped so that
    // every IO keeps an index of its own.
    static constexpr int kMaxIos = 256;

    MyDoorBirdModule(const TModule *record, QSharedPointer<MyDoorBirdItem> item, const QTextCodec *codec);
    MyDoorBirdModule(quint32 serial, QSharedPointer<MyDoorBirdItem> item);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QBaseIo *getInputItem(int index) const override;
    QBaseIo *getOutputItem(int index) const override;

private:
    QList<QBaseIo *> listOfKind(quint32 kind) const;

    QList<MyInputTriggerIo *> m_bells;
    QList<MyTorBasicTempoIo *> m_relays;
    QList<QRuzIo *> m_motion;
    QList<QInputIo *> m_unlock;
    QList<QCamIo *> m_cameras;
    // Built with the IOs, which stay for the module's life: IO access is a
    // look-up, not a list built per call.
    QList<QBaseIo *> m_allIos;

protected:
    void createIos(const QSharedPointer<MyDoorBirdItem> &item);
    ~MyDoorBirdModule() override;
};

#endif // MYDOORBIRDMODULE_H
