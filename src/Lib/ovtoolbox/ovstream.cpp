#include "ovstream.h"

#include <QIODevice>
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
