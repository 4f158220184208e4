#include "ovcompress.h"

#include <QDebug>
#include <QtEndian>

#include <zlib.h>

namespace OvCompress {

qint64 announcedLength(const QByteArray &packed)
{
    return packed.size() < 4 ? -1 : qint64(qFromBigEndian<quint32>(packed.constData()));
}

QByteArray uncompressBounded(const QByteArray &packed, qint64 maxPlain, const char *what)
{
    const qint64 announced = announcedLength(packed);
    if (announced <= 0) {
        // nothing, or a bare zero length, is an empty blob
        if (!packed.isEmpty() && (announced < 0 || packed.size() > 4))
            qWarning() << what << ": the compressed data has no length, it is not uncompressed";
        return QByteArray();
    }
    const qint64 stream = packed.size() - 4;
    if (announced > maxPlain || announced > stream * kMaxDeflateRatio) {
        qWarning() << what << ": the compressed data announces" << announced << "bytes from" << stream
                   << "(at most" << maxPlain << "are taken), it is not uncompressed";
        return QByteArray();
    }
    // the output never passes the announced length: a longer stream is refused
    QByteArray plain(int(announced), Qt::Uninitialized);
    uLongf length = uLongf(announced);
    const int result = ::uncompress(reinterpret_cast<Bytef *>(plain.data()), &length,
                                    reinterpret_cast<const Bytef *>(packed.constData() + 4), uLong(stream));
    // zlib answers Z_OK for a stream that ends before the length announced:
    // the data is damaged, not shorter
    if (result != Z_OK || qint64(length) != announced) {
        qWarning() << what << ": the compressed data does not uncompress to the" << announced
                   << "bytes it announces (zlib" << result << "," << qint64(length) << "bytes)";
        return QByteArray();
    }
    return plain;
}

QByteArray gunzipBounded(const QByteArray &gzip, qint64 maxPlain, bool *tooLong)
{
    if (tooLong)
        *tooLong = false;
    z_stream stream = {};
    // 16 above the window bits: a gzip header and trailer around the stream
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    constexpr int kStep = 64 * 1024;
    QByteArray plain;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gzip.constData()));
    stream.avail_in = uInt(gzip.size());
    int result = Z_OK;
    while (result == Z_OK) {
        // one byte past the bound tells a stream that is too long
        const qint64 room = qMin<qint64>(kStep, maxPlain + 1 - plain.size());
        if (room <= 0)
            break;
        const int at = plain.size();
        plain.resize(at + int(room));
        stream.next_out = reinterpret_cast<Bytef *>(plain.data() + at);
        stream.avail_out = uInt(room);
        result = inflate(&stream, Z_NO_FLUSH);
        plain.resize(at + int(room) - int(stream.avail_out));
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;  // the stream is cut
    }
    inflateEnd(&stream);
    if (plain.size() > maxPlain) {
        if (tooLong)
            *tooLong = true;
        return QByteArray();
    }
    return result == Z_STREAM_END ? plain : QByteArray();
}

} // namespace OvCompress
