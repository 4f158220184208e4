#ifndef MYMODULEORDER_H
#define MYMODULEORDER_H

#include <QHash>
#include <QList>

class QBaseModule;

// The installation's modules, held by serial, as lists in a fixed order:
// by the rank of their type (DALI interfaces, masters and network modules
// first, door stations and virtual-object types last; types without a rank
// after all others), then by ascending serial.
QList<QBaseModule *> sortModulesByType(const QHash<quint32, QBaseModule *> &modules);
// By ascending serial alone.
QList<QBaseModule *> sortModulesBySerial(const QHash<quint32, QBaseModule *> &modules);

#endif // MYMODULEORDER_H
