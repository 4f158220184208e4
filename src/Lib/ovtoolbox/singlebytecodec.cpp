#include "singlebytecodec.h"

namespace {

// The code pages that are one byte per character whatever came before: only
// those may be decoded byte by byte.
bool isSingleByteCodePage(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    return lower.startsWith("windows-125") && lower.size() == 12;
}

} // namespace

SingleByteCodec *SingleByteCodec::wrap(QTextCodec *base)
{
    if (!base || !isSingleByteCodePage(base->name()))
        return nullptr;
    return new SingleByteCodec(base);
}

SingleByteCodec::SingleByteCodec(QTextCodec *base) : m_base(base), m_fromUnicode(0x10000, -1)
{
    for (int byte = 0; byte < 256; ++byte) {
        m_toUnicode[byte] = -1;
        const char in = char(byte);
        const QString decoded = m_base->toUnicode(&in, 1);
        if (decoded.size() != 1 || decoded.at(0).isSurrogate())
            continue;
        const QChar c = decoded.at(0);
        // kept only when the way back gives the same byte
        if (m_base->fromUnicode(&c, 1) != QByteArray(1, in))
            continue;
        m_toUnicode[byte] = c.unicode();
        if (m_fromUnicode.at(c.unicode()) < 0)
            m_fromUnicode[c.unicode()] = qint16(byte);
    }
}

QByteArray SingleByteCodec::name() const { return m_base->name(); }
// No aliases: look-ups by name keep finding the system converter first.
QList<QByteArray> SingleByteCodec::aliases() const { return {}; }
int SingleByteCodec::mibEnum() const { return m_base->mibEnum(); }

QString SingleByteCodec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    if (state)
        return m_base->toUnicode(in, length, state);
    QString out(length, Qt::Uninitialized);
    QChar *to = out.data();
    for (int i = 0; i < length; ++i) {
        const int c = m_toUnicode[uchar(in[i])];
        if (c < 0)
            return m_base->toUnicode(in, length);
        to[i] = QChar(ushort(c));
    }
    return out;
}

QByteArray SingleByteCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    if (state)
        return m_base->fromUnicode(in, length, state);
    QByteArray out(length, Qt::Uninitialized);
    char *to = out.data();
    for (int i = 0; i < length; ++i) {
        const qint16 byte = m_fromUnicode.at(in[i].unicode());
        if (byte < 0)
            return m_base->fromUnicode(in, length);
        to[i] = char(byte);
    }
    return out;
}

bool SingleByteCodec::encodeInto(const QString &text, char *field, int width) const
{
    // every character is looked at first: one the tables lack sends the whole
    // text to the system converter, whatever its place
    const QChar *in = text.constData();
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        if (m_fromUnicode.at(in[i].unicode()) < 0)
            return false;
    }
    const int kept = qMin(length, width);
    for (int i = 0; i < kept; ++i)
        field[i] = char(m_fromUnicode.at(in[i].unicode()));
    return true;
}
