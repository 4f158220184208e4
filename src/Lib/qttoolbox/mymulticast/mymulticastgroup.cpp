#include "mymulticastgroup.h"

#include <QMetaEnum>

namespace {

constexpr int kRejoinMs = 30000;
const QHostAddress kLinkLocal4(QStringLiteral("169.254.0.0"));

void deleteLaterSocket(QUdpSocket *s)
{
    if (s)
        s->deleteLater();
}

} // namespace

MyMulticastGroup::MyMulticastGroup(QObject *parent, const QHostAddress &group, quint16 port)
    : QObject(parent)
{
    m_port = port;
    setIp(group);
    MyMulticastFrame::registerMetaTypes();
    qRegisterMetaType<QNetworkDatagram>("QNetworkDatagram");
    qRegisterMetaType<QHostAddress>("QHostAddress");
    connect(&m_joinTimer, &QTimer::timeout, this, &MyMulticastGroup::cb_joinGroup_timeout);
}

MyMulticastGroup::~MyMulticastGroup()
{
    m_joinTimer.stop();
    m_socketsIn.clear();
}

bool MyMulticastGroup::setIp(const QHostAddress &address)
{
    if (m_joinTimer.isActive())
        return false;
    m_ip = address;
    m_protocol = address.protocol();
    m_bindAddress = m_protocol == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4;
    qInfo().noquote() << address.toString() << (address.isMulticast() ? "true" : "false")
                      << QMetaEnum::fromType<QAbstractSocket::NetworkLayerProtocol>().valueToKey(m_protocol);
    return true;
}

bool MyMulticastGroup::setPort(const quint16 &port)
{
    if (m_joinTimer.isActive())
        return false;
    m_port = port;
    return true;
}

bool MyMulticastGroup::isUsable(const QNetworkInterface &iface, bool allowLoopback)
{
    const auto f = iface.flags();
    return f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning)
           && f.testFlag(QNetworkInterface::CanMulticast)
           && (allowLoopback || !f.testFlag(QNetworkInterface::IsLoopBack)) && !iface.addressEntries().isEmpty();
}

QList<QNetworkInterface> MyMulticastGroup::usableInterfaces() const
{
    QList<QNetworkInterface> out;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const bool named = m_allowedNames.contains(iface.name());
        if (!m_allowedNames.isEmpty() && !named)
            continue;
        if (isUsable(iface, named))
            out.append(iface);
    }
    return out;
}

QList<QNetworkInterface> MyMulticastGroup::getValidInterfaces()
{
    QList<QNetworkInterface> out;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto f = iface.flags();
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning)
            && f.testFlag(QNetworkInterface::CanMulticast) && !f.testFlag(QNetworkInterface::IsLoopBack))
            out.append(iface);
    }
    return out;
}

QStringList MyMulticastGroup::getValidInterfaceNames()
{
    QStringList names;
    for (const QNetworkInterface &iface : getValidInterfaces())
        names.append(iface.name());
    return names;
}

MyMulticastGroup::SocketPtr MyMulticastGroup::socketFor(int index)
{
    SocketPtr s = m_socketsIn.value(index);
    if (!s) {
        s = SocketPtr(new QUdpSocket(this), &deleteLaterSocket);
        s->setObjectName(QStringLiteral("udpMcIn") + QString::number(index));
        m_socketsIn.insert(index, s);
    }
    return s;
}

bool MyMulticastGroup::bindSocket(const SocketPtr &socket)
{
    if (socket->state() != QAbstractSocket::UnconnectedState)
        return true;
    return socket->bind(QHostAddress(m_bindAddress), m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void MyMulticastGroup::dropSocket(int index)
{
    const SocketPtr s = m_socketsIn.take(index);
    if (s)
        s->disconnect();
    m_interfaces.remove(index);
}

void MyMulticastGroup::wire(const SocketPtr &socket)
{
    disconnect(socket.data(), &QUdpSocket::readyRead, nullptr, nullptr);
    if (!m_manualRead)
        connect(socket.data(), &QUdpSocket::readyRead, this, &MyMulticastGroup::cb_multicastSocketIn_readyRead);
}

void MyMulticastGroup::joinGroup(bool join, bool manualRead)
{
    if (!join) {
        m_joinTimer.stop();
        for (auto it = m_socketsIn.constBegin(); it != m_socketsIn.constEnd(); ++it) {
            if (!it.value())
                continue;
            const bool ok = it.value()->leaveMulticastGroup(m_ip, QNetworkInterface::interfaceFromIndex(it.key()));
            qInfo().noquote() << it.key() << m_interfaces.value(it.key()).name() << "leave mcg"
                              << (ok ? "true" : "false");
        }
        m_socketsIn.clear();
        m_interfaces.clear();
        m_interfaceName.clear();
        return;
    }
    m_manualRead = manualRead;
    m_interfaceName.clear();
    for (const QNetworkInterface &iface : usableInterfaces()) {
        const int index = iface.index();
        if (m_socketsIn.contains(index)) {
            wire(m_socketsIn.value(index));
            continue;
        }
        const SocketPtr s = socketFor(index);
        if (!bindSocket(s)) {
            qWarning() << "Bind fails to" << iface.name();
            dropSocket(index);
            continue;
        }
        if (!s->joinMulticastGroup(m_ip, iface)) {
            qWarning().noquote() << "Join MCG" << m_ip.toString() << "fails" << iface.name();
            dropSocket(index);
            continue;
        }
        wire(s);
    }
    m_joinTimer.setInterval(kRejoinMs);
    m_joinTimer.start();
    cb_joinGroup_timeout();
}

void MyMulticastGroup::joinGroup(bool join, const QString &interfaceName, bool manualRead)
{
    if (interfaceName.isEmpty()) {
        joinGroup(join, manualRead);
        return;
    }
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(interfaceName);
    if (!iface.isValid()) {
        qWarning() << "MCG: Unable to find a interface with name" << interfaceName;
        return;
    }
    if (!join) {
        joinGroup(false, false);
        return;
    }
    if (m_socketsIn.size() >= 2) {
        qWarning() << "Currently listening on several interfaces. Leave them before listening only one interface"
                   << interfaceName;
        joinGroup(false, false);
    } else if (m_socketsIn.size() == 1 && !m_socketsIn.contains(iface.index())) {
        qWarning() << "Currently listening on one interface. Leave it before listening only one interface"
                   << interfaceName;
        joinGroup(false, false);
    }
    m_manualRead = manualRead;
    const auto f = iface.flags();
    if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning)
        || !f.testFlag(QNetworkInterface::CanMulticast) || iface.addressEntries().isEmpty())
        return;
    if (m_socketsIn.contains(iface.index())) {
        if (manualRead)
            disconnect(m_socketsIn.value(iface.index()).data(), &QUdpSocket::readyRead, nullptr, nullptr);
        return;
    }
    const SocketPtr s = socketFor(iface.index());
    if (!bindSocket(s)) {
        qWarning() << "Bind fails to" << iface.name();
        dropSocket(iface.index());
        return;
    }
    if (!s->joinMulticastGroup(m_ip, iface)) {
        dropSocket(iface.index());
        return;
    }
    wire(s);
    m_interfaceName = interfaceName;
    m_joinTimer.setInterval(kRejoinMs);
    m_joinTimer.start();
    cb_joinGroup_timeout();
}

void MyMulticastGroup::cb_joinGroup_timeout()
{
    if (!m_joinTimer.isActive()) {
        m_joinTimer.stop();
        return;
    }
    if (!m_interfaceName.isEmpty()) {
        const QNetworkInterface iface = QNetworkInterface::interfaceFromName(m_interfaceName);
        if (!iface.isValid() || iface.addressEntries().isEmpty()) {
            joinGroup(false, false);
            return;
        }
        const SocketPtr s = socketFor(iface.index());
        if (!bindSocket(s)) {
            dropSocket(iface.index());
            joinGroup(false, false);
            return;
        }
        s->joinMulticastGroup(m_ip, iface);
        return;
    }
    for (const QNetworkInterface &iface : usableInterfaces()) {
        m_interfaces.insert(iface.index(), iface);
        const SocketPtr s = socketFor(iface.index());
        if (!bindSocket(s)) {
            dropSocket(iface.index());
            continue;
        }
        s->joinMulticastGroup(m_ip, iface);
    }
}

void MyMulticastGroup::cb_multicastSocketIn_readyRead()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket || !socket->hasPendingDatagrams())
        return;
    const QNetworkDatagram datagram = socket->receiveDatagram();
    if (!datagram.isValid())
        return;
    const MyMulticastFrame frame(datagram.data());
    if (frame.isValid())
        emit newFrame(frame, datagram.senderAddress());
    else
        emit newDatagram(datagram);
}

bool MyMulticastGroup::hasPendingDatagrams() const
{
    for (const SocketPtr &s : m_socketsIn)
        if (s && s->hasPendingDatagrams())
            return true;
    return false;
}

QNetworkDatagram MyMulticastGroup::receiveDatagram()
{
    // Visited in interface order so that results never depend on hash order.
    QList<int> keys = m_socketsIn.keys();
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        const SocketPtr s = m_socketsIn.value(key);
        if (s && s->hasPendingDatagrams())
            return s->receiveDatagram();
    }
    return QNetworkDatagram();
}

void MyMulticastGroup::send(MyMulticastFrame frame)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << frame;
    send(bytes);
}

void MyMulticastGroup::send(const QByteArray &data)
{
    QList<int> keys = m_socketsIn.keys();
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        QSharedPointer<QUdpSocket> out(new QUdpSocket(), &deleteLaterSocket);
        out->setObjectName(QStringLiteral("udpOut"));
        const QNetworkInterface iface = QNetworkInterface::interfaceFromIndex(key);
        const auto entries = iface.addressEntries();
        if (entries.isEmpty()) {
            qWarning().noquote() << iface.name() << "does not have any assigned IP";
            continue;
        }
        QHostAddress chosen, fallback;
        for (const QNetworkAddressEntry &e : entries) {
            const QHostAddress a = e.ip();
            if (a.protocol() != m_protocol)
                continue;
            if (m_protocol == QAbstractSocket::IPv4Protocol && a.isInSubnet(kLinkLocal4, 16)) {
                fallback = a;
                continue;
            }
            chosen = a;
            break;
        }
        if (chosen.isNull())
            chosen = fallback;
        if (chosen.isNull())
            continue;
        if (!out->bind(chosen, m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
            qWarning().noquote() << "Unable to bind udpOut MC socket" << iface.name() << chosen.toString();
            continue;
        }
        out->setMulticastInterface(iface);
        out->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 0);
        out->setSocketOption(QAbstractSocket::MulticastTtlOption, 31);
        out->writeDatagram(data, m_ip, m_port);
        if (out->error() != QAbstractSocket::UnknownSocketError)
            qDebug() << out->error() << out->errorString();
        out->close();
    }
}
