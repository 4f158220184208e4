// Deleting the object of a tree node, with the checks that keep the
// installation consistent: objects still used by links stay, and the user is
// shown where they are used.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDebug>

#include <functional>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/mybasedmxmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "ModuleObj/qgsmmodule.h"
#include "globalclass/qnodedata.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myioholders.h"
#include "mytreewidget.h"

// The copied link's node names the link and, compared only, its input: once
// either goes the copy is forgotten (null forgets it in any case). Links that
// go another way are caught by the paste, which looks for the link first.
void MainWindow::forgetCopiedLinkOf(const void *object)
{
    if (!m_copiedNode)
        return;
    if (object && object != m_copiedNode->object() && object != m_copiedInput)
        return;
    delete m_copiedNode;
    m_copiedNode = nullptr;
    m_copiedInput = nullptr;
}

// ------------------------------------------------------------------- delete

namespace {

// What names a GSM input besides its own links: the touch screens' layouts
// are left out, for the input leaves them with its deletion. A followed group
// is the input's own use: it goes with the follower only.
QStringList smsInputUsersBesidesItsLinks(MyOifManager &oif, QBaseIo *input)
{
    QList<MyReferenceCheck::Finding> uses;
    for (const MyReferenceCheck::Finding &use : MyOifChanges(oif).usesOf(input))
        if (use.holderIo != input)
            uses << use;
    QStringList users;
    if (input->isFollower())
        users << input->getName();
    return users + MyOifChanges::holdersOf(uses);
}

// What keeps the IO: the uses the installation's changes name, asked
// first so that the refusal is theirs; the usage queries' own answer after.
// `users` gets the holders that are not links, which the installer reads
// by name (a link shows in the search tab).
bool keptByAUse(MyOifManager &oif, const QBaseIo *io, QStringList &users)
{
    const QList<MyReferenceCheck::Finding> uses = MyOifChanges(oif).usesOf(io);
    QList<MyReferenceCheck::Finding> others;
    for (const MyReferenceCheck::Finding &use : uses)
        if (!use.kind.startsWith(QLatin1String("link ")) && !use.kind.startsWith(QLatin1String("regulation ")))
            others << use;
    users = MyOifChanges::holdersOf(others);
    return !uses.isEmpty() || oif.isIoUsedApartFromScreens(io);
}

// The touch screens whose own layouts show the object, as the installer
// reads them, in module order.
template <typename Shows>
QStringList screensWhere(const MyOifManager &oif, Shows shows)
{
    QList<QBaseModule *> screens;
    for (QBaseModule *module : oif.getModuleList())
        if (auto *set = dynamic_cast<MyScreenLayoutSet *>(module); set && shows(*set))
            screens << module;
    return MyOifManager::descriptionsOf(screens);
}

QStringList screensShowingScene(const MyOifManager &oif, QAmbScene *scene)
{
    return screensWhere(oif, [scene](MyScreenLayoutSet &set) { return set.getHouseLayout()->findObject(scene); });
}

QStringList screensShowingVariable(const MyOifManager &oif, QVarObj *variable)
{
    return screensWhere(oif, [variable](MyScreenLayoutSet &set) { return set.getHouseLayout()->findObject(variable); });
}

QStringList screensShowingClock(const MyOifManager &oif, QHorlObj *clock)
{
    return screensWhere(oif, [clock](MyScreenLayoutSet &set) { return set.getClockLayout().contains(clock); });
}

QStringList screensShowingZone(const MyOifManager &oif, QZoneObj *zone)
{
    return screensWhere(oif, [zone](MyScreenLayoutSet &set) {
        if (set.getHouseLayout()->findObject(zone))
            return true;
        for (const MyAbstractObject *entry : set.getSensorLayout())
            if (entry && entry->getType() == MyAbstractObject::KindZone && entry->getZone() == zone)
                return true;
        return false;
    });
}

// An object that left the installation also left the touch screens that
// showed it: the installer reads which.
void tellTakenOffScreens(MainWindow *window, const QString &title, const QString &name, const QStringList &screens)
{
    if (screens.isEmpty())
        return;
    //: %1 will be replaced by the name of the deleted object; %2 by the touch screens that showed it, one a line
    window->dialogs()->information(window, title, MainWindow::tr("%1 was also taken off the layout of:\n%2")
                                                      .arg(name, screens.join(QLatin1Char('\n'))));
}

} // namespace

// The door kept an IO the tree's gate let through (a use the installation was
// not told of): its node comes back and the installer reads what holds it.
void MainWindow::tellIoKept(const QString &name, const MyOifChanges::Result &removed)
{
    qWarning() << "Error Io is used in application" << removed.users() << removed.why;
    drawTrees();
    const QStringList users = removed.users();
    if (users.isEmpty())
        //: %1 will be replaced by the name of an IO
        m_dialogs->information(this, tr("Delete Impossible"), tr("%1 could not be deleted").arg(name));
    else
        //: %1 will be replaced by the name of an IO; %2 by what names it, one a line
        m_dialogs->information(this, tr("Delete Impossible"),
                               tr("%1 is used by:\n%2\nPlease delete these uses first")
                                   .arg(name, users.join(QLatin1Char('\n'))));
}

bool MainWindow::deleteTreeItem(MyTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!tree) {
        qWarning() << "Given tree is null";
        return false;
    }
    if (!item) {
        qWarning() << "Given item is null for tree" << tree->objectName();
        return false;
    }
    QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node || !m_oif)
        return false;

    // A refusal caused by links: say so, then show where the object is used.
    auto refuse = [this, node](const QString &name, const char *logLine, bool follower = false, bool search = true) {
        const QString text = follower ? tr("%1 is used in a follower!\nPlease delete follower first")
                                      : tr("%1 is used in links!\nPlease delete link first");
        m_dialogs->information(this, tr("Delete Impossible"), text.arg(name));
        if (search) {
            qWarning() << logLine;
            if (treeEditors.openSearchTab)
                treeEditors.openSearchTab(this, node, false);
        } else {
            qDebug() << logLine;
        }
        return false;
    };
    // An IO kept by uses besides links: the box names them.
    auto refuseIo = [this, &refuse, node](QBaseIo *io, const QStringList &users) {
        if (users.isEmpty())
            return refuse(io->getName(), "Error Io is used in application");
        //: %1 will be replaced by the name of an IO; %2 by what names it, one a line
        m_dialogs->information(this, tr("Delete Impossible"),
                               tr("%1 is used by:\n%2\nPlease delete these uses first")
                                   .arg(io->getName(), users.join(QLatin1Char('\n'))));
        qWarning() << "Error Io is used in application";
        if (treeEditors.openSearchTab)
            treeEditors.openSearchTab(this, node, false);
        return false;
    };
    // A refusal caused by conditions: the links that test the object are
    // named, for they would run without their condition once it went.
    auto refuseTested = [this, node](const QString &name, const QStringList &links, const char *logLine,
                                     bool search) {
        //: %1 will be replaced by the name of a group or a scene; %2 by the links whose conditions test it, one a line
        const QString text = tr("%1 is tested by a condition of:\n%2\nPlease delete the condition first");
        m_dialogs->information(this, tr("Delete Impossible"), text.arg(name, links.join(QLatin1Char('\n'))));
        qWarning() << logLine;
        if (search && treeEditors.openSearchTab)
            treeEditors.openSearchTab(this, node, false);
        return false;
    };
    auto removeItem = [tree, item]() {
        tree->setCurrentItem(tree->itemAbove(item));
        tree->removeNode(item);
    };
    auto finish = [this, &removeItem]() {
        removeItem();
        m_oif->setModified(true);
        return true;
    };
    // The node goes first, then the object it names; the change is told once
    // the object has left the installation, so what shows it (a search tab)
    // sees it gone.
    auto finishAndRelease = [this, &removeItem](const void *object, const std::function<void()> &release) {
        forgetCopiedLinkOf(object);
        removeItem();
        release();
        m_oif->setModified(true);
        return true;
    };

    // A GSM input nothing else names leaves the installation with its links;
    // the touch screens that showed it lose it and the installer is told which.
    auto deleteSmsInput = [this](QBaseIo *input) {
        const QString name = input->getName();
        const QList<QBaseLink *> links = input->getLinkList();
        const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeIo(input, true);
        if (!removed.done) {
            // a use the gate did not see (one the installation was not told
            // of): the input stays, its node comes back and the box says why
            tellIoKept(name, removed);
            return false;
        }
        for (QBaseLink *link : links)
            forgetCopiedLinkOf(link);
        forgetCopiedLinkOf(input);
        tellTakenOffScreens(this, tr("Input deleted"), name, MyOifManager::descriptionsOf(removed.clearedFrom));
        return true;
    };

    const int type = node->getNodeType();
    switch (type) {
    case 4: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io)) {
            qDebug() << " QBaseIoNotFound";
            return false;
        }
        const int moduleType = io->getTypeModuleOfParent();
        if (moduleType != 52 && moduleType != 74) {
            qDebug() << "Io cannot be delete with delete key or contextmenu";
            return false;
        }
        // A touch screen showing the channel does not keep it: it loses the
        // channel with the installer told (cb_removeNode).
        if (QStringList users; keptByAUse(*m_oif, io, users))
            return refuseIo(io, users);
        // The channel itself, its node and its places on the touch screens
        // go with its removal from the module (cb_removeNode): the Delete key
        // alone must not take it off the screens while it stays.
        return true;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo)) {
            qWarning() << "Error : Memo is NULL";
            return false;
        }
        // a regulation link acting on the group is a link the group must outlive
        if (!m_oif->searchLinksWithMemo(memo).isEmpty() || !m_oif->searchRegulLinksWithMemo(memo).isEmpty())
            return refuse(memo->getName(), "Error Memo is used in application");
        if (memo->getMemoType() == QMemoObj::EnumMemoType(5) || m_oif->getBaseIoFollowed(memo))
            return refuse(memo->getName(), "Error Memo is used in application", true);
        if (const QStringList testing = m_oif->linksTesting(memo); !testing.isEmpty())
            return refuseTested(memo->getName(), testing, "Error Memo is used in a condition", true);
        // its tile goes with it: the installer is told which screens lose it
        const QStringList screens = MyOifManager::descriptionsOf(m_oif->screensShowing(memo));
        m_oif->deleteFromScreen(memo);
        m_oif->releaseReferencesTo(memo);
        const QString memoName = memo->getName();
        const bool hadHardwareGroup = memo->isHwGroupAssigned();
        memo->removeIoList(memo->getIoList());
        m_oif->takeMemo(memo);
        forgetCopiedLinkOf(memo);
        tree->setCurrentItem(tree->itemAbove(item));
        tree->removeNode(item);
        delete memo;
        if (hadHardwareGroup) {
            for (QMemoObj *other : m_oif->getMemoList())
                other->dropHardwareGroup();
            m_oif->assignHardwareGroups();
            tree->refreshAllNodes(m_pcActive, m_settings.getSerialHexa(), m_settings.getLocaleAddress());
        }
        m_oif->setModified(true);
        tellTakenOffScreens(this, tr("Group deleted"), memoName, screens);
        return true;
    }
    case 9: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io))
            return true;
        auto *gsm = dynamic_cast<QGsmModule *>(io->getParentModule());
        if (!gsm) {
            qDebug() << "gsmModule not found";
            return false;
        }
        // As any other IO: its link and whatever else names it keep it (the
        // link's own Delete takes both); the touch screens lose it, told.
        if (QStringList users; keptByAUse(*m_oif, io, users))
            return refuseIo(io, users);
        removeItem();
        return deleteSmsInput(io);
    }
    case 13: {
        QAmbScene *scene = nullptr;
        if (!node->getData(&scene)) {
            qWarning() << "Unable to get scene associated to this item";
            return false;
        }
        if (!m_oif->searchLinksWithAmbScene(scene).isEmpty())
            return refuse(scene->getName(), "Error Scene is used in links", false, false);
        if (const QStringList testing = m_oif->linksTesting(scene); !testing.isEmpty())
            return refuseTested(scene->getName(), testing, "Error Scene is used in a condition", false);
        const QString sceneName = scene->getName();
        const QStringList screens = screensShowingScene(*m_oif, scene);
        m_oif->deleteFromScreen(scene);
        m_oif->releaseReferencesTo(scene);
        QAmbGroupObj *group = scene->getGroup();
        if (!group) {
            qWarning() << "Unable to get group associated to this scene" << sceneName;
            return false;
        }
        forgetCopiedLinkOf(scene);
        if (!group->deleteScene(scene))
            return true;
        finish();
        tellTakenOffScreens(this, tr("Scene deleted"), sceneName, screens);
        return true;
    }
    case 14: {
        QAmbGroupObj *group = nullptr;
        if (!node->getData(&group)) {
            qWarning() << "Error ambiance group is null";
            return false;
        }
        if (group->getNumberOfScene() > 0) {
            QStringList scenes;
            for (const QAmbScene *scene : group->getSceneList())
                scenes << scene->getName();
            //: %1 will be replaced by the name of an atmosphere; %2 by its scenes, one a line
            m_dialogs->information(this, tr("Delete Impossible"),
                                   tr("%1 holds scenes:\n%2\nPlease delete the scenes first")
                                       .arg(group->getName(), scenes.join(QLatin1Char('\n'))));
            qWarning() << "Warning still scene in group";
            return false;
        }
        m_oif->takeAmbGroup(group);
        delete group;
        return finish();
    }
    case 15: {
        QVarObj *variable = nullptr;
        if (!node->getData(&variable)) {
            qWarning() << "Error : Variable is NULL";
            return false;
        }
        if (m_oif->isVariableUsed(variable))
            return refuse(variable->getNameAndStatus(false), "Error variable is used in application");
        const QString variableName = variable->getNameAndStatus(false);
        const QStringList screens = screensShowingVariable(*m_oif, variable);
        // the nodes go while the variable they show is still there; the
        // installation's changes then free it
        QTreeWidgetItem *onChange = ui->inputTree->findFirstItem(28, variable);
        if (onChange)
            ui->inputTree->removeNode(onChange);
        forgetCopiedLinkOf(variable);
        tree->setCurrentItem(tree->itemAbove(item));
        tree->removeNode(item);
        const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeVariable(variable);
        if (!removed.done) {
            // asked above: nothing but a variable the installation does not
            // hold comes here; the trees show what it holds
            qWarning().noquote() << "Variable not deleted:" << removed.why;
            drawTrees();
            return false;
        }
        if (onChange)
            ui->inputTree->refreshAllNodes(m_pcActive, m_settings.getSerialHexa(), m_settings.getLocaleAddress());
        tellTakenOffScreens(this, tr("Variable deleted"), variableName, screens);
        return true;
    }
    case 16: {
        QHorlObj *clock = nullptr;
        if (!node->getData(&clock)) {
            qWarning() << "Horloge Node Data not found";
            return false;
        }
        if (clock->isSystemClock()) {
            qInfo() << "Cannot delete system clock";
            return false;
        }
        if (clock->getNumberOfLink() > 0)
            return refuse(clock->getName(), "Error clock is used in links");
        const QString clockName = clock->getName();
        const QStringList screens = screensShowingClock(*m_oif, clock);
        finishAndRelease(clock, [this, clock] { m_oif->deleteClock(clock); });
        tellTakenOffScreens(this, tr("Clock deleted"), clockName, screens);
        return true;
    }
    case 17: {
        QBaseLink *link = nullptr;
        if (!node->getData(&link)) {
            qWarning() << "Baselink not found";
            return false;
        }
        QTreeWidgetItem *parent = item->parent();
        if (!parent) {
            qWarning() << "Parent of link not found";
            return false;
        }
        const QNodeData *parentNode = MyTreeWidget::nodeData(parent);
        if (!parentNode) {
            qWarning() << "Data of parent not found";
            return false;
        }
        if (parentNode->getNodeType() == 3 || parentNode->getNodeType() == 9) {
            QBaseIo *input = nullptr;
            if (!parentNode->getData(&input)) {
                qWarning() << "dataio not found";
                return false;
            }
            if (input->getTypeIo() == QBaseIoDefs::TypeIo(32)) {
                auto *gsm = dynamic_cast<QGsmModule *>(input->getParentModule());
                if (!gsm) {
                    qDebug() << "gsmModule not found";
                    return false;
                }
                if (input->getNumberOfLink() > 1)
                    qWarning() << "Number of link > 1";
                // A GSM input exists only for its link: both go together, so
                // what else names the input keeps the link as well.
                if (const QStringList users = smsInputUsersBesidesItsLinks(*m_oif, input); !users.isEmpty()) {
                    //: %1 will be replaced by the name of a received text; %2 by what names it, one a line
                    m_dialogs->information(this, tr("Delete Impossible"),
                                           tr("%1 goes with its link and is used by:\n%2\nPlease delete these uses first")
                                               .arg(input->getName(), users.join(QLatin1Char('\n'))));
                    qWarning() << "Error Io is used in application";
                    return false;
                }
                tree->setCurrentItem(tree->itemAbove(item));
                tree->removeNode(item);
                tree->setCurrentItem(tree->itemAbove(parent));
                tree->removeNode(parent);
                return deleteSmsInput(input);
            }
        }
        if (!deleteLink(link))
            return true;
        return finish();
    }
    case 18: {
        QRegulationLink *regulation = nullptr;
        if (!node->getData(&regulation)) {
            qWarning() << "RegulLink not found";
            return false;
        }
        if (!deleteRegulationLink(regulation))
            return true;
        return finish();
    }
    case 21: {
        QPeriodicObj *periodic = nullptr;
        if (!node->getData(&periodic)) {
            qWarning() << "Periodic Node Data not found";
            return false;
        }
        if (periodic->getNumberOfLink() > 0)
            return refuse(periodic->getName(), "Error periodic event is used in links");
        return finishAndRelease(periodic, [this, periodic] { m_oif->deletePeriodic(periodic); });
    }
    case 22: {
        QZoneObj *zone = nullptr;
        if (!node->getData(&zone)) {
            qWarning() << "Error : Zone is NULL";
            return false;
        }
        if (!m_oif->searchLinksWithZone(zone).isEmpty())
            return refuse(zone->getName(), "Error Zone is used in application");
        const QString zoneName = zone->getName();
        const QStringList screens = screensShowingZone(*m_oif, zone);
        m_oif->deleteFromScreen(zone);
        m_oif->releaseReferencesTo(zone);
        finishAndRelease(zone, [this, zone] {
            m_oif->takeZone(zone);
            delete zone;
        });
        tellTakenOffScreens(this, tr("Zone deleted"), zoneName, screens);
        return true;
    }
    case 26: {
        const int kind = node->getDataType();
        QBaseIo *followed = nullptr;
        if (kind != QNodeData::DataVariable && kind != QNodeData::DataVarSys && kind != QNodeData::DataIo) {
            qWarning() << "Type of follower not handled" << kind;
            qWarning() << "Unable to get QBaseIo associated to the follower";
            return false;
        }
        if (!node->getData(&followed)) {
            qWarning() << "Input of the follower Node is not a variable";
            return false;
        }
        // The following group goes with its follower, from both trees. Its
        // nodes are looked up before the model deletes it.
        QList<QTreeWidgetItem *> groupItems;
        const MyAbstractObject follow = followed->getFollowedObject();
        if (follow.getType() == MyAbstractObject::KindFollowerMemo || follow.getType() == MyAbstractObject::KindMemo) {
            if (QMemoObj *memo = follow.getMemo()) {
                // a link or a regulation acting on the group must not be left naming nothing
                if (!m_oif->searchLinksWithMemo(memo).isEmpty() || !m_oif->searchRegulLinksWithMemo(memo).isEmpty())
                    return refuse(memo->getName(), "Error Memo is used in application");
                if (const QStringList testing = m_oif->linksTesting(memo); !testing.isEmpty())
                    return refuseTested(memo->getName(), testing, "Error Memo is used in a condition", true);
                m_oif->releaseReferencesTo(memo);
                for (int groupType : {5, 6}) {
                    if (QTreeWidgetItem *groupItem = ui->outputTree->findItemByNodeType(groupType, memo))
                        groupItems << groupItem;
                }
                forgetCopiedLinkOf(memo);
            }
        }
        if (m_oif->deleteFollower(followed)) {
            for (QTreeWidgetItem *groupItem : qAsConst(groupItems)) {
                ui->outputTree->removeChildNodes(groupItem);
                ui->outputTree->removeNode(groupItem);
            }
        }
        return finish();
    }
    case 28: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io)) {
            qWarning() << "On-change node without its IO";
            return false;
        }
        if (io->getNumberOfLink() > 0) {
            qDebug() << "Unable to remove. Still has links";
            return false;
        }
        io->setOnChangeStatus(false);
        return finish();
    }
    case 33: {
        MyCloudNotificationObj *notification = nullptr;
        if (!node->getData(&notification)) {
            qWarning() << "Node is not a MyCloudNotificationObj";
            return false;
        }
        if (!m_oif->searchLinksWithCloudNotif(notification).isEmpty())
            return refuse(notification->getName(), "Error Io is used in application");
        return finishAndRelease(notification, [this, notification] { m_oif->deleteCloudNotification(notification); });
    }
    default:
        qDebug() << "Cannot delete this type of node" << type;
        return false;
    }
}

// ------------------------------------------------------------ menu entries

namespace {

QTreeWidgetItem *findInTrees(const QList<MyTreeWidget *> &trees, int nodeType, const void *object,
                             MyTreeWidget **tree)
{
    for (MyTreeWidget *t : trees) {
        if (QTreeWidgetItem *item = t->findItemByNodeType(nodeType, object)) {
            *tree = t;
            return item;
        }
    }
    return nullptr;
}

} // namespace

void MainWindow::cb_popupDeleteLink()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    if (!node) {
        qWarning() << "Unable to get dataNode from QAction";
        return;
    }
    MyTreeWidget *tree = nullptr;
    QTreeWidgetItem *item = findInTrees({ui->inputTree, ui->outputTree, ui->roomTree}, node->getNodeType(),
                                        node->object(), &tree);
    if (!item) {
        qWarning() << "Can't found QTreeWidgetItem associated to dataNode";
        return;
    }
    deleteTreeItem(tree, item);
}

namespace {

void deleteFromOutputTree(MainWindow *window, QObject *sender, MyTreeWidget *tree, int nodeType)
{
    auto *action = qobject_cast<QAction *>(sender);
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    if (!node) {
        qWarning() << "Unable to get QNodeData associated to QAction";
        return;
    }
    QTreeWidgetItem *item = tree->findItemByNodeType(nodeType, node->object());
    if (!item) {
        qWarning() << "Unable to get QTreeWidgetItem associated to this QAction";
        return;
    }
    window->deleteTreeItem(tree, item);
}

} // namespace

void MainWindow::cb_deleteScene() { deleteFromOutputTree(this, sender(), ui->outputTree, 13); }
void MainWindow::cb_deleteAmbGroup() { deleteFromOutputTree(this, sender(), ui->outputTree, 14); }
void MainWindow::cb_deleteVariableItem() { deleteFromOutputTree(this, sender(), ui->outputTree, 15); }

// The zone and notification entries of the output tree's menu: no search tab
// on a refusal; only the object's own nodes leave the trees.
void MainWindow::cb_deleteZone()
{
    QNodeData *node = nodeOfAction(sender());
    QZoneObj *zone = nullptr;
    if (!node || !node->getData(&zone)) {
        qDebug() << "Error: Zone is NULL";
        return;
    }
    if (!m_oif->searchLinksWithZone(zone).isEmpty()) {
        m_dialogs->information(this, tr("Delete Impossible"),
                               tr("%1 is used in links!\nPlease delete link first").arg(zone->getName()));
        qDebug() << "Error Zone is used in links";
        return;
    }
    const QString zoneName = zone->getName();
    const QStringList screens = screensShowingZone(*m_oif, zone);
    m_oif->deleteFromScreen(zone);
    m_oif->releaseReferencesTo(zone);
    forgetCopiedLinkOf(zone);
    removeObjectNodes(zone);
    m_oif->takeZone(zone);
    delete zone;
    m_oif->setModified(true);
    tellTakenOffScreens(this, tr("Zone deleted"), zoneName, screens);
}

void MainWindow::cb_deleteCloudNotif()
{
    QNodeData *node = nodeOfAction(sender());
    MyCloudNotificationObj *notification = nullptr;
    if (!node || !node->getData(&notification)) {
        qDebug() << "Error: notification is NULL";
        return;
    }
    if (!m_oif->searchLinksWithCloudNotif(notification).isEmpty()) {
        m_dialogs->information(this, tr("Delete Impossible"),
                               tr("%1 is used in links!\nPlease delete link first").arg(notification->getName()));
        qDebug() << "Error notification is used in links";
        return;
    }
    forgetCopiedLinkOf(notification);
    removeObjectNodes(notification);
    m_oif->deleteCloudNotification(notification);
    m_oif->setModified(true);
}
