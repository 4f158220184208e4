#ifndef MYLIVESTATUS_H
#define MYLIVESTATUS_H

#include <QByteArray>
#include <QList>

class MyOifManager;
class MyStatusData;
class QBaseIo;

// What a live status of PC-active mode touches in the installation, and the
// detection order given to inputs that become active.
class MyLiveStatus {
public:
    // The IOs the status is about, the last entry first. A status of a
    // module the installation does not hold, or an entry naming an IO past
    // the module's IOs of that kind, is logged and gives nothing for it.
    static QList<QBaseIo *> iosOfStatus(const MyOifManager &oif, const MyStatusData &status);

    // Inputs that take part in tagging and highlighting; motion detectors
    // only when they are not excluded.
    static bool isTriggerInput(const QBaseIo *io, bool excludeMotionDetectors);

    // Gives an input that just became active the next detection order; an
    // input already tagged keeps its order. True when it was tagged.
    static bool tagTriggered(QBaseIo *io, bool tagging, bool pcActive, bool excludeMotionDetectors, int &counter);
    // The data of the command that makes the master act on an output as if
    // it had been driven: the command id, the module's serial, the IO kind,
    // the IO's index among the module's IOs of that kind, then the action.
    // Empty when the output has no module.
    static QByteArray toggleOutputData(quint8 commandId, const QBaseIo &output);
};

#endif // MYLIVESTATUS_H
