/*
 * Checks that MyReferenceCheck finds references to objects that are no longer part of the
 * installation, and that the installation's own operations leave none behind. ReferenceSite
 * provides an installation in which the objects refer to each other. A table of cases takes one
 * object out at a time, runs the check and compares the kinds it reports with those expected. The
 * other tests replace IOs, clear the site or save and reopen it, and then demand that nothing
 * dangling is found.
 */
#include <QtTest>

#include <functional>

#include "IoObj/qgsmoutput.h"
#include "LinkObj/qparamlinkstation.h"
#include "ModuleObj/qgsmmodule.h"
#include "ParamObj/qparamlinkir.h"
#include "globalclass/mysceneitemdata.h"
#include "filereader/oiffilebytes.h"
#include "referencesite.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

namespace {

// An object taken out of the installation but kept alive: whatever still
// names it points at an object that is no part of the installation. Each
// case puts it back afterwards, so the site is torn down whole.
struct TakenOut {
    const char *name;
    // A lower limit, not the full list: the check may report more kinds, as one object can be
    // named from many places.
    QStringList kinds;   // reference kinds the check must name, among others
    // Takes the site as an argument, so one table serves a new site for every row. The answer
    // refers to that site and must be called while it still exists.
    std::function<std::function<void()>(ReferenceSite &)> takeOut;   // answers how to put it back
};

// Shared by the module cases. The module is captured by value and the site by reference; adding
// the module again also returns its ownership to the installation.
std::function<void()> takeModule(ReferenceSite &s, QBaseModule *module)
{
    MyOifManagerTestAccess::takeModule(s.oif, module);
    return [&s, module] { s.oif.addModule(module); };
}

const QList<TakenOut> &takenOutCases()
{
    // Built on first use and kept until the program ends, so the row names and the references into
    // the list stay valid.
    static const QList<TakenOut> cases{
        {"relay module",
         {"link output", "memo IO", "scene group IO", "regulation link", "screen layout object", "LCD tile IO"},
         [](ReferenceSite &s) { return takeModule(s, s.relays); }},
        {"push-button module",
         {"link condition", "regulation condition", "screen layout object", "LCD tile IO"},
         [](ReferenceSite &s) { return takeModule(s, s.inputs); }},
        {"sensor module",
         {"zone sensor", "link condition", "sensor page", "slave sensor", "LCD tile IO",
          "LCD menu", "shown or regulating sensor"},
         [](ReferenceSite &s) { return takeModule(s, s.sensor->getParentModule()); }},
        {"door station",
         {"link condition", "screen layout object"},
         [](ReferenceSite &s) { return takeModule(s, s.doorStation); }},
        {"IR emitter module",
         {"amplifier emitter"},
         [](ReferenceSite &s) { return takeModule(s, s.irModule); }},
        {"memo",
         {"link output", "link condition", "screen layout object"},
         [](ReferenceSite &s) {
             s.oif.takeMemo(s.memo);
             return std::function<void()>([&s] { s.oif.appendMemo(s.memo); });
         }},
        {"scene group",
         {"link output", "link condition", "screen layout object"},
         [](ReferenceSite &s) {
             s.oif.takeAmbGroup(s.group);
             return std::function<void()>([&s] { s.oif.appendAmbGroup(s.group); });
         }},
        {"zone",
         {"link output", "screen layout object"},
         [](ReferenceSite &s) {
             s.oif.takeZone(s.zone);
             return std::function<void()>([&s] { s.oif.appendZone(s.zone); });
         }},
        {"variable",
         {"link output", "link condition", "screen layout object"},
         [](ReferenceSite &s) {
             MyOifManagerTestAccess::takeVariable(s.oif, s.variable);
             return std::function<void()>([&s] { s.oif.appendVariable(s.variable); });
         }},
        {"clock",
         {"clock page"},
         [](ReferenceSite &s) {
             // The getter hands out a const reference, so the cast is needed to change the
             // installation's own list. The lambda may capture the reference, as it leads to that
             // list and not to a local copy.
             QList<QHorlObj *> &clocks = const_cast<QList<QHorlObj *> &>(s.oif.getHorlObjList());
             clocks.removeOne(s.clock);
             return std::function<void()>([&s, &clocks] { clocks.append(s.clock); });
         }},
        {"camera",
         {"link camera"},
         [](ReferenceSite &s) {
             // Copied before the clear, since this copy is then the one place the camera pointers
             // are kept for putting them back.
             const QList<QCameraObj *> cameras = s.oif.getCameraList();
             const_cast<QList<QCameraObj *> &>(s.oif.getCameraList()).clear();
             return std::function<void()>([&s, cameras] { s.oif.setCameraList(cameras); });
         }},
        {"notification",
         {"link output"},
         [](ReferenceSite &s) {
             s.oif.getNotificationList().removeOne(s.notification);
             return std::function<void()>([&s] { s.oif.appendCloudNotification(s.notification); });
         }},
        {"room",
         {"IO room", "room of memo, zone or scene"},
         [](ReferenceSite &s) {
             s.oif.getHouseLayout().clear();
             // Nothing to undo: the house layout simply stays empty until the site is torn down.
             return std::function<void()>([] {});
         }},
        {"IR code",
         {"IR emitter code"},
         [](ReferenceSite &s) {
             const QList<MyCodeIrClass *> codes = s.emitter->getIrCodes();
             MyCodeIrClass stray;
             // Empties the list without deleting the codes, which is what allows the same pointers
             // to be added again later.
             s.emitter->clearIrCodes();
             // The emitter gets a code that belongs to no list of the installation, so here the
             // reference is swapped while its proper target stays where it is.
             s.emitter->addIrCode(new MyCodeIrClass(stray));
             return std::function<void()>([&s, codes] {
                 // The stray code was made for this case and must be deleted before the list
                 // forgets it; after that the original codes return in their old order.
                 delete s.emitter->getIrCode(0);
                 s.emitter->clearIrCodes();
                 for (MyCodeIrClass *code : codes)
                     s.emitter->addIrCode(code);
             });
         }},
        {"station",
         {"station group station"},
         [](ReferenceSite &s) {
             MyGlobalData *data = s.oif.getGlobalData();
             MyStationClass station;
             data->getStationByIndex(station, 0);
             // Stations are removed by id and not by position, so the id of the first one is read
             // beforehand.
             const int id = data->getStationIdByIndex(0);
             data->removeStation(id);
             return std::function<void()>([] {});
         }},
        {"station group",
         {"amplifier output station group"},
         [](ReferenceSite &s) {
             s.oif.getGlobalData()->removeStationGroup(s.stationGroup);
             return std::function<void()>([] {});
         }},
    };
    return cases;
}

} // namespace

class TestMyReferenceCheck : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so the meta types are registered before any site is built.
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void siteHoldsNoDanglingReference();
    void referenceToAnObjectTakenOutIsFound_data();
    void referenceToAnObjectTakenOutIsFound();
    void objectKeptOutsideTheModelIsChecked();
    void codesStationsAndContactsAreChecked();
    void replacedIoLeavesNothingBehind();
    void clearAndNewLeaveNothing();
    void reopenedFileLeavesNothing();
};

void TestMyReferenceCheck::siteHoldsNoDanglingReference()
{
    ReferenceSite s;
    // A site that lacks an object would have fewer references to check, and a result without
    // findings would then say little. The message lists what is missing.
    QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
    VERIFY_NO_DANGLING_REFERENCES(s.oif);
    // every name of the table is a kind a finding can carry
    QVERIFY(MyReferenceCheck::kindNames().contains(QStringLiteral("LCD tile IO")));
    // removeDuplicates returns how many entries it removed, so 0 means that no two kinds share a
    // name.
    QCOMPARE(MyReferenceCheck::kindNames().removeDuplicates(), 0);
}

void TestMyReferenceCheck::referenceToAnObjectTakenOutIsFound_data()
{
    QTest::addColumn<int>("index");
    // The row carries just the index, because a column type must be known to the meta type system
    // and TakenOut is not.
    for (int i = 0; i < takenOutCases().size(); ++i)
        QTest::newRow(takenOutCases().at(i).name) << i;
}

void TestMyReferenceCheck::referenceToAnObjectTakenOutIsFound()
{
    QFETCH(int, index);
    const TakenOut &taken = takenOutCases().at(index);
    ReferenceSite s;
    QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
    const std::function<void()> putBack = taken.takeOut(s);
    // The findings are collected while the object is out; from here on they are only read.
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(s.oif).run();
    // Must come before the checks below: a failing QVERIFY2 returns from the test at once, and the
    // site would be destroyed with the object still missing.
    putBack();
    QStringList kinds;
    for (const MyReferenceCheck::Finding &finding : found) {
        QVERIFY2(!finding.holder.isEmpty() && finding.address != 0, qPrintable(finding.toString()));
        kinds << finding.kind;
    }
    // Asks only that each expected kind is present; further kinds in the findings are no failure.
    for (const QString &kind : taken.kinds)
        QVERIFY2(kinds.contains(kind), qPrintable(kind + QStringLiteral(" missing in:\n")
                                                  + MyReferenceCheck::describe(found)));
}

// A dialog's row names an object by a tagged reference of its own.
void TestMyReferenceCheck::objectKeptOutsideTheModelIsChecked()
{
    ReferenceSite s;
    MyReferenceCheck check(s.oif);
    QVERIFY(check.checkObject(QStringLiteral("row"), QStringLiteral("voice-assistant row"), MyAbstractObject(s.lamp))
                .isEmpty());
    // A reference that names nothing is not dangling.
    QVERIFY(check.checkObject(QStringLiteral("row"), QStringLiteral("voice-assistant row"), MyAbstractObject()).isEmpty());
    // Never added to the installation, so it is alive and yet foreign. The finding has to give its
    // kind, its address and the holder name passed in.
    QMemoObj stray(QMemoObj::MemoMixed);
    const QList<MyReferenceCheck::Finding> found =
        check.checkObject(QStringLiteral("row 2"), QStringLiteral("voice-assistant row"), MyAbstractObject(&stray));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().holder, QStringLiteral("row 2"));
    QCOMPARE(found.first().target, MyReferenceCheck::TargetMemo);
    QCOMPARE(found.first().address, quintptr(&stray));
}

// What the file writes of a link's IR code and station, of a scene item's
// station and of an SMS output's contact is walked: kept, each is a
// reference; once its object is gone, a dangling one.
void TestMyReferenceCheck::codesStationsAndContactsAreChecked()
{
    ReferenceSite s;
    QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
    // Adds the references this test is about to the finished site, so it must run before the ids
    // and the contact are used.
    QVERIFY(s.nameCodesStationAndContact());
    MyGlobalData *data = s.oif.getGlobalData();
    const int code = data->getIrCodeList().first().getId();

    const QStringList kinds{QStringLiteral("link IR code or station"), QStringLiteral("scene item station"),
                            QStringLiteral("SMS output contact")};
    // Keeps repeated kinds, because the counts below depend on them.
    auto kindsOf = [](const QList<MyReferenceCheck::Finding> &found) {
        QStringList out;
        for (const MyReferenceCheck::Finding &f : found)
            out << f.kind;
        return out;
    };
    const QStringList referenced = kindsOf(MyReferenceCheck(s.oif).references());
    for (const QString &kind : kinds)
        QVERIFY2(referenced.contains(kind), qPrintable(kind));
    // The IR code and the station of a link share one kind name, so two entries mean that both
    // were walked.
    QCOMPARE(referenced.count(kinds.first()), 2);
    VERIFY_NO_DANGLING_REFERENCES(s.oif);

    // Moves the link to an id 1000 above that of the first code. The count of 2 at the end needs
    // this id to match no code.
    s.irParam->setIrCodeOffset(code + 1000);
    QVERIFY(data->removeStation(s.linkStation));
    QVERIFY(data->removeStation(s.sceneStation));
    // Lives on the stack and goes before the site does, so the SMS output must not keep it; the
    // real contact is put back before the first check that could return early.
    sContactItem stray;
    s.sms->setContact(&stray);
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(s.oif).run();
    s.sms->setContact(s.gsm->getContact(0));
    const QStringList dangling = kindsOf(found);
    for (const QString &kind : kinds)
        QVERIFY2(dangling.contains(kind), qPrintable(kind + QStringLiteral(" missing in:\n") + MyReferenceCheck::describe(found)));
    QCOMPARE(dangling.count(kinds.first()), 2);
}

// Every reference to a replaced IO moves: once the modules of the old IOs
// are gone, nothing names them, the LCD tiles, their menus and the
// amplifier's emitter included.
void TestMyReferenceCheck::replacedIoLeavesNothingBehind()
{
    ReferenceSite s;
    QBaseModule *otherIr = s.add(QBaseModuleDefs::TypeOfolkaz01, 9);
    QIrEmitIo *newEmitter = nullptr;
    // If the module could not be added, the loop does not run, the emitter stays null and the
    // check below fails instead of the program crashing.
    for (int i = 0; otherIr && i < otherIr->getIoCount() && !newEmitter; ++i)
        newEmitter = dynamic_cast<QIrEmitIo *>(otherIr->getIo(i));
    QVERIFY(newEmitter);
    QBaseIo *newPush = s.inputs20->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QBaseIo *newLamp = s.relays2->getOutputIo(0);
    QTempIo *newSensor = dynamic_cast<QTempIo *>(s.add(QBaseModuleDefs::TypeOkaf01, 11)->getSensorIo(0));
    QVERIFY(newSensor);
    // Remembered before the replacements, so that the old module can still be named in the loop at
    // the end.
    QBaseModule *oldProbe = s.probe;
    // Old and new IOs both belong to the installation while the references move; the old modules
    // are freed only afterwards.
    QVERIFY(MyOifManagerTestAccess::replaceIo(s.oif, s.push, newPush));
    QVERIFY(MyOifManagerTestAccess::replaceIo(s.oif, s.lamp, newLamp));
    QVERIFY(MyOifManagerTestAccess::replaceIo(s.oif, s.sensor, newSensor));
    QVERIFY(MyOifManagerTestAccess::replaceIo(s.oif, s.emitter, newEmitter));
    QCOMPARE(s.tile(0)->getLinkedIo(), newLamp);
    QCOMPARE(s.tile(1)->getLinkedIo(), newPush);
    QCOMPARE(s.tile(2)->getLinkedIo(), static_cast<QBaseIo *>(newSensor));
    QVERIFY(s.lcd->getScreenLayout()->isServingIo(newSensor));
    QCOMPARE(s.screen->getDisplayedSensor(), newSensor);
    // Both sides are cast to the base class so that the comparison gets two pointers of one type.
    QCOMPARE(static_cast<QBaseIo *>(s.amplifier->getParamSound()->getEmitter(0)), static_cast<QBaseIo *>(newEmitter));

    // the links the old push button owned go with it, with their conditions
    for (QBaseModule *gone : {s.inputs, s.relays, s.irModule, oldProbe}) {
        // The screen has to let go of the module while it still exists, so this comes before it is
        // freed.
        s.oif.deleteFromScreen(gone);
        MyOifManagerTestAccess::takeAndFree(s.oif, gone);
    }
    VERIFY_NO_DANGLING_REFERENCES(s.oif);
}

void TestMyReferenceCheck::clearAndNewLeaveNothing()
{
    ReferenceSite s;
    s.oif.clear();
    VERIFY_NO_DANGLING_REFERENCES(s.oif);
    // A second manager that never held a site: the objects it creates for itself must not refer to
    // anything foreign either.
    MyOifManager fresh;
    fresh.createSystemClocks(true);
    fresh.createDefaultScreenLayout();
    VERIFY_NO_DANGLING_REFERENCES(fresh);
}

// The file reader builds every reference of the saved web anew.
void TestMyReferenceCheck::reopenedFileLeavesNothing()
{
    // Declared outside the block so that the bytes outlive the site. The site is destroyed before
    // reading, so the reopened installation has to stand on its own objects.
    QByteArray file;
    {
        ReferenceSite s;
        QStringList problems;
        file = saveOifBytes(s.oif, &problems);
        QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    // An installation that came back empty would pass the next check without having a reference to
    // look at.
    QVERIFY(!back.getModuleList().isEmpty());
    VERIFY_NO_DANGLING_REFERENCES(back);
}

QTEST_GUILESS_MAIN(TestMyReferenceCheck)
#include "tst_myreferencecheck.moc"
