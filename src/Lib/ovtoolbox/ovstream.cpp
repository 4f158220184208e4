#include "ovstream.h"

#include <QIODevice>
#include <QtEndian>
#include <QUrl>

#include "ovconstants.h"

namespace OvStream {

qint64 bytesLeft(const QDataStream &s)
{
    const QIODevice *device = s.device();
    return device ? device->bytesAvailable() : 0;
}

bool checkCount(QDataStream &s, qint64 count, qint64 minItemBytes)
{
    if (s.status() != QDataStream::Ok)
        return false;
    if (count < 0 || (minItemBytes > 0 && count > bytesLeft(s) / minItemBytes)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

bool readUtf8(QDataStream &s, QString &text)
{
    qint32 length = 0;
    s >> length;
    if (s.status() != QDataStream::Ok)
        return false;
    if (length <= 0) {
        text.clear();
        return true;
    }
    if (!checkCount(s, length, 1))
        return false;
    QByteArray bytes(length, Qt::Uninitialized);
    if (s.readRawData(bytes.data(), length) != length) {
        s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromUtf8(bytes);
    return true;
}

void writeUtf8(QDataStream &s, const QString &text)
{
    // Most texts of the records are short and plain ASCII (picture names,
    // units, often empty): their length and bytes go out in one write of
    // the stream, with no UTF-8 copy on the heap; the bytes are the same.
    constexpr int kShortText = 60;
    const int size = text.size();
    if (size <= kShortText) {
        char buffer[4 + kShortText];
        const QChar *chars = text.constData();
        int n = 0;
        while (n < size && chars[n].unicode() < 0x80) {
            buffer[4 + n] = char(chars[n].unicode());
            ++n;
        }
        if (n == size) {
            if (s.byteOrder() == QDataStream::BigEndian)
                qToBigEndian(qint32(size), buffer);
            else
                qToLittleEndian(qint32(size), buffer);
            s.writeRawData(buffer, 4 + size);
            return;
        }
    }
    const QByteArray bytes = text.toUtf8();
    s << qint32(bytes.size());
    s.writeRawData(bytes.constData(), bytes.size());
}

bool readUrl(QDataStream &s, QUrl &url)
{
    QUrl read;
    s >> read;
    if (s.status() != QDataStream::Ok)
        return false;
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setVersion(s.version());
        out << read;
    }
    QDataStream in(written);
    in.setVersion(s.version());
    QUrl settled;
    in >> settled;
    url = settled.isValid() ? settled : QUrl();
    return true;
}

void prepare(QDataStream &s)
{
    s.setVersion(OvConstants::kStreamVersion);
}

} // namespace OvStream
