#ifndef MYTEMPERATUREWEEKMANAGER_H
#define MYTEMPERATUREWEEKMANAGER_H

#include <QCoreApplication>
#include <QStringList>
#include <array>

class MyGlobalData;
class MyTemperatureProfileModel;
class QTempIo;

// Thrown by value when a heating slot is above an overlapping cooling slot.
enum MyTemperatureWeekManagerException { ProfilesOverlap = 0 };

// The days of a sensor's week (Monday .. Sunday, then the comfort day) and
// the check that heating never stands above cooling on them.
class MyTemperatureWeekManager
{
    Q_DECLARE_TR_FUNCTIONS(MyTemperatureWeekManager)
public:
    static constexpr int kDays = 8;
    using Week = std::array<MyTemperatureProfileModel *, kDays>;

    static QStringList getDayNames();
    void checkDay(MyTemperatureProfileModel *model);
    void checkWeek(const Week &models);

    // Stores a day's profile id and reference together: an id that names no
    // profile is stored as -1 without reference, so both always agree.
    static void setHeatingDay(QTempIo *sensor, const MyGlobalData *global, int day, int id);
    static void setCoolingDay(QTempIo *sensor, const MyGlobalData *global, int day, int id);
};

#endif // MYTEMPERATUREWEEKMANAGER_H
