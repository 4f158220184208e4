#include "myhousecreationform.h"
#include "ui_myhousecreationform.h"

#include <QAction>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScopedPointer>
#include <QStyledItemDelegate>
#include <algorithm>
#include <iterator>

#include "globalclass/myhouselayout.h"
#include "ParamObj/myparamglobal.h"
#include "filereader/ovtable.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "utils.h"

namespace {

constexpr int kHouseNodeType = 27;

struct DefaultName {
    const char *name;
    int picId;
    int picDbIdx;
};

const DefaultName kFloorNames[] = {
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Ground floor"), 82, 20},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "1st floor"), 83, 82},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "2nd floor"), 85, 148},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "3rd floor"), 87, 110},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Garden"), 10, 93},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Attic"), 120, 86},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Cellar"), 84, 149},
};

const DefaultName kRoomNames[] = {
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Vuzodu room"), 126, 177},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Hall"), 127, 81},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Bathroom"), 103, 127},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Shower"), 102, 75},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Dining room"), 129, 102},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Kitchen"), 79, 58},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Bedroom"), 76, 115},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Children bedroom"), 74, 170},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Baby bedroom"), 113, 59},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Dressing"), 109, 131},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "WC"), 128, 103},
    {QT_TRANSLATE_NOOP("MyHouseCreationForm", "Office"), 130, 15},
};

// An item carrying a floor or room node. The node has no model object, so the
// tree has nothing to index or redraw: the item is made here and only handed
// the node, which the tree deletes with the item.
QTreeWidgetItem *newNameItem(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &text, int id, int picId,
                             int picDbIdx)
{
    auto *node = new QNodeData(kHouseNodeType, QNodeData::ExtraTranslateRoomId);
    QNodeData::structTranslateRoomId data;
    data.a = id;
    data.b = picId;
    data.c = picDbIdx;
    node->setExtraData(data);
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(node));
    return item;
}

// The file keeps so many characters of a floor's or room's name: a longer
// one typed in place would come back cut.
class HouseNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(OvTextFields::kNameChars);
        return editor;
    }
};

bool roomIdOf(const QTreeWidgetItem *item, QNodeData::structTranslateRoomId *out)
{
    const QNodeData *node = item ? MyTreeWidget::nodeData(item) : nullptr;
    return node && node->getExtraData(out);
}

HouseRoomEntry entryOf(const QTreeWidgetItem *item, const QNodeData::structTranslateRoomId &data)
{
    HouseRoomEntry entry;
    entry.name = item->text(0);
    entry.id = data.a;
    entry.picId = data.b;
    entry.picDbIdx = data.c;
    return entry;
}

bool isFloor(const QTreeWidgetItem *item)
{
    return item && !item->parent();
}

QList<MyRoomObject *> byLayoutPlace(QList<MyRoomObject *> rooms)
{
    std::stable_sort(rooms.begin(), rooms.end(), [](const MyRoomObject *a, const MyRoomObject *b) {
        return a->getLayoutPlace() < b->getLayoutPlace();
    });
    return rooms;
}

HouseRoomEntry entryOf(const MyRoomObject &room)
{
    HouseRoomEntry entry;
    entry.name = room.getName();
    entry.id = room.getId();
    entry.picId = room.getPicId();
    entry.picDbIdx = room.getPicDbIdx();
    return entry;
}

} // namespace

MyHouseCreationForm::MyHouseCreationForm(QWidget *parent, MyHouseLayout *layout, MyOifManager *oif)
    : QDialog(parent), ui(new Ui::myHouseCreationForm), m_oif(oif)
{
    ui->setupUi(this);
    ui->houseTree->setHeaderLabels({tr("Layout")});
    ui->stageTree->setHeaderLabels({tr("Floors")});
    ui->roomTree->setHeaderLabels({tr("Rooms")});
    ui->editHouseName->setText(m_oif->getHouseName());
    setWindowTitle(tr("Control of rooms"));

    connect(ui->houseTree, &MyTreeWidget::dragEnterSignal, this, &MyHouseCreationForm::houseTreeEnterDrag);
    connect(ui->houseTree, &MyTreeWidget::dragDropSignal, this, &MyHouseCreationForm::houseTreeDropDrag);
    connect(ui->houseTree, &MyTreeWidget::keyPressSignal, this, &MyHouseCreationForm::houseKeyPressed);
    ui->houseTree->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->houseTree->setItemDelegate(new HouseNameDelegate(ui->houseTree));

    fillDefaultNames();
    if (layout)
        fillHouse(layout);
    ui->houseTree->expandAll();
}

MyHouseCreationForm::~MyHouseCreationForm()
{
    ui->houseTree->clearTree();
    ui->stageTree->clearTree();
    ui->roomTree->clearTree();
    delete ui;
}

QTreeWidgetItem *MyHouseCreationForm::addEntry(QTreeWidgetItem *parent, const HouseRoomEntry &entry)
{
    QTreeWidgetItem *item =
        newNameItem(ui->houseTree, parent, entry.name, entry.id, entry.picId, entry.picDbIdx);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

// The default names in the installation's language, the rest of the dialog
// in the program's.
void MyHouseCreationForm::fillDefaultNames()
{
    const QLocale previous;
    const MyParamGlobal *global = m_oif->getParamGlobal();
    if (global)
        Utils::loadLanguage(QLocale(QLocale::Language(global->getLanguage()), QLocale::AnyCountry));
    const auto fill = [](MyTreeWidget *tree, const DefaultName *names, int count) {
        for (int i = 0; i < count; ++i)
            newNameItem(tree, nullptr, tr(names[i].name), 0, names[i].picId, names[i].picDbIdx);
    };
    fill(ui->stageTree, kFloorNames, int(std::size(kFloorNames)));
    fill(ui->roomTree, kRoomNames, int(std::size(kRoomNames)));
    if (global)
        Utils::loadLanguage(previous);
}

void MyHouseCreationForm::fillHouse(MyHouseLayout *layout)
{
    QList<MyRoomObject *> floors;
    for (int i = 0; i < layout->getNumberOfFloor(); ++i)
        floors.append(layout->getFloor(i));
    for (MyRoomObject *floor : byLayoutPlace(floors)) {
        QTreeWidgetItem *floorItem = addEntry(nullptr, entryOf(*floor));
        QList<MyRoomObject *> rooms;
        for (int j = 0; j < layout->getNumberOfRoom(floor->getId()); ++j)
            rooms.append(layout->getRoomByOffset(floor->getId(), j));
        rooms.removeAll(nullptr);
        for (MyRoomObject *room : byLayoutPlace(rooms))
            addEntry(floorItem, entryOf(*room));
    }
}

QList<HouseRoomEntry> MyHouseCreationForm::houseEntries() const
{
    QList<HouseRoomEntry> floors;
    for (int i = 0; i < ui->houseTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *floorItem = ui->houseTree->topLevelItem(i);
        QNodeData::structTranslateRoomId data;
        if (!roomIdOf(floorItem, &data))
            continue;
        HouseRoomEntry floor = entryOf(floorItem, data);
        for (int j = 0; j < floorItem->childCount(); ++j) {
            if (roomIdOf(floorItem->child(j), &data))
                floor.rooms.append(entryOf(floorItem->child(j), data));
        }
        floors.append(floor);
    }
    return floors;
}

void MyHouseCreationForm::houseTreeEnterDrag(QDragEnterEvent *event)
{
    event->accept();
}

void MyHouseCreationForm::houseTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target)
{
    Q_UNUSED(event)
    QNodeData::structTranslateRoomId data;
    if (!source || source == target || !roomIdOf(source, &data))
        return;
    const QString from = source->treeWidget() ? source->treeWidget()->objectName() : QString();
    if (from == QLatin1String("houseTree")) {
        if (isFloor(source))
            moveFloor(source, target);
        else
            moveRoom(source, target);
    } else if (from == QLatin1String("stageTree")) {
        addFromList(source, nullptr);
    } else if (from == QLatin1String("roomTree")) {
        if (!target)
            return;
        QTreeWidgetItem *floor = isFloor(target) ? target : target->parent();
        target->setExpanded(true);
        addFromList(source, floor);
    }
}

void MyHouseCreationForm::moveRoom(QTreeWidgetItem *room, QTreeWidgetItem *target)
{
    if (!target)
        return;
    QTreeWidgetItem *oldFloor = room->parent();
    oldFloor->takeChild(oldFloor->indexOfChild(room));
    if (isFloor(target)) {
        target->addChild(room);
    } else {
        QTreeWidgetItem *floor = target->parent();
        floor->insertChild(floor->indexOfChild(target), room);
    }
}

void MyHouseCreationForm::moveFloor(QTreeWidgetItem *floor, QTreeWidgetItem *target)
{
    if (!isFloor(target))
        return;
    const bool expanded = floor->isExpanded();
    const int to = ui->houseTree->indexOfTopLevelItem(target);
    ui->houseTree->takeTopLevelItem(ui->houseTree->indexOfTopLevelItem(floor));
    ui->houseTree->insertTopLevelItem(to, floor);
    floor->setExpanded(expanded);
}

// Every selected name of the list the drag came from, in list order: new
// floors at the end of the house without `floor`, new rooms at the end of
// `floor` with it.
void MyHouseCreationForm::addFromList(QTreeWidgetItem *source, QTreeWidgetItem *floor)
{
    QTreeWidget *list = source->treeWidget();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *name = list->topLevelItem(i);
        QNodeData::structTranslateRoomId data;
        if (!name->isSelected() || !roomIdOf(name, &data))
            continue;
        HouseRoomEntry entry = entryOf(name, data);
        entry.id = 0;
        addEntry(floor, entry);
    }
}

void MyHouseCreationForm::houseKeyPressed(QKeyEvent *event, QTreeWidgetItem *item)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        cb_removeNode();
        return;
    case Qt::Key_F2:
        if (item)
            ui->houseTree->editItem(item, 0);
        else
            event->ignore();
        return;
    default:
        // Arrows and the other keys keep their usual meaning in the tree.
        event->ignore();
        return;
    }
}

void MyHouseCreationForm::on_houseTree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        ui->houseTree->editItem(item, 0);
}

void MyHouseCreationForm::on_houseTree_customContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = ui->houseTree->itemAt(pos);
    if (!item)
        return;
    qDebug() << "Ctx on" << item->text(0);
    m_menuItem = item;
    QNodeData *node = MyTreeWidget::nodeData(item);
    QScopedPointer<QMenu> menu(new QMenu(ui->houseTree));
    QAction *rename = menu->addAction(QIcon(QStringLiteral(":/Icons/RenamePen")), tr("Rename"), this,
                                      &MyHouseCreationForm::cb_renameNode);
    QAction *remove = menu->addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Remove"), this,
                                      &MyHouseCreationForm::cb_removeNode);
    for (QAction *action : {rename, remove}) {
        action->setData(QVariant::fromValue(node));
        action->setIconVisibleInMenu(true);
    }
    menu->exec(ui->houseTree->viewport()->mapToGlobal(pos));
    m_menuItem = nullptr;
}

void MyHouseCreationForm::cb_renameNode()
{
    if (m_menuItem)
        ui->houseTree->editItem(m_menuItem, 0);
}

void MyHouseCreationForm::cb_removeNode()
{
    for (int i = ui->houseTree->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *floor = ui->houseTree->topLevelItem(i);
        if (floor->isSelected()) {
            if (floor == m_menuItem)
                m_menuItem = nullptr;
            ui->houseTree->removeNode(floor);
            continue;
        }
        for (int j = floor->childCount() - 1; j >= 0; --j) {
            QTreeWidgetItem *room = floor->child(j);
            if (!room->isSelected())
                continue;
            if (room == m_menuItem)
                m_menuItem = nullptr;
            ui->houseTree->removeNode(room);
        }
    }
}

void MyHouseCreationForm::on_buttonBox_accepted()
{
    m_oif->setHouseName(ui->editHouseName->text());
    m_leftInNoRoom = HouseLayoutRebuild::apply(m_oif, houseEntries());
}
