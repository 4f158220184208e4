/*
 * Runs the on/off output modules through the behaviour they share: names, images and icons, IO
 * lookup, status updates and snapshots. members_data() holds one module per type with its expected
 * values, and the later tests pick a type to check one rule at a time. A value sent with
 * updateStatus() is stored in its output and comes back in the answer when it is news;
 * getStatusData() reads the stored states afterwards.
 */
#include <QtTest>

#include "IoObj/qdimio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/myoxj02module.h"
#include "ModuleObj/qdimmodule.h"
#include "ModuleObj/qfoymodule.h"
#include "ModuleObj/qkujmodule.h"
#include "ModuleObj/qledmodule.h"
#include "ModuleObj/qoxjmodule.h"
#include "logcapture.h"
#include "oiftestaccess.h"

namespace {

MyStatusData status(const QBaseModule &m, int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(m.getSerial());
    s.setValueList(values);
    return s;
}

// The cast is unchecked and holds because the modules passed here have QTorIo outputs. The caller
// must keep the index in range, as getIo() gives null outside it.
QTorIo *output(const QBaseModule &m, int i) { return static_cast<QTorIo *>(m.getIo(i)); }

} // namespace

class TestMyTorBaseModule : public QObject {
    Q_OBJECT
private slots:
    void members_data();
    void members();
    void ledModuleHidesItsIos();
    void ioQueries();
    void statusReportsChangesOnce();
    void statusSkipsWhatDoesNotFit();
    void snapshot();
    void updateCapability();
};

void TestMyTorBaseModule::members_data()
{
    // A shared pointer lets the table and the fetched copy refer to one module; Discard takes the
    // place of a plain delete when the last pointer goes.
    QTest::addColumn<QSharedPointer<QBaseModule>>("module");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("imageOff");
    QTest::addColumn<int>("imageOn");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<QString>("moduleIcon");
    auto names = [](const QString &pattern, int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << pattern.arg(i);
        return l;
    };
    // The serial has the type in its top byte; << binds tighter than |, so 6u << 24 | 1 is
    // 0x06000001. The names count from 1 while the IO indexes count from 0, so "Output KUJ 1" is
    // IO 0.
    QTest::newRow("OKUJ01") << QSharedPointer<QBaseModule>(QBaseModule::make<QKujModule>(6u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard()) << 6
                            << names("Output KUJ %1", 8) << 69 << 68 << ":/Icons/TorBipOff" << ":/Icons/TorBipOn"
                            << ":/Icons/TorBipOff";
    QTest::newRow("OQAF01") << QSharedPointer<QBaseModule>(QBaseModule::make<QLedModule>(14u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard()) << 14
                            << names("Led %1", 4) << 115 << 114 << ":/Icons/OQafIcoOff" << ":/Icons/OQafIcoOn"
                            << ":/Icons/OQafIcoOff";
    QTest::newRow("OFOY01") << QSharedPointer<QBaseModule>(QBaseModule::make<QFoyModule>(8u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard()) << 8
                            << names("FOY %1", 4) << 145 << 144 << ":/Icons/FoyIcoOff" << ":/Icons/FoyIcoOn"
                            << ":/Icons/FoyIcoOff";
    QTest::newRow("OXJ01") << QSharedPointer<QBaseModule>(QBaseModule::make<QOxjModule>(40u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard()) << 40
                           << names("OXJ %1", 5) << 69 << 68 << ":/Icons/TorMonOff" << ":/Icons/TorMonOn"
                           << ":/Icons/TorMonOff";
    QTest::newRow("OXJ02") << QSharedPointer<QBaseModule>(QBaseModule::make<MyOxj02Module>(106u << 24 | 1, QVersionNumber(2)), QBaseModule::Discard())
                           << 106 << names("OXJ02 %1", 8) << 69 << 68 << ":/Icons/TorMonOff" << ":/Icons/TorMonOn"
                           << ":/Icons/TorMonOff";
}

void TestMyTorBaseModule::members()
{
    QFETCH(QSharedPointer<QBaseModule>, module);
    QFETCH(int, type);
    QFETCH(QStringList, names);
    QFETCH(int, imageOff);
    QFETCH(int, imageOn);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);
    QFETCH(QString, moduleIcon);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getIoCount(), names.size());
    QCOMPARE(module->getNodeIcon(), moduleIcon);
    QVERIFY(!module->isIpModule());
    for (int i = 0; i < names.size(); ++i) {
        QTorIo *io = output(*module, i);
        QCOMPARE(io->getName(), names.at(i));
        QCOMPARE(int(io->getIoIndex()), i);
        QCOMPARE(int(io->getTypeIo()), 1);
        QCOMPARE(int(io->getImage(0)), imageOff);
        QCOMPARE(int(io->getImage(1)), imageOn);
        QCOMPARE(io->getNodeIconOff(), iconOff);
        QCOMPARE(io->getNodeIconOn(), iconOn);
    }
}

void TestMyTorBaseModule::ledModuleHidesItsIos()
{
    LocalObjects local;
    QLedModule &led = local.make<QLedModule>(14u << 24 | 1, QVersionNumber(2));
    QKujModule &kuj = local.make<QKujModule>(6u << 24 | 1, QVersionNumber(2));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(output(led, i)->isHiddenInHouseLayout());
        QVERIFY(!output(kuj, i)->isHiddenInHouseLayout());
    }
    QCOMPARE(QLedModule::getStaticNodeIcon(), led.getNodeIcon());
    QCOMPARE(QKujModule::getStaticNodeIcon(), kuj.getNodeIcon());
    QCOMPARE(QFoyModule::getStaticNodeIcon(), QStringLiteral(":/Icons/FoyIcoOff"));
    QCOMPARE(MyOxjBaseModule::getStaticIcon(), QStringLiteral(":/Icons/TorMonOff"));
}

void TestMyTorBaseModule::ioQueries()
{
    LocalObjects local;
    MyOxj02Module &m = local.make<MyOxj02Module>(106u << 24 | 1, QVersionNumber(2));
    QVERIFY(!m.getIo(-1));
    QVERIFY(!m.getIo(8));
    QVERIFY(!m.getIoOfKind(2, 0));
    QVERIFY(!m.getIoOfKind(1, -1));
    QCOMPARE(m.getIoOfKind(1, 3), m.getIo(3));
    // Kind 0 stands for any kind, so its index runs over the IOs as they lie. Kind 1 gives the
    // same places, since the eight IOs here are of that kind.
    QCOMPARE(m.getIoOfKind(0, 7), m.getIo(7));
    QCOMPARE(m.getOutputIo(7), m.getIo(7));
    QCOMPARE(m.getIoCountOfKind(1), 8);
    QCOMPARE(m.getIoCountOfKind(0), 8);
    QCOMPARE(m.getIoCountOfKind(2), 0);
    QCOMPARE(m.getIoTypeIndex(m.getIo(6)), 6);
    MyOxj02Module &other = local.make<MyOxj02Module>(106u << 24 | 2, QVersionNumber(2));
    QDimModule &dimmer = local.make<QDimModule>(9u << 24 | 1, QVersionNumber(37));
    // A matching place is not enough: an IO of another module gives -1, whether that module is of
    // the same type or not, and so does null.
    QCOMPARE(m.getIoTypeIndex(other.getIo(6)), -1);
    QCOMPARE(m.getIoTypeIndex(dimmer.getIo(0)), -1);
    QCOMPARE(m.getIoTypeIndex(nullptr), -1);
    QVERIFY(!m.getInputIo(0));
    QVERIFY(!m.getSensorIo(0));
}

void TestMyTorBaseModule::statusReportsChangesOnce()
{
    LocalModule<MyOxj02Module> mHeld(106u << 24 | 5, QVersionNumber(2));
    MyOxj02Module &m = *mHeld;
    // An incoming status clears the away flag. Both values say on: the first changes output 0 and
    // is reported, the second is no longer news and is dropped.
    m.setAway(true);
    MyStatusData out = m.updateStatus(status(m, 0, {{0, true}, {0, true}}));
    QVERIFY(!m.isAway());
    QCOMPARE(out.getValueList(), (MyStatusData::ValueList{{0, true}}));
    QCOMPARE(out.getAddress(), m.getSerial());
    QVERIFY(output(m, 0)->isStatusOn());
    // An answer without values still carries the kind of the request and the serial of the module.
    out = m.updateStatus(status(m, 1, {{0, true}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getStatusType(), 1);
    QCOMPARE(out.getAddress(), m.getSerial());
    // the first state ever received is reported even when it is off
    out = m.updateStatus(status(m, 0, {{1, false}}));
    QCOMPARE(out.getValueList(), (MyStatusData::ValueList{{1, false}}));
}

void TestMyTorBaseModule::statusSkipsWhatDoesNotFit()
{
    LocalModule<QKujModule> mHeld(6u << 24 | 5, QVersionNumber(2));
    QKujModule &m = *mHeld;
    LogCapture cap;
    // Outputs run from 0 to 7, so 8 is dropped without a log line. Output 3 gets an int, which is
    // logged and leaves it untouched. Output 2 is valid and still gets through after the two
    // refusals.
    MyStatusData out = m.updateStatus(status(m, 0, {{8, true}, {3, 1}, {2, true}}));
    QCOMPARE(out.getValueList(), (MyStatusData::ValueList{{2, true}}));
    QVERIFY(!output(m, 3)->isStatusReceived());
    QCOMPARE(cap.messages(), QStringList{QStringLiteral("status must be a boolean int")});
    cap.clear();
    // Kind 2 is ignored on the way in, without a message, although getStatusData(2) is a valid
    // request.
    out = m.updateStatus(status(m, 2, {{0, true}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(cap.count(), 0);
}

void TestMyTorBaseModule::snapshot()
{
    LocalModule<QFoyModule> mHeld(8u << 24 | 5, QVersionNumber(2));
    QFoyModule &m = *mHeld;
    m.updateStatus(status(m, 0, {{1, true}}));
    // Both kinds give the full list under type 0, with the outputs that have received no state
    // shown as off. Kinds 1 and 3 give a default status, with neither values nor the serial.
    for (quint32 kind : {0u, 2u}) {
        const MyStatusData s = m.getStatusData(kind);
        QCOMPARE(s.getStatusType(), 0);
        QCOMPARE(s.getAddress(), m.getSerial());
        QCOMPARE(s.getValueList(), (MyStatusData::ValueList{{0, false}, {1, true}, {2, false}, {3, false}}));
    }
    QCOMPARE(m.getStatusData(1), MyStatusData());
    QCOMPARE(m.getStatusData(3), MyStatusData());
}

void TestMyTorBaseModule::updateCapability()
{
    // The temporary holder lives to the end of the statement, long enough for the call. The two
    // OXJ types part here: 106 can be updated this way and 40 cannot.
    QVERIFY(LocalModule<MyOxj02Module>(106u << 24 | 1, QVersionNumber(2))->isStm32Updatable());
    QVERIFY(!LocalModule<QOxjModule>(40u << 24 | 1, QVersionNumber(2))->isStm32Updatable());
    QVERIFY(!LocalModule<QKujModule>(6u << 24 | 1, QVersionNumber(2))->isStm32Updatable());
    QVERIFY(!LocalModule<QKujModule>(6u << 24 | 1, QVersionNumber(2))->isUpdatable());
}

QTEST_GUILESS_MAIN(TestMyTorBaseModule)
#include "tst_mytorbasemodule.moc"
