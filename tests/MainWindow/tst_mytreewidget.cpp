/*
 * Checks MyTreeWidget through its public calls: the index from object addresses to the items
 * showing them, texts and icons drawn from node data, the searches, and key, mouse and drag
 * handling. The tests add QNodeData nodes to a tree of their own, then compare the index, the
 * items or the recorded signals with what is expected. The tree takes over the nodes added to it,
 * so the tests leave their deletion to it. One manager with a relay module, a button module and a
 * link serves the whole class, so a test that changes these objects has to put them back.
 */
#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "tst_mytreewidget_window.h"

// QSignalSpy keeps signal arguments as QVariant, so these pointer types have to be known as meta
// types before value<>() can read them back.
Q_DECLARE_METATYPE(QTreeWidgetItem *)
Q_DECLARE_METATYPE(QKeyEvent *)
Q_DECLARE_METATYPE(QMouseEvent *)
Q_DECLARE_METATYPE(QDragMoveEvent *)
Q_DECLARE_METATYPE(QDragEnterEvent *)
Q_DECLARE_METATYPE(QDropEvent *)

namespace {

// A node whose object is never read: kind 20 is not redrawn, so any address
// can stand in for an object.
QNodeData *opaqueNode(qintptr address)
{
    return new QNodeData(20, reinterpret_cast<MyRoomObject *>(address), 0);
}

// A title has node type 1 and carries its kind as an 8-bit extra value, but no object. Without an
// object there is no address to index, so titles can serve as parents without changing
// indexSize().
QNodeData *title(int kind)
{
    auto *node = new QNodeData(1, QNodeData::ExtraUInt8);
    node->setExtraData(quint8(kind));
    return node;
}

// Reaches the drag handlers: synthetic drag events sent through the
// application need a running drag to be delivered.
class ProbeTree : public MyTreeWidget {
public:
    using MyTreeWidget::dragLeaveEvent;
    using MyTreeWidget::dragMoveEvent;
};

} // namespace

class TestMyTreeWidget : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() first and cleanupTestCase() last, with the tests between them in
    // the order declared here. A slot ending in _data supplies the rows for the slot of the same
    // name.
    void initTestCase();
    void cleanupTestCase();
    void titlesAreNotIndexed();
    void sameIoUnderTwoParents();
    void addressesKeepTheirFullWidth();
    void linkFoundThroughItsOutput();
    void groupKeysAndEmptyGroup();
    void removingAModuleLeavesNoEntry();
    void clearTreeEmptiesTheIndex();
    void clearTreeWithItemsOfOtherKinds();
    void indexOrderThroughGrowthAndRemovals();
    void heldNodesJoinAtTheirRelease();
    void itemRolesReadBackAndNotify();
    void itemTextsStayTheirOwn();
    void itemsToUpdateFollowLinks();
    void titleTextsAndIcons_data();
    void titleTextsAndIcons();
    void ioFamilies_data();
    void ioFamilies();
    void nodeIconFallbacks();
    void redrawRules();
    void redrawFailuresLeaveTheItem();
    void nodeWithoutGivenTextShowsTheSameText();
    void searchOrders();
    void expandKeysEmitNothing();
    void dragStartsOnlyOnTheCurrentItem();
    void hoverExpandsAfterOneSecond();
    void foreignDropsAreRefused();
    void toolTipsAndPresses();

private:
    // Made in initTestCase() and deleted in cleanupTestCase(). The module and IO pointers below
    // come from it and must not be used after that.
    MyOifManager *m_oif = nullptr;
    QBaseModule *m_module = nullptr;
    QBaseModule *m_buttons = nullptr;
    // A link from a push button to a relay, not attached to its input.
    QBaseIo *m_input = nullptr;
    QBaseIo *m_output = nullptr;
    // Owned here and not by the manager's lists, so it needs its own release.
    QScopedPointer<QBaseLink> m_link;
};

void TestMyTreeWidget::initTestCase()
{
    m_oif = new MyOifManager;
    // The order of creation sets the places in the module list: the relays are at 0, the push
    // buttons at 1. A failed check in this function keeps the tests from running with missing
    // modules.
    QVERIFY(m_oif->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
    QVERIFY(m_oif->CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0));
    m_module = m_oif->getModuleList().at(0);
    m_buttons = m_oif->getModuleList().at(1);
    QVERIFY(m_module && m_buttons);
    // The tests use IOs 0, 1 and 2 of the relay module.
    QVERIFY(m_module->getIoCount() >= 3);
    m_input = m_buttons->getIo(0);
    m_output = m_module->getIo(1);
    // Several tests rely on this output being IO 1 of the relay module: a link item is then also
    // found under that IO.
    m_link.reset(m_oif->CreateNewLinkItem(m_input, m_output));
    QVERIFY(m_link);
    qRegisterMetaType<QTreeWidgetItem *>();
    qRegisterMetaType<QKeyEvent *>();
    qRegisterMetaType<QMouseEvent *>();
    qRegisterMetaType<QDragMoveEvent *>();
    qRegisterMetaType<QDragEnterEvent *>();
    qRegisterMetaType<QDropEvent *>();
    qRegisterMetaType<QTreeWidgetItem *>();
}

void TestMyTreeWidget::cleanupTestCase()
{
    // The link was made from IOs of the manager's modules, so it goes while they still exist.
    m_link.reset();
    delete m_oif;
}

void TestMyTreeWidget::titlesAreNotIndexed()
{
    MyTreeWidget tree;
    QTreeWidgetItem *item = tree.addTopLevelNode(title(23), QStringLiteral("Outputs"), false, false, false);
    QCOMPARE(tree.topLevelItemCount(), 1);
    // The item is in the tree, yet the index stays empty, because a title has no object to serve
    // as a key.
    QCOMPARE(tree.indexSize(), 0);
    QCOMPARE(item->text(0), QStringLiteral("Outputs"));
    QVERIFY(!item->icon(0).isNull() || item->data(0, Qt::DecorationRole).isValid());
    QCOMPARE(MyTreeWidget::nodeData(item)->getNodeType(), 1);
}

void TestMyTreeWidget::sameIoUnderTwoParents()
{
    MyTreeWidget tree;
    QBaseIo *io = m_module->getIo(0);
    QTreeWidgetItem *a = tree.addTopLevelNode(title(23), QString(), false, false, false);
    QTreeWidgetItem *b = tree.addTopLevelNode(title(35), QString(), false, false, false);
    QTreeWidgetItem *first = tree.addChildNode(a, new QNodeData(4, io, 0), QString(), false, false, false);
    QTreeWidgetItem *second = tree.addChildNode(b, new QNodeData(26, io, 0), QString(), false, false, false);
    // One IO shown by nodes of two types has a single key, and the item added last comes first.
    // The extra parentheses keep the preprocessor from splitting the braces at the comma into two
    // macro arguments.
    QCOMPARE(tree.getIndexedItems(io), (QList<QTreeWidgetItem *>{second, first}));
}

// Two objects whose addresses differ only above the low 32 bits are two keys.
void TestMyTreeWidget::addressesKeepTheirFullWidth()
{
    if (sizeof(void *) < 8)
        QSKIP("32-bit addresses");
    MyTreeWidget tree;
    const qintptr low = 0x10;
    // This is 0x100000010. Cut to 32 bits it would be 0x10, the same as low, and the two items
    // would end up under one key.
    const qintptr high = (qintptr(1) << 32) | low;
    QTreeWidgetItem *itemLow = tree.addTopLevelNode(opaqueNode(low), QString(), false, false, false);
    QTreeWidgetItem *itemHigh = tree.addTopLevelNode(opaqueNode(high), QString(), false, false, false);
    QCOMPARE(tree.getIndexedItems(low), QList<QTreeWidgetItem *>{itemLow});
    QCOMPARE(tree.getIndexedItems(high), QList<QTreeWidgetItem *>{itemHigh});
    // The search by node type has to compare the full address as well, or it could stop at
    // itemLow.
    QCOMPARE(tree.findItemByNodeType(20, reinterpret_cast<void *>(high)), itemHigh);
}

void TestMyTreeWidget::linkFoundThroughItsOutput()
{
    MyTreeWidget tree;
    QBaseIo *output = m_output;
    QBaseLink *link = m_link.data();
    QTreeWidgetItem *root = tree.addTopLevelNode(title(22), QString(), false, false, false);
    QTreeWidgetItem *item = tree.addChildNode(root, new QNodeData(17, link, 0), QString(), false, false, false);
    QVERIFY(tree.getIndexedItems(link).contains(item));
    // A link item has two entries, one under the link and one under its output, so that a change
    // of the output reaches the links shown for it.
    QVERIFY(tree.getIndexedItems(output).contains(item));
}

void TestMyTreeWidget::groupKeysAndEmptyGroup()
{
    MyTreeWidget tree;
    QMemoObj empty{QMemoObj::MemoMixed};
    QMemoObj filled{QMemoObj::MemoMixed};
    QVERIFY(filled.addIo(m_module->getIo(1)));
    QTreeWidgetItem *root = tree.addTopLevelNode(title(24), QString(), false, false, false);
    QTreeWidgetItem *a = tree.addChildNode(root, new QNodeData(&empty), QString(), false, false, false);
    QTreeWidgetItem *b = tree.addChildNode(root, new QNodeData(&filled), QString(), false, false, false);
    // The empty group gives one entry. The filled one gives two, as its member is a key besides
    // the group itself.
    QCOMPARE(tree.indexSize(), 3);
    QCOMPARE(tree.getIndexedItems(&empty), QList<QTreeWidgetItem *>{a});
    QCOMPARE(tree.getIndexedItems(m_module->getIo(1)), QList<QTreeWidgetItem *>{b});
}

void TestMyTreeWidget::removingAModuleLeavesNoEntry()
{
    MyTreeWidget tree;
    QBaseIo *input = m_input;
    QBaseIo *output = m_output;
    QBaseLink *link = m_link.data();
    QTreeWidgetItem *root = tree.addTopLevelNode(title(43), QString(), false, false, false);
    QTreeWidgetItem *module = tree.addChildNode(root, new QNodeData(m_module), QString(), false, false, false);
    QTreeWidgetItem *io = tree.addChildNode(module, new QNodeData(3, input, 0), QString(), false, false, false);
    // Sits two levels below the module, so the removal has to reach past the direct children. It
    // also has the link's second entry, under output.
    tree.addChildNode(io, new QNodeData(17, link, 0), QString(), false, false, false);
    tree.addChildNode(module, new QNodeData(4, output, 0), QString(), false, false, false);
    // An item elsewhere showing the same output stays indexed.
    QTreeWidgetItem *other = tree.addChildNode(root, new QNodeData(26, output, 0), QString(), false, false, false);
    tree.removeNode(module);
    QVERIFY(tree.getIndexedItems(m_module).isEmpty());
    QVERIFY(tree.getIndexedItems(input).isEmpty());
    QVERIFY(tree.getIndexedItems(link).isEmpty());
    // Two removed items were under this key, the output's own and the link's. Only the one outside
    // the module may remain.
    QCOMPARE(tree.getIndexedItems(output), QList<QTreeWidgetItem *>{other});
    QCOMPARE(tree.indexSize(), 1);
    QCOMPARE(root->childCount(), 1);
    // Removing no item is allowed and does nothing.
    tree.removeNode(nullptr);
}

void TestMyTreeWidget::clearTreeEmptiesTheIndex()
{
    MyTreeWidget tree;
    // Clearing a tree that never had a node must work too.
    tree.clearTree();
    QCOMPARE(tree.topLevelItemCount(), 0);
    QTreeWidgetItem *root = tree.addTopLevelNode(title(23), QString(), false, false, false);
    tree.addChildNode(root, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    tree.clearTree();
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(tree.indexSize(), 0);
    // The key has to be gone as well as the count, or a later lookup would return deleted items.
    QVERIFY(tree.getIndexedItems(m_module->getIo(1)).isEmpty());
}

// Items made by a form itself and handed a node, at the top, under node
// items and under each other, with node items under them: a clear deletes
// each node once (a node deleted twice aborts the run, one left out shows
// under a leak checker) and the tree serves again.
void TestMyTreeWidget::clearTreeWithItemsOfOtherKinds()
{
    MyTreeWidget tree;
    // Puts a node on an ordinary QTreeWidgetItem by way of the node role, without addChildNode().
    // Such an item is not entered in the index, though its node still has to be deleted by the
    // clear.
    const auto plainItem = [](QTreeWidgetItem *item, int kind) {
        item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(title(kind)));
        return item;
    };
    QTreeWidgetItem *root = tree.addTopLevelNode(title(23), QString(), false, false, false);
    QTreeWidgetItem *plain = plainItem(new QTreeWidgetItem(root), 24);
    plainItem(new QTreeWidgetItem(plain), 25);
    // A node item below an ordinary one: the clear has to go on through items of both kinds to
    // find it.
    tree.addChildNode(plain, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    QTreeWidgetItem *top = plainItem(new QTreeWidgetItem(&tree), 26);
    tree.addChildNode(top, new QNodeData(4, m_module->getIo(2), 0), QString(), false, false, false);
    // Just the two nodes with an IO count; the titles on ordinary items add nothing.
    QCOMPARE(tree.indexSize(), 2);
    tree.clearTree();
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(tree.indexSize(), 0);
    QTreeWidgetItem *again = tree.addTopLevelNode(title(23), QString(), false, false, false);
    tree.addChildNode(again, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    // Exactly one: an entry surviving the clear would make it two.
    QCOMPARE(tree.getIndexedItems(m_module->getIo(1)).size(), 1);
}

// Many items under a few objects, removed and added again across the
// index's growth: each object keeps exactly its living items, newest first,
// and a cleared index serves the next build the same way.
void TestMyTreeWidget::indexOrderThroughGrowthAndRemovals()
{
    LogCapture log; // the opaque nodes are not redrawn, and say so
    MyTreeWidget tree;
    // Six addresses picked by hand, one of them wider than 32 bits, and sixty at growing distances
    // make 66 keys. 0x1010 is left out on purpose: check() uses it as a key that was never added.
    QList<qintptr> keys{0x1000, 0x1008, 0x2000, 0x10000, qintptr(0x7fff0000) * 16, 0x18};
    for (qintptr k = 1; k <= 60; ++k)
        keys << 0x40000 + k * k * 24;
    QMap<qintptr, QList<QTreeWidgetItem *>> expected;
    QList<QTreeWidgetItem *> made;
    // expected mirrors the index: a new item goes to the front of its key's list. made keeps the
    // order of creation for the removals.
    const auto add = [&](int n) {
        const qintptr key = keys.at(n % keys.size());
        QTreeWidgetItem *item = tree.addTopLevelNode(opaqueNode(key), QString(), false, false, false);
        expected[key].prepend(item);
        made << item;
    };
    // Compares order as well as content. The sum over the known keys must equal indexSize(), which
    // reveals entries left behind under some other key.
    const auto check = [&]() {
        int entries = 0;
        for (qintptr key : keys) {
            if (tree.getIndexedItems(key) != expected.value(key))
                return false;
            entries += expected.value(key).size();
        }
        return tree.indexSize() == entries && tree.getIndexedItems(0x1010).isEmpty();
    };
    for (int round = 0; round < 2; ++round) {
        // 700 items over 66 keys are ten full turns and 40 more, so the first 40 keys get eleven
        // items and the others ten.
        for (int n = 0; n < 700; ++n)
            add(n);
        QVERIFY(check());
        // every third item goes, then as many come, taking the freed places
        for (int n = made.size() - 1; n >= 0; n -= 3) {
            // Counting down from 699 in steps of 3 takes 234 items and leaves 466. Going downwards
            // matters, since takeAt() shifts just the entries behind n, which are already done.
            QTreeWidgetItem *item = made.takeAt(n);
            // The key is read from the node before removeNode(), which deletes the item.
            expected[qintptr(MyTreeWidget::nodeData(item)->object())].removeOne(item);
            tree.removeNode(item);
        }
        QVERIFY(check());
        // Steps of 5 share no factor with 66, so all keys are still visited, but in a scattered
        // order. 250 additions give each key three or four more items.
        for (int n = 0; n < 250; ++n)
            add(n * 5);
        QVERIFY(check());
        tree.clearTree();
        // The mirror is emptied with the tree, and the second round then starts on an index that
        // has already grown and been cleared.
        expected.clear();
        made.clear();
        QVERIFY(check());
        QCOMPARE(tree.indexSize(), 0);
    }
}

void TestMyTreeWidget::heldNodesJoinAtTheirRelease()
{
    MyTreeWidget tree;
    // Listening starts before the hold, so a signal sent too early would be counted.
    QSignalSpy expanded(&tree, &QTreeWidget::itemExpanded);
    // From here until releaseHeldNodes(), new top-level nodes are kept apart from the view, and
    // requests to expand are noted instead of carried out.
    tree.holdTopLevelNodes();
    QTreeWidgetItem *outputs = tree.addTopLevelNode(title(23), QStringLiteral("Outputs"), false, false, false);
    QTreeWidgetItem *inputs = tree.addTopLevelNode(title(22), QStringLiteral("Inputs"), false, false, false);
    QTreeWidgetItem *relay
        = tree.addChildNode(outputs, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    QTreeWidgetItem *input = tree.addChildNode(inputs, new QNodeData(3, m_input, 0), QString(), false, false, false);
    QTreeWidgetItem *link
        = tree.addChildNode(input, new QNodeData(17, m_link.data(), 0), QString(), false, false, false);
    // Held: out of the view, but indexed and drawn already.
    QCOMPARE(tree.topLevelItemCount(), 0);
    QVERIFY(tree.isHeldNode(outputs));
    // The link was added after the relay and is indexed under the same output, so it comes first.
    QCOMPARE(tree.getIndexedItems(m_module->getIo(1)), (QList<QTreeWidgetItem *>{link, relay}));
    QCOMPARE(relay->text(0), m_module->getIo(1)->getIoText(false, false, false));
    tree.setNodeExpanded(inputs, true);
    tree.setNodeExpanded(input, true);
    // Two opposite requests for one item: both are kept, as the signals after the release show.
    tree.setNodeExpanded(outputs, true);
    tree.setNodeExpanded(outputs, false);
    QCOMPARE(expanded.count(), 0);

    tree.releaseHeldNodes();
    QVERIFY(!tree.isHeldNode(outputs));
    QCOMPARE(tree.topLevelItemCount(), 2);
    QCOMPARE(tree.topLevelItem(0), outputs);
    QCOMPARE(tree.topLevelItem(1), inputs);
    QCOMPARE(relay->treeWidget(), &tree);
    // The states asked, in the order asked: the last one of an item holds.
    QVERIFY(inputs->isExpanded());
    QVERIFY(input->isExpanded());
    QVERIFY(!outputs->isExpanded());
    // Four requests give three signals of expansion: the fourth one collapsed outputs again. The
    // requests are replayed one by one, not reduced to the final state.
    QCOMPARE(expanded.count(), 3);
    QCOMPARE(expanded.at(0).at(0).value<QTreeWidgetItem *>(), inputs);
    QCOMPARE(expanded.at(1).at(0).value<QTreeWidgetItem *>(), input);
    QCOMPARE(expanded.at(2).at(0).value<QTreeWidgetItem *>(), outputs);
    // After the release nodes join the view as they are added.
    QTreeWidgetItem *later = tree.addTopLevelNode(title(24), QString(), false, false, false);
    QCOMPARE(tree.topLevelItemCount(), 3);
    // With nothing held the request acts at once, and the count goes from 3 to 4.
    tree.setNodeExpanded(later, true);
    QCOMPARE(expanded.count(), 4);

    // A node removed or a tree cleared while held leaves nothing behind.
    tree.clearTree();
    tree.holdTopLevelNodes();
    QTreeWidgetItem *gone = tree.addTopLevelNode(title(23), QString(), false, false, false);
    QTreeWidgetItem *kept = tree.addTopLevelNode(title(22), QString(), false, false, false);
    tree.addChildNode(gone, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    // This request must vanish with its item. Replaying it after the removal would use a deleted
    // item.
    tree.setNodeExpanded(gone, true);
    tree.removeNode(gone);
    QVERIFY(tree.getIndexedItems(m_module->getIo(1)).isEmpty());
    tree.releaseHeldNodes();
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.topLevelItem(0), kept);
    // Still 4: the request for the removed item was not carried out.
    QCOMPARE(expanded.count(), 4);
    tree.holdTopLevelNodes();
    // The inner call adds the held title and returns its item, which becomes the parent of the
    // relay node.
    tree.addChildNode(tree.addTopLevelNode(title(23), QString(), false, false, false),
                      new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    tree.clearTree();
    QCOMPARE(tree.indexSize(), 0);
    tree.releaseHeldNodes();
    // The clear also dropped the nodes that had not joined the view yet, so the release has
    // nothing to bring in.
    QCOMPARE(tree.topLevelItemCount(), 0);
}

// The node data, icon, tooltip and text colour of column 0 read back as set,
// and a change of an item in the view tells the view.
void TestMyTreeWidget::itemRolesReadBackAndNotify()
{
    MyTreeWidget tree;
    QTreeWidgetItem *root = tree.addTopLevelNode(title(23), QStringLiteral("Outputs"), false, false, false);
    QTreeWidgetItem *item
        = tree.addChildNode(root, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    // Made after the items, so the changes caused by adding them are not in the counts below.
    QSignalSpy changed(&tree, &QTreeWidget::itemChanged);

    QVERIFY(!item->data(0, Qt::ToolTipRole).isValid());
    item->setToolTip(0, QStringLiteral("tip"));
    QCOMPARE(item->toolTip(0), QStringLiteral("tip"));
    QCOMPARE(changed.count(), 1);
    // Setting the value already there is no change and must not notify the view again.
    item->setToolTip(0, QStringLiteral("tip"));
    QCOMPARE(changed.count(), 1);
    item->setForeground(0, QBrush(Qt::red));
    QCOMPARE(item->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(changed.count(), 2);
    // An invalid QVariant takes the value away, and that counts as a change.
    item->setData(0, Qt::ForegroundRole, QVariant());
    QVERIFY(!item->data(0, Qt::ForegroundRole).isValid());
    QCOMPARE(changed.count(), 3);
    item->setIcon(0, QIcon(QStringLiteral(":/Icons/DefaultIco")));
    QCOMPARE(changed.count(), 4);
    item->setIcon(0, QIcon());
    QVERIFY(item->icon(0).isNull());
    // other columns keep their own values
    item->setToolTip(1, QStringLiteral("second"));
    QCOMPARE(item->toolTip(1), QStringLiteral("second"));
    QVERIFY(item->data(0, Qt::ToolTipRole) != item->data(1, Qt::ToolTipRole));

    // The node role: another node, a value of another kind, and none.
    QNodeData *first = MyTreeWidget::nodeData(item);
    QVERIFY(first);
    auto *other = new QNodeData(4, m_module->getIo(2), 0);
    // Setting the role does not delete the node that was there: first is used again below.
    item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(other));
    QCOMPARE(MyTreeWidget::nodeData(item), other);
    QCOMPARE(item->data(0, MyTreeWidget::kNodeRole).value<QNodeData *>(), other);
    // A value that is not a node is stored and read back as it is, while nodeData() answers null
    // for it.
    item->setData(0, MyTreeWidget::kNodeRole, QStringLiteral("text"));
    QCOMPARE(MyTreeWidget::nodeData(item), nullptr);
    QCOMPARE(item->data(0, MyTreeWidget::kNodeRole).toString(), QStringLiteral("text"));
    item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(first));
    QCOMPARE(MyTreeWidget::nodeData(item), first);
    QVERIFY(item->data(0, MyTreeWidget::kNodeRole).userType() == qMetaTypeId<QNodeData *>());
    item->setData(0, MyTreeWidget::kNodeRole, QVariant());
    QCOMPARE(MyTreeWidget::nodeData(item), nullptr);
    QVERIFY(!item->data(0, MyTreeWidget::kNodeRole).isValid());
    // The tree has to end up with the node it was given, since it will delete what the item holds.
    item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(first));
    // This node was taken off the item before, so it belongs to the test.
    delete other;
}

// Items share nothing through what they are made from: a value set on one
// item, in its own column or another, shows on no other, and the text reads
// back under both of its roles with one column, as on any item.
void TestMyTreeWidget::itemTextsStayTheirOwn()
{
    MyTreeWidget tree;
    QTreeWidgetItem *root = tree.addTopLevelNode(title(23), QStringLiteral("Outputs"), false, false, false);
    QTreeWidgetItem *a = tree.addChildNode(root, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    QTreeWidgetItem *b = tree.addChildNode(root, new QNodeData(4, m_module->getIo(2), 0), QString(), false, false, false);
    // Remembered before a is changed, to compare with afterwards.
    const QString textOfB = b->text(0);
    QCOMPARE(a->columnCount(), 1);
    QCOMPARE(root->text(0), QStringLiteral("Outputs"));
    QSignalSpy changed(&tree, &QTreeWidget::itemChanged);

    a->setText(0, QStringLiteral("renamed"));
    QCOMPARE(changed.count(), 1);
    a->setText(0, QStringLiteral("renamed"));
    QCOMPARE(changed.count(), 1);
    // The display and the edit role are two names for one text: setting either shows in both.
    QCOMPARE(a->data(0, Qt::EditRole).toString(), QStringLiteral("renamed"));
    a->setData(0, Qt::EditRole, QStringLiteral("edited"));
    QCOMPARE(a->text(0), QStringLiteral("edited"));
    QCOMPARE(changed.count(), 2);
    // A text in column 1 widens this item to two columns. Its sibling b must stay at one.
    a->setText(1, QStringLiteral("second"));
    a->setBackground(0, QBrush(Qt::yellow));
    a->setCheckState(0, Qt::Checked);
    QCOMPARE(a->columnCount(), 2);
    QCOMPARE(a->text(1), QStringLiteral("second"));
    QCOMPARE(a->background(0).color(), QColor(Qt::yellow));
    QCOMPARE(b->text(0), textOfB);
    QCOMPARE(b->columnCount(), 1);
    QVERIFY(b->text(1).isEmpty());
    QVERIFY(!b->data(0, Qt::BackgroundRole).isValid());
    QVERIFY(!b->data(0, Qt::CheckStateRole).isValid());
    QCOMPARE(root->text(0), QStringLiteral("Outputs"));
    QVERIFY(root->text(1).isEmpty());
    // items made after carry nothing of the values set before
    QTreeWidgetItem *c = tree.addChildNode(root, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    QCOMPARE(c->columnCount(), 1);
    QVERIFY(!c->data(0, Qt::BackgroundRole).isValid());
    QCOMPARE(c->text(0), m_module->getIo(1)->getIoText(false, false, false));
}

void TestMyTreeWidget::itemsToUpdateFollowLinks()
{
    MyTreeWidget tree;
    QBaseIo *input = m_input;
    QBaseIo *output = m_output;
    QBaseLink *link = m_link.data();
    QTreeWidgetItem *root = tree.addTopLevelNode(title(22), QString(), false, false, false);
    QTreeWidgetItem *in = tree.addChildNode(root, new QNodeData(3, input, 0), QString(), false, false, false);
    QTreeWidgetItem *linkItem = tree.addChildNode(in, new QNodeData(17, link, 0), QString(), false, false, false);
    const QList<qintptr> outputs{reinterpret_cast<qintptr>(output)};
    // The changed object is the output, yet the item found is the link's, because the link's
    // display depends on that output. The input item is not affected.
    QCOMPARE(tree.findItemsToUpdate(QNodeData::DataIo, outputs), QList<QTreeWidgetItem *>{linkItem});
    LogCapture log;
    // A data type the search does not handle gives an empty list and a message in the log.
    QVERIFY(tree.findItemsToUpdate(QNodeData::DataZone, outputs).isEmpty());
    QVERIFY(log.containsPart("Type of IO not handled"));
    // Descendants first, the item last.
    const QList<qintptr> both{reinterpret_cast<qintptr>(output), reinterpret_cast<qintptr>(input)};
    QCOMPARE(tree.findChildItemsToUpdate(in, QNodeData::DataIo, both), (QList<QTreeWidgetItem *>{linkItem, in}));
}

void TestMyTreeWidget::titleTextsAndIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("masters") << 45 << "Masters" << ":/Icons/Ohuv04";
    // A kind may have an icon without a text. Texts are compared letter by letter, spelling
    // included.
    QTest::newRow("conditions: icon only") << 37 << "" << ":/Icons/ConditionIco";
    QTest::newRow("remotes, as spelt") << 29 << "Remote controlers" << ":/Icons/IrIcoOff";
    // Kinds without an entry fall back to an empty text and the default icon.
    QTest::newRow("unknown 21") << 21 << "" << ":/Icons/DefaultIco";
    QTest::newRow("unknown 46") << 46 << "" << ":/Icons/DefaultIco";
}

void TestMyTreeWidget::titleTextsAndIcons()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QCOMPARE(MyTreeWidget::getTitleName(kind), text);
    QCOMPARE(MyTreeWidget::getTitleIconName(kind), icon);
}

void TestMyTreeWidget::ioFamilies_data()
{
    // Family 0 is the answer for a type that belongs to none. The rows for -3, 0, 17 and 58 expect
    // it, so numbers outside the handled ones must not be turned into some other family.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("family");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("58") << 58 << 0;
    QTest::newRow("negative") << -3 << 0;
    QTest::newRow("57 analog input") << 57 << 17;
    QTest::newRow("44 scene") << 44 << 9;
    QTest::newRow("1 relay") << 1 << 1;
    QTest::newRow("2 input") << 2 << 2;
    QTest::newRow("8 temperature") << 8 << 13;
    QTest::newRow("10 led") << 10 << 16;
    QTest::newRow("55 device status") << 55 << 20;
    QTest::newRow("17 system variable") << 17 << 0;
}

void TestMyTreeWidget::ioFamilies()
{
    QFETCH(int, type);
    QFETCH(int, family);
    QCOMPARE(MyTreeWidget::getIoFamily(QBaseIoDefs::TypeIo(type)), family);
}

void TestMyTreeWidget::nodeIconFallbacks()
{
    LogCapture log;
    // The cast picks the QNodeData constructor, as a bare nullptr would fit several. A node whose
    // link is missing still gets a link's usual icon.
    QCOMPARE(MyTreeWidget::getQNodeDataIconName(QNodeData(17, static_cast<QBaseLink *>(nullptr), 0), false),
             QStringLiteral(":/Icons/OutputIco"));
    QCOMPARE(MyTreeWidget::getQNodeDataIconName(QNodeData(static_cast<QBaseModule *>(nullptr)), false),
             QStringLiteral(":/Icons/DefaultIco"));
    // A missing link or module is answered quietly; just the node type that is not handled, below,
    // is logged.
    QCOMPARE(log.count(), 0);
    QCOMPARE(MyTreeWidget::getQNodeDataIconName(QNodeData(25, static_cast<MyRoomObject *>(nullptr), 0), false),
             QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(log.contains("QNodeData node type not handled 25"));
    QBaseIo *output = m_module->getIo(1);
    // With a real object the icon is the one the object itself names.
    QCOMPARE(MyTreeWidget::getQNodeDataIconName(QNodeData(4, output, 0), false), output->getNodeIcon(false));
}

void TestMyTreeWidget::redrawRules()
{
    MyTreeWidget tree;
    QMemoObj kitchen{QMemoObj::MemoMixed};
    kitchen.setName(QStringLiteral("Kitchen"));
    for (int i = 0; i < 3; ++i)
        kitchen.addIo(m_module->getIo(i));
    QMemoObj followers{QMemoObj::MemoFollower};
    followers.setName(QStringLiteral("Hall"));
    QTreeWidgetItem *root = tree.addTopLevelNode(title(24), QStringLiteral("Groups"), false, false, false);
    // The number in braces is how many IOs the group holds, three here. The follower group, which
    // has none, shows its name alone.
    QCOMPARE(tree.addChildNode(root, new QNodeData(&kitchen), QString(), false, false, false)->text(0),
             QStringLiteral("Kitchen {3}"));
    QCOMPARE(tree.addChildNode(root, new QNodeData(&followers), QString(), false, false, false)->text(0),
             QStringLiteral("Hall"));

    QBaseIo *input = m_module->getIo(0);
    QTreeWidgetItem *in = tree.addChildNode(root, new QNodeData(3, input, 0), QString(), false, false, false);
    // An order of 7 is put in front of the text with two digits, as [07]. An order of 0 puts
    // nothing there.
    input->setDetectionOrder(7);
    MyTreeWidget::refreshNode(in, false, false, false);
    QCOMPARE(in->text(0), QStringLiteral("[07] ") + input->getIoText(false, false, false));
    input->setDetectionOrder(0);
    MyTreeWidget::refreshNode(in, false, false, false);
    QCOMPARE(in->text(0), input->getIoText(false, false, false));
    // The relay belongs to the module shared by the whole class, so the order is taken back for
    // the tests that follow.
    input->resetDetectionOrder();

    // A title keeps the text it was added with.
    root->setText(0, QStringLiteral("Mine"));
    // All three options are switched on, so a redraw that touched titles would have reason to
    // replace the text.
    MyTreeWidget::refreshNode(root, true, true, true);
    QCOMPARE(root->text(0), QStringLiteral("Mine"));
}

void TestMyTreeWidget::redrawFailuresLeaveTheItem()
{
    MyTreeWidget tree;
    // Adding a node draws it at once, so the capture has to be running before the first one is
    // added.
    LogCapture log;
    QTreeWidgetItem *unused
        = tree.addTopLevelNode(new QNodeData(24, QNodeData::ExtraNone), QStringLiteral("kept"), false, false, false);
    QCOMPARE(unused->text(0), QStringLiteral("kept"));
    QVERIFY(log.contains("This node is not supposed to be refreshed 24"));
    // A module node without a module: the redraw cannot make a text, logs the reason and leaves
    // the given text in place.
    QTreeWidgetItem *module = tree.addTopLevelNode(new QNodeData(static_cast<QBaseModule *>(nullptr)),
                                                   QStringLiteral("old"), false, false, false);
    QCOMPARE(module->text(0), QStringLiteral("old"));
    QVERIFY(log.contains("Unable to getModuleFromNode"));
}

// A node added without a text shows what it shows when added with its node
// data's own text: the redraw's text, or the node data's own where the redraw
// sets none.
void TestMyTreeWidget::nodeWithoutGivenTextShowsTheSameText()
{
    // Makes a new set of nodes at each call, because each tree takes over the ones it is given and
    // two trees cannot own the same node.
    const auto nodes = [this]() {
        return QList<QNodeData *>{new QNodeData(m_module), new QNodeData(4, m_output, 0),
                                  new QNodeData(3, m_input, 0), new QNodeData(17, m_link.data(), 0),
                                  new QNodeData(28, m_input, 0), new QNodeData(24, QNodeData::ExtraNone),
                                  new QNodeData(static_cast<QBaseModule *>(nullptr))};
    };
    LogCapture log;
    // Run with both settings, since the text of a node may depend on it. It has to reach
    // getNodeText() and both ways of adding alike.
    for (bool hex : {false, true}) {
        MyTreeWidget texted;
        MyTreeWidget untexted;
        QTreeWidgetItem *textedRoot = texted.addTopLevelNode(title(22), QString(), false, false, false);
        QTreeWidgetItem *untextedRoot = untexted.addTopLevelNode(title(22), QString(), false, false, false);
        for (QNodeData *node : nodes())
            texted.addChildNode(textedRoot, node, node->getNodeText(hex, false), false, hex, false);
        // The overload without a text has to find the same one by itself.
        for (QNodeData *node : nodes())
            untexted.addChildNode(untextedRoot, node, false, hex, false);
        QCOMPARE(untextedRoot->childCount(), textedRoot->childCount());
        for (int i = 0; i < textedRoot->childCount(); ++i) {
            QCOMPARE(untextedRoot->child(i)->text(0), textedRoot->child(i)->text(0));
            // Without this check two empty texts would pass as equal.
            QVERIFY(!untextedRoot->child(i)->text(0).isEmpty());
        }
        // Leaving out the text must not change what is indexed.
        QCOMPARE(untexted.indexSize(), texted.indexSize());
    }
}

void TestMyTreeWidget::searchOrders()
{
    MyTreeWidget tree;
    // An empty tree gives no item rather than failing.
    QCOMPARE(tree.findItemByNodeType(4, nullptr), nullptr);
    QBaseIo *io = m_module->getIo(1);
    QTreeWidgetItem *first = tree.addTopLevelNode(title(23), QString(), false, false, false);
    QTreeWidgetItem *parent = tree.addChildNode(first, new QNodeData(4, io, 0), QString(), false, false, false);
    QTreeWidgetItem *child = tree.addChildNode(parent, new QNodeData(4, io, 0), QString(), false, false, false);
    QTreeWidgetItem *second = tree.addTopLevelNode(title(32), QString(), false, false, false);
    tree.addChildNode(second, new QNodeData(4, io, 0), QString(), false, false, false);
    // Three items show this IO. This search goes through the first branch from the bottom up, so
    // it meets child before parent and never gets to the one under second.
    QCOMPARE(tree.findItemByNodeType(4, io), child);
    QCOMPARE(tree.findItemByDataType(QNodeData::DataIo, io), child);
    // The same arguments, but this search takes an item before its children.
    QCOMPARE(tree.findFirstItem(4, io), parent);
    // With a null object the two searches differ: this one finds nothing, while
    // findItemByNodeType() below takes the first title.
    QCOMPARE(tree.findFirstItem(1, nullptr), nullptr);
    QCOMPARE(tree.findItemByNodeType(1, nullptr), first);
    QCOMPARE(tree.findItemByExtraData(QNodeData::ExtraUInt8, 23), nullptr);
    // A node that is in no tree, with the same content as those that are. It lives on the stack,
    // so it must not be handed to an item.
    QNodeData probe(4, io, 0);
    QCOMPARE(tree.findItem(&probe), parent);
    // findItem() compares content, findEqualItem() the node itself. The probe therefore finds
    // parent with the first and nothing with the second.
    QCOMPARE(tree.findEqualItem(&probe), nullptr);
    QCOMPARE(tree.findEqualItem(MyTreeWidget::nodeData(child)), child);
    QCOMPARE(tree.findItem(nullptr), nullptr);
}

void TestMyTreeWidget::expandKeysEmitNothing()
{
    MyTreeWidget tree;
    QTreeWidgetItem *root = tree.addTopLevelNode(title(23), QString(), false, false, false);
    tree.addChildNode(root, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    QList<int> keys;
    // keyClick() also sends events for the modifier keys, so the filter keeps just the two letters
    // of interest.
    connect(&tree, &MyTreeWidget::keyPressSignal, this, [&keys](QKeyEvent *event, QTreeWidgetItem *) {
        if (event->key() == Qt::Key_F || event->key() == Qt::Key_U)
            keys << event->key();
    });
    // Shift and Alt with U unfold the tree and with F fold it; the tree handles these itself and
    // passes no signal on.
    QTest::keyClick(&tree, Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(root->isExpanded());
    QTest::keyClick(&tree, Qt::Key_F, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(!root->isExpanded());
    QVERIFY(keys.isEmpty());
    // With other modifiers the same letters are ordinary keys and do reach the signal.
    QTest::keyClick(&tree, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&tree, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(keys, (QList<int>{Qt::Key_F, Qt::Key_U}));
}

void TestMyTreeWidget::dragStartsOnlyOnTheCurrentItem()
{
    MyTreeWidget tree;
    tree.resize(300, 200);
    tree.show();
    // Item positions are meaningful only once the window is laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *root = tree.addTopLevelNode(title(23), QString(), false, false, false);
    // Makes the title the item that must not be dragged, however far the mouse goes.
    root->setFlags(root->flags() & ~Qt::ItemIsDragEnabled);
    QTreeWidgetItem *a = tree.addChildNode(root, new QNodeData(4, m_module->getIo(1), 0), QStringLiteral("a"),
                                           false, false, false);
    QTreeWidgetItem *b = tree.addChildNode(root, new QNodeData(4, m_module->getIo(2), 0), QStringLiteral("b"),
                                           false, false, false);
    root->setExpanded(true);
    QList<QTreeWidgetItem *> dragged;
    // Replaces the real drag, which would wait for the mouse, by a note of the item it would have
    // carried.
    tree.execDrag = [&dragged](QTreeWidgetItem *item) { dragged << item; };
    const int distance = QApplication::startDragDistance();
    // Presses at the item's centre, moves sideways by the given number of pixels and releases. The
    // move is built by hand so that it reports the left button as held.
    const auto dragFrom = [&tree, distance](QTreeWidgetItem *item, int by) {
        const QPoint start = tree.visualItemRect(item).center();
        QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, start + QPoint(by, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &move);
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(by, 0));
    };
    // The limit itself counts as a drag: with a distance of 10, a move of 9 pixels starts nothing
    // and one of 10 does.
    dragFrom(a, distance - 1);
    QVERIFY(dragged.isEmpty());
    dragFrom(a, distance);
    QCOMPARE(dragged, QList<QTreeWidgetItem *>{a});
    dragFrom(root, distance + 5);
    // Still the one drag from before: the title was not taken, although the move was long enough.
    QCOMPARE(dragged.size(), 1);
    // Two selected items and no multi-selection drag: nothing starts.
    tree.setMultiSelectionDrag(false);
    tree.clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    tree.setCurrentItem(a, 0, QItemSelectionModel::NoUpdate);
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, tree.visualItemRect(a).center());
    // The press itself can change the selection, so both items are selected again before asking.
    // NoUpdate moves the current item without touching the selection.
    tree.clearSelection();
    a->setSelected(true);
    b->setSelected(true);
    tree.setCurrentItem(a, 0, QItemSelectionModel::NoUpdate);
    // Only the present position is passed in; the start is the point of the press above, one pixel
    // beyond the drag distance away.
    QVERIFY(!tree.wouldStartDrag(tree.visualItemRect(a).center() + QPoint(distance + 1, 0)));
    // With a single item left selected, the same move is enough.
    b->setSelected(false);
    QVERIFY(tree.wouldStartDrag(tree.visualItemRect(a).center() + QPoint(distance + 1, 0)));
}

void TestMyTreeWidget::hoverExpandsAfterOneSecond()
{
    // The probe makes the handlers callable, so moves can be handed to them directly with no drag
    // under way.
    ProbeTree tree;
    tree.resize(300, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *a = tree.addTopLevelNode(title(23), QStringLiteral("a"), false, false, false);
    tree.addChildNode(a, new QNodeData(4, m_module->getIo(1), 0), QString(), false, false, false);
    QTreeWidgetItem *b = tree.addTopLevelNode(title(32), QStringLiteral("b"), false, false, false);
    tree.addChildNode(b, new QNodeData(4, m_module->getIo(2), 0), QString(), false, false, false);
    QList<QTreeWidgetItem *> moves;
    connect(&tree, &MyTreeWidget::dragMoveSignal, this,
            [&moves](QTreeWidgetItem *item, QDragMoveEvent *) { moves << item; });
    QMimeData mime;
    const auto moveOver = [&](QTreeWidgetItem *item) {
        QDragMoveEvent move(tree.visualItemRect(item).center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        tree.dragMoveEvent(&move);
    };
    // 600 ms over a and then 600 ms over b make 1200 ms in all, but less than a second on either.
    // A count that was not restarted on changing items would have opened one by now.
    moveOver(a);
    QTest::qWait(600);
    moveOver(b);
    QTest::qWait(600);
    QVERIFY(!a->isExpanded());
    QVERIFY(!b->isExpanded());
    // b has had 600 ms already and opens once its second is full; the limit leaves room for a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(b->isExpanded(), 1500);
    QVERIFY(!a->isExpanded());
    QCOMPARE(moves, (QList<QTreeWidgetItem *>{a, b}));
    // Leaving the tree cancels the count.
    moveOver(a);
    QDragLeaveEvent leave;
    tree.dragLeaveEvent(&leave);
    // Longer than the second that a would have needed, so a count still running would show.
    QTest::qWait(1200);
    QVERIFY(!a->isExpanded());
}

void TestMyTreeWidget::foreignDropsAreRefused()
{
    MyTreeWidget tree;
    QSignalSpy enters(&tree, &MyTreeWidget::dragEnterSignal);
    QSignalSpy drops(&tree, &MyTreeWidget::dragDropSignal);
    QMimeData mime;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Marked as refused beforehand, so that an acceptance by the tree would be noticed.
    enter.ignore();
    QApplication::sendEvent(tree.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &drop);
    // A refused drag is not reported to listeners either.
    QCOMPARE(enters.count(), 0);
    QCOMPARE(drops.count(), 0);
}

void TestMyTreeWidget::toolTipsAndPresses()
{
    MyTreeWidget tree;
    tree.resize(300, 200);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.setMouseTracking(true);
    QTreeWidgetItem *item = tree.addTopLevelNode(title(23), QStringLiteral("x"), false, false, false);
    QSignalSpy tips(&tree, &MyTreeWidget::tooltipRequested);
    QSignalSpy presses(&tree, &MyTreeWidget::mousePressed);
    const QPoint at = tree.visualItemRect(item).center();
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the viewport, which is where a tree view receives its mouse events.
    QApplication::sendEvent(tree.viewport(), &move);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.first().at(1).value<QTreeWidgetItem *>(), item);
    // With the default tooltips on, the same move asks for none, so the count stays at 1.
    tree.setDefaultToolTips(true);
    QApplication::sendEvent(tree.viewport(), &move);
    QCOMPARE(tips.count(), 1);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Presses are not reported until setMousePressedEnabled(true) is called.
    QCOMPARE(presses.count(), 0);
    tree.setMousePressedEnabled(true);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // One click is a press and a release, and it raises the count by two.
    QCOMPARE(presses.count(), 2);
}

// Written out instead of using QTEST_MAIN, because two sets of tests share one application object.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int status = 0;
    {
        // The block destroys this test object before the second set begins.
        TestMyTreeWidget widget;
        status |= QTest::qExec(&widget, argc, argv);
    }
    // Runs even if the first set failed. The results are joined with OR, so a failure in either
    // gives a non-zero exit status.
    status |= runMainWindowTreeTests(argc, argv);
    return status;
}

#include "tst_mytreewidget.moc"
