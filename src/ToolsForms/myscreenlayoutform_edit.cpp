// The screen layout dialog's editing: drops, keys and context menus of the
// house layout and of the sensor and clock pages. Nothing here reaches the
// model: items move between trees and the dialog's floor and room copies
// change.
#include "myscreenlayoutform.h"
#include "ui_myscreenlayoutform.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedPointer>

#include "IoObj/qbaseio.h"
#include "filereader/ovtable.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "screenlayoutrules.h"
#include "userprompts.h"

namespace {

bool isRoomLikeItem(const QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    return node && node->getNodeType() == ScreenLayoutRules::NodeRoom;
}

bool holdsRoomItems(const QTreeWidgetItem *item)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        if (isRoomLikeItem(item->child(i)))
            return true;
    }
    return false;
}

int depthOfItem(const QTreeWidgetItem *item)
{
    int depth = 0;
    for (const QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

bool isLayoutItemWithin(const QTreeWidgetItem *item, const QTreeWidgetItem *ancestor)
{
    for (; item; item = item->parent()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// Index among the siblings, or among the top-level items.
int indexAmongSiblings(const QTreeWidgetItem *item)
{
    if (QTreeWidgetItem *parent = item->parent())
        return parent->indexOfChild(const_cast<QTreeWidgetItem *>(item));
    return item->treeWidget() ? item->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

// An item out of every tree with the node it carries.
void discardLayoutItem(QTreeWidgetItem *item)
{
    delete MyTreeWidget::nodeData(item);
    delete item;
}

bool isLayoutDeleteKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Delete || (event->key() == Qt::Key_Right && event->modifiers() == Qt::AltModifier);
}

bool isLayoutInsertKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier);
}

QAction *addLayoutMenuEntry(QMenu *menu, const QString &text, const char *icon, QObject *receiver, const char *slot,
                            QNodeData *node)
{
    QAction *action = menu->addAction(QIcon(QString::fromLatin1(icon)), text);
    if (node)
        action->setData(QVariant::fromValue(node));
    QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

} // namespace

// ---------------------------------------------------------------- helpers

QTreeWidgetItem *MyScreenLayoutForm::findLayoutItem(const void *data, QTreeWidget *tree) const
{
    if (!data || !tree)
        return nullptr;
    const auto is = [data](QTreeWidgetItem *item) { return MyTreeWidget::nodeData(item) == data; };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (is(top))
            return top;
        for (int j = 0; j < top->childCount(); ++j) {
            QTreeWidgetItem *child = top->child(j);
            for (int k = 0; k < child->childCount(); ++k) {
                if (is(child->child(k)))
                    return child->child(k);
            }
            if (is(child))
                return child;
        }
    }
    return nullptr;
}

QTreeWidgetItem *MyScreenLayoutForm::itemOfAction(QTreeWidget *tree) const
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    return node ? findLayoutItem(node, tree) : nullptr;
}

void MyScreenLayoutForm::placeIntoTree(QTreeWidgetItem *item, QTreeWidget *tree)
{
    tree->addTopLevelItem(item);
    if (tree->isSortingEnabled())
        tree->sortItems(0, Qt::AscendingOrder);
}

void MyScreenLayoutForm::moveTopLevelItem(QTreeWidgetItem *item, QTreeWidget *to)
{
    QTreeWidget *from = item ? item->treeWidget() : nullptr;
    const int index = from ? from->indexOfTopLevelItem(item) : -1;
    if (index < 0 || !to)
        return;
    from->takeTopLevelItem(index);
    if (QTreeWidgetItem *below = from->topLevelItem(index))
        from->setCurrentItem(below);
    else if (from->topLevelItemCount() > 0)
        from->setCurrentItem(from->topLevelItem(from->topLevelItemCount() - 1));
    placeIntoTree(item, to);
}

void MyScreenLayoutForm::moveSelectedItems(QTreeWidget *from, QTreeWidget *to)
{
    if (!from || !to)
        return;
    for (QTreeWidgetItem *item : from->selectedItems())
        moveTopLevelItem(item, to);
}

void MyScreenLayoutForm::moveAllTopLevelItems(QTreeWidget *from, QTreeWidget *to)
{
    while (from->topLevelItemCount() > 0)
        moveTopLevelItem(from->topLevelItem(0), to);
}

// Takes `item` out of `tree` and chooses the item to make current then;
// false when the item is neither under a parent nor at the top level of
// `tree` (`next` is then the tree's first item).
bool MyScreenLayoutForm::removeTaken(QTreeWidgetItem *item, QTreeWidget *tree, QTreeWidgetItem **next)
{
    *next = nullptr;
    if (QTreeWidgetItem *parent = item->parent()) {
        const int index = parent->indexOfChild(item);
        if (index + 1 < parent->childCount())
            *next = parent->child(index + 1);
        else if (parent->childCount() == 1)
            *next = parent;
        else
            *next = tree->itemAbove(item);
        parent->takeChild(index);
        return true;
    }
    const int index = tree->indexOfTopLevelItem(item);
    if (index < 0) {
        *next = tree->topLevelItem(0);
        return false;
    }
    *next = tree->topLevelItem(index + 1);
    tree->takeTopLevelItem(index);
    return true;
}

bool MyScreenLayoutForm::refusedInDefaultMode(QKeyEvent *event)
{
    if (!ui->checkBoxUseDefault->isChecked())
        return false;
    if (isLayoutDeleteKey(event)) {
        m_prompts->tell(this, QMessageBox::Information, tr("Default configuration"),
                        tr("Unselect '%1' to change the layout.").arg(ui->checkBoxUseDefault->text()));
        event->accept();
    } else {
        QDialog::keyPressEvent(event);
    }
    return true;
}

bool MyScreenLayoutForm::moveTopLevelByKey(QKeyEvent *event, QTreeWidgetItem *current)
{
    if (event->modifiers() != Qt::AltModifier || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down))
        return false;
    if (!current) {
        event->ignore();
        return true;
    }
    QTreeWidget *tree = current->treeWidget();
    const int index = tree ? tree->indexOfTopLevelItem(current) : -1;
    const int to = event->key() == Qt::Key_Up ? index - 1 : index + 1;
    if (index >= 0 && to >= 0 && to < tree->topLevelItemCount()) {
        const bool expanded = current->isExpanded();
        tree->takeTopLevelItem(index);
        tree->insertTopLevelItem(to, current);
        current->setExpanded(expanded);
        tree->setCurrentItem(current);
    }
    event->accept();
    return true;
}

void MyScreenLayoutForm::refuseLayoutMenu()
{
    m_prompts->tell(this, QMessageBox::Information, tr("Default configuration"),
                    tr("Unselect default configuration to change the layout"));
}

// ------------------------------------------------------------ house layout

void MyScreenLayoutForm::deleteInHouseLayout(QTreeWidgetItem *item)
{
    if (!item)
        return;
    while (item->childCount() > 0)
        deleteInHouseLayout(item->child(0));
    QTreeWidget *layout = ui->treeHouseLayout;
    QTreeWidgetItem *next = nullptr;
    if (removeTaken(item, layout, &next)) {
        const QNodeData *node = MyTreeWidget::nodeData(item);
        QTreeWidget *back = nullptr;
        QBaseIo *io = nullptr;
        switch (node ? int(node->getDataType()) : -1) {
        case -1:
            discardLayoutItem(item);
            return;
        case QNodeData::DataIo:
            back = node->getData(&io) ? getIoTree(io) : nullptr;
            if (!back) {
                discardLayoutItem(item);
                return;
            }
            break;
        case QNodeData::DataMemo: back = ui->treeHouseMemo; break;
        case QNodeData::DataVariable: back = ui->treeHouseVariable; break;
        // a system variable can be placed again from the variables list
        case QNodeData::DataVarSys: back = ui->treeHouseVariable; break;
        case QNodeData::DataAmbScene: back = ui->treeHouseAmbiance; break;
        case QNodeData::DataZone: back = ui->treeHouseZone; break;
        default: break;
        }
        if (back)
            placeIntoTree(item, back);
        else
            discardLayoutItem(item);
    }
    if (!next && layout->topLevelItemCount() > 0)
        next = layout->topLevelItem(layout->topLevelItemCount() - 1);
    if (next)
        layout->setCurrentItem(next);
}

void MyScreenLayoutForm::on_treeHouseLayout_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source,
                                                           QTreeWidgetItem *target)
{
    QTreeWidget *from = source ? source->treeWidget() : nullptr;
    if (!from || source == target)
        return;
    if (target && target->parent() && source->childCount() > 0) {
        qDebug() << "Floor on room -> reject";
        return;
    }
    const bool shift = event && event->keyboardModifiers() == Qt::ShiftModifier;
    QTreeWidget *layout = ui->treeHouseLayout;

    // A room is dragged out of its floor alone; otherwise the selected
    // top-level items go, in tree order.
    QList<QTreeWidgetItem *> dragged;
    if (source->parent()) {
        dragged << source;
    } else {
        for (int i = 0; i < from->topLevelItemCount(); ++i) {
            if (from->topLevelItem(i)->isSelected())
                dragged << from->topLevelItem(i);
        }
    }

    bool heldRooms = false;
    bool floorRule = false;
    for (QTreeWidgetItem *item : qAsConst(dragged)) {
        if (target && isLayoutItemWithin(target, item))
            continue;
        QTreeWidgetItem *oldParent = item->parent();
        const int oldIndex = indexAmongSiblings(item);
        if (oldParent)
            oldParent->takeChild(oldIndex);
        else
            from->takeTopLevelItem(oldIndex);
        if (!target) {
            layout->addTopLevelItem(item);
            return;
        }
        const bool holds = holdsRoomItems(item);
        ScreenLayoutRules::DropTarget t;
        t.roomLike = isRoomLikeItem(target);
        t.holdsRooms = holdsRoomItems(target);
        t.depth = depthOfItem(target);
        const ScreenLayoutRules::DropDecision d = ScreenLayoutRules::decideDrop(t, isRoomLikeItem(item), heldRooms || holds, floorRule, shift);
        if (d.place == ScreenLayoutRules::DropPlace::Refused) {
            qDebug() << "Floor on room -> reject";
            if (oldParent)
                oldParent->insertChild(oldIndex, item);
            else
                from->insertTopLevelItem(oldIndex, item);
            continue;
        }
        heldRooms = heldRooms || holds;
        floorRule = d.floorRule;
        QTreeWidgetItem *targetParent = target->parent();
        const int position = indexAmongSiblings(target);
        switch (d.place) {
        case ScreenLayoutRules::DropPlace::BeforeTarget:
            if (targetParent) {
                targetParent->insertChild(position, item);
                targetParent->setExpanded(true);
            } else {
                layout->insertTopLevelItem(position, item);
            }
            break;
        case ScreenLayoutRules::DropPlace::TopLevelAtTarget:
            layout->insertTopLevelItem(qMin(position, layout->topLevelItemCount()), item);
            break;
        case ScreenLayoutRules::DropPlace::LastChildOfTarget:
            target->addChild(item);
            target->setExpanded(true);
            break;
        case ScreenLayoutRules::DropPlace::Refused:
            break;
        }
    }
}

void MyScreenLayoutForm::dropOnComponent(QTreeWidgetItem *source, QTreeWidgetItem *target)
{
    if (source && source != target)
        deleteInHouseLayout(source);
}

void MyScreenLayoutForm::on_treeHouseOutput_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseInput_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseVariable_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseMemo_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseAmbiance_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseTempSensor_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseZone_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseLed_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }
void MyScreenLayoutForm::on_treeHouseSensor_dragDropSignal(QDropEvent *, QTreeWidgetItem *s, QTreeWidgetItem *t) { dropOnComponent(s, t); }

void MyScreenLayoutForm::on_treeHouseLayout_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    if (refusedInDefaultMode(event))
        return;
    if (isLayoutDeleteKey(event)) {
        if (!current) {
            event->ignore();
            return;
        }
        deleteInHouseLayout(current);
        event->accept();
        return;
    }
    if (moveTopLevelByKey(event, current))
        return;
    QDialog::keyPressEvent(event);
}

void MyScreenLayoutForm::componentKey(QKeyEvent *event, QTreeWidgetItem *current, QTreeWidget *layout)
{
    if (!isLayoutInsertKey(event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (!current) {
        event->ignore();
        return;
    }
    moveSelectedItems(current->treeWidget(), layout);
    event->accept();
}

void MyScreenLayoutForm::on_treeHouseOutput_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseInput_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseVariable_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseMemo_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseAmbiance_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseTempSensor_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseZone_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseLed_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }
void MyScreenLayoutForm::on_treeHouseSensor_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeHouseLayout); }

void MyScreenLayoutForm::on_treeHouseLayout_customContextMenuRequested(const QPoint &pos)
{
    if (ui->checkBoxUseDefault->isChecked()) {
        refuseLayoutMenu();
        return;
    }
    QScopedPointer<QMenu> menu(new QMenu);
    QTreeWidgetItem *item = ui->treeHouseLayout->itemAt(pos);
    QNodeData *node = MyTreeWidget::nodeData(item);
    if (item && isRoomLikeItem(item)) {
        const bool room = item->parent() != nullptr;
        addLayoutMenuEntry(menu.data(), room ? tr("Rename room") : tr("Rename floor"), ":/Icons/RenamePen", this,
                           SLOT(cb_renameRoomFloor()), node);
        addLayoutMenuEntry(menu.data(), tr("Select image"), ":/Icons/OKVO0xInputIco", this, SLOT(cb_selectImage()),
                           node);
        if (room) {
            addLayoutMenuEntry(menu.data(), tr("Insert room"), ":/Icons/PieceIco", this, SLOT(cb_insertRoom()), node);
        } else {
            addLayoutMenuEntry(menu.data(), tr("Insert floor"), ":/Icons/EtageIco", this, SLOT(cb_insertFloor()),
                               node);
            addLayoutMenuEntry(menu.data(), tr("Add room"), ":/Icons/PieceIco", this, SLOT(cb_insertRoom()), node);
        }
        menu->addSeparator();
        addLayoutMenuEntry(menu.data(), tr("Delete"), ":/Icons/NoXRed", this, SLOT(deleteInHouseLayout()), node);
    } else if (item) {
        addLayoutMenuEntry(menu.data(), tr("Delete"), ":/Icons/NoXRed", this, SLOT(deleteInHouseLayout()), node);
    } else {
        addLayoutMenuEntry(menu.data(), tr("Add floor"), ":/Icons/PieceIco", this, SLOT(cb_insertFloor()), nullptr);
        addLayoutMenuEntry(menu.data(), tr("Delete all"), ":/Icons/PieceIco", this, SLOT(deleteAllInTreeWidget()),
                           nullptr);
    }
    runLayoutMenu(menu.data());
}

void MyScreenLayoutForm::deleteInHouseLayout()
{
    if (QTreeWidgetItem *item = itemOfAction(ui->treeHouseLayout))
        deleteInHouseLayout(item);
}

void MyScreenLayoutForm::deleteAllInTreeWidget()
{
    while (ui->treeHouseLayout->topLevelItemCount() > 0)
        deleteInHouseLayout(ui->treeHouseLayout->topLevelItem(0));
}

bool MyScreenLayoutForm::askName(const QString &proposed, bool translatedLabel, QString *name)
{
    bool ok = false;
    *name = m_prompts->getText(this, tr("Rename item"), translatedLabel ? tr("New name:") : QStringLiteral("New name:"),
                               proposed, &ok);
    // the screen's record keeps 64 characters of a name: a longer one is
    // refused, never cut
    if (ok && name->size() > OvTextFields::kNameBytes) {
        m_prompts->tell(this, QMessageBox::Warning, tr("Rename item"),
                        tr("A name keeps at most %1 characters.").arg(OvTextFields::kNameBytes));
        return false;
    }
    return ok && !name->isEmpty();
}

MyRoomObject *MyScreenLayoutForm::newRoomCopy(int type, const QString &name)
{
    auto *copy = new MyRoomObject;
    copy->setType(type);
    copy->setName(name);
    copy->setPicDbIdx(OifDbImagesManager().getImageIdByName(QStringLiteral("0127.png")));
    m_roomList.append(copy);
    return copy;
}

void MyScreenLayoutForm::insertRoomItem(QTreeWidgetItem *parent, int index, bool floor, const QString &name)
{
    MyRoomObject *copy = newRoomCopy(floor ? MyRoomObject::TypeFloor : MyRoomObject::TypeRoom, name);
    auto *item = new QTreeWidgetItem;
    item->setText(0, name);
    item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(new QNodeData(ScreenLayoutRules::NodeRoom, copy, 0)));
    item->setIcon(0, QIcon(floor ? QStringLiteral(":/Icons/EtageIco") : QStringLiteral(":/Icons/PieceIco")));
    if (parent)
        parent->insertChild(index < 0 ? parent->childCount() : index, item);
    else
        ui->treeHouseLayout->insertTopLevelItem(index < 0 ? ui->treeHouseLayout->topLevelItemCount() : index, item);
}

void MyScreenLayoutForm::cb_insertFloor()
{
    QTreeWidgetItem *reference = itemOfAction(ui->treeHouseLayout);
    QString name;
    if (!askName(tr("New floor"), true, &name))
        return;
    int index = -1;
    if (reference) {
        const int at = ui->treeHouseLayout->indexOfTopLevelItem(reference);
        qDebug() << "insert treewigdetitem at " << at;
        index = at + 1;
    }
    insertRoomItem(nullptr, index, true, name);
}

void MyScreenLayoutForm::cb_insertRoom()
{
    QTreeWidgetItem *reference = itemOfAction(ui->treeHouseLayout);
    if (!reference) {
        qDebug() << " no TreeWidgetItem selected";
        return;
    }
    QString name;
    if (!askName(tr("New room"), true, &name))
        return;
    if (QTreeWidgetItem *parent = reference->parent())
        insertRoomItem(parent, parent->indexOfChild(reference) + 1, false, name);
    else
        insertRoomItem(reference, -1, false, name);
}

void MyScreenLayoutForm::cb_renameRoomFloor()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    MyRoomObject *room = nullptr;
    if (!node || node->getDataType() != QNodeData::DataRoom || !node->getData(&room)) {
        qDebug() << "Unable to find roomFloor data :";
        return;
    }
    QTreeWidgetItem *item = findLayoutItem(node, ui->treeHouseLayout);
    if (!item) {
        qDebug() << "unable to find treewidgetItem";
        return;
    }
    QString name;
    if (!askName(room->getName(), false, &name))
        return;
    room->setName(name);
    item->setText(0, name);
}

// ------------------------------------------------------ sensor and clock pages

void MyScreenLayoutForm::dropOnListLayout(QTreeWidget *layout, QTreeWidgetItem *source, QTreeWidgetItem *target)
{
    QTreeWidget *from = source ? source->treeWidget() : nullptr;
    if (!from)
        return;
    const int position = target ? layout->indexOfTopLevelItem(target) : -1;
    for (QTreeWidgetItem *item : from->selectedItems()) {
        const int index = from->indexOfTopLevelItem(item);
        if (index < 0)
            continue;
        from->takeTopLevelItem(index);
        if (position >= 0)
            layout->insertTopLevelItem(qMin(position, layout->topLevelItemCount()), item);
        else
            layout->addTopLevelItem(item);
    }
}

void MyScreenLayoutForm::on_treeSensorLayout_dragDropSignal(QDropEvent *, QTreeWidgetItem *source,
                                                            QTreeWidgetItem *target)
{
    dropOnListLayout(ui->treeSensorLayout, source, target);
}

void MyScreenLayoutForm::on_treeClockLayout_dragDropSignal(QDropEvent *, QTreeWidgetItem *source,
                                                           QTreeWidgetItem *target)
{
    dropOnListLayout(ui->treeClockLayout, source, target);
}

void MyScreenLayoutForm::on_treeSensorList_dragDropSignal(QDropEvent *, QTreeWidgetItem *source,
                                                          QTreeWidgetItem *target)
{
    if (source && source != target)
        deleteInSensorLayout(source);
}

void MyScreenLayoutForm::on_treeSensorLayoutZoneList_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source,
                                                                    QTreeWidgetItem *target)
{
    on_treeSensorList_dragDropSignal(event, source, target);
}

void MyScreenLayoutForm::on_treeClockList_dragDropSignal(QDropEvent *, QTreeWidgetItem *source, QTreeWidgetItem *)
{
    if (source)
        deleteInClockLayout(source);
}

void MyScreenLayoutForm::deleteInSensorLayout(QTreeWidgetItem *item)
{
    if (!item)
        return;
    while (item->childCount() > 0)
        deleteInSensorLayout(item->child(0));
    QTreeWidget *layout = ui->treeSensorLayout;
    QTreeWidgetItem *next = nullptr;
    if (removeTaken(item, layout, &next)) {
        const QNodeData *node = MyTreeWidget::nodeData(item);
        QBaseIo *io = nullptr;
        if (!node || (node->getDataType() == QNodeData::DataIo && !node->getData(&io))) {
            discardLayoutItem(item);
            return;
        }
        if (node->getDataType() == QNodeData::DataIo)
            ui->treeSensorList->addTopLevelItem(item);
        else if (node->getDataType() == QNodeData::DataZone)
            ui->treeSensorLayoutZoneList->addTopLevelItem(item);
        else
            discardLayoutItem(item);
    }
    if (!next && layout->topLevelItemCount() > 0)
        next = layout->topLevelItem(layout->topLevelItemCount() - 1);
    if (next)
        layout->setCurrentItem(next);
}

void MyScreenLayoutForm::deleteInClockLayout(QTreeWidgetItem *item)
{
    if (!item)
        return;
    while (item->childCount() > 0)
        deleteInClockLayout(item->child(0));
    const int index = ui->treeClockLayout->indexOfTopLevelItem(item);
    if (index < 0)
        return;
    ui->treeClockLayout->takeTopLevelItem(index);
    const QNodeData *node = MyTreeWidget::nodeData(item);
    QHorlObj *clock = nullptr;
    if (node && node->getDataType() == QNodeData::DataClock && node->getData(&clock)) {
        ui->treeClockList->addTopLevelItem(item);
        return;
    }
    qDebug() << "unexpected type of item" << (node ? int(node->getDataType()) : -1);
    discardLayoutItem(item);
}

void MyScreenLayoutForm::on_treeSensorLayout_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    if (refusedInDefaultMode(event))
        return;
    if (isLayoutDeleteKey(event)) {
        QTreeWidget *layout = ui->treeSensorLayout;
        int lastRemoved = -1;
        for (int i = 0; i < layout->topLevelItemCount();) {
            QTreeWidgetItem *item = layout->topLevelItem(i);
            if (!item->isSelected()) {
                ++i;
                continue;
            }
            layout->takeTopLevelItem(i);
            lastRemoved = i;
            const QNodeData *node = MyTreeWidget::nodeData(item);
            const int nodeType = node ? node->getNodeType() : -1;
            if (nodeType == ScreenLayoutRules::NodeIo)
                ui->treeSensorList->addTopLevelItem(item);
            else if (nodeType == ScreenLayoutRules::NodeZone)
                ui->treeSensorLayoutZoneList->addTopLevelItem(item);
            else
                discardLayoutItem(item);
        }
        if (lastRemoved >= 0) {
            QTreeWidgetItem *next = layout->topLevelItem(lastRemoved);
            if (!next && layout->topLevelItemCount() > 0)
                next = layout->topLevelItem(layout->topLevelItemCount() - 1);
            if (next)
                layout->setCurrentItem(next);
        }
        event->accept();
        return;
    }
    if (moveTopLevelByKey(event, current))
        return;
    QDialog::keyPressEvent(event);
}

void MyScreenLayoutForm::on_treeClockLayout_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    if (refusedInDefaultMode(event))
        return;
    if (isLayoutDeleteKey(event)) {
        moveSelectedItems(ui->treeClockLayout, ui->treeClockList);
        event->accept();
        return;
    }
    if (moveTopLevelByKey(event, current))
        return;
    QDialog::keyPressEvent(event);
}

void MyScreenLayoutForm::on_treeSensorList_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeSensorLayout); }
void MyScreenLayoutForm::on_treeSensorLayoutZoneList_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeSensorLayout); }
void MyScreenLayoutForm::on_treeClockList_keyPressSignal(QKeyEvent *e, QTreeWidgetItem *c) { componentKey(e, c, ui->treeClockLayout); }

// "Delete" for the entry under the cursor and "Delete all", on the sensor
// or the clock page.
void MyScreenLayoutForm::showListLayoutMenu(QTreeWidget *layout, const QPoint &pos, const char *deleteSlot,
                                            const char *deleteAllSlot)
{
    if (ui->checkBoxUseDefault->isChecked()) {
        refuseLayoutMenu();
        return;
    }
    QScopedPointer<QMenu> menu(new QMenu);
    if (QTreeWidgetItem *item = layout->itemAt(pos))
        addLayoutMenuEntry(menu.data(), tr("Delete"), ":/PrgIcons/CutPng", this, deleteSlot,
                           MyTreeWidget::nodeData(item));
    addLayoutMenuEntry(menu.data(), tr("Delete all"), ":/Icons/PieceIco", this, deleteAllSlot, nullptr);
    runLayoutMenu(menu.data());
}

void MyScreenLayoutForm::runLayoutMenu(QMenu *menu)
{
    if (execMenu)
        execMenu(menu);
    else
        menu->exec(QCursor::pos());
}

void MyScreenLayoutForm::on_treeSensorLayout_customContextMenuRequested(const QPoint &pos)
{
    showListLayoutMenu(ui->treeSensorLayout, pos, SLOT(deleteInSensorLayout()), SLOT(deleteAllInTreeSensor()));
}

void MyScreenLayoutForm::on_treeClockLayout_customContextMenuRequested(const QPoint &pos)
{
    showListLayoutMenu(ui->treeClockLayout, pos, SLOT(deleteInClockLayout()), SLOT(deleteAllInTreeClock()));
}

void MyScreenLayoutForm::deleteInSensorLayout()
{
    if (QTreeWidgetItem *item = itemOfAction(ui->treeSensorLayout))
        deleteInSensorLayout(item);
}

void MyScreenLayoutForm::deleteInClockLayout()
{
    if (QTreeWidgetItem *item = itemOfAction(ui->treeClockLayout))
        deleteInClockLayout(item);
}

void MyScreenLayoutForm::deleteAllInTreeSensor()
{
    QTreeWidget *layout = ui->treeSensorLayout;
    for (int i = 0; i < layout->topLevelItemCount();) {
        QTreeWidgetItem *item = layout->topLevelItem(i);
        const QNodeData *node = MyTreeWidget::nodeData(item);
        const int nodeType = node ? node->getNodeType() : -1;
        if (nodeType == ScreenLayoutRules::NodeIo)
            moveTopLevelItem(item, ui->treeSensorList);
        else if (nodeType == ScreenLayoutRules::NodeZone)
            moveTopLevelItem(item, ui->treeSensorLayoutZoneList);
        else
            ++i;
    }
}

void MyScreenLayoutForm::deleteAllInTreeClock()
{
    moveAllTopLevelItems(ui->treeClockLayout, ui->treeClockList);
}
