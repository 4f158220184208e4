// Records built from model objects for a save. Each builder returns a new
// record of its table's size (a null array for a null object); the caller
// adds it to its table and fills the references that tie records together.
#include "filereader/qov2_tablemanager.h"
#include "filereader/ovtable.h"

#include <QTextCodec>
#include <QtDebug>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/tin.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/tlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mytextitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"


QByteArray qOV2_TableManager::createFromObject(const QBaseModule *module, const QTextCodec *codec)
{
    if (!module)
        return QByteArray();
    TModule r;
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, TModule::kFlagsOffset, module->getFlagsByte() & 0xC0);
    OvBytes::putLe16(b, TModule::kIndexOffset, module->getOv2Offset());
    OvBytes::putLe32(b, TModule::kSerialOffset, module->getSerial());
    OvBytes::putLe16(b, TModule::kTypeOffset, quint16(module->getModuleType()));
    OvBytes::putLe16(b, TModule::kVersionOffset, TModule::versionNumberOf(module->getVersion()));
    OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableModules), module->getName(), codec);
    return b;
}

QByteArray qOV2_TableManager::createFromObject(const QBaseIo *io, const QTextCodec *codec)
{
    if (!io)
        return QByteArray();
    TIn r;
    io->fillOv2Table(&r, codec);
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    QBaseModule *module = io->getParentModule();
    if (module && module->isDynamicIo(const_cast<QBaseIo *>(io)))
        OvBytes::putU8(b, 29, OvBytes::getU8(b, 29) | 0x01);
    OvBytes::putU8(b, 34, quint8(io->getTypeIo()));
    return b;
}

QByteArray qOV2_TableManager::createFromObject(const QMemoObj *memo, const QTextCodec *codec)
{
    if (!memo)
        return QByteArray();
    SMemo r;
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, SMemo::kFlags, memo->getOv2Flags() & 0x84);
    OvBytes::putU8(b, SMemo::kKind, quint8(memo->getMemoType()));
    // the master reads the hardware-group choice and direct dimming here
    const QMemoObj::MemoOptions written = QMemoObj::AvoidAsHwGroup | QMemoObj::PriorAsHwGroup | QMemoObj::DirectDim;
    OvBytes::putU8(b, SMemo::kOptions, quint8(int(memo->getOptionFlags() & written)));
    OvBytes::putLe16(b, SMemo::kImage0, memo->getImage(0));
    OvBytes::putLe16(b, SMemo::kImage1, memo->getImage(1));
    OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableMemo), memo->getName(), codec);
    return b;
}

QByteArray qOV2_TableManager::createFromObject(const QVarObj *variable, const QTextCodec *codec)
{
    if (!variable)
        return QByteArray();
    SVar r;
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, SVar::kType, quint8(variable->getTypeofVariable()));
    OvBytes::putU8(b, SVar::kDefault, variable->getDefaultValue());
    OvBytes::putU8(b, SVar::kFlags, variable->getLegacyFlags());
    for (int i = 0; i < 4; ++i)
        OvBytes::putLe16(b, SVar::kImages + 2 * i, variable->getImage(i));
    OvBytes::putU8(b, SVar::kMasterOnly, variable->isMasterOnly() ? 1 : 0);
    if (int(variable->getTypeofVariable()) == 1) {
        OvBytes::putU8(b, SVar::kLimit, variable->getMaxi());
        OvBytes::putU8(b, SVar::kLoop, variable->isLoop() ? 1 : 0);
    }
    OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableVariable), variable->getName(), codec);
    return b;
}

QByteArray qOV2_TableManager::createFromObject(const QAmbGroupObj *group, const QTextCodec *codec)
{
    if (!group)
        return QByteArray();
    SAmbianceGroup r;
    OvBytes::putU8(r.bytes(), 0, 1);
    OvBytes::putU8(r.bytes(), SAmbianceGroup::kFlags, group->getFlags());
    OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableAmbianceGroup), group->getName(), codec);
    return r.bytes();
}

QByteArray qOV2_TableManager::createFromObject(const QAmbScene *scene, const QTextCodec *codec)
{
    if (!scene)
        return QByteArray();
    SAmbiance r;
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, SAmbiance::kFlags, scene->getFlags());
    for (int i = 0; i < 4; ++i)
        OvBytes::putLe16(b, SAmbiance::kImages + 2 * i, scene->getImage(i));
    OvTextFields::putText(r.bytes(), OvTextFields::ofTable(OvTableAmbiance), scene->getName(), codec);
    return b;
}

QByteArray qOV2_TableManager::createFromObject(const QBaseLink *link, const QTextCodec *codec)
{
    if (!link)
        return QByteArray();
    TLink r;
    // the fields through the record's bytes at once: a save writes one
    // record for every link
    QByteArray &b = r.bytes();
    OvBytes::putU8(b, TLink::InUse, 1);
    OvBytes::putU8(b, TLink::Key, link->getTouche());
    OvBytes::putU8(b, TLink::InputEvent, quint8(link->getInputEvent()));
    OvBytes::putU8(b, TLink::Command, quint8(link->getAction()));
    OvBytes::putU8(b, TLink::ExtraByte, link->getExtraByte());
    OvBytes::putU8(b, TLink::Value, link->getValue());
    OvBytes::putLe16(b, TLink::Time, link->getTime());
    OvBytes::putLe16(b, TLink::TempoTime, link->getTimeTempo());
    OvBytes::putU8(b, TLink::TempoFlags, link->getFlags());
    OvBytes::putU8(b, TLink::DelayMode, quint8(link->getModeDelay()));
    OvBytes::putLe16(b, TLink::Delay, link->getDelay());
    if (const MyParamLinkAccessCtrl *card = link->getAccessCtrlParam()) {
        SData127 param;
        const int index = AddInTable(OvTableParam127, param.bytes());
        r.setU8(TLink::InputExtraKind, OvTableParam127);
        r.setLe16(TLink::InputData, quint16(index));
        if (!card->fillOv2Table(&param, codec))
            qDebug() << "[ERROR] param link TypeParamLinkAccessCard unable to create data128";
        else if (QByteArray *stored = getItemInOif(OvTableParam127, quint16(index)))
            *stored = param.bytes();
    } else {
        link->ov2_fillInputTable(r);
    }
    return r.bytes();
}

int qOV2_TableManager::appendMembers(const QList<QBaseIo *> &ios, bool failOnNull)
{
    int first = 0;
    int previous = -1;
    for (QBaseIo *io : ios) {
        if (!io) {
            if (failOnNull) {
                qDebug() << "QBaseIo not found in Ambiance scene";
                return -1;
            }
            continue;
        }
        QByteArray member(8, '\0');
        member[0] = 1;
        const int type = int(io->getTypeIo());
        member[1] = char(type == 16 ? OvTableVariable : type == 17 ? OvTableVarSys : OvTableInputs);
        OvBytes::putLe16(member, 2, quint16(io->getOv2Offset()));
        const int index = AddInTable(OvTableAmbianceList, member);
        if (previous >= 0)
            OvBytes::putLe16(*getItemInOif(OvTableAmbianceList, quint16(previous)), 4, quint16(index));
        else
            first = index;
        previous = index;
    }
    return first;
}

int qOV2_TableManager::createAmbListFromObject(const QAmbScene *scene)
{
    if (!scene)
        return -1;
    QList<QBaseIo *> ios;
    for (int i = 0; i < scene->getNumberOfIo(); ++i)
        ios.append(scene->getIo(i));
    return appendMembers(ios, true);
}

int qOV2_TableManager::createAmbListFromObject(const QAmbGroupObj *group)
{
    if (!group)
        return -1;
    QList<QBaseIo *> ios;
    for (int i = 0; i < group->getNumberOfIo(); ++i)
        ios.append(group->getIo(i));
    return appendMembers(ios, false);
}

int qOV2_TableManager::createActListFromObject(const QAmbScene *scene, MyOifManager *installation)
{
    if (!scene)
        return -1;
    int first = 0;
    int previous = -1;
    for (int i = 0; i < scene->getNumberOfIo(); ++i) {
        const MySceneItemData *item = scene->getSceneItemData(i);
        if (!item) {
            qDebug() << "Error Ambiance act not found ";
            continue;
        }
        QByteArray act(20, '\0');
        act[0] = 1;
        act[1] = char(item->getAction());
        for (int p = 0; p < 4; ++p)
            act[2 + p] = char(item->getParam(p));
        for (int p = 0; p < 3; ++p)
            act[6 + p] = char(item->getExtraParam(p));
        act[9] = char(item->getByte1());
        act[16] = char(item->getByte2());
        OvBytes::putLe16(act, 10, item->getWord1());
        OvBytes::putLe16(act, 12, item->getWord2());
        if (item->getAction() == 37) {
            const int station = installation && installation->getGlobalData()
                                    ? installation->getGlobalData()->getOv2OffsetFromId(
                                          MyGlobalData::TableStation, item->getStationId())
                                    : -1;
            if (station < 0) {
                qDebug() << "Station not found";
                continue;
            }
            act[2] = char(OvTableStation);
            OvBytes::putLe16(act, 3, quint16(station));
        } else if (item->getAction() == 71) {
            QByteArray dmx(20, '\0');
            dmx[0] = 1;
            dmx[2] = char(item->getDmxChannelMask());
            const QByteArray values = item->getExtraData();
            for (int v = 0; v < values.size(); ++v) {
                if (v >= 8) {
                    qDebug() << "Dmx data value out of range";
                    break;
                }
                dmx[4 + v] = values.at(v);
            }
            const int index = AddInTable(OvTableParamLinkDmx, dmx);
            act[6] = char(OvTableParamLinkDmx);
            OvBytes::putLe16(act, 7, quint16(index));
        } else if (item->getAction() == 18) {
            // a text act names a text, the empty one when it has none
            const auto text = item->getTextItem();
            if (!text)
                qWarning() << "Text is empty";
            act[2] = char(OvTableTextes);
            OvBytes::putLe16(act, 3, quint16(findOrAddText(text ? text->getText() : QString())));
        }
        const int index = AddInTable(OvTableAmbianceAct, act);
        if (previous >= 0)
            OvBytes::putLe16(*getItemInOif(OvTableAmbianceAct, quint16(previous)), 14, quint16(index));
        else
            first = index;
        previous = index;
    }
    return first;
}
