#ifndef CLAIMEDPICTURES_H
#define CLAIMEDPICTURES_H

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

// Pictures that are only a header: a few bytes that declare a size whose
// decoding would take hundreds of megabytes.
namespace ClaimedPictures {

// A 24-bit BMP of the short header, 28 bytes in all: the decoder allocates
// the whole picture before it finds no pixel.
inline QByteArray bmp(quint16 width, quint16 height)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(28) << quint32(0) << quint32(26);
    s << quint32(12) << width << height << quint16(1) << quint16(24) << quint16(0);
    return bytes;
}

inline QByteArray svg(int width, int height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

inline QString write(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace ClaimedPictures

#endif // CLAIMEDPICTURES_H
