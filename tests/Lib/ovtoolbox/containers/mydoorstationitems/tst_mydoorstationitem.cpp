#include <QtTest>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "logcapture.h"
#include "ovstream.h"

// The item's own behaviour, through the one concrete kind of station.
class TestMyDoorStationItem : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void roundTrip();
    void copyComparesEqual();
    void equalityCoversEveryField();
    void writtenButtonsDoNotDependOnHashOrder();
    void readVersionOneMergesUser();
    void unknownVersion();
    void hugeCountsAreCorrupt_data();
    void hugeCountsAreCorrupt();
    void users();
    void mac();
    void validateDoorStationTypes();
    void debugText();
    void metaTypes();
};

namespace {
MyDoorBirdItem station()
{
    MyDoorBirdItem item;
    item.setModel(QStringLiteral("D2102FV-EKEY"));
    item.setHost(QStringLiteral("frontdoor"));
    item.setIp(QHostAddress(QStringLiteral("192.168.1.40")));
    item.setPort(80);
    item.setMac(QStringLiteral("1c:ca:e3:00:11:22"));
    item.setFirmwareVersion(QStringLiteral("000130 - 20231010"));
    item.setRelays({QStringLiteral("1"), QStringLiteral("gate")});
    item.setMaxButtonCount(2);
    item.setButtons({{QStringLiteral("101"), 0}, {QStringLiteral("102"), 1}});
    item.setUsers({{QStringLiteral("ghbxyz0001"), QStringLiteral("Pa55word")},
                   {QStringLiteral("viewer"), QStringLiteral("View3r")}});
    return item;
}

QByteArray write(const MyDoorStationItem &item)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << item;
    return bytes;
}

QString textOf(const MyDoorStationItem &item)
{
    QString text;
    QDebug(&text) << item;
    return text;
}
} // namespace

void TestMyDoorStationItem::defaults()
{
    const MyDoorBirdItem item;
    QCOMPARE(item.getDoorStationType(), MyDoorStationItem::DOORBIRD);
    QVERIFY(item.getModel().isEmpty());
    QVERIFY(item.getIp().isNull());
    QCOMPARE(item.getPort(), quint16(0));
    QCOMPARE(item.getMaxButtonCount(), qint16(0));
    QCOMPARE(item.getButtonCount(), 0);
    QCOMPARE(item.getRelayCount(), 0);
    QVERIFY(item.getUsers().isEmpty());
    QCOMPARE(MyDoorBirdItem::typeName(), QStringLiteral("MyDoorBirdItem"));
}

void TestMyDoorStationItem::roundTrip()
{
    const MyDoorBirdItem item = station();
    const QByteArray bytes = write(item);
    QCOMPARE(bytes.left(5), QByteArray::fromHex("0000000201"));
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyDoorBirdItem read;
    read.setDoorStationType(MyDoorStationItem::UNKNOWN);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == item);
    QCOMPARE(read.getButtons(), item.getButtons());
    QCOMPARE(read.getUsers(), item.getUsers());
}

void TestMyDoorStationItem::copyComparesEqual()
{
    const MyDoorBirdItem item = station();
    const MyDoorBirdItem copy(item);
    QVERIFY(copy == item);
    QCOMPARE(copy.getMaxButtonCount(), qint16(2));
    MyDoorBirdItem assigned;
    assigned = item;
    QVERIFY(assigned == item);
    MyDoorBirdItem &alias = assigned;
    assigned = alias;
    QVERIFY(assigned == item);
}

void TestMyDoorStationItem::equalityCoversEveryField()
{
    const MyDoorBirdItem base = station();
    QList<std::function<void(MyDoorBirdItem &)>> changes = {
        [](MyDoorBirdItem &i) { i.setDoorStationType(MyDoorStationItem::UNKNOWN); },
        [](MyDoorBirdItem &i) { i.setModel(QStringLiteral("D1101V")); },
        [](MyDoorBirdItem &i) { i.setHost(QStringLiteral("back")); },
        [](MyDoorBirdItem &i) { i.setIp(QHostAddress(QStringLiteral("192.168.1.41"))); },
        [](MyDoorBirdItem &i) { i.setPort(81); },
        [](MyDoorBirdItem &i) { i.setMac(QStringLiteral("00")); },
        [](MyDoorBirdItem &i) { i.setFirmwareVersion(QStringLiteral("1")); },
        [](MyDoorBirdItem &i) { i.setRelays({QStringLiteral("gate"), QStringLiteral("1")}); },
        [](MyDoorBirdItem &i) { i.setMaxButtonCount(3); },
        [](MyDoorBirdItem &i) { i.setButtons({{QStringLiteral("101"), 1}, {QStringLiteral("102"), 0}}); },
        [](MyDoorBirdItem &i) { i.removeUser(1); },
    };
    for (int n = 0; n < changes.size(); ++n) {
        MyDoorBirdItem changed = base;
        changes.at(n)(changed);
        QVERIFY2(changed != base, qPrintable(QString::number(n)));
    }
}

void TestMyDoorStationItem::writtenButtonsDoNotDependOnHashOrder()
{
    MyDoorBirdItem a = station();
    MyDoorBirdItem b = station();
    MyDoorStationItem::ButtonHash forward, backward;
    for (int i = 0; i < 40; ++i)
        forward.insert(QString::number(101 + i), qint16(i));
    for (int i = 39; i >= 0; --i)
        backward.insert(QString::number(101 + i), qint16(i));
    backward.reserve(1000); // another bucket layout, same content
    a.setButtons(forward);
    b.setButtons(backward);
    QCOMPARE(write(a), write(b));
}

void TestMyDoorStationItem::readVersionOneMergesUser()
{
    auto versionOne = [](const QString &user, const QString &password) {
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << qint8(1) << QStringLiteral("D1101V") << QStringLiteral("old")
          << QHostAddress(QStringLiteral("10.0.0.9")) << qint16(8080) << QStringLiteral("aa-bb-cc")
          << user << password << QStringLiteral("fw1") << QStringList{QStringLiteral("r1")};
        return bytes;
    };
    {
        MyDoorBirdItem item = station();
        QDataStream in(versionOne(QStringLiteral("viewer"), QStringLiteral("n3w")));
        OvStream::prepare(in);
        in >> item;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(item.getModel(), QStringLiteral("D1101V"));
        QCOMPARE(item.getIp(), QHostAddress(QStringLiteral("10.0.0.9")));
        QCOMPARE(item.getPort(), quint16(8080));
        QCOMPARE(item.getMac(), QStringLiteral("AABBCC"));
        QCOMPARE(item.getFirmwareVersion(), QStringLiteral("fw1"));
        QCOMPARE(item.getRelays(), QStringList{QStringLiteral("r1")});
        QCOMPARE(item.getUsers().size(), 2);
        QCOMPARE(item.getUser(0), QStringLiteral("ghbxyz0001"));
        QCOMPARE(item.getPassword(1), QStringLiteral("n3w"));
        // The old layout has no buttons: they stay.
        QCOMPARE(item.getMaxButtonCount(), qint16(2));
        QCOMPARE(item.getButtonCount(), 2);
    }
    {
        MyDoorBirdItem item = station();
        QDataStream in(versionOne(QStringLiteral("third"), QStringLiteral("x")));
        OvStream::prepare(in);
        in >> item;
        QCOMPARE(item.getUsers().size(), 3);
        QCOMPARE(item.getUser(2), QStringLiteral("third"));
    }
}

void TestMyDoorStationItem::unknownVersion()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << qint32(3) << qint8(1) << QStringLiteral("D1101V");
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyDoorBirdItem item = station();
    LogCapture cap;
    in >> item;
    QVERIFY(cap.contains(QStringLiteral("!! version of MyDoorStationItem not handled 3")));
    QVERIFY(item == station());
    QCOMPARE(in.device()->pos(), qint64(4));
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TestMyDoorStationItem::hugeCountsAreCorrupt_data()
{
    // Offsets of the relay, button and user counts in the stream of
    // a station with no relays, buttons or users.
    QTest::addColumn<int>("field");
    QTest::newRow("relays") << 0;
    QTest::newRow("buttons") << 1;
    QTest::newRow("users") << 2;
}

void TestMyDoorStationItem::hugeCountsAreCorrupt()
{
    QFETCH(int, field);
    MyDoorBirdItem empty;
    QByteArray bytes = write(empty);
    // An empty station ends in: relays count (4), max buttons (2), buttons
    // count (4), users count (4).
    const int offsets[] = {bytes.size() - 14, bytes.size() - 8, bytes.size() - 4};
    QCOMPARE(bytes.right(14), QByteArray(14, '\0'));
    bytes.replace(offsets[field], 4, QByteArray::fromHex("7fffffff"));
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyDoorBirdItem item = station();
    in >> item;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(item == station());
}

void TestMyDoorStationItem::users()
{
    MyDoorBirdItem item;
    QVERIFY(item.getUser(0).isEmpty());
    QVERIFY(item.getPassword(0).isEmpty());
    item.addOrUpdateUser({QStringLiteral("a"), QStringLiteral("1")});
    item.addOrUpdateUser({QStringLiteral("b"), QStringLiteral("2")});
    item.addOrUpdateUser({QStringLiteral("A"), QStringLiteral("3")});
    item.addOrUpdateUser({QStringLiteral("a"), QStringLiteral("4")});
    QCOMPARE(item.getUsers().size(), 3);
    QCOMPARE(item.getPassword(0), QStringLiteral("4"));
    QVERIFY(item.getUser(3).isEmpty());
    QVERIFY(item.getUser(-1).isEmpty());
    item.removeUser(-1);
    item.removeUser(3);
    QCOMPARE(item.getUsers().size(), 3);
    item.removeUser(0);
    QCOMPARE(item.getUser(0), QStringLiteral("b"));
}

void TestMyDoorStationItem::mac()
{
    MyDoorBirdItem item;
    item.setMac(QStringLiteral("1c-ca:e3-0a:bb:cc"));
    QCOMPARE(item.getMac(), QStringLiteral("1CCAE30ABBCC"));
    item.setMac(item.getMac());
    QCOMPARE(item.getMac(), QStringLiteral("1CCAE30ABBCC"));
}

void TestMyDoorStationItem::validateDoorStationTypes()
{
    bool ok = false;
    QCOMPARE(MyDoorStationItem::validateDoorStationTypes(1, &ok), MyDoorStationItem::DOORBIRD);
    QVERIFY(ok);
    QCOMPARE(MyDoorStationItem::validateDoorStationTypes(0, &ok), MyDoorStationItem::UNKNOWN);
    QVERIFY(ok);
    LogCapture cap;
    QCOMPARE(MyDoorStationItem::validateDoorStationTypes(7, &ok), MyDoorStationItem::UNKNOWN);
    QVERIFY(!ok);
    QVERIFY(cap.contains(QStringLiteral("Bad DoorStationTypes 7")));
    QCOMPARE(MyDoorStationItem::validateDoorStationTypes(9), MyDoorStationItem::UNKNOWN);
}

void TestMyDoorStationItem::debugText()
{
    const MyDoorBirdItem item = station();
    QString ip;
    QDebug(&ip).nospace() << item.getIp();
    QCOMPARE(textOf(item),
             QStringLiteral("(DEVICE TYPE:DOORBIRD, MODEL:D2102FV-EKEY, HOST:frontdoor, IP:") + ip
                 + QStringLiteral(", Port:80, MAC:1CCAE3001122, FirmwareVersion:000130 - 20231010, "
                                  "RelayCount:2, RelaysList: (1, gate), ButtonCount:2, Of 2, "
                                  "ButtonsList: (101, 102), UsersList: (ghbxyz0001, viewer)) "));
    QVERIFY(!textOf(item).contains(QStringLiteral("Pa55word")));

    MyDoorBirdItem unknown;
    unknown.setMaxButtonCount(-1);
    unknown.setDoorStationType(MyDoorStationItem::DoorStationType(5));
    const QString text = textOf(unknown);
    QVERIFY2(text.startsWith(QStringLiteral("(DEVICE TYPE:, MODEL:,")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(", Of 65535,")));
}

void TestMyDoorStationItem::metaTypes()
{
    const MyDoorBirdItem item = station();
    for (const char *name : {"MyDoorBirdItem", "MyDoorBirdItem*", "const MyDoorBirdItem*",
                             "QSharedPointer<MyDoorBirdItem>", "QList<MyDoorBirdItem>",
                             "QList<MyDoorBirdItem*>", "QList<QSharedPointer<MyDoorBirdItem>>",
                             "QList<QPair<MyDoorBirdItem,QDateTime>>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << QVariant::fromValue(item);
    QDataStream in(bytes);
    OvStream::prepare(in);
    QVariant read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read.value<MyDoorBirdItem>() == item);
}

QTEST_GUILESS_MAIN(TestMyDoorStationItem)
#include "tst_mydoorstationitem.moc"
