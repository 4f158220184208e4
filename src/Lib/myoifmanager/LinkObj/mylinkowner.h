#ifndef MYLINKOWNER_H
#define MYLINKOWNER_H

#include <QList>

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// An input object of the installation that is not an IO (a clock, a periodic
// event): the links that start from it, in execution order, and the queries
// the installation asks of them. The links are owned and deleted with it.
class MyLinkOwner
{
public:
    int getNumberOfLink() const { return m_links.size(); }
    QBaseLink *getLink(int index) const { return m_links.value(index); }
    QList<QBaseLink *> getLinkList() const { return m_links; }
    // An index outside the list logs a warning and changes nothing.
    bool deleteLink(int index);
    bool moveLink(QBaseLink *link, QBaseLink *target);
    void reorderLinks();

    bool isUsingIo(QBaseIo *io) const;
    bool hasLinkUsingIo(QBaseIo *io) const { return isUsingIo(io); }
    bool isInCondition(const QBaseIo *io) const;
    bool isInCondition(const QMemoObj *memo) const;
    bool isInCondition(const QVarObj *variable) const;
    bool isInCondition(const QVarSysObj *varSys) const;
    bool isInCondition(const QAmbScene *scene) const;
    bool hasConditionOnIo(const QBaseIo *io) const { return isInCondition(io); }
    QList<QBaseLink *> searchLinksWithIo(const QBaseIo *io) const;
    QList<QBaseLink *> searchLinksWithMemo(const QMemoObj *memo) const;
    QList<QBaseLink *> searchLinksWithAmbScene(const QAmbScene *scene) const;
    QList<QBaseLink *> searchLinksWithVar(const QVarObj *variable) const;
    QList<QBaseLink *> searchLinksWithVarSys(const QVarSysObj *varSys) const;
    QList<QBaseLink *> searchLinksWithZone(const QZoneObj *zone) const;
    QList<QBaseLink *> searchLinksWithCloudNotif(const MyCloudNotificationObj *notif) const;
    QList<QBaseLink *> searchCondition(const QBaseIo *io) const;
    QList<QBaseLink *> searchCondition(const QMemoObj *memo) const;
    QList<QBaseLink *> searchCondition(const QVarObj *variable) const;
    QList<QBaseLink *> searchCondition(const QVarSysObj *varSys) const;
    QList<QBaseLink *> searchCondition(const QAmbScene *scene) const;

protected:
    MyLinkOwner() = default;
    ~MyLinkOwner();
    MyLinkOwner(const MyLinkOwner &) = delete;
    MyLinkOwner &operator=(const MyLinkOwner &) = delete;

    QList<QBaseLink *> m_links;
};

#endif // MYLINKOWNER_H
