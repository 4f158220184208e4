#ifndef MYTEMPERATUREPROFILELISTMANAGER_H
#define MYTEMPERATUREPROFILELISTMANAGER_H

#include <QExplicitlySharedDataPointer>
#include <QObject>
#include <QStringList>

#include "globalclass/mytempprofileitem.h"

class MyOifManager;
class MyTemperatureProfileModel;

// The names of the installation's profiles in their stored order, with at
// most one new profile after them, and the position of the one shown.
class MyTemperatureProfileListManager : public QObject
{
    Q_OBJECT
public:
    MyTemperatureProfileListManager(MyTemperatureProfileModel *model, MyOifManager *installation);

    bool loadAndSelectProfile(const int &index);
    bool loadProfileNames();
    void selectProfile(const int &index);
    void addNewProfile();
    void removeCurrentProfileName();
    void renameCurrentProfile(const QString &name);

    int getCurrentIndex() const { return m_current; }
    QString getCurrentProfileName() const;
    QStringList getProfileNameList() const { return m_names; }
    bool hasProfile() const { return !m_names.isEmpty(); }
    // Why the current stored profile was not loaded for editing (the chart
    // would change its time slots); empty when it was, or for a new one.
    QString getRefusal() const { return m_refusal; }
    QString getDefaultProfileName() const;

    bool isCurrentProfileUsed() const;
    bool isProfileUsed(QExplicitlySharedDataPointer<MyTempProfileItem> profile) const;

private:
    int m_current = -1;
    MyTemperatureProfileModel *m_model;
    MyOifManager *m_oif;
    QStringList m_names;
    QString m_refusal;
};

#endif // MYTEMPERATUREPROFILELISTMANAGER_H
