#include "myownframes.h"

void MyOwnFrames::sent(quint32 number)
{
    if (number == 0)
        return;
    m_numbers[m_next] = number;
    m_next = (m_next + 1) % kKept;
}

bool MyOwnFrames::isOwn(const MyFrameDec &frame) const
{
    const quint32 number = frame.sendNumber();
    if (number == 0)
        return false;
    for (quint32 own : m_numbers)
        if (own == number)
            return true;
    return false;
}

bool MyOwnFrames::takes(MyTreatComPc::ComError error, const MyFrameDec &frame) const
{
    return error != MyTreatComPc::ErrorTaskNotSent || isOwn(frame);
}

void MyOwnFrames::clear()
{
    for (quint32 &own : m_numbers)
        own = 0;
    m_next = 0;
}
