/*
 * Exercises the station and group tree models, their nodes, the group name delegate and the save
 * back to MyGlobalData. Most tests build a fresh set of stations and groups in MyGlobalData, then
 * construct models from the manager that owns that data. Edits, drags and removals change only the
 * nodes of a model until saveToGlobalData() is called, so checks read either the nodes or the
 * stored data, depending on which side is under test. Drops go through the same pair of calls a
 * view makes: mimeData() on the source model, then canDropMimeData() or dropMimeData() on the
 * group model.
 */
#include <QtTest>

#include <QLineEdit>
#include <QMimeData>

#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mystationgroupsmodel.h"
#include "mystationgroupsmodeldelegate.h"
#include "mystationmimedata.h"
#include "mystationmodelnode.h"
#include "mystationstationsmodel.h"

namespace {

// Three stations and one group of all three, in that order.
struct Stations {
    // The models receive a pointer to this manager, so each test declares its Stations first;
    // locals are destroyed in reverse order and the manager then outlives the models.
    MyOifManager oif;
    // Ids handed out by MyGlobalData, not row numbers. Rows in the models follow insertion order:
    // Classic 0, News 1, Jazz 2.
    int classic, news, jazz, group;
    Stations()
    {
        MyGlobalData *g = oif.getGlobalData();
        classic = g->addStation(QStringLiteral("Classic"), 101.5);
        news = g->addStation(QStringLiteral("News"), 87.6);
        jazz = g->addStation(QStringLiteral("Jazz"), 99.95);
        group = g->addStationGroup(QStringLiteral("Morning"));
        for (int id : {classic, news, jazz})
            g->addStationToGroup(group, id);
    }
    MyGlobalData *global() { return oif.getGlobalData(); }
};

// Lists the direct children only, so it gives station names for a group node and group names for
// the root.
QStringList names(const MyStationModelNode *parent)
{
    QStringList list;
    for (const MyStationModelNode *n : parent->getChildren())
        list << n->getName();
    return list;
}

// Reads the stored groups rather than a model's nodes, which shows whether a save has happened.
// The loop relies on the lookup returning false past the end: with two groups, indexes 0 and 1
// succeed and 2 stops it.
QStringList storedGroupNames(MyGlobalData *g)
{
    QStringList list;
    sStationGroup group;
    for (int i = 0; g->getStationGroupByIndex(group, i); ++i)
        list << group.name;
    return list;
}

} // namespace

// Qt Test runs every private slot as a test of its own, except that a slot ending in _data
// supplies the rows for the slot it is named after.
class TestMyStationModels : public QObject
{
    Q_OBJECT
private slots:
    void displayTexts();
    void moveChildKeepsOrNudges_data();
    void moveChildKeepsOrNudges();
    void dropsFromTheStationList();
    void dropsInsideAGroup();
    void newGroupNamesAndDelegate();
    void groupsSaveUpdatesRemovesThenAdds();
    void stationsSaveAndLookups();
};

void TestMyStationModels::displayTexts()
{
    // Two decimals are always printed, so 101.5 becomes 101.50.
    QCOMPARE(MyStationModelNodeStation("Classic", 101.5, 0).getDisplayText(), QStringLiteral("Classic (101.50MHz)"));
    QCOMPARE(MyStationModelNodeStation("News", 87.6, 0).getDisplayText(), QStringLiteral("News (87.60MHz)"));
    Stations s;
    MyStationStationsModel stations(&s.oif);
    QCOMPARE(stations.rowCount(), 3);
    QCOMPARE(stations.data(stations.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Classic (101.50MHz)"));
    MyStationGroupsModel groups(&s.oif);
    const QModelIndex group = groups.index(0, 0);
    QCOMPARE(groups.data(group, Qt::DisplayRole).toString(), QStringLiteral("Morning"));
    QCOMPARE(groups.rowCount(group), 3);
    const QModelIndex second = groups.index(1, 0, group);
    QCOMPARE(groups.parent(second), group);
    QVERIFY(!groups.parent(group).isValid());
    // A group can be renamed in place but not dragged; its stations can be dragged.
    QVERIFY(groups.flags(group) & Qt::ItemIsEditable);
    QVERIFY(!(groups.flags(group) & Qt::ItemIsDragEnabled));
    QVERIFY(groups.flags(second) & Qt::ItemIsDragEnabled);
}

// The target is a gap counted before the move: gap n lies in front of child n. Moving a from 0 to
// gap 2 puts it in front of c, giving b, a, c.
void TestMyStationModels::moveChildKeepsOrNudges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("first below the second") << 0 << 2 << QStringList{"b", "a", "c"};
    QTest::newRow("third above the first") << 2 << 0 << QStringList{"c", "a", "b"};
    QTest::newRow("onto itself") << 1 << 1 << QStringList{"a", "b", "c"};
    // Gaps 1 and 2 both touch b, at index 1, so neither changes the order.
    QTest::newRow("just below itself") << 1 << 2 << QStringList{"a", "b", "c"};
    // Targets outside the list, here -1 and 4 for three children, must leave the order as it was
    // instead of failing.
    QTest::newRow("up from the first") << 0 << -1 << QStringList{"a", "b", "c"};
    QTest::newRow("down from the last") << 2 << 4 << QStringList{"a", "b", "c"};
}

void TestMyStationModels::moveChildKeepsOrNudges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    MyStationModelNodeGroup group("g", 1);
    int id = 1;
    for (const char *n : {"a", "b", "c"})
        group.appendChild(new MyStationModelNodeStation(n, 100, id++));
    // a drop brings a new node for the same station: the old one is kept aside
    auto *moved = new MyStationModelNodeStation(group.getChildren().at(from)->getName(), 100, from + 1);
    group.moveChild(to, moved);
    QCOMPARE(names(&group), order);
    QCOMPARE(moved->getParent(), &group);
    // The replaced node is set aside even in the rows where the order stays the same, so the new
    // node takes over every time.
    QCOMPARE(group.getRemovedChildren().size(), 1);
}

void TestMyStationModels::dropsFromTheStationList()
{
    Stations s;
    const int other = s.global()->addStationGroup(QStringLiteral("Evening"));
    s.global()->addStationToGroup(other, s.news);
    s.global()->addStationToGroup(other, s.jazz);
    MyStationStationsModel stations(&s.oif);
    MyStationGroupsModel groups(&s.oif);
    const QModelIndex morning = groups.index(0, 0);
    const QModelIndex evening = groups.index(1, 0);
    // The caller owns the returned mime data, hence the scoped pointer.
    QScopedPointer<QMimeData> classic(stations.mimeData({stations.index(0, 0)}));
    QVERIFY(classic);
    QCOMPARE(classic->formats(), QStringList{"text/plain"});
    // already in the morning group
    QVERIFY(!groups.canDropMimeData(classic.data(), Qt::CopyAction, -1, -1, morning));
    // on empty space, on a station, as a move
    QVERIFY(!groups.canDropMimeData(classic.data(), Qt::CopyAction, -1, -1, QModelIndex()));
    // Classic is not in the evening group yet, so these refusals come from the target or the
    // action and not from the duplicate rule.
    QVERIFY(!groups.canDropMimeData(classic.data(), Qt::CopyAction, -1, -1, groups.index(0, 0, evening)));
    QVERIFY(!groups.canDropMimeData(classic.data(), Qt::MoveAction, -1, -1, evening));
    // a drag from outside the program carries no station
    QMimeData outside;
    // This has the same text/plain format as a real drag, so matching text alone must not be
    // enough to identify a station.
    outside.setText(QStringLiteral("Classic"));
    QVERIFY(!groups.canDropMimeData(&outside, Qt::CopyAction, -1, -1, evening));
    QVERIFY(!groups.dropMimeData(&outside, Qt::CopyAction, -1, -1, evening));

    // Row 1 is the gap between News and Jazz, so Classic lands there.
    QVERIFY(groups.canDropMimeData(classic.data(), Qt::CopyAction, 1, 0, evening));
    QVERIFY(groups.dropMimeData(classic.data(), Qt::CopyAction, 1, 0, evening));
    QCOMPARE(names(groups.nodeOf(evening)), (QStringList{"News", "Classic", "Jazz"}));
    // The drop above was never saved, so a new model loads the evening group as News, Jazz again
    // and can take Classic once more. Row -1 means dropped on the group itself, which appends.
    MyStationGroupsModel fresh(&s.oif);
    QScopedPointer<QMimeData> again(stations.mimeData({stations.index(0, 0)}));
    QVERIFY(fresh.dropMimeData(again.data(), Qt::CopyAction, -1, -1, fresh.index(1, 0)));
    QCOMPARE(names(fresh.nodeOf(fresh.index(1, 0))), (QStringList{"News", "Jazz", "Classic"}));
}

void TestMyStationModels::dropsInsideAGroup()
{
    Stations s;
    const int other = s.global()->addStationGroup(QStringLiteral("Evening"));
    s.global()->addStationToGroup(other, s.news);
    MyStationGroupsModel groups(&s.oif);
    const QModelIndex morning = groups.index(0, 0);
    const QModelIndex evening = groups.index(1, 0);
    QScopedPointer<QMimeData> first(groups.mimeData({groups.index(0, 0, morning)}));
    QVERIFY(first);
    // Groups cannot be dragged, so there is no mime data for one.
    QVERIFY(!groups.mimeData({morning}));
    // not onto another group, nor onto its own group's item
    QVERIFY(!groups.canDropMimeData(first.data(), Qt::CopyAction, 0, 0, evening));
    QVERIFY(!groups.canDropMimeData(first.data(), Qt::CopyAction, -1, -1, morning));
    // Within its own group a station may be dropped although it is already there. Row 2 is the gap
    // before Jazz, counted with Classic still at row 0.
    QVERIFY(groups.dropMimeData(first.data(), Qt::CopyAction, 2, 0, morning));
    QCOMPARE(names(groups.nodeOf(morning)), (QStringList{"News", "Classic", "Jazz"}));
}

void TestMyStationModels::newGroupNamesAndDelegate()
{
    Stations s;
    s.global()->addStationGroup(QStringLiteral("B"));
    s.global()->addStationGroup(QStringLiteral("C"));
    MyStationGroupsModel groups(&s.oif);
    groups.addNewStationGroup();
    QCOMPARE(groups.data(groups.index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("Station group 4"));
    // The number in a new name is the current group count plus one, not a unique counter. Removing
    // Morning leaves three groups, so the next one is again number 4 and two groups share that
    // name.
    groups.root()->removeChild(groups.nodeOf(groups.index(0, 0)));
    groups.addNewStationGroup();
    QCOMPARE(groups.data(groups.index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("Station group 4"));

    MyStationGroupsModelDelegate delegate;
    // Declared before the editors so that it is destroyed after them; a parent widget deletes its
    // remaining children, which would clash with the scoped pointers.
    QWidget parent;
    const QModelIndex group = groups.index(0, 0);
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), group));
    auto *edit = qobject_cast<QLineEdit *>(editor.data());
    QVERIFY(edit);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Group name"));
    delegate.setEditorData(edit, group);
    QCOMPARE(edit->text(), QStringLiteral("B"));
    edit->clear();
    // An empty text is accepted and becomes the group's name.
    delegate.setModelData(edit, &groups, group);
    QCOMPARE(groups.nodeOf(group)->getName(), QString());
    const QModelIndex station = groups.index(0, 0, groups.index(2, 0));
    QScopedPointer<QWidget> plain(delegate.createEditor(&parent, QStyleOptionViewItem(), station));
    QVERIFY(!qobject_cast<QLineEdit *>(plain.data()));
}

void TestMyStationModels::groupsSaveUpdatesRemovesThenAdds()
{
    Stations s;
    const int b = s.global()->addStationGroup(QStringLiteral("B"));
    {
        // Goes out of scope without a save, so neither the added nor the removed group reaches the
        // stored data.
        MyStationGroupsModel cancelled(&s.oif);
        cancelled.addNewStationGroup();
        cancelled.root()->removeChild(cancelled.nodeOf(cancelled.index(0, 0)));
    }
    QCOMPARE(storedGroupNames(s.global()), (QStringList{"Morning", "B"}));

    MyStationGroupsModel groups(&s.oif);
    groups.root()->removeChild(groups.nodeOf(groups.index(0, 0)));
    // With Morning removed, B has moved up to row 0.
    groups.nodeOf(groups.index(0, 0))->setName(QStringLiteral("Bee"));
    groups.addNewStationGroup();
    MyStationModelNode *c = groups.nodeOf(groups.index(1, 0));
    c->setName(QStringLiteral("C"));
    c->appendChild(new MyStationModelNodeStation("Jazz", 99.95, s.jazz));
    c->appendChild(new MyStationModelNodeStation("Classic", 101.5, s.classic));
    groups.saveToGlobalData();
    QCOMPARE(storedGroupNames(s.global()), (QStringList{"Bee", "C"}));
    sStationGroup stored;
    // Found under its old id, so the renamed group was updated in place and not stored as a new
    // one.
    QVERIFY(s.global()->getStationGroupById(stored, b));
    QCOMPARE(stored.name, QStringLiteral("Bee"));
    QVERIFY(s.global()->getStationGroupByIndex(stored, 1));
    // Jazz was appended before Classic, and the save keeps that order rather than the order of the
    // station list.
    QCOMPARE(stored.stations, (QList<int>{s.jazz, s.classic}));
}

void TestMyStationModels::stationsSaveAndLookups()
{
    Stations s;
    MyStationStationsModel stations(&s.oif);
    QVERIFY(stations.hasStationName(QStringLiteral("News")));
    QVERIFY(!stations.hasStationName(QStringLiteral("news")));
    stations.addStation(QStringLiteral("Close"), 101.50000001, 0);
    QVERIFY(stations.hasStationFrequency(101.5));
    QVERIFY(!stations.hasStationFrequency(101.51));
    stations.getStationNodes().at(1)->setFrequency(88.0);
    // Each removal shifts the rows below it. Classic, News, Jazz, Close becomes News, Jazz, Close,
    // which puts Close at row 2 for the next call.
    stations.removeStation(0);          // stored: removed on save
    stations.removeStation(2);          // added since: leaves no trace
    stations.removeStation(7);          // no such row
    stations.addStation(QStringLiteral("Rock"), 95.2, 0);
    stations.saveToGlobalData();
    MyStationClass station;
    QVERIFY(!s.global()->getStationById(station, s.classic));
    QVERIFY(s.global()->getStationById(station, s.news));
    QCOMPARE(station.getFrequency(), 88.0);
    // News, Jazz and Rock remain.
    QCOMPARE(s.global()->getNumberOfItem(MyGlobalData::TableStation), 3);
    QVERIFY(stations.getStationNodes().last()->hasId());
    // The first save gave Rock an id, so saving again must not add it a second time.
    stations.saveToGlobalData();
    QCOMPARE(s.global()->getNumberOfItem(MyGlobalData::TableStation), 3);
    QVERIFY(s.global()->getStationByIndex(station, 2));
    QCOMPARE(station.getName(), QStringLiteral("Rock"));
}

// Supplies main() with the application object that the widgets in the delegate test need. The moc
// include follows because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMyStationModels)
#include "tst_mystationmodels.moc"
