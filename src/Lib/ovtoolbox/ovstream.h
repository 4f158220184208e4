#ifndef OVSTREAM_H
#define OVSTREAM_H

#include <QDataStream>
#include <QString>

class QUrl;

// Helpers shared by the versioned stream forms of the value records.
namespace OvStream {

// Bytes the stream can still deliver. For a device that cannot tell (a
// sequential socket), the answer is what it has buffered, which is also the
// most a read can deliver without blocking.
qint64 bytesLeft(const QDataStream &s);

// True when `count` items of at least `minItemBytes` each can still be read.
// Otherwise marks the stream corrupt, so that a damaged or hostile count never
// drives an allocation. A negative count is refused the same way.
bool checkCount(QDataStream &s, qint64 count, qint64 minItemBytes);

// Texts stored as an int32 byte length followed by UTF-8 bytes; decoded up to
// the first zero byte. A negative length reads as an empty text (some writers
// use -1 for a null text); a length beyond the bytes left marks the stream
// corrupt and leaves `text` unchanged.
bool readUtf8(QDataStream &s, QString &text);
void writeUtf8(QDataStream &s, const QString &text);

// A URL in Qt's own stream form, kept as it reads back from what it is
// written as. Qt accepts spellings it cannot write back (a host it rewrites
// on parse, say "192.<soft hyphen>.2.1", is written without its host), so a
// URL from a peer or a file would otherwise not equal the record read from
// its own copy. An invalid URL is written empty and so kept as the empty URL.
// False, with `url` unchanged, when the stream fails.
bool readUrl(QDataStream &s, QUrl &url);

// A stream set up the way every versioned stream of the program is.
void prepare(QDataStream &s);

} // namespace OvStream

#endif // OVSTREAM_H
