#include <QtTest>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "../tst_myoifmanager_fixture.h"
#include "oiftestaccess.h"

namespace {

QBaseLink *linkFrom(QBaseIo *input, QBaseLink *link)
{
    input->addLink(link, false);
    return link;
}

} // namespace

// What a module answers when the installation asks which of its links,
// conditions, regulation links and slave sensors involve an object.
class TestModuleSearches : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void moduleWithoutIos();
    void outputSearchesFindOnlyTheirSort();
    void nullLinkIsLoggedAndSkipped();
    void conditionSearches();
    void regulationSearches();
    void nonSensorOfTemperatureKind();
    void slaveSensors();
};

void TestModuleSearches::moduleWithoutIos()
{
    MyOifManager oif;
    LocalObjects local;
    KindModule &m = local.make<KindModule>(0x01000001);
    KindModule &other = local.make<KindModule>(0x01000002);
    FakeIo *io = other.addIo(QBaseIoDefs::TypeTorIo);
    QTempIo *sensor = other.add<QTempIo>();
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QVERIFY(m.searchLinksWithIo(io).isEmpty());
    QVERIFY(m.searchLinksWithMemo(&memo).isEmpty());
    QVERIFY(m.searchLinksWithVariable(&variable).isEmpty());
    QVERIFY(!m.isInCondition(static_cast<const QBaseIo *>(io)));
    QVERIFY(!m.isInCondition(&memo));
    QVERIFY(m.searchCondition(static_cast<const QBaseIo *>(io)).isEmpty());
    QVERIFY(!m.isIoInRegulLinks(io));
    QVERIFY(!m.isInRegulCondition(io));
    QVERIFY(m.searchRegulLinksWithIo(io).isEmpty());
    QVERIFY(m.searchRegulCondition(io).isEmpty());
    QVERIFY(!m.isSlaveSensor(sensor));
    QVERIFY(m.searchSlaveSensor(sensor).isEmpty());
}

void TestModuleSearches::outputSearchesFindOnlyTheirSort()
{
    MyOifManager oif;
    LocalObjects local;
    KindModule &m = local.make<KindModule>(0x01000001);
    QInputIo *first = m.add<QInputIo>();
    m.addEmptyPosition();
    QInputIo *second = m.add<QInputIo>();
    FakeIo *relay = m.addIo(QBaseIoDefs::TypeTorIo);
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QVarSysObj &varSys = local.make<QVarSysObj>(QVarSysObj::VARSYS_DAY_NIGHT);
    QAmbScene scene(nullptr, nullptr, nullptr);
    QZoneObj zone;
    MyCloudNotificationObj notif;

    QBaseLink *toRelayLate = linkFrom(second, oif.CreateNewLinkItem(second, relay));
    QBaseLink *toMemo = linkFrom(first, oif.CreateNewLinkItem(first, &memo));
    QBaseLink *toRelay = linkFrom(first, oif.CreateNewLinkItem(first, relay));
    QBaseLink *toVariable = linkFrom(first, oif.CreateNewLinkItem(first, &variable));
    QBaseLink *toVarSys = linkFrom(second, oif.CreateNewLinkItem(second, &varSys));
    QBaseLink *toScene = linkFrom(second, oif.CreateNewLinkItem(second, &scene));
    QBaseLink *toZone = linkFrom(second, oif.CreateNewLinkItem(second, &zone));
    QBaseLink *toNotif = linkFrom(first, oif.CreateNewLinkItem(first, &notif));

    // IO order first, then link order within an IO
    QCOMPARE(m.searchLinksWithIo(relay), (QList<QBaseLink *>{toRelay, toRelayLate}));
    QCOMPARE(m.searchLinksWithMemo(&memo), QList<QBaseLink *>{toMemo});
    QCOMPARE(m.searchLinksWithVariable(&variable), QList<QBaseLink *>{toVariable});
    QCOMPARE(m.searchLinksWithVarSys(&varSys), QList<QBaseLink *>{toVarSys});
    QCOMPARE(m.searchLinksWithAmbScene(&scene), QList<QBaseLink *>{toScene});
    QCOMPARE(m.searchLinksWithZone(&zone), QList<QBaseLink *>{toZone});
    QCOMPARE(m.searchLinksWithCloudNotif(&notif), QList<QBaseLink *>{toNotif});
    // an input is not an output
    QVERIFY(m.searchLinksWithIo(first).isEmpty());
}

void TestModuleSearches::nullLinkIsLoggedAndSkipped()
{
    MyOifManager oif;
    LocalModule<KindModule> mHeld(0x01000001);
    KindModule &m = *mHeld;
    QInputIo *push = m.add<QInputIo>();
    FakeIo *relay = m.addIo(QBaseIoDefs::TypeTorIo);
    push->linkList().append(nullptr);
    QBaseLink *link = linkFrom(push, oif.CreateNewLinkItem(push, relay));
    LogCapture log;
    QCOMPARE(m.searchLinksWithIo(relay), QList<QBaseLink *>{link});
    QVERIFY(log.contains("Error link is NULL"));
    push->linkList().removeAll(nullptr);
}

void TestModuleSearches::conditionSearches()
{
    MyOifManager oif;
    LocalObjects local;
    KindModule &m = local.make<KindModule>(0x01000001);
    QInputIo *push = m.add<QInputIo>();
    FakeIo *relay = m.addIo(QBaseIoDefs::TypeTorIo);
    FakeIo *tested = m.addIo(QBaseIoDefs::TypeTorIo);
    QMemoObj memo(QMemoObj::MemoMixed);
    QMemoObj otherMemo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    QVarSysObj &varSys = local.make<QVarSysObj>(QVarSysObj::VARSYS_SIMULATION);

    QBaseLink *twice = linkFrom(push, oif.CreateNewLinkItem(push, relay));
    twice->addCondition(MyCondition(&memo));
    twice->addCondition(MyCondition(tested));
    twice->addCondition(MyCondition(&memo));
    twice->addCondition(MyCondition(tested));
    QBaseLink *once = linkFrom(push, oif.CreateNewLinkItem(push, relay));
    once->addCondition(MyCondition(&variable));
    once->addCondition(MyCondition(&memo));

    // a memo: once per condition; an IO: once per link
    QCOMPARE(m.searchCondition(&memo), (QList<QBaseLink *>{twice, twice, once}));
    QCOMPARE(m.searchCondition(static_cast<const QBaseIo *>(tested)), QList<QBaseLink *>{twice});
    QCOMPARE(m.searchCondition(&variable), QList<QBaseLink *>{once});
    QVERIFY(m.searchCondition(&varSys).isEmpty());
    QVERIFY(m.searchCondition(&otherMemo).isEmpty());
    QVERIFY(m.isInCondition(&memo));
    QVERIFY(m.isInCondition(&variable));
    QVERIFY(m.isInCondition(static_cast<const QBaseIo *>(tested)));
    QVERIFY(!m.isInCondition(&varSys));
    QVERIFY(!m.isInCondition(&otherMemo));
    // a variable condition does not test the variable as an IO
    QVERIFY(!m.isInCondition(static_cast<const QBaseIo *>(&variable)));
}

void TestModuleSearches::regulationSearches()
{
    MyOifManager oif;
    LocalModule<KindModule> mHeld(0x01000001);
    KindModule &m = *mHeld;
    QTempIo *sensor = m.add<QTempIo>();
    FakeIo *valve = m.addIo(QBaseIoDefs::TypeTorIo);
    FakeIo *window = m.addIo(QBaseIoDefs::TypeInputIo);
    QTempIo *second = m.add<QTempIo>();
    QMemoObj memo(QMemoObj::MemoMixed);
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;

    auto *toValve = new QRegulationLink(&oif, sensor, valve);
    toValve->addCondition(MyCondition(window));
    toValve->addCondition(MyCondition(window));
    sensor->addRegulationLink(toValve);
    auto *toMemo = new QRegulationLink(&oif, sensor, &memo);
    sensor->addRegulationLink(toMemo);
    auto *toValveToo = new QRegulationLink(&oif, second, valve);
    toValveToo->addCondition(MyCondition(window));
    second->addRegulationLink(toValveToo);
    auto *toVariable = new QRegulationLink(&oif, second, &variable);
    second->addRegulationLink(toVariable);

    QCOMPARE(m.searchRegulLinksWithIo(valve), (QList<QRegulationLink *>{toValve, toValveToo}));
    QCOMPARE(m.searchRegulLinksWithMemo(&memo), QList<QRegulationLink *>{toMemo});
    QCOMPARE(m.searchRegulLinksWithVar(&variable), QList<QRegulationLink *>{toVariable});
    QCOMPARE(m.searchRegulCondition(window), (QList<QRegulationLink *>{toValve, toValveToo}));
    QVERIFY(m.isIoInRegulLinks(valve));
    QVERIFY(!m.isIoInRegulLinks(window));
    QVERIFY(m.isInRegulCondition(window));
    QVERIFY(!m.isInRegulCondition(valve));
}

void TestModuleSearches::nonSensorOfTemperatureKind()
{
    MyOifManager oif;
    LocalModule<KindModule> mHeld(0x01000001);
    KindModule &m = *mHeld;
    m.addIo(QBaseIoDefs::TypeTempIo);   // of the kind, but no sensor
    QTempIo *sensor = m.add<QTempIo>();
    FakeIo *valve = m.addIo(QBaseIoDefs::TypeTorIo);
    auto *link = new QRegulationLink(&oif, sensor, valve);
    link->addCondition(MyCondition(valve));
    sensor->addRegulationLink(link);

    LogCapture log;
    QCOMPARE(m.searchRegulLinksWithIo(valve), QList<QRegulationLink *>{link});
    QVERIFY(log.contains("Unable to cast QBaseIo to QTempIo"));
    log.clear();
    QVERIFY(m.isIoInRegulLinks(valve));
    QVERIFY(log.contains("Unable to cast QBaseIo to QTempIo"));
    log.clear();
    QVERIFY(m.isInRegulCondition(valve));
    QVERIFY(log.contains("Unable to typecast Io to QTempIo"));
    log.clear();
    QVERIFY(m.searchSlaveSensor(sensor).isEmpty());
    QVERIFY(log.contains("Qtempio = nullptr"));
}

void TestModuleSearches::slaveSensors()
{
    LocalModule<KindModule> mHeld(0x01000001);
    KindModule &m = *mHeld;
    QTempIo *master = m.add<QTempIo>();
    QTempIo *slave = m.add<QTempIo>();
    QTempIo *self = m.add<QTempIo>();
    QTempIo *alone = m.add<QTempIo>();
    // addSlave keeps one entry per sensor; a file can hold two
    master->getSlaveList().append(MyTempSlaveItem(slave, true, false, false));
    master->getSlaveList().append(MyTempSlaveItem(slave, false, true, false));
    self->addSlave(MyTempSlaveItem(self, true, true, true));

    QCOMPARE(m.searchSlaveSensor(slave), (QList<QTempIo *>{master, master}));
    QVERIFY(m.isSlaveSensor(slave));
    // a sensor's own list is never searched for itself
    QVERIFY(m.searchSlaveSensor(self).isEmpty());
    QVERIFY(!m.isSlaveSensor(self));
    QVERIFY(!m.isSlaveSensor(alone));
    QVERIFY(!m.isSlaveSensor(master));
}

QTEST_GUILESS_MAIN(TestModuleSearches)
#include "tst_modulesearches.moc"
