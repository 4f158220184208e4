#include <QtTest>

#include "myoifmanager.h"
#include "mydimiostatus.h"
#include "myeleciostatus.h"
#include "myowoskefaiostatus.h"
#include "mysoundiostatus.h"
#include "ovstream.h"
#include "status/myclockstatus.h"
#include "status/mystatusdata.h"

// Live status from the master carries the IOs' own records inside its values.
// Every record the installation registers must come back through the bounded
// status reader, or the window would never show those IOs' state.
class TestStatusRecordValues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void recordsTravelInStatus_data();
    void recordsTravelInStatus();
    void everyStatusValueTypeIsRead_data();
    void everyStatusValueTypeIsRead();
};

namespace {

// A status of one entry in its stream form, as the master sends it.
QByteArray streamed(int kind, const QVariant &value)
{
    MyStatusData status;
    status.setStatusType(kind);
    status.setAddress(0x12345678u);
    status.appendValue(3, value);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << status;
    return bytes;
}

} // namespace

void TestStatusRecordValues::recordsTravelInStatus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("clock") << 45 << QVariant::fromValue(MyClockStatus());
    QTest::newRow("sound") << 18 << QVariant::fromValue(MySoundIoStatus());
    QTest::newRow("DALI output") << 29 << QVariant::fromValue(MyOwoskefaIoStatus());
    QTest::newRow("DMX channels") << 25 << QVariant::fromValue(QList<MyDmxChannelData>{MyDmxChannelData()});
    QTest::newRow("dimmer level") << 0 << QVariant::fromValue(MyDimIoStatus());
    QTest::newRow("energy meter") << 0 << QVariant::fromValue(MyElecIoStatus());
}

void TestStatusRecordValues::recordsTravelInStatus()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QDataStream in(streamed(kind, value));
    OvStream::prepare(in);
    MyStatusData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getValueList().size(), 1);
    QCOMPARE(QByteArray(back.getValueList().first().second.typeName()), QByteArray(value.typeName()));
}


// The value types the module and object descriptions say a status entry
// carries, each under the status kind it comes with: every one is read, and
// the entry comes out with its type and value.
void TestStatusRecordValues::everyStatusValueTypeIsRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("typeName");
    const QList<QPair<int, QByteArray>> rows = {
        // on/off outputs and LEDs, dimmer levels, humidity, lux, CO2
        {0, "bool"}, {0, "int"}, {0, "double"}, {3, "int"},
        {0, "MyOvEnum::InputPushStatusEvent"}, {0, "MyOvEnum::TelecoPushStatusEvent"},
        {0, "MyOvEnum::WyzOutputStatus"}, {0, "MyOvEnum::GestureType"},
        {0, "MyDimIoStatus"}, {0, "MyElecIoStatus"}, {0, "MyPowerSupplyIoStatus"},
        {0, "MyCardAccessItem"}, {0, "MyEventLogItem"}, {0, "MyXwIoStatusType"}, {46, "MyRgbwUpdateType"},
        // temperature sensors
        {0, "MytemperatureUpdateType"}, {0, "MyTemperatureUpdateRawType"}, {0, "MyHeatingSetPointType"},
        {0, "MyCoolingSetPointType"}, {0, "MyModeTemperatureType"}, {0, "MyModeRegulType"},
        {8, "MytemperatureFullUpdateType"},
        // wind sensors
        {0, "MyWindUpdateType"}, {0, "MyWindUpdateAngleType"}, {0, "MyWindUpdateSpeedType"},
        {0, "MyWindUpdateWinDirType"}, {0, "MyWindUpdateErrorType"},
        // door stations: the camera's flags and the whole item
        {0, "MyOvEnum::DoorStationStatuses"}, {0, "MyDoorBirdItem"},
        // the kinds of one record type
        {25, "QList<MyDmxChannelData>"}, {29, "MyOwoskefaIoStatus"}, {18, "MySoundIoStatus"},
        {45, "MyClockStatus"}, {50, "MyTempProfileItem"},
        // variables and system variables take an integer
        {16, "int"}, {17, "int"},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QString::number(row.first) + ' ' + QString::fromLatin1(row.second)))
            << row.first << row.second;
}

void TestStatusRecordValues::everyStatusValueTypeIsRead()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, typeName);
    const int typeId = QMetaType::type(typeName.constData());
    QVERIFY2(typeId != QMetaType::UnknownType, typeName.constData());
    void *object = QMetaType::create(typeId);
    const QVariant value(typeId, object);
    QMetaType::destroy(typeId, object);

    QDataStream in(streamed(kind, value));
    OvStream::prepare(in);
    MyStatusData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getStatusType(), kind);
    QCOMPARE(back.getValueList().size(), 1);
    QCOMPARE(back.getValueList().first().first, 3);
    QCOMPARE(QByteArray(back.getValueList().first().second.typeName()), typeName);
}

QTEST_GUILESS_MAIN(TestStatusRecordValues)
#include "tst_statusrecordvalues.moc"
