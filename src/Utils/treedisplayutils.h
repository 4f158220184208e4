#ifndef TREEDISPLAYUTILS_H
#define TREEDISPLAYUTILS_H

#include <QHash>
#include <QString>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qmemoobj.h"

class QBaseModule;

// What the trees and lists may offer and how they show it; no state.
class TreeDisplayUtils
{
public:
    // Whether one of `modules` can take part in a group of `type`.
    static bool canCreateMemo(QMemoObj::EnumMemoType type, const QHash<quint32, QBaseModule *> &modules);
    // The icon resource of an IO type; empty for a type without one.
    static QString getIoTypeIcon(const QBaseIoDefs::TypeIo &type);
};

#endif // TREEDISPLAYUTILS_H
