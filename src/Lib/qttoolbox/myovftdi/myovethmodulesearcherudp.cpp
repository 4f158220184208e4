/*
 * Broadcasts search texts over UDP and turns the answers into device records, either in one
 * blocking call or driven by the event loop. Both ways share the helpers for binding, for picking
 * broadcast addresses and for dropping duplicates, and both pass their datagrams to parseReply
 * with a mode that decides how the sixth field is read. The blocking search keeps its state on the
 * stack and takes one port after the other. The other way keeps a socket per port in m_sockets and
 * its results in m_found, and startSearch has to run first because it makes the sockets
 * sendBroadcast writes to.
 */
#include "myovethmodulesearcherudp.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QUrl>

namespace {

// Applied to the socket read, which drops the rest of a longer datagram, and again in parseReply,
// which also takes bytes from other callers.
constexpr int kMaxReplyBytes = 128;

struct IdentityRow {
    const char *identity;
    MyOvComDevice::ftModType type;
};

// Compared with the upper-cased fields, in this order; the first match wins.
const IdentityRow kIdentities[] = {
    {"I AM A OJYW01", MyOvComDevice::MODOJYW01}, {"I AM A OJYW02", MyOvComDevice::MODOJYW02},
    {"I AM A OHUV02", MyOvComDevice::MODOHUV02}, {"I AM A OHUV03", MyOvComDevice::MODOHUV03},
    {"I AM A OHUV04", MyOvComDevice::MODOHUV04}, {"I AM A OZOBU01", MyOvComDevice::MODOZOBU01},
    {"I AM A OKVO05", MyOvComDevice::MODOKVO05},
};

// An IPv6 sender that merely wraps an IPv4 address comes out in dotted form; one without an IPv4
// equivalent keeps its own notation, minus the scope id.
QString dottedIpv4(QHostAddress address)
{
    address.setScopeId(QString());
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : address.toString();
}

// A port text that is no number or lies outside 1 to 65535, such as "70000", leaves the URL
// without a port instead of failing.
QUrl urlFor(const QString &scheme, const QHostAddress &sender, const QString &portText)
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(dottedIpv4(sender));
    bool ok = false;
    const int port = portText.toInt(&ok);
    if (ok && port > 0 && port <= 0xFFFF)
        url.setPort(port);
    return url;
}

// Rests on the equality of MyOvComDevice: a module that answers on two ports or interfaces is
// listed once if both records compare equal, and the first one stays.
void addOnce(QList<MyOvComDevice> &list, const MyOvComDevice &device)
{
    if (!list.contains(device))
        list.append(device);
}

QList<QNetworkAddressEntry> broadcastEntries(const QNetworkInterface &iface)
{
    QList<QNetworkAddressEntry> out;
    for (const QNetworkAddressEntry &entry : iface.addressEntries())
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.broadcast().isNull())
            out.append(entry);
    return out;
}

// Some modules answer to the request's port whatever port the request came
// from, so the socket sends from the port it asks on. Searches may overlap
// (a port search still running when the next starts, the background
// search), so the port is shared.
bool bindToRequestPort(QUdpSocket &socket, quint16 port)
{
    return socket.bind(QHostAddress(QHostAddress::AnyIPv4), port,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

bool interfaceWanted(const QNetworkInterface &iface, const QStringList &names)
{
    return names.isEmpty() || names.contains(iface.name());
}

} // namespace

MyOvEthModuleSearcherUdp::MyOvEthModuleSearcherUdp(QObject *parent)
    : QObject(parent), m_ports{17481, 17483}, m_messages{QStringLiteral("DISCOVER\r\n")}
{
    // The interval is given in whole seconds, so the coarsest timer is precise enough.
    m_refreshTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_refreshTimer, &QTimer::timeout, this, &MyOvEthModuleSearcherUdp::cb_m_refreshTimer_timeout);
}

// Example for a blocking search: "INFO:I AM A OJYW01-A-B-17483-00AB-UDP:INFO" loses its INFO marks
// and splits into six fields, giving MODOJYW01, port 17483 from field 3, serial 171 from the
// hexadecimal field 4 and the scheme udp from field 5.
bool MyOvEthModuleSearcherUdp::parseReply(const QByteArray &datagram, const QHostAddress &sender,
                                          quint16 senderPort, ReplyMode mode, MyOvComDevice &device)
{
    QByteArray bytes = datagram.left(kMaxReplyBytes);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = QString::fromLatin1(bytes).trimmed();
    if (!text.startsWith(QLatin1String("INFO:I AM")))
        return false;
    text.remove(QStringLiteral("INFO:"));
    text.remove(QStringLiteral(":INFO"));
    text = text.simplified();
    // Empty parts are kept because the later fields are read by position: a blank field must not
    // move the port or the serial forward.
    const QStringList fields = text.toUpper().split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (fields.size() < 4) {
        qWarning() << "Reply too short, abort" << text;
        return false;
    }
    // filled apart, so that a reply refused further on leaves the caller's device as it was
    MyOvComDevice found;
    found.setUrl(urlFor(QStringLiteral("wss"), sender, fields.at(3)), MyOvComDevice::TargetLan, false);
    bool known = false;
    for (const IdentityRow &row : kIdentities) {
        if (fields.contains(QLatin1String(row.identity))) {
            found.setModType(row.type);
            known = true;
            break;
        }
    }
    // Matched as a prefix of the text with its case unchanged, not as a whole field. The URL is
    // replaced by a udp one whose port is the sender's, so field 3 does not count here.
    if (!known && text.startsWith(QLatin1String("I AM A OQOL03"))) {
        found.setUrl(urlFor(QStringLiteral("udp"), sender, QString::number(senderPort)), MyOvComDevice::TargetLan,
                      false);
        found.setModType(MyOvComDevice::MODQOL03);
        known = true;
    }
    if (!known)
        return false;
    if (fields.size() >= 5) {
        bool ok = false;
        const quint32 serial = fields.at(4).toUInt(&ok, 16);
        // A serial that does not parse or needs more than 31 bits becomes 0, and the reply is
        // still accepted: "80000000" parses but is stored as 0.
        found.setSerial(ok && serial <= 0x7FFFFFFFu ? serial : 0);
    }
    if (fields.size() >= 6) {
        if (mode == BackgroundReply) {
            found.setVersion(QVersionNumber::fromString(fields.at(5)));
        } else {
            // Just the scheme changes, host and port stay. With an unknown protocol the device
            // keeps the URL it has and is still reported.
            const QString protocol = fields.at(5).toLower();
            if (protocol == QLatin1String("udp") || protocol == QLatin1String("wss")) {
                QUrl url = found.getUrl(MyOvComDevice::TargetLan, false);
                url.setScheme(protocol);
                found.setUrl(url, MyOvComDevice::TargetLan, true);
            } else {
                qWarning() << "Protocol received from broadcast reply not handled" << fields.at(5);
            }
        }
    }
    device = found;
    return true;
}

QList<MyOvComDevice> MyOvEthModuleSearcherUdp::searchBlocking(QList<quint16> ports, QList<QString> messages)
{
    return searchBlocking(ports, messages, QStringList(), 2500);
}

// Blocks for the full window on each port that could be bound, even after answers have come: two
// ports at 2500 ms take about five seconds. A port that cannot be bound costs no time.
QList<MyOvComDevice> MyOvEthModuleSearcherUdp::searchBlocking(QList<quint16> ports, QList<QString> messages,
                                                              const QStringList &interfaceNames, int windowMs)
{
    if (ports.isEmpty())
        ports = {17481, 17483};
    if (messages.isEmpty())
        messages.append(QStringLiteral("DISCOVER\r\n"));
    QList<MyOvComDevice> found;
    for (quint16 port : ports) {
        QUdpSocket socket;
        if (!bindToRequestPort(socket, port))
            continue;
        for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
            if (!interfaceWanted(iface, interfaceNames))
                continue;
            qInfo() << "Search on interface :" << iface.name();
            for (const QNetworkAddressEntry &entry : broadcastEntries(iface)) {
                qInfo() << "Send from address:" << entry.ip().toString() << entry.broadcast().toString();
                for (const QString &message : messages)
                    socket.writeDatagram(message.toLatin1(), entry.broadcast(), port);
            }
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < windowMs) {
            // Waits in slices of 1 to 50 ms; with 2480 of 2500 ms gone the slice is 20 ms. The
            // lower bound matters because the window may run out after the loop test, and a
            // negative time would mean waiting without limit.
            if (!socket.waitForReadyRead(int(qBound<qint64>(1, windowMs - timer.elapsed(), 50))))
                continue;
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram(kMaxReplyBytes);
                MyOvComDevice device;
                if (parseReply(d.data(), d.senderAddress(), quint16(d.senderPort()), BlockingReply, device))
                    addOnce(found, device);
            }
        }
    }
    return found;
}

void MyOvEthModuleSearcherUdp::startSearch(quint16 refreshSeconds)
{
    m_refreshTimer.stop();
    m_found.clear();
    for (auto it = m_sockets.cbegin(); it != m_sockets.cend(); ++it) {
        it.key()->close();
        it.key()->disconnect();
        // A listener of foundDevices may call startSearch while this socket's readyRead is still
        // being handled, so the socket must outlive the call.
        it.key()->deleteLater();
    }
    m_sockets.clear();
    for (quint16 port : m_ports) {
        auto *socket = new QUdpSocket(this);
        bindToRequestPort(*socket, port);
        connect(socket, &QUdpSocket::readyRead, this, &MyOvEthModuleSearcherUdp::cb_udpSocket_ReadyRead);
        m_sockets.insert(socket, port);
    }
    sendBroadcast();
    m_refreshTimer.setInterval(int(refreshSeconds) * 1000);
    m_refreshTimer.start();
}

void MyOvEthModuleSearcherUdp::sendBroadcast()
{
    // Ports in list order so the traffic does not depend on hash order.
    for (quint16 port : m_ports) {
        // A port given to setPorts after startSearch has no socket yet and is skipped until the
        // next startSearch, whereas new messages and interface names count from the next
        // broadcast.
        QUdpSocket *socket = m_sockets.key(port, nullptr);
        if (!socket)
            continue;
        for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
            if (!iface.flags().testFlag(QNetworkInterface::CanBroadcast) || !interfaceWanted(iface, m_interfaceNames))
                continue;
            qInfo() << "Search on interface :" << iface.name();
            for (const QNetworkAddressEntry &entry : broadcastEntries(iface)) {
                qInfo() << "Send from address" << entry.ip().toString() << "to" << entry.broadcast().toString();
                for (const QString &message : m_messages)
                    socket->writeDatagram(message.toLatin1(), entry.broadcast(), port);
            }
        }
    }
}

void MyOvEthModuleSearcherUdp::cb_udpSocket_ReadyRead()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    // Read until nothing is pending: QUdpSocket does not signal readyRead again for new datagrams
    // while an old one is left unread.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket->receiveDatagram(kMaxReplyBytes);
        MyOvComDevice device;
        if (parseReply(d.data(), d.senderAddress(), quint16(d.senderPort()), BackgroundReply, device))
            addOnce(m_found, device);
    }
    // Carries the whole list gathered since startSearch, and is sent even when this round added
    // nothing new.
    emit foundDevices(m_found);
}

void MyOvEthModuleSearcherUdp::cb_m_refreshTimer_timeout()
{
    sendBroadcast();
}
