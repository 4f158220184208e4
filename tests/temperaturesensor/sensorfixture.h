/*
 * Builds a small installation for the sensor tests: addSensor creates a module and hands back its
 * temperature io, addProfile stores a profile and returns its id, and profile looks an id up. The
 * windows and dialogs under test work on the MyOifManager held here by value, so the fixture must
 * outlive them.
 */
#ifndef SENSORFIXTURE_H
#define SENSORFIXTURE_H

#include <QExplicitlySharedDataPointer>
#include <QTime>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mytemperaturechart.h"

// An installation with temperature sensor modules and named profiles.
struct SensorFixture {
    MyOifManager oif;

    SensorFixture() { MyTemperatureChart::setAnimationsEnabled(false); }

    QTempIo *addSensor(quint32 number, int type = QBaseModuleDefs::TypeOkaf01)
    {
        if (!oif.CreateModuleItem(QBaseModuleDefs::ModuleType(type), number, QVersionNumber(2, 0), 0))
            return nullptr;
        // Relies on the new module standing last in the list. Its io slots are tested for null
        // before their type is read.
        QBaseModule *module = oif.getModuleList().last();
        for (int i = 0; i < module->getIoCount(); ++i)
            if (module->getIo(i) && module->getIo(i)->getTypeIo() == QBaseIoDefs::TypeTempIo)
                return dynamic_cast<QTempIo *>(module->getIo(i));
        return nullptr;
    }

    // A profile of (start, temperature) slots; its id.
    int addProfile(const QString &name, const QList<QPair<QTime, double>> &entries)
    {
        QList<MyTempPlageItem> plages;
        for (const auto &entry : entries) {
            MyTempPlageItem plage;
            plage.setTime(entry.first);
            plage.setTemp(entry.second);
            plages << plage;
        }
        return oif.getGlobalData()->addTempProfile(name, plages, 0);
    }

    QExplicitlySharedDataPointer<MyTempProfileItem> profile(int id)
    {
        QExplicitlySharedDataPointer<MyTempProfileItem> found;
        oif.getGlobalData()->getTempProfileById(found, id);
        return found;
    }
};

#endif // SENSORFIXTURE_H
