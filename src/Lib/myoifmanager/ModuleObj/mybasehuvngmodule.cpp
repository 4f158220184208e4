#include "ModuleObj/mybasehuvngmodule.h"

#include <QDebug>

#include "ModuleObj/myojywrecord.h"
#include "ParamObj/qbaseparam.h"

namespace {

// Masters from this firmware on take the installation file over the file manager.
const QVersionNumber kFileManagerFirmware(14, 0, 1);

const char kMyBaseHuvNgModuleDudevaPath[] = "/usr/local/data/ftp/update/dudeva.oif";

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

MyBaseHuvNgModule::~MyBaseHuvNgModule()
{
    QBaseModule::setParam(nullptr);
}

void MyBaseHuvNgModule::initMaster()
{
    QBaseModule::setParam(&m_param);
    m_param.setOwnerModule(this);
    addServiceOptions(MyParamOjyw::ConfigService);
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
    s << m_periodicReset;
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
    MyParamPeriodicReset reset;
    if (s.status() == QDataStream::Ok && resetVersion == 1) {
        quint8 enabled = 0, value = 0, granularity = 0, hour = 0, minute = 0;
        s >> enabled >> value >> granularity >> hour >> minute;
        bool known = false;
        const MyParamPeriodicReset::Granularity checked = MyParamPeriodicReset::validateGranularity(granularity, &known);
        if (s.status() == QDataStream::Ok && !known)
            s.setStatus(QDataStream::ReadCorruptData);
        reset.setEnabled(enabled != 0);
        reset.setPeriod(value, checked);
        reset.setTime(QTime(hour, minute));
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
    return MyOjywRecord::read(reinterpret_cast<const QOv2Record *>(record), m_param);
}

bool MyBaseHuvNgModule::fillOv2Table(SData127 *record, const QTextCodec *) const
{
    if (!record)
        return false;
    MyOjywRecord::write(m_param, record->bytes());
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
                files.insert(kind, qMakePair(getFileManagerLocation(useIpAddress),
                                             QString::fromLatin1(kMyBaseHuvNgModuleDudevaPath)));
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

MyEthCfg MyBaseHuvNgModule::getEthCfg() const { return m_param.getEthCfg(); }
