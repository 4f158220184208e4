#include "listrowmenu.h"

#include <QListWidget>
#include <QMenu>

bool execListRowMenu(QWidget *parent, QListWidget *list, const QPoint &pos, const QList<ListRowAction> &actions)
{
    QListWidgetItem *item = list ? list->itemAt(pos) : nullptr;
    if (!item)
        return false;
    const int row = list->row(item);
    QMenu menu(parent);
    menu.setToolTipsVisible(true);
    for (const ListRowAction &a : actions) {
        QAction *action = menu.addAction(a.icon, a.text);
        action->setEnabled(a.enabled);
        action->setToolTip(a.toolTip);
        const std::function<void(int)> run = a.run;
        QObject::connect(action, &QAction::triggered, parent, [run, row] { run(row); });
    }
    menu.exec(list->viewport()->mapToGlobal(pos));
    return true;
}
