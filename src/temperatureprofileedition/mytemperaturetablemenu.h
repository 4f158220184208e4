/*
 * Declares the context menu of the time-slot table, which reads the selection from its view when
 * asked and keeps no row of its own.
 */
#ifndef MYTEMPERATURETABLEMENU_H
#define MYTEMPERATURETABLEMENU_H

#include <QMenu>
#include <QModelIndex>

class MyTemperatureTableView;

// "Remove" on the selected row of the time-slot table.
class MyTemperatureTableMenu : public QMenu
{
    Q_OBJECT
public:
    explicit MyTemperatureTableMenu(MyTemperatureTableView *view);
    bool hasSelection() const;
    void popupAt(const QPoint &viewportPosition);
    QModelIndex getSelectedIndex() const;
    QAction *getRemoveAction() const { return m_remove; }

public slots:
    void removeThisRowOnClick(bool triggered);

private:
    // Not owned: the view holds this menu as a member.
    MyTemperatureTableView *m_view = nullptr;
    QAction *m_remove = nullptr;
};

#endif // MYTEMPERATURETABLEMENU_H
