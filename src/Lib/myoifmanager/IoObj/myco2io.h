#ifndef MYCO2IO_H
#define MYCO2IO_H

#include <QCoreApplication>

#include "IoObj/mymeasuredio.h"

// The CO2 level of an air-quality sensor, in ppm, with its air-quality class.
class MyCo2Io : public MyMeasuredValueIo
{
    Q_DECLARE_TR_FUNCTIONS(MyCo2Io)
public:
    // A fixed underlying type: a value from outside (a status frame, a
    // stream) that names no quality stays a defined value, shown as unknown.
    enum EnumAirQuality : int {
        AirQualityUnknown = 0,
        AirQualityExcellent = 1,   // up to 1000 ppm
        AirQualityGood = 2,        // up to 2500 ppm
        AirQualityPoor = 3,        // up to 4500 ppm
        AirQualityToxic = 4        // above
    };

    MyCo2Io(QBaseModule *module, quint8 index);

    bool setCo2(double value) { return storeValue(value); }
    double getCo2() const { return m_value; }

    static EnumAirQuality airQualityOf(const double &ppm);
    static QString airQualityText(const EnumAirQuality &quality);
    static QString airQualityText(const double &ppm);
    EnumAirQuality getAirQuality() const { return airQualityOf(m_value); }
    QString getAirQualityText() const { return airQualityText(m_value); }

    QString getStatusText() const override;

protected:
    ~MyCo2Io() override;
};

#endif // MYCO2IO_H
