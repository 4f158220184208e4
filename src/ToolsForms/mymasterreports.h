#ifndef MYMASTERREPORTS_H
#define MYMASTERREPORTS_H

#include <QCoreApplication>
#include <QString>

#include "myframedec.h"

// What a master reports by itself while it takes or gives a file and while
// it starts its application afterwards: the decoding the transfer dialogs
// share.
class MyMasterReports {
    Q_DECLARE_TR_FUNCTIONS(MyMasterReports)
public:
    enum class FileReport {
        Other,    // another report of the master: the report listener stops
        Ignored,  // a report of another kind or sender, or unreadable
        Received, // the master has the file: the listener stops, no row
        Refused,  // the master refused the file: one error row
    };
    // A CODATA report [master type, 11, status]; `text` receives the row of
    // a refusal.
    static FileReport readFileReport(const MyFrameDec &frame, QString *text);

    // The row of a start-up phase the master reports (COSENDTASK), empty
    // for a task that has none.
    static QString startupTaskRow(int task);

    // A text appended to a report: a 32-bit length (most significant byte
    // first) at `offset`, then that many bytes of UTF-8 that end early at a
    // zero byte and never run past the frame.
    static QString appendedText(const QByteArray &data, int offset);
};

#endif // MYMASTERREPORTS_H
