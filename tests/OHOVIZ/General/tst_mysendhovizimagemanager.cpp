/*
 * Seeds an images database with small pictures, sets the tiles of monochrome and colour
 * push-button modules, and checks what MySendHovizImageManager makes of them. Tiles hold database
 * keys; the manager turns these into the module's ordered picture list, the images of that list,
 * and the upload bytes with their directory. In the other direction it finds keys again from the
 * picture names a read file left behind. Results are written back into the modules and tiles, so
 * the tests look there as well as at return values. Set-up order matters: the tiles are cleared
 * first, then set, and only then is the manager called.
 */
#include <QtTest>

#include "../hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qjemvot02module.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "logcapture.h"
#include "mycrc/mycrc32.h"
#include "myoifmanager.h"
#include "mysendhovizimagemanager.h"
#include "ohovizimageconvert.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

namespace {

// The output of a tile as the module built it, even where a test module
// hides it.
QHovizOutIo *tile(QHovizModule &m, int i)
{
    // The qualified name switches off virtual dispatch. That lets a test set up and inspect tile 1
    // of HovizWithoutSecondOutput, although the manager gets null for the same index.
    return static_cast<QHovizOutIo *>(m.QHovizModule::getOutputIo(i));
}

// A new module shows four picture tiles; a test starts from none.
void clearTiles(QHovizModule &m)
{
    // Has to run before setButton, because it takes the picture type away again from every tile.
    // Without it the untouched tiles would add pictures of their own and change the expected lists
    // and byte counts.
    for (int i = 0; i < QHovizModule::kKeyCount; ++i)
        tile(m, i)->setHovizOutType(QHovizOutIo::OutNone);
}

// The first key is the picture for on, the second the one for off. The tile's own picture list is
// not filled here, so tests that resolve keys by name set that list themselves afterwards.
void setButton(QHovizModule &m, int i, quint32 on, quint32 off, bool transparent = false)
{
    tile(m, i)->setHovizOutType(QHovizOutIo::OutPictures);
    tile(m, i)->setDbImageId1(on);
    tile(m, i)->setDbImageId2(off);
    tile(m, i)->getTileParam()->setTransparent(transparent);
}

// Keeps order and duplicates, so a comparison also fails when pictures are swapped or listed
// twice.
QStringList names(const QList<HovizPicture> &list)
{
    QStringList out;
    for (const HovizPicture &p : list)
        out << p.imageName;
    return out;
}

// Positions count from 1 and refer to the module's list, not to the tile's: a tile with two
// pictures can hold 5 and 6.
QList<int> positions(const QList<HovizPicture> &list)
{
    QList<int> out;
    for (const HovizPicture &p : list)
        out << p.position;
    return out;
}

// Both settings are needed. While the type is not Personalized, the manager returns no screensaver
// bytes. The key is an int here, so callers cast the database's unsigned key.
void setScreensaver(QHovizModule &m, int key)
{
    m.getScreenParam()->getBacklightParam()->setScreensaverType(QParamBacklightHoviz::Personalized);
    m.getScreenParam()->getBacklightParam()->setScreensaverImageId(key);
}

// A module whose second output went missing.
class HovizWithoutSecondOutput : public QHoViz01Module {
public:
    using QHoViz01Module::QHoViz01Module;
    // Hides index 1 from callers that go through the virtual function, while the base class still
    // holds the tile. This is how the tests reach the manager's path for a null output.
    QBaseIo *getOutputIo(int index) const override
    {
        return index == 1 ? nullptr : QHoViz01Module::getOutputIo(index);
    }

protected:
    // A protected destructor rules out a plain local variable or a delete from the tests, so
    // instances come from LocalModule or QBaseModule::make.
    ~HovizWithoutSecondOutput() override = default;
};

// Serial numbers for the two kinds of module. The class passed to make decides the kind in these
// tests; picturesConvertedOncePerSet uses plain 1 and 2 as serials.
constexpr quint32 kMono = 0x26000010;
constexpr quint32 kColour = 0x29000011;

} // namespace

// The picture set of an LCD push-button module against a seeded images
// database: what each tile contributes, the keys after a file is read, the
// images, and the bytes and addresses of an upload.
class TestMySendHovizImageManager : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared. A slot whose name ends in
    // _data is not run as a test; it supplies the rows for the slot of the same name without that
    // ending, so both must be renamed together.
    void pictureSetOfTheTiles();
    void colourFlatCollection();
    void otherModulesAreRefused();
    void missingOutputStopsTheSet();
    void missingPictureKeepsItsPlace();
    void missingPictureKeepsItsAddress_data();
    void missingPictureKeepsItsAddress();
    void imageBytesPerModuleType_data();
    void imageBytesPerModuleType();
    void screensaverBytesAndAddresses();
    void keysResolvedAfterReading();
    void keyResolutionGoesOnPastAMissingOutput();
    void resolutionWithoutPictureEntries();
    void checksums_data();
    void checksums();
    void picturesConvertedOncePerSet_data();
    void picturesConvertedOncePerSet();
};

// Gives each tile a different case, then checks the joint result. The module's list starts with
// the logos and goes on in tile order, and a picture that is already listed is not added again.
void TestMySendHovizImageManager::pictureSetOfTheTiles()
{
    HovizImageDb db;
    db.add(QStringLiteral("01-orvlogo.bmp"), QSize(4, 4));
    db.add(QStringLiteral("02-orvlogo_bw_light.bmp"), QSize(4, 4));
    const quint32 defOn = db.add(QStringLiteral("0_hoviz_default_on.bmp"), QSize(2, 2));
    const quint32 defOff = db.add(QStringLiteral("0_hoviz_default_off.bmp"), QSize(2, 2));
    const quint32 lampOn = db.add(QStringLiteral("lamp_on.bmp"), QSize(3, 3), Qt::yellow);
    const quint32 lampOff = db.add(QStringLiteral("lamp_off.bmp"), QSize(3, 3), Qt::gray);
    db.add(QStringLiteral("hvac_01_off.bmp"), QSize(2, 2));
    db.add(QStringLiteral("hvac_07_plus.bmp"), QSize(2, 2));
    const quint32 saver = db.add(QStringLiteral("saver.bmp"), QSize(320, 240));

    LocalModule<QHoViz01Module> mHeld(kMono, QVersionNumber(2));
    QHoViz01Module &m = *mHeld;
    clearTiles(m);
    setButton(m, 0, 9001, 9002, true); // both keys unknown: the defaults
    setButton(m, 1, lampOn, lampOff);
    // Both keys name a picture that tile 1 has already brought in, so the module's list must not
    // grow; the tile just refers to place 5 twice.
    setButton(m, 2, lampOn, lampOn);  // same picture twice
    // Two climate tiles share one set of menu pictures. The first one in tile order carries them,
    // and the second ends with an empty list.
    tile(m, 3)->setHovizOutType(QHovizOutIo::OutHvac);
    tile(m, 4)->setHovizOutType(QHovizOutIo::OutHvac);
    tile(m, 5)->setHovizOutType(QHovizOutIo::OutClock);
    // A clock needs no pictures. The leftover entry shows that building the set also empties lists
    // from an earlier state, and that the old name does not reach the module's list.
    tile(m, 5)->setPictureList({HovizPicture{1, 1, false, QStringLiteral("stale.bmp")}});
    // The screensaver is not part of the tiles' picture set: its name is kept at the module, and
    // the eight listed names do not include it.
    setScreensaver(m, int(saver));

    MySendHovizImageManager manager(db.manager());
    QVERIFY(manager.createHoVizImageList(&m));
    // Building the set writes to the tiles: the unknown keys 9001 and 9002 are replaced by those
    // of the default on and off pictures.
    QCOMPARE(tile(m, 0)->getDbImageId1(), defOn);
    QCOMPARE(tile(m, 0)->getDbImageId2(), defOff);
    // Two logos, two defaults from tile 0, two lamps from tile 1, nothing new from tile 2 and two
    // menu pictures from tile 3 make eight entries at places 1 to 8.
    QCOMPARE(names(m.getPictureList()),
             (QStringList{"01-orvlogo.bmp", "02-orvlogo_bw_light.bmp", "0_hoviz_default_on.bmp",
                          "0_hoviz_default_off.bmp", "lamp_on.bmp", "lamp_off.bmp", "hvac_01_off.bmp",
                          "hvac_07_plus.bmp"}));
    QCOMPARE(positions(m.getPictureList()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    const QList<HovizPicture> first = tile(m, 0)->getPictureList();
    QCOMPARE(names(first), (QStringList{"0_hoviz_default_on.bmp", "0_hoviz_default_off.bmp"}));
    // The flag comes from the tile's own setting, which setButton turned on for tile 0.
    QVERIFY(first.at(0).transparent);
    // the outputs point at the module's places of their pictures
    QCOMPARE(positions(tile(m, 1)->getPictureList()), (QList<int>{5, 6}));
    QCOMPARE(positions(tile(m, 2)->getPictureList()), (QList<int>{5, 5}));
    QCOMPARE(names(tile(m, 3)->getPictureList()), (QStringList{"hvac_01_off.bmp", "hvac_07_plus.bmp"}));
    QVERIFY(tile(m, 4)->getPictureList().isEmpty());
    QVERIFY(tile(m, 5)->getPictureList().isEmpty());
    QCOMPARE(m.getScreensaverImageName(), QStringLiteral("saver.bmp"));
    // logos and the menu pictures of a monochrome module are transparent
    QVERIFY(m.getPictureList().first().transparent);
    QVERIFY(m.getPictureList().last().transparent);
}

// The colour module takes PNG names where the monochrome one takes BMP names, and its set starts
// with one logo. The BMP logo is in the database to show that it is passed over.
void TestMySendHovizImageManager::colourFlatCollection()
{
    HovizImageDb db;
    db.add(QStringLiteral("01-orvlogo.png"), QSize(4, 4));
    db.add(QStringLiteral("01-orvlogo.bmp"), QSize(4, 4));
    const quint32 bulbOn = db.add(QStringLiteral("bulb_on.png"), QSize(2, 2), Qt::white, {FilterFlat, FilterB4});
    const quint32 bulbOff = db.add(QStringLiteral("bulb_off.png"), QSize(2, 2), Qt::black, {FilterFlat, FilterB4});
    db.add(QStringLiteral("therm_00_maxi.png"), QSize(2, 2));
    db.add(QStringLiteral("sound_00_menu_on.png"), QSize(2, 2));
    LocalModule<QJemvot02Module> mHeld(kColour, QVersionNumber(3));
    QJemvot02Module &m = *mHeld;
    // With the Flat collection the defaults are the bulb pictures, so the unknown keys of tile 0
    // have to end up as bulbOn and bulbOff.
    m.setCollection(QJemvotCollection::Flat);
    setButton(m, 0, 9001, 9002, true);
    tile(m, 1)->setHovizOutType(QHovizOutIo::OutTemperature);
    tile(m, 2)->setHovizOutType(QHovizOutIo::OutSound);
    // The clock adds nothing, so the list ends with the sound menu picture of tile 2.
    tile(m, 3)->setHovizOutType(QHovizOutIo::OutClock);

    MySendHovizImageManager manager(db.manager());
    QCOMPARE(manager.getDefaultImageName(&m, true), QStringLiteral("bulb_on.png"));
    QVERIFY(manager.createHoVizImageList(&m));
    QCOMPARE(tile(m, 0)->getDbImageId1(), bulbOn);
    QCOMPARE(tile(m, 0)->getDbImageId2(), bulbOff);
    const QList<HovizPicture> list = m.getPictureList();
    QCOMPARE(names(list), (QStringList{"01-orvlogo.png", "bulb_on.png", "bulb_off.png", "therm_00_maxi.png",
                                       "sound_00_menu_on.png"}));
    // only the buttons' own flag and the temperature menu stay transparent
    QCOMPARE(QList<bool>({list.at(0).transparent, list.at(1).transparent, list.at(3).transparent,
                          list.at(4).transparent}),
             (QList<bool>{false, true, true, false}));
}

void TestMySendHovizImageManager::otherModulesAreRefused()
{
    HovizImageDb db;
    LocalModule<QHoViz01Module> mHeld(kMono, QVersionNumber(2));
    QHoViz01Module &m = *mHeld;
    m.setPictureList({HovizPicture{7, 1, false, QStringLiteral("kept.bmp")}});
    MySendHovizImageManager manager(db.manager());
    // A null module gives -1 and not 0, because 0 is a valid base address: the colour module's
    // images start there.
    QCOMPARE(MySendHovizImageManager::getImageBaseAdress(nullptr), -1);
    QVERIFY(manager.getImageByteArray(nullptr).isEmpty());
    QCOMPARE(MySendHovizImageManager::getImageBaseAdress(&m), 0x100000);
}

// Output 1 is missing, so the build gives up with false and a logged message. The module keeps its
// former list, but tile 0 was handled before the failure and already has its new one. A caller
// therefore finds a partly updated module after false.
void TestMySendHovizImageManager::missingOutputStopsTheSet()
{
    HovizImageDb db;
    const quint32 lamp = db.add(QStringLiteral("lamp.bmp"), QSize(2, 2));
    LocalModule<HovizWithoutSecondOutput> mHeld(kMono, QVersionNumber(2));
    HovizWithoutSecondOutput &m = *mHeld;
    clearTiles(m);
    setButton(m, 0, lamp, lamp);
    setButton(m, 1, lamp, lamp);
    m.setPictureList({HovizPicture{7, 1, false, QStringLiteral("kept.bmp")}});
    MySendHovizImageManager manager(db.manager());
    // Created before the call whose message it has to hold; the same order is kept in the other
    // tests that read the log.
    LogCapture log;
    QVERIFY(!manager.createHoVizImageList(&m));
    QVERIFY(log.containsPart(QStringLiteral("Unable to find IO 1 for module")));
    QCOMPARE(names(m.getPictureList()), QStringList{"kept.bmp"});
    QCOMPARE(names(tile(m, 0)->getPictureList()), (QStringList{"lamp.bmp", "lamp.bmp"}));
}

// The place of an image in the returned list must match the place of its entry. If the unknown
// picture were dropped, blue would move to index 1 and tiles that point at place 3 would find
// nothing.
void TestMySendHovizImageManager::missingPictureKeepsItsPlace()
{
    HovizImageDb db;
    const quint32 red = db.add(QStringLiteral("red.bmp"), QSize(1, 1), Qt::red);
    const quint32 blue = db.add(QStringLiteral("blue.bmp"), QSize(1, 1), Qt::blue);
    db.add(QStringLiteral("0_hoviz_default_on.bmp"), QSize(1, 1), Qt::green);
    LocalModule<QHoViz01Module> mHeld(kMono, QVersionNumber(2));
    QHoViz01Module &m = *mHeld;
    // The list is set by hand so that an unknown key reaches getImageList. Building it from tiles
    // would already have replaced such a key by a default's.
    m.setPictureList({HovizPicture{red, 1, false, QStringLiteral("red.bmp")},
                      HovizPicture{9999, 2, false, QStringLiteral("gone.bmp")},
                      HovizPicture{blue, 3, false, QStringLiteral("blue.bmp")}});
    MySendHovizImageManager manager(db.manager());
    LogCapture log;
    const QList<QImage> images = manager.getImageList(&m);
    QCOMPARE(images.size(), 3);
    // One plain colour per picture tells which image sits at which index; green can only come from
    // the default.
    QCOMPARE(images.at(0).pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(images.at(1).pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(images.at(2).pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(log.containsPart(QStringLiteral("the default picture takes its place")));
}

// In the module's memory a missing picture still takes a bitmap of its own:
// two directory entries on one address would make the module draw the next
// picture in its place.
void TestMySendHovizImageManager::missingPictureKeepsItsAddress_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("custom pictures") << false;
    QTest::newRow("flat pictures in a colour theme") << true;
}

// Follows a missing picture into the dumped directory, for both ways of choosing the default. Only
// the addresses show whether it got room of its own; the number of entries alone would not.
void TestMySendHovizImageManager::missingPictureKeepsItsAddress()
{
    QFETCH(bool, themed);
    HovizImageDb db;
    const quint32 red = db.add(QStringLiteral("red.bmp"), QSize(1, 1), Qt::red, {FilterFlat, FilterB4});
    const quint32 blue = db.add(QStringLiteral("blue.bmp"), QSize(1, 1), Qt::blue, {FilterFlat, FilterB4});
    // The default's name depends on the module and its collection. Its size of 2 x 2 sets it apart
    // from the two 1 x 1 pictures around it.
    db.add(themed ? QStringLiteral("bulb_on.png") : QStringLiteral("0_hoviz_default_on.bmp"), QSize(2, 2), Qt::green,
           {FilterFlat, FilterB4});
    QScopedPointer<QHovizModule, QBaseModule::Discard> m;
    if (themed) {
        auto *colour = QBaseModule::make<QJemvot02Module>(kColour, QVersionNumber(3));
        colour->setCollection(QJemvotCollection::Flat);
        QVERIFY(!colour->getColorTheme().isEmpty());
        m.reset(colour);
    } else {
        m.reset(QBaseModule::make<QHoViz01Module>(kMono, QVersionNumber(2)));
    }
    m->setPictureList({HovizPicture{red, 1, false, QStringLiteral("red.bmp")},
                       HovizPicture{9999, 2, false, QStringLiteral("gone.bmp")},
                       HovizPicture{blue, 3, false, QStringLiteral("blue.bmp")}});
    MySendHovizImageManager manager(db.manager());
    LogCapture log;
    const QList<QImage> images = manager.getImageList(m.data());
    QCOMPARE(images.size(), 3);
    QCOMPARE(images.at(1).size(), QSize(2, 2));
    QVERIFY(log.containsPart(QStringLiteral("the default picture takes its place")));
    // Written with alignment 1, so no padding blurs the distances: the directory takes 1 + 3 * 5 =
    // 16 bytes, a 1 x 1 bitmap 8 + 2 = 10 and a 2 x 2 bitmap 8 + 8 = 16. The addresses become 16,
    // 26 and 42.
    const QByteArray raw = OhovizImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, 1, images);
    QCOMPARE(int(OvBytes::getU8(raw, 0)), 3);
    QList<quint32> addresses;
    // An entry is one index byte and a four-byte address, after a single count byte. The addresses
    // are therefore read at offsets 2, 7 and 12.
    for (int i = 0; i < 3; ++i)
        addresses << OvBytes::getBe32(raw, 1 + 5 * i + 1);
    // the stand-in, 2 x 2, takes more room than the 1 x 1 picture before it
    QVERIFY(addresses.at(0) < addresses.at(1));
    QVERIFY(addresses.at(2) - addresses.at(1) > addresses.at(1) - addresses.at(0));
}

void TestMySendHovizImageManager::imageBytesPerModuleType_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("length");
    // The directory takes 1 + 5 bytes, the bitmap header 8 and two pixels 4, which makes 18. The
    // colour module's dump is filled up to a multiple of 4, so 18 becomes 20, while one pixel
    // gives exactly 16 and gets no filling.
    QTest::newRow("38: 2 x 1, no padding") << false << QSize(2, 1) << 18;
    QTest::newRow("41: 2 x 1, padded") << true << QSize(2, 1) << 20;
    QTest::newRow("41: 1 x 1, a multiple of 4") << true << QSize(1, 1) << 16;
}

// getImageByteArray builds the picture set itself; createHoVizImageList is not called first. No
// logo is in the database, so none is listed, and the two equal keys leave a single picture.
void TestMySendHovizImageManager::imageBytesPerModuleType()
{
    QFETCH(bool, colour);
    QFETCH(QSize, size);
    QFETCH(int, length);
    HovizImageDb db;
    const quint32 key = db.add(QStringLiteral("red.bmp"), size, Qt::red, {FilterB1});
    // The cast gives both branches of the conditional a common pointer type. A failing check
    // returns from the slot at once, and the scoped pointer releases the module on that path too.
    QScopedPointer<QHovizModule, QBaseModule::Discard> m(colour ? static_cast<QHovizModule *>(QBaseModule::make<QJemvot02Module>(kColour, QVersionNumber(3)))
                                          : QBaseModule::make<QHoViz01Module>(kMono, QVersionNumber(2)));
    clearTiles(*m);
    setButton(*m, 0, key, key);
    MySendHovizImageManager manager(db.manager());
    const QByteArray bytes = manager.getImageByteArray(m.data());
    QCOMPARE(bytes.size(), length);
    // Count 1, index 1 and address 6, the first byte after the directory.
    QCOMPARE(bytes.left(6).toHex(), QByteArray("010100000006"));
    // pixel bytes: red high byte first on 38, low byte first on 41
    QCOMPARE(bytes.mid(14, 2).toHex(), colour ? QByteArray("00f8") : QByteArray("f800"));
    if (colour && length == 20)
        QCOMPARE(bytes.right(2).toHex(), QByteArray("ffff"));
    // The first call wrote into the module and its tiles, so a repeat shows that this leaves the
    // bytes unchanged.
    QCOMPARE(manager.getImageByteArray(m.data()), bytes);
}

// The screensaver is uploaded as a list of one image to an area of its own, which starts where the
// image area ends: 0x150000 on the monochrome module.
void TestMySendHovizImageManager::screensaverBytesAndAddresses()
{
    HovizImageDb db;
    const quint32 saver = db.add(QStringLiteral("saver.bmp"), QSize(3, 2), Qt::red);
    LocalObjects local;
    QHoViz01Module &mono = local.make<QHoViz01Module>(kMono, QVersionNumber(2));
    QJemvot02Module &colour = local.make<QJemvot02Module>(kColour, QVersionNumber(3));
    MySendHovizImageManager manager(db.manager());
    QVERIFY(manager.getScreenSaverByteArray(&mono).isEmpty()); // a clock, not a picture
    setScreensaver(mono, int(saver));
    setScreensaver(colour, int(saver));
    const QByteArray bytes = manager.getScreenSaverByteArray(&mono);
    // The six directory bytes are followed by 01, the first byte of the bitmap header.
    QCOMPARE(bytes.left(7).toHex(), QByteArray("01010000000601"));
    QCOMPARE(bytes.size(), 6 + 8 + 12);
    // The same picture takes 6 + 8 + 12 = 26 bytes on the monochrome module and is filled up to 28
    // on the colour one.
    QCOMPARE(manager.getScreenSaverByteArray(&colour).size(), 28);
    QCOMPARE(MySendHovizImageManager::getScreenSaverBaseAdress(&mono), 0x150000);
    QCOMPARE(MySendHovizImageManager::getScreenSaverBaseAdress(&colour), 0x0A0000);
    QCOMPARE(MySendHovizImageManager::getImageBaseAdress(&colour), 0);
    QCOMPARE(MySendHovizImageManager::getImageAreaEnd(&mono), 0x150000);
    QCOMPARE(MySendHovizImageManager::getScreenSaverAreaEnd(&mono), 0x160000);
    QCOMPARE(MySendHovizImageManager::getScreenSaverAreaEnd(&colour), 0x0D0000);
    // An unknown screensaver key gives no bytes and a log message. Unlike a tile's picture, it is
    // not replaced by a default.
    setScreensaver(mono, 9999);
    LogCapture log;
    QVERIFY(manager.getScreenSaverByteArray(&mono).isEmpty());
    QVERIFY(log.containsPart(QStringLiteral("screensaver image not found")));
}

// After reading, the tiles hold only names, with kUnresolved as their keys. setHOVizImageFromOif
// looks each name up and stores the key found. One name can have several rows in the database, so
// the choice also depends on the module.
void TestMySendHovizImageManager::keysResolvedAfterReading()
{
    HovizImageDb db;
    const quint32 on = db.add(QStringLiteral("lamp_on.bmp"), QSize(2, 2));
    const quint32 off = db.add(QStringLiteral("lamp_off.bmp"), QSize(2, 2));
    // Shares the name but must be chosen by neither module: the monochrome one takes the first
    // row, the colour one the 158 x 238 row that follows.
    db.add(QStringLiteral("lamp_on.bmp"), QSize(158, 118), Qt::red, {FilterB2});
    const quint32 colourOn = db.add(QStringLiteral("lamp_on.bmp"), QSize(158, 238), Qt::red, {FilterB1});
    const quint32 saver = db.add(QStringLiteral("saver.bmp"), QSize(2, 2));
    MyOifManager oif;
    auto *mono = QBaseModule::make<QHoViz01Module>(kMono, QVersionNumber(2));
    auto *colour = QBaseModule::make<QJemvot02Module>(kColour, QVersionNumber(3));
    for (QHovizModule *m : {static_cast<QHovizModule *>(mono), static_cast<QHovizModule *>(colour)}) {
        clearTiles(*m);
        setButton(*m, 0, HovizPicture::kUnresolved, HovizPicture::kUnresolved);
        tile(*m, 0)->setPictureList({HovizPicture{HovizPicture::kUnresolved, 1, false, "lamp_on.bmp"},
                                     HovizPicture{HovizPicture::kUnresolved, 2, false, "lamp_off.bmp"}});
        m->getScreenParam()->getBacklightParam()->setScreensaverType(QParamBacklightHoviz::Personalized);
        // Only the name is set and the key is left alone, which is why setScreensaver is not used
        // here.
        m->setScreensaverImageName(QStringLiteral("saver.bmp"));
        oif.addModule(m);
    }
    MySendHovizImageManager(db.manager()).setHOVizImageFromOif(&oif);
    QCOMPARE(tile(*mono, 0)->getDbImageId1(), on);
    QCOMPARE(tile(*mono, 0)->getDbImageId2(), off);
    // the colour module takes the picture of its layout's size; without one
    // the first key found stays
    QCOMPARE(tile(*colour, 0)->getDbImageId1(), colourOn);
    QCOMPARE(tile(*colour, 0)->getDbImageId2(), off);
    QCOMPARE(mono->getScreenParam()->getBacklightParam()->getScreensaverImageId(), int(saver));
}

// Key resolution logs a missing output and carries on, whereas building the picture set stops
// there. Tile 2 behind the gap and the module after it must both get their keys.
void TestMySendHovizImageManager::keyResolutionGoesOnPastAMissingOutput()
{
    HovizImageDb db;
    const quint32 on = db.add(QStringLiteral("lamp_on.bmp"), QSize(2, 2));
    MyOifManager oif;
    auto *broken = QBaseModule::make<HovizWithoutSecondOutput>(kMono, QVersionNumber(2));
    auto *next = QBaseModule::make<QHoViz01Module>(kMono + 1, QVersionNumber(2));
    for (QHovizModule *m : {static_cast<QHovizModule *>(broken), static_cast<QHovizModule *>(next)}) {
        for (int i = 0; i < 3; ++i) {
            setButton(*m, i, HovizPicture::kUnresolved, HovizPicture::kUnresolved);
            tile(*m, i)->setPictureList({HovizPicture{HovizPicture::kUnresolved, 1, false, "lamp_on.bmp"},
                                         HovizPicture{HovizPicture::kUnresolved, 1, false, "lamp_on.bmp"}});
        }
        oif.addModule(m);
    }
    LogCapture log;
    MySendHovizImageManager(db.manager()).setHOVizImageFromOif(&oif);
    QCOMPARE(tile(*broken, 2)->getDbImageId1(), on);
    QCOMPARE(tile(*next, 0)->getDbImageId2(), on);
    QVERIFY(log.containsPart(QStringLiteral("Unable to find IO 1 for module")));
}

// The first list entry supplies the first key and the second entry the second. With one entry
// there is no name for the off picture, so that key stays kUnresolved and a message is logged.
void TestMySendHovizImageManager::resolutionWithoutPictureEntries()
{
    HovizImageDb db;
    const quint32 on = db.add(QStringLiteral("lamp_on.bmp"), QSize(2, 2));
    MyOifManager oif;
    auto *m = QBaseModule::make<QHoViz01Module>(kMono, QVersionNumber(2));
    clearTiles(*m);
    setButton(*m, 0, HovizPicture::kUnresolved, HovizPicture::kUnresolved);
    tile(*m, 0)->setPictureList({HovizPicture{HovizPicture::kUnresolved, 1, false, "lamp_on.bmp"}});
    oif.addModule(m);
    LogCapture log;
    MySendHovizImageManager(db.manager()).setHOVizImageFromOif(&oif);
    QCOMPARE(tile(*m, 0)->getDbImageId1(), on);
    QCOMPARE(tile(*m, 0)->getDbImageId2(), HovizPicture::kUnresolved);
    QVERIFY(log.containsPart(QStringLiteral("its key stays unresolved")));
}

void TestMySendHovizImageManager::checksums_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("crc");
    QTest::addColumn<bool>("match");
    MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
    crc.addData("abcd");
    // A two-byte value is compared with the plain sum of the data: 97 + 98 + 99 = 294 = 0x0126.
    // With "abd" the sum is 295, so the same value no longer matches.
    QTest::newRow("sum matches") << QByteArray("abc") << QByteArray::fromHex("0126") << true;
    QTest::newRow("sum differs") << QByteArray("abd") << QByteArray::fromHex("0126") << false;
    // A four-byte value is compared as a CRC-32 with its most significant byte first; the reversed
    // bytes in the next row must fail.
    QTest::newRow("crc-32 matches") << QByteArray("abcd") << crc.getCrcBytes(true) << true;
    QTest::newRow("crc-32 least significant first") << QByteArray("abcd") << crc.getCrcBytes(false) << false;
    // The number equals the sum of "abc", but a length other than two or four bytes is not
    // accepted.
    QTest::newRow("three bytes") << QByteArray("abc") << QByteArray::fromHex("000126") << false;
}

void TestMySendHovizImageManager::checksums()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, crc);
    QFETCH(bool, match);
    QCOMPARE(MySendHovizImageManager::veriFyCrc(data, crc), match);
}

// Each row describes two modules and whether they may share one conversion. Beside the first and
// the same-theme row, every row changes one thing that alters the bytes: picture, transparency,
// module type or theme.
void TestMySendHovizImageManager::picturesConvertedOncePerSet_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<QString>("firstTheme");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<QString>("secondTheme");
    QTest::addColumn<bool>("otherPicture");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("shared");
    QTest::newRow("the same pictures") << 38 << QString() << 38 << QString() << false << false << true;
    QTest::newRow("another picture") << 38 << QString() << 38 << QString() << true << false << false;
    QTest::newRow("a transparent tile") << 38 << QString() << 38 << QString() << false << true << false;
    QTest::newRow("a colour module") << 38 << QString() << 41 << QString() << false << false << false;
    QTest::newRow("the same colour theme") << 41 << "Pure Black" << 41 << "Pure Black" << false << false << true;
    QTest::newRow("another colour theme") << 41 << "Pure Black" << 41 << "Pure White" << false << false << false;
}

// Modules of one send that show the same pictures share one conversion;
// any other module gets the bytes of its own pictures.
void TestMySendHovizImageManager::picturesConvertedOncePerSet()
{
    QFETCH(int, firstType);
    QFETCH(QString, firstTheme);
    QFETCH(int, secondType);
    QFETCH(QString, secondTheme);
    QFETCH(bool, otherPicture);
    QFETCH(bool, transparent);
    QFETCH(bool, shared);
    HovizImageDb db;
    // The drawing's bytes have to depend on the colour theme, because the row with another theme
    // expects two different results.
    const quint32 on = db.addImage(QStringLiteral("lamp_on.png"), HovizImageDb::flatDrawing(), {FilterFlat, FilterB4});
    const quint32 off = db.add(QStringLiteral("lamp_off.png"), QSize(158, 118), Qt::darkGreen, {FilterFlat, FilterB4});
    const quint32 other = db.add(QStringLiteral("fan.png"), QSize(158, 118), Qt::yellow, {FilterFlat, FilterB4});
    const auto make = [&](int type, const QString &theme, quint32 serial) {
        QScopedPointer<QHovizModule, QBaseModule::Discard> m;
        if (type == 38) {
            m.reset(QBaseModule::make<QHoViz01Module>(serial, QVersionNumber(2)));
        } else {
            m.reset(QBaseModule::make<QJemvot02Module>(serial, QVersionNumber(3)));
            m->setCollection(QJemvotCollection::Flat);
            m->setColorTheme(theme);
        }
        clearTiles(*m);
        // Hands the module over to the caller, which puts it into a scoped pointer of its own;
        // without take() it would be released on return.
        return m.take();
    };
    QScopedPointer<QHovizModule, QBaseModule::Discard> first(make(firstType, firstTheme, 1));
    QScopedPointer<QHovizModule, QBaseModule::Discard> second(make(secondType, secondTheme, 2));
    setButton(*first, 0, on, off);
    setButton(*second, 0, otherPicture ? other : on, off, transparent);

    MySendHovizImageManager manager(db.manager());
    // Taken before the shared store exists, so it is an independent reference for what the second
    // module must get.
    const QByteArray own = manager.getImageByteArray(second.data());
    // Passed to both calls in turn: the first fills it, and the second may take its bytes from
    // there.
    HovizConvertedPictures converted;
    const QByteArray firstBytes = manager.getImageByteArray(first.data(), &converted);
    const QByteArray secondBytes = manager.getImageByteArray(second.data(), &converted);
    QCOMPARE(firstBytes, manager.getImageByteArray(first.data()));
    QCOMPARE(secondBytes, own);
    // one conversion: both hold the very same bytes
    QCOMPARE(secondBytes.constData() == firstBytes.constData(), shared);
    // Makes sure the row really has different bytes; otherwise a wrongly shared conversion could
    // pass the comparison with the reference.
    if (!shared)
        QVERIFY(own != firstBytes);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for its meta-object code to be compiled.
QTEST_MAIN(TestMySendHovizImageManager)
#include "tst_mysendhovizimagemanager.moc"
