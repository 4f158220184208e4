// The installation-wide lists of the global data in the file: learned IR
// codes with their raw values, temperature profiles with their time slots
// (and the sensors' references to them and to their slave sensors), and the
// analog functions.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include <QSet>
#include <QtDebug>

#include "IoObj/mytempslaveitem.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "Tools/qoiftools.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
constexpr int kIrEmitterModuleType = 37;

// "Code IR"
constexpr int kIrIoTable = 2;
// The byte at 3 names the table that the word at 6 points into, just as the byte at 2 does for the
// word at 4. A reference in these records is such a pair, so both halves have to be written
// together.
constexpr int kIrDataTable = 3;
constexpr int kIrIo = 4;
constexpr int kIrData = 6;
constexpr int kIrButton = 8;
constexpr int kIrWord10 = 10;
// Byte 1 set to 1 says the word at 12 holds the number of raw values. Files
// without it carry 255 values, as every code was read before.
constexpr int kIrCountFlag = 1;
// This word is read only when the flag byte is 1, and the reader then caps it at kMaxCount.
constexpr int kIrCount = 12;
constexpr int kIrByte19 = 19;
// "Ir Data"
constexpr int kIrDataByte2 = 2;
constexpr int kIrDataByte3 = 3;
// Raw values start here, two bytes each: value i sits at 4 + 2 * i, so value 10 begins at byte 24.
constexpr int kIrValues = 4;

// "Plage" / "ListePlage"
constexpr int kPlageFirst = 2;
constexpr int kSlotTemp = 1;
// Three single bytes follow one another from here: hour at 4, minute at 5, second at 6.
constexpr int kSlotTime = 4;
// Index of the next slot record. The reader takes 0 as the end of the chain, so record 0 can't be
// reached through a link.
constexpr int kSlotNext = 8;

// the sensor's "Parametre 127" record
constexpr int kHeatTable = 4;
// The profile fields lie back to back. Table bytes take 4 to 10 for heating and 11 to 17 for
// cooling, one per day slot. Index words take 18 to 31 and 32 to 45, two bytes per slot, and the
// comfort fields start at 46. Moving one base makes it run into its neighbour.
constexpr int kCoolTable = 11;
constexpr int kHeatIndex = 18;
constexpr int kCoolIndex = 32;
constexpr int kComfortHeatTable = 46;
constexpr int kComfortCoolTable = 47;
constexpr int kComfortHeat = 48;
constexpr int kComfortCool = 50;
constexpr int kDependTable = 70;
constexpr int kDependFirst = 72;
// "Depend"
constexpr int kDependIo = 2;
// First of three flag bytes, 4 to 6: set point, temperature mode and regulation mode inheritance.
constexpr int kDependFlags = 4;
constexpr int kDependNext = 12;

// Slot of a day code in the sensor record: Sunday (6) first, then Monday
// to Saturday.
int daySlot(int dayCode)
{
    // Day code 6 gives slot 0, so its heating index is the word at 18. Day code 0 gives slot 1 and
    // the word at 20, and day code 5 gives slot 6 and the word at 30. The argument must be 0 to 6,
    // as a larger slot would land in the next field.
    return dayCode == 6 ? 0 : dayCode + 1;
}

// Collects the sensors in module order, then in IO order. The list holds plain pointers to the
// modules' own IOs, so the caller must not delete them. An IO has to pass both the type number and
// the cast to be taken.
QList<QTempIo *> temperatureSensors(const MyOifManager *installation)
{
    QList<QTempIo *> sensors;
    for (QBaseModule *module : installation->getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo)
                if (auto *sensor = dynamic_cast<QTempIo *>(io))
                    sensors << sensor;
        }
    }
    return sensors;
}
} // namespace

// --- IR codes -----------------------------------------------------------------

bool MyOifFileReader::createIrCodeAndIrDataList(const QTextCodec *codec)
{
    // Each code held by an emitter becomes two records. The data record is added first, because
    // its index has to be in the code record before that one goes into its table. The emitters
    // need their own record numbers by now, since each code record names its emitter by
    // getOv2Offset.
    MyGlobalData *global = m_installation->getGlobalData();
    for (QBaseModule *module : m_installation->getModuleList()) {
        if (int(module->getModuleType()) != kIrEmitterModuleType)
            continue;
        for (int k = 0; k < module->getIoCount(); ++k) {
            // A null IO fails this cast as well, so it ends in the same warning and is skipped.
            auto *emitter = dynamic_cast<QIrEmitIo *>(module->getIoAt(k));
            if (!emitter) {
                qWarning() << "Unable to convert QBaseIo to QIrEmitIo";
                continue;
            }
            // Drops the record numbers of an earlier save. Codes skipped below then keep no number
            // that could name some other record.
            emitter->clearIrCodeRecords();
            for (const MyCodeIrClass *held : emitter->getIrCodes()) {
                // This is a local object filled from the global list. Changes to it reach that
                // list only through the updateIrCode call at the end of the loop body.
                MyCodeIrClass code;
                if (!held || !global->getIrCodeById(code, held->getId()))
                    continue;
                QOv2TableRecord codeRecord(qOV2_TableManager::allocateTablePtr(OvTableCodeIr));
                // A reference to the record's own bytes, so the writes through c and the putText
                // call on codeRecord fill the same buffer.
                QByteArray &c = codeRecord.bytes();
                OvBytes::putU8(c, 0, 1);
                OvBytes::putU8(c, kIrIoTable, OvTableInputs);
                OvBytes::putLe16(c, kIrIo, quint16(emitter->getOv2Offset()));
                OvBytes::putLe16(c, kIrButton, code.getButtonKind());
                OvBytes::putLe16(c, kIrWord10, quint16(code.getCodeWord10()));
                // Written together with the count below: without the flag, the reader would ignore
                // the count and take the full number of values.
                OvBytes::putU8(c, kIrCountFlag, 1);
                OvBytes::putLe16(c, kIrCount, code.getRawCodeCount());
                OvBytes::putU8(c, kIrByte19, code.getCodeByte19());
                OvTextFields::putText(codeRecord.bytes(), OvTextFields::ofTable(OvTableCodeIr), code.getName(), codec);

                QByteArray data = qOV2_TableManager::allocateTablePtr(OvTableIrData);
                OvBytes::putU8(data, 0, 1);
                OvBytes::putU8(data, kIrDataByte2, code.getDataByte2());
                OvBytes::putU8(data, kIrDataByte3, code.getDataByte3());
                // Most significant byte first: the line shows each value as
                // four digits, which the line reader takes back as a number.
                const quint16 *values = code.getRawCode();
                // Value i fills bytes 4 + 2 * i and 5 + 2 * i. With 0x1234 as the first value,
                // byte 4 becomes 0x12 and byte 5 becomes 0x34.
                for (int i = 0; i < code.getRawCodeCount(); ++i)
                    OvBytes::putBe16(data, kIrValues + 2 * i, values[i]);
                const int dataIndex = m_tables.AddInTable(OvTableIrData, data);
                // When the data record can't be added, the code record is still written, only
                // without a reference to data.
                if (dataIndex >= 0) {
                    OvBytes::putU8(c, kIrDataTable, OvTableIrData);
                    OvBytes::putLe16(c, kIrData, quint16(dataIndex));
                }
                const int index = m_tables.AddInTable(OvTableCodeIr, c);
                if (index < 0)
                    continue;
                // A code held by two emitters gets one record for each of them. The global entry
                // then ends up with the index of the last one written, which is why the emitter is
                // also told the index of its own record by code id.
                code.setOv2Offset(index);
                emitter->setIrCodeRecord(code.getId(), index);
                global->updateIrCode(code, code.getId());
            }
        }
    }
    return true;
}

// Rebuilds the codes from the loaded tables and hands them to their emitters. The emitters must
// exist with their record numbers set, because they are looked up by the number in the code
// record. A code whose data or emitter is not found still stays in the global list, but no emitter
// receives it.
bool MyOifFileReader::CreateIrCodeObjects()
{
    MyGlobalData *global = m_installation->getGlobalData();
    const QTextCodec *codec = m_tables.getCodec();
    const int count = m_tables.GetTableCount(OvTableCodeIr);
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableCodeIr, quint16(i));
        // A zero in byte 0 marks a record that is not in use.
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        const int id = global->addIrCodeFromOv2(*record, i, codec);
        MyCodeIrClass code;
        // Ids from the global list count from 1 here: zero or less means that the code was not
        // added.
        if (id <= 0 || !global->getIrCodeById(code, id)) {
            qWarning() << "[ERROR] couldn't find IRCode class";
            continue;
        }
        // The word was written as unsigned. The cast back to a signed type restores negative
        // values, so 0xFFFF reads as -1.
        code.setCodeWord10(qint16(OvBytes::getLe16(*record, kIrWord10)));
        const QByteArray *data = m_tables.getItemInOif(OvTableIrData, OvBytes::getLe16(*record, kIrData));
        if (!data || OvBytes::getU8(*data, 0) == 0) {
            qDebug() << "No Ir data found";
            global->updateIrCode(code, id);
            continue;
        }
        int values = MyCodeIrClass::kMaxCount;
        // The cap keeps the loop below inside the raw array, whatever count the record holds: a
        // count of 300 is cut to kMaxCount. A flag other than 1 leaves the full count in place.
        if (OvBytes::getU8(*record, kIrCountFlag) == 1)
            values = qMin(int(OvBytes::getLe16(*record, kIrCount)), int(MyCodeIrClass::kMaxCount));
        // Starts zeroed, so the entries past the stored count are 0 and not leftovers from the
        // stack.
        quint16 raw[MyCodeIrClass::kMaxCount] = {};
        // The line reader stores each four-digit word in machine order.
        for (int v = 0; v < values; ++v)
            raw[v] = OvBytes::getLe16(*data, kIrValues + 2 * v);
        code.setRawCode(raw, values);
        code.setDataByte2(OvBytes::getU8(*data, kIrDataByte2));
        code.setDataByte3(OvBytes::getU8(*data, kIrDataByte3));
        global->updateIrCode(code, id);

        auto *emitter = dynamic_cast<QIrEmitIo *>(m_installation->getIoByOv2Offset(OvBytes::getLe16(*record, kIrIo)));
        if (!emitter) {
            qWarning() << "Unable to convert QBaseIo to QIrEmitIo";
            continue;
        }
        // The emitter gets the pointer to the entry in the global list, not to the local code,
        // which dies with this loop round. The entry is found by record number i, and updateIrCode
        // has to come first so that the entry is complete.
        emitter->addIrCode(global->getIrCodePtrByOv2Offset(i));
    }
    return true;
}

// --- temperature profiles ---------------------------------------------------

bool MyOifFileReader::createPlageAndPlageList(const QTextCodec *codec)
{
    // Works in two passes: first all profiles with their slots go into the tables, then the
    // sensors' records are filled with the profile numbers set in the first pass. The profiles are
    // held by explicitly shared pointers, which don't detach on writing, so setting a number on
    // one needs no write-back call as the IR codes do.
    MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableTempProfile);
    for (int p = 0; p < count; ++p) {
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (!global->getTempProfileByIndex(profile, p) || !profile)
            continue;
        QOv2TableRecord plage(qOV2_TableManager::allocateTablePtr(OvTablePlage));
        OvBytes::putU8(plage.bytes(), 0, 1);
        OvTextFields::putText(plage.bytes(), OvTextFields::ofTable(OvTablePlage), profile->getName(), codec);
        const int index = m_tables.AddInTable(OvTablePlage, plage.bytes());
        if (index < 0)
            continue;
        profile->setOv2Offset(index);
        // Every slot of the profile is written: the chain has no length of
        // its own, the reader bounds it by the table.
        int previous = -1;
        for (const MyTempPlageItem &slot : profile->getPlages()) {
            QByteArray record = qOV2_TableManager::allocateTablePtr(OvTableListePlage);
            OvBytes::putU8(record, 0, 1);
            // The two bytes are stored in the order of the pair, and createProfileObjects passes
            // them to ovTempToDouble in that same order.
            const QPair<quint8, quint8> t = QOifTools::doubleToOvTempTruncated(slot.getTemp());
            OvBytes::putU8(record, kSlotTemp, t.first);
            OvBytes::putU8(record, kSlotTemp + 1, t.second);
            const QTime time = slot.getTime();
            OvBytes::putU8(record, kSlotTime, quint8(time.hour()));
            OvBytes::putU8(record, kSlotTime + 1, quint8(time.minute()));
            OvBytes::putU8(record, kSlotTime + 2, quint8(time.second()));
            const int slotIndex = m_tables.AddInTable(OvTableListePlage, record);
            // Stops at the first slot that can't be added. The slots linked so far remain a proper
            // chain, as nothing has been written into the last one's next word.
            if (slotIndex < 0)
                break;
            // A slot's index is known only after it was added, so the link is patched afterwards
            // into the record that precedes it. Slots stored at 5, 6 and 9 give 5 in the profile's
            // first word, 6 in record 5 and 9 in record 6. The patch goes to the record inside the
            // table, fetched with getItemInOif, because the local array was already handed over.
            if (previous < 0)
                OvBytes::putLe16(*m_tables.getItemInOif(OvTablePlage, quint16(index)), kPlageFirst,
                                 quint16(slotIndex));
            else
                OvBytes::putLe16(*m_tables.getItemInOif(OvTableListePlage, quint16(previous)), kSlotNext,
                                 quint16(slotIndex));
            previous = slotIndex;
        }
    }
    // The sensors' records exist already; they now learn each profile's index.
    for (QTempIo *sensor : temperatureSensors(m_installation)) {
        int offset = -1;
        // A record number must fit the 16-bit index used for the lookup. Without this test the
        // cast below would wrap and pick a different sensor's record.
        if (!sensor->getParamOv2Offset(offset) || offset < 0 || offset > 0xFFFF)
            continue;
        if (QByteArray *record = m_tables.getItemInOif(OvTableParam127, quint16(offset)))
            fillSensorProfileFields(sensor, record);
    }
    return true;
}

// Reads all profiles before touching any sensor, since a sensor's record names profiles by record
// number and these can be resolved only once the profiles exist. The sensors themselves must have
// been created earlier.
bool MyOifFileReader::createProfileObjects()
{
    MyGlobalData *global = m_installation->getGlobalData();
    const QTextCodec *codec = m_tables.getCodec();
    const int count = m_tables.GetTableCount(OvTablePlage);
    const int slotCount = m_tables.GetTableCount(OvTableListePlage);
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTablePlage, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) != 1)
            continue;
        const int id = global->addTempProfileFromOv2(*record, i, codec);
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (id <= 0 || !global->getTempProfileById(profile, id) || !profile) {
            qWarning() << "[ERROR] couldn't find Profile class";
            continue;
        }
        // A chain never holds more slots than its table; a record seen
        // twice ends it.
        QSet<quint16> seen;
        quint16 next = OvBytes::getLe16(*record, kPlageFirst);
        // With links 5, 6 and 5 again, the loop takes two slots and stops at the repeat. A zero
        // link, an unused slot or a missing one ends the chain too, and the slots read up to then
        // are kept.
        while (next != 0 && !seen.contains(next) && seen.size() < slotCount) {
            seen.insert(next);
            const QByteArray *slot = m_tables.getItemInOif(OvTableListePlage, next);
            if (!slot || OvBytes::getU8(*slot, 0) != 1)
                break;
            MyTempPlageItem item;
            item.setTemp(QOifTools::ovTempToDouble(OvBytes::getU8(*slot, kSlotTemp),
                                                   OvBytes::getU8(*slot, kSlotTemp + 1)));
            item.setTime(QTime(OvBytes::getU8(*slot, kSlotTime), OvBytes::getU8(*slot, kSlotTime + 1),
                               OvBytes::getU8(*slot, kSlotTime + 2)));
            profile->addPlage(item);
            next = OvBytes::getLe16(*slot, kSlotNext);
        }
    }
    for (QTempIo *sensor : temperatureSensors(m_installation))
        addPlageAndDependenciesToSensor(sensor);
    return true;
}

// Writes the profile references and the chain of slave sensors into a parameter record that is
// already in its table, so the bytes change in place. The profiles must have been numbered before,
// and the slave sensors need their record numbers, as each Depend record names its slave by
// getOv2Offset.
void MyOifFileReader::fillSensorProfileFields(QTempIo *sensor, QByteArray *record)
{
    if (!sensor || !record)
        return;
    MyGlobalData *global = m_installation->getGlobalData();
    auto profileIndex = [global](int id) {
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        // Gives -1 when the id is negative, names no profile, or names one that has no record
        // number. The helper below turns that into an empty reference.
        if (id < 0 || !global->getTempProfileById(profile, id) || !profile || profile->getOv2Offset() < 0)
            return -1;
        return profile->getOv2Offset();
    };
    // Sets the table byte and the index word as one. A negative index writes 0 to both, so a day
    // without a profile keeps no reference from before.
    auto put = [record](int tableByte, int wordOffset, int index) {
        OvBytes::putU8(*record, tableByte, index >= 0 ? quint8(OvTablePlage) : 0);
        OvBytes::putLe16(*record, wordOffset, index >= 0 ? quint16(index) : 0);
    };
    for (int day = 0; day < 7; ++day) {
        const int slot = daySlot(day);
        put(kHeatTable + slot, kHeatIndex + 2 * slot, profileIndex(sensor->getHeatingProfile(day)));
        put(kCoolTable + slot, kCoolIndex + 2 * slot, profileIndex(sensor->getCoolingProfile(day)));
    }
    // The comfort profiles share the sensor's getters with the days but use a key of their own,
    // and their fields lie outside the seven day slots.
    put(kComfortHeatTable, kComfortHeat, profileIndex(sensor->getHeatingProfile(QTempIo::kComfortKey)));
    put(kComfortCoolTable, kComfortCool, profileIndex(sensor->getCoolingProfile(QTempIo::kComfortKey)));

    int previous = -1;
    for (const MyTempSlaveItem &slave : sensor->getSlaveList()) {
        if (!slave.sensor)
            break;
        QByteArray depend = qOV2_TableManager::allocateTablePtr(OvTableDepend);
        OvBytes::putU8(depend, 0, 1);
        OvBytes::putU8(depend, 1, OvTableInputs);
        OvBytes::putLe16(depend, kDependIo, quint16(slave.sensor->getOv2Offset()));
        // The three flags are stored as 0 or 1, and the reader takes exactly 1 as set.
        OvBytes::putU8(depend, kDependFlags, slave.setPointInheritance ? 1 : 0);
        OvBytes::putU8(depend, kDependFlags + 1, slave.modeTemperatureInheritance ? 1 : 0);
        OvBytes::putU8(depend, kDependFlags + 2, slave.modeRegulationInheritance ? 1 : 0);
        const int index = m_tables.AddInTable(OvTableDepend, depend);
        if (index < 0)
            break;
        // The first link goes into the sensor's record together with its table byte, and each
        // later one into the Depend record before it. Slaves stored at 3 and 4 give 3 at byte 72
        // of the sensor's record and 4 at byte 12 of Depend record 3.
        if (previous < 0) {
            OvBytes::putU8(*record, kDependTable, OvTableDepend);
            OvBytes::putLe16(*record, kDependFirst, quint16(index));
        } else {
            OvBytes::putLe16(*m_tables.getItemInOif(OvTableDepend, quint16(previous)), kDependNext,
                             quint16(index));
        }
        previous = index;
    }
}

// The reverse of fillSensorProfileFields. Returns false, leaving the sensor's profiles and slaves
// untouched, when the sensor is null or its parameter record is missing or unused.
bool MyOifFileReader::addPlageAndDependenciesToSensor(QTempIo *sensor)
{
    if (!sensor)
        return false;
    int offset = -1;
    const QByteArray *record = nullptr;
    if (sensor->getParamOv2Offset(offset) && offset >= 0 && offset <= 0xFFFF)
        record = m_tables.getItemInOif(OvTableParam127, quint16(offset));
    if (!record) {
        qDebug() << "ParamSonde not found";
        return false;
    }
    if (OvBytes::getU8(*record, 0) != 1)
        return false;
    const MyGlobalData *global = m_installation->getGlobalData();
    // Turns a record number into a profile id through the numbers given when the profiles were
    // added, which is why createProfileObjects calls this method last.
    auto profileId = [global](quint16 index) {
        return global->getIdFromOv2Offset(MyGlobalData::TableTempProfile, index);
    };
    for (int day = 0; day < 7; ++day) {
        const int slot = daySlot(day);
        sensor->setHeatingProfile(profileId(OvBytes::getLe16(*record, kHeatIndex + 2 * slot)), day);
        sensor->setCoolingProfile(profileId(OvBytes::getLe16(*record, kCoolIndex + 2 * slot)), day);
    }
    sensor->setHeatingProfile(profileId(OvBytes::getLe16(*record, kComfortHeat)), QTempIo::kComfortKey);
    sensor->setCoolingProfile(profileId(OvBytes::getLe16(*record, kComfortCool)), QTempIo::kComfortKey);

    const int dependCount = m_tables.GetTableCount(OvTableDepend);
    QSet<quint16> seen;
    quint16 next = OvBytes::getLe16(*record, kDependFirst);
    // The same guards as for the slot chain: a zero link, a repeat or as many entries as the table
    // has records ends the walk.
    while (next != 0 && !seen.contains(next) && seen.size() < dependCount) {
        seen.insert(next);
        const QByteArray *depend = m_tables.getItemInOif(OvTableDepend, next);
        if (!depend || OvBytes::getU8(*depend, 0) == 0)
            break;
        QBaseIo *io = m_installation->getIoByOv2Offset(OvBytes::getLe16(*depend, kDependIo));
        auto *slave = io && io->getTypeIo() == QBaseIoDefs::TypeTempIo ? dynamic_cast<QTempIo *>(io) : nullptr;
        // An entry naming the sensor itself, or an IO that is not a temperature sensor, is left
        // out, but the walk goes on with its next link.
        if (slave && slave != sensor)
            sensor->addSlave(MyTempSlaveItem(slave, OvBytes::getU8(*depend, kDependFlags) == 1,
                                             OvBytes::getU8(*depend, kDependFlags + 1) == 1,
                                             OvBytes::getU8(*depend, kDependFlags + 2) == 1));
        next = OvBytes::getLe16(*depend, kDependNext);
    }
    return true;
}

// --- analog functions ---------------------------------------------------------

bool MyOifFileReader::createFunctionList(const QTextCodec *codec)
{
    MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableFunction);
    for (int i = 0; i < count; ++i) {
        MyFunctionClass *function = global->getFunctionByIndex(i);
        if (!function) {
            qDebug() << "function not found at index: " << i;
            continue;
        }
        // Has to run before the arrays are copied into the record below.
        function->computeValues();
        QOv2TableRecord record(qOV2_TableManager::allocateTablePtr(OvTableFunctions));
        QByteArray &b = record.bytes();
        OvBytes::putU8(b, 0, 1);
        // Each array has 101 bytes of room: 1 to 101 for the values and 102 to 202 for the
        // selected ones, with the type at 203. Point 0 goes to bytes 1 and 102, point 100 to bytes
        // 101 and 202. A kPointCount above 101 would make the arrays overlap.
        for (int p = 0; p < MyFunctionClass::kPointCount; ++p) {
            OvBytes::putU8(b, 1 + p, function->getValues()[p]);
            OvBytes::putU8(b, 102 + p, function->getSelectedValues()[p]);
        }
        OvBytes::putU8(b, 203, quint8(function->getFunctionType()));
        OvTextFields::putText(record.bytes(), OvTextFields::ofTable(OvTableFunctions), function->getName(), codec);
        const int index = m_tables.AddInTable(OvTableFunctions, b);
        if (index >= 0)
            function->setOv2Offset(index);
    }
    return true;
}

// Any nonzero byte 0 counts as in use here, whereas the profile records must hold exactly 1. The
// record number i is passed along with the bytes.
bool MyOifFileReader::createFunctionObjects()
{
    MyGlobalData *global = m_installation->getGlobalData();
    const int count = m_tables.GetTableCount(OvTableFunctions);
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableFunctions, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        global->addFunctionFromStruct(*record, i, m_tables.getCodec());
    }
    return true;
}
