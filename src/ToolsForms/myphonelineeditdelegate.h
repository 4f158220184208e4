#ifndef MYPHONELINEEDITDELEGATE_H
#define MYPHONELINEEDITDELEGATE_H

#include <QItemDelegate>

// Edits a phone number in a table cell: a "+" and digits, at most 24
// characters, as the GSM module dials them.
class MyPhoneLineEditDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit MyPhoneLineEditDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

#endif // MYPHONELINEEDITDELEGATE_H
