#ifndef MYTEMPERATURESERIES_H
#define MYTEMPERATURESERIES_H

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTime>
#include <QtCharts/QAreaSeries>

#include "mytemperaturesensorframe.h"

class MyTemperatureChart;

// One time slot of a day drawn as a filled area: four points (start, bottom),
// (start, temperature), (end, temperature), (end, bottom) on the upper line.
class MyTemperatureSeries : public QtCharts::QAreaSeries
{
    Q_OBJECT
public:
    explicit MyTemperatureSeries(QtCharts::QChart *chart);
    // The other's span and temperature, snapped to the current steps unless
    // `snap` is false (a piece of a range keeps what was typed), in the next
    // palette colour.
    explicit MyTemperatureSeries(const MyTemperatureSeries *other, bool snap = true);

    // x, y and the width and height of the slot; y + height is the bottom.
    // With fromPosition the corners are view pixels; with snap they land on
    // the chart's steps, else only inside the day's bounds.
    virtual void setRect(const QRectF &rect, const bool &fromPosition, const bool &snap);

    const QPointF &getPoint(const quint8 &index) const;
    QPointF getBottomLeft() const { return getPoint(0); }
    QPointF getTopLeft() const { return getPoint(1); }
    QPointF getTopRight() const { return getPoint(2); }
    QPointF getBottomRight() const { return getPoint(3); }
    void setBottomLeft(const double &x, const double &y) { setPoint(0, x, y); }
    void setTopLeft(const double &x, const double &y) { setPoint(1, x, y); }
    void setTopRight(const double &x, const double &y) { setPoint(2, x, y); }
    void setBottomRight(const double &x, const double &y) { setPoint(3, x, y); }

    double getStartTime() const { return getPoint(0).x(); }
    double getEndTime() const { return getPoint(3).x(); }
    double getTemperature() const { return getPoint(1).y(); }
    double getBottom() const { return getPoint(0).y(); }
    QTime getStartQTime() const;

    bool containsTime(const float &time) const;
    bool containsTemperature(const float &temperature) const;
    bool contains(const QPointF &value) const;
    bool isValid() const;

    void setSelectedColor();
    void restoreColor();
    void attachAxes();
    MyTemperatureChart *getChart() const;

    QPointF snapPoint(const QPointF &point) const;
    double snapTime(double hours) const;
    double snapTemperature(double temperature) const;
    static QPointF clampPoint(const QPointF &point);

    static const QColor &selectedColor();

protected:
    void setPoint(int index, double x, double y);
    QPointF toValue(const QPointF &position) const;
    static QColor nextPaletteColor();

    QtCharts::QChart *m_chart = nullptr;
    QColor m_ownColor;
};

// A heating or cooling slot of a sensor's day. A cooling slot's area runs
// from its set point up to 100, so its set point is its bottom.
template <MyTemperatureSensorFrame::FrameType Kind>
class MyTemperatureColorSeries : public MyTemperatureSeries
{
public:
    explicit MyTemperatureColorSeries(QtCharts::QChart *chart) : MyTemperatureSeries(chart) {}
    void setRect(const QRectF &rect, const bool &fromPosition, const bool &snap) override
    {
        MyTemperatureSeries::setRect(rect, fromPosition, snap);
    }
    static constexpr MyTemperatureSensorFrame::FrameType kind = Kind;
    double getSetPoint() const { return Kind == MyTemperatureSensorFrame::CoolingFrame ? getBottom() : getTemperature(); }
};

template <>
void MyTemperatureColorSeries<MyTemperatureSensorFrame::CoolingFrame>::setRect(const QRectF &rect,
                                                                              const bool &fromPosition,
                                                                              const bool &snap);

using MyTemperatureHeatingSeries = MyTemperatureColorSeries<MyTemperatureSensorFrame::HeatingFrame>;
using MyTemperatureCoolingSeries = MyTemperatureColorSeries<MyTemperatureSensorFrame::CoolingFrame>;

// The slot being drawn with the mouse: half transparent, spanning between
// the time where the press was and the pointer.
class MyTemperaturePreviewSeries : public MyTemperatureSeries
{
    Q_OBJECT
public:
    explicit MyTemperaturePreviewSeries(QtCharts::QChart *chart);
    void setRect(const QRectF &rect, const bool &fromPosition, const bool &snap) override;
    void updateToPosition(const int &x, const int &y);

private:
    double m_anchor = 0.0;
};

#endif // MYTEMPERATURESERIES_H
