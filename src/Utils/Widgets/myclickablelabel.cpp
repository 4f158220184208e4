#include "myclickablelabel.h"

#include <QMouseEvent>

MyClickableLabel::MyClickableLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void MyClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Any button counts; the press never reaches QLabel (no text selection).
    if (event->button() != Qt::NoButton && isEnabled() && m_clickable)
        emit clicked();
}
