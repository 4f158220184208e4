#ifndef MYTEMPERATUREPROFILESAVER_H
#define MYTEMPERATUREPROFILESAVER_H

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

#include "globalclass/mytempprofileitem.h"

class MyOifManager;
class MyTemperatureProfileModel;
class QTempIo;

// Every temperature sensor of the installation, by module then IO index.
QList<QTempIo *> getTempIoList(MyOifManager *installation);

// Writes the edited profile into the installation at once (new, updated or
// removed, also from every sensor that used it), and carries the window's
// saved and new flags. Each write marks the installation modified, so that
// a later New or Open asks before dropping it.
class MyTemperatureProfileSaver
{
public:
    MyTemperatureProfileSaver(MyTemperatureProfileModel *model, MyOifManager *installation);

    bool isSaved() const { return m_saved; }
    void setSaved() { m_saved = true; }
    void setUnsaved() { m_saved = false; }
    bool isNew() const { return m_new; }
    void setNew() { m_new = true; }
    // The new profile was dropped unsaved: what is shown next is stored.
    void dropNew() { m_new = false; }

    void saveNewProfile(const QString &name);
    void updateProfile(const QString &name, const int &index);
    void removeProfileFromOif(const int &index);
    void removeProfileFromAllTemperatureSensors(const int &index);
    void removeProfileFromTemperatureSensor(QTempIo *sensor, QExplicitlySharedDataPointer<MyTempProfileItem> &profile);

private:
    MyTemperatureProfileModel *m_model;
    MyOifManager *m_oif;
    bool m_saved = true;
    bool m_new = false;
};

#endif // MYTEMPERATUREPROFILESAVER_H
