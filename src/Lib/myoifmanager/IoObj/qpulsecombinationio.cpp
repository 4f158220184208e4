#include "IoObj/qpulsecombinationio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "ModuleObj/qbasemodule.h"

QPulseCombinationIo::QPulseCombinationIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypePulseCombinationIo;
    m_ov2Type = 13;
    m_paramTableOv2 = MyPulseSettings::kParamTable;
}

QPulseCombinationIo::~QPulseCombinationIo() = default;

bool QPulseCombinationIo::setPulseType(int type)
{
    if (!MyPulseSettings::isValidPulseType(type))
        return false;
    m_settings.pulseType = type;
    return true;
}

bool QPulseCombinationIo::setTimeUnit(int unit)
{
    if (!MyPulseSettings::isValidTimeUnit(unit))
        return false;
    m_settings.timeUnit = unit;
    return true;
}

void QPulseCombinationIo::setMember(quint8 inputIndex, int sign)
{
    for (Member &m : m_members) {
        if (m.sign != 0 && m.input == inputIndex) {
            m.sign = sign;
            return;
        }
    }
    for (Member &m : m_members) {
        if (m.sign == 0) {
            m.input = inputIndex;
            m.sign = sign;
            return;
        }
    }
}

void QPulseCombinationIo::clearMembers()
{
    for (Member &m : m_members)
        m = Member();
}

int QPulseCombinationIo::getMemberCount() const
{
    int n = 0;
    for (const Member &m : m_members)
        n += m.sign != 0 ? 1 : 0;
    return n;
}

bool QPulseCombinationIo::getMember(quint8 n, quint8 &inputIndex) const
{
    int seen = 0;
    for (const Member &m : m_members) {
        if (m.sign == 0)
            continue;
        if (seen == n) {
            inputIndex = m.input;
            return true;
        }
        ++seen;
    }
    return false;
}

bool QPulseCombinationIo::setParamOv2Offset(int offset)
{
    m_recordOffset = offset;
    return true;
}

bool QPulseCombinationIo::getParamOv2Offset(int &offset) const
{
    offset = m_recordOffset;
    return true;
}

bool QPulseCombinationIo::fillOv2Table(SParamIODP *record, const QTextCodec *codec) const
{
    m_settings.writeRecord(record, codec);
    return record != nullptr;
}

bool QPulseCombinationIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (!m_settings.readRecord(table, record, codec))
        return false;
    for (int i = 0; i < 3; ++i) {
        const QPulseIo *input = m_parentModule ? dynamic_cast<const QPulseIo *>(m_parentModule->getIo(i)) : nullptr;
        if (!input) {
            qDebug() << "Error QPulseIo not found";
            return false;
        }
        if (input->getCombinationSign() != 0)
            setMember(quint8(i), input->getCombinationSign());
    }
    return true;
}

bool QPulseCombinationIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    if (table != MyPulseSettings::kParamTable)
        return false;
    return fillOv2Table(reinterpret_cast<SParamIODP *>(record), codec);
}

MyCondition::ConditionResult QPulseCombinationIo::isStatusMatches(MyCondition::EnumConditionAction,
                                                                  const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QPulseCombinationIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QPulseCombinationIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QPulseCombinationIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QPulseCombinationIo::resetStatus()
{
    m_statusReceived = false;
}
