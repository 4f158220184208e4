#ifndef SIMDISCOVERYRESPONDER_H
#define SIMDISCOVERYRESPONDER_H

#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QUdpSocket>

// The discovery side of a master on one interface: answers broadcast
// "DISCOVER" texts, multicast DISCOVER frames and SSDP searches. Create it
// in the thread (and namespace) it is to listen in.
class SimDiscoveryResponder : public QObject {
    Q_OBJECT

public:
    struct Identity {
        QString model = QStringLiteral("OHUV03");
        quint32 serial = 0x53000001;
        quint16 webSocketPort = 17481;
    };

    SimDiscoveryResponder(const QString &interfaceName, const Identity &identity, QObject *parent = nullptr);
    bool start(quint16 multicastPort = 17490, quint16 ssdpPort = 1900, const QList<quint16> &broadcastPorts = {17481, 17483});

    int broadcastRequests() const { return m_broadcasts; }
    int multicastRequests() const { return m_multicasts; }
    int ssdpRequests() const { return m_ssdp; }

    // The wire form of a multicast frame: hexadecimal of "OV", the header as
    // hexadecimal text and the data.
    static QByteArray multicastDatagram(quint8 type, quint32 sender, const QByteArray &data);
    static bool parseMulticastDatagram(const QByteArray &datagram, quint8 *type, QByteArray *data);

private:
    void onBroadcast();
    void onMulticast();
    void onSsdp();
    QByteArray iAmText() const;

    QNetworkInterface m_iface;
    QHostAddress m_address;
    Identity m_id;
    quint16 m_mcPort = 17490;
    QList<QUdpSocket *> m_broadcastSockets;
    QUdpSocket *m_mc = nullptr;
    QUdpSocket *m_ssdpSocket = nullptr;
    int m_broadcasts = 0, m_multicasts = 0, m_ssdp = 0;
};

// Sends update-status frames to the status group from one interface.
class SimStatusSender : public QObject {
    Q_OBJECT

public:
    SimStatusSender(const QString &interfaceName, QObject *parent = nullptr);
    Q_INVOKABLE void sendUpdateStatus(quint32 sender, const QByteArray &text, quint16 port = 17490);

private:
    QNetworkInterface m_iface;
};

#endif // SIMDISCOVERYRESPONDER_H
