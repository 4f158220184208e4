#include "mytemperatureweekmanager.h"

#include <QLocale>

#include "IoObj/qtempio.h"
#include "myglobaldata.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

namespace {

bool overlapsAbove(const MyTemperatureHeatingSeries *h, const MyTemperatureCoolingSeries *c)
{
    if (!(h->getTemperature() > c->getBottom()))
        return false;
    const double hs = h->getStartTime(), he = h->getEndTime(), cs = c->getStartTime(), ce = c->getEndTime();
    return (hs > cs && ce > he) || (cs >= hs && he >= ce) || (cs >= hs && he > cs) || (he >= ce && ce > hs);
}

template <typename Setter, typename Remover>
void storeDay(const MyGlobalData *global, int day, int id, Setter setIdAndProfile, Remover removeProfile)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    if (id >= 0 && global && global->findTempProfileById(profile, id)) {
        setIdAndProfile(id, profile);
        return;
    }
    removeProfile();
    Q_UNUSED(day)
}

} // namespace

QStringList MyTemperatureWeekManager::getDayNames()
{
    QStringList names;
    const QLocale locale;
    for (int day = 1; day <= 7; ++day)
        names << locale.dayName(day, QLocale::LongFormat);
    names << tr("Comfort");
    return names;
}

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

void MyTemperatureWeekManager::checkWeek(const Week &models)
{
    for (MyTemperatureProfileModel *model : models)
        if (model && !model->isEmpty())
            checkDay(model);
}

void MyTemperatureWeekManager::setHeatingDay(QTempIo *sensor, const MyGlobalData *global, int day, int id)
{
    storeDay(
        global, day, id,
        [&](int found, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile) {
            sensor->setHeatingProfile(found, day);
            sensor->setHeatingListProfile(day, profile);
        },
        [&] {
            sensor->setHeatingProfile(-1, day);
            sensor->removeHeatingListProfile(day);
        });
}

void MyTemperatureWeekManager::setCoolingDay(QTempIo *sensor, const MyGlobalData *global, int day, int id)
{
    storeDay(
        global, day, id,
        [&](int found, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile) {
            sensor->setCoolingProfile(found, day);
            sensor->setCoolingListProfile(day, profile);
        },
        [&] {
            sensor->setCoolingProfile(-1, day);
            sensor->removeCoolingListProfile(day);
        });
}
