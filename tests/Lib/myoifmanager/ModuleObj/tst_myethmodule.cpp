#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/myqol02module.h"
#include "ModuleObj/myqol03module.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qbaseparam.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

class TestMyEthModule : public QObject {
    Q_OBJECT
private slots:
    void legacyRecord_data();
    void legacyRecord();
    void currentRecordMergesSlots();
    void timeoutZeroClearsSessions();
    void writtenRecordRoundTrip();
    void setParamCopiesTheWholeRecord();
    void recordRefusals();
    void ios();
    void neverReachedOverNetwork();
};

namespace {

MyEthServiceItem item(qint32 type, qint32 protocol, quint16 port, const char *address)
{
    MyEthServiceItem i;
    i.setServiceType(type);
    i.setProtocol(protocol);
    i.setPort(port);
    i.setAddress(QHostAddress(QString::fromLatin1(address)));
    return i;
}

SData127 legacy(quint32 gateway)
{
    SData127 rec;
    QByteArray &b = rec.bytes();
    b[0] = 1;
    b[1] = 7;
    OvBytes::putLe16(b, 8, 15);
    OvBytes::putLe32(b, 16, QHostAddress(QStringLiteral("192.168.1.20")).toIPv4Address());
    b.replace(24, 4, "abcd");
    OvBytes::putLe16(b, 44, 17481);
    OvBytes::putLe32(b, 56, QHostAddress(QStringLiteral("192.168.1.2")).toIPv4Address());
    OvBytes::putLe32(b, 60, gateway);
    b[85] = 5;
    return rec;
}

} // namespace

void TestMyEthModule::legacyRecord_data()
{
    QTest::addColumn<quint32>("gateway");
    QTest::addColumn<int>("services");
    QTest::newRow("no gateway") << 0u << 2;
    QTest::newRow("gateway") << QHostAddress(QStringLiteral("192.168.1.1")).toIPv4Address() << 3;
}

void TestMyEthModule::legacyRecord()
{
    QFETCH(quint32, gateway);
    QFETCH(int, services);
    LocalModule<MyQol02Module> mHeld(1, QVersionNumber(1));
    MyQol02Module &m = *mHeld;
    SData127 rec = legacy(gateway);
    QVERIFY(m.setParamFromStruct(28, qintptr(&rec), 3, nullptr));
    const MyParamEth *p = m.getParam();
    QCOMPARE(p->getPassword(), QStringLiteral("abcd"));
    QCOMPARE(int(p->getSessionTimeout()), 15);
    QCOMPARE(p->getSessionOptions(), 5);
    QCOMPARE(p->getServiceItems().size(), services);
    QCOMPARE(p->getServiceItem(8), item(8, 17, 17481, "192.168.1.20"));
    QCOMPARE(p->getServiceItem(11), item(11, 17, 123, "192.168.1.2"));
    if (gateway)
        QCOMPARE(p->getServiceItem(12), item(12, 0, 0, "192.168.1.1"));
}

void TestMyEthModule::currentRecordMergesSlots()
{
    LocalModule<MyQol03Module> mHeld(1, QVersionNumber(1));
    MyQol03Module &m = *mHeld;
    SData127 rec;
    QByteArray &b = rec.bytes();
    b[1] = 7;
    b[4] = 10;
    b[18] = 17;
    b[22] = 8;
    OvBytes::putLe16(b, 26, 17481);
    b[19] = 99;          // slot 2: bad protocol, skipped
    b[23] = 11;
    LogCapture cap;
    QVERIFY(m.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    QVERIFY(cap.contains(QStringLiteral("Unhandled Protocol. Abort 99")));
    // slots 3 and 4 are zero: one entry of type 0
    QCOMPARE(m.getParam()->getServiceItems(),
             (QList<MyEthServiceItem>{item(8, 17, 17481, "0.0.0.0"), item(0, 0, 0, "0.0.0.0")}));
}

void TestMyEthModule::timeoutZeroClearsSessions()
{
    for (int version : {1, 3}) {
        LocalModule<MyQol02Module> mHeld(1, QVersionNumber(1));
        MyQol02Module &m = *mHeld;
        SData127 rec = legacy(0);
        if (version == 1) {
            rec.bytes().fill('\0');
            rec.bytes()[1] = 7;
            rec.bytes()[51] = 5;
        } else {
            OvBytes::putLe16(rec.bytes(), 8, 0);
        }
        QVERIFY(m.setParamFromStruct(28, qintptr(&rec), quint8(version), nullptr));
        QCOMPARE(m.getParam()->getSessionOptions(), 4);
    }
}

void TestMyEthModule::writtenRecordRoundTrip()
{
    LocalObjects local;
    MyQol02Module &m = local.make<MyQol02Module>(1, QVersionNumber(1));
    MyParamEth p;
    p.setPassword(QStringLiteral("abcdefghijkl"));
    p.setSessionTimeout(20);
    p.setServiceItem(item(11, 17, 123, "10.0.0.5"));
    m.setParam(p);
    SData127 rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    const QByteArray &b = rec.bytes();
    QCOMPARE(b.mid(6, 12), QByteArray("abcdefghijkl"));
    QCOMPARE(int(quint8(b[18])), 0x11);
    QCOMPARE(int(quint8(b[23])), 11);
    QCOMPARE(OvBytes::getLe16(b, 28), quint16(123));
    QCOMPARE(b.mid(38, 4), QByteArray("\x05\x00\x00\x0A", 4));
    QCOMPARE(int(quint8(b[50])), 17);
    QCOMPARE(b.mid(52), QByteArray(80, '\0'));

    MyQol02Module &back = local.make<MyQol02Module>(1, QVersionNumber(1));
    QVERIFY(back.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    QCOMPARE(back.getParam()->getPassword(), p.getPassword());
    QCOMPARE(back.getParam()->getServiceItems().mid(0, 2), p.getServiceItems());
}

void TestMyEthModule::setParamCopiesTheWholeRecord()
{
    // the module keeps what it is given; the record written from it holds the
    // first four services and the first 12 bytes of the password
    LocalObjects local;
    MyQol02Module &m = local.make<MyQol02Module>(1, QVersionNumber(1));
    MyParamEth five;
    for (int type = 0; type < 4; ++type)
        five.setServiceItem(item(type, 6, 1, "10.0.0.1"));
    five.setPassword(QStringLiteral("thirteen-char"));
    five.setSessionTimeout(7);
    QCOMPARE(five.getServiceItems().size(), 5);
    m.setParam(five);
    QCOMPARE(m.getParam()->getServiceItems(), five.getServiceItems());
    QCOMPARE(m.getParam()->getPassword(), QStringLiteral("thirteen-char"));
    QCOMPARE(int(m.getParam()->getSessionTimeout()), 7);
    SData127 rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    QCOMPARE(rec.bytes().mid(6, 12), QByteArray("thirteen-cha"));
    MyQol02Module &back = local.make<MyQol02Module>(1, QVersionNumber(1));
    QVERIFY(back.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    QCOMPARE(back.getParam()->getServiceItems(), five.getServiceItems().mid(0, 4));
}

void TestMyEthModule::recordRefusals()
{
    LocalModule<MyQol02Module> mHeld(1, QVersionNumber(1));
    MyQol02Module &m = *mHeld;
    SData127 rec;
    LogCapture cap;
    QVERIFY(!m.setParamFromStruct(13, qintptr(&rec), 1, nullptr));
    QVERIFY(m.setParamFromStruct(28, qintptr(&rec), 0, nullptr));
    QVERIFY(!m.setParamFromStruct(28, 0, 1, nullptr));
    QVERIFY(!m.setParamFromStruct(28, qintptr(&rec), 3, nullptr));
    QCOMPARE(cap.messages(), (QStringList{"WARNING Can't test version of param table", "Unable to get ETH param (Qt version)",
                                          "Unable to get ETH param : ParamType != PARAM_MOD_ETH"}));
    QVERIFY(m.setParamOv2Offset(4));
}

void TestMyEthModule::ios()
{
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, (43u << 24) | 9);
    LocalObjects local;
    MyQol02Module &two = local.make<MyQol02Module>(&rec, nullptr);
    QCOMPARE(two.getIoCount(), 1);
    QVERIFY(two.getIoOfKind(QBaseIoDefs::TypeTextInputIo, 0));
    QVERIFY(!two.getIoOfKind(0, 0));
    QVERIFY(!two.getIo(1));
    QCOMPARE(two.getIoTypeIndex(two.getIo(0)), 0);
    QCOMPARE(two.getIo(0)->getName(), QStringLiteral("OQOL02 In"));

    MyQol03Module &three = local.make<MyQol03Module>(9, QVersionNumber(1));
    QCOMPARE(three.getSerial(), (44u << 24) | 9);
    QVERIFY(three.getIoOfKind(0, 0));
    QCOMPARE(three.getIoOfKind(QBaseIoDefs::TypeSingleInputIo, 0), three.getIo(0));
    QVERIFY(three.getIo(0)->isHiddenInHouseLayout());
    QCOMPARE(three.getIoTypeIndex(three.getIo(0)), -1);
}

void TestMyEthModule::neverReachedOverNetwork()
{
    LocalModule<MyQol03Module> mHeld(9, QVersionNumber(1));
    MyQol03Module &m = *mHeld;
    QVERIFY(!m.isIpModule());
    QVERIFY(m.getDestFileList(true, {MyBaseIpModule::FileDudEva, MyBaseIpModule::FileOsUpdate}).isEmpty());
    QVERIFY(!m.getEthCfg().getDhcp());
    QVERIFY(!m.isUpdatable());
}

QTEST_GUILESS_MAIN(TestMyEthModule)
#include "tst_myethmodule.moc"
