/*
 * Runs a session over one loopback socket: a LOGIN datagram sets the peer, and everything sent
 * goes to that peer. Incoming data is sorted into session texts and frames, and an addressed frame
 * goes to the module with the matching serial, whose answers are sent at once.
 */
#include "simudpmaster.h"

#include <QNetworkDatagram>

#include "simbusmodule.h"

using E = MyFrameDecEnum;

SimUdpMaster::SimUdpMaster(QObject *parent) : QObject(parent)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &SimUdpMaster::readDatagrams);
}

bool SimUdpMaster::listen()
{
    // Port 0 lets the system pick a free port, so port() and url() are useful only after this
    // succeeds.
    return m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
}

QString SimUdpMaster::url() const
{
    return QStringLiteral("udp://127.0.0.1:%1").arg(port());
}

void SimUdpMaster::sendRaw(const QByteArray &datagram)
{
    // Before the first LOGIN there is no peer, and the datagram is dropped silently.
    if (m_peerPort != 0)
        m_socket.writeDatagram(datagram, m_peer, m_peerPort);
}

void SimUdpMaster::sendToProgram(const MyFrameDec &frame)
{
    sendRaw(frame.getFrame(E::FORMAT_ASCII));
}

void SimUdpMaster::readDatagrams()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray data = datagram.data();
        // The datagram has already been taken off the socket, so it is lost, not delayed until
        // deaf is cleared.
        if (deaf)
            continue;
        // Only the bare word is kept of a login, whatever follows it.
        if (!data.startsWith('\x02'))
            m_texts.append(data.startsWith("LOGIN") ? QByteArray("LOGIN") : data);
        if (data.startsWith("LOGIN")) {
            m_peer = datagram.senderAddress();
            m_peerPort = quint16(datagram.senderPort());
            sendRaw("INFO:Session opened\r\n");
            continue;
        }
        if (data.startsWith("HELLO") || data.startsWith("LOGOUT") || data.startsWith("TIMEOUT="))
            continue;
        if (data.isEmpty() || data.at(0) != '\x02')
            continue;
        const MyFrameDec frame(data, E::FORMAT_ASCII);
        if (!frame.isValid())
            continue;
        // Recorded and signalled before the address check, so frames that match no module are seen
        // too.
        m_received.append(frame);
        emit frameReceived(frame);
        if (frame.getRxType() != E::TXRX_ADDRESSED || frame.getAddressSize() != 0x18)
            continue;
        for (SimBusModule *module : qAsConst(m_modules)) {
            if (module->serial() == frame.getRxAbsAddress()) {
                for (const MyFrameDec &answer : module->handle(frame))
                    sendToProgram(answer);
                break;
            }
        }
    }
}
