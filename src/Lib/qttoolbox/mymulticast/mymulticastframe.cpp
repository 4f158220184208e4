#include "containers/mycontainerstream.h"
#include "mymulticastframe.h"

#include <QMetaEnum>

MyMulticastFrame::MyMulticastFrame(const QByteArray &datagram)
{
    QDataStream s(datagram);
    s >> *this;
}

void MyMulticastFrame::registerMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<MyMulticastFrame>("MyMulticastFrame");
        qRegisterMetaType<MyMulticastFrame *>("MyMulticastFrame *");
        qRegisterMetaType<const MyMulticastFrame *>("const MyMulticastFrame *");
        qRegisterMetaType<QList<MyMulticastFrame>>("QList<MyMulticastFrame>");
        qRegisterMetaType<QList<MyMulticastFrame *>>("QList<MyMulticastFrame *>");
        MyContainerStream::registerStreamOperators<MyMulticastFrame>("MyMulticastFrame");
        MyContainerStream::registerListStreamOperators<MyMulticastFrame>("QList<MyMulticastFrame>");
        return true;
    }();
    Q_UNUSED(done)
}

bool MyMulticastFrame::updateStatusText(QString *text) const
{
    if (!m_valid || m_type != FrameUpdateStatus)
        return false;
    QByteArray bytes = m_data;
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString t = QString::fromUtf8(bytes).left(kMaxUpdateStatusLength);
    QString plain;
    plain.reserve(t.size());
    for (const QChar c : t)
        if (!c.isNonCharacter() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            plain.append(c);
    if (text)
        *text = plain;
    return true;
}

bool MyMulticastFrame::senderMatches(const QHostAddress &sender, const QList<QHostAddress> &moduleAddresses)
{
    if (sender.isNull())
        return false;
    for (const QHostAddress &a : moduleAddresses)
        if (!a.isNull() && a.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4 | QHostAddress::ConvertLocalHost))
            return true;
    return false;
}

QString MyMulticastFrame::toString() const
{
    QByteArray data = m_data;
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QStringLiteral("(Valid:%1, Sender:0x%2, type:0x%3, Data:%4)")
        .arg(m_valid ? 1 : 0)
        .arg(m_sender, 8, 16, QLatin1Char('0'))
        .arg(int(m_type), 0, 16)
        .arg(QString::fromUtf8(data));
}

QDataStream &operator<<(QDataStream &s, const MyMulticastFrame &f)
{
    s.setByteOrder(QDataStream::BigEndian);
    QByteArray header;
    QDataStream h(&header, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::BigEndian);
    h << qint8(1) << quint8(f.m_type) << quint32(f.m_sender);
    const QByteArray sequence = QByteArrayLiteral("OV") + header.toHex() + f.m_data;
    const QByteArray text = sequence.toHex();
    s.writeRawData(text.constData(), text.size());
    return s;
}

QDataStream &operator>>(QDataStream &s, MyMulticastFrame &f)
{
    f.m_valid = false;
    QByteArray text;
    char buffer[4096];
    while (!s.atEnd()) {
        const int n = s.readRawData(buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, n);
    }
    const QByteArray sequence = QByteArray::fromHex(text);
    if (sequence.size() < 2 || sequence.at(0) != 'O' || sequence.at(1) != 'V')
        return s;
    const QByteArray headerText = sequence.mid(2, 12);
    const QByteArray data = sequence.mid(14);
    QByteArray header = QByteArray::fromHex(headerText);
    header.append(QByteArray(qMax(0, 6 - header.size()), '\0'));
    const qint8 version = qint8(header.at(0));
    const quint8 type = quint8(header.at(1));
    const quint32 sender = (quint32(quint8(header.at(2))) << 24) | (quint32(quint8(header.at(3))) << 16)
                           | (quint32(quint8(header.at(4))) << 8) | quint32(quint8(header.at(5)));
    if (version != 1) {
        qWarning() << "!! version of MyMulticastFrame not handled" << int(version);
        return s;
    }
    f.m_type = MyMulticastFrame::FrameType(type);
    f.m_sender = sender;
    f.m_data = data;
    f.m_valid = true;
    return s;
}

QDebug operator<<(QDebug d, const MyMulticastFrame &f)
{
    QDebugStateSaver saver(d);
    const char *name = QMetaEnum::fromType<MyMulticastFrame::FrameType>().valueToKey(f.m_type);
    d.nospace().noquote() << "(Valid:" << (f.m_valid ? "true" : "false") << ", Sender:"
                          << QStringLiteral("0x%1").arg(f.m_sender, 8, 16, QLatin1Char('0')) << ", type:"
                          << (name ? name : "") << QStringLiteral(" (0x%1)").arg(int(f.m_type), 0, 16)
                          << ", Data:" << QString::fromLatin1(f.m_data) << ")";
    return d;
}
