/*
 * Gives groups a line editor for their name and gives stations an empty widget. The editor is
 * filled from the group's node and its text is written back to that node directly, without passing
 * through the model's data() and setData().
 */
#include "mystationgroupsmodeldelegate.h"

#include <QLineEdit>

#include "filereader/ovtable.h"
#include "mystationgroupsmodel.h"
#include "mystationmodelnode.h"

namespace {

// The group behind an index of the groups model, or null.
MyStationModelNode *groupOf(const QAbstractItemModel *model, const QModelIndex &index)
{
    const auto *groups = qobject_cast<const MyStationGroupsModel *>(model);
    if (!groups || !index.isValid())
        return nullptr;
    MyStationModelNode *node = groups->nodeOf(index);
    return MyStationGroupsModel::isGroup(node) ? node : nullptr;
}

} // namespace

QWidget *MyStationGroupsModelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                    const QModelIndex &index) const
{
    // A station gets a plain widget instead of a null editor. The casts to QLineEdit in
    // setEditorData and setModelData fail on it, so nothing is read or written.
    if (!groupOf(index.model(), index))
        return new QWidget(parent);
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(tr("Group name"));
    // what the group's record keeps of a name
    edit->setMaxLength(OvTextFields::kNameChars);
    return edit;
}

void MyStationGroupsModelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (MyStationModelNode *group = groupOf(index.model(), index))
        if (edit)
            edit->setText(group->getName());
}

void MyStationGroupsModelDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                const QModelIndex &index) const
{
    // The cast and the group test must both succeed before the name changes.
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (MyStationModelNode *group = groupOf(model, index))
        if (edit)
            group->setName(edit->text());
}
