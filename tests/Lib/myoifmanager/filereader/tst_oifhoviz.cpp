/*
 * Builds installations with LCD push button modules in memory, saves them to file bytes, opens the
 * bytes in a second manager and compares what came back. Most tests start from build(), and
 * describe() turns a module into lines of text so that a mismatch is readable. Other tests work
 * one level lower: they look at single records in freshly built tables, or swap one record in the
 * saved bytes with patched() and open the result. Each test makes its own managers or modules, so
 * what they share is the fixed clock, set before the first test and reset after the last.
 */
#include <QtTest>

#include "IoObj/qhovizoutio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qjemvot02module.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "filereader/myoiffilereader.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "oiffilebytes.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "oiftestaccess.h"

// Qt Test runs the private slots in the order declared here, with initTestCase() first and
// cleanupTestCase() last. A slot ending in _data is not a test of its own: it fills the rows for
// the slot of the same name, which then runs once per row.
class TestOifHoviz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lcdButtonsRoundTrip();
    void recordsShareAndPointAtPictures();
    void screenRecordRoundTripsByteIdentical();
    void screenRecordOfAnyFileSavesTheSameTwice_data();
    void screenRecordOfAnyFileSavesTheSameTwice();
    void temperatureScreensaverNamesTheSavedRecord_data();
    void temperatureScreensaverNamesTheSavedRecord();
    void linkOfWrongKindIsDropped();
    void hostilePictureListsEnd();
    void pictureNamesStayInImagesDirectory_data();
    void pictureNamesStayInImagesDirectory();
};

namespace {

// Serial numbers used both to make the modules and to find them again after reopening. 38 in the
// top byte with 1 below gives 0x26000001, and 41 with 2 gives 0x29000002. They must stay
// different, as lcd() tells the two modules apart by serial alone.
constexpr quint32 kHoviz = (38u << 24) | 1;
constexpr quint32 kJemvot = (41u << 24) | 2;

// The cast is unchecked, so the index must name an existing output that really is a QHovizOutIo.
// The tests use 0 to 5.
QHovizOutIo *tile(QHovizModule *module, int i) { return static_cast<QHovizOutIo *>(module->getOutputIo(i)); }

void setPictures(QHovizOutIo *out, const QStringList &names)
{
    // Emptied first because addPicture() adds to what the tile already holds; a second call for
    // the same tile replaces its pictures.
    out->setPictureList({});
    for (const QString &name : names)
        out->addPicture(name);
}

// QColor::name() gives "#000000" for an invalid colour too, so without this case an unset colour
// and black would compare as equal.
QString colour(const QColor &c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

// What the file keeps of an LCD push button, as text.
QStringList describe(QHovizModule *module)
{
    QStringList lines;
    const QParamHoViz *screen = module->getScreenParam();
    const QParamBacklightHoviz *bl = screen->getBacklightParam();
    lines << QStringLiteral("colours %1 %2 %3")
                 .arg(colour(screen->getBgColor()), colour(screen->getTextColor()), colour(screen->getPartitionColor()));
    lines << QStringLiteral("saver %1 %2 %3 %4")
                 .arg(int(bl->getScreensaverType()))
                 .arg(bl->getScreensaverDelay())
                 .arg(bl->getScreensaverIntensity())
                 .arg(module->getScreensaverImageName());
    lines << QStringLiteral("collection %1").arg(int(module->getCollection()));
    lines << QStringLiteral("fat %1").arg(module->getPictureFatList().join(QLatin1Char(',')));
    for (int i = 0; i < 6; ++i) {
        QHovizOutIo *out = tile(module, i);
        QStringList pictures;
        for (const HovizPicture &p : out->getPictureList())
            pictures << p.imageName;
        // Written as text because the reopened installation holds other objects than the saved
        // one, so pointers could not be compared. A tile without a link gives "-", which keeps a
        // lost link visible.
        const QBaseIo *linked = out->getLinkedIo();
        lines << QStringLiteral("tile %1 kind %2 link %3 pictures %4")
                     .arg(i)
                     .arg(out->getHovizOutType())
                     .arg(linked ? linked->getIoText(false, false, false) : QStringLiteral("-"))
                     .arg(pictures.join(QLatin1Char(',')));
    }
    return lines;
}

// Plain pointers that free nothing. The modules are handed to the manager given to build(), so use
// them only while that manager is alive.
struct Fixture {
    QHoViz01Module *hoviz;
    QJemvot02Module *jemvot;
};

// Two LCD push buttons: tiles with pictures (one shared between tiles, one
// that the picture list of the module does not hold), tiles showing a
// sensor and an input, and a personalised screensaver.
Fixture build(MyOifManager &oif)
{
    Fixture f;
    // as File > New makes it: opening adds the system clocks a file lacks
    oif.createSystemClocks(true);
    f.hoviz = QBaseModule::make<QHoViz01Module>(kHoviz, QVersionNumber(1));
    f.hoviz->setName(QStringLiteral("Hall buttons"));
    f.jemvot = QBaseModule::make<QJemvot02Module>(kJemvot, QVersionNumber(1));
    f.jemvot->setName(QStringLiteral("Living buttons"));
    oif.addModule(f.hoviz);
    oif.addModule(f.jemvot);

    // All six tiles start as picture tiles; 3 and 4 change kind below. Tile 5 stays a picture tile
    // without pictures, the case recordsShareAndPointAtPictures() uses for a tile that names no
    // list.
    for (int i = 0; i < 6; ++i)
        tile(f.hoviz, i)->setHovizOutType(QHovizOutIo::OutPictures);
    setPictures(tile(f.hoviz, 0), {QStringLiteral("lamp_on.bmp"), QStringLiteral("lamp_off.bmp")});
    setPictures(tile(f.hoviz, 1), {QStringLiteral("lamp_off.bmp"), QStringLiteral("blind.bmp")});
    setPictures(tile(f.hoviz, 2), {QStringLiteral("icons/fan.bmp")});
    tile(f.hoviz, 3)->setHovizOutType(QHovizOutIo::OutTemperature);
    tile(f.hoviz, 3)->setLinkedIo(f.jemvot->getTemperatureSensor());
    tile(f.hoviz, 4)->setHovizOutType(QHovizOutIo::OutAnyIo7);
    tile(f.hoviz, 4)->setLinkedIo(f.jemvot->getInputIo(2));
    // "lamp_off.bmp" stands here twice and the second entry keeps its slot. Positions count from 1
    // and the first match wins, so "lamp_off.bmp" is at 2, "blind.bmp" at 4 and "icons/fan.bmp" at
    // 5. lcdButtonsRoundTrip() expects these numbers, so a change to this list must be carried
    // over there.
    f.hoviz->setPictureFatList({QStringLiteral("lamp_on.bmp"), QStringLiteral("lamp_off.bmp"),
                                QStringLiteral("lamp_off.bmp"), QStringLiteral("blind.bmp"),
                                QStringLiteral("icons/fan.bmp")});
    QParamHoViz *screen = f.hoviz->getScreenParam();
    screen->setBgColor(QColor(10, 20, 30));
    screen->setTextColor(QColor(200, 210, 220));
    screen->setPartitionColor(QColor(1, 2, 3));
    screen->getBacklightParam()->setScreensaverType(QParamBacklightHoviz::Personalized);
    screen->getBacklightParam()->setScreensaverDelay(600);
    f.hoviz->setScreensaverImageName(QStringLiteral("garden.bmp"));

    // The same name as the other module's screensaver. recordsShareAndPointAtPictures() relies on
    // this to see that the two uses get separate picture records.
    setPictures(tile(f.jemvot, 0), {QStringLiteral("garden.bmp")});
    f.jemvot->setPictureFatList({QStringLiteral("garden.bmp")});
    f.jemvot->getScreenParam()->getBacklightParam()->setScreensaverType(QParamBacklightHoviz::NumericalClock);
    // the file has no "no colour": an unset colour comes back black
    f.jemvot->getScreenParam()->setBgColor(Qt::black);
    f.jemvot->getScreenParam()->setTextColor(Qt::white);
    f.jemvot->getScreenParam()->setPartitionColor(Qt::gray);
    return f;
}

// Null when the module found under the serial is not an LCD push button, since dynamic_cast then
// gives null, as it does for a null pointer.
QHovizModule *lcd(MyOifManager &oif, quint32 serial) { return dynamic_cast<QHovizModule *>(oif.getModuleBySerial(serial)); }

// Run createAllTables() on the reader first, because the tile's offset is looked up in the tables
// that call fills. The result belongs to the reader, so do not keep it longer than the reader.
const QByteArray *tileRecord(MyOifFileReader &reader, QHovizOutIo *out)
{
    int offset = 0;
    out->getParamOv2Offset(offset);
    return reader.getTables().getItemInOif(quint8(out->getParamTableOv2()), quint16(offset));
}

// The file with one record replaced; the record's line must be unique.
QByteArray patched(const QByteArray &file, quint8 table, const QByteArray &before, const QByteArray &after)
{
    const QByteArray line = MyOifFileReader::recordLine(table, before);
    // A count of 0 means the record is not in the file as expected, and a count above 1 would make
    // replace() change several records at once. Both give an empty array, which the caller must
    // test before opening it.
    if (file.count(line) != 1)
        return QByteArray();
    QByteArray copy = file;
    copy.replace(line, MyOifFileReader::recordLine(table, after));
    return copy;
}

} // namespace

void TestOifHoviz::initTestCase()
{
    MyOifManager::registerMetaTypes();
    OvClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
}

void TestOifHoviz::cleanupTestCase() { OvClock::reset(); }

void TestOifHoviz::lcdButtonsRoundTrip()
{
    MyOifManager a;
    const Fixture f = build(a);
    addMaster(a);
    // Taken before the save, so a module that the save itself altered would also show up as a
    // difference.
    const QStringList hovizBefore = describe(f.hoviz);
    const QStringList jemvotBefore = describe(f.jemvot);
    const QByteArray first = saveOifBytes(a);
    QVERIFY(!first.isEmpty());

    MyOifManager b;
    QVERIFY(openOifBytes(b, first));
    QHovizModule *hoviz = lcd(b, kHoviz);
    QHovizModule *jemvot = lcd(b, kJemvot);
    QVERIFY(hoviz);
    QVERIFY(jemvot);
    QCOMPARE(describe(hoviz), hovizBefore);
    QCOMPARE(describe(jemvot), jemvotBefore);
    // the reopened installation's own IOs
    QCOMPARE(tile(hoviz, 3)->getLinkedIo(), static_cast<QBaseIo *>(static_cast<QJemvot02Module *>(jemvot)->getTemperatureSensor()));
    QCOMPARE(tile(hoviz, 4)->getLinkedIo(), jemvot->getInputIo(2));
    QVERIFY(hoviz->getScreenLayout());
    // the tiles' pictures know their place in the module's list, which the
    // menu pages use
    const QList<HovizPicture> second = tile(hoviz, 1)->getPictureList();
    QCOMPARE(second.at(0).position, 2);
    QCOMPARE(second.at(1).position, 4);
    QCOMPARE(hoviz->getImageFatOffset(QStringLiteral("icons/fan.bmp")), 5);

    // Covers what describe() leaves out: a field lost or changed on opening would alter the second
    // file.
    QCOMPARE(saveOifBytes(b), first);
}

void TestOifHoviz::recordsShareAndPointAtPictures()
{
    MyOifManager a;
    const Fixture f = build(a);
    // a picture the module's list does not hold
    f.hoviz->setPictureFatList({QStringLiteral("lamp_on.bmp"), QStringLiteral("lamp_off.bmp")});
    // The reader class also builds tables from an installation. Here it does so without producing
    // a file, which lets the records be examined directly.
    MyOifFileReader reader(&a);
    QVERIFY(reader.createAllTables(nullptr));
    qOV2_TableManager &tables = reader.getTables();

    // each tile's chain: picture index and position in the module's list
    auto chain = [&](QHovizOutIo *out) {
        QList<QPair<int, int>> elements;
        const QByteArray *param = tileRecord(reader, out);
        if (!param || OvBytes::getU8(*param, 15) != OvTablePictList)
            return elements;
        // The record and the tile in memory must agree on where the list starts. If they do not,
        // the empty result makes the size checks below fail.
        if (OvBytes::getLe16(*param, 18) != out->getTileParam()->getPictureListOffset())
            return elements;
        // Word 18 of the tile record names the first element. In an element, word 2 is the
        // picture's record, word 4 its position in the module's list and word 6 the next element,
        // with 0 ending the chain.
        for (quint16 next = OvBytes::getLe16(*param, 18); next != 0;) {
            const QByteArray *e = tables.getItemInOif(OvTablePictList, next);
            // The size limit ends the walk after nine elements, so a chain that loops fails the
            // test instead of hanging it.
            if (!e || elements.size() > 8)
                break;
            elements << qMakePair(int(OvBytes::getLe16(*e, 2)), int(OvBytes::getLe16(*e, 4)));
            next = OvBytes::getLe16(*e, 6);
        }
        return elements;
    };
    const QList<QPair<int, int>> first = chain(tile(f.hoviz, 0));
    const QList<QPair<int, int>> second = chain(tile(f.hoviz, 1));
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 2);
    // "lamp_off.bmp" is one record for both tiles; "blind.bmp" is at no position
    QCOMPARE(second.at(0).first, first.at(1).first);
    // Positions count from 1, which leaves 0 for a picture that the module's list does not hold.
    // With the list cut to two names, "lamp_on.bmp" is 1, "lamp_off.bmp" is 2 and "blind.bmp" is
    // 0.
    QCOMPARE(first.at(0).second, 1);
    QCOMPARE(first.at(1).second, 2);
    QCOMPARE(second.at(1).second, 0);
    // a tile without pictures names no list
    QCOMPARE(int(OvBytes::getU8(*tileRecord(reader, tile(f.hoviz, 5)), 15)), 0);

    // the tiles showing an IO name it
    const QByteArray *sensorTile = tileRecord(reader, tile(f.hoviz, 3));
    QCOMPARE(int(OvBytes::getU8(*sensorTile, 14)), 2);
    QCOMPARE(int(OvBytes::getLe16(*sensorTile, 16)), int(f.jemvot->getTemperatureSensor()->getOv2Offset()));

    // the screensaver picture has a record of its own, though a tile of the
    // other module shows the same picture
    int offset = 0;
    QVERIFY(f.hoviz->getParamOv2Offset(offset));
    // This 41 is a table number, not the 41 in kJemvot: the screen record of the other module is
    // read from the same table.
    const QByteArray *screen = tables.getItemInOif(41, quint16(offset));
    QVERIFY(screen);
    QCOMPARE(int(OvBytes::getU8(*screen, 31)), int(OvTablePictures));
    // Byte 31 gives the table and word 32 the record, the pair by which a screen points at its
    // screensaver picture.
    const QByteArray *saver = tables.getItemInOif(OvTablePictures, OvBytes::getLe16(*screen, 32));
    QVERIFY(saver);
    QCOMPARE(OvBytes::getText(*saver, 8, 64, nullptr), QStringLiteral("garden.bmp"));
    // The tiles of both modules show five different pictures: "lamp_on.bmp", "lamp_off.bmp",
    // "blind.bmp", "icons/fan.bmp" and "garden.bmp", with the shared "lamp_off.bmp" counted once.
    // The last 1 is the separate screensaver record, and the first 1 is a record that holds none
    // of these pictures.
    QCOMPARE(tables.GetTableCount(OvTablePictures), 1 + 5 + 1);
    // a screensaver of another type names no picture
    QVERIFY(f.jemvot->getParamOv2Offset(offset));
    QCOMPARE(int(OvBytes::getU8(*tables.getItemInOif(41, quint16(offset)), 31)), 0);
}

void TestOifHoviz::screenRecordRoundTripsByteIdentical()
{
    // the screen record of each collection, read into a fresh module and
    // written again
    for (const QJemvotCollection::EnumType collection : {QJemvotCollection::Custom, QJemvotCollection::Flat}) {
        LocalObjects local;
        QJemvot02Module &original = local.make<QJemvot02Module>(kJemvot, QVersionNumber(1));
        original.setCollection(collection);
        QParamHoViz *screen = original.getScreenParam();
        screen->setPartitionColor(QColor(4, 5, 6));
        screen->getBacklightParam()->setScreensaverData({7, 8});
        // Both output records start as 52 zero bytes, so a byte that fillOv2Table() leaves alone
        // is equal in the two and cannot cause a false difference.
        QOv2TableRecord record(QByteArray(52, '\0'));
        // What is passed is the address of the QOv2TableRecord object, not of its bytes; the cast
        // only satisfies the parameter type. setParamFromStruct() below gets the same kind of
        // address as an integer.
        QVERIFY(original.fillOv2Table(reinterpret_cast<SParamHOVIZ01 *>(&record), nullptr));

        QJemvot02Module &reopened = local.make<QJemvot02Module>(kJemvot, QVersionNumber(1));
        QOv2TableRecord copy(record.bytes());
        QVERIFY(reopened.setParamFromStruct(41, qintptr(&copy), 1, nullptr));
        QOv2TableRecord again(QByteArray(52, '\0'));
        QVERIFY(reopened.fillOv2Table(reinterpret_cast<SParamHOVIZ01 *>(&again), nullptr));
        QCOMPARE(again.bytes().toHex(' '), record.bytes().toHex(' '));
        // Equal bytes are not enough: a collection that was never written would leave two equal
        // records and still be lost.
        QCOMPARE(reopened.getCollection(), collection);
    }
}

// Whatever module byte and flag a file brings, the record its first save
// writes is the record the second save writes.
void TestOifHoviz::screenRecordOfAnyFileSavesTheSameTwice_data()
{
    QTest::addColumn<int>("moduleByte");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("collection");
    // In these rows the collection follows the module byte and not the flag: 2 falls back to
    // Custom although the flag is 1, 1 gives Flat although the flag is 0, and 0 gives Custom
    // although the flag is 1.
    QTest::newRow("a collection this program does not know") << 2 << 1 << int(QJemvotCollection::Custom);
    QTest::newRow("flat without its flag") << 1 << 0 << int(QJemvotCollection::Flat);
    QTest::newRow("a flag without a byte") << 0 << 1 << int(QJemvotCollection::Custom);
}

void TestOifHoviz::screenRecordOfAnyFileSavesTheSameTwice()
{
    QFETCH(int, moduleByte);
    QFETCH(int, flag);
    QFETCH(int, collection);
    QByteArray file(52, '\0');
    OvBytes::putU8(file, 0, 1);
    OvBytes::putU8(file, 1, 1);
    OvBytes::putU8(file, 39, quint8(moduleByte));
    OvBytes::putU8(file, 50, quint8(flag));
    // Makes a new module on each call, so the second pass knows nothing but the bytes that the
    // first one wrote.
    auto reopenAndSave = [](const QByteArray &bytes) {
        LocalModule<QJemvot02Module> moduleHeld(kJemvot, QVersionNumber(1));
        QJemvot02Module &module = *moduleHeld;
        QOv2TableRecord in(bytes);
        module.setParamFromStruct(41, qintptr(&in), 1, nullptr);
        QOv2TableRecord out(QByteArray(52, '\0'));
        module.fillOv2Table(reinterpret_cast<SParamHOVIZ01 *>(&out), nullptr);
        return qMakePair(out.bytes(), int(module.getCollection()));
    };
    const auto first = reopenAndSave(file);
    QCOMPARE(first.second, collection);
    // The first save may differ from the input, so it is not compared with it. The byte written is
    // the number of the collection in use, which means an unknown 2 is gone after one save and the
    // second save has nothing left to change.
    QCOMPARE(int(OvBytes::getU8(first.first, 39)), collection);
    const auto second = reopenAndSave(first.first);
    QCOMPARE(second.first.toHex(' '), first.first.toHex(' '));
}

// The temperature screensaver names the module's own record, whose number
// the save gives: a module not saved yet has none, and deleting a module
// before it renumbers it.
void TestOifHoviz::temperatureScreensaverNamesTheSavedRecord_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("module not saved yet") << false;
    QTest::newRow("module before it deleted after the edit") << true;
}

void TestOifHoviz::temperatureScreensaverNamesTheSavedRecord()
{
    QFETCH(bool, savedBefore);
    MyOifManager oif;
    oif.createSystemClocks(true);
    // Added first, so it takes record 1 and the module under test takes record 2. Freeing it
    // further down moves the module under test to record 1.
    oif.addModule(QBaseModule::make<QJemvot02Module>(kJemvot, QVersionNumber(1)));
    auto *hoviz = QBaseModule::make<QHoViz01Module>(kHoviz, QVersionNumber(85));
    oif.addModule(hoviz);
    addMaster(oif);
    if (savedBefore)
        QVERIFY(!saveOifBytes(oif).isEmpty());
    // as the screen editor stores it: the record number the module has now
    QParamBacklightHoviz *backlight = hoviz->getScreenParam()->getBacklightParam();
    // In the row saved before, this is the number from that save, 2, and it is out of date once
    // the other module is freed. The next save must then write 1 in place of the stored 2.
    const quint16 seen = hoviz->getOv2Offset();
    backlight->setScreensaverType(QParamBacklightHoviz::Temperature);
    // The record number is stored high byte first, so record 2 becomes {0, 2}. The link words
    // elsewhere in these records are read low byte first with getLe16().
    backlight->setScreensaverData({quint8(seen >> 8), quint8(seen & 0xFF)});
    if (savedBefore)
        MyOifManagerTestAccess::takeAndFree(oif, oif.getModuleBySerial(kJemvot));

    const QByteArray file = saveOifBytes(oif);
    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    QHovizModule *reopened = lcd(back, kHoviz);
    QVERIFY(reopened);
    const quint16 record = reopened->getOv2Offset();
    QCOMPARE(record, quint16(savedBefore ? 1 : 2));
    // Compared with the number the reopened module has, not with the value stored by the edit: {0,
    // 1} after the deletion, {0, 2} otherwise.
    QCOMPARE(reopened->getScreenParam()->getBacklightParam()->getScreensaverData(),
             (QList<quint8>{quint8(record >> 8), quint8(record & 0xFF)}));
    QCOMPARE(saveOifBytes(back), file);
}

void TestOifHoviz::linkOfWrongKindIsDropped()
{
    MyOifManager a;
    const Fixture f = build(a);
    // a sensor tile that names a switch input
    tile(f.hoviz, 3)->setLinkedIo(f.jemvot->getInputIo(0));
    const QByteArray file = saveOifBytes(a);
    // Must exist before the file is opened, because the message looked for below is logged during
    // the opening.
    LogCapture log;
    MyOifManager b;
    QVERIFY(openOifBytes(b, file));
    QHovizModule *hoviz = lcd(b, kHoviz);
    QCOMPARE(tile(hoviz, 3)->getHovizOutType(), int(QHovizOutIo::OutTemperature));
    // the switch input is dropped; the menu pages then show the module's
    // own sensor
    QCOMPARE(tile(hoviz, 3)->getLinkedIo(), static_cast<QBaseIo *>(hoviz->getTemperatureSensor()));
    QVERIFY(log.containsPart(QStringLiteral("QBaseIo is not a sensor Io")));
    // Tile 4 links to an input and is of a kind that accepts one, so dropping the link of tile 3
    // must leave it in place.
    QVERIFY(tile(hoviz, 4)->getLinkedIo());
}

void TestOifHoviz::hostilePictureListsEnd()
{
    MyOifManager a;
    const Fixture f = build(a);
    const QByteArray file = saveOifBytes(a);
    // Builds the tables again from the installation just saved, to get the exact bytes of records
    // that are in the file. patched() then finds a record by those bytes.
    MyOifFileReader writer(&a);
    QVERIFY(writer.createAllTables(nullptr));
    qOV2_TableManager &tables = writer.getTables();
    const quint16 head = tile(f.hoviz, 0)->getTileParam()->getPictureListOffset();
    const QByteArray firstElement = *tables.getItemInOif(OvTablePictList, head);
    const quint16 tail = OvBytes::getLe16(firstElement, 6);
    // Tile 0 has two pictures, so the element after the head is the last one and its next word is
    // 0. Tile 1 also shows "lamp_off.bmp" at position 2, but its element is followed by another,
    // so the two record lines differ and patched() finds just one match.
    const QByteArray lastElement = *tables.getItemInOif(OvTablePictList, tail);

    // One way to damage the last element of tile 0: the bytes that replace it, the pictures the
    // tile must still show, and a part of the message expected in the log.
    struct Case {
        const char *name;
        QByteArray after;
        QStringList pictures;
        QString message;
    };
    QByteArray cyclic = lastElement;
    // The last element now leads back to the head. Reading gives "lamp_on.bmp" and "lamp_off.bmp",
    // meets the head again and must stop there, without adding the first picture twice.
    OvBytes::putLe16(cyclic, 6, head);
    QByteArray wrongTable = lastElement;
    OvBytes::putU8(wrongTable, 1, 33);
    QByteArray missingPicture = lastElement;
    // The element itself names a picture record that does not exist, so its picture is lost and
    // "lamp_on.bmp" alone remains.
    OvBytes::putLe16(missingPicture, 2, 0x7FFF);
    QByteArray dangling = lastElement;
    // Here the damage lies behind the last picture: both are read before the missing next element
    // is looked up, so both are kept.
    OvBytes::putLe16(dangling, 6, 0x7FFF);
    // The messages are matched letter for letter as parts of the log, spelling included. A change
    // of wording in the reader needs the same change here.
    const QList<Case> cases = {
        {"cycle", cyclic, {QStringLiteral("lamp_on.bmp"), QStringLiteral("lamp_off.bmp")}, QStringLiteral("Picture list loops back at")},
        {"table", wrongTable, {QStringLiteral("lamp_on.bmp")}, QStringLiteral("Bad table used to refer to IO picturess.")},
        {"picture", missingPicture, {QStringLiteral("lamp_on.bmp")}, QStringLiteral("No SPicture entry not found at offset")},
        {"next", dangling, {QStringLiteral("lamp_on.bmp"), QStringLiteral("lamp_off.bmp")}, QStringLiteral("No SPicLst entry not found at offset")},
    };
    for (const Case &c : cases) {
        const QByteArray hostile = patched(file, OvTablePictList, lastElement, c.after);
        QVERIFY2(!hostile.isEmpty(), c.name);
        // A new capture for each case, so a message logged by an earlier case cannot satisfy this
        // one.
        LogCapture log;
        MyOifManager b;
        QVERIFY2(openOifBytes(b, hostile), c.name);
        QStringList names;
        for (const HovizPicture &p : tile(lcd(b, kHoviz), 0)->getPictureList())
            names << p.imageName;
        QCOMPARE(names, c.pictures);
        QVERIFY2(log.containsPart(c.message), c.name);
        // the other tiles are read all the same
        QCOMPARE(tile(lcd(b, kHoviz), 1)->getPictureList().size(), 2);
    }
}

void TestOifHoviz::pictureNamesStayInImagesDirectory_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    // A name that climbs with "..", starts at the root or names a drive is cut down to its last
    // part, with both kinds of slash taken as separators.
    QTest::newRow("climbs") << QStringLiteral("../../etc/passwd") << QStringLiteral("passwd");
    QTest::newRow("climbs back-slashed") << QStringLiteral("..\\secret\\x.bmp") << QStringLiteral("x.bmp");
    QTest::newRow("climbs inside") << QStringLiteral("icons/../../x.bmp") << QStringLiteral("x.bmp");
    QTest::newRow("absolute") << QStringLiteral("/tmp/p.bmp") << QStringLiteral("p.bmp");
    QTest::newRow("drive") << QStringLiteral("C:\\img\\p.bmp") << QStringLiteral("p.bmp");
    // The last part is itself "..", so no name is left and the tile comes back without a picture.
    QTest::newRow("only dots") << QStringLiteral("a/..") << QStringLiteral("");
    QTest::newRow("sub directory") << QStringLiteral("icons/p.bmp") << QStringLiteral("icons/p.bmp");
    // older picture paths of the collections
    QTest::newRow("flat collection") << QStringLiteral("flat/xyz-B1-A-icon.png") << QStringLiteral("icon.bmp");
    // The bank folder is dropped and the ending stays ".png", unlike the flat collection row,
    // where "xyz-B1-A-" goes too and ".png" becomes ".bmp".
    QTest::newRow("bank") << QStringLiteral("B2\\room.png") << QStringLiteral("room.png");
    QTest::newRow("program") << QStringLiteral("Prg/a/b.bmp") << QStringLiteral("a/b.bmp");
    // Dropping "Prg/" leaves "../../x.bmp", so the check for climbing must also hold for what
    // remains after the prefix is removed.
    QTest::newRow("program climbing") << QStringLiteral("Prg/../../x.bmp") << QStringLiteral("x.bmp");
    QTest::newRow("other folder") << QStringLiteral("pictures/a.png") << QStringLiteral("pictures/a.png");
}

void TestOifHoviz::pictureNamesStayInImagesDirectory()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    MyOifManager a;
    const Fixture f = build(a);
    setPictures(tile(f.hoviz, 0), {written});
    f.hoviz->setScreensaverImageName(written);
    MyOifManager b;
    // Saving and opening are tested as one step, so a failure here does not tell which of the two
    // handled the name wrongly.
    QVERIFY(openOifBytes(b, saveOifBytes(a)));
    QStringList names;
    for (const HovizPicture &p : tile(lcd(b, kHoviz), 0)->getPictureList())
        names << p.imageName;
    // An empty expected name stands for a tile with no pictures at all, not for one picture with
    // an empty name.
    QCOMPARE(names, read.isEmpty() ? QStringList() : QStringList{read});
    QVERIFY(!lcd(b, kHoviz)->getScreensaverImageName().contains(QStringLiteral("..")));
}

// Creates a QCoreApplication and no GUI application, so the tests run without a display and must
// not use classes that need one, such as QPixmap. The .moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOifHoviz)
#include "tst_oifhoviz.moc"
