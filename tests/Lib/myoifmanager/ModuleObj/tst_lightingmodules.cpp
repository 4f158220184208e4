#include <QtTest>

#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/tin.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "ovbytes.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

namespace {

TIn ioRecord(int ioNumber)
{
    TIn rec;
    OvBytes::putLe16(rec.bytes(), TIn::kIoNumber, quint16(ioNumber));
    return rec;
}

QVariant channels(QList<QPair<int, int>> values)
{
    QList<MyDmxChannelData> list;
    for (const auto &v : values) {
        MyDmxChannelData d;
        d.channel = quint8(v.first);
        d.value = quint8(v.second);
        list.append(d);
    }
    return QVariant::fromValue(list);
}

MyStatusData update(int kind, int key, const QVariant &value)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.appendValue(key, value);
    return s;
}

MyXwIo *xwWithMask(MyJoqew01Module &m, quint64 mask)
{
    auto *io = QBaseIo::make<MyXwIo>(&m, quint8(m.getIoCount()));
    io->setGroupMask(mask);
    MyOifManagerTestAccess::addIo(m, io);
    return io;
}

QDaliIo *daliOn(QIntDaliModule &m)
{
    auto *io = QBaseIo::make<QDaliIo>(&m, quint8(m.getIoCount()));
    MyOifManagerTestAccess::addDaliIo(m, io);
    return io;
}

} // namespace

class TestLightingModules : public QObject
{
    Q_OBJECT
private slots:
    void dmxRecordCountIsBounded_data();
    void dmxRecordCountIsBounded();
    void dmxNewOutputTakesLowestFreeIndex();
    void dmxFileOutputsPastTheMenuLimit();
    void dmxStatusKeyedByIoIndex();
    void kyb02AddItem();
    void dmxMemoMask();
    void dmxMemoChecks();
    void freeHwGroup_data();
    void freeHwGroup();
    void lightBusAddIoRefusals();
    void lightBusMemoGroups();
    void daliModule();
    void daliMemoGroupsAcrossInstallation();
    void memoRefusesNullIo();
};

void TestLightingModules::dmxRecordCountIsBounded_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("limit");
    QTest::newRow("OKYB01") << 52 << 8;
    QTest::newRow("OKYB02") << 74 << 64;
}

void TestLightingModules::dmxRecordCountIsBounded()
{
    QFETCH(int, code);
    QFETCH(int, limit);
    QScopedPointer<MyBaseDmxModule, QBaseModule::Discard> m(code == 52
                                          ? static_cast<MyBaseDmxModule *>(QBaseModule::make<QDmxModule>(0x34000001, QVersionNumber(2)))
                                          : QBaseModule::make<MyKyb02Module>(0x4A000001, QVersionNumber(2)));
    for (int i = 0; i < limit; ++i) {
        TIn rec = ioRecord(i);
        QVERIFY(MyOifManagerTestAccess::createIoFromRecord(*m, &rec));
    }
    LogCapture cap;
    TIn extra = ioRecord(limit);
    QVERIFY(!MyOifManagerTestAccess::createIoFromRecord(*m, &extra));
    QVERIFY(cap.containsPart("DMX output record refused"));
    QCOMPARE(m->getIoCount(), limit);
    QCOMPARE(m->getOutputCount(), limit);
}

// The file's records are all read back, past the eight outputs the
// installer can add; only a full IO number space refuses one.
void TestLightingModules::dmxFileOutputsPastTheMenuLimit()
{
    LocalModule<QDmxModule> mHeld(0x34000001, QVersionNumber(2));
    QDmxModule &m = *mHeld;
    for (int i = 0; i < 9; ++i) {
        TIn rec = ioRecord(i);
        QDmxIo *io = MyOifManagerTestAccess::createDmxIo(m, &rec);
        QVERIFY2(io, qPrintable(QStringLiteral("record %1").arg(i)));
        QCOMPARE(int(io->getIoIndex()), i);
    }
    QCOMPARE(m.getIoCount(), 9);
    QCOMPARE(m.getOutputCount(), 8);
    auto *added = QBaseIo::make<QDmxIo>(&m, 9);
    QCOMPARE(MyOifManagerTestAccess::addDmxIo(m, added), -1);
    QBaseIo::discard(added);
    QCOMPARE(m.getIoCount(), 9);

    for (int i = 9; i < 256; ++i) {
        TIn rec = ioRecord(i);
        QVERIFY(MyOifManagerTestAccess::createDmxIo(m, &rec));
    }
    LogCapture cap;
    TIn extra = ioRecord(3);
    QVERIFY(!MyOifManagerTestAccess::createDmxIo(m, &extra));
    QVERIFY(cap.containsPart("no IO number is left"));
    QCOMPARE(m.getIoCount(), 256);
}

void TestLightingModules::dmxNewOutputTakesLowestFreeIndex()
{
    LocalObjects local;
    MyKyb02Module &m = local.make<MyKyb02Module>(0x4A000001, QVersionNumber(2));
    for (int i = 0; i < 3; ++i)
        QVERIFY(MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_RGB, 1));
    QVERIFY(MyOifManagerTestAccess::removeIo(m, static_cast<QDmxIo *>(m.getIo(1))));
    QDmxIo *added = MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_CHANNEL, 600);
    QCOMPARE(int(added->getIoIndex()), 1);
    QCOMPARE(int(added->getBaseAddress()), 512);
    QCOMPARE(int(MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_RGB, 1)->getIoIndex()), 3);

    QDmxModule &one = local.make<QDmxModule>(0x34000001, QVersionNumber(2));
    TIn r0 = ioRecord(0), r1 = ioRecord(1);
    MyOifManagerTestAccess::createDmxIo(one, &r0);
    MyOifManagerTestAccess::createDmxIo(one, &r1);
    QVERIFY(MyOifManagerTestAccess::removeIoAt(one, 0));
    TIn again = ioRecord(1); // a record naming an index already held
    QCOMPARE(int(MyOifManagerTestAccess::createDmxIo(one, &again)->getIoIndex()), 0);
    QVERIFY(!MyOifManagerTestAccess::removeIoAt(one, 5));
}

void TestLightingModules::dmxStatusKeyedByIoIndex()
{
    LocalObjects local;
    MyKyb02Module &m = local.make<MyKyb02Module>(0x4A000001, QVersionNumber(2));
    MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_CHANNEL, 1);
    MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_CHANNEL, 2);
    QDmxIo *third = MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_CHANNEL, 3);
    MyOifManagerTestAccess::removeIo(m, static_cast<QDmxIo *>(m.getIo(1)));
    // the output with IO index 2 now stands at list position 1
    QVERIFY(!m.updateStatus(update(25, 2, channels({{0, 77}}))).getValueList().isEmpty());
    QCOMPARE(third->getChannelValue(0), quint8(77));
    const MyStatusData snap = m.getStatusData(2);
    QCOMPARE(snap.getStatusType(), 25);
    QCOMPARE(snap.getValueList().at(1).first, 2);
    QCOMPARE(snap.getValueList().at(1).second.value<QList<MyDmxChannelData>>().first().value, quint8(77));
    QVERIFY(m.getStatusData(1).getValueList().isEmpty());
    QVERIFY(m.updateStatus(update(25, 2, channels({}))).getValueList().isEmpty());
    QVERIFY(m.updateStatus(update(25, 2, channels({{0, 77}}))).getValueList().isEmpty());

    QDmxModule &one = local.make<QDmxModule>(0x34000001, QVersionNumber(2));
    QVERIFY(one.getStatusData(0).getValueList().isEmpty());
    QCOMPARE(one.getIo(0), static_cast<QBaseIo *>(nullptr));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(MyOifManagerTestAccess::addDmxIo(one, QBaseIo::make<QDmxIo>(&one, quint8(i))), i);
    QDmxIo &extra = local.make<QDmxIo>(&one, 8);
    QCOMPARE(MyOifManagerTestAccess::addDmxIo(one, &extra), -1);
    QCOMPARE(one.getIoCountOfKind(29), 0);
    QCOMPARE(one.getIoTypeIndex(third), -1);
}

void TestLightingModules::kyb02AddItem()
{
    LocalModule<MyKyb02Module> mHeld(0x4A000001, QVersionNumber(2));
    MyKyb02Module &m = *mHeld;
    QVERIFY(!MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_OTHER, 1));
    QVERIFY(!MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_UNDEFINED, 1));
    QCOMPARE(m.getIoCount(), 0);
    for (int i = 0; i < 64; ++i)
        QVERIFY(MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_RGB, 1));
    QTest::ignoreMessage(QtDebugMsg, "max dmxio reached !!!");
    QVERIFY(!MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_RGB, 1));
    QTest::ignoreMessage(QtDebugMsg, "Qdmxio is null");
    QVERIFY(!MyOifManagerTestAccess::removeIo(m, nullptr));
}

void TestLightingModules::dmxMemoMask()
{
    LocalObjects local;
    MyKyb02Module &m = local.make<MyKyb02Module>(0x4A000001, QVersionNumber(2));
    QList<QDmxIo *> outs;
    for (int i = 0; i <= 40; ++i)
        outs.append(MyOifChanges::addDmxOutput(&m, MyOvEnum::DMX_IO_RGB, 1));
    QMemoObj memo(QMemoObj::MemoDmx);
    memo.addIo(outs.at(3));
    memo.addIo(outs.at(40));
    QCOMPARE(memo.getHardwareGroupMask(&m).toHex(), QByteArray("0000010000000008"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Io already  .* in hardwre group$"));
    memo.setIoInDmxGroup(outs.at(3));
    QCOMPARE(memo.getDmxGroups().value(&m), QList<int>({3, 40}));
    memo.removeIo(outs.at(3));
    memo.removeIo(outs.at(40));
    QCOMPARE(memo.getDmxGroupModules(), QList<QBaseModule *>{&m});
    QCOMPARE(memo.getHardwareGroupMask(&m), QByteArray(8, '\0'));

    // an index past the 64 bits of the mask is skipped, not shifted
    MyKyb02Module &wide = local.make<MyKyb02Module>(0x4A000002, QVersionNumber(2));
    TIn rec = ioRecord(70);
    MyOifManagerTestAccess::createIoFromRecord(wide, &rec);
    QMemoObj farMemo(QMemoObj::MemoDmx);
    farMemo.addIo(wide.getIo(0));
    LogCapture cap;
    QCOMPARE(farMemo.getHardwareGroupMask(&wide), QByteArray(8, '\0'));
    QVERIFY(cap.containsPart("has no bit in the group mask"));
}

void TestLightingModules::dmxMemoChecks()
{
    LocalObjects local;
    QDmxModule &one = local.make<QDmxModule>(0x34000001, QVersionNumber(2));
    MyKyb02Module &two = local.make<MyKyb02Module>(0x4A000001, QVersionNumber(2));
    QDmxIo *a = QBaseIo::make<QDmxIo>(&one, 0);
    MyOifManagerTestAccess::addDmxIo(one, a);
    QDmxIo *rgb = MyOifChanges::addDmxOutput(&two, MyOvEnum::DMX_IO_RGB, 1);
    QDmxIo *rgbwi = MyOifChanges::addDmxOutput(&two, MyOvEnum::DMX_IO_RGBWI, 10);
    QDmxIo *single = MyOifChanges::addDmxOutput(&two, MyOvEnum::DMX_IO_CHANNEL, 20);

    QMemoObj mixedModels(QMemoObj::MemoDmx);
    mixedModels.addIo(a);
    QVERIFY(mixedModels.validateKyb0XMemo());
    mixedModels.addIo(rgb);
    QVERIFY(!mixedModels.validateKyb0XMemo());
    QCOMPARE(mixedModels.getDmxLayoutKind(), 3);

    QMemoObj layouts(QMemoObj::MemoDmx);
    layouts.addIo(rgb);
    QCOMPARE(layouts.getDmxLayoutKind(), 2);
    layouts.addIo(rgbwi);
    QCOMPARE(layouts.getDmxLayoutKind(), 1);
    QMemoObj singleFirst(QMemoObj::MemoDmx);
    singleFirst.addIo(single);
    singleFirst.addIo(rgb);
    QCOMPARE(singleFirst.getDmxLayoutKind(), 0);
    QTest::ignoreMessage(QtWarningMsg, "mod type not handled 52");
    QVERIFY(layouts.getHardwareGroupMask(&one).isEmpty());
}

void TestLightingModules::freeHwGroup_data()
{
    QTest::addColumn<QList<quint64>>("masks");
    QTest::addColumn<int>("free");
    const quint64 low31 = (quint64(1) << 31) - 1;
    QTest::newRow("1-31 and 33") << QList<quint64>{low31, quint64(1) << 32} << 32;
    QTest::newRow("1-32") << QList<quint64>{(quint64(1) << 32) - 1} << 33;
    QTest::newRow("1-63") << QList<quint64>{(quint64(1) << 63) - 1} << 0;
    QTest::newRow("no device") << QList<quint64>{} << 1;
}

void TestLightingModules::freeHwGroup()
{
    QFETCH(QList<quint64>, masks);
    QFETCH(int, free);
    LocalModule<MyJoqew01Module> mHeld(0x5A000001, QVersionNumber(2));
    MyJoqew01Module &m = *mHeld;
    for (quint64 mask : masks)
        xwWithMask(m, mask);
    QCOMPARE(m.getFreeHwGroup(), free);
}

void TestLightingModules::lightBusAddIoRefusals()
{
    LocalObjects local;
    MyJoqew01Module &m = local.make<MyJoqew01Module>(0x5A000001, QVersionNumber(2));
    LogCapture cap;
    QVERIFY(!MyOifManagerTestAccess::addIo(m, nullptr));
    QVERIFY(cap.containsPart("null light-bus device refused"));
    MyXwIo *first = xwWithMask(m, 0);
    QVERIFY(MyOifManagerTestAccess::addIo(m, first));
    QCOMPARE(m.getIoCount(), 1);
    for (int i = 1; i < 64; ++i)
        xwWithMask(m, 0);
    MyXwIo &extra = local.make<MyXwIo>(&m, 64);
    QVERIFY(!MyOifManagerTestAccess::addIo(m, &extra));
    QVERIFY(cap.containsPart("light-bus device refused"));
    QCOMPARE(m.getIoCount(), 64);

    MyXwIoStatusType st;
    st.level = 40;
    const MyStatusData answer = m.updateStatus(update(42, 3, QVariant::fromValue(st)));
    QCOMPARE(answer.getValueList().size(), 1);
    const MyStatusData same = m.updateStatus(update(42, 3, QVariant::fromValue(st)));
    QCOMPARE(same.getStatusType(), 42);
    QCOMPARE(same.getAddress(), quint32(0x5A000001));
    QVERIFY(same.getValueList().isEmpty());
    QCOMPARE(m.getStatusData(2).getStatusType(), 42);
    QVERIFY(m.getStatusData(1).getValueList().isEmpty());
}

void TestLightingModules::lightBusMemoGroups()
{
    LocalObjects local;
    MyJoqew01Module &a = local.make<MyJoqew01Module>(0x5A000001, QVersionNumber(2));
    MyJoqew01Module &b = local.make<MyJoqew01Module>(0x5A000002, QVersionNumber(2));
    MyXwIo *a0 = xwWithMask(a, 0b1); // group 1 taken already
    MyXwIo *a1 = xwWithMask(a, 0);
    MyXwIo *b0 = xwWithMask(b, 0);
    QMemoObj memo(QMemoObj::MemoXw);
    memo.addIo(a1);
    memo.addIo(a0);
    memo.addIo(b0);
    QCOMPARE(memo.getHardwareGroups().value(&a).first, 2);
    QCOMPARE(a0->getGroupMask(), quint64(0b11));
    QCOMPARE(memo.getHardwareGroups().value(&b).first, 1);
    memo.removeIo(b0);
    QVERIFY(!memo.getHardwareGroups().contains(&b));
    QCOMPARE(b0->getGroupMask(), quint64(0));
    QCOMPARE(b.getFreeHwGroup(), 1);
}

void TestLightingModules::daliModule()
{
    LocalObjects local;
    QIntDaliModule &m = local.make<QIntDaliModule>(0x3F000001, QVersionNumber(2));
    QCOMPARE(m.getFirstFreeGroup(), 1);
    QDaliIo *a = daliOn(m);
    QDaliIo *b = daliOn(m);
    QDaliIo *c = daliOn(m);
    a->addToHwGroup(1);
    b->addToHwGroup(3);
    QCOMPARE(m.getFirstFreeGroup(), 2);
    a->setEanCode(42);
    a->setSerialNumber(7);
    QCOMPARE(m.findDaliIo(42, 7), a);
    QCOMPARE(m.findDaliIo(42, 8), static_cast<QDaliIo *>(nullptr));
    MyOifManagerTestAccess::setDaliIoList(m, {c, b, a});
    QCOMPARE(int(c->getIoIndex()), 0);
    QCOMPARE(m.getIoTypeIndex(a), 2);
    QCOMPARE(int(a->getIoIndex()), 2);

    MyOwoskefaIoStatus st;
    st.setValue(50);
    QCOMPARE(m.updateStatus(update(29, 0, QVariant::fromValue(st))).getValueList().size(), 1);
    const MyStatusData same = m.updateStatus(update(29, 0, QVariant::fromValue(st)));
    QVERIFY(same.getValueList().isEmpty());
    QCOMPARE(same.getAddress(), quint32(0x3F000001));
    QCOMPARE(m.getStatusData(0).getStatusType(), 29);

    for (int i = 3; i < 64; ++i)
        daliOn(m);
    QDaliIo &extra = local.make<QDaliIo>(&m, 64);
    QTest::ignoreMessage(QtWarningMsg, "Maximum allowed DALI slaves reached, abort");
    QVERIFY(!MyOifManagerTestAccess::addDaliIo(m, &extra));
}

void TestLightingModules::daliMemoGroupsAcrossInstallation()
{
    MyOifManager installation;
    auto *dali = QBaseModule::make<QIntDaliModule>(0x3F000001, QVersionNumber(2));
    auto *other = QBaseModule::make<QIntDaliModule>(0x3F000002, QVersionNumber(2));
    QList<QDaliIo *> outs;
    for (int i = 0; i < 17; ++i)
        outs.append(daliOn(*dali));
    QDaliIo *elsewhere = daliOn(*other);
    QList<QMemoObj *> memos;
    for (int i = 0; i < 17; ++i) {
        QMemoObj *memo = installation.addMemo(QMemoObj::MemoDali);
        memo->addIo(outs.at(i));
        if (i == 16)
            memo->setOptionFlags(QMemoObj::PriorAsHwGroup);
        memos.append(memo);
    }
    QMemoObj *split = installation.addMemo(QMemoObj::MemoDali);
    split->addIo(outs.at(0));
    split->addIo(elsewhere);
    LogCapture cap;
    installation.assignHardwareGroups();
    // the memo marked to come first got group 1, so the last in list order
    // found no group left
    QCOMPARE(memos.at(16)->getHardwareGroups().value(dali).first, 1);
    QVERIFY(memos.at(16)->isHwGroupAssigned());
    QCOMPARE(memos.at(0)->getHardwareGroups().value(dali).first, 2);
    QVERIFY(!memos.at(15)->isHwGroupAssigned());
    QVERIFY(cap.containsPart("No more group available in dali : "));
    QVERIFY(!split->isHwGroupAssigned());
    QVERIFY(split->getHardwareGroups().isEmpty());

    // a second run keeps every group where it is
    const auto before = memos.at(3)->getHardwareGroups();
    installation.assignHardwareGroups();
    QCOMPARE(memos.at(3)->getHardwareGroups(), before);

    // removing a member of an assigned memo gives its group back
    memos.at(3)->removeIo(outs.at(3));
    QCOMPARE(outs.at(3)->getHwGroups(), quint16(0));
    for (QMemoObj *memo : memos)
        memo->clearIo();
    split->clearIo();
    QBaseModule::discard(dali);
    QBaseModule::discard(other);
}

void TestLightingModules::memoRefusesNullIo()
{
    QMemoObj memo(QMemoObj::MemoXw);
    LogCapture cap;
    QVERIFY(!memo.addIo(nullptr));
    QCOMPARE(memo.getNumberOfIo(), 0);
    QVERIFY(cap.containsPart("a null IO cannot be a member"));
}

QTEST_GUILESS_MAIN(TestLightingModules)
#include "tst_lightingmodules.moc"
