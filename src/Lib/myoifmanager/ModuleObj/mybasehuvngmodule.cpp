#include "ModuleObj/mybasehuvngmodule.h"

#include <QDebug>

#include "ParamObj/qbaseparam.h"
#include "ovbytes.h"

namespace {

constexpr int kDhcpOffset = 2;
constexpr int kServiceOffset = 3;
constexpr int kIpOffset = 7;
constexpr int kNetmaskOffset = 11;
constexpr int kGatewayOffset = 15;
constexpr int kDnsOffset = 19;
constexpr int kUsedBytes = 23;

// Masters from this firmware on take the installation file over the file manager.
const QVersionNumber kFileManagerFirmware(14, 0, 1);

const char kDudevaPath[] = "/usr/local/data/ftp/update/dudeva.oif";

} // namespace

MyBaseHuvNgModule::MyBaseHuvNgModule(const TModule *record, const QTextCodec *codec)
    : MyBaseIpModule(record, codec)
{
    initMaster();
    setModuleCategory(3);
}

MyBaseHuvNgModule::MyBaseHuvNgModule(quint32 serial, QVersionNumber version)
    : MyBaseIpModule(serial, std::move(version))
{
    initMaster();
}

MyBaseHuvNgModule::~MyBaseHuvNgModule() = default;

void MyBaseHuvNgModule::initMaster()
{
    m_serviceOptions |= 0x10;
    setVersionedParam(true);
    setCloudSupported(true);
}

QVersionNumber MyBaseHuvNgModule::getDefaultVersion() const { return getVersion(); }

void MyBaseHuvNgModule::setSubVersion(const QVersionNumber &version)
{
    if (version.segmentCount() > 0)
        setVersion(version);
}

QString MyBaseHuvNgModule::getNodeIcon() const { return getStaticIcon(); }
QString MyBaseHuvNgModule::getStaticIcon() { return QStringLiteral(":/Icons/Ohuv02"); }
bool MyBaseHuvNgModule::isUpdatable() const { return true; }
bool MyBaseHuvNgModule::isFtpUpdatable() const { return true; }
int MyBaseHuvNgModule::getParamTypeOv2() const { return kParamTable; }

QDataStream &MyBaseHuvNgModule::serializeParam(QDataStream &s) const
{
    s << qint32(1);
    s << qint32(1) << qint8(m_periodicReset.enabled ? 1 : 0) << qint8(m_periodicReset.value)
      << qint8(m_periodicReset.granularity) << qint8(m_periodicReset.time.hour())
      << qint8(m_periodicReset.time.minute());
    return MyBaseIpModule::serializeParam(s);
}

QDataStream &MyBaseHuvNgModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseHuvNgModule : Unable to deSerializeParam version";
        return s;
    }
    if (version != 1) {
        qWarning() << "MyBaseHuvNgModule: Unexpected version, unable to read param";
        return s;
    }
    qint32 resetVersion = 0;
    s >> resetVersion;
    PeriodicReset reset;
    if (s.status() == QDataStream::Ok && resetVersion == 1) {
        qint8 enabled = 0, value = 0, granularity = 0, hour = 0, minute = 0;
        s >> enabled >> value >> granularity >> hour >> minute;
        if (s.status() == QDataStream::Ok && quint8(granularity) >= 10)
            s.setStatus(QDataStream::ReadCorruptData);
        reset.enabled = enabled != 0;
        reset.value = quint8(value);
        reset.granularity = quint8(granularity);
        reset.time = QTime(hour, minute);
    } else if (s.status() == QDataStream::Ok) {
        qDebug() << "!! version of MyParamPeriodicReset not handled" << resetVersion;
        // its fields cannot be skipped, so the IP base after it would be misread
        s.setStatus(QDataStream::ReadCorruptData);
    }
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseHuvNgModule : Unable to deSerializeParam data";
        return s;
    }
    m_periodicReset = reset;
    return MyBaseIpModule::deSerializeParam(s);
}

bool MyBaseHuvNgModule::setParamFromStruct(char table, qintptr record, quint8, const QTextCodec *)
{
    if (table != kParamTable)
        return false;
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec || rec->size() < kUsedBytes) {
        qWarning() << "Unable to get OJYW01 param";
        return false;
    }
    const QByteArray &bytes = rec->bytes();
    if (OvBytes::getU8(bytes, 1) != kParamModNet) {
        qWarning() << "Unable to get OJYW01 param : ParamType != PARAM_MOD_NET";
        return false;
    }
    MyEthCfg cfg;
    cfg.setDhcp(OvBytes::getU8(bytes, kDhcpOffset) != 0);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(OvBytes::getLe32(bytes, kIpOffset)));
    entry.setNetmask(QHostAddress(OvBytes::getLe32(bytes, kNetmaskOffset)));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(OvBytes::getLe32(bytes, kGatewayOffset)));
    cfg.setDns(QHostAddress(OvBytes::getLe32(bytes, kDnsOffset)));
    m_ethCfg = cfg;
    m_serviceOptions = qint32(OvBytes::getLe32(bytes, kServiceOffset));
    return true;
}

bool MyBaseHuvNgModule::fillOv2Table(SData127 *record, const QTextCodec *) const
{
    if (!record)
        return false;
    QByteArray &bytes = record->bytes();
    bytes.fill('\0');
    OvBytes::putU8(bytes, 0, 1);
    OvBytes::putU8(bytes, 1, kParamModNet);
    OvBytes::putU8(bytes, kDhcpOffset, m_ethCfg.getDhcp() ? 1 : 0);
    OvBytes::putLe32(bytes, kServiceOffset, quint32(m_serviceOptions));
    OvBytes::putLe32(bytes, kIpOffset, m_ethCfg.getAddressEntry().ip().toIPv4Address());
    OvBytes::putLe32(bytes, kNetmaskOffset, m_ethCfg.getAddressEntry().netmask().toIPv4Address());
    OvBytes::putLe32(bytes, kGatewayOffset, m_ethCfg.getGateway().toIPv4Address());
    OvBytes::putLe32(bytes, kDnsOffset, m_ethCfg.getDns().toIPv4Address());
    return true;
}

MyBaseIpModule::DestFileList MyBaseHuvNgModule::getDestFileList(bool useIpAddress,
                                                                const QList<FileTransfertFileType> &fileTypes) const
{
    DestFileList files;
    const bool fileManager = QVersionNumber::compare(getVersion(), kFileManagerFirmware) >= 0;
    const QString reference = getReferenceName().toLower();
    for (FileTransfertFileType kind : fileTypes) {
        switch (kind) {
        case FileDudEva:
            if (fileManager)
                files.insert(kind, qMakePair(getFileManagerLocation(useIpAddress), QString::fromLatin1(kDudevaPath)));
            else
                files.insert(kind, qMakePair(getFtpLocation(useIpAddress, QStringLiteral("/public")), QStringLiteral("dudeva.oif")));
            break;
        case FileDudevaMd5:
            if (!fileManager)
                files.insert(kind, qMakePair(getFtpLocation(useIpAddress, QStringLiteral("/public")), QStringLiteral("dudeva.oif.md5")));
            break;
        case FileOsUpdate:
            files.insert(kind, qMakePair(getFtpLocation(useIpAddress, QStringLiteral("/public")), QStringLiteral("%1.tar.gpg").arg(reference)));
            break;
        case FileOsUpdateMd5:
            files.insert(kind, qMakePair(getFtpLocation(useIpAddress, QStringLiteral("/public")), QStringLiteral("%1.tar.md5").arg(reference)));
            break;
        default:
            break;
        }
    }
    return files;
}

MyEthCfg MyBaseHuvNgModule::getEthCfg() const { return m_ethCfg; }
