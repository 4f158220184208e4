/*
 * Turns the chart's ranges into stored profiles and takes profiles out of the installation and its
 * sensors. Profiles are addressed by their position in the stored list; when that lookup fails,
 * nothing is written and the flags stay as they were. To remove a used profile, its sensors have
 * to be cleared before removeProfileFromOif, because afterwards the position names another profile
 * or none.
 */
#include "mytemperatureprofilesaver.h"

#include <QDebug>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureweekmanager.h"

QList<QTempIo *> getTempIoList(MyOifManager *installation)
{
    QList<QTempIo *> sensors;
    if (!installation)
        return sensors;
    for (QBaseModule *module : installation->getModuleList()) {
        for (int i = 0; module && i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo)
                if (auto *sensor = dynamic_cast<QTempIo *>(io))
                    sensors.append(sensor);
        }
    }
    return sensors;
}

MyTemperatureProfileSaver::MyTemperatureProfileSaver(MyTemperatureProfileModel *model, MyOifManager *installation)
    : m_model(model), m_oif(installation)
{
}

// Clears the new flag, so that the next save of the same profile goes to updateProfile instead of
// adding a second one.
void MyTemperatureProfileSaver::saveNewProfile(const QString &name)
{
    m_oif->getGlobalData()->addTempProfile(name, m_model->getPlageList(), 0);
    m_saved = true;
    m_new = false;
    m_oif->setModified(true);
}

void MyTemperatureProfileSaver::updateProfile(const QString &name, const int &index)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (!m_oif->getGlobalData()->getTempProfileByIndex(profile, index))
        return;
    // The pointer is explicitly shared and does not detach, so these setters change the one object
    // that its other holders see too.
    profile->setName(name);
    profile->setPlages(m_model->getPlageList());
    m_saved = true;
    m_oif->setModified(true);
}

void MyTemperatureProfileSaver::removeProfileFromOif(const int &index)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (!m_oif->getGlobalData()->getTempProfileByIndex(profile, index))
        return;
    qInfo() << "removeProfileFromOif : profile is now A" << profile->ref.loadRelaxed();
    // A profile still marked new has not been stored, so nothing is taken out for it.
    if (!m_new) {
        m_oif->getGlobalData()->removeTempProfile(profile);
        m_oif->setModified(true);
    }
    qInfo() << "removeProfileFromOif : profile is now B" << profile->ref.loadRelaxed();
    m_saved = true;
}

void MyTemperatureProfileSaver::removeProfileFromAllTemperatureSensors(const int &index)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (!m_oif->getGlobalData()->getTempProfileByIndex(profile, index))
        return;
    qInfo() << "removeProfileFromAllTemperatureSensors : profile is now A" << profile->ref.loadRelaxed();
    for (QTempIo *sensor : getTempIoList(m_oif))
        removeProfileFromTemperatureSensor(sensor, profile);
    qInfo() << "removeProfileFromAllTemperatureSensors : profile is now B" << profile->ref.loadRelaxed();
}

// The days that held the profile lose their id with their reference, so the
// file does not bring the profile back on the next save.
void MyTemperatureProfileSaver::removeProfileFromTemperatureSensor(
    QTempIo *sensor, QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    const MyGlobalData *global = m_oif->getGlobalData();
    for (int day = 0; day < MyTemperatureWeekManager::kDays; ++day) {
        bool found = false;
        // The pointers are compared, not the contents, so another profile with equal slots is left
        // alone. found is filled by the call on the left and is therefore read after it; heating
        // and cooling of a day are tested separately.
        if (sensor->getHeatingListProfile(day, &found) == profile && found)
            MyTemperatureWeekManager::setHeatingDay(sensor, global, day, -1);
        found = false;
        if (sensor->getCoolingListProfile(day, &found) == profile && found)
            MyTemperatureWeekManager::setCoolingDay(sensor, global, day, -1);
    }
    m_oif->setModified(true);
}
