#include "myovftdi.h"

#include "lib/bonjourservice/bonjourservicebrowser.h"
#include "myframeconstants.h"
#include "mymulticastgroup.h"
#include "myovethmodulesearcherudp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedPointer>
#include <QThread>
#include <QUrlQuery>

namespace {

struct ModelRow {
    const char *prefix;
    MyOvComDevice::ftModType type;
};

// The models discovery reports, in the order their names are tested.
const ModelRow kDiscoveredModels[] = {
    {"OJYW01", MyOvComDevice::MODOJYW01},
    {"OHUV02", MyOvComDevice::MODOHUV02},
    {"OHUV03", MyOvComDevice::MODOHUV03},
    {"OHUV04", MyOvComDevice::MODOHUV04},
};

QString hostText(const QHostAddress &address)
{
    QHostAddress a = address;
    bool isV4 = false;
    const quint32 v4 = a.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString();
    return a.toString();
}

QUrl wssUrl(const QHostAddress &sender, int port)
{
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    url.setHost(hostText(sender));
    url.setPort(port);
    return url;
}

// Waits for a datagram on either group without spinning the CPU; returns as
// soon as one is there so each answer is handled when it arrives.
void waitForEither(MyMulticastGroup &a, MyMulticastGroup &b, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !a.hasPendingDatagrams() && !b.hasPendingDatagrams())
        QThread::msleep(2);
}

} // namespace

QByteArray MyOvFtdi::ssdpSearchRequest(bool ipv6, quint16 port, const QByteArray &ssdpNamespace)
{
    const QByteArray ns = ssdpNamespace.isEmpty() ? MyFrameConstants::defaultSsdpNamespace() : ssdpNamespace;
    QByteArray r;
    r += "M-SEARCH * HTTP/1.1\r\n";
    r += "Host: " + (ipv6 ? QByteArray("[ff02::c]:") : QByteArray("239.255.255.250:")) + QByteArray::number(port)
         + "\r\n";
    r += "Man: \"ssdp:discover\"\r\n";
    r += "ST: urn:" + ns + ":device:Module:1\r\n";
    r += "MX: 3\r\n";
    r += "User-Agent: Brisalto GSSDP/1.0.2\r\n";
    r += "\r\n";
    return r;
}

QList<MyOvComDevice> MyOvFtdi::searchPort(SearchFlags flags)
{
    return searchPort(flags, DiscoveryParams());
}

QList<MyOvComDevice> MyOvFtdi::searchPort(SearchFlags flags, const DiscoveryParams &params)
{
    QList<MyOvComDevice> list;
    if (flags.testFlag(SearchEthernet))
        searchPortEthernet(list, params);
    return list;
}

void MyOvFtdi::searchPortEthernet(QList<MyOvComDevice> &list)
{
    searchPortEthernet(list, DiscoveryParams());
}

bool MyOvFtdi::processMcgIamReply(MyOvComDevice &device, const QHostAddress &sender, const QString &reply)
{
    QString text = reply;
    text.remove(QStringLiteral("INFO:"));
    text.remove(QStringLiteral(":INFO"));
    text = text.simplified();
    const QStringList fields = text.toUpper().split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (fields.size() <= 3) {
        qWarning() << "Reply too short, abort" << text;
        return false;
    }
    device.setUrl(wssUrl(sender, fields.at(3).toInt()), MyOvComDevice::TargetLan, false);
    bool known = false;
    for (const auto &row : kDiscoveredModels) {
        if (fields.contains(QStringLiteral("I AM A ") + QLatin1String(row.prefix))) {
            device.setModType(row.type);
            known = true;
            break;
        }
    }
    if (!known)
        return false;
    if (fields.size() >= 5) {
        bool ok = false;
        const quint32 serial = fields.at(4).toUInt(&ok, 16);
        device.setSerial(ok ? serial : 0);
    }
    return true;
}

bool MyOvFtdi::processSsdpReply(MyOvComDevice &device, const QHostAddress &sender, const QStringList &lines)
{
    QString model;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Location: ")) && line.endsWith(QLatin1String(".xml"))) {
            const QUrl url = QUrl(line.mid(10), QUrl::TolerantMode);
            const QString path = url.path(QUrl::FullyDecoded);
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            if (url.isEmpty() || slash < 0 || slash == path.size() - 1)
                break;
            model = path.mid(slash + 1).remove(QStringLiteral(".xml"));
        } else if (line.startsWith(QLatin1String("USN: uuid:"))) {
            const QString uuid = line.trimmed().mid(10);
            bool ok = false;
            const quint32 serial = uuid.left(8).toUInt(&ok, 16);
            device.setSerial(ok ? serial : 0);
        }
    }
    device.setUrl(wssUrl(sender, MyFrameConstants::kModuleWssPort), MyOvComDevice::TargetLan, true);
    const QString upper = model.toUpper();
    for (const auto &row : kDiscoveredModels) {
        if (upper == QLatin1String(row.prefix)) {
            device.setModType(row.type);
            return true;
        }
    }
    return false;
}

void MyOvFtdi::searchPortEthernet(QList<MyOvComDevice> &list, const DiscoveryParams &params)
{
    using namespace MyFrameConstants;
    QScopedPointer<MyMulticastGroup> disc4(
        new MyMulticastGroup(nullptr, QHostAddress(QLatin1String(statusGroupAddress())), params.multicastPort));
    QScopedPointer<MyMulticastGroup> disc6(
        new MyMulticastGroup(nullptr, QHostAddress(QLatin1String(discoveryGroupAddressV6())), params.multicastPort));
    QScopedPointer<MyMulticastGroup> ssdp4(
        new MyMulticastGroup(nullptr, QHostAddress(QLatin1String(ssdpGroupAddressV4())), params.ssdpPort));
    QScopedPointer<MyMulticastGroup> ssdp6(
        new MyMulticastGroup(nullptr, QHostAddress(QLatin1String(ssdpGroupAddressV6())), params.ssdpPort));
    for (MyMulticastGroup *g : {disc4.data(), ssdp4.data(), disc6.data(), ssdp6.data()}) {
        g->setInterfaceNames(params.interfaceNames);
        g->joinGroup(true, true);
    }
    QScopedPointer<BonjourServiceBrowser> browserBus(new BonjourServiceBrowser);
    QScopedPointer<BonjourServiceBrowser> browserModules(new BonjourServiceBrowser);
    if (params.useDnsSd) {
        browserBus->startBrowsing(QStringLiteral("_orvantabus._tcp"));
        browserModules->startBrowsing(QStringLiteral("_orvanta._tcp"));
    }

    list.append(MyOvEthModuleSearcherUdp::searchBlocking(
        params.broadcastPorts,
        {QStringLiteral("DISCOVER OQOL03\r\n"), QStringLiteral("DISCOVER OHUV\r\n"),
         QStringLiteral("DISCOVER OJYW01\r\n")},
        params.interfaceNames, params.broadcastWindowMs));

    for (const char *text : {"DISCOVER OJYW01", "DISCOVER OHUV"}) {
        MyMulticastFrame frame;
        frame.setType(MyMulticastFrame::FrameInfo);
        frame.setSender(0);
        frame.setData(QByteArray(text));
        disc4->send(frame);
        disc6->send(frame);
    }

    QElapsedTimer window;
    window.start();
    while (window.elapsed() <= params.windowMs - 1) {
        waitForEither(*disc4, *disc6, int(qMax<qint64>(1, params.windowMs - window.elapsed())));
        const bool v4 = disc4->hasPendingDatagrams();
        if (!v4 && !disc6->hasPendingDatagrams())
            continue;
        const QNetworkDatagram d = v4 ? disc4->receiveDatagram() : disc6->receiveDatagram();
        if (!d.isValid())
            continue;
        const MyMulticastFrame frame(d.data());
        QByteArray data = frame.getData().trimmed();
        const int zero = data.indexOf('\0');
        if (zero >= 0)
            data.truncate(zero);
        const QString text = QString::fromUtf8(data);
        if (!text.toUpper().startsWith(QLatin1String("INFO:I AM")))
            continue;
        qInfo().noquote() << (v4 ? "Multicast IPv4 Rxd:" : "Multicast IPv6 Rxd:") << d.senderAddress().toString()
                          << text;
        MyOvComDevice device;
        if (!processMcgIamReply(device, d.senderAddress(), text))
            continue;
        if (list.contains(device)) {
            qDebug().noquote() << "Duplicates detected. Ignore" << device.getDescription();
            continue;
        }
        list.append(device);
        QCoreApplication::processEvents();
    }

    const QByteArray request4 = ssdpSearchRequest(false, params.ssdpPort, params.ssdpNamespace);
    const QByteArray request6 = ssdpSearchRequest(true, params.ssdpPort, params.ssdpNamespace);
    ssdp4->send(request4);
    ssdp4->send(request4);
    ssdp6->send(request6);
    ssdp6->send(request6);

    window.restart();
    while (window.elapsed() <= params.windowMs - 1) {
        waitForEither(*ssdp4, *ssdp6, int(qMax<qint64>(1, params.windowMs - window.elapsed())));
        for (MyMulticastGroup *g : {ssdp4.data(), ssdp6.data()}) {
            if (!g->hasPendingDatagrams())
                continue;
            const bool v4 = g == ssdp4.data();
            const QNetworkDatagram d = g->receiveDatagram();
            if (!d.isValid())
                continue;
            const QStringList lines =
                QString::fromUtf8(d.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("HTTP/1.1 200 OK")))
                continue;
            qInfo().noquote() << (v4 ? "SSDP IPv4 frame Rxd:" : "SSDP IPv6 frame Rxd:")
                              << d.senderAddress().toString() << d.data();
            if (!lines.contains(QStringLiteral("ST: upnp:rootdevice")))
                continue;
            MyOvComDevice device;
            if (!processSsdpReply(device, d.senderAddress(), lines))
                continue;
            if (list.contains(device)) {
                qDebug().noquote() << "Duplicates detected. Ignore" << device.getDescription();
                continue;
            }
            qDebug() << " #### SSDP add" << device;
            list.append(device);
        }
        QCoreApplication::processEvents();
    }

    // Browse results arrive while this thread processes its events.
    QCoreApplication::processEvents();
    for (const BonjourServiceBrowser *browser : {browserBus.data(), browserModules.data()}) {
        for (const BonjourRecord &record : browser->records()) {
            qInfo().noquote() << "ZeronConf device found" << record.serviceName + QLatin1Char('.')
                                     + record.replyDomain + QLatin1Char(':') + record.registeredType;
            if (record.serviceName.isEmpty())
                continue;
            const QString upper = record.serviceName.toUpper();
            const ModelRow *match = nullptr;
            for (const auto &row : kDiscoveredModels)
                if (upper.startsWith(QLatin1String(row.prefix))) {
                    match = &row;
                    break;
                }
            if (!match)
                continue;
            const QString text = QStringLiteral("wss://%1.%2:17483?type=%3&serviceName=%4&replyDomain=%5&registeredType=%6")
                                     .arg(record.serviceName, record.replyDomain,
                                          QString::fromLatin1(match->prefix).toLower(), record.serviceName,
                                          record.replyDomain, record.registeredType);
            MyOvComDevice device;
            device.setUrl(QUrl(text, QUrl::TolerantMode), MyOvComDevice::TargetLan, false);
            const QStringList parts = record.serviceName.split(QLatin1Char('-'), Qt::KeepEmptyParts);
            if (parts.size() == 2)
                device.setSerial((quint32(match->type) << 24) | parts.at(1).toUInt());
            list.append(device);
        }
    }

    for (MyMulticastGroup *g : {disc4.data(), ssdp4.data(), disc6.data(), ssdp6.data()})
        g->joinGroup(false, false);
}
