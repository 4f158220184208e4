/*
 * Keeps the list of profile names beside the stored profiles and loads the chosen one into the
 * model. Names and stored profiles are matched by index alone, so both lists must keep the same
 * order. Selecting goes through selectProfile(), which also keeps the model's answer in m_refusal.
 */
#include "mytemperatureprofilelistmanager.h"

#include "IoObj/qtempio.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureprofilesaver.h"

MyTemperatureProfileListManager::MyTemperatureProfileListManager(MyTemperatureProfileModel *model,
                                                                 MyOifManager *installation)
    : QObject(nullptr), m_model(model), m_oif(installation)
{
}

QString MyTemperatureProfileListManager::getDefaultProfileName() const
{
    return tr("Profile %1").arg(m_oif->getGlobalData()->getNumberOfItem(MyGlobalData::TableTempProfile) + 1);
}

bool MyTemperatureProfileListManager::loadProfileNames()
{
    // A null profile still takes an empty name, so that the names after it keep the index of their
    // profile.
    for (const auto &profile : m_oif->getGlobalData()->getTempProfileList())
        m_names << (profile ? profile->getName() : QString());
    return !m_names.isEmpty();
}

bool MyTemperatureProfileListManager::loadAndSelectProfile(const int &index)
{
    if (index == -1 || !loadProfileNames())
        return false;
    selectProfile(index);
    return true;
}

void MyTemperatureProfileListManager::selectProfile(const int &index)
{
    if (m_names.isEmpty())
        return;
    // An index out of range falls back to the first profile.
    m_current = index < 0 || index >= m_names.size() ? 0 : index;
    m_refusal.clear();
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    // A name just added may have no stored profile yet; the model is then left as it was and
    // m_refusal stays empty.
    if (m_oif->getGlobalData()->getTempProfileByIndex(profile, m_current))
        m_refusal = m_model->loadProfileAsStored(profile);
}

void MyTemperatureProfileListManager::addNewProfile()
{
    m_names << getDefaultProfileName();
    selectProfile(m_names.size() - 1);
    // The reset comes last, so that it also replaces whatever selectProfile() may have loaded.
    m_model->resetProfile();
}

void MyTemperatureProfileListManager::removeCurrentProfileName()
{
    if (m_current >= 0 && m_current < m_names.size())
        m_names.removeAt(m_current);
    if (m_names.isEmpty()) {
        m_current = -1;
        m_refusal.clear();
        m_model->resetProfile();
        return;
    }
    // The last remaining name is selected: removing the first of three selects index 1. Only the
    // name is removed here, so the stored profile must already be gone from the global data for
    // the indexes to agree.
    selectProfile(m_names.size() - 1);
}

void MyTemperatureProfileListManager::renameCurrentProfile(const QString &name)
{
    if (m_current >= 0 && m_current < m_names.size())
        m_names[m_current] = name;
}

QString MyTemperatureProfileListManager::getCurrentProfileName() const
{
    return m_current >= 0 && m_current < m_names.size() ? m_names.at(m_current) : QString();
}

bool MyTemperatureProfileListManager::isProfileUsed(QExplicitlySharedDataPointer<MyTempProfileItem> profile) const
{
    for (QTempIo *sensor : getTempIoList(m_oif))
        if (sensor->isProfileUsed(profile))
            return true;
    return false;
}

bool MyTemperatureProfileListManager::isCurrentProfileUsed() const
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    // A current name without a stored profile counts as unused.
    if (!m_oif->getGlobalData()->getTempProfileByIndex(profile, m_current))
        return false;
    return isProfileUsed(profile);
}
