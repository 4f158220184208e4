#ifndef DBDIRSSYNCHRONIZER_H
#define DBDIRSSYNCHRONIZER_H

#include <QStringList>

#include "abstractprogresstask.h"

// Start-up task: the folders the images database needs. The folder of the
// database file and the user images folder are made when missing; the
// system images folder comes with the program and is only looked for. Each
// folder that is not there afterwards is reported by onTaskErrorTriggered.
class DbDirsSynchronizer : public AbstractProgressTask {
    Q_OBJECT

public:
    // The program's folders.
    explicit DbDirsSynchronizer(const QString &title, QObject *parent = nullptr);
    DbDirsSynchronizer(const QString &title, const QString &dbPath, const QString &userImagesPath,
                       const QString &systemImagesPath, QObject *parent = nullptr);

    void run() override;

private:
    QStringList m_madeDirs;
    QString m_systemImagesPath;
};

#endif // DBDIRSSYNCHRONIZER_H
