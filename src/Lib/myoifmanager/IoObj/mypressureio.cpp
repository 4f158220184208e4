#include "IoObj/mypressureio.h"

MyPressureIo::MyPressureIo(QBaseModule *module, quint8 index)
    : MyMeasuredValueIo(module, index, QBaseIoDefs::TypePressureIo, "MyPressureIo", "hPa",
                        "pressure was not yet updated")
{
}

MyPressureIo::~MyPressureIo() = default;
