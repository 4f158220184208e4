/*
 * Builds small installations in memory, runs ModuleConversion on them and checks where the used
 * IOs of the source modules end up. Most tests set up a ConversionSite, keep pointers to links,
 * zones or layouts taken before the run, and read the new IO back through them afterwards. A
 * refused run must leave both modules as they were. Two tests also save the converted installation
 * to bytes and open it in a second MyOifManager, where objects have to be found again by type and
 * index.
 */
#include <QtTest>

#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/mytempslaveitem.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/qparamokvo.h"
#include "ToolsForms/moduleconversion.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "referencesite.h"

namespace {

// An installation with a relay module whose outputs the converted inputs drive.
struct ConversionSite {
    MyOifManager oif;
    QBaseModule *relays = nullptr;

    ConversionSite()
    {
        // The number 0x20 (32) stays clear of the 3 to 9 that the tests give their own modules.
        // link() dereferences relays, so it depends on this call having succeeded.
        relays = add(QBaseModuleDefs::TypeOkuj01, 0x20);
    }
    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number)
    {
        // Gives null when the module cannot be created, which is why tests check the result before
        // using it.
        if (!oif.CreateModuleItem(type, number, QVersionNumber(2, 0), 0))
            return nullptr;
        // The creation call's result serves only as success or failure here, so the new module is
        // picked up as the last in the list. This holds as long as new modules are appended.
        return oif.getModuleList().last();
    }
    QBaseLink *link(QBaseIo *input, int relay = 0)
    {
        // The link gets both of its ends here, then is registered on the input. Tests rely on one
        // call adding exactly one to the input's getNumberOfLink().
        QBaseLink *made = oif.CreateNewLinkItem(input, relays->getOutputIo(relay));
        input->addLink(made, false);
        return made;
    }
};

// Index of the IO in its module, or -1.
int indexIn(const QBaseModule *module, const QBaseIo *io)
{
    // Compares addresses, not names or numbers, so an IO with the same name in another module is
    // not taken for a match.
    for (int i = 0; i < module->getIoCount(); ++i) {
        if (module->getIo(i) == io)
            return i;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name. Each test builds its own installation, so none depends on
// what another left behind.
class TestModuleConversion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void usedInputsLandInOrder_data();
    void usedInputsLandInOrder();
    void usedDestinationIoKeepsItsOwn();
    void leftBehindChangesNothing();
    void secondSourceFollowsTheFirst();
    void relayReferencesFollowIt();
    void screenHandsOverSensorAndSettings();
    void convertedInstallationReadsBack();
    void everyReferenceFollowsTheConversion_data();
    void everyReferenceFollowsTheConversion();
};

void TestModuleConversion::usedInputsLandInOrder_data()
{
    QTest::addColumn<bool>("compact");
    // Entry k is the index in the destination module expected for the k-th used input of the
    // source.
    QTest::addColumn<QList<int>>("landing");
    // The used inputs are 0, 2 and 5. Compact mode packs them into 0, 1 and 2; without it each
    // keeps its source index.
    QTest::newRow("reorganized: gaps closed") << true << QList<int>{0, 1, 2};
    QTest::newRow("as they were: gaps stay") << false << QList<int>{0, 2, 5};
}

void TestModuleConversion::usedInputsLandInOrder()
{
    QFETCH(bool, compact);
    QFETCH(QList<int>, landing);
    ConversionSite s;
    QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 3);
    QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 4);
    QVERIFY(okew08 && okew20);
    QList<QBaseLink *> links;
    for (int i : {0, 2, 5}) {
        // The name records the source index, so after the run it tells which input really arrived
        // at a given place.
        okew08->getIo(i)->setName(QStringLiteral("Push %1").arg(i));
        links << s.link(okew08->getIo(i), i);
    }

    ModuleConversion conversion(&s.oif, {okew08}, {okew20});
    conversion.setCompact(compact);
    QVERIFY(conversion.run());

    // After the run the source pointer is only compared with the list entries, never dereferenced,
    // since the module has left the installation.
    QVERIFY(!s.oif.getModuleList().contains(okew08));
    for (int k = 0; k < links.size(); ++k) {
        // The link object itself survives the conversion and only its input end changes, so the
        // pointer kept from before leads to the new IO.
        QBaseIo *now = links.at(k)->getInputIo();
        QCOMPARE(indexIn(okew20, now), landing.at(k));
        QCOMPARE(now->getNumberOfLink(), 1);
        // The name still carries the source index: in the compact row the input now at index 2
        // must be called "Push 5".
        QCOMPARE(now->getName(), QStringLiteral("Push %1").arg(QList<int>{0, 2, 5}.at(k)));
    }
}

// A destination IO that is already used is no place for a source IO.
void TestModuleConversion::usedDestinationIoKeepsItsOwn()
{
    ConversionSite s;
    QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 3);
    QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 4);
    // Input 0 of the destination is taken by a name and a link before the run, so the first free
    // place is input 1. The source's input 0 has to land there although its own index is 0.
    QBaseIo *busy = okew20->getIo(0);
    busy->setName(QStringLiteral("Busy"));
    QBaseLink *own = s.link(busy, 1);
    QBaseLink *moved = s.link(okew08->getIo(0), 0);
    okew08->getIo(0)->setName(QStringLiteral("Moved"));

    ModuleConversion conversion(&s.oif, {okew08}, {okew20});
    conversion.setCompact(true);
    QVERIFY(conversion.run());

    QCOMPARE(busy->getName(), QStringLiteral("Busy"));
    QCOMPARE(busy->getNumberOfLink(), 1);
    // Comparing the link's address as well as the count shows that the original link stayed, not
    // that another one took its place.
    QCOMPARE(busy->getLink(0), own);
    QCOMPARE(moved->getInputIo(), okew20->getIo(1));
    QCOMPARE(okew20->getIo(1)->getName(), QStringLiteral("Moved"));
}

// When the destinations lack room for a used IO the conversion is refused
// whole: no link moves and the source stays.
void TestModuleConversion::leftBehindChangesNothing()
{
    ConversionSite s;
    QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 3);
    QBaseModule *okew04 = s.add(QBaseModuleDefs::TypeOkew04, 4);
    QVERIFY(okew08 && okew04);
    const int places = okew04->getIoCountOfKind(QBaseIoDefs::TypeInputIo);
    // The upper bound makes sure that index "places" still exists among the eight inputs of the
    // source; the lower one, that at least one input would have fitted.
    QVERIFY(places > 0 && places < 8);
    QList<QBaseLink *> links;
    // The loop includes "places" itself and so uses one input more than there is room for. With 4
    // places, inputs 0 to 4 get a link and input 4 is the one left over.
    for (int i = 0; i <= places; ++i)
        links << s.link(okew08->getIo(i), 0);

    ModuleConversion conversion(&s.oif, {okew08}, {okew04});
    conversion.setCompact(true);
    QList<QBaseIo *> leftBehind;
    QVERIFY(!conversion.run(&leftBehind));

    // Only the input without a place is reported, yet the ones that would have fitted must not
    // move either, as the loops below check on both modules.
    QCOMPARE(leftBehind, QList<QBaseIo *>{okew08->getIo(places)});
    QVERIFY(s.oif.getModuleList().contains(okew08));
    for (int i = 0; i < links.size(); ++i)
        QCOMPARE(links.at(i)->getInputIo(), okew08->getIo(i));
    // A slot of the module may hold no IO, so a null one counts as having no links.
    for (int i = 0; i < okew04->getIoCount(); ++i)
        QCOMPARE(okew04->getIo(i) ? okew04->getIo(i)->getNumberOfLink() : 0, 0);
}

void TestModuleConversion::secondSourceFollowsTheFirst()
{
    ConversionSite s;
    QBaseModule *first = s.add(QBaseModuleDefs::TypeOkew08, 3);
    QBaseModule *second = s.add(QBaseModuleDefs::TypeOkew08, 5);
    QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 4);
    // The first source uses input 1 and the second input 0. Expecting them at 0 and 1 shows that
    // the order of the source list decides before the IO index does.
    QBaseLink *a = s.link(first->getIo(1));
    QBaseLink *b = s.link(second->getIo(0));

    ModuleConversion conversion(&s.oif, {first, second}, {okew20});
    conversion.setCompact(true);
    QVERIFY(conversion.run());
    QCOMPARE(indexIn(okew20, a->getInputIo()), 0);
    QCOMPARE(indexIn(okew20, b->getInputIo()), 1);
    QVERIFY(!s.oif.getModuleList().contains(first));
    QVERIFY(!s.oif.getModuleList().contains(second));
}

// Whatever drives, follows or counts on a relay turns to its successor, and
// the relay keeps its consumption.
void TestModuleConversion::relayReferencesFollowIt()
{
    ConversionSite s;
    QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 3);
    // This second relay module is the one converted. The site's own relays stay out of the
    // conversion, so the follower set on them below tests a reference from outside.
    QBaseModule *okuj01 = s.add(QBaseModuleDefs::TypeOkuj01, 4);
    QBaseModule *oxj01 = s.add(QBaseModuleDefs::TypeOxj01, 5);
    QVERIFY(okew08 && okuj01 && oxj01);
    QBaseIo *relay = okuj01->getOutputIo(0);
    relay->setConso(150);
    // Created by hand because link() can only target the site's own relays.
    QBaseLink *pushed = s.oif.CreateNewLinkItem(okew08->getIo(0), relay);
    okew08->getIo(0)->addLink(pushed, false);
    auto *variable = QBaseIo::make<QVarObj>();
    s.oif.appendVariable(variable);
    QBaseLink *byVariable = s.oif.CreateNewLinkItem(variable, relay);
    QVERIFY(byVariable);
    variable->addLink(byVariable, false);
    QBaseIo *follower = s.relays->getOutputIo(1);
    QVERIFY(follower->setFollowedObject(MyAbstractObject(relay)));

    ModuleConversion conversion(&s.oif, {okuj01}, {oxj01});
    conversion.setCompact(true);
    // Consumption is an option the conversion has to be asked for; the 150 set on the relay is
    // checked at the end.
    conversion.setCarry(ModuleConversion::Carry::Consumption);
    QVERIFY(conversion.run());

    // The successor is read from the push button's link, and the variable's link and the follower
    // must then agree on that same IO, without the test assuming an index.
    QBaseIo *successor = pushed->getOutputIo();
    QCOMPARE(successor->getParentModule(), oxj01);
    QCOMPARE(byVariable->getOutputIo(), successor);
    QCOMPARE(follower->getFollowedObject().getIo(), successor);
    QCOMPARE(successor->getConso(), quint16(150));
}

// One screen onto another: the sensor brings its zone, its regulation and
// its own links; the newer screens' layouts and every screen's settings follow.
void TestModuleConversion::screenHandsOverSensorAndSettings()
{
    ConversionSite s;
    auto *okvo04 = dynamic_cast<QOkvo02Module *>(s.add(QBaseModuleDefs::TypeOkvo04, 6));
    auto *okvo02 = dynamic_cast<QOkvo02Module *>(s.add(QBaseModuleDefs::TypeOkvo02, 7));
    // The third screen takes no part in the conversion. Its house layout, sensor layout and
    // displayed sensor point at IOs of the source screen and have to be redirected all the same.
    auto *okvo05 = dynamic_cast<MyOkvo05Module *>(s.add(QBaseModuleDefs::TypeOkvo05, 8));
    QVERIFY(okvo04 && okvo02 && okvo05);
    auto *oldSensor = static_cast<QTempIo *>(okvo04->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    auto *newSensor = static_cast<QTempIo *>(okvo02->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    QVERIFY(oldSensor && newSensor);
    QZoneObj *zone = s.oif.addZone();
    zone->addTempIo(oldSensor);
    auto *regulation = new QRegulationLink(&s.oif, oldSensor, s.relays->getOutputIo(2));
    oldSensor->addRegulationLink(regulation);
    // a sensor's own link drives a zone
    QBaseLink *own = s.oif.CreateNewLinkItem(oldSensor, s.oif.addZone());
    QVERIFY(own);
    oldSensor->addLink(own, false);
    QBaseIo *oldButton = okvo04->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    s.link(oldButton, 1);
    QBaseModule *thermostat = s.add(QBaseModuleDefs::TypeOkaf01, 9);
    QVERIFY(thermostat);
    auto *master = static_cast<QTempIo *>(thermostat->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    QVERIFY(master);
    master->addSlave(MyTempSlaveItem(oldSensor, true, false, false));

    okvo05->setUseDefaultLayout(false);
    MyHouseLayout *house = okvo05->getHouseLayout();
    MyRoomObject *floor = house->addnewFloor(QStringLiteral("Ground"));
    // The floor goes in at the top under 0, then the button is placed below it by the floor's id.
    house->addObject(floor, 0);
    house->addObject(oldButton, floor->getId());
    okvo05->setSensorLayout({new MyAbstractObject(oldSensor)});
    okvo05->setDisplayedSensor(oldSensor);

    okvo04->getParamOkvo()->setDhcp(false);
    okvo04->getParamOkvo()->setIpv4Address(0xC0A8010A);
    okvo04->getParamOkvo()->setAccessCode(1234);
    okvo04->setUseDefaultLayout(false);
    okvo04->setSensorLayout({new MyAbstractObject(oldSensor)});

    // Neither setCompact nor setCarry is called, so the screen's settings have to follow with the
    // options at their defaults.
    ModuleConversion conversion(&s.oif, {okvo04}, {okvo02});
    QVERIFY(conversion.run());

    QVERIFY(zone->getTempIoList().contains(newSensor));
    QCOMPARE(newSensor->getRegulationLinkList(), QList<QRegulationLink *>{regulation});
    QCOMPARE(regulation->getInputIo(), newSensor);
    // The regulation sits in a list of its own and does not count here, so the sensor's link to
    // the second zone is the only one expected.
    QCOMPARE(newSensor->getNumberOfLink(), 1);
    QCOMPARE(newSensor->getLink(0), own);
    QCOMPARE(own->getInputIo(), newSensor);
    QCOMPARE(master->getSlaveList().value(0).sensor, newSensor);

    QBaseIo *newButton = okvo02->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QCOMPARE(house->getObjectsOfIo(newButton).size(), 1);
    QCOMPARE(okvo05->getSensorLayout().value(0)->getIo(), newSensor);
    QCOMPARE(okvo05->getDisplayedSensor(), newSensor);

    QCOMPARE(okvo02->getParamOkvo()->getDhcp(), false);
    // QCOMPARE wants the same type on both sides, hence the unsigned suffix here and the quint16
    // cast below.
    QCOMPARE(okvo02->getParamOkvo()->getIpv4Address(), 0xC0A8010Au);
    QCOMPARE(okvo02->getParamOkvo()->getAccessCode(), quint16(1234));
    QVERIFY(!okvo02->isUseDefaultLayout());
    QCOMPARE(okvo02->getSensorLayout().size(), 1);
    QCOMPARE(okvo02->getSensorLayout().value(0)->getIo(), newSensor);
}

// The whole road: converted, saved and opened again.
void TestModuleConversion::convertedInstallationReadsBack()
{
    // Declared outside the block so that the bytes outlive the installation. The block destroys
    // the first manager before the file is opened, so what is read back can come only from the
    // bytes.
    QByteArray file;
    {
        ConversionSite s;
        QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 3);
        QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 4);
        auto *screen = dynamic_cast<QOkvo02Module *>(s.add(QBaseModuleDefs::TypeOkvo02, 7));
        QVERIFY(okew08 && okew20 && screen);
        okew08->getIo(1)->setName(QStringLiteral("Door"));
        // Only "Door" is inverted. Checking both inputs after reopening shows that the option
        // travels with its own IO and does not spread to the neighbour.
        static_cast<QInputIo *>(okew08->getIo(1))->setInverted(true);
        okew08->getIo(4)->setName(QStringLiteral("Window"));
        s.link(okew08->getIo(1), 0);
        s.link(okew08->getIo(4), 1);
        QMemoObj *memo = s.oif.addMemo(QMemoObj::EnumMemoType(0));
        memo->setName(QStringLiteral("Openings"));
        memo->addIo(okew08->getIo(4));
        screen->setUseDefaultLayout(false);
        MyHouseLayout *house = screen->getHouseLayout();
        MyRoomObject *floor = house->addnewFloor(QStringLiteral("Ground"));
        house->addObject(floor, 0);
        house->addObject(okew08->getIo(1), floor->getId());

        ModuleConversion conversion(&s.oif, {okew08}, {okew20});
        // Inputs 1 and 4 are the used ones, so compact mode puts "Door" at index 0 and "Window" at
        // index 1, where they are looked up after reopening.
        conversion.setCompact(true);
        conversion.setCarry(ModuleConversion::Carry::InputOptions);
        QVERIFY(conversion.run());
        QStringList problems;
        file = saveOifBytes(s.oif, &problems);
        QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    QVERIFY(back.getModulesOfType(QBaseModuleDefs::TypeOkew08).isEmpty());
    // value(0) yields null on an empty list, so a missing module fails the check below and does
    // not crash the test.
    QBaseModule *okew20 = back.getModulesOfType(QBaseModuleDefs::TypeOkew20).value(0);
    QVERIFY(okew20);
    QBaseIo *door = okew20->getIo(0);
    QBaseIo *window = okew20->getIo(1);
    QCOMPARE(door->getName(), QStringLiteral("Door"));
    QVERIFY(static_cast<QInputIo *>(door)->isInverted());
    QVERIFY(!static_cast<QInputIo *>(window)->isInverted());
    QCOMPARE(window->getName(), QStringLiteral("Window"));
    QCOMPARE(door->getNumberOfLink(), 1);
    QCOMPARE(window->getNumberOfLink(), 1);

    QMemoObj *memo = back.getMemoList().value(0);
    QVERIFY(memo);
    QVERIFY(memo->containsIo(window));

    auto *screen = dynamic_cast<QOkvo02Module *>(back.getModulesOfType(QBaseModuleDefs::TypeOkvo02).value(0));
    QVERIFY(screen);
    // The layout must find the door by the reopened IO, which shows that the file stored the
    // reference to the new module.
    QCOMPARE(screen->getHouseLayout()->getObjectsOfIo(door).size(), 1);
}

void TestModuleConversion::everyReferenceFollowsTheConversion_data()
{
    QTest::addColumn<bool>("relays");
    QTest::newRow("OKEW08 to OKEW20, a tile on a push button") << false;
    QTest::newRow("OKUJ01 to OXJ01, a tile on a relay") << true;
}

// An LCD tile, a menu or any other reference on a converted IO follows it
// to its new module: none is left on the deleted source, in the model or in
// the file saved after.
void TestModuleConversion::everyReferenceFollowsTheConversion()
{
    QFETCH(bool, relays);
    QByteArray file;
    const QString name = QStringLiteral("Converted");
    {
        ReferenceSite s;
        // The fixture reports what it could not build, so an incomplete site fails here with names
        // and not later with a misleading result.
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        QBaseIo *converted = relays ? s.lamp : s.push;
        converted->setName(name);
        // Tile 0 shows the relay and tile 1 the push button; the reopened LCD module is searched
        // with the same offset.
        const int tileIndex = relays ? 0 : 1;
        // The serial is taken before the run because the source module is gone afterwards.
        const quint32 source = (relays ? s.relays : s.inputs)->getSerial();
        ModuleConversion conversion(&s.oif, {relays ? s.relays : s.inputs}, {relays ? s.relays2 : s.inputs20});
        conversion.setCarry(relays ? ModuleConversion::Carry::Consumption : ModuleConversion::Carry::InputOptions);
        MyOifChanges::Witness witness;
        QVERIFY(conversion.run());
        // the source leaves through the installation's changes, nothing naming it
        QCOMPARE(witness.done(QStringLiteral("delete")), QList<quint32>{source});
        QVERIFY(!s.oif.getModuleBySerial(source));

        VERIFY_NO_DANGLING_REFERENCES(s.oif);
        QBaseIo *shown = s.tile(tileIndex)->getLinkedIo();
        QVERIFY(shown);
        QCOMPARE(shown->getParentModule(), relays ? s.relays2 : s.inputs20);
        QCOMPARE(shown->getName(), name);
        QStringList problems;
        file = saveOifBytes(s.oif, &problems);
        QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    VERIFY_NO_DANGLING_REFERENCES(back);
    auto *lcd = dynamic_cast<QHovizModule *>(back.getModulesOfType(QBaseModuleDefs::TypeOhoviz01).value(0));
    QVERIFY(lcd);
    // Tiles are the LCD module's outputs and start at kFirstOutputIndex, so the tile number is
    // added to it.
    auto *tile = dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex + (relays ? 0 : 1)));
    QVERIFY(tile && tile->getLinkedIo());
    QCOMPARE(tile->getLinkedIo()->getName(), name);
    // Both sides are cast to int so that QCOMPARE gets matching types and can print the values on
    // failure.
    QCOMPARE(int(tile->getLinkedIo()->getParentModule()->getModuleType()),
             int(relays ? QBaseModuleDefs::TypeOxj01 : QBaseModuleDefs::TypeOkew20));
}

// Supplies main() and runs the slots. The class is declared in a source file, so the moc output
// has to be included after it.
QTEST_MAIN(TestModuleConversion)
#include "tst_moduleconversion.moc"
