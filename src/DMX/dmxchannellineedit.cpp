/*
 * On the polish event any selected text is deselected before QLineEdit handles the event.
 */
#include "dmxchannellineedit.h"

#include <QEvent>

DmxChannelLineEdit::DmxChannelLineEdit(QWidget *parent) : QLineEdit(parent) {}

bool DmxChannelLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        deselect();
    return QLineEdit::event(event);
}
