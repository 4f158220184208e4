#ifndef MATCHINGLISTSVIEW_H
#define MATCHINGLISTSVIEW_H

#include <QCoreApplication>
#include <QList>

class QGridLayout;
class QListWidget;
class QPushButton;
class QWidget;

// The three lists side by side in which an installer matches what a bus
// scan found with the installation: present, missing and new items, titled
// above, with an "Ok" button below the new items. The lists take custom
// context menus; the dialog connects them and the button.
class MatchingListsView
{
    Q_DECLARE_TR_FUNCTIONS(MatchingListsView)
public:
    enum Column { Present, Missing, New };

    void create(QGridLayout *layout, QWidget *page);
    // The button closes the view from its own signal: the widgets are deleted later.
    void destroy(QGridLayout *layout, QObject *receiver);
    bool isShown() const { return !m_widgets.isEmpty(); }
    QListWidget *list(int column) const { return m_lists.value(column); }
    QPushButton *okButton() const { return m_ok; }

private:
    QList<QWidget *> m_widgets;
    QList<QListWidget *> m_lists;
    QPushButton *m_ok = nullptr;
};

#endif // MATCHINGLISTSVIEW_H
