#ifndef MYTEMPERATURETABLEDELEGATE_H
#define MYTEMPERATURETABLEDELEGATE_H

#include <QItemDelegate>

// Edits a row's start time or temperature; each change goes to the model
// as a new range, so the day's rules apply.
class MyTemperatureTableDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit MyTemperatureTableDelegate(QObject *parent = nullptr) : QItemDelegate(parent) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

#endif // MYTEMPERATURETABLEDELEGATE_H
