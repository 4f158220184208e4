// The screen layout dialog of the touch screens: what opens on which screen,
// the menus and popups masks, the default-configuration switch, the edits of
// the house, sensor and clock pages and what OK writes into the screen.
#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "../Sql/oifdbtestdb.h"
#include "IoObj/qvarobj.h"
#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qokvo02module.h"
#include "ToolsForms/myiconeselectionform.h"
#include "ToolsForms/myscreenlayoutform.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "mainwindow_objecteditors.h"
#include "mydbutils.h"
#include "mycustomlabel.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "userprompts.h"

namespace {

class LayoutPrompts : public UserPrompts {
public:
    QStringList told;
    QStringList texts;   // answers of getText in order; none left: Cancel
    QStringList asked;   // title|proposed text of each getText
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        return QMessageBox::No;
    }
    void tell(QWidget *, QMessageBox::Icon, const QString &title, const QString &text, const QString &) override
    {
        told << title + '|' + text;
    }
    QString getText(QWidget *, const QString &title, const QString &, const QString &text, bool *ok) override
    {
        asked << title + '|' + text;
        *ok = !texts.isEmpty();
        return texts.isEmpty() ? QString() : texts.takeFirst();
    }
};

// An installation with three touch screens and a relay module; floors
// "Ground" (rooms "Hall", "Kitchen") and "First"; a group, a follower group,
// a zone and two clocks; an images database with the floor picture.
struct ScreenHouse {
    QTemporaryDir dir;
    MyOifManager oif;
    QOkvo02Module *okvo02 = nullptr;
    QOkvo02Module *okvo04 = nullptr;
    MyOkvo05Module *okvo05 = nullptr;
    QBaseModule *relays = nullptr;
    MyRoomObject *ground = nullptr, *first = nullptr, *hall = nullptr, *kitchen = nullptr;
    QMemoObj *group = nullptr, *follower = nullptr;
    QZoneObj *zone = nullptr;
    QHorlObj *clockA = nullptr, *clockB = nullptr;
    quint32 floorImage = 0;

    template <typename T>
    T *make(int type, quint32 number)
    {
        oif.CreateModuleItem(QBaseModuleDefs::ModuleType(type), number, QVersionNumber(2, 0), 0);
        return dynamic_cast<T *>(oif.getModuleList().last());
    }

    ScreenHouse()
    {
        OifDbTest::createDatabase(dir.path() + QStringLiteral("/db.db3"));
        floorImage = OifDbImagesManager().insertImage(OifDbTest::writeImage(dir.path(), "0127.png", 8, 8, "PNG"),
                                                      "floor");
        okvo02 = make<QOkvo02Module>(QBaseModuleDefs::TypeOkvo02, 0x11);
        okvo04 = make<QOkvo02Module>(QBaseModuleDefs::TypeOkvo04, 0x12);
        okvo05 = make<MyOkvo05Module>(QBaseModuleDefs::TypeOkvo05, 0x13);
        relays = make<QBaseModule>(QBaseModuleDefs::TypeOkuj01, 0x201);
        MyHouseLayout &house = oif.getHouseLayout();
        ground = house.addnewFloor("Ground");
        first = house.addnewFloor("First");
        hall = house.addnewRoom("Hall", ground->getId());
        kitchen = house.addnewRoom("Kitchen", ground->getId());
        group = oif.addMemo(QMemoObj::MemoMixed);
        group->setName("Lights");
        follower = oif.addMemo(QMemoObj::MemoFollower);
        follower->setName("Follows");
        zone = oif.addZone();
        zone->setName("Zone A");
        clockA = new QHorlObj(0);
        clockA->setName("Morning");
        oif.appendClock(clockA);
        clockB = new QHorlObj(0);
        clockB->setName("Evening");
        oif.appendClock(clockB);
        oif.setModified(false);
    }
    QBaseIo *relay(int n) const { return relays->getOutputIo(n); }
    // The screen's own house: Ground[Hall[relay 0], Kitchen], First.
    void ownHouse(MyScreenLayoutSet *screen)
    {
        MyHouseLayout *h = screen->getHouseLayout();
        MyRoomObject *g = h->addnewFloor("Ground");
        MyRoomObject *f = h->addnewFloor("First");
        MyRoomObject *a = h->addnewRoom("Hall", g->getId());
        MyRoomObject *k = h->addnewRoom("Kitchen", g->getId());
        h->addObject(g, 0);
        h->addObject(a, g->getId());
        h->addObject(relay(0), a->getId());
        h->addObject(k, g->getId());
        h->addObject(f, 0);
    }
};

MyTreeWidget *treeOf(QDialog &form, const char *name)
{
    return form.findChild<MyTreeWidget *>(QString::fromLatin1(name));
}

// "Ground[Hall[x],Kitchen] First": the texts of a tree, children in brackets.
QString outlineOf(QTreeWidgetItem *item)
{
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << outlineOf(item->child(i));
    return children.isEmpty() ? item->text(0) : item->text(0) + '[' + children.join(',') + ']';
}
QString outline(QTreeWidget *tree)
{
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        top << outlineOf(tree->topLevelItem(i));
    return top.join(' ');
}

QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &text)
{
    return tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The item of `tree` whose node refers to `object`.
QTreeWidgetItem *itemOf(QTreeWidget *tree, const void *object)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QNodeData *node = MyTreeWidget::nodeData(*it);
        if (node && node->object() == object)
            return *it;
    }
    return nullptr;
}

// Drops the selection of `from` (current item `source`) on `target`.
void drop(MyTreeWidget *onto, QTreeWidgetItem *source, QTreeWidgetItem *target,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMimeData mime;
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, modifiers);
    emit onto->dragDropSignal(&event, source, target);
}

// Selects `items` of their tree, the first one current.
void select(const QList<QTreeWidgetItem *> &items)
{
    QTreeWidget *tree = items.first()->treeWidget();
    tree->clearSelection();
    tree->setCurrentItem(items.first());
    for (QTreeWidgetItem *item : items)
        item->setSelected(true);
}

void key(MyTreeWidget *tree, QTreeWidgetItem *current, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    emit tree->keyPressSignal(&event, current);
}

bool showsIcon(QTreeWidgetItem *item, const char *icon)
{
    return item->icon(0).pixmap(16).toImage() == QIcon(QString::fromLatin1(icon)).pixmap(16).toImage();
}

// The icon selection as the user works it: the image `name` (key `picture`)
// dropped on the first picture of the selected floor or room, then the
// window closed (rejected; the picture stays on the floor or room) or OK.
std::function<int(QDialog *)> choosingImage(quint32 picture, const QString &name, bool pressOk = false)
{
    return [picture, name, pressOk](QDialog *dialog) {
        auto *target = dialog->findChild<myCustomLabel *>(QStringLiteral("labelPicture1"));
        emit target->dropDone(target, name, int(picture));
        if (pressOk)
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        else
            dialog->reject();
        return dialog->result();
    };
}

void pressOk(QDialog &form)
{
    form.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// Chooses the entry `text` of the next context menu.
void chooseInMenu(MyScreenLayoutForm &form, const QString &text, QStringList *shown = nullptr)
{
    form.execMenu = [=](QMenu *menu) -> QAction * {
        for (QAction *action : menu->actions()) {
            if (shown && !action->isSeparator())
                *shown << action->text();
        }
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    };
}

void openMenuOn(MyScreenLayoutForm &form, MyTreeWidget *tree, QTreeWidgetItem *item)
{
    const QPoint pos = item ? tree->visualItemRect(item).center() : QPoint(5, tree->viewport()->height() - 2);
    QMetaObject::invokeMethod(&form, qPrintable("on_" + tree->objectName() + "_customContextMenuRequested"),
                              Qt::DirectConnection, Q_ARG(QPoint, pos));
}

} // namespace

class TestMyScreenLayoutForm : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ObjectEditors::setDialogRunner(nullptr); }

    // The dialog works on touch screens only; the Menus page is the newer
    // screen's alone.
    void opensOnTouchScreensOnly()
    {
        ScreenHouse h;
        {
            LogCapture log;
            MyScreenLayoutForm form(nullptr, h.relay(0), &h.oif, nullptr);
            QCOMPARE(form.exec(), int(QDialog::Rejected));
            QVERIFY(log.containsPart(QStringLiteral("This module has no layout capabilities")));
            QVERIFY(treeOf(form, "treeHouseLayout")->topLevelItemCount() == 0);
        }
        const struct {
            QBaseModule *module;
            bool menus;
        } screens[] = {{h.okvo02, false}, {h.okvo04, false}, {h.okvo05, true}};
        for (const auto &screen : screens) {
            MyScreenLayoutForm form(nullptr, screen.module->getIo(0), &h.oif, nullptr);
            auto *pages = form.findChild<QTabWidget *>(QStringLiteral("tabHouseConfig"));
            QCOMPARE(pages->count(), screen.menus ? 4 : 3);
            QCOMPARE(pages->tabText(0), QStringLiteral("Displayed items"));
            auto *components = form.findChild<QTabWidget *>(QStringLiteral("tabComponents"));
            QCOMPARE(components->tabText(1), QStringLiteral("Sensors"));
        }
        QVERIFY(!h.oif.isModified());
    }

    // Masks as stored show as red crosses; a click toggles the entry, a
    // second one restores it; the default configuration clears the bits that
    // have an entry and keeps the others, and OK stores them.
    void menusAndPopupsMasks()
    {
        ScreenHouse h;
        h.okvo05->setUseDefaultLayout(false);
        h.okvo05->setMenusToHide(32 | 1);
        h.okvo05->setReadOnlyPopups(4 | 8);
        MyScreenLayoutForm form(nullptr, h.okvo05->getIo(0), &h.oif, nullptr);
        MyTreeWidget *menus = treeOf(form, "treeMenus");
        MyTreeWidget *popups = treeOf(form, "treePopups");
        QCOMPARE(menus->topLevelItemCount(), 6);
        QCOMPARE(popups->topLevelItemCount(), 7);
        for (int i = 0; i < menus->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = menus->topLevelItem(i);
            const bool hidden = item->text(0) == QLatin1String("Cameras");
            QVERIFY2(showsIcon(item, hidden ? ":/Icons/NoXRed" : ":/Icons/YesVGreen"), qPrintable(item->text(0)));
            QCOMPARE(item->toolTip(0), hidden ? QStringLiteral("The menu will be hidden")
                                              : QStringLiteral("The menu will be shown"));
        }
        QTreeWidgetItem *restart = itemNamed(popups, "Restart");
        QVERIFY(showsIcon(restart, ":/Icons/NoXRed"));
        QVERIFY(restart->toolTip(0).startsWith(QStringLiteral("The popup could not be validated.")));
        QVERIFY(showsIcon(itemNamed(popups, "Network"), ":/Icons/YesVGreen"));

        QTreeWidgetItem *settings = itemNamed(menus, "Settings");
        form.on_treeMenus_itemClicked(settings, 1);
        QCOMPARE(form.menusToHide(), 33);
        form.on_treeMenus_itemClicked(settings, 0);
        QCOMPARE(form.menusToHide(), 35);
        QVERIFY(showsIcon(settings, ":/Icons/NoXRed"));
        form.on_treeMenus_itemClicked(settings, 0);
        QCOMPARE(form.menusToHide(), 33);

        auto *useDefault = form.findChild<QCheckBox *>(QStringLiteral("checkBoxUseDefault"));
        useDefault->setChecked(true);
        QCOMPARE(form.menusToHide(), 1);
        QCOMPARE(form.readonlyPopups(), 8);
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("tabMenus"))->isEnabled());
        QVERIFY(!treeOf(form, "treeHouseLayout")->dragEnabled());
        QVERIFY(!treeOf(form, "treeClockList")->dragEnabled());
        useDefault->setChecked(false);
        QVERIFY(treeOf(form, "treeSensorLayout")->dragEnabled());
        QCOMPARE(form.menusToHide(), 1);
        useDefault->setChecked(true);
        pressOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(h.okvo05->isUseDefaultLayout());
        QCOMPARE(h.okvo05->getMenusToHide(), 1);
        QCOMPARE(h.okvo05->getReadOnlyPopups(), 8);
    }

    // OK with the default configuration changes the flag only.
    void defaultConfigurationKeepsOwnLayouts()
    {
        ScreenHouse h;
        h.okvo04->setUseDefaultLayout(false);
        h.ownHouse(h.okvo04);
        auto *sensor = new MyAbstractObject(h.zone);
        h.okvo04->setSensorLayout({sensor});
        h.okvo04->setClockLayout({h.clockB});
        MyScreenLayoutForm form(nullptr, h.okvo04->getIo(0), &h.oif, nullptr);
        MyTreeWidget *layout = treeOf(form, "treeHouseLayout");
        QCOMPARE(layout->topLevelItemCount(), 2);
        QCOMPARE(itemOf(layout, h.relay(0))->parent()->text(0), QStringLiteral("Hall"));
        form.findChild<QCheckBox *>(QStringLiteral("checkBoxUseDefault"))->setChecked(true);
        pressOk(form);
        QVERIFY(h.okvo04->isUseDefaultLayout());
        QCOMPARE(h.okvo04->getHouseLayout()->getNumberOfObjects(), 5);
        QCOMPARE(h.okvo04->getSensorLayout(), QList<MyAbstractObject *>{sensor});
        QCOMPARE(h.okvo04->getClockLayout(), QList<QHorlObj *>{h.clockB});
    }

    // Drops on the house layout: objects onto a room become its last
    // children in list order; over empty space only the first goes; a floor
    // with rooms never lands on a room, and neither a floor nor a room lands
    // under a room through an object there.
    void houseDrops()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
        MyTreeWidget *layout = treeOf(form, "treeHouseLayout");
        MyTreeWidget *outputs = treeOf(form, "treeHouseOutput");
        QTreeWidgetItem *o1 = itemOf(outputs, h.relay(1));
        QTreeWidgetItem *o2 = itemOf(outputs, h.relay(2));
        QTreeWidgetItem *o3 = itemOf(outputs, h.relay(3));
        QVERIFY(o1 && o2 && o3);
        QVERIFY(!itemOf(outputs, h.relay(0)));   // already placed

        select({o1, o2, o3});
        QTreeWidgetItem *kitchen = itemNamed(layout, "Kitchen");
        drop(layout, o1, kitchen);
        QCOMPARE(kitchen->childCount(), 3);
        QCOMPARE(kitchen->child(0), o1);
        QCOMPARE(kitchen->child(2), o3);
        QVERIFY(kitchen->isExpanded());

        QTreeWidgetItem *ground = itemNamed(layout, "Ground");
        QTreeWidgetItem *first = itemNamed(layout, "First");
        const QString before = outline(layout);
        {
            LogCapture log;
            select({ground});
            drop(layout, ground, kitchen);
            QVERIFY(log.contains(QStringLiteral("Floor on room -> reject")));
        }
        QCOMPARE(outline(layout), before);
        {
            LogCapture log;
            select({first});
            drop(layout, first, itemOf(layout, h.relay(0)));
            QVERIFY(log.contains(QStringLiteral("Floor on room -> reject")));
        }
        QCOMPARE(outline(layout), before);

        // an object onto an object inside a room goes just before it
        QTreeWidgetItem *o4 = itemOf(outputs, h.relay(4));
        select({o4});
        drop(layout, o4, o2);
        QCOMPARE(kitchen->indexOfChild(o4), 1);

        // over empty space: only the first selected goes, to the top level
        QTreeWidgetItem *o5 = itemOf(outputs, h.relay(5));
        QTreeWidgetItem *o6 = itemOf(outputs, h.relay(6));
        select({o5, o6});
        drop(layout, o5, nullptr);
        QCOMPARE(layout->topLevelItem(layout->topLevelItemCount() - 1), o5);
        QCOMPARE(o6->treeWidget(), outputs);
    }

    // What the screen's own layout places stays out of the lists beside it,
    // whatever its kind, while the objects it does not place are offered.
    void placedObjectsStayOutOfTheLists()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);   // relay 0 in the hall
        const auto variable = [&h](const char *name) {
            auto *v = QBaseIo::make<QVarObj>();
            v->setName(QString::fromLatin1(name));
            h.oif.appendVariable(v);
            return v;
        };
        QVarObj *placedVariable = variable("Placed variable");
        variable("Free variable");
        h.oif.addMemo(QMemoObj::MemoMixed)->setName("Free group");
        h.oif.addZone()->setName("Free zone");
        auto *atmosphere = new QAmbGroupObj;
        h.oif.appendAmbGroup(atmosphere);
        QAmbScene *placedScene = atmosphere->addNewScene();
        placedScene->setName("Placed scene");
        atmosphere->addNewScene()->setName("Free scene");
        MyHouseLayout *own = h.okvo02->getHouseLayout();
        const int room = own->getFloor(1)->getId();
        QVERIFY(own->addObject(placedVariable, room));
        QVERIFY(own->addObject(h.group, room));
        QVERIFY(own->addObject(placedScene, room));
        QVERIFY(own->addObject(h.zone, room));

        MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
        QVERIFY(!itemOf(treeOf(form, "treeHouseOutput"), h.relay(0)));
        QVERIFY(itemOf(treeOf(form, "treeHouseOutput"), h.relay(1)));
        const struct {
            const char *tree;
            const char *placed;
            const char *free;
        } lists[] = {
            {"treeHouseVariable", "Placed variable", "Free variable"},
            {"treeHouseMemo", "Lights", "Free group"},
            {"treeHouseAmbiance", "Placed scene", "Free scene"},
            {"treeHouseZone", "Zone A", "Free zone"},
        };
        // a group's entry adds its number to the name
        const auto offers = [&form](const char *tree, const char *name) {
            return !treeOf(form, tree)->findItems(QString::fromLatin1(name), Qt::MatchStartsWith).isEmpty();
        };
        for (const auto &list : lists) {
            QVERIFY2(!offers(list.tree, list.placed), list.tree);
            QVERIFY2(offers(list.tree, list.free), list.tree);
        }
    }

    // Removing from the layout sends every object back to its own list; a
    // system variable goes back to the variables, where it can be placed
    // again.
    void removalSendsObjectsBack()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        QVarSysObj *varSys = h.oif.getVarSysList().value(0);
        QVERIFY(varSys);
        MyHouseLayout *own = h.okvo02->getHouseLayout();
        own->addObject(varSys, own->getFloor(1)->getId());
        own->addObject(h.zone, own->getFloor(1)->getId());
        MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
        MyTreeWidget *layout = treeOf(form, "treeHouseLayout");
        MyTreeWidget *variables = treeOf(form, "treeHouseVariable");
        const int variablesBefore = variables->topLevelItemCount();

        QTreeWidgetItem *first = itemNamed(layout, "First");
        key(layout, first, Qt::Key_Delete);
        QCOMPARE(variables->topLevelItemCount(), variablesBefore + 1);
        QCOMPARE(treeOf(form, "treeHouseZone")->topLevelItemCount(), 1);
        QCOMPARE(layout->topLevelItemCount(), 1);   // Ground alone

        // a room dragged onto the outputs list empties into the lists
        QTreeWidgetItem *hall = itemNamed(layout, "Hall");
        const int outputsBefore = treeOf(form, "treeHouseOutput")->topLevelItemCount();
        drop(treeOf(form, "treeHouseOutput"), hall, nullptr);
        QCOMPARE(treeOf(form, "treeHouseOutput")->topLevelItemCount(), outputsBefore + 1);
        QVERIFY(!itemNamed(layout, "Hall"));
        QCOMPARE(layout->currentItem(), itemNamed(layout, "Kitchen"));

        // the system variable goes in again with Insert
        QTreeWidgetItem *back = itemOf(variables, static_cast<QBaseIo *>(varSys));
        QVERIFY(back);
        select({back});
        key(variables, back, Qt::Key_Insert);
        QCOMPARE(back->treeWidget(), layout);
        pressOk(form);
        QVERIFY(own->findObject(varSys));
    }

    // Alt+Up and Alt+Down move top-level entries only, and not past either
    // end; with the default configuration the edit keys and menus explain
    // why they do nothing, while Insert still fills the layout.
    void keysAndDefaultMode()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        LayoutPrompts prompts;
        MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, &prompts);
        MyTreeWidget *layout = treeOf(form, "treeHouseLayout");
        QTreeWidgetItem *ground = itemNamed(layout, "Ground");
        QTreeWidgetItem *first = itemNamed(layout, "First");
        key(layout, ground, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(layout->indexOfTopLevelItem(ground), 0);
        key(layout, itemNamed(layout, "Hall"), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(ground->child(0)->text(0), QStringLiteral("Hall"));
        key(layout, ground, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(layout->indexOfTopLevelItem(first), 0);
        QCOMPARE(layout->currentItem(), ground);
        key(layout, ground, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(layout->indexOfTopLevelItem(ground), 1);

        form.findChild<QCheckBox *>(QStringLiteral("checkBoxUseDefault"))->setChecked(true);
        key(layout, ground, Qt::Key_Delete);
        key(layout, ground, Qt::Key_Right, Qt::AltModifier);
        openMenuOn(form, treeOf(form, "treeClockLayout"), nullptr);
        QCOMPARE(prompts.told, QStringList({"Default configuration|Unselect 'Use default configuration' to change "
                                            "the layout.",
                                            "Default configuration|Unselect 'Use default configuration' to change "
                                            "the layout.",
                                            "Default configuration|Unselect default configuration to change the "
                                            "layout"}));
        QVERIFY(itemNamed(layout, "Ground"));
        MyTreeWidget *clocks = treeOf(form, "treeClockList");
        select({clocks->topLevelItem(0)});
        key(clocks, clocks->topLevelItem(0), Qt::Key_Insert);
        QCOMPARE(treeOf(form, "treeClockLayout")->topLevelItemCount(), 1);
    }

    // Floors and rooms inserted from the menu, named by the user and given
    // the floor picture of the images database; a Cancel makes nothing.
    void insertFloorAndRoom()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        LayoutPrompts prompts;
        MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, &prompts);
        form.resize(850, 580);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MyTreeWidget *layout = treeOf(form, "treeHouseLayout");
        QStringList entries;
        chooseInMenu(form, "Insert floor", &entries);
        prompts.texts = QStringList{"Attic"};
        openMenuOn(form, layout, itemNamed(layout, "Ground"));
        QCOMPARE(entries, QStringList({"Rename floor", "Select image", "Insert floor", "Add room", "Delete"}));
        QCOMPARE(prompts.asked, QStringList{"Rename item|New floor"});
        QCOMPARE(layout->topLevelItem(1)->text(0), QStringLiteral("Attic"));

        layout->expandAll();
        chooseInMenu(form, "Insert room");
        prompts.texts = QStringList{"Porch"};
        openMenuOn(form, layout, itemNamed(layout, "Hall"));
        QCOMPARE(itemNamed(layout, "Ground")->child(1)->text(0), QStringLiteral("Porch"));
        chooseInMenu(form, "Add floor");
        openMenuOn(form, layout, nullptr);   // cancelled: nothing
        QCOMPARE(layout->topLevelItemCount(), 3);
        // the screen's record keeps 64 characters of a name: one more is
        // refused with a word, never cut
        chooseInMenu(form, "Add floor");
        prompts.texts = QStringList{QString::fromUtf8("é") + QString(64, 'n')};
        openMenuOn(form, layout, nullptr);
        QCOMPARE(layout->topLevelItemCount(), 3);
        QCOMPARE(prompts.told.last(), QStringLiteral("Rename item|A name keeps at most 64 characters."));
        chooseInMenu(form, "Add floor");
        prompts.texts = QStringList{QString::fromUtf8("é") + QString(63, 'n')};
        openMenuOn(form, layout, nullptr);
        QCOMPARE(layout->topLevelItemCount(), 4);
        QCOMPARE(layout->topLevelItem(3)->text(0), QString::fromUtf8("é") + QString(63, 'n'));
        QTreeWidgetItem *longest = layout->takeTopLevelItem(3);
        delete MyTreeWidget::nodeData(longest);
        delete longest;

        pressOk(form);
        MyHouseLayout *own = h.okvo02->getHouseLayout();
        QCOMPARE(own->getNumberOfFloor(), 3);
        QCOMPARE(own->getFloor(1)->getName(), QStringLiteral("Attic"));
        QCOMPARE(own->getFloor(1)->getPicDbIdx(), int(h.floorImage));
        QCOMPARE(own->getRoomByOffset(own->getFloor(0)->getId(), 1)->getName(), QStringLiteral("Porch"));
    }

    // OK rebuilds the screen's house in tree order: a room sent to the top
    // level with Shift is a floor, a follower group never arrives, and the
    // dialog opened again shows the same tree, with new, higher room ids.
    void okStoresTheTree()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        MyHouseLayout *own = h.okvo02->getHouseLayout();
        own->addObject(h.follower, own->getFloor(0)->getId());
        own->addObject(h.group, own->getFloor(0)->getId());
        const int oldGround = own->getFloor(0)->getId();
        QString shown;
        {
            MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
            MyTreeWidget *layout = treeOf(form, "treeHouseLayout");
            QTreeWidgetItem *kitchen = itemNamed(layout, "Kitchen");
            select({kitchen});
            drop(layout, kitchen, itemNamed(layout, "First"), Qt::ShiftModifier);
            QCOMPARE(layout->indexOfTopLevelItem(kitchen), 1);
            shown = outline(layout);
            pressOk(form);
        }
        QCOMPARE(own->getNumberOfFloor(), 3);
        QCOMPARE(own->getFloor(1)->getName(), QStringLiteral("Kitchen"));
        QVERIFY(own->getFloor(0)->getId() > oldGround);
        QVERIFY(!own->findObject(h.follower));
        QVERIFY(own->findObject(h.group));
        MyScreenLayoutForm again(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
        QCOMPARE(outline(treeOf(again, "treeHouseLayout")), QString(shown).remove(QStringLiteral(",Follows")));
    }

    // The sensor and clock pages: a drop onto an entry goes before it in
    // the reverse of the selection, Delete sends sensors and zones to their
    // lists, and OK stores both pages in tree order.
    void sensorAndClockPages()
    {
        ScreenHouse h;
        h.okvo02->setUseDefaultLayout(false);
        QBaseIo *input = h.okvo04->getInputIo(0);
        h.okvo02->setSensorLayout({new MyAbstractObject(h.zone), new MyAbstractObject(input)});
        MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
        MyTreeWidget *layout = treeOf(form, "treeSensorLayout");
        MyTreeWidget *list = treeOf(form, "treeSensorList");
        QCOMPARE(list->topLevelItemCount(), 3);   // the screens' own sensors
        QTreeWidgetItem *a = list->topLevelItem(0);
        QTreeWidgetItem *b = list->topLevelItem(1);
        QTreeWidgetItem *third = list->topLevelItem(2);
        select({third});
        drop(layout, third, nullptr);
        select({a, b});
        drop(layout, a, third);
        QCOMPARE(layout->topLevelItem(2), b);
        QCOMPARE(layout->topLevelItem(3), a);
        QCOMPARE(layout->topLevelItem(4), third);

        select({layout->topLevelItem(0), b});
        key(layout, b, Qt::Key_Delete);
        QCOMPARE(treeOf(form, "treeSensorLayoutZoneList")->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItemCount(), 1);

        MyTreeWidget *clocks = treeOf(form, "treeClockList");
        QCOMPARE(clocks->topLevelItemCount(), 2);
        select({clocks->topLevelItem(1)});
        key(clocks, clocks->topLevelItem(1), Qt::Key_Left, Qt::AltModifier);
        pressOk(form);
        const QList<MyAbstractObject *> stored = h.okvo02->getSensorLayout();
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(0)->getIo(), input);
        QCOMPARE(static_cast<void *>(stored.at(1)->getIo()), MyTreeWidget::nodeData(a)->object());
        QCOMPARE(h.okvo02->getClockLayout(), QList<QHorlObj *>{h.clockB});
    }

    // An icon selection closed without OK leaves its pictures on the
    // dialog's floors and rooms, which reach the screen with OK; nothing
    // tells the installation it changed before then.
    void selectImageWaitsForOk()
    {
        ScreenHouse h;
        const quint32 picture = OifDbImagesManager().insertImage(
            OifDbTest::writeImage(h.dir.path(), "pic.png", 8, 8, "PNG"), "pic");
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        QSignalSpy modified(&h.oif, &MyOifManager::modified);
        ObjectEditors::setDialogRunner(choosingImage(picture, QStringLiteral("pic.png")));
        {
            MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
            form.cb_selectImage();   // the first row listed is "First"
            QCOMPARE(form.roomCopies().value(3)->getName(), QStringLiteral("First"));
            QCOMPARE(form.roomCopies().value(3)->getPicDbIdx(), int(picture));
            form.reject();
        }
        QCOMPARE(modified.count(), 0);
        QVERIFY(h.okvo02->getHouseLayout()->getFloor(1)->getPicDbIdx() != int(picture));
        {
            MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
            form.cb_selectImage();
            pressOk(form);
        }
        QCOMPARE(modified.count(), 0);
        QCOMPARE(h.okvo02->getHouseLayout()->getFloor(1)->getPicDbIdx(), int(picture));
    }

    // An icon selection accepted with OK tells the installation it changed
    // at once, even when the screen layout dialog is then cancelled.
    void acceptedIconSelectionMarksTheInstallation()
    {
        ScreenHouse h;
        const quint32 picture = OifDbImagesManager().insertImage(
            OifDbTest::writeImage(h.dir.path(), "pic.png", 8, 8, "PNG"), "pic");
        h.okvo02->setUseDefaultLayout(false);
        h.ownHouse(h.okvo02);
        QSignalSpy modified(&h.oif, &MyOifManager::modified);
        ObjectEditors::setDialogRunner(choosingImage(picture, QStringLiteral("pic.png"), true));
        {
            MyScreenLayoutForm form(nullptr, h.okvo02->getIo(0), &h.oif, nullptr);
            form.cb_selectImage();
            QCOMPARE(modified.count(), 1);
            QCOMPARE(modified.at(0).at(0).toBool(), true);
            form.reject();
        }
        QCOMPARE(modified.count(), 1);
        QVERIFY(h.okvo02->getHouseLayout()->getFloor(1)->getPicDbIdx() != int(picture));
    }

    // A picture chosen in the dialog for a floor of the OKVO05's own layout
    // reaches the file as its picture number, as those of the other screens
    // do, and is the floor's picture again once the file is reopened.
    void okvo05PictureComesBackFromTheFile()
    {
        ScreenHouse h;
        const quint32 picture = OifDbImagesManager().insertImage(
            OifDbTest::writeImage(h.dir.path(), "0042.png", 8, 8, "PNG"), "0042.png");
        h.okvo05->setUseDefaultLayout(false);
        h.ownHouse(h.okvo05);
        ObjectEditors::setDialogRunner(choosingImage(picture, QStringLiteral("0042.png")));
        {
            MyScreenLayoutForm form(nullptr, h.okvo05->getIo(0), &h.oif, nullptr);
            form.cb_selectImage();   // the first row listed is "First"
            pressOk(form);
        }
        QCOMPARE(h.okvo05->getHouseLayout()->getFloor(1)->getPicDbIdx(), int(picture));

        // what Save does before writing, and Open after reading
        OifDbImagesManager images;
        myDbUtils(&h.oif, &images).setImgNumInOif();
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QVERIFY(MyOifFileReader(&h.oif).saveOifToDisk(file, QStringLiteral("house.oif"), false, true, false));
        file.close();
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        MyOifManager reopened;
        QVERIFY(MyOifFileReader(&reopened).openOif(file, QStringLiteral("house.oif"), true));
        myDbUtils(&reopened, &images).convertOv2ImagetoDbImage();

        auto *screen = dynamic_cast<MyOkvo05Module *>(reopened.getModuleBySerial(h.okvo05->getSerial()));
        QVERIFY(screen);
        MyRoomObject *first = screen->getHouseLayout()->getFloor(1);
        QVERIFY(first);
        QCOMPARE(first->getName(), QStringLiteral("First"));
        QCOMPARE(first->getPicId(), 42);
        QCOMPARE(first->getPicDbIdx(), int(picture));
    }
};

QTEST_MAIN(TestMyScreenLayoutForm)
#include "tst_myscreenlayoutform.moc"
