// The video door stations' IO records in both directions: twelve IO numbers,
// of which only some are real IOs; the others are named place holders that
// keep the numbers the module firmware expects.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include "myoifmanager.h"

#include <QtDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/tin.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/tmodule.h"
#include "Tools/qoiftools.h"
#include "globalclass/myroomobject.h"
#include "ovbytes.h"

namespace {
// Field of the module's record with the index of its first IO record; the other IO records are
// found by counting on from there.
constexpr int kHozModuleFirstIo = 12;
constexpr int kHozIoRoom = 6;
constexpr int kHozIoNumbers = 12;

// One row per IO number: the module position of its real IO, or -1 and the
// place holder's name.
struct HozSlot {
    // Index given to the module's getIo, which differs from the IO number: in the first table,
    // number 6 belongs to position 4.
    int position;
    const char *placeholder;
};

// Real IOs at numbers 0, 2, 3, 4 and 6. Both directions use the same table, so a changed row
// alters how already saved files are read.
const HozSlot kHoz01Slots[kHozIoNumbers] = {
    {0, nullptr}, {-1, "Input 2 (Dummy)"}, {1, nullptr}, {2, nullptr}, {3, nullptr},
    {-1, "Led backlight (Dummy)"}, {4, nullptr}, {-1, "led Lock (Dummy)"}, {-1, "Light OHOZ (Dummy)"},
    {-1, "Sensor OHOZ (Dummy)"}, {-1, "Heater OHOZ (Dummy)"}, {-1, "Free (Dummy)"},
};

// The IO at position 6 of the second model sits at number 11; it is read
// back there too, so that it survives a save and reopen.
const HozSlot kHoz02Slots[kHozIoNumbers] = {
    {0, nullptr}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {4, nullptr},
    {-1, "Led backlight (Dummy)"}, {5, nullptr}, {-1, "led Lock (Dummy)"}, {-1, "Light OHOZ (Dummy)"},
    {-1, "Sensor OHOZ (Dummy)"}, {-1, "Heater OHOZ (Dummy)"}, {6, nullptr},
};

const HozSlot *hozSlotsOf(int moduleType)
{
    // Every type other than 58 gets the second table, so callers must pass only door station
    // types.
    return moduleType == 58 ? kHoz01Slots : kHoz02Slots;
}
} // namespace

// Adds the twelve records in number order. They have to end up next to each other in the table,
// because CreateHozIoObject steps through consecutive indexes.
void MyOifFileReader::createHozIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    const HozSlot *hozSlots = hozSlotsOf(int(module->getModuleType()));
    const quint16 owner = OvBytes::getLe16(moduleRecord, TModule::kIndexOffset);
    for (int number = 0; number < kHozIoNumbers; ++number) {
        const HozSlot &slot = hozSlots[number];
        QBaseIo *io = slot.position >= 0 ? module->getIo(slot.position) : nullptr;
        QByteArray record;
        if (io) {
            // The room and the parameter fields are filled in before the record is added, as the
            // table receives the finished bytes.
            record = qOV2_TableManager::createFromObject(io, codec);
            OvBytes::putLe16(record, kHozIoRoom, recordOfRoom(io->getRoom()));
            CreateParamTables(2, io, record, codec);
        } else {
            record = QByteArray(TIn::kSize, '\0');
            OvBytes::putU8(record, TIn::kInUse, 1);
            // The place holder carries the module's index like a real IO; without it the walk in
            // CreateHozIoObject would stop at this record.
            OvBytes::putLe16(record, TIn::kModuleOffset, owner);
            OvBytes::putLe16(record, TIn::kIoNumber, quint16(number));
            OvBytes::putU8(record, TIn::kOv2Type, 1);
            // A real slot whose IO is missing in the module also comes here; it has no name in the
            // table and is written as "Free (Dummy)".
            QOifTools::stringToOvChar(QString::fromLatin1(slot.placeholder ? slot.placeholder : "Free (Dummy)"),
                                      record, OvTextFields::ofTable(OvTableInputs).offset,
                                      OvTextFields::ofTable(OvTableInputs).written, codec);
        }
        const int index = m_tables.AddInTable(OvTableInputs, record);
        if (index < 0)
            continue;
        if (io)
            io->setOv2Offset(quint16(index));
        // Only number 0 is entered in the module's record, which the caller passes by reference.
        if (number == 0)
            OvBytes::putLe16(moduleRecord, kHozModuleFirstIo, quint16(index));
    }
}

// Finds the module by its serial number, then fills its existing IOs from the records; no IO is
// created here.
bool MyOifFileReader::CreateHozIoObject(int moduleRecord)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    QBaseModule *module =
        moduleBytes ? m_installation->getModuleBySerial(OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset)) : nullptr;
    if (!module) {
        qWarning() << "QBaseModule Not Found";
        return false;
    }
    const quint16 owner = OvBytes::getLe16(*moduleBytes, TModule::kIndexOffset);
    const int first = OvBytes::getLe16(*moduleBytes, kHozModuleFirstIo);
    const QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(first));
    // 0xFFFF stands for no IO. The owner check rejects an index that leads to another module's
    // record.
    if (first == 0xFFFF || !record || OvBytes::getLe16(*record, TIn::kModuleOffset) != owner) {
        qWarning() << "Input input not found";
        return false;
    }
    // Here the type is read from the module's record, at byte 8, not from the module object.
    const HozSlot *hozSlots = hozSlotsOf(OvBytes::getLe16(*moduleBytes, 8));
    // the module's records follow each other; twelve numbers at most
    for (int index = first; record && OvBytes::getLe16(*record, TIn::kModuleOffset) == owner
                            && index < first + kHozIoNumbers;) {
        // Each step works on its own copy, so the bytes stay valid whatever the calls below do to
        // the tables.
        const QByteArray bytes = *record;
        const quint16 number = OvBytes::getLe16(bytes, TIn::kIoNumber);
        // The stored number selects the slot, not the place in the walk, so a gap does not shift
        // the IOs after it. An unknown number is logged and skipped.
        if (number >= kHozIoNumbers) {
            qWarning() << "OHOZ IO not handled" << number;
        } else if (hozSlots[number].position >= 0) {
            QBaseIo *io = module->getIo(hozSlots[number].position);
            if (!io)
                return false;
            io->setOv2Offset(quint16(index));
            TIn tin;
            tin.setBytes(bytes);
            io->fillParamFromStruct(&tin, m_tables.getCodec());
            if (!readIoParam(io, bytes))
                qWarning() << "Error with Io param ";
            // 0 means no room; an index that leads to no room leaves the IO's room unchanged.
            if (const quint16 room = OvBytes::getLe16(bytes, kHozIoRoom)) {
                if (MyRoomObject *r = roomOfRecord(room))
                    io->setRoom(r);
            }
        }
        ++index;
        // Stops at the end of the 16-bit range, since 65536 would wrap to record 0.
        record = index <= 0xFFFF ? m_tables.getItemInOif(OvTableInputs, quint16(index)) : nullptr;
    }
    return true;
}
