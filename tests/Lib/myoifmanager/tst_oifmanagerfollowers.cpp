/*
 * Tests how MyOifManager makes, looks up and deletes follower memos, the groups of LED outputs
 * that an output names as its followed object. Building supplies an installation with keys, LEDs
 * and relays, and its link() makes the key-to-output links from which createFollowers() gathers
 * the LEDs. Each test builds an installation of its own, so no IO, link or memo passes from one
 * test to the next. The checks compare return values, the memo list, the followed objects and, in
 * several tests, the log. The last test leaves followers aside and covers the on-change lookups.
 */
#include <QSignalSpy>
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qkujmodule.h"
#include "ModuleObj/qzev04module.h"
#include "globalclass/myhouselayout.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "tst_myoifmanager_fixture.h"

namespace {

// Two push-button modules with an LED per key and a relay module, owned by
// the installation.
struct Building {
    MyOifManager oif;
    // The top byte is the module type and the rest a number within it: 0x3C000001 is number 1 of
    // type 0x3C.
    QZev04Module *hall = QBaseModule::make<QZev04Module>(0x3C000001, QVersionNumber(1));
    QZev04Module *stairs = QBaseModule::make<QZev04Module>(0x3C000002, QVersionNumber(1));
    QKujModule *relays = QBaseModule::make<QKujModule>(0x06000003, QVersionNumber(2));

    Building()
    {
        oif.addModule(hall);
        oif.addModule(stairs);
        oif.addModule(relays);
    }
    // Output stays a template parameter so that the pointer reaches CreateNewLinkItem with its own
    // type; the tests pass a QBaseIo as well as a QMemoObj.
    template <typename Output>
    QBaseLink *link(QBaseIo *input, Output *output)
    {
        QBaseLink *l = oif.CreateNewLinkItem(input, output);
        // Creating a link does not put it on its input; this second step does.
        input->addLink(l, false);
        return l;
    }
    // Builds a new list at each call, in the order of getMemoList(), so call it again after memos
    // are made or deleted.
    QList<QMemoObj *> followerMemos() const
    {
        QList<QMemoObj *> found;
        for (QMemoObj *memo : oif.getMemoList())
            if (memo->getMemoType() == QMemoObj::MemoFollower)
                found.append(memo);
        return found;
    }
};

} // namespace

// Follower memos: the LEDs of the keys that drive an output show its state.
class TestOifManagerFollowers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void twoLedsFollowOneRelay();
    void ledsThatCannotFollow();
    void deleteFollowerOfIoAndOfMemo();
    void deleteFollowersPassesEmptyPositions();
    void unusedFollowersOnly();
    void namedGroupsAsTheSearchesFindThem();
    void followerLookups();
    void onChangeHelpers();
};

// Keys on two modules drive one relay, so a single memo must gather both LEDs: key 0 of the hall
// brings output 0, key 1 of the stairs brings output 1.
void TestOifManagerFollowers::twoLedsFollowOneRelay()
{
    Building b;
    QBaseIo *relay = b.relays->getOutputIo(0);
    relay->setName(QStringLiteral("Hall light"));
    b.link(b.hall->getInputIo(0), relay);
    b.link(b.stairs->getInputIo(1), relay);
    // Created after the links, so that it counts only what createFollowers() emits.
    QSignalSpy modified(&b.oif, &MyOifManager::modified);

    // The result counts memos made, not LEDs: two LEDs, one memo, 1.
    QCOMPARE(b.oif.createFollowers(), 1);
    const QList<QMemoObj *> memos = b.followerMemos();
    QCOMPARE(memos.size(), 1);
    QMemoObj *memo = memos.first();
    QCOMPARE(memo->getName(), QStringLiteral("Hall light Followers"));
    QCOMPARE(memo->getIoList(), (QList<QBaseIo *>{b.hall->getOutputIo(0), b.stairs->getOutputIo(1)}));
    QVERIFY(!memo->isVisibleOnScreen());
    // The relation is checked both ways: from the relay to its memo, then from the memo back to
    // the relay.
    QCOMPARE(relay->getFollowedObject().getMemo(), memo);
    QCOMPARE(b.oif.getBaseIoFollowed(memo), relay);
    QCOMPARE(b.oif.getIoFollowedByMemo(memo), relay);
    QCOMPARE(modified.size(), 0);

    // a second run finds the relay followed already
    LogCapture log(false);
    QCOMPARE(b.oif.createFollowers(), 0);
    QVERIFY(log.containsPart("already followed"));
    QCOMPARE(b.followerMemos().size(), 1);
}

// Three keys are linked, but two of their LEDs are taken. Relay 0 loses both of its candidates,
// hall 2 and stairs 0, and gets no memo; relay 1 keeps hall 3, which gives the count of 1.
void TestOifManagerFollowers::ledsThatCannotFollow()
{
    Building b;
    QBaseIo *relay = b.relays->getOutputIo(0);
    QBaseIo *busyLed = b.hall->getOutputIo(2);
    b.link(b.hall->getInputIo(2), relay);
    b.link(b.hall->getInputIo(3), b.relays->getOutputIo(1));
    b.link(busyLed, b.relays->getOutputIo(2));               // this LED drives an output itself
    QBaseIo *memoLed = b.stairs->getOutputIo(0);
    b.link(b.stairs->getInputIo(0), relay);
    b.oif.addMemo(QMemoObj::MemoMixed)->addIo(memoLed);     // and this one is in a group

    LogCapture log;
    // only the key of the second relay keeps its LED
    QCOMPARE(b.oif.createFollowers(), 1);
    // With no LED left the relay must not end up naming an empty memo.
    QVERIFY(!relay->isFollower());
    QVERIFY(b.relays->getOutputIo(1)->isFollower());
    QVERIFY(log.containsPart(" led is dropped"));
    QVERIFY(log.messages(QtDebugMsg).filter("led io used in memo ").size() == 1);
    QVERIFY(log.containsPart("no io to follow"));
    for (QMemoObj *memo : b.followerMemos()) {
        QVERIFY(!memo->containsIo(busyLed));
        QVERIFY(!memo->containsIo(memoLed));
    }
}

// The result of deleteFollower() is the deleted memo, or null when no memo was deleted. Null
// therefore does not mean that nothing changed, as the first case shows.
void TestOifManagerFollowers::deleteFollowerOfIoAndOfMemo()
{
    Building b;
    QBaseIo *relay = b.relays->getOutputIo(0);
    QBaseIo *other = b.relays->getOutputIo(1);
    QSignalSpy modified(&b.oif, &MyOifManager::modified);

    // an IO named as follower: nothing is deleted, the installation changed
    other->setFollowedIo(b.hall->getOutputIo(0));
    QVERIFY(!b.oif.deleteFollower(other));
    QVERIFY(!other->isFollower());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toBool(), true);

    b.link(b.hall->getInputIo(0), relay);
    QCOMPARE(b.oif.createFollowers(), 1);
    QMemoObj *memo = b.followerMemos().first();
    // Use memo as an address only from here on, since the call takes it out of the installation.
    QCOMPARE(b.oif.deleteFollower(relay), memo);
    QVERIFY(b.followerMemos().isEmpty());
    QVERIFY(!relay->isFollower());

    // a plain memo named as follower stays
    QMemoObj *plain = b.oif.addMemo(QMemoObj::MemoMixed);
    // The memo type decides: a MemoMixed is refused with a log message even though the relay names
    // it as followed.
    relay->setFollowedMemo(plain);
    LogCapture log;
    QVERIFY(!b.oif.deleteFollower(relay));
    QVERIFY(log.contains("Error memo is not a MemoFollower"));
    QVERIFY(b.oif.getMemoList().contains(plain));
    QVERIFY(!b.oif.deleteFollower(static_cast<QBaseIo *>(nullptr)));
}

void TestOifManagerFollowers::deleteFollowersPassesEmptyPositions()
{
    MyOifManager oif;
    // an empty IO position before the followed outputs
    auto *module = QBaseModule::make<KindModule>(0x01000001);
    // The positions are filled as empty, first, empty, second. A walk that stopped at an empty
    // position would miss both outputs.
    module->addEmptyPosition();
    QTorIo *first = module->add<QTorIo>();
    module->addEmptyPosition();
    QTorIo *second = module->add<QTorIo>();
    oif.addModule(module);
    auto *variable = QBaseIo::make<QVarObj>();
    oif.appendVariable(variable);
    // A new installation already has system variables, so first() has an element to return.
    QVarSysObj *varSys = oif.getVarSysList().first();
    for (QBaseIo *followed : QList<QBaseIo *>{first, second, variable, varSys}) {
        QMemoObj *memo = oif.addMemo(QMemoObj::MemoFollower);
        followed->setFollowedMemo(memo);
    }
    // and one nothing names
    oif.addMemo(QMemoObj::MemoFollower);

    // Four memos named by the two outputs, the variable and the system variable, plus the one
    // without a follower, make 5.
    QCOMPARE(oif.deleteFollowers(), 5);
    QVERIFY(oif.getMemoList().isEmpty());
    for (QBaseIo *followed : QList<QBaseIo *>{first, second, variable, varSys})
        QVERIFY(!followed->isFollower());
}

// A follower memo counts as used when a link drives it, an output follows it or a link condition
// tests it. Only the fourth has none of these; the fifth memo is of another type and is left
// alone.
void TestOifManagerFollowers::unusedFollowersOnly()
{
    Building b;
    QBaseIo *relay = b.relays->getOutputIo(0);
    QMemoObj *target = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *followed = b.oif.addMemo(QMemoObj::MemoFollower);
    relay->setFollowedMemo(followed);
    QMemoObj *tested = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *unused = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *plain = b.oif.addMemo(QMemoObj::MemoMixed);
    QBaseLink *toTarget = b.oif.CreateNewLinkItem(b.hall->getInputIo(1), target);
    b.hall->getInputIo(1)->addLink(toTarget, false);
    toTarget->addCondition(MyCondition(tested));
    // A place in the house layout is no use: the memo is deleted all the same and must leave the
    // layout with it.
    b.oif.getHouseLayout().addObject(unused, 0);

    LogCapture log;
    QCOMPARE(b.oif.deleteUnusedFollowers(), 1);
    QVERIFY(log.containsPart(" delete unused memo "));
    const QList<QMemoObj *> left = b.oif.getMemoList();
    QCOMPARE(left, (QList<QMemoObj *>{target, followed, tested, plain}));
    QVERIFY(!b.oif.getHouseLayout().findObject(unused));
}

// The one pass over the links names the memos the three searches find
// something for, and only those; a named group outlives "Delete following
// group" with its follower.
void TestOifManagerFollowers::namedGroupsAsTheSearchesFindThem()
{
    Building b;
    auto *variable = QBaseIo::make<QVarObj>();
    b.oif.appendVariable(variable);
    auto *clock = new QHorlObj(0);
    b.oif.appendClock(clock);
    QMemoObj *byModuleLink = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *byVariableLink = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *byClockLink = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *byCondition = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *byClockCondition = b.oif.addMemo(QMemoObj::MemoFollower);
    // the condition searches pass over the links of variables
    QMemoObj *byVariableCondition = b.oif.addMemo(QMemoObj::MemoFollower);
    QMemoObj *unnamed = b.oif.addMemo(QMemoObj::MemoFollower);
    QBaseLink *fromKey = b.link(b.hall->getInputIo(1), byModuleLink);
    // One link names two memos here, one as its output and one in its condition.
    fromKey->addCondition(MyCondition(byCondition));
    QBaseLink *fromVariable = b.oif.CreateNewLinkItem(variable, byVariableLink);
    variable->addLink(fromVariable, false);
    fromVariable->addCondition(MyCondition(byVariableCondition));
    QBaseLink *fromClock = b.oif.CreateNewLinkItem(clock, byClockLink);
    clock->addLink(fromClock, false);
    fromClock->addCondition(MyCondition(byClockCondition));
    // Seven memos: five that the pass must name, and byVariableCondition and unnamed, which it
    // must not.
    const QList<QMemoObj *> memos = b.followerMemos();
    QBaseIo *relay = b.relays->getOutputIo(0);

    const QSet<const QMemoObj *> named = b.oif.memosNamedByLinks();
    for (QMemoObj *memo : memos) {
        const bool found = !b.oif.searchLinksWithMemo(memo).isEmpty()
                           || !b.oif.searchRegulLinksWithMemo(memo).isEmpty() || !b.oif.searchCondition(memo).isEmpty();
        QCOMPARE(named.contains(memo), found);
    }
    // The loop would also pass if the pass and the searches all found nothing, so the expected set
    // is spelled out.
    QCOMPARE(named, (QSet<const QMemoObj *>{byModuleLink, byVariableLink, byClockLink, byCondition, byClockCondition}));

    relay->setFollowedMemo(byCondition);
    // A link condition still names the memo, so it stays and the relay goes on following it.
    QCOMPARE(b.oif.deleteFollower(relay), nullptr);
    QVERIFY(relay->isFollower());
    // The two deleted are byVariableCondition and unnamed.
    QCOMPARE(b.oif.deleteFollowers(), 2);
    QCOMPARE(b.followerMemos(), (QList<QMemoObj *>{byModuleLink, byVariableLink, byClockLink, byCondition,
                                                   byClockCondition}));
    QVERIFY(relay->isFollower());
    QVERIFY(!b.oif.getMemoList().contains(unnamed));
}

// getBaseIoFollowed() looks through module IOs, variables and system variables, while
// getIoFollowedByIo() and getIoFollowedByMemo() answer for module IOs only.
void TestOifManagerFollowers::followerLookups()
{
    Building b;
    QBaseIo *led = b.hall->getOutputIo(0);
    QBaseIo *relay = b.relays->getOutputIo(0);
    auto *variable = QBaseIo::make<QVarObj>();
    b.oif.appendVariable(variable);
    QVarSysObj *varSys = b.oif.getVarSysList().last();
    varSys->setFollowedIo(b.hall->getOutputIo(1));
    variable->setFollowedIo(led);
    // Set last but found first, so the answer comes from the search order and not from the order
    // in which the followers were set.
    relay->setFollowedIo(led);

    // module IOs first, then variables, then system variables
    QCOMPARE(b.oif.getBaseIoFollowed(led), relay);
    QCOMPARE(b.oif.getIoFollowedByIo(led), relay);
    QCOMPARE(b.oif.getBaseIoFollowed(b.hall->getOutputIo(1)), varSys);
    QVERIFY(!b.oif.getIoFollowedByIo(b.hall->getOutputIo(1)));
    relay->clearFollowedObject();
    QCOMPARE(b.oif.getBaseIoFollowed(led), variable);
    QVERIFY(!b.oif.getIoFollowedByIo(led));

    // a system variable can be the first output of a key
    QMemoObj *memo = b.oif.addMemo(QMemoObj::MemoFollower);
    // Replaces the IO that varSys followed until now.
    varSys->setFollowedMemo(memo);
    QCOMPARE(b.oif.getBaseIoFollowed(memo), varSys);
    QVERIFY(!b.oif.getIoFollowedByMemo(memo));

    LogCapture log;
    QVERIFY(!b.oif.getBaseIoFollowed(static_cast<QBaseIo *>(nullptr)));
    QVERIFY(!b.oif.getBaseIoFollowed(static_cast<QMemoObj *>(nullptr)));
    QCOMPARE(log.messages(QtWarningMsg), (QStringList{"myIo argument is null", "myIo argument is null"}));
    // Cleared so that the count of 0 below covers only the two lookups that take null silently.
    log.clear();
    QVERIFY(!b.oif.getIoFollowedByIo(nullptr));
    QVERIFY(!b.oif.getIoFollowedByMemo(nullptr));
    QCOMPARE(log.count(), 0);
    QVERIFY(MyOifManager::isFollowerIo(varSys));
    // The relay's followed object was cleared above, while varSys still follows a memo.
    QVERIFY(!MyOifManager::isFollowerIo(relay));
    QVERIFY(!MyOifManager::isFollowerIo(nullptr));
}

void TestOifManagerFollowers::onChangeHelpers()
{
    Building b;
    QBaseIo *relay = b.relays->getOutputIo(0);
    QBaseIo *second = b.relays->getOutputIo(1);
    QMemoObj *memo = b.oif.addMemo(QMemoObj::MemoMixed);
    memo->addIo(relay);
    memo->addIo(second);
    auto *group = new QAmbGroupObj;
    group->addIo(relay);
    group->addIo(second);
    b.oif.appendAmbGroup(group);
    // Both scenes are declared after b and so are destroyed before the installation that was given
    // the group.
    QAmbScene scene(nullptr, group, nullptr);
    QAmbScene orphan(nullptr, nullptr, nullptr);

    QVERIFY(!MyOifManager::getOnChangeIoOfMemo(memo));
    QVERIFY(!MyOifManager::isOnChangeIo(second));
    // The second member is marked, so the lookup has to go past the relay to find it.
    second->setOnChangeStatus(true);
    QCOMPARE(MyOifManager::getOnChangeIoOfMemo(memo), second);
    // The scene has no IOs of its own here; the answer comes through its group, which is why the
    // orphan gives null.
    QCOMPARE(MyOifManager::getOnChangeIoOfAmbScene(&scene), second);
    QVERIFY(MyOifManager::isOnChangeIo(second));
    QVERIFY(!MyOifManager::getOnChangeIoOfAmbScene(&orphan));
    QVERIFY(!MyOifManager::getOnChangeIoOfAmbScene(nullptr));
    QVERIFY(!MyOifManager::getOnChangeIoOfMemo(nullptr));

    // an output whose change drives another
    QVERIFY(!b.oif.getBaseIoOnChange(relay));
    // An output serves as the input of a link here. The lookup runs backwards along it, from the
    // driven output to its source.
    QBaseIo *source = b.relays->getOutputIo(2);
    QVERIFY(b.link(source, relay));
    QCOMPARE(b.oif.getBaseIoOnChange(relay), source);
    QVERIFY(!b.oif.getBaseIoOnChange(nullptr));
}

QTEST_GUILESS_MAIN(TestOifManagerFollowers)
#include "tst_oifmanagerfollowers.moc"
