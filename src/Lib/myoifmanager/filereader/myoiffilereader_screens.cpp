// Touch-screen layouts in the installation file: the display records of
// "OKVO02 Screen" (48) with their entry chains in "OKVO02 ScreenDetail" (49),
// the layout words of the older screens' "Param TKVO" records (51), and the
// layouts of the newer screens, whose record indexes live in their streamed
// settings.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include <QDebug>
#include <QSet>
#include <QVector>

#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "filereader/myoifqtdatarecords.h"
#include "ModuleObj/qokvo02module.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qparamokvo.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {

// "OKVO02 Screen" records
constexpr int kScreenSize = 100;
// Fields of a display record, whose numbers are read and written as 16-bit little-endian values.
// The first child is an index into the detail table, not into this one. Byte 0 marks the record
// used and byte 1 holds the number of the detail table, as screenRecord sets them.
constexpr int kScreenFirstChild = 2;
constexpr int kScreenChildCount = 4;
constexpr int kScreenPicture = 22;

// "OKVO02 ScreenDetail" entries
constexpr int kDetailSize = 24;
// An entry is one link of a chain: the kind picks a table, the offset is the record index in that
// table, and the link at byte 20 is the index of the next entry. A link of 0 ends the chain, so a
// new zero-filled entry is already a valid last one.
constexpr int kDetailKind = 1;
constexpr int kDetailOffset = 2;
constexpr int kDetailNext = 20;

// kinds of an entry: the table of the object it shows
constexpr quint8 kKindIo = 2;
constexpr quint8 kKindGsmIo = 29;   // an SMS input or output, by its GSM IO record
constexpr quint8 kKindClock = 5;
constexpr quint8 kKindMemo = 9;
constexpr quint8 kKindScene = 11;
constexpr quint8 kKindVariable = 20;
constexpr quint8 kKindVarSys = 22;
constexpr quint8 kKindZone = 39;
// An entry of this kind points to another display record, which stands for a floor or a room and
// has a chain of its own. This is what turns the flat tables into a tree.
constexpr quint8 kKindScreen = 48;

// the default display's records, which every file holds
constexpr quint16 kScreensDefaultScreen = 1;
// Index 1 starts the sensor page of the default display and index 2 its clock page.
// createScreenLayoutTables makes these two entries before all others, and writePage fills them in
// place.
constexpr quint16 kScreensDefaultSensorEntry = 1;
constexpr quint16 kScreensDefaultClockEntry = 2;

// a floor holds rooms, a room holds objects: nothing deeper is read
constexpr int kMaxTreeDepth = 2;

// Positions in a module's own record, used by createTkvoLayout: type and serial identify the
// module, and the 16-bit value at byte 17 is the index of its record in the "Param TKVO" table.
constexpr int kModuleType = TModule::kTypeOffset;
constexpr int kModuleSerial = TModule::kSerialOffset;
constexpr int kScreensModuleParam = 17;

// Decodes the full width of the name field, while screenRecord fills at most the field's `written`
// size. The const_cast is there only because OvBytes takes a non-const codec pointer.
QString screenName(const QByteArray &record, const QTextCodec *codec)
{
    const OvTextField field = OvTextFields::kScreenName;
    return OvBytes::getText(record, field.offset, field.width, const_cast<QTextCodec *>(codec));
}

// Builds a display record with its used mark, picture and name. First child and child count stay 0
// here, because the entries they describe do not exist yet; createScreenLayouList fills them in
// once the chains are known.
QByteArray screenRecord(const QString &name, int picture, const QTextCodec *codec)
{
    QByteArray b(kScreenSize, '\0');
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, 1, OvTableOkvoScreenDetail);
    OvBytes::putLe16(b, kScreenPicture, quint16(picture));
    const OvTextField field = OvTextFields::kScreenName;
    OvBytes::putText(b, field.offset, field.written, name, const_cast<QTextCodec *>(codec));
    return b;
}

// Builds a used entry with its link left at 0. The caller links it by writing its index into the
// entry before it, so the last entry of a chain needs no further step. The offset is stored in 16
// bits.
QByteArray detailRecord(quint8 kind, int offset)
{
    QByteArray b(kDetailSize, '\0');
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, kDetailKind, kind);
    OvBytes::putLe16(b, kDetailOffset, quint16(offset));
    return b;
}

// The bytes of a name field up to its first zero, at most `limit`.
QByteArray nameBytes(const QByteArray &record, const OvTextField &field, int limit)
{
    // Works on the raw bytes rather than on decoded text, so that two names can be compared at a
    // byte limit whatever the codec. With a limit of 63, a field filled with 64 non-zero bytes
    // gives its first 63, and "Hall" followed by a zero gives 4 bytes.
    QByteArray bytes = record.mid(field.offset, qMin(field.width, limit));
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

// Looks at the type number alone. A module can pass this test and still fail the cast to its
// class, so callers check the cast as well.
bool isOlderScreen(const QBaseModule *module)
{
    const int type = int(module->getModuleType());
    return type == QBaseModuleDefs::TypeOkvo02 || type == QBaseModuleDefs::TypeOkvo04;
}

bool isNewerScreen(const QBaseModule *module)
{
    return int(module->getModuleType()) == QBaseModuleDefs::TypeOkvo05;
}

} // namespace

// --- writing ----------------------------------------------------------------

bool MyOifFileReader::createScreenLayoutTables(const QTextCodec *codec)
{
    // One screen that uses the default layout is enough to have the default display written, and
    // it is written once however many screens share it.
    bool defaultShown = false;
    // only a touch screen's type is looked at further: a large installation
    // holds hundreds of other modules
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (isOlderScreen(module)) {
            if (const QOkvo02Module *older = dynamic_cast<const QOkvo02Module *>(module))
                defaultShown = defaultShown || older->isUseDefaultLayout();
        } else if (isNewerScreen(module)) {
            if (const MyOkvo05Module *newer = dynamic_cast<const MyOkvo05Module *>(module))
                defaultShown = defaultShown || newer->isUseDefaultLayout();
        }
    }
    // createScreenLayouList appends to this list for each floor or room of a module's own layout,
    // so entries of an earlier save have to go first.
    m_screenRooms.clear();
    // Reserves the default display and the first entries of its sensor and clock pages. This must
    // come before any module's records are added, since the default records are later fetched by
    // fixed index. They stay blank when no screen uses the default layout.
    m_tables.createBlankItem(OvTableOkvoScreen);
    m_tables.createBlankItem(OvTableOkvoScreenDetail);
    m_tables.createBlankItem(OvTableOkvoScreenDetail);
    if (defaultShown) {
        // the default display shows what the installation's objects ask for
        // now, as the reader rebuilds it after a load
        m_installation->createDefaultScreenLayout();
        createScreenLayouList(nullptr, codec);
    }
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (!isOlderScreen(module) && !isNewerScreen(module))
            continue;
        // If neither cast succeeds, useDefault is false and createScreenLayouList is still called.
        // It repeats the cast, and its failure there is what puts the module into the list of save
        // problems.
        const QOkvo02Module *older = dynamic_cast<const QOkvo02Module *>(module);
        const MyOkvo05Module *newer = dynamic_cast<const MyOkvo05Module *>(module);
        const bool useDefault = older ? older->isUseDefaultLayout() : newer ? newer->isUseDefaultLayout() : false;
        if (!useDefault)
            createScreenLayouList(module, codec);
    }
    return true;
}

// Writes one complete layout: the display record, an entry for each object in the tree, the links
// between them, and the two pages. A null module means the installation's default layout. Entries
// store the objects' getOv2Offset() values as they are at this moment, so the objects must have
// their record indexes before this runs.
bool MyOifFileReader::createScreenLayouList(QBaseModule *module, const QTextCodec *codec)
{
    const MyHouseLayout *house = nullptr;
    QList<MyAbstractObject *> sensors;
    QList<QHorlObj *> clocks;
    // Common access to the layouts of both screen classes. It stays null for the default layout,
    // and a module that is of neither screen type leaves it null too and is turned away below.
    MyScreenLayoutSet *own = nullptr;
    QString displayName;
    if (!module) {
        house = &m_installation->getHouseLayout();
        sensors = m_installation->getSensorList();
        clocks = m_installation->getClockList();
        displayName = QStringLiteral("Default display ");
    } else {
        if (isOlderScreen(module)) {
            own = dynamic_cast<QOkvo02Module *>(module);
            if (!own) {
                qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
                m_saveProblems.append(tr("The layouts of %1 were not saved: it is not a touch screen of its type.")
                                          .arg(module->getName()));
                return false;
            }
        } else if (isNewerScreen(module)) {
            own = dynamic_cast<MyOkvo05Module *>(module);
            if (!own) {
                qWarning() << "Unable to convert QBaseModule to MyOkvo05Module";
                m_saveProblems.append(tr("The layouts of %1 were not saved: it is not a touch screen of its type.")
                                          .arg(module->getName()));
                return false;
            }
        }
        if (!own) {
            qDebug() << "Error room list not found";
            return false;
        }
        house = own->getHouseLayout();
        sensors = own->getSensorLayout();
        clocks = own->getClockLayout();
        displayName = QStringLiteral("Display ") + module->getName();
    }

    // the display record
    int display = kScreensDefaultScreen;
    // A module's display is a new record, and its index is whatever the table gives. The default
    // display keeps its fixed index, so its reserved record is overwritten in place.
    if (module) {
        display = m_tables.AddInTable(OvTableOkvoScreen, screenRecord(displayName, 0, codec));
        if (display < 0)
            return false;
    } else {
        QByteArray *record = m_tables.getItemInOif(OvTableOkvoScreen, kScreensDefaultScreen);
        if (!record)
            return false;
        *record = screenRecord(displayName, 0, codec);
    }
    // A provisional value: the chain loop further down replaces it with the index of the first
    // entry, or with 0 when the display holds nothing.
    OvBytes::putLe16(*m_tables.getItemInOif(OvTableOkvoScreen, quint16(display)), kScreenFirstChild,
                     quint16(display));
    // Keeps the index of the new record with the layout. On loading, createTkvoLayout and
    // loadOkvoParams set the same number from the screen's parameters.
    if (own)
        own->getHouseLayout()->setScreenRecordOffset(display);
    if (MyOkvo05Module *newer = dynamic_cast<MyOkvo05Module *>(module))
        newer->setScreenOv2Offset(display);

    // Entries go out in the order the reader walks the tree (each floor or
    // room followed by what it holds), so a file read back is written again
    // the same; siblings keep their order. Floors and rooms get a record of
    // their own that holds their chain.
    // The walk keeps, for each floor or room it is in, the place where its
    // search for the next child goes on.
    const int placed = house->getNumberOfObjects();
    // Positions in the house's object list, in the order in which they are written. An object
    // whose room id is never reached from id 0 does not get into this list and so gets no entry.
    QList<int> order;
    // Ids whose contents are already being walked or are done. Id 0, the display itself, is there
    // from the start. Without this set, a room placed inside itself would keep the walk going for
    // ever.
    QSet<int> expanded{0};
    // Used as a stack. Take object 0 = floor 1 and object 1 = an input, both under id 0, object 2
    // = room 2 in floor 1, and object 3 = a lamp in room 2. The walk takes 0, goes down to 2, then
    // to 3, finds nothing more in either room, and returns for 1: the order is 0, 2, 3, 1.
    QVector<QPair<int, int>> walk{{0, 0}};   // floor or room id, next index
    while (!walk.isEmpty()) {
        const int parentId = walk.last().first;
        int i = walk.last().second;
        while (i < placed && house->getObjectRoomId(i) != parentId)
            ++i;
        if (i >= placed) {
            walk.removeLast();
            continue;
        }
        // Must be stored before a child level is appended, because last() then means the child. On
        // return the search goes on after the object just taken.
        walk.last().second = i + 1;
        order.append(i);
        const MyAbstractObject *object = house->getObject(i);
        if (object && object->getType() == MyAbstractObject::KindRoom && object->getRoom()) {
            const int roomId = object->getRoom()->getId();
            if (!expanded.contains(roomId)) {
                expanded.insert(roomId);
                walk.append(qMakePair(roomId, 0));
            }
        }
    }

    // Filled in the first pass and read in the second: links can only be set once both entries
    // have an index. -1 means that no entry was written for the object.
    QVector<int> entryOf(placed, -1);         // placed object -> its entry
    QList<QPair<int, int>> parents{{0, display}};   // floor or room id -> its record
    for (int i : qAsConst(order)) {
        const MyAbstractObject *object = house->getObject(i);
        if (!object || !object->getObject()) {
            qDebug() << "type not handle in screen layout";
            continue;
        }
        // 0 stands for "nothing to write" and is tested after the switch. Each case that can be
        // written sets a kind of its own.
        quint8 kind = 0;
        int offset = 0;
        switch (object->getType()) {
        case MyAbstractObject::KindIo:
            kind = object->getIo()->isGsmIo() ? kKindGsmIo : kKindIo;
            offset = object->getIo()->getOv2Offset();
            break;
        case MyAbstractObject::KindVariable:
            kind = kKindVariable;
            offset = object->getVariable()->getOv2Offset();
            break;
        case MyAbstractObject::KindVarSys: kind = kKindVarSys; offset = object->getVarSys()->ov2_getOffset(); break;
        // A follower memo is written with the same kind as a plain memo, so the file does not tell
        // the two apart and the reader looks both up by memo record.
        case MyAbstractObject::KindMemo:
        case MyAbstractObject::KindFollowerMemo:
            kind = kKindMemo;
            offset = object->getMemo()->getOv2Offset();
            break;
        case MyAbstractObject::KindScene: kind = kKindScene; offset = object->getScene()->getOv2Offset(); break;
        case MyAbstractObject::KindZone: kind = kKindZone; offset = object->getZone()->getOv2Offset(); break;
        // The floor's or room's display record has to be added before its entry, as the entry
        // stores the index of that record.
        case MyAbstractObject::KindRoom: {
            const MyRoomObject *room = object->getRoom();
            offset = m_tables.AddInTable(OvTableOkvoScreen, screenRecord(room->getName(), room->getPicId(), codec));
            // Leaves kind at 0, so the failed room gets neither an entry nor a place among the
            // parents.
            if (offset < 0)
                break;
            parents.append(qMakePair(room->getId(), offset));
            // Rooms of the default display have no module serial and are not listed. The listed
            // record index is the one loadScreenRoomParams compares with a room's getOv2Offset()
            // on loading.
            if (module)
                m_screenRooms.append(ScreenRoomRecord{module->getSerial(), offset, room});
            kind = kKindScreen;
            break;
        }
        default: break;
        }
        if (kind == 0) {
            qDebug() << "type not handle in screen layout";
            continue;
        }
        const int entry = m_tables.AddInTable(OvTableOkvoScreenDetail, detailRecord(kind, offset));
        if (entry >= 0)
            entryOf[i] = entry;
    }

    // chains: the display holds the objects of room id 0, each floor or room
    // those placed in it
    for (const auto &parent : qAsConst(parents)) {
        // No record is added to either table while this pointer is held; the loop only changes
        // bytes of records that exist.
        QByteArray *parentRecord = m_tables.getItemInOif(OvTableOkvoScreen, quint16(parent.second));
        int previous = -1;
        int count = 0;
        // Filtering the walk order by parent keeps siblings in sequence. If the objects 0, 2, 3, 1
        // of the order above got entries 3, 4, 5, 6, the display names 3 as its first child, entry
        // 3 links to 6, and the display's count is 2. Entries 4 and 5 hang under floor 1 and room
        // 2.
        for (int i : qAsConst(order)) {
            if (house->getObjectRoomId(i) != parent.first)
                continue;
            const int entry = entryOf.at(i);
            if (entry < 0) {
                qDebug() << "Error STKVO_ScreenData not found";
                break;
            }
            if (previous < 0)
                OvBytes::putLe16(*parentRecord, kScreenFirstChild, quint16(entry));
            else
                OvBytes::putLe16(*m_tables.getItemInOif(OvTableOkvoScreenDetail, quint16(previous)), kDetailNext,
                                 quint16(entry));
            previous = entry;
            ++count;
        }
        // a display or room without children names no entry: its own index
        // there would be read back as the index of someone else's entry
        if (previous < 0)
            OvBytes::putLe16(*parentRecord, kScreenFirstChild, 0);
        // Counts direct children only, not those of nested rooms. The reader in this file follows
        // the links and does not use this number.
        OvBytes::putLe16(*parentRecord, kScreenChildCount, quint16(count));
    }

    // the sensor page, then the clock page, each a chain of its own
    auto writePage = [this, module](const QList<QPair<quint8, int>> &items, quint16 defaultFirst) {
        // Writes the items as one chain and returns the index of its first entry, or 0 for an
        // empty page, which the reader takes as an empty chain.
        int first = 0;
        int previous = -1;
        for (int i = 0; i < items.size(); ++i) {
            const QByteArray record = items.at(i).first ? detailRecord(items.at(i).first, items.at(i).second)
                                                        : QByteArray(kDetailSize, '\0');
            int index = -1;
            // Only the first item of a default page goes to a reserved entry; the rest are added
            // like any others. The start of a default page is stored nowhere, so it has to be
            // found at its fixed index.
            if (!module && i == 0) {
                if (QByteArray *slot = m_tables.getItemInOif(OvTableOkvoScreenDetail, defaultFirst)) {
                    *slot = record;
                    index = defaultFirst;
                }
            } else {
                index = m_tables.AddInTable(OvTableOkvoScreenDetail, record);
            }
            if (index < 0)
                break;
            if (previous < 0)
                first = index;
            else
                OvBytes::putLe16(*m_tables.getItemInOif(OvTableOkvoScreenDetail, quint16(previous)), kDetailNext,
                                 quint16(index));
            previous = index;
        }
        return first;
    };
    QList<QPair<quint8, int>> sensorItems;
    for (const MyAbstractObject *entry : sensors) {
        if (entry && entry->getIo())
            sensorItems.append(qMakePair(entry->getIo()->isGsmIo() ? kKindGsmIo : kKindIo, entry->getIo()->getOv2Offset()));
        else if (entry && entry->getType() == MyAbstractObject::KindZone && entry->getZone())
            sensorItems.append(qMakePair(kKindZone, entry->getZone()->getOv2Offset()));
        else
            sensorItems.append(qMakePair(quint8(0), 0));
    }
    if (sensorItems.isEmpty())
        qDebug() << "No sensor in temperature layout";
    QList<QPair<quint8, int>> clockItems;
    // A clock that is null still takes an entry, with record index 0.
    for (const QHorlObj *clock : clocks)
        clockItems.append(qMakePair(kKindClock, clock ? clock->getOv2Offset() : 0));
    const int firstSensor = writePage(sensorItems, kScreensDefaultSensorEntry);
    const int firstClock = writePage(clockItems, kScreensDefaultClockEntry);

    // The page starts are known only now. For a default layout both casts give null and nothing is
    // stored. On loading, createTkvoLayout finds these indexes in the "Param TKVO" record and
    // loadOkvoParams in the screen's settings.
    if (QOkvo02Module *older = dynamic_cast<QOkvo02Module *>(module)) {
        older->setSensorLayoutOv2Offset(firstSensor);
        older->setClockLayoutOv2Offset(firstClock);
    } else if (MyOkvo05Module *newer = dynamic_cast<MyOkvo05Module *>(module)) {
        newer->setSensorLayoutOv2Offset(firstSensor);
        newer->setClockLayoutOv2Offset(firstClock);
    }
    return true;
}

// --- reading ----------------------------------------------------------------

int MyOifFileReader::createRoomFloorfromStruct(MyHouseLayout &layout, const QByteArray &record, int parentId,
                                               int depth, QSet<int> &visited)
{
    // Reads one entry into the layout, including everything below it when it is a floor or room,
    // and returns the index of the next sibling for the caller's loop. A return of 0 ends the
    // caller's chain. `parentId` is 0 directly under the display, and `visited` is shared by the
    // whole tree.
    const quint8 kind = OvBytes::getU8(record, kDetailKind);
    const quint16 offset = OvBytes::getLe16(record, kDetailOffset);
    const int next = OvBytes::getLe16(record, kDetailNext);
    // This text serves inputs, outputs, memos and scenes; the other kinds replace it before their
    // lookup.
    const char *missing = "Io data not Found. Maybe an unhandled module or oif corruption";
    bool placed = false;
    switch (kind) {
    case kKindIo:
    case kKindGsmIo:
        // findObject is asked only when addObject refuses. An object that already stands in the
        // layout therefore counts as placed and is not reported as missing.
        if (QBaseIo *io = kind == kKindIo ? m_installation->getIoByOv2Offset(offset) : gsmIoOfAnyRecord(offset))
            placed = layout.addObject(io, parentId) || layout.findObject(io);
        break;
    case kKindMemo:
        if (QMemoObj *memo = m_installation->getMemoByOv2Offset(offset))
            placed = layout.addObject(memo, parentId) || layout.findObject(memo);
        break;
    case kKindScene:
        if (QAmbScene *scene = m_installation->getAmbSceneByOv2Offset(offset))
            placed = layout.addObject(scene, parentId) || layout.findObject(scene);
        break;
    case kKindVariable:
        missing = "Var data not Found. Maybe an unhandled module or oif corruption";
        if (QVarObj *variable = m_installation->getVariableByOv2Offset16(offset))
            placed = layout.addObject(variable, parentId) || layout.findObject(variable);
        break;
    case kKindVarSys:
        missing = "VarSys data not Found. Maybe an unhandled module or oif corruption";
        if (QVarSysObj *variable = m_installation->getVarSysByOv2Offset(offset))
            placed = layout.addObject(variable, parentId) || layout.findObject(variable);
        break;
    case kKindZone:
        missing = "Zone data not Found. Maybe an unhandled module or oif corruption";
        if (QZoneObj *zone = m_installation->getZoneByOv2Offset(offset))
            placed = layout.addObject(zone, parentId) || layout.findObject(zone);
        break;
    case kKindScreen: {
        const QByteArray *screen = m_tables.getItemInOif(OvTableOkvoScreen, offset);
        if (!screen) {
            qDebug() << "Error STKVO_Screen data not found";
            return 0;
        }
        // Entries of the display have depth 0, those of a floor 1 and those of a room 2. A floor
        // at depth 0 and a room at depth 1 are read; a further display record at depth 2 is cut,
        // and the 0 returned also ends the chain it was found in.
        if (depth >= kMaxTreeDepth) {
            qWarning() << "Screen layout nested too deep, cut at" << offset;
            return 0;
        }
        const QString name = screenName(*screen, m_tables.getCodec());
        MyRoomObject *room = parentId == 0 ? layout.addnewFloor(name) : layout.addnewRoom(name, parentId);
        if (!room) {
            qWarning() << "Unable to create new Room/Floor object for" << name;
            return 0;
        }
        room->setPicId(OvBytes::getLe16(*screen, kScreenPicture));
        // the record index names the floor or room to its parameters
        room->setOv2Offset(offset);
        // Creating the floor or room is not enough: it is also placed as an object under its
        // parent. The writer starts from these placed objects, so this keeps its position among
        // its siblings.
        layout.addObject(room, parentId);
        int child = OvBytes::getLe16(*screen, kScreenFirstChild);
        // The index is marked before the entry is read, so a damaged file cannot loop. With entry
        // 5 linking to 6 and 6 back to 5, both are read once and the loop stops on seeing 5 again.
        while (child != 0 && !visited.contains(child)) {
            visited.insert(child);
            const QByteArray *entry = m_tables.getItemInOif(OvTableOkvoScreenDetail, quint16(child));
            if (!entry) {
                qDebug() << "Struct ScreenData not found";
                break;
            }
            child = createRoomFloorfromStruct(layout, *entry, room->getId(), depth + 1, visited);
        }
        return next;
    }
    default:
        qDebug() << "Item type not handled in screen display configuration" << kind;
        return next;
    }
    if (!placed)
        qDebug() << missing << offset;
    return next;
}

// Adds to the layout without clearing it, so callers clear it first. When the display record does
// not exist the layout is left as it was passed in.
void MyOifFileReader::createScreenRoomTree(MyHouseLayout &layout, int index)
{
    const QByteArray *display = m_tables.getItemInOif(OvTableOkvoScreen, quint16(index));
    if (!display)
        return;
    QSet<int> visited;
    int entry = OvBytes::getLe16(*display, kScreenFirstChild);
    while (entry != 0 && !visited.contains(entry)) {
        visited.insert(entry);
        const QByteArray *record = m_tables.getItemInOif(OvTableOkvoScreenDetail, quint16(entry));
        if (!record)
            break;
        entry = createRoomFloorfromStruct(layout, *record, 0, 0, visited);
    }
}

// The house record of a floor or room keeps 63 bytes of its name and a zero,
// the "OKVO02 Screen" record 64 bytes: a name of 64 bytes written by another
// program comes back with 63 from the house record alone, and the default
// display, which shows the installation's floors and rooms, then 63 as well.
// Where the default display holds a floor or room whose name begins with the
// 63 bytes of the house record's, the floor or room takes that whole name, so
// a file saved here reads back as it was saved.
void MyOifFileReader::takeWholeRoomNamesFromDefaultDisplay()
{
    const QByteArray *display = m_tables.getItemInOif(OvTableOkvoScreen, kScreensDefaultScreen);
    // A default display that is still blank has no used mark and offers no names to take.
    if (!display || OvBytes::getU8(*display, 0) != 1)
        return;
    const OvTextField houseField = OvTextFields::ofTable(OvTableHouse);
    const OvTextField screenField = OvTextFields::kScreenName;
    // the screen records of the floors or rooms in the chain of `parent`
    auto screensUnder = [this](const QByteArray &parent) {
        // Holds pointers into the screen table. They remain usable because this method adds no
        // records.
        QList<const QByteArray *> screens;
        QSet<int> visited;
        int entry = OvBytes::getLe16(parent, kScreenFirstChild);
        while (entry != 0 && !visited.contains(entry)) {
            visited.insert(entry);
            const QByteArray *record = m_tables.getItemInOif(OvTableOkvoScreenDetail, quint16(entry));
            if (!record)
                break;
            // Entries of other kinds are passed over, but their links are still followed, as a
            // floor can come after an input in the same chain.
            if (OvBytes::getU8(*record, kDetailKind) == kKindScreen)
                if (const QByteArray *screen =
                        m_tables.getItemInOif(OvTableOkvoScreen, OvBytes::getLe16(*record, kDetailOffset)))
                    screens.append(screen);
            entry = OvBytes::getLe16(*record, kDetailNext);
        }
        return screens;
    };
    // Makes each floor or room match one screen record at most. Two rooms with the same name thus
    // pair with two equal records in sequence, instead of both records finding the first room.
    QSet<const MyRoomObject *> taken;
    // the first floor or room of `candidates` not taken yet whose house
    // record holds the screen record's name, or its first 63 bytes
    auto match = [&](const QList<MyRoomObject *> &candidates, const QByteArray &screen) -> MyRoomObject * {
        const QByteArray shown = nameBytes(screen, screenField, screenField.width);
        for (MyRoomObject *room : candidates) {
            // Here getOv2Offset() is an index into the house table, since these are the
            // installation's own rooms. For rooms of a screen's layout the same value is an index
            // into the screen table.
            const QByteArray *house = room && !taken.contains(room)
                ? m_tables.getItemInOif(OvTableHouse, quint16(room->getOv2Offset())) : nullptr;
            if (!house || nameBytes(*house, houseField, OvTextFields::kNameChars) != shown.left(OvTextFields::kNameChars))
                continue;
            taken.insert(room);
            // A match alone changes no name. For 63 equal bytes plus a 64th in the screen record,
            // the sizes are 63 and 64 and the longer name is taken. A 40-byte name matches too,
            // but is only marked as taken.
            if (nameBytes(*house, houseField, houseField.width).size() == OvTextFields::kNameChars
                && shown.size() == OvTextFields::kNameBytes)
                room->setName(screenName(screen, m_tables.getCodec()));
            return room;
        }
        return nullptr;
    };
    MyHouseLayout &house = m_installation->getHouseLayout();
    QList<MyRoomObject *> floors;
    for (int i = 0; i < house.getNumberOfFloor(); ++i)
        floors.append(house.getFloor(i));
    for (const QByteArray *floorScreen : screensUnder(*display)) {
        MyRoomObject *floor = match(floors, *floorScreen);
        if (!floor)
            continue;
        // Rooms are compared only within the floor just matched, so rooms with the same name on
        // different floors are not mixed up. A floor without a match has its rooms skipped as
        // well.
        QList<MyRoomObject *> rooms;
        for (int id : house.getRoomIdsOfFloor(floor->getId()))
            rooms.append(house.getRoomById(id));
        for (const QByteArray *roomScreen : screensUnder(*floorScreen))
            match(rooms, *roomScreen);
    }
}

// The (kind, offset) pairs of a page's chain: it ends on index 0, on an index
// without a record or already visited, or on an entry not marked used.
QList<QPair<quint8, quint16>> MyOifFileReader::screenPage(int first) const
{
    QList<QPair<quint8, quint16>> items;
    QSet<int> visited;
    int index = first;
    while (index != 0 && !visited.contains(index)) {
        visited.insert(index);
        const QByteArray *record = m_tables.getItemInOif(OvTableOkvoScreenDetail, quint16(index));
        if (!record || OvBytes::getU8(*record, 0) != 1)
            break;
        items.append(qMakePair(OvBytes::getU8(*record, kDetailKind), OvBytes::getLe16(*record, kDetailOffset)));
        index = OvBytes::getLe16(*record, kDetailNext);
    }
    return items;
}

// Wraps each zone, input or output of the page in a new MyAbstractObject and hands these over in
// the returned list. Entries of other kinds, and those whose object is not found, are left out.
QList<MyAbstractObject *> MyOifFileReader::createSensorLayout(int first)
{
    QList<MyAbstractObject *> layout;
    for (const auto &item : screenPage(first)) {
        MyAbstractObject *object = nullptr;
        if (item.first == kKindZone) {
            if (QZoneObj *zone = m_installation->getZoneByOv2Offset(item.second))
                object = new MyAbstractObject(zone);
            else
                qDebug() << "Zone data not Found. Maybe an unhandled module or oif corruption" << item.second;
        } else if (item.first == kKindIo || item.first == kKindGsmIo) {
            if (QBaseIo *io = item.first == kKindIo ? m_installation->getIoByOv2Offset(item.second)
                                                    : gsmIoOfAnyRecord(item.second))
                object = new MyAbstractObject(io);
            else
                qDebug() << "Io data not Found. Maybe an unhandled module or oif corruption" << item.second;
        }
        if (!object)
            continue;
        // The first occurrence keeps its position. A later duplicate is deleted here because
        // nothing else refers to the new wrapper.
        if (MyOifManager::containsAbstractObject(layout, *object))
            delete object;
        else
            layout.append(object);
    }
    return layout;
}

// Unlike the sensor page, this list holds the installation's own clock objects, with no wrapper to
// own or delete. Duplicates are found by pointer.
QList<QHorlObj *> MyOifFileReader::createClockLayout(int first)
{
    QList<QHorlObj *> layout;
    for (const auto &item : screenPage(first)) {
        if (item.first != kKindClock)
            continue;
        QHorlObj *clock = m_installation->getClockByOv2Offset(item.second);
        if (!clock)
            qDebug() << "clock data not Found. Maybe an unhandled module or oif corruption" << item.second;
        else if (!layout.contains(clock))
            layout.append(clock);
    }
    return layout;
}

// Goes through the raw module records because the index of the "Param TKVO" record is taken from
// there. The modules and the objects shown must already exist, since both are looked up in the
// installation.
bool MyOifFileReader::createTkvoLayout()
{
    const int count = m_tables.GetTableCount(OvTableModules);
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableModules, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        const quint16 type = OvBytes::getLe16(*record, kModuleType);
        if (type != QBaseModuleDefs::TypeOkvo02 && type != QBaseModuleDefs::TypeOkvo04)
            continue;
        QOkvo02Module *screen =
            dynamic_cast<QOkvo02Module *>(m_installation->getModuleBySerial(OvBytes::getLe32(*record, kModuleSerial)));
        if (!screen) {
            qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
            continue;
        }
        // The serial may lead to a module of the other older type. The record's settings are
        // applied only if both types agree.
        if (int(screen->getModuleType()) != type)
            continue;
        const QByteArray *param = m_tables.getItemInOif(OvTableParamTkvo, OvBytes::getLe16(*record, kScreensModuleParam));
        if (!param)
            continue;
        const int display = OvBytes::getLe16(*param, QParamOkvo::kScreenRecordOffset);
        // Display 1 is the default one and 0 names none, so both select the default layout. From 2
        // upwards the number is a display of the screen's own.
        if (display <= 1) {
            screen->setUseDefaultLayout(true);
            continue;
        }
        screen->setUseDefaultLayout(false);
        MyHouseLayout *house = screen->getHouseLayout();
        // createScreenRoomTree only adds, so whatever the layout held before must be removed
        // first.
        house->clear();
        createScreenRoomTree(*house, display);
        house->setScreenRecordOffset(display);
        screen->setSensorLayout(createSensorLayout(OvBytes::getLe16(*param, QParamOkvo::kSensorLayoutOffset)));
        screen->setClockLayout(createClockLayout(OvBytes::getLe16(*param, QParamOkvo::kClockLayoutOffset)));
    }
    // the installation's own default layout follows its objects
    m_installation->createDefaultScreenLayout();
    // No case makes the load fail: a screen that cannot be matched is skipped and its layout is
    // left untouched.
    return true;
}

// The first loop has to finish before the second starts, because the record indexes used there
// come from the parameters that setParam stores.
void MyOifFileReader::loadOkvoParams()
{
    // the screens' own records: their parameters as the file holds them
    for (const QVariant &value : m_tables.getQtData(MyParamOkvo0xOif::typeName())) {
        if (!value.canConvert<MyParamOkvo0xOif>())
            continue;
        const MyParamOkvo0xOif record = value.value<MyParamOkvo0xOif>();
        if (auto *screen = dynamic_cast<MyOkvo05Module *>(m_installation->getModuleBySerial(quint32(record.getSerial()))))
            screen->setParam(record.getParam());
        else
            qWarning().noquote() << "okvo module not found:" << QString::number(quint32(record.getSerial()), 16);
    }
    for (QBaseModule *module : m_installation->getModulesOfType(QBaseModuleDefs::TypeOkvo05)) {
        MyOkvo05Module *screen = dynamic_cast<MyOkvo05Module *>(module);
        if (!screen) {
            qWarning() << "Unable to convert QBaseModule to MyOkvo05Module";
            continue;
        }
        MyParamOkvoNg param = screen->getParam();
        // the sensor of the home screen, by the reference the stream gave
        if (!param.getDisplayedSensor() && param.getDisplayedSensorIndex() >= 0) {
            // The stream gives the sensor as module serial, kind and index, which can be resolved
            // only once the modules exist. If one of the lookups fails, or the result is not a
            // QTempIo, the displayed sensor is left unset.
            QBaseModule *owner = m_installation->getModuleBySerial(param.getDisplayedSensorSerial());
            QBaseIo *io = owner ? owner->getIoOfKind(quint32(param.getDisplayedSensorType()),
                                                     param.getDisplayedSensorIndex())
                                : nullptr;
            if (QTempIo *sensor = dynamic_cast<QTempIo *>(io))
                screen->setDisplayedSensor(sensor);
        }
        // Comes after the sensor step on purpose: a screen with the default layout still has a
        // home screen sensor, but no layout records of its own to read.
        if (screen->isUseDefaultLayout())
            continue;
        MyHouseLayout *house = screen->getHouseLayout();
        house->clear();
        createScreenRoomTree(*house, param.getScreenListIndex());
        house->setScreenRecordOffset(param.getScreenListIndex());
        screen->setSensorLayout(createSensorLayout(param.getSensorLayoutIndex()));
        screen->setClockLayout(createClockLayout(param.getClockLayoutIndex()));
    }
}

// Gives the floors and rooms of the screens' own layouts their parameters. It needs the trees
// built by createTkvoLayout and loadOkvoParams, because rooms are found by the record index set
// while those were read.
void MyOifFileReader::loadScreenRoomParams()
{
    const int recordType = qMetaTypeId<MyParamNgForOif>();
    for (const auto &entry : m_tables.getAllQtData()) {
        if (entry.second.userType() != recordType)
            continue;
        // The cast is valid only because userType() was compared just before. It reads the record
        // in place instead of copying it out of the variant.
        const MyParamNgForOif &record = *static_cast<const MyParamNgForOif *>(entry.second.constData());
        if (record.getIoType() != MyParamNgForOif::kScreenRoom)
            continue;
        const quint32 serial = quint32(record.getSerial());
        QBaseModule *module = m_installation->getModuleBySerial(serial);
        MyHouseLayout *house = nullptr;
        // A screen that uses the default layout gives no house, so a room record for it ends in
        // the warning below, as does one whose serial is unknown.
        if (auto *older = dynamic_cast<QOkvo02Module *>(module))
            house = older->isUseDefaultLayout() ? nullptr : older->getHouseLayout();
        else if (auto *newer = dynamic_cast<MyOkvo05Module *>(module))
            house = newer->isUseDefaultLayout() ? nullptr : newer->getHouseLayout();
        MyRoomObject *room = nullptr;
        for (MyRoomObject *candidate : house ? house->getAllRooms() : QList<MyRoomObject *>()) {
            if (candidate->getOv2Offset() == record.getIoOffset())
                room = candidate;
        }
        if (!room) {
            qWarning().noquote() << "No room found in a screen layout with serial" << QString::number(serial, 16)
                                 << "at record" << record.getIoOffset();
            continue;
        }
        // Each record carries its own data, which the shared parameter stream is set to read
        // before the room takes its values from it.
        QDataStream &s = m_paramStream.read(record.getData());
        room->deSerializeParam(s);
    }
}
