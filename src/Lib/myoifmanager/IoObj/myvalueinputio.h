#ifndef MYVALUEINPUTIO_H
#define MYVALUEINPUTIO_H

#include "IoObj/qbaseio.h"

// What the analog and percentage inputs share at construction: inputs that
// are neither memo nor scene members, not restored nor simulated, with the
// four value conditions.
class MyValueInputIo : public QBaseIo
{
protected:
    MyValueInputIo(QBaseModule *parent, quint8 ioIndex, QBaseIoDefs::TypeIo type, const QString &icon);

    ~MyValueInputIo() override = default;
};

#endif // MYVALUEINPUTIO_H
