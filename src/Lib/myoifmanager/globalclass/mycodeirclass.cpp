#include "globalclass/mycodeirclass.h"

#include <QtEndian>

void MyCodeIrClass::setButtonKind(quint16 kind)
{
    switch (kind) {
    case ButtonPlay:
    case ButtonPause:
    case ButtonNext:
    case ButtonPrevious:
    case ButtonNotDefined:
        m_buttonKind = kind;
        break;
    default:
        m_buttonKind = ButtonNotDefined;
        break;
    }
}

QString MyCodeIrClass::getButtonKindText(int kind)
{
    switch (kind) {
    case ButtonPlay: return tr("Play");
    case ButtonPause: return tr("Pause");
    case ButtonNext: return tr("Next");
    case ButtonPrevious: return tr("Previous");
    default: return tr("Not defined");
    }
}

void MyCodeIrClass::setRawCode(const quint16 *values, int count)
{
    m_raw.fill(0);
    m_count = 0;
    if (!values || count <= 0)
        return;
    const int kept = qMin(count, kMaxCount);
    std::copy(values, values + kept, m_raw.begin());
    m_count = quint16(kept);
}

void MyCodeIrClass::setRawCode(const QByteArray &bytes)
{
    m_raw.fill(0);
    const int kept = qMin(bytes.size() / 2, kMaxCount);
    for (int i = 0; i < kept; ++i)
        m_raw[size_t(i)] = qFromLittleEndian<quint16>(bytes.constData() + 2 * i);
    m_count = quint16(kept);
}

quint16 MyCodeIrClass::getCheckSum() const
{
    quint16 sum = 0;
    for (int i = 0; i < m_count; ++i)
        sum = quint16(sum + m_raw[size_t(i)]);
    return sum;
}

int MyCodeIrClass::getLastUsedIndex() const
{
    for (int i = kMaxCount - 1; i > 0; --i) {
        if (m_raw[size_t(i)] != 0)
            return i;
    }
    return 0;
}

QByteArray MyCodeIrClass::toByteArray() const
{
    QByteArray out(2 * kSlots, '\0');
    for (int i = 0; i < m_count; ++i)
        qToLittleEndian<quint16>(m_raw[size_t(i)], out.data() + 2 * i);
    return out;
}

void MyCodeIrClass::getRawCodeBigEndian(quint16 *out) const
{
    if (!out)
        return;
    for (int i = 0; i < m_count; ++i)
        qToBigEndian<quint16>(m_raw[size_t(i)], out + i);
}
