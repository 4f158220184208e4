/*
 * On the polish event the inner line edit is deselected before QSpinBox handles the event.
 */
#include "dmxchannelspinbox.h"

#include <QEvent>
#include <QLineEdit>

DmxChannelSpinBox::DmxChannelSpinBox(QWidget *parent) : QSpinBox(parent) {}

bool DmxChannelSpinBox::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        lineEdit()->deselect();
    return QSpinBox::event(event);
}
