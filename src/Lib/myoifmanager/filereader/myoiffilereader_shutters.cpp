// The shutter modules' IO records in both directions: two records per
// output (rise and down time), and the one-output shutter's record pair.
#include "filereader/myoiffilereader.h"

#include "myoifmanager.h"

#include <QtDebug>

#include "IoObj/qwyzio.h"
#include "IoObj/qwyzjoio.h"
#include "IoObj/tin.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qwyzjomodule.h"
#include "ModuleObj/tmodule.h"
#include "globalclass/myroomobject.h"
#include "ovbytes.h"

namespace {
constexpr quint16 kShuttersNoIo = 0xFFFF;
constexpr int kShuttersModuleFirstIo = 12;
constexpr int kIoNumber = 4;
constexpr int kShuttersIoRoom = 6;
constexpr int kIoTime = 9;
constexpr int kShuttersIoNext = 32;
// One step of the time byte is two seconds, so a byte reaches 255 * 2000 ms, or 8 minutes 30
// seconds.
constexpr int kTimeUnitMs = 2000;

// The division drops the remainder: 45 s becomes 22 and reads back as 44 s. An invalid time is
// stored as 0, which timeOfByte turns into a valid 00:00.
quint8 timeByte(const QTime &time)
{
    if (!time.isValid())
        return 0;
    // The limit must come before the cast: 600 s gives 300 steps, stored as 255, while a bare cast
    // would wrap to 44.
    return quint8(qMin(255, time.msecsSinceStartOfDay() / kTimeUnitMs));
}

QTime timeOfByte(quint8 value)
{
    return QTime(0, 0).addMSecs(int(value) * kTimeUnitMs);
}
} // namespace

// Output k takes two neighbouring records numbered 2k and 2k + 1, with the rise time in the first
// and the down time in the second; output 2 gets numbers 4 and 5. No link between them is written
// here, as CreateWyzIoObject finds them by counting on from the module's first index.
void MyOifFileReader::createWyzIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    for (int k = 0; k < module->getIoCount(); ++k) {
        auto *io = dynamic_cast<QWyzIo *>(module->getIo(k));
        if (!io) {
            qWarning() << "Unable to convert QBaseIo to QWyzIo";
            continue;
        }
        QByteArray record = qOV2_TableManager::createFromObject(io, codec);
        OvBytes::putLe16(record, kShuttersIoRoom, recordOfRoom(io->getRoom()));
        OvBytes::putLe16(record, kIoNumber, quint16(2 * k));
        OvBytes::putU8(record, kIoTime, timeByte(io->getTimeUp()));
        const int index = m_tables.AddInTable(OvTableInputs, record);
        if (index < 0)
            continue;
        io->setOv2Offset(quint16(index));
        if (k == 0)
            OvBytes::putLe16(moduleRecord, kShuttersModuleFirstIo, quint16(index));
        // The same buffer serves for the second record, so just the number and the time differ.
        // The IO's offset stays on the first record.
        OvBytes::putLe16(record, kIoNumber, quint16(2 * k + 1));
        OvBytes::putU8(record, kIoTime, timeByte(io->getTimeDown()));
        m_tables.AddInTable(OvTableInputs, record);
    }
}

void MyOifFileReader::createWyzjoIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    QBaseIo *io = module->getIo(0);
    if (!io)
        return;
    QByteArray record = qOV2_TableManager::createFromObject(io, codec);
    OvBytes::putLe16(record, kShuttersIoRoom, recordOfRoom(io->getRoom()));
    OvBytes::putLe16(record, kIoNumber, 0);
    // The first record has to name its successor before either is stored, so its index is taken
    // from the table's present size. With 40 records in the table the pair lands at 40 and 41, and
    // word 32 of the first holds 41.
    const int index = m_tables.GetTableCount(OvTableInputs);
    OvBytes::putLe16(record, kShuttersIoNext, quint16(index + 1));
    if (m_tables.AddInTable(OvTableInputs, record) < 0)
        return;
    OvBytes::putLe16(moduleRecord, kShuttersModuleFirstIo, quint16(index));
    io->setOv2Offset(quint16(index));
    OvBytes::putLe16(record, kIoNumber, 1);
    OvBytes::putLe16(record, kShuttersIoNext, kShuttersNoIo);
    m_tables.AddInTable(OvTableInputs, record);
}

bool MyOifFileReader::CreateWyzIoObject(int moduleRecord)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!moduleBytes)
        return false;
    QBaseModule *module = m_installation->getModuleBySerial(OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset));
    if (!module)
        return false;
    const quint16 owner = OvBytes::getLe16(*moduleBytes, TModule::kIndexOffset);
    // Kept as int so that first + i can pass 0xFFFF and be rejected below; in 16 bits it would
    // wrap round to record 0.
    const int first = OvBytes::getLe16(*moduleBytes, kShuttersModuleFirstIo);
    for (int i = 0; i < 2 * module->getIoCount(); ++i) {
        const int index = first + i;
        const QByteArray *record = index <= 0xFFFF ? m_tables.getItemInOif(OvTableInputs, quint16(index)) : nullptr;
        // Word 2 holds the number of the owning module. A mismatch fails the read, though outputs
        // filled by earlier rounds keep their values.
        if (!record || OvBytes::getLe16(*record, 2) != owner) {
            qDebug() << "ERROR IO WYZ not found";
            return false;
        }
        // Records past the eighth, from the fifth output on, are still checked for existence and
        // owner but fill nothing.
        if (i > 7)
            continue;
        auto *io = dynamic_cast<QWyzIo *>(module->getIo(i / 2));
        if (i % 2 == 1) {
            if (io)
                io->setTimeDown(timeOfByte(OvBytes::getU8(*record, kIoTime)));
            continue;
        }
        if (!io) {
            qWarning() << "Unable to convert QBaseIo to QWyzIo";
            return false;
        }
        // The IO reads its own number from the record: it is the output's
        // position, while the record numbers both records of each output.
        QByteArray bytes = *record;
        OvBytes::putLe16(bytes, kIoNumber, quint16(i / 2));
        TIn tin;
        tin.setBytes(bytes);
        io->fillParamFromStruct(&tin, m_tables.getCodec());
        io->setOv2Offset(quint16(index));
        io->setTimeUp(timeOfByte(OvBytes::getU8(*record, kIoTime)));
        // A zero word, or one that roomOfRecord cannot resolve, leaves the IO's room alone.
        if (const quint16 room = OvBytes::getLe16(*record, kShuttersIoRoom)) {
            if (MyRoomObject *r = roomOfRecord(room))
                io->setRoom(r);
        }
    }
    return true;
}

bool MyOifFileReader::CreateWyzJoIoObject(int moduleRecord)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!moduleBytes)
        return false;
    QBaseModule *module = m_installation->getModuleBySerial(OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset));
    // The cast of a null pointer is null, so one test covers both an unknown serial and a module
    // of another class.
    if (!dynamic_cast<QWyzjoModule *>(module))
        return false;
    const quint16 index = OvBytes::getLe16(*moduleBytes, kShuttersModuleFirstIo);
    const QByteArray *record = m_tables.getItemInOif(OvTableInputs, index);
    if (!record || OvBytes::getLe16(*record, 2) != OvBytes::getLe16(*moduleBytes, TModule::kIndexOffset)) {
        qDebug() << "ERROR IO WYZ not found";
        return false;
    }
    auto *io = dynamic_cast<QWyzjoIo *>(module->getIo(0));
    if (!io) {
        qWarning() << "Unable to convert QBaseIo to QWyzjoIo";
        return false;
    }
    QByteArray bytes = *record;
    OvBytes::putLe16(bytes, kIoNumber, 0);
    TIn tin;
    tin.setBytes(bytes);
    io->fillParamFromStruct(&tin, m_tables.getCodec());
    io->setOv2Offset(index);
    if (const quint16 room = OvBytes::getLe16(*record, kShuttersIoRoom)) {
        if (MyRoomObject *r = roomOfRecord(room))
            io->setRoom(r);
    }
    return true;
}
