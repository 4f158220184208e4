#ifndef TREEITEMFILTER_H
#define TREEITEMFILTER_H

#include <QString>

class QTreeWidget;

// Shows only the top-level rows whose IO name contains `text`, whatever the
// case of the letters; an empty text shows every row. Rows are read through
// the node data the trees keep in column 0; a row without an IO has no name.
void filterTreeItemsByName(QTreeWidget *tree, const QString &text);

#endif // TREEITEMFILTER_H
