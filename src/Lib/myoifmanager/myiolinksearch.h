#ifndef MYIOLINKSEARCH_H
#define MYIOLINKSEARCH_H

#include <QHash>
#include <QList>

class MyOifManager;
class QBaseIo;
class QBaseLink;
class QRegulationLink;

// MyOifManager::searchLinksWithIo, searchCondition, searchRegulLinksWithIo
// and getBaseIoFollowed for several IOs at once (the IOs of one module), from
// one pass over the links, regulation links and followers of every owner:
// each IO gets what those searches give it, in their order, with the same
// repeats. Valid until the installation changes.
class MyIoLinkSearch {
public:
    MyIoLinkSearch(const MyOifManager &oif, const QList<QBaseIo *> &ios);

    bool covers(const QBaseIo *io) const { return m_ios.contains(io); }
    QList<QBaseLink *> linksWithOutput(const QBaseIo *io) const { return m_outputs.value(io); }
    QList<QBaseLink *> linksWithCondition(const QBaseIo *io) const { return m_conditions.value(io); }
    QList<QRegulationLink *> regulationLinksWithOutput(const QBaseIo *io) const { return m_regulations.value(io); }
    // The first object that follows the IO, or null.
    QBaseIo *followerOf(const QBaseIo *io) const { return m_followers.value(io); }

private:
    // One owner's links; `oncePerOwner`: an owner lists a link once however
    // many of its conditions test the IO, as modules and variables do.
    void addOwner(const QList<QBaseLink *> &links, bool oncePerOwner);
    void addFollower(QBaseIo *owner);
    void addRegulationLinks(const QBaseIo *io);

    QHash<const QBaseIo *, bool> m_ios;
    QHash<const QBaseIo *, QList<QBaseLink *>> m_outputs;
    QHash<const QBaseIo *, QList<QBaseLink *>> m_conditions;
    QHash<const QBaseIo *, QList<QRegulationLink *>> m_regulations;
    QHash<const QBaseIo *, QBaseIo *> m_followers;
};

#endif // MYIOLINKSEARCH_H
