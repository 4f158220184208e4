#ifndef MYANALOGFUNCTIONCALLOUT_H
#define MYANALOGFUNCTIONCALLOUT_H

#include <QFont>
#include <QGraphicsItem>
#include <QRectF>

namespace QtCharts {
class QChart;
}

// A small box with a pointer at a point of the chart, showing that point's
// values; the user can drag it aside.
class MyAnalogFunctionCallout : public QGraphicsItem {
public:
    explicit MyAnalogFunctionCallout(QtCharts::QChart *chart);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setAnchor(const QPointF &point);
    QPointF getAnchor() const { return m_anchor; }
    void updateGeometry();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_text;
    QRectF m_textRect;
    QRectF m_rect;
    QPointF m_anchor;
    QFont m_font;
    QtCharts::QChart *m_chart;
};

#endif // MYANALOGFUNCTIONCALLOUT_H
