/*
 * Checks MyOifManager as the registry of one installation: modules with their IOs, memos,
 * variables, scene groups and cards, and the look-ups by serial or ov2 offset that find them. The
 * tests build their own manager, fill it mostly with fake modules through addFake, and compare
 * what the look-ups return with the pointers they kept. Several of them look something up, change
 * the object without telling the manager and look again, so that a stale index shows. A module
 * belongs to the manager once added; a test that takes one out has to free it.
 */
#include <QSignalSpy>
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "globalclass/myappinformation.h"
#include "globalclass/mycardaccessitem.h"
#include "logcapture.h"
#include "filereader/myoifiolookup.h"
#include "myoifmanager.h"
#include "tst_myoifmanager_fixture.h"
#include "oiftestaccess.h"

namespace {
// Puts the type in the top byte and the number in the 24 bits below: serialOf(71, 0x77) is
// 0x47000077, since 71 is 0x47. The number must stay below 0x1000000, or its upper bits run into
// the type.
constexpr quint32 serialOf(quint32 type, quint32 number) { return (type << 24) | number; }

// Adds a module to the installation, which owns it from then on.
FakeModule *addFake(MyOifManager &oif, quint32 serial, quint16 ov2Offset = 0xFFFF)
{
    // Goes through make because the destructor of FakeModule is protected, so a module can be
    // neither a plain local nor deleted directly. The default offset 0xFFFF stands for "none
    // assigned" and keeps the module out of the offset hash.
    auto *m = QBaseModule::make<FakeModule>(serial, ov2Offset);
    oif.addModule(m);
    return m;
}
} // namespace

// Qt Test runs the private slots one by one and pairs a slot with the slot of the same name ending
// in _data, which supplies its rows. The tests share no installation, so they can be run singly or
// reordered.
class TestMyOifManager : public QObject
{
    Q_OBJECT

private slots:
    void newInstallation();
    void metaTypesRegistered_data();
    void metaTypesRegistered();
    void moduleBySerialRefusesObjectTypes_data();
    void moduleBySerialRefusesObjectTypes();
    void mainMasterFollowsModuleOrder();
    void ov2HashSkipsUnassignedOffset();
    void takeModuleReleasesChildren();
    void takeModuleWithRelationsThatDoNotMatch();
    void takeUnknownModule();
    void takeRenumberedModule();
    void childListResolution();
    void clearTwice();
    void clearEmptiesEverything();
    void changesEmitModified();
    void ioLookupByOv2Offset();
    void ioLookupSurvivesChanges();
    void ioTableOfAReadPass_data();
    void ioTableOfAReadPass();
    void objectLookups();
    void modbusModuleBySerial16();
    void ioWalk();
    void ioWalkIsPerInstallation();
    void cardRemovalKeepsUsedCards();
};

// A manager is usable straight after construction: the two system variables, a default house name,
// the version and a text codec are there before any file is read.
void TestMyOifManager::newInstallation()
{
    MyOifManager oif;
    QVERIFY(oif.getModuleList().isEmpty());
    QCOMPARE(oif.getVarSysList().size(), 2);
    QVERIFY(oif.getVarSysByType(QVarSysObj::VARSYS_SIMULATION));
    QVERIFY(oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT));
    // The key holds 253 (0xFD) in its top byte, the type of system variables, and the offset 9
    // below it. It has to lead to the same object as the look-up by type.
    QCOMPARE(oif.getVarSysByOv2Offset(0xFD000009), oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT));
    QCOMPARE(oif.getHouseName(), QStringLiteral("House"));
    QCOMPARE(oif.getOifVersion(), QVersionNumber(42, 9, 0));
    QCOMPARE(MyOifManager::currentOifVersion(), QVersionNumber(42, 9, 0));
    QCOMPARE(oif.getAppInformation().getVersion(), QVersionNumber(42, 9, 0));
    QVERIFY(MyOifManager::libraryVersionText().startsWith(QLatin1String("v42.9.0")));
    // Asked after the look-ups above, so it also shows that they did not mark the installation as
    // changed.
    QVERIFY(!oif.isModified());
    QVERIFY(oif.getCodec());
    QCOMPARE(oif.getCodec()->name(), QByteArray("windows-1252"));
    QVERIFY(oif.getMainMaster() == nullptr);
}

void TestMyOifManager::metaTypesRegistered_data()
{
    QTest::addColumn<QByteArray>("name");
    // These names are looked up as text at run time, so the spelling must match the registered one
    // exactly, including the template brackets and the asterisk.
    for (const char *name : {"MyStatusData", "QSharedPointer<MyStatusData>", "QBaseModule*",
                             "QBaseModuleDefs::ModuleType", "MyCardAccessItem", "MyTempProfileItem",
                             "MyWebradioItem", "MyAceItem", "MyStationClass", "MyDoorBirdItem",
                             "MyOvEnum::WyzOutputStatus", "MyOvEnum::InputPushStatusEvent", "QMemoObj::MemoOptions"})
        QTest::newRow(name) << QByteArray(name);
}

void TestMyOifManager::metaTypesRegistered()
{
    QFETCH(QByteArray, name);
    MyOifManager first;
    MyOifManager second;   // registers nothing again
    // Resolves the name at run time as a queued connection would; a name nobody registered gives
    // UnknownType instead of a compile error.
    const int id = QMetaType::type(name);
    QVERIFY2(id != QMetaType::UnknownType, name.constData());
    QVERIFY(QMetaType(id).isRegistered());
}

void TestMyOifManager::moduleBySerialRefusesObjectTypes_data()
{
    // The second column says whether the look-up may hand out the module. The types marked false
    // number other objects, such as rooms or scenes, so a serial of that kind must not be answered
    // with a module even if one is registered under it.
    QTest::addColumn<quint32>("type");
    QTest::addColumn<bool>("found");
    // The u suffix is needed: Qt Test compares the type of a streamed value with that of its
    // column, and a plain int does not match quint32.
    QTest::newRow("dimmer") << 9u << true;
    QTest::newRow("room 244") << 244u << false;
    QTest::newRow("door station 245") << 245u << true;
    QTest::newRow("profile 246") << 246u << false;
    QTest::newRow("zone 247") << 247u << false;
    QTest::newRow("clock 248") << 248u << false;
    QTest::newRow("scene 251") << 251u << false;
    QTest::newRow("group 252") << 252u << false;
    QTest::newRow("system variable 253") << 253u << false;
    QTest::newRow("ambiance 254") << 254u << false;
    QTest::newRow("none 255") << 255u << false;
}

void TestMyOifManager::moduleBySerialRefusesObjectTypes()
{
    QFETCH(quint32, type);
    QFETCH(bool, found);
    MyOifManager oif;
    // Asked once before the module exists, so that the answer after adding it cannot come from a
    // leftover or from a remembered miss.
    QVERIFY(!oif.getModuleBySerial(serialOf(type, 1)));
    FakeModule *m = addFake(oif, serialOf(type, 1));
    // Compares two bools: for a refused type the look-up gives null, null == m is false, and that
    // equals the false of the row. One line thus covers both outcomes.
    QCOMPARE(oif.getModuleBySerial(serialOf(type, 1)) == m, found);
    QVERIFY(!oif.getModuleBySerial(serialOf(type, 2)));
}

// The main master is the first master in module order, and when it goes the next one in that order
// takes over. Taking the first entry of the master hash would fail here, as a hash keeps no
// insertion order.
void TestMyOifManager::mainMasterFollowsModuleOrder()
{
    MyOifManager oif;
    // Enough masters that the hash order differs from the order they came in.
    QList<FakeModule *> masters;
    // An ordinary module comes first, so the main master cannot simply be the first module of the
    // list.
    addFake(oif, serialOf(9, 1));
    for (quint32 n : {0x1234u, 7u, 0x800000u, 3u, 0xABCDEFu, 42u, 0x10000u, 1u}) {
        // Even numbers become type 82 and odd ones type 84, so both master types occur: 0x1234
        // gives an 82, 7 an 84.
        masters.append(addFake(oif, serialOf(n % 2 ? 84 : 82, n)));
        // An ordinary module after each master keeps the masters from being neighbours in the
        // list. The numbers n + 1 collide neither with each other nor with the 1 used above.
        addFake(oif, serialOf(9, n + 1));
    }
    QCOMPARE(oif.getMasterModuleHash().size(), masters.size());
    QCOMPARE(oif.getMainMaster(), masters.first());
    while (!masters.isEmpty()) {
        QBaseModule *main = oif.getMainMaster();
        QCOMPARE(main, masters.first());
        MyOifManagerTestAccess::takeAndFree(oif, main);
        // Drops the pointer without reading it; the module behind it is already gone.
        masters.removeFirst();
        QCOMPARE(oif.getMainMaster(), masters.isEmpty() ? nullptr : masters.first());
    }
    QVERIFY(oif.getMasterModuleHash().isEmpty());
}

// Setting an offset on a module does not file it in the hash. updateModuleHashes has to run before
// the module can be found under its new number, unlike IOs, which are found at once.
void TestMyOifManager::ov2HashSkipsUnassignedOffset()
{
    MyOifManager oif;
    FakeModule *m = addFake(oif, serialOf(9, 1));
    QVERIFY(oif.getModuleOv2Hash().isEmpty());
    m->setOv2Offset(12);
    QVERIFY(!oif.getModuleByOv2Offset(12));
    oif.updateModuleHashes();
    QCOMPARE(oif.getModuleByOv2Offset(12), m);
    QCOMPARE(oif.getModuleOv2Hash().size(), 1);
}

// Taking out a parent must leave its children standing alone: no parent serial, no parent pointer
// and no built-in flag, as a child cannot be built into a module that has gone.
void TestMyOifManager::takeModuleReleasesChildren()
{
    MyOifManager oif;
    FakeModule *parent = addFake(oif, serialOf(53, 5), 3);
    FakeModule *child = addFake(oif, serialOf(71, 6));
    child->setParentModule(parent);
    child->setBuiltIn(true);
    QCOMPARE(child->getParent().second, parent);

    // Starts only after the set-up, so the count of one warning below belongs to the removal
    // alone.
    LogCapture cap;
    QBaseModule *taken = MyOifManagerTestAccess::takeModule(oif, parent);
    QCOMPARE(taken, parent);
    QVERIFY(cap.containsPart(QStringLiteral("Built-in flag of child module will be reset !")));
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
    QVERIFY(!child->isBuiltIn());
    QCOMPARE(child->getParent().first, 0u);
    QVERIFY(!child->getParent().second);
    // The taken module may still be read here because taking it out does not free it.
    QVERIFY(parent->getChildList().isEmpty());
    QVERIFY(!oif.getModuleBySerial(serialOf(53, 5)));
    QVERIFY(!oif.getModuleByOv2Offset(3));
    QCOMPARE(oif.getModuleList().size(), 1);
    // Comes last: the installation gave up ownership, so the test frees the module, and parent and
    // taken are the same object.
    QBaseModule::discard(taken);
}

// Relations a damaged file leaves unmatched: a module that names a parent
// which does not list it, and a module listed by one that is not its parent.
// Once a module is taken no other keeps a pointer to it (the sanitizer build
// reads freed memory on the old code when the others go).
void TestMyOifManager::takeModuleWithRelationsThatDoNotMatch()
{
    MyOifManager oif;
    FakeModule *master = addFake(oif, serialOf(53, 1));
    FakeModule *named = addFake(oif, serialOf(71, 2));
    FakeModule *other = addFake(oif, serialOf(71, 3));
    FakeModule *listed = addFake(oif, serialOf(71, 4));
    // The relation exists on one side only. Clearing the children listed by the master would miss
    // this module; it is found only by asking the modules who their parent is.
    named->setParent(master); // the master does not list it
    listed->setParentModule(other);
    // Now two modules list the same child while its parent is still the other one, so following
    // the child's parent alone would not reach the master's list.
    master->insertChildren({{listed->getSerial(), listed}}); // listed by a second module

    MyOifManagerTestAccess::takeAndFree(oif, master);
    QVERIFY(!named->getParent().second);
    QCOMPARE(named->getParent().first, 0u);
    // The master is gone by now, so the other module is the one left that could keep a pointer to
    // it.
    MyOifManagerTestAccess::takeAndFree(oif, listed);
    QVERIFY(other->getChildList().isEmpty());
    // Destroys the remaining two modules; a relation left over from the ones already freed would
    // be followed here.
    oif.clear();
    QVERIFY(oif.getModuleList().isEmpty());
}

void TestMyOifManager::takeUnknownModule()
{
    MyOifManager oif;
    addFake(oif, serialOf(9, 1));
    // Carries the same serial as the registered module, so a removal that matched by serial would
    // take out the wrong one. The match has to be by object.
    LocalModule<FakeModule> strangerHeld(serialOf(9, 1));
    FakeModule &stranger = *strangerHeld;
    QVERIFY(!MyOifManagerTestAccess::takeModule(oif, &stranger));
    // Null is a permitted argument and gives null back, without touching the list.
    QVERIFY(!MyOifManagerTestAccess::takeModule(oif, nullptr));
    QCOMPARE(oif.getModuleList().size(), 1);
    QVERIFY(oif.getModuleBySerial(serialOf(9, 1)) != &stranger);
}

// The hashes still file the module under serial number 1 and offset 4 while it already answers 2
// and 5. Removing it by its current numbers would miss those entries and leave them pointing at
// freed memory, so they have to be found by the pointer.
void TestMyOifManager::takeRenumberedModule()
{
    MyOifManager oif;
    FakeModule *m = addFake(oif, serialOf(9, 1), 4);
    // Renumbered after it was indexed, without a rebuild of the hashes.
    MyOifManagerTestAccess::setSerial(*m, serialOf(9, 2));
    m->setOv2Offset(5);
    MyOifManagerTestAccess::takeAndFree(oif, m);
    QVERIFY(!oif.getModuleBySerial(serialOf(9, 1)));
    QVERIFY(!oif.getModuleByOv2Offset(4));
    // The whole hash is checked because a look-up of the old serial alone would not show an entry
    // left under the new one.
    QVERIFY(oif.getModuleHash().isEmpty());
    QVERIFY(oif.getModuleOv2Hash().isEmpty());
}

// Turns the serials stored in a child list into pointers and repairs what does not fit: unknown
// children are dropped, a known child without a parent gets this one, and a parent that is not
// registered is taken away.
void TestMyOifManager::childListResolution()
{
    MyOifManager oif;
    FakeModule *parent = addFake(oif, serialOf(53, 1));
    FakeModule *child = addFake(oif, serialOf(71, 2));
    FakeModule *orphan = addFake(oif, serialOf(71, 3));
    LocalModule<FakeModule> absentHeld(serialOf(53, 99));   // never registered
    FakeModule &absent = *absentHeld;

    // As after a load: serials known, pointers not yet.
    QBaseModule::ChildHash stored;
    stored.insert(child->getSerial(), nullptr);
    // No module has this serial, 0x47000077, which is why the message below names child 47000077.
    stored.insert(serialOf(71, 0x77), nullptr);
    parent->setChildList(stored);
    // The orphan points at a real object that the installation does not know, so a check for null
    // alone would let it pass.
    orphan->setParent(&absent);

    LogCapture cap;
    oif.fillQBaseModuleInChildList();

    const QBaseModule::ChildHash resolved = parent->getChildList();
    // Two entries were stored and one is left: the unresolved serial is removed rather than kept
    // with a null pointer.
    QCOMPARE(resolved.size(), 1);
    QCOMPARE(resolved.value(child->getSerial()), child);
    // The child had no parent of its own: it is given this one.
    QCOMPARE(child->getParent().second, parent);
    QVERIFY(cap.containsPart(QStringLiteral("Force Child parent")));
    QVERIFY(cap.containsPart(QStringLiteral("Unable to find instance of child 47000077")));
    QCOMPARE(orphan->getParent().first, 0u);
    QVERIFY(!orphan->getParent().second);
}

// Clearing announces modified(false) each time, even when there is nothing left to clear, so
// listeners can rely on the signal.
void TestMyOifManager::clearTwice()
{
    MyOifManager oif;
    QSignalSpy spy(&oif, &MyOifManager::modified);
    QVarSysObj *dayNight = oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
    oif.clear();
    oif.clear();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(oif.getVarSysList().size(), 2);
    // The same object as before, not a new one of the same type: a pointer to a system variable
    // stays valid across a clear.
    QCOMPARE(oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT), dayNight);
}

void TestMyOifManager::clearEmptiesEverything()
{
    MyOifManager oif;
    // Type 84 is a master, so the master hash and the main master have something to lose in the
    // clear.
    addFake(oif, serialOf(84, 1), 1);
    addFake(oif, serialOf(9, 2), 2);
    oif.addMemo(QMemoObj::MemoMixed);
    oif.appendVariable(QBaseIo::make<QVarObj>());
    oif.appendAmbGroup(new QAmbGroupObj);
    oif.addCardAccessItem("k1", QSharedPointer<MyCardAccessItem>::create());
    oif.getHouseLayout().addnewFloor(QStringLiteral("Ground floor"));
    oif.getMigrationWarningList().addWarning(7, QStringLiteral("w"), QByteArray());
    oif.setHouseName(QStringLiteral("Villa"));
    oif.setAppName(QStringLiteral("Mine"));
    // Makes sure the manager was marked as changed; otherwise the unmodified state after the clear
    // would prove nothing.
    QVERIFY(oif.isModified());

    oif.clear();
    QVERIFY(oif.getModuleList().isEmpty());
    QVERIFY(oif.getModuleHash().isEmpty());
    QVERIFY(oif.getModuleOv2Hash().isEmpty());
    QVERIFY(oif.getMasterModuleHash().isEmpty());
    QVERIFY(!oif.getMainMaster());
    QCOMPARE(oif.getNumberOfMemo(), 0);
    QVERIFY(oif.getVariableList().isEmpty());
    QVERIFY(oif.getAmbGroupList().isEmpty());
    QVERIFY(oif.getCardAccessHash().isEmpty());
    QCOMPARE(oif.getHouseLayout().getNumberOfFloor(), 0);
    QVERIFY(!oif.getMigrationWarningList().hasWarnings());
    QVERIFY(oif.getSensorList().isEmpty());
    QVERIFY(oif.getClockList().isEmpty());
    QCOMPARE(oif.getHouseName(), QStringLiteral("House"));
    QCOMPARE(oif.getAppInformation().getVersion(), QVersionNumber(42, 9, 0));
    QVERIFY(oif.getAppInformation().getName() != QStringLiteral("Mine"));
    QVERIFY(!oif.isModified());
    // Starting a walk anew must find no IO, so no position in the removed modules is kept.
    QVERIFY(!oif.GetNextBaseIo(true));
}

void TestMyOifManager::changesEmitModified()
{
    MyOifManager oif;
    QSignalSpy spy(&oif, &MyOifManager::modified);
    // Expects exactly one modified(true) since the last call and then resets the state for the
    // next step. QVERIFY2 returns only from the lambda when it fails, so the test goes on, but
    // with the reset skipped, and later steps may fail as a result.
    auto expectTrue = [&](const char *what) {
        // The size is tested first because first() must not be called on an empty list.
        QVERIFY2(spy.size() == 1 && spy.first().at(0).toBool(), what);
        QVERIFY2(oif.isModified(), what);
        spy.clear();
        oif.setModified(false);
        // Cleared a second time to drop whatever the reset in the line before emitted.
        spy.clear();
    };
    oif.addMemo(QMemoObj::MemoFollower);
    expectTrue("addMemo");
    oif.addCardAccessItem("key", QSharedPointer<MyCardAccessItem>::create());
    expectTrue("addCardAccessItem");
    oif.setModified(true);
    expectTrue("setModified");
    // Calls the slot by its name at run time, so renaming it breaks this line when the test runs
    // and not when it is compiled.
    QVERIFY(QMetaObject::invokeMethod(&oif, "cb_modification_occured"));
    expectTrue("cb_modification_occured");

    // Registry operations leave marking to their callers.
    addFake(oif, serialOf(9, 1));
    oif.appendVariable(QBaseIo::make<QVarObj>());
    oif.removeCardAccessItem("key");
    QCOMPARE(spy.size(), 0);
    QVERIFY(!oif.isModified());
}

// Offsets need not be unique among IOs: the look-up goes through modules and positions in order,
// and the first match wins. Number 11 is held by the third position of the first module and by the
// second module, and the former is returned.
void TestMyOifManager::ioLookupByOv2Offset()
{
    MyOifManager oif;
    FakeModule *a = addFake(oif, serialOf(9, 1));
    a->addIo(QBaseIoDefs::TypeDimIo, 10);
    a->addEmptyPosition();
    FakeIo *a2 = a->addIo(QBaseIoDefs::TypeDimIo, 11);
    FakeModule *b = addFake(oif, serialOf(9, 2));
    FakeIo *b0 = b->addIo(QBaseIoDefs::TypeTorIo, 11);   // same offset, later module
    FakeIo *b1 = b->addIo(QBaseIoDefs::TypeTorIo, 12);

    QCOMPARE(oif.getIoByOv2Offset(11), a2);
    QCOMPARE(oif.getIoByOv2Offset(12), b1);
    QVERIFY(!oif.getIoByOv2Offset(13));
    // Table 2 is the one for IOs and gives the same answer as the direct look-up; the same number
    // in table 9 finds nothing.
    QCOMPARE(oif.getIoByTable(2, 12), b1);
    QVERIFY(!oif.getIoByTable(9, 12));
    Q_UNUSED(b0)

    auto *variable = QBaseIo::make<QVarObj>();
    // Deliberately the number IO b1 already has: variables are numbered in a table of their own,
    // so both can be found under 12.
    variable->setOv2Offset(12);
    oif.appendVariable(variable);
    QCOMPARE(oif.getIoByTable(20, 12), variable);
    // 0xFE000000 plus the offset, with 12 being 0x0C; the 16-bit variant takes the bare offset.
    QCOMPARE(oif.getVariableByOv2Offset(0xFE00000C), variable);
    QCOMPARE(oif.getVariableByOv2Offset16(12), variable);
    QCOMPARE(oif.getVariableAt(0xFE000000), variable);
    QVERIFY(!oif.getVariableAt(1));
}

void TestMyOifManager::ioLookupSurvivesChanges()
{
    MyOifManager oif;
    FakeModule *a = addFake(oif, serialOf(9, 1));
    FakeIo *io = a->addIo(QBaseIoDefs::TypeDimIo, 20);
    // Looks first and changes afterwards, so that an index built by this look-up has the chance to
    // go stale.
    QCOMPARE(oif.getIoByOv2Offset(20), io);

    // The file code renumbers IOs without telling the installation.
    io->setOv2Offset(21);
    QVERIFY(!oif.getIoByOv2Offset(20));
    QCOMPARE(oif.getIoByOv2Offset(21), io);

    // A module that grows an IO after the first look-up.
    FakeIo *late = a->addIo(QBaseIoDefs::TypeDimIo, 22);
    QCOMPARE(oif.getIoByOv2Offset(22), late);

    // A module taken out and deleted leaves nothing to dangle on.
    FakeModule *b = addFake(oif, serialOf(9, 2));
    b->addIo(QBaseIoDefs::TypeTorIo, 30);
    // The look-up before the removal matters: without it, an index that keeps a pointer to the
    // freed IO would not be noticed.
    QVERIFY(oif.getIoByOv2Offset(30));
    MyOifManagerTestAccess::takeAndFree(oif, b);
    QVERIFY(!oif.getIoByOv2Offset(30));
}

// The table a read pass takes answers every number as the installation does,
// also once an IO was destroyed, renumbered, given another kind or added
// during the pass: a table still trusted then would hand out a freed IO, or
// one under its old number.
void TestMyOifManager::ioTableOfAReadPass_data()
{
    // The first column selects the branch of the switch in the test, the second the number asked
    // right after the change. Renumbering needs two rows, since the old number must be given up
    // and the new one found.
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("offset");
    QTest::newRow("nothing changed") << 0 << 12;
    QTest::newRow("destroyed") << 1 << 14;
    QTest::newRow("renumbered, old number") << 2 << 10;
    QTest::newRow("renumbered, new number") << 2 << 20;
    QTest::newRow("made an SMS output") << 3 << 12;
    QTest::newRow("added") << 4 << 30;
}

void TestMyOifManager::ioTableOfAReadPass()
{
    QFETCH(int, change);
    QFETCH(int, offset);
    MyOifManager oif;
    FakeModule *a = addFake(oif, serialOf(9, 1));
    FakeIo *a0 = a->addIo(QBaseIoDefs::TypeDimIo, 10);
    a->addEmptyPosition();
    FakeIo *a2 = a->addIo(QBaseIoDefs::TypeDimIo, 11);
    FakeModule *b = addFake(oif, serialOf(9, 2));
    b->addIo(QBaseIoDefs::TypeTorIo, 11);   // the same number in a later module
    FakeIo *b1 = b->addIo(QBaseIoDefs::TypeTorIo, 12);
    b->addIo(QBaseIoDefs::TypeGsmInput, 13);   // numbered in a table of its own
    FakeIo *b3 = b->addIo(QBaseIoDefs::TypeTorIo, 14);

    MyOifIoLookup lookup(&oif);
    // The table is in use while this object lives, so it must outlast the look-ups below.
    const MyOifIoLookup::Pass pass(lookup);
    // These look-ups come before the change, so the pass has already been answering when the IO
    // changes under it.
    QCOMPARE(lookup.io(11), a2);
    QCOMPARE(lookup.io(12), b1);
    QVERIFY(!lookup.io(13));
    QCOMPARE(lookup.io(14), b3);
    switch (change) {
    case 1:
        // The module frees what is in its list when it is destroyed, so the IO has to leave the
        // list before it is discarded, or it would be freed twice.
        b->ios.removeAll(b3);
        QBaseIo::discard(b3);
        break;
    case 2:
        a0->setOv2Offset(20);
        break;
    case 3:
        b1->setTypeIo(QBaseIoDefs::TypeGsmOutput);
        break;
    case 4:
        a->addIo(QBaseIoDefs::TypeDimIo, 30);
        break;
    default:
        break;
    }
    // Compares with the installation itself and not with a fixed pointer, so the one line fits
    // every row.
    QCOMPARE(lookup.io(quint16(offset)), oif.getIoByOv2Offset(quint16(offset)));
    // Goes over 0 to 39, which covers the numbers used here, 10 to 30, and the gaps between them,
    // so a change to one IO cannot spoil the answer for another.
    for (quint16 n = 0; n < 40; ++n)
        QVERIFY2(lookup.io(n) == oif.getIoByOv2Offset(n), qPrintable(QString::number(n)));
}

void TestMyOifManager::objectLookups()
{
    MyOifManager oif;
    QMemoObj *m1 = oif.addMemo(QMemoObj::MemoMixed);
    QMemoObj *m2 = oif.addMemo(QMemoObj::MemoDimmers);
    m1->setOv2Offset(4);
    m2->setOv2Offset(5);
    QCOMPARE(oif.getMemoByOv2Offset(5), m2);
    QCOMPARE(oif.getMemoBySerial(m2->getSerial()), m2);
    // Renumbered after a look-up, to see that 5 is given up and 6 is found without any rebuild.
    m2->setOv2Offset(6);
    QVERIFY(!oif.getMemoByOv2Offset(5));
    QCOMPARE(oif.getMemoByOv2Offset(6), m2);
    QCOMPARE(oif.getMemoAt(1), m2);
    QVERIFY(!oif.getMemoAt(2));

    FakeModule *module = addFake(oif, serialOf(9, 1));
    FakeIo *io = module->addIo(QBaseIoDefs::TypeDimIo, 1);
    m2->addIo(io);
    QCOMPARE(oif.getMemosContainingIo(io), QList<QMemoObj *>{m2});

    auto *group = new QAmbGroupObj;
    oif.appendAmbGroup(group);
    QAmbScene *s1 = group->addNewScene();
    QAmbScene *s2 = group->addNewScene();
    s1->setOv2Offset(7);
    s2->setOv2Offset(8);
    QCOMPARE(oif.getAmbSceneByOv2Offset(8), s2);
    QCOMPARE(oif.getAmbSceneBySerial(s1->getSerial()), s1);
    QCOMPARE(oif.getAllAmbScenes(), (QList<QAmbScene *>{s1, s2}));
    group->addIo(io);
    QCOMPARE(oif.getAmbGroupsContainingIo(io), QList<QAmbGroupObj *>{group});

    // The table number has to suit the kind of object: 2 for an IO, 9 for a memo, 11 for a scene.
    // An IO asked for in table 9 gives -1 although it has an offset, and so does a null object.
    QCOMPARE(MyOifManager::getOv2OffsetOf(2, io), 1);
    QCOMPARE(MyOifManager::getOv2OffsetOf(9, m2), 6);
    QCOMPARE(MyOifManager::getOv2OffsetOf(11, s2), 8);
    QCOMPARE(MyOifManager::getOv2OffsetOf(9, io), -1);
    QCOMPARE(MyOifManager::getOv2OffsetOf(9, static_cast<QMemoObj *>(nullptr)), -1);

    MyAbstractObject ref(io);
    MyAbstractObject other(m2);
    QList<MyAbstractObject *> list{&other};
    // What counts is the object a reference names. Further down a newly made reference to the same
    // IO is found in the list although it is a different wrapper.
    QVERIFY(!MyOifManager::containsAbstractObject(list, ref));
    list.append(&ref);
    QVERIFY(MyOifManager::containsAbstractObject(list, MyAbstractObject(io)));
}

void TestMyOifManager::modbusModuleBySerial16()
{
    MyOifManager oif;
    // Shares the low 16 bits 0x1234 with the interface but is of another type, so a match on the
    // bits alone could return the wrong module.
    addFake(oif, serialOf(9, 0x1234));
    FakeModule *modbus = addFake(oif, serialOf(53, 0x561234));
    // Bits 8 to 23 of the key name the low 16 bits of the interface's serial.
    QCOMPARE(oif.getModbusModuleBySerial16(0x00123400), modbus);
    // The outer bytes are ignored: 0xFF1234FF shifted right by 8 and cut to 16 bits is 0x1234. The
    // key 0x00001234 below gives 0x0012 instead and finds nothing.
    QCOMPARE(oif.getModbusModuleBySerial16(0xFF1234FF), modbus);
    QVERIFY(!oif.getModbusModuleBySerial16(0x00001234));
}

// Passing true starts the walk and false goes on with it. Empty positions and modules without IOs
// are passed over, so null means the end and not a gap.
void TestMyOifManager::ioWalk()
{
    MyOifManager oif;
    QVERIFY(!oif.GetNextBaseIo(true));

    FakeModule *a = addFake(oif, serialOf(9, 1));
    FakeIo *a0 = a->addIo(QBaseIoDefs::TypeDimIo);
    a->addEmptyPosition();
    FakeIo *a2 = a->addIo(QBaseIoDefs::TypeDimIo);
    addFake(oif, serialOf(9, 2));   // no IO at all
    FakeModule *c = addFake(oif, serialOf(1, 3));
    FakeIo *c0 = c->addIo(QBaseIoDefs::TypeTorIo);

    {
        LogCapture cap;
        // The walk begun above ended at once for lack of modules, so going on is refused with a
        // message and null.
        QVERIFY(!oif.GetNextBaseIo(false));
        QVERIFY(cap.contains(QStringLiteral("ERROR: GetNextBaseIo not initialize with get first item ")));
    }
    QList<QBaseIo *> walked;
    for (QBaseIo *io = oif.GetNextBaseIo(true); io; io = oif.GetNextBaseIo(false))
        walked.append(io);
    QCOMPARE(walked, (QList<QBaseIo *>{a0, a2, c0}));

    // The walk has ended: going on needs a new start.
    LogCapture cap;
    QVERIFY(!oif.GetNextBaseIo(false));
    QCOMPARE(cap.count(), 1);
}

// The position of the walk belongs to the manager. With one position shared by both, the end of
// the second walk would also stop the first, which still has a1 to deliver.
void TestMyOifManager::ioWalkIsPerInstallation()
{
    MyOifManager one;
    MyOifManager two;
    FakeModule *a = addFake(one, serialOf(9, 1));
    FakeIo *a0 = a->addIo(QBaseIoDefs::TypeDimIo);
    FakeIo *a1 = a->addIo(QBaseIoDefs::TypeDimIo);
    FakeModule *b = addFake(two, serialOf(9, 1));
    FakeIo *b0 = b->addIo(QBaseIoDefs::TypeDimIo);

    QCOMPARE(one.GetNextBaseIo(true), a0);
    QCOMPARE(two.GetNextBaseIo(true), b0);
    QVERIFY(!two.GetNextBaseIo(false));
    QCOMPARE(one.GetNextBaseIo(false), a1);
    QVERIFY(!one.GetNextBaseIo(false));
}

void TestMyOifManager::cardRemovalKeepsUsedCards()
{
    MyOifManager oif;
    auto card = QSharedPointer<MyCardAccessItem>::create();
    oif.addCardAccessItem("unused", card);
    QCOMPARE(oif.getCardAccessHash().value("unused"), card);
    // The same key replaces the card instead of adding another. The variable card keeps the first
    // item alive, so the new one cannot be given its address and the comparison below means
    // something.
    oif.addCardAccessItem("unused", QSharedPointer<MyCardAccessItem>::create());
    QCOMPARE(oif.getCardAccessHash().size(), 1);
    QVERIFY(oif.getCardAccessHash().value("unused") != card);
    oif.removeCardAccessItem("unused");
    QVERIFY(oif.getCardAccessHash().isEmpty());
    // An empty key is never in use.
    QVERIFY(!oif.isCardUsed(qMakePair(QByteArray(), static_cast<QBaseIo *>(nullptr))));
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMyOifManager)
#include "tst_myoifmanager.moc"
