/*
 * Holds the links that start from one input object and answers questions about them. Apart from
 * the destructor, the methods here keep no logic of their own: they pass m_links to the MyLinkList
 * function that does the work, so a change of behaviour belongs there and reaches the other users
 * of those functions too. The const queries and searches read the list, while deleteLink, moveLink
 * and reorderLinks hand it over to be changed in place.
 */
#include "LinkObj/mylinkowner.h"

#include "LinkObj/mylinklist.h"
#include "LinkObj/qbaselink.h"

// Each link leaves the list before it is deleted, so code that runs during a link's destruction
// never finds that link's pointer in m_links.
MyLinkOwner::~MyLinkOwner()
{
    while (!m_links.isEmpty())
        delete m_links.takeFirst();
}

bool MyLinkOwner::deleteLink(int index) { return MyLinkList::deleteLinkAt(m_links, index); }
bool MyLinkOwner::moveLink(QBaseLink *link, QBaseLink *target) { return MyLinkList::moveLink(m_links, link, target); }
void MyLinkOwner::reorderLinks() { MyLinkList::sortAlongChain(m_links); }

bool MyLinkOwner::isUsingIo(QBaseIo *io) const { return MyLinkList::isUsingIo(m_links, io); }
bool MyLinkOwner::isInCondition(const QBaseIo *io) const { return MyLinkList::isInCondition(m_links, io); }
bool MyLinkOwner::isInCondition(const QMemoObj *memo) const { return MyLinkList::isInCondition(m_links, memo); }
bool MyLinkOwner::isInCondition(const QVarObj *v) const { return MyLinkList::isInCondition(m_links, v); }
bool MyLinkOwner::isInCondition(const QVarSysObj *v) const { return MyLinkList::isInCondition(m_links, v); }
bool MyLinkOwner::isInCondition(const QAmbScene *scene) const { return MyLinkList::isInCondition(m_links, scene); }

// The search methods return a list of their own: adding to it or removing from it leaves m_links
// as it is. The links themselves must not be deleted through it, because the destructor deletes
// what m_links holds.
QList<QBaseLink *> MyLinkOwner::searchLinksWithIo(const QBaseIo *io) const
{
    return MyLinkList::linksWithOutput(m_links, io);
}
QList<QBaseLink *> MyLinkOwner::searchLinksWithMemo(const QMemoObj *memo) const
{
    return MyLinkList::linksWithOutput(m_links, memo);
}
QList<QBaseLink *> MyLinkOwner::searchLinksWithAmbScene(const QAmbScene *scene) const
{
    return MyLinkList::linksWithOutput(m_links, scene);
}
QList<QBaseLink *> MyLinkOwner::searchLinksWithVar(const QVarObj *variable) const
{
    return MyLinkList::linksWithOutput(m_links, variable);
}
QList<QBaseLink *> MyLinkOwner::searchLinksWithVarSys(const QVarSysObj *varSys) const
{
    return MyLinkList::linksWithOutput(m_links, varSys);
}
QList<QBaseLink *> MyLinkOwner::searchLinksWithZone(const QZoneObj *zone) const
{
    return MyLinkList::linksWithOutput(m_links, zone);
}
QList<QBaseLink *> MyLinkOwner::searchLinksWithCloudNotif(const MyCloudNotificationObj *notif) const
{
    return MyLinkList::linksWithOutput(m_links, notif);
}
QList<QBaseLink *> MyLinkOwner::searchCondition(const QBaseIo *io) const
{
    return MyLinkList::searchCondition(m_links, io);
}
QList<QBaseLink *> MyLinkOwner::searchCondition(const QMemoObj *memo) const
{
    return MyLinkList::searchCondition(m_links, memo);
}
QList<QBaseLink *> MyLinkOwner::searchCondition(const QVarObj *variable) const
{
    return MyLinkList::searchCondition(m_links, variable);
}
QList<QBaseLink *> MyLinkOwner::searchCondition(const QVarSysObj *varSys) const
{
    return MyLinkList::searchCondition(m_links, varSys);
}
QList<QBaseLink *> MyLinkOwner::searchCondition(const QAmbScene *scene) const
{
    return MyLinkList::searchCondition(m_links, scene);
}
