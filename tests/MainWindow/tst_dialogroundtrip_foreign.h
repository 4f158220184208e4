#ifndef TST_DIALOGROUNDTRIP_FOREIGN_H
#define TST_DIALOGROUNDTRIP_FOREIGN_H

#include <QStringList>

class MyOifManager;

// Gives the objects of the round trip's site the stored values another
// writer leaves in a file, where ours leaves its own: every flag an object
// keeps set, pictures of other numbers, floors and rooms with pictures and
// touch-screen images, links with times, modes and values our dialogs never
// propose, a variable limit of 0, an NTP record with its last
// synchronisation. One row per kind of value; returns what each row set,
// for the log.
QStringList setForeignValues(MyOifManager *oif);

#endif // TST_DIALOGROUNDTRIP_FOREIGN_H
