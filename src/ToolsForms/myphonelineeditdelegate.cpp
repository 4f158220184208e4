/*
 * Supplies the in-cell editor for a phone number: a validated line edit filled from the cell's
 * display text and written back as its edit value.
 */
#include "myphonelineeditdelegate.h"

#include <QLineEdit>
#include <QRegExpValidator>

MyPhoneLineEditDelegate::MyPhoneLineEditDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QWidget *MyPhoneLineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    auto *edit = new QLineEdit(parent);
    // The pattern below allows up to 25 characters, a plus sign, 3 digits and 7 groups of 3, so
    // this limit is what stops the input at 24.
    edit->setMaxLength(24);
    // a country code of 1 to 3 digits, then the subscriber number
    const QRegExp number(QStringLiteral("([+][0-9]{1,3})([0-9]{1,3}){7}"), Qt::CaseSensitive);
    // The editor owns the validator, which is deleted with it. The shortest number accepted has 9
    // characters: plus, 1 digit and 7 groups of 1 digit.
    edit->setValidator(new QRegExpValidator(number, edit));
    return edit;
}

void MyPhoneLineEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void MyPhoneLineEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}

void MyPhoneLineEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
