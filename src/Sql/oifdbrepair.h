#ifndef OIFDBREPAIR_H
#define OIFDBREPAIR_H

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// What the start makes of the images database file it finds. A crash or a
// full disk leaves free-list counts, pages and indices that disagree with the
// rows while every row still reads: such a file is mended with every row it
// holds. A torn write may also hide rows from SQLite without any read
// failing, even from its check of the pages; a link row naming an image the
// database does not list then shows it. A damaged file is always kept whole
// beside the mended one, and SQLite's own checks tell whether the mended one
// holds all it held. A file whose rows do not read is set aside whole.
class OifDbRepair {
public:
    enum class Verdict {
        Missing,     // no file there
        Sound,       // SQLite checks it whole, and no link names a row it does not list
        Unsure,      // busy, locked, a folder, or it does not open: says nothing of the file
        Damaged,     // the check fails, yet every row of every table reads
        Unreadable,  // no database, one SQLite refuses, or rows that do not read
    };
    struct Examination {
        Verdict verdict = Verdict::Missing;
        // the check's first finding (SQLite's words), or the error that
        // stopped it
        QString finding;
        // rows read per table, by name (for a damaged file)
        QMap<QString, qint64> rows;
    };

    // What SQLite's checks and a reading of every row find in the file at
    // `dbPath`. A damaged or unreadable file is left as it was found, with
    // the log of changes and the journal that lay beside it, though the
    // examination's connection writes them into it: the file is held whole
    // while it is examined and put back.
    static Examination examine(const QString &dbPath);

    // Keeps the damaged database at `dbPath` whole under `setAsideName`, with
    // its log of changes and its journal, before anything else, then replaces
    // it with a mended one that holds every row it read: SQLite's own copy of
    // the file with its indices rebuilt, or, when that copy does not read, a
    // row-by-row copy into the tables of the schema script at `scriptPath`;
    // link and order rows naming an image the copy does not hold are in the
    // kept file only. The file is replaced only once the mended copy checks
    // whole with every row; false when no copy does (or the file cannot be
    // kept), and the file is put back as it was kept, with no copy of it
    // left. `keptAs` tells where the damaged file is kept (also when it could
    // not be put back); `mayHide` what `hiddenRows` found, also when no copy
    // could be made.
    static bool mend(const QString &dbPath, const Examination &examination, const QString &scriptPath,
                     QString *keptAs = nullptr, QString *mayHide = nullptr);

    // What SQLite's own checks of the database at `dbPath` find that may
    // hide rows from its reading, in their words; empty when they show that
    // every row reads: its schema lists fewer tables than the schema script
    // at `scriptPath`, a finding of its check of the pages other than of the
    // free list's counts, of a page in no tree that holds nothing, of
    // fragments too small for a row or of an index's tree, or a link row
    // naming a row the database does not list. A file its checks cannot
    // read through may hide rows too.
    static QString hiddenRows(const QString &dbPath, const QString &scriptPath);

    // The name a file at `dbPath` whose rows do not read is kept under:
    // ".unreadable" after it, then numbered, the first that no file, no
    // log of changes and no journal has (SQLite would take a journal
    // already there for the copy's own); empty past a thousand copies.
    static QString setAsideName(const QString &dbPath);
    // Moves the file at `dbPath`, with its log of changes and its journal,
    // to `setAsideName`; the name it went to, empty when it could not move.
    static QString setAside(const QString &dbPath);

    // Removes the database file at `path` with its log of changes, its
    // shared memory and its journal.
    static void removeDatabaseFiles(const QString &path);

    // Runs the schema script at `scriptPath` on `db`, statement by statement;
    // a failing statement is logged and the next one runs. True when all ran.
    static bool runSchemaScript(QSqlDatabase db, const QString &scriptPath);
};

#endif // OIFDBREPAIR_H
