/*
 * Presents the sensors as a tree for a view and accepts sensors dropped on it as new slaves. The
 * constructor reads the slave lists once into items, and from then on the methods here work on
 * those items only. Each index carries a pointer to its item, which itemOf reads back. The
 * invisible root stands for the invalid index, so the masters are the top rows. A drop is checked
 * by canDropMimeData before dropMimeData adds anything.
 */
#include "mytemperatureinheritancemodel.h"

#include <QColor>

#include "IoObj/qtempio.h"
#include "mytemperatureinheritanceitem.h"
#include "mytemperatureprofilesaver.h"
#include "mytemperatureslavemimedata.h"

MyTemperatureInheritanceModel::MyTemperatureInheritanceModel(MyOifManager *oif, QTempIo *current, QObject *parent)
    : QAbstractItemModel(parent), m_root(new MyTemperatureInheritanceItem(nullptr, nullptr)), m_current(current)
{
    for (QTempIo *sensor : getTempIoList(oif)) {
        auto *master = new MyTemperatureInheritanceItem(sensor, m_root);
        for (int i = 0; i < sensor->getNumberOfSlave(); ++i) {
            const MyTempSlaveItem *slave = sensor->getSlave(i);
            // The three flags are copied into the option items, so toggling an option leaves the
            // sensor's own slave entry as it was.
            master->appendChild(new MyTemperatureInheritanceItemSlave(slave->sensor, slave->modeTemperatureInheritance,
                                                                      slave->modeRegulationInheritance,
                                                                      slave->setPointInheritance, master));
        }
        m_root->appendChild(master);
    }
}

MyTemperatureInheritanceModel::~MyTemperatureInheritanceModel()
{
    delete m_root;
}

MyTemperatureInheritanceItem *MyTemperatureInheritanceModel::itemOf(const QModelIndex &index)
{
    // The index must come from this model, as the stored pointer is cast without a check.
    return index.isValid() ? static_cast<MyTemperatureInheritanceItem *>(index.internalPointer()) : nullptr;
}

QModelIndex MyTemperatureInheritanceModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex tests row and column against rowCount and columnCount, so a request out of range
    // ends here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const MyTemperatureInheritanceItem *owner = parent.isValid() ? itemOf(parent) : m_root;
    MyTemperatureInheritanceItem *item = owner->child(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex MyTemperatureInheritanceModel::parent(const QModelIndex &index) const
{
    const MyTemperatureInheritanceItem *item = itemOf(index);
    MyTemperatureInheritanceItem *owner = item ? item->getParent() : nullptr;
    // A master's parent is the root, which has no index of its own, so masters report an invalid
    // parent as top rows must.
    if (!owner || owner == m_root)
        return QModelIndex();
    return createIndex(owner->row(), 0, owner);
}

int MyTemperatureInheritanceModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, by the usual rule for Qt tree models.
    if (parent.column() > 0)
        return 0;
    const MyTemperatureInheritanceItem *owner = parent.isValid() ? itemOf(parent) : m_root;
    return owner->childCount();
}

int MyTemperatureInheritanceModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant MyTemperatureInheritanceModel::data(const QModelIndex &index, int role) const
{
    const MyTemperatureInheritanceItem *item = itemOf(index);
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return item->getText();
    case Qt::DecorationRole:
        return item->getIcon(false);
    case Qt::ForegroundRole:
        // The current sensor is red only in its row as a master. Where it appears as a slave of
        // another master, or in that slave's options, the parent test fails and the row stays
        // black.
        return item->getParent() == m_root && item->getSensor() == m_current ? QColor(255, 0, 0) : QColor(0, 0, 0);
    default:
        return QVariant();
    }
}

QVariant MyTemperatureInheritanceModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Sensor inheritance");
    return QVariant();
}

Qt::ItemFlags MyTemperatureInheritanceModel::flags(const QModelIndex &index) const
{
    // Each row is open to drops here; canDropMimeData then narrows this to the masters.
    return QAbstractItemModel::flags(index) | Qt::ItemIsDropEnabled;
}

Qt::DropActions MyTemperatureInheritanceModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool MyTemperatureInheritanceModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                                    const QModelIndex &parent) const
{
    // The cast succeeds only for a drag that carries this class, so text or files from elsewhere
    // are refused. The target must be a master, and the sensor neither that master itself nor
    // already one of its slaves. Row and column play no part.
    const auto *payload = qobject_cast<const MyTemperatureSlaveMimeData *>(data);
    const MyTemperatureInheritanceItem *master = itemOf(parent);
    return payload && master && master->getParent() == m_root && payload->getSensor() != master->getSensor()
        && !master->hasChildSensor(payload->getSensor());
}

bool MyTemperatureInheritanceModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                                 const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    MyTemperatureInheritanceItem *master = itemOf(parent);
    QTempIo *sensor = qobject_cast<const MyTemperatureSlaveMimeData *>(data)->getSensor();
    // A dropped slave starts with temperature mode inherited and the other two options off. It
    // goes to the end of the master's list, wherever in the row it was dropped.
    master->appendChild(new MyTemperatureInheritanceItemSlave(sensor, true, false, false, master));
    emit layoutChanged();
    return true;
}
