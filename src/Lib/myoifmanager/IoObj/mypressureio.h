#ifndef MYPRESSUREIO_H
#define MYPRESSUREIO_H

#include "IoObj/mymeasuredio.h"

// The atmospheric pressure of an environment sensor, in hPa.
class MyPressureIo : public MyMeasuredValueIo
{
public:
    MyPressureIo(QBaseModule *module, quint8 index);

    bool setPressure(double value) { return storeValue(value); }
    double getPressure() const { return m_value; }

protected:
    ~MyPressureIo() override;
};

#endif // MYPRESSUREIO_H
