// Following groups made and removed from the input tree's menu, and the
// touch screens' layouts cleaned when objects are deleted from the trees.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qokvo02module.h"
#include "ModuleObj/qzev04module.h"
#include "globalclass/myhouselayout.h"
#include "logcapture.h"
#include "myreferencecheck.h"

namespace {

constexpr int kFollowersTitle = 35;
constexpr int kFollowerGroupsTitle = 41;
constexpr int kMarkerRole = Qt::UserRole + 50;

// The texts under a title, children indented, to compare a partial update
// with a full build.
QStringList subtree(const QTreeWidgetItem *item, const QString &indent = QString())
{
    QStringList out;
    for (int i = 0; item && i < item->childCount(); ++i) {
        out << indent + item->child(i)->text(0);
        out += subtree(item->child(i), indent + "  ");
    }
    return out;
}

QList<QMemoObj *> followerMemos(const MyOifManager *oif)
{
    QList<QMemoObj *> found;
    for (QMemoObj *memo : oif->getMemoList())
        if (memo->getMemoType() == QMemoObj::MemoFollower)
            found << memo;
    return found;
}

// A push-button module whose first key drives the fixture's first relay
// output; its LEDs can follow what the keys drive.
QZev04Module *addHallDrivingRelay(MainWindow &window, const TreeFixture &f)
{
    auto *hall = QBaseModule::make<QZev04Module>(0x3C000001, QVersionNumber(1));
    window.installation()->addModule(hall);
    TreeFixture::link(window, hall->getInputIo(0), f.relayOutput());
    return hall;
}

} // namespace

class TestTreeFollowers : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    // "Create following group" replaces the groups for followers by new
    // ones, "Delete following group" removes them; the installation is
    // modified whenever the model changed, also when the old groups went and
    // no new one could be made. Only the two follower titles are redrawn:
    // an unrelated item keeps its marker, and what they show equals a full
    // build.
    void followingGroupsFromTheMenu()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        QZev04Module *hall = addHallDrivingRelay(window, f);
        QBaseIo *relay = f.relayOutput();
        relay->setName("Hall light");
        QBaseLink *link = hall->getInputIo(0)->getLink(0);
        QVERIFY(link);
        oif->setModified(false);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *unrelated = out->findItemByNodeType(4, f.relayOutput(1));
        QVERIFY(unrelated);
        unrelated->setData(0, kMarkerRole, true);
        auto followersTitle = [&] { return window.titleItem(in, kFollowersTitle); };
        auto groupsTitle = [&] { return window.titleItem(out, kFollowerGroupsTitle); };

        openMenu(window, in, followersTitle(), "Create following group");
        QCOMPARE(followerMemos(oif).size(), 1);
        QMemoObj *memo = followerMemos(oif).first();
        QCOMPARE(memo->getName(), QString("Hall light Followers"));
        QVERIFY(window.isModified());
        QCOMPARE(followersTitle()->childCount(), 1);
        QVERIFY(in->findItemByNodeType(26, relay));
        QVERIFY(out->findItemByNodeType(6, memo) || out->findItemByNodeType(5, memo));
        QCOMPARE(groupsTitle()->childCount(), 1);
        QCOMPARE(groupsTitle()->child(0)->childCount(), 1);
        QVERIFY(window.isTitleExpanded(kFollowersTitle) && window.isTitleExpanded(kFollowerGroupsTitle));
        QVERIFY(followersTitle()->isExpanded() && groupsTitle()->isExpanded());
        QCOMPARE(out->findItemByNodeType(4, f.relayOutput(1)), unrelated);
        QVERIFY(unrelated->data(0, kMarkerRole).toBool());
        const QStringList followers = subtree(followersTitle());
        const QStringList groups = subtree(groupsTitle());
        window.drawTrees();
        QCOMPARE(subtree(followersTitle()), followers);
        QCOMPARE(subtree(groupsTitle()), groups);
        unrelated = out->findItemByNodeType(4, f.relayOutput(1));
        unrelated->setData(0, kMarkerRole, true);

        // The key no longer drives the relay: the old group goes, none is
        // made, and that is a change to save.
        hall->getInputIo(0)->deleteLink(link);
        window.rebuildLinkNodes(hall->getInputIo(0));
        oif->setModified(false);
        openMenu(window, in, followersTitle(), "Create following group");
        QVERIFY(followerMemos(oif).isEmpty());
        QVERIFY(window.isModified());
        QCOMPARE(followersTitle()->childCount(), 0);
        QCOMPARE(groupsTitle()->childCount(), 0);
        QVERIFY(!relay->isFollower());

        // Made again, then removed from the menu; removing nothing changes
        // nothing.
        QVERIFY(TreeFixture::link(window, hall->getInputIo(0), relay));
        window.rebuildLinkNodes(hall->getInputIo(0));
        openMenu(window, in, followersTitle(), "Create following group");
        QCOMPARE(followerMemos(oif).size(), 1);
        oif->setModified(false);
        openMenu(window, in, followersTitle(), "Delete following group");
        QVERIFY(followerMemos(oif).isEmpty());
        QVERIFY(!relay->isFollower());
        QVERIFY(window.isModified());
        QCOMPARE(followersTitle()->childCount(), 0);
        QCOMPARE(groupsTitle()->childCount(), 0);
        oif->setModified(false);
        openMenu(window, in, followersTitle(), "Delete following group");
        QVERIFY(!window.isModified());
        QVERIFY(unrelated->data(0, kMarkerRole).toBool());
    }

    // Deleting a follower node takes its group along, in the model and in
    // the output tree.
    void deletingAFollowerNode()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        addHallDrivingRelay(window, f);
        QBaseIo *relay = f.relayOutput();
        QVERIFY(oif->createFollowers() == 1);
        oif->setModified(false);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        MyTreeWidget *out = window.form()->outputTree;
        QVERIFY(window.deleteTreeItem(in, in->findItemByNodeType(26, relay)));
        QVERIFY(followerMemos(oif).isEmpty());
        QVERIFY(!relay->isFollower());
        QCOMPARE(window.titleItem(out, kFollowerGroupsTitle)->childCount(), 0);
        QVERIFY(!in->findItemByNodeType(26, relay));
        QVERIFY(window.isModified());
    }

    // A link of another key outputs to the following group: making the
    // groups again, deleting them and deleting the follower node all leave
    // the group the link names in place, and the follower node's Delete
    // says why.
    void followingGroupNamedByALinkStays()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        addHallDrivingRelay(window, f);
        QBaseIo *relay = f.relayOutput();
        relay->setName("Hall light");
        QCOMPARE(oif->createFollowers(), 1);
        QMemoObj *memo = followerMemos(oif).first();
        auto *desk = QBaseModule::make<QZev04Module>(0x3C000002, QVersionNumber(1));
        oif->addModule(desk);
        QBaseIo *key = desk->getInputIo(0);
        QBaseLink *toGroup = oif->CreateNewLinkItem(key, memo);
        QVERIFY(toGroup);
        key->addLink(toGroup, false);
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        const auto check = [&] {
            QVERIFY(followerMemos(oif).contains(memo));
            QVERIFY(relay->isFollower());
            QCOMPARE(toGroup->getOutputMemo(), memo);
            const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(*oif).run();
            QVERIFY2(found.isEmpty(), qPrintable(MyReferenceCheck::describe(found)));
        };
        for (const char *entry : {"Create following group", "Delete following group"}) {
            openMenu(window, in, window.titleItem(in, kFollowersTitle), entry);
            check();
        }
        QTreeWidgetItem *follower = in->findItemByNodeType(26, relay);
        QVERIFY(follower);
        dialogs.shown.clear();
        QVERIFY(!window.deleteTreeItem(in, follower));
        QCOMPARE(dialogs.shown,
                 QStringList{"Delete Impossible|Hall light Followers is used in links!\nPlease delete link first"});
        check();
    }

    // An object deleted from the trees leaves the layouts of a touch screen
    // that has its own layouts.
    void deletingCleansTheTouchScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("group") << "group";
        QTest::newRow("scene") << "scene";
        QTest::newRow("variable") << "variable";
        QTest::newRow("zone") << "zone";
        QTest::newRow("zone from its menu") << "zone menu";
        QTest::newRow("zone on the sensor page") << "zone sensor page";
        QTest::newRow("clock on the clock page") << "clock";
        QTest::newRow("DMX channel") << "dmx";
    }
    // Whatever is taken off the screen is named with the screen that lost it.
    void deletingCleansTheTouchScreen()
    {
        QFETCH(QString, kind);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        auto *screen = QBaseModule::make<QOkvo02Module>((50u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
        screen->setUseDefaultLayout(false);
        oif->addModule(screen);
        MyHouseLayout *layout = screen->getHouseLayout();
        std::function<bool()> shown;
        int nodeType = 0;
        const void *object = nullptr;
        QStringList told;
        const auto tell = [&](const char *title, const QString &name) {
            told << QStringLiteral("%1|%2 was also taken off the layout of:\n%3")
                        .arg(QLatin1String(title), name, screen->getModuleDescription(false, false));
        };
        if (kind == "group") {
            QMemoObj *memo = oif->addMemo(QMemoObj::EnumMemoType(0));
            layout->addObject(memo, 0);
            tell("Group deleted", memo->getName());
            shown = [=] { return layout->findObject(memo) != nullptr; };
            nodeType = 5;
            object = memo;
        } else if (kind == "scene") {
            auto *group = new QAmbGroupObj;
            oif->appendAmbGroup(group);
            QAmbScene *scene = group->addNewScene();
            layout->addObject(scene, 0);
            tell("Scene deleted", scene->getName());
            shown = [=] { return layout->findObject(scene) != nullptr; };
            nodeType = 13;
            object = scene;
        } else if (kind == "variable") {
            auto *variable = QBaseIo::make<QVarObj>();
            oif->appendVariable(variable);
            layout->addObject(variable, 0);
            tell("Variable deleted", variable->getNameAndStatus(false));
            shown = [=] { return layout->findObject(variable) != nullptr; };
            nodeType = 15;
            object = variable;
        } else if (kind == "zone sensor page") {
            QZoneObj *zone = oif->addZone();
            screen->setSensorLayout({new MyAbstractObject(zone)});
            tell("Zone deleted", zone->getName());
            shown = [=] { return !screen->getSensorLayout().isEmpty(); };
            nodeType = 22;
            object = zone;
        } else if (kind.startsWith("zone")) {
            QZoneObj *zone = oif->addZone();
            layout->addObject(zone, 0);
            tell("Zone deleted", zone->getName());
            shown = [=] { return layout->findObject(zone) != nullptr; };
            nodeType = 22;
            object = zone;
        } else if (kind == "clock") {
            auto *clock = new QHorlObj(5);
            clock->setName(QStringLiteral("Sunrise"));
            oif->appendClock(clock);
            screen->setClockLayout({clock});
            tell("Clock deleted", clock->getName());
            shown = [=] { return !screen->getClockLayout().isEmpty(); };
            nodeType = 16;
            object = clock;
        } else {
            window.addDmxSlave(f.dmx);
            QBaseIo *channel = f.dmx->getIo(0);
            tell("Output deleted", channel->getName());
            layout->addObject(channel, 0);
            shown = [=] { return layout->findObject(channel) != nullptr; };
            nodeType = 4;
            object = channel;
        }
        window.drawTrees();
        QVERIFY(shown());
        MyTreeWidget *out = window.form()->outputTree;
        if (kind == "clock")
            out = window.form()->inputTree;   // clocks are inputs of links
        QTreeWidgetItem *item = out->findItemByNodeType(nodeType, object);
        QVERIFY(item);
        if (kind == "dmx") {
            // Delete alone leaves the channel in its module: it stays shown.
            out->setCurrentItem(item);
            QTest::keyClick(out, Qt::Key_Delete);
            QVERIFY(shown());
            item = out->findItemByNodeType(nodeType, object);
            QVERIFY(item);
        }
        if (kind == "zone menu")
            openMenu(window, out, item, "Delete");
        else if (kind == "dmx")
            openMenu(window, out, item, "Remove");
        else
            QVERIFY(window.deleteTreeItem(out, item));
        QVERIFY(!shown());
        QVERIFY(!out->findItemByNodeType(nodeType, object));
        QCOMPARE(dialogs.shown, told);
    }
};

QTEST_MAIN(TestTreeFollowers)
#include "tst_treefollowers.moc"
