#ifndef CLAIMEDPICTURES_H
#define CLAIMEDPICTURES_H

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

// Pictures that are only a header: a few bytes that declare a size whose
// decoding would take hundreds of megabytes.
namespace ClaimedPictures {

// A 24-bit BMP header without any pixel.
inline QByteArray bmp(int width, int height)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(54) << quint32(0) << quint32(54);
    s << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(24) << quint32(0)
      << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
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
