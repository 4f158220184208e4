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

// Gives each IO and scene whose voice device type is 0 ("none yet") the one
// its kind gets on the first OK of its dialog, and each such scene the
// spoken name its editor writes. Returns the number of objects given them.
int setVoiceDefaults(MyOifManager *oif);

// Gives each OKVO05 screen the gateway and DNS 0.0.0.0 its dialog stores for
// "no manual address". Returns the number of screens.
int setNoManualScreenAddresses(MyOifManager *oif);

#endif // TST_DIALOGROUNDTRIP_OFFGRID_H
