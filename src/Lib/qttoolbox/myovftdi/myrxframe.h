#ifndef MYRXFRAME_H
#define MYRXFRAME_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>

// One record received from a master: a bus frame, a session line, a block,
// a serialised object or bytes that fit none of these.
class MyRxFrame {
public:
    enum RxFrameType : quint8 {
        RxBusFrame = 1,
        RxInfoLine = 2,
        RxEotBlock = 3,
        RxSohBlock = 4,
        RxUnrecognized = 5,
        RxObject = 6,
    };

    MyRxFrame() = default;
    MyRxFrame(quint8 type, bool valid, quint32 serial, const QByteArray &data)
        : m_type(type), m_valid(valid), m_serial(serial), m_data(data) {}

    const quint8 &getType() const { return m_type; }
    void setType(const quint8 &type) { m_type = type; }
    bool isValid() const { return m_valid; }
    void setValid(bool v) { m_valid = v; }
    const quint32 &getSerial() const { return m_serial; }
    void setSerial(const quint32 &s) { m_serial = s; }
    const QByteArray &getData() const { return m_data; }
    QByteArray &getData() { return m_data; }
    void setData(const QByteArray &d) { m_data = d; }

    static quint8 validateRxFrameType(quint8 value, bool *ok);

    // Cuts the records a master's byte stream holds off the front of
    // `buffer`, in order: lines up to CR LF, bus frames from STX to ETX, and
    // the bytes before or inside them that fit neither. What may still grow
    // into a record stays in `buffer`.
    static QList<MyRxFrame> takeRecords(QByteArray &buffer, quint32 serial);

    bool operator==(const MyRxFrame &o) const
    {
        return m_type == o.m_type && m_valid == o.m_valid && m_serial == o.m_serial && m_data == o.m_data;
    }
    bool operator!=(const MyRxFrame &o) const { return !(*this == o); }

    friend QDataStream &operator<<(QDataStream &s, const MyRxFrame &f);
    friend QDataStream &operator>>(QDataStream &s, MyRxFrame &f);

private:
    quint8 m_type = 0;
    bool m_valid = false;
    quint32 m_serial = 0;
    QByteArray m_data;
};

Q_DECLARE_METATYPE(MyRxFrame)

#endif // MYRXFRAME_H
