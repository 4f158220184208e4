// Scene groups, their IO lists, their scenes and the scenes' acts, in both
// directions.
#include "filereader/myoiffilereader.h"

#include <QSet>
#include <QtDebug>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarsysobj.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mytextitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ovbytes.h"

namespace {
// Byte positions inside the raw table records. Where the writer and the reader share a constant,
// changing it moves the field for both, and files saved earlier would then be read at the wrong
// place. A two-byte field takes the named byte and the one after it, low byte first: the first act
// of a scene sits in bytes 20 and 21.
constexpr int kGroupListTable = 1;
constexpr int kGroupFirst = 2;
constexpr int kSceneGroupTable = 1;
constexpr int kSceneGroup = 2;
constexpr int kSceneRoom = 4;
constexpr int kSceneActTable = 18;
constexpr int kSceneFirstAct = 20;
// Layout of an act as written below: byte 0 is set to 1, byte 1 holds the action, the parameters
// start at 2 and the extra parameters at 6, two words fill bytes 10 to 13, and bytes 14 and 15
// hold the index of the next act. Some actions reuse parameter bytes for a reference to another
// table.
constexpr int kActSize = 20;
constexpr int kActNext = 14;
constexpr int kActByte9 = 9;
constexpr int kActByte16 = 16;
constexpr quint8 kStationAction1 = 36;
constexpr quint8 kStationAction2 = 37;

// Decides for both directions whether bytes 2 to 4 of an act refer to a station instead of holding
// plain parameters. Writer and reader have to agree on this, so a further station action belongs
// here and not at one of the callers.
bool isStationAction(quint8 action)
{
    return action == kStationAction1 || action == kStationAction2;
}
} // namespace

// --- write ----------------------------------------------------------------

int MyOifFileReader::createSceneActs(const QAmbScene *scene)
{
    // Stores one act per IO position and chains the acts by index, returning the head of the
    // chain, or 0 when nothing was stored. With acts stored at 5, 6 and 7 the result is 5, act 5
    // points to 6, act 6 to 7, and act 7 keeps the 0 that ends the chain for readSceneActs.
    int first = 0;
    int previous = 0;
    MyGlobalData *global = m_installation->getGlobalData();
    for (int i = 0; i < scene->getNumberOfIo(); ++i) {
        const MySceneItemData *item = scene->getSceneItemData(i);
        // Acts are matched to the group's IOs by position: an item is never
        // left out, or every later act would fall on the wrong IO.
        QByteArray act(kActSize, '\0');
        act[0] = 1;
        if (item) {
            act[1] = char(item->getAction());
            for (int p = 0; p < MySceneItemData::kParamCount; ++p)
                act[2 + p] = char(item->getParam(p));
            for (int p = 0; p < MySceneItemData::kExtraParamCount; ++p)
                act[6 + p] = char(item->getExtraParam(p));
            act[kActByte9] = char(item->getByte1());
            act[kActByte16] = char(item->getByte2());
            OvBytes::putLe16(act, 10, item->getWord1());
            OvBytes::putLe16(act, 12, item->getWord2());
            if (isStationAction(item->getAction())) {
                // The file names a station by its record number, not by its id in this session.
                // The reference replaces the parameters copied above: the table goes in byte 2 and
                // the number in bytes 3 and 4, so station 300 is stored as 0x2C, 0x01.
                const int station =
                    global ? global->getOv2OffsetFromId(MyGlobalData::TableStation, item->getStationId()) : -1;
                if (station < 0) {
                    qDebug() << "Station not found";
                } else {
                    act[2] = char(OvTableStation);
                    OvBytes::putLe16(act, 3, quint16(station));
                }
            } else if (item->getAction() == MySceneItemData::kActionDmx) {
                // DMX values do not fit in the act, so they get a record of their own: the channel
                // mask in byte 2 and up to eight values in bytes 4 to 11. Fewer values leave zeros
                // behind them, and the reader takes all eight bytes, so three values come back
                // followed by five zeros.
                QByteArray dmx(20, '\0');
                dmx[0] = 1;
                dmx[2] = char(item->getDmxChannelMask());
                const QByteArray values = item->getExtraData().left(8);
                for (int v = 0; v < values.size(); ++v)
                    dmx[4 + v] = values.at(v);
                const int index = m_tables.AddInTable(OvTableParamLinkDmx, dmx);
                act[6] = char(OvTableParamLinkDmx);
                // A negative index from a refused record becomes 0 here; cast directly, -1 would
                // turn into record number 65535.
                OvBytes::putLe16(act, 7, quint16(qMax(index, 0)));
            } else if (item->getAction() == MySceneItemData::kActionText) {
                // The reader refuses a text act that names no text: one
                // without a text is written with the empty text.
                const auto text = item->getTextItem();
                if (!text)
                    qWarning() << "Text is empty: the act of" << scene->getName() << "keeps an empty text";
                // Same form as a station reference, table in byte 2 and record number in bytes 3
                // and 4. These lines must come after the parameter copy, which would otherwise
                // overwrite them.
                act[2] = char(OvTableTextes);
                OvBytes::putLe16(act, 3, quint16(m_tables.findOrAddText(text ? text->getText() : QString())));
            }
        } else {
            qDebug() << "Error Ambiance act not found ";
        }
        const int index = m_tables.AddInTable(OvTableAmbianceAct, act);
        if (index < 0)
            continue;
        // An act's successor is known only once it has been stored, so each new act is written
        // into the link of the one before it. While previous is still 0 there is nothing to link,
        // and the new act becomes the head.
        if (previous > 0)
            OvBytes::putLe16(*m_tables.getItemInOif(OvTableAmbianceAct, quint16(previous)), kActNext, quint16(index));
        else
            first = index;
        previous = index;
    }
    return first;
}

// Fills the group, member list, scene and act tables from the installation. The IOs and variables
// must already have their record numbers, because the member lists copy them. A group the table
// refuses is skipped together with its scenes, which would have no group number to name.
bool MyOifFileReader::createAmbianceAndAmbianceList(const QTextCodec *codec)
{
    for (QAmbGroupObj *group : m_installation->getAmbGroupList()) {
        QByteArray record = qOV2_TableManager::createFromObject(group, codec);
        // Each member is a pair of table and record number, since the IOs of one group may live in
        // different tables. The order of the tests counts: the GSM check is reached only by IOs
        // that are neither kind of variable, and the rest go to the inputs table.
        QList<QPair<quint8, int>> members;
        for (QBaseIo *io : group->getIoList()) {
            if (!io)
                continue;
            if (io->getTypeIo() == QBaseIoDefs::TypeVarSys)
                members.append(qMakePair(quint8(OvTableVarSys), static_cast<QVarSysObj *>(io)->ov2_getOffset()));
            else if (io->getTypeIo() == QBaseIoDefs::TypeVariable)
                members.append(qMakePair(quint8(OvTableVariable), io->getOv2Offset()));
            else if (io->isGsmIo())
                members.append(qMakePair(quint8(OvTableGsmIo), io->getOv2Offset()));
            else
                members.append(qMakePair(quint8(OvTableInputs), io->getOv2Offset()));
        }
        // The list is made before the group record is stored, because the record has to carry the
        // reference to its list when it enters the table.
        appendList(OvTableAmbianceList, members, &record, kGroupListTable, kGroupFirst);
        const int groupIndex = m_tables.AddInTable(OvTableAmbianceGroup, record);
        if (groupIndex < 0)
            continue;
        group->setOv2Offset(groupIndex);
        for (QAmbScene *scene : group->getSceneList()) {
            QByteArray sceneRecord = qOV2_TableManager::createFromObject(scene, codec);
            OvBytes::putU8(sceneRecord, kSceneGroupTable, OvTableAmbianceGroup);
            OvBytes::putLe16(sceneRecord, kSceneGroup, quint16(groupIndex));
            OvBytes::putLe16(sceneRecord, kSceneRoom, recordOfRoom(scene->getRoom()));
            // The acts come before their scene for the same reason: the scene record holds the
            // number of its first act.
            const int first = createSceneActs(scene);
            OvBytes::putU8(sceneRecord, kSceneActTable, OvTableAmbianceAct);
            OvBytes::putLe16(sceneRecord, kSceneFirstAct, quint16(first));
            const int index = m_tables.AddInTable(OvTableAmbiance, sceneRecord);
            if (index >= 0)
                scene->setOv2Offset(index);
        }
    }
    return true;
}

// --- read -----------------------------------------------------------------

bool MyOifFileReader::readSceneActs(QAmbScene *scene, QAmbGroupObj *group, quint16 first)
{
    // Follows the act chain from its first index and fills the scene's items by position, act n
    // going to item n. A missing record ends the chain but still counts as success; only a text
    // act without a usable text returns false, which makes CreateAmbianceObjects fail too.
    MyGlobalData *global = m_installation->getGlobalData();
    QSet<quint16> seen;
    bool warned = false;
    int n = 0;
    for (quint16 index = first; index != 0 && !seen.contains(index); ++n) {
        const QByteArray *raw = m_tables.getItemInOif(OvTableAmbianceAct, index);
        if (!raw) {
            qWarning() << "ERROR : invalid structAct at offset" << index;
            break;
        }
        // Remembering the visited indexes ends a chain that loops: with 5 linked to 6 and 6 back
        // to 5, both are read once and the loop stops.
        seen.insert(index);
        const QByteArray act = *raw;
        const quint16 next = OvBytes::getLe16(act, kActNext);
        MySceneItemData *item = scene->getSceneItemData(n);
        if (!item) {
            // The chain holds more acts than the scene has items. The user's warning list gets one
            // entry per scene, while each surplus act is logged and counted as dropped, and the
            // walk goes on to the next.
            if (!warned) {
                warned = true;
                m_installation->getMigrationWarningList().addWarning(
                    3,
                    tr("Warning atmosphere") + QStringLiteral(": \" ") + group->getName() + QStringLiteral("\" ") +
                        tr("Errors with data! Please verify this atmosphere."),
                    QByteArray("Actindex error at offset: ") + QByteArray::number(index));
            }
            qDebug() << "ERROR at offset of actIndex :" << index;
            ++m_dropped[DroppedSceneAct];
            index = next;
            continue;
        }
        SAmbianceAct record;
        record.setBytes(act);
        item->ov2_setDataValue(&record);
        // the two bytes the writer puts beside the act's values
        item->setByte1(OvBytes::getU8(act, kActByte9));
        item->setByte2(OvBytes::getU8(act, kActByte16));
        const quint8 action = OvBytes::getU8(act, 1);
        if (action == MySceneItemData::kActionText) {
            if (OvBytes::getU8(act, 2) != OvTableTextes) {
                qWarning() << "Ambiance Act param[0] != TEXTLIST" << OvBytes::getU8(act, 2);
                return false;
            }
            const QByteArray *text = m_tables.getItemInOif(OvTableTextes, OvBytes::getLe16(act, 3));
            if (!text || !global) {
                qDebug() << "text not found";
                return false;
            }
            const QOv2TableRecord textRecord(*text);
            // The text begins after byte 0: for a record of 41 bytes the call passes 1 and 40.
            const auto item2 = global->getOrAddItemText(textRecord.getText(1, text->size() - 1, m_tables.getCodec()));
            item->setTextItem(item2);
            // The same text item is given to the act and to the text output at position n of the
            // group, so this relies on the group's IOs being in the order of the acts.
            if (auto *out = dynamic_cast<QTextOutputIo *>(group->getIo(n)))
                out->addTextItem(item2);
            else
                qWarning() << "QTextOutputIo not found in ambiance";
        } else if (isStationAction(action)) {
            // Unlike a bad text reference, a bad station reference does not stop the reading: a
            // wrong table leaves the station unset, and an unknown record number stores -1.
            if (OvBytes::getU8(act, 2) != OvTableStation) {
                qDebug() << "Error: bad table found (STATION expected) in ambiance " << scene->getName();
            } else {
                const int id = global ? global->getIdFromOv2Offset(MyGlobalData::TableStation, OvBytes::getLe16(act, 3))
                                      : -1;
                if (id < 0)
                    qDebug() << "Station not found";
                item->setStationId(id);
            }
        } else if (action == MySceneItemData::kActionDmx && OvBytes::getU8(act, 6) == OvTableParamLinkDmx) {
            if (const QByteArray *dmx = m_tables.getItemInOif(OvTableParamLinkDmx, OvBytes::getLe16(act, 7))) {
                item->setDmxChannelMask(OvBytes::getU8(*dmx, 2));
                item->setExtraData(dmx->mid(4, 8));
            } else {
                qDebug() << "param link dmx not found";
            }
        }
        index = next;
    }
    return true;
}

// Rebuilds groups, members, scenes and acts from the tables. IOs, stations and rooms are looked up
// by record number on the way, so they have to be loaded first. Returns false as soon as the acts
// of one scene cannot be read; what was built until then stays in the installation.
bool MyOifFileReader::CreateAmbianceObjects()
{
    // The scenes of each group, in table order, found once for all groups.
    QHash<quint16, QList<int>> scenesOfGroup;
    const int scenes = m_tables.GetTableCount(OvTableAmbiance);
    for (int s = 0; s < scenes; ++s) {
        const QByteArray *raw = m_tables.getItemInOif(OvTableAmbiance, quint16(s));
        // A zero first byte marks a record to skip. The others are sorted by the group they name:
        // if scenes 1, 2 and 3 name groups 4, 5 and 4, group 4 gets scenes 1 and 3. A scene naming
        // a group that is not created below is not created either.
        if (raw && OvBytes::getU8(*raw, 0) != 0)
            scenesOfGroup[OvBytes::getLe16(*raw, kSceneGroup)].append(s);
    }
    const int groups = m_tables.GetTableCount(OvTableAmbianceGroup);
    const int listBound = m_tables.GetTableCount(OvTableAmbianceList);
    for (int g = 0; g < groups; ++g) {
        const QByteArray *raw = m_tables.getItemInOif(OvTableAmbianceGroup, quint16(g));
        if (!raw || OvBytes::getU8(*raw, 0) == 0)
            continue;
        SAmbianceGroup record;
        record.setBytes(*raw);
        auto *group = new QAmbGroupObj(&record, m_tables.getCodec());
        m_installation->appendAmbGroup(group);
        group->setOv2Offset(g);
        // The members go in before any scene is made, because readSceneActs finds the IO of an act
        // by its position in the group.
        for (const auto &member : readList(OvTableAmbianceList, OvBytes::getLe16(*raw, kGroupFirst), listBound)) {
            // a system variable keeps its place, so the acts stay on their IOs
            if (QBaseIo *io = listMember(member.first, member.second))
                group->addIo(io);
            else
                ++m_dropped[DroppedGroupMember];
        }
        for (int s : scenesOfGroup.value(quint16(g))) {
            // No null check is needed: the first pass listed only scenes whose record was found,
            // and the scene table is not changed in between.
            const QByteArray sceneRaw = *m_tables.getItemInOif(OvTableAmbiance, quint16(s));
            SAmbiance sceneRecord;
            sceneRecord.setBytes(sceneRaw);
            auto *scene = new QAmbScene(&sceneRecord, group, m_tables.getCodec());
            scene->setOv2Offset(s);
            group->addScene(scene);
            scene->setRoom(roomOfRecord(OvBytes::getLe16(sceneRaw, kSceneRoom)));
            if (!readSceneActs(scene, group, OvBytes::getLe16(sceneRaw, kSceneFirstAct)))
                return false;
        }
    }
    return true;
}
