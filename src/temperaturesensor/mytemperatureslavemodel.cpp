/*
 * Serves the sensors as a table of one column, where a row number is also the position in the
 * sensor list. The list is taken once, in the constructor, so a later change of the installation
 * does not show.
 */
#include "mytemperatureslavemodel.h"

#include <QIcon>

#include "IoObj/qtempio.h"
#include "mytemperatureprofilesaver.h"

MyTemperatureSlaveModel::MyTemperatureSlaveModel(const QString &title, MyOifManager *oif, QObject *parent)
    : QAbstractTableModel(parent), m_title(title), m_sensors(getTempIoList(oif))
{
}

int MyTemperatureSlaveModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, hence 0 under a valid parent.
    return parent.isValid() ? 0 : m_sensors.size();
}

int MyTemperatureSlaveModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant MyTemperatureSlaveModel::data(const QModelIndex &index, int role) const
{
    // Guards the at() calls below, which need a row inside the list.
    if (!index.isValid() || index.row() >= m_sensors.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_sensors.at(index.row())->getIoText(false, false, false);
    if (role == Qt::DecorationRole)
        return QIcon(m_sensors.at(index.row())->getNodeIcon(false));
    return QVariant();
}

QVariant MyTemperatureSlaveModel::headerData(int, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_title) : QVariant();
}
