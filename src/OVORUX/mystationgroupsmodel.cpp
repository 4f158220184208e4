/*
 * Presents a two-level tree, groups and their stations, to the views from a private node tree
 * whose root is never shown. Each index carries its node's pointer, and nodeOf turns it back, so
 * all the other methods work on nodes. A drag packs one station into a MyStationMimeData; a drop
 * either adds a station to a group or reorders it within its own. saveToGlobalData compares the
 * nodes with the stored groups by id and updates, removes or adds them.
 */
#include "mystationgroupsmodel.h"

#include <QPixmap>

#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mystationmimedata.h"
#include "mystationmodelnode.h"

MyStationGroupsModel::MyStationGroupsModel(MyOifManager *installation, QObject *parent)
    : QAbstractItemModel(parent), m_installation(installation), m_root(new MyStationModelNode(QString(), 0))
{
    const MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableStationGroup);
    for (int i = 0; i < count; ++i) {
        sStationGroup group;
        if (!global->getStationGroupByIndex(group, i))
            continue;
        auto *node = new MyStationModelNodeGroup(group.name, group.id);
        m_root->appendChild(node);
        // qAsConst keeps the loop from detaching the container, which would copy it.
        for (int id : qAsConst(group.stations)) {
            MyStationClass station;
            // a member the installation no longer holds is not shown
            if (global->getStationById(station, id))
                node->appendChild(new MyStationModelNodeStation(station.getName(), station.getFrequency(), id));
        }
    }
}

MyStationGroupsModel::~MyStationGroupsModel() = default;

MyStationModelNode *MyStationGroupsModel::nodeOf(const QModelIndex &index) const
{
    // The invalid index stands for the hidden root, so the top level needs no special case in
    // index() and rowCount().
    return index.isValid() ? static_cast<MyStationModelNode *>(index.internalPointer()) : m_root.data();
}

bool MyStationGroupsModel::isGroup(const MyStationModelNode *node)
{
    // The node's class decides, not its id or depth. A null node gives false, which mimeData
    // relies on when it tests a station's parent.
    return dynamic_cast<const MyStationModelNodeGroup *>(node) != nullptr;
}

bool MyStationGroupsModel::removeNode(MyStationModelNode *node)
{
    MyStationModelNode *parentNode = node ? node->getParent() : nullptr;
    const int row = parentNode ? parentNode->getChildren().indexOf(node) : -1;
    // Covers a null node, a node without a parent such as the root, and a node its parent no
    // longer lists.
    if (row < 0)
        return false;
    // Groups lie directly under the root, which views know only as the invalid index. An index
    // created for the root itself would name a parent they have never seen.
    const QModelIndex parentIndex =
        parentNode == m_root.data() ? QModelIndex() : createIndex(parentNode->row(), 0, parentNode);
    beginRemoveRows(parentIndex, row, row);
    parentNode->removeChild(node);
    endRemoveRows();
    return true;
}

QModelIndex MyStationGroupsModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex tests row and column against rowCount() and columnCount(), so a negative or too
    // large row ends here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    MyStationModelNode *node = nodeOf(parent);
    if (row >= node->getChildren().size())
        return QModelIndex();
    return createIndex(row, column, node->getChildren().at(row));
}

QModelIndex MyStationGroupsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    MyStationModelNode *parentNode = nodeOf(child)->getParent();
    if (!parentNode || parentNode == m_root.data())
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

int MyStationGroupsModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children. An invalid parent has column -1, passes this test and yields the
    // number of groups.
    if (parent.column() > 0)
        return 0;
    return nodeOf(parent)->getChildren().size();
}

int MyStationGroupsModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant MyStationGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const MyStationModelNode *node = nodeOf(index);
    if (role == Qt::DisplayRole)
        return node->getDisplayText();
    // Qt::EditRole yields nothing here; the delegate reads the name to edit from the node instead.
    if (role == Qt::DecorationRole)
        return QPixmap(isGroup(node) ? QStringLiteral(":/Icons/GroupStationIco") : QStringLiteral(":/Icons/StationIco"));
    return QVariant();
}

Qt::ItemFlags MyStationGroupsModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractItemModel::flags(index);
    if (!index.isValid())
        return base;
    if (isGroup(nodeOf(index)))
        return base | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
    // The flag lets a station take drops, yet canDropMimeData turns down a drop on the station
    // itself, since only a group may be the parent.
    return base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
}

QStringList MyStationGroupsModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QMimeData *MyStationGroupsModel::mimeData(const QModelIndexList &indexes) const
{
    // Only the first index is carried. Groups cannot be dragged, and the station's group travels
    // along as the source of the drag.
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    auto *station = dynamic_cast<MyStationModelNodeStation *>(nodeOf(indexes.first()));
    if (!station || !isGroup(station->getParent()))
        return nullptr;
    return new MyStationMimeData(station->getId(), station->getName(), station->getFrequency(), station->getParent());
}

bool MyStationGroupsModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                           const QModelIndex &parent) const
{
    const MyStationModelNode *group = nodeOf(parent);
    // a drag from outside the program is no station
    const auto *station = qobject_cast<const MyStationMimeData *>(data);
    if (action != Qt::CopyAction || !parent.isValid() || !isGroup(group) || !station)
        return false;
    // Without a source group the station comes from outside the groups and becomes a new member,
    // once per group. With a source it may only change place in that same group, and between rows:
    // a station of group A dropped at row 2 of A is accepted, but dropped on A's name (row -1) or
    // into another group it is refused.
    if (!station->hasSource()) {
        for (const MyStationModelNode *child : group->getChildren())
            if (child->getId() == station->getId())
                return false;
        return true;
    }
    return row != -1 && column != -1 && station->isSource(group);
}

bool MyStationGroupsModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                        const QModelIndex &parent)
{
    const auto *station = qobject_cast<const MyStationMimeData *>(data);
    if (!station || action != Qt::CopyAction || !canDropMimeData(data, action, row, column, parent))
        return false;
    auto *node = new MyStationModelNodeStation(station->getName(), station->getFrequency(), station->getId());
    MyStationModelNode *group = nodeOf(parent);
    if (station->hasSource())
        group->moveChild(row, node);
    else if (row == -1 && column == -1)
        group->appendChild(node);
    else
        group->insertChild(row, node);
    // A node that no group took in has no other owner and is freed here.
    if (!node->getParent())
        delete node;
    emit layoutChanged();
    return true;
}

Qt::DropActions MyStationGroupsModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::DropActions MyStationGroupsModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

void MyStationGroupsModel::addNewStationGroup()
{
    // With two groups present the new one is called "Station group 3". It is appended behind the
    // others with id 0, an order that saveToGlobalData depends on.
    const int number = m_root->getChildren().size() + 1;
    m_root->appendChild(new MyStationModelNodeGroup(tr("Station group") + QLatin1Char(' ') + QString::number(number), 0));
    emit layoutChanged();
}

void MyStationGroupsModel::saveToGlobalData()
{
    MyGlobalData *global = m_installation->getGlobalData();
    for (const MyStationModelNode *node : m_root->getChildren()) {
        // Stored groups come first and new ones are appended behind them, so the first node
        // without an id ends this pass. Reordering groups in the tree would break that.
        if (!node->hasId())
            break;
        sStationGroup group;
        if (!global->getStationGroupById(group, node->getId()))
            continue;
        group.name = node->getName();
        // The members are rebuilt from the tree, in its order. A member id the constructor could
        // not resolve has no node and so leaves the group here.
        group.stations.clear();
        for (const MyStationModelNode *station : node->getChildren())
            group.stations << station->getId();
        global->updateStationGroup(group, node->getId());
    }
    for (const MyStationModelNode *node : m_root->getRemovedChildren())
        if (node->hasId())
            global->removeStationGroup(node->getId());
    for (const MyStationModelNode *node : m_root->getChildren()) {
        if (node->hasId())
            continue;
        // The id returned is used for the members but not written back to the node, so a second
        // call on the same model would add the group again.
        const int id = global->addStationGroup(node->getName());
        for (const MyStationModelNode *station : node->getChildren())
            global->addStationToGroup(id, station->getId());
    }
}
