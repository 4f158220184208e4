#ifndef MYHOUSECREATIONFORM_H
#define MYHOUSECREATIONFORM_H

#include <QDialog>

#include "houselayoutrebuild.h"

class MyHouseLayout;
class MyOifManager;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QTreeWidgetItem;

namespace Ui {
class myHouseCreationForm;
}

// Builds the floors and rooms of the house: floors and rooms are dragged
// from lists of default names into the layout, moved, renamed and removed
// there; OK rebuilds the installation's house layout from it, every object
// keeping its floor or room when that stays.
class MyHouseCreationForm : public QDialog
{
    Q_OBJECT
public:
    MyHouseCreationForm(QWidget *parent, MyHouseLayout *layout, MyOifManager *oif);
    ~MyHouseCreationForm() override;

    // The floors and rooms as the layout tree shows them.
    QList<HouseRoomEntry> houseEntries() const;
    // After OK, the names of the objects now in no room because their floor
    // or room was removed; the caller tells the installer.
    const QStringList &leftInNoRoom() const { return m_leftInNoRoom; }

public slots:
    void houseTreeEnterDrag(QDragEnterEvent *event);
    void houseTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void houseKeyPressed(QKeyEvent *event, QTreeWidgetItem *item);
    void on_buttonBox_accepted();
    void on_houseTree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_houseTree_customContextMenuRequested(const QPoint &pos);
    void cb_renameNode();
    void cb_removeNode();

private:
    void fillDefaultNames();
    void fillHouse(MyHouseLayout *layout);
    QTreeWidgetItem *addEntry(QTreeWidgetItem *parent, const HouseRoomEntry &entry);
    void moveRoom(QTreeWidgetItem *room, QTreeWidgetItem *target);
    void moveFloor(QTreeWidgetItem *floor, QTreeWidgetItem *target);
    void addFromList(QTreeWidgetItem *source, QTreeWidgetItem *floor);

    Ui::myHouseCreationForm *ui;
    MyOifManager *m_oif;
    QTreeWidgetItem *m_menuItem = nullptr;
    QStringList m_leftInNoRoom;
};

#endif // MYHOUSECREATIONFORM_H
