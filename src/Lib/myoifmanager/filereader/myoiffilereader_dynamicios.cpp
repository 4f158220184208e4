// The modules whose IOs exist because the file holds records for them: the
// DMX modules and the light-bus dimmer driver.
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"

#include "myoifmanager.h"

#include <QSet>
#include <QtDebug>

#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "ModuleObj/qintdalimodule.h"
#include "IoObj/qdmxio.h"
#include "IoObj/tin.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/tmodule.h"
#include "globalclass/myroomobject.h"
#include "ovbytes.h"

namespace {
constexpr quint16 kDynamicIosNoIo = 0xFFFF;
constexpr int kDynamicIosModuleFirstIo = 12;
constexpr int kDynamicIosIoOwner = 2;
constexpr int kDynamicIosIoRoom = 6;
constexpr int kDynamicIosIoParamTable = 8;
constexpr int kDynamicIosIoParam = 9;
constexpr int kDynamicIosIoNext = 32;

QString serialText(quint32 serial)
{
    return QStringLiteral("0x%1").arg(serial, 8, 16, QLatin1Char('0'));
}
} // namespace

// The parameter record an IO record names, given to the IO; false when the
// table byte names no table.
bool MyOifFileReader::readCreatedIoParam(QBaseIo *io, const QByteArray &record)
{
    const quint8 tableNumber = OvBytes::getU8(record, kDynamicIosIoParamTable);
    OvTable table;
    if (!qOV2_TableManager::validateTableNumber(tableNumber, table)) {
        qWarning() << "Unable to convert Data[0] to Table enum " << tableNumber;
        return false;
    }
    const quint16 paramIndex = OvBytes::getLe16(record, kDynamicIosIoParam);
    io->setParamOv2Offset(paramIndex);
    const QByteArray *param = m_tables.getItemInOif(tableNumber, paramIndex);
    if (param) {
        const QOv2TableRecord copy(*param);
        io->ov2_setParamFromStruct(char(tableNumber), qintptr(&copy), m_tables.getCodec());
    } else {
        io->ov2_setParamFromStruct(char(tableNumber), 0, m_tables.getCodec());
    }
    if (const quint16 room = OvBytes::getLe16(record, kDynamicIosIoRoom)) {
        if (MyRoomObject *r = roomOfRecord(room))
            io->setRoom(r);
    }
    return true;
}

bool MyOifFileReader::readDmxIos(int moduleRecord, bool kyb02)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!moduleBytes) {
        qDebug() << "Module structure not found";
        return false;
    }
    const quint32 serial = OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset);
    const OvTextField field = OvTextFields::ofTable(OvTableModules);
    const QString name = QString::fromLatin1(moduleBytes->mid(field.offset, field.width).constData());
    QBaseModule *found = m_installation->getModuleBySerial(serial);
    auto *dmx = kyb02 ? nullptr : dynamic_cast<QDmxModule *>(found);
    auto *kyb = kyb02 ? dynamic_cast<MyKyb02Module *>(found) : nullptr;
    if (!dmx && !kyb) {
        if (kyb02)
            qDebug() << "Module object not found";
        else
            qDebug().noquote() << "Module object not found" << name << serialText(serial);
        return false;
    }
    const quint16 first = OvBytes::getLe16(*moduleBytes, kDynamicIosModuleFirstIo);
    // A module without outputs names no first record, whatever its kind.
    if (first == kDynamicIosNoIo)
        return true;
    const QByteArray *record = m_tables.getItemInOif(OvTableInputs, first);
    if (!record) {
        if (kyb02)
            qDebug() << "Dmx input not found";
        else
            qDebug().noquote() << "Dmx input not found" << first << name << serialText(serial);
        return false;
    }
    const quint16 owner = OvBytes::getLe16(*record, kDynamicIosIoOwner);
    int index = first;
    while (record) {
        const QByteArray bytes = *record;
        if (OvBytes::getU8(bytes, kDynamicIosIoParamTable) != 0) {
            TIn tin;
            tin.setBytes(bytes);
            QDmxIo *io = dmx ? dmx->createDmxIo(&tin, m_tables.getCodec())
                             : kyb->createIoFromRecord(&tin, m_tables.getCodec());
            if (!io)
                return false;
            io->setOv2Offset(quint16(index));
            if (!readCreatedIoParam(io, bytes))
                return false;
        }
        ++index;
        record = index < m_tables.GetTableCount(OvTableInputs) ? m_tables.getItemInOif(OvTableInputs, quint16(index))
                                                               : nullptr;
        if (record && OvBytes::getLe16(*record, kDynamicIosIoOwner) != owner)
            record = nullptr;
    }
    return true;
}

bool MyOifFileReader::createDmxIoObject(int moduleRecord) { return readDmxIos(moduleRecord, false); }
bool MyOifFileReader::createKyb02IoObject(int moduleRecord) { return readDmxIos(moduleRecord, true); }

bool MyOifFileReader::createJoqewIoObject(int moduleRecord)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!moduleBytes) {
        qDebug() << "Module structure not found";
        return false;
    }
    auto *module = dynamic_cast<MyJoqew01Module *>(
        m_installation->getModuleBySerial(OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset)));
    if (!module) {
        qDebug() << "Module object not found";
        return false;
    }
    int index = OvBytes::getLe16(*moduleBytes, kDynamicIosModuleFirstIo);
    if (index == kDynamicIosNoIo)
        return true;   // a driver without devices, as the writer names it
    const QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(index));
    if (!record) {
        qDebug() << "OXW input not found";
        return false;
    }
    if (OvBytes::getLe16(*record, kDynamicIosIoOwner) != OvBytes::getLe16(*moduleBytes, TModule::kIndexOffset)) {
        qDebug() << "No slave/IO associated to this OJOQEW01 module";
        return false;
    }
    // The chain word may name any record: a visited set ends a cycle, and
    // the module's output count ends a chain longer than its outputs.
    QSet<int> visited;
    while (record && !visited.contains(index)) {
        if (module->getIoCount() >= module->getOutputCount()) {
            qWarning() << "Loop reading OXW Io > 64";
            return true;
        }
        visited.insert(index);
        const QByteArray bytes = *record;
        // a driver keeps the index its record names: a driver taken off the
        // bus leaves a gap that the next one found fills, and the record's
        // fields are read only into the IO of that index
        const int number = OvBytes::getLe16(bytes, TIn::kIoNumber);
        const bool free = number <= 0xFF && !module->getIoByIndex(number);
        auto *io = QBaseIo::make<MyXwIo>(module, quint8(free ? number : module->lowestFreeIoIndex()));
        io->setOv2Offset(quint16(index));
        TIn tin;
        tin.setBytes(bytes);
        io->fillParamFromStruct(&tin, m_tables.getCodec());
        if (!module->addIo(io)) {
            QBaseIo::discard(io);
            return true;
        }
        if (!readCreatedIoParam(io, bytes))
            return false;
        index = OvBytes::getLe16(bytes, kDynamicIosIoNext);
        record = m_tables.getItemInOif(OvTableInputs, quint16(index));
    }
    return true;
}

bool MyOifFileReader::createDaliIoObject(int moduleRecord)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!moduleBytes) {
        qDebug() << "Module structure not found";
        return false;
    }
    auto *module = dynamic_cast<QIntDaliModule *>(
        m_installation->getModuleBySerial(OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset)));
    if (!module) {
        qDebug() << "Module object not found";
        return false;
    }
    const quint16 first = OvBytes::getLe16(*moduleBytes, kDynamicIosModuleFirstIo);
    if (first == kDynamicIosNoIo)
        return true;   // an interface without outputs, as the writer names it
    const QByteArray *record = m_tables.getItemInOif(OvTableInputs, first);
    if (!record) {
        qDebug() << "Dali input not found";
        return false;
    }
    const quint16 owner = OvBytes::getLe16(*moduleBytes, TModule::kIndexOffset);
    if (OvBytes::getLe16(*record, kDynamicIosIoOwner) != owner) {
        qDebug() << "No slave/IO associated to this OWOSKEFA01 module";
        return false;
    }
    bool overflow = false;
    const QList<int> chain = daliIoChain(first, owner, module->getOutputCount(), &overflow);
    for (int index : chain) {
        const QByteArray bytes = *m_tables.getItemInOif(OvTableInputs, quint16(index));
        auto *io = QBaseIo::make<QDaliIo>(module, quint8(module->getIoCount()));
        TIn tin;
        tin.setBytes(bytes);
        io->fillParamFromStruct(&tin, m_tables.getCodec());
        io->setOv2Offset(quint16(index));
        if (!module->addDaliIo(io)) {
            QBaseIo::discard(io);
            return false;
        }
        if (!readCreatedIoParam(io, bytes))
            return false;
    }
    if (overflow) {
        qDebug() << "Loop reading Dali Io > 64";
        return false;
    }
    return true;
}
