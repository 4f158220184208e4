/*
 * Sets up a measured value as humidity and takes it as a double or as a variant, where an int or
 * text is refused and not converted.
 */
#include "IoObj/myhumidityio.h"

MyHumidityIo::MyHumidityIo(QBaseModule *module, quint8 index)
    : MyMeasuredValueIo(module, index, QBaseIoDefs::TypeHumidityIo, "MyHumidityIo", "%rH",
                        "humidity was not yet updated")
{
}

MyHumidityIo::~MyHumidityIo() = default;

bool MyHumidityIo::setHumidity(const QVariant &value)
{
    if (value.userType() != QMetaType::Double)
        return false;
    return setHumidity(value.toDouble());
}
