/*
 * Draws a movable text box on a chart, with a pointer to a data point. The anchor is kept in chart
 * values and converted to a position whenever it is needed, so the pointer still meets the point
 * after the box is dragged. A caller sets text and anchor, then calls updateGeometry() to place
 * the box.
 */
#include "myanalogfunctioncallout.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtCharts/QChart>

MyAnalogFunctionCallout::MyAnalogFunctionCallout(QtCharts::QChart *chart) : QGraphicsItem(chart), m_chart(chart) {}

void MyAnalogFunctionCallout::setText(const QString &text)
{
    m_text = text;
    const QFontMetrics metrics(m_font);
    m_textRect = metrics.boundingRect(QRect(0, 0, 150, 150), Qt::AlignLeft, m_text);
    // Leaves a margin of 5 around the text: one of 60 by 14 at (0, 0) moves to (5, 5), and the box
    // becomes 70 by 24 at (0, 0).
    m_textRect.translate(5, 5);
    // The scene must be told before m_rect changes, since boundingRect() depends on it.
    prepareGeometryChange();
    m_rect = m_textRect.adjusted(-5, -5, 5, 5);
}

void MyAnalogFunctionCallout::setAnchor(const QPointF &point)
{
    m_anchor = point;
}

void MyAnalogFunctionCallout::updateGeometry()
{
    prepareGeometryChange();
    // Puts the item's origin 10 right of the anchor and 50 above it.
    setPos(m_chart->mapToPosition(m_anchor) + QPoint(10, -50));
}

// Spans the box and the anchor, because the pointer is drawn outside the box and would otherwise
// leave traces when the item moves.
QRectF MyAnalogFunctionCallout::boundingRect() const
{
    const QPointF anchor = mapFromParent(m_chart->mapToPosition(m_anchor));
    QRectF rect;
    rect.setLeft(qMin(m_rect.left(), anchor.x()));
    rect.setRight(qMax(m_rect.right(), anchor.x()));
    rect.setTop(qMin(m_rect.top(), anchor.y()));
    rect.setBottom(qMax(m_rect.bottom(), anchor.y()));
    return rect;
}

// A rounded box, with a pointer from the nearest side or corner to the
// anchor when the anchor lies outside it.
void MyAnalogFunctionCallout::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    QPainterPath path;
    path.addRoundedRect(m_rect, 5, 5);
    const QPointF anchor = mapFromParent(m_chart->mapToPosition(m_anchor));
    if (!m_rect.contains(anchor)) {
        const bool above = anchor.y() <= m_rect.top();
        const bool aboveCenter = anchor.y() > m_rect.top() && anchor.y() <= m_rect.center().y();
        const bool belowCenter = anchor.y() > m_rect.center().y() && anchor.y() <= m_rect.bottom();
        const bool below = anchor.y() > m_rect.bottom();
        const bool onLeft = anchor.x() <= m_rect.left();
        const bool leftOfCenter = anchor.x() > m_rect.left() && anchor.x() <= m_rect.center().x();
        const bool rightOfCenter = anchor.x() > m_rect.center().x() && anchor.x() <= m_rect.right();
        const bool onRight = anchor.x() > m_rect.right();
        // The flags count as 0 or 1, so x and y pick the near edge: 0, or the full width or
        // height. This relies on the box starting near (0, 0), as setText() lays it out.
        const qreal x = (onRight + rightOfCenter) * m_rect.width();
        const qreal y = (below + belowCenter) * m_rect.height();
        const bool cornerCase = (above && onLeft) || (above && onRight) || (below && onLeft) || (below && onRight);
        // At a corner this decides which side carries the pointer's base. For a 70 by 24 box and
        // an anchor at (-10, 50), x is 0 and y is 24; 10 is less than 26, so the base lies on the
        // bottom edge, from (10, 24) to (20, 24).
        const bool vertical = qAbs(anchor.x() - x) > qAbs(anchor.y() - y);
        const qreal x1 = x + leftOfCenter * 10 - rightOfCenter * 20 + cornerCase * !vertical * (onLeft * 10 - onRight * 20);
        const qreal y1 = y + aboveCenter * 10 - belowCenter * 20 + cornerCase * vertical * (above * 10 - below * 20);
        const qreal x2 = x + leftOfCenter * 20 - rightOfCenter * 10 + cornerCase * !vertical * (onLeft * 20 - onRight * 10);
        const qreal y2 = y + aboveCenter * 20 - belowCenter * 10 + cornerCase * vertical * (above * 20 - below * 10);
        path.moveTo(x1, y1);
        path.lineTo(anchor);
        path.lineTo(x2, y2);
        // Merges box and pointer into one outline, so no line is drawn where they overlap.
        path = path.simplified();
    }
    painter->setBrush(QColor(255, 255, 255));
    painter->drawPath(path);
    painter->drawText(m_textRect, m_text);
}

void MyAnalogFunctionCallout::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // An accepted press makes this item the mouse grabber, which the move events need.
    event->setAccepted(true);
}

void MyAnalogFunctionCallout::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Keeps the grabbed spot under the cursor: pressed at (5, 5) and now at (8, 5), the item
        // moves 3 to the right.
        setPos(mapToParent(event->pos() - event->buttonDownPos(Qt::LeftButton)));
        event->setAccepted(true);
    } else {
        event->setAccepted(false);
    }
}
