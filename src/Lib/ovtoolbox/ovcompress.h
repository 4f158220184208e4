#ifndef OVCOMPRESS_H
#define OVCOMPRESS_H

#include <QByteArray>

// The compressed blobs of the installation file and of bus frames are in
// Qt's compressed form: the plain length as four big-endian bytes, then a
// zlib stream. The length comes from outside: it is checked before anything
// is allocated, and the stream is never let grow past it.
namespace OvCompress {

// zlib expands a stream at most about 1032 times: a plain length beyond that
// is a damaged or hostile header.
constexpr qint64 kMaxDeflateRatio = 1032;

// The plain length the blob announces; -1 when it is too short to have one.
qint64 announcedLength(const QByteArray &packed);

// The plain bytes of `packed`, at most `maxPlain` of them. Empty, with a
// warning that names `what`, when the blob announces more than `maxPlain` or
// more than its stream can hold, or when the stream does not uncompress to
// the length announced. Nothing, or a bare zero length, is an empty blob.
QByteArray uncompressBounded(const QByteArray &packed, qint64 maxPlain, const char *what);

// The plain bytes of a gzip stream (an SVGZ picture), never more than
// `maxPlain` of them: inflating stops there. Empty when the stream is
// damaged or cut, and then `tooLong`, when given, tells whether it was
// because the stream inflates to more than `maxPlain`.
QByteArray gunzipBounded(const QByteArray &gzip, qint64 maxPlain, bool *tooLong = nullptr);

} // namespace OvCompress

#endif // OVCOMPRESS_H
