/*
 * Backs the channel table with a private QDmxIo whose eight channels exist from the start; the
 * enabled ones decide how many rows there are. copyChannels and setLastUsedChannel change that
 * output and emit layoutChanged so that views ask for the row count again. The model has no
 * setData: edits are written to the output returned by getDmxIo, and data reads them from there.
 */
#include "dmxchannelsmodel.h"

#include <QDebug>
#include <QVersionNumber>

#include "IoObj/qdmxio.h"
#include "ModuleObj/qdmxmodule.h"

// The output starts with one channel; the loop adds numbers 2 to 8, disabled, to reach kChannels.
DmxChannelsModel::DmxChannelsModel(QObject *parent)
    : QAbstractTableModel(parent), m_module(QBaseModule::make<QDmxModule>(0, QVersionNumber(0)))
{
    m_io = QBaseIo::make<QDmxIo>(m_module.data(), 0);
    for (int number = 2; number <= kChannels; ++number) {
        QDmxIo::DmxChannel channel;
        channel.enabled = false;
        channel.name = tr("Chan. %1").arg(number);
        m_io->addChannel(channel);
    }
}

DmxChannelsModel::~DmxChannelsModel()
{
    QBaseIo::discard(m_io);
}

void DmxChannelsModel::copyChannels(const QList<QDmxIo::DmxChannel> &channels, int amount)
{
    QList<QDmxIo::DmxChannel> &scratch = m_io->editChannelList();
    // The smallest of the three limits wins: an amount of 8 with a source of 3 channels copies 3.
    for (int i = 0; i < amount && i < channels.size() && i < scratch.size(); ++i) {
        QDmxIo::DmxChannel &to = scratch[i];
        const QDmxIo::DmxChannel &from = channels.at(i);
        to.enabled = from.enabled;
        to.type = from.type;
        to.max = from.max;
        to.min = from.min;
        to.name = from.name;
    }
    emit layoutChanged();
}

void DmxChannelsModel::setLastUsedChannel(quint8 lastIndex)
{
    QList<QDmxIo::DmxChannel> &channels = m_io->editChannelList();
    // An index past the list changes nothing: with eight channels, 8 returns here and 7 enables
    // them all.
    if (lastIndex >= channels.size())
        return;
    for (int i = 0; i < channels.size(); ++i)
        channels[i].enabled = i <= lastIndex;
    emit layoutChanged();
}

int DmxChannelsModel::rowCount(const QModelIndex &parent) const
{
    // Rows past the enabled channels get an invalid index, which the dialog's cell loop takes as
    // its end.
    return parent.isValid() ? 0 : m_io->getNumberOfActiveChannel();
}

int DmxChannelsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant DmxChannelsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const QDmxIo::DmxChannel &channel = m_io->getChannelList().at(index.row());
    switch (index.column()) {
    case 0:
        return channel.name;
    case 1:
        return int(channel.type);
    case 2:
        return int(channel.min);
    case 3:
        return int(channel.max);
    default:
        qDebug() << "Column index not handled";
        return QVariant();
    }
}

QVariant DmxChannelsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char *const kTitles[kColumns] = {"Name", "Type", "Min", "Max"};
    if (section >= 0 && section < kColumns)
        return QString::fromLatin1(kTitles[section]);
    qDebug() << "Column index not handled";
    return QVariant();
}

Qt::ItemFlags DmxChannelsModel::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
