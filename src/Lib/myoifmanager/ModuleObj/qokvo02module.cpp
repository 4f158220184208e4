#include "ModuleObj/qokvo02module.h"

#include <QCoreApplication>
#include <QDebug>

#include "IoObj/myabstractobject.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qirio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtempiostatustypes.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvideoio.h"
#include "ModuleObj/myparamrecordio.h"
#include "ModuleObj/myscreenstatus.h"
#include "ParamObj/qparamokvo.h"
#include "Tools/myovenum.h"
#include "ovbytes.h"

namespace {

constexpr quint8 kQOkvo02ModuleSensorIndex = 4;
constexpr quint8 kIrIndex = 5;
constexpr quint8 kQOkvo02ModuleFirstLedIndex = 10;
constexpr quint8 kQOkvo02ModuleVideoIndex = 19;
constexpr quint8 kScreenLockIndex = 20;
const quint8 kPlaceholderIndexes[] = {6, 7, 8, 9, 14, 15, 16, 17, 18, 21, 22, 23, 24};
constexpr int kQOkvo02ModuleButtonCount = 4;

bool isOkvo02TypeName(const QVariant &value, const char *name) { return qstrcmp(value.typeName(), name) == 0; }

} // namespace

QOkvo02Module::QOkvo02Module(const TModule *record, const QTextCodec *codec)
    : MyBaseIpModule(record, codec), m_secondVersion(0, 0, 0)
{
    const bool okvo04 = record && OvBytes::getLe16(record->bytes(), TModule::kTypeOffset) == QBaseModuleDefs::TypeOkvo04;
    setModuleType(okvo04 ? QBaseModuleDefs::TypeOkvo04 : QBaseModuleDefs::TypeOkvo02);
    createIos();
}

QOkvo02Module::QOkvo02Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion)
    : MyBaseIpModule(serial, std::move(version)), m_secondVersion(std::move(secondVersion))
{
    QBaseModuleDefs::ModuleType type = QBaseModuleDefs::TypeOkvo02;
    const bool known = QBaseModuleDefs::validateModuleType(quint8(serial >> 24), type);
    if (!known)
        qDebug() << "Error, Can not find a modtype matching the given serial : " << serial;
    setModuleType(known && type == QBaseModuleDefs::TypeOkvo04 ? QBaseModuleDefs::TypeOkvo04
                                                                : QBaseModuleDefs::TypeOkvo02);
    createIos();
}

QOkvo02Module::~QOkvo02Module()
{
    m_ioByIndex.clear();
    freeIos(m_inputs);
    freeIos(m_sensors);
    freeIos(m_irInputs);
    freeIos(m_outputs);
    freeIos(m_videos);
    freeIos(m_screenLocks);
    freeIos(m_placeholders);
    setParam(nullptr);
    delete m_param;
}

void QOkvo02Module::createIos()
{
    const QString reference = getReferenceName();
    const QString inputNames[kQOkvo02ModuleButtonCount] = {tr("Input %1 1"), tr("Input %1 2"), tr("Input %1 3"),
                                                           tr("Input %1 4")};
    const QString ledNames[kQOkvo02ModuleButtonCount] = {tr("Output %1 1"), tr("Output %1 2"), tr("Output %1 3"),
                                                         tr("Output %1 4")};
    for (int i = 0; i < kQOkvo02ModuleButtonCount; ++i) {
        QInputIo *input = QBaseIo::make<QInputIo>(this, quint8(i));
        input->setName(inputNames[i].arg(reference));
        input->setNodeIconOff(QStringLiteral(":/Icons/OKVO0xInputIco"));
        input->setNodeIconOn(QStringLiteral(":/Icons/OKVO0xInputIcoOn"));
        input->setImage(178, 0);
        input->setImage(139, 1);
        m_inputs.append(input);
    }
    for (int i = 0; i < kQOkvo02ModuleButtonCount; ++i) {
        MyLedIndicatorIo *led = QBaseIo::make<MyLedIndicatorIo>(this, quint8(kQOkvo02ModuleFirstLedIndex + i));
        led->setName(ledNames[i].arg(reference));
        led->setNodeIconOff(QStringLiteral(":/Icons/OKVO0xOutputIcoOff"));
        led->setNodeIconOn(QStringLiteral(":/Icons/OKVO0xOutputIcoOn"));
        led->setImage(115, 0);
        led->setImage(114, 1);
        m_outputs.append(led);
    }
    QTempIo *sensor = QBaseIo::make<QTempIo>(this, kQOkvo02ModuleSensorIndex);
    sensor->setName(tr("T° Sensor") + QLatin1Char(' ') + reference);
    sensor->setNodeIconOff(QStringLiteral(":/Icons/TKVOSensorIco"));
    sensor->setNodeIconOn(QStringLiteral(":/Icons/TKVOSensorIco"));
    sensor->setImage(32, 0);
    sensor->setImage(165, 1);
    sensor->setImage(164, 2);
    m_sensors.append(sensor);
    QIrIo *ir = QBaseIo::make<QIrIo>(this, kIrIndex);
    ir->setName(tr("Ir Sensor") + QLatin1Char(' ') + reference);
    ir->setNodeIconOff(QStringLiteral(":/Icons/TKVOIrIco"));
    ir->setNodeIconOn(QStringLiteral(":/Icons/TKVOIrIco"));
    m_irInputs.append(ir);
    if (getModuleType() == QBaseModuleDefs::TypeOkvo04) {
        QVideoIo *video = QBaseIo::make<QVideoIo>(this, kQOkvo02ModuleVideoIndex);
        video->setNodeIconOff(QStringLiteral(":/Icons/OkvoVidOutput"));
        video->setNodeIconOn(QStringLiteral(":/Icons/OkvoVidOutput"));
        m_videos.append(video);
    } else {
        m_placeholders.append(QBaseIo::make<QDummyIo>(this, kQOkvo02ModuleVideoIndex));
    }
    QTorIo *lock = QBaseIo::make<QTorIo>(this, kScreenLockIndex);
    // the lock is the screen's own business: no restore, no simulation
    lock->setRestoreAllowed(false);
    lock->setSimulationAllowed(false);
    lock->setName(tr("Screen lock") + QLatin1Char(' ') + reference);
    lock->setNodeIconOff(QStringLiteral(":/Icons/screenLockOffIco"));
    lock->setNodeIconOn(QStringLiteral(":/Icons/screenLockOnIco"));
    lock->setDisplayable(false);
    m_screenLocks.append(lock);
    for (quint8 index : kPlaceholderIndexes)
        m_placeholders.append(QBaseIo::make<QDummyIo>(this, index));
    m_ioByIndex = MyIoByIndex(
        joinIoLists(m_inputs, m_sensors, m_irInputs, m_outputs, m_videos, m_screenLocks, m_placeholders));

    m_param = new QParamOkvo(this);
    setParam(m_param);
    m_useDefaultLayout = true;
}

QString QOkvo02Module::getStaticNodeIcon() { return QStringLiteral(":/Icons/OKVO0xInputIco"); }
QString QOkvo02Module::getNodeIcon() const { return getStaticNodeIcon(); }

MyBaseIpModule::DestFileList QOkvo02Module::getDestFileList(bool useIpAddress,
                                                            const QList<FileTransfertFileType> &fileTypes) const
{
    return getFtpRootFileList(useIpAddress, fileTypes);
}

MyEthCfg QOkvo02Module::getEthCfg() const
{
    return fixedAddressEthCfg(m_param->getDhcp(), m_param->getIpv4Address());
}

QVersionNumber QOkvo02Module::getDefaultVersion() const { return m_secondVersion; }

void QOkvo02Module::setSubVersion(const QVersionNumber &version)
{
    if (version.segmentCount() > 0)
        m_secondVersion = version;
}

MyStatusData QOkvo02Module::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        const QVariant &value = entry.second;
        bool stateChanged = false;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTorIo:
        case QBaseIoDefs::TypeLedIndicatorIo: stateChanged = MyScreenStatus::applyOnState(io, value, false); break;
        case QBaseIoDefs::TypeInputIo: stateChanged = MyScreenStatus::applyPush(io, value); break;
        case QBaseIoDefs::TypeVideoIo: stateChanged = MyScreenStatus::applyVideo(io, value); break;
        case QBaseIoDefs::TypeIrIo: {
            if (!isOkvo02TypeName(value, "MyOvEnum::TelecoPushStatusEvent")) {
                qDebug() << "bad QVariant format" << value.typeName();
                break;
            }
            QIrIo *ir = dynamic_cast<QIrIo *>(io);
            if (!ir) {
                qWarning() << io->getName() << "is not a QIrIo !";
                break;
            }
            stateChanged = ir->setTelecoPushStatus(value.value<MyOvEnum::TelecoPushStatusEvent>());
            break;
        }
        case QBaseIoDefs::TypeTempIo: {
            QTempIo *sensor = dynamic_cast<QTempIo *>(io);
            if (!sensor) {
                qDebug() << "sensorIo not found";
                break;
            }
            stateChanged = sensor->setStatusValue(value);
            break;
        }
        default:
            qDebug() << " status not handled" << status.getStatusType();
            break;
        }
        if (stateChanged)
            changed.append(entry);
    }
    return MyScreenStatus::answer(status, getSerial(), changed);
}

MyStatusData QOkvo02Module::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 1) {
        for (const QInputIo *io : m_inputs)
            values.append(MyStatusData::Entry(io->getIoIndex(), MyScreenStatus::pushValue(io)));
    }
    if (kind == 0 || kind == 8) {
        for (const QIrIo *io : m_irInputs)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(io->getTelecoPushStatus())));
    }
    if (kind == 0 || kind == 2) {
        for (const MyLedIndicatorIo *io : m_outputs)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->isStatusOn())));
        for (const QTorIo *io : m_screenLocks)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->isStatusOn())));
    }
    if (kind == 0 || kind == 4) {
        for (const QTempIo *io : m_sensors)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(io->getFullUpdate())));
    }
    if (kind == 0 || kind == 16) {
        for (const QVideoIo *io : m_videos)
            values.append(MyStatusData::Entry(io->getIoIndex(), MyScreenStatus::videoValue(io)));
    }
    return MyScreenStatus::snapshot(getSerial(), values);
}

QBaseIo *QOkvo02Module::getInputOfLedFollow(QBaseIo *led) const
{
    const int position = positionOf(m_outputs, led);
    return position >= 0 ? m_inputs.value(position, nullptr) : nullptr;
}

QBaseIo *QOkvo02Module::getLedIOInput(QBaseIo *input) const
{
    const int position = positionOf(m_inputs, input);
    return position >= 0 ? m_outputs.value(position, nullptr) : nullptr;
}

int QOkvo02Module::getIoCount() const { return kIoCount; }

int QOkvo02Module::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return kIoCount;
    case QBaseIoDefs::TypeTorIo: return m_screenLocks.size();
    case QBaseIoDefs::TypeInputIo: return m_inputs.size();
    case QBaseIoDefs::TypeTempIo: return m_sensors.size();
    case QBaseIoDefs::TypeIrIo: return m_irInputs.size();
    case QBaseIoDefs::TypeLedIndicatorIo: return m_outputs.size();
    case QBaseIoDefs::TypeDummyIo: return m_placeholders.size();
    case QBaseIoDefs::TypeVideoIo: return m_videos.size();
    default: return 0;
    }
}

QBaseIo *QOkvo02Module::getIo(int index) const { return m_ioByIndex.at(index); }

QBaseIo *QOkvo02Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || kind > QBaseIoDefs::TypeVideoIo || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0:
        if (index < kQOkvo02ModuleButtonCount)
            return m_inputs.value(index, nullptr);
        if (index == kQOkvo02ModuleSensorIndex)
            return m_sensors.value(0, nullptr);
        if (index == kIrIndex)
            return m_irInputs.value(0, nullptr);
        if (index >= kQOkvo02ModuleFirstLedIndex && index < kQOkvo02ModuleFirstLedIndex + kQOkvo02ModuleButtonCount)
            return m_outputs.value(index - kQOkvo02ModuleFirstLedIndex, nullptr);
        if (index == kQOkvo02ModuleVideoIndex)
            return m_videos.value(0, nullptr);
        if (index == kScreenLockIndex)
            return m_screenLocks.value(0, nullptr);
        return nullptr;
    case QBaseIoDefs::TypeTorIo: return m_screenLocks.at(index);
    case QBaseIoDefs::TypeInputIo: return m_inputs.at(index);
    case QBaseIoDefs::TypeTempIo: return m_sensors.at(index);
    case QBaseIoDefs::TypeIrIo: return m_irInputs.at(index);
    case QBaseIoDefs::TypeLedIndicatorIo: return m_outputs.at(index);
    case QBaseIoDefs::TypeVideoIo: return m_videos.at(index);
    default: return nullptr;
    }
}

QBaseIo *QOkvo02Module::getInputIo(int index) const { return m_inputs.value(index, nullptr); }

QBaseIo *QOkvo02Module::getOutputIo(int index) const
{
    if (index == m_outputs.size())
        return m_screenLocks.value(0, nullptr);
    return m_outputs.value(index, nullptr);
}

QBaseIo *QOkvo02Module::getSensorIo(int index) const { return m_sensors.value(index, nullptr); }

int QOkvo02Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTorIo: return positionOf(m_screenLocks, io);
    case QBaseIoDefs::TypeInputIo: return positionOf(m_inputs, io);
    case QBaseIoDefs::TypeTempIo: return positionOf(m_sensors, io);
    case QBaseIoDefs::TypeIrIo: return positionOf(m_irInputs, io);
    case QBaseIoDefs::TypeLedIndicatorIo: return positionOf(m_outputs, io);
    case QBaseIoDefs::TypeDummyIo: return positionOf(m_placeholders, io);
    case QBaseIoDefs::TypeVideoIo: return positionOf(m_videos, io);
    default: return -1;
    }
}

bool QOkvo02Module::isUpdatable() const { return !isVirtualModule(); }
bool QOkvo02Module::isFtpUpdatable() const { return isUpdatable(); }
int QOkvo02Module::getParamTypeOv2() const { return m_param->getParamTypeOv2(); }

bool QOkvo02Module::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != m_param->getParamTypeOv2())
        return false;
    if (versionFlag == 0) {
        qWarning() << "Can't test version of param table";
        return false;
    }
    return MyParamRecordIo::read<STKVO_Param>(m_param, record, versionFlag, codec);
}

bool QOkvo02Module::fillOv2Table(STKVO_Param *record, const QTextCodec *codec) const
{
    return m_param->fillOv2Table(record, codec);
}
