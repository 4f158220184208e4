// Every way the trees offer to delete a node (the Delete key, and each
// entry of the node's own menu that deletes or removes), on every kind of
// node the trees draw for the reference site and the IOs a module lets go
// alone, each named by one user: a module or an IO that leaves the
// installation leaves through the installation's changes, never round
// them. A node of an IO is refused, naming the IO, while a user keeps it,
// or the IO goes and the touch screens whose own layouts showed it are
// named; a node of anything else frees no module and no IO. Afterwards
// nothing names a freed object, and a save and reopen finds the same.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "doorwatch.h"
#include "lettinggosite.h"
#include "myoifchanges.h"
#include "referencesite.h"

#include <QTreeWidgetItemIterator>

namespace {

const char *const kTrees[] = {"inputTree", "outputTree", "roomTree"};
const QString kDeleteKey = QStringLiteral("Delete key");

// The window of every row: the tree fixture with both sites in it.
struct DoorWindow {
    LogCapture log;
    YesDialogs dialogs;
    MainWindow window{nullptr, &dialogs};
    TreeFixture f;
    const bool built = f.build(window);
    ReferenceSite site{window.installation()};
    LettingGoSite free{site};
    QList<QNodeData *> searched;
    DoorWindow()
    {
        window.treeEditors.openSearchTab = [this](MainWindow *, QNodeData *node, bool) { searched << node; };
        // a node's menu opens where the node shows
        window.resize(1600, 4000);
        window.show();
        window.drawTrees();
    }
    MyOifManager &oif() { return *window.installation(); }
    MyTreeWidget *tree(const QString &name) { return window.findChild<MyTreeWidget *>(name); }
};

QTreeWidgetItem *itemAt(MyTreeWidget *tree, int index)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (index-- == 0)
            return *it;
    return nullptr;
}

// The IO a node stands for when it is one a module holds.
QBaseIo *moduleIoOf(MyOifManager &oif, const QNodeData *node)
{
    QBaseIo *io = nullptr;
    if (!node || node->getDataType() != QNodeData::DataIo || !node->getData(&io) || !io->getParentModule())
        return nullptr;
    return oif.getModuleList().contains(io->getParentModule()) ? io : nullptr;
}

// A node is of the kind of what it stands for and of what it hangs
// under; `io` gets the nearest module IO among them.
QString kindOf(MyOifManager &oif, QTreeWidgetItem *item, QBaseIo **io)
{
    QString kind;
    *io = nullptr;
    for (QTreeWidgetItem *at = item; at; at = at->parent()) {
        const QNodeData *each = MyTreeWidget::nodeData(at);
        QBaseIo *eachIo = moduleIoOf(oif, each);
        *io = *io ? *io : eachIo;
        kind += QStringLiteral(" %1/%2/%3")
                    .arg(each ? each->getNodeType() : -1)
                    .arg(eachIo ? int(eachIo->getTypeModuleOfParent()) : -1)
                    .arg(eachIo ? int(eachIo->getTypeIo()) : each ? int(each->getDataType()) : -1);
    }
    return kind;
}

// What the trees delete with, for a node: the Delete key, then the
// entries of its menu that delete or remove.
QStringList waysOfDeleting(MainWindow &window, MyTreeWidget *tree, QTreeWidgetItem *item)
{
    QStringList ways{kDeleteKey};
    tree->expandAll();
    for (const QString &text : openMenu(window, tree, item))
        if ((text.startsWith(QLatin1String("Delete")) || text == QLatin1String("Remove")) && !text.endsWith('-'))
            ways << text;
    return ways;
}

} // namespace

class TestTreeDeleteDoor : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }
    void cleanup() { ObjectEditors::setDialogRunner(nullptr); }

    // Rows: every node of an IO the let-go site made, and one node of each
    // kind the trees draw (node type, the module type and IO type of what
    // it stands for), each with every way of deleting it.
    void everyTreeDeletionOfAModuleOrAnIoIsTheInstallations_data()
    {
        QTest::addColumn<QString>("treeName");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<QString>("way");
        QTemporaryDir home;
        prepareTreeHome(home);
        DoorWindow w;
        QVERIFY(w.built && w.site.complete() && w.free.complete());
        QSet<QString> kinds;
        for (const char *name : kTrees) {
            MyTreeWidget *tree = w.tree(QLatin1String(name));
            QVERIFY(tree);
            int index = 0;
            for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index) {
                const QNodeData *node = MyTreeWidget::nodeData(*it);
                if (!node)
                    continue;
                QBaseIo *io = nullptr;
                const QString kind = QLatin1String(name) + kindOf(w.oif(), *it, &io);
                if (!(io && w.free.ios.contains(io)) && kinds.contains(kind))
                    continue;
                kinds.insert(kind);
                for (const QString &way : waysOfDeleting(w.window, tree, *it))
                    QTest::newRow(qPrintable(QStringLiteral("%1 #%2, node %3 \"%4\", %5")
                                                 .arg(QLatin1String(name))
                                                 .arg(index)
                                                 .arg(node->getNodeType())
                                                 .arg((*it)->text(0), way)))
                        << QString::fromLatin1(name) << index << node->getNodeType() << way;
            }
        }
    }
    void everyTreeDeletionOfAModuleOrAnIoIsTheInstallations()
    {
        QFETCH(QString, treeName);
        QFETCH(int, index);
        QFETCH(int, nodeType);
        QFETCH(QString, way);
        DoorWindow w;
        QVERIFY(w.built);
        MyTreeWidget *tree = w.tree(treeName);
        QTreeWidgetItem *item = itemAt(tree, index);
        QVERIFY(item);
        const QNodeData *node = MyTreeWidget::nodeData(item);
        QVERIFY(node);
        QCOMPARE(node->getNodeType(), nodeType);
        QBaseIo *io = moduleIoOf(w.oif(), node);
        const QString ioName = io ? io->getName() : QString();
        const QStringList showing = io ? MyOifManager::descriptionsOf(w.oif().screensShowing(io)) : QStringList();
        const bool ofALink = node->getDataType() == QNodeData::DataLink;
        DoorWatch watch(w.oif());
        MyOifManagerTestAccess::makeIndexes(w.oif());
        if (way == kDeleteKey) {
            tree->setCurrentItem(item);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            emit tree->keyPressSignal(&key, item);
        } else {
            tree->expandAll();
            QVERIFY(openMenu(w.window, tree, item, way).contains(way));
        }
        QStringList told;
        for (const QString &text : qAsConst(w.dialogs.shown))
            if (!text.startsWith(QLatin1String("ask|")))
                told << text;

        // what left the installation left through its changes, and only
        // with the node of an IO or of the link a received text goes with
        QVERIFY2(watch.goneRound().isEmpty(), qPrintable(watch.goneRound().join(", ") + " freed round the installation's changes"));
        QVERIFY2(io || ofALink || watch.gone().isEmpty(), qPrintable(watch.gone().join(", ") + " freed by the node of another object"));
        if (io) {
            // a use the installation's changes name is a refusal the installer reads
            const QStringList users = watch.refusing(io);
            const QString text = told.join('\n');
            if (DoorWatch::Held(w.oif()).ios.contains(quintptr(io))) {
                if (!users.isEmpty()) {
                    QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("kept for %1, untold").arg(users.join(", "))));
                    QVERIFY2(text.contains(ioName), qPrintable(text));
                    // a link shows in the search tab opened on the node; any other user is named
                    for (const QString &user : users)
                        if (user.startsWith(QLatin1String("link ")) || user.startsWith(QLatin1String("regulation ")))
                            QVERIFY2(!w.searched.isEmpty(), qPrintable(user));
                        else
                            QVERIFY2(text.contains(user), qPrintable(user + QStringLiteral(" unnamed in: ") + text));
                }
                if (text.contains(ioName))
                    QVERIFY2(watch.asked(io), "refused without asking the installation's changes");
            } else {
                for (const QString &screen : showing)
                    QVERIFY2(text.contains(ioName) && text.contains(screen),
                             qPrintable(QStringLiteral("%1 taken off %2 untold").arg(ioName, screen)));
            }
        }
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        VERIFY_INDEXES_KEPT(w.oif());
        w.window.drawTrees();
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(w.oif(), back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        QCOMPARE(DoorWatch::Held(back).ios.size(), DoorWatch::Held(w.oif()).ios.size());
    }
    // Every link and regulation link the input tree shows, of each kind,
    // copied and pasted onto every node of the tree: a paste adds links and
    // frees no module and no IO; nothing names a freed object, and a save
    // and reopen finds the same.
    void aPasteOfLinksFreesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTemporaryDir home;
        prepareTreeHome(home);
        DoorWindow w;
        QVERIFY(w.built);
        MyTreeWidget *tree = w.window.form()->inputTree;
        QSet<QString> kinds;
        int index = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            if (!node || (node->getNodeType() != 17 && node->getNodeType() != 18))
                continue;
            QBaseIo *io = nullptr;
            const QString kind = kindOf(w.oif(), *it, &io);
            if (kinds.contains(kind))
                continue;
            kinds.insert(kind);
            QTest::newRow(qPrintable(QStringLiteral("#%1 \"%2\"").arg(index).arg((*it)->text(0)))) << index;
        }
    }
    void aPasteOfLinksFreesNothing()
    {
        QFETCH(int, index);
        DoorWindow w;
        QVERIFY(w.built);
        MyTreeWidget *tree = w.window.form()->inputTree;
        QTreeWidgetItem *copied = itemAt(tree, index);
        QVERIFY(copied);
        tree->setCurrentItem(copied);
        QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(w.window.copiedLink() || MyTreeWidget::nodeData(copied)->getNodeType() == 18);
        // the nodes of the tree, by kind and object: a paste draws the trees again
        QList<QPair<int, const void *>> targets;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (const QNodeData *node = MyTreeWidget::nodeData(*it))
                targets.append({node->getNodeType(), node->object()});
        const int references = MyReferenceCheck(w.oif()).references().size();
        DoorWatch watch(w.oif());
        for (const auto &target : qAsConst(targets)) {
            QTreeWidgetItem *item = tree->findItemByNodeType(target.first, target.second);
            if (!item)
                continue;
            tree->setCurrentItem(item);
            QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(watch.gone().isEmpty(), qPrintable(watch.gone().join(", ") + QStringLiteral(" freed by a paste")));
        }
        QVERIFY2(MyReferenceCheck(w.oif()).references().size() > references, "nothing pasted");
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(w.oif(), back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
    }
};

QTEST_MAIN(TestTreeDeleteDoor)
#include "tst_treedeletedoor.moc"
