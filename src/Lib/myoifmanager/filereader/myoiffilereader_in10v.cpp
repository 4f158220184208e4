// The 0-10 V input module's IO record in both directions: one record whose
// meaning follows the use of the input, its "Parametre 32" record and, for
// the temperature use, the sensor's "Parametre 127" record.
#include "filereader/myoiffilereader.h"

#include "myoifmanager.h"

#include <QtDebug>

#include "IoObj/qin10vio.h"
#include "IoObj/qtempio.h"
#include "IoObj/tin.h"
#include "ModuleObj/qin10vmodule.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparamsensor.h"
#include "globalclass/myroomobject.h"
#include "ovbytes.h"

namespace {
// Marks the end of the module's IO chain; this module has a single IO record, so its next field
// gets this value.
constexpr quint16 kIn10vNoIo = 0xFFFF;
constexpr int kIn10vModuleFirstIo = 12;
constexpr int kIn10vIoRoom = 6;
constexpr int kIn10vIoParamTable = 8;
constexpr int kIn10vIoParam = 9;
constexpr int kIoLegacyType = 11;
constexpr int kIn10vIoNext = 32;
// Tables of the two parameter records. The IO record points to the analog one, and that one points
// to the sensor's.
constexpr quint8 kAnalogTable = 21;
constexpr quint8 kSensorTable = 28;
// Fields of the analog parameter record, not of the IO record: the sensor's table number and its
// record index.
constexpr int kSensorTableByte = 6;
constexpr int kSensorRecord = 8;
// Value of the IO record's type byte that tells the temperature use from the plain one, which is
// written as 1.
constexpr quint8 kTemperatureUse = 6;
} // namespace

// Checks the module and its IOs before anything is added, so an early return leaves the tables as
// they were. The records are then added from the innermost outwards, as each one stores the index
// of the next.
void MyOifFileReader::createIn10VIoRecords(QBaseModule *module, QByteArray &moduleRecord, const QTextCodec *codec)
{
    auto *in10V = dynamic_cast<QIn10VModule *>(module);
    if (!in10V) {
        qDebug() << "Error module in10V not found";
        return;
    }
    QIn10VIo *analog = in10V->getIn10VIo();
    if (!analog) {
        qDebug() << "Error Io in10V not found";
        return;
    }
    const bool temperature = in10V->getConfigurationType() == In10VTypes::TypeIn10VSensor;
    QTempIo *sensor = temperature ? in10V->getTempIo() : nullptr;
    if (temperature && !sensor) {
        qDebug() << "Error QtempIo in10V not found";
        return;
    }
    // The index is taken before the record exists, because the IOs need it while their record is
    // built. No other input record may be added between here and the AddInTable call at the end.
    const quint16 index = quint16(m_tables.GetTableCount(OvTableInputs));
    analog->setOv2Offset(index);
    // One record serves both objects: for the temperature use the sensor supplies its content, and
    // both IOs carry the same index.
    QBaseIo *writer = sensor ? static_cast<QBaseIo *>(sensor) : analog;
    if (sensor)
        sensor->setOv2Offset(index);
    QByteArray record = qOV2_TableManager::createFromObject(writer, codec);
    OvBytes::putLe16(record, kIn10vIoRoom, recordOfRoom(writer->getRoom()));
    OvBytes::putLe16(record, kIn10vIoNext, kIn10vNoIo);

    SParamAnalogInput param;
    in10V->fillOv2Table(&param, codec);
    QByteArray paramBytes = param.bytes();
    if (sensor) {
        OvBytes::putU8(record, kIoLegacyType, kTemperatureUse);
        // The sensor fills this record through the address passed as an integer, so the object
        // behind it has to be a QOv2TableRecord.
        QOv2TableRecord sensorParam(QByteArray(SData127::kSize, '\0'));
        sensor->ov2_getParamTable(char(kSensorTable), qintptr(&sensorParam), codec);
        const int at = m_tables.AddInTable(kSensorTable, sensorParam.bytes());
        // If the sensor's record was not stored, its table byte is not set here, and
        // CreateIn10VObject does not look for one.
        if (at >= 0) {
            OvBytes::putU8(paramBytes, kSensorTableByte, kSensorTable);
            OvBytes::putLe16(paramBytes, kSensorRecord, quint16(at));
            // the profiles and slave sensors are written into this record
            // once the profiles have their records
            sensor->setParamOv2Offset(at);
        }
    } else {
        OvBytes::putU8(record, kIoLegacyType, 1);
        const quint16 image = OvBytes::getLe16(record, TIn::kImages);
        // For the plain use, images 165 and 5 are replaced by the pair 163 and 135; other images
        // are kept.
        if (image == 165 || image == 5) {
            OvBytes::putLe16(record, TIn::kImages, 163);
            OvBytes::putLe16(record, TIn::kImages + 2, 135);
        }
    }
    // Comes after the sensor's part because paramBytes must already hold the sensor's index. If
    // the add fails, table and index are both written as 0.
    const int paramIndex = m_tables.AddInTable(kAnalogTable, paramBytes);
    OvBytes::putU8(record, kIn10vIoParamTable, paramIndex >= 0 ? kAnalogTable : 0);
    OvBytes::putLe16(record, kIn10vIoParam, paramIndex >= 0 ? quint16(paramIndex) : 0);
    // The module's record is pointed at the IO only once that IO is really in the table.
    if (m_tables.AddInTable(OvTableInputs, record) >= 0)
        OvBytes::putLe16(moduleRecord, kIn10vModuleFirstIo, index);
}

// Follows the same path back: module record, IO record, analog parameters, then the sensor's
// parameters if they are named. A false return can leave the analog IO already filled.
bool MyOifFileReader::CreateIn10VObject(int moduleRecord)
{
    const QByteArray *moduleBytes = m_tables.getItemInOif(OvTableModules, quint16(moduleRecord));
    if (!moduleBytes)
        return false;
    auto *module = dynamic_cast<QIn10VModule *>(
        m_installation->getModuleBySerial(OvBytes::getLe32(*moduleBytes, TModule::kSerialOffset)));
    if (!module)
        return false;
    const quint16 index = OvBytes::getLe16(*moduleBytes, kIn10vModuleFirstIo);
    const QByteArray *found = m_tables.getItemInOif(OvTableInputs, index);
    // The analog IO is expected at position 0; another class there makes the cast null and ends
    // the reading.
    QIn10VIo *analog = dynamic_cast<QIn10VIo *>(module->getIo(0));
    if (!found || !analog) {
        qDebug() << "In10V input not found";
        return false;
    }
    const QByteArray record = *found;
    TIn tin;
    tin.setBytes(record);
    analog->fillParamFromStruct(&tin, m_tables.getCodec());
    analog->setOv2Offset(index);
    const quint8 tableNumber = OvBytes::getU8(record, kIn10vIoParamTable);
    OvTable table;
    // The table number comes from the file, so it is checked before it serves to fetch a record.
    if (!qOV2_TableManager::validateTableNumber(tableNumber, table)) {
        qWarning() << "Unable to convert Data[0] to Table enum " << tableNumber;
        return false;
    }
    const quint16 paramIndex = OvBytes::getLe16(record, kIn10vIoParam);
    const QByteArray *paramBytes = m_tables.getItemInOif(tableNumber, paramIndex);
    // The size is tested before the bytes are read as a SParamAnalogInput, since a short record
    // would not cover its fields.
    if (!paramBytes || paramBytes->size() < SParamAnalogInput::kSize) {
        qWarning() << "parameters not found " << tableNumber;
        return false;
    }
    const QByteArray paramCopy = *paramBytes;
    SParamAnalogInput param = ov2RecordFrom<SParamAnalogInput>(paramCopy);
    module->fillParamFromStruct(&param, m_tables.getCodec());
    // The use is derived from the type byte alone: 6 selects the temperature use and every other
    // value the plain one.
    const bool temperature = OvBytes::getU8(record, kIoLegacyType) == kTemperatureUse;
    module->setConfigurationType(temperature ? In10VTypes::TypeIn10VSensor : In10VTypes::TypeIn10VIo);
    analog->setParamOv2Offset(paramIndex);
    MyRoomObject *room = nullptr;
    if (const quint16 roomRecord = OvBytes::getLe16(record, kIn10vIoRoom))
        room = roomOfRecord(roomRecord);
    if (room)
        analog->setRoom(room);
    // No sensor table named means that the reading is complete, which is a success and not an
    // error.
    if (OvBytes::getU8(paramCopy, kSensorTableByte) != kSensorTable)
        return true;
    const quint16 sensorIndex = OvBytes::getLe16(paramCopy, kSensorRecord);
    const QByteArray *sensorBytes = m_tables.getItemInOif(kSensorTable, sensorIndex);
    if (!sensorBytes) {
        qWarning() << "temperature parameters not found " << sensorIndex;
        return false;
    }
    QTempIo *sensor = module->getTempIo();
    if (!sensor)
        return false;
    if (room)
        sensor->setRoom(room);
    // The sensor is filled from the same IO record as the analog IO, just as both shared it when
    // it was written.
    sensor->fillParamFromStruct(&tin, m_tables.getCodec());
    const QOv2TableRecord sensorParam(*sensorBytes);
    sensor->ov2_setParamFromStruct(char(sensor->getParamTableOv2()), qintptr(&sensorParam), m_tables.getCodec());
    // The parameter object keeps the index of the record it was read from; it may be absent, hence
    // the test.
    if (sensor->getParamSensor())
        sensor->getParamSensor()->setOv2Offset(sensorIndex);
    return true;
}
