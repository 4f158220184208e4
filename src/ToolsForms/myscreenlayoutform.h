/*
 * Lets a user arrange what a touch screen shows, by moving entries between trees and clicking
 * marks on and off. The constructor finds the module behind the given IO, chooses its own layouts
 * or the installation's defaults, and fills the trees. From then on the slots work on the trees,
 * two bit masks and a list of room copies, and on_buttonBox_accepted() reads these back into the
 * module. The masks are shared by the fill, toggle, reset and update methods and must be loaded
 * before the rows are drawn. If the IO leads to no screen, the dialog stays empty and rejects
 * itself.
 */
#ifndef MYSCREENLAYOUTFORM_H
#define MYSCREENLAYOUTFORM_H

#include <QDialog>
#include <QList>
#include <functional>

// Declared by name only, since pointers and references are all this header needs; the sources
// include the full types.
class MyAbstractObject;
class MyHouseLayout;
class MyOifManager;
class MyRoomObject;
class MyTreeWidget;
class QBaseIo;
class QDragEnterEvent;
class QDropEvent;
class QHorlObj;
class QKeyEvent;
class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class UserPrompts;

namespace Ui {
// The widget class generated from the form. It has the same name as the dialog but lives in
// namespace Ui, so the two do not clash.
class MyScreenLayoutForm;
}

// What one touch screen shows: the floors, rooms and objects of its house
// view, the sensors and zones of its temperature menu, the clocks of its
// clock menu and, for the newer screen, which menus are hidden and which
// popups are read-only; or that it uses the installation's defaults. Every
// edit stays in the trees and in the dialog's copies of the floors and rooms
// until OK writes them into the screen.
class MyScreenLayoutForm : public QDialog
{
    Q_OBJECT
public:
    // `prompts` answers the boxes and name questions; null: the real ones.
    MyScreenLayoutForm(QWidget *parent, QBaseIo *io, MyOifManager *manager, UserPrompts *prompts = nullptr);
    // Clears the trees before freeing the room copies their nodes point at.
    ~MyScreenLayoutForm() override;

    // Redraws icon and tooltip of one row from the current mask and changes no state. An item
    // without a valid menu bit is left as it is.
    void updateMenusToHideItem(QTreeWidgetItem *item);
    void updatePopupsReadonlyItem(QTreeWidgetItem *item);
    // Switches the starting of drags for the house, sensor and clock trees together; the
    // default-layout box drives it.
    void setTreesDragEnabled(bool enabled);
    // Gives the component page on which an IO is offered, or null for a null IO and for types that
    // have no page. Callers must be ready for null.
    MyTreeWidget *getIoTree(QBaseIo *io) const;

    // A set bit means that menu is hidden. This is the value being edited, which the module
    // receives only on OK.
    int menusToHide() const { return m_menusToHide; }
    // A set bit means that popup is read-only.
    int readonlyPopups() const { return m_readonlyPopups; }
    // The floors and rooms the dialog works on (its own copies).
    const QList<MyRoomObject *> &roomCopies() const { return m_roomList; }

    // Shows a context menu and answers the entry chosen; tests replace it,
    // since a real menu blocks in its own loop.
    std::function<QAction *(QMenu *)> execMenu;

public slots:
    // The on_object_signal names are functional: setupUi() connects such slots by matching them
    // with the widgets' object names. Renaming a slot or a widget breaks the connection without a
    // compile error. Only clicks in column 0 flip a mark.
    void on_treeMenus_itemClicked(QTreeWidgetItem *item, int column);
    void on_treePopups_itemClicked(QTreeWidgetItem *item, int column);
    // Unticking enables dragging and the menus page again, but marks cleared by ticking stay
    // cleared.
    void on_checkBoxUseDefault_stateChanged(int state);
    // Writes the layouts only while the default box is unticked; the default flag is written
    // either way, as are the masks on a screen that has them.
    void on_buttonBox_accepted();
    // The cb_ names do not follow the automatic pattern, so these slots have to be connected
    // explicitly.
    void cb_selectImage();

    void on_treeHouseLayout_dragEnterSignal(QDragEnterEvent *event);
    void on_treeSensorLayout_dragEnterSignal(QDragEnterEvent *event);
    void on_treeClockLayout_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseOutput_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseInput_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseVariable_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseMemo_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseAmbiance_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseTempSensor_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseZone_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseLed_dragEnterSignal(QDragEnterEvent *event);
    void on_treeHouseSensor_dragEnterSignal(QDragEnterEvent *event);
    void on_treeSensorList_dragEnterSignal(QDragEnterEvent *event);
    void on_treeSensorLayoutZoneList_dragEnterSignal(QDragEnterEvent *event);
    void on_treeClockList_dragEnterSignal(QDragEnterEvent *event);

    // The house layout page.
    void on_treeHouseLayout_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseLayout_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseLayout_customContextMenuRequested(const QPoint &pos);
    void on_treeHouseOutput_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseInput_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseVariable_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseMemo_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseAmbiance_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseTempSensor_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseZone_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseLed_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseSensor_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeHouseOutput_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseInput_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseVariable_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseMemo_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseAmbiance_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseTempSensor_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseZone_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseLed_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeHouseSensor_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void cb_insertFloor();
    void cb_insertRoom();
    void cb_renameRoomFloor();
    // Shares its name with a private helper that takes an item. Code that connects by function
    // pointer has to say which overload it means.
    void deleteInHouseLayout();
    void deleteAllInTreeWidget();

    // The sensor and clock pages.
    void on_treeSensorLayout_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeClockLayout_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeSensorList_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeSensorLayoutZoneList_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source,
                                                    QTreeWidgetItem *target);
    void on_treeClockList_dragDropSignal(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void on_treeSensorLayout_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeClockLayout_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeSensorList_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeSensorLayoutZoneList_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeClockList_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current);
    void on_treeSensorLayout_customContextMenuRequested(const QPoint &pos);
    void on_treeClockLayout_customContextMenuRequested(const QPoint &pos);
    void deleteInSensorLayout();
    void deleteInClockLayout();
    void deleteAllInTreeSensor();
    void deleteAllInTreeClock();

private:
    // Filling the pages.
    void displayLayout(MyHouseLayout *layout);
    // The lists are passed by value; Qt containers share their data until one side changes it, so
    // this copies no elements.
    void displaySensorLayout(QList<MyAbstractObject *> layout);
    void displayClockLayout(QList<QHorlObj *> layout);
    // Answers the new item, or null if nothing was added. For a room the node refers to a fresh
    // copy, which is also added to m_roomList.
    QTreeWidgetItem *displayLayoutAbstractItem(MyTreeWidget *tree, QTreeWidgetItem *parent,
                                               MyAbstractObject *object);
    // Expects m_menusToHide to be loaded already and appends rows without clearing the tree, so it
    // is meant to run once.
    void fillMenusToHide();
    void fillPopupsReadonly();
    // Flips the row's bit in the mask and redraws the row, in that order.
    void toggleMenusToHideItem(QTreeWidgetItem *item);
    void togglePopupsReadonlyItem(QTreeWidgetItem *item);
    // Clears only the bits that have a row in the tree; other bits of the mask survive.
    void resetMenusToHideItem();
    void resetPopupsReadonlyItem();

    // Editing helpers.
    QTreeWidgetItem *findLayoutItem(const void *data, QTreeWidget *tree) const;
    QTreeWidgetItem *itemOfAction(QTreeWidget *tree) const;
    void deleteInHouseLayout(QTreeWidgetItem *item);
    void deleteInSensorLayout(QTreeWidgetItem *item);
    void deleteInClockLayout(QTreeWidgetItem *item);
    void moveTopLevelItem(QTreeWidgetItem *item, QTreeWidget *to);
    void moveSelectedItems(QTreeWidget *from, QTreeWidget *to);
    void moveAllTopLevelItems(QTreeWidget *from, QTreeWidget *to);
    void placeIntoTree(QTreeWidgetItem *item, QTreeWidget *tree);
    void dropOnComponent(QTreeWidgetItem *source, QTreeWidgetItem *target);
    void componentKey(QKeyEvent *event, QTreeWidgetItem *current, QTreeWidget *layout);
    bool refusedInDefaultMode(QKeyEvent *event);
    bool moveTopLevelByKey(QKeyEvent *event, QTreeWidgetItem *current);
    bool askName(const QString &proposed, bool translatedLabel, QString *name);
    void insertRoomItem(QTreeWidgetItem *parent, int index, bool floor, const QString &name);
    void dropOnListLayout(QTreeWidget *layout, QTreeWidgetItem *source, QTreeWidgetItem *target);
    void refuseLayoutMenu();
    void showListLayoutMenu(QTreeWidget *layout, const QPoint &pos, const char *deleteSlot, const char *deleteAllSlot);
    void runLayoutMenu(QMenu *menu);
    bool removeTaken(QTreeWidgetItem *item, QTreeWidget *tree, QTreeWidgetItem **next);
    MyRoomObject *newRoomCopy(int type, const QString &name);

    // Owned, and deleted last in the destructor, after the trees were cleared through it.
    Ui::MyScreenLayoutForm *ui;
    // Not owned. Its parent module is looked up at construction and again on OK, so the IO must
    // outlive the dialog.
    QBaseIo *m_io;
    // Not owned. Source of the defaults and of the objects still available for placing.
    MyOifManager *m_manager;
    // Not owned. Never null once the constructor has run, because a null argument is replaced by a
    // shared instance.
    UserPrompts *m_prompts;
    // Owns the room copies, which the house tree's nodes only point at. A copy must not be deleted
    // while a node still refers to it.
    QList<MyRoomObject *> m_roomList;
    // The house the page was filled from: the manager's default or the screen's own, and owned by
    // neither this pointer nor the dialog. Null if no screen was found.
    MyHouseLayout *m_houseLayout = nullptr;
    // The entries the temperature page was filled from. The nodes hold the sensors and zones
    // themselves, not these wrappers.
    QList<MyAbstractObject *> m_sensorLayout;
    // The clocks the clock page was filled from. OK reads the tree, not this list.
    QList<QHorlObj *> m_clockLayout;
    // Starts at 0, everything shown, and keeps that value for screens without this mask and for a
    // dialog opened on the defaults.
    int m_menusToHide = 0;
    // Starts at 0, every popup editable, and is loaded under the same conditions as the menu mask.
    int m_readonlyPopups = 0;
};

#endif // MYSCREENLAYOUTFORM_H
