// Reading the fields of a record line's text, and the IPv4 checks of
// network settings.
#include "Tools/qoiftools.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAddressEntry>

namespace {

// A source shorter than the width gives what it has left, so a lone "7" in a two-character field
// still reads as 7.
QString head(const QString &src, int width) { return src.left(width); }
QString head(const QByteArray &src, int width) { return QString::fromLatin1(src.left(width)); }

// One fixed-width field: `convert` turns its text into the stored value and
// says whether it was a number.
template <typename Source, typename Out, typename Convert>
bool readHex(Source &src, Out *out, bool consume, int width, Convert convert)
{
    if (src.isEmpty()) {
        if (out)
            *out = 0;
        return false;
    }
    bool ok = false;
    const Out value = convert(head(src, width), &ok);
    if (out)
        *out = ok ? value : Out(0);
    // Removal comes after the conversion and does not depend on its result, so a damaged field
    // still leaves the next one at the front of the source.
    if (consume)
        src.remove(0, width);
    return ok;
}

quint8 toUChar(const QString &text, bool *ok)
{
    const uint v = text.toUInt(ok, 16);
    if (*ok && v > 0xFF)
        *ok = false;
    return quint8(v);
}

// The low byte is taken as two's complement: "7f" gives 127 and "80", read as 128, gives -128.
qint8 toChar(const QString &text, bool *ok)
{
    return qint8(text.toInt(ok, 16) & 0xFF);
}

quint16 toUShort(const QString &text, bool *ok) { return text.toUShort(ok, 16); }
qint16 toShort(const QString &text, bool *ok) { return text.toShort(ok, 16); }
quint32 toUInt(const QString &text, bool *ok) { return text.toUInt(ok, 16); }

template <typename Source>
bool pipeText(Source &src, QString &out, bool consume, QString (*decode)(const Source &))
{
    if (src.isEmpty()) {
        qDebug() << "Src is empty";
        return false;
    }
    const int pipe = src.indexOf('|');
    if (pipe < 0) {
        qDebug() << "No pipe in text : " << src;
        return false;
    }
    // Reached only once a pipe is found. "ab|cd" gives "ab" and, when consumed, leaves "cd"; "|cd"
    // gives an empty text and still succeeds.
    out = decode(src.left(pipe));
    if (consume)
        src.remove(0, pipe + 1);
    return true;
}

QString asIs(const QString &text) { return text; }

// Bytes between a zero and the pipe are left out of the text, yet pipeText removes them from the
// source with the rest.
QString utf8UpToZero(const QByteArray &text)
{
    const int zero = text.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? text : text.left(zero));
}

// Gives 0 for an address without an IPv4 value, which the address and netmask checks then refuse
// just as they refuse 0.0.0.0.
quint32 ipv4(const QHostAddress &address)
{
    bool ok = false;
    const quint32 value = address.toIPv4Address(&ok);
    return ok ? value : 0;
}

} // namespace

bool QOifTools::getHexUChar(QString &src, quint8 *out, bool consume) { return readHex(src, out, consume, 2, toUChar); }
bool QOifTools::getHexUChar(QByteArray &src, quint8 *out, bool consume) { return readHex(src, out, consume, 2, toUChar); }
bool QOifTools::getHexChar(QString &src, qint8 *out, bool consume) { return readHex(src, out, consume, 2, toChar); }
bool QOifTools::getHexChar(QByteArray &src, qint8 *out, bool consume) { return readHex(src, out, consume, 2, toChar); }
bool QOifTools::getHexUShort(QString &src, quint16 *out, bool consume)
{
    return readHex(src, out, consume, 4, toUShort);
}
bool QOifTools::getHexUShort(QByteArray &src, quint16 *out, bool consume)
{
    // table cells are padded with a space where a digit is 0
    return readHex(src, out, consume, 4, [](QString text, bool *ok) {
        // Works on its own copy of the field, before any number is read: "1f" followed by two
        // blanks becomes "1f00", which is 7936, and four blanks give 0 with success.
        return toUShort(text.replace(QLatin1Char(' '), QLatin1Char('0')), ok);
    });
}
bool QOifTools::getHexShort(QString &src, qint16 *out, bool consume) { return readHex(src, out, consume, 4, toShort); }
bool QOifTools::getHexShort(QByteArray &src, qint16 *out, bool consume) { return readHex(src, out, consume, 4, toShort); }
bool QOifTools::getHexUInt(QString &src, quint32 *out, bool consume) { return readHex(src, out, consume, 8, toUInt); }
bool QOifTools::getHexUInt(QByteArray &src, quint32 *out, bool consume) { return readHex(src, out, consume, 8, toUInt); }

bool QOifTools::getPipeText(QString &src, QString &out, bool consume)
{
    return pipeText<QString>(src, out, consume, asIs);
}

bool QOifTools::getPipeText(QByteArray &src, QString &out, bool consume)
{
    return pipeText<QByteArray>(src, out, consume, utf8UpToZero);
}

bool QOifTools::isValidIpAddress(const QHostAddress &address)
{
    const quint32 v = ipv4(address);
    const quint32 first = v >> 24;
    const quint32 last = v & 0xFF;
    return first != 0 && first != 0xFF && last != 0 && last != 0xFF;
}

bool QOifTools::isValidNetmask(const QHostAddress &mask)
{
    const quint32 v = ipv4(mask);
    // Both ends need this test, since the bit check below would accept them: for 0 the inverted
    // mask plus one wraps to 0, and for all ones hostBits itself is 0.
    if (v == 0 || v == 0xFFFFFFFFu)
        return false;
    // ones from the top, then only zeros: the inverted mask plus one is a power of two
    const quint32 hostBits = ~v;
    return (hostBits & (hostBits + 1)) == 0;
}

bool QOifTools::isSameSubnet(const QNetworkAddressEntry &entry, const QHostAddress &address)
{
    // Tested first because ipv4() turns a foreign address into 0, and two zeros would compare as
    // equal.
    if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 mask = ipv4(entry.netmask());
    return (ipv4(entry.ip()) & mask) == (ipv4(address) & mask);
}
