#include <QtTest>

#include "IoObj/qinputio.h"
#include "IoObj/qoutputc8io.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qzevio.h"
#include "ModuleObj/qkew08module.h"
#include "ModuleObj/qkew20module.h"
#include "ModuleObj/qyoka01module.h"
#include "ModuleObj/qyoka04module.h"
#include "ModuleObj/qyoka06module.h"
#include "ModuleObj/qzev04module.h"
#include "ModuleObj/qziq01module.h"
#include "ModuleObj/qziq02module.h"
#include "oiftestaccess.h"
#include "ParamObj/qparambx.h"
#include "Tools/myovenum.h"
#include "logcapture.h"

namespace {
QVariant push(MyOvEnum::InputPushStatus status)
{
    MyOvEnum::InputPushStatusEvent e;
    e.status = status;
    e.flag = true; // the bus asks for the push to be reported
    return QVariant::fromValue(e);
}

MyStatusData status(int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setValueList(values);
    return s;
}

QList<int> keysOf(const MyStatusData &s)
{
    QList<int> keys;
    for (const MyStatusData::Entry &e : s.getValueList())
        keys.append(e.first);
    return keys;
}
} // namespace

class TestKeyModules : public QObject
{
    Q_OBJECT
private slots:
    void inputModuleBuildsItsInputs();
    void inputModuleStatus();
    void yokaLayoutAndLookups();
    void yokaStatusKeys();
    void yokaRejectsBadValues();
    void countOfAnotherKindByFamily();
    void pushFlagAndPastEndByFamily();
    void ledFollowAndParameterTable();
    void prismoBlockCarriesTheKeySound();
    void dynamicLedKinds();
};

void TestKeyModules::inputModuleBuildsItsInputs()
{
    LocalObjects local;
    QKew08Module &kew = local.make<QKew08Module>(0x01000005, QVersionNumber(1));
    QCOMPARE(kew.getIoCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(kew.getIo(i)->getName(), QStringLiteral("Input KEW8 %1").arg(i + 1));
        QCOMPARE(int(kew.getIo(i)->getIoIndex()), i);
        QVERIFY(kew.getIo(i)->isHiddenInHouseLayout());
    }
    QCOMPARE(kew.getIoCountOfKind(10), 0);
    QVERIFY(!kew.getIoOfKind(10, 0));
    QCOMPARE(kew.getNodeIcon(), QStringLiteral(":/Icons/Kew08Off"));

    QKew20Module &big = local.make<QKew20Module>(0x46000001, QVersionNumber(1));
    QVERIFY(!big.getIo(20));
    QCOMPARE(big.getIo(19), big.getInputIo(19));
    QVERIFY(big.getIo(19));
    QCOMPARE(big.getIoTypeIndex(kew.getIo(3)), -1);
    QCOMPARE(big.getIoTypeIndex(big.getIo(7)), 7);
}

void TestKeyModules::inputModuleStatus()
{
    LocalModule<QKew20Module> kewHeld(0x46000002, QVersionNumber(1));
    QKew20Module &kew = *kewHeld;
    QCOMPARE(kew.getStatusData(2).getValueList().size(), 0);
    const MyStatusData all = kew.getStatusData(0);
    QCOMPARE(all.getStatusType(), 2);
    QCOMPARE(all.getValueList().size(), 20);
    QCOMPARE(keysOf(all), keysOf(kew.getStatusData(1)));

    LogCapture log;
    kew.setAway(true);
    MyStatusData r = kew.updateStatus(status(10, {{0, push(MyOvEnum::DEB_COURT)}}));
    QVERIFY(!kew.isAway());
    QCOMPARE(r.getStatusType(), 10);
    QCOMPARE(r.getAddress(), kew.getSerial());
    QVERIFY(r.getValueList().isEmpty());
    r = kew.updateStatus(status(2, {{20, push(MyOvEnum::DEB_COURT)}}));
    QVERIFY(r.getValueList().isEmpty());
    QCOMPARE(log.count(), 0);

    r = kew.updateStatus(status(2, {{3, QVariant(1)}, {4, push(MyOvEnum::DEB_COURT)}}));
    QVERIFY(log.contains("bad QVariant format int"));
    QCOMPARE(keysOf(r), QList<int>{4});
}

void TestKeyModules::yokaLayoutAndLookups()
{
    LocalObjects local;
    QYoka06Module &yoka = local.make<QYoka06Module>(0x4F000001, QVersionNumber(1));
    QCOMPARE(yoka.getIoCount(), 13);
    for (int i = 0; i < 13; ++i)
        QCOMPARE(int(yoka.getIo(i)->getIoIndex()), i);
    QCOMPARE(int(yoka.getIo(5)->getTypeIo()), 2);
    QCOMPARE(int(yoka.getIo(6)->getTypeIo()), 15);
    QCOMPARE(int(yoka.getIo(12)->getTypeIo()), 8);
    QCOMPARE(yoka.getIo(12), yoka.getSensorIo(0));
    QCOMPARE(yoka.getIo(6)->getName(), QStringLiteral("Output %1 1").arg(yoka.getReferenceName()));
    QCOMPARE(yoka.getParamTypeOv2(), 13);

    LogCapture log;
    QVERIFY(!yoka.getIo(13));
    QVERIFY(log.contains("Io not found, offset out of range 1"));

    QYoka01Module &other = local.make<QYoka01Module>(0x4C000001, QVersionNumber(1));
    log.clear();
    QCOMPARE(yoka.getIoTypeIndex(other.getSensorIo(0)), -1);
    QCOMPARE(log.count(), 0);
    QTorIo &relay = local.make<QTorIo>(nullptr, 0);
    QCOMPARE(yoka.getIoTypeIndex(&relay), -1);
    QVERIFY(log.contains("Type of Io not handled in MyYoka0xBaseModule 1"));
}

void TestKeyModules::yokaStatusKeys()
{
    LocalObjects local;
    QYoka01Module &one = local.make<QYoka01Module>(0x4C000002, QVersionNumber(1));
    const MyStatusData all = one.getStatusData(0);
    QCOMPARE(all.getStatusType(), 0);
    QCOMPARE(keysOf(all), (QList<int>{0, 1, 2}));
    QVERIFY(all.getValueList().at(2).second.canConvert<MytemperatureFullUpdateType>());
    QCOMPARE(one.getStatusData(3).getValueList().size(), 0);

    QYoka04Module &four = local.make<QYoka04Module>(0x4E000001, QVersionNumber(1));
    const MyStatusData leds = four.getStatusData(2);
    QCOMPARE(leds.getStatusType(), 15);
    QCOMPARE(keysOf(leds), (QList<int>{4, 5, 6, 7}));
    // an incoming LED key is the LED's position in its own list
    LogCapture log;
    MyStatusData r = four.updateStatus(status(15, {{4, QVariant(true)}, {3, QVariant(true)}}));
    QVERIFY(log.contains("io not found 15 4"));
    QCOMPARE(keysOf(r), QList<int>{3});
    QVERIFY(four.getOutputIo(3)->isStatusOn());
    r = four.updateStatus(status(15, {{3, QVariant(true)}}));
    QVERIFY(r.getValueList().isEmpty());
    QCOMPARE(r.getStatusType(), 15);
}

void TestKeyModules::yokaRejectsBadValues()
{
    LocalModule<QYoka04Module> fourHeld(0x4E000002, QVersionNumber(1));
    QYoka04Module &four = *fourHeld;
    four.getOutputIo(0);
    LogCapture log;
    four.updateStatus(status(15, {{0, QVariant(false)}}));
    const MyStatusData r = four.updateStatus(status(15, {{0, QVariant(1)}}));
    QVERIFY(log.contains("status must be a boolean int"));
    QVERIFY(r.getValueList().isEmpty());
    QVERIFY(!four.getOutputIo(0)->isStatusOn());
}

void TestKeyModules::countOfAnotherKindByFamily()
{
    // a kind without a list: -1 on the LED line, 0 on the two-colour line
    LocalObjects local;
    QZev04Module &zev = local.make<QZev04Module>(0x3C000001, QVersionNumber(1));
    QZiq02Module &ziq = local.make<QZiq02Module>(0x42000001, QVersionNumber(1));
    QCOMPARE(zev.getIoCountOfKind(8), -1);
    QCOMPARE(zev.getIoCountOfKind(15), -1);
    QCOMPARE(zev.getIoCountOfKind(3), -1);
    QCOMPARE(ziq.getIoCountOfKind(8), 0);
    QCOMPARE(ziq.getIoCountOfKind(3), 0);
    QCOMPARE(zev.getIoCountOfKind(10), 4);
    QCOMPARE(ziq.getIoCountOfKind(10), 2);
    QCOMPARE(ziq.getIoCountOfKind(15), 2);
    QCOMPARE(zev.getIoCountOfKind(0), 8);
}

void TestKeyModules::pushFlagAndPastEndByFamily()
{
    LocalObjects local;
    QZev04Module &zev = local.make<QZev04Module>(0x3C000002, QVersionNumber(1));
    QZiq02Module &ziq = local.make<QZiq02Module>(0x42000002, QVersionNumber(1));
    MyOvEnum::InputPushStatusEvent on;
    on.status = MyOvEnum::DEB_COURT;
    on.flag = true;
    static_cast<QInputIo *>(zev.getInputIo(0))->setPushStatus(on);
    static_cast<QInputIo *>(ziq.getInputIo(0))->setPushStatus(on);
    const bool zevOn = zev.getInputIo(0)->isStatusOn();
    const bool ziqOn = ziq.getInputIo(0)->isStatusOn();
    QCOMPARE(zev.getStatusData(1).getValueList().at(0).second.value<MyOvEnum::InputPushStatusEvent>().flag, false);
    QCOMPARE(ziq.getStatusData(1).getValueList().at(0).second.value<MyOvEnum::InputPushStatusEvent>().flag, ziqOn);
    Q_UNUSED(zevOn);
    QCOMPARE(zev.getStatusData(2).getStatusType(), 10);
    QCOMPARE(keysOf(zev.getStatusData(2)), (QList<int>{4, 5, 6, 7}));
    QCOMPARE(ziq.getStatusData(2).getStatusType(), 15);
    QCOMPARE(zev.getStatusData(3).getValueList().size(), 0);

    LogCapture log;
    QVERIFY(!zev.getIo(8));
    QCOMPARE(log.count(), 0);
    QVERIFY(!ziq.getIo(4));
    QVERIFY(log.contains("Io not found, offset out of range 2"));

    QVERIFY(ziq.getInputIo(0)->isHiddenInHouseLayout() == false);
    QZiq01Module &single = local.make<QZiq01Module>(0x41000001, QVersionNumber(1));
    QVERIFY(single.getInputIo(0)->isHiddenInHouseLayout());
    QCOMPARE(single.getInputIo(0)->getName(), QStringLiteral("Input %1 1").arg(single.getReferenceName()));
}

void TestKeyModules::ledFollowAndParameterTable()
{
    LocalObjects local;
    QZev04Module &zev = local.make<QZev04Module>(0x3C000003, QVersionNumber(1));
    QCOMPARE(int(zev.getOutputIo(3)->getIoIndex()), 7);
    QCOMPARE(zev.getInputOfLedFollow(zev.getOutputIo(3)), zev.getInputIo(3));
    QCOMPARE(zev.getLedIOInput(zev.getInputIo(2)), zev.getOutputIo(2));

    LogCapture log;
    QVERIFY(!zev.getInputOfLedFollow(zev.getInputIo(0)));
    QVERIFY(log.contains("No output selected"));
    QZiq02Module &ziq = local.make<QZiq02Module>(0x42000003, QVersionNumber(1));
    QVERIFY(!ziq.getInputOfLedFollow(ziq.getInputIo(0)));
    QVERIFY(log.contains("output is not a QOutputC8Io *"));
    QCOMPARE(ziq.getInputOfLedFollow(ziq.getOutputIo(1)), ziq.getInputIo(1));

    log.clear();
    SParamJEX rec;
    rec.startRecord(0);
    QVERIFY(!zev.setParamFromStruct(41, qintptr(&rec), 1, nullptr));
    QCOMPARE(log.count(), 0);
    QVERIFY(!zev.setParamFromStruct(13, qintptr(&rec), 0, nullptr));
    QVERIFY(log.contains("WARNING Can't test version of param table"));
    QVERIFY(zev.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
}

void TestKeyModules::prismoBlockCarriesTheKeySound()
{
    LocalModule<QZev04Module> zevHeld(0x3C000004, QVersionNumber(1));
    QZev04Module &zev = *zevHeld;
    QParamBx *bx = dynamic_cast<QParamBx *>(zev.getBacklightParam());
    QVERIFY(bx);
    QCOMPARE(bx->getSoundMode(), QParamBx::Tick);
    bx->setSoundMode(QParamBx::Beep);
    SParamJEX rec;
    QVERIFY(zev.fillOv2Table(&rec, nullptr));
    QCOMPARE(int(rec.bytes().at(12)), 0x08);
    QCOMPARE(zev.getParamType(), 3);
    // the module's reader is the block's own: the sound comes back
    bx->setSoundMode(QParamBx::NoSound);
    QVERIFY(zev.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
    QCOMPARE(bx->getSoundMode(), QParamBx::Beep);
}

void TestKeyModules::dynamicLedKinds()
{
    // kind 15 is the two-colour LED; kind 10 stays the plain indicator
    LocalModule<QKew08Module> hostHeld(0x01000009, QVersionNumber(1));
    QKew08Module &host = *hostHeld;
    QBaseIo *c8 = MyOifManagerTestAccess::createDynamicIo(host, 15, 0);
    QVERIFY(dynamic_cast<QOutputC8Io *>(c8));
    QBaseIo *led = MyOifManagerTestAccess::createDynamicIo(host, 10, 1);
    QVERIFY(led && !dynamic_cast<QZevIo *>(led));
    QCOMPARE(int(led->getTypeIo()), 10);
}

QTEST_GUILESS_MAIN(TestKeyModules)
#include "tst_keymodules.moc"
