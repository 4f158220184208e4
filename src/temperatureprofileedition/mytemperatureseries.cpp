#include "mytemperatureseries.h"

#include <QBrush>
#include <QStringList>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "mytemperaturechart.h"
#include "mytemperaturechartview.h"
#include "mytemperatureconversions.h"

using namespace QtCharts;

namespace {

const QList<QColor> &palette()
{
    static const QList<QColor> colours{QColor("#FEA47F"), QColor("#25CCF7"), QColor("#EAB543"), QColor("#55E6C1"),
                                       QColor("#F97F51")};
    return colours;
}

// Shared by every slot of the process, so neighbours differ in colour.
quint64 &paletteCounter()
{
    static quint64 counter = 0;
    return counter;
}

} // namespace

QColor MyTemperatureSeries::nextPaletteColor()
{
    quint64 &counter = paletteCounter();
    const QColor colour = palette().at(int((counter + 1) % quint64(palette().size())));
    ++counter;
    return colour;
}

const QColor &MyTemperatureSeries::selectedColor()
{
    static const QColor colour("#809FFF");
    return colour;
}

MyTemperatureSeries::MyTemperatureSeries(QChart *chart)
    : QAreaSeries(new QLineSeries, new QLineSeries), m_chart(chart), m_ownColor(nextPaletteColor())
{
    // The base makes the area a child of its upper line; the area owns both
    // lines instead, so that it can live on its own or on a chart.
    setParent(nullptr);
    upperSeries()->setParent(this);
    lowerSeries()->setParent(this);
    setColor(m_ownColor);
}

MyTemperatureSeries::MyTemperatureSeries(const MyTemperatureSeries *other, bool snap)
    : MyTemperatureSeries(other->m_chart)
{
    const QPointF top = other->getPoint(1);
    const QPointF bottom = other->getPoint(3);
    MyTemperatureSeries::setRect(QRectF(top.x(), top.y(), bottom.x() - top.x(), bottom.y() - top.y()), false, snap);
}

QPointF MyTemperatureSeries::toValue(const QPointF &position) const
{
    return m_chart ? m_chart->mapToValue(position) : position;
}

void MyTemperatureSeries::setRect(const QRectF &rect, const bool &fromPosition, const bool &snap)
{
    QList<QPointF> corners{QPointF(rect.x(), rect.y() + rect.height()), QPointF(rect.x(), rect.y()),
                           QPointF(rect.x() + rect.width(), rect.y()),
                           QPointF(rect.x() + rect.width(), rect.y() + rect.height())};
    for (QPointF &corner : corners) {
        if (fromPosition)
            corner = toValue(corner);
        corner = snap ? snapPoint(corner) : clampPoint(corner);
    }
    QLineSeries *upper = upperSeries();
    upper->append(corners.at(0).x(), TemperatureChart::kMinTemperature);
    upper->append(corners.at(1));
    upper->append(corners.at(2));
    upper->append(corners.at(3).x(), TemperatureChart::kMinTemperature);
}

template <>
void MyTemperatureColorSeries<MyTemperatureSensorFrame::CoolingFrame>::setRect(const QRectF &rect, const bool &,
                                                                              const bool &)
{
    const QPointF a = clampPoint(QPointF(rect.x(), rect.y() + rect.height()));
    const QPointF b = clampPoint(QPointF(rect.x(), rect.y()));
    const QPointF c = clampPoint(QPointF(rect.x() + rect.width(), rect.y()));
    const QPointF d = clampPoint(QPointF(rect.x() + rect.width(), rect.y() + rect.height()));
    QLineSeries *lower = lowerSeries();
    lower->append(a.x(), TemperatureChart::kMinTemperature);
    lower->append(a);
    lower->append(d);
    lower->append(d.x(), TemperatureChart::kMinTemperature);
    upperSeries()->append(QList<QPointF>{a, b, c, d});
}

const QPointF &MyTemperatureSeries::getPoint(const quint8 &index) const
{
    static const QPointF none;
    const QVector<QPointF> &points = upperSeries()->pointsVector();
    return index < points.size() ? points.at(index) : none;
}

void MyTemperatureSeries::setPoint(int index, double x, double y)
{
    if (index < upperSeries()->count())
        upperSeries()->replace(index, x, y);
}

QTime MyTemperatureSeries::getStartQTime() const
{
    const QStringList parts = hoursToText(getStartTime()).split(QLatin1Char(':'));
    return QTime(parts.value(0).toInt(), parts.value(1).toInt());
}

bool MyTemperatureSeries::containsTime(const float &time) const
{
    return getStartTime() <= time && time <= getEndTime();
}

bool MyTemperatureSeries::containsTemperature(const float &temperature) const
{
    return getBottom() <= temperature && temperature <= getPoint(1).y();
}

bool MyTemperatureSeries::contains(const QPointF &value) const
{
    return containsTime(float(value.x())) && containsTemperature(float(value.y()));
}

bool MyTemperatureSeries::isValid() const
{
    return upperSeries()->count() == 4 && getPoint(2).x() > getPoint(1).x();
}

void MyTemperatureSeries::setSelectedColor()
{
    setColor(selectedColor());
}

void MyTemperatureSeries::restoreColor()
{
    setColor(m_ownColor);
}

void MyTemperatureSeries::attachAxes()
{
    QChart *shown = chart();
    if (!shown)
        return;
    const QList<QAbstractAxis *> horizontal = shown->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> vertical = shown->axes(Qt::Vertical);
    if (!horizontal.isEmpty())
        attachAxis(horizontal.last());
    if (!vertical.isEmpty())
        attachAxis(vertical.last());
}

MyTemperatureChart *MyTemperatureSeries::getChart() const
{
    return qobject_cast<MyTemperatureChart *>(m_chart);
}

double MyTemperatureSeries::snapTime(double hours) const
{
    const MyTemperatureChart *shown = getChart();
    const MyTemperatureChartView *view = shown ? shown->getView() : nullptr;
    return ::snapTime(hours, view ? view->getTimeStep() : MyTemperatureChartView::kDefaultTimeStep);
}

double MyTemperatureSeries::snapTemperature(double temperature) const
{
    const MyTemperatureChart *shown = getChart();
    const MyTemperatureChartView *view = shown ? shown->getView() : nullptr;
    return ::snapTemperature(temperature,
                             view ? view->getTemperatureStep() : MyTemperatureChartView::kDefaultTemperatureStep);
}

QPointF MyTemperatureSeries::snapPoint(const QPointF &point) const
{
    return QPointF(snapTime(point.x()), snapTemperature(point.y()));
}

QPointF MyTemperatureSeries::clampPoint(const QPointF &point)
{
    return ::clampPoint(point);
}

MyTemperaturePreviewSeries::MyTemperaturePreviewSeries(QChart *chart) : MyTemperatureSeries(chart)
{
    setOpacity(0.5);
}

void MyTemperaturePreviewSeries::setRect(const QRectF &rect, const bool &fromPosition, const bool &snap)
{
    MyTemperatureSeries::setRect(rect, fromPosition, snap);
    m_anchor = getPoint(1).x();
}

void MyTemperaturePreviewSeries::updateToPosition(const int &x, const int &y)
{
    if (upperSeries()->count() != 4)
        return;
    const QPointF value = snapPoint(toValue(QPointF(x, y)));
    const double bottom = getBottom();
    const double from = qMin(value.x(), m_anchor);
    const double to = qMax(value.x(), m_anchor);
    setPoint(0, from, bottom);
    setPoint(1, from, value.y());
    setPoint(2, to, value.y());
    setPoint(3, to, bottom);
}
