/*
 * Turns mouse, key and menu input on a day chart into calls on the profile model, and fits the
 * temperature axis to the profile. Press, move and release pass pixel positions to the model,
 * which handles the preview; series the model announces are connected so that a double click
 * selects them. The chart may wait off the view until the first show, so code here reaches it
 * through getChart(), which finds it in both states. Without a model the input handlers change no
 * profile.
 */
#include "mytemperaturechartview.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtMath>

#include "mytemperaturechart.h"
#include "mytemperaturechartmenu.h"
#include "mytemperatureconversions.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

using namespace QtCharts;

MyTemperatureChartTooltip::MyTemperatureChartTooltip(QWidget *parent) : QLabel(parent)
{
    setMinimumWidth(150);
    setMinimumHeight(50);
    hide();
}

// The label sits 17 pixels below the pointer. It needs a MyTemperatureChartView as parent, since
// the chart that turns pixels into hours and degrees comes from there.
void MyTemperatureChartTooltip::updateTooltip(const QPointF &mousePosition)
{
    move(qRound(mousePosition.x()), qRound(mousePosition.y()) + 17);
    auto *view = qobject_cast<MyTemperatureChartView *>(parentWidget());
    if (!view || !view->getChart())
        return;
    const QPointF value = view->getChart()->mapToValue(mousePosition);
    setValueText(value);
    setVisible(isInsidePlot(value));
}

void MyTemperatureChartTooltip::setValueText(const QPointF &value)
{
    setText(hoursToText(value.x()) + QLatin1Char('\n') + temperatureToText(value.y()));
}

bool MyTemperatureChartTooltip::isInsidePlot(const QPointF &value) const
{
    auto *view = qobject_cast<MyTemperatureChartView *>(parentWidget());
    const MyTemperatureAxisY *axis = view && view->getChart() ? view->getChart()->getAxisY() : nullptr;
    if (!axis)
        return false;
    // Half an hour and one degree of margin keep the label up at the edges of the plot: with an
    // axis of 0 to 30, a value of 30.8 degrees still counts as inside.
    return value.x() >= -0.5 && value.x() <= 24.5 && value.y() >= axis->min() - 1 && value.y() <= axis->max() + 1;
}

MyTemperatureChartView::MyTemperatureChartView(QWidget *parent)
    : MyTemperatureChartView(parent, ChartShown::AtOnce)
{
}

// The tooltip is both a member and a child widget: as a member it is destroyed before the base
// class deletes the remaining children, so it is not deleted twice.
MyTemperatureChartView::MyTemperatureChartView(QWidget *parent, ChartShown shown)
    : QChartView(parent), m_tooltip(this), m_menu(new MyTemperatureChartMenu(this))
{
    auto *own = new MyTemperatureChart(this);
    if (shown == ChartShown::AtOnce) {
        putChartOnView(own);
    } else {
        m_waitingChart = own;
        // The view takes the size limits and the scene of its chart as a
        // chart view does when given one, so the window around it is
        // arranged as it is once the chart is on the view.
        const QSizeF least = own->minimumSize();
        const QSizeF most = own->maximumSize();
        setMinimumSize(least.toSize().expandedTo(minimumSize()));
        setMaximumSize(maximumSize().boundedTo(most.toSize()));
        setSceneRect(QRectF(QPointF(0, 0), QSizeF(size()).expandedTo(least).boundedTo(most)));
    }
    // The slot is virtual, so an override in a derived view is the one called. The signal is
    // emitted only under the CustomContextMenu policy set below.
    connect(this, &QWidget::customContextMenuRequested, this, &MyTemperatureChartView::cb_context_menu_requested);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    // The tooltip needs move events with no button held too.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

MyTemperatureChartView::~MyTemperatureChartView()
{
    // The menu has no parent widget to delete it, and a chart still waiting was never handed to
    // the view.
    delete m_menu;
    delete m_waitingChart;
}

void MyTemperatureChartView::putChartOnView(MyTemperatureChart *chart)
{
    // setChart() hands the view's own default chart back to us instead of
    // deleting it.
    QChart *defaultChart = this->chart();
    setChart(chart);
    delete defaultChart;
}

void MyTemperatureChartView::showEvent(QShowEvent *event)
{
    // The pointer is cleared first, so that the chart is put on the view once and the destructor
    // leaves it to the view, which owns it from setChart() on.
    if (MyTemperatureChart *waiting = m_waitingChart) {
        m_waitingChart = nullptr;
        putChartOnView(waiting);
    }
    QChartView::showEvent(event);
}

MyTemperatureChart *MyTemperatureChartView::getChart() const
{
    return m_waitingChart ? m_waitingChart : qobject_cast<MyTemperatureChart *>(chart());
}

void MyTemperatureChartView::setModel(MyTemperatureProfileModel *model)
{
    m_model = model;
    if (m_model)
        connect(m_model, &MyTemperatureProfileModel::seriesAdded, this, &MyTemperatureChartView::cb_model_series_added);
}

// No button is filtered out, so a right press starts a preview too; cb_context_menu_requested()
// removes it.
void MyTemperatureChartView::mousePressEvent(QMouseEvent *event)
{
    if (m_model)
        m_model->startPreviewSeries(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

void MyTemperatureChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    m_tooltip.updateTooltip(event->localPos());
    if (m_model)
        m_model->movePreviewSeries(qRound(event->localPos().x()), qRound(event->localPos().y()));
    event->accept();
}

void MyTemperatureChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_model)
        m_model->endPreviewSeries(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

// Left and Right select the neighbouring range; any other key is left to
// the window, so Escape closes it while the chart has the focus.
void MyTemperatureChartView::keyPressEvent(QKeyEvent *event)
{
    if (m_model && event->key() == Qt::Key_Left)
        m_model->selectPreviousSeries();
    else if (m_model && event->key() == Qt::Key_Right)
        m_model->selectNextSeries();
    else
        event->ignore();
}

void MyTemperatureChartView::leaveEvent(QEvent *event)
{
    m_tooltip.hide();
    QWidget::leaveEvent(event);
}

void MyTemperatureChartView::cb_model_series_added(MyTemperatureSeries *pSeries)
{
    // The unique connection keeps a series that is announced twice from selecting twice on one
    // double click.
    if (pSeries)
        connect(pSeries, &QAreaSeries::doubleClicked, this, &MyTemperatureChartView::cb_series_double_clicked,
                Qt::UniqueConnection);
}

// The series is found through sender(), so this must be reached by a signal of the series itself.
void MyTemperatureChartView::cb_series_double_clicked(QPointF point)
{
    Q_UNUSED(point)
    auto *series = qobject_cast<MyTemperatureSeries *>(sender());
    if (series && m_model)
        m_model->selectSeries(m_model->getSeriesList().indexOf(series));
}

void MyTemperatureChartView::cb_context_menu_requested(QPoint position)
{
    if (!m_model)
        return;
    // The preview goes before the lookup, so that a range begun by the press that opened the menu
    // is not taken for one of the profile.
    m_model->removePreviewSeries();
    const QPointF value = getChart()->mapToValue(position);
    auto *menu = qobject_cast<MyTemperatureChartMenu *>(m_menu);
    if (!menu)
        return;
    if (m_model->containsSeriesAt(value))
        menu->showAllActions();
    else
        menu->showAddActionOnly();
    // popup() returns at once and the actions run later, so the value they read must be stored
    // before it.
    menu->setClickedValue(value);
    menu->popup(QCursor::pos());
    m_tooltip.hide();
}

// The tick count includes both ends: 0 to 30 with 7 ticks puts one every 5 degrees, and 4 minor
// ticks between them mark the single degrees.
void MyTemperatureChartView::setTemperatureRange(const double &min, const double &max, const int &tickCount,
                                                 const int &minorTickCount)
{
    MyTemperatureAxisY *axis = getChart() ? getChart()->getAxisY() : nullptr;
    if (!axis)
        return;
    axis->setRange(min, max);
    axis->setTickCount(tickCount);
    axis->setMinorTickCount(minorTickCount);
}

void MyTemperatureChartView::setDefaultScale()
{
    setTemperatureRange(0, 30, 7, 4);
}

// The mode is a small number, not a digit character: 2, 3 and 4 are fixed scales, and any other
// value, the initial 1 included, fits the axis to the model as it is at this call.
void MyTemperatureChartView::setScaleMode(const char &mode)
{
    m_scaleMode = mode;
    switch (mode) {
    case 2:
        setTemperatureRange(0, 30, 7, 4);
        break;
    case 3:
        setTemperatureRange(-20, 80, 6, 5);
        break;
    case 4:
        setTemperatureRange(0, 100, 6, 5);
        break;
    default:
        autoScale();
        break;
    }
}

void MyTemperatureChartView::autoScale()
{
    if (!m_model)
        return;
    const int lowest = int(m_model->getMinimumTemperature());
    const int sign = lowest < 0 ? -1 : 1;
    // The lower end goes ten degrees below the lowest temperature cut to its ten, but not above 0:
    // 15 gives 0, 5 gives -10, -15 gives -20, and 25 gives 10, which is lowered to 0.
    int min = sign * 10 * (qAbs(lowest) / 10) - 10;
    if (min > 0)
        min = 0;
    const int highest = int(m_model->getMaximumTemperature());
    // A highest temperature of 21 gives 40; 95 gives 110, held to 100. The upper end is at least
    // 20.
    const int max = qBound(20, 10 * (highest / 10) + 20, 100);
    // This count puts a tick every ten degrees: -10 to 40 takes 50 / 10 + 1 = 6.
    setTemperatureRange(min, max, (qAbs(min) + max) / 10 + 1, 4);
}

// Null without a model or series, when the profile id of the kind is -1, or when no series is of
// that kind. Heating series are compared by getTemperature() and cooling ones by getBottom(); on a
// tie the earlier series stays.
MyTemperatureSeries *MyTemperatureChartView::extremeSeries(bool cooling, bool highest) const
{
    if (!m_model || m_model->isEmpty())
        return nullptr;
    if ((cooling ? m_model->getCoolingProfileId() : m_model->getHeatingProfileId()) == -1)
        return nullptr;
    const auto ofKind = [cooling](MyTemperatureSeries *series) {
        return cooling ? dynamic_cast<MyTemperatureCoolingSeries *>(series) != nullptr
                       : dynamic_cast<MyTemperatureHeatingSeries *>(series) != nullptr;
    };
    const auto setPoint = [cooling](MyTemperatureSeries *series) {
        return cooling ? series->getBottom() : series->getTemperature();
    };
    MyTemperatureSeries *found = nullptr;
    for (MyTemperatureSeries *series : m_model->getSeriesList()) {
        if (!ofKind(series))
            continue;
        if (!found || (highest ? setPoint(series) > setPoint(found) : setPoint(series) < setPoint(found)))
            found = series;
    }
    return found;
}

MyTemperatureSeries *MyTemperatureChartView::getHighestHeatingSeries() const
{
    return extremeSeries(false, true);
}

MyTemperatureSeries *MyTemperatureChartView::getLowestHeatingSeries() const
{
    return extremeSeries(false, false);
}

MyTemperatureSeries *MyTemperatureChartView::getHighestCoolingSeries() const
{
    return extremeSeries(true, true);
}

MyTemperatureSeries *MyTemperatureChartView::getLowestCoolingSeries() const
{
    return extremeSeries(true, false);
}

void MyTemperatureChartView::autoScaleWeekChart()
{
    MyTemperatureSeries *highestHeating = getHighestHeatingSeries();
    MyTemperatureSeries *lowestHeating = getLowestHeatingSeries();
    MyTemperatureSeries *lowestCooling = getLowestCoolingSeries();
    MyTemperatureSeries *highestCooling = getHighestCoolingSeries();
    // lowestHeating needs no test of its own: it is null exactly when highestHeating is.
    if (!highestHeating && !lowestCooling && !highestCooling) {
        setTemperatureRange(0, 30, 7, 4);
        return;
    }
    // An absent kind counts as the lowest temperature, -20, so that qMax() lets the other kind
    // decide.
    const double none = TemperatureChart::kMinTemperature;
    const double hH = highestHeating ? highestHeating->getTemperature() : none;
    const double lH = lowestHeating ? lowestHeating->getTemperature() : none;
    const double lC = lowestCooling ? lowestCooling->getBottom() : none;
    const double hC = highestCooling ? highestCooling->getBottom() : none;
    const double high = qMax(lC, qMin(hH, 100.0));
    const double low = qMax(hC, qMin(lH, 100.0));
    const double m = qMin(high, low);
    const double M = qMax(high, low);
    // Heating alone between 19 and 21 gives m = 19 and M = 21, so the axis shows 0 to 30; with a
    // highest of 35, M passes 30 and it shows 0 to 100.
    if (M > 30 && m > 0)
        setTemperatureRange(0, 100, 6, 5);
    else if (m < 0)
        setTemperatureRange(-20, 80, 6, 5);
    else
        setTemperatureRange(0, 30, 7, 4);
}
