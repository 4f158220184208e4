#include "imgpicturereader.h"

#include <QFile>

#include <memory>

#include "ovbytes.h"

namespace {

// An icon or cursor file: its directory, then one entry of 16 bytes a
// picture; the decoder reads the first entry's picture, a PNG whole or a
// BMP without its file header.
constexpr int kIconDirBytes = 6;
constexpr int kIconEntryBytes = 16;
constexpr int kIconEntryWidth = 0;
constexpr int kIconEntryHeight = 1;
constexpr int kIconEntryLength = 8;
constexpr int kIconEntryOffset = 12;
constexpr int kBmpInfoBytes = 40;
constexpr int kBmpInfoWidth = 4;
constexpr int kBmpInfoHeight = 8;
// the decoder takes no icon of a side beyond this
constexpr int kMaxIconSide = 256;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A GIF: its header, its logical screen, a colour table, then blocks.
constexpr int kGifScreenOffset = 6;
constexpr int kGifScreenBytes = 7;
constexpr int kGifScreenFlags = 4;
constexpr int kGifDescriptorBytes = 9;
constexpr char kGifImage = 0x2c;
constexpr char kGifExtension = 0x21;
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

// The bits a pixel takes once shown: at least 32 (a picture of fewer bits is
// converted for the screen), more for a deep one. A format the reader does
// not know, or one out of range (a plugin's option may give anything), is 32.
int bitsOf(int format)
{
    if (format <= int(QImage::Format_Invalid) || format >= int(QImage::NImageFormats))
        return 32;
    return qMax(32, int(QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel()));
}

} // namespace

ImgPictureReader::ImgPictureReader(const QString &path)
    : m_reader(path)
{
    inspect();
}

ImgPictureReader::ImgPictureReader(const QByteArray &bytes)
    : m_bytes(bytes)
    , m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
    inspect();
}

void ImgPictureReader::inspect()
{
    // the headers only; a reader that cannot tell the size gives an invalid one
    if (m_reader.canRead()) {
        m_format = m_reader.format();
        m_declared = m_reader.size();
        m_bitsPerPixel = bitsOf(int(m_reader.imageFormat()));
        // the headers the decoder reads are read from a device of their own
        std::unique_ptr<QIODevice> source;
        if (m_reader.fileName().isEmpty())
            source = std::make_unique<QBuffer>(&m_bytes);
        else
            source = std::make_unique<QFile>(m_reader.fileName());
        if (source->open(QIODevice::ReadOnly))
            inspectInside(*source);
    }
    if (m_declared.isValid() && !fitsTheBound(m_declared))
        m_tooLarge = true;
    else if (m_declared.isValid() && decodedBytes() > kMaxBytes)
        m_tooLarge = true;
    if (m_tooLarge && m_refusal.isEmpty())
        m_refusal = fitsTheBound(m_declared) ? tooDeepText(m_declared, m_bitsPerPixel) : tooLargeText(m_declared);
}

void ImgPictureReader::inspectInside(QIODevice &source)
{
    if (m_format == "ico" || m_format == "cur")
        inspectIcon(source);
    else if (m_format == "gif")
        inspectGif(source);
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
        QByteArray inner = readAt(source, start, length);
        QBuffer buffer(&inner);
        buffer.open(QIODevice::ReadOnly);
        QImageReader png(&buffer, "png");
        m_declared = png.canRead() ? png.size() : QSize();
        m_bitsPerPixel = bitsOf(int(png.imageFormat()));
        return;
    }
    const QByteArray info = readAt(source, offset, kBmpInfoBytes);
    if (info.size() < kBmpInfoBytes)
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
// after it has grown the screen to that frame where it disbelieves it.
void ImgPictureReader::inspectGif(QIODevice &source)
{
    const QByteArray screen = readAt(source, kGifScreenOffset, kGifScreenBytes);
    if (screen.size() < kGifScreenBytes)
        return;
    int width = OvBytes::getLe16(screen, 0);
    int height = OvBytes::getLe16(screen, 2);
    const quint8 flags = OvBytes::getU8(screen, kGifScreenFlags);
    qint64 at = kGifScreenOffset + kGifScreenBytes + ((flags & 0x80) ? 3 * (2 << (flags & 0x7)) : 0);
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
        ++at;        // the extension's label, then its blocks up to an empty one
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
}

qint64 ImgPictureReader::decodedBytes() const
{
    if (!m_declared.isValid())
        return 0;
    // rows are padded to 32 bits
    const qint64 row = (qint64(m_declared.width()) * m_bitsPerPixel + 31) / 32 * 4;
    return row * m_declared.height();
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

bool ImgPictureReader::mayDecode()
{
    // the refusal of a picture too large was told when it was inspected
    if (isTooLarge())
        return false;
    if (m_format.isEmpty() || !m_declared.isValid()) {
        m_refusal = tr("The file holds no readable picture.");
        return false;
    }
    m_refusal.clear();
    return true;
}

QImage ImgPictureReader::decode()
{
    const QImage image = m_reader.read();
    if (image.isNull())
        m_refusal = tr("The file holds no readable picture.");
    return image;
}

QImage ImgPictureReader::read()
{
    return mayDecode() ? decode() : QImage();
}

QSize ImgPictureReader::fitted(const QSize &box) const
{
    return m_declared.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ImgPictureReader::readWithin(const QSize &box)
{
    if (!mayDecode())
        return QImage();
    if (m_declared.width() > box.width() || m_declared.height() > box.height())
        m_reader.setScaledSize(fitted(box));
    return decode();
}

QImage ImgPictureReader::readToFit(const QSize &box)
{
    const QImage image = readWithin(box);
    // a smaller picture is enlarged, as the previews always were
    const QSize size = fitted(box);
    if (image.isNull() || image.size() == size)
        return image;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
