/*
 * Builds the chart of one day with fixed starting axes, 0 to 24 hours and 0 to 30 degrees, and
 * sets its series animations. One process-wide flag decides the animations: the constructor and
 * restoreAnimations() read it, so a chart already built keeps its options until
 * restoreAnimations() runs on it.
 */
#include "mytemperaturechart.h"

using namespace QtCharts;

namespace {
bool &animations()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

MyTemperatureAxisX::MyTemperatureAxisX(QObject *parent) : QValueAxis(parent)
{
    setTitleText(tr("Hours"));
    setRange(0, 24);
    // The 25 ticks count both ends, so each of the 24 hours gets its own, and the minor tick marks
    // the half hour.
    setTickCount(25);
    setMinorTickCount(1);
    setLabelFormat(QStringLiteral("%ih"));
}

MyTemperatureAxisY::MyTemperatureAxisY(QObject *parent) : QValueAxis(parent)
{
    setTitleText(tr("Temperatures"));
    setRange(0, 30);
    setTickCount(7);
    setMinorTickCount(4);
    setLabelFormat(QStringLiteral("%i&deg;C"));
}

MyTemperatureChart::MyTemperatureChart(MyTemperatureChartView *view) : QChart(nullptr, Qt::WindowFlags()), m_view(view)
{
    legend()->hide();
    addAxis(new MyTemperatureAxisX(this), Qt::AlignBottom);
    addAxis(new MyTemperatureAxisY(this), Qt::AlignLeft);
    setAnimationDuration(100);
    restoreAnimations();
}

// Null when there is no horizontal axis or the last one is of another type, so callers must check.
MyTemperatureAxisX *MyTemperatureChart::getAxisX() const
{
    const QList<QAbstractAxis *> found = axes(Qt::Horizontal);
    return found.isEmpty() ? nullptr : qobject_cast<MyTemperatureAxisX *>(found.last());
}

MyTemperatureAxisY *MyTemperatureChart::getAxisY() const
{
    const QList<QAbstractAxis *> found = axes(Qt::Vertical);
    return found.isEmpty() ? nullptr : qobject_cast<MyTemperatureAxisY *>(found.last());
}

void MyTemperatureChart::setAnimationsEnabled(bool enabled)
{
    animations() = enabled;
}

bool MyTemperatureChart::animationsEnabled()
{
    return animations();
}

void MyTemperatureChart::restoreAnimations()
{
    setAnimationOptions(animations() ? QChart::SeriesAnimations : QChart::NoAnimation);
}
