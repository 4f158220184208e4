#ifndef MYTEMPERATURECHARTVIEW_H
#define MYTEMPERATURECHARTVIEW_H

#include <QLabel>
#include <QtCharts/QChartView>

class MyTemperatureAbstractChartMenu;
class MyTemperatureChart;
class MyTemperatureProfileModel;
class MyTemperatureSeries;

// Time and temperature under the mouse.
class MyTemperatureChartTooltip : public QLabel
{
    Q_OBJECT
public:
    explicit MyTemperatureChartTooltip(QWidget *parent);
    void updateTooltip(const QPointF &mousePosition);
    void setValueText(const QPointF &value);
    bool isInsidePlot(const QPointF &value) const;
};

// Shows one day and is the drawing surface of the profile editor: press,
// drag and release draw a range; Left and Right select the neighbours. It
// owns the snapping steps and the scale of the temperature axis.
class MyTemperatureChartView : public QtCharts::QChartView
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeStep = 5;
    static constexpr int kDefaultTemperatureStep = 1;

    explicit MyTemperatureChartView(QWidget *parent = nullptr);
    ~MyTemperatureChartView() override;

    void setModel(MyTemperatureProfileModel *model);
    MyTemperatureProfileModel *getModel() const { return m_model; }
    MyTemperatureChart *getChart() const;
    MyTemperatureAbstractChartMenu *getMenu() const { return m_menu; }
    MyTemperatureChartTooltip *getTooltip() { return &m_tooltip; }

    void setTimeStep(const int &minutes) { m_timeStep = minutes; }
    int getTimeStep() const { return m_timeStep; }
    void setTemperatureStep(const int &degrees) { m_temperatureStep = degrees; }
    int getTemperatureStep() const { return m_temperatureStep; }

    void setScaleMode(const char &mode);
    char getScaleMode() const { return m_scaleMode; }
    void setDefaultScale();
    void autoScale();
    void setTemperatureRange(const double &min, const double &max, const int &tickCount, const int &minorTickCount);
    void autoScaleWeekChart();

    MyTemperatureSeries *getHighestHeatingSeries() const;
    MyTemperatureSeries *getLowestHeatingSeries() const;
    MyTemperatureSeries *getHighestCoolingSeries() const;
    MyTemperatureSeries *getLowestCoolingSeries() const;

public slots:
    virtual void cb_context_menu_requested(QPoint position);
    void cb_model_series_added(MyTemperatureSeries *pSeries);
    void cb_series_double_clicked(QPointF point);

protected:
    // When the chart goes on the view.
    enum class ChartShown { AtOnce, WhenViewShown };
    MyTemperatureChartView(QWidget *parent, ChartShown shown);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    MyTemperatureChartTooltip m_tooltip;
    MyTemperatureAbstractChartMenu *m_menu = nullptr;

private:
    void putChartOnView(MyTemperatureChart *chart);

    // The chart while it waits for the view to be shown: a chart on a view
    // is laid out at once with every label of its axes, and again at each
    // change of size, also on a view nobody sees.
    MyTemperatureChart *m_waitingChart = nullptr;

    // The extreme series of one kind; higher: strictly higher replaces.
    MyTemperatureSeries *extremeSeries(bool cooling, bool highest) const;

    MyTemperatureProfileModel *m_model = nullptr;
    char m_scaleMode = 1;
    int m_temperatureStep = kDefaultTemperatureStep;
    int m_timeStep = kDefaultTimeStep;
};

#endif // MYTEMPERATURECHARTVIEW_H
