#ifndef CLAIMEDPICTURES_H
#define CLAIMEDPICTURES_H

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRect>
#include <QString>

// Pictures that are only a header: a few bytes that declare a size whose
// decoding would take hundreds of megabytes.
namespace ClaimedPictures {

// A transparent picture with one dark cyan rectangle.
inline QImage drawn(int width, int height, const QRect &filled)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(filled, Qt::darkCyan);
    return picture;
}

// A picture as the toolkit's encoder of `format` writes it.
inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 24-bit BMP of the short header, 28 bytes in all: the decoder allocates
// the whole picture before it finds no pixel.
inline QByteArray bmp(quint16 width, quint16 height)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(28) << quint32(0) << quint32(26);
    s << quint32(12) << width << height << quint16(1) << quint16(24) << quint16(0);
    return bytes;
}

inline QByteArray svg(int width, int height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

// The CRC-32 of PNG chunks and gzip trailers.
inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << quint32(data.size());
    s.writeRawData(type.constData(), type.size());
    s.writeRawData(data.constData(), data.size());
    s << crc32(type + data);
    return bytes;
}

// A PNG of one empty row: the decoder allocates the whole picture, at the
// depth (8 or 16 bits) and colour type (0 grey, 2 RGB, 3 palette, 6 RGBA)
// given, and with a transparent colour when asked, before it finds the rows
// missing.
inline QByteArray png(quint32 width, quint32 height, quint8 depth = 8, quint8 colorType = 6,
                      bool transparent = false)
{
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s << width << height << depth << colorType << quint8(0) << quint8(0) << quint8(0);
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header);
    if (colorType == 3)
        bytes += pngChunk("PLTE", QByteArray(6, '\x40'));
    if (transparent)
        bytes += pngChunk("tRNS", QByteArray(colorType == 0 ? 2 : 6, '\0'));
    // qCompress gives a zlib stream after its four bytes of length
    return bytes + pngChunk("IDAT", qCompress(QByteArray(8, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

// The chunks a PNG may carry besides its picture, each of a few bytes in
// the file or of a few megabytes, that the decoder would keep: `held` bytes
// once inflated or read (within the decoder's limit of 8,000,000 a chunk).
namespace Carried {

inline QByteArray zlib(const QByteArray &plain)
{
    // qCompress gives a zlib stream after its four bytes of length
    return qCompress(plain, 9).mid(4);
}

inline QByteArray zTXt(int held)
{
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + zlib(QByteArray(held, 'a')));
}

inline QByteArray iTXt(int held)
{
    // compressed, no language tag, no translated keyword
    return pngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12) + zlib(QByteArray(held, 'a')));
}

inline QByteArray tEXt(int held)
{
    return pngChunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(held, 'a'));
}

// A colour profile of an RGB display whose header the decoder takes, and
// no tag.
inline QByteArray iCCP(int held)
{
    QByteArray profile(held, '\0');
    const auto put = [&profile](int at, const QByteArray &bytes) { profile.replace(at, bytes.size(), bytes); };
    const auto be32 = [](quint32 value) {
        return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
    };
    put(0, be32(quint32(held)));       // its length
    put(8, be32(0x02100000));          // version 2.1
    put(12, "mntrRGB XYZ ");           // a display, RGB, in XYZ
    put(36, "acsp");                   // the profile's signature
    put(68, be32(0x0000f6d6) + be32(0x00010000) + be32(0x0000d32d));  // D50
    return pngChunk("iCCP", QByteArray("ICC\0\0", 5) + zlib(profile));
}

// A suggested palette of 8-bit entries, six bytes each, that the decoder
// keeps at ten bytes an entry.
inline QByteArray sPLT(int held)
{
    return pngChunk("sPLT", QByteArray("palette\0\x08", 9) + QByteArray(held / 6 * 6, '\x10'));
}

// A private chunk another program wrote, safe to copy.
inline QByteArray unknown(int held)
{
    return pngChunk("prVt", QByteArray(held, 'a'));
}

// `png` with `chunk` before its pixels or after them.
inline QByteArray into(QByteArray png, const QByteArray &chunk, bool afterPixels)
{
    const int at = png.indexOf(afterPixels ? "IEND" : "IDAT") - 4;
    return at < 0 ? QByteArray() : png.insert(at, chunk);
}

} // namespace Carried

// An icon (type 1) or cursor (type 2) file of one entry holding `inner`: the
// entry's sides say what the outer header declares (0 is 256).
inline QByteArray icon(const QByteArray &inner, quint8 entryWidth, quint8 entryHeight, quint16 type = 1)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << type << quint16(1);
    s << entryWidth << entryHeight << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(inner.size())
      << quint32(22);
    return bytes + inner;
}

// A cursor of 25 bytes whose one entry, of sides 0 (256 x 256), points into
// itself at the PNG signature: the entry's length, part of the signature, is
// 169 MB, which the decoder reads at once.
inline QByteArray cursorOfItsOwnPng()
{
    return QByteArray("\0\0\2\0\1\0" "\0\0\0\0" "\x89PNG\r\n\x1a\n" "\x0a\0\0\0" "\0\0\0", 25);
}

// A GIF of one frame of 1 x 1 pixel at (left, top) of `frameWidth` x
// `frameHeight`, on a logical screen of `screenWidth` x `screenHeight`; a
// comment before the frame when asked.
inline QByteArray gif(quint16 screenWidth, quint16 screenHeight, quint16 frameWidth, quint16 frameHeight,
                      quint16 left = 0, quint16 top = 0, bool comment = false)
{
    QByteArray bytes("GIF89a");
    QDataStream s(&bytes, QIODevice::Append);
    s.setByteOrder(QDataStream::LittleEndian);
    s << screenWidth << screenHeight << quint8(0x80) << quint8(0) << quint8(0);
    s.writeRawData("\0\0\0\xff\xff\xff", 6);
    if (comment)
        s.writeRawData("\x21\xfe\x05hello\x03" "abc\0", 13);
    s << quint8(0x2c) << left << top << frameWidth << frameHeight << quint8(0);
    s.writeRawData("\x02\x02\x44\x01\0\x3b", 6);
    return bytes;
}

// The gzip form of `plain`: the deflate stream of qCompress without its
// length prefix, zlib header and checksum, inside a gzip header and trailer.
inline QByteArray gzip(const QByteArray &plain)
{
    const QByteArray zlib = qCompress(plain, 9);
    QByteArray bytes("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    bytes += zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    QDataStream s(&bytes, QIODevice::Append);
    s.setByteOrder(QDataStream::LittleEndian);
    s << crc32(plain) << quint32(plain.size());
    return bytes;
}

// A JPEG of only its headers: a quantisation table, a frame of `width` x
// `height` in three components, the first sampled twice as finely each way
// (4:2:0), progressive or not, and a first scan of `scanComponents`
// components. The decoder of a picture decoded scan by scan allocates every
// coefficient before it finds no data.
inline QByteArray jpeg(quint16 width, quint16 height, bool progressive, quint8 scanComponents = 3)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << quint16(0xffd8);
    s << quint16(0xffdb) << quint16(67) << quint8(0);
    for (int i = 0; i < 64; ++i)
        s << quint8(1);
    s << quint16(progressive ? 0xffc2 : 0xffc0) << quint16(17) << quint8(8) << height << width << quint8(3);
    s << quint8(1) << quint8(0x22) << quint8(0) << quint8(2) << quint8(0x11) << quint8(0) << quint8(3)
      << quint8(0x11) << quint8(0);
    s << quint16(0xffda) << quint16(6 + 2 * scanComponents) << scanComponents;
    for (quint8 c = 1; c <= scanComponents; ++c)
        s << c << quint8(0);
    s << quint8(0) << quint8(progressive ? 0 : 63) << quint8(0);
    s << quint16(0xffd9);
    return bytes;
}

// A whole picture written as a progressive JPEG.
inline QByteArray progressiveJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

inline QString write(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace ClaimedPictures

#endif // CLAIMEDPICTURES_H
