#ifndef MYSTRICTSTREAM_H
#define MYSTRICTSTREAM_H

#include <QDataStream>
#include <QString>

namespace MyStrictStream {
// A text as an int32 byte count and UTF-8 bytes, for records whose writer
// never writes a negative count: a negative one marks the stream corrupt
// instead of reading as an empty text; an oversized one is refused by the
// shared reader before anything is allocated.
bool readUtf8(QDataStream &s, QString &text);
} // namespace MyStrictStream

#endif // MYSTRICTSTREAM_H
