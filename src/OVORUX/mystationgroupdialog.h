#ifndef MYSTATIONGROUPDIALOG_H
#define MYSTATIONGROUPDIALOG_H

#include <QDialog>
#include <QScopedPointer>

class MyOifManager;
class MyStationGroupsModel;
class MyStationModelNode;
class MyStationStationsModel;
class QMenu;

namespace Ui {
class MyStationGroupDialog;
}

// The installation's radio station groups: stations on the left are
// dragged into the groups on the right; groups are created, named, ordered
// and deleted. The global data changes only on OK.
class MyStationGroupDialog : public QDialog
{
    Q_OBJECT
public:
    MyStationGroupDialog(MyOifManager *installation, QWidget *parent = nullptr);
    ~MyStationGroupDialog() override;

    void accept() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The menu of the entry at `position` of the groups view, or null; the
    // caller owns it. Its actions run on trigger.
    QMenu *contextMenuAt(const QPoint &position);

public slots:
    void displayContextMenu(const QPoint &position);

private:
    QMenu *stationMenu(const QModelIndex &index, MyStationModelNode *station);
    QMenu *groupMenu(const QModelIndex &index, MyStationModelNode *group);
    void removeStationFromGroup(const QModelIndex &index, MyStationModelNode *station);
    void removeStationGroup(const QModelIndex &index, MyStationModelNode *group);
    bool isStationGroupUsed(const MyStationModelNode *group) const;

    QScopedPointer<Ui::MyStationGroupDialog> ui;
    MyOifManager *m_installation;
    MyStationStationsModel *m_stations;
    MyStationGroupsModel *m_groups;
};

#endif // MYSTATIONGROUPDIALOG_H
