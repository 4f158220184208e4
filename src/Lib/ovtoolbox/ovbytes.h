#ifndef OVBYTES_H
#define OVBYTES_H

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <array>

class QTextCodec;

// Field access for the fixed-size binary records of the installation file and
// of bus frames. Every field is read and written at an explicit offset with an
// explicit byte order: records are never cast to structs, so alignment and
// endianness stay visible at each call. Callers check the record size first;
// the helpers assert it in debug builds and never touch memory outside it.
namespace OvBytes {

inline bool fits(const QByteArray &rec, int offset, int size)
{
    return offset >= 0 && size >= 0 && offset <= rec.size() - size;
}

inline quint8 getU8(const QByteArray &rec, int offset)
{
    Q_ASSERT(fits(rec, offset, 1));
    return fits(rec, offset, 1) ? quint8(rec.at(offset)) : 0;
}
inline void putU8(QByteArray &rec, int offset, quint8 value)
{
    Q_ASSERT(fits(rec, offset, 1));
    // through data(), as the wider fields are: the offset is inside the
    // record, so the byte reference's growing of the array never applies
    if (fits(rec, offset, 1))
        rec.data()[offset] = char(value);
}

template <typename T>
inline T getLe(const QByteArray &rec, int offset)
{
    Q_ASSERT(fits(rec, offset, int(sizeof(T))));
    return fits(rec, offset, int(sizeof(T))) ? qFromLittleEndian<T>(rec.constData() + offset) : T(0);
}
template <typename T>
inline void putLe(QByteArray &rec, int offset, T value)
{
    Q_ASSERT(fits(rec, offset, int(sizeof(T))));
    if (fits(rec, offset, int(sizeof(T))))
        qToLittleEndian<T>(value, rec.data() + offset);
}
template <typename T>
inline T getBe(const QByteArray &rec, int offset)
{
    Q_ASSERT(fits(rec, offset, int(sizeof(T))));
    return fits(rec, offset, int(sizeof(T))) ? qFromBigEndian<T>(rec.constData() + offset) : T(0);
}
template <typename T>
inline void putBe(QByteArray &rec, int offset, T value)
{
    Q_ASSERT(fits(rec, offset, int(sizeof(T))));
    if (fits(rec, offset, int(sizeof(T))))
        qToBigEndian<T>(value, rec.data() + offset);
}

inline quint16 getLe16(const QByteArray &r, int o) { return getLe<quint16>(r, o); }
inline quint32 getLe32(const QByteArray &r, int o) { return getLe<quint32>(r, o); }
inline quint16 getBe16(const QByteArray &r, int o) { return getBe<quint16>(r, o); }
inline quint32 getBe32(const QByteArray &r, int o) { return getBe<quint32>(r, o); }
inline void putLe16(QByteArray &r, int o, quint16 v) { putLe<quint16>(r, o, v); }
inline void putLe32(QByteArray &r, int o, quint32 v) { putLe<quint32>(r, o, v); }
inline void putBe16(QByteArray &r, int o, quint16 v) { putBe<quint16>(r, o, v); }
inline void putBe32(QByteArray &r, int o, quint32 v) { putBe<quint32>(r, o, v); }

// By byte: the value of a hexadecimal digit (either case), 0xFF for any
// other byte.
extern const std::array<quint8, 256> kHexValues;

// `pairs` pairs of hexadecimal digits to as many bytes from `out` on; with
// `blankIsZero` a blank stands for a 0 digit (the cells of a table record).
// False when a character is no digit: what was written is then no result.
bool decodeHexPairs(const char *text, int pairs, char *out, bool blankIsZero);

// Hexadecimal text to bytes, read as QByteArray::fromHex reads it, into
// `out`, which keeps its room from one call to the next: a text of digit
// pairs alone is decoded straight; any other text (a character that is no
// digit, an odd digit count) takes Qt's own reading.
void fromHex(const char *text, int length, QByteArray &out);

// The two lower-case hexadecimal digits of each byte value.
struct HexPair {
    char digits[2];
};
extern const std::array<HexPair, 256> kHexPairs;

// `size` bytes as lower-case hexadecimal, two digits a byte, written from
// `out` on (room for 2 * size characters); the end of what was written.
char *toHex(const char *bytes, int size, char *out);
// The same as the cells of a record line: a byte below 0x10 has a blank for
// its leading 0.
char *toCells(const char *bytes, int size, char *out);

// The codec of the installation's text fields: "Windows-" plus the code page.
// Falls back to Windows-1252 when the name is unknown to Qt.
QTextCodec *codecForCodePage(int codePage);
QTextCodec *codecByName(const QByteArray &name);

// A fixed-width text field: encoded with the codec, cut to the width, and
// zero-terminated only when shorter than the width. The rest is zero-filled.
void putText(QByteArray &rec, int offset, int width, const QString &text, QTextCodec *codec);
// Reads up to the first zero byte, never past the field's width.
QString getText(const QByteArray &rec, int offset, int width, QTextCodec *codec);

} // namespace OvBytes

#endif // OVBYTES_H
