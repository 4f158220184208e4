#include "IoObj/myabstractobject.h"

#include <QDebug>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myroomobject.h"

namespace {
constexpr quint32 kNoSerial = 0xFFFFFFFFu;
constexpr quint32 kRoomMark = 0xF4000000u;
constexpr quint32 kVarSysMark = 0xFD000000u;
} // namespace

MyAbstractObject::MyAbstractObject(QBaseIo *io) : m_kind(KindIo), m_object(io) {}
MyAbstractObject::MyAbstractObject(MyRoomObject *room) : m_kind(KindRoom), m_object(room) {}
MyAbstractObject::MyAbstractObject(QVarObj *variable) : m_kind(KindVariable), m_object(variable) {}
MyAbstractObject::MyAbstractObject(QVarSysObj *varSys) : m_kind(KindVarSys), m_object(varSys) {}
MyAbstractObject::MyAbstractObject(QMemoObj *memo) : m_kind(memoKind(memo)), m_object(memo) {}
MyAbstractObject::MyAbstractObject(QAmbScene *scene) : m_kind(KindScene), m_object(scene) {}
MyAbstractObject::MyAbstractObject(QZoneObj *zone) : m_kind(KindZone), m_object(zone) {}

void MyAbstractObject::setIo(QBaseIo *io)
{
    m_kind = KindIo;
    m_object = io;
}

void MyAbstractObject::setVariable(QVarObj *variable)
{
    m_kind = KindVariable;
    m_object = variable;
}

void MyAbstractObject::setVarSys(QVarSysObj *varSys)
{
    m_kind = KindVarSys;
    m_object = varSys;
}

void MyAbstractObject::setMemo(QMemoObj *memo)
{
    m_kind = memoKind(memo);
    m_object = memo;
}

void MyAbstractObject::clear()
{
    m_kind = KindNone;
    m_object = nullptr;
}

int MyAbstractObject::memoKind(const QMemoObj *memo)
{
    return (memo && memo->getMemoType() == QMemoObj::MemoFollower) ? KindFollowerMemo : KindMemo;
}

QBaseIo *MyAbstractObject::getIo() const
{
    return m_kind == KindIo ? static_cast<QBaseIo *>(m_object) : nullptr;
}

MyRoomObject *MyAbstractObject::getRoom() const
{
    return m_kind == KindRoom ? static_cast<MyRoomObject *>(m_object) : nullptr;
}

QVarObj *MyAbstractObject::getVariable() const
{
    return m_kind == KindVariable ? static_cast<QVarObj *>(m_object) : nullptr;
}

QVarSysObj *MyAbstractObject::getVarSys() const
{
    return m_kind == KindVarSys ? static_cast<QVarSysObj *>(m_object) : nullptr;
}

QMemoObj *MyAbstractObject::getMemo() const
{
    return (m_kind == KindMemo || m_kind == KindFollowerMemo) ? static_cast<QMemoObj *>(m_object) : nullptr;
}

QAmbScene *MyAbstractObject::getScene() const
{
    return m_kind == KindScene ? static_cast<QAmbScene *>(m_object) : nullptr;
}

QZoneObj *MyAbstractObject::getZone() const
{
    return m_kind == KindZone ? static_cast<QZoneObj *>(m_object) : nullptr;
}

// The variable behind a reference of kind 2 or 3, null otherwise.
static const QVarObj *variableOf(int kind, void *object)
{
    if (kind == MyAbstractObject::KindVariable)
        return static_cast<const QVarObj *>(object);
    if (kind == MyAbstractObject::KindVarSys)
        return static_cast<const QVarSysObj *>(object);
    return nullptr;
}

// The IO behind a reference of kind 0, 2 or 3, null otherwise.
static const QBaseIo *ioOf(int kind, void *object)
{
    if (kind == MyAbstractObject::KindIo)
        return static_cast<const QBaseIo *>(object);
    return variableOf(kind, object);
}

int MyAbstractObject::getTypeIo() const
{
    switch (m_kind) {
    case KindIo:
    case KindVariable:
    case KindVarSys: {
        const QBaseIo *io = ioOf(m_kind, m_object);
        return io ? int(io->getTypeIo()) : 0;
    }
    case KindScene:
        return int(QBaseIoDefs::TypeScene);
    default:
        return 0;
    }
}

quint32 MyAbstractObject::getSerial() const
{
    if (m_kind > KindZone || !m_object)
        return kNoSerial;
    switch (m_kind) {
    case KindIo: {
        const QBaseModule *module = getIo()->getParentModule();
        return module ? module->getSerial() : kNoSerial;
    }
    case KindRoom:
        return kRoomMark | quint32(getRoom()->getOv2Offset());
    case KindVariable:
        return variableOf(m_kind, m_object)->getSerial();
    case KindVarSys:
        return kVarSysMark | quint32(variableOf(m_kind, m_object)->getOv2Offset());
    case KindMemo:
    case KindFollowerMemo:
        return getMemo()->getSerial();
    case KindScene:
        return getScene()->getSerial();
    case KindZone:
        return getZone()->getSerial();
    default:
        return kNoSerial;
    }
}

qint64 MyAbstractObject::getUid(bool typeFirst) const
{
    if (m_kind > KindZone || !m_object)
        return -1;
    const quint64 serial = getSerial();
    const quint64 type = quint64(quint16(getTypeIo()));
    switch (m_kind) {
    case KindIo: {
        const QBaseIo *io = getIo();
        const QBaseModule *module = io->getParentModule();
        if (!module)
            return -1;
        const quint64 index = quint16(module->getIoTypeIndex(io));
        if (typeFirst)
            return qint64((type << 48) | (serial << 16) | index);
        return qint64((serial << 32) | (type << 16) | index);
    }
    case KindRoom:
        return qint64((serial << 32) | quint32(getRoom()->getLayoutPlace()));
    case KindVariable:
    case KindVarSys: {
        const QVarObj *variable = variableOf(m_kind, m_object);
        const quint64 varType = quint16(variable->getTypeofVariable());
        if (typeFirst)
            return qint64((type << 48) | (serial << 16) | varType);
        return qint64((serial << 32) | (varType << 16));
    }
    case KindMemo:
    case KindFollowerMemo:
        return qint64((serial << 32) | (quint64(quint16(getMemo()->getMemoType())) << 16));
    case KindScene:
        if (typeFirst)
            return qint64((quint64(QBaseIoDefs::TypeScene) << 48) | (serial << 16));
        return qint64(serial << 32);
    case KindZone:
    default:
        return qint64(serial << 32);
    }
}

QString MyAbstractObject::getNodeText() const
{
    if (m_kind == KindNone || !m_object)
        return QStringLiteral("???");
    switch (m_kind) {
    case KindIo:
        return getIo()->getIoText(false, false, false);
    case KindRoom:
        return getRoom()->getName();
    case KindVariable:
    case KindVarSys:
        return variableOf(m_kind, m_object)->getNameAndStatus(false);
    case KindMemo:
    case KindFollowerMemo:
        return getMemo()->getName();
    case KindScene:
        return getScene()->getName();
    case KindZone:
        return getZone()->getName();
    default:
        qDebug() << "myAbstractObject type not handled" << m_kind;
        return QStringLiteral("???");
    }
}

QString MyAbstractObject::getNodeIcon() const
{
    if (m_kind == KindNone || !m_object)
        return QString::fromLatin1(QBaseIo::kDefaultIcon);
    switch (m_kind) {
    case KindIo:
    case KindVariable:
    case KindVarSys:
        return ioOf(m_kind, m_object)->getNodeIcon(false);
    case KindRoom:
        return getRoom()->getIcon(false);
    case KindMemo:
    case KindFollowerMemo:
        return getMemo()->getNodeIcon(false);
    case KindScene:
        return getScene()->getNodeIcon(false);
    case KindZone:
        return getZone()->getNodeIcon(false);
    default:
        qDebug() << "myAbstractObject type not handled" << m_kind;
        return QString::fromLatin1(QBaseIo::kDefaultIcon);
    }
}

bool MyAbstractObject::listHasIo(QBaseIo *io, const QList<MyAbstractObject *> &list)
{
    for (const MyAbstractObject *item : list) {
        if (item && item->m_kind == KindIo && item->m_object == io)
            return true;
    }
    return false;
}

bool MyAbstractObject::listHasZone(QZoneObj *zone, const QList<MyAbstractObject *> &list)
{
    for (const MyAbstractObject *item : list) {
        if (item && item->m_kind == KindZone && item->m_object == zone)
            return true;
    }
    return false;
}
