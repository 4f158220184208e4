// Links and their conditions in both directions: the "Link" records chained
// behind the records of their inputs, and the "Condition" records chained
// behind each link.
#include "filereader/myoiffilereader.h"

#include <QSet>
#include <QtDebug>

#include <algorithm>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mybaselinktemperature.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/mylinkiocloudnotif.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qlinkanalogio.h"
#include "LinkObj/qlinkanalogoutput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "LinkObj/qlinkclockio.h"
#include "LinkObj/qlinkclockoutput.h"
#include "LinkObj/qlinkperiodio.h"
#include "LinkObj/qlinkperiodoutput.h"
#include "LinkObj/qlinkioambiance.h"
#include "LinkObj/qlinkioio.h"
#include "LinkObj/qlinkiomemo.h"
#include "LinkObj/qlinkiotemperaturezone.h"
#include "LinkObj/qlinkiovariable.h"
#include "LinkObj/qlinkiovarsys.h"
#include "LinkObj/qlinkonchange.h"
#include "LinkObj/qlinkstring.h"
#include "LinkObj/qlinkgsm.h"
#include "LinkObj/mylinkgsmtemperaturezone.h"
#include "ModuleObj/qgsmmodule.h"
#include "LinkObj/tlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/myparamlinktext.h"
#include "LinkObj/qparamlinkstation.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "myoifmanager_linkfactory.h"
#include "ovbytes.h"

using OifLinkFactory::LinkClass;

namespace {
// Each pair gives the byte that holds the table of an input's first link and the little-endian
// word that holds its record number. createLinkTable writes these positions and createAllLinkItems
// reads them, so both directions change together. An IO whose first link is record 12 has 3 in
// byte 20 and 12 in the word at byte 22.
constexpr int kLinksIoFirstLinkTable = 20;
constexpr int kLinksIoFirstLink = 22;
constexpr int kVarFirstLinkTable = 29;
constexpr int kVarFirstLink = 30;
constexpr int kClockFirstLinkTable = 13;
constexpr int kClockFirstLink = 14;
constexpr int kPeriodicFirstLinkTable = 5;
constexpr int kPeriodicFirstLink = 6;
// No chain of the file is longer than the table it lives in; a chain that
// comes back to a record already seen ends there.
constexpr quint8 kLinkTable = 3;
// "Parametre 16" record of a camera link: the table and offset of its camera.
constexpr int kCameraTable = 4;
// The word counts records of the table named by kCameraTable: the "Inputs" table when the camera
// is reached through an IO, the camera list otherwise. Neither value means anything without the
// other.
constexpr int kCameraOffset = 6;
// Byte of a set-order record that says which set points a zone link sends.
constexpr int kSetOrderFlags = 4;
// The IR code offset of an IR link without a code: no record has it.
constexpr quint16 kNoIrCode = 0xFFFF;
// Input data of a link that follows an analog function: the function's record.
constexpr quint8 kFunctionInputData = 44;


// On-change links name variables and system variables by their IO side.
template <typename Output>
Output *onChangeTarget(Output *out) { return out; }
// On an exact match a plain function wins over the template, so these two overloads turn a
// variable or system variable into a QBaseIo pointer while other outputs keep their own type. The
// type returned decides which QLinkOnChange constructor is called.
QBaseIo *onChangeTarget(QVarObj *out) { return out; }
QBaseIo *onChangeTarget(QVarSysObj *out) { return out; }

// The classes every output kind but the zone takes.
template <typename Output>
QBaseLink *buildAnyOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, Output *out)
{
    // The link returned is a new object that no input holds yet; whoever called for it attaches it
    // or deletes it. A class that is not listed gives null, which the read code takes as "no link
    // for this pair".
    switch (c) {
    case LinkClass::Gsm: return new QLinkGsm(oif, r, off, in, out);
    case LinkClass::String: return new QLinkString(oif, r, off, in, out);
    case LinkClass::OnChange: return new QLinkOnChange(oif, r, off, in, onChangeTarget(out));
    default: return nullptr;
    }
}

// The link class of an IO, variable or system-variable input and a memo,
// variable, scene or system variable: its own class, an analog output or one
// of the shared classes; null for a pair without a class.
template <typename OwnLink, typename Output>
QBaseLink *buildObjectOutput(LinkClass own, LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in,
                             Output *out)
{
    // The pair's own class is tested first, then the analog output, then the shared ones. For a
    // memo, own is IoMemo: a choice of IoMemo builds a QLinkIoMemo, a choice of Gsm falls through
    // to buildAnyOutput, and a choice of IoTempZone ends there as null.
    if (c == own)
        return new OwnLink(oif, r, off, in, out);
    if (c == LinkClass::AnalogOutput)
        return QLinkAnalogOutput::create(oif, r, off, in, out);
    return buildAnyOutput(c, oif, r, off, in, out);
}

// The link class of an input and one output, built from the record; null for
// a pair without a class.
QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, QBaseIo *out)
{
    // The overloads of buildForOutput are picked at compile time from the static type of `out`.
    // This one serves plain IO outputs, which have three classes of their own before the shared
    // ones are tried.
    switch (c) {
    case LinkClass::IoIo: return new QLinkIoIo(oif, r, off, in, out);
    case LinkClass::DaliIo: return new MyLinkIoDaliIo(oif, r, off, in, out);
    case LinkClass::AnalogIo: return QLinkAnalogIo::create(oif, r, off, in, out);
    default: return buildAnyOutput(c, oif, r, off, in, out);
    }
}

QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, QMemoObj *out)
{
    return buildObjectOutput<QLinkIoMemo>(LinkClass::IoMemo, c, oif, r, off, in, out);
}

// QVarObj is also a QBaseIo, so without this overload a variable would silently go to the IO
// version above, where IoVariable is not a case and the answer is null. The same holds for
// QVarSysObj below.
QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, QVarObj *out)
{
    return buildObjectOutput<QlinkIoVariable>(LinkClass::IoVariable, c, oif, r, off, in, out);
}

QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, QAmbScene *out)
{
    return buildObjectOutput<QLinkIoAmbiance>(LinkClass::IoAmbiance, c, oif, r, off, in, out);
}

QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, QVarSysObj *out)
{
    return buildObjectOutput<QLinkIoVarSys>(LinkClass::IoVarSys, c, oif, r, off, in, out);
}

QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in,
                          MyCloudNotificationObj *out)
{
    // Notifications take no SMS or string class, so those choices give null here instead of going
    // on to buildAnyOutput as they do for memos, variables and scenes.
    switch (c) {
    case LinkClass::IoCloudNotif: return new MyLinkIoCloudNotif(oif, r, off, in, out);
    case LinkClass::OnChange: return new QLinkOnChange(oif, r, off, in, out);
    case LinkClass::AnalogOutput: return QLinkAnalogOutput::create(oif, r, off, in, out);
    default: return nullptr;
    }
}

// Links name a cloud notification by its 1-based place in the list, which
// the save gives it.
MyCloudNotificationObj *cloudNotificationOf(MyOifManager *oif, int number)
{
    // The number is compared with the index each notification carries, not with the loop position,
    // so null entries in the list do not shift the others. No match gives null and the caller
    // reports the output as not found.
    for (MyCloudNotificationObj *n : oif->getCloudNotificationList())
        if (n && n->getIndex() == number)
            return n;
    return nullptr;
}

QBaseLink *buildForOutput(LinkClass c, MyOifManager *oif, const TLink *r, int off, QBaseIo *in, QZoneObj *out)
{
    // Zones have two classes and no fallback: an SMS input takes the GsmTempZone one, other inputs
    // the IoTempZone one. A choice of OnChange or AnalogOutput gives null for a zone.
    if (c == LinkClass::GsmTempZone)
        return new MyLinkGsmTemperatureZone(oif, r, off, in, out);
    return c == LinkClass::IoTempZone ? new QLinkIoTemperatureZone(oif, r, off, in, out) : nullptr;
}

// Works in three steps: the factory may refuse the pair outright, then it chooses a class, then
// the buildForOutput overload for the type of `out` builds it. `onChange` tells the caller whether
// to attach with addOnChangeLink or addLink; it is cleared first, so it has a value even when the
// pair is refused.
template <typename Output>
QBaseLink *buildIoLink(MyOifManager *oif, const TLink *r, int off, QBaseIo *in, Output *out,
                       OifLinkFactory::OutputKind kind, const QBaseIo *ioOutput, bool *onChange)
{
    *onChange = false;
    const OifLinkFactory::FileRefusal refusal = OifLinkFactory::fileRefusal(in->getTypeIo(), kind);
    if (refusal.refused) {
        // a refused system variable is logged by the caller, with the input kind
        if (!refusal.logLine.isEmpty() && kind != OifLinkFactory::OutVarSys)
            qDebug().noquote() << refusal.logLine;
        return nullptr;
    }
    // Only outputs of the IO kind pass `ioOutput`, since their class also depends on the type of
    // the IO. For memos, scenes, variables, zones and notifications it is null and TypeUnknown
    // stands in its place.
    const OifLinkFactory::FileLinkChoice choice = OifLinkFactory::chooseFileLinkClass(
        in->getTypeIo(), kind, ioOutput ? ioOutput->getTypeIo() : QBaseIoDefs::TypeUnknown);
    // a zone link from an output without on-change events (a shutter, a fan)
    // is kept as a plain link rather than lost with the refused attachment
    *onChange = choice.onChange && (kind != OifLinkFactory::OutZone || in->isOnChangeAllowed());
    // `onChange` may already be true at this point although no link comes back, so the caller
    // looks at the pointer before it looks at the flag.
    if (choice.linkClass == LinkClass::None)
        return nullptr;
    return buildForOutput(choice.linkClass, oif, r, off, in, out);
}

// The link of a clock or periodic event: its class follows from the output.
// `ioOutput` is the output IO of the IO kinds (an IO, a text output or a GSM
// output), found by the caller.
template <typename IoLink, typename OutputLink, typename Input>
QBaseLink *buildReadTimeLink(MyOifManager *oif, const TLink *r, int off, Input *in, quint8 outputKind,
                             quint16 outputOffset, QBaseIo *ioOutput)
{
    // A case whose object is missing breaks out to the common "output not found" message at the
    // end; a kind that is not listed returns from the default with its own message. The template
    // arguments are the only difference between clock and periodic events: IoLink serves IO
    // outputs, OutputLink serves memos, variables, system variables and notifications, and zones
    // and scenes use the same classes as ordinary inputs.
    switch (outputKind) {
    case OvTableInputs:
    case OvTableTextesIo:
    case OvTableGsmIo:
        if (ioOutput)
            return new IoLink(oif, r, off, in, ioOutput);
        break;
    case OvTableZone:
        if (QZoneObj *out = oif->getZoneByOv2Offset(outputOffset))
            return new QLinkIoTemperatureZone(oif, r, off, in, out);
        break;
    // For a notification the offset word is no record number but its place in the list, so 3 names
    // the notification whose index is 3.
    case QBaseLink::OvTableNotif:
        if (MyCloudNotificationObj *out = cloudNotificationOf(oif, outputOffset))
            return new OutputLink(oif, r, off, in, out);
        break;
    case OvTableMemo:
        if (QMemoObj *out = oif->getMemoByOv2Offset(outputOffset))
            return new OutputLink(oif, r, off, in, out);
        break;
    case OvTableAmbiance:
        if (QAmbScene *out = oif->getAmbSceneByOv2Offset(outputOffset))
            return new QLinkIoAmbiance(oif, r, off, in, out);
        break;
    case OvTableVariable:
        if (QVarObj *out = oif->getVariableByOv2Offset16(outputOffset))
            return new OutputLink(oif, r, off, in, out);
        break;
    case OvTableVarSys:
        if (QVarSysObj *out = oif->getVarSysByOv2Offset(outputOffset))
            return new OutputLink(oif, r, off, in, out);
        break;
    default:
        qDebug() << "Link does not handled output of type" << outputKind;
        return nullptr;
    }
    qDebug() << "[ERROR] output not found :" << QString::number(outputOffset, 16);
    return nullptr;
}

// Bytes 26 to 28 name a record of the file when byte 26 is a table: that
// record is read into the link, which keeps no inline input data then.
QByteArray withoutInputRecordReference(QByteArray bytes)
{
    // The array is passed by value, so the caller's bytes keep the reference; finishLink is later
    // given those original bytes and HandleInputDataLink follows the reference from them. A record
    // with 44 in byte 26 and function record 5 behind it comes back with zeros in bytes 26 to 28,
    // while any other kind is returned unchanged.
    switch (OvBytes::getU8(bytes, TLink::InputExtraKind)) {
    case OvTableParam16:
    case OvTableParam127:
    case kFunctionInputData:
        OvBytes::putU8(bytes, TLink::InputExtraKind, 0);
        OvBytes::putLe16(bytes, TLink::InputData, 0);
        break;
    default:
        break;
    }
    return bytes;
}

QString hex(int value)
{
    return QString::number(value, 16);
}
} // namespace

// --- write direction ------------------------------------------------------

int MyOifFileReader::createConditionTable(QBaseLink *link)
{
    // Zero stands for "no conditions": addConditionToLink stops at offset 0, so a missing link and
    // an empty list give the same record.
    if (!link)
        return 0;
    return createConditionTableFromList(link->getConditionList());
}

// Stores the conditions in list order and returns the record number of the first one, or 0 when
// none was stored. Each record is added first and the one before it is then patched to point at
// it. With A, an invalid one and B stored at 7 and 8, record 7 gets 8 as its next and 7 is
// returned.
int MyOifFileReader::createConditionTableFromList(const QList<MyCondition> &conditions)
{
    int first = 0;
    int previous = 0;
    for (const MyCondition &condition : conditions) {
        if (condition.getObjectType() == MyCondition::ObjectNone) {
            qDebug() << "Condition invalid";
            continue;
        }
        // Filling a record may put a condition in the form the master tests:
        // that is done on a copy, the link keeps its conditions as they are.
        // One copy at a time on the stack, not a copy of the whole list.
        MyCondition written(condition);
        TCondition record;
        written.fillOv2Structure(&record);
        // A negative index means the table did not take the record. `previous` is left alone then,
        // so the next condition that is stored is chained to the last good one and the chain has
        // no gap.
        const int index = m_tables.AddInTable(OvTableCondition, record.bytes());
        if (index < 0)
            continue;
        // The previous record is fetched again by its number, as a pointer kept from before
        // AddInTable might no longer point at it once the table has grown.
        if (previous > 0)
            OvBytes::putLe16(*m_tables.getItemInOif(OvTableCondition, quint16(previous)), TCondition::NextOffset,
                             quint16(index));
        else
            first = index;
        previous = index;
    }
    return first;
}

// Fills the parameter bytes of a link record in one of two forms. A parameter type of 0 puts two
// plain values in the bytes at Param with table 0; any other type names a table there and a record
// number in the same two bytes. A result of true does not promise a reference: a kind without a
// table or a record that could not be stored also gives true and leaves these bytes as they were.
bool MyOifFileReader::CreateParamLinkTable(QBaseLink *link, QByteArray &record, const QTextCodec *codec)
{
    if (!link) {
        qDebug() << "Link not Found";
        return false;
    }
    if (link->getParamType() == 0) {
        OvBytes::putU8(record, TLink::ParamTable, 0);
        OvBytes::putU8(record, TLink::Param, link->getParamValue1());
        OvBytes::putU8(record, TLink::Param + 1, link->getParamValue2());
        return true;
    }
    QBaseParam *param = link->getParamLink();
    if (!param) {
        qDebug() << "[ERROR] param link not found";
        return false;
    }
    const int kind = param->getParamType();
    switch (kind) {
    case PcParamLinkIr:
    case PcParamLinkCamera:
    case PcParamLinkStation:
        return createReferenceLinkParam(link, param, record);
    default:
        break;
    }
    // The table decides the size of the block and where the read side finds it again. For DMX the
    // parameter itself names the table, so its size is asked only after this choice.
    int table = 0;
    switch (kind) {
    case PcParamLinkOzev:
    case PcParamLinkSetOrder:
        table = OvTableParam8;
        break;
    case PcParamLinkDmx:
        table = param->getParamTypeOv2();
        break;
    case PcParamLinkAccess:
        table = OvTableParam127;
        break;
    default:
        qDebug() << "[ERROR] type of link param not handled, unable to create data";
        return true;
    }
    const int size = qOV2_TableManager::GetStructSize(quint8(table));
    if (size <= 0)
        return true;
    // The block starts as zeros of the exact record size, so bytes a parameter does not fill are
    // zero in the file. The pointer type in each call below selects the fillOv2Table overload for
    // that kind, and the result is read back from `data`.
    QOv2TableRecord data(QByteArray(size, '\0'));
    bool filled = false;
    switch (kind) {
    case PcParamLinkOzev: filled = param->fillOv2Table(reinterpret_cast<SDataLinkOZEV_COLOR *>(&data), codec); break;
    case PcParamLinkSetOrder:
        // The flags byte is written after the fill, since the fill would otherwise put the block's
        // own flags back over it. The mask keeps the two lowest bits: link flags of 6 (binary 110)
        // are stored as 2 (binary 10).
        filled = param->fillOv2Table(reinterpret_cast<SDataLinkSetOrder *>(&data), codec);
        // the set points the link sends are its own flags, not those its
        // block was made with
        if (auto *zoneLink = dynamic_cast<MyBaseLinkTemperature *>(link))
            OvBytes::putU8(data.bytes(), kSetOrderFlags, quint8(zoneLink->getSetPointFlags() & 0x03));
        break;
    case PcParamLinkDmx: filled = param->fillOv2Table(reinterpret_cast<SDataLinkDmx *>(&data), codec); break;
    default: filled = param->fillOv2Table(reinterpret_cast<SData127 *>(&data), codec); break;
    }
    if (!filled)
        qDebug() << "[ERROR] param link unable to create data";
    // The link record gets the table and number only once the block has a place in the table, so a
    // failed add leaves no reference to a record that does not exist.
    const int index = m_tables.AddInTable(quint8(table), data.bytes());
    if (index < 0)
        return true;
    OvBytes::putU8(record, TLink::ParamTable, quint8(table));
    OvBytes::putLe16(record, TLink::Param, quint16(index));
    return true;
}

// The parameters of IR, camera and station links: references to the IR
// code, the camera or the station the link names.
bool MyOifFileReader::createReferenceLinkParam(QBaseLink *link, QBaseParam *param, QByteArray &record)
{
    // These parameters point at something that has a record elsewhere, so the link stores that
    // record's number. The camera is the exception: it goes through a small "Parametre 16" record
    // that names the camera in turn.
    MyGlobalData *global = m_installation->getGlobalData();
    switch (param->getParamType()) {
    case PcParamLinkIr: {
        if (link->getOutputType() != 1) {
            qDebug() << "Error link ir output is not a io";
            return false;
        }
        auto *ir = dynamic_cast<QParamLinkIr *>(param);
        if (!ir) {
            qWarning() << "Unable to convert QBaseParam to QParamLinkIr";
            return false;
        }
        MyCodeIrClass code;
        OvBytes::putU8(record, TLink::ParamTable, OvTableCodeIr);
        // A missing code is not an error for the caller: the table byte already says IR code, and
        // the number that no record has completes it, so the link is still an IR link when the
        // file is read again.
        if (!global->getIrCodeById(code, ir->getIrCodeOffset())) {
            // a link whose code is not chosen yet stays an IR link without a code
            qDebug() << "Ir Code not found";
            OvBytes::putLe16(record, TLink::Param, kNoIrCode);
            return true;
        }
        // the record of the code on the link's own output: a code that two
        // outputs hold has one on each
        const auto *emitter = dynamic_cast<const QIrEmitIo *>(link->getOutputIo());
        // Only a QIrEmitIo can tell which record of the code belongs to it. For another kind of
        // output, or none, the code's own record number is used.
        const int number = emitter ? emitter->getIrCodeRecord(code.getId(), code.getOv2Offset()) : code.getOv2Offset();
        OvBytes::putLe16(record, TLink::Param, quint16(number));
        return true;
    }
    case PcParamLinkCamera: {
        QByteArray data = qOV2_TableManager::allocateTablePtr(OvTableParam16);
        OvBytes::putU8(data, 0, 1);
        auto *camera = dynamic_cast<QParamLinkCamera *>(param);
        // A camera with an IO is named through the record of that IO, one without an IO through
        // its record in the camera list. resolveReferenceLinkParam takes the same two branches
        // backwards and reads table byte 0 as "no camera chosen".
        if (camera && camera->getCamera()) {
            const QCameraObj *object = camera->getCamera();
            if (object->getCamIo()) {
                OvBytes::putU8(data, kCameraTable, OvTableInputs);
                OvBytes::putLe16(data, kCameraOffset, quint16(object->getCamIo()->getOv2Offset()));
            } else {
                OvBytes::putU8(data, kCameraTable, OvTableCameraList);
                OvBytes::putLe16(data, kCameraOffset, quint16(object->getOv2Offset()));
            }
        }
        const int index = m_tables.AddInTable(OvTableParam16, data);
        if (!camera) {
            qWarning() << "Unable to convert QBaseParam to QParamLinkCamera";
            return false;
        }
        if (index < 0)
            return true;
        OvBytes::putU8(record, TLink::ParamTable, OvTableParam16);
        OvBytes::putLe16(record, TLink::Param, quint16(index));
        return true;
    }
    case PcParamLinkStation: {
        OvBytes::putU8(record, TLink::ParamTable, OvTableStation);
        auto *station = dynamic_cast<QParamLinkStation *>(param);
        if (!station) {
            qDebug() << "Error station param not found";
            return false;
        }
        // The record number comes from the station found by id in the global data and not from the
        // station object the parameter holds. A station that is no longer in the global data
        // therefore fails here.
        MyStationClass known;
        if (!global->getStationById(known, station->getStation().getId())) {
            qDebug() << "Error station is null";
            return false;
        }
        OvBytes::putLe16(record, TLink::Param, quint16(known.getOv2Offset()));
        return true;
    }
    default:
        return true;
    }
}

// Stores the thresholds of an analog input as a "Parametre 16" record and names it in bytes 26 to
// 28. It returns true on each path, as a link without such a parameter is complete without it. It
// reads InputExtraKind before writing it, so the record must already hold what createFromObject
// put there.
bool MyOifFileReader::CreateParamInputLinkTable(QBaseLink *link, QByteArray &record, const QTextCodec *codec)
{
    QBaseParam *param = link ? link->getParamInputLink() : nullptr;
    if (!param || param->getParamType() != PcParamEnvLink)
        return true;
    // bytes 26 to 28 hold one reference: a link that follows an analog
    // function names the function, its thresholds are not used then
    if (OvBytes::getU8(record, TLink::InputExtraKind) == kFunctionInputData)
        return true;
    SData16 data;
    param->fillOv2Table(&data, codec);
    const int index = m_tables.AddInTable(OvTableParam16, data.bytes());
    if (index < 0)
        return true;
    OvBytes::putU8(record, TLink::InputExtraKind, OvTableParam16);
    OvBytes::putLe16(record, TLink::InputData, quint16(index));
    return true;
}

// Writes one link with its conditions and parameters and hangs it at the end of a chain.
// `previousLink` and `previousIndex` are the state of that chain and belong to the caller, who
// passes the same pair for each link of one chain and starts with null and 0. For links stored at
// 12 and 15, the input record gets table 3 and number 12, and record 12 then gets table 3 and
// number 15 as its next.
void MyOifFileReader::appendLinkToChain(QBaseLink *link, QByteArray *inputRecord, int tableByte, int offsetWord,
                                        QBaseLink *&previousLink, int &previousIndex, const QTextCodec *codec)
{
    QByteArray record = m_tables.createFromObject(link, codec);
    if (record.isEmpty())
        return;
    // The record is a local copy until AddInTable takes it, so conditions, ends and parameters are
    // all put in before that call; changes made to `record` afterwards would not reach the table.
    OvBytes::putLe16(record, TLink::FirstCondition, quint16(createConditionTable(link)));
    // the kinds asked once: each asks the object at the link's end
    const int inputType = link->ov2_getInputType();
    const int outputType = link->ov2_getOutputType();
    // The kinds and offsets are asked from the link at this moment, so the objects at both ends
    // must already have their record numbers.
    OvBytes::putU8(record, TLink::InputTable, quint8(inputType));
    OvBytes::putLe16(record, TLink::InputOffset, quint16(link->ov2_getInputOffset()));
    OvBytes::putU8(record, TLink::OutputTable, quint8(outputType));
    // the link classes answer no offset for a zone: the zone itself has it
    const bool zone = outputType == OvTableZone && link->getOutputZone();
    OvBytes::putLe16(record, TLink::OutputOffset,
                     quint16(zone ? link->getOutputZone()->getOv2Offset() : link->ov2_getOutputOffset()));
    // A text link names the pair of its own text IO and text.
    if (inputType == OvTableTextesIo) {
        // The text passed may be null when the link has no text parameter. A pair of 0 or less
        // means none was found, and the offset written above stays in place.
        auto *text = dynamic_cast<MyParamLinkText *>(link->getParamInputLink());
        const int pair = textPairForLink(link->getInputIo(), text ? text->getTextItem().data() : nullptr);
        if (pair > 0)
            OvBytes::putLe16(record, TLink::InputOffset, quint16(pair));
    }
    if (outputType == OvTableTextesIo) {
        auto *text = dynamic_cast<MyParamLinkText *>(link->getParamLink());
        const int pair = textPairForLink(link->getOutputIo(), text ? text->getTextItem().data() : nullptr);
        if (pair > 0)
            OvBytes::putLe16(record, TLink::OutputOffset, quint16(pair));
    }
    // The results of both calls are not looked at: a link whose parameter cannot be written is
    // still stored, with its ends and its conditions. Thresholds belong to "Inputs" records only,
    // which is why the second call depends on the input kind.
    CreateParamLinkTable(link, record, codec);
    if (inputType == OvTableInputs)
        CreateParamInputLinkTable(link, record, codec);
    // Leaving here, or at the empty record above, does not touch the chain state, so the next link
    // is joined to the last one that was stored.
    const int index = m_tables.AddInTable(OvTableLink, record);
    if (index < 0)
        return;
    // The first link of a chain is named by the input's record, later ones by the link before
    // them. With `previousLink` set, `inputRecord` is not used at all.
    if (!previousLink) {
        OvBytes::putU8(*inputRecord, tableByte, kLinkTable);
        OvBytes::putLe16(*inputRecord, offsetWord, quint16(index));
    } else {
        QByteArray *previous = m_tables.getItemInOif(OvTableLink, quint16(previousIndex));
        OvBytes::putU8(*previous, TLink::NextTable, kLinkTable);
        OvBytes::putLe16(*previous, TLink::NextOffset, quint16(index));
        previousLink->setNextLinkOffset(index);
    }
    // The link remembers its own record number, and 0 marks it as the last of its chain until a
    // following link sets the number through `previousLink`.
    link->setOv2Offset(index);
    link->setNextLinkOffset(0);
    previousLink = link;
    previousIndex = index;
}

// Chains the links of each input behind that input's record, in the order of the input's own list.
// The records of IOs, variables, system variables, clocks and periodic events must be in their
// tables before this runs, as the links are attached by looking these records up.
bool MyOifFileReader::createLinkTable(const QTextCodec *codec)
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        // This pair lives as long as the module and not one IO, because the links of its SMS
        // inputs share one chain. If the first SMS input has links A and B and the second has C,
        // the chain is A, B, C.
        QBaseLink *gsmPrevious = nullptr;
        int gsmPreviousIndex = 0;
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            if (!io) {
                qWarning() << "IO" << k << "of module" << module->getModuleDescription(false, false) << "is invalid.";
                continue;
            }
            QBaseLink *ownPrevious = nullptr;
            int ownPreviousIndex = 0;
            for (int l = 0; l < io->getNumberOfLink(); ++l) {
                QBaseLink *link = io->getLink(l);
                if (!link)
                    continue;
                QBaseLink **previous = &ownPrevious;
                int *previousIndex = &ownPreviousIndex;
                int inputOffset = io->getOv2Offset();
                // The kind is asked from the link, not from the IO. The `continue` in the error
                // cases goes on with the next link of the IO and leaves both chains as they are.
                switch (link->ov2_getInputType()) {
                case OvTableInputs:
                case OvTableTextesIo:
                    break;
                case OvTableGsmIo: {
                    // every SMS input's links: one chain from the "GSM In" record
                    auto *gsm = dynamic_cast<QGsmModule *>(module);
                    if (!gsm || !gsm->getGsmInIo()) {
                        qDebug() << "Error input is not a gsm input";
                        continue;
                    }
                    // The links of SMS inputs start at the record of the module's "GSM In" IO, so
                    // the offset and the chain state are switched together; changing only one
                    // would overwrite the first link of that record.
                    inputOffset = gsm->getGsmInIo()->getOv2Offset();
                    previous = &gsmPrevious;
                    previousIndex = &gsmPreviousIndex;
                    break;
                }
                default:
                    qDebug() << "Error type of input not found in link";
                    continue;
                }
                QByteArray *input = m_tables.getItemInOif(OvTableInputs, quint16(inputOffset));
                if (!input) {
                    qDebug() << "TableIo not found for link creation";
                    continue;
                }
                appendLinkToChain(link, input, kLinksIoFirstLinkTable, kLinksIoFirstLink, *previous, *previousIndex,
                                  codec);
            }
        }
    }
    // Every other input: its links chained behind its own record.
    auto writeOwner = [&](const auto *owner, quint8 table, int offset, int tableByte, int firstWord,
                          const char *message) {
        // The chain state starts afresh for each owner, so no chain runs from one variable or
        // clock into the next. The owner is a generic parameter because the classes passed in only
        // need getNumberOfLink and getLink in common.
        QBaseLink *previous = nullptr;
        int previousIndex = 0;
        for (int l = 0; l < owner->getNumberOfLink(); ++l) {
            QBaseLink *link = owner->getLink(l);
            QByteArray *input = m_tables.getItemInOif(table, quint16(offset));
            if (!link || !input) {
                qDebug() << message;
                continue;
            }
            appendLinkToChain(link, input, tableByte, firstWord, previous, previousIndex, codec);
        }
    };
    for (QVarObj *variable : m_installation->getVariableList())
        writeOwner(variable, OvTableVariable, variable->getOv2Offset(), kVarFirstLinkTable, kVarFirstLink,
                   "error in link creation (variable on change)");
    // System variables keep their first link in the same bytes as variables, but their record
    // number comes from ov2_getOffset.
    for (QVarSysObj *varSys : m_installation->getVarSysList())
        writeOwner(varSys, OvTableVarSys, varSys->ov2_getOffset(), kVarFirstLinkTable, kVarFirstLink,
                   "error in link creation (system variable on change)");
    for (QHorlObj *clock : m_installation->getHorlObjList())
        writeOwner(clock, OvTableHorloge, clock->getOv2Offset(), kClockFirstLinkTable, kClockFirstLink,
                   "error in link creation");
    for (QPeriodicObj *periodic : m_installation->getPeriodicList())
        writeOwner(periodic, OvTablePeriodic, periodic->getOv2Offset(), kPeriodicFirstLinkTable, kPeriodicFirstLink,
                   "error in link creation");
    createRegulationLinkTable();
    return true;
}

// --- read direction -------------------------------------------------------

void MyOifFileReader::walkLinkChain(quint16 first)
{
    // The marks are kept between walks and started again for each chain, sized by the number of
    // link records. A chain ends at offset 0, at a record that does not exist or at one already
    // passed: 5, 9, 5 reads records 5 and 9 and then stops with the warning.
    MyOifChainMarks &seen = m_linkMarks;
    seen.startWalk(m_tables.GetTableCount(OvTableLink));
    quint16 offset = first;
    while (offset != 0 && !seen.passed(offset)) {
        const QByteArray *record = m_tables.getItemInOif(OvTableLink, offset);
        if (!record)
            break;
        seen.pass(offset);
        // The bytes are held in a copy of their own because the next offset is still needed after
        // the link has been built.
        const QByteArray copy = *record;
        // Null is also the answer for an unused or short record, so these are sorted out here and
        // only links that were really in use count as dropped. A dropped link does not end the
        // walk; its successor is still read.
        if (!CreateLinkItemFromTLink(copy, offset) && copy.size() >= TLink::kSize
            && OvBytes::getU8(copy, TLink::InUse) != 0)
            ++m_dropped[DroppedLink];
        offset = OvBytes::getLe16(copy, TLink::NextOffset);
    }
    // A walk that ended at a missing record also leaves a non-zero offset, but that one has not
    // been passed, so the warning is given for loops alone.
    if (offset != 0 && seen.passed(offset))
        qWarning() << "Link chain returns to record" << offset << ": it ends there";
}

// Walks the owners in a fixed order: IOs, variables, system variables, clocks, periodic events.
// The objects on both ends must have been read before, since links are built by finding those
// objects through their record numbers.
bool MyOifFileReader::createAllLinkItems()
{
    // This object stays alive to the end of the function, so it spans each IO lookup made while
    // the chains are walked.
    const MyOifIoLookup::Pass pass(m_ioLookup);
    const int ios = m_tables.GetTableCount(OvTableInputs);
    for (int i = 0; i < ios; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableInputs, quint16(i));
        // A zero in byte 0 marks an unused record. The first-link word is followed only if its
        // table byte names the link table, while the regulation chains are looked for in each used
        // record, with or without ordinary links.
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        if (OvBytes::getU8(*record, kLinksIoFirstLinkTable) == kLinkTable)
            walkLinkChain(OvBytes::getLe16(*record, kLinksIoFirstLink));
        readRegulationChains(*record);
    }
    const int variables = m_tables.GetTableCount(OvTableVariable);
    for (int i = 0; i < variables; ++i) {
        const QByteArray *record = m_tables.getItemInOif(OvTableVariable, quint16(i));
        if (!record || OvBytes::getU8(*record, 0) == 0)
            continue;
        if (OvBytes::getU8(*record, kVarFirstLinkTable) == kLinkTable)
            walkLinkChain(OvBytes::getLe16(*record, kVarFirstLink));
    }
    const struct {
        quint8 table;
        int tableByte;
        int firstWord;
    } owners[] = {{OvTableVarSys, kVarFirstLinkTable, kVarFirstLink},
                  {OvTableHorloge, kClockFirstLinkTable, kClockFirstLink},
                  {OvTablePeriodic, kPeriodicFirstLinkTable, kPeriodicFirstLink}};
    // The three tables go through the same steps and differ only in where the first link stands. A
    // further kind of owner takes a row here and also a case for its input kind in
    // CreateLinkItemFromTLink.
    for (const auto &owner : owners) {
        const int count = m_tables.GetTableCount(owner.table);
        for (int i = 0; i < count; ++i) {
            const QByteArray *record = m_tables.getItemInOif(owner.table, quint16(i));
            if (record && OvBytes::getU8(*record, 0) != 0 && OvBytes::getU8(*record, owner.tableByte) == kLinkTable)
                walkLinkChain(OvBytes::getLe16(*record, owner.firstWord));
        }
    }
    return true;
}

// Text outputs have their "Inputs" record, SMS outputs their "GSM IO" one.
QBaseIo *MyOifFileReader::outputIoOfRecord(quint8 outputKind, quint16 outputOffset) const
{
    // Null covers both an unknown kind and a record without a matching IO; the callers log it. A
    // text record that belongs to a text input is refused here, so it cannot become the output of
    // a link.
    switch (outputKind) {
    case OvTableInputs:
        return m_ioLookup.io(outputOffset);
    case OvTableGsmIo:
        return gsmOutputOfRecord(outputOffset);
    case OvTableTextesIo: {
        QBaseIo *out = ov2_getIofromStringIooffset(outputOffset);
        return out && out->getTypeIo() == QBaseIoDefs::TypeTextOutputIo ? out : nullptr;
    }
    default:
        return nullptr;
    }
}

// Builds the link of one record, attaches it to its input and then reads texts, parameter and
// conditions. A null result means that nothing was attached, and walkLinkChain counts it as
// dropped if the record was in use. Once the link is attached it is returned, even when its
// parameter could not be resolved.
QBaseLink *MyOifFileReader::CreateLinkItemFromTLink(const QByteArray &bytes, int offset)
{
    if (bytes.size() < TLink::kSize || OvBytes::getU8(bytes, TLink::InUse) == 0)
        return nullptr;
    // The constructors get a pointer to this member, which is filled again for the next link, so
    // its content holds for the current record only. It has the input reference blanked; `bytes`
    // keeps it for finishLink.
    m_readLink.setBytes(withoutInputRecordReference(bytes));
    const TLink &record = m_readLink;
    const quint8 inputKind = OvBytes::getU8(bytes, TLink::InputTable);
    const quint16 inputOffset = OvBytes::getLe16(bytes, TLink::InputOffset);
    const quint8 outputKind = OvBytes::getU8(bytes, TLink::OutputTable);
    const quint16 outputOffset = OvBytes::getLe16(bytes, TLink::OutputOffset);

    // Clocks and periodic events have their own path: their link class depends on the output
    // alone, so neither the factory's refusals nor on-change links apply. `ioOutput` is null here
    // for outputs such as memos or zones, which buildReadTimeLink finds by itself.
    if (inputKind == OvTableHorloge || inputKind == OvTablePeriodic) {
        QBaseIo *ioOutput = outputIoOfRecord(outputKind, outputOffset);
        QBaseLink *link = nullptr;
        if (inputKind == OvTableHorloge) {
            QHorlObj *clock = m_installation->getClockFromOv2Offset(inputOffset);
            if (!clock) {
                qDebug().noquote() << "[ERROR] horloge not found :" << hex(inputOffset);
                return nullptr;
            }
            link = buildReadTimeLink<QLinkClockIo, QLinkClockOutput>(m_installation, &record, offset, clock, outputKind,
                                                                     outputOffset, ioOutput);
            // As long as addLink has not accepted the link, this function owns it and has to
            // delete it.
            if (link && !clock->addLink(link, false)) {
                delete link;
                return nullptr;
            }
        } else {
            QPeriodicObj *periodic = nullptr;
            for (QPeriodicObj *p : m_installation->getPeriodicList()) {
                if (p->getOv2Offset() == inputOffset) {
                    periodic = p;
                    break;
                }
            }
            if (!periodic) {
                qDebug().noquote() << "[ERROR] Periodic not found :" << hex(inputOffset);
                return nullptr;
            }
            link = buildReadTimeLink<QLinkPeriodIo, QLinkPeriodOutput>(m_installation, &record, offset, periodic,
                                                                       outputKind, outputOffset, ioOutput);
            if (link)
                periodic->addLink(link, false);
        }
        if (link) {
            // a clock or periodic event sends the text of its text output too
            readLinkTexts(link, inputKind, inputOffset, outputKind, outputOffset);
            // finishLink answers false when a parameter or a condition chain cannot be read, but
            // the link is already in the list of its event and stays there with what was read.
            finishLink(link, bytes);
        }
        return link;
    }

    QBaseIo *input = nullptr;
    // Variables and system variables are themselves QBaseIo objects, so the rest of the function
    // treats them like any other input.
    switch (inputKind) {
    case OvTableInputs:
        input = m_ioLookup.io(inputOffset);
        if (!input)
            qDebug() << "Input not found or belongs to unhandled module" << inputOffset;
        break;
    case OvTableVariable:
        input = m_installation->getVariableByOv2Offset16(inputOffset);
        if (!input)
            qDebug().noquote() << "[ERROR] input (variable) not found :" << hex(inputOffset);
        break;
    case OvTableVarSys:
        input = m_installation->getVarSysByOv2Offset(inputOffset);
        if (!input)
            qDebug().noquote() << "[ERROR] input (variable) not found :" << hex(inputOffset);
        break;
    case OvTableTextesIo:
        input = ov2_getIofromStringIooffset(inputOffset);
        // A text record may also belong to a text output; such an IO is turned down, which ends in
        // the same message as a record without an IO.
        if (input && input->getTypeIo() != QBaseIoDefs::TypeTextInputIo)
            input = nullptr;
        if (!input)
            qDebug().noquote() << "[ERROR] QbaseIo for string not found  :" << hex(inputOffset);
        break;
    case OvTableGsmIo:
        input = gsmInputOfRecord(inputOffset);
        if (!input)
            qDebug().noquote() << "[ERROR] QbaseIo for string not found  :" << hex(inputOffset);
        break;
    default:
        qDebug() << "Link does not handled input of type" << inputKind;
        break;
    }
    if (!input)
        return nullptr;

    MyOifManager *oif = m_installation;
    QBaseLink *link = nullptr;
    bool onChange = false;
    switch (outputKind) {
    case OvTableInputs:
    case OvTableTextesIo:
    case OvTableGsmIo: {
        // The IO is passed twice below: once as the output to link, once so that the factory can
        // look at its type when it chooses the class.
        QBaseIo *out = outputIoOfRecord(outputKind, outputOffset);
        if (out)
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutIo, out, &onChange);
        else
            qDebug().noquote() << "[ERROR] output not found :" << hex(outputOffset);
        break;
    }
    case OvTableMemo:
        if (QMemoObj *out = oif->getMemoByOv2Offset(outputOffset))
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutMemo, nullptr, &onChange);
        else
            qDebug().noquote() << "[ERROR] output (memo) not found :" << hex(outputOffset);
        break;
    case OvTableAmbiance:
        if (QAmbScene *out = oif->getAmbSceneByOv2Offset(outputOffset))
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutScene, nullptr, &onChange);
        else
            qDebug().noquote() << "[ERROR] output (Scene) not found :" << hex(outputOffset);
        break;
    case OvTableVariable:
        if (QVarObj *out = oif->getVariableByOv2Offset16(outputOffset))
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutVariable, nullptr, &onChange);
        else
            qDebug().noquote() << "[ERROR] output (variable) not found :" << hex(outputOffset);
        break;
    case OvTableVarSys:
        if (QVarSysObj *out = oif->getVarSysByOv2Offset(outputOffset)) {
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutVarSys, nullptr, &onChange);
            // buildIoLink stays silent when it refuses a system variable, because the message here
            // also names the input kind, which it does not know.
            if (!link) {
                qDebug() << "System variable can not be linked to this Input type" << int(input->getTypeIo());
                qWarning() << "QBaseLink not create for this input" << inputKind;
            }
        } else {
            qDebug().noquote() << "[ERROR] output (VarSys) not found :" << hex(outputOffset);
        }
        break;
    case OvTableZone:
        if (QZoneObj *out = oif->getZoneByOv2Offset(outputOffset))
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutZone, nullptr, &onChange);
        else
            qDebug().noquote() << "[ERROR] Zone not found  :" << hex(outputOffset);
        break;
    case QBaseLink::OvTableNotif:
        if (MyCloudNotificationObj *out = cloudNotificationOf(oif, outputOffset))
            link = buildIoLink(oif, &record, offset, input, out, OifLinkFactory::OutCloudNotif, nullptr, &onChange);
        else
            qDebug().noquote() << "[ERROR] notification not found  :" << hex(outputOffset);
        break;
    default:
        qDebug() << "Link does not handled output of type" << outputKind;
        break;
    }
    if (!link)
        return nullptr;
    // The chain is walked in its own order, so the input's list needs no
    // reordering after each link.
    if (onChange ? !input->addOnChangeLink(link, false) : !input->addLink(link, false)) {
        // An input may turn the link down. Nothing else refers to it then, so it is deleted here,
        // before texts, parameter or conditions are read for it.
        delete link;
        return nullptr;
    }

    readLinkTexts(link, inputKind, inputOffset, outputKind, outputOffset);

    // A push-button input that is not configured for pushes reacts at the end
    // of the short push only.
    if (inputKind == OvTableInputs && link->getInputEvent() == QBaseLink::EventPush) {
        // Applies to a QInputIo with input option 0 alone; a link on another kind of "Inputs" IO
        // keeps its event. The change is made on the model and reported in the migration warnings
        // with the original record bytes.
        if (auto *push = dynamic_cast<QInputIo *>(input)) {
            if (push->getInputOption() == 0) {
                link->setInputEvent(QBaseLink::EventEndPush);
                m_installation->getMigrationWarningList().addWarning(
                    1,
                    tr("Type of push for link on input '%1' has been forced from '%2' to '%3'")
                        .arg(input->getIoText(false, false, false), tr("Start of short push"),
                             tr("End of short push")),
                    bytes);
                qWarning() << "myLink->getTypeAction() forced from DEBCOURT to FINCOURT for input"
                           << input->getIoText(false, false, false);
                // The link now differs from the record it was read from, so the installation is
                // marked as changed.
                m_modified = true;
            }
        }
    }

    finishLink(link, bytes);
    return link;
}

// The texts of text links: the input's text, the output's text.
void MyOifFileReader::readLinkTexts(QBaseLink *link, quint8 inputKind, quint16 inputOffset, quint8 outputKind,
                                    quint16 outputOffset)
{
    // The counterpart of the pair lookup in appendLinkToChain: the input's text goes into the
    // input parameter and the output's text into the link parameter, the same two places the
    // writer takes them from. A link from text to text gets both.
    MyGlobalData *global = m_installation->getGlobalData();
    if (inputKind == OvTableTextesIo && textPairHasText(inputOffset)) {
        auto *text = new MyParamLinkText();
        text->setTextItem(global->getItemTextFromov2Offset(inputOffset));
        link->setParamInputLink(text);
    }
    if (outputKind == OvTableTextesIo && textPairHasText(outputOffset)) {
        if (const auto item = global->getItemTextFromov2Offset(outputOffset)) {
            auto *text = new MyParamLinkText();
            text->setTextItem(item);
            link->setParamLink(text);
        } else {
            qWarning() << "output text not found";
        }
    }
}

// The camera of a camera link and the station of a station link, from the
// records their parameters name; false when it cannot be resolved.
bool MyOifFileReader::resolveReferenceLinkParam(QBaseLink *link, quint8 table, int paramOffset)
{
    // Asks the link for its parameter type, so setParamFromStruct must have run before. Links of
    // other kinds have nothing to resolve and give true.
    const int kind = link->getParamType();
    if (kind == PcParamLinkCamera) {
        if (table != OvTableParam16) {
            qWarning() << "Link param for Camera must be PARAM16";
            return false;
        }
        auto *param = dynamic_cast<QParamLinkCamera *>(link->getParamLink());
        if (!param) {
            qWarning() << "Unexpected object cast for TypeParamLinkCamera";
            return false;
        }
        const QByteArray *data = m_tables.getItemInOif(OvTableParam16, quint16(paramOffset));
        // A missing record is read as table 0 and offset 0. That leads to the same result as a
        // camera that is not in the list: the parameter gets a null camera and the link goes on.
        const quint8 cameraTable = data ? OvBytes::getU8(*data, kCameraTable) : 0;
        const quint16 offset = data ? OvBytes::getLe16(*data, kCameraOffset) : 0;
        QCameraObj *camera = nullptr;
        if (cameraTable == OvTableCameraList) {
            for (QCameraObj *c : m_installation->getCameraList()) {
                if (c && c->getOv2Offset() == offset) {
                    camera = c;
                    break;
                }
            }
        } else if (cameraTable == OvTableInputs) {
            // An IO of the wrong type is an error, unlike a camera that is not found: the
            // parameter is left as it was and false goes back to finishLink.
            auto *camIo = dynamic_cast<QCamIo *>(m_ioLookup.io(offset));
            if (!camIo) {
                qWarning() << "SDataLinkCamera : Associated MODIO is not a QCamIo";
                return false;
            }
            camera = camIo->getCameraObj();
        } else if (cameraTable != 0) {
            qWarning() << "Unexpected TABLE to get SDataLinkCamera";
            return false;
        }
        param->setCamera(camera);
        return true;
    }
    if (kind == PcParamLinkStation) {
        auto *param = dynamic_cast<QParamLinkStation *>(link->getParamLink());
        if (!param) {
            qWarning() << "Unexpected object cast for TypeParamLinkStation";
            return false;
        }
        // the station whose record the link names, even when another has its frequency
        MyGlobalData *global = m_installation->getGlobalData();
        // The record number is turned into the station's id first, and the station is then taken
        // by that id. Any table other than the station one gives -1 and fails the test below.
        const int id = table == OvTableStation ? global->getIdFromOv2Offset(MyGlobalData::TableStation, paramOffset)
                                               : -1;
        MyStationClass station;
        if (id < 0 || !global->getStationById(station, id)) {
            qDebug() << "Unable to get station associted to link";
            return false;
        }
        param->setStation(station);
    }
    return true;
}

// Completes a link that is already attached, in this order: parameter, input data, camera or
// station, conditions. It takes the original record bytes, because the ones in m_readLink may have
// lost their input reference.
bool MyOifFileReader::finishLink(QBaseLink *link, const QByteArray &bytes)
{
    // Parameter.
    const quint8 table = OvBytes::getU8(bytes, TLink::ParamTable);
    // Stays 0 for inline parameters, and that 0 is then given to the parameter as its record
    // number.
    int paramOffset = 0;
    if (table == 0 || table == OvTableCodeIr) {
        // the two inline bytes, in bytes kept from one link to the next
        m_inlineLinkParam.resize(2);
        // For table 0 the two bytes are the values themselves, for an IR code they are the code's
        // record number. That number is passed on as it stands and no record is fetched: bytes 12
        // and 0 reach the link as they are, and mean record 12 only there.
        std::copy_n(bytes.constData() + TLink::Param, 2, m_inlineLinkParam.data());
        if (!link->setParamFromStruct(char(table), &m_inlineLinkParam, OvBytes::getU8(bytes, TLink::Command),
                                      m_tables.getCodec()))
            qWarning() << "unable to create link parameters";
    } else {
        OvTable known;
        // The table number comes from the file, so it must be a known table with a record size
        // before a record is looked up in it. Leaving here or at the missing record below keeps
        // the link without input data and conditions.
        if (!qOV2_TableManager::validateTableNumber(table, known) || qOV2_TableManager::GetStructSize(table) <= 0) {
            qWarning() << "Unable to convert Data[0] to Table enum " << table;
            return false;
        }
        paramOffset = OvBytes::getLe16(bytes, TLink::Param);
        const QByteArray *data = m_tables.getItemInOif(table, quint16(paramOffset));
        if (!data) {
            qWarning() << "Error parametrer for link not found in oif";
            return false;
        }
        const QByteArray copy = *data;
        // A parameter that refuses the block is logged and nothing more: the input data and the
        // conditions are still read.
        if (!link->setParamFromStruct(char(table), &copy, OvBytes::getU8(bytes, TLink::Command), m_tables.getCodec()))
            qWarning() << "unable to create link parameters";
    }
    // the input side does not depend on the parameter: a camera or station
    // that is gone costs the link its own set-up only
    HandleInputDataLink(link, bytes);
    if (!resolveReferenceLinkParam(link, table, paramOffset))
        return false;
    if (QBaseParam *param = link->getParamLink())
        param->setOv2Offset(paramOffset);
    return addConditionToLink(link, bytes);
}

// Follows the reference in bytes 26 to 28, which name one thing at a time: thresholds, an access
// card or an analog function. A zero kind means that there is none.
void MyOifFileReader::HandleInputDataLink(QBaseLink *link, const QByteArray &record)
{
    const quint8 table = OvBytes::getU8(record, TLink::InputExtraKind);
    const quint16 offset = OvBytes::getLe16(record, TLink::InputData);
    switch (table) {
    case 0:
        return;
    case OvTableParam16: {
        const QByteArray *data = m_tables.getItemInOif(OvTableParam16, offset);
        // "Parametre 16" records are also used for the cameras of links, so byte 1 has to confirm
        // that this one holds thresholds before it is decoded.
        if (!data || OvBytes::getU8(*data, 1) != PcParamEnvLink) {
            qWarning() << "ERROR Input Param not treated";
            return;
        }
        SData16 rec;
        rec.setBytes(*data);
        auto *env = dynamic_cast<MyParamEnv *>(link->getParamInputLink());
        // Three cases: the link already has a MyParamEnv and it is filled in place; it has another
        // kind of input parameter, which is kept and the record ignored; or it has none and gets a
        // new one, filled before it is attached.
        if (!env) {
            if (link->getParamInputLink()) {
                qWarning() << "ERROR Input Param not treated";
                return;
            }
            qWarning() << "MyParamEnv not found";
            env = new MyParamEnv();
            env->fillParamFromStruct(&rec, nullptr);
            link->setParamInputLink(env);
            return;
        }
        env->fillParamFromStruct(&rec, nullptr);
        return;
    }
    case OvTableParam127: {
        const QByteArray *data = m_tables.getItemInOif(OvTableParam127, offset);
        if (!data || OvBytes::getU8(*data, 1) != PcParamLinkAccess)
            return;
        SData127 rec;
        rec.setBytes(*data);
        auto *card = new MyParamLinkAccessCtrl();
        card->fillParamFromStruct(&rec, nullptr);
        link->setAccessCtrlParam(card);
        return;
    }
    case kFunctionInputData: {
        // the analog function a link of the function event follows
        const int id = m_installation->getGlobalData()->getIdFromOv2Offset(MyGlobalData::TableFunction, offset);
        if (id >= 0)
            link->setExtraData(kFunctionInputData, id);
        else
            qDebug() << "input data not found table: " << kFunctionInputData << " offset: " << offset;
        return;
    }
    default:
        qWarning() << "Input data should be treated here";
        return;
    }
}

MyCondition *MyOifFileReader::createConditionFromOv2Offset(quint16 offset)
{
    // The result is a new object that the caller has to delete, or null when the record or the
    // object it tests cannot be found.
    MyCondition condition;
    return readConditionRecord(offset, condition) ? new MyCondition(condition) : nullptr;
}

// Decodes one condition in two steps: conditionObject finds the object it tests, then
// fillFromOv2Structure takes the rest from the record. On false the condition is not to be used.
// The warning is limited to unknown kinds; a known kind whose object is gone fails without one
// here.
bool MyOifFileReader::readConditionRecord(quint16 offset, MyCondition &condition)
{
    QByteArray *stored = m_tables.getItemInOif(OvTableCondition, offset);
    if (!stored)
        return false;
    TestedObject object;
    if (!conditionObject(*stored, condition, object)) {
        if (!object.knownKind)
            qWarning() << "Table for this condition not handled" << OvBytes::getU8(*stored, TCondition::ObjectKind);
        return false;
    }
    // a system variable of the true/false kinds or of the day/night kind
    const bool booleanVariable = object.variableType == 0 || object.varSysKind == 0 || object.varSysKind == 9;
    // A record of full size is put into the kept m_readCondition to avoid a new object for each
    // condition; a shorter one goes through the TCondition constructor instead. The content lasts
    // until the next condition is read.
    if (stored->size() >= TCondition::kSize)
        m_readCondition.setBytes(*stored);
    else
        m_readCondition = TCondition(*stored);
    condition.fillFromOv2Structure(m_readCondition, booleanVariable);
    return true;
}

bool MyOifFileReader::conditionObject(const QByteArray &record, MyCondition &condition, TestedObject &object) const
{
    const quint16 offset = OvBytes::getLe16(record, TCondition::ObjectOffset);
    // The caller's structure is reset first, so types found for an earlier condition cannot leak
    // into this one. Only the variable and system variable cases set a type afterwards.
    object = TestedObject();
    switch (OvBytes::getU8(record, TCondition::ObjectKind)) {
    case OvTableInputs:
        if (QBaseIo *io = m_ioLookup.io(offset))
            condition = MyCondition(io);
        else
            return false;
        return true;
    case OvTableGsmIo:
        if (QBaseIo *io = gsmIoOfAnyRecord(offset))
            condition = MyCondition(io);
        else
            return false;
        return true;
    // A clock condition names no object: the offset is not looked up and this case cannot fail.
    case OvTableHorloge:
        condition = MyCondition(quint8(OvTableHorloge));
        return true;
    case OvTableMemo:
        if (QMemoObj *memo = m_installation->getMemoByOv2Offset(offset))
            condition = MyCondition(memo);
        else
            return false;
        return true;
    case OvTableAmbiance:
        if (QAmbScene *scene = m_installation->getAmbSceneByOv2Offset(offset))
            condition = MyCondition(scene);
        else
            return false;
        return true;
    case OvTableVariable:
        if (QVarObj *variable = m_installation->getVariableByOv2Offset16(offset)) {
            condition = MyCondition(variable);
            object.variableType = int(variable->getTypeofVariable());
            return true;
        }
        return false;
    case OvTableVarSys:
        if (QVarSysObj *varSys = m_installation->getVarSysByOv2Offset(offset)) {
            condition = MyCondition(varSys);
            object.varSysKind = int(varSys->getVarSysType());
            object.varSysVariableType = int(varSys->getTypeofVariable());
            return true;
        }
        return false;
    default:
        // Lets the caller tell a kind that is not handled from a known kind whose object is
        // missing, as both return false.
        object.knownKind = false;
        return false;
    }
}

// Follows the condition chain of a link and adds what can be read. A condition whose object is
// gone is left out and the chain goes on, whereas a missing record or a loop ends it with a false
// result. Conditions added before that point stay on the link.
bool MyOifFileReader::addConditionToLink(QBaseLink *link, const QByteArray &record)
{
    if (!link || record.size() < TLink::kSize)
        return false;
    const QBaseIo *input = link->getInputIo();
    MyOifChainMarks &seen = m_conditionMarks;
    // This walk runs while walkLinkChain is still in the middle of its own, so it has marks of its
    // own. Sharing m_linkMarks would wipe what the outer walk has passed and mix two tables with
    // the same record numbers.
    seen.startWalk(m_tables.GetTableCount(OvTableCondition));
    quint16 offset = OvBytes::getLe16(record, TLink::FirstCondition);
    while (offset != 0) {
        const QByteArray *stored = m_tables.getItemInOif(OvTableCondition, offset);
        // A chain 3, 4, 3 adds conditions 3 and 4, then meets 3 again and takes this path, just
        // like an offset without a record. Offset 0 is the regular end and gives no warning.
        if (!stored || seen.passed(offset)) {
            qDebug() << "[ERROR] Link not Found";
            m_installation->getMigrationWarningList().addWarning(
                1,
                input ? tr("A condition can not be extracted from link on %1. This condition and all following "
                           "conditions will be removed from this link.")
                            .arg(input->getName())
                      : tr("A condition can not be extracted from a link. This condition and all following "
                           "conditions will be removed from this link."),
                QByteArray());
            return false;
        }
        seen.pass(offset);
        const quint16 next = OvBytes::getLe16(*stored, TCondition::NextOffset);
        // A system variable that no longer exists gets a warning for the user and costs the link
        // this one condition. It is tested before decoding because readConditionRecord would drop
        // the condition without saying so.
        if (OvBytes::getU8(*stored, TCondition::ObjectKind) == OvTableVarSys &&
            !m_installation->getVarSysByOv2Offset(OvBytes::getLe16(*stored, TCondition::ObjectOffset))) {
            m_installation->getMigrationWarningList().addWarning(
                1,
                input ? tr("A link on %1 is using a system variable as condition that does not exists anymore "
                           "under Brisalto ! This condition will be removed.")
                            .arg(input->getName())
                      : tr("A link is using a system variable as condition that does not exists anymore under "
                           "Brisalto ! This condition will be removed."),
                QByteArray());
        } else {
            MyCondition condition;
            if (readConditionRecord(offset, condition))
                link->addCondition(condition);
        }
        offset = next;
    }
    return true;
}

// Reads a condition chain into a list instead of onto a link. The range test comes before the cast
// to 16 bits, without which 65537 would be read as record 1. It keeps its passed offsets in a
// local set, so it can run during another walk, and a loop simply ends the list.
QList<MyCondition> MyOifFileReader::ov2_getListOfConditionFromLink(int first)
{
    QList<MyCondition> list;
    QSet<int> seen;
    int offset = first;
    while (offset > 0 && offset <= 0xFFFF && !seen.contains(offset)) {
        const QByteArray *stored = m_tables.getItemInOif(OvTableCondition, quint16(offset));
        if (!stored) {
            qDebug() << "[ERROR] Link not Found";
            break;
        }
        seen.insert(offset);
        MyCondition condition;
        TestedObject object;
        // regulation links skip what they cannot resolve without a message
        if (conditionObject(*stored, condition, object)) {
            // The true/false test differs from readConditionRecord: for a system variable it looks
            // at the type of its value and not at its kind. The two forms are not interchangeable,
            // and this call also passes an extra `true` to fillFromOv2Structure.
            const bool booleanVariable = object.variableType == 0 || object.varSysVariableType == 0;
            condition.fillFromOv2Structure(TCondition(*stored), booleanVariable, true);
            list.append(condition);
        }
        // The next offset is taken whether or not the condition was resolved, so one that is
        // skipped does not cut off those behind it.
        offset = OvBytes::getLe16(*stored, TCondition::NextOffset);
    }
    return list;
}
