/*
 * Listens on UDP sockets for three kinds of discovery request and answers from the IPv4 address of
 * one interface, counting the requests it accepts. start binds the sockets and connects them to
 * their handlers, which then run from the event loop of the owning thread. The multicast encoder
 * is static, so the status sender builds its frames with the same code.
 */
#include "simdiscoveryresponder.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QtEndian>

namespace {

// The first IPv4 address counts; without one the result is null, which makes start return false.
QHostAddress ipv4Of(const QNetworkInterface &iface)
{
    for (const QNetworkAddressEntry &e : iface.addressEntries())
        if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return e.ip();
    return QHostAddress();
}

void sendToGroup(const QNetworkInterface &iface, const QHostAddress &from, const QHostAddress &group, quint16 port,
                 const QByteArray &bytes)
{
    QUdpSocket out;
    // Binds the group's own port, so source and destination port are equal. The share flags let
    // this work while the listener holds that port.
    out.bind(from, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    out.setMulticastInterface(iface);
    out.writeDatagram(bytes, group, port);
}

} // namespace

QByteArray SimDiscoveryResponder::multicastDatagram(quint8 type, quint32 sender, const QByteArray &data)
{
    // The header is turned into hexadecimal twice, the data once. Type 3 from serial 0x53000001
    // has the header bytes 01 03 53 00 00 01, giving the text "OV010353000001" plus data, which is
    // then encoded again as a whole.
    QByteArray header(6, '\0');
    header[0] = 1;
    header[1] = char(type);
    qToBigEndian(sender, header.data() + 2);
    return (QByteArray("OV") + header.toHex() + data).toHex();
}

// Writes to the outputs only when the frame is accepted. The sender's serial is not handed back.
bool SimDiscoveryResponder::parseMulticastDatagram(const QByteArray &datagram, quint8 *type, QByteArray *data)
{
    const QByteArray seq = QByteArray::fromHex(datagram);
    // 14 is 2 for "OV" plus 12 hexadecimal digits for the 6 header bytes, so a frame with empty
    // data still passes.
    if (seq.size() < 14 || !seq.startsWith("OV"))
        return false;
    const QByteArray header = QByteArray::fromHex(seq.mid(2, 12));
    if (header.size() != 6 || header.at(0) != 1)
        return false;
    *type = quint8(header.at(1));
    *data = seq.mid(14);
    return true;
}

SimDiscoveryResponder::SimDiscoveryResponder(const QString &interfaceName, const Identity &identity, QObject *parent)
    : QObject(parent), m_iface(QNetworkInterface::interfaceFromName(interfaceName)), m_id(identity)
{
    // Interface and address are read once, so the interface must have its address before this
    // object is constructed.
    m_address = ipv4Of(m_iface);
}

// Sockets opened before a failure stay bound until the object is destroyed, because they are its
// children.
bool SimDiscoveryResponder::start(quint16 multicastPort, quint16 ssdpPort, const QList<quint16> &broadcastPorts)
{
    m_mcPort = multicastPort;
    for (quint16 port : broadcastPorts) {
        auto *s = new QUdpSocket(this);
        // Bound to any address, since a socket bound to the interface's own address would not
        // receive broadcasts on Linux.
        if (!s->bind(QHostAddress(QHostAddress::AnyIPv4), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            return false;
        connect(s, &QUdpSocket::readyRead, this, &SimDiscoveryResponder::onBroadcast);
        m_broadcastSockets.append(s);
    }
    m_mc = new QUdpSocket(this);
    if (!m_mc->bind(QHostAddress(QHostAddress::AnyIPv4), multicastPort,
                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !m_mc->joinMulticastGroup(QHostAddress(QStringLiteral("239.255.44.49")), m_iface))
        return false;
    connect(m_mc, &QUdpSocket::readyRead, this, &SimDiscoveryResponder::onMulticast);
    m_ssdpSocket = new QUdpSocket(this);
    if (!m_ssdpSocket->bind(QHostAddress(QHostAddress::AnyIPv4), ssdpPort,
                            QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
        || !m_ssdpSocket->joinMulticastGroup(QHostAddress(QStringLiteral("239.255.255.250")), m_iface))
        return false;
    connect(m_ssdpSocket, &QUdpSocket::readyRead, this, &SimDiscoveryResponder::onSsdp);
    return !m_address.isNull();
}

// With the default identity this gives "INFO:I AM A OHUV03-1-0-17481-53000001:INFO"; the serial is
// padded with zeros to 8 hexadecimal digits.
QByteArray SimDiscoveryResponder::iAmText() const
{
    return QStringLiteral("INFO:I AM A %1-%2-%3-%4-%5:INFO")
        .arg(m_id.model)
        .arg(1)
        .arg(0)
        .arg(m_id.webSocketPort)
        .arg(m_id.serial, 8, 16, QLatin1Char('0'))
        .toLatin1();
}

void SimDiscoveryResponder::onBroadcast()
{
    // One handler serves all broadcast ports, so sender() tells which socket has data; a direct
    // call finds none and does nothing. The loop must empty the socket, because readyRead is not
    // emitted again while a datagram is left waiting.
    auto *s = qobject_cast<QUdpSocket *>(sender());
    while (s && s->hasPendingDatagrams()) {
        const QNetworkDatagram d = s->receiveDatagram();
        if (!d.data().startsWith("DISCOVER"))
            continue;
        ++m_broadcasts;
        QUdpSocket reply;
        // Port 0 lets the system choose a free port; the answer goes straight to the asker, not to
        // the broadcast address.
        reply.bind(m_address, 0);
        reply.writeDatagram(iAmText() + "\r\n", d.senderAddress(), quint16(d.senderPort()));
    }
}

void SimDiscoveryResponder::onMulticast()
{
    while (m_mc->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_mc->receiveDatagram();
        quint8 type = 0;
        QByteArray data;
        // Answers travel through the same group with the same type 3, but their data starts with
        // "INFO:", so this test keeps the responder from answering itself.
        if (!parseMulticastDatagram(d.data(), &type, &data) || type != 3 || !data.startsWith("DISCOVER"))
            continue;
        ++m_multicasts;
        sendToGroup(m_iface, m_address, QHostAddress(QStringLiteral("239.255.44.49")), m_mcPort,
                    multicastDatagram(3, m_id.serial, iAmText()));
    }
}

void SimDiscoveryResponder::onSsdp()
{
    while (m_ssdpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_ssdpSocket->receiveDatagram();
        if (!d.data().startsWith("M-SEARCH * HTTP/1.1"))
            continue;
        ++m_ssdp;
        const QByteArray answer = "HTTP/1.1 200 OK\r\n"
                                  "CACHE-CONTROL: max-age=1800\r\n"
                                  "ST: upnp:rootdevice\r\n"
                                  "Location: http://"
                                  + m_address.toString().toLatin1() + "/description/" + m_id.model.toLatin1()
                                  + ".xml\r\n"
                                    "USN: uuid:"
                                  + QByteArray::number(m_id.serial, 16).rightJustified(8, '0')
                                  + "-0000-1000-8000-000000000001::upnp:rootdevice\r\n\r\n";
        // Devices answer a search after a delay below its MX value, as SSDP
        // asks; an answer sent at once could meet the searcher's sending
        // socket, which is bound to the same port, instead of its listener.
        const QHostAddress to = d.senderAddress();
        const quint16 port = quint16(d.senderPort());
        // The lambda holds copies because the datagram is gone when the timer fires. With this
        // object as context, the pending answer is dropped if the responder is destroyed first.
        QTimer::singleShot(150, this, [this, answer, to, port] {
            QUdpSocket reply;
            reply.bind(m_address, 0);
            reply.writeDatagram(answer, to, port);
        });
    }
}

SimStatusSender::SimStatusSender(const QString &interfaceName, QObject *parent)
    : QObject(parent), m_iface(QNetworkInterface::interfaceFromName(interfaceName))
{
}

void SimStatusSender::sendUpdateStatus(quint32 sender, const QByteArray &text, quint16 port)
{
    // Status frames have type 1, so a responder listening on the same group ignores them.
    sendToGroup(m_iface, ipv4Of(m_iface), QHostAddress(QStringLiteral("239.255.44.49")), port,
                SimDiscoveryResponder::multicastDatagram(1, sender, text));
}
