/*
 * Binds the generic time link to a periodic event as input and an IO as output. Both constructors
 * pass straight to MyTimeLinkIo.
 */
#ifndef QLINKPERIODIO_H
#define QLINKPERIODIO_H

#include "LinkObj/mytimelink.h"

// The link from a periodic event to an output IO.
class QLinkPeriodIo : public MyTimeLinkIo<QPeriodicObj>
{
public:
    QLinkPeriodIo(MyOifManager *installation, const TLink *record, int ov2Offset, QPeriodicObj *input,
                  QBaseIo *output)
        : MyTimeLinkIo(installation, record, ov2Offset, input, output, "QLinkPeriodIo")
    {
    }
    QLinkPeriodIo(const QLinkPeriodIo &other, QPeriodicObj *input, QBaseIo *output)
        : MyTimeLinkIo(other, input, output)
    {
    }

    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    // Among the three overloads this one makes a copy, as the input must stay a periodic event.
    // The null output stands for keeping the current one.
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override
    {
        return new QLinkPeriodIo(*this, newInput, nullptr);
    }
};

#endif // QLINKPERIODIO_H
