#ifndef TYPEDNUMBER_H
#define TYPEDNUMBER_H

#include <QString>

// A number as an installer types it into a box, read whole. QString's own
// conversion skips white space around the digits and takes a plus sign, so a
// pasted " 34" or "34\n" would pass for 34 while the box shows something
// else; here only the digits of the base (and, where the base allows it, the
// "0x" prefix, and a leading minus for a signed value) make a number.
namespace TypedNumber {

inline bool onlyDigitsAndLetters(const QString &text, int from)
{
    if (text.size() <= from)
        return false;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// Reads the whole text with QString's conversion `convert` once it holds
// nothing but digits and letters past `from`.
template <typename Number, typename Convert>
bool readWith(const QString &text, int from, Number &value, Convert convert)
{
    if (!onlyDigitsAndLetters(text, from))
        return false;
    bool ok = false;
    const Number v = convert(&ok);
    if (ok)
        value = v;
    return ok;
}

inline int signLength(const QString &text)
{
    return text.startsWith(QLatin1Char('-')) ? 1 : 0;
}

// `base` as QString's conversion takes it: 10, 16, or 0 for a base taken from
// the prefix.
inline bool readUnsigned(const QString &text, int base, quint32 &value)
{
    return readWith(text, 0, value, [&](bool *ok) { return text.toUInt(ok, base); });
}

// The digits of a hexadecimal number whose prefix the box took off already:
// QString's conversion in base 16 would take a second "0x" ("0x0x10").
inline bool readHexDigits(const QString &text, quint32 &value)
{
    for (const QChar c : text) {
        const ushort u = c.toLower().unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return readUnsigned(text, 16, value);
}

inline bool readSigned(const QString &text, int base, qint32 &value)
{
    return readWith(text, signLength(text), value, [&](bool *ok) { return text.toInt(ok, base); });
}

inline bool readSigned64(const QString &text, int base, qint64 &value)
{
    return readWith(text, signLength(text), value, [&](bool *ok) { return text.toLongLong(ok, base); });
}

} // namespace TypedNumber

#endif // TYPEDNUMBER_H
