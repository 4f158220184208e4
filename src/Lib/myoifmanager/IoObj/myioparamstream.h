#ifndef MYIOPARAMSTREAM_H
#define MYIOPARAMSTREAM_H

#include <QDataStream>
#include <QString>

// The version that opens the parameter stream of the later IO classes: an
// int32, always 1, followed by the stream of the class's base.
class MyIoParamStream {
public:
    static constexpr qint32 kVersion = 1;

    static void writeVersion(QDataStream &s) { s << kVersion; }

    // Reads the version. True when it is 1 and the base stream may be read.
    // A truncated stream logs and leaves the stream as the read left it; an
    // unknown version logs and marks the stream corrupt, since the rest of the
    // record stays unread and would be taken for the next record.
    static bool readVersion(QDataStream &s, const char *className, const QString &ioName);
};

#endif // MYIOPARAMSTREAM_H
