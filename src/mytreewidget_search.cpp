// Searches for the first item of a tree that shows a given object or node.
// Each is a linear walk; status redraws use the object index instead.
#include "mytreewidget.h"

#include <functional>

namespace {

using Match = std::function<bool(const QNodeData &)>;

// Children before their parent: a descendant wins over its ancestor.
QTreeWidgetItem *findChildrenFirst(QTreeWidgetItem *item, const Match &match)
{
    // Recursion goes one level deeper per tree level and tests the item itself only after its
    // whole subtree gave nothing. If A and its child B both match, B is returned.
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem *found = findChildrenFirst(item->child(i), match))
            return found;
    }
    // Items without node data are passed over, but their children have been searched by then.
    const QNodeData *data = MyTreeWidget::nodeData(item);
    return data && match(*data) ? item : nullptr;
}

QTreeWidgetItem *searchChildrenFirst(const QTreeWidget *tree, const Match &match)
{
    // Top-level items have no common parent item to start from, so each subtree is searched in
    // turn and the first with a match ends the walk.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (QTreeWidgetItem *found = findChildrenFirst(tree->topLevelItem(i), match))
            return found;
    }
    return nullptr;
}

// Each item before its children, as the standard iterator walks.
QTreeWidgetItem *searchPreOrder(QTreeWidget *tree, const Match &match)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QNodeData *data = MyTreeWidget::nodeData(*it);
        if (data && match(*data))
            return *it;
    }
    return nullptr;
}

} // namespace

// Objects are compared by address. A null object is a valid key here: it finds an item of that
// type whose object() is null too.
QTreeWidgetItem *MyTreeWidget::findItemByNodeType(int nodeType, const void *object) const
{
    return searchChildrenFirst(this, [nodeType, object](const QNodeData &data) {
        return data.getNodeType() == nodeType && data.object() == object;
    });
}

QTreeWidgetItem *MyTreeWidget::findItemByDataType(QNodeData::EnumDataType dataType, const void *object) const
{
    return searchChildrenFirst(this, [dataType, object](const QNodeData &data) {
        return data.getDataType() == dataType && data.object() == object;
    });
}

QTreeWidgetItem *MyTreeWidget::findItemByExtraData(int extraDataType, int value) const
{
    return searchChildrenFirst(this, [extraDataType, value](const QNodeData &data) {
        // The order of the tests matters: extra is compared only once getExtraData has reported
        // success, so its initial 0 cannot pass for a stored 0.
        int extra = 0;
        return data.getExtraDataType() == extraDataType && data.getExtraData(&extra) && extra == value;
    });
}

// Unlike findItemByNodeType, this gives up on a null object and prefers the ancestor: if A and its
// child B both match, A is returned.
QTreeWidgetItem *MyTreeWidget::findFirstItem(int nodeType, const void *object) const
{
    if (!object)
        return nullptr;
    // The iterator's constructor takes a non-const tree, hence the cast; the walk itself changes
    // nothing.
    return searchPreOrder(const_cast<MyTreeWidget *>(this), [nodeType, object](const QNodeData &data) {
        return data.getNodeType() == nodeType && data.object() == object;
    });
}

QTreeWidgetItem *MyTreeWidget::findItem(const QNodeData *node) const
{
    if (!node)
        return nullptr;
    return searchPreOrder(const_cast<MyTreeWidget *>(this),
                          [node](const QNodeData &data) { return data.isSameNode(*node); });
}

// Differs from findItem only in the predicate, isEqualNode instead of isSameNode; the walk and the
// null check are the same.
QTreeWidgetItem *MyTreeWidget::findEqualItem(const QNodeData *node) const
{
    if (!node)
        return nullptr;
    return searchPreOrder(const_cast<MyTreeWidget *>(this),
                          [node](const QNodeData &data) { return data.isEqualNode(*node); });
}
