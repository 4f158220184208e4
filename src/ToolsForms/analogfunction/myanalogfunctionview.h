#ifndef MYANALOGFUNCTIONVIEW_H
#define MYANALOGFUNCTIONVIEW_H

#include <QGraphicsView>
#include <QPoint>

class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class MyAnalogFunctionCallout;

namespace QtCharts {
class QChart;
class QLineSeries;
class QValueAxis;
}

// The chart an analog function is drawn on: input percent across, output
// percent up, the points joined by straight lines. A left click places a
// point, a left drag makes one straight segment from the press to the
// release (dropping the points between), a right press picks the section
// the editor's "Delete section" removes.
class MyAnalogFunctionView : public QGraphicsView {
    Q_OBJECT
public:
    explicit MyAnalogFunctionView(QWidget *parent = nullptr);

    // Shows a copy of `points` (whole values 0 to 100, ascending x).
    void setSeries(const QtCharts::QLineSeries &points);
    QtCharts::QLineSeries *getSeries() const { return m_series; }
    void clearSeries();
    // Places a point, replacing the one at the same x; answers its index.
    int setPoint(int x, int y);
    // The first point can never be removed.
    bool deletePoint(int index);
    int getSelectedIndex() const { return m_selectedIndex; }

    QtCharts::QChart *chart() const { return m_chart; }
    QString xText() const;
    QString yText() const;
    MyAnalogFunctionCallout *callout() const { return m_callout; }

signals:
    void chartChanged();

public slots:
    void tooltip(const QPointF &point, bool state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint pixelOf(const QMouseEvent *event) const;
    QPoint valuesAt(const QPoint &pixel) const;
    void endDrag();

    QtCharts::QChart *m_chart;
    QtCharts::QValueAxis *m_axisX;
    QtCharts::QValueAxis *m_axisY;
    QtCharts::QLineSeries *m_series = nullptr;
    MyAnalogFunctionCallout *m_callout = nullptr;
    QGraphicsSimpleTextItem *m_coordX;
    QGraphicsSimpleTextItem *m_coordY;
    QGraphicsLineItem *m_dragLine;
    bool m_pressed = false;
    QPoint m_pressPosition;
    int m_pressIndex = 0;
    int m_selectedIndex = 0;
};

#endif // MYANALOGFUNCTIONVIEW_H
