// A PNG as its decoder shows it from its own bytes, against the picture
// reader of the program, which gives the decoder only the PNG's chunks of
// the picture: whatever the decoder shows from the bytes, cut anywhere,
// within the bound the program takes, the reader shows to the same pixels,
// from the bytes on their own and as the PNG of an icon. The first two bytes
// of an input say where its PNG is cut besides the cuts of its last bytes,
// where the decoder makes a missing end CRC up.
#include "fuzzsupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "../ImageImport/claimedpictures.h"
#include "imgpicturereader.h"

using namespace FuzzSupport;

namespace {

// Whether a chunk of the PNG claims more than a megabyte: no input holds such
// a chunk whole, and the decoder of the toolkit, given the bytes as they are,
// takes the room the chunk claims before it reads it (a text chunk claiming
// 1.7 GB costs it a minute and 2 GB). The program's reader never gives the
// decoder such a chunk; only the comparison's own decode is spared it.
bool claimsAHugeChunk(const QByteArray &png)
{
    constexpr quint32 kHugeChunk = 1u << 20;
    for (int at = 8; at + 8 <= png.size();) {
        const quint32 length = quint32(quint8(png.at(at))) << 24 | quint32(quint8(png.at(at + 1))) << 16
                               | quint32(quint8(png.at(at + 2))) << 8 | quint32(quint8(png.at(at + 3)));
        if (length > kHugeChunk)
            return true;
        at += 12 + int(length);
    }
    return false;
}

// The decoder of `format` alone, on the bytes as they are.
QImage decodedFromTheBytes(const QByteArray &bytes, const char *format)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

void sameAsTheDecoder(const QByteArray &bytes, const QByteArray &format)
{
    ImgPictureReader reader(bytes);
    // what the program takes: the decoder is given nothing past the bound
    if (reader.format() != format || !reader.declaredSize().isValid() || reader.isTooLarge())
        return;
    const QImage shown = decodedFromTheBytes(bytes, format.constData());
    if (shown.isNull())
        return;
    const QImage read = reader.read();
    if (read.isNull())
        fail("a picture its decoder shows from its bytes is refused", bytes.right(16));
    if (read != shown)
        fail("a picture is read to other pixels than its decoder shows from its bytes", bytes.right(16));
}

void cutAndCompare(const QByteArray &png)
{
    if (claimsAHugeChunk(png))
        return;
    sameAsTheDecoder(png, "png");
    sameAsTheDecoder(ClaimedPictures::icon(png, 8, 8), "ico");
}

void test(const uint8_t *data, size_t size)
{
    coreApplication("fuzz_pngfilter");
    if (size < 2 + 8)
        return;
    const QByteArray png = bytesOf(data + 2, size - 2);
    // only PNGs: anything else is no question of the chunk filter
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return;
    cutAndCompare(png);
    for (int cut = 1; cut <= 5 && cut < png.size(); ++cut)
        cutAndCompare(png.left(png.size() - cut));
    const int at = (data[0] | (data[1] << 8)) % png.size();
    if (at > 8)
        cutAndCompare(png.left(at));
}

QList<QByteArray> seeds()
{
    using namespace ClaimedPictures;
    const QImage picture = drawn(8, 8, QRect(2, 2, 4, 3));
    const QByteArray plain = encoded(picture, "PNG");
    QList<QByteArray> pngs = {
        plain,
        encoded(picture.convertToFormat(QImage::Format_Indexed8), "PNG"),
        encoded(picture.convertToFormat(QImage::Format_RGBA64), "PNG"),
        encoded(picture.convertToFormat(QImage::Format_Grayscale8), "PNG"),
        Carried::into(plain, Carried::tEXt(32), true),
        Carried::into(plain, Carried::zTXt(256), false),
        Carried::into(plain, Carried::unknown(16), true),
    };
    QList<QByteArray> all;
    for (const QByteArray &png : pngs) {
        // no cut of its own, and one in the middle of its pixels
        all << QByteArray(2, '\0') + png;
        const int middle = png.size() / 2;
        all << QByteArray(1, char(middle & 0xff)) + QByteArray(1, char(middle >> 8)) + png;
    }
    return all;
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
