/*
 * Binds the generic time link to a periodic event and one of four kinds of output. Each public
 * constructor for a new or loaded link fills one output slot of MyTimeLinkOutput and passes null
 * for the others, and the copy constructor changes the input alone.
 */
#ifndef QLINKPERIODOUTPUT_H
#define QLINKPERIODOUTPUT_H

#include "LinkObj/mytimelink.h"

// The link from a periodic event to a memo, a variable, a system variable or
// a cloud notification.
class QLinkPeriodOutput : public MyTimeLinkOutput<QPeriodicObj>
{
public:
    // The four output arguments of the base have a fixed order: memo, variable, system variable,
    // notification. The overload is chosen by the static type of the output, so a bare nullptr
    // would be ambiguous.
    QLinkPeriodOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QPeriodicObj *input,
                      QMemoObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, output, nullptr, nullptr, nullptr,
                           "QLinkPeriodOutput")
    {
    }
    QLinkPeriodOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QPeriodicObj *input,
                      QVarObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, nullptr, output, nullptr, nullptr,
                           "QLinkPeriodOutput")
    {
    }
    QLinkPeriodOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QPeriodicObj *input,
                      QVarSysObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, nullptr, nullptr, output, nullptr,
                           "QLinkPeriodOutput")
    {
    }
    QLinkPeriodOutput(MyOifManager *installation, const TLink *record, int ov2Offset, QPeriodicObj *input,
                      MyCloudNotificationObj *output)
        : MyTimeLinkOutput(installation, record, ov2Offset, input, nullptr, nullptr, nullptr, output,
                           "QLinkPeriodOutput")
    {
    }
    QLinkPeriodOutput(const QLinkPeriodOutput &other, QPeriodicObj *input) : MyTimeLinkOutput(other, input) {}

    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    // Copies only when hasCopiedOutput agrees; otherwise unhandledOutput logs and the caller gets
    // null.
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override
    {
        return hasCopiedOutput() ? new QLinkPeriodOutput(*this, newInput) : unhandledOutput();
    }

private:
    // Returns QBaseLink * although the result is null, so that both branches of the conditional in
    // duplicateLink have a common type.
    static QBaseLink *unhandledOutput();
};

#endif // QLINKPERIODOUTPUT_H
