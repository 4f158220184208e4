/*
 * Handles a module with one temperature sensor, which the subclass creates through createSensor.
 * Incoming status entries are matched to the sensor by kind and index, stored, and echoed in the
 * answer; a snapshot request reads the sensor's full state back. Kind 0 matches any kind
 * throughout.
 */
#include "ModuleObj/mysinglesensormodule.h"

#include <QDebug>

#include "IoObj/qtempio.h"
#include "status/mystatusdata.h"

// No sensor exists after this constructor; until the subclass calls createSensor, getIo(0) returns
// null.
MySingleSensorModule::MySingleSensorModule(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
}

MySingleSensorModule::MySingleSensorModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
}

MySingleSensorModule::~MySingleSensorModule()
{
    freeIo(m_sensor);
    m_sensor = nullptr;
}

// To be called once per module, as another call would replace m_sensor without freeing the earlier
// sensor.
void MySingleSensorModule::createSensor(QBaseModuleDefs::ModuleType type, const QString &name, const QString &icon)
{
    setModuleType(type);
    m_sensor = QBaseIo::make<QTempIo>(this, 0);
    m_sensor->setImage(32, 0);
    m_sensor->setImage(165, 1);
    m_sensor->setImage(164, 2);
    m_sensor->setName(name);
    m_sensor->setNodeIconOff(icon);
    m_sensor->setNodeIconOn(icon);
}

int MySingleSensorModule::getIoCountOfKind(const quint32 &kind) const
{
    return (kind == 0 || kind == QBaseIoDefs::TypeTempIo) ? 1 : 0;
}

QBaseIo *MySingleSensorModule::getIo(int index) const
{
    return index == 0 ? m_sensor : nullptr;
}

QBaseIo *MySingleSensorModule::getIoOfKind(const quint32 &kind, int index) const
{
    // An unsupported kind has count 0, which makes every index fail; for a supported kind only
    // index 0 passes.
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    return m_sensor;
}

QBaseIo *MySingleSensorModule::getSensorIo(int index) const
{
    if (index < 0 || index >= getIoCountOfKind(QBaseIoDefs::TypeTempIo)) {
        qDebug() << "QTempio not found, offset out of range";
        return nullptr;
    }
    return m_sensor;
}

int MySingleSensorModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    // Compares the pointer as well as the type, so a temperature sensor of another module gives
    // -1.
    if (io->getTypeIo() == QBaseIoDefs::TypeTempIo)
        return io == m_sensor ? 0 : -1;
    qDebug() << "Type of Io not handled in myKyz01 module";
    return -1;
}

MyStatusData MySingleSensorModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList applied;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        // The record's status type serves as the IO kind and the entry's key as the index; entries
        // that match nothing are skipped.
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        if (io->getTypeIo() != QBaseIoDefs::TypeTempIo) {
            qDebug() << " status not handled" << status.getStatusType();
            continue;
        }
        QTempIo *sensor = dynamic_cast<QTempIo *>(io);
        if (!sensor) {
            qDebug() << "sensorIo not found";
            continue;
        }
        sensor->setStatusValue(entry.second);
        // Recorded whether or not the value differs from the previous one, so a repeated reading
        // is echoed again.
        applied.append(entry);
    }
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    result.setValueList(applied);
    return result;
}

MyStatusData MySingleSensorModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 4)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (int i = 0; i < getIoCount(); ++i) {
        const QTempIo *sensor = dynamic_cast<const QTempIo *>(getIo(i));
        // Also covers a sensor not yet created, since dynamic_cast turns null into null.
        if (!sensor)
            continue;
        values.append(qMakePair(int(sensor->getIoIndex()), QVariant::fromValue(sensor->getFullUpdate())));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    // Type 0 is used for either accepted kind, and updateStatus can resolve it because getIoOfKind
    // takes 0 as any kind.
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}
