#ifndef TST_OIFROUNDTRIP_DUMP_H
#define TST_OIFROUNDTRIP_DUMP_H

#include <QStringList>

class MyOifManager;

// The content of an installation as text lines, one object or field group a
// line, read through the model's own accessors (not through the file
// writer), with objects named by what an installer sees (module serial and
// IO position, object names) rather than by pointers or file offsets. Two
// installations with equal dumps hold the same objects with the same fields.
namespace OifRoundTripDump {
QStringList of(MyOifManager &oif);
}

#endif // TST_OIFROUNDTRIP_DUMP_H
