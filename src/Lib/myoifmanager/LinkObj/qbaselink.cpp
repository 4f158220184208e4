/*
 * Keeps the state of one link between an input and an output, loads it from a TLink record and
 * supplies the table types and offsets by which records refer to its ends. The getters for the
 * ends return null here; derived classes override those they need, and the shared code for
 * offsets, speed, DMX mask and IO usage goes through these virtual calls. The bytes m_value,
 * m_paramValue1 and m_paramValue2 change meaning with the output and the command. The link owns
 * its parameter blocks: the setters delete the block they replace, and the destructor deletes the
 * rest.
 */
#include "LinkObj/qbaselink.h"
#include "IoObj/myfanio.h"

#include <QDebug>
#include <cmath>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qruzio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qparamlinkstation.h"
#include "ModuleObj/mybxbasemodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/qparamlinksetorder.h"
#include "ParamObj/qparamlinkozev.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// A parameter record of type R filled from raw record bytes (zero-padded).
template <typename R>
R recordFrom(const QByteArray &raw)
{
    return ov2RecordFrom<R>(raw);
}

} // namespace

// Both constructors call this, and the flag makes every call after the first return at once. The
// registered names let Qt carry these pointer and list types in variants and queued signals.
void QBaseLink::registerMetaTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterMetaType<QBaseLink *>("QBaseLink*");
    qRegisterMetaType<QSharedPointer<QBaseLink>>("QSharedPointer<QBaseLink>");
    qRegisterMetaType<const QBaseLink *>("const QBaseLink*");
    qRegisterMetaType<QList<QBaseLink *>>("QList<QBaseLink *>");
    qRegisterMetaType<QList<QSharedPointer<QBaseLink>>>("QList<QSharedPointer<QBaseLink>>");
}

// Without a record the members keep their initial values, and the derived class chooses the
// command. With one, the fields are read here, before the derived constructor body runs, so that
// body must not overwrite what was loaded.
QBaseLink::QBaseLink(MyOifManager *installation, const TLink *record, int ov2Offset)
    : m_installation(installation)
{
    registerMetaTypes();
    if (!record)
        return;
    m_nextLinkOffset = record->le16(TLink::NextOffset);
    setAction(QBaseLinkDefs::EnumCommand(record->u8(TLink::Command)));
    // The times are stored as read: the upper limit kMaxTime is applied by the setters, not here.
    m_timeTempo = record->le16(TLink::TempoTime);
    m_tempoFlags = record->u8(TLink::TempoFlags);
    m_delay = record->le16(TLink::Delay);
    // An unknown mode does not stop the loading. validateModeDelay has then already put
    // ModeDelayReload into m_modeDelay.
    const quint8 modeByte = record->u8(TLink::DelayMode);
    if (!validateModeDelay(modeByte, m_modeDelay))
        qWarning().nospace() << "Unhandled mode delay " << int(modeByte);
    m_extraByte = record->u8(TLink::ExtraByte);
    m_value = record->u8(TLink::Value);
    m_time = record->le16(TLink::Time);
    setTouche(record->u8(TLink::Key));
    m_inputExtraKind = record->u8(TLink::InputExtraKind);
    m_inputData1 = record->u8(TLink::InputData);
    m_inputData2 = record->u8(TLink::InputData + 1);
    int event = EventNone;
    // This comes after setAction and replaces an event that the command may have forced, so for a
    // loaded link the record decides. A byte that is no valid event becomes EventNone.
    m_inputEvent = isValidInputEvent(record->u8(TLink::InputEvent), event) ? event : int(EventNone);
    m_typeAction = TypeActionNone;
    m_ov2Offset = ov2Offset;
}

// The parameter blocks are cloned, because each link deletes its own; sharing the pointers would
// delete them twice. Both offsets restart at 0, since the copy does not correspond to the record
// its source came from.
QBaseLink::QBaseLink(const QBaseLink &other)
    : m_paramLink(cloneParamLink(other.m_paramLink)),
      m_paramInputLink(cloneParamLink(other.m_paramInputLink)),
      m_installation(other.m_installation),
      m_valid(other.m_valid),
      m_linkKind(other.m_linkKind),
      m_inputEvent(other.m_inputEvent),
      m_delay(other.m_delay),
      m_timeTempo(other.m_timeTempo),
      m_tempoFlags(other.m_tempoFlags),
      m_modeDelay(other.m_modeDelay),
      m_extraByte(other.m_extraByte),
      m_value(other.m_value),
      m_time(other.m_time),
      m_key(other.m_key),
      m_paramValue1(other.m_paramValue1),
      m_paramValue2(other.m_paramValue2),
      m_inputExtraKind(other.m_inputExtraKind),
      m_inputData1(other.m_inputData1),
      m_inputData2(other.m_inputData2),
      m_command(other.m_command),
      m_inputObjectType(other.m_inputObjectType),
      m_outputObjectType(other.m_outputObjectType),
      m_typeAction(other.m_typeAction),
      m_actions(other.m_actions),
      m_conditions(other.m_conditions),
      m_ov2Offset(0),
      m_nextLinkOffset(0)
{
    // An access right is never duplicated: the copy starts without a card
    // and the installer grants it again.
    registerMetaTypes();
}

QBaseLink::~QBaseLink()
{
    delete m_paramLink;
    m_paramLink = nullptr;
    delete m_paramInputLink;
    m_paramInputLink = nullptr;
    delete m_accessCtrlParam;
    m_accessCtrlParam = nullptr;
}

// --- virtual operations with a base behaviour

quint8 QBaseLink::getParamValue1() const { return m_paramValue1; }
void QBaseLink::setParamValue1(const quint8 &value) { m_paramValue1 = value; }
quint8 QBaseLink::getParamValue2() const { return m_paramValue2; }
void QBaseLink::setParamValue2(const quint8 &value) { m_paramValue2 = value; }
void QBaseLink::replaceIo(QBaseIo *, QBaseIo *) {}

// Table 0 means that the two parameter bytes are the values themselves; any other table number
// names a block type, and the old block is dropped before the new one is made. The result can be
// true without a block, for instance for TableParam8 with a command other than CmdSendColor.
bool QBaseLink::setParamFromStruct(char table, const QByteArray *data, quint8 command, const QTextCodec *codec)
{
    if (table == 0) {
        if (!data || data->size() < 2) {
            qDebug() << "Error param QBaseLink = NULL";
            return false;
        }
        m_paramValue1 = quint8(data->at(0));
        m_paramValue2 = quint8(data->at(1));
        return true;
    }

    deleteParamLink();
    // The cast matters where char is signed: a table number above 127 would otherwise be negative
    // and match no case.
    switch (quint8(table)) {
    case QBaseParam::TableParam8:
        Q_UNUSED(codec)
        if (command == QBaseLinkDefs::CmdSendColor) {
            auto *param = new QParamLinkOzev();
            if (data) {
                const SDataLinkOZEV_COLOR rec = recordFrom<SDataLinkOZEV_COLOR>(*data);
                param->fillParamFromStruct(&rec);
            }
            m_paramLink = param;
        } else {
            qDebug() << "PARAM8 for cmd" << command << "not handled";
        }
        return true;
    case QBaseParam::TableParam16:
        if (command == QBaseLinkDefs::CmdStartCamera)
            m_paramLink = new QParamLinkCamera();
        else
            qDebug() << "PARAM16 for cmd" << command << "not handled";
        return true;
    case QBaseParam::TableParam127: {
        // The block exists only for an access control input, which is found through a virtual
        // call. This method must therefore run on a fully constructed link; inside the base
        // constructor the call would give null and no block would be made.
        QBaseIo *input = getInputIo();
        if (input && input->getTypeIo() == QBaseIoDefs::TypeAccessControlIo) {
            auto *param = new MyParamLinkAccessCtrl();
            if (data) {
                SData127 rec = recordFrom<SData127>(*data);
                param->fillParamFromStruct(&rec, codec);
            }
            m_paramLink = param;
        }
        return true;
    }
    case 33:
        if (!data)
            return false;
        m_paramLink = new QParamLinkStation();
        return true;
    case QBaseParam::TableIrCode: {
        auto *param = new QParamLinkIr();
        // The block is installed before the data is checked, so a false result still leaves the
        // link with an empty IR block.
        m_paramLink = param;
        if (!data || data->size() < 2) {
            qDebug() << "Error param QBaseLink = NULL";
            return false;
        }
        // The offset is stored low byte first: the bytes 0x34, 0x12 give 0x1234, which is 4660. It
        // is then translated into an id of the IR code table, and the id stays -1 when there is no
        // installation or no global data to ask.
        const int offset = quint8(data->at(0)) | (quint8(data->at(1)) << 8);
        int id = -1;
        if (m_installation && m_installation->getGlobalData())
            id = m_installation->getGlobalData()->getIdFromOv2Offset(MyGlobalData::TableIrCode, offset);
        param->setIrCodeOffset(id);
        return true;
    }
    case QBaseParam::TableParamLinkDmx: {
        auto *param = new QParamLinkDmx();
        if (data) {
            const SDataLinkDmx rec = recordFrom<SDataLinkDmx>(*data);
            param->fillParamFromStruct(&rec);
        }
        m_paramLink = param;
        return true;
    }
    default:
        qDebug() << "Param type not handled" << int(quint8(table));
        return false;
    }
}

bool QBaseLink::setExtraData(int, qintptr) { return false; }

bool QBaseLink::ov2_fillInputTable(TLink &record) const
{
    // with a card key the record writer stores an access-card record instead
    if (m_accessCtrlParam)
        return true;
    record.setU8(TLink::InputExtraKind, 0);
    record.setU8(TLink::InputData, m_inputData1);
    record.setU8(TLink::InputData + 1, m_inputData2);
    return true;
}

int QBaseLink::ov2_getOutputType() const { return OvTableNone; }
int QBaseLink::ov2_getInputType() const { return OvTableNone; }
QString QBaseLink::getNodeIcon(bool) const { return QStringLiteral(":/Icons/DefaultIco"); }
QBaseIo *QBaseLink::getOutputIo() const { return nullptr; }
bool QBaseLink::setOutputIo(QBaseIo *) { return false; }
bool QBaseLink::setInputIo(QBaseIo *) { return false; }
int QBaseLink::getParamType() const { return m_paramLink ? m_paramLink->getParamType() : 0; }
QBaseParam *QBaseLink::getParamLink() const { return m_paramLink; }
int QBaseLink::getInputParamType() const { return m_paramInputLink ? m_paramInputLink->getParamType() : 0; }

// Takes ownership of the block. Passing the block already held is harmless, because the comparison
// keeps it from being deleted and then stored.
void QBaseLink::setParamLink(QBaseParam *param)
{
    if (m_paramLink != param)
        delete m_paramLink;
    m_paramLink = param;
}

void QBaseLink::deleteParamLink()
{
    delete m_paramLink;
    m_paramLink = nullptr;
}

QBaseIo *QBaseLink::getInputIo() const { return nullptr; }
QHorlObj *QBaseLink::getInputClock() const { return nullptr; }
QPeriodicObj *QBaseLink::getInputPeriodic() const { return nullptr; }
QMemoObj *QBaseLink::getOutputMemo() const { return nullptr; }
QVarObj *QBaseLink::getOutputVariable() const { return nullptr; }
QAmbScene *QBaseLink::getOutputAmbScene() const { return nullptr; }
QZoneObj *QBaseLink::getOutputZone() const { return nullptr; }
QVarSysObj *QBaseLink::getOutputVarSys() const { return nullptr; }
MyCloudNotificationObj *QBaseLink::getOutputNotif() const { return nullptr; }
QString QBaseLink::getInputLinkText() const { return QString(); }
QString QBaseLink::getDmxChannelMaskText() const { return QString(); }

// --- command, event

void QBaseLink::setAction(QBaseLinkDefs::EnumCommand command)
{
    const int number = int(command);
    if (number == 103) { // accepted by the master, kept as "no command"
        m_command = QBaseLinkDefs::CmdNone;
        return;
    }
    // A refused command leaves the link with CmdNone instead of its previous command, while the
    // input event keeps its old value.
    if (!QBaseLinkDefs::isAcceptedCommand(number)) {
        qDebug().nospace() << "[ERROR] action not handled " << number;
        m_command = QBaseLinkDefs::CmdNone;
        return;
    }
    m_command = command;
    // Some commands work with one input event only and bring it along; 0 means that the command
    // leaves the event free.
    const int event = QBaseLinkDefs::getForcedInputEvent(number);
    if (event != 0)
        m_inputEvent = event;
}

// The event is used only if the command leaves the choice open; otherwise the one settled by
// setAction stays. The test reads m_command and not the argument, so a refused command is judged
// as CmdNone.
void QBaseLink::setActionWithEvent(int event, QBaseLinkDefs::EnumCommand command)
{
    setAction(command);
    if (getCommandPushClass(m_command) == QBaseLinkDefs::PushClassFree)
        m_inputEvent = event;
}

// out receives the byte even when the result is false, so callers must look at the result before
// using it.
bool QBaseLink::isValidInputEvent(quint8 byte, int &out)
{
    out = byte;
    return (byte >= EventPush && byte <= EventOnChangeLast) || byte == EventKept;
}

int QBaseLink::getCommandPushClass(QBaseLinkDefs::EnumCommand command)
{
    return QBaseLinkDefs::commandInfo(int(command)).pushClass;
}

// Matters only for links whose input is an IO and whose command lasts as long as the button is
// held, such as dimming or moving a shutter. For these the push button is switched to tempo mode,
// which affects the input itself and not just this link. Nothing switches the mode back here when
// the command changes.
void QBaseLink::checkInputPushConfiguration()
{
    if (ov2_getInputType() != OvTableIo)
        return;
    switch (m_command) {
    case QBaseLinkDefs::CmdDimmerFunction:
    case QBaseLinkDefs::CmdUpHold:
    case QBaseLinkDefs::CmdDownHold:
    case QBaseLinkDefs::CmdShutterFunction:
    case QBaseLinkDefs::CmdIrMaintain:
    case QBaseLinkDefs::CmdUsShutterRaise:
    case QBaseLinkDefs::CmdUsShutterDrop:
    case QBaseLinkDefs::CmdUsShutterFunction:
    case QBaseLinkDefs::CmdDimmerRaise:
    case QBaseLinkDefs::CmdDimmerDrop:
    case QBaseLinkDefs::CmdDmxDimmerFunction:
    case QBaseLinkDefs::CmdDmxRaise:
    case QBaseLinkDefs::CmdDmxDrop:
        break;
    default:
        return;
    }
    QBaseIo *input = getInputIo();
    if (!input) {
        qDebug() << "[ERROR] Input not found";
        return;
    }
    // a short press then acts on release while the long press drives the function
    if (input->getTypeIo() == QBaseIoDefs::TypeInputIo) {
        if (QInputIo *push = dynamic_cast<QInputIo *>(input))
            push->setLinksTempoMode(true);
    }
}

// --- timing

void QBaseLink::setDelay(quint16 delay)
{
    // CmdMaintain never takes a delay. The check happens only when the delay is set, so choose the
    // command first: a later change to CmdMaintain does not clear a delay already stored.
    m_delay = m_command == QBaseLinkDefs::CmdMaintain ? 0 : qMin(delay, kMaxTime);
}

// mode always receives a usable value: the byte itself up to ModeDelayNoAction, otherwise
// ModeDelayReload together with a false result.
bool QBaseLink::validateModeDelay(unsigned char byte, EnumModeDelay &mode)
{
    if (byte <= ModeDelayNoAction) {
        mode = EnumModeDelay(byte);
        return true;
    }
    mode = ModeDelayReload;
    qWarning().nospace() << "EnumModeDelay not handled " << int(byte);
    return false;
}

void QBaseLink::setTimeTempo(quint16 seconds)
{
    if (seconds > kMaxTime) {
        qWarning() << "[WARNING] temporisation >max tempo -> set max value (12 Hours)";
        seconds = kMaxTime;
    }
    m_timeTempo = seconds;
}

void QBaseLink::setTime(quint16 seconds)
{
    m_time = qMin(seconds, kMaxTime);
}

void QBaseLink::setNewPressMode(quint8 mode)
{
    // Only bits 0x01 and 0x04 belong to the press mode; the mask protects the others, among them
    // 0x02 of setStartTempoOff. With flags 0x07 and mode 4, clearing leaves 0x02 and the result is
    // 0x06.
    m_tempoFlags = quint8((m_tempoFlags & ~0x05) | (mode & 0x05));
}

quint8 QBaseLink::getNewPressMode() const
{
    const quint8 bits = m_tempoFlags & 0x05;
    // The result is 0, 1 or 4. When both bits are set, the 0x01 bit takes precedence and 1 is
    // returned.
    return bits == 0x05 ? 1 : bits;
}

void QBaseLink::setStartTempoOff(bool off)
{
    // The bit has the opposite sense of the parameter: set means that the start tempo is not off.
    // Flags of 0 therefore read as off.
    if (off)
        m_tempoFlags &= quint8(~0x02);
    else
        m_tempoFlags |= 0x02;
}

bool QBaseLink::isStartTempoOff() const
{
    return !(m_tempoFlags & 0x02);
}

void QBaseLink::setValue(quint8 value)
{
    m_value = qMin(value, kMaxValue);
}

// --- fan speed, camera, DMX mask, station, frequency, key

namespace {
// The fan IO that checks a link's speed: the output fan, or the first IO of
// a fan-output memo.
MyFanIo *speedCheckingFan(QBaseIo *io, QMemoObj *memo)
{
    // When an IO is given it alone decides: if it is not a fan the result is null, and the memo is
    // not tried.
    if (io)
        return dynamic_cast<MyFanIo *>(io);
    return memo ? dynamic_cast<MyFanIo *>(memo->getIo(0)) : nullptr;
}
} // namespace

// The kinds of output that keep a fan speed: 0 none (with its log line
// written), 1 a speed capped at 3, 2 a speed the fan IO checks.
int QBaseLink::speedOutputKind(QBaseIo **io, QMemoObj **memo) const
{
    *io = nullptr;
    *memo = nullptr;
    // io and memo are cleared first, so after the call at most the one matching the output kind is
    // set. The setters rely on that when they pass both to speedCheckingFan.
    if (m_outputObjectType == LinkObjectIo) {
        *io = getOutputIo();
        if (!*io) {
            qDebug() << "Error :output Io not found";
            return 0;
        }
        if ((*io)->getTypeIo() == QBaseIoDefs::TypeOwejComboIo)
            return 1;
        if ((*io)->getTypeIo() == QBaseIoDefs::TypeFanIo && dynamic_cast<MyFanIo *>(*io))
            return 2;
        qDebug() << "no speed data in link for this type of io";
        return 0;
    }
    if (m_outputObjectType == LinkObjectMemo) {
        *memo = getOutputMemo();
        if (!*memo) {
            qDebug() << "Error :output memo not found";
            return 0;
        }
        if ((*memo)->getMemoType() == QMemoObj::MemoOwej)
            return 1;
        if ((*memo)->getMemoType() == QMemoObj::MemoFan)
            return speedCheckingFan(nullptr, *memo) ? 2 : 0;
        qDebug() << "no speed data in link for this type of io";
        return 0;
    }
    qDebug() << "no speed data for this type of link";
    return 0;
}

// The result says whether the output keeps a speed at all, not whether the requested one was
// accepted. A speed of 5 for a TypeOwejComboIo is stored as 3, and the method still returns true.
bool QBaseLink::setSpeed(quint8 speed)
{
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    switch (speedOutputKind(&io, &memo)) {
    case 1:
        m_value = qMin<quint8>(speed, 3);
        return true;
    case 2: {
        bool accepted = false;
        // The fan cannot be null here, because speedOutputKind returns 2 only after the same cast
        // has succeeded. checkSpeed supplies the value to store even when it refuses the requested
        // one.
        m_value = speedCheckingFan(io, memo)->checkSpeed(speed, &accepted);
        if (!accepted)
            qWarning() << "Unable to set speed to" << speed << " ! Set to default:" << m_value;
        return true;
    }
    default:
        return false;
    }
}

// On failure speed is left untouched, so the caller must test the result.
bool QBaseLink::getSpeed(quint8 &speed) const
{
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    if (speedOutputKind(&io, &memo) == 0)
        return false;
    speed = m_value;
    return true;
}

// getSpeed serves only as a test that the output keeps a speed; the value read is discarded. The
// automatic mode is kept in m_paramValue1, next to the speed in m_value, so setting one does not
// disturb the other.
bool QBaseLink::setFanModeAuto(bool automatic)
{
    quint8 speed = 0;
    if (!getSpeed(speed))
        return false;
    m_paramValue1 = automatic ? 1 : 0;
    return true;
}

bool QBaseLink::setDisconnectCamTime(quint16 seconds)
{
    QBaseIo *io = m_outputObjectType == LinkObjectIo ? getOutputIo() : nullptr;
    if (!io) {
        qDebug() << "Error set time aut dsiconnect output is not a io";
        return false;
    }
    if (io->getTypeIo() != QBaseIoDefs::TypeVideoIo) {
        qDebug() << "Error set time aut dsiconnect output is not a video io";
        return false;
    }
    // The time shares m_timeTempo with setTimeTempo but has its own limit, kMaxCameraTime.
    // Whichever of the two setters runs last decides the value.
    m_timeTempo = qMin(seconds, kMaxCameraTime);
    return true;
}

bool QBaseLink::getDisconnectCamTime(quint16 &seconds) const
{
    QBaseIo *io = m_outputObjectType == LinkObjectIo ? getOutputIo() : nullptr;
    if (!io) {
        qDebug() << "Error set time aut dsiconnect output is not a io";
        return false;
    }
    if (io->getTypeIo() != QBaseIoDefs::TypeVideoIo) {
        qDebug() << "Error set time aut dsiconnect output is not a video io";
        return false;
    }
    seconds = m_timeTempo;
    return true;
}

// A result of 0 can mean an empty mask or an output that has none; only the log tells them apart.
// DMX and RGBW outputs are accepted, both as an IO and as a memo.
quint8 QBaseLink::getDmxMask() const
{
    if (m_outputObjectType == LinkObjectIo) {
        QBaseIo *io = getOutputIo();
        if (!io) {
            qDebug() << "Io not found";
            return 0;
        }
        if (io->getTypeIo() != QBaseIoDefs::TypeDmxIo && io->getTypeIo() != QBaseIoDefs::TypeRgbwIo) {
            qDebug() << "Io is not a dmx type";
            return 0;
        }
        return m_paramValue1;
    }
    if (m_outputObjectType == LinkObjectMemo) {
        QMemoObj *memo = getOutputMemo();
        if (!memo) {
            qDebug() << "memo not found";
            return 0;
        }
        if (memo->getMemoType() != QMemoObj::MemoDmx && memo->getMemoType() != QMemoObj::MemoRgbw) {
            qDebug() << " memo is not dmx";
            return 0;
        }
        return m_paramValue1;
    }
    qDebug() << "invalid type for dmx get mask";
    return 0;
}

void QBaseLink::setDmxMask(quint8 mask)
{
    if (m_outputObjectType == LinkObjectIo) {
        QBaseIo *io = getOutputIo();
        if (!io) {
            qDebug() << "Io not found";
            return;
        }
        if (io->getTypeIo() != QBaseIoDefs::TypeDmxIo && io->getTypeIo() != QBaseIoDefs::TypeRgbwIo) {
            qDebug() << "Io is not a dmx type";
            return;
        }
    } else if (m_outputObjectType == LinkObjectMemo) {
        QMemoObj *memo = getOutputMemo();
        if (!memo) {
            qDebug() << "memo not found";
            return;
        }
        if (memo->getMemoType() != QMemoObj::MemoDmx && memo->getMemoType() != QMemoObj::MemoRgbw) {
            qDebug() << " memo is not dmx";
            return;
        }
    } else {
        qDebug() << "invalid type for dmx get mask";
        return;
    }
    // Reached only for an output that passed the checks above; for any other the old bytes stay.
    // The second byte is cleared along with the mask, so a value left from another use of the pair
    // does not remain.
    m_paramValue1 = mask;
    m_paramValue2 = 0;
}

// Creates the block on first use. If the link already holds a block of another kind, that block is
// kept, and the station is not stored.
void QBaseLink::setStation(const MyStationClass &station)
{
    if (!m_paramLink)
        m_paramLink = new QParamLinkStation();
    QParamLinkStation *param = dynamic_cast<QParamLinkStation *>(m_paramLink);
    if (!param) {
        qDebug() << "paramLink type mismatch, cast fails";
        return;
    }
    param->setStation(station);
}

MyStationClass QBaseLink::getStation() const
{
    const QParamLinkStation *param = dynamic_cast<const QParamLinkStation *>(m_paramLink);
    return param ? param->getStation() : MyStationClass();
}

// The whole part must fit the single byte m_value, so it has to lie between 0 and 255. For 101.7,
// m_value is 101 and the fraction 70 hundredths, stored as 7000 or 0x1B58: m_paramValue1 gets 0x58
// and m_paramValue2 gets 0x1B. getFrequency turns them back into 101 + 0.7.
void QBaseLink::setFrequency(double mhz)
{
    const double whole = std::floor(mhz);
    m_value = quint8(int(whole));
    // fraction in hundredths of a MHz, kept in ten-thousandths
    const long hundredths = std::lround((mhz - whole) * 100.0);
    // Rounding may give 100 hundredths, and this still reads back correctly: 99.999 is stored as
    // 99 and 10000, which getFrequency adds up to 100.0.
    const quint16 fraction = quint16(hundredths * 100);
    m_paramValue1 = quint8(fraction & 0xFF);
    m_paramValue2 = quint8(fraction >> 8);
}

double QBaseLink::getFrequency() const
{
    const quint16 fraction = quint16(m_paramValue1 | (m_paramValue2 << 8));
    return double(m_value) + double(fraction) / 10000.0;
}

// A key beyond kMaxKey is not cut down to the limit but replaced by 0, unlike the times and the
// value, which are capped.
void QBaseLink::setTouche(quint8 key)
{
    if (key > kMaxKey) {
        qWarning().nospace() << "Error Invalid key offset: " << int(key) << " for ir link";
        m_key = 0;
        return;
    }
    m_key = key;
}

int QBaseLink::getGestureType() const
{
    // For a gesture input the first input data byte holds the gesture.
    return MyOvEnum::validateGestureType(m_inputData1, nullptr);
}

// --- parameter blocks

void QBaseLink::setParamInputLink(QBaseParam *param)
{
    // the link owns the block: the one it replaces goes
    if (m_paramInputLink != param)
        delete m_paramInputLink;
    m_paramInputLink = param;
}

// Takes ownership as setParamLink does. Passing null removes the card block, after which
// ov2_fillInputTable writes the plain input bytes again.
void QBaseLink::setAccessCtrlParam(MyParamLinkAccessCtrl *param)
{
    if (m_accessCtrlParam != param)
        delete m_accessCtrlParam;
    m_accessCtrlParam = param;
}

// The block is created on first use. From then on ov2_fillInputTable leaves the input bytes of the
// record alone, even if the uuid given is empty.
void QBaseLink::setAccessCardUuid(const QByteArray &uuid)
{
    if (!m_accessCtrlParam)
        m_accessCtrlParam = new MyParamLinkAccessCtrl();
    m_accessCtrlParam->setCardUuid(uuid);
}

QByteArray QBaseLink::getAccessCardUuid() const
{
    if (m_accessCtrlParam)
        return m_accessCtrlParam->getCardUuid();
    qWarning() << "m_accessCtrlLinkUuid not allocated to load AccessCardUuid";
    return QByteArray();
}

namespace {
// A copy of a block of a known kind, or null when the block is not of the
// class its kind names.
template <typename T>
QBaseParam *copyAs(QBaseParam *param)
{
    auto *typed = dynamic_cast<T *>(param);
    return typed ? new T(*typed) : nullptr;
}
} // namespace

// The caller owns the copy. The kind reported by the block selects the class, and the cast in
// copyAs confirms it; if the two disagree the result is null, so a copied link can lack a block
// that its source has. A new block class needs a case here, otherwise only its base fields are
// copied.
QBaseParam *QBaseLink::cloneParamLink(QBaseParam *param)
{
    if (!param)
        return nullptr;
    switch (param->getParamType()) {
    case PcParamLinkOzev:
        return copyAs<QParamLinkOzev>(param);
    case PcParamLinkIr:
        return copyAs<QParamLinkIr>(param);
    case PcParamLinkCamera:
        return copyAs<QParamLinkCamera>(param);
    case PcParamLinkDmx:
        return copyAs<QParamLinkDmx>(param);
    case PcParamLinkSetOrder:
        return copyAs<QParamLinkSetOrder>(param);
    case PcParamLinkStation:
        return copyAs<QParamLinkStation>(param);
    case PcParamLinkText:
        return copyAs<MyParamLinkText>(param);
    case PcParamEnvLink:
        return copyAs<MyParamEnv>(param);
    case PcParamLinkAccess:
        // a card key is an access right: the clone is an empty block
        return dynamic_cast<MyParamLinkAccessCtrl *>(param) ? new MyParamLinkAccessCtrl() : nullptr;
    // An unlisted kind is reduced to a plain QBaseParam with its owner module, offset and user
    // value. Whatever a derived class adds is lost.
    default: {
        auto *copy = new QBaseParam(param->getOwnerModule());
        copy->setOv2Offset(param->getOv2Offset());
        copy->setUserValue(param->getUserValue());
        return copy;
    }
    }
}

// --- actions list

QBaseLinkDefs::EnumCommand QBaseLink::getActionAt(int index) const
{
    // An index outside the list gives CmdNone, which callers cannot tell from a CmdNone held in
    // the list.
    if (index < 0 || index >= m_actions.size())
        return QBaseLinkDefs::CmdNone;
    return m_actions.at(index);
}

// --- conditions

int QBaseLink::addCondition(const MyCondition &condition)
{
    // The result is the new number of conditions, so the one just added sits at that number minus
    // 1.
    m_conditions.append(condition);
    return m_conditions.size();
}

MyCondition QBaseLink::getConditionAt(const int &index) const
{
    if (index < 0 || index >= m_conditions.size()) {
        qWarning() << "Condition index out of range" << index;
        return MyCondition();
    }
    return m_conditions.at(index);
}

// Gives access to the stored condition itself, whereas getConditionAt returns a copy. Do not keep
// the pointer across addCondition or removeConditionAt, since a change of the list may invalidate
// it.
MyCondition *QBaseLink::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    return &m_conditions[index];
}

bool QBaseLink::removeConditionAt(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return false;
    m_conditions.removeAt(index);
    return true;
}

bool QBaseLink::areAllConditionsMet() const
{
    // The loop runs over a copy, which is cheap because QList shares its data until one side
    // changes. If m_conditions were altered during a check, the iteration would not be disturbed.
    // A link without conditions yields true, and the first condition that does not report CondMet
    // ends the search.
    const QList<MyCondition> conditions = m_conditions;
    for (const MyCondition &condition : conditions)
        if (condition.isConditionMet() != MyCondition::CondMet)
            return false;
    return true;
}

// Both pointers are dereferenced without a check; the callers here test them for null first.
void QBaseLink::warnTypeMismatch(QBaseIo *oldIo, QBaseIo *newIo)
{
    qWarning().noquote() << oldIo->getIoText(false, false, false) << "(" << oldIo->getOv2Type()
                         << ") does not have the same type as" << newIo->getIoText(false, false, false) << "("
                         << newIo->getOv2Type() << ")";
}

// Only the OV2 type is compared. A null on either side gives false without a log line, a
// difference of type gives false with a warning.
bool QBaseLink::canReplaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return false;
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        warnTypeMismatch(oldIo, newIo);
        return false;
    }
    return true;
}

// end is a reference to the member of the derived link, so the assignment redirects the link
// itself. Nothing happens if that end is not oldIo, which lets a caller offer the same pair to
// many links.
void QBaseLink::replaceEnd(QBaseIo *&end, QBaseIo *oldIo, QBaseIo *newIo)
{
    if (canReplaceIo(oldIo, newIo) && end == oldIo)
        end = newIo;
}

void QBaseLink::replaceIoInConditions(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return;
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        warnTypeMismatch(oldIo, newIo);
        return;
    }
    // The reference is needed: a copy of the condition would be changed and thrown away.
    // Conditions on other kinds of object are skipped before getIo is called.
    for (MyCondition &condition : m_conditions)
        if (condition.getObjectType() == MyCondition::ObjectIo && condition.getIo() == oldIo)
            condition.replaceIo(newIo);
}

// Looks at the input, the output and then the conditions, and stops at the first hit. Ends are
// compared only if their table type refers to an IO, so an IO that is merely part of an output
// memo does not count.
bool QBaseLink::isUsingIo(QBaseIo *io) const
{
    // Without this test a null argument would match a link whose getInputIo() or getOutputIo()
    // returns null.
    if (!io)
        return false;
    // the SMS inputs and outputs of a GSM module are IOs of their own table
    const int in = ov2_getInputType();
    if ((in == OvTableIo || in == OvTableGsm) && getInputIo() == io)
        return true;
    const int out = ov2_getOutputType();
    if ((out == OvTableIo || out == OvTableText || out == OvTableGsm) && getOutputIo() == io)
        return true;
    for (const MyCondition &condition : m_conditions)
        if (condition.getObjectType() == MyCondition::ObjectIo && condition.getIo() == io)
            return true;
    return false;
}

// --- OV2

int QBaseLink::ov2_getInputOffset(bool *ok) const
{
    // a failure is reported, so that the file writer never stores the link
    // on the object at offset 0
    if (ok)
        *ok = true;
    auto fail = [ok]() {
        if (ok)
            *ok = false;
        return 0;
    };
    const int type = ov2_getInputType();
    switch (type) {
    case OvTableIo:
    case OvTableVariable:
    case OvTableVarSys:
    case OvTableGsm: {
        QBaseIo *io = getInputIo();
        if (!io) {
            qDebug() << "[ERROR] BaseIo not found";
            return fail();
        }
        // A system variable has its own offset, read with ov2_getOffset. If the input is not
        // really a QVarSysObj, the general IO offset below is used.
        if (type == OvTableVarSys)
            if (auto *varSys = dynamic_cast<QVarSysObj *>(io))
                return varSys->ov2_getOffset();
        return io->getOv2Offset();
    }
    case OvTableClock:
        if (QHorlObj *clock = getInputClock())
            return clock->getOv2Offset();
        qDebug() << "[ERROR] HorlogeIo not found";
        return fail();
    case OvTableText:
        // Texts are not IOs: the reference lies in the input parameter block, and both the block
        // and its text item must exist.
        if (auto *text = dynamic_cast<MyParamLinkText *>(m_paramInputLink))
            if (text->getTextItem())
                return text->getTextItem()->getOv2Offset();
        qWarning() << "MyParamLinkText not found ";
        return fail();
    case OvTablePeriodic:
        if (QPeriodicObj *periodic = getInputPeriodic())
            return periodic->getOv2Offset();
        qDebug() << "[ERROR] PeriodicIo not found";
        return fail();
    default:
        qDebug() << "[ERROR] type of input not handled" << type;
        return fail();
    }
}

// Mirrors ov2_getInputOffset for the other end: on failure it returns 0 and sets ok to false. As 0
// can also be a real offset, a caller that writes records has to pass ok and test it.
int QBaseLink::ov2_getOutputOffset(bool *ok) const
{
    if (ok)
        *ok = true;
    auto fail = [ok]() {
        if (ok)
            *ok = false;
        return 0;
    };
    const int type = ov2_getOutputType();
    switch (type) {
    case OvTableIo:
    case OvTableGsm:
        if (QBaseIo *io = getOutputIo())
            return io->getOv2Offset();
        qDebug() << "[ERROR] BaseIo not found";
        return fail();
    case OvTableMemo:
        if (QMemoObj *memo = getOutputMemo())
            return memo->getOv2Offset();
        qDebug() << "[ERROR] Memo not found";
        return fail();
    case OvTableScene:
        if (QAmbScene *scene = getOutputAmbScene())
            return scene->getOv2Offset();
        qDebug() << "[ERROR] Scene not found";
        return fail();
    case OvTableVariable: {
        // IO links hold a variable output as their output IO
        QBaseIo *variable = getOutputVariable();
        if (!variable)
            variable = getOutputIo();
        if (variable)
            return variable->getOv2Offset();
        qDebug() << "[ERROR] Variable not found";
        return fail();
    }
    case OvTableVarSys: {
        QVarSysObj *varSys = getOutputVarSys();
        // As with variables, the system variable may be held as the output IO of the link, so the
        // cast is tried before giving up.
        if (!varSys)
            varSys = dynamic_cast<QVarSysObj *>(getOutputIo());
        if (varSys)
            return varSys->ov2_getOffset();
        qDebug() << "[ERROR] System variable not found";
        return fail();
    }
    case OvTableText:
        // For a text output the offset comes from the output block m_paramLink, not from the input
        // block used by ov2_getInputOffset.
        if (auto *text = dynamic_cast<MyParamLinkText *>(m_paramLink))
            if (text->getTextItem())
                return text->getTextItem()->getOv2Offset();
        qWarning() << "MyParamLinkText not found ";
        return fail();
    case OvTableZone:
        if (QZoneObj *zone = getOutputZone())
            return zone->getOv2Offset();
        qDebug() << "[ERROR] Zone not found";
        return fail();
    case OvTableNotif:
        // links refer to a notification by its number in the list
        if (MyCloudNotificationObj *notif = getOutputNotif())
            return notif->getIndex();
        qDebug() << "[ERROR] Notification not found";
        return fail();
    default:
        qDebug() << "[ERROR] type of output not handled" << type;
        return fail();
    }
}

// --- helpers for the action lists

bool QBaseLink::isInputHandleTempoCmd(QBaseIo *input)
{
    // Answers true whenever nothing speaks against it, also for a missing input. Only a motion
    // detector, asked directly or through a light sensor, can make the result false.
    if (!input) {
        qWarning() << " Io is nullptr";
        return true;
    }
    switch (input->getTypeIo()) {
    case QBaseIoDefs::TypeRuzIo:
        if (auto *motion = dynamic_cast<QRuzIo *>(input))
            return motion->isHandleTempoCmd();
        return true;
    case QBaseIoDefs::TypeLuxIo: {
        // a light sensor follows the motion detector of its own module
        QBaseModule *module = input->getParentModule();
        auto *motion = module ? dynamic_cast<QRuzIo *>(module->getIoOfKind(QBaseIoDefs::TypeRuzIo, 0)) : nullptr;
        return motion ? motion->isHandleTempoCmd() : true;
    }
    default:
        return true;
    }
}

// Only LED indicators and C8 outputs can blink. Without a parent module the answer is yes; a
// module of the MyBxBaseModule class must also report a push button family other than 0.
bool QBaseLink::isBlinkingAllowed(QBaseIo *output)
{
    if (!output)
        return false;
    const int type = output->getTypeIo();
    if (type != QBaseIoDefs::TypeLedIndicatorIo && type != QBaseIoDefs::TypeOutputC8Io)
        return false;
    QBaseModule *module = output->getParentModule();
    if (!module)
        return true;
    if (auto *bx = dynamic_cast<MyBxBaseModule *>(module))
        return bx->getPushButtonFamily() != 0;
    return true;
}

// Accepts the same two output types as isBlinkingAllowed but is stricter about the module: an LED
// without a parent module may blink, yet gets no colour.
bool QBaseLink::isColorAllowed(QBaseIo *output)
{
    if (!output)
        return false;
    const int type = output->getTypeIo();
    if (type != QBaseIoDefs::TypeLedIndicatorIo && type != QBaseIoDefs::TypeOutputC8Io)
        return false;
    QBaseModule *module = output->getParentModule();
    if (!module)
        return false;
    const int moduleType = int(module->getModuleType());
    // Module types 2 to 5 are excluded, with both limits included: types 1 and 6 allow a colour, 2
    // and 5 do not.
    return moduleType < 2 || moduleType > 5;
}
