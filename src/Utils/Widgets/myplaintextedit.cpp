/*
 * Remembers the font size at construction, so a font set later does not move the size that Ctrl+0
 * returns to.
 */
#include "myplaintextedit.h"

#include <QKeyEvent>
#include <QWheelEvent>

MyPlainTextEdit::MyPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent), m_defaultPointSize(float(font().pointSizeF()))
{
}

void MyPlainTextEdit::resetZoom()
{
    QFont f = font();
    f.setPointSizeF(double(m_defaultPointSize));
    setFont(f);
}

void MyPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Only the Ctrl bit is tested, so the 0 of the keypad, which brings its own modifier, works
    // too.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_0) {
        resetZoom();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MyPlainTextEdit::wheelEvent(QWheelEvent *event)
{
    // QPlainTextEdit zooms on Ctrl + wheel only while read-only.
    const bool wasReadOnly = isReadOnly();
    if (!wasReadOnly && (event->modifiers() & Qt::ControlModifier))
        setReadOnly(true);
    QPlainTextEdit::wheelEvent(event);
    // Put back right after the event, so the box stays editable.
    setReadOnly(wasReadOnly);
}
