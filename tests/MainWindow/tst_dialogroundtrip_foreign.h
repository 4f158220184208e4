#ifndef TST_DIALOGROUNDTRIP_FOREIGN_H
#define TST_DIALOGROUNDTRIP_FOREIGN_H

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class MyOifManager;
class QBaseLink;

// Gives the objects of the round trip's site the stored values another
// writer leaves in a file, where ours leaves its own: every flag an object
// keeps set, pictures of other numbers, floors and rooms with pictures and
// touch-screen images, links with times, modes and values our dialogs never
// propose, a variable limit of 0, an NTP record with its last
// synchronisation. One row per kind of value; returns what each row set,
// for the log.
QStringList setForeignValues(MyOifManager *oif);

// Gives the links from an input to an on/off, shutter or dimmer output a
// timed command: a timer, a dimmer timer, a shutter up. The link editor's OK
// derives the input event from the command, so the round trip passes each
// link through it once before the values are given. Returns the number of
// links.
int setTimedCommands(MyOifManager *oif);

// The link from the first input to the first relay output, or null.
QBaseLink *relayLink(MyOifManager *oif);

// A box whose stored value it cannot show as it is (clamped, rounded, a
// default shown for nothing): the installer types into every box of the
// target's dialog what it shows, and OK must store what the boxes showed.
struct RetypedCase {
    const char *what;
    // the start of the target's label
    const char *target;
    // gives the stored values; the number of objects given them
    std::function<int(MyOifManager *)> set;
    // what the model holds that the boxes did not show; empty when right
    std::function<QString(MyOifManager *)> wrong;
};
const QList<RetypedCase> &retypedCases();

#endif // TST_DIALOGROUNDTRIP_FOREIGN_H
