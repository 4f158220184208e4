#ifndef SINGLEBYTECODEC_H
#define SINGLEBYTECODEC_H

#include <QByteArray>
#include <QList>
#include <QTextCodec>
#include <QVector>

// A single-byte code page converted through two tables made once from the
// system's converter. The system converter opens a fresh conversion state for
// every text it is given, which costs far more than the few bytes of a record
// field; the tables answer each byte directly. A text with a byte or a
// character the tables do not hold one-to-one goes to the system converter
// whole, so every result is the system converter's own.
class SingleByteCodec final : public QTextCodec
{
public:
    // Null when `base` is not a single-byte code page or is null.
    static SingleByteCodec *wrap(QTextCodec *base);

    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

    // `text` put at `field` as fromUnicode(text).left(width) would give it,
    // without making that array: false, and nothing written, when a
    // character has no byte of its own and the system converter must have it.
    bool encodeInto(const QString &text, char *field, int width) const;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;

private:
    explicit SingleByteCodec(QTextCodec *base);

    QTextCodec *m_base;
    // byte -> character, and character -> byte; -1 where the system converter
    // must convert the text
    int m_toUnicode[256];
    QVector<qint16> m_fromUnicode;
};

#endif // SINGLEBYTECODEC_H
