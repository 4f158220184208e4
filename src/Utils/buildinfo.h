#ifndef BUILDINFO_H
#define BUILDINFO_H

#include <QString>

#if __has_include("brisalto_revision.h")
#include "brisalto_revision.h"
#endif
#ifndef BRISALTO_REVISION
#define BRISALTO_REVISION "unknown"
#endif
#ifndef BRISALTO_VERSION
#define BRISALTO_VERSION "20.16.0"
#endif

// What the program was built from, set by the build ("v", the version, the
// number of commits and the short hash, joined by hyphens).
namespace BuildInfo {
inline QString revision()
{
    return QStringLiteral(BRISALTO_REVISION);
}

// The program's version, the one of the project and of its package.
inline QString version()
{
    return QStringLiteral(BRISALTO_VERSION);
}
}

#endif // BUILDINFO_H
