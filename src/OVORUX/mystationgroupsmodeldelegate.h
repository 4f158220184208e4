#ifndef MYSTATIONGROUPSMODELDELEGATE_H
#define MYSTATIONGROUPSMODELDELEGATE_H

#include <QItemDelegate>

// Renames a group of the groups model in place; stations are not edited.
class MyStationGroupsModelDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit MyStationGroupsModelDelegate(QObject *parent = nullptr) : QItemDelegate(parent) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

#endif // MYSTATIONGROUPSMODELDELEGATE_H
