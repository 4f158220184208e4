#ifndef MYJSONVALUES_H
#define MYJSONVALUES_H

#include <QByteArray>
#include <QJsonValue>

// The conversions the description readers share.
namespace MyJsonValues {

// Qt's whole-number conversion (0 for a text, a fraction or a number past
// 32 bits), cut to 16 bits: what the simulation registers keep.
inline quint16 cutTo16Bits(const QJsonValue &value)
{
    return quint16(value.toInt(0));
}

// A number the field cannot hold: cutting it would silently name another
// device, port or register.
inline bool isNumberOutside(const QJsonValue &value, double min, double max)
{
    return value.isDouble() && (value.toDouble() < min || value.toDouble() > max);
}

// The lines of a JSON array of texts, each followed by a line feed (an
// element that is no text gives an empty line), trimmed at both ends.
QByteArray joinedLines(const QJsonValue &value);
QByteArray lines(const QJsonValue &value);

} // namespace MyJsonValues

#endif // MYJSONVALUES_H
