// The images database as the start finds it: a file changed byte by byte
// (a crash, a full disk, a bad sector), with its journal beside it and the
// copies of earlier starts and their journals, or a database whose rows are
// known with a few of its bytes changed. The start examines it, mends one
// whose rows all read, and sets aside one whose rows do not, or which may
// hide rows and could not be mended. What it must hold to: a mended file
// checks whole and holds every row the damaged one listed; mended with no
// copy of the damaged file kept, it holds every row of the database the
// changes were made to; a damaged file kept beside the mended one, or set
// aside, is kept byte for byte as it was found, with its own journal and
// never beside another file's, over no earlier copy; a file that could not
// be mended stays as it was; nothing already beside it is changed.
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

#include "oifdbconnector.h"
#include "oifdbrepair.h"

using namespace FuzzSupport;

namespace {

const QString kScript = QStringLiteral(":/Sql/oifImagesDb.sql");

// The files that may already lie beside the database, by the first byte's
// bits: the copies of earlier starts, a journal whose copy is gone, a log of
// changes of a copy.
const char *const kBeside[] = {".unreadable", ".unreadable-journal", ".unreadable.2-wal", ".unreadable.3-shm"};
constexpr int kBesideCount = int(sizeof kBeside / sizeof *kBeside);
// bit 7: the next two bytes are the length of a journal beside the database
constexpr quint8 kJournalBit = 0x80;
// bit 6: the rest are changes of the known database, three bytes each (the
// offset, big-endian, and the byte put there); no journal then
constexpr quint8 kChangesBit = 0x40;

struct Setting {
    Setting()
        : app(argc, argv)
        , db(dir.filePath(QStringLiteral("oifDbImages.db3")))
    {
    }
    int argc = 1;
    char name[16] = "fuzz_imagesdb";
    char *argv[2] = {name, nullptr};
    QCoreApplication app;
    QTemporaryDir dir;
    QString db;
};

Setting &setting()
{
    static Setting *shared = new Setting;
    return *shared;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("the fuzz folder cannot be written");
}

// Every file of the folder by name, with its bytes.
QMap<QString, QByteArray> folder(const QString &path)
{
    QMap<QString, QByteArray> files;
    const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        files.insert(name, fileBytes(path + QLatin1Char('/') + name));
    return files;
}

// Rows per table of the database at `path`, read through an index or not as
// SQLite chooses; empty when it does not read.
QMap<QString, qint64> rowCounts(const QString &path)
{
    QMap<QString, qint64> counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzzcount"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery tables(db);
            QStringList names;
            if (tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                while (tables.next())
                    names << tables.value(0).toString();
            for (const QString &name : qAsConst(names)) {
                QSqlQuery count(db);
                QString quoted = name;
                quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
                if (count.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(quoted)) && count.next())
                    counts.insert(name, count.value(0).toLongLong());
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzzcount"));
    return counts;
}

// A sound database of the program's schema: small pages, a dozen images
// over two levels of pages, link rows and a free list. Its rows per table
// are what a start on it, changed, must keep or keep aside.
struct KnownDatabase {
    QByteArray bytes;
    QMap<QString, qint64> rows;
    int imagesRoot = 0;
};

const KnownDatabase &knownDatabase()
{
    static const KnownDatabase *known = [] {
        auto *made = new KnownDatabase;
        Setting &s = setting();
        const QString path = s.dir.filePath(QStringLiteral("known.db3"));
        OifDbRepair::removeDatabaseFiles(path);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzzseed"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery(db).exec(QStringLiteral("PRAGMA page_size = 512"));
            OifDbRepair::runSchemaScript(db, kScript);
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO imageExtensions(extensionName) VALUES ('PNG')"));
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO categories(categoryName) VALUES ('System'), ('User images')"));
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO devices(deviceName) VALUES ('OKVO0X')"));
            for (int i = 1; i <= 12; ++i) {
                QSqlQuery image(db);
                image.prepare(QStringLiteral("INSERT INTO images(imageName, imageDisplayName, imageDirectory, "
                                             "imagePath, imageBinary, fk_imageExtensionId, imageWidth, imageHeight, "
                                             "imagePixelDepth, checksum) VALUES (:name, :name, '/img', '/img/x', "
                                             ":blob, 1, 8, 8, 32, 'AB')"));
                image.bindValue(QStringLiteral(":name"), QStringLiteral("%1.png").arg(i));
                image.bindValue(QStringLiteral(":blob"), QByteArray(40 * i, char(i)));
                image.exec();
                QSqlQuery(db).exec(QStringLiteral("INSERT INTO categories_Images VALUES (%1, %2)").arg(i).arg(1 + i % 2));
                QSqlQuery(db).exec(QStringLiteral("INSERT INTO devices_Images VALUES (%1, 1)").arg(i));
                QSqlQuery(db).exec(QStringLiteral("INSERT INTO okvo0xSorter VALUES (1, %1, %1)").arg(i));
            }
            QSqlQuery(db).exec(QStringLiteral("DELETE FROM images WHERE pk_imageId IN (5, 9)"));
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 1"));
            QSqlQuery root(db);
            if (root.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'images'")) && root.next())
                made->imagesRoot = root.value(0).toInt();
            root.clear();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fuzzseed"));
        made->bytes = fileBytes(path);
        made->rows = rowCounts(path);
        made->rows.remove(QStringLiteral("sqlite_sequence"));
        OifDbRepair::removeDatabaseFiles(path);
        if (made->rows.value(QStringLiteral("images")) != 10 || made->imagesRoot < 2)
            fail("the known database could not be made");
        return made;
    }();
    return *known;
}

// Whether the rows of `table` in the database at `path` go with the row
// they name, as the schema says of the links and the order of an image.
bool removedWithItsRow(const QString &path, const QString &table)
{
    bool cascades = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzzkeys"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery keys(db);
            keys.prepare(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_list(:table) "
                                        "WHERE upper(on_delete) = 'CASCADE'"));
            keys.bindValue(QStringLiteral(":table"), table);
            cascades = keys.exec() && keys.next() && keys.value(0).toInt() > 0;
            keys.clear();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzzkeys"));
    return cascades;
}

// The rows of `counts` fewer than the known database's, by table; empty
// when none is.
QByteArray fewerThanKnown(const QMap<QString, qint64> &counts)
{
    const QMap<QString, qint64> &known = knownDatabase().rows;
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        if (counts.value(it.key(), -1) < it.value())
            return it.key().toUtf8();
    return QByteArray();
}

// The file the start found, kept under `aside` byte for byte, with its own
// journal and log of changes only, over no earlier copy.
void keptWhole(const QString &aside, const QMap<QString, QByteArray> &beside, const QMap<QString, QByteArray> &examined)
{
    Setting &s = setting();
    if (beside.contains(aside.mid(s.db.size())))
        fail("a file was set aside over an earlier copy");
    if (fileBytes(aside) != examined.value(QFileInfo(s.db).fileName()))
        fail("the file set aside is not the file that was there");
    for (const char *companion : {"-journal", "-wal", "-shm"}) {
        const QString own = QFileInfo(s.db).fileName() + QLatin1String(companion);
        if (QFileInfo::exists(aside + QLatin1String(companion))
            && fileBytes(aside + QLatin1String(companion)) != examined.value(own))
            fail("the file set aside lies beside a journal not its own", companion);
    }
}

void startOn(const uint8_t *data, size_t size)
{
    Setting &s = setting();
    if (size < 1)
        return;
    const quint8 flags = data[0];
    QByteArray rest = bytesOf(data + 1, size - 1);
    QByteArray journal;
    const bool changesOfKnown = flags & kChangesBit;
    if (changesOfKnown) {
        QByteArray bytes = knownDatabase().bytes;
        for (int i = 0; i + 3 <= rest.size(); i += 3) {
            const int offset = ((quint8(rest.at(i)) << 8) | quint8(rest.at(i + 1))) % bytes.size();
            bytes[offset] = rest.at(i + 2);
        }
        rest = bytes;
    } else if (flags & kJournalBit) {
        if (rest.size() < 2)
            return;
        const int length = qMin((quint8(rest.at(0)) << 8) | quint8(rest.at(1)), rest.size() - 2);
        journal = rest.mid(2, length);
        rest = rest.mid(2 + length);
    }

    QDir(s.dir.path()).removeRecursively();
    QDir().mkpath(s.dir.path());
    writeBytes(s.db, rest);
    if ((flags & kJournalBit) && !changesOfKnown)
        writeBytes(s.db + QStringLiteral("-journal"), journal);
    QMap<QString, QByteArray> beside;
    for (int i = 0; i < kBesideCount; ++i)
        if (flags & (1 << i)) {
            const QString suffix = QLatin1String(kBeside[i]);
            beside.insert(suffix, "earlier " + suffix.toLatin1());
            writeBytes(s.db + suffix, beside.value(suffix));
        }
    const auto besideKept = [&]() {
        for (auto it = beside.cbegin(); it != beside.cend(); ++it)
            if (fileBytes(s.db + it.key()) != it.value())
                fail("a file already beside the database was changed");
    };

    const QMap<QString, QByteArray> found = folder(s.dir.path());
    const OifDbRepair::Examination examination = OifDbRepair::examine(s.db);
    // what the examination leaves (SQLite may have played a journal back
    // into a sound file); a damaged one, or one that does not read, is left
    // as it was found, its journal with it
    const QMap<QString, QByteArray> examined = folder(s.dir.path());
    if ((examination.verdict == OifDbRepair::Verdict::Damaged
         || examination.verdict == OifDbRepair::Verdict::Unreadable)
        && examined != found)
        fail("the examination changed the file it found damaged");
    besideKept();
    switch (examination.verdict) {
    case OifDbRepair::Verdict::Missing:
        fail("a file that is there was found missing");
    case OifDbRepair::Verdict::Sound:
    case OifDbRepair::Verdict::Unsure:
        return;
    case OifDbRepair::Verdict::Damaged: {
        QString keptAs;
        QString mayHide;
        const bool mended = OifDbRepair::mend(s.db, examination, kScript, &keptAs, &mayHide);
        if (keptAs.isEmpty() == mended)
            fail("a mended database's damaged file was not kept beside it", mayHide.toUtf8());
        if (mended) {
            const OifDbRepair::Examination again = OifDbRepair::examine(s.db);
            if (again.verdict != OifDbRepair::Verdict::Sound)
                fail("a mended database does not check whole", again.finding.toUtf8());
            const QMap<QString, qint64> counts = rowCounts(s.db);
            // every row listed is there, but the link and order rows naming
            // an image the damage hid: those are in the kept file only, and
            // the mend says rows may be hidden
            for (auto it = examination.rows.cbegin(); it != examination.rows.cend(); ++it) {
                const qint64 count = counts.value(it.key(), -1);
                if (it.key() == QLatin1String("sqlite_sequence") || count == it.value())
                    continue;
                if (count < 0 || count > it.value() || mayHide.isEmpty() || !removedWithItsRow(s.db, it.key()))
                    fail("a mended database lost rows", it.key().toUtf8());
            }
            if (QFileInfo::exists(s.db + QStringLiteral(".mend")))
                fail("the mended copy was left beside the database");
            // "nothing it held was lost" is said only where every row is back
            if (mayHide.isEmpty() && changesOfKnown && !fewerThanKnown(counts).isEmpty())
                fail("a mend that found nothing hidden lost rows it started with", fewerThanKnown(counts));
            keptWhole(keptAs, beside, examined);
        } else if (!mayHide.isEmpty()) {
            // the start keeps it aside whole and makes a new one
            const QString aside = OifDbRepair::setAside(s.db);
            if (aside.isEmpty())
                fail("a damaged file that may hide rows could not be set aside");
            keptWhole(aside, beside, examined);
        } else {
            // the file and its journal, and no copy of them left beside; a
            // log of changes SQLite leaves empty says nothing
            const QString own = QFileInfo(s.db).fileName();
            for (const QString &name : folder(s.dir.path()).keys())
                if (!examined.contains(name) && name != own + QLatin1String("-wal")
                    && name != own + QLatin1String("-shm"))
                    fail("a database that could not be mended left a copy of itself", name.toUtf8());
            for (const char *suffix : {"", "-journal"}) {
                const QString name = QFileInfo(s.db).fileName() + QLatin1String(suffix);
                if (fileBytes(s.db + QLatin1String(suffix)) != examined.value(name))
                    fail("a database that could not be mended was changed", suffix);
            }
        }
        besideKept();
        return;
    }
    case OifDbRepair::Verdict::Unreadable: {
        const QString aside = OifDbRepair::setAside(s.db);
        if (aside.isEmpty())
            fail("a file whose rows do not read could not be set aside");
        keptWhole(aside, beside, examined);
        if (QFileInfo::exists(s.db))
            fail("the file set aside is still in the database's place");
        besideKept();
        return;
    }
    }
}

// Sound databases of the program's schema, small pages, a few rows and a
// free list; the same with earlier copies and a journal beside them.
QList<QByteArray> seeds()
{
    const KnownDatabase &known = knownDatabase();
    const QByteArray &sound = known.bytes;

    QByteArray freeListCount = sound;
    freeListCount[39] = char(quint8(freeListCount.at(39)) + 3);
    QByteArray format5 = sound;
    format5[47] = 5;
    const QByteArray journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const auto withJournal = [](const QByteArray &bytes, quint8 flags, const QByteArray &j) {
        return QByteArray(1, char(flags | kJournalBit)) + char(j.size() >> 8) + char(j.size()) + j + bytes;
    };
    QList<QByteArray> seeds{
        QByteArray(1, '\0') + sound,
        QByteArray(1, '\x0f') + sound,
        QByteArray(1, '\x02') + freeListCount,
        QByteArray(1, '\x01') + format5,
        withJournal(sound, 0x03, journal + QByteArray(504, '\0')),
        withJournal(freeListCount, 0x00, journal),
    };
    // changes of the known database that hide rows: the schema's cell count
    // lowered, the images' root page's count lowered
    const int root = (known.imagesRoot - 1) * 512;
    const auto change = [](int offset, quint8 value) {
        return QByteArray(1, char(offset >> 8)) + char(offset) + char(value);
    };
    const quint8 rootCells = quint8(sound.at(root + 4));
    seeds << QByteArray(1, char(kChangesBit)) + change(104, 0)
          << QByteArray(1, char(kChangesBit | 0x01)) + change(104, 5)
          << QByteArray(1, char(kChangesBit)) + change(root + 4, quint8(rootCells / 2))
          << QByteArray(1, char(kChangesBit)) + change(39, quint8(sound.at(39) + 2))
          // the extensions' page: its one cell uncounted, a free block over it
          << QByteArray(1, char(kChangesBit | 0x01)) + change(512 + 2, 4) + change(512 + 4, 0);
    // an images' leaf: its last cell uncounted and its bytes counted as
    // fragments, so SQLite's check of the pages finds nothing; the first
    // leaf whose last row fits in the fragments' count
    if (quint8(sound.at(root)) == 0x05) {
        const auto be = [&sound](int at, int bytes) {
            quint32 value = 0;
            for (int i = 0; i < bytes; ++i)
                value = (value << 8) | quint8(sound.at(at + i));
            return value;
        };
        const int children = int(be(root + 3, 2));
        for (int child = 0; child <= children; ++child) {
            const quint32 number = child < children ? be(root + int(be(root + 12 + 2 * child, 2)), 4) : be(root + 8, 4);
            const int leaf = (int(number) - 1) * 512;
            if (number < 2 || leaf + 512 > sound.size() || quint8(sound.at(leaf)) != 0x0d)
                continue;
            const int cells = int(be(leaf + 3, 2));
            int cell = leaf + int(be(leaf + 8 + 2 * (cells - 1), 2));
            // the row's length and its row id
            int size = 0;
            quint32 payload = 0;
            for (int field = 0; field < 2 && cell + 9 < sound.size(); ++field) {
                quint32 value = 0;
                quint8 b = 0x80;
                while (b & 0x80) {
                    b = quint8(sound.at(cell++));
                    value = (value << 7) | (b & 0x7f);
                    ++size;
                }
                if (field == 0)
                    payload = value;
            }
            if (cells < 2 || cells > 255 || payload > 512 - 35 || quint8(sound.at(leaf + 7)) + size + payload > 255)
                continue;
            seeds << QByteArray(1, char(kChangesBit)) + change(leaf + 4, quint8(cells - 1))
                    + change(leaf + 7, quint8(quint8(sound.at(leaf + 7)) + size + int(payload)));
            break;
        }
    }
    return seeds;
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, startOn)
