#ifndef MYOVETHMODULESEARCHERUDP_H
#define MYOVETHMODULESEARCHERUDP_H

#include "myovcomdevice.h"

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

// Finds network modules by UDP broadcast: every text goes to every port at
// the broadcast address of every interface, and each "INFO:I AM" answer
// becomes a device. Blocks the calling thread for the listening window.
class MyOvEthModuleSearcherUdp {
public:
    static QList<MyOvComDevice> searchBlocking(QList<quint16> ports, QList<QString> messages);
    // The same restricted to the named interfaces (all when empty), with the
    // window length given: the injectable form the tests and discovery use.
    static QList<MyOvComDevice> searchBlocking(QList<quint16> ports, QList<QString> messages,
                                               const QStringList &interfaceNames, int windowMs);

    // The device an "INFO:I AM" answer from `sender` describes.
    static bool deviceFromReply(MyOvComDevice &device, const QHostAddress &sender, const QString &reply);
};

#endif // MYOVETHMODULESEARCHERUDP_H
