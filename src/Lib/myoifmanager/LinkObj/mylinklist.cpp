#include "LinkObj/mylinklist.h"

#include <QDebug>
#include <QHash>
#include <QVector>

#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"

namespace {

template <typename T, typename Getter>
int conditionsOn(const QBaseLink *link, const T *object, Getter getter)
{
    int hits = 0;
    const int count = link->getNumberOfCondition();
    for (int i = 0; i < count; ++i) {
        const MyCondition condition = link->getConditionAt(i);
        if ((condition.*getter)() == object)
            ++hits;
    }
    return hits;
}

template <typename T, typename Getter>
bool anyConditionOn(const QList<QBaseLink *> &links, const T *object, Getter getter)
{
    if (!object)
        return false;
    for (const QBaseLink *link : links)
        if (link && conditionsOn(link, object, getter) > 0)
            return true;
    return false;
}

template <typename T, typename Getter>
QList<QBaseLink *> linksPerCondition(const QList<QBaseLink *> &links, const T *object, Getter getter)
{
    QList<QBaseLink *> result;
    if (!object)
        return result;
    for (QBaseLink *link : links) {
        if (!link)
            continue;
        for (int n = conditionsOn(link, object, getter); n > 0; --n)
            result.append(link);
    }
    return result;
}

template <typename T, typename Getter>
QList<QBaseLink *> outputIs(const QList<QBaseLink *> &links, const T *object, Getter getter)
{
    QList<QBaseLink *> result;
    if (!object)
        return result;
    for (QBaseLink *link : links)
        if (link && (link->*getter)() == object)
            result.append(link);
    return result;
}

} // namespace

void MyLinkList::sortAlongChain(QList<QBaseLink *> &links)
{
    const int count = links.size();
    if (count < 2)
        return;

    // The chain is rebuilt backwards from the first link that ends a chain
    // (next offset 0): each step takes the first remaining link, in list
    // order, whose next offset is the own offset of the chain's head.
    int endPos = -1;
    for (int i = 0; i < count; ++i) {
        const QBaseLink *link = links.at(i);
        if (link && link->getNextLinkOffset() == 0) {
            endPos = i;
            break;
        }
    }
    if (endPos < 0)
        return;

    QHash<int, QList<int>> byNext;   // next offset -> positions, in list order
    for (int i = 0; i < count; ++i) {
        const QBaseLink *link = links.at(i);
        if (i != endPos && link)
            byNext[link->getNextLinkOffset()].append(i);
    }

    QVector<bool> taken(count, false);
    taken[endPos] = true;
    QList<QBaseLink *> chain;
    chain.append(links.at(endPos));
    int head = links.at(endPos)->getOv2Offset();
    for (;;) {
        auto it = byNext.find(head);
        if (it == byNext.end() || it->isEmpty())
            break;
        const int pos = it->takeFirst();
        taken[pos] = true;
        chain.prepend(links.at(pos));
        head = links.at(pos)->getOv2Offset();
    }
    for (int i = 0; i < count; ++i) {
        if (!taken.at(i))
            chain.append(links.at(i));
    }
    links = chain;
}

bool MyLinkList::moveLink(QList<QBaseLink *> &links, QBaseLink *link, QBaseLink *before)
{
    if (links.size() <= 1)
        return true;
    if (!link)
        return false;
    const int from = links.indexOf(link);
    if (from < 0)
        return false;
    int to = 0;
    if (before) {
        to = links.indexOf(before);
        if (to < 0)
            return false;
    }
    links.move(from, to);
    return true;
}

bool MyLinkList::deleteLinkAt(QList<QBaseLink *> &links, int index)
{
    if (index < 0 || index >= links.size()) {
        qWarning().noquote() << QStringLiteral("No link at specified offset %1 (max %2)").arg(index).arg(links.size());
        return false;
    }
    delete links.takeAt(index);
    return true;
}

bool MyLinkList::isUsingIo(const QList<QBaseLink *> &links, QBaseIo *io)
{
    for (const QBaseLink *link : links)
        if (link && link->isUsingIo(io))
            return true;
    return false;
}

// An IO condition is told by its object type: a variable condition also
// answers getIo, with the variable.
static QBaseIo *conditionIo(const MyCondition &c)
{
    return c.getObjectType() == MyCondition::ObjectIo ? c.getIo() : nullptr;
}

bool MyLinkList::isInCondition(const QList<QBaseLink *> &links, const QBaseIo *io)
{
    return !searchCondition(links, io).isEmpty();
}
bool MyLinkList::isInCondition(const QList<QBaseLink *> &links, const QMemoObj *memo)
{
    return anyConditionOn(links, memo, &MyCondition::getMemo);
}
bool MyLinkList::isInCondition(const QList<QBaseLink *> &links, const QVarObj *variable)
{
    return anyConditionOn(links, variable, &MyCondition::getVariable);
}
bool MyLinkList::isInCondition(const QList<QBaseLink *> &links, const QVarSysObj *varSys)
{
    return anyConditionOn(links, varSys, &MyCondition::getVarSys);
}
bool MyLinkList::isInCondition(const QList<QBaseLink *> &links, const QAmbScene *scene)
{
    return anyConditionOn(links, scene, &MyCondition::getAmbScene);
}

QList<QBaseLink *> MyLinkList::searchCondition(const QList<QBaseLink *> &links, const QBaseIo *io)
{
    QList<QBaseLink *> result;
    if (!io)
        return result;
    for (QBaseLink *link : links) {
        if (!link)
            continue;
        const int count = link->getNumberOfCondition();
        for (int i = 0; i < count; ++i)
            if (conditionIo(link->getConditionAt(i)) == io)
                result.append(link);
    }
    return result;
}
QList<QBaseLink *> MyLinkList::searchCondition(const QList<QBaseLink *> &links, const QMemoObj *memo)
{
    return linksPerCondition(links, memo, &MyCondition::getMemo);
}
QList<QBaseLink *> MyLinkList::searchCondition(const QList<QBaseLink *> &links, const QVarObj *variable)
{
    return linksPerCondition(links, variable, &MyCondition::getVariable);
}
QList<QBaseLink *> MyLinkList::searchCondition(const QList<QBaseLink *> &links, const QVarSysObj *varSys)
{
    return linksPerCondition(links, varSys, &MyCondition::getVarSys);
}
QList<QBaseLink *> MyLinkList::searchCondition(const QList<QBaseLink *> &links, const QAmbScene *scene)
{
    return linksPerCondition(links, scene, &MyCondition::getAmbScene);
}

QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const QBaseIo *io)
{
    return outputIs(links, io, &QBaseLink::getOutputIo);
}
QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const QMemoObj *memo)
{
    return outputIs(links, memo, &QBaseLink::getOutputMemo);
}
QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const QAmbScene *scene)
{
    return outputIs(links, scene, &QBaseLink::getOutputAmbScene);
}
QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const QVarObj *variable)
{
    return outputIs(links, variable, &QBaseLink::getOutputVariable);
}
QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const QVarSysObj *varSys)
{
    return outputIs(links, varSys, &QBaseLink::getOutputVarSys);
}
QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const QZoneObj *zone)
{
    return outputIs(links, zone, &QBaseLink::getOutputZone);
}
QList<QBaseLink *> MyLinkList::linksWithOutput(const QList<QBaseLink *> &links, const MyCloudNotificationObj *notif)
{
    return outputIs(links, notif, &QBaseLink::getOutputNotif);
}
