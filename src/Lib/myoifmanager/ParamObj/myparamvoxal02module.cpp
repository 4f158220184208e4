/*
 * Compares, registers and streams the Modbus module's parameters. The record is a version, the
 * serial configuration in its own stream format, and the update period in 16 bits. Reading assigns
 * to the object only after the whole record has arrived.
 */
#include "containers/mycontainerstream.h"
#include "ParamObj/myparamvoxal02module.h"

#include <QDebug>

namespace {
constexpr qint32 kMyParamVoxAl02ModuleStreamVersion = 1;
} // namespace

bool MyParamVoxAl02Module::operator==(const MyParamVoxAl02Module &other) const
{
    return m_serialConfig == other.m_serialConfig && m_updatePeriod == other.m_updatePeriod;
}

void MyParamVoxAl02Module::registerMetaTypes()
{
    // The static initialiser runs once, even with several threads calling, so later calls register
    // nothing.
    static const bool registered = [] {
        qRegisterMetaType<MyParamVoxAl02Module>("MyParamVoxAl02Module");
        MyContainerStream::registerStreamOperators<MyParamVoxAl02Module>("MyParamVoxAl02Module");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyParamVoxAl02Module &p)
{
    // The cast to qint16 keeps the bits and the reader casts back: 40000 is stored as -25536 and
    // returns as 40000.
    s << kMyParamVoxAl02ModuleStreamVersion << p.m_serialConfig << qint16(p.m_updatePeriod);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamVoxAl02Module &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyParamVoxAl02Module";
        return s;
    }
    if (version != kMyParamVoxAl02ModuleStreamVersion) {
        qDebug() << "!! version of MyParamVoxAl02Module not handled" << version;
        // The rest of the record is unread, so the stream is marked corrupt to keep the caller
        // from reading on at the wrong place.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    MyModbusSlaveSerialConfigItem config;
    qint16 period = 0;
    s >> config >> period;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract data of MyParamVoxAl02Module";
        return s;
    }
    p.m_serialConfig = config;
    p.m_updatePeriod = quint16(period);
    return s;
}
