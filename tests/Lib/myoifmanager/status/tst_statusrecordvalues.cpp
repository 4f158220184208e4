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
};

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
    MyStatusData status;
    status.setStatusType(kind);
    status.setAddress(0x12345678u);
    status.appendValue(1, value);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << status;
    }
    QDataStream in(bytes);
    OvStream::prepare(in);
    MyStatusData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getValueList().size(), 1);
    QCOMPARE(QByteArray(back.getValueList().first().second.typeName()), QByteArray(value.typeName()));
}

QTEST_GUILESS_MAIN(TestStatusRecordValues)
#include "tst_statusrecordvalues.moc"
