// What goes with an object deleted from the installation, besides the object:
// the conditions that test it and the installation's default layout. Links
// and regulation links that act on the object keep it from being deleted,
// and so do the conditions that test a group or a scene.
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
    // Compares addresses only. A null object would match any condition where one of these getters
    // returns null, so linksTestingObject and releaseConditionsAndDefaultLayout turn null away
    // first.
    return condition.getIo() == object || condition.getMemo() == object || condition.getAmbScene() == object;
}

void dropConditionsOn(QBaseLink *link, const void *object)
{
    // Goes backwards because a removal shifts the later conditions. With conditions A, X, X, going
    // forwards would remove the first X and step over the second.
    for (int i = link->getNumberOfCondition() - 1; i >= 0; --i)
        if (conditionNames(link->getConditionAt(i), object))
            link->removeConditionAt(i);
}

} // namespace

// The one place that knows where conditions are found, so that listing and removing them cover the
// same links. The callbacks may change a link's conditions, but must not add or remove links,
// since the lists are being walked.
void MyOifManager::visitConditionHolders(const std::function<void(QBaseLink *)> &link,
                                         const std::function<void(QRegulationLink *)> &regulation) const
{
    const auto links = [&link](const QList<QBaseLink *> &list) {
        for (QBaseLink *each : list)
            if (each)
                link(each);
    };
    for (QBaseModule *m : qAsConst(m_modules)) {
        for (int i = 0; i < m->getIoCount(); ++i) {
            QBaseIo *io = m->getIo(i);
            if (!io)
                continue;
            links(io->getLinkList());
            // Regulation links are read from temperature IOs only; other IOs are done once their
            // plain links are visited.
            if (io->getTypeIo() != QBaseIoDefs::TypeTempIo)
                continue;
            if (auto *sensor = dynamic_cast<QTempIo *>(io))
                for (QRegulationLink *each : sensor->getRegulationLinkList())
                    if (each)
                        regulation(each);
        }
    }
    for (QHorlObj *clock : qAsConst(m_clocks))
        links(clock->getLinkList());
    for (QPeriodicObj *event : qAsConst(m_periodics))
        links(event->getLinkList());
    for (QVarObj *variable : qAsConst(m_variables))
        links(variable->getLinkList());
    for (QVarSysObj *varSys : qAsConst(m_varSys))
        links(varSys->getLinkList());
}

// Gives the descriptions of the links with a condition on the object, for instance to tell what a
// deletion would touch. It changes nothing, and null gives an empty list.
QStringList MyOifManager::linksTestingObject(const void *object) const
{
    QStringList holders;
    if (!object)
        return holders;
    visitConditionHolders(
        [&holders, object](QBaseLink *link) {
            for (int i = 0; i < link->getNumberOfCondition(); ++i)
                if (conditionNames(link->getConditionAt(i), object)) {
                    holders << link->getDescription(false, false);
                    // Leaves the callback at the first match, so a link that tests the object in
                    // several conditions is listed once.
                    return;
                }
        },
        [&holders, object](QRegulationLink *regulation) {
            for (const MyCondition &condition : regulation->getConditionList())
                if (conditionNames(condition, object)) {
                    holders << regulation->getDescription(false, false);
                    return;
                }
        });
    return holders;
}

// Takes out the same conditions that linksTestingObject reports, then the object's places in the
// default layout. The links themselves stay, with their other conditions.
void MyOifManager::releaseConditionsAndDefaultLayout(const void *object)
{
    if (!object)
        return;
    visitConditionHolders([object](QBaseLink *link) { dropConditionsOn(link, object); },
                          [object](QRegulationLink *regulation) {
                              // A regulation link's conditions are edited in a separate list, from
                              // the end so that positions stay right, and then set back as a
                              // whole.
                              QList<MyCondition> kept = regulation->getConditionList();
                              for (int k = kept.size() - 1; k >= 0; --k)
                                  if (conditionNames(kept.at(k), object))
                                      kept.removeAt(k);
                              regulation->setConditionList(kept);
                          });

    m_houseLayout.removeObjectsNaming(object);
    // The list owns its entries, so each one naming the object is deleted, but not the object
    // itself.
    for (int i = m_sensorList.size() - 1; i >= 0; --i)
        if (m_sensorList.at(i)->getObject() == object)
            delete m_sensorList.takeAt(i);
}
