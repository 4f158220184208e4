#ifndef MYCHECKBOXDELEGATE_H
#define MYCHECKBOXDELEGATE_H

#include <QStyledItemDelegate>

class MyCheckBoxRedGreen;

// Edits a boolean table cell with a red/green check box instead of a text
// editor. With the flip flag on, the editor opens showing the opposite of
// the cell, so one double click and leaving the cell toggles it.
class MyCheckBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MyCheckBoxDelegate(QObject *parent = nullptr, bool flip = false);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The check box of an editor made by this delegate, or null for any
    // other editor.
    static MyCheckBoxRedGreen *getEditorCheckBox(QWidget *editor);

    bool isFlip() const { return m_flip; }

private:
    bool m_flip;
};

#endif // MYCHECKBOXDELEGATE_H
