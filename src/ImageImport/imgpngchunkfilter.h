#ifndef IMGPNGCHUNKFILTER_H
#define IMGPNGCHUNKFILTER_H

#include <QIODevice>

// A PNG as its decoder is given it: the signature and the chunks that make
// the picture (header, palette, pixels, end, the transparency and the small
// fixed chunks of its colour), every other chunk left out whole, so that
// each chunk passed keeps its CRC. The decoder would inflate a compressed
// text or colour profile of a few bytes to megabytes and keep it, a text
// again as UTF-16, up to a thousand of them, and a suggested palette at
// nearly twice its bytes: none of that is part of the picture shown.
// The bytes are read from `source` from `start` on, never more than
// `length` of them, chunk by chunk as the decoder asks; nothing is copied
// whole. The device is random-access, with the size of what it passes: the
// decoder takes a PNG cut in the CRC of its end chunk from such a device
// only (it makes the missing CRC up when fewer than its four bytes are
// left), so the filtered bytes decode as the whole ones do. Opening it again
// starts over.
class ImgPngChunkFilter : public QIODevice
{
public:
    ImgPngChunkFilter() = default;
    // `source` open for reading and seekable; `length` -1: to its end.
    void setSource(QIODevice *source, qint64 start, qint64 length);
    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    // The bytes passed, known once opened: the chunks' heads are read then.
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override;

    // Whether a chunk of `type` (four bytes) and `length` is given to the
    // decoder.
    static bool passes(const QByteArray &type, quint32 length);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Where the filtered bytes stand in the source.
    struct Cursor {
        qint64 at = 0;       // where in the source the next byte is read
        qint64 passing = 0;  // bytes of the chunk passed still to give
        qint64 given = 0;    // bytes given so far
        bool ended = false;
    };
    Cursor first() const;
    // Finds the next chunk passed, from the cursor on; false at the end.
    bool nextPassed(Cursor &cursor) const;
    // Moves the cursor on by up to `count` bytes passed, without reading
    // them; the bytes it moved by.
    qint64 skip(Cursor &cursor, qint64 count) const;

    QIODevice *m_source = nullptr;
    qint64 m_start = 0;
    qint64 m_end = 0;
    qint64 m_size = 0;
    Cursor m_cursor;
};

#endif // IMGPNGCHUNKFILTER_H
