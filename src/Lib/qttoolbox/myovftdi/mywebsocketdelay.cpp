/*
 * Sets the low-delay option on the connected TCP sockets at any depth below the owner, skipping
 * unconnected ones.
 */
#include "mywebsocketdelay.h"

#include <QAbstractSocket>

void MyWebSocketDelay::sendAtOnce(QObject *owner)
{
    if (!owner)
        return;
    for (QAbstractSocket *tcp : owner->findChildren<QAbstractSocket *>())
        if (tcp->state() == QAbstractSocket::ConnectedState)
            tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}
