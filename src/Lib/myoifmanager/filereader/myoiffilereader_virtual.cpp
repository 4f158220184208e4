// Objects that belong to no bus module, in both directions: system
// variables, memos with their lists, clocks, periodic events and temperature
// zones with their sensor lists.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"
#include "filereader/myoifroomnumbers.h"

#include <QHash>
#include <QSet>
#include <QtDebug>

#include "IoObj/myabstractobject.h"
#include "IoObj/myxwio.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/tin.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
// Size of a list element. Byte 0 marks it as used, byte 1 gives the table of the member, the word
// at 2 the member's record index and the word at 4 the index of the next element, with 0 at the
// end of the list.
constexpr int kElementSize = 8;
constexpr int kMaxZoneSensors = 64;
// createVarSysList fills the table up to this count, which puts the day/night variable last, at
// index 9.
constexpr int kVarSysRecords = 10;

// System-variable record fields.
constexpr int kVarSysType = 1;
constexpr int kVarSysDefault = 2;
constexpr int kVarSysFlags = 9;
// First of four image words, which take bytes 10 to 17. The room word kVarSysRoom follows directly
// at 18.
constexpr int kVarSysImages = 10;
constexpr int kVarSysMasterOnly = 28;

// Memo and zone record fields.
constexpr int kMemoListTable = 1;
constexpr int kMemoFirst = 2;
constexpr int kMemoRoom = 4;
constexpr int kZoneRoom = 2;
constexpr int kZoneListTable = 15;
constexpr int kZoneFirst = 16;

// Calls `build` with the index and bytes of every used record of a table.
template <typename Build>
void forEachUsedRecord(const qOV2_TableManager &tables, quint8 table, Build build)
{
    // The count is read once, so records that `build` might add to the table are not visited.
    const int count = tables.GetTableCount(table);
    for (int i = 0; i < count; ++i) {
        const QByteArray *raw = tables.getItemInOif(table, quint16(i));
        // A zero in byte 0 marks a free slot. It is skipped but still counted, so `build` gets the
        // true record index, which is what other records use to refer to this one.
        if (raw && OvBytes::getU8(*raw, 0) != 0)
            build(i, *raw);
    }
}

// The kind byte of a list element for an object of a memo.
quint8 elementKind(const QBaseIo *io)
{
    // Counterpart of listMember, which turns the byte back into an object. A type without a case
    // of its own is taken to have its record in the "Inputs" table.
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeVariable: return OvTableVariable;
    case QBaseIoDefs::TypeVarSys: return OvTableVarSys;
    case QBaseIoDefs::TypeGsmInput:
    case QBaseIoDefs::TypeGsmOutput:
        return OvTableGsmIo;
    default: return OvTableInputs;
    }
}
} // namespace

// Index 0 means "no room" in the records that name one, so it is answered before the layout is
// asked. The way goes from record index to room id to room, and an index without an id gives null.
MyRoomObject *MyOifFileReader::roomOfRecord(quint16 recordIndex) const
{
    if (recordIndex == 0)
        return nullptr;
    MyHouseLayout &house = m_installation->getHouseLayout();
    const int id = house.getRoomIdByOv2Offset(recordIndex);
    return id > 0 ? house.getRoomById(id) : nullptr;
}

// Reverse of roomOfRecord: a null room is written as 0, which reads back as no room.
quint16 MyOifFileReader::recordOfRoom(const MyRoomObject *room) const
{
    return room ? m_installation->getHouseLayout().getOv2_roomOffset(room->getId()) : 0;
}

// Writes the members as a chain of elements and enters the chain in the owner's record. It returns
// the index of the first element, or 0 when there is none; the owner is then left untouched. The
// owner has to be filled before it is added to its own table, which is why the callers build the
// list first.
int MyOifFileReader::appendList(quint8 table, const QList<QPair<quint8, int>> &members, QByteArray *owner,
                                int tableByte, int firstWord)
{
    int first = 0;
    int previous = 0;
    for (const auto &member : members) {
        QByteArray element(kElementSize, '\0');
        OvBytes::putU8(element, 0, 1);
        OvBytes::putU8(element, 1, member.first);
        OvBytes::putLe16(element, 2, quint16(member.second));
        const int index = m_tables.AddInTable(table, element);
        // An element that could not be added is left out, and the next one is linked to the last
        // that was.
        if (index < 0)
            continue;
        // The index of an element is known only once it is added, so each link is written
        // afterwards into the element before. With elements at 5, 6 and 7, element 5 gets the link
        // 6, element 6 gets 7, and element 7 keeps 0 as the end.
        if (previous > 0)
            OvBytes::putLe16(*m_tables.getItemInOif(table, quint16(previous)), 4, quint16(index));
        else
            first = index;
        previous = index;
    }
    if (first > 0 && owner) {
        OvBytes::putU8(*owner, tableByte, table);
        OvBytes::putLe16(*owner, firstWord, quint16(first));
    }
    return first;
}

// Follows a chain written by appendList and returns table and index of each used element. It ends
// at link 0, at an index outside the table, at an element already visited or at `maxElements`. An
// unused element ends the list if `endAtUnused` is set; otherwise it is passed over and its link
// is still followed.
QList<QPair<quint8, quint16>> MyOifFileReader::readList(quint8 table, quint16 first, int maxElements,
                                                        bool endAtUnused) const
{
    QList<QPair<quint8, quint16>> members;
    // Guards against a chain that leads back into itself: 5, 6, 5 ends after two elements. The
    // size limit alone would not do, because unused elements do not make `members` grow.
    QSet<quint16> seen;
    quint16 index = first;
    while (index != 0 && !seen.contains(index) && members.size() < maxElements) {
        const QByteArray *element = m_tables.getItemInOif(table, index);
        if (!element)
            break;
        seen.insert(index);
        if (endAtUnused && OvBytes::getU8(*element, 0) == 0)
            break;
        if (OvBytes::getU8(*element, 0) != 0)
            members.append(qMakePair(OvBytes::getU8(*element, 1), OvBytes::getLe16(*element, 2)));
        index = OvBytes::getLe16(*element, 4);
    }
    return members;
}

// Finds the object an element names, null for an unknown kind or an index without an object. The
// objects must have been created before the lists that name them are read.
QBaseIo *MyOifFileReader::listMember(quint8 kind, quint16 offset) const
{
    switch (kind) {
    case OvTableInputs: return m_installation->getIoByOv2Offset(offset);
    case OvTableVariable: return m_installation->getVariableByOv2Offset16(offset);
    // memos and scene groups may hold a system variable: its element names
    // it by its kind, which is its offset
    case OvTableVarSys: return m_installation->getVarSysByOv2Offset(offset);
    case OvTableGsmIo: return gsmIoOfAnyRecord(offset);
    default: return nullptr;
    }
}

// --- system variables ---------------------------------------------------------

namespace {
// Without a variable the result is still a used record, blank apart from byte 0. The caller adds
// it all the same, so the records behind it keep their places.
QByteArray varSysRecord(const QVarSysObj *v, const QTextCodec *codec)
{
    SVar r;
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    if (!v)
        return b;
    for (int i = 0; i < 4; ++i)
        OvBytes::putLe16(b, kVarSysImages + 2 * i, v->getImage(i));
    OvBytes::putU8(b, kVarSysType, quint8(v->getTypeofVariable()));
    OvBytes::putU8(b, kVarSysMasterOnly, v->isMasterOnly() ? 1 : 0);
    OvBytes::putU8(b, kVarSysFlags, v->getLegacyFlags());
    OvBytes::putU8(b, kVarSysDefault, v->getDefaultValue());
    OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableVarSys), v->getName(), codec);
    return b;
}
} // namespace

// The place of a record is its meaning here, as the reader fetches it by the kind of the variable.
// In an empty table, simulation goes to 0, the three named records to 1 to 3, blank ones to 4 to 8
// and day/night to 9. Adding a record in between would shift the later ones.
bool MyOifFileReader::createVarSysList(const QTextCodec *codec)
{
    m_tables.AddInTable(OvTableVarSys,
                        varSysRecord(m_installation->getVarSysByType(QVarSysObj::VARSYS_SIMULATION), codec));
    // These three have only the used mark and a name. QT_TR_NOOP marks the text for translation
    // and tr() translates it at run time, so the saved name depends on the language in use.
    for (const char *name : {QT_TR_NOOP("Temperature mode"), QT_TR_NOOP("Regulation mode"),
                             QT_TR_NOOP("Summer/Winter")}) {
        SVar r;
        OvBytes::putU8(r.bytes(), 0, 1);
        OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableVarSys), tr(name), codec);
        m_tables.AddInTable(OvTableVarSys, r.bytes());
    }
    // The filling stops one short of the full count, because the day/night record added next has
    // to be the last.
    while (m_tables.GetTableCount(OvTableVarSys) < kVarSysRecords - 1)
        m_tables.AddInTable(OvTableVarSys, QByteArray(SVar::kSize, '\0'));
    m_tables.AddInTable(OvTableVarSys,
                        varSysRecord(m_installation->getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT), codec));
    return true;
}

// The variables exist already and are only updated, with their flags and images. The name and the
// default value in the record are not read back here; room and followed object come later, in
// createFollowersObject.
bool MyOifFileReader::createVarSysObjects()
{
    for (QVarSysObj::EnumVarSys kind : {QVarSysObj::VARSYS_DAY_NIGHT, QVarSysObj::VARSYS_SIMULATION}) {
        // The enum value serves directly as the record index, so it has to agree with the order in
        // createVarSysList.
        const QByteArray *record = m_tables.getItemInOif(OvTableVarSys, quint16(kind));
        QVarSysObj *v = m_installation->getVarSysByType(kind);
        if (!record || !v)
            continue;
        v->setLegacyFlags(OvBytes::getU8(*record, kVarSysFlags));
        for (int i = 0; i < 4; ++i)
            v->setImage(OvBytes::getLe16(*record, kVarSysImages + 2 * i), i);
    }
    return true;
}

// --- memos ---------------------------------------------------------------------

bool MyOifFileReader::createMemoAndMemoList(const QTextCodec *codec)
{
    // A memo that cannot be written stops the method with false, whereas clocks, periodic events
    // and zones skip the failed one and go on.
    for (QMemoObj *memo : m_installation->getMemoList()) {
        QByteArray record = qOV2_TableManager::createFromObject(memo, codec);
        if (record.isEmpty())
            return false;
        QList<QPair<quint8, int>> members;
        for (int i = 0; i < memo->getNumberOfIo(); ++i) {
            if (QBaseIo *io = memo->getIo(i)) {
                // A system variable is named by ov2_getOffset(), which gives the index of its
                // fixed record; other objects are named by the index set when they were saved. The
                // records of the members therefore have to be written before the memos.
                const int offset = io->getTypeIo() == QBaseIoDefs::TypeVarSys
                                       ? static_cast<QVarSysObj *>(io)->ov2_getOffset()
                                       : io->getOv2Offset();
                members.append(qMakePair(elementKind(io), offset));
            }
        }
        // The list goes in first, as the memo's record carries the index of its first element.
        // With no members the record keeps the list bytes that createFromObject gave it.
        appendList(OvTableMemoList, members, &record, kMemoListTable, kMemoFirst);
        OvBytes::putLe16(record, kMemoRoom, recordOfRoom(memo->getRoom()));
        const int index = m_tables.AddInTable(OvTableMemo, record);
        if (index < 0)
            return false;
        // writeFollow reads this index for objects that follow the memo, so the memos have to be
        // saved before createFollowersList runs.
        memo->setOv2Offset(index);
    }
    return true;
}

namespace {
// The light-bus drivers whose stream kept their groups, with those groups,
// taken out while the memos form theirs: a memo joining a driver takes the
// first group no driver of the module is in, and would take a new one
// beside the kept ones.
QList<QPair<MyXwIo *, quint64>> setKeptLightBusGroupsAside(const MyOifManager &installation)
{
    QList<QPair<MyXwIo *, quint64>> kept;
    for (QBaseModule *module : installation.getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            auto *driver = dynamic_cast<MyXwIo *>(module->getIoAt(k));
            if (!driver || driver->getGroupMask() == 0)
                continue;
            kept.append(qMakePair(driver, driver->getGroupMask()));
            // The mask is already stored in `kept`, and the caller must set it back once the memos
            // are made. Drivers with a mask of 0 are not in the list and keep the groups the memos
            // give them.
            driver->setGroupMask(0);
        }
    }
    return kept;
}
} // namespace

// Creates the memos and gives each one its members in the order of its list. IOs, variables and
// system variables must exist before, since a member not found is dropped.
bool MyOifFileReader::createMemoObjects()
{
    // the groups a driver kept hold those its memos had when saved
    const QList<QPair<MyXwIo *, quint64>> keptGroups = setKeptLightBusGroupsAside(*m_installation);
    forEachUsedRecord(m_tables, OvTableMemo, [&](int i, const QByteArray &raw) {
        SMemo record;
        record.setBytes(raw);
        auto *memo = new QMemoObj(&record, QMemoObj::EnumMemoType(0), m_tables.getCodec());
        m_installation->appendMemo(memo);
        memo->setOv2Offset(i);
        memo->setRoom(roomOfRecord(OvBytes::getLe16(raw, kMemoRoom)));
        // A list visits an element once at most, so it cannot be longer than the table. This bound
        // cuts no list short.
        const int bound = m_tables.GetTableCount(OvTableMemoList);
        for (const auto &member : readList(OvTableMemoList, OvBytes::getLe16(raw, kMemoFirst), bound)) {
            // A missing member does not end the list: it is counted as dropped and the rest are
            // still added.
            if (QBaseIo *io = listMember(member.first, member.second))
                memo->addIo(io);
            else
                ++m_dropped[DroppedGroupMember];
        }
    });
    // Setting the kept masks back replaces whatever groups the new memos formed in these drivers.
    // It has to wait until the last memo is filled, or a later memo would again look for a free
    // group beside the kept ones.
    for (const auto &driver : keptGroups)
        driver.first->setGroupMask(driver.second);
    // the DALI groups take their interface's hardware groups again, in the
    // order they had when saved
    m_installation->assignHardwareGroups();
    return true;
}

// --- clocks and periodic events -----------------------------------------------

bool MyOifFileReader::createHorlogeList(const QTextCodec *codec)
{
    // A clock names its room by id; the file names floors and rooms by the
    // number the reader gives them, which differs from the id as soon as
    // floors and rooms were made in another order than the file's.
    const MyHouseLayout &house = m_installation->getHouseLayout();
    // The list is made once for all clocks. A room's number is its position in it, counted from 1.
    const QList<MyRoomObject *> rooms = MyOifRoomNumbers::inFileOrder(house);
    for (QHorlObj *clock : m_installation->getHorlObjList()) {
        THorloge record;
        clock->fillOv2Table(&record, codec);
        // The used mark is set after fillOv2Table, so it holds whatever that call wrote in byte 0.
        OvBytes::putU8(record.bytes(), 0, 1);
        // For a room at position 2 of the list, the number is 3. indexOf() gives -1 for a room not
        // in the list, which makes the number 0; the field then stays as fillOv2Table left it.
        if (const int number = rooms.indexOf(house.getRoomById(clock->getRoomId())) + 1; number > 0)
            OvBytes::putLe16(record.bytes(), THorloge::RoomId, quint16(number));
        const int index = m_tables.AddInTable(OvTableHorloge, record.bytes());
        // If the record was not added, the clock keeps its earlier index and the save goes on.
        if (index >= 0)
            clock->setOv2Offset(index);
    }
    return true;
}

bool MyOifFileReader::createHorlogeObjects()
{
    // City and time zone come from the global parameters, so these have to be loaded before the
    // clocks are created.
    const MyParamGlobal *global = m_installation->getParamGlobal();
    forEachUsedRecord(m_tables, OvTableHorloge, [&](int i, const QByteArray &raw) {
        THorloge record;
        record.setBytes(raw);
        const quint8 kind = OvBytes::getU8(raw, THorloge::Kind);
        QHorlObj *clock = nullptr;
        // A clock set to sunrise or sunset gets a class of its own, which takes the city and the
        // time zone as well; the other kinds need the record and the codec alone.
        if (kind == QHorlObj::KindSunrise || kind == QHorlObj::KindSunset)
            clock = new MyHorlAstroObj(&record, m_tables.getCodec(), global->getCity().name, global->getTimeZone());
        else
            clock = new QHorlObj(&record, m_tables.getCodec());
        clock->setOv2Offset(i);
        m_installation->appendClock(clock);
    });
    return true;
}

bool MyOifFileReader::createPeriodicList(const QTextCodec *codec)
{
    for (QPeriodicObj *periodic : m_installation->getPeriodicList()) {
        SPeriodic record;
        periodic->fillOv2Table(&record, codec);
        OvBytes::putU8(record.bytes(), 0, 1);
        const int index = m_tables.AddInTable(OvTablePeriodic, record.bytes());
        if (index >= 0)
            periodic->setOv2Offset(index);
    }
    return true;
}

bool MyOifFileReader::createPeriodicObjects()
{
    forEachUsedRecord(m_tables, OvTablePeriodic, [&](int i, const QByteArray &raw) {
        SPeriodic record;
        record.setBytes(raw);
        auto *periodic = new QPeriodicObj(&record, m_tables.getCodec());
        // The index is that of the record, not a running number: if records 0 and 2 are used and 1
        // is free, the two events get 0 and 2.
        periodic->setOv2Offset(i);
        m_installation->appendPeriodic(periodic);
    });
    return true;
}

// --- temperature zones ----------------------------------------------------------

bool MyOifFileReader::createZoneAndZoneList(const QTextCodec *codec)
{
    // Each sensor's own record must be in the "Inputs" table by now, since the zone's list names
    // sensors by record index. The zone gets its index last, after its list and record are
    // written.
    for (QZoneObj *zone : m_installation->getZoneList()) {
        SZone r;
        QByteArray &b = r.bytes();
        OvBytes::putU8(b, 0, 1);
        // Both flags share one byte: an expanded zone that is visible on the screen gives 0x84, an
        // expanded one that is not gives 0x80.
        quint8 flags = 0;
        if (zone->isExpanded())
            flags |= 0x80;
        if (zone->isVisibleOnScreen())
            flags |= 0x04;
        OvBytes::putU8(b, SZone::kFlagsOffset, flags);
        OvBytes::putLe16(b, kZoneRoom, recordOfRoom(zone->getRoom()));
        for (int i = 0; i < QZoneObj::kImageCount; ++i)
            OvBytes::putLe16(b, SZone::kImagesOffset + 2 * i, zone->getImage(i));
        OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableZone), zone->getName(), codec);
        QList<QPair<quint8, int>> members;
        for (QBaseIo *io : zone->getTempIoList()) {
            if (io)
                members.append(qMakePair(quint8(OvTableInputs), io->getOv2Offset()));
        }
        // `b` refers to the bytes of `r`, so the table and first index written here are part of
        // the record added next.
        appendList(OvTableZoneList, members, &b, kZoneListTable, kZoneFirst);
        const int index = m_tables.AddInTable(OvTableZone, b);
        if (index >= 0)
            zone->setOv2Offset(index);
    }
    return true;
}

bool MyOifFileReader::createZoneObjects()
{
    // Creates each zone with its room and then its sensors. The rooms and the IOs have to exist
    // before this runs.
    forEachUsedRecord(m_tables, OvTableZone, [&](int i, const QByteArray &raw) {
        SZone record;
        record.setBytes(raw);
        auto *zone = new QZoneObj(&record, m_tables.getCodec());
        m_installation->appendZone(zone);
        zone->setOv2Offset(i);
        zone->setRoom(roomOfRecord(OvBytes::getLe16(raw, kZoneRoom)));
        // One element more than allowed is asked for, so that a list which is too long can be
        // noticed: a 65th member triggers the message below and is not added. The last argument
        // ends the list at an unused element, which memo lists pass over.
        const QList<QPair<quint8, quint16>> members =
            readList(OvTableZoneList, OvBytes::getLe16(raw, kZoneFirst), kMaxZoneSensors + 1, true);
        // The first member that does not fit ends the list. The sensors before it stay in the zone
        // and those after it are not looked at, unlike in a memo, where only the missing member is
        // left out.
        for (int m = 0; m < members.size(); ++m) {
            if (m == kMaxZoneSensors) {
                qDebug() << "Number of sensors in Zone exceed 64";
                break;
            }
            // The table byte of the element is not looked at: a zone's member is taken as an index
            // into the "Inputs" table whatever that byte says.
            QBaseIo *io = m_installation->getIoByOv2Offset(members.at(m).second);
            if (!io) {
                qDebug() << "sensor not found in zone List or sensor belongs to unsupported module. ioIndex: "
                         << members.at(m).second;
                break;
            }
            if (io->getTypeIo() != QBaseIoDefs::TypeTempIo) {
                qDebug() << "Io is not a sensor ioIndex: " << members.at(m).second;
                break;
            }
            if (!dynamic_cast<QTempIo *>(io)) {
                qWarning() << "Unable to convert QBaseIo to QTempIo";
                break;
            }
            zone->addTempIo(io);
        }
    });
    return true;
}

// --- followers --------------------------------------------------------------------

namespace {
// Where a record keeps what its object follows. The byte naming the table is at 21 in an IO record
// and at 23 in the record of a variable or system variable; the index is the word at 24 in both.
constexpr int kIoFollowTable = 21;
constexpr int kVarFollowTable = 23;
constexpr int kFollowOffset = 24;
constexpr int kVarSysRoom = 18;

// Enters the followed object in the follower's record as table and index. If the object is missing
// or of another type, a message is logged and the record stays as it was. `tableByte` has to match
// the kind of record passed in.
void writeFollow(const QBaseIo *io, QByteArray &record, int tableByte)
{
    const MyAbstractObject followed = io->getFollowedObject();
    switch (followed.getType()) {
    case MyAbstractObject::KindIo:
        if (const QBaseIo *target = followed.getIo()) {
            // An SMS IO is numbered in a table of its own, so the same index could mean two
            // objects; the table byte tells them apart.
            OvBytes::putU8(record, tableByte, target->isGsmIo() ? OvTableGsmIo : OvTableInputs);
            OvBytes::putLe16(record, kFollowOffset, quint16(target->getOv2Offset()));
        } else {
            qDebug() << "Io Data not found";
        }
        break;
    case MyAbstractObject::KindMemo:
    // Both kinds are written alike, and readFollow restores either through setFollowedMemo, so the
    // record does not tell them apart.
    case MyAbstractObject::KindFollowerMemo:
        if (const QMemoObj *memo = followed.getMemo()) {
            OvBytes::putU8(record, tableByte, OvTableMemo);
            OvBytes::putLe16(record, kFollowOffset, quint16(memo->getOv2Offset()));
        } else {
            qDebug() << "Memo Data not found";
        }
        break;
    default:
        qDebug() << "Following type not handled" << followed.getType();
        break;
    }
}
} // namespace

// Completes records that are already in their tables. It has to run after the IOs, variables,
// system variables and memos are saved: only then do both the follower's record and the index of
// the followed object exist.
bool MyOifFileReader::createFollowersList(const QTextCodec *)
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            // an SMS IO has no record of the IO table to keep its follow in
            if (!io || !io->isFollower() || io->isGsmIo())
                continue;
            // The pointer leads to the record inside the table, so writeFollow changes it in place
            // and nothing has to be added again.
            QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(io->getOv2Offset()));
            if (!record) {
                qDebug() << "struct Tin not found";
                continue;
            }
            writeFollow(io, *record, kIoFollowTable);
        }
    }
    for (QVarObj *variable : m_installation->getVariableList()) {
        if (!variable->isFollower())
            continue;
        QByteArray *record = m_tables.getItemInOif(OvTableVariable, quint16(variable->getOv2Offset()));
        if (!record) {
            qDebug() << "struct Svar not found";
            continue;
        }
        writeFollow(variable, *record, kVarFollowTable);
    }
    for (QVarSysObj *varSys : m_installation->getVarSysList()) {
        QByteArray *record = m_tables.getItemInOif(OvTableVarSys, quint16(varSys->ov2_getOffset()));
        if (!record) {
            qDebug() << "struct Svar not found";
            continue;
        }
        // The room is written for each system variable that has a record, follower or not;
        // varSysRecord does not set it.
        OvBytes::putLe16(*record, kVarSysRoom, recordOfRoom(varSys->getRoom()));
        if (varSys->isFollower())
            writeFollow(varSys, *record, kVarFollowTable);
    }
    return true;
}

// Reads back what writeFollow wrote. A table byte of 0 means the object follows nothing and is no
// error; a target that is not found leaves the object as it is. `index` serves the messages only.
void MyOifFileReader::readFollow(QBaseIo *io, const QByteArray &record, int tableByte, int index)
{
    const quint16 offset = OvBytes::getLe16(record, kFollowOffset);
    switch (OvBytes::getU8(record, tableByte)) {
    case 0:
        break;
    case OvTableInputs:
        if (QBaseIo *target = m_ioLookup.io(offset))
            io->setFollowedIo(target);
        else
            qDebug() << "Following QBaseIo of OFollow Not Found. Maybe IO of unsupported module :" << index;
        break;
    case OvTableGsmIo:
        if (QBaseIo *target = gsmIoOfAnyRecord(offset))
            io->setFollowedIo(target);
        else
            qDebug() << "Following SMS IO of OFollow Not Found:" << index;
        break;
    case OvTableMemo:
        if (QMemoObj *memo = m_installation->getMemoByOv2Offset(offset))
            io->setFollowedMemo(memo);
        else
            qDebug() << "Following QMemoObj Not Found";
        break;
    default:
        qDebug() << "Table of Following output not handled" << OvBytes::getU8(record, tableByte);
        break;
    }
}

// Links the followers in a run of its own, because an object may follow one whose record comes
// later in the file. IOs, variables, system variables and memos must all have been created.
bool MyOifFileReader::createFollowersObject()
{
    // Stays alive until the method returns, so it covers the lookups here as well as those
    // readFollow makes through m_ioLookup.
    const MyOifIoLookup::Pass pass(m_ioLookup);
    const int ios = m_tables.GetTableCount(OvTableInputs);
    for (int i = 0; i < ios; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        // An IO record without an object is passed over without a message, while a variable in the
        // same state is logged below.
        if (QBaseIo *io = m_ioLookup.io(quint16(i)))
            readFollow(io, *record, kIoFollowTable, i);
    }
    const int variables = m_tables.GetTableCount(OvTableVariable);
    for (int i = 0; i < variables; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableVariable, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        if (QVarObj *variable = m_installation->getVariableByOv2Offset16(quint16(i)))
            readFollow(variable, *record, kVarFollowTable, i);
        else
            qDebug() << "Followed QVarObj of" << OvTextFields::getText(*record, OvTextFields::ofTable(OvTableVariable), m_tables.getCodec())
                     << "Not Found. Maybe offset of unsupported variable :" << i;
    }
    const int varSys = m_tables.GetTableCount(OvTableVarSys);
    for (int i = 0; i < varSys; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableVarSys, quint16(i));
        // A free or absent record gives null here, so one test below covers both that and a
        // variable that does not exist.
        QVarSysObj *v = record && OvBytes::getU8(*record, 0) != 0 ? m_installation->getVarSysByOv2Offset(quint32(i))
                                                                   : nullptr;
        if (!v)
            continue;
        // With 0 in the record the variable keeps the room it has; setRoom is not called with null
        // for it.
        if (const quint16 room = OvBytes::getLe16(*record, kVarSysRoom))
            v->setRoom(roomOfRecord(room));
        readFollow(v, *record, kVarFollowTable, i);
    }
    return true;
}

// --- cameras and cloud notifications ---------------------------------------------

namespace {
// An IO record names its parameter record by a table byte at 8 and the index in the word at 9,
// which takes bytes 9 and 10.
constexpr int kIoParamTable = 8;
constexpr int kIoParam = 9;

// The camera IO of one of the bus's own video door stations, or null.
QCamIo *videoDoorCamera(QBaseModule *module)
{
    // The module type decides first, so another module is turned away before the cast. The cast
    // can still give null, and then the station counts as having no camera.
    const int type = int(module->getModuleType());
    if (type != QBaseModuleDefs::TypeOhoz01 && type != QBaseModuleDefs::TypeOhoz02)
        return nullptr;
    auto *station = dynamic_cast<QHoz01Module *>(module);
    return station ? station->getCamIo() : nullptr;
}
} // namespace

// Numbers the cameras in two runs, stations first, then the cameras of the installation's own
// list. The "Inputs" records must be in their table already, as the first run changes them.
bool MyOifFileReader::createCameraList(const QTextCodec *codec)
{
    // The cameras of the video door stations come first. Each camera IO
    // names its camera's record in its own "Inputs" record, which was
    // written before the cameras were numbered: that reference is set here.
    for (QBaseModule *module : m_installation->getModuleList()) {
        QCamIo *io = videoDoorCamera(module);
        if (!io)
            continue;
        SCamera record;
        io->getCameraObj()->fillOv2Table(&record, codec);
        OvBytes::putU8(record.bytes(), 0, 1);
        const int index = m_tables.AddInTable(OvTableCameraList, record.bytes());
        if (index < 0)
            continue;
        // The index is kept twice: the camera has it as its own record, and the camera IO as the
        // parameter it refers to.
        io->getCameraObj()->setOv2Offset(index);
        io->setParamOv2Offset(index);
        // The IO's index alone is not proof enough, so the record found has to carry the same
        // module offset and IO number before it is changed. If it does not match, the camera's
        // record stays but no IO record names it.
        QByteArray *ioRecord = m_tables.getItemInOif(OvTableInputs, quint16(io->getOv2Offset()));
        // only the record this save wrote for this IO
        if (ioRecord && OvBytes::getLe16(*ioRecord, TIn::kModuleOffset) == module->getOv2Offset() &&
            OvBytes::getLe16(*ioRecord, TIn::kIoNumber) == io->getIoIndex()) {
            OvBytes::putU8(*ioRecord, kIoParamTable, OvTableCameraList);
            OvBytes::putLe16(*ioRecord, kIoParam, quint16(index));
        }
    }
    // Cameras of door stations take their host from the station: they have
    // no record of their own.
    for (QCameraObj *camera : m_installation->getCameraList()) {
        if (!camera || camera->getVideoType() == QCameraObj::VideoDoorStation ||
            camera->getVideoType() == QCameraObj::VideoDoorBird)
            continue;
        SCamera record;
        camera->fillOv2Table(&record, codec);
        OvBytes::putU8(record.bytes(), 0, 1);
        const int index = m_tables.AddInTable(OvTableCameraList, record.bytes());
        if (index >= 0)
            camera->setOv2Offset(index);
    }
    return true;
}

// Sorts the camera records by owner: one that a station's camera IO names updates the camera the
// station already has, and each other used record becomes a new camera. The modules and their IO
// parameters must be read before, or the stations' records would turn into separate cameras.
bool MyOifFileReader::CreateCameraObjects()
{
    // a video door station's camera is the one its camera IO names; the
    // first station naming a record keeps it
    QHash<int, QCamIo *> stationCameras;
    for (QBaseModule *module : m_installation->getModuleList()) {
        QCamIo *io = videoDoorCamera(module);
        int named = -1;
        // A station whose IO names no camera is passed over. If two stations name record 3, the
        // first in module order gets it and the second keeps its camera unchanged.
        if (io && io->getParamOv2Offset(named) && !stationCameras.contains(named))
            stationCameras.insert(named, io);
    }
    const int count = m_tables.GetTableCount(OvTableCameraList);
    for (int i = 0; i < count; ++i) {
        const QByteArray *raw = m_tables.getItemInOif(OvTableCameraList, quint16(i));
        if (!raw) {
            qDebug() << " ERROR: Struct cameralist NULL";
            continue;
        }
        if (OvBytes::getU8(*raw, 0) == 0)
            continue;
        SCamera record;
        record.setBytes(*raw);
        if (QCamIo *owner = stationCameras.value(i)) {
            QCameraObj *camera = owner->getCameraObj();
            // The station's module makes the stream's address; of a station's
            // camera the record gives what the installer set, the password.
            const QUrl stream = camera->getUrl();
            camera->fillParamFromStruct(&record, m_tables.getCodec());
            // Only this type gets the station's address back, now with the password from the
            // record. A camera of another type keeps the address it has after fillParamFromStruct.
            if (camera->getVideoType() == QCameraObj::VideoDoorStation) {
                QUrl url = stream;
                // DecodedMode takes the password literally: the five characters a%20b stay as they
                // are and do not turn into a space between two letters.
                url.setPassword(camera->getPassword(), QUrl::DecodedMode);
                camera->setUrl(url);
            }
            camera->setOv2Offset(i);
            continue;
        }
        auto *camera = new QCameraObj(&record, m_tables.getCodec());
        camera->setOv2Offset(i);
        m_installation->appendCamera(camera);
    }
    return true;
}

// Notifications have no table of records: they are stored as Qt values under their class name and
// come back in the order of the file. A value of another type is skipped, and each good one is
// copied into a new object handed to the installation.
bool MyOifFileReader::createCloudNotificationObjects()
{
    for (const QVariant &value : m_tables.getQtDataInFileOrder(QStringLiteral("MyCloudNotificationObj"))) {
        if (value.canConvert<MyCloudNotificationObj>())
            m_installation->appendCloudNotification(new MyCloudNotificationObj(value.value<MyCloudNotificationObj>()));
    }
    return true;
}

// --- radio stations and station groups --------------------------------------------

bool MyOifFileReader::createStationList(const QTextCodec *codec)
{
    // The stations have to be saved before the station groups, whose lists take each station's
    // index from the data updated here.
    MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableStation);
    for (int i = 0; i < count; ++i) {
        MyStationClass station;
        if (!global->getStationByIndex(station, i))
            continue;
        QByteArray record(qOV2_TableManager::GetStructSize(OvTableStation), '\0');
        MyGlobalData::fillStationStruct(&record, station, codec);
        const int index = m_tables.AddInTable(OvTableStation, record);
        if (index < 0)
            continue;
        // `station` is a local object that getStationByIndex filled, so the new index has to be
        // handed back to the global data. It is stored with the station and also under the
        // station's id.
        station.setOv2Offset(index);
        global->updateStationByIndex(station, i);
        global->setOv2Offset(MyGlobalData::TableStation, station.getId(), index);
    }
    return true;
}

bool MyOifFileReader::createStationGroupAndStationList(const QTextCodec *codec)
{
    MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableStationGroup);
    for (int i = 0; i < count; ++i) {
        sStationGroup group;
        if (!global->getStationGroupByIndex(group, i))
            continue;
        // The record starts as zeros in the size of its table, so a group without stations keeps 0
        // as its first element and reads back as an empty list.
        QOv2TableRecord record(QByteArray(qOV2_TableManager::GetStructSize(OvTableStationGroup), '\0'));
        OvBytes::putU8(record.bytes(), 0, 1);
        OvTextFields::putText(record.bytes(), OvTextFields::ofTable(OvTableStationGroup), group.name, codec);
        QList<QPair<quint8, int>> members;
        // The group knows its stations by id, while the file names them by record index. An id
        // without a station is left out and the others close up.
        for (int id : group.stations) {
            MyStationClass station;
            if (global->getStationById(station, id))
                members.append(qMakePair(quint8(OvTableStation), station.getOv2Offset()));
        }
        // Byte 1 takes the table of the list and the word at 2 its first element;
        // createStationGroupObjects starts reading from that same word.
        appendList(OvTableStationList, members, &record.bytes(), 1, 2);
        const int index = m_tables.AddInTable(OvTableStationGroup, record.bytes());
        if (index >= 0)
            global->setOv2Offset(MyGlobalData::TableStationGroup, group.id, index);
    }
    return true;
}

// Has to run before the groups are read, because the index stored here for each station is what
// resolves the elements of their lists.
bool MyOifFileReader::createStationObjects()
{
    MyGlobalData *global = m_installation->getGlobalData();
    forEachUsedRecord(m_tables, OvTableStation, [&](int i, const QByteArray &raw) {
        const int id = global->addStationFromOv2(raw, m_tables.getCodec());
        // An id of 0 or less means no station was added, so there is nothing to tie to the record.
        if (id > 0)
            global->setOv2Offset(MyGlobalData::TableStation, id, i);
    });
    return true;
}

bool MyOifFileReader::createStationGroupObjects()
{
    MyGlobalData *global = m_installation->getGlobalData();
    const int bound = m_tables.GetTableCount(OvTableStationList);
    forEachUsedRecord(m_tables, OvTableStationGroup, [&](int i, const QByteArray &raw) {
        // Without a valid group id the list is not read. The `return` leaves only the lambda, so
        // the next record is still handled.
        const int groupId = global->addStationGroupFromOv2(raw, i, m_tables.getCodec());
        if (groupId <= 0)
            return;
        for (const auto &member : readList(OvTableStationList, OvBytes::getLe16(raw, 2), bound)) {
            // Turns the record index in the element back into a station id: an element with 4
            // finds the station read from record 4, whatever id it was given. An index without a
            // station is skipped and the rest of the list still counts.
            const int id = global->getIdFromOv2Offset(MyGlobalData::TableStation, member.second);
            if (id > 0)
                global->addStationToGroup(groupId, id);
        }
    });
    return true;
}
