// Write direction: the table builders that turn the installation into the
// OV2 tables, run by createAllTables in the order that fixes every offset a
// later record points at.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include "myoifmanager.h"

#include <QtDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/qvarobj.h"
#include "IoObj/tin.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/tmodule.h"
#include "ovbytes.h"
#include "globalclass/myroomobject.h"

namespace {
// Stands for "no IO" in the first-IO and next-IO words, and also for a module that has no number
// yet.
constexpr quint16 kTablesNoIo = 0xFFFF;
// Byte 16 names the parameter table and word 17 the record in it. With table 0 the two bytes at 17
// hold the parameters themselves.
constexpr int kModuleParamTable = 16;
constexpr int kTablesModuleParam = 17;
constexpr int kTablesIoParamTable = 8;
constexpr int kTablesIoParam = 9;
constexpr int kTablesModuleFirstIo = 12;
constexpr int kTablesIoNext = 32;
constexpr int kTablesIoRoom = 6;
constexpr int kVariableRoom = 18;

} // namespace

bool MyOifFileReader::createAllTables(const QTextCodec *codec)
{
    m_saveProblems.clear();
    m_tables.clearTables();
    for (quint8 table : OvTables::blankFirstOrder())
        m_tables.createBlankItem(table);
    numberGsmIos();

    // The house table has to stand before the others: module IO and variable records name their
    // room by its record, through recordOfRoom.
    if (!createHouseList(codec))
        return false;
    // The answer is true in all cases, so it is not tested; a module or IO record refused for lack
    // of space shows up in hasOverflow below.
    createModuleAndIoTable(codec);
    using Builder = bool (MyOifFileReader::*)(const QTextCodec *);
    static const Builder tested[] = {
        &MyOifFileReader::createVariableList,       &MyOifFileReader::createMemoAndMemoList,
        &MyOifFileReader::createVarSysList,         &MyOifFileReader::createHorlogeList,
        &MyOifFileReader::createGsmList,            &MyOifFileReader::createCameraList,
        &MyOifFileReader::createPeriodicList,       &MyOifFileReader::createStationList,
        &MyOifFileReader::createStationGroupAndStationList,
        &MyOifFileReader::createIrCodeAndIrDataList, &MyOifFileReader::createPlageAndPlageList,
        &MyOifFileReader::createZoneAndZoneList,    &MyOifFileReader::createPictureAndPictureList,
        &MyOifFileReader::createFunctionList,       &MyOifFileReader::CreateStringIoList,
        &MyOifFileReader::createParamGlobalList,    &MyOifFileReader::createFollowersList,
        &MyOifFileReader::createAmbianceAndAmbianceList,
    };
    // The builders run in the order of the list, and the first that answers false ends the run
    // with the tables half built.
    for (Builder b : tested) {
        if (!(this->*b)(codec))
            return false;
    }
    createScreenLayoutTables(codec);
    createModuleExtraData();
    createExtraDataList(codec);
    createLinkTable(codec);
    // A record refused by a full table leaves references that name nothing:
    // such an installation is not written.
    if (m_tables.hasOverflow()) {
        qWarning() << "The installation has more records of a table than a file can hold";
        return false;
    }
    return true;
}

// The builders below write nothing yet; each answers success.
bool MyOifFileReader::createExtraDataList(const QTextCodec *) { return true; }

// Kind 1 takes a module, kind 2 an IO. The cast from void does no checking and no pointer
// adjustment, so the caller must pass exactly a QBaseModule or QBaseIo pointer, not one to a
// derived class.
bool MyOifFileReader::CreateParamTables(int kind, const void *object, QByteArray &record, const QTextCodec *codec)
{
    if (kind == 1)
        return createModuleParamTable(static_cast<const QBaseModule *>(object), record, codec);
    if (kind == 2)
        return createIoParamTable(static_cast<const QBaseIo *>(object), record, codec);
    return false;
}

// Answers true on every path, also when no parameter record was written; the outcome is in the
// record itself, where byte 16 is 0 unless word 17 names a stored record.
bool MyOifFileReader::createModuleParamTable(const QBaseModule *module, QByteArray &record, const QTextCodec *codec)
{
    const int table = module->getParamTypeOv2();
    OvBytes::putU8(record, kModuleParamTable, quint8(table));
    if (table == 0) {
        // Modules without a parameter record keep their two bytes inline
        // (the operating mode of some, read back before their IOs).
        quint8 inlineBytes[2] = {0, 0};
        // If the module declines, bytes 17 and 18 keep what createFromObject put there.
        if (module->fillOv2Table(inlineBytes, codec)) {
            OvBytes::putU8(record, kTablesModuleParam, inlineBytes[0]);
            OvBytes::putU8(record, kTablesModuleParam + 1, inlineBytes[1]);
        }
        return true;
    }
    const int size = qOV2_TableManager::GetStructSize(quint8(table));
    // A known size is not enough: the table must also have a case in the switch below, or the
    // record would be refused there as unfilled.
    if (size <= 0 || (table != 13 && table != 28 && table != 41 && table != 51)) {
        qDebug() << "Param type not handled";
        OvBytes::putU8(record, kModuleParamTable, 0);
        return true;
    }
    // The classes fill the record through the overload of their layout; the
    // records of one table all have the same size, so each overload of the
    // table is offered in turn.
    QOv2TableRecord param(size);
    bool filled = false;
    // The cast of the pointer selects the overload. The second layout of a table is tried just
    // when the first answers false, so the order matters for a class that accepts both.
    switch (table) {
    case 13:
        filled = module->fillOv2Table(reinterpret_cast<SParamJEX *>(&param), codec) ||
                 module->fillOv2Table(reinterpret_cast<SData16 *>(&param), codec);
        break;
    case 28:
        filled = module->fillOv2Table(reinterpret_cast<SData127 *>(&param), codec) ||
                 module->fillOv2Table(reinterpret_cast<SOptGSM *>(&param), codec);
        break;
    case 41:
        filled = module->fillOv2Table(reinterpret_cast<SParamHOVIZ01 *>(&param), codec);
        break;
    case 51:
        filled = module->fillOv2Table(reinterpret_cast<STKVO_Param *>(&param), codec);
        break;
    default:
        break;
    }
    if (!filled) {
        // Index 0 of the table may be another object's record: the module is
        // written without a parameter record rather than pointing at it.
        qWarning().noquote() << "No parameter record written for" << module->getName() << "in table" << table;
        OvBytes::putU8(record, kModuleParamTable, 0);
        OvBytes::putLe16(record, kTablesModuleParam, 0);
        return true;
    }
    const int index = m_tables.AddInTable(quint8(table), param.bytes());
    // Byte 16 was set before the outcome was known, so it goes back to 0 here; otherwise the
    // reader would look up a record that was not stored.
    if (index < 0) {
        OvBytes::putU8(record, kModuleParamTable, 0);
        return true;
    }
    OvBytes::putLe16(record, kTablesModuleParam, quint16(index));
    // The module comes in as const because CreateParamTables hands it on that way, yet it has to
    // remember where its parameters went.
    const_cast<QBaseModule *>(module)->setParamOv2Offset(index);
    return true;
}

// Works like createModuleParamTable but with byte 8 for the table and word 9 for the index, and it
// writes both after the record is stored, so a refusal needs no undoing.
bool MyOifFileReader::createIoParamTable(const QBaseIo *io, QByteArray &record, const QTextCodec *codec)
{
    const int table = io->getParamTableOv2();
    if (table == 0 || table == 255) {
        // one array for every IO's two bytes, zeroed for each
        QByteArray &inlineBytes = m_inlineParam;
        // Without the reset, an IO that writes nothing would inherit the two bytes of the IO
        // before it.
        inlineBytes.fill('\0', 2);
        // The address of the array travels as an integer. The array must still hold at least two
        // bytes afterwards, since both are read below.
        io->ov2_getParamTable(0, qintptr(&inlineBytes), codec);
        OvBytes::putU8(record, kTablesIoParamTable, 0);
        OvBytes::putU8(record, kTablesIoParam, quint8(inlineBytes.at(0)));
        OvBytes::putU8(record, kTablesIoParam + 1, quint8(inlineBytes.at(1)));
        return true;
    }
    // For a table outside this list the IO is still written, with bytes 8 to 10 as
    // createFromObject left them.
    static const QList<int> tables = {6, 13, 21, 28, 41, 45, 50, 53, 55};
    const int size = qOV2_TableManager::GetStructSize(quint8(table));
    if (!tables.contains(table) || size <= 0) {
        qWarning() << "Param type not handled" << table;
        return true;
    }
    QOv2TableRecord param(size);
    // Table 41 holds the LCD tiles' records and those of the pulse
    // counters, which write theirs like any other table.
    const bool filled = (table == 41 && io->fillOv2Table(reinterpret_cast<SParamHOVIZOUT *>(&param), codec)) ||
                        io->ov2_getParamTable(char(table), qintptr(&param), codec);
    // Reached when both ways of filling said no for table 41, which is tried as SParamHOVIZOUT
    // first, or when ov2_getParamTable alone said no for another table.
    if (!filled) {
        qWarning().noquote() << "No parameter record written for" << io->getName() << "in table" << table;
        OvBytes::putU8(record, kTablesIoParamTable, 0);
        OvBytes::putLe16(record, kTablesIoParam, 0);
        return true;
    }
    const int index = m_tables.AddInTable(quint8(table), param.bytes());
    if (index < 0)
        return true;
    OvBytes::putU8(record, kTablesIoParamTable, quint8(table));
    OvBytes::putLe16(record, kTablesIoParam, quint16(index));
    // For tables 45 and 53 the index goes into the record but is not kept on the IO.
    if (table != 45 && table != 53)
        const_cast<QBaseIo *>(io)->setParamOv2Offset(index);
    return true;
}

// Writes a module record, then the IO records of that module, before going on to the next module.
// The module record goes in first and has its first-IO word patched once the index of that IO is
// known.
bool MyOifFileReader::createModuleAndIoTable(const QTextCodec *codec)
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        // The number must be settled before the IO records are made, as they carry it as their
        // owner: createOzqIoRecords copies it into its placeholders. A module that finds no free
        // number is left out together with its IOs.
        if (module->getOv2Offset() == kTablesNoIo) {
            const int free = m_installation->getFreeModuleOv2Offset();
            if (free < 0) {
                qWarning() << "No free module number left for" << module->getName();
                continue;
            }
            module->setOv2Offset(quint16(free));
        }
        QByteArray record = qOV2_TableManager::createFromObject(module, codec);
        createModuleParamTable(module, record, codec);
        // A module whose IOs yield no record keeps this value, so the word does not point at
        // another module's IO.
        OvBytes::putLe16(record, kTablesModuleFirstIo, kTablesNoIo);
        const int moduleIndex = m_tables.AddInTable(OvTableModules, record);
        if (moduleIndex < 0)
            continue;
        // From here on the stored record is patched, not the local one, whose later changes would
        // not reach the table.
        QByteArray *moduleRecord = m_tables.getItemInOif(OvTableModules, quint16(moduleIndex));
        // Inside the switch, continue acts on the module loop: a type with its own writer skips
        // the general chain below.
        switch (int(module->getModuleType())) {
        case 20: createGsmIoRecords(module, *moduleRecord, codec); continue;
        case 23: createOzqIoRecords(module, *moduleRecord, codec); continue;
        case 7:
        case 34: createWyzIoRecords(module, *moduleRecord, codec); continue;
        case 30: createWyzjoIoRecords(module, *moduleRecord, codec); continue;
        case 31: createIn10VIoRecords(module, *moduleRecord, codec); continue;
        case 58:
        case 62: createHozIoRecords(module, *moduleRecord, codec); continue;
        case 22:
        case 28:
        case 43: createRs232IoRecords(module, *moduleRecord, codec); continue;
        default: break;
        }
        // Index of the last record stored for this module, or -1 before the first. IOs stored at
        // 10, 11 and 12 give 10 in the module's word 12, then 11 and 12 in word 32 of the first
        // two records, and 0xFFFF in the last.
        int previous = -1;
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            if (!io)
                continue;
            const int index = appendIoRecord(io, codec);
            // A refused IO leaves previous unchanged, so the next stored record is linked to the
            // last good one.
            if (index < 0)
                continue;
            if (previous < 0)
                OvBytes::putLe16(*moduleRecord, kTablesModuleFirstIo, quint16(index));
            else
                OvBytes::putLe16(*m_tables.getItemInOif(OvTableInputs, quint16(previous)), kTablesIoNext, quint16(index));
            previous = index;
        }
    }
    return true;
}

// Returns the index of the new record, or a negative value if the table refused it, in which case
// the IO keeps its old offset. The record starts as the end of a chain; linking it is left to the
// caller.
int MyOifFileReader::appendIoRecord(QBaseIo *io, const QTextCodec *codec)
{
    QByteArray ioRecord = qOV2_TableManager::createFromObject(io, codec);
    OvBytes::putLe16(ioRecord, kTablesIoNext, kTablesNoIo);
    OvBytes::putLe16(ioRecord, kTablesIoRoom, recordOfRoom(io->getRoom()));
    // Has to run before the add, because it fills the parameter bytes of this local record.
    createIoParamTable(io, ioRecord, codec);
    const int index = m_tables.AddInTable(OvTableInputs, ioRecord);
    if (index >= 0)
        io->setOv2Offset(quint16(index));
    return index;
}

// The RS232 interfaces: every port is a record of its own, outside any chain;
// the module names its last input port, which is where the master looks.
// The two-way interface then writes its output ports the same way.
void MyOifFileReader::createRs232IoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    const bool twoWay = int(module->getModuleType()) == 22;
    // Tested before anything is written, so a module of the wrong class keeps 0xFFFF as its first
    // IO.
    if (twoWay && !dynamic_cast<QZw232_01Module *>(module)) {
        qWarning() << "objModule is not a QZw232_01Module";
        return;
    }
    for (int i = 0; i < module->getIoCountOfKind(QBaseIoDefs::TypeTextInputIo); ++i) {
        QBaseIo *io = module->getIoOfKind(QBaseIoDefs::TypeTextInputIo, i);
        // Each stored port overwrites the module's word, which is how the last one ends up there:
        // ports at 20 and 21 leave 21. A missing port gives -1 and does not disturb it.
        const int index = io ? appendIoRecord(io, codec) : -1;
        if (index >= 0)
            OvBytes::putLe16(moduleRecord, kTablesModuleFirstIo, quint16(index));
    }
    if (!twoWay)
        return;
    // The indexes are dropped on purpose here, so that the module's word still names an input
    // port.
    for (int i = 0; i < module->getIoCountOfKind(QBaseIoDefs::TypeTextOutputIo); ++i) {
        if (QBaseIo *io = module->getIoOfKind(QBaseIoDefs::TypeTextOutputIo, i))
            appendIoRecord(io, codec);
    }
}

// A refused record stops the whole save at once through createAllTables. The reader,
// createVariableObjects, begins at record 1, so no variable may land at record 0.
bool MyOifFileReader::createVariableList(const QTextCodec *codec)
{
    for (QVarObj *variable : m_installation->getVariableList()) {
        QByteArray record = qOV2_TableManager::createFromObject(variable, codec);
        OvBytes::putLe16(record, kVariableRoom, recordOfRoom(variable->getRoom()));
        const int index = m_tables.AddInTable(OvTableVariable, record);
        if (index < 0)
            return false;
        variable->setOv2Offset(quint16(index));
    }
    return true;
}

namespace {
// The two numbers decide what the record is: floor 0 with room 0 is the house, floor 2 with room 0
// is a floor, and floor 2 with room 5 is a room. Byte 0 must be nonzero, or createRoomObjects
// skips the record.
QByteArray houseRecord(int floorNumber, int roomNumber, int place, int picture, const QString &name,
                       const QTextCodec *codec)
{
    QOv2TableRecord r(QByteArray(84, '\0'));
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putLe16(b, 4, quint16(floorNumber));
    OvBytes::putLe16(b, 6, quint16(roomNumber));
    OvBytes::putLe16(b, 8, quint16(place));
    // A picture of -1 becomes 0xFFFF in the cast, and the reader turns it back through qint16.
    OvBytes::putLe16(b, 10, quint16(picture));
    const OvTextField field = OvTextFields::ofTable(OvTableHouse);
    r.putText(field.offset, field.written, name, codec);
    // b refers to the bytes inside r, but the function returns by value, so the result outlives r.
    return b;
}
} // namespace

// Each floor is followed by its rooms. Room numbers run on across floors: with two rooms on the
// first floor, the second floor's rooms begin at 3.
bool MyOifFileReader::createHouseList(const QTextCodec *codec)
{
    m_tables.AddInTable(OvTableHouse, houseRecord(0, 0, 1, 0, m_installation->getHouseName(), codec));
    MyHouseLayout &house = m_installation->getHouseLayout();
    int roomNumber = 0;
    // Floor f is written as f + 1, because floor number 0 marks the house record. A missing floor
    // leaves a gap in the numbers.
    for (int f = 0; f < house.getNumberOfFloor(); ++f) {
        MyRoomObject *floor = house.getFloor(f);
        if (!floor)
            continue;
        const int floorIndex = m_tables.AddInTable(
            OvTableHouse, houseRecord(f + 1, 0, floor->getLayoutPlace(), floor->getPicId(), floor->getName(), codec));
        house.setOv2_roomOffset(floor->getId(), floorIndex);
        for (int id : house.getRoomIdsOfFloor(floor->getId())) {
            MyRoomObject *room = house.getRoomById(id);
            if (!room)
                continue;
            // The count goes up before use and just for rooms that exist, so no room gets number
            // 0, which would make it read as a floor.
            const int index = m_tables.AddInTable(
                OvTableHouse,
                houseRecord(f + 1, ++roomNumber, room->getLayoutPlace(), room->getPicId(), room->getName(), codec));
            house.setOv2_roomOffset(id, index);
        }
    }
    return true;
}

// The ventilation module: its fan, two placeholder records, then its on/off
// outputs, chained by word 32.
void MyOifFileReader::createOzqIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    int previous = -1;
    // Stores a record and hangs it on the chain, from the module's word for the first and from
    // word 32 of the previous record after that. A refused record leaves the chain as it was.
    auto append = [&](const QByteArray &record) {
        const int index = m_tables.AddInTable(OvTableInputs, record);
        if (index < 0)
            return index;
        if (previous >= 0)
            OvBytes::putLe16(*m_tables.getItemInOif(OvTableInputs, quint16(previous)), kTablesIoNext, quint16(index));
        else
            OvBytes::putLe16(moduleRecord, kTablesModuleFirstIo, quint16(index));
        previous = index;
        return index;
    };
    // Does the work of appendIoRecord without the parameter table, and links the record as well.
    auto ioRecord = [&](QBaseIo *io) {
        QByteArray record = qOV2_TableManager::createFromObject(io, codec);
        OvBytes::putLe16(record, kTablesIoNext, kTablesNoIo);
        OvBytes::putLe16(record, kTablesIoRoom, recordOfRoom(io->getRoom()));
        const int index = append(record);
        if (index >= 0)
            io->setOv2Offset(quint16(index));
    };
    if (QBaseIo *fan = module->getIoOfKind(QBaseIoDefs::TypeFanIo, 0))
        ioRecord(fan);
    // The placeholders belong to no IO object; they carry the module's number and their own, 1 or
    // 2, and hold the two places the reader skips.
    for (int number = 1; number <= 2; ++number) {
        TIn placeholder;
        QByteArray &b = placeholder.bytes();
        OvBytes::putU8(b, 0, 1);
        OvBytes::putLe16(b, TIn::kModuleOffset, module->getOv2Offset());
        OvBytes::putLe16(b, TIn::kIoNumber, quint16(number));
        placeholder.putText(OvTextFields::ofTable(OvTableInputs).offset, OvTextFields::ofTable(OvTableInputs).written,
                            QStringLiteral(" Ozq output"), codec);
        append(b);
    }
    // The reader pairs records with outputs by position, so they are written in the order
    // getIoOfKind numbers them.
    for (int i = 0; i < module->getIoCountOfKind(QBaseIoDefs::TypeTorIo); ++i) {
        if (QBaseIo *output = module->getIoOfKind(QBaseIoDefs::TypeTorIo, i))
            ioRecord(output);
    }
}
