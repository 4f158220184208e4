// Fields of module and IO records that name records of other tables and so
// are filled once every table is built: the layout words of the older touch
// screens, the IR emitters and station groups of the audio amplifier; and
// their reading.
#include "filereader/myoiffilereader.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/qparamokvo.h"
#include "ParamObj/qparamsound.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {

// the default display's records of the screen tables
constexpr quint16 kExtraDataDefaultScreen = 1;
constexpr quint16 kExtraDataDefaultSensorEntry = 1;
constexpr quint16 kExtraDataDefaultClockEntry = 2;

// amplifier's "Parametre 127" record
constexpr int kSourceKind = 8;        // + output
constexpr int kStationGroupWord = 12; // + 2 * output
constexpr int kEmitterKind = 116;     // + slot
constexpr int kEmitterWord = 120;     // + 2 * slot
constexpr quint8 kTableStation = 33;
constexpr quint8 kTableStationGroup = 35;
constexpr quint8 kExtraDataTableInputs = 2;
constexpr int kEmitterSlots = 4;

} // namespace

bool MyOifFileReader::createModuleExtraData()
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        switch (int(module->getModuleType())) {
        case QBaseModuleDefs::TypeOkvo02:
        case QBaseModuleDefs::TypeOkvo04:
            createScreenExtraParam(module);
            break;
        case 35:
            createOvoruxExtraParam(module);
            break;
        case 38:
        case 41:
            createHovizExtraParam(module);
            break;
        default:
            break;
        }
    }
    return true;
}

// The amplifiers' extra data is read with their IOs and the sensors' with the
// profiles; what is left are the LCD push buttons' tiles and screensaver.
bool MyOifFileReader::addParamExtraData()
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        const int type = int(module->getModuleType());
        if (type == 38 || type == 41)
            addHovizExtraParam(module);
    }
    return true;
}

void MyOifFileReader::createScreenExtraParam(QBaseModule *module)
{
    const QOkvo02Module *screen = dynamic_cast<const QOkvo02Module *>(module);
    if (!screen) {
        // one odd module must not cost the others their layouts
        qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
        m_saveProblems.append(tr("The layout settings of %1 were not saved: it is not a touch screen of its type.")
                                  .arg(module->getName()));
        return;
    }
    int offset = 0;
    QByteArray *record = screen->getParamOv2Offset(offset) && offset > 0
                             ? m_tables.getItemInOif(OvTableParamTkvo, quint16(offset))
                             : nullptr;
    if (!record) {
        qDebug() << "ERROR param not found -> set default layout";
        return;
    }
    OvBytes::putU8(*record, 6, '0');
    OvBytes::putU8(*record, 7, '1');
    OvBytes::putU8(*record, 8, '1');
    const bool useDefault = screen->isUseDefaultLayout();
    OvBytes::putLe16(*record, QParamOkvo::kScreenRecordOffset,
                     quint16(useDefault ? kExtraDataDefaultScreen : screen->getHouseLayout()->getScreenRecordOffset()));
    OvBytes::putLe16(*record, QParamOkvo::kSensorLayoutOffset,
                     quint16(useDefault ? kExtraDataDefaultSensorEntry : screen->getSensorLayoutOv2Offset()));
    OvBytes::putLe16(*record, QParamOkvo::kClockLayoutOffset,
                     quint16(useDefault ? kExtraDataDefaultClockEntry : screen->getClockLayoutOv2Offset()));
}

QByteArray *MyOifFileReader::ovoruxParamRecord(QBaseModule *module, QAmpliModule *&amplifier)
{
    int offset = 0;
    if (!module->getParamOv2Offset(offset) || offset <= 0) {
        qDebug() << " Error ov2 offset of parametre not found ";
        return nullptr;
    }
    QByteArray *record = m_tables.getItemInOif(OvTableParam127, quint16(offset));
    if (!record) {
        qDebug() << " Error in OVORUX01 parameter ";
        return nullptr;
    }
    amplifier = dynamic_cast<QAmpliModule *>(module);
    if (!amplifier) {
        qWarning() << "Unable to convert QBaseModule to QAmpliModule";
        return nullptr;
    }
    return record;
}

bool MyOifFileReader::createOvoruxExtraParam(QBaseModule *module)
{
    QAmpliModule *amplifier = nullptr;
    QByteArray *record = ovoruxParamRecord(module, amplifier);
    if (!record)
        return false;
    for (int slot = 0; slot < kEmitterSlots; ++slot) {
        const QIrEmitIo *emitter = amplifier->getParamSound()->getEmitter(slot);
        OvBytes::putU8(*record, kEmitterKind + slot, emitter ? kExtraDataTableInputs : 0);
        OvBytes::putLe16(*record, kEmitterWord + 2 * slot, emitter ? quint16(emitter->getOv2Offset()) : 0);
    }
    const MyGlobalData *global = m_installation->getGlobalData();
    for (int i = 0; i < module->getIoCount(); ++i) {
        const QSoundIo *sound = dynamic_cast<const QSoundIo *>(module->getIoAt(i));
        if (!sound) {
            qDebug() << "Unable to convert QBaseIo to QSoundIo";
            return false;
        }
        sStationGroup group;
        const bool hasGroup = global->getStationGroupById(group, sound->getStationGroup());
        OvBytes::putU8(*record, kSourceKind + i, hasGroup ? kTableStationGroup : kTableStation);
        OvBytes::putLe16(*record, kStationGroupWord + 2 * i, hasGroup ? quint16(group.ov2Offset) : 0);
    }
    return true;
}

void MyOifFileReader::addOvoruxExtraParam(QBaseModule *module)
{
    QAmpliModule *amplifier = nullptr;
    const QByteArray *record = ovoruxParamRecord(module, amplifier);
    if (!record)
        return;
    for (int slot = 0; slot < kEmitterSlots; ++slot) {
        if (OvBytes::getU8(*record, kEmitterKind + slot) != kExtraDataTableInputs)
            continue;
        QBaseIo *io = m_installation->getIoByOv2Offset(OvBytes::getLe16(*record, kEmitterWord + 2 * slot));
        if (!io) {
            qDebug() << "Ofolkaz not found";
        } else if (io->getTypeIo() != QBaseIoDefs::TypeIrEmitIo) {
            qDebug() << "io is not a iremit io";
        } else if (QIrEmitIo *emitter = dynamic_cast<QIrEmitIo *>(io)) {
            amplifier->getParamSound()->setEmitter(slot, emitter);
        } else {
            qWarning() << "Unable to convert QBaseIo to QIrEmitIo";
        }
    }
    const MyGlobalData *global = m_installation->getGlobalData();
    for (int i = 0; i < module->getIoCount(); ++i) {
        QSoundIo *sound = dynamic_cast<QSoundIo *>(module->getIoAt(i));
        if (!sound) {
            qDebug() << " Error SoundIo not found ";
            return;
        }
        const quint16 offset = OvBytes::getLe16(*record, kStationGroupWord + 2 * i);
        if (offset == 0) {
            sound->setStationGroup(0);
            continue;
        }
        const int id = global->getIdFromOv2Offset(MyGlobalData::TableStationGroup, offset);
        if (id < 0) {
            // an output naming no group of the file plays no group, rather
            // than a group id that no group has
            qDebug() << " Error id of station group not found in globaldata";
            sound->setStationGroup(0);
            continue;
        }
        sound->setStationGroup(quint16(id));
    }
}

