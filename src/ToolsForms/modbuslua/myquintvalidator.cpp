#include "myquintvalidator.h"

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
    bool ok = false;
    const uint value = input.toUInt(&ok, m_base);
    if ((m_base == 16 || m_base == 0) && input.toLower() == QLatin1String("0x"))
        return m_bottom == 0 ? Acceptable : Intermediate;
    if (!ok)
        return Invalid;
    if (value < m_bottom)
        return Intermediate;
    if (value > m_top)
        return Invalid;
    return Acceptable;
}
