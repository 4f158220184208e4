#ifndef TST_DIALOGROUNDTRIP_OFFGRID_H
#define TST_DIALOGROUNDTRIP_OFFGRID_H

#include <QStringList>

class MyOifManager;

// Gives the objects of the round trip's site stored values that lie off the
// grids of the widgets that show them: quarter degrees and hundredths where a
// box shows tenths, odd minutes where the chart snaps to five, voltages off
// the 0.25 V list. One row per kind of value; returns what each row set, for
// the log.
QStringList setOffGridValues(MyOifManager *oif);

#endif // TST_DIALOGROUNDTRIP_OFFGRID_H
