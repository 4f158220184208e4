/*
 * Draws a percent-to-percent function as a line chart and lets the mouse edit it. An event's pixel
 * goes through scene and chart to whole axis values, which setPoint clamps and writes into the
 * view's own series, kept in ascending x. Press, move and release share the pressed flag, the
 * press pixel and the press index, so a release does nothing without an earlier left press. The
 * mouse handlers emit chartChanged after an edit; setSeries, clearSeries, setPoint and deletePoint
 * do not.
 */
#include "myanalogfunctionview.h"

#include <QDebug>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

#include "myanalogfunctioncallout.h"

using namespace QtCharts;

namespace {

int clampPercent(int value)
{
    return qBound(0, value, 100);
}

// Ten ticks over 0 to 100 would lie 11.1 apart. applyNiceNumbers rounds that to a step of 10,
// which gives eleven ticks from 0 to 100, so it has to come after the range and the tick count.
QValueAxis *percentAxis()
{
    auto *axis = new QValueAxis;
    axis->setTickCount(10);
    axis->setRange(0, 100);
    axis->setLabelFormat(QStringLiteral("%d %"));
    axis->applyNiceNumbers();
    return axis;
}

} // namespace

MyAnalogFunctionView::MyAnalogFunctionView(QWidget *parent)
    : QGraphicsView(new QGraphicsScene, parent),
      m_chart(new QChart),
      m_axisX(percentAxis()),
      m_axisY(percentAxis())
{
    // A QGraphicsView does not own the scene it is given. As a child of the view the scene is
    // deleted with it, and takes the chart and the chart's child items along.
    scene()->setParent(this);
    setDragMode(QGraphicsView::NoDrag);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, move events would come only while a button is held, and the coordinate
    // labels would stand still during a plain hover.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    m_chart->setTitle(QString());
    m_chart->legend()->hide();
    m_chart->setAcceptHoverEvents(true);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    scene()->addItem(m_chart);

    m_coordX = new QGraphicsSimpleTextItem(m_chart);
    m_coordX->setText(QStringLiteral("X: "));
    m_coordY = new QGraphicsSimpleTextItem(m_chart);
    m_coordY->setText(QStringLiteral("Y: "));
    m_coordX->setPos(m_chart->size().width() / 2 - 50, m_chart->size().height());
    m_coordY->setPos(m_chart->size().width() / 2 + 50, m_chart->size().height());

    m_dragLine = new QGraphicsLineItem(m_chart);
    m_dragLine->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_dragLine->hide();
}

QString MyAnalogFunctionView::xText() const { return m_coordX->text(); }
QString MyAnalogFunctionView::yText() const { return m_coordY->text(); }

// The chart deletes its old series here, so a pointer got earlier from getSeries must not be used
// afterwards. The axes are attached last because a series can take an axis only once it is in the
// chart.
void MyAnalogFunctionView::setSeries(const QLineSeries &points)
{
    m_chart->removeAllSeries();
    m_series = new QLineSeries;
    m_series->setPointsVisible(true);
    m_series->append(points.points());
    connect(m_series, &QLineSeries::hovered, this, &MyAnalogFunctionView::tooltip);
    m_chart->addSeries(m_series);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
}

// The emptied series stays in the chart until the next setSeries removes it. The null pointer is
// what makes the mouse handlers ignore input from here on.
void MyAnalogFunctionView::clearSeries()
{
    if (m_series)
        m_series->clear();
    m_series = nullptr;
}

// Needs a series. With points at x 0, 50 and 100, x 30 is inserted before 50 and answers 1, x 50
// replaces the point at index 1, and x 120 is clamped to 100 and replaces the last point.
int MyAnalogFunctionView::setPoint(int x, int y)
{
    x = clampPercent(x);
    y = clampPercent(y);
    const QVector<QPointF> points = m_series->pointsVector();
    for (int i = 0; i < points.size(); ++i) {
        // Tested before the greater-than below, so a stored x of 50.4 counts as 50 and is replaced
        // instead of getting a neighbour.
        if (int(points.at(i).x()) == x) {
            m_series->replace(i, QPointF(x, y));
            return i;
        }
        if (points.at(i).x() > x) {
            m_series->insert(i, QPointF(x, y));
            return i;
        }
    }
    m_series->append(x, y);
    return m_series->count() - 1;
}

// Index 0 is refused, and 0 is also the selection after any press that picked nothing, so such a
// selection deletes nothing.
bool MyAnalogFunctionView::deletePoint(int index)
{
    if (!m_series || index <= 0 || index >= m_series->count())
        return false;
    m_series->remove(index);
    return true;
}

// Whole pixels, halves upward.
QPoint MyAnalogFunctionView::pixelOf(const QMouseEvent *event) const
{
    return QPoint(int(std::floor(event->localPos().x() + 0.5)), int(std::floor(event->localPos().y() + 0.5)));
}

// Chart values at a pixel, cut toward zero to whole numbers.
QPoint MyAnalogFunctionView::valuesAt(const QPoint &pixel) const
{
    const QPointF value = m_chart->mapToValue(m_chart->mapFromScene(mapToScene(pixel)));
    return QPoint(int(value.x()), int(value.y()));
}

void MyAnalogFunctionView::mousePressEvent(QMouseEvent *event)
{
    m_selectedIndex = 0;
    const QPoint pixel = pixelOf(event);
    if (event->button() == Qt::LeftButton) {
        if (!m_series) {
            qDebug() << " no function selected";
            return;
        }
        const QPoint value = valuesAt(pixel);
        m_pressIndex = setPoint(value.x(), value.y());
        m_pressed = true;
        m_pressPosition = pixel;
        emit chartChanged();
    } else if (event->button() == Qt::RightButton && m_series) {
        const int x = valuesAt(pixel).x();
        const QVector<QPointF> points = m_series->pointsVector();
        // Ends on the last point strictly left of the click. With points at 0, 50 and 100, a press
        // at 70 selects 1, while a press at 50 selects 0.
        for (int i = 0; i < points.size() && points.at(i).x() < x; ++i)
            m_selectedIndex = i;
    }
    QGraphicsView::mousePressEvent(event);
}

void MyAnalogFunctionView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_series) {
        qDebug() << "no function selected";
        return;
    }
    const QPoint pixel = pixelOf(event);
    const QPoint value = valuesAt(pixel);
    m_coordX->setText(QStringLiteral("X: %1").arg(value.x()));
    m_coordY->setText(QStringLiteral("Y: %1").arg(value.y()));
    if (m_pressed) {
        // The line is a child of the chart, so both ends are mapped from view pixels into chart
        // coordinates.
        m_dragLine->setLine(QLineF(m_chart->mapFromScene(mapToScene(m_pressPosition)),
                                   m_chart->mapFromScene(mapToScene(pixel))));
        m_dragLine->setEnabled(true);
        m_dragLine->show();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void MyAnalogFunctionView::endDrag()
{
    m_pressed = false;
    m_dragLine->setEnabled(false);
    m_dragLine->hide();
}

// A drag makes the function one straight segment between the press point
// and the release point.
void MyAnalogFunctionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_series || !m_pressed)
        return;
    const QPoint value = valuesAt(pixelOf(event));
    const int newX = clampPercent(value.x());
    // The start is read back from the series, because setPoint may have clamped the pressed value.
    const int oldX = int(m_series->at(m_pressIndex).x());
    // With a start at 40, a release from 38 to 42 counts as a click: the point placed by the press
    // stays and any vertical movement is ignored.
    if (qAbs(oldX - newX) <= 2) {
        qDebug() << "point to close for draging";
        endDrag();
        return;
    }
    const QVector<QPointF> points = m_series->pointsVector();
    // With points at 0, 20, 50 and 100, a drag from 20 (index 1) to 80 stops at j = 3 and removes
    // one point from index 2, the 50. A point exactly at the release x is kept here and replaced
    // by setPoint.
    if (newX > oldX) {
        for (int j = m_pressIndex + 1; j < points.size(); ++j) {
            if (points.at(j).x() >= newX) {
                m_series->removePoints(m_pressIndex + 1, j - m_pressIndex - 1);
                break;
            }
        }
    } else {
        for (int j = m_pressIndex - 1; j >= 0; --j) {
            if (points.at(j).x() <= newX) {
                m_series->removePoints(j + 1, m_pressIndex - j - 1);
                break;
            }
        }
    }
    setPoint(newX, clampPercent(value.y()));
    endDrag();
    emit chartChanged();
}

// Scene, chart and viewport get the same size, so the chart fills the view without scrolling. The
// labels are placed again from the new size, 20 pixels above the lower edge.
void MyAnalogFunctionView::resizeEvent(QResizeEvent *event)
{
    if (scene()) {
        scene()->setSceneRect(QRect(QPoint(0, 0), event->size()));
        m_chart->resize(event->size());
        m_coordX->setPos(m_chart->size().width() / 2 - 50, m_chart->size().height() - 20);
        m_coordY->setPos(m_chart->size().width() / 2 + 50, m_chart->size().height() - 20);
    }
    QGraphicsView::resizeEvent(event);
}

// The callout is made on the first hover and then reused, so callout() answers null until then.
void MyAnalogFunctionView::tooltip(const QPointF &point, bool state)
{
    if (!m_callout)
        m_callout = new MyAnalogFunctionCallout(m_chart);
    if (state) {
        m_callout->setText(QStringLiteral("X: %1 \nY: %2 ").arg(int(point.x())).arg(int(point.y())));
        m_callout->setAnchor(point);
        m_callout->setZValue(11);
        m_callout->updateGeometry();
        m_callout->show();
    } else {
        m_callout->hide();
    }
}
