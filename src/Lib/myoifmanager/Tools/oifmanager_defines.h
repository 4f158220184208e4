#ifndef OIFMANAGER_DEFINES_H
#define OIFMANAGER_DEFINES_H

#include <QVersionNumber>

namespace OifManagerDefines {

// Version written into the application header of every installation this
// program builds, loads or saves.
inline QVersionNumber currentOifVersion() { return QVersionNumber(42, 9, 0); }

} // namespace OifManagerDefines

#endif // OIFMANAGER_DEFINES_H
