#ifndef MYFRAMEDEBUG_H
#define MYFRAMEDEBUG_H

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>

// A debug record of the frame library: a 64-bit value, two numbers and two
// byte strings (any bytes, NUL included).
class MyFrameDebug {
public:
    MyFrameDebug() = default;
    explicit MyFrameDebug(const QByteArray &streamForm);

    qint64 getValue64() const { return m_value64; }
    void setValue64(qint64 v) { m_value64 = v; }
    qint32 getValueA() const { return m_valueA; }
    void setValueA(qint32 v) { m_valueA = v; }
    qint32 getValueB() const { return m_valueB; }
    void setValueB(qint32 v) { m_valueB = v; }
    const QByteArray &getTextA() const { return m_textA; }
    void setTextA(const QByteArray &t) { m_textA = t; }
    void setTextA(const char *t);
    const QByteArray &getTextB() const { return m_textB; }
    void setTextB(const QByteArray &t) { m_textB = t; }

    static QString typeName() { return QStringLiteral("MyFrameDebug"); }

    bool operator==(const MyFrameDebug &o) const;
    bool operator!=(const MyFrameDebug &o) const { return !(*this == o); }

    friend QDataStream &operator<<(QDataStream &s, const MyFrameDebug &v);
    friend QDataStream &operator>>(QDataStream &s, MyFrameDebug &v);

private:
    qint64 m_value64 = 0;
    qint32 m_valueA = -1;
    qint32 m_valueB = -1;
    QByteArray m_textA;
    QByteArray m_textB;
};

Q_DECLARE_METATYPE(MyFrameDebug)

#endif // MYFRAMEDEBUG_H
