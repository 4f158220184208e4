// What goes with an object deleted from the installation, besides the object:
// the conditions that test it and the installation's default layout. Links
// and regulation links that act on the object keep it from being deleted.
#include "myoifmanager.h"

#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"

namespace {

// A condition names the object, whatever kind it is.
bool conditionNames(const MyCondition &condition, const void *object)
{
    return condition.getIo() == object || condition.getMemo() == object || condition.getAmbScene() == object;
}

void dropConditionsOn(QBaseLink *link, const void *object)
{
    for (int i = link->getNumberOfCondition() - 1; i >= 0; --i)
        if (conditionNames(link->getConditionAt(i), object))
            link->removeConditionAt(i);
}

void dropConditionsOn(const QList<QBaseLink *> &links, const void *object)
{
    for (QBaseLink *link : links)
        if (link)
            dropConditionsOn(link, object);
}

} // namespace

void MyOifManager::releaseConditionsAndDefaultLayout(const void *object)
{
    if (!object)
        return;
    for (QBaseModule *m : qAsConst(m_modules)) {
        for (int i = 0; i < m->getIoCount(); ++i) {
            QBaseIo *io = m->getIo(i);
            if (!io)
                continue;
            dropConditionsOn(io->getLinkList(), object);
            if (io->getTypeIo() != QBaseIoDefs::TypeTempIo)
                continue;
            if (auto *sensor = dynamic_cast<QTempIo *>(io)) {
                for (QRegulationLink *regulation : sensor->getRegulationLinkList()) {
                    QList<MyCondition> kept = regulation->getConditionList();
                    for (int k = kept.size() - 1; k >= 0; --k)
                        if (conditionNames(kept.at(k), object))
                            kept.removeAt(k);
                    regulation->setConditionList(kept);
                }
            }
        }
    }
    for (QHorlObj *clock : qAsConst(m_clocks))
        dropConditionsOn(clock->getLinkList(), object);
    for (QPeriodicObj *event : qAsConst(m_periodics))
        dropConditionsOn(event->getLinkList(), object);
    for (QVarObj *variable : qAsConst(m_variables))
        dropConditionsOn(variable->getLinkList(), object);
    for (QVarSysObj *varSys : qAsConst(m_varSys))
        dropConditionsOn(varSys->getLinkList(), object);

    m_houseLayout.removeObjectsNaming(object);
    for (int i = m_sensorList.size() - 1; i >= 0; --i)
        if (m_sensorList.at(i)->getObject() == object)
            delete m_sensorList.takeAt(i);
}
