#ifndef MYMULTICASTGROUP_H
#define MYMULTICASTGROUP_H

#include "mymulticastframe.h"

#include <QHash>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>
#include <QUdpSocket>

// Membership of one multicast group on every usable interface (or on one
// named interface): one incoming socket per interface, a re-join every 30 s,
// and sending to the group from each joined interface.
class MyMulticastGroup : public QObject {
    Q_OBJECT

public:
    MyMulticastGroup(QObject *parent, const QHostAddress &group, quint16 port);
    ~MyMulticastGroup() override;

    bool setIp(const QHostAddress &address);
    bool setPort(const quint16 &port);
    const QHostAddress &getIp() const { return m_ip; }
    const quint16 &getPort() const { return m_port; }
    QHostAddress::SpecialAddress getBindAddress() const { return m_bindAddress; }

    // Restricts the all-interface mode to these interface names (loopback
    // allowed when named). Empty: every usable interface of the system.
    void setInterfaceNames(const QStringList &names) { m_allowedNames = names; }

    bool operator==(const MyMulticastGroup &o) const { return m_ip == o.m_ip && m_port == o.m_port; }
    bool operator!=(const MyMulticastGroup &o) const { return !(*this == o); }

    void joinGroup(bool join, bool manualRead);
    void joinGroup(bool join, const QString &interfaceName, bool manualRead);
    void send(const QByteArray &data);

    bool hasPendingDatagrams() const;
    QNetworkDatagram receiveDatagram();
    int socketCount() const { return m_socketsIn.size(); }
    bool isJoined() const { return m_joinTimer.isActive(); }

    static QList<QNetworkInterface> getValidInterfaces();
    static QStringList getValidInterfaceNames();

public slots:
    void send(MyMulticastFrame frame);
    void cb_multicastSocketIn_readyRead();
    void cb_joinGroup_timeout();

signals:
    void newFrame(MyMulticastFrame frame, const QHostAddress &senderIp);
    void newDatagram(QNetworkDatagram datagram);

private:
    typedef QSharedPointer<QUdpSocket> SocketPtr;
    QList<QNetworkInterface> usableInterfaces() const;
    static bool isUsable(const QNetworkInterface &iface, bool allowLoopback);
    SocketPtr socketFor(int index);
    bool bindSocket(const SocketPtr &socket);
    void dropSocket(int index);
    void wire(const SocketPtr &socket);

    bool m_manualRead = false;
    QHash<int, SocketPtr> m_socketsIn;
    QHash<int, QNetworkInterface> m_interfaces;
    QTimer m_joinTimer;
    QHostAddress m_ip;
    QHostAddress::SpecialAddress m_bindAddress = QHostAddress::AnyIPv4;
    QAbstractSocket::NetworkLayerProtocol m_protocol = QAbstractSocket::IPv4Protocol;
    quint16 m_port = 0;
    QString m_interfaceName;
    QStringList m_allowedNames;
};

// The sender of a group's frame travels with it through queued signals.
Q_DECLARE_METATYPE(QHostAddress)

#endif // MYMULTICASTGROUP_H
