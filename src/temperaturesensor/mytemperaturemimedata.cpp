/*
 * Looks up the dragged profile by its id as the drag data is built; without a manager the profile
 * pointer stays null.
 */
#include "mytemperaturemimedata.h"

#include "myglobaldata.h"
#include "myoifmanager.h"

MyTemperatureMimeData::MyTemperatureMimeData(const int &profileId, MyTemperatureProfileModel *target,
                                             MyOifManager *oif)
    : m_target(target), m_oif(oif)
{
    if (m_oif)
        m_oif->getGlobalData()->findTempProfileById(m_profile, profileId);
}

QStringList MyTemperatureMimeData::formats() const
{
    return {QStringLiteral("text/plain")};
}
