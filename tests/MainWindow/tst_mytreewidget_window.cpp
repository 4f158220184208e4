/*
 * Exercises the main window's input, output and room trees against a real window with an in-memory
 * installation. A set-up step before each test builds a private home directory, a fixed clock, a
 * window with scripted dialogs and two modules; the tests then change objects or call the window's
 * slots and look at the resulting tree items. Titles are addressed by their kind number and other
 * items by the object they carry. A full redraw replaces items, so tests fetch them again
 * afterwards, while marks, sentinel texts and kept pointers tell a partial refresh from a rebuild.
 */
#include "oiftestaccess.h"
#include "tst_mytreewidget_window.h"

#include <QDialogButtonBox>
#include <QDragMoveEvent>
#include <QPushButton>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QToolTip>
#include <QTemporaryDir>
#include <QtTest>

#include "../Sql/oifdbtestdb.h"
#include "IoObj/qbaseio.h"
#include "mainwindow_objecteditors.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qzevovemodule.h"
#include "filereader/myoiffilereader.h"
#include "Tools/myovenum.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "oifdbimagesmanager.h"
#include "mainwindow.h"
#include "mainwindowdialogs.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "ui_mainwindow.h"
#include "myoifchanges.h"

namespace {

// Stands in for the window's message boxes and pickers so that no test blocks on user input.
// Questions and messages are recorded for later comparison, and every picker behaves as if the
// user had cancelled it.
class QuietDialogs : public MainWindowDialogs {
public:
    // Each entry is the title and the text joined by a bar, for example "Confirmation|The follower
    // group ...", so one string comparison checks both.
    QStringList shown;
    QStringList asked;
    // The reply given to every question. It starts as No, so an action that asks for confirmation
    // is declined unless the test sets Yes beforehand.
    QMessageBox::StandardButton answer = QMessageBox::No;
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        asked << text;
        return answer;
    }
    void information(QWidget *, const QString &t, const QString &x) override { shown << t + '|' + x; }
    void critical(QWidget *, const QString &t, const QString &x) override { shown << t + '|' + x; }
    void warning(QWidget *, const QString &t, const QString &x) override { shown << t + '|' + x; }
    // An empty path is what a cancelled file dialog yields, so code that asks for a file goes down
    // its cancel branch.
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    // Minus one lies outside the valid indexes of the offered list, which makes it the answer for
    // nothing chosen.
    int choose(QWidget *, const QString &, const QString &, const QStringList &) override { return -1; }
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    int getInt(QWidget *, const QString &, const QString &, int, int, int, bool *ok) override
    {
        *ok = false;
        return 0;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

// The items of a title whose own object is `object`.
QList<QTreeWidgetItem *> ownItems(MyTreeWidget *tree, const void *object)
{
    // The index also returns items that merely depend on the object: a link item is found under
    // the output it acts on. Comparing the node's own object drops those, so an output with one
    // link still yields a single item here.
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItem *item : tree->getIndexedItems(object)) {
        if (MyTreeWidget::nodeData(item)->object() == object)
            items << item;
    }
    return items;
}

} // namespace

// Holds one window per test row. Qt Test calls init() before and cleanup() after each of them, so
// rows share no installation and may run in any order.
class TestMainWindowTrees : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titlesInTheirOrder();
    void roomFilter_data();
    void roomFilter();
    void titleStateSurvivesARebuild();
    void renameRedrawsOnlyItsNodes();
    void newLinkAddsItsNodeOnly();
    void periodicEventsAreNumberedByCount();
    void rejectedPeriodicEventIsDropped();
    void newClockGoesLastUnderClocks();
    void editTable();
    void roomTreeByLayoutPlace();
    void roomTreeDragFromElsewhere();
    void contextActionsCarryTheirNode();
    void acceptedGroupEditRedrawsBothTrees();
    void acceptedLinkEdit_data();
    void acceptedLinkEdit();
    void treeKeys();
    void keysWithoutAnItemGoOnToTheTree_data();
    void keysWithoutAnItemGoOnToTheTree();
    void followerGroupConversion_data();
    void followerGroupConversion();
    void warningsOnNodes();
    void onChangeNodeOnlyWhereAllowed();
    void sortedGroupsKeepEqualNames();
    void dayNightVariableIsFeedbackOnly();
    void linkToolTipShowsItsConditions();
    void dmxOutputsAndMixedGroups();
    void rtdNetDeviceUnderItsInterfaceAfterOpen();
    void newClockTakesItsDatabasePicture();

private:
    // Replaced on each init(), which removes the previous test's directory and everything written
    // into it.
    QScopedPointer<QTemporaryDir> m_home;
    // The window receives a pointer to this object, so it has to outlive the window; as a plain
    // member it lasts until after the last cleanup().
    QuietDialogs m_dialogs;
    MainWindow *m_window = nullptr;
    // Both module pointers are taken from the current window's installation and are set anew by
    // init(), so they must not be kept across tests.
    QBaseModule *m_relays = nullptr;
    QBaseModule *m_buttons = nullptr;

    MyOifManager *oif() const { return m_window->installation(); }
    Ui::MainWindow *ui() const { return m_window->form(); }
};

// The order matters: environment, settings file and clock are put in place before the window is
// constructed, because the window may read them while it starts up. Modules come last since they
// need the window's installation.
void TestMainWindowTrees::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    // Static state rather than a setting of the window, so it is set ahead of the window's
    // construction.
    MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    // From here on the home and configuration paths lead into the temporary directory, which keeps
    // the developer's own settings out of the tests and the tests' files out of the real home.
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home->path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (m_home->path() + "/Documents").toLocal8Bit());
    QDir().mkpath(m_home->path() + "/Documents/Orvanta2/cfg");
    QSettings ini(m_home->path() + "/Documents/Orvanta2/cfg/dozevez.ini", QSettings::IniFormat);
    ini.setValue("communication/searchFlags", 0);
    // Writes the value to disk now. The window opens the file through its own settings object, and
    // a value still held in memory here could be missed.
    ini.sync();
    // A fixed UTC time makes anything derived from the current time the same on every run.
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    m_dialogs.shown.clear();
    m_dialogs.asked.clear();
    m_dialogs.answer = QMessageBox::No;
    m_window = new MainWindow(nullptr, &m_dialogs);
    // The editors the trees open are accepted as they come up.
    ObjectEditors::setDialogRunner([](QDialog *dialog) {
        // The dialog is not executed modally. Clicking Ok runs its own accept handling at once,
        // and the result it leaves is handed back. A dialog without a button box of that name
        // keeps its initial result, which Qt defines as rejected.
        if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
            box->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    });
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0));
    // The list is read by position, which relies on a new installation holding no modules and on
    // new ones being appended: the relay module first, the button module second.
    m_relays = oif()->getModuleList().at(0);
    m_buttons = oif()->getModuleList().at(1);
    // Creating the modules counts as set-up. The flag is cleared so that a later isModified()
    // reflects what the test itself did.
    oif()->setModified(false);
}

void TestMainWindowTrees::cleanup()
{
    // Clearing the pointer after the delete keeps a second cleanup harmless, since deleting null
    // does nothing.
    delete m_window;
    m_window = nullptr;
}

void TestMainWindowTrees::titlesInTheirOrder()
{
    // Draws both trees and reads the kind number stored as extra data in each top-level node. The
    // lists below fix the number of titles as well as their order, so adding or moving a title
    // needs a matching change here.
    m_window->drawTrees();
    QList<int> outputs, inputs;
    for (int i = 0; i < ui()->outputTree->topLevelItemCount(); ++i) {
        quint8 kind = 0;
        QVERIFY(MyTreeWidget::nodeData(ui()->outputTree->topLevelItem(i))->getExtraData(&kind));
        outputs << kind;
    }
    for (int i = 0; i < ui()->inputTree->topLevelItemCount(); ++i) {
        quint8 kind = 0;
        QVERIFY(MyTreeWidget::nodeData(ui()->inputTree->topLevelItem(i))->getExtraData(&kind));
        inputs << kind;
    }
    QCOMPARE(outputs, (QList<int>{27, 24, 41, 31, 25, 38, 44, 32, 34, 23}));
    QCOMPARE(inputs, (QList<int>{26, 35, 36, 30, 29, 28, 33, 43, 22}));
    // Index 9 is the last output title, kind 23 in the list above. Titles group other items and
    // are neither selected nor dragged.
    QTreeWidgetItem *title = ui()->outputTree->topLevelItem(9);
    QVERIFY(!(title->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(title->flags() & Qt::ItemIsDragEnabled));
}

void TestMainWindowTrees::roomFilter_data()
{
    QTest::addColumn<QString>("selected");
    // Indexes into the three outputs set up by the test: 0 lies in the kitchen on the ground
    // floor, 1 in the bedroom on the first floor and 2 in no room.
    QTest::addColumn<QList<int>>("shownOutputs");
    QTest::newRow("house: everything") << "house" << QList<int>{0, 1, 2};
    QTest::newRow("floor: its rooms") << "ground" << QList<int>{0};
    QTest::newRow("room") << "kitchen" << QList<int>{0};
    QTest::newRow("other floor") << "first" << QList<int>{1};
}

// With a floor selected only the objects of its rooms show; objects without a
// room disappear; module-less titles stay.
void TestMainWindowTrees::roomFilter()
{
    QFETCH(QString, selected);
    QFETCH(QList<int>, shownOutputs);
    MyHouseLayout &layout = oif()->getHouseLayout();
    MyRoomObject *ground = layout.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
    MyRoomObject *first = layout.addnewFloor(QStringLiteral("First"));
    MyRoomObject *bed = layout.addnewRoom(QStringLiteral("Bed"), first->getId());
    ground->setLayoutPlace(0);
    first->setLayoutPlace(1);
    // Takes the first three IOs of family 1, skipping others the module may have. The count is
    // checked afterwards because the rows refer to indexes 0 to 2.
    QList<QBaseIo *> outputs;
    for (int i = 0; i < m_relays->getIoCount() && outputs.size() < 3; ++i) {
        if (MyTreeWidget::getIoFamily(m_relays->getIo(i)->getTypeIo()) == 1)
            outputs << m_relays->getIo(i);
    }
    QCOMPARE(outputs.size(), 3);
    // The third output is left without a room on purpose. It may show under the house but under no
    // floor or room.
    outputs[0]->setRoom(kitchen);
    outputs[1]->setRoom(bed);
    // Both trees are drawn before anything is selected, so the filtering seen below has to come
    // from the selection itself and not from the first drawing.
    m_window->drawRoomTree();
    m_window->drawTrees();
    const QHash<QString, const void *> rooms{
        {"house", nullptr}, {"ground", ground}, {"kitchen", kitchen}, {"first", first}};
    // The house is the root item and has no room object, hence the null entry in the table. Floors
    // and rooms share node type 25 and are told apart by their object.
    QTreeWidgetItem *target = rooms.value(selected)
                                  ? ui()->roomTree->findFirstItem(25, rooms.value(selected))
                                  : ui()->roomTree->topLevelItem(0);
    QVERIFY(target);
    // Selecting the item is the user's action under test; the window reacts to the selection
    // change by filtering the other trees.
    target->setSelected(true);
    for (int i = 0; i < outputs.size(); ++i)
        QCOMPARE(ownItems(ui()->outputTree, outputs[i]).size(), shownOutputs.contains(i) ? 1 : 0);
    // The filter value is the id of the selected floor or room, and 0 stands for the whole house,
    // that is, for no filter.
    QCOMPARE(m_window->roomFilter(), rooms.value(selected) ? static_cast<const MyRoomObject *>(rooms.value(selected))->getId() : 0);
    QVERIFY(m_window->titleItem(ui()->inputTree, 26));
}

void TestMainWindowTrees::titleStateSurvivesARebuild()
{
    m_window->drawTrees();
    QTreeWidgetItem *outputs = m_window->titleItem(ui()->outputTree, 23);
    QVERIFY(outputs->isExpanded());
    // One title is closed and another opened before the redraw. Opposite states are used because a
    // rebuild that opened or closed everything would still satisfy one of the two checks.
    outputs->setExpanded(false);
    QTreeWidgetItem *groups = m_window->titleItem(ui()->outputTree, 24);
    groups->setExpanded(true);
    m_window->drawTrees();
    // The titles are looked up again, since the redraw replaced the items that the earlier
    // pointers refer to.
    QVERIFY(!m_window->titleItem(ui()->outputTree, 23)->isExpanded());
    QVERIFY(m_window->titleItem(ui()->outputTree, 24)->isExpanded());
}

// An edit redraws the items of the object it touched; the others, and the
// tree's structure, stay as they were.
void TestMainWindowTrees::renameRedrawsOnlyItsNodes()
{
    m_window->drawTrees();
    QBaseIo *output = m_relays->getIo(0);
    QBaseIo *other = m_relays->getIo(1);
    const QList<QTreeWidgetItem *> before = ownItems(ui()->outputTree, output);
    QCOMPARE(before.size(), 1);
    QTreeWidgetItem *otherItem = ownItems(ui()->outputTree, other).value(0);
    QVERIFY(otherItem);
    // This text differs from what the window would draw, so it works as a tripwire: any redraw of
    // the neighbouring item would overwrite it.
    otherItem->setText(0, QStringLiteral("untouched"));
    output->setName(QStringLiteral("Porch light"));
    m_window->refreshObjectNodes(output);
    // The lists hold item pointers, so equality means that the same item was updated in place and
    // not removed and added again.
    QCOMPARE(ownItems(ui()->outputTree, output), before);
    QVERIFY(before.first()->text(0).contains(QStringLiteral("Porch light")));
    QCOMPARE(otherItem->text(0), QStringLiteral("untouched"));
}

void TestMainWindowTrees::newLinkAddsItsNodeOnly()
{
    m_window->drawTrees();
    QBaseIo *input = m_buttons->getIo(0);
    QBaseIo *output = m_relays->getIo(0);
    QTreeWidgetItem *inputItem = ownItems(ui()->inputTree, input).value(0);
    QVERIFY(inputItem);
    const int before = inputItem->childCount();
    // Kept for a pointer comparison afterwards: if the tree were rebuilt, the title would be a
    // different item.
    QTreeWidgetItem *title = m_window->titleItem(ui()->inputTree, 22);
    QBaseLink *link = oif()->CreateNewLinkItem(input, output);
    QVERIFY(link);
    // The link has to be attached to its input before the nodes are rebuilt, because the link
    // items are drawn from the links the input holds.
    QVERIFY(input->addLink(link, false));
    m_window->rebuildLinkNodes(input);
    QCOMPARE(m_window->titleItem(ui()->inputTree, 22), title);
    QCOMPARE(inputItem->childCount(), before + 1);
    // A new link is appended to the input's links, so its item is the last child.
    QTreeWidgetItem *linkItem = inputItem->child(inputItem->childCount() - 1);
    QCOMPARE(MyTreeWidget::nodeData(linkItem)->object(), static_cast<void *>(link));
    // The status of the output reaches the new link item too.
    QVERIFY(ui()->inputTree->getIndexedItems(output).contains(linkItem));
}

void TestMainWindowTrees::periodicEventsAreNumberedByCount()
{
    m_window->drawTrees();
    // Adding an event opens its editor, which the dialog runner from init() accepts, so the event
    // stays in the list.
    m_window->cb_addPeriodicItem();
    QCOMPARE(oif()->getPeriodicList().size(), 1);
    QCOMPARE(oif()->getPeriodicList().first()->getName(), QStringLiteral("Event #1"));
    QVERIFY(oif()->isModified());
    QTreeWidgetItem *title = m_window->titleItem(ui()->inputTree, 30);
    QCOMPARE(title->childCount(), 1);
    QVERIFY(title->isExpanded());
    m_window->cb_addPeriodicItem();
    m_window->cb_addPeriodicItem();
    // With three events present the first is renamed, and the next one is still called "Event #4".
    // The number is the list size after adding, not the lowest free number nor one derived from
    // the existing names.
    oif()->getPeriodicList().at(0)->setName(QStringLiteral("Renamed"));
    m_window->cb_addPeriodicItem();
    QCOMPARE(oif()->getPeriodicList().last()->getName(), QStringLiteral("Event #4"));
}

void TestMainWindowTrees::rejectedPeriodicEventIsDropped()
{
    int runs = 0;
    // Replaces the editor of node type 21, for any module type, by one that rejects. It returns
    // false just when the node really carries a periodic object; with a wrong node it would
    // accept, the event would stay and the checks below would fail.
    m_window->setEditDialog(EditDialogRow{21, -1, [&runs](MainWindow *, QNodeData *node) {
                                              ++runs;
                                              QPeriodicObj *periodic = nullptr;
                                              return !node->getData(&periodic);
                                          }});
    m_window->cb_addPeriodicItem();
    QCOMPARE(runs, 1);
    // A rejected editor undoes the addition completely: the list is empty again and the
    // installation does not count as modified.
    QVERIFY(oif()->getPeriodicList().isEmpty());
    QVERIFY(!oif()->isModified());
}

void TestMainWindowTrees::newClockGoesLastUnderClocks()
{
    m_window->drawTrees();
    const int before = oif()->getHorlObjList().size();
    m_window->cb_popupAddClassicClock();
    m_window->cb_popupAddStartupClock();
    QCOMPARE(oif()->getHorlObjList().size(), before + 2);
    QVERIFY(oif()->isModified());
    QTreeWidgetItem *clocks = m_window->titleItem(ui()->inputTree, 26);
    QTreeWidgetItem *last = clocks->child(clocks->childCount() - 1);
    // The tree's last clock must be the list's last clock, which is the startup clock added
    // second. This ties the display order to the order of the list.
    QCOMPARE(MyTreeWidget::nodeData(last)->object(), static_cast<void *>(oif()->getHorlObjList().last()));
}

// A new clock takes the images database's picture of its number at once, as
// a clock read from a file does; adding it leaves the titles as they were.
void TestMainWindowTrees::newClockTakesItsDatabasePicture()
{
    // The database has to exist and hold the picture before the clock is added, because the lookup
    // happens during the addition. The picture is stored under the name 0054.png, which stands for
    // image number 54.
    QTemporaryDir db;
    OifDbTest::createDatabase(db.path() + QStringLiteral("/db.db3"));
    const quint32 clockImage = OifDbImagesManager().insertImage(
        OifDbTest::writeImage(db.path(), QStringLiteral("0054.png"), 8, 8, "PNG"), QStringLiteral("0054.png"));
    QVERIFY(clockImage > 0);
    m_window->drawTrees();
    // Closed beforehand so that the last check can tell whether adding a clock reopens the title.
    m_window->titleItem(ui()->inputTree, 26)->setExpanded(false);
    m_window->cb_popupAddClassicClock();
    QHorlObj *clock = oif()->getHorlObjList().last();
    // The clock's default picture number is 54, and the database id is the one returned by the
    // insertion above. The two values are independent: the number names the picture, the id names
    // its database row.
    QCOMPARE(clock->getImage(0), quint16(54));
    QCOMPARE(clock->getDbImageId(0), qint32(clockImage));
    QVERIFY(!m_window->titleItem(ui()->inputTree, 26)->isExpanded());
}

void TestMainWindowTrees::editTable()
{
    // Goes through the table that maps a node type and a module type to an editor: first the
    // built-in row for relay outputs, then which of two rows wins, then a row that has no dialog.
    m_window->drawTrees();
    QTreeWidgetItem *relayItem = ownItems(ui()->outputTree, m_relays->getIo(0)).value(0);
    QVERIFY(relayItem);
    // Relay outputs have their module's dialog.
    const EditDialogRow *relayRow = m_window->editDialogFor(MyTreeWidget::nodeData(relayItem));
    QVERIFY(relayRow && relayRow->run);
    QCOMPARE(relayRow->moduleType, int(m_relays->getModuleType()));
    QVERIFY(!oif()->isModified());

    // A row keyed by the module type wins over the row for any module.
    QStringList ran;
    // Minus one as module type makes a row match every module. Both rows note their name when run,
    // so the list shows which one was chosen and that no second one ran.
    m_window->setEditDialog(EditDialogRow{4, -1, [&ran](MainWindow *, QNodeData *) {
                                              ran << "any";
                                              return true;
                                          }});
    m_window->setEditDialog(EditDialogRow{4, int(m_relays->getModuleType()), [&ran](MainWindow *, QNodeData *) {
                                              ran << "relays";
                                              return true;
                                          }});
    QVERIFY(m_window->editNodeIo(MyTreeWidget::nodeData(relayItem)));
    QCOMPARE(ran, QStringList{"relays"});
    // An editor that returns true marks the installation as modified.
    QVERIFY(oif()->isModified());

    // A known kind without its dialog answers "not available" and changes nothing.
    oif()->setModified(false);
    // The event is created while type 21 still has its working dialog. That addition sets the
    // modified flag, which is therefore cleared again before the check.
    m_window->cb_addPeriodicItem();
    oif()->setModified(false);
    m_window->setEditDialog(EditDialogRow{21, -1, {}, EditDialogRow::AllInput});
    QTreeWidgetItem *periodic = m_window->titleItem(ui()->inputTree, 30)->child(0);
    const EditDialogRow *row = m_window->editDialogFor(MyTreeWidget::nodeData(periodic));
    // The row is found but its function is empty. This differs from an unknown node type, for
    // which there is no row at all.
    QVERIFY(row);
    QVERIFY(!row->run);
    QVERIFY(!m_window->editNodeIo(MyTreeWidget::nodeData(periodic)));
    QVERIFY(!oif()->isModified());
}

void TestMainWindowTrees::roomTreeByLayoutPlace()
{
    MyHouseLayout &layout = oif()->getHouseLayout();
    MyRoomObject *a = layout.addnewFloor(QStringLiteral("A"));
    MyRoomObject *b = layout.addnewFloor(QStringLiteral("B"));
    MyRoomObject *c = layout.addnewFloor(QStringLiteral("C"));
    // A and C share place 2 while B has place 1. The house shows one floor per place in ascending
    // order, and the floor added later takes a shared place, so the children are B and C and A
    // does not appear.
    a->setLayoutPlace(2);
    b->setLayoutPlace(1);
    c->setLayoutPlace(2);
    layout.addnewRoom(QStringLiteral("Hall"), c->getId());
    m_window->drawRoomTree();
    QTreeWidgetItem *house = ui()->roomTree->topLevelItem(0);
    // Node type 32 is the house itself, the root under which the floors hang.
    QCOMPARE(MyTreeWidget::nodeData(house)->getNodeType(), 32);
    QCOMPARE(house->childCount(), 2);
    QCOMPARE(house->child(0)->text(0), QStringLiteral("B"));
    QCOMPARE(house->child(1)->text(0), QStringLiteral("C"));
    QCOMPARE(house->child(1)->child(0)->text(0), QStringLiteral("Hall"));
    // Only the house opens: a floor shows its rooms when the installer opens it.
    QVERIFY(house->isExpanded());
    QVERIFY(!house->child(1)->isExpanded());
}

void TestMainWindowTrees::roomTreeDragFromElsewhere()
{
    m_window->drawRoomTree();
    QMimeData mime;
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The event is accepted beforehand so that the refusal seen below must come from the handler.
    // Without an item under the pointer the move is turned down.
    move.accept();
    m_window->cb_roomTreeMoveDrag(nullptr, &move);
    QVERIFY(!move.isAccepted());
    // Accepted again because the previous call cleared the flag on the same event. Over the house
    // item the handler leaves it accepted.
    move.accept();
    m_window->cb_roomTreeMoveDrag(ui()->roomTree->topLevelItem(0), &move);
    QVERIFY(move.isAccepted());
}

void TestMainWindowTrees::contextActionsCarryTheirNode()
{
    m_window->drawTrees();
    QTreeWidgetItem *item = ownItems(ui()->outputTree, m_relays->getIo(0)).value(0);
    QMenu menu;
    QAction *action = MainWindow::addNodeAction(&menu, QStringLiteral("Edit"), MyTreeWidget::nodeData(item));
    // The action carries its node as a typed pointer in its data. Spaces are removed before
    // comparing because Qt versions differ in how they spell pointer type names.
    QCOMPARE(QString::fromLatin1(action->data().typeName()).remove(' '), QStringLiteral("QNodeData*"));
    QCOMPARE(MainWindow::nodeOfAction(action), MyTreeWidget::nodeData(item));
    // Capturing starts before the failing calls. Both failures give null together with a message:
    // an action without a node, then a sender that is not an action at all.
    LogCapture log;
    QAction plain(QStringLiteral("Plain"));
    QVERIFY(!MainWindow::nodeOfAction(&plain));
    QVERIFY(log.contains("QAction does not have QnodeData \"Plain\""));
    QVERIFY(!MainWindow::nodeOfAction(&menu));
    QVERIFY(log.contains("sender is not a QAction"));
}

namespace {

const int kMarkRole = Qt::UserRole + 77;

// Marks every item of both trees, so a later look tells items built anew
// (unmarked) from items that stayed.
void markItems(Ui::MainWindow *ui)
{
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(ui->inputTree), static_cast<QTreeWidget *>(ui->outputTree)})
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setData(0, kMarkRole, true);
}

// Counts the items that still carry the mark. An item built after the marking has no value under
// the role, and an invalid variant converts to false, so it adds nothing. Zero therefore means
// that both trees were rebuilt completely.
int markedItems(Ui::MainWindow *ui)
{
    int marked = 0;
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(ui->inputTree), static_cast<QTreeWidget *>(ui->outputTree)})
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            marked += (*it)->data(0, kMarkRole).toBool() ? 1 : 0;
    return marked;
}

} // namespace

// An accepted group edit builds both trees anew: the group's node has its
// new member and name, and the link acting on the group shows the new name.
void TestMainWindowTrees::acceptedGroupEditRedrawsBothTrees()
{
    QMemoObj *memo = oif()->addMemo(QMemoObj::MemoMixed);
    QVERIFY(memo);
    memo->setName(QStringLiteral("Kitchen"));
    QVERIFY(memo->addIo(m_relays->getIo(0)));
    // The link goes from a button to the group, so its text in the input tree contains the group's
    // name. That makes a rename in one tree visible in the other.
    QBaseIo *input = m_buttons->getIo(0);
    QBaseLink *link = oif()->CreateNewLinkItem(input, memo);
    QVERIFY(link);
    input->addLink(link, false);
    m_window->drawTrees();
    QTreeWidgetItem *groupItem = ownItems(ui()->outputTree, memo).value(0);
    QVERIFY(groupItem);
    QCOMPARE(groupItem->childCount(), 1);
    QVERIFY(ui()->inputTree->findItemByNodeType(17, link)->text(0).contains(QStringLiteral("Kitchen")));
    // The group row as the window has it; only its dialog is stood in for.
    const EditDialogRow *row = m_window->editDialogFor(MyTreeWidget::nodeData(groupItem));
    QVERIFY(row);
    // Working on a copy keeps the row's keys and flags, so setting it replaces the original row
    // while just the dialog function differs.
    EditDialogRow edit = *row;
    // The second relay output is captured by pointer value in the function below, which renames
    // the group and adds this output, as an installer would do in the dialog.
    QBaseIo *added = m_relays->getIo(1);
    edit.run = [added](MainWindow *, QNodeData *node) {
        QMemoObj *edited = nullptr;
        if (!node->getData(&edited))
            return false;
        edited->setName(QStringLiteral("Pantry"));
        return edited->addIo(added);
    };
    m_window->setEditDialog(edit);
    markItems(ui());
    // A double click on the member opens the group's editor.
    m_window->on_outputTree_itemDoubleClicked(groupItem->child(0), 0);
    QVERIFY(oif()->isModified());
    QCOMPARE(markedItems(ui()), 0);
    groupItem = ownItems(ui()->outputTree, memo).value(0);
    QVERIFY(groupItem);
    QCOMPARE(groupItem->childCount(), 2);
    // The number in braces is the member count: the output present from the start plus the one
    // added by the edit.
    QCOMPARE(groupItem->text(0), QStringLiteral("Pantry {2}"));
    const QString linkText = ui()->inputTree->findItemByNodeType(17, link)->text(0);
    QVERIFY2(linkText.contains(QStringLiteral("Pantry")) && !linkText.contains(QStringLiteral("Kitchen")),
             qPrintable(linkText));
    // A group with members is not edited by a double click on itself.
    oif()->setModified(false);
    // The edit function is still installed and would set the modified flag if it ran, so a clear
    // flag shows that no editor was opened.
    m_window->on_outputTree_itemDoubleClicked(groupItem, 0);
    QVERIFY(!oif()->isModified());
}

// An accepted edit of a text link builds both trees anew and makes the
// link's new node current; any other link has only its own item redrawn.
void TestMainWindowTrees::acceptedLinkEdit_data()
{
    QTest::addColumn<bool>("text");
    QTest::newRow("text link") << true;
    QTest::newRow("push-button link") << false;
}
void TestMainWindowTrees::acceptedLinkEdit()
{
    QFETCH(bool, text);
    // Created for both rows, though just the text row takes its input from this module. The other
    // row uses the first button.
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOzw23201, 0x2201, QVersionNumber(1, 0), 0));
    QBaseIo *input = text ? oif()->getModuleList().last()->getIo(0) : m_buttons->getIo(0);
    QVERIFY(input);
    QBaseLink *link = oif()->CreateNewLinkItem(input, m_relays->getIo(0));
    QVERIFY(link);
    // Confirms that the chosen input really gives the link class the row is about, so that a
    // change in the modules cannot quietly turn both rows into the same case.
    QCOMPARE(link->getLinkType() == QBaseLink::LinkClassText, text);
    input->addLink(link, false);
    m_window->drawTrees();
    QTreeWidgetItem *item = ui()->inputTree->findItemByNodeType(17, link);
    QVERIFY(item);
    const EditDialogRow *row = m_window->editDialogFor(MyTreeWidget::nodeData(item));
    QVERIFY(row);
    EditDialogRow edit = *row;
    // Any change will do here. What counts is the returned true, which makes the window treat the
    // edit as accepted.
    edit.run = [](MainWindow *, QNodeData *node) {
        QBaseLink *edited = nullptr;
        if (!node->getData(&edited))
            return false;
        edited->setDelay(12);
        return true;
    };
    m_window->setEditDialog(edit);
    // Puts the current item on a title first. The link's item being current at the end then has to
    // be the work of the edit.
    ui()->inputTree->setCurrentItem(ui()->inputTree->topLevelItem(0));
    markItems(ui());
    const int before = markedItems(ui());
    QVERIFY(m_window->editNodeIo(MyTreeWidget::nodeData(item)));
    QVERIFY(oif()->isModified());
    // A text link loses every mark because both trees are rebuilt. For the push-button link the
    // count stays what it was, since its item is updated in place.
    QCOMPARE(markedItems(ui()), text ? 0 : before);
    QTreeWidgetItem *again = ui()->inputTree->findItemByNodeType(17, link);
    QVERIFY(again);
    // For the push-button link the current item remains the title chosen above, so the comparison
    // is false, as the row expects.
    QCOMPARE(ui()->inputTree->currentItem() == again, text);
}

void TestMainWindowTrees::treeKeys()
{
    m_window->drawTrees();
    MyTreeWidget *tree = ui()->outputTree;
    // Key events start out accepted in Qt. A key the window does not handle must therefore be
    // ignored explicitly, or the tree would not process it.
    QKeyEvent refresh(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    m_window->cb_myTreeWidgetKeyPress(&refresh, nullptr);
    QVERIFY(refresh.isAccepted());
    QCOMPARE(tree->topLevelItemCount(), 10);
    // Alt+Return without an item and an arrow key are left to the tree.
    QKeyEvent edit(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    m_window->cb_myTreeWidgetKeyPress(&edit, nullptr);
    QVERIFY(!edit.isAccepted());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    m_window->cb_myTreeWidgetKeyPress(&down, tree->topLevelItem(0));
    QVERIFY(!down.isAccepted());
    // Alt+Return on an output runs its editor.
    QTreeWidgetItem *output = ownItems(tree, m_relays->getIo(0)).value(0);
    int runs = 0;
    // The editor returns false, as if cancelled. The key still counts as handled, because an
    // editor was run, but the installation stays unmodified.
    m_window->setEditDialog(EditDialogRow{4, int(m_relays->getModuleType()), [&runs](MainWindow *, QNodeData *) {
                                              ++runs;
                                              return false;
                                          }});
    QKeyEvent editOutput(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    m_window->cb_myTreeWidgetKeyPress(&editOutput, output);
    QVERIFY(editOutput.isAccepted());
    QCOMPARE(runs, 1);
    QVERIFY(!oif()->isModified());
    // Through the tree itself the arrows still move the current item.
    tree->setCurrentItem(tree->topLevelItem(0));
    // Sends a real key press through the widget, which covers the way from the tree to the window
    // and back to the tree's own navigation. The calls above reach the handler directly.
    QTest::keyClick(tree, Qt::Key_Down);
    QVERIFY(tree->currentItem() != tree->topLevelItem(0));
}

// The keys that act on the current item leave the event to the tree's own
// handling when there is none, in each of the three trees.
void TestMainWindowTrees::keysWithoutAnItemGoOnToTheTree_data()
{
    // Key and modifiers travel as plain integers, which Qt Test can store without registering a
    // type, and are converted back when the event is built.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("search") << int(Qt::Key_F) << int(Qt::ControlModifier);
    QTest::newRow("search module") << int(Qt::Key_F) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("rename") << int(Qt::Key_F2) << int(Qt::NoModifier);
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("copy") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("edit") << int(Qt::Key_Return) << int(Qt::AltModifier);
}

void TestMainWindowTrees::keysWithoutAnItemGoOnToTheTree()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    m_window->drawTrees();
    m_window->drawRoomTree();
    for (MyTreeWidget *tree : {ui()->inputTree, ui()->outputTree, ui()->roomTree}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // as the tree hands it on: accepted until a receiver says otherwise
        event.accept();
        // Emitting the signal instead of calling the slot also checks that each of the three trees
        // is connected to the window.
        emit tree->keyPressSignal(&event, nullptr);
        QVERIFY2(!event.isAccepted(), qPrintable(tree->objectName()));
    }
    // Besides leaving the event alone, the keys must have no side effect: no tab opened by a
    // search and no change to the installation.
    QCOMPARE(ui()->tabWidget->count(), 0);
    QVERIFY(!oif()->isModified());
}

void TestMainWindowTrees::followerGroupConversion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes converts") << true;
    QTest::newRow("no keeps it") << false;
}

void TestMainWindowTrees::followerGroupConversion()
{
    QFETCH(bool, yes);
    QMemoObj *memo = oif()->addMemo(QMemoObj::MemoFollower);
    QVERIFY(memo);
    memo->setName(QStringLiteral("Hall"));
    // Adding and naming the group is set-up, so the flag is cleared to let the later check reflect
    // the conversion alone.
    oif()->setModified(false);
    m_window->drawTrees();
    QTreeWidgetItem *item = ownItems(ui()->outputTree, memo).value(0);
    QVERIFY(item);
    QMenu menu;
    QAction *action = MainWindow::addNodeAction(&menu, QStringLiteral("Convert"), MyTreeWidget::nodeData(item));
    m_dialogs.answer = yes ? QMessageBox::Yes : QMessageBox::No;
    // The slot is reached through the action's signal and not called directly, because it finds
    // its node in the data of the action that sent the signal.
    connect(action, &QAction::triggered, m_window, &MainWindow::cb_convertMemoFollowToMixedNode);
    action->trigger();
    QCOMPARE(m_dialogs.asked.last(), QStringLiteral("Do you really want to convert the follower group 'Hall' to mixed "
                                                    "group ? This can not be undone !"));
    QCOMPARE(memo->getMemoType(), yes ? QMemoObj::MemoMixed : QMemoObj::MemoFollower);
    QCOMPARE(oif()->isModified(), yes);
    QCOMPARE(m_dialogs.shown.contains(
                 QStringLiteral("Confirmation|The follower group 'Hall' has been converted to a mixed group")),
             yes);
    // A converted group moves from title 41, the follower groups, to title 24, the mixed groups. A
    // declined one stays under 41. The item is looked up after the action since a conversion
    // redraws it.
    QTreeWidgetItem *groups = m_window->titleItem(ui()->outputTree, yes ? 24 : 41);
    QCOMPARE(ownItems(ui()->outputTree, memo).value(0)->parent(), groups);
}

void TestMainWindowTrees::warningsOnNodes()
{
    // This module type needs converting, which gives its node a warning: a tip, red text and an
    // opened title so that it cannot be overlooked.
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOjyw01, 0x21, QVersionNumber(2, 0), 0));
    QBaseModule *old = oif()->getModuleList().last();
    m_window->drawTrees();
    QTreeWidgetItem *item = ownItems(ui()->inputTree, old).value(0);
    QVERIFY(item);
    QVERIFY(item->toolTip(0).startsWith(QStringLiteral("Module must be converted to ")));
    QVERIFY(item->toolTip(0).contains(QStringLiteral("'Update and Diagnosis'")));
    QCOMPARE(item->foreground(0).color(), QColor(QStringLiteral("red")));
    QVERIFY(item->parent()->isExpanded());
    // Shown even when its title was closed.
    quint8 kind = 0;
    QVERIFY(MyTreeWidget::nodeData(item->parent())->getExtraData(&kind));
    // Stores the title as closed and redraws. The warning outweighs the stored state, so the title
    // opens again. The kind is read beforehand because the redraw destroys the items.
    m_window->setTitleExpanded(kind, false);
    m_window->drawTrees();
    item = ownItems(ui()->inputTree, old).value(0);
    QVERIFY(item->parent()->isExpanded());
    // A node without a cause is cleared on its next check.
    QTreeWidgetItem *output = ownItems(ui()->outputTree, m_relays->getIo(0)).value(0);
    // Sets a tip and a colour by hand on a node that has no cause for a warning, as if an earlier
    // one had been left behind.
    output->setToolTip(0, QStringLiteral("stale"));
    output->setForeground(0, QBrush(Qt::red));
    m_window->refreshNodeWarnings(output);
    QVERIFY(output->toolTip(0).isEmpty());
    // The colour has to be removed, not set to black, so that the item falls back to the palette's
    // text colour.
    QVERIFY(!output->data(0, Qt::ForegroundRole).isValid());
}

void TestMainWindowTrees::onChangeNodeOnlyWhereAllowed()
{
    m_window->drawTrees();
    QTreeWidgetItem *title = m_window->titleItem(ui()->inputTree, 36);
    QBaseIo *allowed = nullptr;
    QBaseIo *refused = nullptr;
    // Picks one IO that allows an on-change node and one that refuses it from the two modules. The
    // conditional yields the variable to assign, so the last match of each kind is kept.
    for (QBaseModule *module : {m_relays, m_buttons}) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            (io->isOnChangeAllowed() ? allowed : refused) = io;
        }
    }
    QVERIFY(allowed);
    // The refusal can be checked only if one of the modules has such an IO, whereas an allowed one
    // is required above.
    if (refused) {
        LogCapture log;
        m_window->displayOnChangeIo(refused, title, {}, false);
        QCOMPARE(title->childCount(), 0);
        QVERIFY(log.contains("No On change for this Io"));
    }
    // Filtered out by room: nothing either.
    m_window->displayOnChangeIo(allowed, title, {12345}, true);
    QCOMPARE(title->childCount(), 0);
    m_window->displayOnChangeIo(allowed, title, {}, false);
    QCOMPARE(title->childCount(), 1);
    QCOMPARE(MyTreeWidget::nodeData(title->child(0))->getNodeType(), 28);
    // The on-change node lists the IO's links, one child for each.
    QCOMPARE(title->child(0)->childCount(), allowed->getNumberOfLink());
}

void TestMainWindowTrees::sortedGroupsKeepEqualNames()
{
    QMemoObj *first = oif()->addMemo(QMemoObj::MemoMixed);
    QMemoObj *zeta = oif()->addMemo(QMemoObj::MemoMixed);
    QMemoObj *second = oif()->addMemo(QMemoObj::MemoMixed);
    first->setName(QStringLiteral("Hall"));
    zeta->setName(QStringLiteral("Attic"));
    second->setName(QStringLiteral("Hall"));
    // Sorting puts Attic before the two groups called Hall. Among equal names the one added later
    // comes first, so the order is zeta, second, first. The count of three shows that no group is
    // lost when names collide.
    m_window->settings().setSortMemos(true);
    m_window->drawTrees();
    QTreeWidgetItem *groups = m_window->titleItem(ui()->outputTree, 24);
    QCOMPARE(groups->childCount(), 3);
    QCOMPARE(MyTreeWidget::nodeData(groups->child(0))->object(), static_cast<void *>(zeta));
    QCOMPARE(MyTreeWidget::nodeData(groups->child(1))->object(), static_cast<void *>(second));
    QCOMPARE(MyTreeWidget::nodeData(groups->child(2))->object(), static_cast<void *>(first));
    m_window->settings().setSortMemos(false);
}

void TestMainWindowTrees::dayNightVariableIsFeedbackOnly()
{
    QVarSysObj *dayNight = oif()->getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
    QVERIFY(dayNight);
    m_window->drawTrees();
    // The lookup compares raw addresses. The cast gives the address of the QBaseIo part, which in
    // C++ can differ from that of the derived object.
    QTreeWidgetItem *item = ownItems(ui()->outputTree, static_cast<QBaseIo *>(dayNight)).value(0);
    QVERIFY(item);
    QCOMPARE(item->parent(), m_window->titleItem(ui()->outputTree, 38));
    QVERIFY(!(item->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(item->flags() & Qt::ItemIsDragEnabled));
    QCOMPARE(item->toolTip(0), QStringLiteral("This variable can not be used for links. It is just used as feedback "
                                             "in PC active mode."));
}

// Links and regulation links alike: conditions, a line break, the item's
// own tip.
void TestMainWindowTrees::linkToolTipShowsItsConditions()
{
    QBaseIo *input = m_buttons->getIo(0);
    QBaseLink *link = oif()->CreateNewLinkItem(input, m_relays->getIo(0));
    QVERIFY(link);
    // The condition is added before the tree is drawn and refers to another output than the link's
    // own, so the tip has something to show.
    link->addCondition(MyCondition(m_relays->getIo(1)));
    QVERIFY(input->addLink(link, false));
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x701, QVersionNumber(2, 0), 0));
    QBaseModule *sensors = oif()->getModuleList().last();
    QTempIo *sensor = nullptr;
    // Stops at the first temperature sensor of the module. A regulation link needs such a sensor
    // as its source, and the other IOs are skipped.
    for (int i = 0; i < sensors->getIoCount() && !sensor; ++i)
        sensor = dynamic_cast<QTempIo *>(sensors->getIo(i));
    QVERIFY(sensor);
    auto *regulation = new QRegulationLink(oif(), sensor, m_relays->getIo(2));
    regulation->setAction(8);
    regulation->addCondition(MyCondition(m_relays->getIo(1)));
    sensor->addRegulationLink(regulation);
    m_window->drawTrees();
    // The tips are real tool tips, so the window has to be on screen before they are requested.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QList<QPair<QTreeWidgetItem *, QString>> rows{
        {ownItems(ui()->inputTree, link).value(0), link->getConditionsHtml(false)},
        {ownItems(ui()->inputTree, regulation).value(0), regulation->getConditionsHtml(false)}};
    const QPoint at = ui()->inputTree->viewport()->mapToGlobal(QPoint(5, 5));
    for (const auto &row : rows) {
        QVERIFY(row.first);
        QVERIFY(!row.second.isEmpty());
        // A known text in place of the item's own tip makes the expected result exact: the
        // conditions, a line break, then "own".
        row.first->setToolTip(0, QStringLiteral("own"));
        m_window->on_inputTree_tooltipRequested(at, row.first);
        QTRY_COMPARE(QToolTip::text(), row.second + QStringLiteral("\nown"));
        // A request without an item hides the tip, which also gives the next row a clean start. Qt
        // may hide tips with a delay, so the check is repeated until it holds.
        m_window->on_inputTree_tooltipRequested(at, nullptr);
        QTRY_VERIFY(QToolTip::text().isEmpty());
    }
}

// An RTD-NET device of a file sits under the node of the Modbus interface
// whose number its serial carries (bits 8 to 23), as the file reader binds it.
void TestMainWindowTrees::rtdNetDeviceUnderItsInterfaceAfterOpen()
{
    constexpr quint32 kInterface = (quint32(QBaseModuleDefs::TypeOvoxal01) << 24) | 0x1234;
    // The top byte is the module type, the middle 16 bits are the interface number and the low
    // byte is the device's own number. The lower 24 bits are thus 0x123405, and shifting them
    // right by 8 gives 0x1234, the number in kInterface.
    constexpr quint32 kDevice = (quint32(QBaseModuleDefs::TypeModbusDevice) << 24) | (0x1234u << 8) | 5;
    const QString file = m_home->filePath(QStringLiteral("modbus.oif"));
    {
        // A separate installation writes the file and is gone before the window opens it, so the
        // binding checked below was made while reading.
        MyOifManager made;
        // Module creation takes the lower 24 bits of the serial with the type passed separately,
        // while the lookup by serial further down uses the full 32-bit value.
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::TypeOvoxal01, kInterface & 0xFFFFFF, QVersionNumber(3, 0, 0)));
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::TypeModbusDevice, kDevice & 0xFFFFFF, QVersionNumber(3, 0, 0)));
        QVERIFY(MyOifFileReader(&made).saveOifToDisk(file, true, true, true));
    }
    // The first argument takes the place of the program name, as in a command line, and the file
    // follows it.
    m_window->openFromArguments({QStringLiteral("brisalto"), file});
    QBaseModule *interface = oif()->getModuleBySerial(kInterface);
    auto *device = dynamic_cast<QZevOveModule *>(oif()->getModuleBySerial(kDevice));
    QVERIFY(interface);
    QVERIFY(device);
    // First the binding between the two modules is checked, then its display: the device has a
    // single node, whose parent carries the interface.
    QCOMPARE(device->getInterfaceModule(), interface);
    const QList<QTreeWidgetItem *> nodes = ownItems(ui()->outputTree, device);
    QCOMPARE(nodes.size(), 1);
    QTreeWidgetItem *parent = nodes.first()->parent();
    QVERIFY(parent);
    QCOMPARE(MyTreeWidget::nodeData(parent)->object(), static_cast<const void *>(interface));
}

// DMX outputs sit under their interface's node; a group mixing the outputs of
// the two interface models is flagged, an empty or single-model one is not.
void TestMainWindowTrees::dmxOutputsAndMixedGroups()
{
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOkyb01, 0x11, QVersionNumber(2, 0), 0));
    auto *kyb01 = dynamic_cast<QDmxModule *>(oif()->getModuleList().last());
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOkyb02, 0x12, QVersionNumber(2, 0), 0));
    auto *kyb02 = dynamic_cast<MyKyb02Module *>(oif()->getModuleList().last());
    QVERIFY(kyb01 && kyb02);
    // Two outputs on the first interface: one with active channels and one whose channels are all
    // switched off. The second exists to show that an output without an active channel gets no
    // node.
    auto *out1 = QBaseIo::make<QDmxIo>(kyb01, 0);
    MyOifManagerTestAccess::setChannelsForType(*out1, MyOvEnum::DMX_IO_RGB);
    QVERIFY(MyOifManagerTestAccess::addDmxIo(*kyb01, out1) >= 0);
    auto *silent = QBaseIo::make<QDmxIo>(kyb01, 1);
    for (int i = 0; i < silent->getChannelList().size(); ++i)
        MyOifManagerTestAccess::setChannelEnabled(*silent, i, false);
    QVERIFY(MyOifManagerTestAccess::addDmxIo(*kyb01, silent) >= 0);
    // The output on the other interface model, which makes a mixed group possible.
    QDmxIo *out2 = MyOifChanges::addDmxOutput(kyb02, MyOvEnum::DMX_IO_RGB, 1);
    QVERIFY(out2);
    QVERIFY(out1->getNumberOfActiveChannel() > 0);
    QCOMPARE(silent->getNumberOfActiveChannel(), 0);

    // The three cases of the check: no member, members from one model, and members from both
    // models.
    QMemoObj *empty = oif()->addMemo(QMemoObj::MemoDmx);
    QMemoObj *single = oif()->addMemo(QMemoObj::MemoDmx);
    QMemoObj *mixed = oif()->addMemo(QMemoObj::MemoDmx);
    QVERIFY(single->addIo(out1));
    QVERIFY(mixed->addIo(out1));
    QVERIFY(mixed->addIo(out2));
    m_window->drawTrees();

    QTreeWidgetItem *moduleItem = ownItems(ui()->outputTree, kyb01).value(0);
    QVERIFY(moduleItem);
    QCOMPARE(moduleItem->parent(), m_window->titleItem(ui()->outputTree, 34));
    QVERIFY(!(moduleItem->flags() & Qt::ItemIsDragEnabled));
    QCOMPARE(ownItems(ui()->outputTree, out1).value(0)->parent(), moduleItem);
    QVERIFY(ownItems(ui()->outputTree, silent).isEmpty());

    // Flagged means that the group has an item with a tip and red text. A group without an item
    // counts as not flagged.
    const auto flagged = [this](QMemoObj *memo) {
        QTreeWidgetItem *item = ownItems(ui()->outputTree, memo).value(0);
        return item && !item->toolTip(0).isEmpty() && item->foreground(0).color() == QColor(QStringLiteral("red"));
    };
    QVERIFY(!flagged(empty));
    QVERIFY(!flagged(single));
    QVERIFY(flagged(mixed));
    QVERIFY(ownItems(ui()->outputTree, mixed).value(0)->toolTip(0).startsWith(
        QStringLiteral("This group contains a mix of ")));
}

// Runs all tests of the class and returns Qt Test's result, which is 0 when everything passed. The
// tests create widgets, so a QApplication must exist before this is called.
int runMainWindowTreeTests(int argc, char **argv)
{
    TestMainWindowTrees trees;
    return QTest::qExec(&trees, argc, argv);
}

#include "tst_mytreewidget_window.moc"
