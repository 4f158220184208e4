/*
 * Builds a cell editor from a plain widget holding one red/green check box, and moves the cell's
 * boolean in and out of it. The box is found again by its object name, so loading and storing need
 * no pointer kept in the delegate. The flip applies on loading only: what the box shows is what
 * gets stored.
 */
#include "mycheckboxdelegate.h"

#include <QHBoxLayout>
#include <QLayout>

#include "mycheckboxredgreen.h"

static const char *const kEditorCheckBoxName = "editorCheckbox";

MyCheckBoxDelegate::MyCheckBoxDelegate(QObject *parent, bool flip)
    : QStyledItemDelegate(parent), m_flip(flip)
{
}

QWidget *MyCheckBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    Q_UNUSED(index)
    auto *editor = new QWidget(parent);
    // the cell's own text must not show through the open editor
    editor->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new MyCheckBoxRedGreen(editor);
    box->setObjectName(QLatin1String(kEditorCheckBoxName));
    box->setAutoText(true);
    // the box's style sheet settles its background when polished: fill after
    box->ensurePolished();
    box->setAutoFillBackground(true);
    layout->addWidget(box, 1, option.decorationAlignment);
    return editor;
}

// With the flip on, a cell holding true opens unchecked; left untouched, it is stored as false,
// which makes the toggle.
void MyCheckBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (MyCheckBoxRedGreen *box = getEditorCheckBox(editor))
        box->setChecked(index.data(Qt::EditRole).toBool() != m_flip);
}

void MyCheckBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (MyCheckBoxRedGreen *box = getEditorCheckBox(editor))
        model->setData(index, box->isChecked(), Qt::EditRole);
}

void MyCheckBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

MyCheckBoxRedGreen *MyCheckBoxDelegate::getEditorCheckBox(QWidget *editor)
{
    if (!editor)
        return nullptr;
    // An editor that is itself the box is accepted under any name; a box inside a container must
    // carry the name createEditor gave it.
    if (auto *box = qobject_cast<MyCheckBoxRedGreen *>(editor))
        return box;
    const QString name = QLatin1String(kEditorCheckBoxName);
    if (auto *box = editor->findChild<MyCheckBoxRedGreen *>(name, Qt::FindChildrenRecursively))
        return box;
    if (QLayout *layout = editor->layout())
        return layout->findChild<MyCheckBoxRedGreen *>(name, Qt::FindChildrenRecursively);
    return nullptr;
}
