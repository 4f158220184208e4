#ifndef MYLINKLIST_H
#define MYLINKLIST_H

#include <QList>

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// The operations every owner of a list of links shares: IOs, clocks and
// periodic events keep their links in the order of the file's chain and answer
// the same usage queries over them.
namespace MyLinkList {

// Puts the links into the order of their record chain: from the head of the
// chain to the link whose next offset is 0. Links of broken or foreign chains
// follow the chain in their former order; without a chain end nothing moves.
void sortAlongChain(QList<QBaseLink *> &links);

// Drag and drop in the trees: `link` moves to the position of `before`, or to
// the front without one. A list of one link or none is left alone (true).
bool moveLink(QList<QBaseLink *> &links, QBaseLink *link, QBaseLink *before);

// Removes and deletes the link at `index`; an index outside the list logs
// "No link at specified offset" and changes nothing.
bool deleteLinkAt(QList<QBaseLink *> &links, int index);

bool isUsingIo(const QList<QBaseLink *> &links, QBaseIo *io);

// A condition of one of the links tests the object.
bool isInCondition(const QList<QBaseLink *> &links, const QBaseIo *io);
bool isInCondition(const QList<QBaseLink *> &links, const QMemoObj *memo);
bool isInCondition(const QList<QBaseLink *> &links, const QVarObj *variable);
bool isInCondition(const QList<QBaseLink *> &links, const QVarSysObj *varSys);
bool isInCondition(const QList<QBaseLink *> &links, const QAmbScene *scene);

// The links, in list order, once per condition that tests the object.
QList<QBaseLink *> searchCondition(const QList<QBaseLink *> &links, const QBaseIo *io);
QList<QBaseLink *> searchCondition(const QList<QBaseLink *> &links, const QMemoObj *memo);
QList<QBaseLink *> searchCondition(const QList<QBaseLink *> &links, const QVarObj *variable);
QList<QBaseLink *> searchCondition(const QList<QBaseLink *> &links, const QVarSysObj *varSys);
QList<QBaseLink *> searchCondition(const QList<QBaseLink *> &links, const QAmbScene *scene);

// The links, in list order, whose output is the object.
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const QBaseIo *io);
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const QMemoObj *memo);
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const QAmbScene *scene);
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const QVarObj *variable);
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const QVarSysObj *varSys);
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const QZoneObj *zone);
QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, const MyCloudNotificationObj *notif);

} // namespace MyLinkList

#endif // MYLINKLIST_H
