/*
 * Checks the rules that turn an IO into a voice assistant row: whether it may be offered, which
 * device types it may take and which one it gets by default. The first two data-driven tests call
 * the static rule functions with plain type numbers and need no objects. The others build rows
 * from module IOs, a variable and a door station and read the type the row ends up with: settings
 * without a type take the default, while a type that is already set stays.
 */
#include <QtTest>

#include "../paramformfixture.h"
#include "myvoiceassistantioconfig.h"
#include "oiftestaccess.h"

#include "IoObj/qvarobj.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "Tools/myovenum.h"

using VA = MyVoiceAssistantIoConfig;

namespace {
// The type is passed on as it is, so a caller can also hand over one that the rules for its IO
// would not offer.
MyParamVoiceControl settings(int type, const QString &name = QString())
{
    MyParamVoiceControl p;
    p.setEnabled(true);
    p.setType(type);
    p.setName(name);
    return p;
}

QBaseIoDefs::TypeIo io(int type)
{
    return QBaseIoDefs::TypeIo(type);
}
} // namespace

class TestMyVoiceAssistantIoConfig : public QObject
{
    Q_OBJECT
private slots:
    void compatibility_data();
    void compatibility();
    void defaultsAndOfferedTypes_data();
    void defaultsAndOfferedTypes();
    void defaultRow();
    void rowsFromIos();
    void doorStation();
};

void TestMyVoiceAssistantIoConfig::compatibility_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<bool>("compatible");
    // The answer depends on the IO type and the module type together. Type 2 is refused on modules
    // 3 and 245 but accepted with 255, and type 53 is refused on 79 but accepted on 245.
    QTest::newRow("input of a two-button module") << 2 << 3 << false;
    QTest::newRow("output of a two-button module") << 1 << 3 << true;
    QTest::newRow("trigger input of a keypad") << 53 << 79 << false;
    // Type 1 was accepted on module 3 above and is refused here, while the dimmer of the same
    // module 85 is accepted.
    QTest::newRow("on/off output of OKVO05") << 1 << 85 << false;
    QTest::newRow("dimmer of OKVO05") << 3 << 85 << true;
    QTest::newRow("trigger input of a door station") << 53 << 245 << true;
    QTest::newRow("input of a door station") << 2 << 245 << false;
    QTest::newRow("relay of a door station") << 1 << 245 << false;
    QTest::newRow("input, no module") << 2 << 255 << true;
    QTest::newRow("fan output anywhere") << 13 << 255 << false;
    QTest::newRow("scene") << 44 << 255 << true;
}

void TestMyVoiceAssistantIoConfig::compatibility()
{
    QFETCH(int, ioType);
    QFETCH(int, moduleType);
    QFETCH(bool, compatible);
    QCOMPARE(VA::isIoTypeCompatible(io(ioType), moduleType), compatible);
}

void TestMyVoiceAssistantIoConfig::defaultsAndOfferedTypes_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("defaultType");
    // Lists compare element by element, so the order of the offered types is part of the expected
    // result, not just their set.
    QTest::addColumn<QList<int>>("offered");
    const QList<int> lights{MyOvEnum::VA_LIGHT, MyOvEnum::VA_DIM_LIGHT};
    const QList<int> contacts{MyOvEnum::VA_CONTACT_SENSOR, MyOvEnum::VA_MOTION_SENSOR, MyOvEnum::VA_DOORBELL};
    const QList<int> relays{MyOvEnum::VA_LIGHT, MyOvEnum::VA_OUTLET};
    // The module type affects the default only, as getCompatibleVoiceTypes() does not receive it.
    // A relay starts as VA_OUTLET on module 8 and as VA_LIGHT on module 7, with the same two types
    // offered both times.
    QTest::newRow("relay on OFOY01") << 1 << 8 << int(MyOvEnum::VA_OUTLET) << relays;
    QTest::newRow("relay elsewhere") << 52 << 7 << int(MyOvEnum::VA_LIGHT) << relays;
    QTest::newRow("input on a door station") << 53 << 245 << int(MyOvEnum::VA_DOORBELL) << contacts;
    QTest::newRow("input elsewhere") << 2 << 15 << int(MyOvEnum::VA_CONTACT_SENSOR) << contacts;
    QTest::newRow("dimmer") << 3 << 7 << int(MyOvEnum::VA_DIM_LIGHT) << lights;
    QTest::newRow("DALI") << 29 << 7 << int(MyOvEnum::VA_DIM_LIGHT) << lights;
    QTest::newRow("variable") << 16 << 255 << int(MyOvEnum::VA_LIGHT) << lights;
    QTest::newRow("shutter") << 7 << 7 << int(MyOvEnum::VA_SHUTTER) << QList<int>{MyOvEnum::VA_SHUTTER};
    QTest::newRow("sensor") << 8 << 7 << int(MyOvEnum::VA_TEMPERATURE_SENSOR)
                            << QList<int>{MyOvEnum::VA_TEMPERATURE_SENSOR};
    QTest::newRow("motion") << 34 << 7 << int(MyOvEnum::VA_MOTION_SENSOR) << QList<int>{MyOvEnum::VA_MOTION_SENSOR};
    QTest::newRow("scene") << 44 << 255 << int(MyOvEnum::VA_SCENE) << QList<int>{MyOvEnum::VA_SCENE};
    // An IO type that cannot be offered has 0 as its default and an empty list, in line with its
    // refusal in the compatibility table.
    QTest::newRow("fan output") << 13 << 7 << 0 << QList<int>();
}

void TestMyVoiceAssistantIoConfig::defaultsAndOfferedTypes()
{
    QFETCH(int, ioType);
    QFETCH(int, moduleType);
    QFETCH(int, defaultType);
    QFETCH(QList<int>, offered);
    QCOMPARE(VA::getDefaultVoiceType(io(ioType), moduleType), defaultType);
    QCOMPARE(VA::getCompatibleVoiceTypes(io(ioType)), offered);
}

void TestMyVoiceAssistantIoConfig::defaultRow()
{
    const VA row;
    QCOMPARE(row.getAbstractObject().getType(), int(MyAbstractObject::KindNone));
    QVERIFY(!row.getAbstractObject().getObject());
    QCOMPARE(row.getParamVoiceControl(), MyParamVoiceControl());
    QCOMPARE(row.getUniqueId(), qint64(-1));
    QCOMPARE(row.getIoType(), 0);
}

void TestMyVoiceAssistantIoConfig::rowsFromIos()
{
    ParamFormFixture f;
    QBaseModule *ofoy = f.addModule(QBaseModuleDefs::TypeOfoy01, 3, QVersionNumber(1));
    QVERIFY(ofoy);
    QBaseIo *relay = ofoy->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(relay);

    // built in two steps as the dialogs do, or at once: the same row
    VA stepped;
    // The object comes before the settings. The default cannot be found without the IO and its
    // module: here a relay of TypeOfoy01 has to give VA_OUTLET.
    stepped.setAbstractObject(MyAbstractObject(relay));
    stepped.setParamVoiceControl(*relay->getParamVoiceControl());
    const VA direct(MyAbstractObject(relay), *relay->getParamVoiceControl());
    QCOMPARE(stepped.getParamVoiceControl().getType(), int(MyOvEnum::VA_OUTLET));
    QCOMPARE(direct.getParamVoiceControl(), stepped.getParamVoiceControl());
    // The row id is the object's own getUid(true) and does not depend on the voice settings.
    QCOMPARE(direct.getUniqueId(), MyAbstractObject(relay).getUid(true));
    QCOMPARE(direct.getIoType(), int(QBaseIoDefs::TypeTorIo));

    // a chosen type stays, even one the rules would never offer
    const VA thermostat(MyAbstractObject(relay), settings(MyOvEnum::VA_THERMOSTAT, QStringLiteral("heater")));
    QCOMPARE(thermostat.getParamVoiceControl().getType(), int(MyOvEnum::VA_THERMOSTAT));
    QCOMPARE(thermostat.getParamVoiceControl().getName(), QStringLiteral("heater"));

    // The variable lives in this holder, which is declared before the row that points to it and so
    // is destroyed after it.
    LocalIo<QVarObj> variableHeld;
    QVarObj &variable = *variableHeld;
    // The braces are needed: with parentheses, C++ would read this line as the declaration of a
    // function whose first parameter is a reference named variable. The row above escapes this
    // because its second argument can only be an expression.
    const VA light{MyAbstractObject(&variable), MyParamVoiceControl()};
    QCOMPARE(light.getParamVoiceControl().getType(), int(MyOvEnum::VA_LIGHT));
}

void TestMyVoiceAssistantIoConfig::doorStation()
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    // Two buttons, so that the loop below has bells to find.
    item->setButtons({{QStringLiteral("1"), 0}, {QStringLiteral("2"), 1}});
    // No fixture holds this module, so the scoped pointer releases it through QBaseModule::Discard
    // when the test ends or a check returns early.
    QScopedPointer<MyDoorBirdModule, QBaseModule::Discard> station(QBaseModule::make<MyDoorBirdModule>(0xF5000009, item));
    MyDoorStationModule *door = station.data();
    QBaseIo *contact = door->getOutputItem(0);
    QVERIFY(contact);
    // The output item is the exception on a door station: it becomes a contact sensor, while the
    // other IOs of type 53 become doorbells. The loop therefore leaves it out by pointer and not
    // by type.
    QCOMPARE(VA(MyAbstractObject(contact), MyParamVoiceControl()).getParamVoiceControl().getType(),
             int(MyOvEnum::VA_CONTACT_SENSOR));
    int bells = 0;
    for (int i = 0; i < door->getIoCount(); ++i) {
        QBaseIo *other = door->getIo(i);
        if (!other || other == contact || other->getTypeIo() != 53)
            continue;
        ++bells;
        QCOMPARE(VA(MyAbstractObject(other), MyParamVoiceControl()).getParamVoiceControl().getType(),
                 int(MyOvEnum::VA_DOORBELL));
    }
    // Without this count the test would also pass if the loop had met no IO of type 53.
    QVERIFY(bells > 0);
}

QTEST_MAIN(TestMyVoiceAssistantIoConfig)
#include "tst_myvoiceassistantioconfig.moc"
