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
// whole. Read sequentially; opening it again starts over.
class ImgPngChunkFilter : public QIODevice
{
public:
    ImgPngChunkFilter() = default;
    // `source` open for reading and seekable; `length` -1: to its end.
    void setSource(QIODevice *source, qint64 start, qint64 length);
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    // Whether a chunk of `type` (four bytes) and `length` is given to the
    // decoder.
    static bool passes(const QByteArray &type, quint32 length);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Finds the next chunk passed, from m_at on; false at the end.
    bool nextPassed();

    QIODevice *m_source = nullptr;
    qint64 m_start = 0;
    qint64 m_end = 0;
    qint64 m_at = 0;       // where in the source the next byte is read
    qint64 m_passing = 0;  // bytes of the chunk passed still to give
    bool m_ended = false;
};

#endif // IMGPNGCHUNKFILTER_H
