#include "ModuleObj/mybaseipmodule.h"

#include <QDebug>
#include <QUrl>

#include "ovclock.h"

MyBaseIpModule::MyBaseIpModule(const TModule *record, const QTextCodec *codec)
    : QObject(nullptr)
    , QBaseModule(record, codec)
{
}

MyBaseIpModule::MyBaseIpModule(quint32 serial, QVersionNumber version)
    : QObject(nullptr)
    , QBaseModule(serial, std::move(version))
{
}

MyBaseIpModule::~MyBaseIpModule() = default;

bool MyBaseIpModule::isIpModule() const { return true; }

QDataStream &MyBaseIpModule::serializeParam(QDataStream &s) const
{
    s << qint32(1);
    return QBaseModule::serializeParam(s);
}

bool MyBaseIpModule::readIpStreamVersion(QDataStream &s, qint32 newest, qint32 &version)
{
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseIpModule : Unable to deSerializeParam version";
        return false;
    }
    if (version < 1 || version > newest) {
        qWarning() << "Unexpected version, unable to read param";
        return false;
    }
    return true;
}

QDataStream &MyBaseIpModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readIpStreamVersion(s, 1, version))
        return s;
    return QBaseModule::deSerializeParam(s);
}

void MyBaseIpModule::setUpdateStatus(const QString &text)
{
    m_updateStatus = text;
    m_updateStatusTime = OvClock::now();
    emit newUpdateStatus(text);
}

quint8 MyBaseIpModule::getMacTypeByte(const QBaseModuleDefs::ModuleType &type)
{
    switch (quint32(type)) {
    case 82: return 1;
    case 43: return 2;
    case 44: return 3;
    case 45: return 4;
    case 72: return 5;
    case 49: return 7;
    case 83: return 8;
    case 50: return 9;
    case 55: return 10;
    case 56: return 11;
    case 85: return 12;
    case 58: return 13;
    case 62: return 14;
    case 84: return 15;
    case 93: return 16;
    case 98: return 17;
    case 104: return 19;
    default: return 0;
    }
}

QString MyBaseIpModule::getHost(bool useIpAddress) const
{
    const QHostAddress ip = m_addressEntry.ip();
    // an address the module never reported (null or 0.0.0.0) is no host
    const bool known = !ip.isNull() && ip != QHostAddress(QHostAddress::AnyIPv4);
    if (useIpAddress && known)
        return ip.toString();
    return QStringLiteral("%1-%2.local").arg(getReferenceName().toLower()).arg(getSerial() & 0xFFFFFF);
}

QString MyBaseIpModule::getFtpLocation(bool useIpAddress, const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setUserName(QStringLiteral("anonymous"));
    url.setHost(getHost(useIpAddress));
    url.setPath(path);
    return url.toString();
}

QString MyBaseIpModule::getFileManagerLocation(bool useIpAddress) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(getHost(useIpAddress));
    url.setPort(kFileManagerPort);
    return url.toString();
}

MyBaseIpModule::DestFileList MyBaseIpModule::getFtpRootFileList(bool useIpAddress,
                                                                const QList<FileTransfertFileType> &fileTypes) const
{
    DestFileList files;
    const QString url = getFtpLocation(useIpAddress, QString());
    const QString reference = getReferenceName().toUpper();
    for (FileTransfertFileType kind : fileTypes) {
        switch (kind) {
        case FileDudEva: files.insert(kind, qMakePair(url, QStringLiteral("dudeva.oif"))); break;
        case FileDudevaMd5: files.insert(kind, qMakePair(url, QStringLiteral("dudeva.oif.md5"))); break;
        case FileOsUpdate: files.insert(kind, qMakePair(url, QStringLiteral("%1.tar.bz2").arg(reference))); break;
        case FileOsUpdateMd5:
            files.insert(kind, qMakePair(url, QStringLiteral("%1.tar.bz2.md5").arg(reference)));
            break;
        default: break;
        }
    }
    return files;
}

MyEthCfg MyBaseIpModule::fixedAddressEthCfg(bool dhcp, quint32 ipv4)
{
    MyEthCfg cfg;
    cfg.setDhcp(dhcp);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(ipv4));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(QHostAddress::AnyIPv4));
    cfg.setDns(QHostAddress(QHostAddress::AnyIPv4));
    return cfg;
}
