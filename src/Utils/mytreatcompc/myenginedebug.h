#ifndef MYENGINEDEBUG_H
#define MYENGINEDEBUG_H

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// The debug lines written for every frame: the lines qDebug() writes, with
// the same category, but formatted only when debug messages are logged, so a
// transfer with debug output off does not build a line per frame for nothing.
inline const QLoggingCategory &engineDebugCategory()
{
    return *QLoggingCategory::defaultCategory();
}

// The same line as qDebug() streaming its parts would write, put together
// as one string: a line per frame then costs no debug stream.
#define engineDebugLine(text)                                                                              \
    for (bool engineDebugOn = engineDebugCategory().isDebugEnabled(); engineDebugOn; engineDebugOn = false) \
    qt_message_output(QtDebugMsg,                                                                         \
                      QMessageLogContext(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC,          \
                                         engineDebugCategory().categoryName()),                               \
                      text)

namespace EngineDebug {

// A string as the debug stream quotes it. Printable ASCII without quote or
// backslash is only put between quotes; anything else is left to the stream.
inline QString quoted(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7E || u == '"' || u == '\\') {
            QString escaped;
            QDebug(&escaped).nospace() << text;
            return escaped;
        }
    }
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// " adr:  "1a2b"  length:  700": a memory region as the transfers log it.
inline QString region(const char *label, quint32 address, quint32 length)
{
    return QLatin1String(label) + QLatin1Char(' ') + quoted(QString::number(address, 16))
         + QLatin1String("  length:  ") + QString::number(length);
}

} // namespace EngineDebug

#endif // MYENGINEDEBUG_H
