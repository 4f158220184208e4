#ifndef MYSCREENSTATUS_H
#define MYSCREENSTATUS_H

#include <QVariant>

#include "status/mystatusdata.h"

class QBaseIo;
class QInputIo;
class QVideoIo;

// Status handling the touch screens share: each apply answers whether the
// IO's state changed; a value of the wrong type or an IO of an unexpected
// class is logged, changes nothing and leaves the other entries to go on.
class MyScreenStatus
{
public:
    // A push event for a screen button.
    static bool applyPush(QBaseIo *io, const QVariant &value);
    // A bool for an LED indicator or a screen lock; a value of another type
    // is logged at warning level when `warnOnType`, else at debug level.
    static bool applyOnState(QBaseIo *io, const QVariant &value, bool warnOnType);
    // The popup state of a video IO; storing it always counts as a change.
    static bool applyVideo(QBaseIo *io, const QVariant &value);

    static QVariant pushValue(const QInputIo *io);
    static QVariant videoValue(const QVideoIo *io);

    // The answer to an update: its kind, the module's serial, what changed.
    static MyStatusData answer(const MyStatusData &update, quint32 serial, const MyStatusData::ValueList &changed);
    // A snapshot: the default record when empty, else kind 0 from the module.
    static MyStatusData snapshot(quint32 serial, const MyStatusData::ValueList &values);
};

#endif // MYSCREENSTATUS_H
