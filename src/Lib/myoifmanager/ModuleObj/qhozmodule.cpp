#include "ModuleObj/qhozmodule.h"

#include <QDebug>

#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qhozdisplayio.h"
#include "IoObj/qinputio.h"
#include "ModuleObj/myparamrecordio.h"
#include "ParamObj/qparamhoz.h"
#include "Tools/myovenum.h"

namespace {

// until the dialog gives the unit its own address
const char kDefaultCameraUrl[] = "http://0.0.0.0/mjpg/video.mjpg";

constexpr quint8 kInputIndex = 0;
constexpr quint8 kSecondInputIndex = 1;
constexpr quint8 kDoorLockIndex = 2;
constexpr quint8 kCameraIndex = 3;
constexpr quint8 kPlaceholderIndex = 4;
constexpr quint8 kDisplayIndex = 6;
constexpr quint8 kSecondDoorLockIndex = 11;
// the stream of an IP module, and the version that adds the microphone
constexpr qint32 kIpStreamVersion = 1;
constexpr qint32 kStreamVersionWithMicrophone = 2;
constexpr quint8 kReversedMicrophone = 1;

} // namespace

QHoz01Module::QHoz01Module(const TModule *record, const QTextCodec *codec)
    : QHoz01Module(record, codec, false)
{
}

QHoz01Module::QHoz01Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion)
    : QHoz01Module(serial, std::move(version), std::move(secondVersion), false)
{
}

QHoz01Module::QHoz01Module(const TModule *record, const QTextCodec *codec, bool secondModel)
    : MyBaseIpModule(record, codec), m_secondVersion(0, 0, 0)
{
    createIos(secondModel);
}

QHoz01Module::QHoz01Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion, bool secondModel)
    : MyBaseIpModule(serial, std::move(version)), m_secondVersion(std::move(secondVersion))
{
    createIos(secondModel);
}

QHoz01Module::~QHoz01Module()
{
    m_ios.clear();
    freeIos(m_inputs);
    freeIos(m_doorLocks);
    freeIo(m_camera);
    freeIo(m_placeholder);
    freeIo(m_display);
    setParam(nullptr);
    delete m_param;
}

QInputIo *QHoz01Module::makeInput(quint8 index, const QString &name)
{
    QInputIo *io = QBaseIo::make<QInputIo>(this, index);
    io->setName(name);
    io->setNodeIconOff(QStringLiteral(":/Icons/OhozOffIco"));
    io->setNodeIconOn(QStringLiteral(":/Icons/OhozOnIco"));
    io->setImage(178, 0);
    io->setImage(139, 1);
    return io;
}

void QHoz01Module::createIos(bool secondModel)
{
    const char *context = secondModel ? "QHoz02Module" : "QHoz01Module";
    setModuleType(secondModel ? QBaseModuleDefs::TypeOhoz02 : QBaseModuleDefs::TypeOhoz01);
    m_param = new QParamHoz(this);
    setParam(m_param);
    const QString reference = getReferenceName();
    m_inputs.append(makeInput(kInputIndex, QCoreApplication::translate(context, "Input %1").arg(reference)));
    if (secondModel)
        m_inputs.append(makeInput(kSecondInputIndex, QCoreApplication::translate(context, "Input-2 %1").arg(reference)));
    m_doorLocks.append(makeInput(kDoorLockIndex, QCoreApplication::translate(context, "Door lock %1").arg(reference)));
    QCameraObj camera;
    camera.setVideoType(QCameraObj::VideoType(0));
    camera.setJpegStream(false);
    camera.setUrl(QUrl(QString::fromLatin1(kDefaultCameraUrl)));
    camera.setName(QStringLiteral("%1 Cam #").arg(reference) + getAddressInString(false));
    m_camera = QBaseIo::make<QCamIo>(this, kCameraIndex, camera);
    m_placeholder = QBaseIo::make<QDummyIo>(this, kPlaceholderIndex);
    m_display = QBaseIo::make<QHozDisplayIo>(this, kDisplayIndex);
    if (secondModel)
        m_doorLocks.append(
            makeInput(kSecondDoorLockIndex, QCoreApplication::translate(context, "Door lock-2 %1").arg(reference)));
    m_ios = joinIoLists(m_inputs);
    m_ios << m_doorLocks.first() << m_camera << m_placeholder << m_display;
    if (m_doorLocks.size() > 1)
        m_ios << m_doorLocks.at(1);
}

void QHoz01Module::setIpAddress(const QHostAddress &address)
{
    m_param->setAddress(address);
    // A station on DHCP has no address of its own: its camera stream stays on
    // the "any" host the camera record keeps, not on a URL without host, which
    // the record cannot hold (it would come back with port 80 and no path).
    m_camera->getCameraObj()->setHost(address.isNull() ? QHostAddress(QHostAddress::AnyIPv4) : address);
}

MyBaseIpModule::DestFileList QHoz01Module::getDestFileList(bool useIpAddress,
                                                           const QList<FileTransfertFileType> &fileTypes) const
{
    return getFtpRootFileList(useIpAddress, fileTypes);
}

bool QHoz01Module::isIpModule() const { return false; }

MyEthCfg QHoz01Module::getEthCfg() const
{
    return fixedAddressEthCfg(m_param->getDhcp(), m_param->getIpv4Address());
}

QVersionNumber QHoz01Module::getDefaultVersion() const { return m_secondVersion; }

void QHoz01Module::setSubVersion(const QVersionNumber &version)
{
    if (version.segmentCount() > 0)
        m_secondVersion = version;
}

QString QHoz01Module::getNodeIcon() const { return getStaticNodeIcon(); }
QString QHoz01Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/Ohoz"); }

MyStatusData QHoz01Module::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData result;
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeInputIo:
            if (entry.second.canConvert<MyOvEnum::InputPushStatusEvent>()
                && static_cast<QInputIo *>(io)->setPushStatus(entry.second.value<MyOvEnum::InputPushStatusEvent>()))
                changed.append(entry);
            break;
        case QBaseIoDefs::TypeCamIo:
            if (entry.second.canConvert<MyOvEnum::DoorStationStatuses>()) {
                m_camera->setStatus(int(entry.second.value<MyOvEnum::DoorStationStatuses>()));
                changed.append(entry);
            }
            break;
        default:
            qWarning() << "Unhandled type of IO" << int(io->getTypeIo());
            break;
        }
    }
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData QHoz01Module::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 1) {
        for (const QInputIo *io : m_inputs) {
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(io->getPushStatus());
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(push)));
        }
    }
    if (kind == 0 || kind == 17)
        values.append(MyStatusData::Entry(m_camera->getIoIndex(),
                                          QVariant::fromValue(MyOvEnum::DoorStationStatuses(m_camera->getStatus()))));
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setAddress(getSerial());
    result.setStatusType(0);
    result.setValueList(values);
    return result;
}

int QHoz01Module::getIoCount() const { return ioList().size(); }

int QHoz01Module::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeInputIo: return m_inputs.size();
    case QBaseIoDefs::TypeCamIo: return 1;
    // the display, so that the file can name it among the module's IOs
    case QBaseIoDefs::TypeHozDisplayIo: return m_display ? 1 : 0;
    default: return 0;
    }
}

QBaseIo *QHoz01Module::getIo(int index) const { return ioList().value(index, nullptr); }

QBaseIo *QHoz01Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0: return getIo(index);
    case QBaseIoDefs::TypeInputIo: return m_inputs.at(index);
    case QBaseIoDefs::TypeCamIo: return m_camera;
    case QBaseIoDefs::TypeHozDisplayIo: return m_display;
    default: return nullptr;
    }
}

int QHoz01Module::getIoTypeIndex(const QBaseIo *io) const { return io ? 0 : -1; }
bool QHoz01Module::isUpdatable() const { return !isVirtualModule(); }
bool QHoz01Module::isFtpUpdatable() const { return isUpdatable(); }
int QHoz01Module::getParamTypeOv2() const { return m_param->getParamTypeOv2(); }

bool QHoz01Module::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != m_param->getParamTypeOv2())
        return false;
    return MyParamRecordIo::read<SOHOZ_Param>(m_param, record, versionFlag, codec);
}

bool QHoz01Module::fillOv2Table(SData127 *record, const QTextCodec *codec) const
{
    return MyParamRecordIo::write<SOHOZ_Param>(m_param, record, codec);
}

bool QHoz01Module::hasVersionedParam() const
{
    return QBaseModule::hasVersionedParam() || m_param->getReversedMicrophone() != QParamHoz::kDefaultMicrophone;
}

// A station with the default microphone writes the stream of every IP
// module, as before the revision was kept.
QDataStream &QHoz01Module::serializeParam(QDataStream &s) const
{
    const quint8 microphone = m_param->getReversedMicrophone();
    if (microphone == QParamHoz::kDefaultMicrophone)
        return MyBaseIpModule::serializeParam(s);
    s << kStreamVersionWithMicrophone;
    QBaseModule::serializeParam(s);
    return s << microphone;
}

QDataStream &QHoz01Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readIpStreamVersion(s, kStreamVersionWithMicrophone, version))
        return s;
    QBaseModule::deSerializeParam(s);
    if (version == kIpStreamVersion || s.status() != QDataStream::Ok)
        return s;
    quint8 microphone = 0;
    s >> microphone;
    if (s.status() != QDataStream::Ok)
        return s;
    if (microphone == kReversedMicrophone || microphone == QParamHoz::kDefaultMicrophone)
        m_param->setReversedMicrophone(microphone);
    else
        qWarning() << "Microphone revision not handled" << microphone;
    return s;
}

// --- OHOZ02

QHoz02Module::QHoz02Module(const TModule *record, const QTextCodec *codec)
    : QHoz01Module(record, codec, true)
{
}

QHoz02Module::QHoz02Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion)
    : QHoz01Module(serial, std::move(version), std::move(secondVersion), true)
{
}

QHoz02Module::~QHoz02Module() = default;

QBaseIo *QHoz02Module::getInputIo(int index) const { return inputs().value(index, nullptr); }

int QHoz02Module::getIoTypeIndex(const QBaseIo *io) const
{
    bool own = false;
    for (int i = 0; io && !own && i < getIoCount(); ++i)
        own = getIo(i) == io;
    if (!own)
        return -1;
    switch (io->getIoIndex()) {
    case kInputIndex: case kDoorLockIndex: case kCameraIndex: return 0;
    case kSecondInputIndex: case kSecondDoorLockIndex: return 1;
    default: return -1;
    }
}
