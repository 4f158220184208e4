#include "moduleconversion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSet>

#include <algorithm>

#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/mytempslaveitem.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/qparamokvo.h"
#include "globalclass/myhouselayout.h"
#include "myoifchanges.h"
#include "myoifmanager.h"

ModuleConversion::ModuleConversion(MyOifManager *oif, const QList<QBaseModule *> &sources,
                                   const QList<QBaseModule *> &destinations)
    : m_oif(oif), m_sources(sources), m_destinations(destinations)
{
}

// A temperature sensor's own links do not count as a use for the
// installation, yet they would die with the source.
bool ModuleConversion::mustMove(QBaseIo *io) const
{
    return m_oif->isIoUsed(io) || io->getNumberOfLink() > 0;
}

QList<ModuleConversion::Pair> ModuleConversion::plan(QList<QBaseIo *> *leftBehind) const
{
    // Only free places: a destination IO that is already used keeps its own
    // name, room and follower.
    QList<QBaseIo *> places;
    for (QBaseModule *destination : m_destinations) {
        for (int h = 0; h < destination->getIoCount(); ++h) {
            QBaseIo *io = destination->getIo(h);
            if (io && !mustMove(io))
                places.append(io);
        }
    }
    // Each legacy type fills its places in order, so the IOs of one type
    // keep their order and a second source follows the first.
    QHash<int, int> nextPlaceOfType;
    QList<Pair> pairs;
    for (QBaseModule *source : m_sources) {
        for (int i = 0; i < source->getIoCount(); ++i) {
            QBaseIo *io = source->getIo(i);
            if (!io)
                continue;
            const bool used = mustMove(io);
            if (m_compact && !used)
                continue;
            const int type = io->getOv2Type();
            int k = nextPlaceOfType.value(type, 0);
            while (k < places.size() && places.at(k)->getOv2Type() != type)
                ++k;
            if (k < places.size()) {
                pairs.append(Pair(io, places.at(k)));
                nextPlaceOfType.insert(type, k + 1);
            } else if (used && leftBehind) {
                leftBehind->append(io);
            }
        }
    }
    return pairs;
}

bool ModuleConversion::run(QList<QBaseIo *> *leftBehind, QList<Kept> *kept)
{
    if (!m_oif || m_sources.isEmpty() || m_destinations.isEmpty())
        return false;
    for (QBaseModule *source : m_sources) {
        if (m_destinations.contains(source)) {
            qWarning() << "A module cannot be converted onto itself" << source->getModuleDescription(false, false);
            return false;
        }
    }
    QList<QBaseIo *> missing;
    const QList<Pair> pairs = plan(&missing);
    if (leftBehind)
        *leftBehind = missing;
    if (!missing.isEmpty())
        return false;
    // A receiving IO's old screen places give way to those of the source.
    for (const Pair &pair : pairs)
        m_oif->deleteFromScreen(pair.second);
    for (const Pair &pair : pairs)
        transfer(pair.first, pair.second);
    QBaseModule *const masterDestination = firstMaster(m_destinations);
    for (QBaseModule *source : qAsConst(m_sources)) {
        takeOverScreenSettings(source, m_destinations.first());
        if (masterDestination && QBaseModuleDefs::isMasterModule(source->getModuleType()))
            handModulesOver(source, masterDestination);
        const QString description = source->getModuleDescription(false, false);
        // A use the transfer did not carry (the modules under a master that no
        // master takes) keeps the source rather than a freed pointer. The IOs'
        // move stands, as the installer asked, and the dialog names what keeps
        // the source.
        const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeModule(source);
        if (!removed.done) {
            qWarning().noquote() << description << "was converted and is kept:" << removed.users().join(QStringLiteral(", "))
                                 << removed.why;
            if (kept)
                kept->append({description, removed.users()});
        }
    }
    return true;
}

QBaseModule *ModuleConversion::firstMaster(const QList<QBaseModule *> &modules)
{
    for (QBaseModule *module : modules)
        if (QBaseModuleDefs::isMasterModule(module->getModuleType()))
            return module;
    return nullptr;
}

// A master replaced by another master: the bus modules that hang under it
// go under its successor, as they would be wired to it. A module built into
// the master is part of it and cannot move; it keeps the source, named.
void ModuleConversion::handModulesOver(QBaseModule *master, QBaseModule *successor) const
{
    const QBaseModule::ChildHash children = master->getChildList();
    QList<quint32> serials = children.keys();
    std::sort(serials.begin(), serials.end());
    for (quint32 serial : qAsConst(serials)) {
        QBaseModule *child = children.value(serial);
        if (!child || child->isBuiltIn() || child == successor)
            continue;
        qDebug().noquote() << child->getModuleDescription(false, false) << "moves from"
                           << master->getModuleDescription(false, false) << "to"
                           << successor->getModuleDescription(false, false);
        child->setParentModule(successor);
    }
}

QString ModuleConversion::describe(const QList<Kept> &kept)
{
    QStringList lines;
    for (const Kept &one : kept)
        //: %1 will be replaced by the module; %2 by what uses it, one a line
        lines << QCoreApplication::translate("ModuleConversion", "%1 is used by:\n%2")
                     .arg(one.source, one.users.join(QLatin1Char('\n')));
    return lines.join(QLatin1Char('\n'));
}

void ModuleConversion::transfer(QBaseIo *source, QBaseIo *destination) const
{
    const bool sensor = source->getTypeIo() == QBaseIoDefs::TypeTempIo;
    if (sensor)
        qDebug() << "Let's replace" << source->getName() << "with" << destination->getName() << source << destination;

    for (QBaseLink *link : m_oif->searchLinksWithIo(source))
        link->replaceIo(source, destination);
    for (QBaseLink *link : m_oif->searchCondition(source))
        link->replaceIoInConditions(source, destination);
    for (QRegulationLink *link : m_oif->searchRegulLinksWithIo(source))
        link->replaceIo(source, destination);
    for (QRegulationLink *link : m_oif->searchRegulCondition(source))
        link->replaceIoInConditions(source, destination);
    for (QMemoObj *memo : m_oif->getMemosContainingIo(source))
        memo->replaceIo(source, destination);
    for (QAmbGroupObj *group : m_oif->getAmbGroupsContainingIo(source))
        group->replaceIo(source, destination);
    if (sensor) {
        for (QZoneObj *zone : m_oif->getZonesContainingIo(source))
            zone->replaceTempIo(source, destination);
        auto *fromSensor = dynamic_cast<QTempIo *>(source);
        auto *toSensor = dynamic_cast<QTempIo *>(destination);
        if (fromSensor && toSensor) {
            toSensor->adoptRegulationLinks(fromSensor->takeRegulationLinks());
            turnSlaveSensor(fromSensor, toSensor);
        }
    }
    // A sensor's own links go with it too, not only its regulation.
    destination->addLinks(source->takeLinks());
    turnFollowers(source, destination);

    destination->setName(source->getName());
    destination->setRoom(source->getRoom());
    destination->setFollowedObject(source->getFollowedObject());
    source->clearFollowedObject();

    if (m_carry == Carry::InputOptions) {
        auto *fromInput = dynamic_cast<QInputIo *>(source);
        auto *toInput = dynamic_cast<QInputIo *>(destination);
        if (fromInput && toInput) {
            toInput->setInverted(fromInput->isInverted());
            toInput->setLongPushSelected(fromInput->isLongPushSelected());
            toInput->setInputOption(fromInput->getInputOption());
        }
    } else if (m_carry == Carry::Consumption) {
        if (dynamic_cast<QTorIo *>(source) && dynamic_cast<QTorIo *>(destination))
            destination->setConso(source->getConso());
    }
    turnScreenReferences(source, destination);
    // Whatever else still names the source moves too: the tiles of the LCD
    // push-button screens and their menus, the amplifiers' emitters.
    MyOifChanges(*m_oif).replaceIo(source, destination);
}

// Sensors that follow the source as a slave follow its successor, and the
// source's own slaves go with it.
void ModuleConversion::turnSlaveSensor(QTempIo *source, QTempIo *destination) const
{
    for (QTempIo *master : m_oif->searchSlaveSensor(source)) {
        for (MyTempSlaveItem &slave : master->getSlaveList()) {
            if (slave.sensor == source)
                slave.sensor = destination;
        }
    }
    for (const MyTempSlaveItem &slave : qAsConst(source->getSlaveList()))
        destination->addSlave(slave);
    source->getSlaveList().clear();
}

// IOs elsewhere that follow the source follow its successor.
void ModuleConversion::turnFollowers(QBaseIo *source, QBaseIo *destination) const
{
    for (QBaseModule *module : m_oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io != source && io->getFollowedObject().getIo() == source)
                io->setFollowedObject(MyAbstractObject(destination));
        }
    }
}

// Every touch screen, the newer ones included, and the installation's
// default layout show the destination where they showed the source.
void ModuleConversion::turnScreenReferences(QBaseIo *source, QBaseIo *destination) const
{
    const bool sensor = source->getTypeIo() == QBaseIoDefs::TypeTempIo;
    m_oif->getHouseLayout().replaceIo(source, destination);
    for (MyAbstractObject *entry : m_oif->getSensorList()) {
        if (entry->getIo() == source)
            entry->setIo(destination);
    }
    for (QBaseModule *module : m_oif->getModuleList()) {
        auto *screen = dynamic_cast<MyScreenLayoutSet *>(module);
        if (!screen)
            continue;
        if (sensor)
            qDebug() << "Layout replace" << source->getName() << destination->getName() << source << destination;
        for (const sLayoutObject &placed : screen->getHouseLayout()->getObjectsOfIo(source)) {
            qDebug() << "Replace" << source->getName() << "with" << destination->getName();
            placed.object->setIo(destination);
        }
        for (MyAbstractObject *entry : screen->getSensorLayout()) {
            if (entry->getIo() != source)
                continue;
            qDebug() << "Replace" << source->getName() << "with" << destination->getName();
            entry->setIo(destination);
        }
        auto *newer = dynamic_cast<MyOkvo05Module *>(module);
        auto *toSensor = dynamic_cast<QTempIo *>(destination);
        if (newer && toSensor && newer->getDisplayedSensor() == source)
            newer->setDisplayedSensor(toSensor);
    }
}

// A screen replaced by another screen hands over its network settings and
// what it shows.
void ModuleConversion::takeOverScreenSettings(QBaseModule *source, QBaseModule *destination) const
{
    auto *from = dynamic_cast<QOkvo02Module *>(source);
    auto *to = dynamic_cast<QOkvo02Module *>(destination);
    if (!from || !to || !from->getParamOkvo() || !to->getParamOkvo())
        return;
    const QParamOkvo *fromParam = from->getParamOkvo();
    QParamOkvo *toParam = to->getParamOkvo();
    toParam->setUserValue(fromParam->getUserValue());
    toParam->setDhcp(fromParam->getDhcp());
    toParam->setIpv4Address(fromParam->getIpv4Address());
    toParam->setAccessCode(fromParam->getAccessCode());
    toParam->setSpeakerVolume(fromParam->getSpeakerVolume());
    to->setUseDefaultLayout(from->isUseDefaultLayout());
    const QList<MyAbstractObject *> old = to->getSensorLayout();
    QList<MyAbstractObject *> copy;
    for (const MyAbstractObject *entry : from->getSensorLayout())
        copy.append(new MyAbstractObject(*entry));
    to->setSensorLayout(copy);
    qDeleteAll(old);
}
