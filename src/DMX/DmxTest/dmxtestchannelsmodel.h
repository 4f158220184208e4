#ifndef DMXTESTCHANNELSMODEL_H
#define DMXTESTCHANNELSMODEL_H

#include <QAbstractTableModel>
#include <QByteArray>

class QDmxIo;

// The values tested on each active channel of a DMX output: name, spin box
// and slider of a row are persistent editors, so the model itself shows
// nothing. The values live only as long as the test.
class DmxTestChannelsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    DmxTestChannelsModel(QDmxIo *output, QObject *parent = nullptr);

    QDmxIo *getDmxIo() const { return m_output; }
    // -1 past the channels.
    int getChannelValue(quint8 index) const;
    // Emits nothing: the caller emits dataChanged.
    void setChannelValue(quint8 index, quint8 value);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QDmxIo *m_output;
    QByteArray m_values;
};

#endif // DMXTESTCHANNELSMODEL_H
