#include "ovclock.h"

namespace {
OvClock::Source &source()
{
    static OvClock::Source s;
    return s;
}
} // namespace

QDateTime OvClock::now()
{
    const Source &s = source();
    return s ? s() : QDateTime::currentDateTime();
}

void OvClock::setSource(Source s)
{
    source() = std::move(s);
}

void OvClock::setFixed(const QDateTime &instant)
{
    setSource([instant]() { return instant; });
}
