// Steps that finish an opened installation: parameters of the older QtData
// record kinds, the sensors' set points and profile objects, and the
// station lists of the amplifiers' outputs.
#include "filereader/myoiffilereader.h"

#include <QDataStream>
#include <QVariant>
#include <QtDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/myovenum.h"
#include "filereader/myoifqtdatarecords.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovclock.h"

namespace {
QString hex8(quint32 serial)
{
    return QStringLiteral("0x%1").arg(serial, 8, 16, QLatin1Char('0'));
}
} // namespace

void MyOifFileReader::loadParamFromOldStorage()
{
    for (const QVariant &value : m_tables.getQtData(QStringLiteral("MyJyw01AssociateModuleListOif"))) {
        if (!value.canConvert<MyJyw01AssociateModuleListOif>())
            continue;
        const MyJyw01AssociateModuleListOif record = value.value<MyJyw01AssociateModuleListOif>();
        QBaseModule *network = m_installation->getModuleBySerial(quint32(record.getSerial()));
        if (!network) {
            qWarning().noquote() << "OJYW02" << hex8(quint32(record.getSerial()))
                                 << "not found to associate its DoorStations";
            continue;
        }
        for (int serial : record.getModuleList()) {
            QBaseModule *child = m_installation->getModuleBySerial(quint32(serial));
            if (!child) {
                qWarning().noquote() << "Associated module with address" << hex8(quint32(serial)) << "not found in OIF";
                continue;
            }
            network->addChild(child);
            qInfo().noquote() << "Associated module" << child->getName() << "now migrated to be a child module of"
                              << network->getName();
        }
    }
    for (const QVariant &value : m_tables.getQtData(QStringLiteral("MyParamNgModuleOif"))) {
        if (!value.canConvert<MyParamNgModuleOif>())
            continue;
        const MyParamNgModuleOif record = value.value<MyParamNgModuleOif>();
        QBaseModule *module = m_installation->getModuleBySerial(quint32(record.getSerial()));
        if (!module) {
            qWarning() << " Module not found" << quint32(record.getSerial());
            continue;
        }
        QDataStream s(record.getData());
        module->deSerializeParam(s);
        qInfo().noquote() << "Old parameters de-serialized for module" << module->getModuleDescription(true, false);
    }
    for (const QVariant &value : m_tables.getQtData(QStringLiteral("MyParamNgIoOif"))) {
        if (!value.canConvert<MyParamNgIoOif>())
            continue;
        const MyParamNgIoOif record = value.value<MyParamNgIoOif>();
        QBaseModule *module = m_installation->getModuleBySerial(quint32(record.getSerial()));
        if (!module) {
            qWarning() << " Module not found" << quint32(record.getSerial());
            continue;
        }
        QBaseIo *io = module->getIoOfKind(quint32(record.getIoType()), record.getIoOffset());
        if (!io) {
            qWarning().noquote() << "io" << record.getIoOffset() << "of type" << record.getIoType()
                                 << "not found in module" << module->getModuleDescription(true, false);
            continue;
        }
        QDataStream s(record.getData());
        io->deSerializeParam(s);
        if (s.status() != QDataStream::Ok)
            qWarning().noquote() << "loadParamFromOldStorage: Unable to deSerializeParam for MyParamNgIoOif of"
                                 << io->getIoText(false, false, false);
    }
}

void MyOifFileReader::initializeSetPoints()
{
    const QDateTime now = OvClock::now();
    QList<QTempIo *> sensors;
    for (QBaseModule *module : m_installation->getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo)
                if (auto *sensor = dynamic_cast<QTempIo *>(io))
                    sensors << sensor;
        }
    }
    if (sensors.isEmpty())
        return;
    const MyParamGlobal *global = m_installation->getParamGlobal();
    const MyGlobalData *data = m_installation->getGlobalData();
    const int today = int(MyOvEnum::getOneWeekOfProfile(now.date().dayOfWeek()));
    for (QTempIo *sensor : sensors) {
        // below 0.1 it is unset; beyond 127 the record cannot hold it, and a
        // save would write it as 0 (NaN neither)
        const double increment = sensor->getSetPointIncrement();
        if (!(increment >= 0.1 && increment <= 127.0)) {
            qDebug().noquote() << "restore default increment set point for " << sensor->getName();
            sensor->setSetPointIncrement(global->getSetPointIncrement());
        }
        for (int day = 0; day <= QTempIo::kComfortKey; ++day) {
            if (sensor->getHeatingProfile(day) >= 0)
                sensor->setHeatingListProfile(day, data->getTempProfile(sensor->getHeatingProfile(day)));
            if (sensor->getCoolingProfile(day) >= 0)
                sensor->setCoolingListProfile(day, data->getTempProfile(sensor->getCoolingProfile(day)));
        }
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (data->getTempProfileById(profile, sensor->getHeatingProfile(today)) && profile)
            sensor->setHeatSetPoint(profile->getSetPoint(now.time()));
        if (data->getTempProfileById(profile, sensor->getCoolingProfile(today)) && profile)
            sensor->setCoolSetPoint(profile->getSetPoint(now.time()));
        sensor->setAbsenceCoolSetPoint(global->getAbsenceCoolingSetPoint());
        sensor->setAbsenceHeatSetPoint(global->getAbsenceHeatingSetPoint());
        sensor->setFrostSetPoint(global->getFrostSetPoint());
    }
}

// The station list of every output of an amplifier: its group's stations
// in the group's order, or every station when it names no group.
void MyOifFileReader::fillAmplifierStations(QBaseModule *module)
{
    MyGlobalData *data = m_installation->getGlobalData();
    const int stations = data->getNumberOfItem(MyGlobalData::TableStation);
    if (!module || stations <= 0)
        return;
    for (int k = 0; k < module->getIoCount(); ++k) {
        auto *output = dynamic_cast<QSoundIo *>(module->getIoAt(k));
        if (!output)
            continue;
        output->clearStations();
        sStationGroup group;
        if (data->getStationGroupById(group, output->getStationGroup())) {
            for (int id : group.stations) {
                MyStationClass station;
                if (data->getStationById(station, id))
                    output->addStation(station);
            }
            continue;
        }
        for (int i = 0; i < stations; ++i) {
            MyStationClass station;
            if (data->getStationByIndex(station, i))
                output->addStation(station);
        }
    }
}
