#ifndef MYMULTICASTFRAME_H
#define MYMULTICASTFRAME_H

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One datagram of the multicast protocol: a type, the sender's serial and
// opaque data, sent as hexadecimal text behind the magic "OV".
class MyMulticastFrame {
    Q_GADGET

public:
    // One byte on the wire; a type this program does not know is carried
    // as it came, so the enumeration holds every byte value.
    enum FrameType : quint8 {
        FrameUpdateStatus = 1,
        FrameOvBus = 2,
        FrameInfo = 3,
        FrameMyStatusData = 4,
        FrameDateTime = 5,
        FrameFileData = 6,
        FrameMyExecCommand = 7,
        FrameBTReply = 8,
        FrameEnergy = 9,
        FrameDebugStr = 10,
    };
    Q_ENUM(FrameType)

    // Longest update-status text taken from a module; a status line on a
    // module's settings page, never a document.
    static constexpr int kMaxUpdateStatusLength = 256;

    MyMulticastFrame() = default;
    explicit MyMulticastFrame(const QByteArray &datagram);

    const FrameType &getType() const { return m_type; }
    void setType(const FrameType &t) { m_type = t; }
    const quint32 &getSender() const { return m_sender; }
    void setSender(const quint32 &s) { m_sender = s; }
    const QByteArray &getData() const { return m_data; }
    void setData(const QByteArray &d) { m_data = d; }
    bool isValid() const { return m_valid; }
    void setValid(bool v) { m_valid = v; }

    // The update status carried by a FrameUpdateStatus frame as plain text:
    // cut at the first zero byte and at kMaxUpdateStatusLength characters,
    // control characters removed. False for other frames or an invalid one.
    bool updateStatusText(QString *text) const;

    // True when a datagram's sender is one of the addresses the installation
    // knows for the module the frame names (IPv4-mapped forms compared as
    // IPv4): an update status is taken only from the module itself.
    static bool senderMatches(const QHostAddress &sender, const QList<QHostAddress> &moduleAddresses);

    QString toString() const;
    static void registerMetaTypes();

    bool operator==(const MyMulticastFrame &o) const { return m_sender == o.m_sender; }
    bool operator!=(const MyMulticastFrame &o) const { return !(*this == o); }

    friend QDataStream &operator<<(QDataStream &s, const MyMulticastFrame &f);
    friend QDataStream &operator>>(QDataStream &s, MyMulticastFrame &f);
    friend QDebug operator<<(QDebug d, const MyMulticastFrame &f);

private:
    FrameType m_type = FrameUpdateStatus;
    quint32 m_sender = 0;
    QByteArray m_data;
    bool m_valid = false;
};

Q_DECLARE_METATYPE(MyMulticastFrame)
Q_DECLARE_METATYPE(MyMulticastFrame *)
Q_DECLARE_METATYPE(const MyMulticastFrame *)
Q_DECLARE_METATYPE(QList<MyMulticastFrame *>)

#endif // MYMULTICASTFRAME_H
