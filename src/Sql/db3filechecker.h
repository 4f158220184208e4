#ifndef DB3FILECHECKER_H
#define DB3FILECHECKER_H

#include "abstractprogresstask.h"

// Start-up task: the images database file is there and SQLite reads it
// whole. A missing file, a folder in its place or a file that is no
// database is reported by onTaskErrorTriggered; nothing is made or changed
// (a busy database is no fault of the file).
class Db3FileChecker : public AbstractProgressTask {
    Q_OBJECT

public:
    // The program's database.
    explicit Db3FileChecker(const QString &title, QObject *parent = nullptr);
    Db3FileChecker(const QString &title, const QString &dbPath, QObject *parent = nullptr);

    void run() override;

private:
    QString m_dbPath;
};

#endif // DB3FILECHECKER_H
