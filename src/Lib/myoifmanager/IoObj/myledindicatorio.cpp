#include "IoObj/myledindicatorio.h"

#include "IoObj/myioparamstream.h"

MyLedIndicatorIo::MyLedIndicatorIo(QBaseModule *module, quint8 index) : QTorIo(module, index)
{
    m_memoAllowed = true;
    m_autoFollow = true;
    m_onChangeAllowed = true;
    m_typeIo = QBaseIoDefs::TypeLedIndicatorIo;
    m_ov2Type = 2;
    // an indicator is not a load: lighting it at random tells nothing to a passer-by
    m_simulationAllowed = false;
    m_onState = 0;
    m_hiddenInHouseLayout = true;

    // the texts for the LED kind equal the relay's, so these replace the
    // entries the relay part made
    addConditionActions({MyCondition::CondOn, MyCondition::CondOff}, m_typeIo);
}

MyLedIndicatorIo::~MyLedIndicatorIo() = default;

QDataStream &MyLedIndicatorIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QTorIo::serializeParam(s);
}

QDataStream &MyLedIndicatorIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyLedIndicatorIo", getNameAndStatus(false)))
        return s;
    return QTorIo::deSerializeParam(s);
}
