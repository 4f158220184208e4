#include "ModuleObj/mybasesmartruzmodule.h"

#include <QDebug>

#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"

namespace {
constexpr qint32 kMyBaseSmartRuzModuleStreamVersion = 1;
// firmware from which the detector runs its own smart timer
const QVersionNumber kMyBaseSmartRuzModuleSmartFirmware(8);
} // namespace

MyBaseSmartRuzModule::MyBaseSmartRuzModule(const TModule *record, const QTextCodec *codec)
    : MyBaseRuzModule(record, codec)
{
}

MyBaseSmartRuzModule::MyBaseSmartRuzModule(quint32 serial, QVersionNumber version)
    : MyBaseRuzModule(serial, std::move(version))
{
}

MyBaseSmartRuzModule::~MyBaseSmartRuzModule() = default;

bool MyBaseSmartRuzModule::isUpdatable() const { return !isVirtualModule(); }
bool MyBaseSmartRuzModule::isStm32Updatable() const { return !isVirtualModule(); }

QDataStream &MyBaseSmartRuzModule::serializeParam(QDataStream &s) const
{
    s << kMyBaseSmartRuzModuleStreamVersion << qint8(m_luxDisable ? 1 : 0) << qint16(m_luxDisableLevel)
      << qint16(m_luxHysteresis) << qint16(m_smartTimer) << qint16(m_smartNotice);
    return MyBaseRuzModule::serializeParam(s);
}

QDataStream &MyBaseSmartRuzModule::deSerializeParam(QDataStream &s)
{
    return readSmartBlock(s);
}

QDataStream &MyBaseSmartRuzModule::readSmartBlock(QDataStream &s)
{
    qint32 version = 0;
    if (!readBlockVersion(s, "MyBaseSmartRuzModule : Unable to deSerializeParam version", &version))
        return s;
    if (version != kMyBaseSmartRuzModuleStreamVersion) {
        refuseBlockVersion(s);
        return s;
    }
    qint8 flag = 0;
    qint16 level = 0;
    qint16 hysteresis = 0;
    qint16 timer = 0;
    qint16 notice = 0;
    s >> flag >> level >> hysteresis >> timer >> notice;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseSmartRuzModule : Unable to deSerializeParam version";
        return s;
    }
    SmartSettings settings;
    settings.luxDisable = flag != 0;
    settings.luxDisableLevel = quint16(level);
    settings.luxHysteresis = quint16(hysteresis);
    settings.timer = quint16(timer);
    settings.notice = quint16(notice);
    setSmartSettings(settings);
    return MyBaseRuzModule::deSerializeParam(s);
}

void MyBaseSmartRuzModule::setSmartSettings(const SmartSettings &settings)
{
    m_luxDisable = settings.luxDisable;
    m_luxDisableLevel = settings.luxDisableLevel;
    m_luxHysteresis = settings.luxHysteresis;
    m_smartTimer = settings.timer;
    m_smartNotice = settings.notice;
}

void MyBaseSmartRuzModule::createMotionAndLuxIos(const char *context)
{
    setVersionedParam(true);
    auto *motion = QBaseIo::make<QRuzIo>(this, 0);
    motion->setName(QCoreApplication::translate(context, "Motion detector %1").arg(getReferenceName()));
    motion->setImage(158, 0);
    motion->setImage(159, 1);
    motion->setNodeIconOff(QStringLiteral(":/Icons/RuzIcoOff"));
    motion->setNodeIconOn(QStringLiteral(":/Icons/RuzIcoOn"));
    if (getVersion().segmentCount() > 0
        && QVersionNumber::compare(getVersion(), kMyBaseSmartRuzModuleSmartFirmware) >= 0)
        motion->setSmartRuz(true);
    m_motionIos.append(motion);

    auto *lux = QBaseIo::make<MyLuxIo>(this, quint8(m_motionIos.size()));
    lux->setName(QCoreApplication::translate(context, "Luminosity %1").arg(getReferenceName()));
    lux->setNodeIconOff(QStringLiteral(":/Icons/OpyvLux"));
    lux->setNodeIconOn(QStringLiteral(":/Icons/OpyvLux"));
    m_luxIos.append(lux);
}
