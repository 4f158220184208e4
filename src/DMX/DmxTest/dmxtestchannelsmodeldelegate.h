#ifndef DMXTESTCHANNELSMODELDELEGATE_H
#define DMXTESTCHANNELSMODELDELEGATE_H

#include <QItemDelegate>

// The three editors of a channel row (name, spin box, slider). The spin box
// and the slider of a row follow each other; each change by the user is
// told once through channelValueChanged.
class DmxTestChannelsModelDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void channelValueChanged(int value);

public slots:
    void changeChannelValue(int value);

private:
    // True while the delegate itself reports a change, so that the sister
    // editor takes the value without feeding it back.
    mutable bool m_updating = false;
};

#endif // DMXTESTCHANNELSMODELDELEGATE_H
