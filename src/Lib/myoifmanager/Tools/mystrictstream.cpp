#include "Tools/mystrictstream.h"

#include <QIODevice>
#include <QtEndian>

#include "ovstream.h"

bool MyStrictStream::readUtf8(QDataStream &s, QString &text)
{
    const QByteArray head = s.device() ? s.device()->peek(4) : QByteArray();
    if (head.size() == 4) {
        const qint32 length = s.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<qint32>(head.constData())
                                                                      : qFromLittleEndian<qint32>(head.constData());
        if (length < 0) {
            s.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    return OvStream::readUtf8(s, text);
}
