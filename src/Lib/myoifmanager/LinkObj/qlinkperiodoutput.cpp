/*
 * Logs a warning and returns null for links that cannot be copied.
 */
#include "LinkObj/qlinkperiodoutput.h"

#include <QDebug>

QBaseLink *QLinkPeriodOutput::unhandledOutput()
{
    qWarning() << "Unhandled output";
    return nullptr;
}
