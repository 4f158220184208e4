/*
 * Creates a motion and light module without outputs and stores its settings as a versioned stream
 * block. Writing puts the version number before the base class data; reading uses that number to
 * choose between the base class reader and a flat field list decoded here.
 */
#include "ModuleObj/mypyv07module.h"

#include <QDebug>

#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"

namespace {
constexpr qint32 kFlatVersion = 1;
constexpr qint32 kMyPyv07ModuleStreamVersion = 2;
} // namespace

MyPyv07Module::MyPyv07Module(const TModule *record, const QTextCodec *codec) : MyBaseSmartRuzModule(record, codec)
{
    createIos();
}

MyPyv07Module::MyPyv07Module(quint32 serial, QVersionNumber version)
    : MyBaseSmartRuzModule(serial, std::move(version))
{
    createIos();
}

MyPyv07Module::~MyPyv07Module()
{
    // Each pointer leaves its list before it is freed, so the lists inherited from the base never
    // hold a dead IO.
    while (!m_motionIos.isEmpty())
        freeIo(m_motionIos.takeFirst());
    while (!m_luxIos.isEmpty())
        freeIo(m_luxIos.takeFirst());
}

void MyPyv07Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOpyv07);
    setHasOutputs(false);
    createMotionAndLuxIos("MyPyv07Module");
}

QString MyPyv07Module::getNodeIcon() const { return QStringLiteral(":/Icons/OpyvLux"); }
QString MyPyv07Module::getStaticIcon() { return QStringLiteral(":/Icons/RuzIcoOff"); }

QDataStream &MyPyv07Module::serializeParam(QDataStream &s) const
{
    s << kMyPyv07ModuleStreamVersion;
    return MyBaseSmartRuzModule::serializeParam(s);
}

QDataStream &MyPyv07Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readBlockVersion(s, "MyPyv07Module : Unable to deSerializeParam version", &version))
        return s;
    if (version == kMyPyv07ModuleStreamVersion)
        return readSmartBlock(s);
    if (version != kFlatVersion) {
        refuseBlockVersion(s);
        return s;
    }
    bool luxDisable = false;
    qint16 level = 0;
    qint16 hysteresis = 0;
    qint8 sensitivity = 0;
    qint16 timer = 0;
    qint16 notice = 0;
    // Order and widths must match the stored bytes: 1 + 2 + 2 + 1 + 2 + 2, ten in all.
    s >> luxDisable >> level >> hysteresis >> sensitivity >> timer >> notice;
    // One check covers the whole chain because QDataStream keeps its error status; a short block
    // therefore changes no setting.
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyPyv07Module : Unable to deSerializeParam parameters";
        return s;
    }
    SmartSettings settings;
    settings.luxDisable = luxDisable;
    // The cast restores the upper half of the range: 40000 is read as -25536 and becomes 40000
    // again.
    settings.luxDisableLevel = quint16(level);
    settings.luxHysteresis = quint16(hysteresis);
    settings.timer = quint16(timer);
    settings.notice = quint16(notice);
    setSmartSettings(settings);
    setSensitivity(quint8(sensitivity));
    return s;
}
