#include "ModuleObj/myokvo05module.h"

#include <QCoreApplication>
#include <QDebug>

#include "IoObj/mygestureio.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtempiostatustypes.h"
#include "IoObj/qvideoio.h"
#include "ModuleObj/myscreenstatus.h"
#include "Tools/myovenum.h"

namespace {

constexpr int kMyOkvo05ModuleButtonCount = 4;
constexpr quint8 kMyOkvo05ModuleFirstLedIndex = 4;
constexpr quint8 kMyOkvo05ModuleSensorIndex = 8;
constexpr quint8 kGestureIndex = 9;
constexpr quint8 kHumidityIndex = 10;
constexpr quint8 kMyOkvo05ModuleVideoIndex = 11;
constexpr quint32 kMyOkvo05ModuleLastKind = 50;
constexpr quint8 kSerialVolume = 20;
constexpr qint32 kMyOkvo05ModuleStreamVersion = 1;

const char kFileManagerPath[] = "/tmp/dudeva-update.oif";
const char kWallpaperPath[] = "/usr/local/data/wallpaper/wallpaper.png";
const char kFtpDirectory[] = "/public";

bool isOkvo05TypeName(const QVariant &value, const char *name) { return qstrcmp(value.typeName(), name) == 0; }

// A screen added by hand gets 0.0.0 as sub-version: it keeps the version it
// was created with instead.
QVersionNumber effectiveVersion(const QVersionNumber &version, const QVersionNumber &subVersion)
{
    if (subVersion.segmentCount() == 0 || subVersion == QVersionNumber(0, 0, 0))
        return version;
    return subVersion;
}

template <typename T>
void setIcons(T *io, const char *off, const char *on)
{
    io->setNodeIconOff(QString::fromLatin1(off));
    io->setNodeIconOn(QString::fromLatin1(on));
}

} // namespace

MyOkvo05Module::MyOkvo05Module(const TModule *record, const QTextCodec *codec)
    : MyBaseIpModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeOkvo05);
    init(getVersion());
}

MyOkvo05Module::MyOkvo05Module(quint32 serial, QVersionNumber version, QVersionNumber subVersion)
    : MyBaseIpModule(serial, effectiveVersion(version, subVersion))
{
    QBaseModuleDefs::ModuleType type = QBaseModuleDefs::TypeOkvo05;
    if (!QBaseModuleDefs::validateModuleType(quint8(serial >> 24), type))
        qDebug() << "Error, Can not find a modtype matching the given serial : " << serial;
    setModuleType(QBaseModuleDefs::TypeOkvo05);
    m_param.setTouchVolume(kSerialVolume);
    m_param.setDoorbellVolume(kSerialVolume);
    init(effectiveVersion(version, subVersion));
}

MyOkvo05Module::~MyOkvo05Module()
{
    m_ioByIndex.clear();
    freeIos(m_videos);
    freeIos(m_humidities);
    freeIos(m_gestures);
    freeIos(m_sensors);
    freeIos(m_inputs);
    freeIos(m_leds);
}

void MyOkvo05Module::init(const QVersionNumber &subVersion)
{
    m_subVersion = subVersion;
    setModuleCategory(1);
    setCloudSupported(false);
    // its settings travel in the module's stream
    setVersionedParam(true);
    createIos();
}

void MyOkvo05Module::createIos()
{
    const QString reference = getReferenceName();
    static const char *const inputNames[kMyOkvo05ModuleButtonCount] = {
        QT_TRANSLATE_NOOP("MyOkvo05Module", "Input %1 1"), QT_TRANSLATE_NOOP("MyOkvo05Module", "Input %1 2"),
        QT_TRANSLATE_NOOP("MyOkvo05Module", "Input %1 3"), QT_TRANSLATE_NOOP("MyOkvo05Module", "Input %1 4")};
    static const char *const ledNames[kMyOkvo05ModuleButtonCount] = {
        QT_TRANSLATE_NOOP("MyOkvo05Module", "Output %1 1"), QT_TRANSLATE_NOOP("MyOkvo05Module", "Output %1 2"),
        QT_TRANSLATE_NOOP("MyOkvo05Module", "Output %1 3"), QT_TRANSLATE_NOOP("MyOkvo05Module", "Output %1 4")};
    for (int i = 0; i < kMyOkvo05ModuleButtonCount; ++i) {
        QInputIo *input = QBaseIo::make<QInputIo>(this, quint8(i));
        input->setName(tr(inputNames[i]).arg(reference));
        setIcons(input, ":/Icons/OKVO0xInputIco", ":/Icons/OKVO0xInputIcoOn");
        input->setImage(178, 0);
        input->setImage(139, 1);
        // the screen draws its own buttons: no house-layout or icon choice
        input->setDisplayable(false);
        m_inputs.append(input);
    }
    for (int i = 0; i < kMyOkvo05ModuleButtonCount; ++i) {
        MyLedIndicatorIo *led = QBaseIo::make<MyLedIndicatorIo>(this, quint8(kMyOkvo05ModuleFirstLedIndex + i));
        led->setName(tr(ledNames[i]).arg(reference));
        setIcons(led, ":/Icons/OKVO0xOutputIcoOff", ":/Icons/OKVO0xOutputIcoOn");
        led->setImage(115, 0);
        led->setImage(114, 1);
        m_leds.append(led);
    }
    QTempIo *sensor = QBaseIo::make<QTempIo>(this, kMyOkvo05ModuleSensorIndex);
    sensor->setName(tr("T° Sensor %1").arg(reference));
    setIcons(sensor, ":/Icons/TKVOSensorIco", ":/Icons/TKVOSensorIco");
    sensor->setImage(32, 0);
    sensor->setImage(165, 1);
    sensor->setImage(164, 2);
    m_sensors.append(sensor);
    MyGestureIo *gesture = QBaseIo::make<MyGestureIo>(this, kGestureIndex);
    gesture->setName(tr("Gesture %1").arg(reference));
    setIcons(gesture, ":/Icons/Okvo05GestureIco", ":/Icons/Okvo05GestureIco");
    gesture->setImage(5, 0);
    gesture->setImage(5, 1);
    m_gestures.append(gesture);
    MyHumidityIo *humidity = QBaseIo::make<MyHumidityIo>(this, kHumidityIndex);
    humidity->setName(tr("Humidity %1").arg(reference));
    setIcons(humidity, ":/Icons/Okvo05HumidityIco", ":/Icons/Okvo05HumidityIco");
    humidity->setImage(5, 0);
    humidity->setImage(5, 1);
    m_humidities.append(humidity);
    QVideoIo *video = QBaseIo::make<QVideoIo>(this, kMyOkvo05ModuleVideoIndex);
    video->setName(tr("Video %1").arg(reference));
    setIcons(video, ":/Icons/Okvo05VideoIco", ":/Icons/Okvo05VideoIcoOn");
    video->setImage(5, 0);
    video->setImage(5, 1);
    m_videos.append(video);
    m_ioByIndex = MyIoByIndex(joinIoLists(m_inputs, m_leds, m_sensors, m_gestures, m_humidities, m_videos));

    m_param.setUseDefaultLayout(true);
    m_param.setDisplayedSensor(sensor);
}

QString MyOkvo05Module::getStaticIcon() { return QStringLiteral(":/Icons/OKVO0xInputIco"); }
QString MyOkvo05Module::getNodeIcon() const { return getStaticIcon(); }

QVersionNumber MyOkvo05Module::getDefaultVersion() const { return getVersion(); }

void MyOkvo05Module::setSubVersion(const QVersionNumber &version)
{
    if (version.segmentCount() == 0)
        return;
    m_subVersion = version;
    setVersion(version);
}

MyBaseIpModule::DestFileList MyOkvo05Module::getDestFileList(bool useIpAddress,
                                                             const QList<FileTransfertFileType> &fileTypes) const
{
    DestFileList files;
    const QString reference = getReferenceName().toLower();
    for (FileTransfertFileType kind : fileTypes) {
        switch (kind) {
        case FileDudEva:
            files.insert(kind, qMakePair(getFileManagerLocation(useIpAddress), QString::fromLatin1(kFileManagerPath)));
            break;
        case FileOsUpdate:
            files.insert(kind, qMakePair(getFtpLocation(useIpAddress, QString::fromLatin1(kFtpDirectory)),
                                         QStringLiteral("%1.tar.gpg").arg(reference)));
            break;
        case FileOsUpdateMd5:
            files.insert(kind, qMakePair(getFtpLocation(useIpAddress, QString::fromLatin1(kFtpDirectory)),
                                         QStringLiteral("%1.tar.md5").arg(reference)));
            break;
        case FileWallpaper:
            files.insert(kind, qMakePair(getFileManagerLocation(useIpAddress), QString::fromLatin1(kWallpaperPath)));
            break;
        default:
            // the screen takes no MD5 file for the installation
            break;
        }
    }
    return files;
}

MyEthCfg MyOkvo05Module::getEthCfg() const { return m_param.getEthCfg(); }

MyStatusData MyOkvo05Module::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        const QVariant &value = entry.second;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeInputIo:
            if (MyScreenStatus::applyPush(io, value))
                changed.append(entry);
            break;
        case QBaseIoDefs::TypeTempIo: {
            QTempIo *sensor = dynamic_cast<QTempIo *>(io);
            if (!sensor) {
                qWarning() << io->getName() << "is not a QTempIo !";
                break;
            }
            if (!sensor->setStatusValue(value))
                break;
            // listeners get the resulting temperature, not the raw reading
            if (isOkvo05TypeName(value, "MyTemperatureUpdateRawType")) {
                MytemperatureUpdateType update;
                update.value = sensor->getTemperature();
                changed.append(MyStatusData::Entry(entry.first, QVariant::fromValue(update)));
            } else {
                changed.append(entry);
            }
            break;
        }
        case QBaseIoDefs::TypeLedIndicatorIo:
            if (MyScreenStatus::applyOnState(io, value, true))
                changed.append(entry);
            break;
        case QBaseIoDefs::TypeVideoIo:
            if (MyScreenStatus::applyVideo(io, value))
                changed.append(entry);
            break;
        case QBaseIoDefs::TypeHumidityIo: {
            MyHumidityIo *humidity = dynamic_cast<MyHumidityIo *>(io);
            if (!humidity) {
                qWarning() << io->getName() << "is not a MyHumidityIo !";
                break;
            }
            if (humidity->setHumidity(value))
                changed.append(entry);
            break;
        }
        case QBaseIoDefs::TypeGestureIo: {
            if (!isOkvo05TypeName(value, "MyOvEnum::GestureType")) {
                qDebug() << "bad QVariant format" << value.typeName();
                break;
            }
            MyGestureIo *gesture = dynamic_cast<MyGestureIo *>(io);
            if (!gesture) {
                qWarning() << io->getName() << "is not a MyGestureIo !";
                break;
            }
            gesture->setGesture(value.value<MyOvEnum::GestureType>());
            changed.append(entry);
            break;
        }
        default:
            qDebug() << " status not handled" << status.getStatusType();
            break;
        }
    }
    return MyScreenStatus::answer(status, getSerial(), changed);
}

MyStatusData MyOkvo05Module::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 2) {
        for (const MyLedIndicatorIo *io : m_leds)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->isStatusOn())));
    }
    if (kind == 0 || kind == 1) {
        for (const QInputIo *io : m_inputs)
            values.append(MyStatusData::Entry(io->getIoIndex(), MyScreenStatus::pushValue(io)));
    }
    if (kind == 0 || kind == 4) {
        for (const QTempIo *io : m_sensors)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(io->getFullUpdate())));
    }
    if (kind == 0 || kind == 97) {
        for (const MyHumidityIo *io : m_humidities)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->getHumidity())));
    }
    if (kind == 0 || kind == 16) {
        for (const QVideoIo *io : m_videos)
            values.append(MyStatusData::Entry(io->getIoIndex(), MyScreenStatus::videoValue(io)));
    }
    return MyScreenStatus::snapshot(getSerial(), values);
}

QBaseIo *MyOkvo05Module::getInputOfLedFollow(QBaseIo *led) const
{
    const int position = positionOf(m_leds, led);
    return position >= 0 ? m_inputs.value(position, nullptr) : nullptr;
}

QBaseIo *MyOkvo05Module::getLedIOInput(QBaseIo *input) const
{
    const int position = positionOf(m_inputs, input);
    return position >= 0 ? m_leds.value(position, nullptr) : nullptr;
}

int MyOkvo05Module::getIoCount() const
{
    return m_inputs.size() + m_leds.size() + m_sensors.size() + m_gestures.size() + m_humidities.size()
           + m_videos.size();
}

int MyOkvo05Module::getIoCountOfKind(const quint32 &kind) const
{
    if (kind >= kMyOkvo05ModuleLastKind)
        return 0;
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeInputIo: return m_inputs.size();
    case QBaseIoDefs::TypeTempIo: return m_sensors.size();
    case QBaseIoDefs::TypeLedIndicatorIo: return m_leds.size();
    case QBaseIoDefs::TypeVideoIo: return m_videos.size();
    case QBaseIoDefs::TypeHumidityIo: return m_humidities.size();
    case QBaseIoDefs::TypeGestureIo: return m_gestures.size();
    default: return 0;
    }
}

QBaseIo *MyOkvo05Module::getIo(int index) const { return m_ioByIndex.at(index); }

QBaseIo *MyOkvo05Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || kind >= kMyOkvo05ModuleLastKind || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0: return getIo(index);
    case QBaseIoDefs::TypeInputIo: return m_inputs.at(index);
    case QBaseIoDefs::TypeTempIo: return m_sensors.at(index);
    case QBaseIoDefs::TypeLedIndicatorIo: return m_leds.at(index);
    case QBaseIoDefs::TypeVideoIo: return m_videos.at(index);
    case QBaseIoDefs::TypeHumidityIo: return m_humidities.at(index);
    case QBaseIoDefs::TypeGestureIo: return m_gestures.at(index);
    default: return nullptr;
    }
}

QBaseIo *MyOkvo05Module::getInputIo(int index) const { return m_inputs.value(index, nullptr); }
QBaseIo *MyOkvo05Module::getOutputIo(int index) const { return m_leds.value(index, nullptr); }
QBaseIo *MyOkvo05Module::getSensorIo(int index) const { return m_sensors.value(index, nullptr); }

int MyOkvo05Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeInputIo: return positionOf(m_inputs, io);
    case QBaseIoDefs::TypeTempIo: return positionOf(m_sensors, io);
    case QBaseIoDefs::TypeLedIndicatorIo: return positionOf(m_leds, io);
    case QBaseIoDefs::TypeVideoIo: return positionOf(m_videos, io);
    case QBaseIoDefs::TypeHumidityIo: return positionOf(m_humidities, io);
    case QBaseIoDefs::TypeGestureIo: return positionOf(m_gestures, io);
    default: return -1;
    }
}

bool MyOkvo05Module::isUpdatable() const { return !isVirtualModule(); }
bool MyOkvo05Module::isFtpUpdatable() const { return isUpdatable(); }

QDataStream &MyOkvo05Module::serializeParam(QDataStream &s) const
{
    s << kMyOkvo05ModuleStreamVersion << m_param;
    return QBaseModule::serializeParam(s);
}

QDataStream &MyOkvo05Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyOkvo05Module : Unable to deSerializeParam version";
        return s;
    }
    if (version != kMyOkvo05ModuleStreamVersion) {
        qWarning() << "Unexpected class version unable to read param ! Got class version : " << quint32(version);
        return s;
    }
    MyParamOkvoNg read;
    s >> read;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Error while extracting OKVO05 param" << int(s.status());
        return s;
    }
    // the screen resolves a reference to its own sensor; the file reader
    // resolves the others once every module exists
    if (read.getDisplayedSensorSerial() == getSerial() && read.getDisplayedSensorIndex() >= 0) {
        const QBaseIo *own = getIoOfKind(quint32(read.getDisplayedSensorType()), read.getDisplayedSensorIndex());
        if (QTempIo *sensor = dynamic_cast<QTempIo *>(const_cast<QBaseIo *>(own)))
            read.setDisplayedSensor(sensor);
    }
    m_param = read;
    return QBaseModule::deSerializeParam(s);
}
