/*
 * Exercises how a QBaseIo keeps its links: ordering them into chains, adding, moving, taking and
 * deleting them, and using them to find what an IO drives or follows. ChainLink supplies links
 * whose index, successor, input and output the tests set freely; they are put into QTorIo or
 * QInputIo objects and read back through ownIndexes(). An IO owns the links it accepts, so those
 * are made with new, while links that must be refused live on the stack. Constructor and
 * destructor of ChainLink keep a shared count, which shows whether an IO really destroyed its
 * links.
 */
#include <QtTest>

#include <random>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/qbaselink.h"
#include "logcapture.h"
#include "oiftestaccess.h"

namespace {

// Number of ChainLink objects alive. Tests compare it with a value read at their start, so objects
// left by an earlier test do not disturb the result.
int g_liveLinks = 0;

// A link with its legacy chain indexes and a settable output.
class ChainLink : public QBaseLink
{
public:
    // Both numbers are plain indexes, not pointers: own is the link's index, next the index of the
    // link that follows it, and 0 as next ends the chain.
    ChainLink(int own, int next) : QBaseLink(nullptr, nullptr, 0)
    {
        setOv2Offset(own);
        setNextLinkOffset(next);
        ++g_liveLinks;
    }
    ~ChainLink() override { --g_liveLinks; }
    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }
    void refreshActionList() override {}
    // The three output getters return their pointer whatever the output type says, so the code
    // under test has to choose by type.
    QBaseIo *getOutputIo() const override { return m_outIo; }
    QMemoObj *getOutputMemo() const override { return m_outMemo; }
    QAmbScene *getOutputAmbScene() const override { return m_outScene; }
    QBaseIo *getInputIo() const override { return m_in; }
    // Apart from input(), this is the only place that changes m_in, and only when the link really
    // pointed at oldIo. The takeOverLinks test depends on that.
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override
    {
        if (m_in == oldIo)
            m_in = newIo;
    }

    // Sets pointer and type together but leaves the memo and scene pointers as they were. The type
    // parameter lets a test reach an IO output under another type number.
    void outputIo(QBaseIo *io, int type = LinkObjectIo) { m_outIo = io; m_outputObjectType = type; }
    void outputMemo(QMemoObj *memo) { m_outMemo = memo; m_outputObjectType = LinkObjectMemo; }
    void outputScene(QAmbScene *scene) { m_outScene = scene; m_outputObjectType = LinkObjectScene; }
    // Changes the type alone, so a link can claim a memo output while its memo pointer is still
    // null.
    void outputType(int type) { m_outputObjectType = type; }
    void input(QBaseIo *io) { m_in = io; }

private:
    QBaseIo *m_outIo = nullptr;
    QMemoObj *m_outMemo = nullptr;
    QAmbScene *m_outScene = nullptr;
    QBaseIo *m_in = nullptr;
};

// Lists the links' own indexes in stored order, so a whole order can be compared at once. A null
// entry shows as -1 instead of being dereferenced.
QList<int> ownIndexes(const QBaseIo &io)
{
    QList<int> result;
    for (QBaseLink *link : io.getLinkList())
        result.append(link ? link->getOv2Offset() : -1);
    return result;
}

// The alias hides the comma between the template arguments, which the preprocessor would otherwise
// take as a separator in the macro below.
typedef QList<QPair<int, int>> Chain;

} // namespace
// Needed for Chain to be used as a test data column, and placed at global scope because it
// specialises a Qt template.
Q_DECLARE_METATYPE(Chain)

class TestQBaseIoLinks : public QObject
{
    Q_OBJECT
private slots:
    void reorder_data();
    void reorder();
    void reorderOnceMatchesReorderEachTime();
    void deleteAndTake();
    void destructorDeletesLinks();
    void takeOverLinks();
    void moveLink();
    void onChangeLinks();
    void followers();
    void followDescription();
    void firstFollowableIo();
    void onChangeItems();
};

// Each pair is {own, next}. In the first row 7 ends the chain, 5 points at 7 and 3 at 5, so
// working back from the end gives 3, 5, 7.
void TestQBaseIoLinks::reorder_data()
{
    QTest::addColumn<Chain>("links");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("one chain") << Chain{{5, 7}, {7, 0}, {3, 5}} << QList<int>{3, 5, 7};
    // No link has 0 as its next index, so there is no end to build from and the order of adding
    // stays.
    QTest::newRow("no chain end: former order") << Chain{{5, 7}, {7, 9}, {3, 5}} << QList<int>{5, 7, 3};
    QTest::newRow("two chains: first end rebuilt") << Chain{{1, 2}, {2, 0}, {8, 9}, {9, 0}}
                                                    << QList<int>{1, 2, 8, 9};
    // The end met first in the list is 9, so its chain 8, 9 leads; the remaining links 1 and 2
    // follow in the order they were read.
    QTest::newRow("second chain read first") << Chain{{9, 0}, {1, 2}, {8, 9}, {2, 0}}
                                             << QList<int>{8, 9, 1, 2};
    // Only 2 is an end, which gives 1, 2. Link 6 points at 12, which does not exist, so 4 and 6
    // are kept behind instead of being lost.
    QTest::newRow("broken chain kept after") << Chain{{4, 6}, {2, 0}, {1, 2}, {6, 12}}
                                             << QList<int>{1, 2, 4, 6};
    QTest::newRow("single link") << Chain{{5, 0}} << QList<int>{5};
    // Links 1 and 3 form the chain; 2 also points at 3, but that place is taken, so it goes to the
    // back.
    QTest::newRow("two links pointing at one") << Chain{{1, 3}, {3, 0}, {2, 3}} << QList<int>{1, 3, 2};
}

void TestQBaseIoLinks::reorder()
{
    QFETCH(Chain, links);
    QFETCH(QList<int>, order);
    LocalObjects local;
    QTorIo &io = local.make<QTorIo>(nullptr, 0);
    for (const auto &l : links)
        QVERIFY(io.addLink(new ChainLink(l.first, l.second), true));
    QCOMPARE(ownIndexes(io), order);

    // The same links again, this time appended unsorted and ordered by a single call, which must
    // give the same result.
    QTorIo &once = local.make<QTorIo>(nullptr, 0);
    for (const auto &l : links)
        once.addLink(new ChainLink(l.first, l.second), false);
    once.reorderLinks();
    QCOMPARE(ownIndexes(once), order);
}

// The file reader adds all links of an IO first and orders them once; the
// order must be the one that ordering after every link gives.
void TestQBaseIoLinks::reorderOnceMatchesReorderEachTime()
{
    // A fixed seed repeats the same rounds on each run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937 rng(20261216);
    for (int round = 0; round < 300; ++round) {
        // a few chains, sometimes broken, in random file order
        Chain links;
        // Indexes start at 1 because 0 is the mark for the end of a chain.
        int next = 1;
        const int chains = 1 + int(rng() % 3);
        for (int c = 0; c < chains; ++c) {
            const int length = 1 + int(rng() % 5);
            for (int i = 0; i < length; ++i) {
                const int own = next++;
                const bool last = i == length - 1;
                // Indexes inside a chain are consecutive: a chain of three that starts at 4
                // becomes 4 to 5, 5 to 6 and 6 to 0.
                int to = last ? 0 : own + 1;
                // About one inner link in ten gets a target from 1000 to 1004. At most 3 chains of
                // 5 links exist, so own indexes stop at 15 and such a target never matches one.
                if (!last && rng() % 10 == 0)
                    to = 1000 + int(rng() % 5);   // broken chain
                links.append({own, to});
            }
        }
        std::shuffle(links.begin(), links.end(), rng);

        LocalObjects local;
        QTorIo &each = local.make<QTorIo>(nullptr, 0);
        QTorIo &once = local.make<QTorIo>(nullptr, 0);
        for (const auto &l : links) {
            // Each IO needs link objects of its own, since both delete what they hold.
            each.addLink(new ChainLink(l.first, l.second), true);
            once.addLink(new ChainLink(l.first, l.second), false);
        }
        once.reorderLinks();
        QCOMPARE(ownIndexes(once), ownIndexes(each));
    }
}

// Deleting destroys a link, taking hands it back to the caller. Offsets count from 0, and one
// outside the list gives null or false and leaves the list alone.
void TestQBaseIoLinks::deleteAndTake()
{
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    ChainLink *a = new ChainLink(1, 0);
    ChainLink *b = new ChainLink(2, 0);
    ChainLink *c = new ChainLink(3, 0);
    io.addLink(a, false);
    io.addLink(b, false);
    io.addLink(c, false);
    QCOMPARE(io.getLink(3), static_cast<QBaseLink *>(nullptr));
    QCOMPARE(io.getLink(-1), static_cast<QBaseLink *>(nullptr));

    LogCapture cap;
    QVERIFY(!io.deleteLink(3));
    // The maximum in the message is the number of links, so with three links offset 3 is the first
    // one refused.
    QVERIFY(cap.contains(QStringLiteral("No link at specified offset 3 (max 3)")));
    QCOMPARE(io.getNumberOfLink(), 3);

    // Destroys b, the middle link; the pointer must not be used after this.
    QVERIFY(io.deleteLink(1));
    QCOMPARE(ownIndexes(io), (QList<int>{1, 3}));
    // Never added to the IO. Both calls must refuse it without deleting it, because it is
    // destroyed at the end of the function.
    ChainLink stranger(9, 0);
    QVERIFY(!io.deleteLink(&stranger));
    QCOMPARE(io.takeLink(&stranger), static_cast<QBaseLink *>(nullptr));
    QCOMPARE(io.takeLink(c), static_cast<QBaseLink *>(c));
    QCOMPARE(io.getNumberOfLink(), 1);
    // After takeLink() the IO no longer owns c, so the test has to free it.
    delete c;
    QVERIFY(io.deleteLink(a));
    QVERIFY(!io.hasLink());
}

void TestQBaseIoLinks::destructorDeletesLinks()
{
    const int before = g_liveLinks;
    {
        // The inner block ends the IO's life before the count is compared again, so its destructor
        // is what brings the count back.
        LocalIo<QTorIo> ioHeld(nullptr, 0);
        QTorIo &io = *ioHeld;
        io.addLink(new ChainLink(1, 0), false);
        io.addLink(new ChainLink(2, 0), false);
        QCOMPARE(g_liveLinks, before + 2);
    }
    QCOMPARE(g_liveLinks, before);

    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    io.addLink(new ChainLink(1, 0), false);
    // The list accepts a null entry, and deleteAllLinks() has to pass over it and still free the
    // link behind it.
    io.addLink(nullptr, false);
    io.addLink(new ChainLink(2, 0), false);
    io.deleteAllLinks();
    QCOMPARE(io.getNumberOfLink(), 0);
    QCOMPARE(g_liveLinks, before);
}

void TestQBaseIoLinks::takeOverLinks()
{
    LocalObjects local;
    QTorIo &oldIo = local.make<QTorIo>(nullptr, 0);
    QInputIo &newIo = local.make<QInputIo>(nullptr, 0);
    ChainLink *a = new ChainLink(1, 0);
    // Point the link at the old IO first, otherwise the change of input checked at the end could
    // not be seen.
    a->input(&oldIo);
    oldIo.addLink(a, false);
    // takeLinks() empties the old IO without destroying anything. Until takeOverLinks() is called
    // no IO owns these links.
    const QList<QBaseLink *> taken = oldIo.takeLinks();
    QVERIFY(!oldIo.hasLink());
    newIo.takeOverLinks(taken);
    QCOMPARE(newIo.getLinkList(), taken);
    QCOMPARE(a->getInputIo(), static_cast<QBaseIo *>(&newIo));
}

// The second argument is the link to be placed behind, and null means the front. From 1, 2, 3,
// moving c to null gives 3, 1, 2, and moving c behind b gives 1, 2, 3 again.
void TestQBaseIoLinks::moveLink()
{
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    ChainLink *a = new ChainLink(1, 0);
    QVERIFY(io.moveLink(nullptr, nullptr));   // nothing to move
    io.addLink(a, false);
    QVERIFY(io.moveLink(a, nullptr));
    ChainLink *b = new ChainLink(2, 0);
    ChainLink *c = new ChainLink(3, 0);
    io.addLink(b, false);
    io.addLink(c, false);
    QVERIFY(io.moveLink(c, nullptr));
    QCOMPARE(ownIndexes(io), (QList<int>{3, 1, 2}));
    QVERIFY(io.moveLink(c, b));
    QCOMPARE(ownIndexes(io), (QList<int>{1, 2, 3}));
    ChainLink stranger(9, 0);
    // A link or an anchor that is not in this IO makes the move fail, and so does a null link
    // together with a real anchor.
    QVERIFY(!io.moveLink(&stranger, nullptr));
    QVERIFY(!io.moveLink(a, &stranger));
    QVERIFY(!io.moveLink(nullptr, a));
}

void TestQBaseIoLinks::onChangeLinks()
{
    LogCapture cap;
    LocalObjects local;
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    input.setName(QStringLiteral("Push"));
    // The input IO refuses this link and does not take ownership, so it can live on the stack.
    ChainLink refused(1, 0);
    QVERIFY(!input.addOnChangeLink(&refused, false));
    QVERIFY(!input.hasLink());
    QVERIFY(!input.getOnChangeStatus());
    QVERIFY(cap.contains(QStringLiteral("On change link not avaiable for this QBaseIo \"Push\"")));
    // Switching the status on by hand only logs a message here; the status stays false.
    input.setOnChangeStatus(true);
    QVERIFY(cap.contains(QStringLiteral("this Io don't have on-change event")));
    QVERIFY(!input.getOnChangeStatus());

    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    QVERIFY(!out.getOnChangeStatus());
    // Adding the link is enough to switch the on-change status on; setOnChangeStatus() is not
    // called.
    QVERIFY(out.addOnChangeLink(new ChainLink(1, 0), false));
    QVERIFY(out.getOnChangeStatus());
}

// An output can follow another IO or a memo, an input refuses. Setting a new followed object
// replaces the former one, so no clear is needed in between.
void TestQBaseIoLinks::followers()
{
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    QVERIFY(!out.isFollower());
    QVERIFY(!input.setFollowedIo(&out));
    QVERIFY(!input.isFollower());
    QVERIFY(out.setFollowedIo(&input));
    QVERIFY(out.isFollower());
    QCOMPARE(out.getFollowedObject().getIo(), static_cast<QBaseIo *>(&input));
    QMemoObj follower(QMemoObj::MemoFollower);
    QVERIFY(out.setFollowedMemo(&follower));
    // The kind comes from the memo's type at the time it is set: a MemoFollower memo is recorded
    // as KindFollowerMemo.
    QCOMPARE(out.getFollowedObject().getType(), int(MyAbstractObject::KindFollowerMemo));
    out.clearFollowedObject();
    QVERIFY(!out.isFollower());
}

// For an IO or an ordinary memo the text is the followed object's name, then "follows" and this
// IO's name. A follower memo gives "[Auto]" and its own name only.
void TestQBaseIoLinks::followDescription()
{
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    out.setName(QStringLiteral("Led"));
    QTorIo &lamp = local.make<QTorIo>(nullptr, 1);
    lamp.setName(QStringLiteral("Lamp"));
    QCOMPARE(out.getFollowDescription(false, false), QStringLiteral("Invalid follower"));

    out.setFollowedIo(&lamp);
    QCOMPARE(out.getFollowDescription(false, false), QStringLiteral("Lamp follows Led"));
    QCOMPARE(out.getFollowIcon(false), QStringLiteral(":/Icons/TorBipOff"));

    QMemoObj mixed(QMemoObj::MemoMixed);
    mixed.setName(QStringLiteral("All lights"));
    out.setFollowedMemo(&mixed);
    QCOMPARE(out.getFollowDescription(false, false), QStringLiteral("All lights follows Led"));

    QMemoObj follower(QMemoObj::MemoFollower);
    follower.setName(QStringLiteral("Auto memo"));
    out.setFollowedMemo(&follower);
    QCOMPARE(out.getFollowDescription(false, false), QStringLiteral("[Auto] Auto memo"));

    // a memo that became a follower memo after the reference was made
    QMemoObj later(QMemoObj::MemoMixed);
    later.setName(QStringLiteral("Later"));
    out.setFollowedMemo(&later);
    // The reference was made while the memo was still mixed, so the text has both the "[Auto]"
    // prefix of its present type and the ending of an ordinary memo.
    later.setMemoType(QMemoObj::MemoFollower);
    QCOMPARE(out.getFollowDescription(false, false), QStringLiteral("[Auto] Later follows Led"));

    LogCapture cap;
    // Following null is accepted here; only the later reads report it, with the invalid text, the
    // default icon and a logged error.
    out.setFollowedIo(nullptr);
    QCOMPARE(out.getFollowDescription(false, false), QStringLiteral("Invalid follower"));
    QCOMPARE(out.getFollowIcon(true), QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(cap.contains(QStringLiteral("Error follow Io not found")));
}

void TestQBaseIoLinks::firstFollowableIo()
{
    LocalObjects local;
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    QCOMPARE(input.getFirstFollowableIoinLink(), static_cast<QBaseIo *>(nullptr));

    QTorIo &lamp = local.make<QTorIo>(nullptr, 1);
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.addIo(&lamp);
    ChainLink *first = new ChainLink(1, 0);
    first->outputMemo(&memo);
    input.addLink(first, false);
    ChainLink *second = new ChainLink(2, 0);
    // This link leads back to the input itself, which must not be offered as followable. The null
    // result further down, once the first link is unusable, confirms it.
    second->outputIo(&input);
    input.addLink(second, false);
    QCOMPARE(input.getFirstFollowableIoinLink(), static_cast<QBaseIo *>(&lamp));

    LogCapture cap;
    // The memo pointer is still set, but the type decides: an unhandled type is logged and the
    // link is skipped.
    first->outputType(4);
    QCOMPARE(input.getFirstFollowableIoinLink(), static_cast<QBaseIo *>(nullptr));
    QVERIFY(cap.contains(QStringLiteral("OutputObjectType not handle as followable IO 4")));

    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    first->outputIo(&var, 5);
    QCOMPARE(input.getFirstFollowableIoinLink(), static_cast<QBaseIo *>(&var));
}

// An IO counts as an on-change item when a link reaches it directly (a), through a memo (b) or
// through a scene of its group (c). Nothing leads to d.
void TestQBaseIoLinks::onChangeItems()
{
    LocalObjects local;
    QTorIo &source = local.make<QTorIo>(nullptr, 0);
    QTorIo &a = local.make<QTorIo>(nullptr, 1);
    QTorIo &b = local.make<QTorIo>(nullptr, 2);
    QTorIo &c = local.make<QTorIo>(nullptr, 3);
    QTorIo &d = local.make<QTorIo>(nullptr, 4);

    QMemoObj memo(QMemoObj::MemoMixed);
    memo.addIo(&b);
    QAmbGroupObj group;
    group.addIo(&c);
    QAmbScene *scene = group.addNewScene();

    // Has the memo type but no memo, and is added first on purpose: the search must log it and go
    // on to the links behind.
    ChainLink *noMemo = new ChainLink(1, 0);
    noMemo->outputType(QBaseLink::LinkObjectMemo);
    source.addLink(noMemo, false);
    ChainLink *toIo = new ChainLink(2, 0);
    toIo->outputIo(&a);
    source.addLink(toIo, false);
    ChainLink *toMemo = new ChainLink(3, 0);
    toMemo->outputMemo(&memo);
    source.addLink(toMemo, false);
    ChainLink *toScene = new ChainLink(4, 0);
    toScene->outputScene(scene);
    source.addLink(toScene, false);

    LogCapture cap;
    QVERIFY(source.ioIsOnChangeItems(&a));
    QVERIFY(source.ioIsOnChangeItems(&b));
    QVERIFY(source.ioIsOnChangeItems(&c));
    QVERIFY(!source.ioIsOnChangeItems(&d));
    QVERIFY(cap.contains(QStringLiteral("Warning: memo not found")));

    // The same kind of link on an input gives false, in line with onChangeLinks(), where inputs
    // have no on-change event.
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    ChainLink *inputLink = new ChainLink(1, 0);
    inputLink->outputIo(&a);
    input.addLink(inputLink, false);
    QVERIFY(!input.ioIsOnChangeItems(&a));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestQBaseIoLinks)
#include "tst_qbaseiolinks.moc"
