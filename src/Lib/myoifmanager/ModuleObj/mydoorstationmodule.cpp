/*
 * Ties a shared door station item and a parameter block to a module. Both constructors end in
 * initDoorStation, which registers the block with the base class and marks the module invalid if
 * the record or item is missing. The two stream methods must keep the same order: version, own
 * block, then base data.
 */
#include "ModuleObj/mydoorstationmodule.h"

#include <QDebug>

#include "containers/mydoorstationitems/mydoorstationitem.h"

MyDoorStationModule::MyDoorStationModule(const TModule *record, QSharedPointer<MyDoorStationItem> item,
                                         const QTextCodec *codec)
    : QBaseModule(record, codec), m_item(std::move(item))
{
    initDoorStation(record != nullptr);
}

MyDoorStationModule::MyDoorStationModule(quint32 serial, QSharedPointer<MyDoorStationItem> item)
    : QBaseModule(serial, QVersionNumber()), m_item(std::move(item))
{
    initDoorStation(true);
}

MyDoorStationModule::~MyDoorStationModule()
{
    // m_param is destroyed before the base class part, so the base must not keep a pointer to it.
    QBaseModule::setParam(nullptr);
}

void MyDoorStationModule::initDoorStation(bool haveRecord)
{
    setModuleType(QBaseModuleDefs::TypeDoorStation);
    setExcludedFromScan(true);
    setVersionedParam(true);
    setModuleCategory(1);
    QBaseModule::setParam(&m_param);
    if (!haveRecord) {
        qCritical() << "Unable to create a MyDoorBirdModule with a null TModule";
        markInvalid();
    }
    if (!m_item) {
        qCritical() << "Unable to create a MyDoorStationItem with a null MyDoorBirdItem";
        markInvalid();
    }
}

// Gives 0 when there is no item.
int MyDoorStationModule::getDoorStationType() const
{
    return m_item ? int(m_item->getDoorStationType()) : 0;
}

QDataStream &MyDoorStationModule::serializeParam(QDataStream &s) const
{
    s << qint32(2) << m_param;
    return QBaseModule::serializeParam(s);
}

QDataStream &MyDoorStationModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyDoorStationModule : Unable to deSerializeParam version";
        return s;
    }
    if (version != 1 && version != 2) {
        qWarning() << "Unexpected param version for MyDoorStationModule, unable to read param" << version;
        return s;
    }
    // Read into a temporary so that a broken stream leaves m_param unchanged.
    MyParamDoorStation param;
    s >> param;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyDoorStationModule : Unable to deSerializeParam version";
        return s;
    }
    m_param = param;
    // Version 1 streams hold no base class data; reading it there would consume whatever follows.
    if (version == 2)
        QBaseModule::deSerializeParam(s);
    return s;
}
