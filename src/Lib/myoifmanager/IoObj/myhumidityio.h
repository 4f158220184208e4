#ifndef MYHUMIDITYIO_H
#define MYHUMIDITYIO_H

#include "IoObj/mymeasuredio.h"

// The relative humidity of an environment sensor or touch screen, in percent.
class MyHumidityIo : public MyMeasuredValueIo
{
public:
    MyHumidityIo(QBaseModule *module, quint8 index);

    bool setHumidity(double value) { return storeValue(value); }
    // The touch screen's status form: false when the variant holds no double,
    // otherwise the answer of the double form.
    bool setHumidity(const QVariant &value);
    double getHumidity() const { return m_value; }

protected:
    ~MyHumidityIo() override;
};

#endif // MYHUMIDITYIO_H
