/*
 * Checks how MyOifManager creates, repairs, finds and drops the clocks, periodic events, cameras
 * and cloud notifications it holds, and which link class its factory picks for a pair of ends. The
 * tests on its lists hand heap objects to a manager on the stack and then read them back through
 * the same pointers. Time is frozen before a test function and released after it, so results do
 * not depend on the day of the run. Links follow another rule than list objects: CreateNewLinkItem
 * returns a link that is attached to nothing, so the caller has to attach or delete it.
 */
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/mylinkiocloudnotif.h"
#include "LinkObj/qlinkclockio.h"
#include "LinkObj/qlinkclockoutput.h"
#include "LinkObj/qlinkioambiance.h"
#include "LinkObj/qlinkiomemo.h"
#include "LinkObj/qlinkanalogoutput.h"
#include "IoObj/myluxio.h"
#include "LinkObj/qlinkiotemperaturezone.h"
#include "LinkObj/qlinkonchange.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qlinkiovariable.h"
#include "LinkObj/qlinkiovarsys.h"
#include "LinkObj/qlinkperiodio.h"
#include "LinkObj/qlinkperiodoutput.h"
#include "LinkObj/qlinkstring.h"
#include "oiftestaccess.h"
#include "ParamObj/myparamglobal.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "status/myclockstatus.h"
#include "tst_myoifmanager_fixture.h"

namespace {

// Puts a clock of the given kind (243 or 242 here) into the manager and returns the same pointer,
// so a test can change it afterwards and see whether createSystemClocks altered its system mark.
MyHorlAstroObj *astro(MyOifManager &oif, quint8 kind, bool system, int offset)
{
    auto *clock = new MyHorlAstroObj(kind, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), system);
    clock->setOv2Offset(offset);
    oif.appendClock(clock);
    return clock;
}

// Filters getAstroClocks, so a plain QHorlObj that merely carries the kind number 242 is not
// counted, and neither is an astronomical clock whose system mark was taken away.
QList<MyHorlAstroObj *> systemClocks(const MyOifManager &oif, quint8 kind)
{
    QList<MyHorlAstroObj *> found;
    for (MyHorlAstroObj *c : oif.getAstroClocks())
        if (c->getOvTable() == kind && c->isSystemClock())
            found << c;
    return found;
}

} // namespace

class TestOifManagerTimeObjects : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after every test function. The fixed time is noon UTC
    // on 1 June 2026; the reset keeps it from leaking into whatever runs next.
    void init() { OvClock::setFixed(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)); }
    void cleanup() { OvClock::reset(); }

    void systemClocksOfNewInstallation();
    void systemClocksAfterLoad();
    void systemClockRepair();
    void systemClocksKeepTwoPlainOnes();
    void systemClocksWithoutCity();
    void clockLookupsAndStatus();
    void notifications();
    void clearDeletesOwnedObjects();
    void cameraListReplaced();
    void linkFactory();
    void linkFactoryMissingEnds();
};

// On an empty manager the kind 243 clock comes first with offset 1 and the kind 242 clock second
// with offset 2. The order matters to the checks below, which read the list by index.
void TestOifManagerTimeObjects::systemClocksOfNewInstallation()
{
    MyOifManager oif;
    // The spy has to exist before the call, since it records only what is emitted after its
    // construction.
    QSignalSpy spy(&oif, &MyOifManager::modified);
    QVERIFY(oif.createSystemClocks(true));
    QCOMPARE(oif.getHorlObjList().size(), 2);
    QCOMPARE(oif.getHorlObjList().at(0)->getOvTable(), quint8(243));
    QCOMPARE(oif.getHorlObjList().at(0)->getOv2Offset(), 1);
    QCOMPARE(oif.getHorlObjList().at(0)->getName(), QString("Sunset clock"));
    QCOMPARE(oif.getHorlObjList().at(1)->getOvTable(), quint8(242));
    QCOMPARE(oif.getHorlObjList().at(1)->getOv2Offset(), 2);
    QVERIFY(oif.getHorlObjList().at(1)->isSystemClock());
    // Creating the system clocks does not announce a change, unlike a change made by the user.
    QCOMPARE(spy.size(), 0);

    // force adds two more beside them
    QVERIFY(oif.createSystemClocks(true));
    QCOMPARE(oif.getHorlObjList().size(), 4);
    // Offsets 1 and 2 are taken by the first pair, so the third clock in the list gets 3.
    QCOMPARE(oif.getHorlObjList().at(2)->getOv2Offset(), 3);
}

// With force off, clocks are added only where a system clock is lacking. Offsets 1 and 3 are in
// use beforehand, so the new clocks fill the lowest free numbers: 2 for kind 243 and 4 for kind
// 242.
void TestOifManagerTimeObjects::systemClocksAfterLoad()
{
    MyOifManager oif;
    auto *plain = new QHorlObj(5);
    plain->setOv2Offset(1);
    oif.appendClock(plain);
    // a sunrise kind that is not an astronomical clock is ignored
    auto *fakeSunrise = new QHorlObj(242);
    // Leaves a gap at 2 on purpose: numbering that just went on from the highest offset would give
    // 4 and 5 instead of 2 and 4.
    fakeSunrise->setOv2Offset(3);
    oif.appendClock(fakeSunrise);
    QVERIFY(oif.createSystemClocks(false));
    QCOMPARE(oif.getHorlObjList().size(), 4);
    QCOMPARE(oif.getHorlObjList().at(2)->getOvTable(), quint8(243));
    QCOMPARE(oif.getHorlObjList().at(2)->getOv2Offset(), 2);
    QCOMPARE(oif.getHorlObjList().at(3)->getOv2Offset(), 4);
    QCOMPARE(oif.getAstroClocks().size(), 2);

    // repaired once, nothing more to do
    QVERIFY(!oif.createSystemClocks(false));
    // The second call returned false, and the unchanged count shows that false really means
    // nothing was added.
    QCOMPARE(oif.getHorlObjList().size(), 4);
}

// A system clock must be unaltered to keep its mark. Once the user has moved it, the mark goes to
// an unaltered clock of the same kind if there is one, and otherwise to a newly created clock.
void TestOifManagerTimeObjects::systemClockRepair()
{
    MyOifManager oif;
    astro(oif, 243, true, 1);
    MyHorlAstroObj *moved = astro(oif, 242, true, 2);
    // A time offset of 600 is enough to disqualify this system clock, so it stays in the list as
    // an ordinary clock.
    moved->setTimeOffset(600);
    MyHorlAstroObj *userChanged = astro(oif, 242, false, 3);
    // The changed day makes this clock unfit as a successor although it stands before userPlain in
    // the list.
    userChanged->setDay(4);
    MyHorlAstroObj *userPlain = astro(oif, 242, false, 4);
    QVERIFY(oif.createSystemClocks(false));
    QVERIFY(!moved->isSystemClock());
    QVERIFY(!userChanged->isSystemClock());
    QVERIFY(userPlain->isSystemClock());
    // The repair only moved the mark: four clocks went in and four are left, yet the call returned
    // true because something changed.
    QCOMPARE(oif.getHorlObjList().size(), 4);

    // without a plain candidate a new sunrise clock comes
    MyOifManager other;
    astro(other, 243, true, 1);
    // The clock at offset 2 loses its mark here too, but this manager has no other kind 242 clock
    // to pass it to.
    astro(other, 242, true, 2)->setTimeOffset(600);
    QVERIFY(other.createSystemClocks(false));
    QCOMPARE(other.getHorlObjList().size(), 3);
    QCOMPARE(systemClocks(other, 242).size(), 1);
    // Offsets 1 and 2 remain occupied, the second by the clock that was demoted, so the new one
    // gets 3.
    QCOMPARE(other.getHorlObjList().last()->getOv2Offset(), 3);
}

// Two system clocks of one kind are tolerated: neither is demoted or deleted, and the call returns
// false because both kinds are already served.
void TestOifManagerTimeObjects::systemClocksKeepTwoPlainOnes()
{
    MyOifManager oif;
    // Stands first in the list and is unaltered, so a search that stopped at the first suitable
    // clock would wrongly promote it.
    MyHorlAstroObj *candidate = astro(oif, 243, false, 1);
    astro(oif, 243, true, 2);
    astro(oif, 243, true, 3);
    astro(oif, 242, true, 4);
    QVERIFY(!oif.createSystemClocks(false));
    // a plain system clock met later wins over the candidate before it
    QVERIFY(!candidate->isSystemClock());
    QCOMPARE(systemClocks(oif, 243).size(), 2);
}

void TestOifManagerTimeObjects::systemClocksWithoutCity()
{
    MyOifManager oif;
    // With this city number no clock can be set up, and even force does not override that. The
    // call returns false, logs the reason and leaves the list empty instead of half filled.
    oif.getParamGlobal()->setCity(1000000);
    LogCapture cap;
    QVERIFY(!oif.createSystemClocks(true));
    QVERIFY(cap.contains("Param global not initialized yet abort creating clock"));
    QVERIFY(oif.getHorlObjList().isEmpty());
}

// A clock's serial is 0xF8000000 plus its offset, so offset 6 answers to 0xF8000006. The same
// offset under the prefix 0xFC finds nothing, which shows that the prefix is compared as well.
void TestOifManagerTimeObjects::clockLookupsAndStatus()
{
    MyOifManager oif;
    auto *clock = new QHorlObj(5);
    clock->setOv2Offset(6);
    oif.appendClock(clock);
    QCOMPARE(oif.getClockByOv2Offset(6), clock);
    QCOMPARE(oif.getClockBySerial(0xF8000006u), clock);
    QVERIFY(!oif.getClockBySerial(0xFC000006u));
    // an offset the file writer changed is found again
    clock->setOv2Offset(9);
    QCOMPARE(oif.getClockByOv2Offset(9), clock);
    QVERIFY(!oif.getClockByOv2Offset(6));

    MyClockStatus value;
    value.setTime(QTime(5, 45));
    MyStatusData status;
    status.setStatusType(45);
    // The address follows the offset set just above: 0xF8000000 + 9. With the old offset 6 the
    // status would reach no clock.
    status.setAddress(0xF8000009u);
    status.appendValue(0, QVariant::fromValue(value));
    // Clears the flag left by the set-up, so that isModified below can only come from the status
    // message.
    oif.setModified(false);
    QSignalSpy modified(&oif, &MyOifManager::modified);
    QSignalSpy changed(&oif, &MyOifManager::moduleStatusChanged);
    oif.cb_moduleStatusUpDate(status);
    // The time carried by the status has been written into the clock itself, which is why the
    // manager now counts as modified.
    QCOMPARE(clock->getTime(false), QTime(5, 45));
    QVERIFY(oif.isModified());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(changed.size(), 1);

    // Offset 1 belongs to no clock. Such a status is logged and dropped, and the count of
    // moduleStatusChanged stays at 1.
    status.setAddress(0xF8000001u);
    LogCapture cap;
    oif.cb_moduleStatusUpDate(status);
    QVERIFY(cap.containsPart("Clock not found"));
    QCOMPARE(changed.size(), 1);
}

// addCloudNotification is the user's path and marks the installation modified, while
// appendCloudNotification takes in an object that was read and must leave the flag alone.
void TestOifManagerTimeObjects::notifications()
{
    MyOifManager oif;
    oif.setModified(false);
    MyCloudNotificationObj *added = oif.addCloudNotification();
    QVERIFY(oif.isModified());
    oif.setModified(false);
    auto *read = new MyCloudNotificationObj;
    oif.appendCloudNotification(read);
    QVERIFY(!oif.isModified());
    QCOMPARE(oif.getCloudNotificationList(), (QList<MyCloudNotificationObj *>{added, read}));
    // Lives on the stack and is unknown to the manager. deleteCloudNotification must check its
    // list first, because deleting this object would be undefined behaviour.
    MyCloudNotificationObj stranger;
    oif.deleteCloudNotification(&stranger);
    QCOMPARE(oif.getCloudNotificationList().size(), 2);
    oif.deleteCloudNotification(added);
    QCOMPARE(oif.getCloudNotificationList(), QList<MyCloudNotificationObj *>{read});
    auto *replacement = new MyCloudNotificationObj;
    // The new list names read again, so that object has to survive the exchange.
    oif.setCloudNotificationList({read, replacement});
    QCOMPARE(oif.getNotificationList().size(), 2);
}

// Fills four lists with heap objects and expects clear to empty them; the manager itself stays
// usable for the getters afterwards.
void TestOifManagerTimeObjects::clearDeletesOwnedObjects()
{
    MyOifManager oif;
    oif.createSystemClocks(true);
    oif.appendPeriodic(new QPeriodicObj);
    oif.appendCamera(new QCameraObj);
    oif.addCloudNotification();
    oif.clear();
    QVERIFY(oif.getHorlObjList().isEmpty());
    QVERIFY(oif.getPeriodicList().isEmpty());
    QVERIFY(oif.getCameraList().isEmpty());
    QVERIFY(oif.getCloudNotificationList().isEmpty());
}

namespace {
// Counts destructions in an integer of the test, which makes visible when the manager deletes a
// camera. The integer must outlive every such camera.
class CountedCamera : public QCameraObj {
public:
    explicit CountedCamera(int *released) : m_released(released) {}
    ~CountedCamera() override { ++*m_released; }

private:
    int *m_released;
};
} // namespace

// The new list is taken in its order; an own camera left out is deleted. A
// camera of a camera IO never enters the list, as the file reopens it: the
// list would otherwise lose it at a save and reopen and keep it past its
// module.
void TestOifManagerTimeObjects::cameraListReplaced()
{
    // Declared outside the inner block because the manager's destructor, at the end of that block,
    // still deletes cameras that write to it.
    int released = 0;
    LocalIo<QCamIo> camIoHeld(nullptr, 0, QCameraObj());
    QCamIo &camIo = *camIoHeld;
    {
        MyOifManager oif;
        auto *kept = new CountedCamera(&released);
        auto *dropped = new CountedCamera(&released);
        oif.appendCamera(kept);
        oif.appendCamera(dropped);
        // This camera belongs to camIo, so the append is ignored and the list below holds just the
        // two others.
        oif.appendCamera(camIo.getCameraObj());
        QCOMPARE(oif.getCameraList(), (QList<QCameraObj *>{kept, dropped}));
        auto *added = new CountedCamera(&released);
        // Mixes the awkward inputs in one call: a new camera, one of a camera IO, a duplicate and
        // a null. What remains is added and kept, in that order.
        oif.setCameraList({added, camIo.getCameraObj(), kept, added, nullptr});
        // Only dropped is gone; kept was in the old list and in the new one and must not be
        // deleted in between.
        QCOMPARE(released, 1);
        QCOMPARE(oif.getCameraList(), (QList<QCameraObj *>{added, kept}));
        QCOMPARE(camIo.getCameraObj()->getCamIo(), &camIo);
    }
    // One camera was deleted by the exchange, and added and kept went with the manager: 1 + 2 = 3.
    QCOMPARE(released, 3);
}

void TestOifManagerTimeObjects::linkFactory()
{
    MyOifManager oif;
    LocalObjects local;
    FakeModule &module = local.make<FakeModule>(0x01000001);
    FakeIo *push = module.addIo(QBaseIoDefs::TypeInputIo);
    FakeIo *relay = module.addIo(QBaseIoDefs::TypeTorIo);
    QTextInputIo &textInput = local.make<QTextInputIo>(&module, 2, QStringLiteral("RS"));
    QTextInputIo *text = &textInput;
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QVarSysObj &varSys = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QAmbScene scene(nullptr, nullptr, nullptr);
    MyCloudNotificationObj notif;
    QHorlObj clock(5);
    QPeriodicObj event;

    // Takes ownership of the raw link and deletes it on return, so the calls below leak nothing.
    // The second argument is a null pointer that serves only to carry the expected class. A null
    // link fails the cast, and isValid is then not reached.
    auto is = [](QBaseLink *raw, auto *typed) {
        std::unique_ptr<QBaseLink> link(raw);
        using T = std::remove_pointer_t<decltype(typed)>;
        return dynamic_cast<T *>(link.get()) != nullptr && link->isValid();
    };
    QVERIFY(is(oif.CreateNewLinkItem(push, &memo), static_cast<QLinkIoMemo *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(push, &variable), static_cast<QlinkIoVariable *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(push, &scene), static_cast<QLinkIoAmbiance *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(push, &varSys), static_cast<QLinkIoVarSys *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(push, &notif), static_cast<MyLinkIoCloudNotif *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(text, relay), static_cast<QLinkString *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(text, &memo), static_cast<QLinkString *>(nullptr)));
    // the file reader makes no link of a text input to a notification: none is made
    QVERIFY(!oif.CreateNewLinkItem(text, &notif));

    // For a clock the output decides the class: a relay, a scene and the remaining outputs each
    // lead to a different one. The periodic event below follows the same pattern with its own two
    // classes.
    QVERIFY(is(oif.CreateNewLinkItem(&clock, relay), static_cast<QLinkClockIo *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&clock, &memo), static_cast<QLinkClockOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&clock, &variable), static_cast<QLinkClockOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&clock, &varSys), static_cast<QLinkClockOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&clock, &notif), static_cast<QLinkClockOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&clock, &scene), static_cast<QLinkIoAmbiance *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, relay), static_cast<QLinkPeriodIo *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, &memo), static_cast<QLinkPeriodOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, &variable), static_cast<QLinkPeriodOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, &varSys), static_cast<QLinkPeriodOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, &notif), static_cast<QLinkPeriodOutput *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, &scene), static_cast<QLinkIoAmbiance *>(nullptr)));
    QZoneObj zone;
    // For a zone the source makes no difference, a clock and a periodic event give the same link
    // class.
    QVERIFY(is(oif.CreateNewLinkItem(&clock, &zone), static_cast<QLinkIoTemperatureZone *>(nullptr)));
    QVERIFY(is(oif.CreateNewLinkItem(&event, &zone), static_cast<QLinkIoTemperatureZone *>(nullptr)));
    // an output used as input fires on its changes, a notification too (a
    // relay output has the on-change event)
    QTorIo &realRelay = local.make<QTorIo>(&module, 5);
    QVERIFY(is(oif.CreateNewLinkItem(&realRelay, &notif), static_cast<QLinkOnChange *>(nullptr)));
    // an analog input sends a notification on its thresholds
    MyLuxIo &lux = local.make<MyLuxIo>(&module, 3);
    // Held here rather than passed to the helper, as the helper would delete the link before its
    // output, action and icon could be read.
    std::unique_ptr<QBaseLink> luxToNotif(oif.CreateNewLinkItem(&lux, &notif));
    QVERIFY(dynamic_cast<QLinkAnalogOutput *>(luxToNotif.get()));
    QCOMPARE(luxToNotif->getOutputNotif(), &notif);
    QCOMPARE(luxToNotif->getAction(), QBaseLinkDefs::CmdSendText);
    QCOMPARE(luxToNotif->ov2_getOutputType(), 239);
    QCOMPARE(luxToNotif->getNodeIcon(false), QString(":/Icons/NotifIco"));
    // The factory made many links from this clock without registering any on it; attaching is a
    // separate addLink call.
    QCOMPARE(clock.getNumberOfLink(), 0);
}

// Either end may be null in any overload: the result is a null link and one logged message. The
// casts are needed because a bare nullptr would not say which overload is meant.
void TestOifManagerTimeObjects::linkFactoryMissingEnds()
{
    MyOifManager oif;
    QHorlObj clock(5);
    QPeriodicObj event;
    QMemoObj memo(QMemoObj::MemoMixed);
    LogCapture cap;
    QVERIFY(!oif.CreateNewLinkItem(&clock, static_cast<QBaseIo *>(nullptr)));
    QVERIFY(!oif.CreateNewLinkItem(static_cast<QPeriodicObj *>(nullptr), &memo));
    QVERIFY(!oif.CreateNewLinkItem(&event, static_cast<MyCloudNotificationObj *>(nullptr)));
    // Compares the whole log, so three refused calls must yield exactly three messages and nothing
    // else.
    QCOMPARE(cap.messages(), (QStringList{"input or output missing", "input or output missing",
                                          "input or output missing"}));
}

// Runs the class with a core application and no GUI. The moc include after it is required because
// a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOifManagerTimeObjects)
#include "tst_oifmanagertimeobjects.moc"
