/*
 * Ties a clock to an output IO; only the clock overload of duplicateLink() builds a copy, the
 * other two return null.
 */
#ifndef QLINKCLOCKIO_H
#define QLINKCLOCKIO_H

#include "LinkObj/mytimelink.h"

// The link from a clock to an output IO.
class QLinkClockIo : public MyTimeLinkIo<QHorlObj>
{
public:
    QLinkClockIo(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input, QBaseIo *output)
        : MyTimeLinkIo(installation, record, ov2Offset, input, output, "QLinkClockIo")
    {
    }
    QLinkClockIo(const QLinkClockIo &other, QHorlObj *input, QBaseIo *output)
        : MyTimeLinkIo(other, input, output)
    {
    }

    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    // Passes a null output because this overload has just a new clock to offer.
    QBaseLink *duplicateLink(QHorlObj *newInput) const override { return new QLinkClockIo(*this, newInput, nullptr); }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }
};

#endif // QLINKCLOCKIO_H
