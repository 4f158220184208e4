#ifndef DMXCHANNELSMODEL_H
#define DMXCHANNELSMODEL_H

#include <QAbstractTableModel>
#include <QScopedPointer>

#include "IoObj/qdmxio.h"
#include "ModuleObj/qbasemodule.h"

class QDmxModule;

// The channels of a DMX output as a table (name, type, min, max), held in a
// scratch output of eight channels: the dialog's working copy. Channels
// hidden by a smaller amount keep their values, so raising the amount again
// brings them back.
class DmxChannelsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kChannels = 8;
    static constexpr int kColumns = 4;

    explicit DmxChannelsModel(QObject *parent = nullptr);
    ~DmxChannelsModel() override;

    QDmxIo *getDmxIo() const { return m_io; }
    // The first `amount` channels take the settings of `channels` (on or
    // off, type, bounds and name); the others keep theirs.
    void copyChannels(const QList<QDmxIo::DmxChannel> &channels, int amount);
    // Enables the channels up to `lastIndex` and disables the others.
    void setLastUsedChannel(quint8 lastIndex);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QScopedPointer<QDmxModule, QBaseModule::Discard> m_module;
    QDmxIo *m_io = nullptr; // owned; deleted before the module
};

#endif // DMXCHANNELSMODEL_H
