/*
 * Converts pictures to the byte form a module holds and back again, either as single bitmaps or as
 * whole lists. The list writer calls the single-picture writer and the list reader calls the
 * single-picture reader, so the header layout and the pixel order are settled in one place.
 * Nothing is remembered between calls. Input that is refused comes back as an empty byte array, a
 * null image or an empty list, so a caller has to test for that. The endian argument affects the
 * pixels, while header fields and directory addresses stay big-endian.
 */
#include "ohovizimageconvert.h"

#include <QDebug>

#include "ovbytes.h"

namespace {

// Goes into bytes 2 and 3 of the header. The reader uses the field for its size check, not to
// choose how pixels are read.
constexpr quint8 kBitsPerPixel = 16;

quint16 pixelAt(const QByteArray &raw, int offset, QSysInfo::Endian endian)
{
    return endian == QSysInfo::LittleEndian ? OvBytes::getLe16(raw, offset) : OvBytes::getBe16(raw, offset);
}

} // namespace

// Writes the header, then the rows from top to bottom with two bytes a pixel: a 2 x 1 picture
// gives 8 + 4 = 12 bytes. A format other than RGB16 or an image that cannot be converted gives an
// empty array.
QByteArray OhovizImageConvert::imageToRaw(const QImage::Format &format, const QSysInfo::Endian &endian,
                                          const QImage &image)
{
    if (format != QImage::Format_RGB16)
        return QByteArray();
    const QImage converted = image.convertToFormat(QImage::Format_RGB16);
    if (converted.isNull())
        return QByteArray();
    const int width = converted.width();
    const int height = converted.height();
    // the header holds each side in 16 bits: a cut side would draw another picture
    if (width > 0xFFFF || height > 0xFFFF) {
        qWarning().noquote() << QStringLiteral("A picture of %1 x %2 pixels is too large for the module: "
                                               "at most 65535 pixels a side")
                                    .arg(width)
                                    .arg(height);
        return QByteArray();
    }
    QByteArray raw(kHeaderSize, '\0');
    OvBytes::putU8(raw, 0, 1);
    // Asked of the source image, because RGB16 has no alpha channel and the converted copy would
    // report none.
    OvBytes::putU8(raw, 1, image.hasAlphaChannel() ? 1 : 0);
    OvBytes::putBe16(raw, 2, kBitsPerPixel);
    OvBytes::putBe16(raw, 4, quint16(width));
    OvBytes::putBe16(raw, 6, quint16(height));
    raw.reserve(kHeaderSize + 2 * width * height);
    for (int y = 0; y < height; ++y) {
        // The row pointer is fetched per row because QImage pads rows to 32 bits: an odd width
        // leaves two unused bytes that must not reach the output.
        const auto *line = reinterpret_cast<const quint16 *>(converted.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint16 v = line[x];
            const char high = char(v >> 8);
            const char low = char(v & 0xFF);
            // Pure red, 0xF800, goes out as 00 F8 in little-endian order and as F8 00 in
            // big-endian order.
            if (endian == QSysInfo::LittleEndian) {
                raw.append(low);
                raw.append(high);
            } else {
                raw.append(high);
                raw.append(low);
            }
        }
    }
    return raw;
}

// Reads the bitmap that starts at offset 0. Bytes after the last pixel are ignored, which lets
// rawToImageList() pass everything from an address to the end of the dump.
QImage OhovizImageConvert::rawToImage(const QImage::Format &format, const QSysInfo::Endian &endian,
                                      const QByteArray &raw)
{
    if (raw.size() < kHeaderSize)
        return QImage();
    const int bits = OvBytes::getBe16(raw, 2);
    const qint64 width = OvBytes::getBe16(raw, 4);
    const qint64 height = OvBytes::getBe16(raw, 6);
    const qint64 bytesPerPixel = bits / 8 == 0 ? 1 : bits / 8;
    // The pixels are read as 16-bit values whatever the header says, so at
    // least that many bytes must be there.
    const qint64 pixels = qMax<qint64>(bytesPerPixel, 2) * width * height;
    if (raw.size() < kHeaderSize + pixels) {
        qDebug() << "Blob is truncated. Current size is" << raw.size() << "but at least"
                 << bytesPerPixel * width * height << "was expected";
        return QImage();
    }
    // A header with a zero side passes the size check but makes a null QImage here.
    QImage image(int(width), int(height), format);
    if (image.isNull())
        return QImage();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The rows are packed without padding, so with a width of 10 the pixel (3, 2) lies at
            // 8 + 2 * 23 = 54.
            const quint16 v = pixelAt(raw, kHeaderSize + 2 * int(y * width + x), endian);
            // Each 5-6-5 field moves to the top of its 8 bits and the low bits stay 0, so 0xFFFF
            // becomes (248, 252, 248).
            image.setPixelColor(x, y, QColor((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v << 3) & 0xF8));
        }
    }
    return image;
}

// Two pictures need a directory of 1 + 5 * 2 = 11 bytes, so the first address is 11; if that
// picture is 2 x 1 pixels, 12 bytes long, the second address is 23.
QByteArray OhovizImageConvert::imageListToRaw(const QImage::Format &format, const QSysInfo::Endian &endian,
                                              const quint8 &version, const QList<QImage> &images)
{
    Q_UNUSED(version) // only the first form is ever written
    if (images.isEmpty() || format != QImage::Format_RGB16)
        return QByteArray();
    const int count = images.size();
    const int directorySize = 1 + kDirectoryEntrySize * count;
    QByteArray directory(directorySize, '\0');
    OvBytes::putU8(directory, 0, quint8(count));
    QByteArray bitmaps;
    for (int k = 0; k < count; ++k) {
        const int entry = 1 + kDirectoryEntrySize * k;
        OvBytes::putU8(directory, entry, quint8(k + 1));
        // The address counts from the start of the list and is taken before this bitmap is
        // appended, so it adds up the earlier ones alone.
        OvBytes::putBe32(directory, entry + 1, quint32(directorySize + bitmaps.size()));
        const QByteArray bitmap = imageToRaw(format, endian, images.at(k));
        // a picture without its bitmap would give the next one its address
        if (bitmap.isEmpty())
            return QByteArray();
        bitmaps += bitmap;
    }
    return directory + bitmaps;
}

// Reads the form written above and a second one with "IMG" in front, whose count sits three bytes
// later. Entry numbers must run 1, 2, 3 and so on, or the result is empty. An entry whose bitmap
// does not fit is skipped, so positions in the result may differ from those in the directory.
QList<QImage> OhovizImageConvert::rawToImageList(const QImage::Format &format, const QSysInfo::Endian &endian,
                                                 const QByteArray &raw)
{
    if (raw.size() <= 3)
        return {};
    const bool second = raw.startsWith("IMG");
    const int countOffset = second ? 3 : 0;
    const int count = OvBytes::getU8(raw, countOffset);
    const qint64 size = raw.size();
    // The whole directory must be present before an entry is read: two pictures need 11 bytes, or
    // 14 after "IMG".
    if (count == 0 || count == 255 || size < qint64(kDirectoryEntrySize) * count + countOffset + 1)
        return {};
    QList<quint32> addresses;
    for (int k = 0; k < count; ++k) {
        const int entry = countOffset + 1 + kDirectoryEntrySize * k;
        if (OvBytes::getU8(raw, entry) != k + 1)
            return {};
        addresses.append(OvBytes::getBe32(raw, entry + 1));
    }
    QList<QImage> images;
    for (int i = 0; i < addresses.size(); ++i) {
        const qint64 a = addresses.at(i);
        if (a > size) {
            qDebug() << "Address" << a << "of image" << i << "is outside memory dump" << a << ">" << size;
            continue;
        }
        qDebug() << "Address" << a << "of image" << i << "/" << count << "is a valid memory dump" << a << ">"
                 << size;
        // The header has to fit before its sides are read; the 64-bit address keeps this sum from
        // wrapping.
        if (a + kHeaderSize > size)
            continue;
        const qint64 width = OvBytes::getBe16(raw, int(a) + 4);
        const qint64 height = OvBytes::getBe16(raw, int(a) + 6);
        if (a + kHeaderSize + 2 * width * height > size) {
            qDebug() << "Image data" << 2 * width * height << "from address" << a + kHeaderSize << "of image" << i
                     << "is outside memory dump" << a << ">" << size;
            continue;
        }
        const QImage image = rawToImage(format, endian, raw.mid(int(a)));
        if (!image.isNull())
            images.append(image);
    }
    return images;
}
