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

// Every module, by serial, and every IO a module holds, by address, with
// what the installer reads of it.
struct Held {
    QMap<quint32, QString> modules;
    QMap<quintptr, QString> ios;
    explicit Held(MyOifManager &oif)
    {
        for (QBaseModule *module : oif.getModuleList()) {
            modules.insert(module->getSerial(), module->getModuleDescription(false, false));
            for (int i = 0; i < module->getIoCount(); ++i)
                if (QBaseIo *io = module->getIo(i))
                    ios.insert(quintptr(io), io->getName());
        }
    }
};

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

bool changedIo(const MyOifChanges::Decision &decision)
{
    return decision.change == QLatin1String("delete io") || decision.change == QLatin1String("replace io")
           || decision.change == QLatin1String("switch io");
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
                // a node is of the kind of what it stands for and of what it hangs under
                QString kind = QLatin1String(name);
                QBaseIo *io = nullptr;
                for (QTreeWidgetItem *at = *it; at; at = at->parent()) {
                    const QNodeData *each = MyTreeWidget::nodeData(at);
                    QBaseIo *eachIo = moduleIoOf(w.oif(), each);
                    io = io ? io : eachIo;
                    kind += QStringLiteral(" %1/%2/%3")
                                .arg(each ? each->getNodeType() : -1)
                                .arg(eachIo ? int(eachIo->getTypeModuleOfParent()) : -1)
                                .arg(eachIo ? int(eachIo->getTypeIo()) : each ? int(each->getDataType()) : -1);
                }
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
        const Held before(w.oif());
        MyOifChanges::Witness witness;
        if (way == kDeleteKey) {
            tree->setCurrentItem(item);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            emit tree->keyPressSignal(&key, item);
        } else {
            tree->expandAll();
            QVERIFY(openMenu(w.window, tree, item, way).contains(way));
        }
        const Held after(w.oif());
        QStringList told;
        for (const QString &text : qAsConst(w.dialogs.shown))
            if (!text.startsWith(QLatin1String("ask|")))
                told << text;

        // what left the installation left through its changes
        for (auto gone = before.ios.constBegin(); gone != before.ios.constEnd(); ++gone) {
            if (after.ios.contains(gone.key()))
                continue;
            bool door = false;
            for (const MyOifChanges::Decision &decision : witness.decisions())
                door = door || (decision.io == gone.key() && decision.done && changedIo(decision));
            QVERIFY2(door, qPrintable(QStringLiteral("%1 freed round the installation's changes").arg(gone.value())));
            QVERIFY2(io || ofALink, qPrintable(QStringLiteral("%1 freed by the node of another object").arg(gone.value())));
        }
        for (auto gone = before.modules.constBegin(); gone != before.modules.constEnd(); ++gone)
            if (!after.modules.contains(gone.key()))
                QVERIFY2(witness.done(QStringLiteral("delete")).contains(gone.key()), qPrintable(gone.value()));

        if (io) {
            // a use the installation's changes name is a refusal the installer reads
            QStringList users;
            bool asked = false;
            for (const MyOifChanges::Decision &decision : witness.decisions())
                if (decision.io == quintptr(io)) {
                    asked = true;
                    if (!decision.done)
                        users << decision.users;
                }
            if (after.ios.contains(quintptr(io))) {
                if (!users.isEmpty()) {
                    QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("kept for %1, untold").arg(users.join(", "))));
                    QVERIFY2(told.join('\n').contains(ioName), qPrintable(told.join('\n')));
                    // a link shows in the search tab opened on the node; any other user is named
                    for (const QString &user : qAsConst(users))
                        if (user.startsWith(QLatin1String("link ")) || user.startsWith(QLatin1String("regulation ")))
                            QVERIFY2(!w.searched.isEmpty(), qPrintable(user));
                        else
                            QVERIFY2(told.join('\n').contains(user), qPrintable(user + QStringLiteral(" unnamed in: ") + told.join('\n')));
                }
                if (!told.isEmpty() && told.join('\n').contains(ioName))
                    QVERIFY2(asked, "refused without asking the installation's changes");
            } else {
                QVERIFY(asked);
                for (const QString &screen : showing) {
                    const QString text = told.join('\n');
                    QVERIFY2(text.contains(ioName) && text.contains(screen),
                             qPrintable(QStringLiteral("%1 taken off %2 untold").arg(ioName, screen)));
                }
            }
        }
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        w.window.drawTrees();
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(w.oif(), back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        QCOMPARE(Held(back).ios.size(), after.ios.size());
    }
};

QTEST_MAIN(TestTreeDeleteDoor)
#include "tst_treedeletedoor.moc"
