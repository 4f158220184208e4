#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/mysearchform.h"
#include "IoObj/qzoneobj.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "silentdialogs.h"
#include "ui_mainwindow.h"
#include "windowtesthome.h"
#include "oiftestaccess.h"

namespace {

// The first item of `tree` showing `object` as a node of this type.
QTreeWidgetItem *itemOf(QTreeWidget *tree, int nodeType, const void *object)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QNodeData *node = MyTreeWidget::nodeData(*it);
        if (node && node->getNodeType() == nodeType && node->object() == object)
            return *it;
    }
    return nullptr;
}

} // namespace

// The search tabs of the main window: opening, reusing, following a clicked
// result into the trees, and closing tabs whose object has gone.
class TestMainWindowSearch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchOpensOneTabPerNode();
    void searchModuleOfAnIo();
    void searchWithoutResultLeavesNoTab();
    void menuActionsAndKeysSearch();
    void clickedResultSelectsItsItem();
    void hiddenByRoomFilterIsFoundInTheHouse();
    void refreshClosesTabsOfDeletedObjects();
    void deletingAZoneFromTheTreeClosesItsTab();

private:
    QScopedPointer<QTemporaryDir> m_home;
    SilentDialogs m_dialogs; // no search path shows or asks anything
    MainWindow *m_window = nullptr;
    QBaseModule *m_relays = nullptr;
    QBaseModule *m_buttons = nullptr;
    QBaseIo *m_relay = nullptr;
    QBaseIo *m_push = nullptr;
    QBaseLink *m_link = nullptr;

    MyOifManager *oif() const { return m_window->installation(); }
    Ui::MainWindow *ui() const { return m_window->form(); }
    MySearchForm *tab(int i) const { return qobject_cast<MySearchForm *>(ui()->tabWidget->widget(i)); }
};

void TestMainWindowSearch::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    useWindowTestHome(m_home->path());
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    m_dialogs.shown.clear();
    m_window = new MainWindow(nullptr, &m_dialogs);
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    QVERIFY(oif()->CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0));
    m_relays = oif()->getModuleList().at(0);
    m_buttons = oif()->getModuleList().at(1);
    m_relay = m_relays->getOutputIo(0);
    m_push = m_buttons->getInputIo(0);
    m_link = oif()->CreateNewLinkItem(m_push, m_relay);
    QVERIFY(m_push->addLink(m_link, false));
    oif()->setModified(false);
    m_window->drawTrees();
}

void TestMainWindowSearch::cleanup()
{
    delete m_window;
    m_window = nullptr;
    // the dialogs and pages the window released with deleteLater()
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestMainWindowSearch::searchOpensOneTabPerNode()
{
    QVERIFY(ui()->tabWidget->isHidden());
    QTreeWidgetItem *output = itemOf(ui()->outputTree, 4, m_relay);
    QVERIFY(output);
    m_window->searchNode(MyTreeWidget::nodeData(output), false);
    QCOMPARE(ui()->tabWidget->count(), 1);
    QVERIFY(!ui()->tabWidget->isHidden());
    MySearchForm *form = tab(0);
    QVERIFY(form);
    QVERIFY(*form->getNode() == *MyTreeWidget::nodeData(output));
    const QString text = MyTreeWidget::nodeData(output)->getNodeText(m_window->settings().getSerialHexa(),
                                                                     m_window->settings().getLocaleAddress());
    QCOMPARE(ui()->tabWidget->tabText(0), text);
    QCOMPARE(ui()->tabWidget->tabToolTip(0), text);
    QVERIFY(form->findChild<QDialogButtonBox *>()->isHidden());
    QVERIFY(!form->isWindow());

    // Another search, then the first again (an equal node, not the same
    // handle): its tab comes to the front, no third tab.
    m_window->searchNode(MyTreeWidget::nodeData(itemOf(ui()->inputTree, 3, m_push)), false);
    QCOMPARE(ui()->tabWidget->count(), 2);
    QCOMPARE(ui()->tabWidget->currentIndex(), 1);
    QNodeData again(*MyTreeWidget::nodeData(output));
    m_window->searchNode(&again, false);
    QCOMPARE(ui()->tabWidget->count(), 2);
    QCOMPARE(ui()->tabWidget->currentIndex(), 0);

    // Closing every tab hides the area; the next search shows it again.
    m_window->on_tabWidget_tabCloseRequested(1);
    m_window->on_tabWidget_tabCloseRequested(0);
    QVERIFY(ui()->tabWidget->isHidden());
    m_window->searchNode(&again, false);
    QVERIFY(!ui()->tabWidget->isHidden());
}

void TestMainWindowSearch::searchModuleOfAnIo()
{
    QNodeData io(m_relay);
    QScopedPointer<QNodeData> module(MainWindow::createModuleNodeOfIo(&io));
    QVERIFY(module);
    QCOMPARE(module->getNodeType(), 2);
    QCOMPARE(module->object(), static_cast<void *>(m_relays));
    QNodeData moduleNode(m_relays);
    QVERIFY(!MainWindow::createModuleNodeOfIo(&moduleNode));
    QVERIFY(!MainWindow::createModuleNodeOfIo(nullptr));

    m_window->searchNode(&io, true);
    QCOMPARE(ui()->tabWidget->count(), 1);
    QCOMPARE(tab(0)->getNode()->object(), static_cast<void *>(m_relays));
    // A searched module is the same search as its IO's "Search module".
    m_window->searchNode(&moduleNode, false);
    QCOMPARE(ui()->tabWidget->count(), 1);

    // "Search module" on a node that is not an IO searches the node itself.
    QMemoObj *memo = oif()->addMemo(QMemoObj::MemoMixed);
    QNodeData memoNode(memo);
    m_window->searchNode(&memoNode, true);
    QCOMPARE(ui()->tabWidget->count(), 2);
    QCOMPARE(tab(1)->getNode()->object(), static_cast<void *>(memo));
}

void TestMainWindowSearch::searchWithoutResultLeavesNoTab()
{
    LogCapture log;
    QNodeData title(1, QNodeData::ExtraUInt8);
    m_window->searchNode(&title, false);
    QNodeData noModule(2, static_cast<QBaseModule *>(nullptr), QNodeData::ExtraNone);
    m_window->searchNode(&noModule, false);
    m_window->searchNode(nullptr, false);
    QCOMPARE(ui()->tabWidget->count(), 0);
    QVERIFY(ui()->tabWidget->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window->findChildren<MySearchForm *>().isEmpty());
}

void TestMainWindowSearch::menuActionsAndKeysSearch()
{
    // The actions only point at their nodes, which the trees own.
    QNodeData relayNode(m_relay);
    QNodeData pushNode(m_push);
    QMenu menu;
    QAction *search = MainWindow::addNodeAction(&menu, QStringLiteral("Search"), &relayNode);
    QAction *searchModule = MainWindow::addNodeAction(&menu, QStringLiteral("Search module"), &pushNode);
    connect(search, &QAction::triggered, m_window, &MainWindow::cb_searchNode);
    connect(searchModule, &QAction::triggered, m_window, &MainWindow::cb_searchNodeModule);
    search->trigger();
    searchModule->trigger();
    QCOMPARE(ui()->tabWidget->count(), 2);
    QCOMPARE(tab(0)->getNode()->object(), static_cast<void *>(m_relay));
    QCOMPARE(tab(1)->getNode()->object(), static_cast<void *>(m_buttons));
    // Not from an action: nothing.
    m_window->cb_searchNode();
    QCOMPARE(ui()->tabWidget->count(), 2);
    m_window->on_tabWidget_tabCloseRequested(1);
    m_window->on_tabWidget_tabCloseRequested(0);

    // Ctrl+F on a tree item searches it, Ctrl+Shift+F its module.
    QTreeWidgetItem *item = itemOf(ui()->outputTree, 4, m_relay);
    QKeyEvent find(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    m_window->cb_myTreeWidgetKeyPress(&find, item);
    QVERIFY(find.isAccepted());
    QKeyEvent findModule(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    m_window->cb_myTreeWidgetKeyPress(&findModule, item);
    QCOMPARE(ui()->tabWidget->count(), 2);
    QCOMPARE(tab(1)->getNode()->object(), static_cast<void *>(m_relays));
}

void TestMainWindowSearch::clickedResultSelectsItsItem()
{
    QNodeData relay(m_relay);
    m_window->searchNode(&relay, false);
    MySearchForm *form = tab(0);
    QVERIFY(form);
    auto *tree = form->findChild<MyTreeWidget *>(QStringLiteral("treeWidget"));
    // The link row under "Links": its item is in the input tree.
    QTreeWidgetItem *links = tree->topLevelItem(1);
    QCOMPARE(links->text(0), QStringLiteral("Links"));
    emit tree->itemClicked(links->child(0), 0);
    QTreeWidgetItem *current = ui()->inputTree->currentItem();
    QVERIFY(current);
    QCOMPARE(MainWindow::objectOfItem(current), static_cast<void *>(m_link));
    QVERIFY(!ui()->outputTree->currentItem());

    // An output-tree node: the output tree takes the selection.
    QNodeData output(4, m_relay, QNodeData::ExtraNone);
    m_window->cb_searchNodeClick(&output);
    QVERIFY(!ui()->inputTree->currentItem());
    QCOMPARE(ui()->outputTree->currentItem(), itemOf(ui()->outputTree, 4, m_relay));

    // Kinds neither tree shows, and nodes without an object, change nothing.
    LogCapture log;
    QNodeData module(m_relays);
    m_window->cb_searchNodeClick(&module);
    QNodeData none(0, QNodeData::ExtraNone);
    m_window->cb_searchNodeClick(&none);
    m_window->cb_searchNodeClick(nullptr);
    QCOMPARE(ui()->outputTree->currentItem(), itemOf(ui()->outputTree, 4, m_relay));
    QVERIFY(log.containsPart("Error Qnode net handeled"));
}

void TestMainWindowSearch::hiddenByRoomFilterIsFoundInTheHouse()
{
    MyHouseLayout &layout = oif()->getHouseLayout();
    MyRoomObject *ground = layout.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
    MyRoomObject *hall = layout.addnewRoom(QStringLiteral("Hall"), ground->getId());
    m_relay->setRoom(kitchen);
    m_relays->getOutputIo(1)->setRoom(hall);
    m_window->drawRoomTree();
    m_window->drawTrees();
    QTreeWidgetItem *hallItem = nullptr;
    for (QTreeWidgetItemIterator it(ui()->roomTree); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Hall"))
            hallItem = *it;
    QVERIFY(hallItem);
    ui()->roomTree->setCurrentItem(hallItem);
    QVERIFY(!itemOf(ui()->outputTree, 4, m_relay));

    QNodeData output(4, m_relay, QNodeData::ExtraNone);
    m_window->cb_searchNodeClick(&output);
    QCOMPARE(ui()->roomTree->currentItem(), ui()->roomTree->topLevelItem(0));
    QVERIFY(ui()->outputTree->currentItem());
    QCOMPARE(MainWindow::objectOfItem(ui()->outputTree->currentItem()), static_cast<void *>(m_relay));
}

void TestMainWindowSearch::refreshClosesTabsOfDeletedObjects()
{
    QNodeData relay(m_relay);
    QNodeData module(m_relays);
    QNodeData push(m_push);
    QMemoObj *memo = oif()->addMemo(QMemoObj::MemoMixed);
    QNodeData memoNode(memo);
    m_window->searchNode(&relay, false);
    m_window->searchNode(&module, false);
    m_window->searchNode(&push, false);
    m_window->searchNode(&memoNode, false);
    QCOMPARE(ui()->tabWidget->count(), 4);

    // A change the tabs must show: the push now also drives the group.
    m_push->addLink(oif()->CreateNewLinkItem(m_push, memo), false);
    oif()->setModified(true);
    QCOMPARE(ui()->tabWidget->count(), 4);
    QCOMPARE(tab(3)->findChild<MyTreeWidget *>()->topLevelItem(1)->text(0), QStringLiteral("Links"));

    // The relay module goes: its tab and its IO's close, the others stay.
    QVERIFY(m_push->deleteLink(m_link));
    QBaseModule *gone = MyOifManagerTestAccess::takeModule(*oif(), m_relays);
    QVERIFY(gone);
    m_window->drawTrees();
    QBaseModule::discard(gone);
    oif()->setModified(true);
    QCOMPARE(ui()->tabWidget->count(), 2);
    QCOMPARE(tab(0)->getNode()->object(), static_cast<void *>(m_push));
    QCOMPARE(tab(1)->getNode()->object(), static_cast<void *>(memo));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_window->findChildren<MySearchForm *>().size(), 2);
}

// A zone deleted from the tree takes its search tab with it at once, not at
// the next edit.
void TestMainWindowSearch::deletingAZoneFromTheTreeClosesItsTab()
{
    QZoneObj *zone = oif()->addZone();
    zone->setName(QStringLiteral("Living"));
    // its room is what the search finds
    MyHouseLayout &layout = oif()->getHouseLayout();
    zone->setRoom(layout.addnewRoom(QStringLiteral("Lounge"), layout.addnewFloor(QStringLiteral("Ground"))->getId()));
    oif()->setModified(false);
    m_window->drawTrees();
    QNodeData zoneNode(zone);
    QNodeData push(m_push);
    m_window->searchNode(&zoneNode, false);
    m_window->searchNode(&push, false);
    QCOMPARE(ui()->tabWidget->count(), 2);
    MyTreeWidget *tree = ui()->outputTree;
    QTreeWidgetItem *item = itemOf(tree, 22, zone);
    if (!item) {
        tree = ui()->inputTree;
        item = itemOf(tree, 22, zone);
    }
    QVERIFY(item);
    QVERIFY(m_window->deleteTreeItem(tree, item));
    QVERIFY(!oif()->getZoneList().contains(zone));
    QVERIFY(oif()->isModified());
    QCOMPARE(ui()->tabWidget->count(), 1);
    QCOMPARE(tab(0)->getNode()->object(), static_cast<void *>(m_push));
}

QTEST_MAIN(TestMainWindowSearch)
#include "tst_mainwindowsearch.moc"
