#include "ParamObj/myparamlinkaccessctrl.h"
#include "containers/mycontainerstream.h"

#include <QDebugStateSaver>
#include <QString>

#include "ovstream.h"

namespace {

// Qt's byte-array stream form (a 32-bit length, 0xFFFFFFFF for a null array,
// then the bytes), with the length checked against what the stream still
// holds before anything is allocated.
bool readByteArray(QDataStream &s, QByteArray &bytes)
{
    quint32 length = 0;
    s >> length;
    if (s.status() != QDataStream::Ok)
        return false;
    if (length == 0xFFFFFFFFu) {
        bytes = QByteArray();
        return true;
    }
    if (!OvStream::checkCount(s, qint64(length), 1))
        return false;
    QByteArray read(int(length), Qt::Uninitialized);
    if (s.readRawData(read.data(), int(length)) != int(length)) {
        s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    bytes = read;
    return true;
}

} // namespace

MyParamLinkAccessCtrl::MyParamLinkAccessCtrl()
{
    setParamType(PcParamLinkAccess);
    setParamTypeOv2(TableParam127);
    registerMetaTypes();
}

MyParamLinkAccessCtrl::MyParamLinkAccessCtrl(const MyParamLinkAccessCtrl &other)
    : QBaseParam(other), m_cardUuid(other.m_cardUuid)
{
    setParamType(PcParamLinkAccess);
    setParamTypeOv2(TableParam127);
}

MyParamLinkAccessCtrl &MyParamLinkAccessCtrl::operator=(const MyParamLinkAccessCtrl &other)
{
    if (this == &other)
        return *this;
    QBaseParam::operator=(other);
    m_cardUuid = other.m_cardUuid;
    return *this;
}

MyParamLinkAccessCtrl::~MyParamLinkAccessCtrl() = default;

void MyParamLinkAccessCtrl::registerMetaTypes()
{
    if (QMetaType::type("MyParamLinkAccessCtrl") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamLinkAccessCtrl>("MyParamLinkAccessCtrl");
    qRegisterMetaType<MyParamLinkAccessCtrl *>("MyParamLinkAccessCtrl *");
    MyContainerStream::registerStreamOperators<MyParamLinkAccessCtrl>("MyParamLinkAccessCtrl");
}

bool MyParamLinkAccessCtrl::fillOv2Table(SData127 *rec, const QTextCodec *) const
{
    if (!rec) {
        qWarning() << "Error param struct is null";
        return false;
    }
    rec->writePayload(quint8(getParamType()), m_cardUuid);
    return true;
}

bool MyParamLinkAccessCtrl::fillParamFromStruct(const SData127 *rec, const QTextCodec *)
{
    if (!rec) {
        qWarning() << "Error param struct is null";
        return false;
    }
    QByteArray uuid;
    if (!rec->readPayload(&uuid)) {
        qWarning() << "Length bigger than size of array";
        return false;
    }
    m_cardUuid = uuid;
    return true;
}

QDataStream &operator<<(QDataStream &s, const MyParamLinkAccessCtrl &param)
{
    s << qint32(1) << param.m_cardUuid;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamLinkAccessCtrl &param)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyParamLinkAccessCtrl not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QByteArray uuid;
    if (readByteArray(s, uuid))
        param.m_cardUuid = uuid;
    return s;
}

QDebug operator<<(QDebug d, const MyParamLinkAccessCtrl &param)
{
    QDebugStateSaver saver(d);
    d.nospace().noquote() << "(User:" << QString::fromLatin1(param.m_cardUuid.constData(), param.m_cardUuid.size()) << ")";
    return d;
}
