#include "treeitemfilter.h"

#include <QTreeWidget>

#include "IoObj/qbaseio.h"
#include "globalclass/qnodedata.h"

void filterTreeItemsByName(QTreeWidget *tree, const QString &text)
{
    if (!tree)
        return;
    const QString wanted = text.toLower();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        // the role the trees keep their node data under
        const auto *node = item->data(0, Qt::UserRole + 1).value<QNodeData *>();
        QBaseIo *io = nullptr;
        const QString name = node && node->getData(&io) && io ? io->getName() : QString();
        item->setHidden(!name.toLower().contains(wanted));
    }
}
