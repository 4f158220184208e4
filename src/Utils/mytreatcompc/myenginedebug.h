#ifndef MYENGINEDEBUG_H
#define MYENGINEDEBUG_H

#include <QLoggingCategory>

// The debug lines written for every frame: the lines qDebug() writes, with
// the same category, but formatted only when debug messages are logged, so a
// transfer with debug output off does not build a line per frame for nothing.
inline const QLoggingCategory &engineDebugCategory()
{
    return *QLoggingCategory::defaultCategory();
}

#define engineDebug() qCDebug(engineDebugCategory)

#endif // MYENGINEDEBUG_H
