#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qcamio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "ModuleObj/tmodule.h"
#include "Tools/myovenum.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "IoObj/qcameraobj.h"
#include "logcapture.h"
#include "status/mystatusdata.h"
#include "ovstream.h"
#include "oiftestaccess.h"

class TestMyDoorBirdModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void iosFollowTheItem_data();
    void iosFollowTheItem();
    void cameraName();
    void tooManyIosAreCapped();
    void nullArgumentsGiveInvalidModule();
    void statusEchoesOnlyChanges();
    void statusDataRoundTrip();
    void itemInTheStreamedStatusMovesTheCamera();
    void paramStreamVersions();
};

namespace {

constexpr quint32 kSerial = (245u << 24) | 8;

QSharedPointer<MyDoorBirdItem> item(int buttons, int relays, const QString &mac = QString())
{
    QSharedPointer<MyDoorBirdItem> bird(new MyDoorBirdItem);
    MyDoorStationItem::ButtonHash hash;
    for (int i = 0; i < buttons; ++i)
        hash.insert(QStringLiteral("b%1").arg(i), qint16(i));
    bird->setButtons(hash);
    QStringList relayNames;
    for (int i = 0; i < relays; ++i)
        relayNames << QStringLiteral("r%1").arg(i);
    bird->setRelays(relayNames);
    bird->setMac(mac);
    bird->setHost(QStringLiteral("127.0.0.1"));
    return bird;
}

} // namespace

void TestMyDoorBirdModule::initTestCase()
{
    MyDoorBirdItem::registerMetaTypes();
    MyOvEnum::registerMetaTypes();
}

void TestMyDoorBirdModule::iosFollowTheItem_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("relays");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << 0 << 0 << QStringList{"DoorBird motion detector", "DoorBird unlock door 1", "DoorBird camera"};
    QTest::newRow("2 buttons 1 relay")
        << 2 << 1
        << QStringList{"DoorBird input 1", "DoorBird input 2", "DoorBird relay 1", "DoorBird motion detector",
                       "DoorBird unlock door 1", "DoorBird camera"};
}

void TestMyDoorBirdModule::iosFollowTheItem()
{
    QFETCH(int, buttons);
    QFETCH(int, relays);
    QFETCH(QStringList, names);
    LocalModule<MyDoorBirdModule> mHeld(kSerial, item(buttons, relays));
    MyDoorBirdModule &m = *mHeld;
    QVERIFY(m.isValid());
    QCOMPARE(m.getIoCount(), names.size());
    QCOMPARE(m.getIoCountOfKind(0), names.size());
    QCOMPARE(m.getIoCountOfKind(53), buttons);
    QStringList got;
    for (int i = 0; i < m.getIoCount(); ++i) {
        QCOMPARE(int(m.getIo(i)->getIoIndex()), i);
        got << m.getIo(i)->getName();
    }
    QCOMPARE(got, names);
    if (buttons > 1)
        QCOMPARE(m.getIoOfKind(53, 1), m.getIo(1));
    QCOMPARE(m.getIoTypeIndex(m.getIo(names.size() - 1)), 0);
    QCOMPARE(m.getOutputItem(0), m.getIoOfKind(2, 0));
    QVERIFY(!m.getInputItem(buttons));
    QCOMPARE(int(m.getModuleType()), 245);
    QVERIFY(m.isExcludedFromScan());
    QVERIFY(m.hasVersionedParam());
}

void TestMyDoorBirdModule::cameraName()
{
    LocalModule<MyDoorBirdModule> mHeld(kSerial, item(0, 0, QStringLiteral("1C:CA:E3:00:11:22")));
    MyDoorBirdModule &m = *mHeld;
    QCOMPARE(m.getIo(2)->getName(), QStringLiteral("DoorBird camera (1CCAE3001122)"));
    QCOMPARE(m.getName(), QStringLiteral("DoorBird door intercom (1CCAE3001122)"));
}

void TestMyDoorBirdModule::tooManyIosAreCapped()
{
    LogCapture cap;
    LocalModule<MyDoorBirdModule> mHeld(kSerial, item(200, 100));
    MyDoorBirdModule &m = *mHeld;
    QCOMPARE(m.getIoCount(), MyDoorBirdModule::kMaxIos);
    QCOMPARE(m.getIoCountOfKind(53), 200);
    QCOMPARE(int(m.getIo(255)->getIoIndex()), 255);
    QCOMPARE(m.getIo(255)->getTypeIo(), QBaseIoDefs::TypeCamIo);
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
}

void TestMyDoorBirdModule::nullArgumentsGiveInvalidModule()
{
    LogCapture cap;
    LocalObjects local;
    MyDoorBirdModule &noItem = local.make<MyDoorBirdModule>(kSerial, QSharedPointer<MyDoorBirdItem>());
    QVERIFY(!noItem.isValid());
    QCOMPARE(noItem.getIoCount(), 0);
    MyDoorBirdModule &noRecord = local.make<MyDoorBirdModule>(nullptr, item(1, 1), nullptr);
    QVERIFY(!noRecord.isValid());
    QCOMPARE(cap.messages(QtCriticalMsg).size(), 2);
}

void TestMyDoorBirdModule::statusEchoesOnlyChanges()
{
    QSharedPointer<MyDoorBirdItem> bird = item(1, 1);
    LocalModule<MyDoorBirdModule> mHeld(kSerial, bird);
    MyDoorBirdModule &m = *mHeld;
    MyStatusData status;
    status.setAddress(kSerial);
    const int relay = 1, camera = 4;
    status.setValueList({MyStatusData::Entry(relay, QVariant(false)),
                         MyStatusData::Entry(camera, QVariant::fromValue(MyOvEnum::DoorStationStatuses(MyOvEnum::DoorStationStatus(2)))),
                         MyStatusData::Entry(camera, QVariant::fromValue(*bird)),
                         MyStatusData::Entry(99, QVariant(true))});
    MyStatusData answer = m.updateStatus(status);
    QCOMPARE(answer.getValueList().size(), 1);
    QCOMPARE(answer.getValueList().at(0).first, camera);
    QCOMPARE(static_cast<QCamIo *>(m.getIo(camera))->getStatus(), 2);

    MyDoorBirdItem moved = *bird;
    moved.setHost(QStringLiteral("127.0.0.2"));
    status.setValueList({MyStatusData::Entry(camera, QVariant::fromValue(moved)),
                         MyStatusData::Entry(relay, QVariant(true))});
    answer = m.updateStatus(status);
    // the relay's switching is the device's own, so only the new item is echoed
    QCOMPARE(answer.getValueList().size(), 1);
    QCOMPARE(answer.getValueList().at(0).first, camera);
    QCOMPARE(bird->getHost(), QStringLiteral("127.0.0.2"));   // every holder sees the new item

    MyStatusData foreign;
    foreign.setAddress(kSerial + 1);
    foreign.setValueList({MyStatusData::Entry(relay, QVariant(false))});
    LogCapture cap;
    QVERIFY(m.updateStatus(foreign).getValueList().isEmpty());
    QVERIFY(cap.contains(QStringLiteral("Wrong absolute address, abort")));
}

void TestMyDoorBirdModule::statusDataRoundTrip()
{
    LocalObjects local;
    MyDoorBirdModule &m = local.make<MyDoorBirdModule>(kSerial, item(1, 1));
    const MyStatusData all = m.getStatusData(0);
    QCOMPARE(all.getAddress(), kSerial);
    QList<int> keys;
    for (const MyStatusData::Entry &e : all.getValueList())
        keys << e.first;
    QCOMPARE(keys, (QList<int>{1, 3, 0, 2, 4, 4}));
    QVERIFY(m.getStatusData(5).getValueList().isEmpty());
    QCOMPARE(m.getStatusData(5).getAddress(), 0u);
    MyDoorBirdModule &back = local.make<MyDoorBirdModule>(kSerial, item(1, 1));
    QVERIFY(back.updateStatus(m.getStatusData(2)).getValueList().isEmpty());
}

// The station's whole item comes with the camera's status in the form the
// master sends: the status is read, and the camera takes the new address.
void TestMyDoorBirdModule::itemInTheStreamedStatusMovesTheCamera()
{
    QSharedPointer<MyDoorBirdItem> bird = item(1, 1);
    LocalObjects local;
    MyDoorBirdModule &sender = local.make<MyDoorBirdModule>(kSerial, item(1, 1));
    static_cast<MyDoorBirdItem *>(sender.getDoorStationItem().data())->setHost(QStringLiteral("127.0.0.9"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << sender.getStatusData(0);
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyStatusData status;
    in >> status;
    QCOMPARE(in.status(), QDataStream::Ok);

    MyDoorBirdModule &m = local.make<MyDoorBirdModule>(kSerial, bird);
    const QUrl before = static_cast<QCamIo *>(m.getIo(4))->getCameraObj()->getUrl();
    const MyStatusData answer = m.updateStatus(status);
    QCOMPARE(bird->getHost(), QStringLiteral("127.0.0.9"));
    QVERIFY(static_cast<QCamIo *>(m.getIo(4))->getCameraObj()->getUrl() != before);
    bool itemEchoed = false;
    for (const MyStatusData::Entry &e : answer.getValueList())
        itemEchoed |= e.first == 4 && e.second.canConvert<MyDoorBirdItem>();
    QVERIFY(itemEchoed);
}

void TestMyDoorBirdModule::paramStreamVersions()
{
    LocalObjects local;
    MyDoorBirdModule &m = local.make<MyDoorBirdModule>(kSerial, item(0, 0));
    m.getParam()->setAllowAbortCall(true);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        m.serializeParam(s);
    }
    QCOMPARE(bytes.left(4), QByteArray("\0\0\0\x02", 4));
    auto read = [](const QByteArray &data, MyDoorBirdModule &target) {
        QDataStream s(data);
        OvStream::prepare(s);
        target.deSerializeParam(s);
        return s.status();
    };
    MyDoorBirdModule &back = local.make<MyDoorBirdModule>(kSerial, item(0, 0));
    QCOMPARE(read(bytes, back), QDataStream::Ok);
    QVERIFY(back.getParam()->isAllowAbortCall());

    QByteArray v3 = bytes;
    v3[3] = 3;
    MyDoorBirdModule &other = local.make<MyDoorBirdModule>(kSerial, item(0, 0));
    LogCapture cap;
    read(v3, other);
    QVERIFY(cap.containsPart(QStringLiteral("Unexpected param version for MyDoorStationModule")));
    QVERIFY(!other.getParam()->isAllowAbortCall());
}

QTEST_GUILESS_MAIN(TestMyDoorBirdModule)
#include "tst_mydoorbirdmodule.moc"
