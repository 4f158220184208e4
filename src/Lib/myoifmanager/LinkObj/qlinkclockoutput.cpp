/*
 * Logs a warning and returns null when no output can be copied.
 */
#include "LinkObj/qlinkclockoutput.h"

#include <QDebug>

QBaseLink *QLinkClockOutput::unhandledOutput()
{
    qWarning() << "Unhandled output";
    return nullptr;
}
