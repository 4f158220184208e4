#ifndef PARAMFORMRESOURCES_H
#define PARAMFORMRESOURCES_H

#include <QString>

// The state images are compiled into static libraries, whose resources are
// only registered when something asks for them: every widget that shows one
// calls this first.
void initParamFormResources();

// The icons of a known, refused or unknown state.
namespace StateIcon {
inline QString yes() { return QStringLiteral(":/Icons/YesVGreen"); }
inline QString no() { return QStringLiteral(":/Icons/NoXRed"); }
inline QString unknown() { return QStringLiteral(":/Icons/InterroAway"); }
inline QString warning() { return QStringLiteral(":/PrgIcons/WarningIco"); }
} // namespace StateIcon

#endif // PARAMFORMRESOURCES_H
