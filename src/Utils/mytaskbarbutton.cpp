#include "mytaskbarbutton.h"

#include <QtGlobal>

void MyTaskbarProgress::setValue(int value)
{
    // A busy range (0..0) takes no value.
    if (m_minimum == m_maximum)
        return;
    m_value = qBound(m_minimum, value, m_maximum);
}

void MyTaskbarProgress::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = qMax(minimum, maximum);
    m_value = qBound(m_minimum, m_value, m_maximum);
}

void MyTaskbarProgress::reset()
{
    m_value = m_minimum;
    m_stopped = false;
}

MyTaskbarButton::MyTaskbarButton(QObject *parent)
    : QObject(parent), m_progress(new MyTaskbarProgress(this))
{
}
