/*
 * Checks the two LCD module types, the mono QHoViz01Module and the colour QJemvot02Module, through
 * what they share as a QHovizModule and through their six output tiles. The kind set on a tile
 * decides the tile layout, the key inputs, the icons and the pages that rebuildScreenLayout
 * produces, so the tests set kinds and linked IOs before they ask for a layout or a record.
 * Settings travel in byte records under table number 41, while status messages address an IO by a
 * status type and a key.
 */
#include <QtTest>

#include "IoObj/qdimio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qdimmodule.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qjemvot02module.h"
#include "ModuleObj/qkew04module.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "Tools/hoviz_menu_generator/myhovizmenumain.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "logcapture.h"
#include "ovbytes.h"

namespace {
// The cast is unchecked, so the index must be one for which the module really returns a
// QHovizOutIo; the tests keep to 0 to 5.
QHovizOutIo *tile(QHovizModule &m, int i) { return static_cast<QHovizOutIo *>(m.getOutputIo(i)); }

// Writes all six tiles, also those past the end of the list, which get kind 0. A call with {1, 5}
// therefore leaves 1, 5, 0, 0, 0, 0 whatever the tiles held before.
void setKinds(QHovizModule &m, const QList<int> &kinds)
{
    for (int i = 0; i < 6; ++i)
        tile(m, i)->setHovizOutType(i < kinds.size() ? kinds.at(i) : 0);
}
} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is no test of
// its own: it fills the rows for the slot of the same name, which then runs once per row.
class TestQHovizModule : public QObject
{
    Q_OBJECT
private slots:
    void ioTableBySensor();
    void tileLayoutFromLeadingTiles_data();
    void tileLayoutFromLeadingTiles();
    void pushTilesAreTheKeyTiles();
    void tileKindsAndIcons();
    void tileIconsByKind_data();
    void tileIconsByKind();
    void tileReadCopiesColoursOnlyOnSuccess();
    void recordBytesAndCollection();
    void statusOfKindZeroReachesTheTiles();
    void statusEntries();
    void sensorOfAnotherModuleIsNotOurs();
    void linkedIoOfAnyTileIsUsed();
    void listedIosAreTheOnesItUses();
    void plainOutputAndClockGiveOnlyTheMainPage();
    void mainTileShowsNameAndValue();
    void pictureLookups();
    void metaTypesByName();
};

// The version decides what sits at IO index 6: 254 leaves a QDummyIo there, 255 brings a QTempIo.
// The slot is occupied either way, so the IOs behind it keep their index and the count stays 14.
void TestQHovizModule::ioTableBySensor()
{
    LocalObjects local;
    QHoViz01Module &without = local.make<QHoViz01Module>(0x26000001, QVersionNumber(254));
    QCOMPARE(without.getIoCount(), 14);
    QVERIFY(dynamic_cast<QDummyIo *>(without.getIo(6)));
    // The dummy at index 6 must not pass for a sensor: the sensor lookup gives null and the count
    // of kind 8, the temperature kind, is 0.
    QVERIFY(!without.getSensorIo(0));
    QCOMPARE(without.getIoCountOfKind(8), 0);
    QCOMPARE(without.getNodeIcon(), QStringLiteral(":/Icons/HoVizIcoOff"));
    QVERIFY(!without.hasTemperatureSensor());

    QHoViz01Module &with = local.make<QHoViz01Module>(0x26000002, QVersionNumber(255));
    QVERIFY(dynamic_cast<QTempIo *>(with.getIo(6)));
    QCOMPARE(with.getSensorIo(0), with.getIo(6));
    QCOMPARE(with.getIoCountOfKind(8), 1);
    QCOMPARE(with.getIoTypeIndex(with.getIo(6)), 0);
    QCOMPARE(with.getNodeIcon(), QStringLiteral(":/Icons/HoVizTemp"));
    // Valid indexes run from 0 to 13, and asking one further gives null. The same holds per kind:
    // the tiles are kind 20, numbered 0 to 5, so number 6 is past the last.
    QVERIFY(!with.getIo(14));
    QVERIFY(!with.getIoOfKind(20, 6));
    // The number in the name counts from 1, so the IO at index 13 is called 14.
    QCOMPARE(with.getIo(13)->getName(), QStringLiteral("backlight (dummy) %1 14").arg(with.getReferenceName()));

    // The colour type starts with collection 1 and a matching background, and its tiles are opaque
    // where those of the mono type start transparent.
    QJemvot02Module &colour = local.make<QJemvot02Module>(0x29000001, QVersionNumber(3));
    QCOMPARE(int(colour.getCollection()), 1);
    QCOMPARE(colour.getDefaultText(), QStringLiteral("Eggplant"));
    QVERIFY(colour.getModelByte());
    QCOMPARE(colour.getScreenParam()->getBgColor(), QColor(0x46, 0x2D, 0x31));
    QVERIFY(!tile(colour, 0)->getTileParam()->isTransparent());
    QVERIFY(tile(with, 0)->getTileParam()->isTransparent());
}

// Layouts 0, 1, 2 and 3 stand for 1, 2, 4 and 6 tiles. What counts is the unbroken run of tiles in
// use from the first one on, and a run of length zero falls back to four tiles.
void TestQHovizModule::tileLayoutFromLeadingTiles_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("tiles");
    QTest::newRow("none in use") << QList<int>{} << 2 << 4;
    // The unused first tile ends the run at once, so the five tiles in use behind it do not count
    // and the result is the same as for an empty module.
    QTest::newRow("first unused") << QList<int>{0, 1, 1, 1, 1, 1} << 2 << 4;
    QTest::newRow("one") << QList<int>{1} << 0 << 1;
    QTest::newRow("two") << QList<int>{1, 5} << 1 << 2;
    QTest::newRow("default four") << QList<int>{1, 1, 1, 1} << 2 << 4;
    QTest::newRow("six") << QList<int>{1, 2, 3, 5, 6, 9} << 3 << 6;
}

void TestQHovizModule::tileLayoutFromLeadingTiles()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, layout);
    QFETCH(int, tiles);
    LocalModule<QJemvot02Module> mHeld(0x29000002, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    // The padding with kind 0 is what ends the run: {1, 5} becomes 1, 5, 0, 0, 0, 0, which is two
    // leading tiles and so layout 1.
    setKinds(m, kinds);
    QCOMPARE(m.getTileLayout(), layout);
    QCOMPARE(m.getNumberOfTiles(), tiles);
}

void TestQHovizModule::pushTilesAreTheKeyTiles()
{
    // the key inputs the trees show are those of the tiles of kind 1
    LocalModule<QJemvot02Module> mHeld(0x29000010, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    setKinds(m, {1, 2, 1, 0, 7, 1});
    QList<bool> push;
    // The loop goes one past the last tile on purpose: index 6 has no tile and must answer false.
    // Of the others only 0, 2 and 5 have kind 1.
    for (int i = 0; i < 7; ++i)
        push << m.isPushTile(i);
    QCOMPARE(push, (QList<bool>{true, false, true, false, false, true, false}));
}

void TestQHovizModule::tileKindsAndIcons()
{
    LocalObjects local;
    QJemvot02Module &colour = local.make<QJemvot02Module>(0x29000003, QVersionNumber(3));
    // 4 is a gap in the list of kinds. Setting it is not kept as such: the tile reads back as kind
    // 0, shows the plain off and on icons and reports that no kind is set.
    tile(colour, 0)->setHovizOutType(4);
    QCOMPARE(tile(colour, 0)->getHovizOutType(), 0);
    QCOMPARE(tile(colour, 0)->getNodeIconOff(), QStringLiteral(":/Icons/JemvotOutOff"));
    QCOMPARE(tile(colour, 0)->getNodeIconOn(), QStringLiteral(":/Icons/JemvotOutOn"));
    QVERIFY(!tile(colour, 0)->isHovizOutTypeSet());

    QHoViz01Module &mono = local.make<QHoViz01Module>(0x26000003, QVersionNumber(1));
    // A kind with an icon of its own uses that one icon for both the off and the on state.
    tile(mono, 1)->setHovizOutType(9);
    QCOMPARE(tile(mono, 1)->getNodeIconOff(), QStringLiteral(":/Icons/HoVizFan"));
    QCOMPARE(tile(mono, 1)->getNodeIconOn(), QStringLiteral(":/Icons/HoVizFan"));

    // A tile whose module is neither of the two LCD types still stores its kind, but setting the
    // kind leaves its icons alone. The "x" put there beforehand shows that nothing overwrote it.
    QKew04Module &other = local.make<QKew04Module>(0x0F000009, QVersionNumber(1));
    QHovizOutIo &foreign = local.make<QHovizOutIo>(&other, 0);
    foreign.setNodeIconOff(QStringLiteral("x"));
    foreign.setHovizOutType(9);
    QCOMPARE(foreign.getHovizOutType(), 9);
    QCOMPARE(foreign.getNodeIconOff(), QStringLiteral("x"));
    // 41 is the table number the tile accepts in ov2_setParamFromStruct, and 20 is the kind under
    // which getIoOfKind finds it.
    QCOMPARE(foreign.getParamTableOv2(), 41);
    QCOMPARE(int(foreign.getTypeIo()), 20);
}

// Each row holds a kind and the four icons it must give, off and on for the mono type, then off
// and on for the colour type. Kinds 0, 1, 7 and 8, and the numbers that are no kind, keep separate
// off and on icons; the others repeat one icon.
void TestQHovizModule::tileIconsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("monoOff");
    QTest::addColumn<QString>("monoOn");
    QTest::addColumn<QString>("colourOff");
    QTest::addColumn<QString>("colourOn");
    const QString plainOff = QStringLiteral(":/Icons/HoVizIcoOff"), plainOn = QStringLiteral(":/Icons/HoVizIcoOn"),
                  outOff = QStringLiteral(":/Icons/JemvotOutOff"), outOn = QStringLiteral(":/Icons/JemvotOutOn");
    // Gives the mono path at index 0 and the colour path at index 1, so "Temp" becomes HoVizTemp
    // and JemvotTemp. The plain icons are spelled out above because their names do not share an
    // ending between the two types.
    const auto both = [](const char *stem) {
        return QStringList{QStringLiteral(":/Icons/HoViz") + QLatin1String(stem),
                           QStringLiteral(":/Icons/Jemvot") + QLatin1String(stem)};
    };
    QTest::newRow("none") << 0 << plainOff << plainOn << outOff << outOn;
    QTest::newRow("pictures") << 1 << plainOff << plainOn << outOff << outOn;
    QTest::newRow("temperature") << 2 << both("Temp")[0] << both("Temp")[0] << both("Temp")[1] << both("Temp")[1];
    QTest::newRow("sound") << 3 << both("Sound")[0] << both("Sound")[0] << both("Sound")[1] << both("Sound")[1];
    QTest::newRow("4, not a kind") << 4 << plainOff << plainOn << outOff << outOn;
    QTest::newRow("clock") << 5 << both("Clock")[0] << both("Clock")[0] << both("Clock")[1] << both("Clock")[1];
    QTest::newRow("fan coil") << 6 << both("Fan")[0] << both("Fan")[0] << both("Fan")[1] << both("Fan")[1];
    QTest::newRow("any IO 7") << 7 << plainOff << plainOn << outOff << outOn;
    QTest::newRow("any IO 8") << 8 << plainOff << plainOn << outOff << outOn;
    QTest::newRow("fan") << 9 << both("Fan")[0] << both("Fan")[0] << both("Fan")[1] << both("Fan")[1];
    QTest::newRow("HVAC") << 10 << both("Fan")[0] << both("Fan")[0] << both("Fan")[1] << both("Fan")[1];
    QTest::newRow("11, past the list") << 11 << plainOff << plainOn << outOff << outOn;
}

// Each kind's icons on both LCD module types, also after the tile had
// another kind.
void TestQHovizModule::tileIconsByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, monoOff);
    QFETCH(QString, monoOn);
    QFETCH(QString, colourOff);
    QFETCH(QString, colourOn);
    LocalObjects local;
    QHoViz01Module &mono = local.make<QHoViz01Module>(0x26000003, QVersionNumber(1));
    QJemvot02Module &colour = local.make<QJemvot02Module>(0x29000003, QVersionNumber(3));
    // The tile comes once from kind 2, which has an icon of its own, and once from kind 0. Going
    // from 2 to 0 would show a temperature icon left behind if setHovizOutType only set icons for
    // kinds that have one.
    for (int before : {2, 0}) {
        tile(mono, 0)->setHovizOutType(before);
        tile(colour, 0)->setHovizOutType(before);
        tile(mono, 0)->setHovizOutType(kind);
        tile(colour, 0)->setHovizOutType(kind);
        QCOMPARE(tile(mono, 0)->getNodeIconOff(), monoOff);
        QCOMPARE(tile(mono, 0)->getNodeIconOn(), monoOn);
        QCOMPARE(tile(colour, 0)->getNodeIconOff(), colourOff);
        QCOMPARE(tile(colour, 0)->getNodeIconOn(), colourOn);
    }
}

void TestQHovizModule::tileReadCopiesColoursOnlyOnSuccess()
{
    LocalModule<QJemvot02Module> mHeld(0x29000004, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    // A colour that none of the records below contain, so a copy made by a failed read would show.
    m.getScreenParam()->setBgColor(QColor(1, 1, 1));
    LogCapture log;
    // a null record: the reader fails, and the module's colours stay
    QVERIFY(!tile(m, 0)->ov2_setParamFromStruct(41, 0, nullptr));
    QCOMPARE(m.getScreenParam()->getBgColor(), QColor(1, 1, 1));
    QVERIFY(!tile(m, 0)->ov2_setParamFromStruct(13, 0, nullptr));

    // Two records with different colours are read into two tiles. Each good read also copies the
    // tile's colours to the screen parameters of the module, so the last one wins: the background
    // ends at 20, 0, 0 and not at 10, 0, 0.
    SParamHOVIZOUT first;
    QParamHoVizOut p1;
    p1.setBgColor(QColor(10, 0, 0));
    p1.setTextColor(QColor(0, 10, 0));
    p1.fillOv2Table(&first);
    SParamHOVIZOUT second;
    QParamHoVizOut p2;
    p2.setBgColor(QColor(20, 0, 0));
    p2.setTextColor(QColor(0, 20, 0));
    p2.fillOv2Table(&second);
    // The record goes in as a plain address in a qintptr, with no type attached. The table number
    // is all that tells the reader how to take the bytes, so number and record type must match.
    QVERIFY(tile(m, 0)->ov2_setParamFromStruct(41, qintptr(&first), nullptr));
    QVERIFY(tile(m, 1)->ov2_setParamFromStruct(41, qintptr(&second), nullptr));
    QCOMPARE(m.getScreenParam()->getBgColor(), QColor(20, 0, 0));
    QCOMPARE(m.getScreenParam()->getTextColor(), QColor(0, 20, 0));
}

void TestQHovizModule::recordBytesAndCollection()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x29000005, QVersionNumber(3));
    setKinds(m, {1, 2, 5, 6, 9, 10});
    m.getScreenParam()->setBgColor(QColor(9, 8, 7));
    SParamHOVIZ01 rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    // The kind of tile i sits at byte 4 + i, so the six kinds fill bytes 4 to 9. Byte 39 holds the
    // collection.
    QCOMPARE(rec.bytes().mid(4, 6), QByteArray("\x01\x02\x05\x06\x09\x0A", 6));
    QCOMPARE(int(OvBytes::getU8(rec.bytes(), 39)), 1);
    // Once the record has been filled, each tile carries the background colour that was set on the
    // screen parameters.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(tile(m, i)->getTileParam()->getBgColor(), QColor(9, 8, 7));
    // The cast gives the null pointer the type of a record. Filling must then report failure and
    // write nothing.
    QVERIFY(!m.fillOv2Table(static_cast<SParamHOVIZ01 *>(nullptr), nullptr));

    QJemvot02Module &back = local.make<QJemvot02Module>(0x29000006, QVersionNumber(3));
    LogCapture log;
    // The third argument is the version of the table. With 0 it cannot be checked, which this
    // module only logs as a warning before it reads the record all the same.
    QVERIFY(back.setParamFromStruct(41, qintptr(&rec), 0, nullptr));
    QVERIFY(log.contains("WARNING Can't test version of param table"));
    QCOMPARE(tile(back, 5)->getHovizOutType(), 10);
    QVERIFY(!back.setParamFromStruct(13, qintptr(&rec), 1, nullptr));

    // a collection the module does not know is not handed out
    OvBytes::putU8(rec.bytes(), 39, 2);
    QVERIFY(back.setParamFromStruct(41, qintptr(&rec), 1, nullptr));
    // The read as a whole succeeds although the collection is unknown; only that one value falls
    // back to 0, even though the earlier read had brought in collection 1.
    QCOMPARE(int(back.getCollection()), 0);
    QJemvotCollection::EnumType out = QJemvotCollection::Custom;
    // The number is stored in out even when the answer is false, here 2. A caller has to look at
    // the return value before using out as a collection.
    QVERIFY(!QHovizModule::validateCollection(2, &out));
    QCOMPARE(int(out), 2);
    QVERIFY(QHovizModule::validateCollection(1, &out));
}

void TestQHovizModule::statusOfKindZeroReachesTheTiles()
{
    LocalModule<QJemvot02Module> mHeld(0x29000007, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    // the module's own snapshot keys the tiles by IO index (7 to 12)
    const MyStatusData snapshot = m.getStatusData(2);
    QCOMPARE(snapshot.getValueList().first().first, 7);
    MyStatusData s;
    s.setStatusType(0);
    // Under status type 0 the key is the IO index too: 9 is the third tile, 9 - 7 = 2. The answer
    // holds the one entry that was applied.
    s.setValueList({{9, QVariant(true)}});
    const MyStatusData r = m.updateStatus(s);
    QVERIFY(tile(m, 2)->isStatusOn());
    QCOMPARE(r.getValueList().size(), 1);
}

void TestQHovizModule::statusEntries()
{
    LocalModule<QJemvot02Module> mHeld(0x29000008, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    LogCapture log;
    MyStatusData s;
    s.setStatusType(2);
    // Key 6 is one below the first tile, so the entry matches no tile. It is dropped without a log
    // line, unlike the entry of the wrong value type below.
    s.setValueList({{6, QVariant(true)}});
    QVERIFY(m.updateStatus(s).getValueList().isEmpty());
    QCOMPARE(log.count(), 0);

    s.setStatusType(20);
    // For type 20 the value has to be a bool. The integer 1 is not converted but refused with a
    // line in the log.
    s.setValueList({{0, QVariant(1)}});
    QVERIFY(m.updateStatus(s).getValueList().isEmpty());
    QVERIFY(log.contains("status must be a boolean int"));

    // a sensor entry comes back even when it changes nothing
    s.setStatusType(8);
    // Type 8 is the temperature kind and counts its keys per kind, so the sensor is key 0 here
    // although its IO index is 6.
    s.setValueList({{0, QVariant::fromValue(m.getTemperatureSensor()->getFullUpdate())}});
    QCOMPARE(m.updateStatus(s).getValueList().size(), 1);
    // Types 3 and 5 have nothing to list for this module, and type 0 lists 13 entries, one fewer
    // than the module has IOs.
    QCOMPARE(m.getStatusData(3).getValueList().size(), 0);
    QCOMPARE(m.getStatusData(5).getValueList().size(), 0);
    QCOMPARE(m.getStatusData(0).getValueList().size(), 13);

    log.clear();
    // The lookup goes from an output tile to the input of the same number, output 3 to input 3.
    // Handing it an input gives null and an error line.
    QVERIFY(!m.getInputOfLedFollow(m.getInputIo(0)));
    QVERIFY(log.containsPart("ERROR auto follow not possible with this Io "));
    QCOMPARE(m.getInputOfLedFollow(m.getOutputIo(3)), m.getInputIo(3));
}

// Both sensors have the same kind and the same place in their module, so a match by kind or index
// alone would give 0 for either. The lookup has to find the very object among its own IOs and
// answer -1 otherwise.
void TestQHovizModule::sensorOfAnotherModuleIsNotOurs()
{
    LocalObjects local;
    QJemvot02Module &a = local.make<QJemvot02Module>(0x29000009, QVersionNumber(3));
    QJemvot02Module &b = local.make<QJemvot02Module>(0x2900000A, QVersionNumber(3));
    QCOMPARE(a.getIoTypeIndex(b.getTemperatureSensor()), -1);
    QCOMPARE(a.getIoTypeIndex(a.getTemperatureSensor()), 0);
}

void TestQHovizModule::linkedIoOfAnyTileIsUsed()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x2900000B, QVersionNumber(3));
    QDimModule &dim = local.make<QDimModule>(0x09000001, QVersionNumber(1));
    QBaseIo *light = dim.getIo(0);
    // Asked before the link exists, so the later true can only come from the tile's link.
    QVERIFY(!m.isUsingIo(light));
    // kinds 7 and 8 have no page of their own, the tile still points at it
    tile(m, 4)->setHovizOutType(7);
    tile(m, 4)->setLinkedIo(light);
    m.rebuildScreenLayout();
    QVERIFY(m.isUsingIo(light));
    QCOMPARE(m.getModuleUsingIo(light), static_cast<QBaseModule *>(&m));
    // The module's own tiles do not count as IOs it uses.
    QVERIFY(!m.isUsingIo(m.getOutputIo(0)));
}

// The list a pass over many IOs reads in place of asking the module holds
// every IO it answers for, its own left out, on tiles with pages of their
// own, without, and pointing at its own sensor.
void TestQHovizModule::listedIosAreTheOnesItUses()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x2900000D, QVersionNumber(3));
    QDimModule &dim = local.make<QDimModule>(0x09000002, QVersionNumber(1));
    // Tiles 0 and 5 show a temperature, tile 1 is a key tile, tiles 2 and 4 point at an IO without
    // having a page, and tile 3 is unused and gets no link.
    setKinds(m, {2, 1, 7, 0, 8, 2});
    tile(m, 0)->setLinkedIo(m.getTemperatureSensor());
    tile(m, 1)->setLinkedIo(dim.getIo(0));
    tile(m, 2)->setLinkedIo(dim.getIo(1));
    tile(m, 4)->setLinkedIo(dim.getIo(2));
    tile(m, 5)->setLinkedIo(dim.getIo(3));
    m.rebuildScreenLayout();
    QSet<const QBaseIo *> listed;
    QVERIFY(m.listUsedIos(listed));
    QList<QBaseIo *> ios;
    for (const QBaseModule *module : {static_cast<const QBaseModule *>(&m), static_cast<const QBaseModule *>(&dim)})
        for (int i = 0; i < module->getIoCount(); ++i)
            ios << module->getIo(i);
    int used = 0;
    // Listing and asking must agree for each IO of both modules, the unused ones included. The
    // equal sizes then rule out entries from elsewhere, such as a null, and a count above zero
    // keeps two empty answers from passing.
    for (QBaseIo *io : ios) {
        QCOMPARE(listed.contains(io), m.isUsingIo(io));
        used += m.isUsingIo(io) ? 1 : 0;
    }
    QCOMPARE(listed.size(), used);
    QVERIFY(used > 0);
}

void TestQHovizModule::plainOutputAndClockGiveOnlyTheMainPage()
{
    LocalModule<QJemvot02Module> mHeld(0x2900000C, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    setKinds(m, {1, 5});
    const QSharedPointer<MyHovizScreenLayout> layout = m.rebuildScreenLayout();
    QVERIFY(layout);
    const QHash<int, MyHovizScreenLayout::MenuList> kinds = layout->getFunctionMenuList();
    QCOMPARE(kinds.keys(), QList<int>{MyHovizMenu::MenuMain});
    // The pages of a function are keyed by the IO they belong to. The main page belongs to none
    // and is found under the null key.
    const MyHovizScreenLayout::MenuPtr main = kinds.value(MyHovizMenu::MenuMain).value(nullptr);
    QVERIFY(main);
    // Frame 0 is the background in the partition colour, and frames 1 and 2 are the two tiles. The
    // ids run on without a gap, so the last id is 2.
    QCOMPARE(main->getFrameIdList(), (QList<int>{0, 1, 2}));
    // The layout hands out the current page as a weak pointer, which has to be made strong before
    // it can be compared.
    QCOMPARE(layout->getCurrentMenuShown().toStrongRef(), main);
    QCOMPARE(layout->getLastFrameId(), 2);
    const QList<QPair<int, MyHovizMenu::FramePtr>> frames = main->getFrameList();
    QCOMPARE(frames.at(0).second->getFunction(), 1);
    QCOMPARE(frames.at(0).second->getBG(), m.getScreenParam()->getPartitionColor());
    QCOMPARE(frames.at(1).second->getFunction(), 2);
    // Two tiles split the page into cells 160 wide and 240 high, each with a margin of one pixel.
    // That gives 160 - 2 = 158 by 240 - 2 = 238 for the frame, with the second one starting at 160
    // + 1 = 161.
    QCOMPARE(frames.at(1).second->getPosition(), QPoint(1, 1));
    QCOMPARE(frames.at(2).second->getPosition(), QPoint(161, 1));
    // Without a time the clock tile shows dashes.
    QCOMPARE(frames.at(2).second->getText(), QStringLiteral("--:--"));
    QCOMPARE(frames.at(2).second->getSize(), QSize(158, 238));
}

void TestQHovizModule::mainTileShowsNameAndValue()
{
    LocalObjects local;
    QJemvot02Module &m = local.make<QJemvot02Module>(0x2900000D, QVersionNumber(3));
    QDimModule &dim = local.make<QDimModule>(0x09000002, QVersionNumber(1));
    QDimIo *light = dynamic_cast<QDimIo *>(dim.getIo(0));
    QVERIFY(light);
    QHovizOutIo *out = tile(m, 0);
    out->setName(QStringLiteral("Hall"));
    // The setter may answer false when the value is already 40, so either a change or the right
    // value will do.
    QVERIFY(light->setDimValue(40) || light->getDimValue() == 40);
    MyHovizMenu::FramePtr frame(new MyHovizFrame);
    // The frame is put together by hand: the output IO supplies the name and the display flags,
    // the linked IO the value.
    frame->setOutputIo(out);
    frame->setLinkedIo(light);
    QVERIFY(MyHovizMenuMain::updatetFrameData(frame));
    QCOMPARE(frame->getText(), QStringLiteral("Hall : 40%"));
    // The return value tells whether the frame changed. A second call with the same name and value
    // finds the same text and answers false.
    QVERIFY(!MyHovizMenuMain::updatetFrameData(frame));
    out->getTileParam()->setNameDisplayed(false);
    MyHovizMenuMain::updatetFrameData(frame);
    QCOMPARE(frame->getText(), QStringLiteral("40%"));
    // The name comes back before the value is hidden, so one flag is off at a time and no
    // separator is left around the remaining part.
    out->getTileParam()->setNameDisplayed(true);
    out->getTileParam()->setValueDisplayed(false);
    MyHovizMenuMain::updatetFrameData(frame);
    QCOMPARE(frame->getText(), QStringLiteral("Hall"));
    out->getTileParam()->setValueDisplayed(true);
    // A tile linked to itself shows its own state, as off or on, in place of a percentage.
    frame->setLinkedIo(out);
    MyHovizMenuMain::updatetFrameData(frame);
    QCOMPARE(frame->getText(), QStringLiteral("Hall : off"));
}

void TestQHovizModule::pictureLookups()
{
    LocalModule<QJemvot02Module> mHeld(0x2900000E, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    HovizPicture a;
    a.imageId = 5;
    a.position = 12;
    a.imageName = QStringLiteral("therm_00_maxi.png");
    m.setPictureList({a});
    // The lookups return the position, 12, and not the image id, 5. With false the name matches
    // without its file ending; with true the full name is required, so the same text gives -1.
    QCOMPARE(m.findPictureByName(QStringLiteral("therm_00_maxi"), false), 12);
    QCOMPARE(m.findPictureByName(QStringLiteral("therm_00_maxi"), true), -1);
    QCOMPARE(m.findPictureById(5), 12);
    QCOMPARE(m.findPictureById(6), -1);
}

void TestQHovizModule::metaTypesByName()
{
    // Has to come first: QMetaType::type gives UnknownType for a name that has not been
    // registered. The pointer to const is a type of its own and needs its own entry.
    QHovizModule::registerMetaTypes();
    QVERIFY(QMetaType::type("QHovizModule *") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("const QHovizModule *") != QMetaType::UnknownType);
    LocalModule<QJemvot02Module> mHeld(0x2900000F, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    // The cast makes the variant hold a QHovizModule *, the registered type, and not a pointer to
    // the derived class.
    const QVariant v = QVariant::fromValue(static_cast<QHovizModule *>(&m));
    QCOMPARE(v.value<QHovizModule *>(), static_cast<QHovizModule *>(&m));
}

// Starts a QCoreApplication without a GUI, so the tests must do without widgets and windows. The
// include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestQHovizModule)
#include "tst_qhovizmodule.moc"
