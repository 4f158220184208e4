#include "ModuleObj/qhoviz01module.h"

QHoViz01Module::QHoViz01Module(const TModule *record, const QTextCodec *codec) : QHovizModule(record, codec)
{
    build(false);
}

QHoViz01Module::QHoViz01Module(quint32 serial, QVersionNumber version) : QHovizModule(serial, std::move(version))
{
    build(true);
}

QHoViz01Module::~QHoViz01Module() = default;

void QHoViz01Module::build(bool withScreenLayout)
{
    setHasSensor(hasSensorVersion(getVersion()));
    setModuleType(QBaseModuleDefs::TypeOhoviz01);
    createIos();
    if (withScreenLayout)
        rebuildScreenLayout();
}

bool QHoViz01Module::hasSensorVersion(const QVersionNumber &version)
{
    return !version.isNull() && (version.majorVersion() % 2) != 0;
}

QString QHoViz01Module::getStaticNodeIcon(const QVersionNumber &version)
{
    return hasSensorVersion(version) ? QStringLiteral(":/Icons/HoVizTemp") : QStringLiteral(":/Icons/HoVizIcoOff");
}

QString QHoViz01Module::getNodeIcon() const { return getStaticNodeIcon(getVersion()); }

QVersionNumber QHoViz01Module::createVirtualVersion(bool withSensor) { return QVersionNumber(withSensor ? 255 : 254); }

bool QHoViz01Module::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }

bool QHoViz01Module::isStm32Updatable() const
{
    if (isVirtualModule())
        return false;
    if (getVersion().isNull())
        return true;
    const int major = getVersion().majorVersion();
    return major == 0 || major >= 81;
}

bool QHoViz01Module::hasTemperatureSensor() const { return hasSensorFlag(); }
