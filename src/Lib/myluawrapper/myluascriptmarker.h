#ifndef MYLUASCRIPTMARKER_H
#define MYLUASCRIPTMARKER_H

#include <QLatin1String>

// The comment line every device script begins with. The importer adds it to
// scripts of a description that lack it, the script tools write it, and the
// engine runs nothing else, so a text that did not come through them is
// never run as a device script.
namespace MyLuaScriptMarker {
inline constexpr char kText[] = "--ovdev";
inline constexpr int kLength = int(sizeof(kText)) - 1;
inline QLatin1String text() { return QLatin1String(kText, kLength); }
} // namespace MyLuaScriptMarker

#endif // MYLUASCRIPTMARKER_H
