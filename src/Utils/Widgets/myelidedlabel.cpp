/*
 * Paints a label's text shortened to the current width while leaving the stored text whole.
 * Painting refreshes a cached short form when the text differs from the copy it was made from; a
 * resize or a new mode empties that copy to force the refresh.
 */
#include "myelidedlabel.h"

#include <QPainter>
#include <QStyle>

MyElidedLabel::MyElidedLabel(QWidget *parent)
    : QLabel(parent)
{
}

void MyElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    m_fullText.clear();
    update();
}

void MyElidedLabel::updateElidedText()
{
    if (text() == m_fullText)
        return;
    m_fullText = text();
    m_elidedText = fontMetrics().elidedText(m_fullText, m_elideMode, width(), Qt::TextShowMnemonic);
    // The floor is the first character plus three dots and one pixel, so a layout can shrink the
    // label without hiding it.
    if (!m_fullText.isEmpty())
        setMinimumWidth(fontMetrics().horizontalAdvance(m_fullText.left(1) + QStringLiteral("...")) + 1);
}

void MyElidedLabel::paintEvent(QPaintEvent *event)
{
    if (m_elideMode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    updateElidedText();
    // Drawn here rather than by swapping the label text: a text change
    // inside a paint would schedule the next paint, forever.
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextShowMnemonic, palette(),
                          isEnabled(), m_elidedText, foregroundRole());
}

void MyElidedLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_fullText.clear();
}
