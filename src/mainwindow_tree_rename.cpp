// Renaming the object of a tree node, and the keys of the three trees.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDebug>
#include <QKeyEvent>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "filereader/ovtable.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

// Node types that take a new name, with the trees their item is in.
enum RenameTrees { InInput = 1, InOutput = 2, InRoom = 4 };

// The result is a set of bits, so types 2 and 19 give 1 | 2 = 3 and are looked up in both trees. 0
// marks a type that takes no new name, and renameNode stops on it before a dialog is shown. A type
// added here needs a case in nameAccess too, or the rename ends there with a warning.
int renameTrees(int nodeType)
{
    switch (nodeType) {
    case 2:
    case 19:
        return InInput | InOutput;
    case 3:
    case 11:
    case 12:
    case 16:
    case 21:
        return InInput;
    case 4:
    case 5:
    case 13:
    case 14:
    case 15:
    case 22:
    case 33:
    case 34:
        return InOutput;
    case 25:
    case 32:
        return InRoom;
    default:
        return 0;
    }
}

// The name of the node's object and a setter for it; false when the node
// does not carry the object its type promises.
bool nameAccess(QNodeData *node, MyOifManager *oif, QString *name, std::function<void(const QString &)> *set)
{
    // Each case asks the node for the class its type promises and fails when the node does not
    // give one. The setter captures the bare object pointer and owns nothing, so it may be called
    // only while that object lives.
    switch (node->getNodeType()) {
    case 2: {
        QBaseModule *m = nullptr;
        if (!node->getData(&m))
            return false;
        *name = m->getName();
        *set = [m](const QString &n) { m->setName(n); };
        return true;
    }
    case 3:
    case 4:
    case 11:
    case 12:
    case 15:
    case 19:
    // These types are shown differently but carry a QBaseIo, so one getter and setter of the base
    // class serves them.
    case 34: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io))
            return false;
        *name = io->getName();
        *set = [io](const QString &n) { io->setName(n); };
        return true;
    }
    case 5: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo))
            return false;
        *name = memo->getName();
        *set = [memo](const QString &n) { memo->setName(n); };
        return true;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        if (!node->getData(&scene))
            return false;
        *name = scene->getName();
        *set = [scene](const QString &n) { scene->setName(n); };
        return true;
    }
    case 14: {
        QAmbGroupObj *group = nullptr;
        if (!node->getData(&group))
            return false;
        *name = group->getName();
        *set = [group](const QString &n) { group->setName(n); };
        return true;
    }
    case 16: {
        QHorlObj *clock = nullptr;
        if (!node->getData(&clock))
            return false;
        *name = clock->getName();
        *set = [clock](const QString &n) { clock->setName(n); };
        return true;
    }
    case 21: {
        QPeriodicObj *periodic = nullptr;
        if (!node->getData(&periodic))
            return false;
        *name = periodic->getName();
        *set = [periodic](const QString &n) { periodic->setName(n); };
        return true;
    }
    case 22: {
        QZoneObj *zone = nullptr;
        if (!node->getData(&zone))
            return false;
        *name = zone->getName();
        *set = [zone](const QString &n) { zone->setName(n); };
        return true;
    }
    case 25: {
        MyRoomObject *room = nullptr;
        if (!node->getData(&room))
            return false;
        *name = room->getName();
        *set = [room](const QString &n) { room->setName(n); };
        return true;
    }
    case 32: {
        // The node's own extra data comes first; the house name of the installation is the
        // fallback when the node holds none.
        if (!node->getExtraData(name))
            *name = oif->getHouseName();
        *set = [oif, node](const QString &n) {
            // This name is kept in two places. Both are written, because a later read through this
            // node looks at its extra data first and would still give the old name.
            oif->setHouseName(n);
            node->setExtraData(n);
        };
        return true;
    }
    case 33: {
        MyCloudNotificationObj *notification = nullptr;
        if (!node->getData(&notification))
            return false;
        *name = notification->getName();
        *set = [notification](const QString &n) { notification->setName(n); };
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void MainWindow::renameNode(QNodeData *node)
{
    if (!node || !m_oif)
        return;
    const int type = node->getNodeType();
    const void *object = node->object();
    const int where = renameTrees(type);
    // Finds the node's item and hands back its tree through the out-parameter. It works on copies
    // of type, object and where, not on the node, so it can run again after a redraw, when item
    // and node should no longer be relied on.
    auto findItem = [this, type, object, where](MyTreeWidget **tree) -> QTreeWidgetItem * {
        // The order decides where a type 2 or 19 node is found: the input tree is tried before the
        // output tree.
        const QList<QPair<int, MyTreeWidget *>> trees{
            {InInput, ui->inputTree}, {InOutput, ui->outputTree}, {InRoom, ui->roomTree}};
        for (const auto &t : trees) {
            if (!(where & t.first))
                continue;
            // Type 32 is looked up by its type alone; for the others the object tells items of one
            // type apart.
            QTreeWidgetItem *item = type == 32 ? t.second->findItemByNodeType(32, nullptr)
                                               : t.second->findItemByNodeType(type, object);
            if (item) {
                *tree = t.second;
                return item;
            }
        }
        return nullptr;
    };
    MyTreeWidget *tree = nullptr;
    QTreeWidgetItem *item = where ? findItem(&tree) : nullptr;
    // A type that renameTrees answers with 0 ends here too, as no search is made for it.
    if (!item) {
        qWarning() << "QTreeWidgetItem not found for nodetype" << type;
        return;
    }
    QString name;
    std::function<void(const QString &)> set;
    if (!nameAccess(node, m_oif, &name, &set)) {
        qWarning() << "Node does not carry the object of its type" << type;
        return;
    }
    // Refused before the dialog opens, so that no name is typed that would then be thrown away.
    if (type == 16) {
        QHorlObj *clock = nullptr;
        if (node->getData(&clock) && clock->isSystemClock()) {
            qInfo() << "Cannot rename system clock";
            return;
        }
    }
    // These four types need a parent module and are left without a message when there is none.
    // Types 15, 19 and 34 are read as a QBaseIo in nameAccess too, but they skip this test; io
    // stays null for them, which also rules out the input choice below.
    const bool ioNode = type == 3 || type == 4 || type == 11 || type == 12;
    QBaseIo *io = nullptr;
    if (ioNode && (!node->getData(&io) || !io->getParentModule()))
        return;
    // An IO of a module of type 255 is renamed with the choice to give its
    // input the name too.
    const bool withInputChoice = io && io->getTypeModuleOfParent() == 255;
    // Searches afresh instead of using item, which a redraw may have replaced.
    auto selectAgain = [&]() {
        MyTreeWidget *again = nullptr;
        if (QTreeWidgetItem *found = findItem(&again))
            again->setCurrentItem(found, 0);
    };
    bool ok = false;
    bool alsoInput = true;
    const QString text = withInputChoice
                             ? m_dialogs->getTextWithCheck(this, tr("Rename item"), tr("New name:"), name,
                                                           tr("Also apply to input"), &alsoInput, &ok)
                             : m_dialogs->getText(this, tr("Rename item"), tr("New name:"), name, &ok);
    // the records keep 63 characters of a name, a notification all of it:
    // a longer name is refused, never cut
    const bool tooLong = type != 33 && text.size() > OvTextFields::kNameChars;
    // The warning needs ok as well: with the limit of 63, an accepted text of 64 characters is
    // reported and then leaves through the next test, while a cancelled dialog leaves silently.
    if (ok && tooLong)
        m_dialogs->warning(this, tr("Rename item"),
                           tr("A name keeps at most %1 characters.").arg(OvTextFields::kNameChars));
    // Nothing has been written up to here, so a cancelled, empty or too long name leaves the
    // object and the modified flag as they were.
    if (!ok || text.isEmpty() || tooLong) {
        static const QList<int> reselect{2, 5, 13, 14, 15, 16, 21, 22, 25, 32};
        if (reselect.contains(type))
            selectAgain();
        return;
    }
    set(text);
    if (withInputChoice && alsoInput) {
        static const QList<int> namedWithItsInput{1, 2, 10, 15, 20, 53};
        if (!namedWithItsInput.contains(int(io->getTypeIo())))
            qWarning() << "QBaseIo type not handled to use with copyNameToLed" << int(io->getTypeIo());
    }
    m_oif->setModified(true);
    // A zone has just its own item refreshed; item is still usable because nothing has been
    // redrawn yet. Types 25 and 32 redraw the room tree, the others go through drawTrees.
    if (type == 22) {
        MyTreeWidget::refreshNode(item, m_pcActive, m_settings.getSerialHexa(), m_settings.getLocaleAddress());
    } else if (type == 25 || type == 32) {
        drawRoomTree();
    } else {
        // A sorted title puts the new name in its place.
        drawTrees();
    }
    if (type != 19 && type != 33 && type != 34)
        selectAgain();
}

void MainWindow::cb_renameNode()
{
    if (QNodeData *node = nodeOfAction(sender()))
        renameNode(node);
}

// ----------------------------------------------------------------------- keys

// The edit keys of the three trees: Delete, F2, Copy and Paste. The window's
// other tree keys (search, Escape, F5, Alt+Return) are answered by its own key
// handler, whose answer is left as it is; any other key goes on to the tree.
void MainWindow::cb_treeEditKeyPress(QKeyEvent *event, QTreeWidgetItem *item)
{
    // Null when the sender is no MyTreeWidget. Delete is then not taken as an edit key, since
    // deleteTreeItem has to be told the tree.
    auto *tree = qobject_cast<MyTreeWidget *>(sender());
    if (!event || event->type() != QEvent::KeyPress)
        return;
    // F2 counts only without modifiers; Shift+F2, for example, is passed on.
    const bool renameKey = event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier;
    const bool itemKey = (tree && event->matches(QKeySequence::Delete)) || renameKey
                         || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste);
    // Without an item to act on, the key goes on to the tree's own handling.
    if (itemKey && (!item || (renameKey && !MyTreeWidget::nodeData(item)))) {
        event->ignore();
        return;
    }
    if (tree && event->matches(QKeySequence::Delete)) {
        deleteTreeItem(tree, item);
    } else if (renameKey) {
        renameNode(MyTreeWidget::nodeData(item));
    } else if (event->matches(QKeySequence::Copy)) {
        copyItem(item);
    } else if (event->matches(QKeySequence::Paste)) {
        pasteItem(item);
    } else {
        // For these keys the event keeps the accepted state it came with. Ctrl+Shift+F is tested
        // by hand because the standard Find key does not cover it.
        const bool windowKey = event->matches(QKeySequence::Find) || event->matches(QKeySequence::Refresh)
                               || event->key() == Qt::Key_Escape
                               || (event->key() == Qt::Key_F
                                   && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
                               || ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                                   && event->modifiers() == Qt::AltModifier);
        if (!windowKey)
            event->ignore();
        return;
    }
    // Reached only after one of the four edits was called, so the key is not handled a second time
    // by the tree.
    event->accept();
}
