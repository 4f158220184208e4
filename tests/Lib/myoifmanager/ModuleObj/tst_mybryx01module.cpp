/*
 * Tests a module with a single wind IO and a module that has no fixed IOs. The wind tests send
 * MyWindUpdateType values through updateStatus, then read them back as display text or from the
 * status snapshot. The other module shows what the common calls return when there is nothing to
 * address, and serves as host for IOs created at run time.
 */
#include <QtTest>

#include "IoObj/mywindio.h"
#include "ModuleObj/mybryx01module.h"
#include "ModuleObj/myfoyl01module.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// The wind sensor module and the sensor module without IOs.
class TestMyBryx01Module : public QObject
{
    Q_OBJECT
private slots:
    void windModule();
    void windStatus();
    void windStatusData();
    void moduleWithoutIos();
    void dynamicSensorIos();
};

namespace {
// The top byte 0x49 is 73, the module type number checked in windModule.
constexpr quint32 kSerial = 0x49000003;

MyStatusData status(quint32 address, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setAddress(address);
    s.setStatusType(kind);
    s.setValueList(values);
    return s;
}

// The direction is given as a sector code and translated by windDirection. In these tests 162
// shows up as NE and 172 as WD_W.
QVariant full(double speed, double angle, int sector)
{
    MyWindUpdateType u;
    u.speed = speed;
    u.angle = angle;
    u.direction = MyWindIo::windDirection(sector);
    return QVariant::fromValue(u);
}
} // namespace

void TestMyBryx01Module::windModule()
{
    QScopedPointer<QBaseModule, QBaseModule::Discard> m(QModuleClassTable::createModule(QBaseModuleDefs::TypeObryx01, kSerial,
                                                                  QVersionNumber(2, 0)));
    QVERIFY(m);
    QCOMPARE(int(m->getModuleType()), 73);
    QCOMPARE(m->getNodeIcon(), QString(":/Icons/Obryx01"));
    QCOMPARE(m->getIoCount(), 1);
    QBaseIo *wind = m->getIo(0);
    QCOMPARE(int(wind->getTypeIo()), 41);
    QCOMPARE(wind->getName(), QString("Wind OBRYX01"));
    QCOMPARE(wind->getNodeIconOn(), QString(":/Icons/Obryx01"));
    // Kind 0 and kind 41 lead to the same IO, as it is the only one of the module. The sensor
    // lookup further down does not return it.
    QCOMPARE(m->getIoOfKind(0, 0), wind);
    QCOMPARE(m->getIoOfKind(41, 0), wind);
    QVERIFY(!m->getIoOfKind(41, 1));
    QVERIFY(!m->getIoOfKind(36, 0));
    QCOMPARE(m->getIoCountOfKind(36), 0);
    QVERIFY(!m->getSensorIo(0));
    QCOMPARE(m->getIoTypeIndex(wind), 0);
    QVERIFY(m->isUpdatable());

    LogCapture log;
    // An IO without a module, relabelled as lux, stands in for one of a wrong kind. The lookup is
    // decided by the type, so it gives -1 and logs the type number 36.
    LocalIo<MyWindIo> strangerHeld(nullptr, 0);
    MyWindIo &stranger = *strangerHeld;
    stranger.setTypeIo(QBaseIoDefs::TypeLuxIo);
    QCOMPARE(m->getIoTypeIndex(&stranger), -1);
    QVERIFY(log.contains("Type of Io not handled in MyBryx01Module 36"));
}

void TestMyBryx01Module::windStatus()
{
    LocalModule<MyBryx01Module> mHeld(kSerial, QVersionNumber(2, 0));
    MyBryx01Module &m = *mHeld;
    // the status kind plays no part: kind 8 still reaches the wind IO
    MyStatusData out = m.updateStatus(status(kSerial, 8, {{0, full(12.34, 45, 162)}}));
    QCOMPARE(out.getValueList().size(), 1);
    // The speed is shown with one decimal, so 12.34 becomes 12.3.
    QCOMPARE(m.getIo(0)->getStatusText(), QString("12.3 km/h NE"));
    out = m.updateStatus(status(kSerial, 0, {{0, full(12.34, 45, 162)}}));
    QVERIFY(out.getValueList().isEmpty());

    LogCapture log;
    // The module has just IO 0, so key 1 is dropped without a log message. A foreign address,
    // tried next, is logged.
    out = m.updateStatus(status(kSerial, 0, {{1, full(1, 1, 160)}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(log.count(), 0);
    out = m.updateStatus(status(kSerial + 1, 0, {{0, full(20, 45, 162)}}));
    QVERIFY(log.contains("Wrong absolute address, abort"));
    QVERIFY(out.getValueList().isEmpty());
}

void TestMyBryx01Module::windStatusData()
{
    LocalModule<MyBryx01Module> mHeld(kSerial, QVersionNumber(2, 0));
    MyBryx01Module &m = *mHeld;
    m.updateStatus(status(kSerial, 0, {{0, full(8, 270, 172)}}));
    QCOMPARE(m.getStatusData(2).getValueList().size(), 0);
    // The argument is a selector and not an IO kind: 1 returns the wind entry under status type
    // 41, while 2 returns no entries.
    const MyStatusData data = m.getStatusData(1);
    QCOMPARE(data.getStatusType(), 41);
    QCOMPARE(data.getAddress(), kSerial);
    QCOMPARE(data.getValueList().size(), 1);
    const MyWindUpdateType u = data.getValueList().first().second.value<MyWindUpdateType>();
    QCOMPARE(u.speed, 8.0);
    QCOMPARE(u.angle, 270.0);
    QCOMPARE(u.direction, MyWindIo::WD_W);
}

void TestMyBryx01Module::moduleWithoutIos()
{
    QScopedPointer<QBaseModule, QBaseModule::Discard> m(
        QModuleClassTable::createModule(QBaseModuleDefs::TypeOfoyl01, 0x4B000001, QVersionNumber(1, 0)));
    QVERIFY(m);
    QCOMPARE(int(m->getModuleType()), 75);
    QCOMPARE(m->getNodeIcon(), QString(":/Icons/Ofoyl01"));
    m->setAway(true);
    // Without IOs the entry has no target, but the module still stops being away. The reply is a
    // blank one, with address 0 and not the serial that was sent.
    const MyStatusData out = m->updateStatus(status(0x4B000001, 0, {{0, QVariant(1)}}));
    QVERIFY(!m->isAway());
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getAddress(), quint32(0));
    QCOMPARE(m->getIoCount(), 0);
    QVERIFY(!m->getIoOfKind(0, 0));
    QVERIFY(!m->getSensorIo(0));
    QCOMPARE(m->getIoTypeIndex(nullptr), -1);
    QVERIFY(m->isStm32Updatable());
    LocalModule<MyFoyl01Module> virtualOneHeld(0x4B000002, QVersionNumber(200));
    MyFoyl01Module &virtualOne = *virtualOneHeld;
    QVERIFY(!virtualOne.isUpdatable());
}

void TestMyBryx01Module::dynamicSensorIos()
{
    // the file reader builds these kinds on any module
    LocalModule<MyFoyl01Module> mHeld(0x4B000001, QVersionNumber(1, 0));
    MyFoyl01Module &m = *mHeld;
    // All seven IOs get index 3, so one index may be used once per kind. Each of them must be
    // known as dynamic and add to the count, which ends at 7.
    for (int kind : {34, 36, 37, 38, 39, 41, 53}) {
        QBaseIo *io = MyOifManagerTestAccess::createDynamicIo(m, quint32(kind), 3);
        QVERIFY2(io, qPrintable(QString::number(kind)));
        QCOMPARE(int(io->getTypeIo()), kind);
        QCOMPARE(io->getIoIndex(), quint8(3));
        QVERIFY(m.isDynamicIo(io));
    }
    QCOMPARE(m.getDynamicIoCount(), 7);
}

QTEST_GUILESS_MAIN(TestMyBryx01Module)
#include "tst_mybryx01module.moc"
