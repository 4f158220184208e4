/*
 * Ties a clock to one of four kinds of output, the constructor overload choosing the kind. Each of
 * those constructors fills one output slot of MyTimeLinkOutput and passes null for the other
 * three, so the position among the nulls is what tells the kinds apart. Copies come from
 * duplicateLink() with a clock; the overloads for an IO or a periodic event return null.
 */
#ifndef QLINKCLOCKOUTPUT_H
#define QLINKCLOCKOUTPUT_H

#include "LinkObj/mytimelink.h"

// The link from a clock to a memo, a variable, a system variable or a cloud
// notification.
class QLinkClockOutput : public MyTimeLinkOutput<QHorlObj>
{
public:
    QLinkClockOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input,
                     QMemoObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, output, nullptr, nullptr, nullptr,
                           "QLinkClockOutput")
    {
    }
    QLinkClockOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input,
                     QVarObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, nullptr, output, nullptr, nullptr,
                           "QLinkClockOutput")
    {
    }
    QLinkClockOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input,
                     QVarSysObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, nullptr, nullptr, output, nullptr,
                           "QLinkClockOutput")
    {
    }
    QLinkClockOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input,
                     MyCloudNotificationObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, nullptr, nullptr, nullptr, output,
                           "QLinkClockOutput")
    {
    }
    QLinkClockOutput(const QLinkClockOutput &other, QHorlObj *input) : MyTimeLinkOutput(other, input) {}

    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    // hasCopiedOutput() is asked of this link before a copy is made; if it says no, the caller
    // gets null and a warning in the log, so the result has to be tested.
    QBaseLink *duplicateLink(QHorlObj *newInput) const override
    {
        return hasCopiedOutput() ? new QLinkClockOutput(*this, newInput) : unhandledOutput();
    }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }

private:
    static QBaseLink *unhandledOutput();
};

#endif // QLINKCLOCKOUTPUT_H
