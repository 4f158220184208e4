#include <QtTest>

#include "IoObj/mypowersupplyio.h"
#include "oiftestaccess.h"
#include "ovstream.h"
#include "status/mystatusdata.h"

namespace {

QByteArray powerStream(qint32 version, qint8 type, qint16 value, qint8 voltage, qint8 temperature, qint8 load,
                       quint8 alarm)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version;
    if (version == 1)
        s << type << value << voltage << temperature << load << qint8(alarm);
    else
        s << qint32(0x01020304);
    return bytes;
}

MyPowerSupplyIoStatus status(MyPowerSupplyIoStatus::UpdateType type, qint16 value, quint8 voltage,
                             quint8 temperature, quint8 load,
                             MyPowerSupplyIoStatus::PowerSupplyAlarmCode alarm = MyPowerSupplyIoStatus::AlarmNone)
{
    MyPowerSupplyIoStatus st;
    st.updateType = type;
    st.value = value;
    st.voltage = voltage;
    st.temperature = temperature;
    st.load = load;
    st.alarmCode = alarm;
    return st;
}

} // namespace

class TestMyPowerSupplyIoStatus : public QObject
{
    Q_OBJECT
private slots:
    void roundTripAndRegistration();
    void readerRefusesBadRecords_data();
    void readerRefusesBadRecords();
    void dmxChannelStreamsSixBytes();
    void dmxListRefusesHugeCount();
    void ioTextAndChanges();
    void ioKindsOneToSeven();
    void ioResetKeepsTemperature();
    void ioStreamVersion();
};

void TestMyPowerSupplyIoStatus::roundTripAndRegistration()
{
    const LocalIo<MyPowerSupplyIo> io(nullptr, 0); // making one registers the record
    QVERIFY(QMetaType::type("MyPowerSupplyIoStatus") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyPowerSupplyIoStatus>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("MyPowerSupplyIoStatus::PowerSupplyAlarmCode") != QMetaType::UnknownType);
    QCOMPARE(int(QMetaType::sizeOf(QMetaType::type("MyPowerSupplyIoStatus::UpdateType"))), 4);

    const MyPowerSupplyIoStatus in = status(MyPowerSupplyIoStatus::UpdateAll, -300, 238, 31, 45,
                                            MyPowerSupplyIoStatus::Alarm163);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << in;
    }
    QCOMPARE(bytes.size(), 4 + 1 + 2 + 4);
    MyPowerSupplyIoStatus out;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> out;
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(out == in);
}

void TestMyPowerSupplyIoStatus::readerRefusesBadRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fieldsStored");
    QTest::addColumn<int>("alarm");
    QTest::newRow("version 2: four bytes read, nothing stored")
        << powerStream(2, 0, 0, 0, 0, 0, 0) << false << 162;
    QTest::newRow("update type 9") << powerStream(1, 9, 5, 6, 7, 8, 161) << false << 162;
    QTest::newRow("alarm 170 keeps the old code") << powerStream(1, 2, 5, 6, 7, 8, 170) << true << 162;
}

void TestMyPowerSupplyIoStatus::readerRefusesBadRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fieldsStored);
    QFETCH(int, alarm);
    MyPowerSupplyIoStatus v = status(MyPowerSupplyIoStatus::UpdateLoad, 1, 2, 3, 4, MyPowerSupplyIoStatus::Alarm162);
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> v;
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    if (!bytes.isEmpty() && bytes.at(3) == 2)
        QCOMPARE(s.device()->pos(), qint64(4));
    QCOMPARE(int(v.alarmCode), alarm);
    if (fieldsStored) {
        QCOMPARE(int(v.updateType), 2);
        QCOMPARE(int(v.value), 5);
        QCOMPARE(int(v.voltage), 6);
        QCOMPARE(int(v.temperature), 7);
        QCOMPARE(int(v.load), 8);
    } else {
        QCOMPARE(int(v.updateType), int(MyPowerSupplyIoStatus::UpdateLoad));
        QCOMPARE(int(v.value), 1);
    }
}

void TestMyPowerSupplyIoStatus::dmxChannelStreamsSixBytes()
{
    MyDmxChannelData c;
    c.channel = 3;
    c.value = 200;
    c.state = MyDmxChannelData::DmxStateColorCycle;
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << c;
    }
    QCOMPARE(bytes.toHex(), QByteArray("03c800000004"));
    QList<MyDmxChannelData> list{c, c};
    QVariant v = QVariant::fromValue(list);
    QByteArray listBytes;
    {
        QDataStream s(&listBytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << v;
    }
    QVariant back;
    QDataStream r(listBytes);
    OvStream::prepare(r);
    r >> back;
    QCOMPARE(r.status(), QDataStream::Ok);
    QCOMPARE(back.value<QList<MyDmxChannelData>>(), list);
}

void TestMyPowerSupplyIoStatus::dmxListRefusesHugeCount()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << quint32(0x7FFFFFFF) << qint8(1) << qint8(2) << qint32(0);
    }
    QList<MyDmxChannelData> list{MyDmxChannelData()};
    QDataStream r(bytes);
    r >> list;
    QCOMPARE(r.status(), QDataStream::ReadCorruptData);
    QCOMPARE(list.size(), 1);

    // the registered stream form of the list is this reader, not Qt's
    // container reader, which would reserve the raw count first
    QByteArray variant;
    {
        QDataStream s(&variant, QIODevice::WriteOnly);
        s << quint32(QMetaType::User) << qint8(0) << QByteArray("QList<MyDmxChannelData>");
        s.writeRawData(bytes.constData(), bytes.size());
    }
    QVariant v;
    QDataStream rv(variant);
    rv >> v;
    QCOMPARE(rv.status(), QDataStream::ReadCorruptData);
}

void TestMyPowerSupplyIoStatus::ioTextAndChanges()
{
    LocalIo<MyPowerSupplyIo> ioHeld(nullptr, 0);
    MyPowerSupplyIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 51);
    QVERIFY(io.isHiddenInHouseLayout());
    QCOMPARE(io.getStatusText(), QString::fromUtf8("Load: - % | Voltage: - V | Temperature: - °C"));
    QVERIFY(!io.isStatusOn());
    const MyPowerSupplyIoStatus all = status(MyPowerSupplyIoStatus::UpdateAll, 0, 238, 31, 45);
    QVERIFY(io.setPowerSupplyStatus(all));
    QCOMPARE(io.getStatusText(), QString::fromUtf8("Load: 45 % | Voltage: 23.8 V | Temperature: 31 °C"));
    QVERIFY(!io.setPowerSupplyStatus(all));

    const QString text = io.getStatusText();
    QVERIFY(!io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateAlarm, 0, 0, 0, 0,
                                            MyPowerSupplyIoStatus::Alarm161)));
    QVERIFY(io.isStatusOn());
    QCOMPARE(io.getStatusText(), text);
    QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(0), QVariant(1)), MyCondition::CondUnknown);
}

void TestMyPowerSupplyIoStatus::ioKindsOneToSeven()
{
    LocalIo<MyPowerSupplyIo> ioHeld(nullptr, 0);
    MyPowerSupplyIo &io = *ioHeld;
    QVERIFY(!io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateInfo, 1000, 7, 9, 8)));
    QCOMPARE(int(io.getInfoValue()), 1000);
    QCOMPARE(int(io.getInfoByte1()), 7);
    QCOMPARE(int(io.getInfoByte2()), 8);
    QVERIFY(!io.isStatusReceived());
    QCOMPARE(int(io.getVoltage()), 0);

    QVERIFY(io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateVoltage, 0, 120, 0, 0)));
    QVERIFY(!io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateVoltage, 0, 120, 0, 0)));
    QVERIFY(io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateLoad, 0, 0, 0, 12)));
    QVERIFY(io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateValue, 77, 0, 0, 0)));
    QCOMPARE(int(io.getMeasureValue()), 77);
    QCOMPARE(int(io.getVoltage()), 120);
    QCOMPARE(int(io.getLoad()), 12);
    MyPowerSupplyIoStatus bad;
    bad.updateType = MyPowerSupplyIoStatus::UpdateType(9);
    QVERIFY(!io.setPowerSupplyStatus(bad));
}

void TestMyPowerSupplyIoStatus::ioResetKeepsTemperature()
{
    LocalIo<MyPowerSupplyIo> ioHeld(nullptr, 0);
    MyPowerSupplyIo &io = *ioHeld;
    io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateAll, 5, 238, 31, 45));
    io.resetStatus();
    QCOMPARE(io.getStatusText(), QString::fromUtf8("Load: - % | Voltage: - V | Temperature: - °C"));
    QCOMPARE(int(io.getTemperature()), 31);
    QCOMPARE(int(io.getLoad()), 0);
    QVERIFY(io.setPowerSupplyStatus(status(MyPowerSupplyIoStatus::UpdateTemperature, 0, 0, 31, 0)));
}

void TestMyPowerSupplyIoStatus::ioStreamVersion()
{
    LocalObjects local;
    MyPowerSupplyIo &io = local.make<MyPowerSupplyIo>(nullptr, 0);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        io.serializeParam(s);
    }
    QVERIFY(bytes.startsWith(QByteArray::fromHex("00000001")));
    MyPowerSupplyIo &back = local.make<MyPowerSupplyIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());

    QByteArray v2 = bytes;
    v2[3] = 2;
    QDataStream r2(v2);
    OvStream::prepare(r2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Version 2 of MyPowerSupplyIo .*parameters not handled !!$"));
    back.deSerializeParam(r2);
    QCOMPARE(r2.status(), QDataStream::ReadCorruptData);
}

QTEST_GUILESS_MAIN(TestMyPowerSupplyIoStatus)
#include "tst_mypowersupplyiostatus.moc"
