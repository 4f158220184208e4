#include "imgpngchunkfilter.h"

#include <limits>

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

ImgPngChunkFilter::Cursor ImgPngChunkFilter::first() const
{
    Cursor cursor;
    cursor.at = m_start;
    cursor.passing = qMax<qint64>(0, qMin(kSignatureBytes, m_end - m_start));
    return cursor;
}

bool ImgPngChunkFilter::open(OpenMode mode)
{
    if (!m_source || (mode & WriteOnly))
        return false;
    if (isOpen())
        close();
    m_cursor = first();
    Cursor whole = first();
    m_size = skip(whole, std::numeric_limits<qint64>::max());
    return QIODevice::open(mode | Unbuffered);
}

bool ImgPngChunkFilter::seek(qint64 pos)
{
    if (!QIODevice::seek(pos))
        return false;
    if (pos < m_cursor.given)
        m_cursor = first();
    skip(m_cursor, pos - m_cursor.given);
    return true;
}

bool ImgPngChunkFilter::nextPassed(Cursor &cursor) const
{
    // every step goes forward by a chunk's frame at least, and the source ends
    while (!cursor.ended && cursor.at + kChunkHead <= m_end) {
        if (!m_source->seek(cursor.at))
            break;
        const QByteArray head = m_source->read(kChunkHead);
        if (head.size() < kChunkHead)
            break;
        const quint32 length = OvBytes::getBe32(head, 0);
        const QByteArray type = head.mid(4, 4);
        if (passes(type, length)) {
            cursor.passing = qMin(kChunkFrame + length, m_end - cursor.at);
            // nothing after the end is read
            if (type == "IEND")
                cursor.ended = true;
            return true;
        }
        cursor.at += kChunkFrame + length;
    }
    cursor.ended = true;
    return false;
}

qint64 ImgPngChunkFilter::skip(Cursor &cursor, qint64 count) const
{
    qint64 moved = 0;
    while (moved < count) {
        if (cursor.passing == 0 && (cursor.ended || !nextPassed(cursor)))
            break;
        const qint64 step = qMin(count - moved, cursor.passing);
        moved += step;
        cursor.passing -= step;
        cursor.at += step;
        cursor.given += step;
    }
    return moved;
}

qint64 ImgPngChunkFilter::readData(char *data, qint64 maxSize)
{
    Cursor &cursor = m_cursor;
    qint64 given = 0;
    while (given < maxSize) {
        if (cursor.passing == 0 && (cursor.ended || !nextPassed(cursor)))
            break;
        if (m_source->pos() != cursor.at && !m_source->seek(cursor.at))
            break;
        const qint64 got = m_source->read(data + given, qMin(maxSize - given, cursor.passing));
        if (got <= 0) {
            // the source gave less than its size told: the filtered bytes end here
            cursor.passing = 0;
            cursor.ended = true;
            m_size = cursor.given;
            break;
        }
        given += got;
        cursor.passing -= got;
        cursor.at += got;
        cursor.given += got;
    }
    return given == 0 && cursor.passing == 0 && cursor.ended ? -1 : given;
}
