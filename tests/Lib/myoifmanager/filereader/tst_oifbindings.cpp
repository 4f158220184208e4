// References an opened installation derives from what it read: the interface
// module of each "ModBus device" module and the regulation sensor of each
// fan module.
#include <QtTest>

#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qzevovemodule.h"
#include "filereader/myoiffilereader.h"
#include "myoifmanager.h"
#include "ovclock.h"

namespace {

QByteArray saveBytes(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    return reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), true, true, true) ? buffer.data()
                                                                                        : QByteArray();
}

bool reopen(MyOifManager &from, MyOifManager &into)
{
    QBuffer buffer;
    buffer.setData(saveBytes(from));
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&into);
    return !buffer.data().isEmpty() && reader.openOif(buffer, QStringLiteral("house.oif"), false);
}

QBaseModule *add(MyOifManager &oif, int type, quint32 number)
{
    if (!oif.CreateModuleItem(QBaseModuleDefs::ModuleType(type), number, QVersionNumber(3, 0, 0)))
        return nullptr;
    return oif.getModuleList().last();
}

// A module code whose modules carry temperature sensors.
int sensorModuleType()
{
    for (int code = 1; code < 250; ++code) {
        MyOifManager scratch;
        QBaseModule *m = add(scratch, code, 1);
        if (m && code != QBaseModuleDefs::TypeOwej01 && !scratch.getTempIoList().isEmpty())
            return code;
    }
    return 0;
}

} // namespace

class TestOifBindings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MyOifManager::registerMetaTypes();
        OvClock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC));
    }
    void cleanupTestCase() { OvClock::reset(); }

    // The device serial's bits 8 to 23 name the interface by the low 16 bits
    // of its serial; the first such interface in the module list is taken.
    void modbusDevicesFindTheirInterface()
    {
        MyOifManager made;
        QVERIFY(add(made, QBaseModuleDefs::TypeOvoxal01, 0x051234));
        QVERIFY(add(made, QBaseModuleDefs::TypeOvoxal01, 0x001234));   // same low 16 bits, later
        QVERIFY(add(made, QBaseModuleDefs::TypeOvoxal01, 0x000777));
        QVERIFY(add(made, QBaseModuleDefs::TypeModbusDevice, 0x123401));
        QVERIFY(add(made, QBaseModuleDefs::TypeModbusDevice, 0x077702));
        QVERIFY(add(made, QBaseModuleDefs::TypeModbusDevice, 0x999903));   // no such interface

        MyOifManager opened;
        QVERIFY(reopen(made, opened));
        auto device = [&opened](quint32 number) {
            return dynamic_cast<QZevOveModule *>(
                opened.getModuleBySerial((quint32(QBaseModuleDefs::TypeModbusDevice) << 24) | number));
        };
        auto interface = [&opened](quint32 number) {
            return opened.getModuleBySerial((quint32(QBaseModuleDefs::TypeOvoxal01) << 24) | number);
        };
        QVERIFY(device(0x123401) && device(0x077702) && device(0x999903));
        QCOMPARE(device(0x123401)->getInterfaceModule(), interface(0x051234));
        QCOMPARE(device(0x077702)->getInterfaceModule(), interface(0x000777));
        QCOMPARE(device(0x999903)->getInterfaceModule(), static_cast<QBaseModule *>(nullptr));
    }

    // A fan output driven by regulation links of two sensors takes the first
    // sensor of the installation; a fan without one keeps none.
    void fansFindTheSensorThatDrivesThem()
    {
        const int sensorType = sensorModuleType();
        if (!sensorType)
            QSKIP("no module of this build carries temperature sensors");
        MyOifManager made;
        QVERIFY(add(made, sensorType, 1));
        QVERIFY(add(made, sensorType, 2));
        auto *driven = dynamic_cast<QFanModule *>(add(made, QBaseModuleDefs::TypeOwej01, 1));
        auto *idle = dynamic_cast<QFanModule *>(add(made, QBaseModuleDefs::TypeOwej01, 2));
        QVERIFY(driven && idle);
        QBaseIo *fanOutput = driven->getIoOfKind(12, 0);
        QVERIFY(fanOutput);
        const QList<QTempIo *> sensors = made.getTempIoList();
        QVERIFY(sensors.size() >= 2);
        // the later sensor's link is made first: the installation's order decides
        QTempIo *first = sensors.first();
        QTempIo *second = sensors.last();
        second->addRegulationLink(new QRegulationLink(&made, second, fanOutput));
        first->addRegulationLink(new QRegulationLink(&made, first, fanOutput));

        MyOifManager opened;
        QVERIFY(reopen(made, opened));
        auto *openedDriven = dynamic_cast<QFanModule *>(opened.getModuleBySerial(driven->getSerial()));
        auto *openedIdle = dynamic_cast<QFanModule *>(opened.getModuleBySerial(idle->getSerial()));
        QVERIFY(openedDriven && openedIdle);
        QVERIFY(openedDriven->getRegulationSensor());
        QCOMPARE(openedDriven->getRegulationSensor(), opened.getTempIoList().first());
        QCOMPARE(openedIdle->getRegulationSensor(), static_cast<QTempIo *>(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestOifBindings)
#include "tst_oifbindings.moc"
