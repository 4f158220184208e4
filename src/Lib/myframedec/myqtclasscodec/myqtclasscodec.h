#ifndef MYQTCLASSCODEC_H
#define MYQTCLASSCODEC_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>

// One serialised object between the master and the program: the class name
// and the object's own stream bytes, as hexadecimal text framed by 0x08/0x09.
class MyQtClassCodec {
public:
    enum FrameFormat {
        FRAMED_HEX = 0,
        PLAIN_HEX = 1,
    };

    MyQtClassCodec() = default;
    MyQtClassCodec(const QString &className, const QByteArray &payload);
    MyQtClassCodec(QByteArray text, FrameFormat format);

    void setObject(const QString &className, const QByteArray &payload);
    void encode();
    QByteArray getFrame(FrameFormat format) const;

    const QString &getClassName() const { return m_className; }
    const QByteArray &getPayload() const { return m_payload; }
    const QByteArray &getMd5() const { return m_md5; }
    bool isValid() const { return m_valid; }

    static QString getGitHash();
    static void registerMetaTypes();

    bool operator==(const MyQtClassCodec &o) const { return m_md5 == o.m_md5; }
    bool operator!=(const MyQtClassCodec &o) const { return !(*this == o); }

    friend QTextStream &operator<<(QTextStream &s, const MyQtClassCodec &c);
    friend QTextStream &operator>>(QTextStream &s, MyQtClassCodec &c);

private:
    QByteArray m_md5;
    QByteArray m_raw;
    QString m_className;
    QByteArray m_payload;
    bool m_valid = false;
};

Q_DECLARE_METATYPE(MyQtClassCodec)
Q_DECLARE_METATYPE(MyQtClassCodec *)
Q_DECLARE_METATYPE(QSharedPointer<MyQtClassCodec>)

#endif // MYQTCLASSCODEC_H
