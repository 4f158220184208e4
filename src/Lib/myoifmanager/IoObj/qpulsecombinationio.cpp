/*
 * Keeps up to three pulse inputs with their signs in fixed slots, where sign 0 marks a free slot.
 * Loading first reads the shared pulse settings and then collects the members from the module's
 * inputs.
 */
#include "IoObj/qpulsecombinationio.h"

#include <QDebug>

#include "ModuleObj/qbasemodule.h"

QPulseCombinationIo::QPulseCombinationIo(QBaseModule *module, quint8 index)
    : MyPulseSettingsIo(module, index, QBaseIoDefs::TypePulseCombinationIo, "QPulseCombinationIo")
{
}

QPulseCombinationIo::~QPulseCombinationIo() = default;

// The search for an existing entry comes first, so an input does not end up in two slots when an
// earlier slot is free. Sign 0 frees the slot of a listed input. With all three slots taken, a new
// input is ignored.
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

// n counts occupied slots only: with slots free, input 2, input 0, n = 0 gives 2, n = 1 gives 0,
// and n = 2 returns false with inputIndex unchanged.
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

bool QPulseCombinationIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (!m_settings.readRecord(table, record, codec))
        return false;
    // The signs come from the inputs' own settings, so those inputs must be loaded before this IO.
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
