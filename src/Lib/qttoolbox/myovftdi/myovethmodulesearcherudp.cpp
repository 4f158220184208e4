#include "myovethmodulesearcherudp.h"

#include "myovftdi.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QThread>
#include <QUdpSocket>

QList<MyOvComDevice> MyOvEthModuleSearcherUdp::searchBlocking(QList<quint16> ports, QList<QString> messages)
{
    return searchBlocking(ports, messages, QStringList(), 2500);
}

bool MyOvEthModuleSearcherUdp::deviceFromReply(MyOvComDevice &device, const QHostAddress &sender,
                                               const QString &reply)
{
    if (!reply.trimmed().toUpper().startsWith(QLatin1String("INFO:I AM")))
        return false;
    if (MyOvFtdi::processMcgIamReply(device, sender, reply))
        return true;
    // A module that names no port is reached on the modules' WebSocket port.
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(sender.toString());
    url.setPort(17483);
    device.setUrl(url, MyOvComDevice::TargetLan, false);
    return true;
}

QList<MyOvComDevice> MyOvEthModuleSearcherUdp::searchBlocking(QList<quint16> ports, QList<QString> messages,
                                                              const QStringList &interfaceNames, int windowMs)
{
    if (messages.isEmpty())
        messages.append(QStringLiteral("DISCOVER\r\n"));
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0)) {
        qWarning() << "UDP search: bind failed" << socket.errorString();
        return {};
    }
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!interfaceNames.isEmpty() && !interfaceNames.contains(iface.name()))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress broadcast = entry.broadcast();
            if (broadcast.isNull() || broadcast.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            for (const QString &message : messages)
                for (quint16 port : ports)
                    socket.writeDatagram(message.toLatin1(), broadcast, port);
        }
    }
    QList<MyOvComDevice> found;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < windowMs) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(50, windowMs - timer.elapsed())))))
            continue;
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram();
            MyOvComDevice device;
            QHostAddress sender = d.senderAddress();
            if (sender.protocol() == QAbstractSocket::IPv6Protocol) {
                bool ok = false;
                const QHostAddress v4(sender.toIPv4Address(&ok));
                if (ok)
                    sender = v4;
            }
            if (!deviceFromReply(device, sender, QString::fromUtf8(d.data())))
                continue;
            if (!found.contains(device))
                found.append(device);
        }
    }
    return found;
}
