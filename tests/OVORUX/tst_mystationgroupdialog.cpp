/*
 * Exercises the station group dialog through its tree view, its context menus and the Delete key.
 * Groups are the top rows and their stations the child rows. The tests check which actions a row
 * offers, which deletions are refused and where the current row goes afterwards. The dialog works
 * on its own copy of the groups: closing it without OK leaves the installation's groups and its
 * modified flag alone, and OK writes them and sets the flag. Site supplies the starting data, and
 * Prompts collects the warnings in place of message boxes.
 */
#include <QtTest>

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVersionNumber>

#include "IoObj/qsoundio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mystationgroupdialog.h"
#include "paramformprompts.h"

#include "referencesite.h"

namespace {

// Receives the warnings for as long as it lives and takes itself out again on destruction, so that
// no pointer to a dead object stays installed. It must exist before the step that is expected to
// warn.
class Prompts : public ParamFormPrompts
{
public:
    Prompts() { install(this); }
    ~Prompts() override { install(nullptr); }
    QStringList shown;
    void warning(QWidget *, const QString &, const QString &text) override { shown << text; }
};

// Two stations, the group "Full" of both and the empty group "Empty", and
// an amplifier whose second output plays "Full".
struct Site {
    MyOifManager oif;
    int full = 0, empty = 0;
    Site()
    {
        MyGlobalData *g = oif.getGlobalData();
        const int a = g->addStation(QStringLiteral("A"), 90.1);
        const int b = g->addStation(QStringLiteral("B"), 95.5);
        // The order of creation fixes the rows the tests use: "Full" is row 0 and "Empty" row 1.
        full = g->addStationGroup(QStringLiteral("Full"));
        g->addStationToGroup(full, a);
        g->addStationToGroup(full, b);
        empty = g->addStationGroup(QStringLiteral("Empty"));
        oif.CreateModuleItem(QBaseModuleDefs::TypeOvorux01, 5, QVersionNumber(1), 0);
        // Building the installation counts as a change; clearing the flag here means that a later
        // true comes from the dialog.
        oif.setModified(false);
    }
    QSoundIo *output(int i)
    {
        // The amplifier is the only module created, so it is the first in the list; the cast
        // relies on that.
        return static_cast<QSoundIo *>(oif.getModuleList().first()->getIo(i));
    }
    QStringList storedGroups()
    {
        QStringList list;
        sStationGroup group;
        // The index runs until the lookup fails. Each entry reads name:count, so the starting list
        // is "Full:2" and "Empty:0".
        for (int i = 0; oif.getGlobalData()->getStationGroupByIndex(group, i); ++i)
            list << QStringLiteral("%1:%2").arg(group.name).arg(group.stations.size());
        return list;
    }
};

QTreeView *groupsView(QDialog &d)
{
    return d.findChild<QTreeView *>(QStringLiteral("treeViewGroups"));
}

QStringList actionTexts(QMenu *menu)
{
    QStringList list;
    // No menu gives an empty list, so a row without a menu can be compared like the others.
    if (!menu)
        return list;
    for (QAction *a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

// The menu of an entry of the groups view, its `choice` triggered.
QStringList runMenu(MyStationGroupDialog &d, const QModelIndex &index, const QString &choice = QString())
{
    QTreeView *view = groupsView(d);
    // Rows under a collapsed group have no visible rectangle, so the tree is opened before the
    // position is taken.
    view->expandAll();
    QScopedPointer<QMenu> menu(d.contextMenuAt(view->visualRect(index).center()));
    // The texts are read before the action runs, so they describe the menu as it was offered.
    const QStringList texts = actionTexts(menu.data());
    for (QAction *a : menu ? menu->actions() : QList<QAction *>())
        if (a->text() == choice)
            a->trigger();
    return texts;
}

void pressDelete(QDialog &d, const QModelIndex &index)
{
    groupsView(d)->setCurrentIndex(index);
    QTest::keyClick(groupsView(d), Qt::Key_Delete);
}

} // namespace

class TestMyStationGroupDialog : public QObject
{
    Q_OBJECT
private slots:
    void menusFollowTheEntry();
    void usedGroupIsRefusedByMenuAndKey();
    void deleteKeyMovesTheCurrentRow();
    void menuDeleteMovesTheCurrentRow();
    void okSavesAndMarksModifiedCancelKeepsAll();
};

void TestMyStationGroupDialog::menusFollowTheEntry()
{
    Site site;
    MyStationGroupDialog d(&site.oif);
    d.show();
    QAbstractItemModel *m = groupsView(d)->model();
    const QModelIndex full = m->index(0, 0);
    // A group that still holds stations offers no menu, while an empty one offers only Delete.
    QCOMPARE(runMenu(d, full), QStringList());
    QCOMPARE(runMenu(d, m->index(1, 0)), QStringList{"&Delete"});
    QCOMPARE(runMenu(d, m->index(0, 0, full)), (QStringList{"&Up", "D&own", "-", "&Delete"}));
    // Moving A down swaps it with B, so row 0 is now B; the Delete that follows takes B and leaves
    // A.
    runMenu(d, m->index(0, 0, full), QStringLiteral("D&own"));
    QCOMPARE(m->index(0, 0, full).data().toString(), QStringLiteral("B (95.50MHz)"));
    runMenu(d, m->index(0, 0, full), QStringLiteral("&Delete"));
    QCOMPARE(m->rowCount(full), 1);
    // one station left: only Delete
    QCOMPARE(runMenu(d, m->index(0, 0, full)), QStringList{"&Delete"});
    runMenu(d, m->index(0, 0, full), QStringLiteral("&Delete"));
    // With its last station gone, the group itself can now be deleted from the menu.
    QCOMPARE(runMenu(d, full), QStringList{"&Delete"});
}

void TestMyStationGroupDialog::usedGroupIsRefusedByMenuAndKey()
{
    Prompts prompts;
    Site site;
    // The group holds no station, so its menu does offer Delete; being played by an output is what
    // must stop it.
    site.output(1)->setStationGroup(quint16(site.empty));
    MyStationGroupDialog d(&site.oif);
    d.show();
    QAbstractItemModel *m = groupsView(d)->model();
    runMenu(d, m->index(1, 0), QStringLiteral("&Delete"));
    pressDelete(d, m->index(1, 0));
    const QString refused =
        QStringLiteral("You can't remove this station group. It is used with an output of a OVORUX module.");
    // One refusal comes from the menu and one from the key, both with the same text, and both
    // groups stay.
    QCOMPARE(prompts.shown, (QStringList{refused, refused}));
    QCOMPARE(m->rowCount(), 2);
    // a new group goes even while outputs play all stations
    d.findChild<QPushButton *>(QStringLiteral("btnNewGroup"))->click();
    QCOMPARE(m->index(2, 0).data().toString(), QStringLiteral("Station group 3"));
    runMenu(d, m->index(2, 0), QStringLiteral("&Delete"));
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(prompts.shown.size(), 2);
}

void TestMyStationGroupDialog::deleteKeyMovesTheCurrentRow()
{
    Site site;
    MyStationGroupDialog d(&site.oif);
    d.show();
    QTreeView *view = groupsView(d);
    view->expandAll();
    QAbstractItemModel *m = view->model();
    const QModelIndex full = m->index(0, 0);
    pressDelete(d, m->index(1, 0, full));
    QCOMPARE(m->rowCount(full), 1);
    // B was the last station, so the current row falls back to the one before it, A.
    QCOMPARE(view->currentIndex(), m->index(0, 0, full));
    pressDelete(d, m->index(0, 0, full));
    QCOMPARE(m->rowCount(full), 0);
    // With no station left, the current row becomes invalid rather than moving to a group.
    QVERIFY(!view->currentIndex().isValid());
    // a group with stations goes by the key when no output uses it
    MyStationGroupDialog other(&site.oif);
    other.show();
    pressDelete(other, groupsView(other)->model()->index(0, 0));
    QCOMPARE(groupsView(other)->model()->rowCount(), 1);
}

// The station the menu takes out hands the current row on, so the Delete
// key that follows takes the station the view shows as current.
void TestMyStationGroupDialog::menuDeleteMovesTheCurrentRow()
{
    Site site;
    MyStationGroupDialog d(&site.oif);
    d.show();
    QTreeView *view = groupsView(d);
    QAbstractItemModel *m = view->model();
    // Persistent, because the group's index is used again after rows have been removed.
    const QPersistentModelIndex full = m->index(0, 0);
    view->setCurrentIndex(m->index(0, 0, full));
    runMenu(d, m->index(0, 0, full), QStringLiteral("&Delete"));
    QCOMPARE(m->rowCount(full), 1);
    // A was removed from row 0 and B moved up into its place, so the row number is the same but
    // the station is another.
    QCOMPARE(view->currentIndex(), m->index(0, 0, full));
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("B (95.50MHz)"));
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(m->rowCount(full), 0);
    // the group emptied by the menu goes by the menu too
    view->setCurrentIndex(m->index(1, 0));
    runMenu(d, full, QStringLiteral("&Delete"));
    QCOMPARE(m->rowCount(), 1);
    // Removing the group above shifts "Empty" from row 1 to row 0, and it must stay current
    // through the move.
    QCOMPARE(view->currentIndex(), m->index(0, 0));
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("Empty"));
}

void TestMyStationGroupDialog::okSavesAndMarksModifiedCancelKeepsAll()
{
    Site site;
    const QStringList before = site.storedGroups();
    // The new group is added as row 2. Deleting row 1 before row 0 keeps the numbers valid, and
    // only the new group remains.
    auto edit = [](MyStationGroupDialog &d) {
        d.show();
        d.findChild<QPushButton *>(QStringLiteral("btnNewGroup"))->click();
        pressDelete(d, groupsView(d)->model()->index(1, 0));
        pressDelete(d, groupsView(d)->model()->index(0, 0));
    };
    {
        MyStationGroupDialog d(&site.oif);
        edit(d);
        d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    }
    QCOMPARE(site.storedGroups(), before);
    QVERIFY(!site.oif.isModified());
    // After Cancel the stored groups are unchanged, so the same edit can be run again, this time
    // ending with OK.
    MyStationGroupDialog d(&site.oif);
    edit(d);
    d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(site.storedGroups(), QStringList{"Station group 3:0"});
    QVERIFY(site.oif.isModified());    VERIFY_NO_DANGLING_REFERENCES(site.oif);
}

QTEST_MAIN(TestMyStationGroupDialog)
#include "tst_mystationgroupdialog.moc"
