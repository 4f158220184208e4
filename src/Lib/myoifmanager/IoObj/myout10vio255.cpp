#include "IoObj/myout10vio255.h"

#include "IoObj/myioparamstream.h"

MyOut10VIo255::MyOut10VIo255(QBaseModule *module, quint8 index) : QOut10VIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeOut10VIo255;
}

MyOut10VIo255::~MyOut10VIo255() = default;

bool MyOut10VIo255::setStatus(const quint8 &level)
{
    return storeLevel(level, level, 255);
}

QString MyOut10VIo255::getStatusText() const
{
    return QString::number(m_status.getLevel());
}

QDataStream &MyOut10VIo255::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QOut10VIo::serializeParam(s);
}

QDataStream &MyOut10VIo255::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyOut10VIo255", getNameAndStatus(false)))
        return s;
    return QOut10VIo::deSerializeParam(s);
}
