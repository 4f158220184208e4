#include "IoObj/mytorbasictempoio.h"

#include <QDataStream>

namespace {
constexpr qint32 kMyTorBasicTempoIoStreamVersion = 1;
} // namespace

MyTorBasicTempoIo::MyTorBasicTempoIo(QBaseModule *module, quint8 ioIndex, int tempo)
    : QTorIo(module, ioIndex)
    , m_tempo(tempo)
{
    m_typeIo = QBaseIoDefs::TypeTorBasicTempoIo;
    m_canFollow = false;
    m_onChangeAllowed = false;
    m_restoreAllowed = false;
    m_simulationAllowed = false;
}

MyTorBasicTempoIo::~MyTorBasicTempoIo() = default;

MyCondition::ConditionResult MyTorBasicTempoIo::isStatusMatches(MyCondition::EnumConditionAction,
                                                                const QVariant &)
{
    return MyCondition::CondNotMet;
}

QDataStream &MyTorBasicTempoIo::serializeParam(QDataStream &s)
{
    s << kMyTorBasicTempoIoStreamVersion;
    return QTorIo::serializeParam(s);
}

QDataStream &MyTorBasicTempoIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "MyTorBasicTempoIo", version))
        return s;
    if (version != kMyTorBasicTempoIoStreamVersion) {
        refuseStreamVersion(s, "MyTorBasicTempoIo", version);
        return s;
    }
    return QTorIo::deSerializeParam(s);
}

void MyTorBasicTempoIo::resetStatus()
{
    // the output counts as known and off
    m_statusReceived = true;
    m_onState = 0;
}

bool MyTorBasicTempoIo::setOnState(quint8)
{
    return false;
}
