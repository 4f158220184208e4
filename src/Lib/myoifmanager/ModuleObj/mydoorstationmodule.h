#ifndef MYDOORSTATIONMODULE_H
#define MYDOORSTATIONMODULE_H

#include <QSharedPointer>

#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamdoorstation.h"

class MyDoorStationItem;

// A video door station reached over the local network, shown as a module so
// that its buttons, relays, sensors and camera take part in links. The device
// itself is a shared item; the module streams its parameter block.
class MyDoorStationModule : public QBaseModule {
public:
    // A null record or item gives an invalid module (critical log line).
    MyDoorStationModule(const TModule *record, QSharedPointer<MyDoorStationItem> item, const QTextCodec *codec);
    MyDoorStationModule(quint32 serial, QSharedPointer<MyDoorStationItem> item);

    QSharedPointer<MyDoorStationItem> getDoorStationItem() const { return m_item; }
    int getDoorStationType() const;
    MyParamDoorStation *getParam() { return &m_param; }
    void setParam(const MyParamDoorStation &param) { m_param = param; }

    virtual QBaseIo *getInputItem(int index) const = 0;
    virtual QBaseIo *getOutputItem(int index) const = 0;

    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

private:
    void initDoorStation(bool haveRecord);

    QSharedPointer<MyDoorStationItem> m_item;
    MyParamDoorStation m_param;

protected:
    ~MyDoorStationModule() override;
};

#endif // MYDOORSTATIONMODULE_H
