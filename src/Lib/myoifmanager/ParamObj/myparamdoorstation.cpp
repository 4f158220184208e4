#include "ParamObj/myparamdoorstation.h"
#include "containers/mycontainerstream.h"

#include <QDebug>

namespace {
constexpr qint32 kMyParamDoorStationStreamVersion = 1;
} // namespace

MyParamDoorStation::MyParamDoorStation(const MyParamDoorStation &other)
    : QBaseParam(other), m_allowAbortCall(other.m_allowAbortCall)
{
}

MyParamDoorStation &MyParamDoorStation::operator=(const MyParamDoorStation &other)
{
    if (this != &other) {
        QBaseParam::operator=(other);
        m_allowAbortCall = other.m_allowAbortCall;
    }
    return *this;
}

MyParamDoorStation::~MyParamDoorStation() = default;

void MyParamDoorStation::registerMetaTypes()
{
    if (QMetaType::type("MyParamDoorStation") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamDoorStation>("MyParamDoorStation");
    MyContainerStream::registerStreamOperators<MyParamDoorStation>("MyParamDoorStation");
}

QDataStream &operator<<(QDataStream &s, const MyParamDoorStation &p)
{
    s << kMyParamDoorStationStreamVersion << p.m_allowAbortCall;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamDoorStation &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyParamDoorStationStreamVersion) {
        qWarning() << "!! version of MyParamDoorStation not handled" << version;
        return s;
    }
    bool allow = false;
    s >> allow;
    if (s.status() == QDataStream::Ok)
        p.m_allowAbortCall = allow;
    return s;
}
