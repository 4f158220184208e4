#include <QtTest>

#include "IoObj/mypowersupplyio.h"
#include "IoObj/myrgbwio.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdimio.h"
#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/myoyuk0xmodule.h"
#include "ModuleObj/myxw01module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdimmodule.h"
#include "ModuleObj/tmodule.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {

MyStatusData update(int kind, int key, const QVariant &value, quint32 address = 0)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(address);
    s.appendValue(key, value);
    return s;
}

MyRgbwUpdateType rgbw(quint8 r, quint8 g, quint8 b, quint8 w, qint32 flags = 0, quint8 extra = 0)
{
    MyRgbwUpdateType u;
    u.red = r;
    u.green = g;
    u.blue = b;
    u.white = w;
    u.flags = flags;
    u.extra = extra;
    return u;
}

QByteArray condition(int channel, int threshold)
{
    return QByteArray::fromHex("00") + char(channel) + char(0) + char(threshold);
}

int g_liveDimmers = 0;

class CountedDimIo : public QDimIo
{
public:
    CountedDimIo(QBaseModule *m, quint8 i) : QDimIo(m, i) { ++g_liveDimmers; }

protected:
    ~CountedDimIo() override { --g_liveDimmers; }
};

} // namespace

class TestColourModules : public QObject
{
    Q_OBJECT
private slots:
    void rgbwRecordAndText();
    void rgbwStatusChanges();
    void rgbwConditions_data();
    void rgbwConditions();
    void rgbwUpdateStream();
    void ovezkSecondRecordKeepsFourOutputs();
    void ovezkStatus();
    void ovezkInlineByte();
    void ovezkFreesBothModes();
    void ovezkIoAccessFollowsTheMode();
    void xwIoRecordAndGroups();
    void oyukModule();
    void xw01Module();
    void dynamicIoKinds_data();
    void dynamicIoKinds();
};

void TestColourModules::rgbwRecordAndText()
{
    LocalIo<MyRgbwIo> ioHeld(nullptr, 0);
    MyRgbwIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 46);
    SParamLedColor rec;
    QVERIFY(io.ov2_getParamTable(6, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(rec.bytes().toHex(), QByteArray("010000000064010000000000"));
    QVERIFY(!io.ov2_getParamTable(5, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(io.getStatusText(), QString("R: - G: - B: - W: -"));
    QTest::ignoreMessage(QtDebugMsg, "RGBW was not yet updated");
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelOn, condition(0, 0)), MyCondition::CondUnknown);
    QCOMPARE(MyRgbwIo::getColorName(4), QString("Not hanlded"));
}

void TestColourModules::rgbwStatusChanges()
{
    LocalIo<MyRgbwIo> ioHeld(nullptr, 0);
    MyRgbwIo &io = *ioHeld;
    QVERIFY(io.setStatus(rgbw(0, 0, 0, 0)));
    QVERIFY(!io.setStatus(rgbw(0, 0, 0, 0)));
    QVERIFY(!io.setStatus(rgbw(0, 0, 0, 0, 0, 9)));
    QCOMPARE(int(io.getReportExtra()), 9);
    QVERIFY(io.setStatus(rgbw(0, 0, 0, 0, 0x02, 9)));
    QVERIFY(io.setStatus(rgbw(10, 0, 200, 0, 0x02)));
    QCOMPARE(io.getStatusText(), QString("R: 10 G: 0 B: 200 W: 0"));
    QVERIFY(io.isStatusOn());
    io.resetStatus();
    QCOMPARE(io.getStatusText(), QString("R: - G: - B: - W: -"));
}

void TestColourModules::rgbwConditions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::newRow("blue higher than 150") << 35 << condition(2, 150) << 1;
    QTest::newRow("channel 7 tests red") << 35 << condition(7, 150) << 0;
    QTest::newRow("red equal to 10") << 34 << condition(0, 10) << 1;
    QTest::newRow("white off") << 33 << condition(3, 0) << 1;
    QTest::newRow("three bytes") << 35 << QByteArray(3, '\0') << 2;
    QTest::newRow("other action") << 1 << condition(0, 0) << 2;
}

void TestColourModules::rgbwConditions()
{
    QFETCH(int, action);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    LocalIo<MyRgbwIo> ioHeld(nullptr, 0);
    MyRgbwIo &io = *ioHeld;
    io.setStatus(rgbw(10, 0, 200, 0));
    LogCapture cap;
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), data)), result);
    if (data.size() < 4)
        QVERIFY(cap.contains("Incomplete condition data for RGBW"));
}

void TestColourModules::rgbwUpdateStream()
{
    MyRgbwUpdateType v1 = rgbw(0, 0, 0, 0, 0x7F);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << qint8(1) << qint8(2) << qint8(3) << qint8(4);
    }
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> v1;
    QCOMPARE(r.status(), QDataStream::Ok);
    QCOMPARE(int(v1.blue), 3);
    QCOMPARE(v1.flags, 0x7F);

    QByteArray out;
    {
        QDataStream s(&out, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << rgbw(1, 2, 3, 4, 6, 8);
    }
    QCOMPARE(out.toHex(), QByteArray("000000020102030400000006"));
}

void TestColourModules::ovezkSecondRecordKeepsFourOutputs()
{
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, 0x5C000001);
    LocalObjects local;
    MyOvezk01Module &m = local.make<MyOvezk01Module>(&rec, nullptr);
    QCOMPARE(m.getIoCount(), 0);
    const QByteArray mode("\xA1\x00", 2);
    QVERIFY(m.setParamFromStruct(0, reinterpret_cast<qintptr>(&mode), 0, nullptr));
    QVERIFY(m.setParamFromStruct(0, reinterpret_cast<qintptr>(&mode), 0, nullptr));
    QCOMPARE(m.getIoCount(), 4);
    QCOMPARE(m.getIo(3)->getName(), QString("Output OVEZK01"));

    const QByteArray bad("\x00\x00", 2);
    LogCapture cap;
    MyOvezk01Module &fresh = local.make<MyOvezk01Module>(&rec, nullptr);
    QVERIFY(fresh.setParamFromStruct(0, reinterpret_cast<qintptr>(&bad), 0, nullptr));
    QVERIFY(cap.containsPart("Unhandled mode"));
    QVERIFY(cap.containsPart("already in this mode "));
    QCOMPARE(fresh.getCurrentMode(), MyOvezk01Module::Classic4Channel);
    QCOMPARE(fresh.getIoCount(), 4);
}

void TestColourModules::ovezkStatus()
{
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, 0x5C000001);
    LocalObjects local;
    MyOvezk01Module &m = local.make<MyOvezk01Module>(&rec, nullptr);
    const QByteArray mode("\xA1\x00", 2);
    m.setParamFromStruct(0, reinterpret_cast<qintptr>(&mode), 0, nullptr);
    QVERIFY(m.updateStatus(update(3, 4, QVariant(5))).getValueList().isEmpty());
    QVERIFY(static_cast<QDimIo *>(m.getIo(0))->getMaskStatus());
    QVERIFY(!static_cast<QDimIo *>(m.getIo(1))->getMaskStatus());
    QVERIFY(static_cast<QDimIo *>(m.getIo(2))->getMaskStatus());
    QCOMPARE(m.updateStatus(update(3, 1, QVariant(128))).getValueList().size(), 1);
    QCOMPARE(int(static_cast<QDimIo *>(m.getIo(1))->getDimValue()), 128);
    QTest::ignoreMessage(QtDebugMsg, "status must be a char bool");
    m.updateStatus(update(3, 0, QVariant(true)));
    const MyStatusData snap = m.getStatusData(2);
    QCOMPARE(snap.getStatusType(), 3);
    QCOMPARE(snap.getValueList().size(), 5);
    QCOMPARE(snap.getValueList().last(), MyStatusData::Entry(4, QVariant(5)));
    QVERIFY(m.getStatusData(1).getValueList().isEmpty());
    QCOMPARE(m.getIoCountOfKind(7), 0);

    MyOvezk01Module &colour = local.make<MyOvezk01Module>(0x5C000002, QVersionNumber(2));
    QCOMPARE(colour.getOutputCount(), 1);
    QVERIFY(colour.updateStatus(update(3, 0, QVariant(1))).getValueList().isEmpty());
    QCOMPARE(colour.updateStatus(update(46, 0, QVariant::fromValue(rgbw(1, 2, 3, 4)))).getValueList().size(), 1);
    QCOMPARE(colour.getStatusData(0).getStatusType(), 46);
}

void TestColourModules::ovezkInlineByte()
{
    LocalObjects local;
    MyOvezk01Module &m = local.make<MyOvezk01Module>(0x5C000001, QVersionNumber(2));
    quint8 inlineBytes[2] = {0, 0};
    QVERIFY(m.fillOv2Table(inlineBytes, nullptr));
    QCOMPARE(int(inlineBytes[0]), 163);
    QVERIFY(!m.fillOv2Table(static_cast<quint8 *>(nullptr), nullptr));

    m.setFollowFirstOutput(true);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        m.serializeParam(s);
    }
    MyOvezk01Module &back = local.make<MyOvezk01Module>(0x5C000002, QVersionNumber(2));
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(back.isFollowFirstOutput());
}

void TestColourModules::ovezkFreesBothModes()
{
    {
        LocalModule<MyOvezk01Module> mHeld(0x5C000001, QVersionNumber(2)); // starts in RGBW mode
        MyOvezk01Module &m = *mHeld;
        MyOifManagerTestAccess::setCurrentMode(m, MyOvezk01Module::Classic4Channel);
        QList<QBaseIo *> dimmers;
        for (int i = 0; i < 4; ++i)
            dimmers.append(QBaseIo::make<CountedDimIo>(&m, quint8(i)));
        MyOifManagerTestAccess::setIoList(m, dimmers);
        QCOMPARE(m.getIoCount(), 4);
        MyOifManagerTestAccess::setCurrentMode(m, MyOvezk01Module::RgbwMode); // the dimmers stay with the module
        QCOMPARE(m.getIoCount(), 1);
    }
    QCOMPARE(g_liveDimmers, 0);
}

// IO access answers from the current mode's IOs after each switch, as the
// mode's list does.
void TestColourModules::ovezkIoAccessFollowsTheMode()
{
    LocalModule<MyOvezk01Module> mHeld(0x5C000001, QVersionNumber(2)); // starts in RGBW mode
    MyOvezk01Module &m = *mHeld;
    auto accessMatchesList = [&m]() {
        const QList<QBaseIo *> list = m.getIoList();
        if (m.getIoCount() != list.size() || m.getIo(list.size()) || m.getIo(-1))
            return false;
        for (int i = 0; i < list.size(); ++i) {
            if (m.getIo(i) != list.at(i))
                return false;
        }
        return true;
    };
    QBaseIo *rgbw = m.getIo(0);
    QVERIFY(dynamic_cast<MyRgbwIo *>(rgbw));
    QVERIFY(accessMatchesList());

    MyOifManagerTestAccess::setCurrentMode(m, MyOvezk01Module::Classic4Channel);
    QCOMPARE(m.getIo(0), static_cast<QBaseIo *>(nullptr));
    QList<QBaseIo *> dimmers;
    for (int i = 0; i < 4; ++i)
        dimmers.append(QBaseIo::make<QDimIo>(&m, quint8(i)));
    MyOifManagerTestAccess::setIoList(m, dimmers);
    QCOMPARE(m.getIo(3), dimmers.at(3));
    QVERIFY(accessMatchesList());

    MyOifManagerTestAccess::setCurrentMode(m, MyOvezk01Module::RgbwMode);
    QCOMPARE(m.getIo(0), rgbw);
    QCOMPARE(m.getIo(1), static_cast<QBaseIo *>(nullptr));
    QVERIFY(accessMatchesList());
}

void TestColourModules::xwIoRecordAndGroups()
{
    LocalObjects local;
    MyXwIo &io = local.make<MyXwIo>(nullptr, 3);
    QCOMPARE(io.getName(), QString("OXW 3"));
    QVERIFY(io.addToHwGroup(64));
    QCOMPARE(io.getGroupMask(), quint64(1) << 63);
    QVERIFY(!io.addToHwGroup(65));
    io.setSerial(0x51000042);
    io.setVersion(QVersionNumber(3, 2, 7));
    QCOMPARE(io.getMaxCurrentList().size(), 3);
    SData32 rec;
    QVERIFY(io.ov2_getParamTable(21, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(rec.bytes().mid(4, 5).toHex(), QByteArray("5100004203"));
    QByteArray raw = rec.bytes();
    raw[13] = 2;
    raw[14] = 9;
    rec.setBytes(raw);
    MyXwIo &back = local.make<MyXwIo>(nullptr, 0);
    QVERIFY(back.ov2_setParamFromStruct(21, reinterpret_cast<qintptr>(&rec), nullptr));
    QVERIFY(back.isAway());
    QCOMPARE(int(back.getMaxCurrent()), 0);
    QCOMPARE(back.getVersion(), QVersionNumber(3));

    MyXwIoStatusType st;
    st.level = 40;
    st.statusByte = 1;
    QVERIFY(back.setStatus(QVariant::fromValue(st)));
    QVERIFY(!back.setStatus(QVariant::fromValue(st)));
    st.statusByte = 2;
    QVERIFY(back.setStatus(QVariant::fromValue(st)));
    QTest::ignoreMessage(QtWarningMsg, "Action 7 not handled for MyXwIo");
    QCOMPARE(back.isStatusMatches(MyCondition::CondTempHigher, 1), MyCondition::CondUnknown);
}

void TestColourModules::oyukModule()
{
    LocalObjects local;
    MyOyuk0xModule &m = local.make<MyOyuk0xModule>(0x5E000001, QVersionNumber(2));
    QCOMPARE(int(m.getModuleType()), 94);
    QCOMPARE(m.getIoCount(), 1);
    QCOMPARE(m.getIoOfKind(51, 1), static_cast<QBaseIo *>(nullptr));
    MyOyuk0xModule &odd = local.make<MyOyuk0xModule>(0x60000001, QVersionNumber(2));
    QCOMPARE(int(odd.getModuleType()), 255);

    MyPowerSupplyIoStatus st;
    st.updateType = MyPowerSupplyIoStatus::UpdateAll;
    st.load = 45;
    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData wrong = m.updateStatus(update(51, 0, QVariant::fromValue(st), 0x5E000009));
    QCOMPARE(wrong.getAddress(), quint32(0x5E000009));
    QVERIFY(wrong.getValueList().isEmpty());
    QCOMPARE(m.updateStatus(update(51, 0, QVariant::fromValue(st), 0x5E000001)).getValueList().size(), 1);
    for (quint32 kind : {0u, 98u}) {
        const MyStatusData snap = m.getStatusData(kind);
        QCOMPARE(snap.getValueList().size(), 1);
        const auto value = snap.getValueList().first().second.value<MyPowerSupplyIoStatus>();
        QCOMPARE(int(value.updateType), 2);
        QCOMPARE(value.load, quint8(45));
    }
    QVERIFY(m.getStatusData(1).getValueList().isEmpty());
}

void TestColourModules::xw01Module()
{
    LocalModule<MyXw01Module> mHeld(0x51000001, QVersionNumber(2));
    MyXw01Module &m = *mHeld;
    QCOMPARE(m.getIo(1), static_cast<QBaseIo *>(nullptr));
    QCOMPARE(m.getIoCountOfKind(3), 1);
    QCOMPARE(m.updateStatus(update(3, 0, QVariant(128))).getValueList().size(), 1);
    QVERIFY(m.updateStatus(update(3, 0, QVariant(128))).getValueList().isEmpty());
    m.updateStatus(update(3, 0, QVariant(300)));
    QCOMPARE(int(static_cast<QDimIo *>(m.getIo(0))->getDimValue()), 44);
    QTest::ignoreMessage(QtDebugMsg, "status must be a char uint");
    m.updateStatus(update(3, 0, QVariant(128u)));
    const MyStatusData snap = m.getStatusData(2);
    QCOMPARE(snap.getStatusType(), 0);
    QCOMPARE(snap.getValueList().first().second, QVariant(44));
    QVERIFY(m.getStatusData(1).getValueList().isEmpty());
}

void TestColourModules::dynamicIoKinds_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {9, 18, 19, 42, 46})
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

void TestColourModules::dynamicIoKinds()
{
    QFETCH(int, kind);
    LocalModule<QDimModule> moduleHeld(0x09000001, QVersionNumber(2));
    QDimModule &module = *moduleHeld;
    QBaseIo *io = MyOifManagerTestAccess::createDynamicIo(module, quint32(kind), 3); // the module owns it
    QVERIFY(io);
    QVERIFY(module.isDynamicIo(io));
    QCOMPARE(int(io->getTypeIo()), kind);
    QCOMPARE(int(io->getIoIndex()), 3);
}

QTEST_GUILESS_MAIN(TestColourModules)
#include "tst_colourmodules.moc"
