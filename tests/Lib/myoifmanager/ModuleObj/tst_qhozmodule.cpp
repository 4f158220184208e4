/*
 * Checks the two door station models, QHoz01Module and QHoz02Module, whose IO lists and status
 * keys differ, along with the display IO that holds three text labels. Parameters make a round
 * trip: a module or display fills a byte record, under table 28 or 50, and a second object reads
 * it back, so a value found there can only have come through the record. Refused input is checked
 * by return value and, where a line is expected, by the captured log.
 */
#include <QtTest>

#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qhozdisplayio.h"
#include "IoObj/qinputio.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/tmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparamhoz.h"
#include "Tools/myovenum.h"
#include "logcapture.h"

class TestQHozModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstModelIos();
    void secondModelIos();
    void fileList();
    void statusByModel();
    void statusData();
    void subVersionAndRecord();
    void displayRecord();
    void displayRepairsRecord();
};

namespace {
// a record of table 50
OV2_DECLARE_RECORD(SParam256, 260)

constexpr quint32 kHoz01 = (58u << 24) | 123;
// Both serials carry the model code in the top byte and the module number in the lower 24 bits.
// The number is 123 in both, so only the code tells the two modules apart.
constexpr quint32 kHoz02 = (62u << 24) | 123;

// Leaves the status type as MyStatusData starts it; the tests below count on that being kind 0.
MyStatusData status(quint32 address, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setAddress(address);
    s.setValueList(values);
    return s;
}
} // namespace

// Qt Test calls this once before the first test. The door station statuses travel inside a
// QVariant, so their types are registered up front.
void TestQHozModule::initTestCase() { MyOvEnum::registerMetaTypes(); }

void TestQHozModule::firstModelIos()
{
    LocalModule<QHoz01Module> mHeld(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    QHoz01Module &m = *mHeld;
    QCOMPARE(m.getIoCount(), 5);
    // getIo takes a position in the list, while getIoIndex is the number of the IO on the module,
    // and these numbers have gaps. Position 1, the door lock, has index 2, and position 4 has
    // index 6.
    QList<int> indexes;
    for (int i = 0; i < m.getIoCount(); ++i)
        indexes << m.getIo(i)->getIoIndex();
    QCOMPARE(indexes, (QList<int>{0, 2, 3, 4, 6}));
    QCOMPARE(m.getIo(0)->getName(), QStringLiteral("Input OHOZ01"));
    QCOMPARE(m.getIo(1)->getName(), QStringLiteral("Door lock OHOZ01"));
    // The number in the camera name is the lower part of the serial, in decimal.
    QCOMPARE(m.getCamIo()->getCameraObj()->getName(), QStringLiteral("OHOZ01 Cam #123"));
    QCOMPARE(m.getIoOfKind(14, 0), m.getCamIo());
    QVERIFY(!m.getIoOfKind(14, 1));
    // The first model gives null here although its IO 0 is named an input; the second model does
    // hand out inputs this way.
    QVERIFY(!m.getInputIo(0));
    QVERIFY(!m.isIpModule());
}

void TestQHozModule::secondModelIos()
{
    LocalObjects local;
    QHoz02Module &m = local.make<QHoz02Module>(kHoz02, QVersionNumber(1), QVersionNumber(2, 0));
    QHoz01Module &other = local.make<QHoz01Module>(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    QCOMPARE(m.getIoCount(), 7);
    // Position 6 has index 11, so position and index drift further apart on this model.
    QCOMPARE(int(m.getIo(6)->getIoIndex()), 11);
    QCOMPARE(m.getIo(6)->getName(), QStringLiteral("Door lock-2 OHOZ02"));
    // Counting per kind starts at 0: number 1 of kind 2 is the IO at position 1, and number 2 is
    // already past the end.
    QCOMPARE(m.getIoOfKind(2, 1), m.getIo(1));
    QVERIFY(!m.getIoOfKind(2, 2));
    QCOMPARE(m.getInputIo(1), m.getIo(1));
    // The two door locks sit at positions 2 and 6, and getIoTypeIndex numbers them 0 and 1 among
    // their own kind.
    QCOMPARE(m.getIoTypeIndex(m.getIo(6)), 1);
    QCOMPARE(m.getIoTypeIndex(m.getIo(2)), 0);
    QCOMPARE(m.getIoTypeIndex(other.getIo(0)), -1);
}

void TestQHozModule::fileList()
{
    LocalModule<QHoz01Module> mHeld(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    QHoz01Module &m = *mHeld;
    // The first argument chooses the host: false builds a name from the lower-case reference and
    // the module number, true takes the module's IP address. Each file maps to a pair of target
    // URL and file name.
    auto files = m.getDestFileList(false, {MyBaseIpModule::FileOsUpdate, MyBaseIpModule::FileDudEva});
    QCOMPARE(files.size(), 2);
    // the module number in decimal, as the installation reads it back
    QCOMPARE(files.value(MyBaseIpModule::FileOsUpdate),
             qMakePair(QStringLiteral("ftp://anonymous@ohoz01-123.local"), QStringLiteral("OHOZ01.tar.bz2")));
    QCOMPARE(files.value(MyBaseIpModule::FileDudEva).second, QStringLiteral("dudeva.oif"));
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.30")));
    // The address has to be set before a list by IP is asked for, since the host part comes from
    // it.
    m.setAddressEntry(entry);
    files = m.getDestFileList(true, {MyBaseIpModule::FileDudevaMd5});
    QCOMPARE(files.value(MyBaseIpModule::FileDudevaMd5).first, QStringLiteral("ftp://anonymous@192.168.1.30"));
}

void TestQHozModule::statusByModel()
{
    LocalObjects local;
    QHoz01Module &one = local.make<QHoz01Module>(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    QHoz02Module &two = local.make<QHoz02Module>(kHoz02, QVersionNumber(1), QVersionNumber(2, 0));
    const QVariant calling = QVariant::fromValue(MyOvEnum::DoorStationStatuses(MyOvEnum::DoorStationStatus(2)));
    // key 2 of kind 0 is the camera on the first model, the door lock on the second
    QCOMPARE(one.updateStatus(status(kHoz01, {MyStatusData::Entry(2, calling)})).getValueList().size(), 1);
    QCOMPARE(one.getCamIo()->getStatus(), 2);
    // Same key and value as for the first model, but here key 2 is a door lock, which takes no
    // door station status, so nothing comes back.
    QVERIFY(two.updateStatus(status(kHoz02, {MyStatusData::Entry(2, calling)})).getValueList().isEmpty());

    // Marks the module as away first, so the check below can see the mark go.
    one.setAway(true);
    LogCapture cap;
    // The message carries the address of the other module. The values are refused and logged, and
    // the answer repeats the address it was sent with, yet the away mark is cleared all the same.
    const MyStatusData answer = one.updateStatus(status(kHoz02, {MyStatusData::Entry(0, calling)}));
    QCOMPARE(answer.getAddress(), kHoz02);
    QVERIFY(answer.getValueList().isEmpty());
    QVERIFY(!one.isAway());
    QVERIFY(cap.contains(QStringLiteral("Wrong absolute address, abort")));
}

void TestQHozModule::statusData()
{
    LocalModule<QHoz02Module> mHeld(kHoz02, QVersionNumber(1), QVersionNumber(2, 0));
    QHoz02Module &m = *mHeld;
    auto keys = [&m](quint32 kind) {
        QList<int> k;
        // The snapshot gets a name so that it outlives the loop. A range-for directly over the
        // list of a temporary would let the snapshot go before the first pass.
        const MyStatusData data = m.getStatusData(kind);
        for (const MyStatusData::Entry &e : data.getValueList())
            k << e.first;
        return k;
    };
    // The same IO can have a different key under each kind, and a kind without entries gives an
    // empty list. Key 2, the door lock, is not part of the kind 0 snapshot.
    QCOMPARE(keys(0), (QList<int>{0, 1, 3}));
    QCOMPARE(keys(1), (QList<int>{0, 1}));
    QCOMPARE(keys(17), QList<int>{3});
    QVERIFY(keys(2).isEmpty());
}

void TestQHozModule::subVersionAndRecord()
{
    TModule rec;
    LocalObjects local;
    QHoz01Module &m = local.make<QHoz01Module>(&rec, nullptr);
    QCOMPARE(m.getDefaultVersion(), QVersionNumber(0, 0, 0));
    // A null version is not equal to 0.0.0 in Qt, so the unchanged 0.0.0 shows that the call was
    // ignored and did not overwrite the value.
    m.setSubVersion(QVersionNumber());
    QCOMPARE(m.getDefaultVersion(), QVersionNumber(0, 0, 0));
    m.setSubVersion(QVersionNumber(3, 1));
    QCOMPARE(m.getDefaultVersion(), QVersionNumber(3, 1));

    // DHCP is switched off before the fixed address is set. That address must then reach the
    // camera URL and the Ethernet configuration as well as the record.
    m.getParamHoz()->setDhcp(false);
    m.setIpAddress(QHostAddress(QStringLiteral("192.168.1.31")));
    QCOMPARE(m.getCamIo()->getCameraObj()->getUrl().host(), QStringLiteral("192.168.1.31"));
    QCOMPARE(m.getEthCfg().getAddressEntry().ip(), QHostAddress(QStringLiteral("192.168.1.31")));
    SData127 written;
    QVERIFY(m.fillOv2Table(&written, nullptr));
    QHoz01Module &back = local.make<QHoz01Module>(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    LogCapture cap;
    // Table version 0 is refused here with a warning, and a wrong table number is refused without
    // a line. The log therefore holds exactly one message after both calls.
    QVERIFY(!back.setParamFromStruct(28, qintptr(&written), 0, nullptr));
    QVERIFY(!back.setParamFromStruct(13, qintptr(&written), 1, nullptr));
    QCOMPARE(cap.messages(), QStringList{"WARNING Can't test version of param table"});
    QVERIFY(back.setParamFromStruct(28, qintptr(&written), 1, nullptr));
    QCOMPARE(back.getParamHoz()->getAddress(), QHostAddress(QStringLiteral("192.168.1.31")));
    QVERIFY(back.setParamOv2Offset(7));
}

void TestQHozModule::displayRecord()
{
    LocalObjects local;
    QHoz01Module &m = local.make<QHoz01Module>(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    QHozDisplayIo *display = m.getDisplayIo();
    SParam256 rec;
    QVERIFY(display->ov2_getParamTable(50, qintptr(&rec), nullptr));
    const QByteArray &b = rec.bytes();
    QCOMPARE(b.left(2), QByteArray("\x01\x01", 2));
    // Each label takes 72 bytes: they start at 4, 4 + 72 = 76 and 76 + 72 = 148, and 148 + 72 =
    // 220 holds the label count. The lengths are passed explicitly so that the zero bytes take
    // part in the comparison.
    QCOMPARE(b.mid(4, 8), QByteArray("Welcome\0", 8));
    QCOMPARE(b.mid(76, 8), QByteArray("ORVANTA\0", 8));
    QCOMPARE(int(b.at(148)), 0);
    QCOMPARE(b.mid(220, 4), QByteArray("\x02\x00\x00\x00", 4));

    // 80 characters do not fit a field of 72 bytes. The text comes back cut to 71, which leaves
    // room for the closing zero.
    display->setLabelText(2, QString(80, QLatin1Char('x')));
    display->setTextAlignment(1, QHozDisplayIo::ALIGN_RIGHT);
    display->setLabelCount(3);
    QVERIFY(display->ov2_getParamTable(50, qintptr(&rec), nullptr));
    QHozDisplayIo &back = local.make<QHozDisplayIo>(&m, 6);
    QVERIFY(back.ov2_setParamFromStruct(50, qintptr(&rec), nullptr));
    QCOMPARE(back.getLabelText(2), QString(71, QLatin1Char('x')));
    QCOMPARE(back.getAlignment(1), QHozDisplayIo::ALIGN_RIGHT);
    QCOMPARE(int(back.getLabelCount()), 3);
    LogCapture cap;
    QVERIFY(!display->ov2_getParamTable(28, qintptr(&rec), nullptr));
    // Labels run from 0 to 2. Reading number 3 gives an empty text and writing number -1 changes
    // nothing, with the same line logged for either.
    QCOMPARE(back.getLabelText(3), QString());
    back.setLabelText(-1, QStringLiteral("lost"));
    QCOMPARE(cap.messages(), (QStringList{"Error param 256 not found", "Error: offset out of range",
                                          "Error: offset out of range"}));
}

void TestQHozModule::displayRepairsRecord()
{
    LocalObjects local;
    QHoz01Module &m = local.make<QHoz01Module>(kHoz01, QVersionNumber(1), QVersionNumber(2, 0));
    // A label count has to be 1 to 3; 0 and 4 are the nearest values on either side. Byte 222 is
    // the alignment of label 1, and 5 is no alignment.
    for (int count : {0, 4}) {
        SParam256 rec;
        rec.bytes()[220] = char(count);
        rec.bytes()[222] = 5;
        LocalIo<QHozDisplayIo> ioHeld(&m, 6);
        QHozDisplayIo &io = *ioHeld;
        LogCapture cap;
        // Bad values do not make the read fail: it answers true, logs each repair, and sets the
        // count to 1 and the alignment to center.
        QVERIFY(io.ov2_setParamFromStruct(50, qintptr(&rec), nullptr));
        QCOMPARE(int(io.getLabelCount()), 1);
        QVERIFY(cap.containsPart(QStringLiteral("error in label count")));
        QVERIFY(cap.contains(QStringLiteral("Error in text alignement for OhozLabel -> reset to center")));
        QCOMPARE(io.getAlignment(1), QHozDisplayIo::ALIGN_CENTER);
    }
    QHozDisplayIo &io = local.make<QHozDisplayIo>(&m, 6);
    // A null record has nothing to repair, so this read does fail.
    QVERIFY(!io.ov2_setParamFromStruct(50, 0, nullptr));
}

QTEST_GUILESS_MAIN(TestQHozModule)
#include "tst_qhozmodule.moc"
