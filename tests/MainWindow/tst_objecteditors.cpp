// The object editors as the window opens them: the edit table's rows, the
// add entries of the output tree, the follower drop and the contacts action.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QBuffer>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qgsmmodule.h"
#include "filereader/myoiffilereader.h"
#include "IoObj/qvarobj.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"

namespace {

// Returns what a save of the installation would put on disk, but from memory, so two states can be
// compared byte for byte. A save that writes nothing gives an empty array, and two empty arrays
// compare equal; that is why the callers that compare check that the first result is not empty.
QByteArray saved(MyOifManager *oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader writer(oif);
    writer.saveOifToDisk(buffer, QStringLiteral("site.oif"), false, true, false);
    return buffer.data();
}

// Renames whatever the editor names: its first line edit.
void renameObject(QDialog *dialog)
{
    // Both names are tried on each dialog, and one that has neither edit is left alone. setText()
    // does not emit textEdited, so a dialog sees this change through textChanged or when it reads
    // the field.
    const QStringList names{"edMemoName", "lineEditName"};
    for (const QString &name : names)
        if (auto *edit = dialog->findChild<QLineEdit *>(name))
            edit->setText(QStringLiteral("Edited"));
}

} // namespace

// Each test installs its own answer with the static ObjectEditors::setDialogRunner before it opens
// anything, so dialogs end without a person and their names land in a local list. The runner
// outlives the test while holding a pointer to that list, so a new test must set its own runner
// before a dialog can open.
class TestObjectEditors : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    // QtTest calls this before each test function and again before each data row, so no row sees
    // files of the row before. The new directory exists before reset() deletes the old one.
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    void editRowsOpenTheirDialogs_data()
    {
        // The number is compared with getNodeType() of the tree nodes, the text with the name the
        // runner records. Group, scene group and zone share Memo_Form, so for these the name alone
        // does not tell which object was opened.
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("group") << 5 << "Memo_Form";
        QTest::newRow("scene") << 13 << "ambiance_form";
        QTest::newRow("scene group") << 14 << "Memo_Form";
        QTest::newRow("clock") << 16 << "horloge_form";
        QTest::newRow("periodic event") << 21 << "myPeriodicForm";
        QTest::newRow("zone") << 22 << "Memo_Form";
        QTest::newRow("variable") << 15 << "qvariableform";
    }

    // Cancel leaves the saved installation as it was; Ok writes, marks it
    // modified and redraws the object's node.
    void editRowsOpenTheirDialogs()
    {
        QFETCH(int, nodeType);
        QFETCH(QString, dialog);
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        TreeFixture &f = w.f;
        MyOifManager *oif = window.installation();
        // One object is made for each kind in the data table, whichever row runs; a kind added to
        // the table needs its object here, or the search below finds no node.
        QMemoObj *memo = oif->addMemo(QMemoObj::MemoMixed);
        memo->addIo(f.relayOutput(0));
        auto *group = new QAmbGroupObj;
        oif->appendAmbGroup(group);
        group->addIo(f.relayOutput(1));
        QAmbScene *scene = group->addNewScene();
        auto *periodic = new QPeriodicObj;
        oif->appendPeriodic(periodic);
        QBaseModule *sensors = TreeFixture::make(oif, QBaseModuleDefs::TypeOkaf01, 0x1001, QVersionNumber(2, 0));
        QVERIFY(sensors);
        oif->addZone()->addTempIo(TreeFixture::io(sensors, QBaseIoDefs::TypeTempIo));
        oif->appendVariable(QBaseIo::make<QVarObj>());
        // Building the installation may mark it modified. The flag is cleared here so that
        // isModified() below speaks of the editor alone.
        oif->setModified(false);
        window.drawTrees();
        // Takes the first node of the wanted kind, output tree before input tree: once item is
        // set, the inner loop ends at once for the second tree too. Items without node data are
        // passed over.
        QTreeWidgetItem *item = nullptr;
        for (MyTreeWidget *tree : {w.ui->outputTree, w.ui->inputTree}) {
            for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
                if (MyTreeWidget::nodeData(*it) && MyTreeWidget::nodeData(*it)->getNodeType() == nodeType)
                    item = *it;
        }
        QVERIFY2(item, "no node of that kind");
        QNodeData *node = MyTreeWidget::nodeData(item);
        saved(oif); // the first save completes what a new installation lacks
        const QByteArray before = saved(oif);
        QVERIFY(!before.isEmpty());
        QStringList opened;
        // The name is edited before Cancel as well, so the equal bytes below show that a typed
        // change is dropped, not merely that nothing was typed.
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel, renameObject));
        QVERIFY(!window.editNodeIo(node));
        QCOMPARE(opened, QStringList{dialog});
        QCOMPARE(saved(oif), before);
        QVERIFY(!window.isModified());

        // The same node serves again because Cancel changed nothing. After this Ok it should not
        // be used any more, as the object's node is redrawn.
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, renameObject));
        QVERIFY(window.editNodeIo(node));
        QVERIFY(window.isModified());
        QVERIFY(saved(oif) != before);
        Q_UNUSED(scene)
    }

    // The variable's node opens on a variable its OK changed; its expanded
    // flag is in the file, so an OK that changed nothing leaves the file as
    // it was.
    void variableOkExpandsOnlyWhatItChanged()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        auto *variable = QBaseIo::make<QVarObj>();
        oif->appendVariable(variable);
        // Starts from a closed node, so that an expanded flag found later can come only from the
        // editor's Ok.
        variable->setExpanded(false);
        window.drawTrees();
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(w.ui->outputTree); *it && !item; ++it)
            if (MyTreeWidget::nodeData(*it) && MyTreeWidget::nodeData(*it)->getNodeType() == 15)
                item = *it;
        QVERIFY2(item, "no variable node");
        saved(oif);
        const QByteArray before = saved(oif);
        QStringList opened;
        // No edit function is passed: the dialog is accepted just as it opened, which is the case
        // that must leave both the flag and the file alone.
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        QVERIFY(window.editNodeIo(MyTreeWidget::nodeData(item)));
        QCOMPARE(opened, QStringList{"qvariableform"});
        QVERIFY(!variable->isExpanded());
        QCOMPARE(saved(oif), before);

        // The item is looked up again because the Ok above may have redrawn the tree and deleted
        // the old one. This loop keeps the last match, which is the same as the first since the
        // installation has one variable.
        for (QTreeWidgetItemIterator it(w.ui->outputTree); *it; ++it)
            if (MyTreeWidget::nodeData(*it) && MyTreeWidget::nodeData(*it)->getNodeType() == 15)
                item = *it;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, renameObject));
        QVERIFY(window.editNodeIo(MyTreeWidget::nodeData(item)));
        QCOMPARE(variable->getName(), QStringLiteral("Edited"));
        QVERIFY(variable->isExpanded());
    }

    // The add entries open their dialogs and add nothing on Cancel.
    void addEntriesRunTheirDialogs()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        TreeFixture &f = w.f;
        // openMenu works on the window's trees, so the window is shown and exposed before any
        // entry is used.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture::make(window.installation(), QBaseModuleDefs::TypeOkaf01, 0x1001, QVersionNumber(2, 0));
        MyOifManager *oif = window.installation();
        auto *group = new QAmbGroupObj;
        oif->appendAmbGroup(group);
        group->addIo(f.relayOutput(1));
        oif->setModified(false);
        window.drawTrees();
        MyTreeWidget *out = w.ui->outputTree;
        QStringList opened;
        // The selection is cleared first, so outputs left selected by an earlier step cannot take
        // part in the entry. The title is looked up on each call, since an added object can redraw
        // the tree.
        const auto fromTitle = [&](int kind, const QString &entry) {
            out->clearSelection();
            openMenu(window, out, window.titleItem(out, kind), entry);
        };
        // Runs the same five entries for Cancel and for Ok. Their order fixes the order of the
        // names in opened: mixed group, zone and atmosphere from their titles, a scene on the
        // existing group, then a group from two selected outputs.
        const auto addAll = [&] {
            fromTitle(24, "Add: Mixed group");
            fromTitle(31, "Add a temperature zone");
            fromTitle(27, "Add an atmosphere");
            openMenu(window, out, out->findItemByNodeType(14, group), "Add a scene");
            out->clearSelection();
            out->findItemByNodeType(4, f.relayOutput(2))->setSelected(true);
            out->findItemByNodeType(4, f.relayOutput(3))->setSelected(true);
            openMenu(window, out, out->findItemByNodeType(4, f.relayOutput(2)), "Create: Mixed group");
        };
        saved(oif); // the first save completes what a new installation lacks
        const QByteArray before = saved(oif);
        QVERIFY(!before.isEmpty());
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        addAll();
        QCOMPARE(opened, (QStringList{"Memo_Form", "Memo_Form", "Memo_Form", "ambiance_form", "Memo_Form"}));
        // Only what the test itself put in remains: no memo, no zone, and the one atmosphere group
        // without a scene.
        QCOMPARE(oif->getNumberOfMemo(), 0);
        QCOMPARE(oif->getZoneList().size(), 0);
        QCOMPARE(oif->getAmbGroupList().size(), 1);
        QCOMPARE(group->getNumberOfScene(), 0);
        QCOMPARE(saved(oif), before);

        // The runner appends to the list, so without this the five names of the Cancel round would
        // still be counted and the size would be 10.
        opened.clear();
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, insertFirstCandidate));
        addAll();
        QCOMPARE(opened.size(), 5);
        // Two memos come from one round: the title's entry makes the first, the entry on the
        // selected outputs the second. The number in a name is the count of its kind plus one, so
        // the second is "Group #2", and the new atmosphere is "Atmosphere #2" beside the one made
        // above.
        QCOMPARE(oif->getNumberOfMemo(), 2);
        QCOMPARE(oif->getMemoList().first()->getName(), QStringLiteral("Mixed group #1"));
        QCOMPARE(oif->getMemoList().first()->getNumberOfIo(), 1);
        QCOMPARE(oif->getMemoList().last()->getName(), QStringLiteral("Group #2"));
        // the selection, then the candidate the user added in the dialog
        QCOMPARE(oif->getMemoList().last()->getIoList().mid(0, 2), (QList<QBaseIo *>{f.relayOutput(2), f.relayOutput(3)}));
        // Two selected outputs and one inserted candidate make three. The first memo started with
        // no selection and so holds the candidate alone.
        QCOMPARE(oif->getMemoList().last()->getNumberOfIo(), 3);
        QCOMPARE(oif->getZoneList().size(), 1);
        QCOMPARE(oif->getZoneList().first()->getName(), QStringLiteral("Zone #1"));
        QCOMPARE(oif->getAmbGroupList().size(), 2);
        QCOMPARE(oif->getAmbGroupList().last()->getName(), QStringLiteral("Atmosphere #2"));
        QCOMPARE(group->getNumberOfScene(), 1);
        QVERIFY(window.isModified());
        QVERIFY(window.isTitleExpanded(24) && window.isTitleExpanded(27) && window.isTitleExpanded(31));
    }

    // "Add a variable" runs the variable dialog: Cancel adds nothing, Ok adds
    // the variable it proposed, in the selected room, and the program keeps
    // its own language.
    void addVariableRunsItsDialog()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        // With three variables present, the proposed name must be "Variable 4"; a fixed or
        // restarted number would show.
        for (int i = 0; i < 3; ++i)
            oif->appendVariable(QBaseIo::make<QVarObj>());
        oif->setModified(false);
        window.drawTrees();
        QTreeWidgetItem *title = nullptr;
        MyTreeWidget *tree = nullptr;
        // The title may be in either tree. The first tree that has it is kept, because the menu
        // must be opened on the tree that owns the item.
        for (MyTreeWidget *t : {w.ui->outputTree, w.ui->inputTree}) {
            if (!title && (title = window.titleItem(t, 25)))
                tree = t;
        }
        QVERIFY(title);
        // A default-constructed QLocale is the program's default locale, so comparing it before
        // and after shows whether the dialog called QLocale::setDefault() and left it changed.
        const QLocale before = QLocale();
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        openMenu(window, tree, title, "Add a variable");
        QCOMPARE(opened, QStringList{"qvariableform"});
        QCOMPARE(oif->getVariableList().size(), 3);
        QVERIFY(!window.isModified());

        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        // Looks the title up anew instead of reusing the pointer, which a redraw may have made
        // stale.
        openMenu(window, tree, window.titleItem(tree, 25), "Add a variable");
        QCOMPARE(oif->getVariableList().size(), 4);
        QVarObj *added = oif->getVariableList().last();
        QCOMPARE(added->getName(), QStringLiteral("Variable 4"));
        QVERIFY(added->isExpanded());
        QVERIFY(window.isModified());
        QVERIFY(window.isTitleExpanded(25));
        QCOMPARE(QLocale(), before);
    }

    // A drop on "Followers" asks which object the output follows.
    void followerDropOpensTheDialog()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        TreeFixture &f = w.f;
        Ui::MainWindow *ui = w.ui;
        QBaseIo *follower = f.relayOutput(0);
        QStringList opened;
        // Picks the row whose text is the node text of output 1. If the dialog has no such list,
        // the loop does not run and Ok is pressed with the selection as it was.
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, [&](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listWidget"));
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->text() == MyAbstractObject(f.relayOutput(1)).getNodeText())
                    list->setCurrentRow(i);
        }));
        QMimeData mime;
        // No real drag takes place, so the source tree is set by hand, and the slot is called
        // directly with the dragged item and the title it lands on.
        window.treeEditors.dragSource = ui->outputTree;
        QTreeWidgetItem *source = ui->outputTree->findItemByNodeType(4, follower);
        ui->outputTree->setCurrentItem(source);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        window.cb_inputTreeDropDrag(&event, source, window.titleItem(ui->inputTree, 35));
        QCOMPARE(opened, QStringList{"MyFollowerForm"});
        // The link is read from output 1, the row picked in the list, and leads to output 0, the
        // one that was dropped.
        QCOMPARE(f.relayOutput(1)->getFollowedObject().getIo(), follower);
        QVERIFY(window.isModified());
    }

    void contactsAction()
    {
        LogCapture log;
        // Declared before the window, which keeps a pointer to it, so it is destroyed after the
        // window.
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QAction *action = window.findChild<QAction *>(QStringLiteral("actionContacts"));
        QVERIFY(action);
        QStringList opened;
        // A runner is set although nothing should open: a dialog that did open would be recorded
        // and closed instead of stopping the test.
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        action->trigger(); // no GSM module: nothing opens
        QVERIFY(opened.isEmpty());
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *gsm = dynamic_cast<QGsmModule *>(f.gsm);
        QVERIFY(gsm);
        // The new contact is the last row, so with one contact the number goes to row 0, column 1.
        // The check on phoneNumber below confirms that this column holds the number.
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, [](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonNew"))->click();
            QAbstractItemModel *model = dialog->findChild<QTableView *>(QStringLiteral("tableViewGsmList"))->model();
            model->setData(model->index(model->rowCount() - 1, 1), QStringLiteral("+3212345678"));
        }));
        action->trigger();
        QCOMPARE(opened, QStringList{"MyContactForm"});
        QCOMPARE(gsm->getContactCount(), 1);
        QCOMPARE(gsm->getContact(0)->phoneNumber, QStringLiteral("+3212345678"));
        QVERIFY(window.isModified());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so moc's output has to be included after it;
// without that the meta-object is undefined at link time.
QTEST_MAIN(TestObjectEditors)
#include "tst_objecteditors.moc"
