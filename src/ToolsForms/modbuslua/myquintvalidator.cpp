#include "myquintvalidator.h"

#include "typednumber.h"

MyQUIntValidator::MyQUIntValidator(quint32 bottom, quint32 top, QObject *parent, const int &base)
    : QValidator(parent)
    , m_bottom(bottom)
    , m_top(top)
    , m_base(base)
{
}

QValidator::State MyQUIntValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    if ((m_base == 16 || m_base == 0) && input.toLower() == QLatin1String("0x"))
        return m_bottom == 0 ? Acceptable : Intermediate;
    quint32 value = 0;
    if (!TypedNumber::readUnsigned(input, m_base, value))
        return Invalid;
    if (value < m_bottom)
        return Intermediate;
    if (value > m_top)
        return Invalid;
    return Acceptable;
}
