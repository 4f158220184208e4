// The LCD push buttons' share of the file: the pictures their tiles show and
// the screensaver picture ("Pictures" and their "Pict List" chains), the
// fields of their screen and tile records that name other records (the IO a
// tile shows or drives), and the rebuilding of each module's picture list and
// menu pages once the file is read.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>

#include "IoObj/qbaseio.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {

// "Pictures" records
const OvTextField kPictureName = OvTextFields::ofTable(OvTablePictures);

// "Pict List" elements
constexpr int kListRecordSize = 8;
// Layout of an element: byte 0 is set to 1 when written, byte 1 names the table of the picture,
// and three little-endian 16-bit fields at 2, 4 and 6 fill the rest of the eight bytes.
constexpr int kListTable = 1;
constexpr int kListPicture = 2;
// Position of the picture in its module's own list, counted from 1; the writer stores 0 when the
// name is not in that list.
constexpr int kListFatPosition = 4;
// Index of the following element, where 0 ends the chain. New elements are zero filled, so the
// last one needs no further write.
constexpr int kListNext = 6;

// a tile's record
constexpr int kTileLinkTable = 14;
// The two table bytes, 14 and 15, pair with the two 16-bit indexes at 16 and 18. Write both halves
// of a pair together: the reading code checks the table byte before it uses the index.
constexpr int kTilePictListTable = 15;
constexpr int kTileLink = 16;
constexpr int kTilePictList = 18;

// the screen's record
constexpr int kHovizTileKinds = 4;
constexpr int kScreensaverTable = 31;
// Record index in "Pictures"; reading takes it as unset when it is 0 or when the table byte before
// it names another table.
constexpr int kScreensaverPicture = 32;

// Tile i keeps its kind in byte 4 + i of the screen's record, not in its own record, so the six
// tiles take bytes 4 to 9.
constexpr int kTiles = 6;
// Values of a tile's link table byte. They decide how the link index is resolved, since the same
// index means a different IO in each of the two tables.
constexpr quint8 kHovizTableInputs = 2;
constexpr quint8 kHovizTableGsmIo = 29;   // an SMS input or output, by its GSM IO record
// Screen parameter table that addHovizExtraParam accepts; a module with another one is left as it
// is.
constexpr quint8 kHovizScreenTable = 41;
constexpr quint8 kAirConditionerModbus = 243;

// "Parametre 48" has no blank record: index 0 is a module's or a tile's.
bool isRecordIndex(int offset) { return offset >= 0 && offset <= 0xFFFF; }

// The record of a module's or a tile's parameter object, or null.
QByteArray *hovizParamRecord(qOV2_TableManager &tables, int table, bool known, int offset)
{
    // The ranges are checked before the narrowing casts below. Without that, table 300 would turn
    // into 44 and offset -1 into 65535, and another object's record could be fetched and
    // overwritten.
    if (!known || table <= 0 || table > 0xFF || !isRecordIndex(offset))
        return nullptr;
    return tables.getItemInOif(quint8(table), quint16(offset));
}

// The returned pointer leads to the record inside the table, so writing through it changes the
// file's data directly; null means that the module has no usable record.
QByteArray *screenRecordOf(qOV2_TableManager &tables, const QHovizModule *module)
{
    int offset = -1;
    const bool known = module->getParamOv2Offset(offset);
    return hovizParamRecord(tables, module->getParamTypeOv2(), known, offset);
}

// Same lookup for a tile. The table number comes from the tile itself, so callers need not know
// which table it uses.
QByteArray *tileRecordOf(qOV2_TableManager &tables, const QHovizOutIo *out)
{
    int offset = -1;
    const bool known = out->getParamOv2Offset(offset);
    return hovizParamRecord(tables, out->getParamTableOv2(), known, offset);
}

// Module types handled here. The 41 is a module type and has nothing to do with the table number
// 41 in kHovizScreenTable.
bool isHovizType(const QBaseModule *module)
{
    const int type = int(module->getModuleType());
    return type == 38 || type == 41;
}

// Tile kinds that show or drive another IO.
bool kindHasLinkedIo(int kind)
{
    // Both the writing and the reading of links ask here, so a kind added to this list takes part
    // in both. OutAnyIo7 and OutAnyIo8 have no row in kLinkRules, which lets them link to an IO of
    // whatever type.
    switch (kind) {
    case QHovizOutIo::OutTemperature:
    case QHovizOutIo::OutSound:
    case QHovizOutIo::OutFanCoil:
    case QHovizOutIo::OutAnyIo7:
    case QHovizOutIo::OutAnyIo8:
    case QHovizOutIo::OutFan:
    case QHovizOutIo::OutHvac:
        return true;
    default:
        return false;
    }
}

// The IO a tile of a kind may show: its IO type, or for the air conditioner
// the type of its module; the message when the file names another.
struct LinkRule {
    int kind;
    // -1 when the type of the IO's parent module decides instead; moduleType is then the value
    // compared.
    int ioType;
    int moduleType;
    const char *wrong;
};

// One row per restricted kind, because wrongLinkedIo stops at the first row that matches.
const LinkRule kLinkRules[] = {
    {QHovizOutIo::OutTemperature, QBaseIoDefs::TypeTempIo, -1, " QBaseIo is not a sensor Io "},
    {QHovizOutIo::OutSound, QBaseIoDefs::TypeSoundIo, -1, " QBaseIo is not a QSoundIo Io "},
    {QHovizOutIo::OutFanCoil, QBaseIoDefs::TypeOwejComboIo, -1, " QBaseIo is not a MyOwejComboIo "},
    {QHovizOutIo::OutFan, QBaseIoDefs::TypeFanIo, -1, " QBaseIo is not a ozq Io "},
    {QHovizOutIo::OutHvac, -1, kAirConditionerModbus, " QBaseIo is not a MyOwejComboIo "},
};

// Returns null when the IO fits or when the kind has no rule, otherwise the message to log. The IO
// is dereferenced, so callers check it for null first.
const char *wrongLinkedIo(int kind, const QBaseIo *io)
{
    for (const LinkRule &rule : kLinkRules) {
        if (rule.kind != kind)
            continue;
        // For OutFan the IO's own type is compared with TypeFanIo; for OutHvac ioType is -1, so
        // the type of the parent module must be 243.
        const bool fits = rule.ioType >= 0 ? int(io->getTypeIo()) == rule.ioType
                                           : int(io->getTypeModuleOfParent()) == rule.moduleType;
        return fits ? nullptr : rule.wrong;
    }
    return nullptr;
}

// Builds a zero-filled record of the table's size. Byte 0 has to be 1, as convertSPicturesPath
// skips records where it is 0.
QByteArray pictureRecord(const QString &name, const QTextCodec *codec)
{
    QByteArray b(qOV2_TableManager::GetStructSize(OvTablePictures), '\0');
    OvBytes::putU8(b, 0, 1);
    OvBytes::putText(b, kPictureName.offset, kPictureName.written, name, const_cast<QTextCodec *>(codec));
    return b;
}

// A picture name from a file is looked up in the images directory: a name
// that climbs out of it or is absolute keeps only its file name.
QString safePictureName(const QString &raw)
{
    // Works on a copy with forward slashes, so both separators are judged alike, yet a harmless
    // relative name is returned with its own separators. "C:\x\y.bmp" and "..\a\y.bmp" both become
    // "y.bmp", while "sub\y.bmp" stays as it is.
    QString name = raw;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = name.split(QLatin1Char('/'));
    const bool absolute = name.startsWith(QLatin1Char('/')) ||
                          (name.size() > 1 && name.at(1) == QLatin1Char(':'));
    // Whole path parts are compared, so a name such as "a..b.bmp" does not count as climbing.
    const bool climbs = parts.contains(QStringLiteral(".."));
    if (!absolute && !climbs)
        return raw;
    // A path that ends in a dot part has no file name left and gives an empty string;
    // rebuildHovzPictureFatListandScreenLayout leaves such a picture out.
    const QString last = parts.last();
    return last == QLatin1String("..") || last == QLatin1String(".") ? QString() : last;
}

} // namespace

// --- writing -----------------------------------------------------------------

bool MyOifFileReader::createPictureAndPictureList(const QTextCodec *codec)
{
    // Writes one "Pictures" record per distinct tile picture and one chain of "Pict List" elements
    // per tile, then hooks each chain into the tile's record. The module and tile parameter
    // records must already be in their tables, because they are patched in place.
    m_installation->getGlobalData()->clearPictureList();
    // names already written, so that tiles showing the same picture share it
    QHash<QString, int> pictureIndex;
    for (QBaseModule *base : m_installation->getModuleList()) {
        if (!isHovizType(base))
            continue;
        QHovizModule *module = dynamic_cast<QHovizModule *>(base);
        if (!module)
            continue;
        // Positions are relative to this module's list, whereas pictureIndex spans all modules.
        // Two modules can therefore share a picture record but still store different positions for
        // it.
        const QStringList fat = module->getPictureFatList();
        for (int tile = 0; tile < module->getNumberOfTiles(); ++tile) {
            QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(module->getOutputIo(tile));
            QParamHoVizOut *param = out ? out->getTileParam() : nullptr;
            if (!param)
                continue;
            QByteArray *tileRecord = tileRecordOf(m_tables, out);
            // Without a record there is nowhere to hang the chain, so the tile is skipped before
            // it adds elements that nothing would point to.
            if (!tileRecord) {
                qDebug() << "parameters for hoviz not found";
                continue;
            }
            // Index of the element stored last, or -1 before the first. With pictures stored as
            // elements 5 and 6, the tile's record gets 5, element 5 gets 6 as its next, and
            // element 6 keeps 0.
            int previous = -1;
            for (const HovizPicture &picture : out->getPictureList()) {
                int index = pictureIndex.value(picture.imageName, -1);
                if (index < 0) {
                    // A negative index means that the record was not stored. Leaving the loop
                    // keeps the chain built so far, which is still properly ended.
                    index = m_tables.AddInTable(OvTablePictures, pictureRecord(picture.imageName, codec));
                    if (index < 0)
                        break;
                    // Remembered after the record is stored, so a failed add is never handed to a
                    // later tile as a valid index.
                    pictureIndex.insert(picture.imageName, index);
                }
                QByteArray element(kListRecordSize, '\0');
                OvBytes::putU8(element, 0, 1);
                OvBytes::putU8(element, kListTable, OvTablePictures);
                OvBytes::putLe16(element, kListPicture, quint16(index));
                // indexOf counts from 0 and gives -1 for an unknown name, so the first picture is
                // stored as 1 and an unknown one as 0.
                OvBytes::putLe16(element, kListFatPosition, quint16(fat.indexOf(picture.imageName) + 1));
                const int elementIndex = m_tables.AddInTable(OvTablePictList, element);
                if (elementIndex < 0)
                    break;
                // The head of the chain goes into both the parameter object and the record already
                // in the table, which keeps the two in step.
                if (previous < 0) {
                    param->setPictureListOffset(quint16(elementIndex));
                    OvBytes::putU8(*tileRecord, kTilePictListTable, OvTablePictList);
                    OvBytes::putLe16(*tileRecord, kTilePictList, quint16(elementIndex));
                } else {
                    // The local element was handed to the table, so the link has to be set in the
                    // table's record, looked up again by its index.
                    OvBytes::putLe16(*m_tables.getItemInOif(OvTablePictList, quint16(previous)), kListNext,
                                     quint16(elementIndex));
                }
                previous = elementIndex;
            }
        }
        const QParamHoViz *screen = module->getScreenParam();
        // Other screensaver types need no picture, so neither a record nor the two screensaver
        // fields are written for them.
        if (!screen || screen->getBacklightParam()->getScreensaverType() != QParamBacklightHoviz::Personalized)
            continue;
        QByteArray *record = screenRecordOf(m_tables, module);
        // the screensaver has a record of its own even when a tile shows
        // the same picture
        const int index =
            m_tables.AddInTable(OvTablePictures, pictureRecord(module->getScreensaverImageName(), codec));
        if (!record) {
            qDebug() << "ERROR : SParamHOVIZ01 not found";
            continue;
        }
        if (index < 0)
            continue;
        // The table byte and the index belong together; addHovizExtraParam ignores the index when
        // the byte names another table.
        OvBytes::putU8(*record, kScreensaverTable, OvTablePictures);
        OvBytes::putLe16(*record, kScreensaverPicture, quint16(index));
    }
    return true;
}

// Completes records that are already in their tables: the tile kinds go into the screen's record
// and the link to another IO into each tile's record. A linked IO must have its record index by
// now, since that number is what gets stored.
void MyOifFileReader::createHovizExtraParam(QBaseModule *base)
{
    QHovizModule *module = dynamic_cast<QHovizModule *>(base);
    if (!module) {
        qWarning() << "Unable to convert QBaseModule to QHoViz01Module";
        return;
    }
    QByteArray *record = screenRecordOf(m_tables, module);
    if (!record)
        return;
    for (int i = 0; i < kTiles; ++i) {
        QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(module->getOutputIo(i));
        if (!out)
            continue;
        OvTable table;
        // Only the verdict counts here; the converted value in table is not used afterwards.
        if (!qOV2_TableManager::validateTableNumber(quint8(out->getParamTableOv2()), table)) {
            qDebug() << "Unable to convert ioHoViz->paramHoVizOut->getParamTypeOv2() to Table enum "
                     << out->getParamTableOv2();
            continue;
        }
        QByteArray *tileRecord = tileRecordOf(m_tables, out);
        if (!tileRecord) {
            qDebug() << "Struct SparamHOVIZout not found: " << out->getName();
            continue;
        }
        const int kind = out->getHovizOutType();
        // The kind of tile 2, for example, goes to byte 6 of the screen's record. It is stored
        // even when the tile has no linked IO.
        OvBytes::putU8(*record, kHovizTileKinds + i, quint8(kind));
        const QBaseIo *linked = out->getLinkedIo();
        if (kindHasLinkedIo(kind) && linked) {
            // The table byte is chosen by the kind of IO, 29 for a GSM IO and 2 for others, so
            // that reading searches the right set of records for the index below.
            OvBytes::putU8(*tileRecord, kTileLinkTable, linked->isGsmIo() ? kHovizTableGsmIo : kHovizTableInputs);
            OvBytes::putLe16(*tileRecord, kTileLink, quint16(linked->getOv2Offset()));
        }
    }
}

// --- reading -----------------------------------------------------------------

bool MyOifFileReader::convertSPicturesPath()
{
    // Group 3 is what follows the last marker, as the part before it is greedy:
    // "flat\x-B1-2-lamp.png" gives "lamp.png", which then becomes "lamp.bmp".
    static const QRegularExpression flat(QStringLiteral("^flat(\\\\|/).*(-B[0-9]-[0-9A-Z]-|-Prg-)(.*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // For a bank directory the greedy first group runs up to the last separator, so
    // "B1\icons\lamp.bmp" gives "lamp.bmp". After "Prg" only the first separator is taken, so
    // "Prg/sub/lamp.bmp" gives "sub/lamp.bmp".
    static const QRegularExpression bank(QStringLiteral("^(B[0-9].*|Prg)(\\\\|/)(.*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression png(QStringLiteral("\\.png"), QRegularExpression::CaseInsensitiveOption);
    QTextCodec *codec = m_tables.getCodec();
    const int count = m_tables.GetTableCount(OvTablePictures);
    for (int i = 0; i < count; ++i) {
        QByteArray *record = m_tables.getItemInOif(OvTablePictures, quint16(i));
        // Byte 0 marks a record in use; absent and unused ones are passed over.
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        const QString name = OvBytes::getText(*record, kPictureName.offset, kPictureName.width, codec);
        QString converted;
        QRegularExpressionMatch match = flat.match(name);
        if (match.hasMatch()) {
            converted = match.captured(3);
            converted.replace(png, QStringLiteral(".bmp"));
        } else {
            match = bank.match(name);
            // A name that fits neither form is kept unchanged.
            if (!match.hasMatch())
                continue;
            converted = match.captured(3);
        }
        qDebug() << "Picture path" << match.captured(1) << match.captured(2);
        // 63 bytes at most with the terminating zero inside the record
        OvBytes::putText(*record, kPictureName.offset, OvTextFields::kNameBytes, QString(), codec);
        OvBytes::putText(*record, kPictureName.offset, kPictureName.written, converted, codec);
    }
    return true;
}

bool MyOifFileReader::rebuildHovzPictureFatListandScreenLayout()
{
    QTextCodec *codec = m_tables.getCodec();
    // Upper bound for the walk below: a chain without repeats cannot have more elements than the
    // table has records.
    const int listCount = m_tables.GetTableCount(OvTablePictList);
    const QList<QBaseModule *> modules = m_installation->getModulesOfTypes(
        {QBaseModuleDefs::ModuleType(38), QBaseModuleDefs::ModuleType(41)});
    for (QBaseModule *base : modules) {
        QHovizModule *module = dynamic_cast<QHovizModule *>(base);
        if (!module) {
            qWarning() << base->getName() << "is not a QHovizModule";
            continue;
        }
        // Collects the names of all the module's tiles in tile order and then chain order; a
        // picture shown on two tiles is appended twice.
        QStringList names;
        const int outputs = module->getIoCountOfKind(QBaseIoDefs::TypeHovizOutIo);
        for (int n = 0; n < outputs; ++n) {
            QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(module->getIoOfKind(QBaseIoDefs::TypeHovizOutIo, n));
            if (!out) {
                qWarning() << "Not an QHovizOutIo" << n;
                continue;
            }
            const QParamHoVizOut *param = dynamic_cast<const QParamHoVizOut *>(out->getParam());
            if (!param) {
                qWarning() << "No QParamHoVizOut for QHovizOutIo" << n;
                continue;
            }
            // Emptied first, so that running this again does not add the same pictures a second
            // time.
            out->setPictureList({});
            // a hostile file may loop the chain or make it longer than its table
            QSet<quint16> visited;
            // Follows the chain from the tile's first element until next is 0. In a chain 5, 6, 5
            // the third step finds 5 in visited and stops with two pictures; every early stop
            // keeps the pictures added so far.
            for (quint16 next = param->getPictureListOffset(); next != 0 && visited.size() < listCount;) {
                if (visited.contains(next)) {
                    qWarning() << "Picture list loops back at" << next;
                    break;
                }
                visited.insert(next);
                const QByteArray *element = m_tables.getItemInOif(OvTablePictList, next);
                if (!element) {
                    qWarning() << "No SPicLst entry not found at offset" << next;
                    break;
                }
                const quint8 table = OvBytes::getU8(*element, kListTable);
                // The index in the element has a meaning only within "Pictures", so an element
                // that names another table ends the chain.
                if (table != OvTablePictures) {
                    qWarning() << "Bad table used to refer to IO picturess. PICTURES (" << int(OvTablePictures)
                               << ") expected, got" << table;
                    break;
                }
                const quint16 pictureIndex = OvBytes::getLe16(*element, kListPicture);
                // The name is taken as it now stands in the record; a path shortened by
                // convertSPicturesPath is seen here only if that method ran before.
                const QByteArray *picture = m_tables.getItemInOif(OvTablePictures, pictureIndex);
                if (!picture) {
                    qWarning() << "No SPicture entry not found at offset" << pictureIndex;
                    break;
                }
                const QString name =
                    safePictureName(OvBytes::getText(*picture, kPictureName.offset, kPictureName.width, codec));
                // An element without a usable name is left out of both lists, but the walk goes on
                // with its next element.
                if (!name.isEmpty()) {
                    out->addPicture(name, OvBytes::getLe16(*element, kListFatPosition));
                    names << name;
                }
                next = OvBytes::getLe16(*element, kListNext);
            }
            // Set again after each tile with the names gathered so far, so the last call leaves
            // the full list in the module.
            module->setPictureFatList(names);
        }
        // Done once per module, when its tiles have their pictures and the module has its list.
        module->rebuildScreenLayout();
    }
    return true;
}

// The images database ids of a picture tile's first two pictures, when the
// installation's picture list knows their elements.
void MyOifFileReader::readTileImageIds(QHovizOutIo *out, const QByteArray &tileRecord)
{
    // A tile whose table byte does not name "Pict List" has no chain, and its two image ids stay
    // untouched.
    if (OvBytes::getU8(tileRecord, kTilePictListTable) != OvTablePictList)
        return;
    const MyGlobalData *global = m_installation->getGlobalData();
    // This is the index of a chain element, not of a picture record; the installation's list is
    // asked with element indexes for both ids.
    const quint16 first = OvBytes::getLe16(tileRecord, kTilePictList);
    // An entry the installation's list does not know leaves the key
    // unresolved (-1): it is looked up by the picture's name once the file
    // is read, in this PC's images database.
    const int id1 = global->getIdFromOv2Offset(MyGlobalData::TablePicture, first);
    // An unknown entry passes -1 through the cast, so the setter receives 4294967295 as the
    // unresolved mark.
    out->setDbImageId1(quint32(id1));
    const QByteArray *element = first != 0 ? m_tables.getItemInOif(OvTablePictList, first) : nullptr;
    // The second picture is reached through the first element's next field; a missing element or a
    // 0 there means that there is none, and the id becomes -1.
    const quint16 second = element ? OvBytes::getLe16(*element, kListNext) : 0;
    const int id2 = second != 0 ? global->getIdFromOv2Offset(MyGlobalData::TablePicture, second) : -1;
    out->setDbImageId2(quint32(id2));
}

// Counterpart of createHovizExtraParam, which also reads the screensaver's name. The IOs that
// tiles link to must already exist with their record indexes, as links are resolved at once.
void MyOifFileReader::addHovizExtraParam(QBaseModule *base)
{
    QHovizModule *module = dynamic_cast<QHovizModule *>(base);
    if (!module) {
        qWarning() << "Unable to convert QBaseModule to QHoViz01Module";
        return;
    }
    if (module->getParamTypeOv2() != kHovizScreenTable)
        return;
    const QByteArray *record = screenRecordOf(m_tables, module);
    if (!record)
        return;
    const quint16 saver = OvBytes::getLe16(*record, kScreensaverPicture);
    if (saver != 0 && OvBytes::getU8(*record, kScreensaverTable) == OvTablePictures) {
        const QByteArray *picture = m_tables.getItemInOif(OvTablePictures, saver);
        if (!picture)
            return;
        QString path = OvBytes::getText(*picture, kPictureName.offset, kPictureName.width, m_tables.getCodec());
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Only the last path part is kept, so "B1\saver.bmp" gives "saver.bmp". That part can
        // still be "..", which safePictureName turns into an empty name.
        module->setScreensaverImageName(safePictureName(path.section(QLatin1Char('/'), -1)));
    }
    for (int i = 0; i < kTiles; ++i) {
        QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(module->getOutputIo(i));
        if (!out)
            continue;
        OvTable table;
        if (!qOV2_TableManager::validateTableNumber(quint8(out->getParamTableOv2()), table)) {
            qDebug() << "Unable to convert paramType to Table enum " << out->getParamTableOv2();
            continue;
        }
        const QByteArray *tileRecord = tileRecordOf(m_tables, out);
        if (!tileRecord) {
            qDebug() << " Param SParamHOVIZOUT not Found ";
            continue;
        }
        const int kind = OvBytes::getU8(*record, kHovizTileKinds + i);
        if (kind == 4 || kind > QHovizOutIo::OutHvac)
            qDebug() << "Type function not handled in enum";
        out->setHovizOutType(kind);
        // Cleared before the checks below, so each of their early exits leaves the tile without a
        // link instead of with an old one.
        out->setLinkedIo(nullptr);
        // The steps below follow the kind the object reports, which need not equal the raw byte
        // from the file.
        const int shown = out->getHovizOutType();
        if (shown == QHovizOutIo::OutPictures)
            readTileImageIds(out, *tileRecord);
        const quint8 linkTable = OvBytes::getU8(*tileRecord, kTileLinkTable);
        // An index is looked up only for kinds that link to an IO and for the two known tables;
        // other values in these fields are ignored.
        if (!kindHasLinkedIo(shown) || (linkTable != kHovizTableInputs && linkTable != kHovizTableGsmIo))
            continue;
        const quint16 linkOffset = OvBytes::getLe16(*tileRecord, kTileLink);
        QBaseIo *io = linkTable == kHovizTableInputs ? m_installation->getIoByOv2Offset(linkOffset)
                                                     : gsmIoOfAnyRecord(linkOffset);
        if (!io) {
            qDebug() << " QBaseIo not found " << linkOffset;
            continue;
        }
        if (shown == QHovizOutIo::OutSound)
            qDebug() << " To do add QBaseIo to obj ";
        // The file may pair a kind with an IO of the wrong type: a fan tile pointing to a
        // temperature input is logged and stays unlinked.
        const char *wrong = wrongLinkedIo(shown, io);
        if (wrong) {
            qDebug() << wrong << linkOffset;
            continue;
        }
        out->setLinkedIo(io);
    }
}
