/*
 * Checks a week of day profiles for heating above cooling, and stores the profile of one day in a
 * sensor. The check and the storing do not call each other: a caller that wants only valid weeks
 * stored runs checkWeek first and catches ProfilesOverlap.
 */
#include "mytemperatureweekmanager.h"

#include <QLocale>

#include "IoObj/qtempio.h"
#include "myglobaldata.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

namespace {

// True when the heating temperature is strictly above the cooling bottom and the two slots share
// some time. Heating 8 to 12 with cooling 10 to 14 overlaps by the third case (10 >= 8, 12 > 10);
// heating 8 to 10 with cooling 10 to 12 only touches and passes.
bool overlapsAbove(const MyTemperatureHeatingSeries *h, const MyTemperatureCoolingSeries *c)
{
    if (!(h->getTemperature() > c->getBottom()))
        return false;
    const double hs = h->getStartTime(), he = h->getEndTime(), cs = c->getStartTime(), ce = c->getEndTime();
    return (hs > cs && ce > he) || (cs >= hs && he >= ce) || (cs >= hs && he > cs) || (he >= ce && ce > hs);
}

// The id and the reference of one day and kind, written together.
void storeDay(QTempIo *sensor, const MyGlobalData *global, int day, int id, bool cooling)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (id < 0 || !global || !global->findTempProfileById(profile, id)) {
        id = -1;
        // Drops whatever the failed search left, so the branches below remove the reference.
        profile.reset();
    }
    if (cooling) {
        sensor->setCoolingProfile(id, day);
        if (profile)
            sensor->setCoolingListProfile(day, profile);
        else
            sensor->removeCoolingListProfile(day);
    } else {
        sensor->setHeatingProfile(id, day);
        if (profile)
            sensor->setHeatingListProfile(day, profile);
        else
            sensor->removeHeatingListProfile(day);
    }
}

} // namespace

// Qt numbers the days from 1 for Monday, so Monday lands at index 0 and the comfort day at index
// 7, which makes kDays entries.
QStringList MyTemperatureWeekManager::getDayNames()
{
    QStringList names;
    const QLocale locale;
    for (int day = 1; day <= 7; ++day)
        names << locale.dayName(day, QLocale::LongFormat);
    names << tr("Comfort");
    return names;
}

// Goes through both orders of each pair, so a heating and a cooling slot are compared whichever
// comes first. Two slots of the same kind are not compared.
void MyTemperatureWeekManager::checkDay(MyTemperatureProfileModel *model)
{
    const int count = model->getNumberOfSeries();
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (i == j)
                continue;
            MyTemperatureSeries *first = model->getSeries(i);
            MyTemperatureSeries *second = model->getSeries(j);
            const auto *heatingI = dynamic_cast<MyTemperatureHeatingSeries *>(first);
            const auto *coolingJ = dynamic_cast<MyTemperatureCoolingSeries *>(second);
            if (heatingI && coolingJ) {
                if (overlapsAbove(heatingI, coolingJ))
                    throw ProfilesOverlap;
                continue;
            }
            const auto *heatingJ = dynamic_cast<MyTemperatureHeatingSeries *>(second);
            const auto *coolingI = dynamic_cast<MyTemperatureCoolingSeries *>(first);
            if (!heatingI && !coolingJ && heatingJ && coolingI && overlapsAbove(heatingJ, coolingI))
                throw ProfilesOverlap;
        }
    }
}

// Null and empty days are skipped. The first conflict throws out of the loop, leaving the later
// days unchecked.
void MyTemperatureWeekManager::checkWeek(const Week &models)
{
    for (MyTemperatureProfileModel *model : models)
        if (model && !model->isEmpty())
            checkDay(model);
}

void MyTemperatureWeekManager::setHeatingDay(QTempIo *sensor, const MyGlobalData *global, int day, int id)
{
    storeDay(sensor, global, day, id, false);
}

void MyTemperatureWeekManager::setCoolingDay(QTempIo *sensor, const MyGlobalData *global, int day, int id)
{
    storeDay(sensor, global, day, id, true);
}
