#include "imgpngchunkfilter.h"

#include "ovbytes.h"

namespace {

constexpr qint64 kSignatureBytes = 8;
constexpr qint64 kChunkHead = 8;   // length and type
constexpr qint64 kChunkFrame = 12; // length, type and CRC around the data

// The chunks of the picture, with the most data the decoder takes of each;
// -1: no bound of its own (the pixels), or a critical chunk the decoder
// refuses when it is wrong.
struct PassedChunk {
    const char *type;
    qint64 mostBytes;
};
const PassedChunk kPassed[] = {
    {"IHDR", -1}, {"PLTE", -1}, {"IDAT", -1}, {"IEND", -1},
    // the transparency of a palette's 256 entries, or of one colour
    {"tRNS", 256}, {"gAMA", 4}, {"cHRM", 32}, {"sRGB", 1}, {"pHYs", 9},
};

bool isCritical(const QByteArray &type)
{
    return type.size() == 4 && type.at(0) >= 'A' && type.at(0) <= 'Z';
}

} // namespace

void ImgPngChunkFilter::setSource(QIODevice *source, qint64 start, qint64 length)
{
    m_source = source;
    m_start = start;
    m_end = length < 0 ? source->size() : qMin(source->size(), start + length);
}

bool ImgPngChunkFilter::passes(const QByteArray &type, quint32 length)
{
    for (const PassedChunk &chunk : kPassed)
        if (type == chunk.type)
            return chunk.mostBytes < 0 || length <= chunk.mostBytes;
    // a critical chunk the decoder does not know: it refuses the picture
    return isCritical(type);
}

bool ImgPngChunkFilter::open(OpenMode mode)
{
    if (!m_source || (mode & WriteOnly))
        return false;
    m_at = m_start;
    m_passing = qMin(kSignatureBytes, m_end - m_start);
    m_ended = false;
    if (isOpen())
        close();
    return QIODevice::open(mode | Unbuffered);
}

bool ImgPngChunkFilter::nextPassed()
{
    // every step goes forward by a chunk's frame at least, and the source ends
    while (!m_ended && m_at + kChunkHead <= m_end) {
        if (!m_source->seek(m_at))
            break;
        const QByteArray head = m_source->read(kChunkHead);
        if (head.size() < kChunkHead)
            break;
        const quint32 length = OvBytes::getBe32(head, 0);
        const QByteArray type = head.mid(4, 4);
        if (passes(type, length)) {
            m_passing = qMin(kChunkFrame + length, m_end - m_at);
            // nothing after the end is read
            if (type == "IEND")
                m_ended = true;
            return true;
        }
        m_at += kChunkFrame + length;
    }
    m_ended = true;
    return false;
}

qint64 ImgPngChunkFilter::readData(char *data, qint64 maxSize)
{
    qint64 given = 0;
    while (given < maxSize) {
        if (m_passing == 0 && (m_ended || !nextPassed()))
            break;
        if (m_source->pos() != m_at && !m_source->seek(m_at))
            break;
        const qint64 got = m_source->read(data + given, qMin(maxSize - given, m_passing));
        if (got <= 0) {
            m_passing = 0;
            m_ended = true;
            break;
        }
        given += got;
        m_passing -= got;
        m_at += got;
    }
    return given == 0 && m_passing == 0 && m_ended ? -1 : given;
}
