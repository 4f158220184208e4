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

} // namespace OvCompress
