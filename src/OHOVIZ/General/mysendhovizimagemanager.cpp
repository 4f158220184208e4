/*
 * Turns the pictures chosen for an LCD module into the byte blocks its memory takes, and supplies
 * the addresses and checksums that go with them. createHoVizImageList builds an ordered list from
 * database rows, getImageList loads and recolours those pictures, and toModuleBytes converts them;
 * getImageByteArray runs these steps in that order. In the other direction, setHOVizImageFromOif
 * turns stored keys and names back into keys of the image database. The lists, tile keys and
 * screensaver name live in the module objects, so preparing or resolving pictures changes the
 * module itself.
 */
#include "mysendhovizimagemanager.h"

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QPixmap>
#include <QSqlQuery>

#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qjemvot02module.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "Prismo/MainWindow/flatimagesource.h"
#include "Prismo/MainWindow/ojemvotthemetable.h"
#include "Tools/hoviz_menu_generator/myhovizmenu.h"
#include "Tools/hoviz_menu_generator/myhovizmenuhvac.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"
#include "myoifmanager.h"
#include "mycrc/mycrc32.h"
#include "mycrc/mysum16.h"
#include "ohovizimageconvert.h"
#include "oifdbimagesmanager.h"

namespace {

using Type = QBaseModuleDefs::ModuleType;

// Memory areas of the two module types; each area ends where the next
// begins (type 38: screensaver, then the big font; type 41: screensaver,
// then the big font).
struct MemoryMap {
    int images;
    int screensaver;
    int screensaverEnd;
};
// Pictures have 0x150000 - 0x100000 = 0x50000 (327,680) bytes here, the screensaver 0x10000
// (65,536).
constexpr MemoryMap kMonoMap{0x100000, 0x150000, 0x160000};
// Pictures have 0xA0000 (655,360) bytes here, the screensaver 0x30000 (196,608). The picture area
// starts at 0, so 0 is a valid address.
constexpr MemoryMap kColourMap{0x000000, 0x0A0000, 0x0D0000};

const MemoryMap *memoryMapOf(QBaseModule *module)
{
    const Type type = module ? module->getModuleType() : Type(0);
    if (type == QBaseModuleDefs::TypeOhoviz01)
        return &kMonoMap;
    if (type == QBaseModuleDefs::TypeOjemvot02)
        return &kColourMap;
    qDebug() << "Invalid module type" << int(type);
    return nullptr;
}

// Decides three things further down: .png instead of .bmp names, opaque instead of transparent
// menu pictures, and recolouring by theme. The module must not be null.
bool isFlatColour(const QHovizModule *module)
{
    return module->getModuleType() == QBaseModuleDefs::TypeOjemvot02
        && module->getCollection() == QJemvotCollection::Flat;
}

// The pictures of the menu tiles, in the order the module draws them.
QStringList menuPictures(int kind)
{
    switch (kind) {
    case QHovizOutIo::OutTemperature:
        return MyHovizMenuTemp::getImageNameList();
    case QHovizOutIo::OutSound:
        // The list order counts, not the numbers in the names: 05 stands before 04 on purpose of
        // the drawing order, so the list must not be sorted.
        return {QStringLiteral("sound_00_menu_on"),    QStringLiteral("sound_01_menu_off"),
                QStringLiteral("sound_02_volume_up"),  QStringLiteral("sound_03_volume_down"),
                QStringLiteral("sound_05_next"),       QStringLiteral("sound_04_prev")};
    case QHovizOutIo::OutFanCoil:
        return {QStringLiteral("fan_00_speed0"),  QStringLiteral("fan_01_speed1"),  QStringLiteral("fan_02_speed2"),
                QStringLiteral("fan_03_speed3"),  QStringLiteral("fan_04_cooling"), QStringLiteral("fan_05_heating"),
                QStringLiteral("fan_06_off"),     QStringLiteral("fan_07_plus"),    QStringLiteral("fan_08_moins"),
                QStringLiteral("fan_09_toggle")};
    case QHovizOutIo::OutFan:
        return {QStringLiteral("fan_00_speed0"), QStringLiteral("fan_01_speed1"), QStringLiteral("fan_02_speed2"),
                QStringLiteral("fan_03_speed3"), QStringLiteral("fan_07_plus"),   QStringLiteral("fan_08_moins")};
    case QHovizOutIo::OutHvac:
        return MyHovizMenuHvac::getImageNameList();
    default:
        // A kind without menu pictures gives an empty list, and its tile then gets an empty
        // picture list.
        return {};
    }
}

QHovizOutIo *tileOutput(QHovizModule *module, int tile)
{
    // Null when the output is absent or of another class; callers test for it.
    return dynamic_cast<QHovizOutIo *>(module->getOutputIo(tile));
}

QParamBacklightHoviz *backlightOf(QHovizModule *module)
{
    QParamHoViz *screen = module->getScreenParam();
    return screen ? screen->getBacklightParam() : nullptr;
}

bool personalisedScreensaver(QHovizModule *module)
{
    // A true result also proves that backlightOf returns an object, which callers rely on when
    // they use it without a test of their own.
    const QParamBacklightHoviz *backlight = backlightOf(module);
    return backlight && backlight->getScreensaverType() == QParamBacklightHoviz::Personalized;
}

bool isLcdModule(const QBaseModule *module)
{
    return module
        && (module->getModuleType() == QBaseModuleDefs::TypeOhoviz01
            || module->getModuleType() == QBaseModuleDefs::TypeOjemvot02);
}

} // namespace

MySendHovizImageManager::MySendHovizImageManager(OifDbImagesManager *images) : images(images) {}

ImageFiltersPK MySendHovizImageManager::gridFilterOf(const QHovizModule *module)
{
    static const ImageFiltersPK kFilters[] = {FilterB1, FilterB2, FilterB4, FilterB6};
    // The layout is the index into the table: 0 gives B1, 2 gives B4, 3 gives B6. Anything outside
    // 0 to 3 would read past the table and falls back to B4.
    const int layout = module->getTileLayout();
    if (layout < 0 || layout > 3) {
        qDebug() << " unexpected grid size -> reste to B4";
        return FilterB4;
    }
    return kFilters[layout];
}

QString MySendHovizImageManager::getDefaultImageName(QHovizModule *module, bool on)
{
    const Type type = module->getModuleType();
    if (type == QBaseModuleDefs::TypeOjemvot02) {
        if (!dynamic_cast<QJemvot02Module *>(module)) {
            qDebug() << "MySendHovizImageManager: cannot return default image name because not OJEMVOT module";
            return QString();
        }
        // Only the flat collection has .png defaults; the other colour collections share the .bmp
        // names with the monochrome module at the end of the method.
        if (module->getCollection() == QJemvotCollection::Flat)
            return on ? QStringLiteral("bulb_on.png") : QStringLiteral("bulb_off.png");
    } else if (type != QBaseModuleDefs::TypeOhoviz01) {
        qDebug() << "NO Image by default for this module" << module->getModuleDescription(false, false);
        return QStringLiteral("");
    }
    return on ? QStringLiteral("0_hoviz_default_on.bmp") : QStringLiteral("0_hoviz_default_off.bmp");
}

quint32 MySendHovizImageManager::getDefaultImage(QHovizModule *module, bool on)
{
    const Type type = module->getModuleType();
    if (type != QBaseModuleDefs::TypeOhoviz01 && type != QBaseModuleDefs::TypeOjemvot02) {
        qDebug() << "NO Image by default for this module" << module->getModuleDescription(false, false);
        return 0;
    }
    const ImageFiltersPK filter = gridFilterOf(module);
    const QString name = getDefaultImageName(module, on);
    // Colour modules look the name up together with the grid size, monochrome ones by name alone.
    // A result of 0 stands for no picture.
    if (type == QBaseModuleDefs::TypeOjemvot02)
        return images->selectOjemvotImageIndex(name, filter);
    QSqlQuery query = images->selectImage(name);
    return query.next() ? query.value(OifDbImagesManager::ColumnId).toUInt() : 0;
}

// Fills the module's list with the logos first, then the pictures of each tile in tile order, and
// gives each tile its own list whose positions point into the module's list. A tile without its
// output ends the work with false: the module's list is then not replaced, though earlier tiles
// already have their new lists.
bool MySendHovizImageManager::createHoVizImageList(QHovizModule *module)
{
    const Type type = module->getModuleType();
    if (type != QBaseModuleDefs::TypeOhoviz01 && type != QBaseModuleDefs::TypeOjemvot02) {
        qWarning() << "Unable to define system tranparency. Module not handled"
                   << module->getModuleDescription(false, false);
        return false;
    }
    const bool flat = isFlatColour(module);
    const QString extension = flat ? QStringLiteral(".png") : QStringLiteral(".bmp");
    const bool moduleTransparent = !flat;

    QList<HovizPicture> moduleList;
    // key -> place in the module's list, for the pictures of the tiles
    QHash<quint32, int> registered;
    // Positions count from 1: after three logos the first tile picture gets 3 + 1 = 4. The copy is
    // returned with its position set so that the tile's list can hold the same values.
    const auto appendToModule = [&moduleList](HovizPicture picture) {
        picture.position = moduleList.size() + 1;
        moduleList.append(picture);
        return picture;
    };

    for (const QString &logo : MyHovizMenu::getLogoNameList()) {
        QSqlQuery query = images->selectImage(logo + extension);
        if (query.next())
            appendToModule(HovizPicture{query.value(OifDbImagesManager::ColumnId).toUInt(), 0, moduleTransparent,
                                        query.value(OifDbImagesManager::ColumnName).toString()});
    }

    for (int tile = 0; tile < module->getNumberOfTiles(); ++tile) {
        QHovizOutIo *out = tileOutput(module, tile);
        if (!out) {
            qWarning() << "Unable to find IO" << tile << "for module" << module->getModuleDescription(false, false);
            return false;
        }
        QList<HovizPicture> outList;
        const int kind = out->getHovizOutType();
        if (kind == QHovizOutIo::OutPictures) {
            const bool transparent = out->getTileParam() && out->getTileParam()->isTransparent();
            // The on picture comes first and the off picture second, and both are added even when
            // they share a key. resolveModuleKeys depends on this order when it reads entry 0 as
            // on and entry 1 as off.
            for (const bool on : {true, false}) {
                quint32 key = on ? out->getDbImageId1() : out->getDbImageId2();
                QString name;
                QSqlQuery query = images->selectImage(key);
                if (query.next()) {
                    name = query.value(OifDbImagesManager::ColumnName).toString();
                } else {
                    // The default replaces the lost picture in the output's own setting too, not
                    // just in the list, so the tile keeps the default key afterwards.
                    qDebug() << "Picture not fond in database" << key;
                    key = getDefaultImage(module, on);
                    name = getDefaultImageName(module, on);
                    if (on)
                        out->setDbImageId1(key);
                    else
                        out->setDbImageId2(key);
                }
                HovizPicture picture{key, 0, transparent, name};
                // A picture shared by tiles is stored once. If key 57 was registered at position
                // 9, a later tile with key 57 also gets position 9 and the module's list doesn't
                // grow. That one entry keeps the transparency of the tile that registered it,
                // while each tile's list holds its own.
                if (registered.contains(key)) {
                    picture.position = registered.value(key);
                } else {
                    qDebug() << (on ? "Add new on img" : "Add new off img") << name << "at offset" << key;
                    picture = appendToModule(picture);
                    registered.insert(key, picture.position);
                }
                outList.append(picture);
            }
        } else {
            // Temperature pictures are transparent even in the flat collection; other menu
            // pictures are so only outside it.
            const bool transparent = kind == QHovizOutIo::OutTemperature || moduleTransparent;
            for (const QString &menuName : menuPictures(kind)) {
                QSqlQuery query = images->selectImage(menuName + extension);
                if (!query.next())
                    continue;
                const quint32 key = query.value(OifDbImagesManager::ColumnId).toUInt();
                if (registered.contains(key))
                    continue;
                const HovizPicture picture = appendToModule(
                    HovizPicture{key, 0, transparent, query.value(OifDbImagesManager::ColumnName).toString()});
                registered.insert(key, picture.position);
                outList.append(picture);
            }
        }
        out->setPictureList(outList);
    }

    QParamBacklightHoviz *backlight = backlightOf(module);
    // The name is kept on the module because resolveModuleKeys later finds the screensaver row by
    // name, not by its id.
    if (personalisedScreensaver(module)) {
        QSqlQuery query = images->selectImage(quint32(backlight->getScreensaverImageId()));
        if (query.next())
            module->setScreensaverImageName(query.value(OifDbImagesManager::ColumnName).toString());
    }
    module->setPictureList(moduleList);
    return true;
}

void MySendHovizImageManager::createAllHoVizImageLists(MyOifManager *oif)
{
    for (QBaseModule *base : oif->getModuleList()) {
        if (!isLcdModule(base))
            continue;
        // The result is not used, so a module whose list can't be made doesn't stop the following
        // ones.
        if (auto *module = dynamic_cast<QHovizModule *>(base))
            createHoVizImageList(module);
    }
}

void MySendHovizImageManager::setHOVizImageFromOif(MyOifManager *oif)
{
    for (QBaseModule *base : oif->getModuleList()) {
        if (!isLcdModule(base))
            continue;
        if (auto *module = dynamic_cast<QHovizModule *>(base))
            resolveModuleKeys(module);
    }
}

// Replaces the on and off keys of each picture tile with keys found in the image database. An
// unresolved key is looked up by the picture name in the tile's list, any other by the key itself.
// Monochrome modules take the key of that row; colour modules go on from the row's name to the
// picture for their grid size.
void MySendHovizImageManager::resolveModuleKeys(QHovizModule *module)
{
    const ImageFiltersPK filter = gridFilterOf(module);
    const bool colour = module->getModuleType() == QBaseModuleDefs::TypeOjemvot02;
    for (int tile = 0; tile < module->getNumberOfTiles(); ++tile) {
        QHovizOutIo *out = tileOutput(module, tile);
        // A tile without its output says nothing about the other tiles or
        // modules: their keys are still resolved.
        if (!out) {
            qWarning() << "Unable to find IO" << tile << "for module" << module->getModuleDescription(false, false);
            continue;
        }
        if (out->getHovizOutType() != QHovizOutIo::OutPictures)
            continue;
        const QList<HovizPicture> pictures = out->getPictureList();
        // Entry 0 is the on picture and entry 1 the off picture, as createHoVizImageList stores
        // them.
        for (int entry = 0; entry < 2; ++entry) {
            const bool on = entry == 0;
            const quint32 key = on ? out->getDbImageId1() : out->getDbImageId2();
            const auto store = [&](quint32 value) {
                if (on)
                    out->setDbImageId1(value);
                else
                    out->setDbImageId2(value);
            };
            QSqlQuery query;
            if (key == HovizPicture::kUnresolved) {
                // An unresolved key needs a name to search for; a list too short to give one
                // leaves this key as it is, and the loop goes on.
                if (entry >= pictures.size()) {
                    qWarning() << "No" << (on ? "on" : "off") << "picture in the list of tile" << tile << "of"
                               << module->getModuleDescription(false, false) << ": its key stays unresolved";
                    continue;
                }
                query = images->selectImage(pictures.at(entry).imageName);
            } else {
                query = images->selectImage(key);
            }
            // A key or name without a row changes nothing.
            if (!query.next())
                continue;
            const quint32 rowKey = query.value(OifDbImagesManager::ColumnId).toUInt();
            // The row's key is stored before the grid lookup so that a failed lookup still leaves
            // a usable key. With row 120 and a grid result of 134 the output ends with 134; with a
            // grid result of 0 it keeps 120.
            if (key == HovizPicture::kUnresolved)
                store(rowKey);
            const quint32 resolved =
                colour ? images->selectOjemvotImageIndex(query.value(OifDbImagesManager::ColumnName).toString(), filter)
                       : rowKey;
            if (resolved != 0)
                store(resolved);
        }
    }
    // The stored id is replaced by that of the row with the recorded name; without such a row it
    // stays.
    if (personalisedScreensaver(module)) {
        QSqlQuery query = images->selectImage(module->getScreensaverImageName());
        if (query.next())
            backlightOf(module)->setScreensaverImageId(int(query.value(OifDbImagesManager::ColumnId).toUInt()));
    }
}

// Returns exactly one image per entry of the module's list, in the same order. The list must have
// been made before, since this method only reads it.
QList<QImage> MySendHovizImageManager::getImageList(QHovizModule *module)
{
    OjemvotThemeTable themes;
    themes.load();
    // Without a theme name the flat pictures keep their own colours.
    const bool recoloured = isFlatColour(module) && !module->getColorTheme().isEmpty();
    QColor foreground = themes.foreground(module->getColorTheme());
    QColor background = themes.background(module->getColorTheme());
    QList<QImage> list;
    for (const HovizPicture &picture : module->getPictureList()) {
        QPixmap pixmap = images->getPixmapForThisImage(picture.imageId);
        if (pixmap.isNull()) {
            // Every picture keeps its place, themed or not: the module finds
            // its pictures by their index in the list.
            qWarning() << "image not found" << picture.imageName << "of"
                       << module->getModuleDescription(false, false) << ": the default picture takes its place";
            pixmap = images->getPixmapForThisImage(getDefaultImage(module, true));
        }
        QImage image;
        if (pixmap.isNull()) {
            qWarning() << "default picture not found either: an empty picture takes its place";
            // Last resort when even the default is absent: one black pixel, enough to keep the
            // following pictures at their index.
            image = QImage(1, 1, QImage::Format_RGB16);
            image.fill(Qt::black);
        } else if (recoloured) {
            // The shape comes from the picture's alpha mask, the two colours from the theme.
            const QImage flat = pixmap.toImage();
            image = FlatImageSource::recolour(flat, FlatImageSource::alphaMaskOf(flat), foreground, background);
        } else {
            image = pixmap.toImage();
        }
        // ARGB32 gives the image an alpha channel; a source without one comes out fully opaque.
        if (picture.transparent)
            image = image.convertToFormat(QImage::Format_ARGB32);
        list.append(image);
    }
    return list;
}

// Both module types take 16-bit RGB pixels but in opposite byte orders: big endian for the
// monochrome type, little endian for the colour type. Another type gives an empty array.
QByteArray MySendHovizImageManager::toModuleBytes(QHovizModule *module, const QList<QImage> &list)
{
    const Type type = module->getModuleType();
    if (type == QBaseModuleDefs::TypeOhoviz01)
        return OhovizImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::BigEndian, 1, list);
    if (type == QBaseModuleDefs::TypeOjemvot02) {
        // Padding with 0xFF reaches the next multiple of 4: 4098 bytes get two more and become
        // 4100, while 4100 stay as they are.
        QByteArray bytes = OhovizImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::LittleEndian, 1, list);
        // the module's CRC-32 runs over whole 32-bit words
        while (bytes.size() % 4 != 0)
            bytes.append(char(0xFF));
        return bytes;
    }
    qWarning() << "Image conversion not handled for this module" << int(type);
    return QByteArray();
}

QByteArray MySendHovizImageManager::getImageByteArray(QHovizModule *module)
{
    if (!module) {
        qWarning() << "No module given";
        return QByteArray();
    }
    // The list comes first because getImageList reads it from the module.
    createHoVizImageList(module);
    return toModuleBytes(module, getImageList(module));
}

// What the bytes of a module's picture list depend on once the list is
// made: its pictures and their transparency, the module type, and what
// decides recolouring and the default picture of a missing one.
QByteArray MySendHovizImageManager::conversionRecipe(const QHovizModule *module)
{
    QByteArray recipe;
    QDataStream out(&recipe, QIODevice::WriteOnly);
    // The layout and the flat flag belong here because they choose the default that replaces a
    // missing picture. Whatever else getImageList or toModuleBytes may come to depend on must be
    // added too, or two modules with different bytes would share one recipe.
    out << qint32(module->getModuleType()) << isFlatColour(module) << qint32(module->getTileLayout())
        << module->getColorTheme();
    for (const HovizPicture &picture : module->getPictureList())
        out << quint32(picture.imageId) << picture.transparent;
    return recipe;
}

QByteArray MySendHovizImageManager::getImageByteArray(QHovizModule *module, HovizConvertedPictures *converted)
{
    // Without a store for converted pictures, or without a module, the plain overload does the
    // work and handles the null module.
    if (!module || !converted)
        return getImageByteArray(module);
    createHoVizImageList(module);
    // The recipe is taken after the list is made, since it reads the list and making the list may
    // swap lost keys for defaults.
    const QByteArray recipe = conversionRecipe(module);
    // A second module with the same type, layout, theme and pictures gets the stored bytes without
    // loading or converting anything. The recipe holds keys and not pixels, so stored bytes don't
    // follow a later change of a picture in the database.
    if (const QByteArray *bytes = converted->find(recipe))
        return *bytes;
    const QByteArray bytes = toModuleBytes(module, getImageList(module));
    converted->insert(recipe, bytes);
    return bytes;
}

// Gives an empty array for a null module, for a screensaver that is not a personalised one and for
// a picture that can't be loaded.
QByteArray MySendHovizImageManager::getScreenSaverByteArray(QHovizModule *module)
{
    if (!module || !personalisedScreensaver(module))
        return QByteArray();
    const QPixmap pixmap = images->getPixmapForThisImage(quint32(backlightOf(module)->getScreensaverImageId()));
    if (pixmap.isNull()) {
        qDebug() << module->getModuleDescription(false, false) << "screensaver image not found";
        return QByteArray();
    }
    // Uses the same pixel format and padding as the picture list, but without theme colours.
    return toModuleBytes(module, {pixmap.toImage()});
}

int MySendHovizImageManager::getImageBaseAdress(QBaseModule *module)
{
    const MemoryMap *map = memoryMapOf(module);
    // -1 marks an unknown type because 0 is the real start of the colour module's pictures.
    return map ? map->images : -1;
}

int MySendHovizImageManager::getScreenSaverBaseAdress(QBaseModule *module)
{
    const MemoryMap *map = memoryMapOf(module);
    return map ? map->screensaver : -1;
}

int MySendHovizImageManager::getImageAreaEnd(QBaseModule *module)
{
    // The end is exclusive: on the colour module the screensaver starts at 0x0A0000, so the last
    // picture byte may lie at 0x09FFFF.
    return getScreenSaverBaseAdress(module);
}

int MySendHovizImageManager::getScreenSaverAreaEnd(QBaseModule *module)
{
    const MemoryMap *map = memoryMapOf(module);
    return map ? map->screensaverEnd : -1;
}

// The wanted size picks the method: 2 bytes give a 16-bit sum, 4 bytes a CRC-32 with polynomial
// 0x04C11DB7 started at 0xFFFFFFFF. Any other size gives an empty array, which veriFyCrc takes as
// an unsupported length.
QByteArray MySendHovizImageManager::moduleChecksum(const QByteArray &data, int size)
{
    if (size == 2) {
        MySum16 folded(0);
        folded.addData(data);
        return folded.getSumBytes(true);
    }
    if (size == 4) {
        MyCrc32 crc32(0xFFFFFFFF, 0x04C11DB7);
        crc32.addData(data);
        return crc32.getCrcBytes(true);
    }
    return QByteArray();
}

bool MySendHovizImageManager::veriFyCrc(QByteArray data, QByteArray crc)
{
    // The length of the received checksum decides which method is computed for the comparison.
    const QByteArray expected = moduleChecksum(data, crc.size());
    if (expected.isEmpty()) {
        qWarning() << "unexpected crc length " << crc.size();
        return false;
    }
    if (crc.size() == 2) {
        // The first byte is the high one: 0x12 and 0x34 give 18 * 256 + 52 = 4660, shown as 1234.
        // The casts keep bytes from 0x80 up from counting as negative where char is signed.
        qDebug() << "PC compute crc16 :" << QString::number(quint8(expected.at(0)) * 256 + quint8(expected.at(1)), 16);
        qDebug() << "Received crc16  :" << crc.toHex();
    }
    // The bytes are compared in order, so the received checksum must have the byte order that
    // moduleChecksum produces.
    return expected == crc;
}
