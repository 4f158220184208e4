#ifndef MYRECORDTEXT_H
#define MYRECORDTEXT_H

#include <QByteArray>
#include <QString>
#include <QTextCodec>

#include "Tools/qoiftools.h"
#include "filereader/ovtable.h"
#include "ovbytes.h"

// Text fields of the clock, periodic and camera records. Writing goes through
// the installation file's one name conversion (the installation's code page,
// Latin-1 without a codec); reading takes the field up to its first zero byte,
// as UTF-8 when no codec is given.
namespace MyRecordText {

inline void write(QByteArray &rec, int offset, int maxBytes, const QString &text, const QTextCodec *codec)
{
    QOifTools::stringToOvChar(text, rec, offset, maxBytes, codec);
}

inline QString read(const QByteArray &rec, int offset, int width, const QTextCodec *codec)
{
    QTextCodec *c = codec ? const_cast<QTextCodec *>(codec) : QTextCodec::codecForName("UTF-8");
    return OvBytes::getText(rec, offset, width, c);
}

// The same for a field of the record tables.
inline void write(QByteArray &rec, const OvTextField &field, const QString &text, const QTextCodec *codec)
{
    write(rec, field.offset, field.written, text, codec);
}

inline QString read(const QByteArray &rec, const OvTextField &field, const QTextCodec *codec)
{
    return read(rec, field.offset, field.width, codec);
}

// Fields of plain ASCII content (URL parts): Latin-1 both ways.
inline QString readLatin1(const QByteArray &rec, int offset, int width)
{
    return OvBytes::getText(rec, offset, width, QTextCodec::codecForName("ISO-8859-1"));
}

} // namespace MyRecordText

#endif // MYRECORDTEXT_H
