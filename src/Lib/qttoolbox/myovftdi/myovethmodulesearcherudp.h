#ifndef MYOVETHMODULESEARCHERUDP_H
#define MYOVETHMODULESEARCHERUDP_H

#include "myovcomdevice.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QUdpSocket;

// Finds network modules by UDP broadcast: every text goes to every port at
// the broadcast address of every interface, and each "INFO:I AM" answer
// becomes a device. The blocking form listens for a fixed window and
// returns a list; an object keeps its sockets open, re-broadcasts on a timer
// and reports through `foundDevices`.
class MyOvEthModuleSearcherUdp : public QObject {
    Q_OBJECT

public:
    // The last field means the link protocol in a blocking search and the
    // module's version in a background search.
    enum ReplyMode { BlockingReply, BackgroundReply };

    explicit MyOvEthModuleSearcherUdp(QObject *parent = nullptr);

    static QList<MyOvComDevice> searchBlocking(QList<quint16> ports, QList<QString> messages);
    // The same restricted to the named interfaces (all when empty), with the
    // window length given: the injectable form the tests and discovery use.
    static QList<MyOvComDevice> searchBlocking(QList<quint16> ports, QList<QString> messages,
                                               const QStringList &interfaceNames, int windowMs);

    // The device one answer datagram describes; false when it is no answer
    // or names no known module. Reads at most the first 128 bytes.
    static bool parseReply(const QByteArray &datagram, const QHostAddress &sender, quint16 senderPort,
                           ReplyMode mode, MyOvComDevice &device);

    void setPorts(const QList<quint16> &ports) { m_ports = ports; }
    void setMessages(const QList<QString> &messages) { m_messages = messages; }
    // Interfaces the background search sends on (all when empty).
    void setInterfaceNames(const QStringList &names) { m_interfaceNames = names; }
    const QList<MyOvComDevice> &getFoundDevices() const { return m_found; }

    void startSearch(quint16 refreshSeconds);
    void sendBroadcast();

signals:
    void foundDevices(QList<MyOvComDevice> devices);

private slots:
    void cb_udpSocket_ReadyRead();
    void cb_m_refreshTimer_timeout();

private:
    QHash<QUdpSocket *, quint16> m_sockets;
    QList<quint16> m_ports;
    QList<QString> m_messages;
    QList<MyOvComDevice> m_found;
    QTimer m_refreshTimer;
    QStringList m_interfaceNames;
};

#endif // MYOVETHMODULESEARCHERUDP_H
