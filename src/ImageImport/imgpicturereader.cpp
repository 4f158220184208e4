#include "imgpicturereader.h"

#include <QXmlStreamReader>

#include <limits>

#include "ovbytes.h"
#include "ovcompress.h"

namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// A PNG: its signature, then its header chunk (length, type, 13 bytes, CRC).
constexpr int kPngHeaderType = 12;
constexpr int kPngWidth = 16;
constexpr int kPngHeight = 20;
constexpr int kPngDepth = 24;
constexpr int kPngColourType = 25;
constexpr int kPngFirstChunk = 33;
constexpr int kPngChunkFrame = 12;  // length, type and CRC around a chunk's data
constexpr quint8 kPngGrey = 0;

// A JPEG: markers of two bytes, most followed by a segment whose big-endian
// length counts itself. The frame header (SOFn) gives the sides and, for
// each component, its sampling factors; the first scan header (SOS) how many
// components that scan holds.
constexpr quint8 kJpegMarker = 0xff;
constexpr quint8 kJpegStartOfScan = 0xda;
constexpr quint8 kJpegEndOfImage = 0xd9;
constexpr int kJpegFrameHeight = 3;
constexpr int kJpegFrameWidth = 5;
constexpr int kJpegFrameComponents = 7;
constexpr int kJpegFrameComponentBytes = 3;
constexpr int kJpegBlockSide = 8;
// a block of 64 coefficients of 16 bits, as the decoder keeps it
constexpr qint64 kJpegBlockBytes = 64 * 2;
// the markers before the first scan of any JPEG a camera or an editor
// writes: tables, comments, application data
constexpr int kJpegMaxMarkers = 1024;

bool isJpegFrame(quint8 code)
{
    return code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
}

bool isProgressiveJpegFrame(quint8 code)
{
    return code == 0xc2 || code == 0xc6 || code == 0xca || code == 0xce;
}

// A BMP: its file header of 14 bytes, then an information header whose
// first four bytes give its length: 12 for the short form of 16-bit sides.
constexpr int kBmpFileHeaderBytes = 14;
constexpr int kBmpCoreHeaderBytes = 12;
constexpr int kBmpInfoHeaderBytes = 40;

// An icon or cursor file: its directory, then one entry of 16 bytes a
// picture; the decoder reads the first entry's picture, a PNG whole or a
// BMP without its file header.
constexpr int kIconDirBytes = 6;
constexpr int kIconEntryBytes = 16;
constexpr int kIconEntryWidth = 0;
constexpr int kIconEntryHeight = 1;
constexpr int kIconEntryLength = 8;
constexpr int kIconEntryOffset = 12;
constexpr int kBmpInfoWidth = 4;
constexpr int kBmpInfoHeight = 8;
// the decoder takes no icon of a side beyond this
constexpr int kMaxIconSide = 256;

// A GIF: its header, its logical screen, a colour table, then blocks.
constexpr int kGifScreenOffset = 6;
constexpr int kGifScreenBytes = 7;
constexpr int kGifScreenFlags = 4;
constexpr int kGifDescriptorBytes = 9;
constexpr char kGifImage = 0x2c;
constexpr char kGifExtension = 0x21;
constexpr quint8 kGifGraphicControl = 0xf9;
// a frame that the next one restores: the decoder keeps a copy of it
constexpr int kGifRestorePrevious = 3;
// The decoder believes a logical screen up to ten times a frame of this
// many pixels a side, however small the frame.
constexpr int kGifBelievedSide = 16384;

QByteArray readAt(QIODevice &source, qint64 offset, qint64 length)
{
    // never more than the device holds: a length from a header is no size
    const qint64 held = qMin(length, source.size() - offset);
    if (offset < 0 || held <= 0 || !source.seek(offset))
        return QByteArray();
    return source.read(held);
}

// A side from a header, as the decoder holds it; a side past what a QSize
// holds is past the bound all the same.
int sideOf(qint64 side)
{
    return int(qBound<qint64>(0, side, std::numeric_limits<int>::max()));
}

// The elements of an SVG document whose root is `svg` and that draws no
// picture of its own (an image element names a file, or holds a picture's
// bytes, that the SVG decoder reads with every decoder there is and without
// a bound), counted up to one past `most`; -1 for any other document.
int svgElements(const QByteArray &document, int most)
{
    QXmlStreamReader xml(document);
    int elements = 0;
    while (!xml.atEnd() && elements <= most) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (elements == 0 && xml.name() != QLatin1String("svg"))
            return -1;
        if (xml.name() == QLatin1String("image"))
            return -1;
        ++elements;
    }
    return elements > most ? elements : (elements == 0 || xml.hasError() ? -1 : elements);
}

// The whole picture reduced smoothly to `size` without a second copy of it
// at its whole size: the smooth scaler works on premultiplied pixels of 32
// or 64 bits, to which a picture of as many bits is converted in place; a
// picture of fewer bits is first reduced fast to twice the size.
QImage reducedInPlace(QImage image, const QSize &size)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        break;
    case QImage::Format_ARGB32:
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    case QImage::Format_RGBA64:
        image = std::move(image).convertToFormat(QImage::Format_RGBA64_Premultiplied);
        break;
    default:
        if (image.width() > 2 * size.width() || image.height() > 2 * size.height())
            image = image.scaled(qMin(image.width(), 2 * size.width()), qMin(image.height(), 2 * size.height()),
                                 Qt::IgnoreAspectRatio, Qt::FastTransformation);
        break;
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ImgPictureReader::ImgPictureReader(const QString &path, Accepts accepts)
    : m_file(path)
    , m_path(path)
{
    // the headers are read from a device of their own
    QFile source(path);
    if (source.open(QIODevice::ReadOnly))
        inspect(source, accepts);
}

ImgPictureReader::ImgPictureReader(const QByteArray &bytes, Accepts accepts)
    : m_bytes(bytes)
    , m_buffer(&m_bytes)
{
    QBuffer source(&m_bytes);
    if (source.open(QIODevice::ReadOnly))
        inspect(source, accepts);
}

void ImgPictureReader::inspect(QIODevice &source, Accepts accepts)
{
    // the format is the signature's, whatever the file is called
    const QByteArray head = readAt(source, 0, 8);
    if (head.startsWith(kPngSignature)) {
        m_format = "png";
        m_pngStart = 0;
        inspectPng(source, 0);
    } else if (head.startsWith("\xff\xd8\xff")) {
        m_format = "jpeg";
        inspectJpeg(source);
    } else if (head.startsWith("BM")) {
        m_format = "bmp";
        inspectBmp(source);
    } else if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        m_format = "gif";
        inspectGif(source);
    } else if (head.startsWith(QByteArray("\0\0\1\0", 4)) || head.startsWith(QByteArray("\0\0\2\0", 4))) {
        m_format = head.at(2) == 1 ? "ico" : "cur";
        inspectIcon(source);
    } else if (accepts == Accepts::RasterAndSvg) {
        inspectSvg(source);
    }
    if (m_format.isEmpty() || !m_declared.isValid())
        return;
    if (!fitsTheBound(m_declared))
        m_tooLarge = true;
    else if (decodedBytes() > kMaxBytes)
        m_tooLarge = true;
    if (m_tooLarge && m_refusal.isEmpty()) {
        if (!fitsTheBound(m_declared))
            m_refusal = tooLargeText(m_declared);
        else if (m_workingBytes > 0)
            m_refusal = tooCostlyText(m_declared, decodedBytes());
        else
            m_refusal = tooDeepText(m_declared, m_bitsPerPixel);
    }
    if (m_tooLarge || m_format.startsWith("svg"))
        return;
    // the one decoder of the format found; nothing else looks at the bytes
    QIODevice *device = &m_buffer;
    if (!m_path.isEmpty())
        device = &m_file;
    if (!device->open(QIODevice::ReadOnly)) {
        m_declared = QSize();
        return;
    }
    QByteArray decoder = m_format;
    if (m_pngStart >= 0) {
        // an icon whose entry is a PNG is one the icon decoder takes, which
        // then decodes the entry as a PNG of its own: that PNG is read here
        if (m_format != "png" && !QImageReader(device, m_format).canRead()) {
            m_declared = QSize();
            return;
        }
        m_png.setSource(device, m_pngStart, m_pngLength);
        if (!m_png.open(QIODevice::ReadOnly)) {
            m_declared = QSize();
            return;
        }
        device = &m_png;
        decoder = "png";
    }
    m_reader.setDevice(device);
    m_reader.setFormat(decoder);
    m_reader.setAutoDetectImageFormat(false);
    m_reader.setDecideFormatFromContent(false);
}

// As the decoder makes it: 16 bits a channel stay 16 bits, except a grey
// picture without a transparent colour, which is shown at 32 bits.
void ImgPictureReader::inspectPng(QIODevice &source, qint64 start)
{
    const QByteArray header = readAt(source, start, kPngFirstChunk);
    if (header.size() < kPngFirstChunk || !header.startsWith(kPngSignature)
        || header.mid(kPngHeaderType, 4) != "IHDR")
        return;
    const qint64 width = OvBytes::getBe32(header, kPngWidth);
    const qint64 height = OvBytes::getBe32(header, kPngHeight);
    if (width == 0 || height == 0)
        return;
    bool transparent = false;
    // the chunks before the pixels, for a transparent colour; every step
    // goes forward, and the device ends
    for (qint64 at = start + kPngFirstChunk;;) {
        const QByteArray chunk = readAt(source, at, 8);
        if (chunk.size() < 8 || chunk.mid(4, 4) == "IDAT" || chunk.mid(4, 4) == "IEND")
            break;
        if (chunk.mid(4, 4) == "tRNS") {
            transparent = true;
            break;
        }
        at += kPngChunkFrame + qint64(OvBytes::getBe32(chunk, 0));
    }
    const bool deep = OvBytes::getU8(header, kPngDepth) == 16
        && (OvBytes::getU8(header, kPngColourType) != kPngGrey || transparent);
    m_bitsPerPixel = deep ? 64 : 32;
    m_declared = QSize(sideOf(width), sideOf(height));
}

// A progressive JPEG, or one whose first scan does not hold every component,
// is decoded scan by scan: the decoder keeps every coefficient of the
// picture, a block of 64 for every 8 x 8 pixels of each component, counted
// as it counts them.
void ImgPictureReader::inspectJpeg(QIODevice &source)
{
    QByteArray frame;
    bool progressive = false;
    int scanComponents = 0;
    qint64 at = 2;
    for (int markers = 0; markers < kJpegMaxMarkers && scanComponents == 0; ++markers) {
        const QByteArray marker = readAt(source, at, 4);
        if (marker.size() < 2 || OvBytes::getU8(marker, 0) != kJpegMarker)
            return;
        const quint8 code = OvBytes::getU8(marker, 1);
        if (code == kJpegMarker) {
            ++at;  // a fill byte
            continue;
        }
        at += 2;
        if (code == 0x01 || (code >= 0xd0 && code <= 0xd7))
            continue;  // a marker without a segment
        if (code == kJpegEndOfImage || code == 0xd8 || marker.size() < 4)
            return;
        const int length = OvBytes::getBe16(marker, 2);
        if (length < 2)
            return;
        if (isJpegFrame(code)) {
            frame = readAt(source, at, length);
            progressive = isProgressiveJpegFrame(code);
        } else if (code == kJpegStartOfScan) {
            const QByteArray scan = readAt(source, at, 3);
            if (scan.size() < 3 || frame.isEmpty())
                return;
            scanComponents = OvBytes::getU8(scan, 2);
        }
        at += length;
    }
    if (scanComponents == 0 || frame.size() < kJpegFrameComponents + 1)
        return;
    const int height = OvBytes::getBe16(frame, kJpegFrameHeight);
    const int width = OvBytes::getBe16(frame, kJpegFrameWidth);
    const int components = OvBytes::getU8(frame, kJpegFrameComponents);
    if (width == 0 || height == 0 || components == 0
        || frame.size() < kJpegFrameComponents + 1 + components * kJpegFrameComponentBytes)
        return;
    int maxH = 1;
    int maxV = 1;
    QList<QPair<int, int>> sampling;
    for (int c = 0; c < components; ++c) {
        const quint8 factors = OvBytes::getU8(frame, kJpegFrameComponents + 2 + c * kJpegFrameComponentBytes);
        const int h = factors >> 4;
        const int v = factors & 0xf;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return;  // the decoder takes none
        sampling << qMakePair(h, v);
        maxH = qMax(maxH, h);
        maxV = qMax(maxV, v);
    }
    m_bitsPerPixel = 32;
    m_declared = QSize(width, height);
    if (!progressive && scanComponents >= components)
        return;
    const auto roundUp = [](qint64 value, qint64 step) { return (value + step - 1) / step * step; };
    const auto divideUp = [](qint64 value, qint64 by) { return (value + by - 1) / by; };
    for (const auto &factors : sampling) {
        const qint64 columns = divideUp(qint64(width) * factors.first, qint64(maxH) * kJpegBlockSide);
        const qint64 rows = divideUp(qint64(height) * factors.second, qint64(maxV) * kJpegBlockSide);
        m_workingBytes += roundUp(columns, factors.first) * roundUp(rows, factors.second) * kJpegBlockBytes;
    }
}

void ImgPictureReader::inspectBmp(QIODevice &source)
{
    const QByteArray header = readAt(source, 0, kBmpFileHeaderBytes + kBmpInfoHeaderBytes);
    if (header.size() < kBmpFileHeaderBytes + kBmpCoreHeaderBytes)
        return;
    const quint32 info = OvBytes::getLe32(header, kBmpFileHeaderBytes);
    qint64 width = 0;
    qint64 height = 0;
    if (info == kBmpCoreHeaderBytes) {
        width = OvBytes::getLe16(header, kBmpFileHeaderBytes + 4);
        height = OvBytes::getLe16(header, kBmpFileHeaderBytes + 6);
    } else if (info >= kBmpInfoHeaderBytes && header.size() >= kBmpFileHeaderBytes + kBmpInfoHeaderBytes) {
        width = qint32(OvBytes::getLe32(header, kBmpFileHeaderBytes + 4));
        // a negative height is a picture stored from its top row
        height = qAbs(qint64(qint32(OvBytes::getLe32(header, kBmpFileHeaderBytes + 8))));
    }
    if (width <= 0 || height <= 0)
        return;
    m_bitsPerPixel = 32;
    m_declared = QSize(sideOf(width), sideOf(height));
}

// The entry's sizes are not what the decoder makes: a PNG entry decodes at
// its own header's size and depth, a BMP entry of side 0 at its header's.
void ImgPictureReader::inspectIcon(QIODevice &source)
{
    // the depth the entry tells is not the decoder's either
    m_bitsPerPixel = 32;
    const QByteArray entry = readAt(source, kIconDirBytes, kIconEntryBytes);
    if (entry.size() < kIconEntryBytes)
        return;
    const qint64 offset = OvBytes::getLe32(entry, kIconEntryOffset);
    const qint64 length = OvBytes::getLe32(entry, kIconEntryLength);
    // The decoder seeks to the entry's picture without looking whether it
    // could: where the device cannot seek there (bytes, past their end), it
    // reads on where it stands, after the entry, then after the signature.
    source.seek(kIconDirBytes + kIconEntryBytes);
    source.seek(offset);
    if (source.read(kPngSignature.size()) == kPngSignature) {
        source.seek(offset);
        const qint64 start = source.pos();
        // the decoder reads the entry's whole length at once
        if (length > kMaxBytes) {
            m_tooLarge = true;
            m_refusal = tr("The picture holds a part of %1 bytes: no picture the program takes has one so large.")
                            .arg(length);
            return;
        }
        // an entry longer than what follows it is damaged, and the decoder
        // would allocate all it claims
        if (length > source.size() - start)
            return;
        m_pngStart = start;
        m_pngLength = length;
        inspectPng(source, start);
        return;
    }
    const QByteArray info = readAt(source, offset, kBmpInfoHeaderBytes);
    if (info.size() < kBmpInfoHeaderBytes)
        return;
    // as the decoder counts: a side of 0 is the header's, the height twice
    // the picture's (the mask follows)
    int width = quint8(entry.at(kIconEntryWidth));
    int height = quint8(entry.at(kIconEntryHeight));
    if (width == 0)
        width = int(OvBytes::getLe32(info, kBmpInfoWidth));
    if (height == 0)
        height = int(OvBytes::getLe32(info, kBmpInfoHeight)) / 2;
    const bool decodable = width > 0 && height > 0 && width <= kMaxIconSide && height <= kMaxIconSide;
    m_declared = decodable ? QSize(width, height) : QSize();
}

// The decoder allocates the logical screen when it meets the first frame,
// after it has grown the screen to that frame where it disbelieves it; a
// first frame that the next one restores is copied besides.
void ImgPictureReader::inspectGif(QIODevice &source)
{
    const QByteArray screen = readAt(source, kGifScreenOffset, kGifScreenBytes);
    if (screen.size() < kGifScreenBytes)
        return;
    int width = OvBytes::getLe16(screen, 0);
    int height = OvBytes::getLe16(screen, 2);
    const quint8 flags = OvBytes::getU8(screen, kGifScreenFlags);
    qint64 at = kGifScreenOffset + kGifScreenBytes + ((flags & 0x80) ? 3 * (2 << (flags & 0x7)) : 0);
    bool restored = false;
    m_bitsPerPixel = 32;
    for (;;) {
        const QByteArray introducer = readAt(source, at, 1);
        if (introducer.size() != 1)
            return;
        ++at;
        if (introducer.at(0) == kGifImage)
            break;
        if (introducer.at(0) != kGifExtension)
            return;  // the end, or no GIF the decoder reads a frame of
        // the extension's label, then its blocks up to an empty one
        const QByteArray label = readAt(source, at, 3);
        if (label.size() == 3 && OvBytes::getU8(label, 0) == kGifGraphicControl)
            restored = ((OvBytes::getU8(label, 2) >> 2) & 0x7) == kGifRestorePrevious;
        ++at;
        for (;;) {
            const QByteArray length = readAt(source, at, 1);
            if (length.size() != 1)
                return;
            at += 1 + quint8(length.at(0));
            if (length.at(0) == 0)
                break;
        }
    }
    const QByteArray frame = readAt(source, at, kGifDescriptorBytes);
    if (frame.size() < kGifDescriptorBytes)
        return;
    const int left = OvBytes::getLe16(frame, 0);
    const int top = OvBytes::getLe16(frame, 2);
    const int frameWidth = OvBytes::getLe16(frame, 4);
    const int frameHeight = OvBytes::getLe16(frame, 6);
    if (width / 10 > qMax(frameWidth, kGifBelievedSide))
        width = 0;
    if (height / 10 > qMax(frameHeight, kGifBelievedSide))
        height = 0;
    if (width == 0)
        width = left + frameWidth;
    if (height == 0)
        height = top + frameHeight;
    m_declared = QSize(width, height);
    // the copy is of the frame's part of the screen, as the decoder clips it
    if (restored && width > 0 && height > 0) {
        const auto clipped = [](int start, int length, int screen) {
            const int end = qMax(0, qMin(start + length, screen) - 1);
            return qMin(screen - 1, end) - qMin(screen - 1, start) + 1;
        };
        m_workingBytes = qint64(qMax(0, clipped(left, frameWidth, width)))
            * qMax(0, clipped(top, frameHeight, height)) * 4;
    }
}

// The SVG decoder inflates a gzip stream whole and reads every picture a
// document names: the document is inflated here, within its bound, looked
// at, and only then given to the decoder, which reads its size from it.
void ImgPictureReader::inspectSvg(QIODevice &source)
{
    const QByteArray bytes = readAt(source, 0, kMaxSvgBytes + 1);
    const bool compressed = bytes.startsWith("\x1f\x8b");
    bool tooLong = bytes.size() > kMaxSvgBytes;
    QByteArray document;
    if (!tooLong)
        document = compressed ? OvCompress::gunzipBounded(bytes, kMaxSvgBytes, &tooLong) : bytes;
    if (tooLong) {
        m_format = compressed ? "svgz" : "svg";
        m_tooLarge = true;
        m_refusal = tr("The picture is an SVG document of more than %1 bytes: no picture the program takes is so "
                       "long.")
                        .arg(kMaxSvgBytes);
        return;
    }
    const int elements = svgElements(document, kMaxSvgElements);
    if (elements < 0)
        return;
    m_format = compressed ? "svgz" : "svg";
    // the decoder keeps a few hundred bytes for every element
    if (elements > kMaxSvgElements) {
        m_tooLarge = true;
        m_refusal = tr("The picture is an SVG document of more than %1 elements: no picture the program takes has so "
                       "many.")
                        .arg(kMaxSvgElements);
        return;
    }
    m_svg = document;
    m_svgBuffer.setBuffer(&m_svg);
    if (!m_svgBuffer.open(QIODevice::ReadOnly))
        return;
    m_reader.setDevice(&m_svgBuffer);
    m_reader.setFormat("svg");
    m_reader.setAutoDetectImageFormat(false);
    m_reader.setDecideFormatFromContent(false);
    m_bitsPerPixel = 32;
    m_declared = m_reader.size();
}

qint64 ImgPictureReader::decodedBytes() const
{
    if (!m_declared.isValid())
        return 0;
    // rows are padded to 32 bits
    const qint64 row = (qint64(m_declared.width()) * m_bitsPerPixel + 31) / 32 * 4;
    return row * m_declared.height() + m_workingBytes;
}

bool ImgPictureReader::fitsTheBound(const QSize &declared)
{
    return declared.isValid() && declared.width() <= kMaxSide && declared.height() <= kMaxSide;
}

QString ImgPictureReader::tooLargeText(const QSize &declared)
{
    return tr("The picture is %1x%2 pixels: no screen or module shows more than %3x%3 pixels.")
        .arg(declared.width())
        .arg(declared.height())
        .arg(kMaxSide);
}

QString ImgPictureReader::tooDeepText(const QSize &declared, int bitsPerPixel)
{
    return tr("The picture is %1x%2 pixels of %3 bits: it needs more memory than a picture of %4x%4 pixels, the "
              "largest the program takes.")
        .arg(declared.width())
        .arg(declared.height())
        .arg(bitsPerPixel)
        .arg(kMaxSide);
}

QString ImgPictureReader::tooCostlyText(const QSize &declared, qint64 bytes)
{
    return tr("The picture is %1x%2 pixels stored so that decoding it needs %3 MiB: more than a picture of %4x%4 "
              "pixels, the largest the program takes.")
        .arg(declared.width())
        .arg(declared.height())
        .arg((bytes + (1 << 20) - 1) >> 20)
        .arg(kMaxSide);
}

bool ImgPictureReader::mayDecode()
{
    // the refusal of a picture too large was told when it was inspected
    if (isTooLarge())
        return false;
    if (m_format.isEmpty() || !m_declared.isValid() || !m_reader.device()) {
        m_refusal = tr("The file holds no readable picture.");
        return false;
    }
    m_refusal.clear();
    return true;
}

QImage ImgPictureReader::decode(const QSize &expected)
{
    QImage image = m_reader.read();
    // a decoder that makes another picture than its headers told is not
    // believed
    if (image.size() != expected)
        image = QImage();
    if (image.isNull())
        m_refusal = tr("The file holds no readable picture.");
    return image;
}

QImage ImgPictureReader::read()
{
    return mayDecode() ? decode(m_declared) : QImage();
}

QSize ImgPictureReader::fitted(const QSize &box) const
{
    return m_declared.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ImgPictureReader::readWithin(const QSize &box)
{
    if (!mayDecode())
        return QImage();
    if (m_declared.width() <= box.width() && m_declared.height() <= box.height())
        return decode(m_declared);
    // these decode at a smaller size themselves
    if (m_format == "jpeg" || m_format.startsWith("svg")) {
        m_reader.setScaledSize(fitted(box));
        return decode(fitted(box));
    }
    // the others decode the whole picture, which the reader would then
    // scale with a copy of it at its whole size
    QImage whole = decode(m_declared);
    if (whole.isNull())
        return whole;
    // the decoder lets go of its own reference to the picture (a GIF's
    // decoder keeps it for the next frame), so that it converts in place
    QIODevice *device = m_reader.device();
    m_reader.setDevice(nullptr);
    device->close();
    if (device->open(QIODevice::ReadOnly))
        m_reader.setDevice(device);
    return reducedInPlace(std::move(whole), fitted(box));
}

QImage ImgPictureReader::readToFit(const QSize &box)
{
    const QImage image = readWithin(box);
    // a smaller picture is enlarged, as the previews always were
    const QSize size = fitted(box);
    if (image.isNull() || image.size() == size)
        return image;
    // the size fitted already keeps the aspect ratio; scaling to it again
    // with the ratio kept would round to another
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
