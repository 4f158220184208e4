#ifndef DMXCHANNELSMODELDELEGATE_H
#define DMXCHANNELSMODELDELEGATE_H

#include <QItemDelegate>

class QDmxIo;

// The editors of the channel table; they read and write the scratch
// output's channels directly, the row being the channel index.
class DmxChannelsModelDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    DmxChannelsModelDelegate(QDmxIo *scratch, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QDmxIo *m_io;
};

#endif // DMXCHANNELSMODELDELEGATE_H
