#ifndef MYTEMPERATURECHART_H
#define MYTEMPERATURECHART_H

#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

class MyTemperatureChartView;

// Hours of the day along the bottom.
class MyTemperatureAxisX : public QtCharts::QValueAxis
{
    Q_OBJECT
public:
    explicit MyTemperatureAxisX(QObject *parent = nullptr);
};

// Degrees up the left side.
class MyTemperatureAxisY : public QtCharts::QValueAxis
{
    Q_OBJECT
public:
    explicit MyTemperatureAxisY(QObject *parent = nullptr);
};

// The chart of one day: no legend, the two axes, short series animations
// (off for the whole process when animations are disabled, as in tests).
class MyTemperatureChart : public QtCharts::QChart
{
    Q_OBJECT
public:
    explicit MyTemperatureChart(MyTemperatureChartView *view);

    MyTemperatureChartView *getView() const { return m_view; }
    MyTemperatureAxisX *getAxisX() const;
    MyTemperatureAxisY *getAxisY() const;

    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();
    // Series animations on again, unless disabled process-wide.
    void restoreAnimations();

private:
    MyTemperatureChartView *m_view = nullptr;
};

#endif // MYTEMPERATURECHART_H
