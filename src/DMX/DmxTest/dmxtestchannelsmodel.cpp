#include "dmxtestchannelsmodel.h"

#include "IoObj/qdmxio.h"

DmxTestChannelsModel::DmxTestChannelsModel(QDmxIo *output, QObject *parent)
    : QAbstractTableModel(parent), m_output(output)
{
    const int n = m_output ? m_output->getNumberOfActiveChannel() : 0;
    m_values.resize(n);
    for (int i = 0; i < n; ++i)
        m_values[i] = char(m_output->getChannelMin(i));
}

int DmxTestChannelsModel::getChannelValue(quint8 index) const
{
    return index < m_values.size() ? int(quint8(m_values.at(index))) : -1;
}

void DmxTestChannelsModel::setChannelValue(quint8 index, quint8 value)
{
    if (index < m_values.size())
        m_values[index] = char(value);
}

int DmxTestChannelsModel::rowCount(const QModelIndex &) const
{
    return m_values.size();
}

int DmxTestChannelsModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant DmxTestChannelsModel::data(const QModelIndex &, int) const
{
    return QVariant();
}

Qt::ItemFlags DmxTestChannelsModel::flags(const QModelIndex &index) const
{
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
