/*
 * Checks that MyOifManager::registerMetaTypes() makes the model's value types known to QMetaType
 * by name and returns just the names that the call added. The registry belongs to the process, so
 * the order matters: one type registers itself, the manager registers the rest, and later
 * installations and calls find nothing to add.
 */
#include <QtTest>

#include "myoifmanager.h"
#include "mydimiostatus.h"

// Runs in its own process: the first installation of the process is the one
// that registers the model's value types.
class TestOifManagerMetaTypes : public QObject
{
    Q_OBJECT

private slots:
    void registeredOnceByName();
};

void TestOifManagerMetaTypes::registeredOnceByName()
{
    // A value type that registered itself first is skipped.
    const MyDimIoStatus early;
    // Constructing the object was enough to register its type, under the name the manager would
    // use.
    QVERIFY(QMetaType::type("MyDimIoStatus") != QMetaType::UnknownType);
    // Shows that no installation has registered the types yet; without this the list checked next
    // could be empty.
    QVERIFY(QMetaType::type("QBaseLink*") == QMetaType::UnknownType);

    const QList<QByteArray> first = MyOifManager::registerMetaTypes();
    QVERIFY(!first.isEmpty());
    QVERIFY(!first.contains("MyDimIoStatus"));
    // The first and last names pin both ends of the list, so a changed registration order shows
    // here.
    QCOMPARE(first.first(), QByteArray("QBaseModule*"));
    QCOMPARE(first.last(), QByteArray("MyParamLinkAccessCtrl"));

    // MyDimIoStatus belongs here although the call skipped it, because what counts is that the
    // name is known, whoever registered it.
    const char *const names[] = {
        "QBaseModule*", "QBaseModuleDefs::ModuleType", "QHovizModule *", "const QHovizModule *", "QBaseLink*",
        "MyAceItem", "MyCardAccessItem", "MyWebradioItem", "MyTempPlageItem", "MyTempProfileItem",
        "MyDmxChannelData", "MyWindUpdateType", "MyWindUpdateAngleType", "MyWindUpdateSpeedType",
        "MyWindUpdateWinDirType", "MyWindUpdateErrorType", "MyWindIo::windDirection", "MyOwoskefaIoStatus",
        "MyOwejComboIoStatus", "MyJyw01AssociateModuleListOif", "MyRgbwUpdateType", "MyDoorStationItemForOif",
        "MyDoorBirdItem", "MySoundIoStatus", "MyStationClass", "MyClockStatus", "MyHeatingSetPointType",
        "MyCoolingSetPointType", "MyModeTemperatureType", "MyModeRegulType", "MyParamDoorStation",
        "MyCloudNotificationObj", "MyParamVoiceControl", "MyParamPeriodicReset", "MyPowerSupplyIoStatus",
        "MyParamNgForOif", "MyParamNgIoOif", "MyParamNgModuleOif", "MyDimIoStatus", "MyCloudStatus",
        "MyElecIoStatus", "MyEventLogItem", "MyOvEnum::InputPushStatusEvent", "MyOvEnum::TelecoPushStatusEvent",
        "MyOvEnum::WyzOutputStatus", "MyOvEnum::InputPushStatus", "MyOvEnum::StatusType",
        "MyOvEnum::ModeTemperature", "MyOvEnum::ModeRegulation", "MyOvEnum::GestureType",
        "MyOvEnum::DoorStationStatus", "MyOvEnum::DoorStationStatuses", "MyOvEnum::ScreenMenuType",
        "MyOvEnum::ScreenMenuTypes", "MyOvEnum::ScreenSpecialPopupType", "MyOvEnum::ScreenSpecialPopupTypes",
        "MyOvEnum::ElecPhaseNumber", "QMemoObj::MemoOption", "QMemoObj::MemoOptions", "MyXwIoStatusType",
        "MyStatusData", "MyParamGlobal"};
    for (const char *name : names)
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    // the records stream in QVariants
    for (const char *name : {"MyDimIoStatus", "MyClockStatus", "MyParamNgIoOif", "MyTempProfileItem"}) {
        // save() returns false for a type without registered stream operators, which a lookup by
        // name alone would not reveal.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        const int type = QMetaType::type(name);
        // create() returns a default-constructed value that the caller owns, hence the destroy()
        // with the same type id.
        void *value = QMetaType::create(type);
        QVERIFY2(QMetaType::save(out, type, value), name);
        QMetaType::destroy(type, value);
    }

    // Every name is known now: installations built later register nothing.
    const MyOifManager installation;
    const MyOifManager second;
    // An empty list means that every name was found already registered, not that the call failed.
    QCOMPARE(MyOifManager::registerMetaTypes(), QList<QByteArray>());
}

QTEST_GUILESS_MAIN(TestOifManagerMetaTypes)
#include "tst_oifmanagermetatypes.moc"
