// Deleting from the trees, and copy and paste of links.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qirio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "logcapture.h"
#include "LinkObj/qregulationlink.h"
#include "oiftestaccess.h"
#include "referencesite.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qokvo02module.h"
#include "ModuleObj/qzev04module.h"
#include "mainwindow_objecteditors.h"
#include "linkform.h"
#include "myoifchanges.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

// Drives the main window's input and output trees through key presses, menu entries and direct
// calls to deleteTreeItem, copyItem and pasteItem, then checks the model, the tree nodes, the
// message boxes and the modified flag. Tests build their own window with a TreeDialogs whose list
// `shown` collects boxes as "title|text", and they replace hooks in window.treeEditors so that no
// search tab or link editor has to open for real. Two tests are table-driven: useRows and
// treeCommands hold lambdas that set up or run one case on a prepared installation, and the data
// functions pass only the row's index. Nodes are looked up by a node type number together with the
// address of the object they stand for. A test clears the modified flag after its setup and before
// the step it checks, so the flag tells what that step did.
class TestTreeDelete : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files that an earlier one left in its home.
    void init()
    {
        // The new directory is created before reset deletes the old QTemporaryDir, whose
        // destructor removes its directory from disk. The last one goes with the test object.
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    // Nodes that cannot be deleted here change nothing and say why in the log.
    void refusedWithALogLine_data()
    {
        // "which" only selects the branch in the test body that finds the item; "line" is the text
        // the log must hold afterwards.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("line");
        QTest::newRow("relay output") << "relay" << "Io cannot be delete with delete key or contextmenu";
        QTest::newRow("title") << "title" << "Cannot delete this type of node 1";
        QTest::newRow("module") << "module" << "Cannot delete this type of node 2";
        QTest::newRow("input") << "input" << "Cannot delete this type of node 3";
        QTest::newRow("system clock") << "sysclock" << "Cannot delete system clock";
    }
    // Finds one node of the kind the row names, presses Delete on it and compares the counts taken
    // before with those after. The window must still be unmodified at the end, which also requires
    // that building the fixture leaves it so.
    void refusedWithALogLine()
    {
        QFETCH(QString, which);
        QFETCH(QString, line);
        // The dialogs are declared before the window that is given their address, so they are
        // destroyed after it. The other tests keep the same order.
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyTreeWidget *in = window.form()->inputTree;
        MyTreeWidget *out = window.form()->outputTree;
        MyTreeWidget *tree = out;
        QTreeWidgetItem *item = nullptr;
        // The node types used for lookup here are 4 for an output, 2 for a module, 3 for an input
        // and 16 for a clock. The title has no object to look up, so the first top-level item is
        // taken.
        if (which == "relay") {
            item = out->findItemByNodeType(4, f.relayOutput());
        } else if (which == "title") {
            item = out->topLevelItem(0);
        } else if (which == "module") {
            tree = in;
            item = in->findItemByNodeType(2, f.gsm);
        } else if (which == "input") {
            tree = in;
            item = in->findItemByNodeType(3, f.button());
        } else {
            tree = in;
            QHorlObj *system = nullptr;
            // The loop has no break, so the last system clock in the list is the one used; the
            // test makes no difference between them.
            for (QHorlObj *clock : window.installation()->getHorlObjList())
                if (clock->isSystemClock())
                    system = clock;
            // A string literal is never null, so the right side is false and the check depends on
            // `system` alone. The text is there to be printed with the failed expression.
            QVERIFY(system || !"a new installation has system clocks");
            item = in->findItemByNodeType(16, system);
        }
        QVERIFY(item);
        const int modules = window.installation()->getModuleList().size();
        const int relayIos = f.relay->getIoCount();
        // The key press carries no item of its own: the tree acts on its current item, so this has
        // to be set first.
        tree->setCurrentItem(item);
        // The capture starts only now, after the window and the fixture are built, so the line
        // looked for can come only from the key press.
        LogCapture log;
        QTest::keyClick(tree, Qt::Key_Delete);
        QVERIFY2(log.contains(line), qPrintable(log.messages().join('\n')));
        QCOMPARE(window.installation()->getModuleList().size(), modules);
        QCOMPARE(f.relay->getIoCount(), relayIos);
        QVERIFY(!window.isModified());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A link goes with Delete; its node leaves the tree, the item above
    // becomes current and the installation is modified.
    void deletingALink()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseLink *link = TreeFixture::link(window, f.button(), f.relayOutput());
        QVERIFY(link);
        // The link was added to the model directly, so the button's link nodes must be rebuilt
        // before a node of type 17, a link, can be found.
        window.rebuildLinkNodes(f.button());
        MyTreeWidget *in = window.form()->inputTree;
        QTreeWidgetItem *item = in->findItemByNodeType(17, link);
        QVERIFY(item);
        // The neighbour has to be taken before the deletion, because afterwards the item can no
        // longer be asked what stood above it.
        QTreeWidgetItem *above = in->itemAbove(item);
        in->setCurrentItem(item);
        QTest::keyClick(in, Qt::Key_Delete);
        QCOMPARE(f.button()->getNumberOfLink(), 0);
        // From here `link` serves only as an address to look up. The link has been deleted, so
        // nothing may read through it.
        QVERIFY(!in->findItemByNodeType(17, link));
        QCOMPARE(in->currentItem(), above);
        QVERIFY(window.isModified());
    }

    // Deleting an object that something else uses, one row a kind of use:
    // the deletion is refused and the message names the object and, for a
    // condition, the link that tests it; the search tab opens for all but
    // scenes. Once the use is gone the object goes.
    void deletingWhatOthersUse_data()
    {
        // Only the index goes through the data table. The row's lambda needs a live window, so the
        // test body fetches it from useRows and runs it there.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(useRows().size()); ++i)
            QTest::newRow(useRows().at(i).name) << i;
    }
    // Works in two passes over the same object. The first deletes while the use exists and expects
    // a refusal, one box and no change; the second calls the row's release and expects the same
    // deletion to succeed without another box.
    void deletingWhatOthersUse()
    {
        QFETCH(int, row);
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        // The three references are set here and `sensor` keeps its null default until the next
        // statement. The site is declared before `use`, and must stay so: the row's lambdas hold a
        // reference to it and are called until the end of the test.
        UseSite site{window, w.f, *oif};
        // The sensor belongs to a module made for this test alone; the row with a regulation link
        // needs one as the link's source.
        site.sensor = dynamic_cast<QTempIo *>(TreeFixture::make(oif, QBaseModuleDefs::TypeOkaf01, 0x6B01,
                                                                 QVersionNumber(2, 0))->getSensorIo(0));
        QVERIFY(site.sensor);
        // Calling make changes the installation: it creates the object and whatever uses it. That
        // is why the trees are drawn and the modified flag is cleared only after it.
        const Use use = useRows().at(row).make(site);
        QVERIFY(use.object);
        // Guards the expected text itself. With an empty holder, testedBy would give "is tested by
        // a condition of:" plus a line break, then nothing, then another line break before
        // "Please", so two breaks in a row show that a link or holder was described by nothing.
        QVERIFY2(!use.message.contains(QStringLiteral(":\n\n")), qPrintable(use.message));
        window.drawTrees();
        oif->setModified(false);
        QStringList searched;
        // The hook replaces the opening of the search tab and records the node type it was asked
        // for. A failed check inside it marks the test as failed but returns only from the lambda,
        // not from the test.
        window.treeEditors.openSearchTab = [&](MainWindow *, QNodeData *node, bool module) {
            QCOMPARE(node->object(), use.object);
            QVERIFY(!module);
            searched << QString::number(node->getNodeType());
        };
        // Looks the node up afresh at each call, output tree first, so no item pointer is kept
        // across a refused deletion that may have rebuilt nodes. The pair also gives the tree,
        // which deleteTreeItem needs along with the item.
        const auto node = [&]() -> QPair<MyTreeWidget *, QTreeWidgetItem *> {
            for (MyTreeWidget *tree : {window.form()->outputTree, window.form()->inputTree})
                if (QTreeWidgetItem *item = tree->findItemByNodeType(use.nodeType, use.object))
                    return {tree, item};
            return {nullptr, nullptr};
        };
        QVERIFY(node().second);
        // The indexes are made just before the deletion, so it runs with them in place and
        // VERIFY_INDEXES_KEPT afterwards has something to hold against the installation. The
        // second pass makes them again because release has changed the uses in between.
        MyOifManagerTestAccess::makeIndexes(*oif);
        QVERIFY(!window.deleteTreeItem(node().first, node().second));
        VERIFY_INDEXES_KEPT(*oif);
        // Comparing the whole list proves two things at once: the text is right and there was
        // exactly one box.
        QCOMPARE(w.dialogs.shown, QStringList{QStringLiteral("Delete Impossible|") + use.message});
        // A row with search set expects exactly one call, for its own node type. A row without it,
        // such as the scene, expects none, so an unwanted tab fails too.
        QCOMPARE(searched, use.search ? QStringList{QString::number(use.nodeType)} : QStringList());
        // Checked before release runs: a refusal must not have taken the condition, link or
        // membership away on its own.
        QVERIFY2(use.stillUsed(), "the use is left as it was");
        QVERIFY(use.present());
        QVERIFY(!window.isModified());

        use.release();
        oif->setModified(true);   // as every path that takes a use away does
        // Release works on the model only and the trees are not redrawn, so the node must still be
        // there from before.
        QVERIFY(node().second);
        MyOifManagerTestAccess::makeIndexes(*oif);
        QVERIFY(window.deleteTreeItem(node().first, node().second));
        VERIFY_INDEXES_KEPT(*oif);
        // The count is still the one box of the first pass, so the accepted deletion asked and
        // told nothing.
        QCOMPARE(w.dialogs.shown.size(), 1);
        if (use.nodeType != 4)   // a DMX channel leaves its module through "Remove"
            QVERIFY(!use.present());
    }

    // An object that links still use stays; the user sees why and the
    // search tab of the object opens.
    void usedObjectIsRefusedWithItsSearch()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QZoneObj *zone = window.installation()->addZone();
        zone->setName("Living");
        // Creating a link does not attach it: the button gets it by addLink, and it is that link
        // which makes the zone count as used.
        QBaseLink *link = window.installation()->CreateNewLinkItem(f.button(), zone);
        QVERIFY(link);
        f.button()->addLink(link, false);
        window.installation()->setModified(false);
        window.drawTrees();
        QStringList searched;
        window.treeEditors.openSearchTab = [&](MainWindow *, QNodeData *node, bool module) {
            // Type and flag are recorded as one text, 22 for an object and 22m for a module, so
            // the single comparison below covers both.
            searched << QString::number(node->getNodeType()) + (module ? "m" : "");
        };
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *item = out->findItemByNodeType(22, zone);
        QVERIFY(item);
        QVERIFY(!window.deleteTreeItem(out, item));
        QCOMPARE(dialogs.shown, QStringList{"Delete Impossible|Living is used in links!\nPlease delete link first"});
        QCOMPARE(searched, QStringList{"22"});
        QCOMPARE(window.installation()->getZoneList().size(), 1);
        QVERIFY(!window.isModified());
        // Once the link is gone the zone goes at once, with no question.
        f.button()->deleteLink(link);
        // The link was taken away directly on the button, without redrawing, so the zone's node is
        // still in the output tree and can be looked up again.
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(22, zone)));
        QVERIFY(window.installation()->getZoneList().isEmpty());
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(window.isModified());
    }

    // A DMX channel is the one output that Delete may take; one that a link
    // uses is refused with its name and its search tab. A free one is left
    // to the caller that takes it out of its module.
    void dmxChannel()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        window.addDmxSlave(f.dmx);
        window.addDmxSlave(f.dmx);
        QBaseIo *used = f.dmx->getIo(0);
        used->setName("Stage");
        TreeFixture::link(window, f.button(), used);
        window.drawTrees();
        // Adding channels and the link counts as changes, so the flag is cleared only now; the
        // check that it is still clear covers both calls of deleteTreeItem below.
        window.installation()->setModified(false);
        int searches = 0;
        window.treeEditors.openSearchTab = [&](MainWindow *, QNodeData *node, bool module) {
            QCOMPARE(node->object(), static_cast<void *>(used));
            QVERIFY(!module);
            ++searches;
        };
        MyTreeWidget *out = window.form()->outputTree;
        QVERIFY(!window.deleteTreeItem(out, out->findItemByNodeType(4, used)));
        QCOMPARE(dialogs.shown, QStringList{"Delete Impossible|Stage is used in links!\nPlease delete link first"});
        QCOMPARE(searches, 1);
        // True means only that nothing stands against the deletion. The channel is still in its
        // module, as the count of 2 and the clear modified flag show; the caller does the rest.
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(4, f.dmx->getIo(1))));
        QCOMPARE(f.dmx->getIoCount(), 2);
        QVERIFY(!window.isModified());

        // "Remove" in its menu is that caller: the free channel leaves its
        // module and its node goes; the other nodes stay as they are.
        QBaseIo *free = f.dmx->getIo(1);
        QTreeWidgetItem *unrelated = out->findItemByNodeType(4, f.relayOutput(1));
        // The mark is put on the tree item, not on the output it stands for. An item made anew
        // would not carry it, so finding it after "Remove" shows that this node was left alone
        // rather than rebuilt.
        unrelated->setData(0, Qt::UserRole + 50, true);
        // Opens the context menu of the node and picks the entry by its text, so the path from the
        // menu to the removal in the module is covered too.
        openMenu(window, out, out->findItemByNodeType(4, free), "Remove");
        QCOMPARE(f.dmx->getIoCount(), 1);
        // The list closes up after the removal: of indexes 0 and 1 only 0 is left, and it must be
        // the channel the link uses.
        QCOMPARE(f.dmx->getIo(0), used);
        QVERIFY(!out->findItemByNodeType(4, free));
        QVERIFY(out->findItemByNodeType(4, used));
        QVERIFY(window.isModified());
        QVERIFY(unrelated->data(0, Qt::UserRole + 50).toBool());
    }

    // "Remove" decides on the installation as it is: a group given the
    // channel without the installation told of it passes the tree's gate,
    // and the refusal that follows names the group.
    void dmxChannelUsedUntoldIsKeptTold()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        window.addDmxSlave(f.dmx);
        // New channels are looked up at the end of the module's list, so the last index is the one
        // just added.
        QBaseIo *channel = f.dmx->getIo(f.dmx->getIoCount() - 1);
        channel->setName("Stage");
        MyOifManager *oif = window.installation();
        QMemoObj *hall = oif->addMemo(QMemoObj::MemoMixed);
        hall->setName("Hall");
        window.drawTrees();
        // The order is the point of the test: the indexes are made while the group is still empty
        // and the channel joins it afterwards. The other way round the first check would know of
        // the use and the second would not be reached.
        MyOifManagerTestAccess::makeIndexes(*oif);
        QVERIFY(hall->addIo(channel));
        MyTreeWidget *out = window.form()->outputTree;
        openMenu(window, out, out->findItemByNodeType(4, channel), "Remove");
        // A refusal this late must leave everything in place: the channel in its module, the
        // channel in the group and the node in the tree.
        QCOMPARE(f.dmx->getIo(f.dmx->getIoCount() - 1), channel);
        QVERIFY(hall->getIoList().contains(channel));
        QVERIFY(out->findItemByNodeType(4, channel));
        QCOMPARE(dialogs.shown, QStringList{"Delete Impossible|Stage is used by:\nmemo \"Hall\"\n"
                                            "Please delete these uses first"});
        // The log line comes from the later refusal and is matched in part only.
        QVERIFY(log.containsPart(QStringLiteral("Error Io is used in application")));
        VERIFY_NO_DANGLING_REFERENCES(*oif);
    }

    // The same for a received text: a use the gate's index had not seen
    // keeps it, its node comes back and the box names the use.
    void smsInputUsedUntoldIsKeptTold()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        auto *gsm = dynamic_cast<QGsmModule *>(w.f.gsm);
        QVERIFY(gsm);
        QGsmInput *input = MyOifChanges::addSmsInput(gsm, QStringLiteral("GATE"));
        // The name is copied while the input surely exists, so the expected text does not depend
        // on the input after the deletion has been tried.
        const QString name = input->getName();
        QMemoObj *hall = oif->addMemo(QMemoObj::MemoMixed);
        hall->setName("Hall");
        window.drawTrees();
        // As with the channel, the indexes must be made before the input joins the group,
        // otherwise the use would be known from the start.
        MyOifManagerTestAccess::makeIndexes(*oif);
        QVERIFY(hall->addIo(input));
        MyTreeWidget *in = w.ui->inputTree;
        QVERIFY(!window.deleteTreeItem(in, in->findItemByNodeType(9, input)));
        QCOMPARE(gsm->getGsmInputCount(), 1);
        QCOMPARE(gsm->getGsmInput(0), input);
        QVERIFY(hall->getIoList().contains(input));
        QVERIFY(in->findItemByNodeType(9, input));
        QCOMPARE(w.dialogs.shown, QStringList{"Delete Impossible|" + name + " is used by:\nmemo \"Hall\"\n"
                                              "Please delete these uses first"});
        VERIFY_NO_DANGLING_REFERENCES(*oif);
    }

    // Groups: one that links use, or a following group, stays; a free one
    // leaves the installation and the tree.
    void groups()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        QMemoObj *used = oif->addMemo(QMemoObj::EnumMemoType(0));
        used->setName("Lights");
        QMemoObj *following = oif->addMemo(QMemoObj::EnumMemoType(0));
        following->setName("Follows");
        // The group is created with type 0 and changed afterwards, so the trees must be drawn
        // after this for its node to match its type.
        following->setMemoType(QMemoObj::EnumMemoType(5));
        QMemoObj *free = oif->addMemo(QMemoObj::EnumMemoType(0));
        free->addIo(f.relayOutput(0));
        QBaseLink *link = oif->CreateNewLinkItem(f.button(), used);
        QVERIFY(link);
        f.button()->addLink(link, false);
        oif->setModified(false);
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        QVERIFY(!window.deleteTreeItem(out, out->findItemByNodeType(5, used)));
        // A following group may stand in the output tree under node type 6 or 5, so both are
        // tried. Other tests that look for such a group do the same.
        QTreeWidgetItem *followingItem = out->findItemByNodeType(6, following);
        if (!followingItem)
            followingItem = out->findItemByNodeType(5, following);
        QVERIFY(followingItem);
        QVERIFY(!window.deleteTreeItem(out, followingItem));
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping: the comma between the two strings would otherwise split the macro's arguments.
        QCOMPARE(dialogs.shown,
                 (QStringList{"Delete Impossible|Lights is used in links!\nPlease delete link first",
                              "Delete Impossible|Follows is used in a follower!\nPlease delete follower first"}));
        QVERIFY(!window.isModified());
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(5, free)));
        // List comparison includes the order, so this proves that the free group went and that the
        // other two kept their places.
        QCOMPARE(oif->getMemoList(), (QList<QMemoObj *>{used, following}));
        QVERIFY(!out->findItemByNodeType(5, free));
        QVERIFY(window.isModified());
    }

    // Deleting a follower takes its following group out of the installation
    // and of the output tree.
    void followerTakesItsGroup()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        auto *group = new QMemoObj(QMemoObj::EnumMemoType(5));
        group->setName("Lamp followers");
        group->addIo(f.relayOutput(1));
        // The group is handed to the installation first and named as followed afterwards, so the
        // output never refers to a group the installation does not have.
        oif->appendMemo(group);
        QBaseIo *followed = f.relayOutput(0);
        QVERIFY(followed->setFollowedMemo(group));
        oif->setModified(false);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *follower = in->findItemByNodeType(26, followed);
        QVERIFY(follower);
        QVERIFY(out->findItemByNodeType(6, group) || out->findItemByNodeType(5, group));
        QVERIFY(window.deleteTreeItem(in, follower));
        QVERIFY(!oif->getMemoList().contains(group));
        // Both node types are asked for, since a check on one alone would pass if the group were
        // shown under the other.
        QVERIFY(!out->findItemByNodeType(6, group) && !out->findItemByNodeType(5, group));
        QVERIFY(!in->findItemByNodeType(26, followed));
        // The output outlives the group, so its reference must be reset; otherwise it would go on
        // naming a group that is gone.
        QCOMPARE(followed->getFollowedObject().getType(), int(MyAbstractObject::KindNone));
        QVERIFY(window.isModified());
    }

    // A group goes with its tiles on the touch screens' layouts, and the
    // installer is told which screens lost it; a group on no screen goes untold.
    void groupOnATouchScreenGoesWithItsTile()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        QList<QOkvo02Module *> screens;
        for (quint32 serial : {0x3201u, 0x3202u, 0x3203u}) {
            screens << dynamic_cast<QOkvo02Module *>(TreeFixture::make(oif, QBaseModuleDefs::TypeOkvo02, serial,
                                                                       QVersionNumber(2, 0)));
            QVERIFY(screens.last());
            // The name is set after the screen has joined the list, so size already counts it and
            // the names run from Screen 1 to Screen 3.
            screens.last()->setName(QStringLiteral("Screen %1").arg(screens.size()));
        }
        QMemoObj *shown = oif->addMemo(QMemoObj::MemoMixed);
        shown->setName(QStringLiteral("Hall"));
        QMemoObj *unshown = oif->addMemo(QMemoObj::MemoMixed);
        unshown->setName(QStringLiteral("Cellar"));
        screens.at(0)->getHouseLayout()->addObject(shown, 0);
        screens.at(2)->getHouseLayout()->addObject(shown, 0);
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;

        // The group without a tile goes first, while the list of boxes is still empty. That makes
        // it plain that the box checked next belongs to the second deletion.
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(5, unshown)));
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(5, shown)));
        QCOMPARE(dialogs.shown, QStringList{"Group deleted|Hall was also taken off the layout of:\n" +
                                            screens.at(0)->getModuleDescription(false, false) + "\n" +
                                            screens.at(2)->getModuleDescription(false, false)});
        QVERIFY(!oif->getMemoList().contains(shown));
        // All three screens are searched, not only the two that showed the group. `shown` is only
        // an address by now, as the group has been deleted.
        for (QOkvo02Module *screen : screens)
            QVERIFY(!screen->getHouseLayout()->findObject(shown));
        VERIFY_NO_DANGLING_REFERENCES(*oif);
    }

    // An atmosphere with scenes stays; once its last scene is gone it goes.
    // A GSM input goes from the touch screens that show it, the installer told
    // which. Its link's Delete takes the input too: what else names the input
    // keeps both, and the installer reads what; without it both go.
    void smsInputGoesFromTheScreensTold()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        auto *gsm = dynamic_cast<QGsmModule *>(w.f.gsm);
        auto *screen = dynamic_cast<QOkvo02Module *>(
            TreeFixture::make(oif, QBaseModuleDefs::TypeOkvo02, 0x3201, QVersionNumber(2, 0)));
        QVERIFY(gsm && screen);
        screen->setName(QStringLiteral("Hall screen"));
        const QString screenName = screen->getModuleDescription(false, false);
        QGsmInput *shown = MyOifChanges::addSmsInput(gsm, QStringLiteral("DOOR"));
        QGsmInput *linked = MyOifChanges::addSmsInput(gsm, QStringLiteral("LIGHTS"));
        // Both names are copied before any deletion, because the boxes are compared after the
        // inputs have gone.
        const QString shownName = shown->getName();
        const QString linkedName = linked->getName();
        QBaseLink *link = TreeFixture::link(window, linked, w.f.relayOutput(0));
        QBaseLink *testing = TreeFixture::link(window, w.f.button(), w.f.relayOutput(1));
        // The condition sits on a link of the button, not on the input's own link. It is therefore
        // a use from outside, which deleting the input's own link would not take away.
        testing->addCondition(MyCondition(linked));
        for (QGsmInput *input : {shown, linked})
            screen->getHouseLayout()->addObject(input, 0);
        window.drawTrees();
        oif->setModified(false);
        MyTreeWidget *in = w.ui->inputTree;

        QVERIFY(window.deleteTreeItem(in, in->findItemByNodeType(9, shown)));
        // The module had two inputs and has one left: only `shown` went, and the box names the one
        // screen that had it.
        QCOMPARE(w.dialogs.shown,
                 QStringList{"Input deleted|" + shownName + " was also taken off the layout of:\n" + screenName});
        QCOMPARE(gsm->getGsmInputCount(), 1);
        QVERIFY(window.isModified());
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        w.dialogs.shown.clear();
        oif->setModified(false);
        // The node given is that of the link, type 17, yet the refusal speaks of the input: the
        // two go together, so what holds the input holds the link.
        QVERIFY(!window.deleteTreeItem(in, in->findItemByNodeType(17, link)));
        QCOMPARE(w.dialogs.shown.size(), 1);
        const QString refusal = w.dialogs.shown.first();
        // Only the start and the end of the text are compared, because the part between them
        // describes the holder in words this test does not fix. On failure the whole box is
        // printed.
        QVERIFY2(refusal.startsWith("Delete Impossible|" + linkedName + " goes with its link and is used by:\nlink 0 of ") &&
                     refusal.endsWith("\nPlease delete these uses first"),
                 qPrintable(refusal));
        QCOMPARE(gsm->getGsmInput(0), linked);
        QCOMPARE(linked->getNumberOfLink(), 1);
        QVERIFY(in->findItemByNodeType(17, link));
        QVERIFY(!window.isModified());

        // The link had no other condition, so index 0 is the one added above, and the last outside
        // use of the input goes with it.
        testing->removeConditionAt(0);
        oif->setModified(true);   // as the link editor's OK does
        w.dialogs.shown.clear();
        QVERIFY(window.deleteTreeItem(in, in->findItemByNodeType(17, link)));
        // Deleting the link has emptied the module of inputs, although only the link's node was
        // passed.
        QCOMPARE(gsm->getGsmInputCount(), 0);
        QCOMPARE(w.dialogs.shown,
                 QStringList{"Input deleted|" + linkedName + " was also taken off the layout of:\n" + screenName});
        QVERIFY(window.isModified());
        VERIFY_NO_DANGLING_REFERENCES(*oif);
        // Drawing once more goes through the installation after both inputs have gone, so a
        // leftover reference that drawing follows would show here.
        window.drawTrees();
    }

    // A group that holds scenes is refused with a log line and a box listing them. Deleting its
    // only scene through the tree opens the way, and the second attempt takes the group out of the
    // installation.
    void atmospheres()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *group = new QAmbGroupObj;
        group->setName("Evening");
        window.installation()->appendAmbGroup(group);
        QAmbScene *scene = group->addNewScene();
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        QVERIFY(!window.deleteTreeItem(out, out->findItemByNodeType(14, group)));
        QVERIFY(log.contains("Warning still scene in group"));
        QCOMPARE(dialogs.shown, QStringList{"Delete Impossible|Evening holds scenes:\n" + scene->getName() +
                                            "\nPlease delete the scenes first"});
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(13, scene)));
        QCOMPARE(group->getNumberOfScene(), 0);
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(14, group)));
        QVERIFY(window.installation()->getAmbGroupList().isEmpty());
    }

    // Deleting a variable takes its on-change node out of the input tree.
    void variableTakesItsOnChangeNode()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *variable = QBaseIo::make<QVarObj>();
        variable->setName("Night");
        window.installation()->appendVariable(variable);
        // The status is set before the trees are drawn, so that drawing can take it into account.
        variable->setOnChangeStatus(true);
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        MyTreeWidget *in = window.form()->inputTree;
        QVERIFY(out->findItemByNodeType(15, variable));
        const bool onChangeShown = in->findFirstItem(28, variable) != nullptr;
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(15, variable)));
        QVERIFY(window.installation()->getVariableList().isEmpty());
        QVERIFY(!in->findFirstItem(28, variable));
        QVERIFY(!out->findItemByNodeType(15, variable));
        Q_UNUSED(onChangeShown)
    }

    // The copied node names the link itself: a paste duplicates the link as
    // it is at the paste, edits made after the copy included, onto the target.
    void pasteDuplicatesTheLinkAsItIsThen()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseLink *link = TreeFixture::link(window, f.button(0), f.relayOutput());
        window.rebuildLinkNodes(f.button(0));
        MyTreeWidget *in = window.form()->inputTree;
        QTreeWidgetItem *item = in->findItemByNodeType(17, link);
        QVERIFY(item);
        in->setCurrentItem(item);
        QTest::keyClick(in, Qt::Key_C, Qt::ControlModifier);
        // The copy has two results: text on the system clipboard for use outside, and the link
        // pointer in the window, which is what a paste works from.
        QVERIFY(QApplication::clipboard()->text().startsWith(item->text(0)));
        QCOMPARE(window.copiedLink(), link);
        // Changed after the copy on purpose. Had the copy taken a snapshot, the pasted link would
        // carry the old delay and the comparison with 37 would fail.
        link->setDelay(37);
        QBaseLink *seen = nullptr;
        // Stands for an editor closed with OK and keeps the address of the link it was opened on.
        // The link lives on because the paste was accepted, so `seen` may be read afterwards.
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *l) {
            seen = l;
            return true;
        };
        QTreeWidgetItem *target = in->findItemByNodeType(3, f.button(1));
        in->setCurrentItem(target);
        QTest::keyClick(in, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(seen);
        QVERIFY(seen != link);
        // Of the two ends only the input changes, to the button pasted onto; the output and the
        // delay come from the copied link.
        QCOMPARE(seen->getInputIo(), static_cast<QBaseIo *>(f.button(1)));
        QCOMPARE(seen->getOutputIo(), f.relayOutput());
        QCOMPARE(seen->getDelay(), quint16(37));
        QCOMPARE(f.button(1)->getNumberOfLink(), 1);
        QCOMPARE(f.button(0)->getLinkList(), QList<QBaseLink *>{link});
        // After a paste the new link's node is the current item. This is also why the target has
        // to be made current again before the next paste.
        QCOMPARE(in->currentItem(), in->findItemByNodeType(17, seen));
        // The same copy pasted again gives a second link.
        in->setCurrentItem(in->findItemByNodeType(3, f.button(1)));
        window.pasteItem(in->currentItem());
        QCOMPARE(f.button(1)->getNumberOfLink(), 2);
        // Cancelled editor: nothing is added.
        window.treeEditors.linkEditor = [](MainWindow *, QBaseLink *) { return false; };
        // The third button had no link, so a count of 0 shows that the duplicate was not left
        // behind after the cancelled editor.
        window.pasteItem(in->findItemByNodeType(3, f.button(2)));
        QCOMPARE(f.button(2)->getNumberOfLink(), 0);
        QCOMPARE(window.copiedLink(), link);
    }

    // A link or regulation link that went after the copy, whether the window
    // deleted it or the model dropped it behind the window's back, is not
    // pasted: no editor opens, the target gets nothing and the copy is
    // forgotten.
    void aLinkGoneSinceTheCopyIsNotPasted_data()
    {
        // The two flags give four rows: link or regulation link, deleted through the tree or
        // straight in the model. In the second way the window takes no part in the deletion and
        // must find out by the time of the paste.
        QTest::addColumn<bool>("regulation");
        QTest::addColumn<bool>("throughTree");
        QTest::newRow("link node deleted") << false << true;
        QTest::newRow("link dropped by its input") << false << false;
        QTest::newRow("regulation link node deleted") << true << true;
        QTest::newRow("regulation link dropped by its sensor") << true << false;
    }
    // One body serves both kinds of link, so the lookups choose by `regulation`: node type 18 or
    // 17 for the link, 11 or 3 for the target.
    void aLinkGoneSinceTheCopyIsNotPasted()
    {
        QFETCH(bool, regulation);
        QFETCH(bool, throughTree);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyOifManager *oif = window.installation();
        ReferenceSite s(oif);
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        int editors = 0;
        // The comma operator counts the call and then returns true, as an accepted editor would.
        // If a paste got this far, it would both be counted and leave a link on the target.
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *) { return ++editors, true; };
        window.treeEditors.regulationLinkEditor = [&](MainWindow *, QRegulationLink *) { return ++editors, true; };
        // The two links have different types, so their addresses are compared as plain pointers.
        // It is kept for comparison only, since the link is deleted further down.
        const void *copied = regulation ? static_cast<const void *>(s.regulation) : s.pushLink;
        QTreeWidgetItem *item = regulation ? in->findItemByNodeType(18, s.regulation)
                                           : in->findItemByNodeType(17, s.pushLink);
        QVERIFY(item);
        window.copyItem(item);
        QVERIFY(regulation ? static_cast<const void *>(window.copiedRegulationLink()) == copied
                           : static_cast<const void *>(window.copiedLink()) == copied);
        if (throughTree)
            QVERIFY(window.deleteTreeItem(in, item));
        else if (regulation)
            QVERIFY(s.regulation->getInputIo()->deleteRegulationLink(s.regulation));
        else
            QVERIFY(s.push->deleteLink(s.pushLink));
        // the target: another sensor for a regulation link, another input for a link
        QBaseIo *targetIo = regulation ? static_cast<QBaseIo *>(s.otherSensor)
                                       : s.inputs->getIoOfKind(QBaseIoDefs::TypeInputIo, 1);
        QVERIFY(targetIo);
        // The target may have links of its own from the site, so the count is compared with the
        // one before the paste and not with 0.
        const int before = regulation ? s.otherSensor->getRegulationLinkList().size() : targetIo->getNumberOfLink();
        // The deletion above may have set the flag, so it is cleared for the paste alone to answer
        // for it.
        oif->setModified(false);
        QTreeWidgetItem *target = in->findItemByNodeType(regulation ? 11 : 3, targetIo);
        QVERIFY(target);
        window.pasteItem(target);
        QCOMPARE(editors, 0);
        QCOMPARE(regulation ? s.otherSensor->getRegulationLinkList().size() : targetIo->getNumberOfLink(), before);
        QVERIFY(!oif->isModified());
        QVERIFY(!window.copiedLink());
        QVERIFY(!window.copiedRegulationLink());
    }

    // The copy is forgotten once its link is deleted, and on New.
    void copiedLinkIsForgottenWithItsEnds()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *variable = QBaseIo::make<QVarObj>();
        window.installation()->appendVariable(variable);
        QBaseLink *link = window.installation()->CreateNewLinkItem(f.button(0), variable);
        QVERIFY(link);
        f.button(0)->addLink(link, false);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        MyTreeWidget *out = window.form()->outputTree;
        window.copyItem(in->findItemByNodeType(17, link));
        QCOMPARE(window.copiedLink(), link);
        QVERIFY(window.deleteTreeItem(in, in->findItemByNodeType(17, link)));
        QVERIFY(!window.copiedLink());
        // With its only link gone, nothing uses the variable any more, so it can go as well.
        QVERIFY(window.deleteTreeItem(out, out->findItemByNodeType(15, variable)));
        int editors = 0;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *) { return ++editors, true; };
        window.pasteItem(in->findItemByNodeType(3, f.button(1)));
        QCOMPARE(editors, 0);
        QCOMPARE(f.button(1)->getNumberOfLink(), 0);

        // New drops a copy too.
        QBaseLink *other = TreeFixture::link(window, f.button(0), f.relayOutput());
        window.rebuildLinkNodes(f.button(0));
        window.copyItem(in->findItemByNodeType(17, other));
        QVERIFY(window.copiedLink());
        window.on_actionNew_triggered();
        QVERIFY(!window.copiedLink());
    }

    // A pasted long-push link sets the target's long-push wait after the
    // source input's other links: the copied link itself is not one of them,
    // a link deleted since the copy is not pasted, and a cancelled paste
    // changes nothing.
    void pasteTakesTheLongPushRuleOnOk_data()
    {
        // The last column is the expected result: whether the target's long-push mode ends up
        // other than 0. The last row has another long push on the source and accepts, yet expects
        // false, because a deleted source link is not pasted at all.
        QTest::addColumn<bool>("otherLongPush");
        QTest::addColumn<bool>("deleteSource");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("tempo");
        QTest::newRow("the copied link alone") << false << false << true << false;
        QTest::newRow("another long push on the source") << true << false << true << true;
        QTest::newRow("cancelled") << true << false << false << false;
        QTest::newRow("source link deleted since the copy") << true << true << true << false;
    }
    // The target starts with no link and mode 0. In the row with a second long push the paste
    // gives it one link and a mode other than 0; with the copied link alone it gets the link but
    // the mode stays 0.
    void pasteTakesTheLongPushRuleOnOk()
    {
        QFETCH(bool, otherLongPush);
        QFETCH(bool, deleteSource);
        QFETCH(bool, accept);
        QFETCH(bool, tempo);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseLink *link = TreeFixture::link(window, f.button(0), f.relayOutput());
        // The copied link reacts to a long push itself in all rows, so the first row proves that
        // it is not counted among the source's links.
        link->setInputEvent(QBaseLink::EventLongPush);
        if (otherLongPush)
            TreeFixture::link(window, f.button(0), f.relayOutput(1))->setInputEvent(QBaseLink::EventLongPush);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        window.copyItem(in->findItemByNodeType(17, link));
        QVERIFY(window.copiedLink());
        if (deleteSource)
            QVERIFY(window.deleteTreeItem(in, in->findItemByNodeType(17, link)));
        window.installation()->setModified(false);
        // Captured by value, so the hook does not depend on the local variable and gives the same
        // answer at each call.
        window.treeEditors.linkEditor = [accept](MainWindow *, QBaseLink *) { return accept; };
        window.pasteItem(in->findItemByNodeType(3, f.button(1)));
        // A paste takes effect only if the editor is accepted and the source link still exists.
        // The same value decides the link count and the modified flag, so a paste that came to
        // nothing must not mark the installation.
        const bool pasted = accept && !deleteSource;
        QCOMPARE(f.button(1)->getNumberOfLink(), pasted ? 1 : 0);
        QCOMPARE(f.button(1)->getLongPushMode() != 0, tempo);
        QCOMPARE(window.installation()->isModified(), pasted);
    }


    // The installer in the real link editor of a pasted link: `shown` gets
    // the long-push box as the editor opens; Cancel, or the box left as shown
    // (tick -1) or set (0, 1), then OK.
    static std::function<bool(MainWindow *, QBaseLink *)> linkEditorLeftWith(bool accept, int tick, bool *shown)
    {
        return [accept, tick, shown](MainWindow *w, QBaseLink *duplicate) {
            // The form is built but never run, so no window waits for the user; its constructor
            // has already set the box by the time it is read.
            link_form editor(w, duplicate, w->installation());
            *shown = editor.handleLongPushBox()->isChecked();
            // Cancelling means leaving without the OK handler: the form is destroyed and the
            // caller learns from false that nothing was accepted.
            if (!accept)
                return false;
            // With -1 the box is not touched. With 0 or 1 it is set to exactly that, so 0 unticks
            // a box that was shown ticked.
            if (tick >= 0)
                editor.handleLongPushBox()->setChecked(tick == 1);
            // The handler is called directly, as a click on OK would do, and the form's own result
            // is returned, so an OK that the form turns down counts as not accepted.
            editor.on_buttonBox_accepted();
            return editor.result() == QDialog::Accepted;
        };
    }

    // The link editor opens on a pasted link with the target's long-push
    // wait already following the source's: what the installer leaves the
    // editor with on OK is what the target keeps, and a cancelled paste
    // leaves the target and its own links as they were.
    void pasteKeepsWhatTheEditorIsLeftWith_data()
    {
        // "shown" is the state of the box as the editor opens, "tempo" whether the target waits at
        // the end. In "source waits, installer unticks" they differ: the box opens ticked, is
        // unticked, and the target must end without the wait.
        QTest::addColumn<bool>("otherLongPush");
        QTest::addColumn<int>("tick"); // -1: the box as the editor shows it; 0/1 the installer's choice
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("tempo");
        QTest::newRow("source plain, installer ticks") << false << 1 << true << false << true;
        QTest::newRow("source plain, box left") << false << -1 << true << false << false;
        QTest::newRow("source waits, box left") << true << -1 << true << true << true;
        QTest::newRow("source waits, installer unticks") << true << 0 << true << true << false;
        QTest::newRow("source waits, cancelled") << true << -1 << false << true << false;
    }
    // The target has a link of its own before the paste, so a cancelled paste must leave one link
    // and an accepted one two. That link is also watched, because the wait belongs to the button
    // and not to a single link.
    void pasteKeepsWhatTheEditorIsLeftWith()
    {
        QFETCH(bool, otherLongPush);
        QFETCH(int, tick);
        QFETCH(bool, accept);
        QFETCH(bool, shown);
        QFETCH(bool, tempo);
        FixtureWindow site;
        QVERIFY(site.built);
        MainWindow &window = site.window;
        TreeFixture &f = site.f;
        QBaseLink *link = TreeFixture::link(window, f.button(0), f.relayOutput());
        if (otherLongPush)
            TreeFixture::link(window, f.button(0), f.relayOutput(1))->setInputEvent(QBaseLink::EventLongPush);
        // the target's own link, on a push
        QBaseLink *own = TreeFixture::link(window, f.button(1), f.relayOutput(2));
        own->setInputEvent(QBaseLink::EventPush);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        window.copyItem(in->findItemByNodeType(17, link));
        // Starts as the opposite of what is expected. If the editor never opened, the value would
        // stay wrong and the comparison below would fail.
        bool boxShown = !shown;
        window.treeEditors.linkEditor = linkEditorLeftWith(accept, tick, &boxShown);
        window.pasteItem(in->findItemByNodeType(3, f.button(1)));
        QCOMPARE(boxShown, shown);
        QCOMPARE(f.button(1)->getNumberOfLink(), accept ? 2 : 1);
        QCOMPARE(f.button(1)->getLongPushMode() != 0, tempo);
        if (!accept) {
            QCOMPARE(f.button(1)->getLongPushMode(), quint8(0));
            // The wait set for the open editor has to be undone on Cancel without changing the
            // event of the link that was there before.
            QCOMPARE(own->getInputEvent(), 1);
        }
    }


    // The same for a key of an IR receiver: the editor opens with the key's
    // long-push wait following the source's key, OK keeps what the installer
    // leaves, Cancel gives the key back the byte it had.
    void pasteOntoAnIrKeyKeepsWhatTheEditorIsLeftWith_data()
    {
        // The last column is the byte the target's key holds at the end: 8 with the box left
        // ticked, 0 with it unticked, 3 when cancelled, which is the value set before the paste.
        QTest::addColumn<int>("tick"); // -1: left as shown; 0: the installer unticks
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("kept");
        QTest::newRow("left as shown") << -1 << true << 8;
        QTest::newRow("installer unticks") << 0 << true << 0;
        QTest::newRow("cancelled") << -1 << false << 3;
    }
    // Works between two receivers of the same kind, so that the key number of the copied link
    // means the same on the target. The wait is kept for each key, which is why it is read for key
    // 1 and not for the input as a whole.
    void pasteOntoAnIrKeyKeepsWhatTheEditorIsLeftWith()
    {
        QFETCH(int, tick);
        QFETCH(bool, accept);
        QFETCH(int, kept);
        FixtureWindow site;
        QVERIFY(site.built);
        MainWindow &window = site.window;
        QBaseModule *first = TreeFixture::make(window.installation(), 13, 0x701, QVersionNumber(2, 0));
        QBaseModule *second = TreeFixture::make(window.installation(), 13, 0x702, QVersionNumber(2, 0));
        QVERIFY(first && second);
        auto *source = dynamic_cast<QIrIo *>(TreeFixture::io(first, 9));
        auto *target = dynamic_cast<QIrIo *>(TreeFixture::io(second, 9));
        QVERIFY(source && target);
        QBaseLink *link = TreeFixture::link(window, source, site.f.relayOutput());
        // Both links of the source are put on key 1. The copied one has no long push set here; the
        // second has, and it makes the box open ticked only because it shares the key.
        link->setTouche(1);
        QBaseLink *longPush = TreeFixture::link(window, source, site.f.relayOutput(1));
        longPush->setTouche(1);
        longPush->setInputEvent(QBaseLink::EventLongPush);
        // The value differs from both 8 and 0, the results of an accepted paste, so a Cancel that
        // cleared the byte or set it anew would not pass.
        target->setLongPushByte(1, 3); // a byte as a file may hold it
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        window.copyItem(in->findItemByNodeType(17, link));
        bool shown = false;
        window.treeEditors.linkEditor = linkEditorLeftWith(accept, tick, &shown);
        QTreeWidgetItem *targetItem = in->findItemByNodeType(12, target);
        QVERIFY(targetItem);
        window.pasteItem(targetItem);
        // The flag started as false, so this shows both that the editor was opened and that its
        // box was ticked at that moment.
        QVERIFY(shown);
        QCOMPARE(target->getNumberOfLink(), accept ? 1 : 0);
        QCOMPARE(int(target->getLongPush(1)), kept);
    }

    // Pasting fits the copy to the target's kind.
    void pasteRefusals()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *variable = QBaseIo::make<QVarObj>();
        window.installation()->appendVariable(variable);
        variable->setOnChangeStatus(true);
        QBaseLink *link = TreeFixture::link(window, f.button(0), f.relayOutput());
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        int editors = 0;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *) { return ++editors, true; };
        // Nothing copied yet.
        window.pasteItem(in->findItemByNodeType(3, f.button(1)));
        QCOMPARE(editors, 0);
        window.copyItem(in->findItemByNodeType(17, link));
        // The on-change node is checked only if the input tree shows one for this variable;
        // without it this step is passed over.
        if (QTreeWidgetItem *onChange = in->findFirstItem(28, variable)) {
            window.pasteItem(onChange);
            QVERIFY(log.contains("unable to copy a link into a Onchange link"));
        }
        // An IO link onto a clock does nothing.
        QHorlObj *clock = window.installation()->getHorlObjList().value(0);
        QVERIFY(clock);
        window.pasteItem(in->findItemByNodeType(16, clock));
        QCOMPARE(editors, 0);
        QCOMPARE(clock->getNumberOfLink(), 0);
    }

    // Deleting from the trees leaves nothing pointing at what went: objects
    // named by layouts, pages and rooms, but by no link's output, can be
    // deleted, and every such reference goes too. A group or a scene that a
    // condition tests stays until the condition goes.
    void deletionsLeaveNoDanglingReference()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        TreeDialogs &dialogs = w.dialogs;
        TreeFixture &f = w.f;
        MyOifManager *oif = window.installation();
        ReferenceSite s(oif);
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        QMemoObj *memo = oif->addMemo(QMemoObj::MemoMixed);
        memo->addIo(s.lamp);
        memo->setRoom(s.room);
        auto *group = new QAmbGroupObj;
        oif->appendAmbGroup(group);
        group->addIo(s.lamp);
        QAmbScene *scene = group->addNewScene();
        QZoneObj *zone = oif->addZone();
        zone->addTempIo(s.sensor);
        auto *variable = QBaseIo::make<QVarObj>();
        oif->appendVariable(variable);
        auto *clock = new QHorlObj(5);
        oif->appendClock(clock);
        auto *periodic = new QPeriodicObj;
        oif->appendPeriodic(periodic);
        // These conditions are added at the end, after any that the site has given the links. The
        // clean-up below relies on that order.
        s.pushLink->addCondition(MyCondition(memo));
        s.pushLink->addCondition(MyCondition(scene));
        s.regulation->addCondition(MyCondition(memo));
        oif->createDefaultScreenLayout();
        oif->getHouseLayout().addObject(scene, s.room->getId());
        for (MyHouseLayout *house : {&oif->getHouseLayout(), s.screen->getHouseLayout()}) {
            house->addObject(memo, 0);
            house->addObject(zone, 0);
        }
        s.screen->setClockLayout({s.clock, clock});
        window.addDmxSlave(f.dmx);
        QBaseIo *channel = f.dmx->getIo(f.dmx->getIoCount() - 1);
        oif->getHouseLayout().addObject(channel, 0);
        window.drawTrees();
        // Checked once before anything is deleted, so a later failure can only come from a
        // deletion.
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        MyTreeWidget *in = window.form()->inputTree;
        MyTreeWidget *out = window.form()->outputTree;
        // the conditions keep the group and the scene; without them they go
        QVERIFY(!window.deleteTreeItem(out, out->findItemByNodeType(5, memo)));
        QVERIFY(!window.deleteTreeItem(out, out->findItemByNodeType(13, scene)));
        QCOMPARE(dialogs.shown.size(), 2);
        QVERIFY(oif->getMemoList().contains(memo) && group->getSceneList().contains(scene));
        dialogs.shown.clear();
        // Takes conditions off the end as long as they test the group or the scene. With the group
        // and then the scene added last, the first round removes the scene, the second the group,
        // and the loop stops at a condition of the site's own or at an empty list.
        while (s.pushLink->getNumberOfCondition() > 0) {
            const MyCondition last = s.pushLink->getConditionAt(s.pushLink->getNumberOfCondition() - 1);
            if (last.getMemo() != memo && last.getAmbScene() != scene)
                break;
            s.pushLink->removeConditionAt(s.pushLink->getNumberOfCondition() - 1);
        }
        // The list is fetched as a copy, shortened by the one condition added above, and set
        // again; changing the copy alone would leave the link as it was.
        QList<MyCondition> kept = s.regulation->getConditionList();
        kept.removeLast();
        s.regulation->setConditionList(kept);
        // The order matters: the scene must go before its atmosphere, because an atmosphere that
        // holds scenes is refused. Each entry is a node type and the address of its object.
        const QList<QPair<int, void *>> deletions{
            {5, memo},     {13, scene},  {14, group},    {22, zone},
            {15, variable}, {16, clock}, {21, periodic}, {17, s.pushLink},
            {18, s.regulation}, {26, s.spareRelay}};
        for (const auto &deletion : deletions) {
            // The output tree is asked first and the input tree is taken otherwise, so the list
            // need not say where a node stands. If neither has it, the check below prints the
            // type.
            MyTreeWidget *tree = out->findItemByNodeType(deletion.first, deletion.second) ? out : in;
            QTreeWidgetItem *item = tree->findItemByNodeType(deletion.first, deletion.second);
            QVERIFY2(item, qPrintable(QString::number(deletion.first)));
            // Made anew for each deletion, so that each one is checked against indexes that match
            // the installation just before it.
            MyOifManagerTestAccess::makeIndexes(*oif);
            QVERIFY2(window.deleteTreeItem(tree, item), qPrintable(QString::number(deletion.first)));
            VERIFY_NO_DANGLING_REFERENCES(*oif);
            VERIFY_INDEXES_KEPT(*oif);
        }
        QVERIFY(!oif->getMemoList().contains(memo) && !oif->getZoneList().contains(zone));
        // a group a regulation link acts on stays, as one a link acts on
        QMemoObj *heated = oif->addMemo(QMemoObj::MemoMixed);
        heated->setName("Heating");
        // This is the only use of the new group, so the refusal can come from nothing but the
        // regulation link.
        s.otherSensor->addRegulationLink(new QRegulationLink(oif, s.otherSensor, heated));
        window.drawTrees();
        dialogs.shown.clear();
        QVERIFY(!window.deleteTreeItem(out, out->findItemByNodeType(5, heated)));
        QCOMPARE(dialogs.shown, QStringList{"Delete Impossible|Heating is used in links!\nPlease delete link first"});
        QVERIFY(oif->getMemoList().contains(heated));
        // "Remove" on a free DMX channel
        openMenu(window, out, out->findItemByNodeType(4, channel), "Remove");
        // The channel may have been the only one, so an empty module passes as well. `channel` is
        // only compared, not read.
        QVERIFY(f.dmx->getIoCount() == 0 || f.dmx->getIo(f.dmx->getIoCount() - 1) != channel);
        VERIFY_NO_DANGLING_REFERENCES(*oif);
    }

    // Every tree command that makes, deletes or rebuilds objects, each on
    // the site where links, conditions, regulation links and layouts name
    // everything, with a following group that a link outputs to, a
    // condition tests and the layouts show: afterwards nothing names what
    // went, also once the trees are drawn again. A command that would free
    // something still named refuses or lets go of the references first.
    void everyTreeCommandLeavesNoDanglingReference_data()
    {
        QTest::addColumn<int>("command");
        for (int i = 0; i < int(treeCommands().size()); ++i)
            QTest::newRow(treeCommands().at(i).name) << i;
    }
    // Adds a following group and its uses to the site, checks that the references are sound, runs
    // one command and checks twice more. Whether the command went through or refused is not asked:
    // in both cases no reference may point at something gone.
    void everyTreeCommandLeavesNoDanglingReference()
    {
        QFETCH(int, command);
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        ReferenceSite s(oif);
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        CommandSite site{window, s};
        // the hall's first key drives the lamp, its LED follows it
        auto *hall = QBaseModule::make<QZev04Module>(0x3C000001, QVersionNumber(1));
        oif->addModule(hall);
        QVERIFY(TreeFixture::link(window, hall->getInputIo(0), s.lamp));
        // One key that drives the lamp gives one follower, so exactly one group is expected; the
        // next line relies on it being the last in the list.
        QCOMPARE(oif->createFollowers(), 1);
        site.followers = oif->getMemoList().last();
        QCOMPARE(int(site.followers->getMemoType()), int(QMemoObj::MemoFollower));
        // A second key gets a link to the group itself. Together with the condition and the two
        // layouts below, the group is then named from four places besides its follower.
        QBaseLink *toFollowers = oif->CreateNewLinkItem(hall->getInputIo(1), site.followers);
        QVERIFY(toFollowers && hall->getInputIo(1)->addLink(toFollowers, false));
        s.pushLink->addCondition(MyCondition(site.followers));
        oif->getHouseLayout().addObject(site.followers, s.room->getId());
        s.screen->getHouseLayout()->addObject(site.followers, 0);
        window.addDmxSlave(w.f.dmx);
        window.drawTrees();
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        const TreeCommand &c = treeCommands().at(command);
        c.run(site);
        VERIFY_NO_DANGLING_REFERENCES(*oif);
        // Drawing makes the nodes again from the installation, and the second check shows that
        // this brings no lost object back.
        window.drawTrees();
        VERIFY_NO_DANGLING_REFERENCES(*oif);
        // The runner is set through a static function and may come from the command just run, so
        // it is reset for the rows that follow.
        ObjectEditors::setDialogRunner(nullptr);
    }

private:
    // What a row of useRows may work with. The references must outlive the row's lambdas, as
    // several of them reach the installation or the fixture through this object long after make
    // has returned.
    struct UseSite {
        MainWindow &window;
        TreeFixture &f;
        MyOifManager &oif;
        QTempIo *sensor = nullptr;
        // Makes a new link at each call, so a row that needs the link more than once has to keep
        // the result.
        QBaseLink *pushLink() const { return TreeFixture::link(window, f.button(), f.relayOutput(0)); }
        // The fixture holds the GSM module by its base type, and adding an input needs the derived
        // one.
        QGsmInput *smsInput() const { return MyOifChanges::addSmsInput(dynamic_cast<QGsmModule *>(f.gsm), QStringLiteral("GATE")); }
    };
    // One use of an object, as the test needs it: which node to delete, the box expected, and
    // three functions to ask about the use, to end it and to ask whether the object still exists.
    // All three must be set, since calling an empty std::function throws.
    struct Use {
        int nodeType = 0;
        void *object = nullptr;
        QString message;
        // Set to false for objects whose refusal opens no search tab: the scenes and the
        // atmosphere that holds them.
        bool search = true;
        std::function<bool()> stillUsed;
        std::function<void()> release;
        // Looks for the object by address in its owner's list, so it can still be called after the
        // object has been deleted.
        std::function<bool()> present;
    };
    struct UseRow {
        const char *name;
        std::function<Use(UseSite &)> make;
    };
    // A GSM input held by something else: refused as any other IO, with its
    // search tab; once released it leaves its module.
    static Use smsUse(UseSite &c, QGsmInput *input, std::function<bool()> stillUsed, std::function<void()> release);
    static QString usedInLinks(const QString &name) { return name + QStringLiteral(" is used in links!\nPlease delete link first"); }
    // An IO kept by something other than a link: the box names it.
    static QString usedBy(const QString &name, const QString &holder)
    {
        return name + QStringLiteral(" is used by:\n") + holder + QStringLiteral("\nPlease delete these uses first");
    }
    // Takes the use by value, swaps its message and returns it. Rows for an SMS input held by
    // something other than a link can thus start from smsUse and change only the text.
    static Use namingUser(Use use, const QString &name, const QString &holder)
    {
        use.message = usedBy(name, holder);
        return use;
    }
    static QString testedBy(const QString &name, const QString &link)
    {
        return name + QStringLiteral(" is tested by a condition of:\n") + link +
               QStringLiteral("\nPlease delete the condition first");
    }
    // A condition on the link that tests `object`, and its release.
    static Use tested(QBaseLink *link, const MyCondition &condition, int nodeType, void *object, const QString &name,
                      bool search)
    {
        link->addCondition(condition);
        // Taken after the condition was added, so it is the index of that one: 0 for a link that
        // had none before.
        const int at = link->getNumberOfCondition() - 1;
        Use use;
        use.nodeType = nodeType;
        use.object = object;
        use.message = testedBy(name, link->getDescription(false, false));
        use.search = search;
        // Counts exactly one condition, which fits only a link that had none when it was passed
        // in. The rows give it freshly made links.
        use.stillUsed = [link] { return link->getNumberOfCondition() == 1; };
        use.release = [link, at] { link->removeConditionAt(at); };
        return use;
    }
    // The table is built at the first call and then kept, so the name pointers and indexes taken
    // by the data function stay valid when the test body asks again.
    static const std::vector<UseRow> &useRows()
    {
        static const std::vector<UseRow> rows{
            {"group tested by a push button's link", [](UseSite &c) {
                 QMemoObj *memo = c.oif.addMemo(QMemoObj::MemoMixed);
                 memo->setName(QStringLiteral("Hall"));
                 Use use = tested(c.pushLink(), MyCondition(memo), 5, memo, memo->getName(), true);
                 use.present = [&c, memo] { return c.oif.getMemoList().contains(memo); };
                 return use;
             }},
            {"group tested by a clock's link", [](UseSite &c) {
                 QMemoObj *memo = c.oif.addMemo(QMemoObj::MemoMixed);
                 memo->setName(QStringLiteral("Night"));
                 auto *clock = new QHorlObj(5);
                 c.oif.appendClock(clock);
                 QBaseLink *link = c.oif.CreateNewLinkItem(clock, c.f.relayOutput(0));
                 clock->addLink(link, false);
                 Use use = tested(link, MyCondition(memo), 5, memo, memo->getName(), true);
                 use.present = [&c, memo] { return c.oif.getMemoList().contains(memo); };
                 return use;
             }},
            {"group tested by a regulation link", [](UseSite &c) {
                 QMemoObj *memo = c.oif.addMemo(QMemoObj::MemoMixed);
                 memo->setName(QStringLiteral("Heated"));
                 // A regulation link has a condition list of its own, so this row fills in the use
                 // by hand instead of going through `tested`, and ends it by setting an empty
                 // list.
                 auto *regulation = new QRegulationLink(&c.oif, c.sensor, c.f.relayOutput(0));
                 c.sensor->addRegulationLink(regulation);
                 regulation->addCondition(MyCondition(memo));
                 Use use;
                 use.nodeType = 5;
                 use.object = memo;
                 use.message = testedBy(memo->getName(), regulation->getDescription(false, false));
                 use.stillUsed = [regulation] { return regulation->getConditionList().size() == 1; };
                 use.release = [regulation] { regulation->setConditionList({}); };
                 use.present = [&c, memo] { return c.oif.getMemoList().contains(memo); };
                 return use;
             }},
            {"scene tested by a push button's link", [](UseSite &c) {
                 auto *group = new QAmbGroupObj;
                 group->setName(QStringLiteral("Evening"));
                 c.oif.appendAmbGroup(group);
                 QAmbScene *scene = group->addNewScene();
                 scene->setName(QStringLiteral("Dinner"));
                 Use use = tested(c.pushLink(), MyCondition(scene), 13, scene, scene->getName(), false);
                 use.present = [group, scene] { return group->getSceneList().contains(scene); };
                 return use;
             }},
            {"following group tested by a link, from its follower", [](UseSite &c) {
                 auto *group = new QMemoObj(QMemoObj::MemoFollower);
                 group->setName(QStringLiteral("Lamp followers"));
                 group->addIo(c.f.relayOutput(2));
                 c.oif.appendMemo(group);
                 QBaseIo *followed = c.f.relayOutput(1);
                 followed->setFollowedMemo(group);
                 // The node deleted is that of the followed output, type 26, while the box names
                 // the group: deleting the follower would take the group along, and the condition
                 // tests the group.
                 Use use = tested(c.pushLink(), MyCondition(group), 26, followed, group->getName(), true);
                 use.present = [&c, group] { return c.oif.getMemoList().contains(group); };
                 return use;
             }},
            {"group driven by a link", [](UseSite &c) {
                 QMemoObj *memo = c.oif.addMemo(QMemoObj::MemoMixed);
                 memo->setName(QStringLiteral("Porch"));
                 QBaseLink *link = c.oif.CreateNewLinkItem(c.f.button(), memo);
                 c.f.button()->addLink(link, false);
                 Use use;
                 use.nodeType = 5;
                 use.object = memo;
                 use.message = usedInLinks(memo->getName());
                 use.stillUsed = [&c] { return c.f.button()->getNumberOfLink() == 1; };
                 use.release = [&c, link] { c.f.button()->deleteLink(link); };
                 use.present = [&c, memo] { return c.oif.getMemoList().contains(memo); };
                 return use;
             }},
            {"zone driven by a link", [](UseSite &c) {
                 QZoneObj *zone = c.oif.addZone();
                 zone->setName(QStringLiteral("Living"));
                 QBaseLink *link = c.oif.CreateNewLinkItem(c.f.button(), zone);
                 c.f.button()->addLink(link, false);
                 Use use;
                 use.nodeType = 22;
                 use.object = zone;
                 use.message = usedInLinks(zone->getName());
                 use.stillUsed = [&c] { return c.f.button()->getNumberOfLink() == 1; };
                 use.release = [&c, link] { c.f.button()->deleteLink(link); };
                 use.present = [&c, zone] { return c.oif.getZoneList().contains(zone); };
                 return use;
             }},
            {"variable tested by a link", [](UseSite &c) {
                 auto *variable = QBaseIo::make<QVarObj>();
                 variable->setName(QStringLiteral("Away"));
                 c.oif.appendVariable(variable);
                 QBaseLink *link = c.pushLink();
                 link->addCondition(MyCondition(variable));
                 Use use;
                 use.nodeType = 15;
                 use.object = variable;
                 // A tested variable is reported with the same words as one driven by a link, and
                 // under its name with status rather than its plain name.
                 use.message = usedInLinks(variable->getNameAndStatus(false));
                 use.stillUsed = [link] { return link->getNumberOfCondition() == 1; };
                 use.release = [link] { link->removeConditionAt(0); };
                 use.present = [&c, variable] { return c.oif.getVariableList().contains(variable); };
                 return use;
             }},
            {"DMX channel tested by a link", [](UseSite &c) {
                 c.window.addDmxSlave(c.f.dmx);
                 QBaseIo *channel = c.f.dmx->getIo(c.f.dmx->getIoCount() - 1);
                 channel->setName(QStringLiteral("Stage"));
                 QBaseLink *link = c.pushLink();
                 link->addCondition(MyCondition(channel));
                 Use use;
                 use.nodeType = 4;
                 use.object = channel;
                 use.message = usedInLinks(channel->getName());
                 use.stillUsed = [link] { return link->getNumberOfCondition() == 1; };
                 use.release = [link] { link->removeConditionAt(0); };
                 // A module has no list to ask here, so its outputs are walked by index and
                 // compared by address.
                 use.present = [&c, channel] {
                     for (int i = 0; i < c.f.dmx->getIoCount(); ++i)
                         if (c.f.dmx->getIo(i) == channel)
                             return true;
                     return false;
                 };
                 return use;
             }},
            {"DMX channel in an atmosphere", [](UseSite &c) {
                 c.window.addDmxSlave(c.f.dmx);
                 QBaseIo *channel = c.f.dmx->getIo(c.f.dmx->getIoCount() - 1);
                 channel->setName(QStringLiteral("Spot"));
                 auto *group = new QAmbGroupObj;
                 c.oif.appendAmbGroup(group);
                 group->addIo(channel);
                 Use use;
                 use.nodeType = 4;
                 use.object = channel;
                 // The atmosphere gets no name, so the box shows an empty pair of quotes after the
                 // kind of holder.
                 use.message = usedBy(channel->getName(), QStringLiteral("scene group \"\""));
                 use.stillUsed = [group] { return group->getNumberOfIo() == 1; };
                 use.release = [group, channel] { group->removeIoOccurrences(channel); };
                 // Always true, as the test asks for a channel only after the refusal; once
                 // accepted, the channel is still in its module and the question is left out.
                 use.present = [] { return true; };
                 return use;
             }},
            {"notification driven by a link", [](UseSite &c) {
                 MyCloudNotificationObj *notification = c.oif.addCloudNotification();
                 QBaseLink *link = c.oif.CreateNewLinkItem(c.f.button(), notification);
                 c.f.button()->addLink(link, false);
                 Use use;
                 use.nodeType = 33;
                 use.object = notification;
                 use.message = usedInLinks(notification->getName());
                 use.stillUsed = [&c] { return c.f.button()->getNumberOfLink() == 1; };
                 use.release = [&c, link] { c.f.button()->deleteLink(link); };
                 use.present = [&c, notification] { return c.oif.getCloudNotificationList().contains(notification); };
                 return use;
             }},
            {"clock with a link", [](UseSite &c) {
                 auto *clock = new QHorlObj(5);
                 clock->setName(QStringLiteral("Sunrise"));
                 c.oif.appendClock(clock);
                 QBaseLink *link = c.oif.CreateNewLinkItem(clock, c.f.relayOutput(0));
                 clock->addLink(link, false);
                 Use use;
                 use.nodeType = 16;
                 use.object = clock;
                 use.message = usedInLinks(clock->getName());
                 // The clock is held by a link of its own, of which it is the input. The release
                 // therefore deletes the link on the clock and not on a button.
                 use.stillUsed = [clock] { return clock->getNumberOfLink() == 1; };
                 use.release = [clock, link] { clock->deleteLink(link); };
                 use.present = [&c, clock] { return c.oif.getHorlObjList().contains(clock); };
                 return use;
             }},
            {"periodic event with a link", [](UseSite &c) {
                 auto *periodic = new QPeriodicObj;
                 periodic->setName(QStringLiteral("Every hour"));
                 c.oif.appendPeriodic(periodic);
                 QBaseLink *link = c.oif.CreateNewLinkItem(periodic, c.f.relayOutput(0));
                 periodic->addLink(link, false);
                 Use use;
                 use.nodeType = 21;
                 use.object = periodic;
                 use.message = usedInLinks(periodic->getName());
                 use.stillUsed = [periodic] { return periodic->getNumberOfLink() == 1; };
                 use.release = [periodic, link] { periodic->deleteLink(link); };
                 use.present = [&c, periodic] { return c.oif.getPeriodicList().contains(periodic); };
                 return use;
             }},
            {"SMS input with its link", [](UseSite &c) {
                 QGsmInput *input = c.smsInput();
                 QBaseLink *link = TreeFixture::link(c.window, input, c.f.relayOutput(0));
                 return smsUse(c, input, [input] { return input->getNumberOfLink() == 1; },
                               [input, link] { input->deleteLink(link); });
             }},
            {"SMS input tested by a link", [](UseSite &c) {
                 QGsmInput *input = c.smsInput();
                 QBaseLink *link = c.pushLink();
                 link->addCondition(MyCondition(input));
                 return smsUse(c, input, [link] { return link->getNumberOfCondition() == 1; },
                               [link] { link->removeConditionAt(0); });
             }},
            {"SMS input in a group", [](UseSite &c) {
                 QGsmInput *input = c.smsInput();
                 QMemoObj *memo = c.oif.addMemo(QMemoObj::MemoMixed);
                 memo->addIo(input);
                 return namingUser(smsUse(c, input, [memo, input] { return memo->getIoList().contains(input); },
                                          [memo, input] { memo->removeIo(input); }),
                                   input->getName(), QStringLiteral("memo \"\""));
             }},
            {"SMS input in an atmosphere", [](UseSite &c) {
                 QGsmInput *input = c.smsInput();
                 auto *group = new QAmbGroupObj;
                 c.oif.appendAmbGroup(group);
                 group->addIo(input);
                 return namingUser(smsUse(c, input, [group] { return group->getNumberOfIo() == 1; },
                                          [group, input] { group->removeIoOccurrences(input); }),
                                   input->getName(), QStringLiteral("scene group \"\""));
             }},
            {"SMS input an output follows", [](UseSite &c) {
                 QGsmInput *input = c.smsInput();
                 QBaseIo *follower = c.f.relayOutput(1);
                 // Here the output is the holder: it names the input as the one it follows. The
                 // box must therefore describe the output, by its module, index and name.
                 follower->setFollowedIo(input);
                 return namingUser(
                     smsUse(c, input, [follower, input] { return follower->getFollowedObject().getIo() == input; },
                            [follower] { follower->clearFollowedObject(); }),
                     input->getName(), follower->getParentModule()->getModuleDescription(false, false)
                                           + QStringLiteral(" IO 1 \"") + follower->getName() + QLatin1Char('"'));
             }},
            {"SMS input on an LCD tile", [](UseSite &c) {
                 QGsmInput *input = c.smsInput();
                 auto *lcd = TreeFixture::make(&c.oif, QBaseModuleDefs::TypeOhoviz01, 0x6A05, QVersionNumber(2, 0));
                 auto *tile = dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex));
                 tile->setHovizOutType(QHovizOutIo::OutAnyIo7);
                 // The tile refers to the input directly, without a link, so the release is to set
                 // that reference to null.
                 tile->setLinkedIo(input);
                 return namingUser(smsUse(c, input, [tile, input] { return tile->getLinkedIo() == input; },
                                          [tile] { tile->setLinkedIo(nullptr); }),
                                   input->getName(),
                                   lcd->getModuleDescription(false, false) + QStringLiteral(" IO 7 \"") + tile->getName()
                                       + QLatin1Char('"'));
             }},
            {"atmosphere holding scenes", [](UseSite &c) {
                 auto *group = new QAmbGroupObj;
                 group->setName(QStringLiteral("Evening"));
                 c.oif.appendAmbGroup(group);
                 // The names are given in the order in which the box must list them, one to a
                 // line.
                 for (const char *name : {"Dinner", "Film"})
                     group->addNewScene()->setName(QString::fromLatin1(name));
                 Use use;
                 use.nodeType = 14;
                 use.object = group;
                 use.message = QStringLiteral("Evening holds scenes:\nDinner\nFilm\nPlease delete the scenes first");
                 use.search = false;
                 use.stillUsed = [group] { return group->getNumberOfScene() == 2; };
                 // Deletes the first scene until none is left. The list is fetched again in each
                 // round, so the loop does not work on one that has changed under it.
                 use.release = [group] {
                     while (group->getNumberOfScene() > 0)
                         group->deleteScene(group->getSceneList().first());
                 };
                 use.present = [&c, group] { return c.oif.getAmbGroupList().contains(group); };
                 return use;
             }},
        };
        return rows;
    }
    // What a tree command works with, plus helpers that find a node and act on it. The helpers are
    // void because the checks inside them return from the helper alone; a failure there still
    // marks the test as failed.
    struct CommandSite {
        MainWindow &window;
        ReferenceSite &s;
        QMemoObj *followers = nullptr;
        MyTreeWidget *in() const { return window.form()->inputTree; }
        MyTreeWidget *out() const { return window.form()->outputTree; }
        // the node of `object` in whichever tree shows it
        QPair<MyTreeWidget *, QTreeWidgetItem *> node(int type, const void *object) const
        {
            for (MyTreeWidget *tree : {out(), in()})
                if (QTreeWidgetItem *item = tree->findItemByNodeType(type, object))
                    return {tree, item};
            return {nullptr, nullptr};
        }
        // The list of texts that comes back proves that the menu offered the entry. Without this
        // check, a renamed entry would do nothing and the row would pass without having tested
        // anything.
        void menu(int type, const void *object, const char *entry) const
        {
            const auto n = node(type, object);
            QVERIFY2(n.second, entry);
            const QStringList texts = openMenu(window, n.first, n.second, QString::fromLatin1(entry));
            QVERIFY2(texts.contains(QString::fromLatin1(entry)), qPrintable(texts.join(", ")));
        }
        // Title 41 is looked for in the output tree and any other in the input tree.
        void titleMenu(int title, const char *entry) const
        {
            MyTreeWidget *tree = title == 41 ? out() : in();
            const QStringList texts = openMenu(window, tree, window.titleItem(tree, title), QString::fromLatin1(entry));
            QVERIFY2(texts.contains(QString::fromLatin1(entry)), qPrintable(texts.join(", ")));
        }
        // The result is left unread on purpose of the table: a command may be refused on this
        // site, where nearly everything is in use, and only the references are judged afterwards.
        void del(int type, const void *object) const
        {
            const auto n = node(type, object);
            QVERIFY2(n.second, qPrintable(QString::number(type)));
            window.deleteTreeItem(n.first, n.second);
        }
    };
    // The name becomes the row's name in the test report, and `run` is given a site that has
    // already been filled and drawn.
    struct TreeCommand {
        const char *name;
        std::function<void(CommandSite &)> run;
    };
    static const std::vector<TreeCommand> &treeCommands()
    {
        static const std::vector<TreeCommand> commands{
            {"create following group", [](CommandSite &c) { c.titleMenu(35, "Create following group"); }},
            {"delete following group", [](CommandSite &c) { c.titleMenu(35, "Delete following group"); }},
            {"delete the follower of a group a link uses", [](CommandSite &c) { c.del(26, c.s.lamp); }},
            {"delete an IO follower", [](CommandSite &c) { c.del(26, c.s.spareRelay); }},
            {"delete a following group", [](CommandSite &c) {
                 // The node type is chosen at run time, 5 if the group is found under it and 6
                 // otherwise, and the same choice is made again for the conversion in the next
                 // row.
                 c.del(c.node(5, c.followers).second ? 5 : 6, c.followers);
             }},
            {"convert a following group to a mixed group", [](CommandSite &c) {
                 c.menu(c.node(5, c.followers).second ? 5 : 6, c.followers, "Convert to Mixed group");
             }},
            {"delete a group", [](CommandSite &c) { c.del(5, c.s.memo); }},
            {"delete a scene", [](CommandSite &c) { c.menu(13, c.s.scene, "Delete scene"); }},
            {"delete an atmosphere", [](CommandSite &c) { c.del(14, c.s.group); }},
            {"delete a variable", [](CommandSite &c) { c.menu(15, c.s.variable, "Delete"); }},
            {"delete a zone", [](CommandSite &c) { c.menu(22, c.s.zone, "Delete"); }},
            {"delete a notification", [](CommandSite &c) { c.menu(33, c.s.notification, "Delete"); }},
            {"delete a clock", [](CommandSite &c) { c.del(16, c.s.clock); }},
            {"delete a periodic event", [](CommandSite &c) { c.del(21, c.s.periodic); }},
            {"delete a link", [](CommandSite &c) { c.del(17, c.s.pushLink); }},
            {"delete a regulation link", [](CommandSite &c) { c.del(18, c.s.regulation); }},
            {"remove a DMX channel", [](CommandSite &c) {
                 // The site carries no TreeFixture, so the DMX module is found by its serial
                 // number, which works out as 0x34000501. Its last channel is the one the test
                 // added.
                 QBaseModule *dmx = c.window.installation()->getModuleBySerial((52u << 24) | 0x501);
                 QVERIFY(dmx && dmx->getIoCount() > 0);
                 c.menu(4, dmx->getIo(dmx->getIoCount() - 1), "Remove");
             }},
            {"rebuild the house", [](CommandSite &c) {
                 // The entry opens an editor, so a runner that answers with OK has to be in place
                 // before the menu is opened; otherwise the dialog would wait for a user.
                 ObjectEditors::setDialogRunner(answerEditor(nullptr, QDialogButtonBox::Ok));
                 // No item is passed: the menu is opened on the room tree itself and not on one of
                 // its nodes.
                 QStringList texts = openMenu(c.window, c.window.form()->roomTree, nullptr, "Add a floor/room");
                 QVERIFY2(texts.contains("Add a floor/room"), qPrintable(texts.join(", ")));
             }},
        };
        return commands;
    }
};

// Builds the use of an SMS input from the row's two functions and supplies the rest. The message
// is the one for links; rows with another kind of holder replace it through namingUser.
TestTreeDelete::Use TestTreeDelete::smsUse(UseSite &c, QGsmInput *input, std::function<bool()> stillUsed,
                                           std::function<void()> release)
{
    auto *gsm = dynamic_cast<QGsmModule *>(c.f.gsm);
    Use use;
    use.nodeType = 9;
    use.object = input;
    use.message = usedInLinks(input->getName());
    use.stillUsed = std::move(stillUsed);
    use.release = std::move(release);
    // Captures the module and the input by pointer value, so it does not depend on the site. The
    // input is compared by address and never read, as it may have been deleted when this is
    // called.
    use.present = [gsm, input] {
        for (int i = 0; i < gsm->getGsmInputCount(); ++i)
            if (gsm->getGsmInput(i) == input)
                return true;
        return false;
    };
    return use;
}

// Provides a main that creates the QApplication widgets need and runs the private slots. The moc
// output is included after it because the class with Q_OBJECT is declared in this source and not
// in a header.
QTEST_MAIN(TestTreeDelete)
#include "tst_treedelete.moc"
