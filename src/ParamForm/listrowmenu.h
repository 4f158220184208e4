#ifndef LISTROWMENU_H
#define LISTROWMENU_H

#include <QIcon>
#include <QList>
#include <QString>
#include <functional>

class QListWidget;
class QPoint;
class QWidget;

// One entry of a list row's context menu; `run` gets the row clicked.
struct ListRowAction {
    ListRowAction(QString text_, QIcon icon_, std::function<void(int)> run_, bool enabled_ = true,
                  QString toolTip_ = QString())
        : text(std::move(text_)), icon(std::move(icon_)), run(std::move(run_)), enabled(enabled_),
          toolTip(std::move(toolTip_))
    {
    }
    QString text;
    QIcon icon;
    std::function<void(int)> run;
    bool enabled;
    QString toolTip;
};

// The menu of the row under `pos` (a position in the list's viewport), run
// at the pointer; false, with no menu, when no row lies there.
bool execListRowMenu(QWidget *parent, QListWidget *list, const QPoint &pos, const QList<ListRowAction> &actions);

#endif // LISTROWMENU_H
