/*
 * Copies the stored stations out of the global data on construction and serves them to Qt views as
 * a flat list that can be dragged from. Adding and removing change only this copy until
 * saveToGlobalData writes it back. A node sits in m_stations or, once removed, in m_removed, and
 * the model owns both. The id ties a node to its stored record.
 */
#include "mystationstationsmodel.h"

#include <QPixmap>

#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mystationmimedata.h"
#include "mystationmodelnode.h"

MyStationStationsModel::MyStationStationsModel(MyOifManager *installation, QObject *parent)
    : QAbstractItemModel(parent), m_installation(installation)
{
    const MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableStation);
    for (int i = 0; i < count; ++i) {
        MyStationClass station;
        if (global->getStationByIndex(station, i))
            addStation(station.getName(), station.getFrequency(), station.getId());
    }
}

MyStationStationsModel::~MyStationStationsModel()
{
    qDeleteAll(m_stations);
    qDeleteAll(m_removed);
}

bool MyStationStationsModel::hasStationName(const QString &name) const
{
    for (const MyStationModelNodeStation *node : m_stations)
        if (node->getName() == name)
            return true;
    return false;
}

bool MyStationStationsModel::hasStationFrequency(const double &frequency) const
{
    // Comparing six significant digits as text hides small rounding differences: 101.5 and
    // 101.50001 both become "101.5".
    const QString wanted = QString::number(frequency, 'g', 6);
    for (const MyStationModelNodeStation *node : m_stations)
        if (QString::number(node->getFrequency(), 'g', 6) == wanted)
            return true;
    return false;
}

void MyStationStationsModel::addStation(const QString &name, const double &frequency, const int &id)
{
    m_stations.append(new MyStationModelNodeStation(name, frequency, id));
    emit layoutChanged();
}

// The row-removal signals move the views' current and selected indexes off
// the station, which stays readable until the next save frees it.
void MyStationStationsModel::removeStation(const int &row)
{
    if (row < 0 || row >= m_stations.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_removed.append(m_stations.takeAt(row));
    endRemoveRows();
}

void MyStationStationsModel::saveToGlobalData()
{
    MyGlobalData *global = m_installation->getGlobalData();
    for (MyStationModelNodeStation *node : qAsConst(m_stations)) {
        // Stored stations come first, so the first node without an id ends the updates; the last
        // loop deals with the new ones.
        if (!node->hasId())
            break;
        MyStationClass station;
        // The record is read before it is changed, so whatever else it holds goes back as read. A
        // station the global data no longer finds is skipped.
        if (!global->getStationById(station, node->getId()))
            continue;
        station.setName(node->getName());
        station.setFrequency(node->getFrequency());
        global->updateStation(station, node->getId());
    }
    // This needs the ids, so it must run before the nodes are deleted. A station added and removed
    // between two saves has id 0 and needs no removal.
    for (MyStationModelNodeStation *node : qAsConst(m_removed))
        if (node->hasId())
            global->removeStation(node->getId());
    qDeleteAll(m_removed);
    // Without this the destructor would free the same nodes again.
    m_removed.clear();
    for (MyStationModelNodeStation *node : qAsConst(m_stations))
        if (!node->hasId())
            node->setId(global->addStation(node->getName(), node->getFrequency()));
}

QModelIndex MyStationStationsModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks the row against rowCount, which keeps at() in range. The index carries the
    // node's pointer.
    return hasIndex(row, column, parent) ? createIndex(row, column, m_stations.at(row)) : QModelIndex();
}

QModelIndex MyStationStationsModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int MyStationStationsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_stations.size();
}

int MyStationStationsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MyStationStationsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_stations.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_stations.at(index.row())->getDisplayText();
    if (role == Qt::DecorationRole)
        return QPixmap(QStringLiteral(":/Icons/StationIco"));
    return QVariant();
}

Qt::ItemFlags MyStationStationsModel::flags(const QModelIndex &index) const
{
    return QAbstractItemModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList MyStationStationsModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QMimeData *MyStationStationsModel::mimeData(const QModelIndexList &indexes) const
{
    // Only the first index is dragged; on a null result the view starts no drag.
    if (indexes.isEmpty() || !indexes.first().isValid() || indexes.first().row() >= m_stations.size())
        return nullptr;
    const MyStationModelNodeStation *node = m_stations.at(indexes.first().row());
    return new MyStationMimeData(node->getId(), node->getName(), node->getFrequency(), nullptr);
}

Qt::DropActions MyStationStationsModel::supportedDragActions() const
{
    return Qt::CopyAction;
}
