/*
 * Ties a tree node to a model object through an untyped pointer and a data kind that tells which
 * type the pointer may be cast back to. Constructors that take an object pass through init, and
 * the typed getData overloads give the object out only when the data kind matches. Extra values
 * work alike: allocExtraData chooses the kind, and setExtraData and getExtraData accept just that
 * kind. Plain copies share the extra cell, while assignWithOwnExtraData creates a separate one.
 * For display, getNodeText picks the form by node kind and the object by data kind.
 */
#include "globalclass/qnodedata.h"

#include <QDebug>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"

namespace {

// Node kinds given by the constructors that take nothing but an object. getNodeText switches on
// the plain numbers, so a change here has to be made there as well.
constexpr int kNodeIo = 19;
constexpr int kNodeModule = 2;
constexpr int kNodeVariable = 15;
constexpr int kNodeLink = 17;
constexpr int kNodeRegulationLink = 18;
constexpr int kNodeMemo = 5;
constexpr int kNodeFollowerMemo = 6;
constexpr int kNodeScene = 13;
constexpr int kNodeAmbGroup = 14;
constexpr int kNodeZone = 22;
constexpr int kNodeCamera = 30;
constexpr int kNodeVarSys = 31;

// Returns a reference to a function-local static, which is built on first use and stays valid for
// later callers.
const QString &unknownText()
{
    static const QString text = QStringLiteral(" ??? ");
    return text;
}

// A serial of 0 stands for both a null IO and an IO without a parent module.
quint32 serialOfParent(const QBaseIo *io)
{
    return io && io->getParentModule() ? io->getParentModule()->getSerial() : 0;
}

} // namespace

// ---------------------------------------------------------------- construction

void QNodeData::init(int nodeKind, EnumDataType dataKind, void *object, int extraDataKind)
{
    // The module serial is not touched here. It starts at 0, and only the constructors for an IO
    // or a module set it afterwards; the other object nodes keep 0 until setModuleSerial is
    // called.
    m_nodeType = nodeKind;
    m_dataType = dataKind;
    // The type is lost at this point. The pointer must have the type that the getter for dataKind
    // casts back to, which for variables and system variables is QBaseIo and not the derived
    // class.
    m_object = object;
    // The kind is cleared before allocExtraData, which ignores a kind out of range; the node then
    // ends with ExtraNone and no cell.
    m_extra.reset();
    m_extraDataType = ExtraNone;
    allocExtraData(extraDataKind);
}

// Variables and system variables are IOs of their own type; the trees and
// the getters tell them apart by data kind.
QNodeData::EnumDataType QNodeData::ioDataType(const QBaseIo *io)
{
    // A null IO still gets a kind, and the getters refuse it later because the object is null.
    if (!io)
        return DataIo;
    if (io->getTypeIo() == QBaseIoDefs::TypeVariable)
        return DataVariable;
    if (io->getTypeIo() == QBaseIoDefs::TypeVarSys)
        return DataVarSys;
    return DataIo;
}

QNodeData::QNodeData(QBaseIo *io)
{
    // The node kind is 19 even when the IO is a variable; only the data kind then becomes
    // DataVariable. Passing the same object as a QVarObj gives node kind 15 with the same data
    // kind, so getData returns it in both cases.
    init(kNodeIo, ioDataType(io), static_cast<QBaseIo *>(io), ExtraNone);
    // A missing parent is only logged: the node is built all the same, with serial 0.
    if (io && !io->getParentModule())
        qWarning() << "no parent for io";
    m_moduleSerial = serialOfParent(io);
}

QNodeData::QNodeData(QBaseModule *module)
{
    init(kNodeModule, DataModule, module, ExtraNone);
    m_moduleSerial = module ? module->getSerial() : 0;
}

// The cast to QBaseIo must stay. With several base classes the address of the subobject can differ
// from that of the whole object, and the getters start from a QBaseIo pointer.
QNodeData::QNodeData(QVarObj *variable) { init(kNodeVariable, DataVariable, static_cast<QBaseIo *>(variable), ExtraNone); }
QNodeData::QNodeData(QBaseLink *link) { init(kNodeLink, DataLink, link, ExtraNone); }
QNodeData::QNodeData(QRegulationLink *link) { init(kNodeRegulationLink, DataRegulationLink, link, ExtraNone); }

QNodeData::QNodeData(QMemoObj *memo)
{
    // A null memo counts as an ordinary one and gets node kind 5.
    const bool follower = memo && memo->getMemoType() == QMemoObj::MemoFollower;
    init(follower ? kNodeFollowerMemo : kNodeMemo, DataMemo, memo, ExtraNone);
}

QNodeData::QNodeData(QAmbScene *scene) { init(kNodeScene, DataAmbScene, scene, ExtraNone); }
QNodeData::QNodeData(QAmbGroupObj *group) { init(kNodeAmbGroup, DataAmbGroup, group, ExtraNone); }
QNodeData::QNodeData(QZoneObj *zone) { init(kNodeZone, DataZone, zone, ExtraNone); }
QNodeData::QNodeData(QCameraObj *camera) { init(kNodeCamera, DataCamera, camera, ExtraNone); }
QNodeData::QNodeData(QVarSysObj *varSys) { init(kNodeVarSys, DataVarSys, static_cast<QBaseIo *>(varSys), ExtraNone); }

// Here the caller chooses the node kind freely, while the data kind still comes from the IO
// itself. The two can therefore be combined in many ways, which is why getNodeText also tests the
// data kind.
QNodeData::QNodeData(int nodeKind, QBaseIo *io, int extraDataKind)
{
    init(nodeKind, ioDataType(io), io, extraDataKind);
    m_moduleSerial = serialOfParent(io);
}

QNodeData::QNodeData(int nodeKind, QBaseModule *module, int extraDataKind)
{
    init(nodeKind, DataModule, module, extraDataKind);
    m_moduleSerial = module ? module->getSerial() : 0;
}

QNodeData::QNodeData(int nodeKind, QMemoObj *memo, int extraDataKind) { init(nodeKind, DataMemo, memo, extraDataKind); }
QNodeData::QNodeData(int nodeKind, QVarObj *variable, int extraDataKind)
{
    init(nodeKind, DataVariable, static_cast<QBaseIo *>(variable), extraDataKind);
}
QNodeData::QNodeData(int nodeKind, QVarSysObj *varSys, int extraDataKind)
{
    init(nodeKind, DataVarSys, static_cast<QBaseIo *>(varSys), extraDataKind);
}
QNodeData::QNodeData(int nodeKind, QHorlObj *clock, int extraDataKind) { init(nodeKind, DataClock, clock, extraDataKind); }
QNodeData::QNodeData(int nodeKind, QAmbGroupObj *group, int extraDataKind)
{
    init(nodeKind, DataAmbGroup, group, extraDataKind);
}
QNodeData::QNodeData(int nodeKind, QAmbScene *scene, int extraDataKind)
{
    init(nodeKind, DataAmbScene, scene, extraDataKind);
}
QNodeData::QNodeData(int nodeKind, QBaseLink *link, int extraDataKind) { init(nodeKind, DataLink, link, extraDataKind); }
QNodeData::QNodeData(int nodeKind, QRegulationLink *link, int extraDataKind)
{
    init(nodeKind, DataRegulationLink, link, extraDataKind);
}
QNodeData::QNodeData(int nodeKind, MyRoomObject *room, int extraDataKind) { init(nodeKind, DataRoom, room, extraDataKind); }
QNodeData::QNodeData(int nodeKind, QPeriodicObj *periodic, int extraDataKind)
{
    init(nodeKind, DataPeriodic, periodic, extraDataKind);
}
QNodeData::QNodeData(int nodeKind, QZoneObj *zone, int extraDataKind) { init(nodeKind, DataZone, zone, extraDataKind); }
QNodeData::QNodeData(int nodeKind, MyCloudNotificationObj *notification, int extraDataKind)
{
    init(nodeKind, DataCloudNotification, notification, extraDataKind);
}
// A node without an object: the typed getters return false for it, but it can still carry an extra
// value.
QNodeData::QNodeData(int nodeKind, int extraDataKind) { init(nodeKind, DataNone, nullptr, extraDataKind); }

// The copy shares the extra cell with other, so a later setExtraData on one of them is seen
// through both.
QNodeData::QNodeData(int nodeKind, const QNodeData &other)
    : QNodeData(other)
{
    m_nodeType = nodeKind;
}

QNodeData &QNodeData::assignWithOwnExtraData(const QNodeData &other)
{
    m_nodeType = other.m_nodeType;
    m_dataType = other.m_dataType;
    m_object = other.m_object;
    m_moduleSerial = other.m_moduleSerial;
    m_extra.reset();
    m_extraDataType = ExtraNone;
    // allocExtraData makes a fresh cell of the same kind, and copyExtraData then fills it. The
    // order matters, since copyExtraData does nothing unless both nodes have a cell of equal kind.
    allocExtraData(other.m_extraDataType);
    copyExtraData(other);
    return *this;
}

void QNodeData::registerMetaTypes()
{
    if (QMetaType::type("QNodeData *") == QMetaType::UnknownType)
        qRegisterMetaType<QNodeData *>("QNodeData *");
}

// --------------------------------------------------------------------- getters

#define QNODEDATA_GETTER(Type, Kind)                                                                                   \
    bool QNodeData::getData(Type **out) const                                                                          \
    {                                                                                                                  \
        if (!out || m_dataType != (Kind) || !m_object)                                                                 \
            return false;                                                                                              \
        *out = static_cast<Type *>(m_object);                                                                          \
        return true;                                                                                                   \
    }

// Each getter asks for exactly one data kind and ignores class relations: a node with
// DataRegulationLink is not given out as a QBaseLink. The static_cast from void is valid because
// the constructors for that kind stored a pointer of the same type.
QNODEDATA_GETTER(QBaseModule, DataModule)
QNODEDATA_GETTER(QMemoObj, DataMemo)
QNODEDATA_GETTER(QHorlObj, DataClock)
QNODEDATA_GETTER(QAmbGroupObj, DataAmbGroup)
QNODEDATA_GETTER(QAmbScene, DataAmbScene)
QNODEDATA_GETTER(QBaseLink, DataLink)
QNODEDATA_GETTER(QRegulationLink, DataRegulationLink)
QNODEDATA_GETTER(MyRoomObject, DataRoom)
QNODEDATA_GETTER(QPeriodicObj, DataPeriodic)
QNODEDATA_GETTER(QZoneObj, DataZone)
QNODEDATA_GETTER(QCameraObj, DataCamera)

#undef QNODEDATA_GETTER

// Variables and system variables are IOs: an IO, a variable or a system
// variable node all give their object as an IO. The stored pointer is the
// QBaseIo subobject, so no cast is needed for that base.
bool QNodeData::getData(QBaseIo **out) const
{
    if (!out || !m_object)
        return false;
    // Three kinds pass because their constructors all stored a QBaseIo pointer. A new kind may be
    // added here only if it is stored the same way.
    if (m_dataType != DataIo && m_dataType != DataVariable && m_dataType != DataVarSys)
        return false;
    *out = static_cast<QBaseIo *>(m_object);
    return true;
}

bool QNodeData::getData(QVarObj **out) const
{
    // The kind is tested before the pointers, so a wrong kind is logged even when out is null. The
    // cast back goes through QBaseIo first, in reverse of the way the pointer was stored.
    if (m_dataType != DataVariable) {
        qDebug() << m_dataType;
        return false;
    }
    if (!out || !m_object)
        return false;
    *out = static_cast<QVarObj *>(static_cast<QBaseIo *>(m_object));
    return true;
}

bool QNodeData::getData(QVarSysObj **out) const
{
    if (m_dataType != DataVarSys) {
        qDebug() << "Unhandled dataType for a QVarSysObj" << m_dataType;
        return false;
    }
    if (!out || !m_object)
        return false;
    *out = static_cast<QVarSysObj *>(static_cast<QBaseIo *>(m_object));
    return true;
}

bool QNodeData::getData(MyCloudNotificationObj **out) const
{
    if (m_dataType != DataCloudNotification) {
        qDebug() << "Unhandled dataType for a MyCloudNotificationObj" << m_dataType;
        return false;
    }
    if (!out || !m_object)
        return false;
    *out = static_cast<MyCloudNotificationObj *>(m_object);
    return true;
}

bool QNodeData::getData(void **out) const
{
    // Unlike the typed getters this one also succeeds for a node without an object and then writes
    // null.
    if (!out)
        return false;
    *out = m_object;
    return true;
}

// ------------------------------------------------------------------ extra data

void QNodeData::allocExtraData(const int &kind)
{
    // A kind outside 0 to 5 leaves both the present kind and the present cell alone.
    if (kind < ExtraNone || kind > ExtraString)
        return;
    // Kind and cell change together, since extraFits needs both. The new cell holds default
    // values, and copies of this node keep the old cell, so allocating also ends the sharing.
    m_extraDataType = kind;
    if (kind == ExtraNone)
        m_extra.reset();
    else
        m_extra = QSharedPointer<ExtraCell>::create();
}

void QNodeData::copyExtraData(const QNodeData &other)
{
    // Copies the contents, not the pointer, so the two cells stay independent. With different
    // kinds, or without a cell on either side, this node keeps its value.
    if (m_extraDataType != other.m_extraDataType || !m_extra || !other.m_extra)
        return;
    *m_extra = *other.m_extra;
}

bool QNodeData::setExtraData(bool value)
{
    // The kind has to match exactly and nothing is converted: an int is refused by a node of kind
    // ExtraUInt8. An accepted value goes into the cell and so reaches all copies that share it.
    if (!extraFits(ExtraBool))
        return false;
    m_extra->b = value;
    return true;
}

bool QNodeData::setExtraData(quint8 value)
{
    if (!extraFits(ExtraUInt8))
        return false;
    m_extra->u8 = value;
    return true;
}

bool QNodeData::setExtraData(int value)
{
    if (!extraFits(ExtraInt))
        return false;
    m_extra->i = value;
    return true;
}

bool QNodeData::setExtraData(const structTranslateRoomId &value)
{
    // Only logs the mismatch; the refusal itself comes from extraFits below.
    if (m_extraDataType != ExtraTranslateRoomId)
        qDebug() << "ERROR bad type of qNode extradata structTranslateRoomId expected)";
    if (!extraFits(ExtraTranslateRoomId))
        return false;
    m_extra->room = value;
    return true;
}

bool QNodeData::setExtraData(const QString &value)
{
    if (!extraFits(ExtraString))
        return false;
    m_extra->text = value;
    return true;
}

bool QNodeData::getExtraData(bool *out) const
{
    // On a mismatch out keeps its former value, so callers have to look at the result before they
    // use it.
    if (!out || !extraFits(ExtraBool))
        return false;
    *out = m_extra->b;
    return true;
}

bool QNodeData::getExtraData(quint8 *out) const
{
    if (!out || !extraFits(ExtraUInt8))
        return false;
    *out = m_extra->u8;
    return true;
}

bool QNodeData::getExtraData(int *out) const
{
    if (!out || !extraFits(ExtraInt))
        return false;
    *out = m_extra->i;
    return true;
}

bool QNodeData::getExtraData(structTranslateRoomId *out) const
{
    if (!out || !extraFits(ExtraTranslateRoomId))
        return false;
    *out = m_extra->room;
    return true;
}

bool QNodeData::getExtraData(QString *out) const
{
    if (!out || !extraFits(ExtraString))
        return false;
    *out = m_extra->text;
    return true;
}

bool QNodeData::isSameExtraData(const QNodeData &other) const
{
    if (m_extraDataType != other.m_extraDataType || !m_extra || !other.m_extra)
        return false;
    // Only the member that belongs to the kind is compared; the others in the cell are unused for
    // that kind.
    switch (m_extraDataType) {
    case ExtraBool:
        return m_extra->b == other.m_extra->b;
    case ExtraUInt8:
        return m_extra->u8 == other.m_extra->u8;
    case ExtraInt:
        return m_extra->i == other.m_extra->i;
    case ExtraTranslateRoomId:
        return m_extra->room == other.m_extra->room;
    case ExtraString:
        return m_extra->text == other.m_extra->text;
    default:
        return false;
    }
}

// ----------------------------------------------------------------- comparisons

bool QNodeData::operator==(const QNodeData &other) const
{
    // Comparing m_extra compares addresses, not values. A plain copy is equal to its source, but
    // two nodes built separately for the same object with ExtraInt differ even if both hold 5. The
    // module serial is left out.
    return m_nodeType == other.m_nodeType && m_dataType == other.m_dataType && m_object == other.m_object
           && m_extraDataType == other.m_extraDataType && m_extra == other.m_extra;
}

bool QNodeData::isEqual(const QNodeData &other) const
{
    if (this == &other)
        return true;
    return m_nodeType == other.m_nodeType && m_dataType == other.m_dataType && m_object == other.m_object
           && m_extraDataType == other.m_extraDataType && isSameExtraData(other)
           && m_moduleSerial == other.m_moduleSerial;
}

// ------------------------------------------------------------------------ text

QString QNodeData::ioText(bool hex, bool number, bool withAddress) const
{
    QBaseIo *io = nullptr;
    if (!getData(&io))
        return unknownText();
    if (!withAddress)
        return io->getName();
    // With number set the text shows the absolute number, otherwise the absolute address; hex is
    // handed on in both cases. The result has the form name [address].
    const QString address = number ? io->getAbsoluteNumberInString(hex) : io->getAbsoluteAdrInString(hex);
    return io->getName() + QLatin1String(" [") + address + QLatin1Char(']');
}

QString QNodeData::moduleText(bool hex, bool number) const
{
    QBaseModule *module = nullptr;
    if (!getData(&module))
        return unknownText();
    const QString address = number ? module->getNumberInString(hex) : module->getAddressInString(hex);
    return module->getName() + QLatin1String(" [") + address + QLatin1Char(']');
}

QString QNodeData::getNodeText(bool hex, bool number) const
{
    // The node kind alone does not prove what the object is, so each branch checks the data kind
    // before it uses the pointer. A mismatch ends in the unknown text instead of a wrong cast.
    switch (m_nodeType) {
    case 3:
    case 4:
    case 9:
    case 10:
    case 11:
    case 12:
    case 19:
        return ioText(hex, number, true);
    case 2:
        return moduleText(hex, number);
    // These kinds show the bare name, without the address in brackets.
    case 7:
    case 8:
    case 23:
        return ioText(hex, number, false);
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        return getData(&memo) ? memo->getName() : unknownText();
    }
    case 13: {
        QAmbScene *scene = nullptr;
        return getData(&scene) ? scene->getName() : unknownText();
    }
    case 14: {
        QAmbGroupObj *group = nullptr;
        return getData(&group) ? group->getName() : unknownText();
    }
    case 22: {
        QZoneObj *zone = nullptr;
        return getData(&zone) ? zone->getName() : unknownText();
    }
    case 15: {
        if (m_dataType == DataVariable && m_object)
            return static_cast<QVarObj *>(static_cast<QBaseIo *>(m_object))->getNameAndStatus(false);
        // A node of this kind that holds a module gets the module text; for anything else
        // moduleText returns the unknown text.
        return moduleText(hex, number);
    }
    case 16: {
        QHorlObj *clock = nullptr;
        return getData(&clock) ? clock->getDescription() : unknownText();
    }
    case 17: {
        QBaseLink *link = nullptr;
        return getData(&link) ? link->getDescription(hex, number) : unknownText();
    }
    case 31:
        if (m_dataType == DataVarSys && m_object)
            return static_cast<QVarObj *>(static_cast<QBaseIo *>(m_object))->getNameAndStatus(false);
        // Kind 31 runs on through the tests of 21 and 33, and 21 through that of 33. Each test
        // looks at the data kind, so a node of kind 31 that holds a periodic object shows that
        // object's description.
        Q_FALLTHROUGH();
    case 21:
        if (m_dataType == DataPeriodic && m_object)
            return static_cast<QPeriodicObj *>(m_object)->getDescription();
        Q_FALLTHROUGH();
    case 33:
        if (m_dataType == DataCloudNotification && m_object)
            return static_cast<MyCloudNotificationObj *>(m_object)->getName();
        return unknownText();
    default:
        return unknownText();
    }
}
