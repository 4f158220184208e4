#ifndef MYPROGRAMLOG_H
#define MYPROGRAMLOG_H

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The program log: every message of the program, with time stamp and source
// position, to the standard error and to one log file per start.
class MyProgramLog {
public:
    // "brisalto-log-yyyyMMdd-HHmmss.log" in `dir`.
    static QString fileNameFor(const QString &dir, const QDateTime &start);
    // The log folder: the settings' "Log" folder of the program's documents
    // directory, made at first use. It needs no settings object.
    static QString defaultLogDir();

    // Opens (appending) the log file for this start. A failure is not an
    // error: messages then go to the standard error only.
    static bool open(const QString &filePath);
    static void close();
    static bool isOpen();
    static QString filePath();

    // One formatted line, level prefix included, or an empty text for a type
    // that is not logged.
    static QString formatLine(QtMsgType type, const QMessageLogContext &context,
                              const QString &message, const QDateTime &when);

    // The QtMessageHandler installed at start-up; safe from any thread.
    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);
    static void install();
};

#endif // MYPROGRAMLOG_H
