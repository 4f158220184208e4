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

// Deletes the node the way given; `told` gets what the installer was
// told (not asked). False when the node's menu has no such entry.
bool deleteBy(DoorWindow &w, MyTreeWidget *tree, QTreeWidgetItem *item, const QString &way, QStringList *told)
{
    if (way == kDeleteKey) {
        tree->setCurrentItem(item);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        emit tree->keyPressSignal(&key, item);
    } else {
        tree->expandAll();
        if (!openMenu(w.window, tree, item, way).contains(way))
            return false;
    }
    for (const QString &text : qAsConst(w.dialogs.shown))
        if (!text.startsWith(QLatin1String("ask|")))
            *told << text;
    return true;
}

// The link a reference of a link's names, from its holder ("link 2 of
// <owner>"): an IO's, a variable's, a clock's or a periodic event's.
QBaseLink *linkOf(MyOifManager &oif, const MyReferenceCheck::Finding &f)
{
    static const QRegularExpression form(QStringLiteral("^link (\\d+) of (.*)$"));
    const QRegularExpressionMatch match = form.match(f.holder);
    if (!match.hasMatch())
        return nullptr;
    const int k = match.captured(1).toInt();
    const QString owner = match.captured(2);
    if (f.holderIo)
        return f.holderIo->getLinkList().value(k);
    for (QHorlObj *clock : oif.getHorlObjList())
        if (owner == QStringLiteral("clock \"%1\"").arg(clock->getName()))
            return clock->getLinkList().value(k);
    for (QPeriodicObj *event : oif.getPeriodicList())
        if (owner == QStringLiteral("periodic event \"%1\"").arg(event->getName()))
            return event->getLinkList().value(k);
    return nullptr;
}

void deleteLink(MyOifManager &oif, QBaseLink *link)
{
    for (QBaseModule *module : oif.getModuleList())
        for (int i = 0; i < module->getIoCount(); ++i)
            if (QBaseIo *io = module->getIoAt(i); io && io->getLinkList().contains(link)) {
                io->deleteLink(link);
                return;
            }
    for (QVarObj *variable : oif.getVariableList())
        if (variable->getLinkList().contains(link))
            variable->deleteLink(link);
    for (QHorlObj *clock : oif.getHorlObjList())
        if (clock->getLinkList().contains(link))
            clock->deleteLink(clock->getLinkList().indexOf(link));
    for (QPeriodicObj *event : oif.getPeriodicList())
        if (event->getLinkList().contains(link))
            event->deleteLink(event->getLinkList().indexOf(link));
}

// Takes out every other reference to the object of `kept` that a link or
// a layout holds, so that what the row's deletion does is decided by `kept`
// alone: the links go (a link that only tests the object loses the
// condition), the layouts and pages let the object go. Answers the
// references to the object left besides `kept`'s own holder's.
QStringList leaveOnly(MyOifManager &oif, const MyReferenceCheck::Finding &kept)
{
    QBaseLink *keptLink = linkOf(oif, kept);
    QList<QBaseLink *> links;
    QList<QPair<QBaseLink *, const void *>> conditions;
    const void *object = reinterpret_cast<const void *>(kept.address);
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references()) {
        if (f.address != kept.address || f.target != kept.target || f.holder == kept.holder)
            continue;
        QBaseLink *link = linkOf(oif, f);
        if (link && link != keptLink) {
            if (f.kind == QLatin1String("link condition"))
                conditions.append({link, object});
            else if (!links.contains(link))
                links << link;
        } else if (f.kind == QLatin1String("screen layout object")) {
            if (auto *set = dynamic_cast<MyScreenLayoutSet *>(const_cast<QBaseModule *>(f.holderModule)))
                set->getHouseLayout()->removeObjectsNaming(object);
            else
                oif.getHouseLayout().removeObjectsNaming(object);
        } else if (f.kind == QLatin1String("clock page")) {
            if (auto *set = dynamic_cast<MyScreenLayoutSet *>(const_cast<QBaseModule *>(f.holderModule))) {
                QList<QHorlObj *> clocks = set->getClockLayout();
                clocks.removeAll(static_cast<QHorlObj *>(const_cast<void *>(object)));
                set->setClockLayout(clocks);
            }
        }
    }
    for (const auto &condition : qAsConst(conditions)) {
        QBaseLink *link = condition.first;
        for (int i = link->getNumberOfCondition() - 1; i >= 0; --i) {
            const MyCondition c = link->getConditionAt(i);
            if (c.getMemo() == condition.second || c.getAmbScene() == condition.second || c.getIo() == condition.second)
                link->removeConditionAt(i);
        }
    }
    for (QBaseLink *link : qAsConst(links))
        deleteLink(oif, link);
    oif.setModified(false);
    QStringList left;
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references())
        if (f.address == kept.address && f.target == kept.target && f.kind != kept.kind)
            left << f.kind + QStringLiteral(": ") + f.holder;
    return left;
}

// The name a message gives the holder of a reference: its quoted name, or
// the object it belongs to ("house layout of <screen>"), or itself.
QString userNameOf(const QString &holder)
{
    const int close = holder.lastIndexOf(QLatin1Char('"'));
    const int open = close > 0 ? holder.lastIndexOf(QLatin1Char('"'), close - 1) : -1;
    if (open >= 0)
        return holder.mid(open + 1, close - open - 1);
    const int of = holder.lastIndexOf(QLatin1String(" of "));
    return of >= 0 ? holder.mid(of + 4) : holder;
}

bool namedBy(const QList<MyReferenceCheck::Finding> &references, const MyReferenceCheck::Finding &reference)
{
    for (const MyReferenceCheck::Finding &f : references)
        if (f == reference)
            return true;
    return false;
}

bool holds(const QList<MyReferenceCheck::Finding> &references, const QString &holder)
{
    for (const MyReferenceCheck::Finding &f : references)
        if (f.holder == holder)
            return true;
    return false;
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
        QStringList told;
        QVERIFY(deleteBy(w, tree, item, way, &told));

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
    // Rows: every reference the reference check lists on the site to what
    // is neither a module nor an IO (a scene, a room, a memo, a zone...),
    // whose object a tree draws a node for, with each way of deleting that
    // node. Its holder keeps it and the refusal names the holder (a link
    // shows in the search tab), or the holder loses it and is named in what
    // the installer is told, or the holder goes with the object. Nothing
    // names a freed object, and a save and reopen finds the same.
    void deletingWhatOthersNameRefusesOrTells_data()
    {
        QTest::addColumn<QString>("treeName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("way");
        QTemporaryDir home;
        prepareTreeHome(home);
        DoorWindow w;
        QVERIFY(w.built && w.site.complete() && w.free.complete());
        const QList<MyReferenceCheck::Finding> references = MyReferenceCheck(w.oif()).references();
        QSet<const void *> drawn;
        for (const char *name : kTrees) {
            MyTreeWidget *tree = w.tree(QLatin1String(name));
            QVERIFY(tree);
            int index = 0;
            for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index) {
                const QNodeData *node = MyTreeWidget::nodeData(*it);
                if (!node || !node->object() || drawn.contains(node->object()))
                    continue;
                QStringList ways;
                for (const MyReferenceCheck::Finding &f : references) {
                    if (f.target == MyReferenceCheck::TargetModule || f.target == MyReferenceCheck::TargetIo
                        || f.address != quintptr(node->object()))
                        continue;
                    drawn.insert(node->object());
                    if (ways.isEmpty())
                        ways = waysOfDeleting(w.window, tree, *it);
                    for (const QString &way : qAsConst(ways))
                        QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\", %3: %4, %5")
                                                     .arg(QLatin1String(name), (*it)->text(0), f.kind, f.holder, way)))
                            << QString::fromLatin1(name) << index << f.kind << f.holder << way;
                }
            }
        }
    }
    void deletingWhatOthersNameRefusesOrTells()
    {
        QFETCH(QString, treeName);
        QFETCH(int, index);
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        QFETCH(QString, way);
        DoorWindow w;
        QVERIFY(w.built);
        MyTreeWidget *tree = w.tree(treeName);
        QTreeWidgetItem *item = itemAt(tree, index);
        QVERIFY(item);
        const QNodeData *const node = MyTreeWidget::nodeData(item);
        QVERIFY(node && node->object());
        const void *const object = node->object();
        MyReferenceCheck::Finding reference;
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(w.oif()).references())
            if (f.kind == kind && f.holder == holder && f.address == quintptr(node->object()))
                reference = f;
        QVERIFY(reference.address);
        // the row's reference alone decides; the holder's place in its
        // owner's links may move as others go
        QBaseLink *keptLink = linkOf(w.oif(), reference);
        const QStringList left = leaveOnly(w.oif(), reference);
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(w.oif()).references())
            if (keptLink && f.kind == kind && f.address == reference.address && linkOf(w.oif(), f) == keptLink)
                reference = f;
        holder = reference.holder;
        w.window.drawTrees();
        item = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
            if (const QNodeData *each = MyTreeWidget::nodeData(*it); each && each->object() == object)
                item = *it;
        QVERIFY(item);
        QStringList told;
        QVERIFY(deleteBy(w, tree, item, way, &told));
        const QString text = told.join('\n');
        const QString others = QStringLiteral("\n(other uses left: ") + left.join(", ") + ')';
        const QList<MyReferenceCheck::Finding> after = MyReferenceCheck(w.oif()).references();
        // A link is named by its description, or shows in the search tab
        // opened on the node, or is the links of the box that says the
        // object "is used in links"; any other holder is named.
        keptLink = linkOf(w.oif(), reference);
        const bool namesUser = keptLink ? text.contains(keptLink->getDescription(false, false)) || !w.searched.isEmpty()
                                              || text.contains(QStringLiteral(" is used in links!"))
                                        : text.contains(userNameOf(holder));
        // the installation's own layout and pages (no owner, no name) follow
        // its objects: they are made again at every open
        const bool installationsOwn = !reference.holderModule && !reference.holderIo && !keptLink
                                      && userNameOf(holder) == holder;
        if (namedBy(after, reference)) {
            QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("kept for %1, untold").arg(holder) + others));
            QVERIFY2(namesUser, qPrintable(userNameOf(holder) + QStringLiteral(" unnamed in: ") + text + others));
        } else if (holds(after, holder) && !installationsOwn) {
            QVERIFY2(namesUser, qPrintable(QStringLiteral("%1 lost its %2 untold: %3").arg(holder, kind, text) + others));
        }
        VERIFY_NO_DANGLING_REFERENCES(w.oif());
        w.window.drawTrees();
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(w.oif(), back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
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
