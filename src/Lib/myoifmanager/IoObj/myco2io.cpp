#include "IoObj/myco2io.h"

MyCo2Io::MyCo2Io(QBaseModule *module, quint8 index)
    : MyMeasuredValueIo(module, index, QBaseIoDefs::TypeCo2Io, "MyCo2Io", "ppm", "CO2 was not yet updated")
{
}

MyCo2Io::~MyCo2Io() = default;

MyCo2Io::EnumAirQuality MyCo2Io::airQualityOf(const double &ppm)
{
    if (!(ppm > 0))
        return AirQualityUnknown;
    if (ppm <= 1000)
        return AirQualityExcellent;
    if (ppm <= 2500)
        return AirQualityGood;
    if (ppm <= 4500)
        return AirQualityPoor;
    return AirQualityToxic;
}

QString MyCo2Io::airQualityText(const EnumAirQuality &quality)
{
    switch (quality) {
    case AirQualityExcellent: return tr("Excellent");
    case AirQualityGood: return tr("Good");
    case AirQualityPoor: return tr("Poor");
    case AirQualityToxic: return tr("Toxic");
    default: return tr("Unknown");
    }
}

QString MyCo2Io::airQualityText(const double &ppm)
{
    return airQualityText(airQualityOf(ppm));
}

QString MyCo2Io::getStatusText() const
{
    if (!m_statusReceived || m_value < 0)
        return QStringLiteral("-.- ppm");
    return QStringLiteral("%1 ppm (%2)").arg(m_value, 0, 'f', 0).arg(airQualityText(m_value));
}
