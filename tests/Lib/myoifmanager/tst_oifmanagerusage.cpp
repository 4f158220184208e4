/*
 * Checks how MyOifManager answers what still refers to an IO, module, variable, camera or card,
 * and how it moves those references from one IO to another. Site builds a small installation, and
 * a shared table of usage cases changes a fresh one for each case. The same table feeds the direct
 * questions and the two bulk helpers, MyIoUsageIndex and MyIoLinkSearch, which must agree with the
 * manager's own walk. Both helpers are built after the references are in place. Links can hang on
 * module IOs, clocks, periodic events, variables and system variables, so several tests repeat one
 * question across these owners.
 */
#include <QtTest>
#include <functional>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myaccessctrlio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/qparamlinkcamera.h"
#include "globalclass/mycardaccessitem.h"
#include "logcapture.h"
#include "myiolinksearch.h"
#include "myiousageindex.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"
#include "tst_myoifmanager_fixture.h"
#include "oiftestaccess.h"

namespace {

// One installation with a key module and an output module, each owned by
// the installation.
struct Site {
    // Holds the objects the pointers below refer to, so those pointers are good only as long as
    // the Site lives.
    MyOifManager oif;
    KindModule *keys = nullptr;
    KindModule *outputs = nullptr;
    // Input of the key module and the usual source of links in these tests.
    QInputIo *push = nullptr;
    QTorIo *relay = nullptr;
    // Starts with no reference at all, so a test can add exactly one and know that the answer
    // comes from it.
    QTorIo *spare = nullptr;
    QTempIo *sensor = nullptr;
    QTempIo *otherSensor = nullptr;

    Site()
    {
        // The top byte of the number is the module type and the rest tells modules apart, so this
        // is type 2, number 1.
        keys = QBaseModule::make<KindModule>(0x02000001, 1);
        outputs = QBaseModule::make<KindModule>(0x01000002, 2);
        oif.addModule(keys);
        oif.addModule(outputs);
        push = keys->add<QInputIo>();
        sensor = keys->add<QTempIo>();
        otherSensor = keys->add<QTempIo>();
        relay = outputs->add<QTorIo>();
        spare = outputs->add<QTorIo>();
    }
    // Creates a link and attaches it to its input, since the factory does not attach. It serves
    // inputs that are a QBaseIo; links of clocks and periodic events are attached by hand in the
    // tests.
    QBaseLink *link(QBaseIo *input, QBaseIo *output)
    {
        QBaseLink *l = oif.CreateNewLinkItem(input, output);
        input->addLink(l, false);
        oif.setModified(true);   // as every path that adds a link does
        return l;
    }
    // The clock has no link yet and is already in the manager's list, so a link added to it later
    // is found by the searches.
    QHorlObj *clock()
    {
        auto *c = new QHorlObj(5);
        oif.appendClock(c);
        return c;
    }
    QPeriodicObj *periodic()
    {
        auto *p = new QPeriodicObj;
        oif.appendPeriodic(p);
        return p;
    }
    // Made through QBaseIo::make like the other IOs, not with a plain new as the clock and the
    // periodic event are.
    QVarObj *variable()
    {
        auto *v = QBaseIo::make<QVarObj>();
        oif.appendVariable(v);
        return v;
    }
};

// Layouts of a touch screen the test plays, found through the seam the
// screen classes use.
struct FakeScreen {
    // The finder is a static function without an object, so what it answers has to be kept in
    // static members that the test fills beforehand.
    static QBaseModule *module;
    static MyHouseLayout *house;
    static QList<MyAbstractObject *> sensors;
    static bool find(QBaseModule *m, MyOifManager::ScreenLayouts &layouts)
    {
        // For a foreign module the layouts stay untouched and false tells the manager that this
        // module has no screen.
        if (m != module)
            return false;
        layouts.houseLayout = house;
        layouts.sensorLayout = sensors;
        return true;
    }
};
// Static members that are not inline need one definition outside the class, or the program does
// not link.
QBaseModule *FakeScreen::module = nullptr;
MyHouseLayout *FakeScreen::house = nullptr;
QList<MyAbstractObject *> FakeScreen::sensors;

} // namespace

// Which objects still refer to a module, an IO, a variable, a camera or a
// card, the link searches over every owner of links, and the replacement of
// one IO by another.
class TestOifManagerUsage : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test function, so the types are registered before any
    // manager is built.
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void ioUsage();
    void moduleUsage();
    void usageIndexAnswersAsTheInstallation();
    void linkSearchOfManyIosAnswersAsTheInstallation();
    void emptyInstallation_data();
    void emptyInstallation();
    void emptyWithRealMaster();
    void variableUsage();
    void cameraUsedByEveryOwner();
    void cardLookupsAreSilent();
    void searchesListModulesFirst();
    void conditionSearchesAcrossOwners();
    void otherLinksAndLinksOfType();
    void replaceIoRefusesNull();
    void replaceIoMovesEveryReference();
    void replaceIoMovesSensorReferences();
    void replaceIoMovesFollowerMemo();
    void hardwareGroupsDropped();
    void luaModbusItemCount();
};

namespace {

// The ways an IO can be used, or not, each set up on a fresh site.
struct UsageCase {
    // Also the failure message of QVERIFY2, which is the only way to tell which case of a loop
    // went wrong.
    const char *name;
    // The answer isIoUsed must give for the IO that setUp returns, not for the other IOs the
    // set-up touches.
    bool used;
    // Adds the reference to the site it is given and returns the IO to ask about. The IO belongs
    // to that site and must not be used after it.
    std::function<QBaseIo *(Site &)> setUp;
};

// Each entry should create one kind of reference to the returned IO, so that a kind the walk
// forgets makes a single case fail. The bulk tests reuse the table, so a new kind of reference
// added here is checked there too.
QList<UsageCase> ioUsageCases()
{
    return {
        {"unused output", false, [](Site &s) { return s.spare; }},
        {"input owning a link", true, [](Site &s) { s.link(s.push, s.relay); return s.push; }},
        {"output of a link", true, [](Site &s) { s.link(s.push, s.relay); return s.relay; }},
        {"output of a clock link", true,
         [](Site &s) {
             QHorlObj *c = s.clock();
             c->addLink(s.oif.CreateNewLinkItem(c, s.relay), false);
             return s.relay;
         }},
        {"output of a periodic link", true,
         [](Site &s) {
             QPeriodicObj *p = s.periodic();
             p->addLink(s.oif.CreateNewLinkItem(p, s.relay), false);
             return s.relay;
         }},
        {"tested by a condition", true,
         [](Site &s) {
             // The link runs from push to relay, which leaves the condition as the sole reason why
             // spare is used.
             s.link(s.push, s.relay)->addCondition(MyCondition(s.spare));
             return s.spare;
         }},
        {"follows another object", true,
         [](Site &s) {
             // Here spare is the one that follows; the next case turns the relation round and asks
             // about the followed side.
             s.spare->setFollowedIo(s.relay);
             return s.spare;
         }},
        {"named as a follower", true,
         [](Site &s) {
             s.relay->setFollowedIo(s.spare);
             return s.spare;
         }},
        {"in a memo", true,
         [](Site &s) {
             s.oif.addMemo(QMemoObj::MemoMixed)->addIo(s.spare);
             return s.spare;
         }},
        {"in a scene group", true,
         [](Site &s) {
             auto *group = new QAmbGroupObj;
             group->addIo(s.spare);
             s.oif.appendAmbGroup(group);
             return s.spare;
         }},
        {"used by a module", true,
         [](Site &s) {
             // The test module reports this IO as used by itself, without any link being involved.
             s.keys->usedIo = s.spare;
             return s.spare;
         }},
        {"output of a regulation link", true,
         [](Site &s) {
             // Regulation links are kept by the sensor in a list of their own and are added with
             // addRegulationLink, so a walk over ordinary links would miss this one.
             s.sensor->addRegulationLink(new QRegulationLink(&s.oif, s.sensor, s.spare));
             return s.spare;
         }},
        {"tested by a regulation condition", true,
         [](Site &s) {
             // The output is relay, so spare can be found only by looking into the conditions of
             // the regulation link.
             auto *r = new QRegulationLink(&s.oif, s.sensor, s.relay);
             r->addCondition(MyCondition(s.spare));
             s.sensor->addRegulationLink(r);
             return s.spare;
         }},
        {"sensor without links", false, [](Site &s) { return s.otherSensor; }},
        {"sensor with a regulation link", true,
         [](Site &s) {
             s.sensor->addRegulationLink(new QRegulationLink(&s.oif, s.sensor, s.relay));
             return s.sensor;
         }},
        {"sensor listed in a zone", true,
         [](Site &s) {
             s.oif.addZone()->addTempIo(s.sensor);
             return s.sensor;
         }},
        {"sensor only the slave of another", true,
         [](Site &s) {
             // The reference sits in the slave list of otherSensor; sensor itself carries no trace
             // of it.
             s.otherSensor->addSlave(MyTempSlaveItem(s.sensor, true, true, true));
             return s.sensor;
         }},
    };
}

} // namespace

void TestOifManagerUsage::ioUsage()
{
    const QList<UsageCase> cases = ioUsageCases();
    for (const UsageCase &c : cases) {
        // A fresh site per case keeps the references of one case from answering for the next.
        Site site;
        QBaseIo *io = c.setUp(site);
        QVERIFY2(site.oif.isIoUsed(io) == c.used, c.name);
    }

    Site site;
    QVERIFY(!site.oif.isIoUsed(nullptr));
    // a temperature-kind IO of another class cannot be asked
    FakeIo *odd = site.keys->addIo(QBaseIoDefs::TypeTempIo);
    site.link(odd, site.relay);
    // Starts after the set-up, so the message found below comes from the question and not from
    // building the link.
    LogCapture log;
    QVERIFY(!site.oif.isIoUsed(odd));
    QVERIFY(log.contains("Unable to convert QBaseIo to QTempIo"));
}

// A module counts as used when one of its IOs is used or when it has a child module. The first
// half shows the change from unused to used by a single link to one of its outputs.
void TestOifManagerUsage::moduleUsage()
{
    Site site;
    QVERIFY(!site.oif.isModuleUsed(nullptr));
    QVERIFY(!site.oif.isModuleUsed(site.outputs));
    site.link(site.push, site.spare);
    QVERIFY(site.oif.isModuleUsed(site.outputs));

    // a module with a child module is used though none of its IOs is
    Site other;
    auto *child = QBaseModule::make<KindModule>(0x03000009);
    other.oif.addModule(child);
    other.outputs->addChild(child);
    QVERIFY(other.oif.isModuleUsed(other.outputs));
    // The relation counts for the parent only: the child, with no used IO and no child of its own,
    // stays unused.
    QVERIFY(!other.oif.isModuleUsed(child));
}

// The index made for many questions at once answers every IO of every case
// as the installation's own walk does, whichever of them the case uses, with
// the touch screens' layouts and apart from them.
void TestOifManagerUsage::usageIndexAnswersAsTheInstallation()
{
    for (const UsageCase &c : ioUsageCases()) {
        Site site;
        c.setUp(site);
        // Built after setUp, because the index has to see the reference it is asked about.
        const MyIoUsageIndex index(site.oif);
        for (KindModule *module : {site.keys, site.outputs}) {
            // Indexed by the screens flag: slot 1 collects the answers with the screen layouts,
            // slot 0 those without. The module check below reads slot 1.
            bool used[2] = {false, false};
            for (int i = 0; i < module->getIoCount(); ++i) {
                // Both settings are compared for every IO of both modules, so an IO wrongly
                // reported as used is caught as well as one that is missed.
                for (const bool screens : {true, false}) {
                    const bool walked = MyOifManagerTestAccess::walkedUsage(site.oif, module->getIo(i), screens);
                    QVERIFY2(index.isIoUsed(module->getIo(i), screens) == walked, c.name);
                    used[screens] = used[screens] || walked;
                }
            }
            // Rebuilds the rule for a module from its parts: some IO used, screens included, or at
            // least one child. The next line compares the index with the manager's own answer.
            QVERIFY2(index.isModuleUsed(module) == (used[true] || !module->getChildList().isEmpty()), c.name);
            QVERIFY2(index.isModuleUsed(module) == site.oif.isModuleUsed(module), c.name);
        }
    }
    Site site;
    // The index has to agree on the odd cases too: an IO of the temperature kind that is no
    // QTempIo, and a null pointer, are both reported as unused.
    FakeIo *odd = site.keys->addIo(QBaseIoDefs::TypeTempIo);
    site.link(odd, site.relay);
    LogCapture log;
    QVERIFY(!MyIoUsageIndex(site.oif).isIoUsed(odd));
    QVERIFY(!MyIoUsageIndex(site.oif).isIoUsed(nullptr));
}

// The link searches of several IOs at once give each IO the links, order and
// repeats its own searches give: on every usage case, and on links that test
// one IO twice, held by a module (listed once) and by a clock (listed twice).
void TestOifManagerUsage::linkSearchOfManyIosAnswersAsTheInstallation()
{
    // Asks one bulk search about the IOs of both modules and compares it with five single
    // questions per IO. List equality covers order and repeats. A failed check returns from this
    // lambda only, so the calling loop goes on with its next case.
    auto compareAll = [](Site &site, const char *name) {
        QList<QBaseIo *> ios;
        for (KindModule *module : {site.keys, site.outputs})
            for (int i = 0; i < module->getIoCount(); ++i)
                ios << module->getIo(i);
        // Takes the full list of IOs at once; covers confirms below that none of them was left
        // out, for which an empty result would otherwise look right.
        const MyIoLinkSearch search(site.oif, ios);
        for (QBaseIo *io : ios) {
            QVERIFY2(search.covers(io), name);
            QVERIFY2(search.linksWithOutput(io) == site.oif.searchLinksWithIo(io), name);
            QVERIFY2(search.linksWithCondition(io) == site.oif.searchCondition(io), name);
            QVERIFY2(search.regulationLinksWithOutput(io) == site.oif.searchRegulLinksWithIo(io), name);
            QVERIFY2(search.followerOf(io) == site.oif.getBaseIoFollowed(io), name);
        }
    };
    for (const UsageCase &c : ioUsageCases()) {
        Site site;
        c.setUp(site);
        compareAll(site, c.name);
    }
    Site site;
    QBaseLink *first = site.link(site.push, site.relay);
    first->addCondition(MyCondition(site.spare));
    first->addCondition(MyCondition(site.spare));
    // Swaps the roles of the first link: spare is now the output and relay the tested IO, so both
    // appear on both sides of the search.
    site.link(site.push, site.spare)->addCondition(MyCondition(site.relay));
    QHorlObj *clock = site.clock();
    // Here spare is the output and is tested twice by the same link, which keeps the output search
    // and the condition search from being mixed up.
    QBaseLink *timed = site.oif.CreateNewLinkItem(clock, site.spare);
    timed->addCondition(MyCondition(site.spare));
    timed->addCondition(MyCondition(site.spare));
    clock->addLink(timed, false);
    QCOMPARE(site.oif.searchCondition(site.spare).size(), 3);  // once for the module, twice for the clock
    compareAll(site, "links testing an IO twice");
    // of two objects that follow one IO, the first one found answers: the
    // module's IOs come before the variables
    QVERIFY(site.variable()->setFollowedIo(site.relay));
    // Set after the variable, yet expected as the answer: the order of the walk decides, not the
    // order in which the followers were set.
    QVERIFY(site.spare->setFollowedIo(site.relay));
    QCOMPARE(site.oif.getBaseIoFollowed(site.relay), static_cast<QBaseIo *>(site.spare));
    compareAll(site, "two followers of one IO");
}

// Each row lists the module types, whether their inputs get a link, the flag passed to isEmpty and
// the expected answer.
void TestOifManagerUsage::emptyInstallation_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("masterInUse");
    QTest::addColumn<bool>("empty");
    QTest::newRow("no module") << QList<int>{} << false << false << true;
    // Both use and the flag are set, and the installation is still empty: a single module of type
    // 84 does not count, whatever its state.
    QTest::newRow("type 84 alone, used") << QList<int>{84} << true << true << true;
    QTest::newRow("type 0 alone, used") << QList<int>{0} << true << false << true;
    QTest::newRow("type 82 alone") << QList<int>{82} << false << false << true;
    // For type 82 the flag decides. The row before has the same module and gives true with the
    // flag off.
    QTest::newRow("type 82 alone, master in use") << QList<int>{82} << false << true << false;
    QTest::newRow("type 83 alone, used") << QList<int>{83} << true << false << false;
    QTest::newRow("a relay module alone") << QList<int>{1} << false << false << false;
    // The type alone does not make an installation empty; there must not be a second module beside
    // it.
    QTest::newRow("two masters") << QList<int>{84, 84} << false << false << false;
}

void TestOifManagerUsage::emptyInstallation()
{
    QFETCH(QList<int>, types);
    QFETCH(bool, used);
    QFETCH(bool, masterInUse);
    QFETCH(bool, empty);
    MyOifManager oif;
    quint32 number = 1;
    for (int type : types) {
        // Puts the type in the top byte and a running number below. For two modules of type 84
        // this gives 0x54000001 and 0x54000002, so their numbers never clash.
        auto *m = QBaseModule::make<KindModule>((quint32(type) << 24) | number++);
        QInputIo *input = m->add<QInputIo>();
        QTorIo *output = m->add<QTorIo>();
        if (used)
            input->addLink(oif.CreateNewLinkItem(input, output), false);
        oif.addModule(m);
    }
    QCOMPARE(oif.isEmpty(masterInUse), empty);
}

// Repeats the type 84 rule with the module class the manager creates itself, not with the test's
// own module class.
void TestOifManagerUsage::emptyWithRealMaster()
{
    // the master a new installation starts with, whatever its IOs do
    MyOifManager oif;
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(84), 1234, QVersionNumber(1, 0, 0)));
    QBaseModule *master = oif.getModuleList().first();
    QBaseIo *used = nullptr;
    // Takes the first IO that is not null. A module without one leaves the pointer null, and the
    // last check then passes without asking about use.
    for (int i = 0; i < master->getIoCount() && !used; ++i)
        used = master->getIo(i);
    if (used)
        oif.addMemo(QMemoObj::MemoMixed)->addIo(used);
    // The memo makes the module used, as the next line confirms, but it still counts as an empty
    // installation.
    QVERIFY(oif.isEmpty(true));
    QVERIFY(!used || oif.isModuleUsed(master));
}

// Five variables on one site: the first has no reference, and the others are each reached in one
// way, as output, memo member, tested object and owner of a link. Every reference names its own
// variable, so they do not disturb each other.
void TestOifManagerUsage::variableUsage()
{
    Site site;
    // A variable that is merely in the manager's list is not used, and null is answered with
    // false.
    QVarObj *free = site.variable();
    QVERIFY(!site.oif.isVariableUsed(free));
    QVERIFY(!site.oif.isVariableUsed(nullptr));

    QVarObj *target = site.variable();
    site.push->addLink(site.oif.CreateNewLinkItem(site.push, target), false);
    QVERIFY(site.oif.isVariableUsed(target));

    QVarObj *grouped = site.variable();
    site.oif.addMemo(QMemoObj::MemoMixed)->addIo(grouped);
    QVERIFY(site.oif.isVariableUsed(grouped));

    QVarObj *tested = site.variable();
    site.link(site.push, site.relay)->addCondition(MyCondition(tested));
    QVERIFY(site.oif.isVariableUsed(tested));

    // A variable that nothing points to still counts as used when it has a link of its own, since
    // deleting it would take that link away.
    QVarObj *driving = site.variable();
    driving->addLink(site.oif.CreateNewLinkItem(driving, site.relay), false);
    QVERIFY(site.oif.isVariableUsed(driving));
}

void TestOifManagerUsage::cameraUsedByEveryOwner()
{
    // a camera a clock or a periodic event switches to is as used as one a
    // key switches to
    for (int owner = 0; owner < 5; ++owner) {
        Site site;
        auto *camera = new QCameraObj;
        site.oif.appendCamera(camera);
        // Set by whichever case matches; the check after the switch guards the code that goes on
        // to use it.
        QBaseLink *link = nullptr;
        switch (owner) {
        case 0: link = site.link(site.push, site.relay); break;
        case 1: {
            QHorlObj *c = site.clock();
            link = site.oif.CreateNewLinkItem(c, site.relay);
            c->addLink(link, false);
            break;
        }
        case 2: {
            QPeriodicObj *p = site.periodic();
            link = site.oif.CreateNewLinkItem(p, site.relay);
            p->addLink(link, false);
            break;
        }
        case 3: {
            QVarObj *v = site.variable();
            link = site.oif.CreateNewLinkItem(v, site.relay);
            v->addLink(link, false);
            break;
        }
        case 4: {
            // A new manager already has its system variables, so this owner is taken from the list
            // instead of being created.
            QVarSysObj *v = site.oif.getVarSysList().first();
            link = site.oif.CreateNewLinkItem(v, site.relay);
            v->addLink(link, false);
            break;
        }
        }
        QVERIFY(link);
        // The link exists but names no camera yet. This rules out that the mere presence of a link
        // makes the later answer true.
        QVERIFY(!site.oif.isCameraUsed(camera));
        auto *param = new QParamLinkCamera;
        param->setCamera(camera);
        link->setParamLink(param);
        QVERIFY2(site.oif.isCameraUsed(camera), qPrintable(QString::number(owner)));
        // A second camera that nobody names must stay unused, so the search has to compare the
        // pointer and not just find some camera parameter.
        QCameraObj other;
        QVERIFY(!site.oif.isCameraUsed(&other));
    }
}

void TestOifManagerUsage::cardLookupsAreSilent()
{
    Site site;
    auto *door = site.keys->add<MyAccessCtrlIo>();
    // a link of the access-control IO without a card block, one with a card
    site.link(door, site.relay)->setAccessCtrlParam(nullptr);
    // Both links start at the same IO, so the lookups pass the link without a block before or
    // after they meet this one and must cope with it quietly.
    QBaseLink *withCard = site.link(door, site.spare);
    withCard->setAccessCtrlParam(new MyParamLinkAccessCtrl);
    withCard->setAccessCardUuid("card-1");
    site.oif.addCardAccessItem("card-1", QSharedPointer<MyCardAccessItem>::create());
    site.oif.addCardAccessItem("card-2", QSharedPointer<MyCardAccessItem>::create());

    // Begins after the set-up, because silence is asked of the lookups and removals, not of
    // building the links.
    LogCapture log;
    // A null IO asks whether any IO uses the card; a given IO narrows the question to its own
    // links. That is why the door below gives true and the push button false.
    QVERIFY(site.oif.isCardUsed(qMakePair(QByteArray("card-1"), static_cast<QBaseIo *>(nullptr))));
    QVERIFY(site.oif.isCardUsed(qMakePair(QByteArray("card-1"), static_cast<QBaseIo *>(door))));
    QVERIFY(!site.oif.isCardUsed(qMakePair(QByteArray("card-1"), static_cast<QBaseIo *>(site.push))));
    QVERIFY(!site.oif.isCardUsed(qMakePair(QByteArray(), static_cast<QBaseIo *>(nullptr))));
    // The card is still named by a link, so this removal is refused without a message. The next
    // one concerns a card that no link names and goes through.
    site.oif.removeCardAccessItem("card-1");
    site.oif.removeCardAccessItem("card-2");
    QCOMPARE(log.count(), 0);
    // The surviving key proves both outcomes at once: card-1 was kept and card-2 was removed.
    QCOMPARE(site.oif.getCardAccessHash().keys(), QList<QByteArray>{"card-1"});
}

// Fixes the order of search results by owner: module IOs, clocks, periodic events, variables,
// system variables. Code that shows these lists or takes their first entry depends on it.
void TestOifManagerUsage::searchesListModulesFirst()
{
    Site site;
    QVarSysObj *dayNight = site.oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
    QVarObj *variable = site.variable();
    QVarSysObj *simulation = site.oif.getVarSysByType(QVarSysObj::VARSYS_SIMULATION);
    QHorlObj *clock = site.clock();
    QPeriodicObj *periodic = site.periodic();

    // added in the reverse of the order the search reports them
    QBaseLink *fromSysVar = site.oif.CreateNewLinkItem(simulation, site.relay);
    simulation->addLink(fromSysVar, false);
    QBaseLink *fromVariable = site.oif.CreateNewLinkItem(variable, site.relay);
    variable->addLink(fromVariable, false);
    QBaseLink *fromPeriodic = site.oif.CreateNewLinkItem(periodic, site.relay);
    periodic->addLink(fromPeriodic, false);
    QBaseLink *fromClock = site.oif.CreateNewLinkItem(clock, site.relay);
    clock->addLink(fromClock, false);
    QBaseLink *fromModule = site.link(site.push, site.relay);
    // The links were added in the opposite order, so a list sorted by time of creation would fail
    // here.
    QCOMPARE(site.oif.searchLinksWithIo(site.relay),
             (QList<QBaseLink *>{fromModule, fromClock, fromPeriodic, fromVariable, fromSysVar}));

    // a system variable as output, from a push button and a clock (a
    // variable's on-change link to a system variable is not made: the file
    // cannot give it back)
    QVERIFY(!site.oif.CreateNewLinkItem(variable, dayNight));
    QBaseLink *sysFromPush = site.oif.CreateNewLinkItem(site.push, dayNight);
    site.push->addLink(sysFromPush, false);
    QBaseLink *sysFromClock = site.oif.CreateNewLinkItem(clock, dayNight);
    clock->addLink(sysFromClock, false);
    // The search by system variable keeps the same order, with the module's link before the
    // clock's.
    QCOMPARE(site.oif.searchLinksWithVarSys(dayNight), (QList<QBaseLink *>{sysFromPush, sysFromClock}));
    QVERIFY(site.oif.searchLinksWithIo(site.spare).isEmpty());
}

// The two overloads of searchCondition follow different rules for repeats and for owners. A caller
// that counts results must know which one it has called.
void TestOifManagerUsage::conditionSearchesAcrossOwners()
{
    Site site;
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoMixed);
    QBaseLink *fromModule = site.link(site.push, site.relay);
    // Two rounds give the same link two conditions on the memo and two on the output, so repeats
    // in the results can be told from single entries.
    for (int i = 0; i < 2; ++i) {
        fromModule->addCondition(MyCondition(memo));
        fromModule->addCondition(MyCondition(site.spare));
    }
    QVarObj *variable = site.variable();
    QBaseLink *fromVariable = site.oif.CreateNewLinkItem(variable, site.relay);
    variable->addLink(fromVariable, false);
    // This link tests the memo as well, but the expected list for the memo below leaves it out.
    fromVariable->addCondition(MyCondition(memo));
    fromVariable->addCondition(MyCondition(site.spare));
    fromVariable->addCondition(MyCondition(site.spare));

    // a memo: once per condition, and variables are not asked
    QCOMPARE(site.oif.searchCondition(memo), (QList<QBaseLink *>{fromModule, fromModule}));
    // an IO: once per link
    QCOMPARE(site.oif.searchCondition(static_cast<QBaseIo *>(site.spare)),
             (QList<QBaseLink *>{fromModule, fromVariable}));
    QVERIFY(site.oif.isIoInCondition(site.spare));
    // relay is the output of both links and is tested by neither, so being an output must not
    // count as being in a condition.
    QVERIFY(!site.oif.isIoInCondition(site.relay));
}

void TestOifManagerUsage::otherLinksAndLinksOfType()
{
    Site site;
    QBaseLink *first = site.link(site.push, site.relay);
    QHorlObj *clock = site.clock();
    QBaseLink *fromClock = site.oif.CreateNewLinkItem(clock, site.relay);
    clock->addLink(fromClock, false);
    QBaseLink *toMemo = site.oif.CreateNewLinkItem(site.push, site.oif.addMemo(QMemoObj::MemoMixed));
    site.push->addLink(toMemo, false);
    // Leaves out the link that is passed in, which answers who else drives this output. With null
    // nothing is left out, and both links come back.
    QCOMPARE(site.oif.searchOtherLinksWithOutputIo(site.relay, first), QList<QBaseLink *>{fromClock});
    QCOMPARE(site.oif.searchOtherLinksWithOutputIo(site.relay, nullptr), (QList<QBaseLink *>{first, fromClock}));
    QCOMPARE(site.oif.searchLinksOfType(first->getLinkType()).first(), first);
    // Allows for the memo link having the same type as the first: it may be listed only in that
    // case.
    QVERIFY(!site.oif.searchLinksOfType(first->getLinkType()).contains(toMemo) ||
            toMemo->getLinkType() == first->getLinkType());
}

void TestOifManagerUsage::replaceIoRefusesNull()
{
    Site site;
    site.link(site.push, site.relay);
    LogCapture log;
    // Either argument may be null and both orders are tried, so each gives one warning and false.
    QVERIFY(!MyOifManagerTestAccess::replaceIo(site.oif, site.relay, nullptr));
    QVERIFY(!MyOifManagerTestAccess::replaceIo(site.oif, nullptr, site.relay));
    QCOMPARE(log.messages(QtWarningMsg), (QStringList{"one io is nullptr", "one io is nullptr"}));
    // The refusal has to come before anything is moved, so the link still points to its output.
    QCOMPARE(site.oif.searchLinksWithIo(site.relay).size(), 1);
}

// Gives the old IO every kind of reference an output can have here, replaces it once and then
// looks from both sides: each holder names the new IO, and no search finds the old one.
void TestOifManagerUsage::replaceIoMovesEveryReference()
{
    Site site;
    QTorIo *oldIo = site.relay;
    QTorIo *newIo = site.spare;
    // A third output is needed so that links and conditions can name the old IO in one role only.
    QTorIo *led = site.outputs->add<QTorIo>();
    QBaseLink *own = site.link(oldIo, led);                  // old's own link stays
    QBaseLink *output = site.link(site.push, oldIo);
    // The output is led, so only the condition has to change in this link.
    QBaseLink *tested = site.link(site.push, led);
    tested->addCondition(MyCondition(oldIo));
    QHorlObj *clock = site.clock();
    QBaseLink *fromClock = site.oif.CreateNewLinkItem(clock, oldIo);
    clock->addLink(fromClock, false);
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoMixed);
    memo->addIo(oldIo);
    auto *group = new QAmbGroupObj;
    group->addIo(oldIo);
    site.oif.appendAmbGroup(group);
    // Names the old IO twice, as output and in a condition, and both places must be changed.
    auto *regulation = new QRegulationLink(&site.oif, site.sensor, oldIo);
    regulation->addCondition(MyCondition(oldIo));
    site.sensor->addRegulationLink(regulation);
    led->setFollowedIo(oldIo);                               // the old IO follows the LED output
    site.oif.getHouseLayout().addObject(oldIo, 0);

    // a touch screen with a layout of its own
    auto *screen = QBaseModule::make<KindModule>(0x55000007);
    site.oif.addModule(screen);
    // This layout and the entry below are not held by the manager, which can reach them only
    // through the finder.
    MyHouseLayout screenHouse;
    screenHouse.addObject(oldIo, 0);
    MyAbstractObject screenEntry(static_cast<QBaseIo *>(oldIo));
    FakeScreen::module = screen;
    FakeScreen::house = &screenHouse;
    FakeScreen::sensors = {&screenEntry};
    // The finder is set for the class and not for one manager, and the static members it reads
    // must be filled before it is called.
    MyOifManager::setScreenLayoutFinder(&FakeScreen::find);

    QVERIFY(MyOifManagerTestAccess::replaceIo(site.oif, oldIo, newIo));
    // Taken out again at once, since the layouts it hands out are locals of this test and later
    // tests must not be led to them.
    MyOifManager::setScreenLayoutFinder(nullptr);

    QCOMPARE(output->getOutputIo(), newIo);
    QCOMPARE(fromClock->getOutputIo(), newIo);
    QCOMPARE(tested->getConditionAt(0).getIo(), newIo);
    QVERIFY(memo->containsIo(newIo) && !memo->containsIo(oldIo));
    QVERIFY(group->containsIo(newIo) && !group->containsIo(oldIo));
    QCOMPARE(regulation->getOutputIo(), newIo);
    QCOMPARE(regulation->getConditionAt(0)->getIo(), newIo);
    QCOMPARE(led->getFollowedObject().getIo(), newIo);
    QVERIFY(site.oif.getHouseLayout().findObject(newIo));
    QVERIFY(!site.oif.getHouseLayout().findObject(oldIo));
    QVERIFY(screenHouse.findObject(newIo) && !screenHouse.findObject(oldIo));
    QCOMPARE(screenEntry.getIo(), newIo);

    // nothing but the old IO's own link still names it
    QCOMPARE(own->getInputIo(), oldIo);
    // Replacing moves what points at the old IO, not what the old IO owns, so its list of links is
    // unchanged.
    QCOMPARE(oldIo->getLinkList(), QList<QBaseLink *>{own});
    QVERIFY(site.oif.searchLinksWithIo(oldIo).isEmpty());
    QVERIFY(site.oif.searchCondition(static_cast<QBaseIo *>(oldIo)).isEmpty());
    QVERIFY(!site.oif.getBaseIoFollowed(static_cast<QBaseIo *>(oldIo)));
    QVERIFY(!site.oif.isIoInCondition(oldIo));
    QVERIFY(!site.oif.isIoInRegulLinks(oldIo));
    QVERIFY(!site.oif.isIoInMemo(oldIo) && !site.oif.isIoInAmbGroup(oldIo));
}

// Covers the places that hold a temperature sensor: the slave list of another sensor, a zone, the
// house layout and the sensor page.
void TestOifManagerUsage::replaceIoMovesSensorReferences()
{
    Site site;
    QTempIo *oldSensor = site.sensor;
    // Sits on the other module, so the replacement may not rely on both sensors having the same
    // parent.
    auto *newSensor = site.outputs->add<QTempIo>();
    site.otherSensor->addSlave(MyTempSlaveItem(oldSensor, true, false, false));
    QZoneObj *zone = site.oif.addZone();
    zone->addTempIo(oldSensor);
    site.oif.getHouseLayout().addObject(oldSensor, 0);
    // the default sensor page: replaceIo is asked only after the layout was built
    auto *entry = new MyAbstractObject(static_cast<QBaseIo *>(oldSensor));
    // The getter returns a constant reference to the manager's own list. The cast lets the test
    // add an entry to that list, not to a copy.
    const_cast<QList<MyAbstractObject *> &>(site.oif.getSensorList()).append(entry);

    QVERIFY(MyOifManagerTestAccess::replaceIo(site.oif, oldSensor, newSensor));
    QCOMPARE(site.otherSensor->getSlaveList().first().sensor, newSensor);
    QVERIFY(zone->isInList(newSensor) && !zone->isInList(oldSensor));
    QCOMPARE(entry->getIo(), static_cast<QBaseIo *>(newSensor));
    QVERIFY(!site.oif.isSlaveSensor(oldSensor));
    // With the references moved nothing is left that uses the old sensor, so it could now be
    // deleted without leaving a pointer to it behind.
    QVERIFY(!site.oif.isIoUsed(oldSensor));
}

// The followers of an IO can be a memo instead of a single object. On a replacement that memo
// changes hands and is renamed after its new IO.
void TestOifManagerUsage::replaceIoMovesFollowerMemo()
{
    Site site;
    QTorIo *oldIo = site.relay;
    QTorIo *newIo = site.spare;
    newIo->setName(QStringLiteral("Kitchen light"));
    QMemoObj *followers = site.oif.addMemo(QMemoObj::MemoFollower);
    // Deliberately not built from the old IO's name, so the new name cannot come from replacing a
    // part of the old one.
    followers->setName(QStringLiteral("Old Followers"));
    oldIo->setFollowedMemo(followers);

    QVERIFY(MyOifManagerTestAccess::replaceIo(site.oif, oldIo, newIo));
    // The new name is the IO's name plus " Followers"; nothing of "Old Followers" remains but that
    // last word.
    QCOMPARE(followers->getName(), QStringLiteral("Kitchen light Followers"));
    QCOMPARE(newIo->getFollowedObject().getMemo(), followers);
    QCOMPARE(newIo->getFollowedObject().getType(), int(MyAbstractObject::KindFollowerMemo));
    // moved, not copied: removing the followers of the new IO leaves nobody
    // naming the deleted memo
    QVERIFY(!oldIo->isFollower());
    // The returned pointer is only compared and never followed, as the memo it pointed to is gone.
    QCOMPARE(site.oif.deleteFollower(newIo), followers);
    QVERIFY(!oldIo->isFollower() && !newIo->isFollower());
}

// Group numbers are given per module to the memos that hold its IOs. The options change who gets
// one and in which order, and dropping must leave no number behind.
void TestOifManagerUsage::hardwareGroupsDropped()
{
    MyOifManager oif;
    auto *dali = QBaseModule::make<QIntDaliModule>(0x3F000001, QVersionNumber(2));
    oif.addModule(dali);
    QList<QMemoObj *> memos;
    // The memos are created in the order no option, avoid, prior. Their indexes 0, 1 and 2 below
    // refer to this.
    for (QMemoObj::MemoOptions options : {QMemoObj::MemoOptions(), QMemoObj::MemoOptions(QMemoObj::AvoidAsHwGroup),
                                          QMemoObj::MemoOptions(QMemoObj::PriorAsHwGroup)}) {
        // The current count serves as the next position, so the three IOs get 0, 1 and 2. This
        // works because each one is added to the module before the next is made.
        auto *io = QBaseIo::make<QDaliIo>(dali, quint8(dali->getIoCount()));
        MyOifManagerTestAccess::addDaliIo(*dali, io);
        QMemoObj *memo = oif.addMemo(QMemoObj::MemoDali);
        memo->addIo(io);
        memo->setOptionFlags(options);
        memos.append(memo);
    }
    oif.assignHardwareGroups();
    // the memo marked to come first takes the first group; the avoided one none
    QCOMPARE(memos.at(2)->getHardwareGroups().value(dali).first, 1);
    // The memo without options was created first but gets group 2, because the one with priority
    // was served before it.
    QCOMPARE(memos.at(0)->getHardwareGroups().value(dali).first, 2);
    QVERIFY(!memos.at(1)->isHwGroupAssigned());
    oif.dropHardwareGroups();
    for (QMemoObj *memo : memos) {
        QVERIFY(!memo->isHwGroupAssigned());
        // Both the flag and the stored numbers must be gone; a number left in the map would still
        // name this module.
        QVERIFY(memo->getHardwareGroups().isEmpty());
    }
}

void TestOifManagerUsage::luaModbusItemCount()
{
    LocalObjects local;
    MyAircoModbusModule &first = local.make<MyAircoModbusModule>(0xF3000001, QVersionNumber(1));
    MyAircoModbusModule &second = local.make<MyAircoModbusModule>(0xF3000002, QVersionNumber(1));
    FakeModule &plain = local.make<FakeModule>(0x01000003);
    // Read from the module rather than written down, so the test stays valid when the list grows.
    const int perDevice = first.getLuaModbusItemList().size();
    // With zero items per device the sums below would hold whatever the function did.
    QVERIFY(perDevice > 0);
    const QList<QBaseModule *> modules{&first, &plain, &second};
    // The plain module in the middle adds nothing and does not stop the count, so two devices give
    // 2 * perDevice.
    QCOMPARE(MyOifManager::countLuaModbusItems(modules, nullptr), 2 * perDevice);
    // Naming the second device leaves its items out of the sum, and those of the first remain.
    QCOMPARE(MyOifManager::countLuaModbusItems(modules, &second), perDevice);
    QCOMPARE(MyOifManager::countLuaModbusItems({}, nullptr), 0);
}

QTEST_GUILESS_MAIN(TestOifManagerUsage)
#include "tst_oifmanagerusage.moc"
