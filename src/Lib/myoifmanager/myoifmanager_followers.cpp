#include "myoifmanager.h"

#include <QDebug>
#include <QHash>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "myiousageindex.h"

// An output is followed when its follow reference names the object that
// shows its state: another IO, or a follower memo grouping the LEDs of the
// keys that drive it.

namespace {

QString followerIoText(const QBaseIo *io)
{
    return io->getIoText(false, false, false);
}

bool namesMemo(const MyAbstractObject &followed)
{
    return followed.getType() == MyAbstractObject::KindMemo ||
           followed.getType() == MyAbstractObject::KindFollowerMemo;
}

// Every owner of a follow reference (module IOs, variables, system
// variables), in the order the lookups try them; `visit` answers true to stop.
template <typename Visit>
QBaseIo *firstOwner(const MyOifManager &oif, bool modulesOnly, Visit visit)
{
    for (const QBaseModule *m : oif.getModuleList()) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            QBaseIo *io = m->getIo(i);
            if (io && visit(io))
                return io;
        }
    }
    if (modulesOnly)
        return nullptr;
    for (QVarObj *variable : oif.getVariableList())
        if (visit(variable))
            return variable;
    for (QVarSysObj *varSys : oif.getVarSysList())
        if (visit(varSys))
            return varSys;
    return nullptr;
}

bool followsIo(const QBaseIo *owner, const QBaseIo *io)
{
    const MyAbstractObject followed = owner->getFollowedObject();
    return followed.getType() == MyAbstractObject::KindIo && followed.getIo() == io;
}

bool followsMemo(const QBaseIo *owner, const QMemoObj *memo)
{
    const MyAbstractObject followed = owner->getFollowedObject();
    return namesMemo(followed) && followed.getMemo() == memo;
}

// A following group that links, regulation links or conditions name
// (`named`, from MyOifManager::memosNamedByLinks): freeing it would leave them
// naming nothing, so the group stays with its follower.
bool namedElsewhere(const QSet<const QMemoObj *> &named, const QMemoObj *memo)
{
    return named.contains(memo);
}

QBaseIo *firstOnChangeIo(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios)
        if (io && io->getOnChangeStatus())
            return io;
    return nullptr;
}

} // namespace

int MyOifManager::createFollowers()
{
    qDebug() << "create followers";
    // Nothing below changes a link, a follow reference or a memo of the
    // installation before the groups are handed over: the answers on LEDs in
    // use are read from one pass each.
    const MyIoUsageIndex usage(*this);
    QSet<const QBaseIo *> inMemos;
    for (const QMemoObj *memo : qAsConst(m_memos))
        for (const QBaseIo *io : memo->getIoList())
            inMemos.insert(io);
    QList<QPair<QBaseIo *, QMemoObj *>> created;
    QHash<const QBaseIo *, QMemoObj *> groupOf;
    for (QBaseModule *m : qAsConst(m_modules)) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            QBaseIo *led = m->getIo(i);
            if (!led || !led->isAutoFollow())
                continue;
            QBaseIo *key = m->getInputOfLedFollow(led);
            if (!key) {
                qDebug() << "Error not a auto follow led " << followerIoText(led);
                continue;
            }
            QBaseIo *output = key->getFirstFollowableIoinLink();
            if (!output) {
                qDebug() << "no io to follow" << followerIoText(led);
                continue;
            }
            if (output->isFollower()) {
                qDebug() << "already followed" << followerIoText(output);
                continue;
            }
            if (usage.isIoUsedInLinks(led)) {
                qDebug() << "led io used in another link " << followerIoText(led) << " led is dropped";
                continue;
            }
            if (inMemos.contains(led)) {
                qDebug() << "led io used in memo " << followerIoText(led) << " led is dropped";
                continue;
            }
            qDebug() << "Followed led = " << followerIoText(led) << "ouput to follow = " << followerIoText(output);
            QMemoObj *memo = groupOf.value(output);
            if (memo) {
                memo->addIo(led);
                qDebug() << "Add led to memo" << memo->getName();
                continue;
            }
            memo = new QMemoObj(QMemoObj::MemoFollower);
            memo->addIo(led);
            memo->setVisibleOnScreen(false);
            memo->setName(output->getName() + QLatin1Char(' ') + tr("Followers"));
            qDebug() << "Create new memo and add Led " << memo->getName();
            created.append(qMakePair(output, memo));
            groupOf.insert(output, memo);
        }
    }

    int count = 0;
    for (const auto &pair : qAsConst(created)) {
        // an output that cannot be followed would leave a memo nothing names
        if (!pair.first->setFollowedMemo(pair.second)) {
            delete pair.second;
            continue;
        }
        m_memos.append(pair.second);
        ++count;
    }
    return count;
}

void MyOifManager::deleteFollowerMemo(QMemoObj *memo)
{
    // whoever else still names the memo would be left with a dangling pointer
    firstOwner(*this, false, [memo](QBaseIo *owner) {
        if (followsMemo(owner, memo))
            owner->clearFollowedObject();
        return false;
    });
    m_houseLayout.removeMemo(memo);
    deleteFromScreen(memo);
    m_memos.removeAll(memo);
    delete memo;
}

QMemoObj *MyOifManager::deleteFollower(QBaseIo *io)
{
    if (!io)
        return nullptr;
    QMemoObj *deleted = nullptr;
    const MyAbstractObject followed = io->getFollowedObject();
    if (namesMemo(followed)) {
        QMemoObj *memo = followed.getMemo();
        if (!memo) {
            qWarning() << "Error follow memo data not found";
        } else if (memo->getMemoType() != QMemoObj::MemoFollower) {
            qWarning() << "Error memo is not a MemoFollower";
        } else if (namedElsewhere(memosNamedByLinks(), memo)) {
            qWarning() << "Follow memo still used, kept" << memo->getName();
            return nullptr;
        } else if (m_memos.contains(memo)) {
            deleteFollowerMemo(memo);
            deleted = memo;
        }
    }
    io->clearFollowedObject();
    markModified();
    return deleted;
}

int MyOifManager::deleteFollowers()
{
    int count = 0;
    // deleting a group changes no link: one pass tells every group named
    const QSet<const QMemoObj *> named = memosNamedByLinks();
    auto release = [this, &count, &named](QBaseIo *owner) {
        const MyAbstractObject followed = owner->getFollowedObject();
        if (!namesMemo(followed))
            return;
        QMemoObj *memo = followed.getMemo();
        if (!memo) {
            qWarning() << "Error follow memo data not found";
            return;
        }
        if (memo->getMemoType() != QMemoObj::MemoFollower) {
            qWarning() << "It is not a follow memo";
            return;
        }
        if (namedElsewhere(named, memo)) {
            qDebug() << "This memo is use " << memo->getName();
            return;
        }
        if (m_memos.contains(memo))
            deleteFollowerMemo(memo);
        owner->clearFollowedObject();
        ++count;
    };
    // Every position of every module: an empty position ends nothing.
    for (const QBaseModule *m : qAsConst(m_modules)) {
        const int ioCount = m->getIoCount();
        for (int i = 0; i < ioCount; ++i) {
            QBaseIo *io = m->getIo(i);
            if (!io)
                continue;
            qDebug().noquote() << followerIoText(io);
            release(io);
        }
    }
    for (QVarObj *variable : qAsConst(m_variables))
        release(variable);
    for (QVarSysObj *varSys : qAsConst(m_varSys))
        release(varSys);
    return count + deleteUnusedFollowers();
}

int MyOifManager::deleteUnusedFollowers()
{
    QList<QMemoObj *> unused;
    const QSet<const QMemoObj *> named = memosNamedByLinks();
    for (QMemoObj *memo : qAsConst(m_memos)) {
        if (memo->getMemoType() != QMemoObj::MemoFollower)
            continue;
        // a condition or a regulation on the memo would dangle as well
        if (getBaseIoFollowed(memo) || namedElsewhere(named, memo)) {
            qDebug() << "This memo is use " << memo->getName();
            continue;
        }
        unused.append(memo);
    }
    for (QMemoObj *memo : qAsConst(unused)) {
        qDebug() << " delete unused memo " << memo->getName();
        deleteFollowerMemo(memo);
    }
    return unused.size();
}

QBaseIo *MyOifManager::getBaseIoFollowed(QBaseIo *io) const
{
    if (!io) {
        qWarning() << "myIo argument is null";
        return nullptr;
    }
    return firstOwner(*this, false, [io](const QBaseIo *owner) { return followsIo(owner, io); });
}

QBaseIo *MyOifManager::getBaseIoFollowed(QMemoObj *memo) const
{
    if (!memo) {
        qWarning() << "myIo argument is null";
        return nullptr;
    }
    // system variables too: a key's first output can be one
    return firstOwner(*this, false, [memo](const QBaseIo *owner) { return followsMemo(owner, memo); });
}

QBaseIo *MyOifManager::getIoFollowedByIo(QBaseIo *io) const
{
    if (!io)
        return nullptr;
    return firstOwner(*this, true, [io](const QBaseIo *owner) { return followsIo(owner, io); });
}

QBaseIo *MyOifManager::getIoFollowedByMemo(QMemoObj *memo) const
{
    if (!memo)
        return nullptr;
    return firstOwner(*this, true, [memo](const QBaseIo *owner) { return followsMemo(owner, memo); });
}

bool MyOifManager::isFollowerIo(QBaseIo *io)
{
    return io && io->isFollower();
}

bool MyOifManager::isOnChangeIo(QBaseIo *io)
{
    return io && io->getOnChangeStatus();
}

QBaseIo *MyOifManager::getOnChangeIoOfMemo(QMemoObj *memo)
{
    return memo ? firstOnChangeIo(memo->getIoList()) : nullptr;
}

QBaseIo *MyOifManager::getOnChangeIoOfAmbScene(QAmbScene *scene)
{
    const QAmbGroupObj *group = scene ? scene->getGroup() : nullptr;
    return group ? firstOnChangeIo(group->getIoList()) : nullptr;
}

QBaseIo *MyOifManager::getBaseIoOnChange(QBaseIo *io) const
{
    if (!io)
        return nullptr;
    return firstOwner(*this, true, [io](const QBaseIo *owner) { return owner->ioIsOnChangeItems(io); });
}
