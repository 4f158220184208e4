#ifndef OIFMANAGER_DEFINES_H
#define OIFMANAGER_DEFINES_H

#include <QVersionNumber>

#include "LinkObj/qbaselink.h"

namespace OifManagerDefines {

// Version written into the application header of every installation this
// program builds, loads or saves.
inline QVersionNumber currentOifVersion() { return QVersionNumber(42, 9, 0); }

} // namespace OifManagerDefines

// Operating mode of a master module, as stored in its records.
enum EnumModeMaster {
    ModeMaster1 = 1,
    ModeMaster2 = 2,
    ModeMaster3 = 3,
    ModeMaster4 = 4,
    ModeMaster5 = 5,
    ModeMaster6 = 6,
    ModeMaster7 = 7,
    ModeMaster8 = 8
};

// 1 to 8 unchanged; anything else is logged and gives 1.
EnumModeMaster getEnumModeMaster(quint8 value);

// Kind of a link end read from a stream: 0 to 9 unchanged, anything else 0
// with `ok` false. `ok` may be null.
QBaseLink::LinkObjectType validateLinkObjectType(int raw, bool *ok);

#endif // OIFMANAGER_DEFINES_H
