/*
 * Builds a small installation in memory, opens a search form on one of its objects and compares
 * the resulting tree with an expected outline. Site supplies the modules, inputs and outputs,
 * outline() turns the top level of the tree into strings, and emptyTail() supplies the part of the
 * expectation that covers groups without results. The table-driven test runs one setup per row,
 * while the others look at icons, the root's text, clicks, unsupported nodes and repeated
 * searches. The form searches as soon as it is constructed, so links, groups and rooms have to be
 * in place before that. Each test makes its own Site, and nothing is carried from one to the next.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/mysearchform.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

// A relay module (outputs), a push-button module (inputs) and a module with
// a temperature sensor.
struct Site {
    MyOifManager oif;
    // These pointers start null and are filled in only when all three modules were created, which
    // is what lets ready() detect a failed setup.
    QBaseModule *relays = nullptr;
    QBaseModule *buttons = nullptr;
    QBaseModule *thermo = nullptr;
    QBaseIo *relay = nullptr;
    QBaseIo *spare = nullptr;
    QBaseIo *push = nullptr;
    QBaseIo *sensor = nullptr;

    // The order of creation matters: the modules are fetched back by position, so the output
    // module must come first, the buttons second and the sensor module third. value() yields null
    // for a position past the end of the list, where an index operator would assert.
    Site()
    {
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x1001, QVersionNumber(2, 0), 0);
        relays = oif.getModuleList().value(0);
        buttons = oif.getModuleList().value(1);
        thermo = oif.getModuleList().value(2);
        if (relays && buttons && thermo) {
            relay = relays->getOutputIo(0);
            spare = relays->getOutputIo(1);
            push = buttons->getInputIo(0);
            sensor = thermo->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
        }
    }
    // Checking the four IOs covers the modules too, since the constructor leaves every IO null as
    // soon as one module is missing. Each test has to check this before it uses a pointer of the
    // Site.
    bool ready() const { return relay && spare && push && sensor; }
    // Creating the link in the manager isn't enough: it must also be attached to its input. The
    // "input" may itself be an output, as in the on-change row, which calls link(s.relay,
    // s.spare).
    QBaseLink *link(QBaseIo *input, QBaseIo *output)
    {
        QBaseLink *l = oif.CreateNewLinkItem(input, output);
        input->addLink(l, false);
        return l;
    }
};

// The top level of a result tree, one entry per item: the title text, then
// ":" and the node types of its rows when it has results, or "-" when it
// shows only "No matches found" (then collapsed).
QStringList outline(const MySearchForm &form)
{
    // The tree is found by its object name, so renaming the widget in the form leaves this pointer
    // null and breaks every test that uses outline().
    auto *tree = form.findChild<MyTreeWidget *>(QStringLiteral("treeWidget"));
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *title = tree->topLevelItem(i);
        QStringList rows;
        bool empty = false;
        for (int k = 0; k < title->childCount(); ++k) {
            QNodeData *node = MyTreeWidget::nodeData(title->child(k));
            // Node type 0 marks the "No matches found" row and is not listed as a result. A row
            // without a node is listed as -1, so it shows up as a mismatch instead of being
            // skipped.
            if (node && node->getNodeType() == 0)
                empty = true;
            else
                rows << QString::number(node ? node->getNodeType() : -1);
        }
        // An empty group must hold exactly one row and be collapsed. Otherwise the entry gets a
        // suffix no expectation contains, so the comparison fails and names the group. A group
        // with two link rows gives "Links:17,17", an empty one "Links-".
        if (empty && (title->childCount() != 1 || title->isExpanded()))
            lines << title->text(0) + QStringLiteral("?broken");
        else
            lines << title->text(0) + (empty ? QStringLiteral("-") : QLatin1Char(':') + rows.join(QLatin1Char(',')));
    }
    return lines;
}

// The empty groups at the end of every tree, minus those named.
QStringList emptyTail(const QStringList &withResults)
{
    // The titles are listed in the order the form shows its empty groups. "Slave sensor" is left
    // out because the form is expected to show that group only when it has results.
    QStringList tail;
    for (const char *title : {"Clocks", "Periodic events", "Links", "Regulation Links", "Groups for followers",
                              "Groups", "Temperature zones", "Followers", "On-change events", "Condition",
                              "Atmospheres"}) {
        if (!withResults.contains(QLatin1String(title)))
            tail << QLatin1String(title) + QStringLiteral("-");
    }
    return tail;
}

using Setup = std::function<QNodeData *(Site &)>;

} // namespace
// QTest stores column values in a QVariant, which needs this declaration for a std::function. It
// stands outside the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Setup)

// Where the uses of each kind of object land, and the order of the groups.
class TestMySearchForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void usesLandInTheirGroups_data();
    void usesLandInTheirGroups();
    void unusedObjectShowsGreyEmptyGroups();
    void emptyGroupsLogNoRefreshWarning();
    void rootNamesTheRoom();
    void titlesHaveTheirIcons();
    void clicksEmitTheRowNode();
    void unsupportedAndObjectlessNodes();
    void searchWithoutClearAdds();
};

// Each row holds a function, not a finished object, because the node must point into the Site that
// the test creates later. The expected groups run in the reverse of emptyTail()'s order: "Periodic
// events" comes before "Clocks" here, but after it when both are empty.
void TestMySearchForm::usesLandInTheirGroups_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("groups"); // groups with results, top down

    QTest::newRow("output driven by a push") << Setup([](Site &s) {
        s.link(s.push, s.relay);
        return new QNodeData(s.relay);
    }) << QStringList{"Links:17"};
    QTest::newRow("clock link only under Clocks, periodic only under Periodic events") << Setup([](Site &s) {
        auto *clock = new QHorlObj(5);
        s.oif.appendClock(clock);
        clock->addLink(s.oif.CreateNewLinkItem(clock, s.relay), false);
        auto *periodic = new QPeriodicObj;
        s.oif.appendPeriodic(periodic);
        periodic->addLink(s.oif.CreateNewLinkItem(periodic, s.relay), false);
        return new QNodeData(s.relay);
    }) << QStringList{"Periodic events:17", "Clocks:17"};
    // The same output sits in two memos of different kinds. Their rows differ in node type, 5 for
    // the mixed group and 6 for the follower group, so a memo under the wrong title would be
    // noticed.
    QTest::newRow("groups, follower groups and atmospheres") << Setup([](Site &s) {
        s.oif.addMemo(QMemoObj::MemoMixed)->addIo(s.relay);
        s.oif.addMemo(QMemoObj::MemoFollower)->addIo(s.relay);
        auto *group = new QAmbGroupObj;
        group->addIo(s.relay);
        s.oif.appendAmbGroup(group);
        return new QNodeData(s.relay);
    }) << QStringList{"Atmospheres:14", "Groups:5", "Groups for followers:6"};
    // The first link drives the spare output and merely names the relay in its conditions, twice,
    // so it must give one row under "Condition" and none under "Links". The second link drives the
    // relay and accounts for the "Links" row.
    QTest::newRow("a link found twice is one row per group") << Setup([](Site &s) {
        QBaseLink *l = s.link(s.push, s.spare);
        l->addCondition(MyCondition(s.relay));
        l->addCondition(MyCondition(s.relay));
        s.link(s.buttons->getInputIo(1), s.relay);
        return new QNodeData(s.relay);
    }) << QStringList{"Condition:17", "Links:17"};
    QTest::newRow("input with links is an input node under Links") << Setup([](Site &s) {
        s.link(s.push, s.relay);
        return new QNodeData(s.push);
    }) << QStringList{"Links:3"};
    // The relay takes the input side of the link here, so the use is reported as node type 28 and
    // not as an ordinary link of type 17.
    QTest::newRow("output with links of its own is an on-change event") << Setup([](Site &s) {
        s.link(s.relay, s.spare);
        return new QNodeData(s.relay);
    }) << QStringList{"On-change events:28"};
    QTest::newRow("sensor in a zone") << Setup([](Site &s) {
        s.oif.addZone()->addTempIo(s.sensor);
        return new QNodeData(s.sensor);
    }) << QStringList{"Temperature zones:22"};
    QTest::newRow("sensor that another sensor has as its slave") << Setup([](Site &s) {
        s.oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x1002, QVersionNumber(2, 0), 0);
        auto *master = dynamic_cast<QTempIo *>(
            s.oif.getModuleList().last()->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
        // A null node makes the test fail at its QVERIFY. The cast is needed because both return
        // statements of the lambda must deduce the same type.
        if (!master)
            return static_cast<QNodeData *>(nullptr);
        master->addSlave(MyTempSlaveItem(dynamic_cast<QTempIo *>(s.sensor), true, true, true));
        return new QNodeData(s.sensor);
    }) << QStringList{"Slave sensor:19"};
    // The memo contains two outputs of the searched module, so it is met twice during the search
    // but must be listed once.
    QTest::newRow("module: its IOs in order, an object once per group") << Setup([](Site &s) {
        QMemoObj *memo = s.oif.addMemo(QMemoObj::MemoMixed);
        memo->addIo(s.relay);
        memo->addIo(s.spare);
        s.link(s.push, s.spare);
        return new QNodeData(s.relays);
    }) << QStringList{"Groups:5", "Links:17"};
    QTest::newRow("module without uses") << Setup([](Site &s) {
        return new QNodeData(s.relays);
    }) << QStringList{};
    QTest::newRow("scene") << Setup([](Site &s) {
        auto *group = new QAmbGroupObj;
        s.oif.appendAmbGroup(group);
        QAmbScene *scene = group->addNewScene();
        s.push->addLink(s.oif.CreateNewLinkItem(s.push, scene), false);
        return new QNodeData(scene);
    }) << QStringList{"Links:17"};
    QTest::newRow("variable") << Setup([](Site &s) {
        auto *variable = QBaseIo::make<QVarObj>();
        s.oif.appendVariable(variable);
        s.push->addLink(s.oif.CreateNewLinkItem(s.push, variable), false);
        return new QNodeData(variable);
    }) << QStringList{"Links:17"};
    QTest::newRow("group driven by a push and followed by an output") << Setup([](Site &s) {
        QMemoObj *memo = s.oif.addMemo(QMemoObj::MemoMixed);
        s.push->addLink(s.oif.CreateNewLinkItem(s.push, memo), false);
        s.spare->setFollowedObject(MyAbstractObject(memo));
        return new QNodeData(memo);
    }) << QStringList{"Followers:26", "Links:17"};
}

void TestMySearchForm::usesLandInTheirGroups()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, groups);
    // Declared ahead of the node and the form, so it is destroyed after them: both refer to
    // objects of this installation.
    Site site;
    QVERIFY(site.ready());
    QScopedPointer<QNodeData> node(setup(site));
    QVERIFY(node);
    MySearchForm form(nullptr, node.data(), &site.oif, Qt::WindowFlags());
    QVERIFY(form.isSearchSupported());
    QStringList titles;
    // Keeps the part before the colon, for example "Links" out of "Links:17", so that emptyTail()
    // leaves out the groups that have results.
    for (const QString &g : groups)
        titles << g.section(QLatin1Char(':'), 0, 0);
    // The tree starts with the root, whose single row is the searched object itself. For a relay
    // the first entry is "House:19", followed by the groups with results and then the empty ones.
    const QStringList expected = QStringList{QStringLiteral("House:") + QString::number(node->getNodeType())} + groups
                                 + emptyTail(titles);
    QCOMPARE(outline(form), expected);
}

// The empty groups' rows are nothing a tree redraws: no warning for them,
// however often an edit of the installation searches again.
void TestMySearchForm::emptyGroupsLogNoRefreshWarning()
{
    Site site;
    QVERIFY(site.ready());
    QNodeData node(site.spare);
    // The capture starts before the form exists, so messages from the search made during
    // construction are recorded as well.
    LogCapture log;
    MySearchForm form(nullptr, &node, &site.oif, Qt::WindowFlags());
    // A null node repeats the search for the node the form already holds, and true clears the
    // earlier results first.
    form.performSearch(nullptr, true);
    QCOMPARE(outline(form), QStringList{"House:19"} + emptyTail({}));
    QVERIFY2(!log.contains("This node is not supposed to be refreshed"), qPrintable(log.messages().join('\n')));
}

void TestMySearchForm::unusedObjectShowsGreyEmptyGroups()
{
    Site site;
    QVERIFY(site.ready());
    QNodeData node(site.spare);
    MySearchForm form(nullptr, &node, &site.oif, Qt::WindowFlags());
    QCOMPARE(outline(form), QStringList{"House:19"} + emptyTail({}));
    auto *tree = form.findChild<MyTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree->isHeaderHidden());
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QVERIFY(root->isExpanded());
    QCOMPARE(root->child(0)->text(0), node.getNodeText(false, false));
    QTreeWidgetItem *none = tree->topLevelItem(1)->child(0);
    QCOMPARE(none->text(0), QStringLiteral("No matches found"));
    // The grey is taken from the disabled text colour of the default palette, so the check follows
    // the style in use and not a fixed colour.
    QCOMPARE(none->foreground(0).color(), QPalette().color(QPalette::Disabled, QPalette::WindowText));
    // Not a copy of the caller's node: the form keeps its own.
    QVERIFY(form.getSearchedNode() != &node);
    QVERIFY(*form.getSearchedNode() == node);
}

// Each group title is drawn with the icon its kind has in the trees; the
// slave sensors with the temperature sensors' one.
void TestMySearchForm::titlesHaveTheirIcons()
{
    Site site;
    QVERIFY(site.ready());
    site.oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x1002, QVersionNumber(2, 0), 0);
    auto *master = dynamic_cast<QTempIo *>(site.oif.getModuleList().last()->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    QVERIFY(master);
    master->addSlave(MyTempSlaveItem(dynamic_cast<QTempIo *>(site.sensor), true, true, true));
    QNodeData node(site.sensor);
    MySearchForm form(nullptr, &node, &site.oif, Qt::WindowFlags());
    const QHash<QString, QString> icons = {
        {"Groups", ":/Icons/MemoOffIco"},
        {"Groups for followers", ":/Icons/FollowerIco"},
        {"Temperature zones", ":/Icons/ZoneIcoMenu"},
        {"Atmospheres", ":/Icons/AmbIco"},
        {"Condition", ":/Icons/ConditionIco"},
        {"Clocks", ":/Icons/HorlIco"},
        {"Periodic events", ":/Icons/PeriodicIco"},
        {"Links", ":/Icons/OutputIco"},
        {"Regulation Links", ":/Icons/TempSensorTitleIco"},
        {"Followers", ":/Icons/FollowerIco"},
        {"On-change events", ":/Icons/OnChangeIco"},
        {"Slave sensor", ":/Icons/TempSensorTitleIco"},
        {"House", ":/Icons/MaisonIco"},
    };
    auto *tree = form.findChild<MyTreeWidget *>(QStringLiteral("treeWidget"));
    // The root, the "Slave sensor" group and the 11 groups of emptyTail() make 13. A changed count
    // means the icon table above needs the same change.
    QCOMPARE(tree->topLevelItemCount(), 13);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *title = tree->topLevelItem(i);
        QVERIFY2(icons.contains(title->text(0)), qPrintable(title->text(0)));
        // QIcon has no equality operator. Equal cache keys mean that both icons share their data,
        // which holds if iconOfPath() hands out the same icon for the same path.
        QVERIFY2(title->icon(0).cacheKey() == MyTreeWidget::iconOfPath(icons.value(title->text(0))).cacheKey(),
                 qPrintable(title->text(0)));
    }
}

void TestMySearchForm::rootNamesTheRoom()
{
    Site site;
    QVERIFY(site.ready());
    MyRoomObject *floor = site.oif.getHouseLayout().addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = site.oif.getHouseLayout().addnewRoom(QStringLiteral("Kitchen"), floor->getId());
    site.relay->setRoom(kitchen);
    // A module's root names the room of its last IO searched: none here.
    QNodeData ioNode(site.relay);
    MySearchForm io(nullptr, &ioNode, &site.oif, Qt::WindowFlags());
    QCOMPARE(io.rootItem()->text(0), QStringLiteral("Kitchen"));
    QNodeData moduleNode(site.relays);
    MySearchForm module(nullptr, &moduleNode, &site.oif, Qt::WindowFlags());
    // Only the relay was given a room, so the expected text is worked out from the module's last
    // IO instead of being written down as a fixed name.
    const QBaseIo *last = site.relays->getIo(site.relays->getIoCount() - 1);
    QCOMPARE(module.rootItem()->text(0), last->getRoom() ? last->getRoom()->getName() : QStringLiteral("House"));
}

void TestMySearchForm::clicksEmitTheRowNode()
{
    Site site;
    QVERIFY(site.ready());
    site.link(site.push, site.relay);
    QNodeData node(site.relay);
    MySearchForm form(nullptr, &node, &site.oif, Qt::WindowFlags());
    auto *tree = form.findChild<MyTreeWidget *>(QStringLiteral("treeWidget"));
    QSignalSpy spy(&form, &MySearchForm::selectedLink);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QTreeWidgetItem *links = tree->topLevelItem(1);
    // With "Links" holding the only result, index 2 is the first of the empty groups, and its
    // child is the "No matches found" row.
    QTreeWidgetItem *none = tree->topLevelItem(2)->child(0);

    // Group titles and a null item must be ignored. The rows below them emit their node whichever
    // column is clicked, the "No matches found" row included.
    emit tree->itemClicked(root, 0);
    emit tree->itemClicked(links, 0);
    emit tree->itemClicked(nullptr, 0);
    QCOMPARE(spy.count(), 0);
    emit tree->itemClicked(root->child(0), 1);
    emit tree->itemClicked(links->child(0), 0);
    emit tree->itemClicked(none, 0);
    QCOMPARE(spy.count(), 3);
    auto nodeAt = [&spy](int i) { return spy.at(i).at(0).value<QNodeData *>(); };
    QCOMPARE(nodeAt(0)->object(), static_cast<void *>(site.relay));
    QCOMPARE(nodeAt(1)->getNodeType(), 17);
    QCOMPARE(nodeAt(1)->object(), static_cast<void *>(site.push->getLink(0)));
    QCOMPARE(nodeAt(2)->getNodeType(), 0);
}

void TestMySearchForm::unsupportedAndObjectlessNodes()
{
    Site site;
    QVERIFY(site.ready());
    LogCapture log;
    QNodeData title(1, QNodeData::ExtraUInt8);
    MySearchForm unsupported(nullptr, &title, &site.oif, Qt::WindowFlags());
    QVERIFY(!unsupported.isSearchSupported());
    QVERIFY(!unsupported.rootItem());
    QVERIFY(log.containsPart("Node Error: Not Handled"));

    // The kind is searchable but the node holds no module: no result, still
    // supported, nothing drawn and nothing logged.
    QNodeData empty(2, static_cast<QBaseModule *>(nullptr), QNodeData::ExtraNone);
    MySearchForm objectless(nullptr, &empty, &site.oif, Qt::WindowFlags());
    QVERIFY(objectless.isSearchSupported());
    QVERIFY(!objectless.rootItem());
    QVERIFY(!objectless.performSearch(nullptr, true));

    // A later unsupported search leaves the shown results as they were.
    QNodeData relay(site.relay);
    MySearchForm shown(nullptr, &relay, &site.oif, Qt::WindowFlags());
    const QStringList before = outline(shown);
    // Although clearing is requested, the node type is rejected before the tree is touched, so the
    // outline must stay the same.
    QVERIFY(!shown.performSearch(&title, true));
    QVERIFY(!shown.isSearchSupported());
    QCOMPARE(outline(shown), before);
}

void TestMySearchForm::searchWithoutClearAdds()
{
    Site site;
    QVERIFY(site.ready());
    site.link(site.push, site.relay);
    site.link(site.buttons->getInputIo(1), site.spare);
    QNodeData relay(site.relay);
    QNodeData spare(site.spare);
    MySearchForm form(nullptr, &relay, &site.oif, Qt::WindowFlags());
    QVERIFY(form.performSearch(&spare, false));
    // Entry 0 is the root, so entry 1 is the first group with results. One link belongs to each of
    // the two searches; the cleared search that follows goes back to a single row.
    QCOMPARE(outline(form).value(1), QStringLiteral("Links:17,17"));
    QVERIFY(form.performSearch(nullptr, true));
    QCOMPARE(outline(form).value(1), QStringLiteral("Links:17"));
}

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable must be
    // set before that. With it the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestMySearchForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mysearchform.moc"
