#ifndef OIFDBCREATOR_H
#define OIFDBCREATOR_H

#include <QSqlDatabase>
#include <QString>

#include "oifdbrepair.h"

// Builds a new images database: the schema script, the default rows, then
// the system images. Lives for one creation job on its worker thread; its
// constructor connects that thread and its destructor closes it.
class OifDbCreator {
public:
    // Marks a database whose creation finished (PRAGMA user_version).
    static constexpr int kSchemaVersion = 1;

    OifDbCreator(const QString &dbPath, const QString &scriptPath);
    ~OifDbCreator();
    OifDbCreator(const OifDbCreator &) = delete;
    OifDbCreator &operator=(const OifDbCreator &) = delete;

    // Each returns whether every statement succeeded.
    bool makeSqlDefaultTables();
    bool makeSqlDefaultContent(const QString &systemImagesPath);
    bool makeSqlDefaultContent();
    // Inserts the default rows whose keys the tables lack, each with its
    // own key; the rows there are left as they are.
    bool makeSqlMissingDefaultRows();

    // Stores the system images below `systemImagesPath` that are not in the
    // database yet, on the calling thread's connection.
    static void makeSqlSystemImages(const QString &systemImagesPath);
    // The same with the program's system images folder.
    static void makeSqlSystemImages();

    // The start-up creation job. The database is built in a file beside
    // `dbPath` and renamed into place once complete, so an interrupted
    // creation never leaves a database that looks finished. A file in the
    // way (one whose rows SQLite cannot read) is kept beside it under a
    // name no earlier copy nor journal has, which `setAside` tells; a file
    // that cannot be moved stays where it is, and no new database is made.
    static QString createImagesDatabase(const QString &dbPath, const QString &systemImagesPath,
                                        QString *setAside = nullptr);
    // The same at the program's database path, with its system images.
    static QString createImagesDatabase(QString *setAside = nullptr);

    // True when the start must create the database at `dbPath`: the file
    // is missing, or SQLite cannot read its rows (no database, one it
    // refuses, a table that does not read). A busy or locked file is none of
    // these, nor one whose rows all read however damaged: it holds the
    // user's images all the same.
    static bool needsCreation(const QString &dbPath);
    // Mends a database whose rows all read though SQLite's check fails
    // (OifDbRepair::mend with the program's schema); false when it stays
    // as it was. Where it may hide rows, the damaged file is kept whole
    // beside the mended one, under the name `keptAs` tells; `mayHide` says
    // what may hide them, also when it could not be mended.
    static bool mendImagesDatabase(const QString &dbPath, const OifDbRepair::Examination &examination,
                                   QString *keptAs = nullptr, QString *mayHide = nullptr);
    // Gives the database at `dbPath`, made by this program or an earlier
    // one, what it lacks: the tables of the schema, the default rows, the
    // version mark. Every row it holds stays as it is.
    static bool completeImagesDatabase(const QString &dbPath);

private:
    void insertDefaultRows(const QString &statement, const QStringList &names, const QString &error);

    QString m_scriptPath;
    QSqlDatabase m_db;
};

#endif // OIFDBCREATOR_H
