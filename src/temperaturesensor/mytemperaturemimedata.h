#ifndef MYTEMPERATUREMIMEDATA_H
#define MYTEMPERATUREMIMEDATA_H

#include <QExplicitlySharedDataPointer>
#include <QMimeData>

#include "globalclass/mytempprofileitem.h"

class MyOifManager;
class MyTemperatureProfileModel;

// Thrown by value when a drag starts with no profile selected.
enum MyTemperatureMimeDataException { NoSelectedProfile = 0 };

// A profile dragged from the sensor's profile list, with the day model that
// is to receive it.
class MyTemperatureMimeData : public QMimeData
{
    Q_OBJECT
public:
    MyTemperatureMimeData(const int &profileId, MyTemperatureProfileModel *target, MyOifManager *oif);
    QStringList formats() const override;

    MyTemperatureProfileModel *getProfileModel() const { return m_target; }
    QExplicitlySharedDataPointer<MyTempProfileItem> getProfile() const { return m_profile; }

private:
    MyTemperatureProfileModel *m_target = nullptr;
    MyOifManager *m_oif = nullptr;
    QExplicitlySharedDataPointer<MyTempProfileItem> m_profile;
};

#endif // MYTEMPERATUREMIMEDATA_H
