// Read direction: the model readers that build modules, IOs, virtual objects,
// links and layouts from the OV2 tables, called by buildModel.
#include "filereader/myoiffilereader.h"
#include "filereader/myoifionumbers.h"
#include "filereader/myoifroomnumbers.h"
#include "filereader/ovtable.h"

#include "IoObj/qcameraobj.h"
#include "ParamObj/myparamglobal.h"
#include "myoifmanager.h"

#include <QDataStream>
#include <QVariant>
#include <QtDebug>

#include <optional>

#include "IoObj/qvarobj.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "ModuleObj/myhuv04module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/tmodule.h"
#include "IoObj/tin.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "ovbytes.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "filereader/myoifqtdatarecords.h"
#include "globalclass/myroomobject.h"
#include "globalclass/myhouselayout.h"

namespace {
// Module codes of models no longer made: their records are dropped with a
// warning, their IOs with them.
bool isDeprecatedModuleCode(quint16 code)
{
    static const QList<quint16> codes = {12, 17, 19, 21, 26, 27, 33, 45, 49, 51, 54};
    return codes.contains(code);
}

QString recordName(const QByteArray &record)
{
    const OvTextField field = OvTextFields::ofTable(OvTableModules);
    QByteArray name = record.mid(field.offset, field.width);
    const int end = name.indexOf('\0');
    if (end >= 0)
        name.truncate(end);
    return QString::fromLatin1(name);
}
// A door station is built from the first record of its serial that holds
// the settings of a station kind this program drives; none, no module.
QBaseModule *doorStationFromRecord(const QList<QVariant> &records, quint32 serial, const TModule &record,
                                   const QTextCodec *codec)
{
    for (const QVariant &value : records) {
        if (!value.canConvert<MyDoorStationItemForOif>())
            continue;
        const MyDoorStationItemForOif item = value.value<MyDoorStationItemForOif>();
        if (quint32(item.getSerial()) != serial)
            continue;
        if (QSharedPointer<MyDoorBirdItem> doorBird = item.getItem().dynamicCast<MyDoorBirdItem>())
            return QBaseModule::make<MyDoorBirdModule>(&record, doorBird, codec);
    }
    return nullptr;
}

} // namespace

bool MyOifFileReader::CreateModuleItems()
{
    const int count = m_tables.GetTableCount(OvTableModules);
    for (int i = 0; i < count; ++i) {
        if (!CreateModuleItem(i))
            return false;
    }
    return true;
}

bool MyOifFileReader::CreateModuleItem(int recordIndex)
{
    QByteArray *stored = m_tables.getItemInOif(OvTableModules, quint16(recordIndex));
    if (!stored)
        return false;
    if (OvBytes::getU8(*stored, 0) == 0)
        return true;
    const QTextCodec *codec = m_tables.getCodec();
    const quint16 code = OvBytes::getLe16(*stored, TModule::kTypeOffset);
    const quint32 serial = OvBytes::getLe32(*stored, TModule::kSerialOffset);
    const QVersionNumber version(OvBytes::getLe16(*stored, TModule::kVersionOffset));
    TModule record;
    record.setBytes(*stored);

    QBaseModule *module = nullptr;
    if (code == QBaseModuleDefs::TypeOhuv01) {
        // The first master is no longer made: a current one takes its place
        // with the old one's parameters, but not its serial, version or name,
        // which belong to a unit that is no longer on the bus.
        module = QBaseModule::make<MyHuv04Module>(0, QVersionNumber());
        addWarning(5, tr("The application contains a OHUV01. It has been replaced by a OHUV04."), QByteArray());
    } else if (code == QBaseModuleDefs::TypeDoorStation)
        module = doorStationFromRecord(m_tables.getQtData(MyDoorStationItemForOif::typeName()), serial, record, codec);
    else if (code <= 255 && QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
        module = QModuleClassTable::createModuleFromRecord(QBaseModuleDefs::ModuleType(code), &record, codec);
    if (!module) {
        const QString reference = QBaseModuleDefs::getReferenceNameFromSerial(serial, version);
        QString text;
        if (isDeprecatedModuleCode(code)) {
            qWarning() << "Module deprecated " << code;
            text = tr("The deprecated module (%1-%2) has been removed from the application.")
                       .arg(recordName(*stored), reference);
        } else {
            // Also the models whose class this build does not have: their
            // records cannot become modules, so they leave like unsupported ones.
            qWarning() << "Module not handled " << code;
            text = tr("The module is not handled (%1-%2). It has been removed from the application.")
                       .arg(recordName(*stored), reference);
        }
        addWarning(2, text, *stored);
        OvBytes::putU8(*stored, 0, 0);
        if (isDeprecatedModuleCode(code))
            return true;
        // Until the user decides, a placeholder keeps the record's identity,
        // name and flags in the installation.
        module = QModuleClassTable::createModuleFromRecord(QBaseModuleDefs::ModuleType(code), &record, codec);
        if (!module)
            return true;
    }
    if (m_installation->getModuleHash().contains(module->getSerial())) {
        // A repeated section or a copied record: the first module of the
        // serial stays, the twin and its IOs are left out.
        const quint32 taken = module->getSerial();
        QBaseModule::discard(module);
        const QString reference = QBaseModuleDefs::getReferenceNameFromSerial(taken, version);
        addWarning(2,
                   tr("A second module with the serial %1 (%2-%3) has been removed from the application.")
                       .arg(QStringLiteral("%1").arg(taken, 8, 16, QLatin1Char('0')), recordName(*stored), reference),
                   *stored);
        OvBytes::putU8(*stored, 0, 0);
        return true;
    }
    m_installation->addModule(module);

    const quint8 tableNumber = OvBytes::getU8(*stored, 16);
    if (tableNumber == 0) {
        QByteArray inlineBytes = stored->mid(17, 2);
        module->setParamFromStruct(0, qintptr(&inlineBytes), 0, nullptr);
        return true;
    }
    OvTable table;
    if (!qOV2_TableManager::validateTableNumber(tableNumber, table) || qOV2_TableManager::GetStructSize(tableNumber) <= 0) {
        qWarning() << "Unable to convert Param[0] to Table enum " << tableNumber;
        return false;
    }
    const quint16 paramIndex = OvBytes::getLe16(*stored, 17);
    const QByteArray *param = m_tables.getItemInOif(tableNumber, paramIndex);
    bool taken = false;
    if (param) {
        const QOv2TableRecord copy(*param);
        taken = module->setParamFromStruct(char(tableNumber), qintptr(&copy), m_tables.getTableVersion(tableNumber),
                                           codec);
    } else {
        taken = module->setParamFromStruct(char(tableNumber), 0, m_tables.getTableVersion(tableNumber), codec);
    }
    module->setParamOv2Offset(paramIndex);
    if (!taken && module->getParamTypeOv2() == 0) {
        // A module whose parameters lie in its own record, named in a table
        // by another writer, a hand edit or damage. The save writes them
        // inline: the module gets now what the next open reads back from
        // that save (an RGBW dimmer its mode and its outputs), so the file
        // keeps the same module from the first save on.
        quint8 own[2] = {0, 0};
        if (module->fillOv2Table(own, codec)) {
            const QByteArray inlineBytes(reinterpret_cast<const char *>(own), 2);
            module->setParamFromStruct(0, qintptr(&inlineBytes), 0, nullptr);
            addWarning(5,
                       tr("The parameters of the module %1-%2 could not be read: its record names them in table %3, "
                          "which does not hold this module's parameters. It has been given its default parameters; "
                          "please check its settings.")
                           .arg(recordName(*stored), QBaseModuleDefs::getReferenceNameFromSerial(serial, version))
                           .arg(tableNumber),
                       *stored);
            m_modified = true;
        }
    }
    return true;
}

bool MyOifFileReader::createVariableObjects()
{
    const int count = m_tables.GetTableCount(OvTableVariable);
    for (int i = 1; i < count; ++i) {
        const QByteArray *raw = m_tables.getItemInOif(OvTableVariable, quint16(i));
        if (!raw || OvBytes::getU8(*raw, 0) == 0)
            continue;
        SVar record;
        record.setBytes(*raw);
        QVarObj *variable = QBaseIo::make<QVarObj>(&record, m_tables.getCodec());
        variable->setOv2Offset(quint16(i));
        variable->setRoom(roomOfRecord(OvBytes::getLe16(*raw, 18)));
        m_installation->appendVariable(variable);
    }
    return true;
}

// The readers below build nothing yet; each answers success.
bool MyOifFileReader::createModuleRelations() { return true; }
bool MyOifFileReader::createIoImages() { return true; }
bool MyOifFileReader::createTextObjects() { return true; }
bool MyOifFileReader::createIoTextObjects() { return true; }

bool MyOifFileReader::createRegulationLinks() { return true; }


// --- parameters of the QtData section ----------------------------------------

namespace {
constexpr quint8 kRoomSerial = 244;
constexpr quint8 kZoneSerial = 247;
constexpr quint8 kClockSerial = 248;
constexpr quint8 kSceneSerial = 251;
constexpr quint8 kMemoSerial = 252;

bool isPseudoOwner(quint8 type)
{
    // 245 is the door station, a real module; the Modbus codes below 244 too.
    return type >= kRoomSerial && type != 245;
}
} // namespace

void MyOifFileReader::applyParamNg(bool modules, bool ios, bool virtualObjects, const char *context)
{
    const int recordType = qMetaTypeId<MyParamNgForOif>();
    const auto &all = m_tables.getAllQtData();
    // the records most recent first, as the tables hand them over; a record
    // is named after the type of its value, so the type alone picks them
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        const QVariant &value = it->second;
        // read where the tables keep it, not copied for each pass
        if (value.userType() != recordType)
            continue;
        const MyParamNgForOif &record = *static_cast<const MyParamNgForOif *>(value.constData());
        // read once the screens' own layouts stand
        if (record.getIoType() == MyParamNgForOif::kScreenRoom)
            continue;
        const quint32 serial = quint32(record.getSerial());
        const quint8 type = quint8(serial >> 24);
        // a camera of its own, by its record in the camera table
        if (type == quint8(QCameraObj::kSerialKind >> 24)) {
            if (!virtualObjects)
                continue;
            QCameraObj *camera = nullptr;
            for (QCameraObj *c : m_installation->getCameraList())
                if (c && c->getSerial() == serial)
                    camera = c;
            if (camera)
                camera->deSerializeParam(m_paramStream.read(record.getData()));
            else
                qWarning().noquote() << "No camera found with serial" << QString::number(serial, 16);
            continue;
        }
        QBaseModuleDefs::ModuleType moduleType;
        if (!QBaseModuleDefs::validateModuleType(type, moduleType)) {
            qWarning().noquote() << "Item does not have a known ModType" << QString::number(serial, 16);
            continue;
        }
        // The stream is made only for a record this pass reads: each pass
        // walks every record, and most belong to another pass.
        QDataStream *stream = nullptr;
        const auto s = [&]() -> QDataStream & {
            stream = &m_paramStream.read(record.getData());
            return *stream;
        };
        if (isPseudoOwner(type)) {
            if (!virtualObjects)
                continue;
            switch (type) {
            case kRoomSerial:
                if (MyRoomObject *room =
                        MyOifRoomNumbers::inFileOrder(m_installation->getHouseLayout()).value(int(serial & 0xFFFFFF) - 1))
                    room->deSerializeParam(s());
                else
                    qWarning().noquote() << "No room found with serial" << QString::number(serial, 16);
                break;
            case kZoneSerial:
                if (QZoneObj *zone = m_installation->getZoneBySerial(serial))
                    zone->deSerializeParam(s());
                else
                    qWarning().noquote() << "No zone found with serial" << QString::number(serial, 16);
                break;
            case kClockSerial:
                if (QHorlObj *clock = m_installation->getClockBySerial(serial))
                    clock->deSerializeParam(s());
                else
                    qWarning().noquote() << "No clock found with serial" << QString::number(serial, 16);
                break;
            case kSceneSerial:
                if (QAmbScene *scene = m_installation->getAmbSceneBySerial(serial))
                    scene->deSerializeParam(s());
                else
                    qWarning().noquote() << "No scene found with serial" << QString::number(serial, 16);
                break;
            case kMemoSerial:
                if (QMemoObj *memo = m_installation->getMemoBySerial(serial))
                    memo->deSerializeParam(s());
                else
                    qWarning().noquote() << "No memo found with serial" << QString::number(serial, 16);
                break;
            default:
                qWarning().noquote() << "Special ModType not handled" << QString::number(serial, 16);
                break;
            }
            continue;
        }
        QBaseModule *module = m_installation->getModuleBySerial(serial);
        if (!module) {
            qWarning() << "Module not found" << serial;
            continue;
        }
        if (record.getIoType() == 0) {
            if (!modules)
                continue;
            module->deSerializeParam(s());
            if (stream->status() != QDataStream::Ok)
                qWarning().noquote() << context << "Unable to deSerializeParam for MyParamNgForOif of"
                                     << module->getModuleDescription(false, false);
            continue;
        }
        if (!ios)
            continue;
        QBaseIo *io = MyOifIoNumbers::ioOf(*module, quint32(record.getIoType()), record.getIoOffset());
        if (!io) {
            qWarning().noquote() << "IO not found with type" << record.getIoType() << "at offset"
                                 << record.getIoOffset() << "from module" << module->getModuleDescription(true, false);
            continue;
        }
        io->deSerializeParam(s());
        if (stream->status() != QDataStream::Ok)
            qWarning().noquote() << context << "Unable to deSerializeParam for MyParamNgForOif of"
                                 << io->getIoText(false, false, false);
    }
}

bool MyOifFileReader::loadParamNgModule()
{
    applyParamNg(true, false, false, "loadParamNgModule:");
    return true;
}

bool MyOifFileReader::loadParamNgIo()
{
    applyParamNg(false, true, false, "loadParamNgIo:");
    return true;
}

void MyOifFileReader::loadParamNg()
{
    // Modules and virtual objects first, then the IOs, so that a module's own
    // parameters (which may add IOs) are in place before its IOs are read.
    applyParamNg(true, false, true, "loadParamNg:");
    applyParamNg(false, true, false, "loadParamNg:");
}

bool MyOifFileReader::createRoomObjects()
{
    MyHouseLayout &house = m_installation->getHouseLayout();
    const int count = m_tables.GetTableCount(OvTableHouse);
    auto nameOf = [this](const QByteArray &record) {
        QOv2TableRecord r(record);
        const OvTextField field = OvTextFields::ofTable(OvTableHouse);
        return r.getText(field.offset, field.width, m_tables.getCodec());
    };
    auto place = [](MyRoomObject *object, const QByteArray &record, int index) {
        // "no picture" is -1, written as 0xFFFF
        object->setPicId(qint16(OvBytes::getLe16(record, 10)));
        object->setOv2Offset(index);
        object->setFloorNumber(OvBytes::getLe16(record, 4));
        object->setLayoutPlace(qint16(OvBytes::getLe16(record, 8)));
    };
    // floors (and the house record) first: a room may stand before its floor
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableHouse, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0 || OvBytes::getLe16(*record, 6) != 0)
            continue;
        const QString name = nameOf(*record);
        if (OvBytes::getLe16(*record, 4) == 0) {
            if (!name.contains(QLatin1String("(null)")) && !name.simplified().isEmpty())
                m_installation->setHouseName(name);
            continue;
        }
        if (MyRoomObject *floor = house.addnewFloor(name)) {
            place(floor, *record, i);
            house.setOv2_roomOffset(floor->getId(), i);
        }
    }
    for (int i = 0; i < count; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableHouse, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0 || OvBytes::getLe16(*record, 6) == 0)
            continue;
        const int floorId = house.getFloorIdByNumber(OvBytes::getLe16(*record, 4));
        if (floorId <= 0)
            continue;
        const QString name = nameOf(*record);
        MyRoomObject *room = house.addnewRoom(name, floorId);
        if (!room) {
            qDebug() << "Unable to add room" << name;
            continue;
        }
        place(room, *record, i);
        house.setOv2_roomOffset(room->getId(), i);
    }
    takeWholeRoomNamesFromDefaultDisplay();
    return true;
}

bool MyOifFileReader::createOzqIoObject(int moduleRecord)
{
    const QByteArray *record = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!record) {
        qDebug() << " module not found";
        return false;
    }
    QBaseModule *module = m_installation->getModuleBySerial(OvBytes::getLe32(*record, TModule::kSerialOffset));
    if (!module || module->getModuleType() != 23) {
        qDebug() << " module not found or is not a OZQ module";
        return false;
    }
    const quint16 owner = OvBytes::getLe16(*record, TModule::kIndexOffset);
    const int first = OvBytes::getLe16(*record, 12);
    const QByteArray *fanRecord = m_tables.getItemInOif(OvTableInputs, quint16(first));
    if (!fanRecord) {
        qDebug() << " Tin * not found ";
        qDebug() << "io Not found or local adr is different";
        return false;
    }
    auto readIo = [&](QBaseIo *io, const QByteArray &bytes, int index) {
        io->setOv2Offset(quint16(index));
        TIn tin;
        tin.setBytes(bytes);
        io->fillParamFromStruct(&tin, m_tables.getCodec());
        io->setRoom(roomOfRecord(OvBytes::getLe16(bytes, 6)));
    };
    QBaseIo *fan = module->getIoOfKind(QBaseIoDefs::TypeFanIo, 0);
    if (fan && OvBytes::getLe16(*fanRecord, 2) == owner) {
        readIo(fan, *fanRecord, first);
        static const quint16 images[4] = {107, 106, 107, 107};
        for (int state = 0; state < 4; ++state) {
            if (fan->getImage(state) == 0)
                fan->setImage(images[state], state);
        }
    }
    const int outputs = module->getIoCountOfKind(QBaseIoDefs::TypeTorIo);
    for (int i = 0; i < outputs; ++i) {
        const int index = first + 3 + i;
        const QByteArray *out = index <= 0xFFFF ? m_tables.getItemInOif(OvTableInputs, quint16(index)) : nullptr;
        QBaseIo *io = module->getIoOfKind(QBaseIoDefs::TypeTorIo, i);
        if (!out) {
            qDebug() << " Tin * not found ";
            return false;
        }
        if (OvBytes::getLe16(*out, 2) != owner || !io) {
            qDebug() << "io Not found or local adr is different";
            return false;
        }
        readIo(io, *out, index);
    }
    return true;
}
