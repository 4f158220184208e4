#include "ModuleObj/mybasejywmodule.h"

#include <QDebug>

#include "ModuleObj/myojywrecord.h"
#include "ParamObj/qbaseparam.h"

namespace {

const char kMyBaseJywModuleDudevaPath[] = "/usr/local/data/ftp/update/dudeva.oif";

// Operating-system files of a model on the FTP service; the installation
// file goes to the FTP service too, or to the file manager when `ftpDudeva`
// is false (no MD5 companion then).
MyBaseIpModule::DestFileList gatewayFiles(const QString &ftp, const QString &fileManager, const QString &osName,
                                          bool ftpDudeva, const QList<MyBaseIpModule::FileTransfertFileType> &kinds)
{
    MyBaseIpModule::DestFileList files;
    for (MyBaseIpModule::FileTransfertFileType kind : kinds) {
        switch (kind) {
        case MyBaseIpModule::FileDudEva:
            if (ftpDudeva)
                files.insert(kind, qMakePair(ftp, QStringLiteral("dudeva.oif")));
            else
                files.insert(kind, qMakePair(fileManager, QString::fromLatin1(kMyBaseJywModuleDudevaPath)));
            break;
        case MyBaseIpModule::FileDudevaMd5:
            if (ftpDudeva)
                files.insert(kind, qMakePair(ftp, QStringLiteral("dudeva.oif.md5")));
            break;
        case MyBaseIpModule::FileOsUpdate:
            files.insert(kind, qMakePair(ftp, QStringLiteral("%1.tar.gpg").arg(osName)));
            break;
        case MyBaseIpModule::FileOsUpdateMd5:
            files.insert(kind, qMakePair(ftp, QStringLiteral("%1.tar.md5").arg(osName)));
            break;
        default:
            break;
        }
    }
    return files;
}

} // namespace

MyBaseJywModule::MyBaseJywModule(const TModule *record, const QTextCodec *codec, QBaseModuleDefs::ModuleType type)
    : MyBaseIpModule(record, codec)
{
    initGateway(type);
}

MyBaseJywModule::MyBaseJywModule(quint32 serial, QVersionNumber version, QBaseModuleDefs::ModuleType type)
    : MyBaseIpModule(serial, std::move(version))
{
    initGateway(type);
    rekey(type);
}

MyBaseJywModule::~MyBaseJywModule()
{
    QBaseModule::setParam(nullptr);
}

void MyBaseJywModule::initGateway(QBaseModuleDefs::ModuleType type)
{
    QBaseModule::setParam(&m_param);
    m_param.setOwnerModule(this);
    setModuleType(type);
    m_param.setServiceOptions(m_param.getServiceOptions()
                              | MyParamOjyw::UdpLegacy | MyParamOjyw::SecureWebSocket | MyParamOjyw::ConfigService);
}

void MyBaseJywModule::rekey(QBaseModuleDefs::ModuleType type)
{
    setModuleType(type);
    setSerial((quint32(type) << 24) | (getSerial() & 0xFFFFFF));
}

MyEthCfg MyBaseJywModule::getEthCfg() const { return m_param.getEthCfg(); }
QVersionNumber MyBaseJywModule::getDefaultVersion() const { return getVersion(); }

void MyBaseJywModule::setSubVersion(const QVersionNumber &version)
{
    if (version.isNull())
        return;
    m_secondVersion = version;
    setVersion(version);
}

QString MyBaseJywModule::getNodeIcon() const { return getStaticIcon(); }
QString MyBaseJywModule::getStaticIcon() { return QStringLiteral(":/Icons/Jyw01IcoOn"); }

MyStatusData MyBaseJywModule::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData MyBaseJywModule::getStatusData(const quint32 &) const { return MyStatusData(); }
int MyBaseJywModule::getIoCount() const { return 0; }
int MyBaseJywModule::getIoCountOfKind(const quint32 &) const { return 0; }
QBaseIo *MyBaseJywModule::getIo(int) const { return nullptr; }
QBaseIo *MyBaseJywModule::getIoOfKind(const quint32 &, int) const { return nullptr; }
int MyBaseJywModule::getIoTypeIndex(const QBaseIo *) const { return -1; }
bool MyBaseJywModule::isUpdatable() const { return true; }
bool MyBaseJywModule::isFtpUpdatable() const { return true; }
int MyBaseJywModule::getParamTypeOv2() const { return MyOjywRecord::kTable; }

bool MyBaseJywModule::setParamFromStruct(char table, qintptr record, quint8, const QTextCodec *)
{
    if (table != MyOjywRecord::kTable)
        return false;
    return MyOjywRecord::read(reinterpret_cast<const QOv2Record *>(record), m_param);
}

bool MyBaseJywModule::fillOv2Table(SData127 *record, const QTextCodec *) const
{
    if (!record)
        return false;
    MyOjywRecord::write(m_param, record->bytes());
    return true;
}

// --- OJYW01

MyJyw01Module::MyJyw01Module(const TModule *record, const QTextCodec *codec)
    : MyBaseJywModule(record, codec, QBaseModuleDefs::TypeOjyw01)
{
}

MyJyw01Module::MyJyw01Module(quint32 serial, QVersionNumber version)
    : MyBaseJywModule(serial, std::move(version), QBaseModuleDefs::TypeOjyw01)
{
}

MyJyw01Module::~MyJyw01Module() = default;

MyBaseIpModule::DestFileList MyJyw01Module::getDestFileList(bool useIpAddress,
                                                            const QList<FileTransfertFileType> &fileTypes) const
{
    // it is updated with the second model's system
    const QString osName = QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber()).toLower();
    return gatewayFiles(getFtpLocation(useIpAddress, QStringLiteral("/public")), QString(), osName, true, fileTypes);
}

void MyJyw01Module::convertToOjyw02()
{
    rekey(QBaseModuleDefs::TypeOjyw02);
    //: %1 is the reference name of the module (e.g. OKUJ01)
    setName(tr("Module %1").arg(getReferenceName()));
    qWarning() << " @@ OJYW01 is converted to OJYW02 ! OIF file must be saved and reloaded to correctly instanciate OJYW02 @@ ";
}

// --- OJYW02

MyJyw02Module::MyJyw02Module(const TModule *record, const QTextCodec *codec)
    : MyBaseJywModule(record, codec, QBaseModuleDefs::TypeOjyw02)
{
    initJyw02();
}

MyJyw02Module::MyJyw02Module(quint32 serial, QVersionNumber version)
    : MyBaseJywModule(serial, std::move(version), QBaseModuleDefs::TypeOjyw02)
{
    initJyw02();
}

MyJyw02Module::~MyJyw02Module() = default;

void MyJyw02Module::initJyw02()
{
    setVersionedParam(true);
    setModuleCategory(1);
    setCloudSupported(true);
}

MyBaseIpModule::DestFileList MyJyw02Module::getDestFileList(bool useIpAddress,
                                                            const QList<FileTransfertFileType> &fileTypes) const
{
    return gatewayFiles(getFtpLocation(useIpAddress, QStringLiteral("/public")), getFileManagerLocation(useIpAddress),
                        getReferenceName().toLower(), false, fileTypes);
}
