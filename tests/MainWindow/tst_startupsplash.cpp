/*
 * Drives StartupSplash through program starts on temporary homes and checks the images database
 * each start leaves, the splash messages and what the user is told. A database test sets the
 * environment first, then asks QIniSettings for the path, prepares or damages a file there, runs
 * prepareImagesDatabase and reads the outcome. Results are read through the shared connection of
 * OifDbConnector, which has to be connected after a start and closed before the file is handled as
 * plain bytes. Rows collected as text before and after a start show what was kept, and
 * ScriptedPrompts records the messages in place of a person.
 */
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "oifdbconnector.h"
#include "oifdbcreator.h"
#include "oifdbimagesmanager.h"
#include "oifdbrepair.h"
#include "qinisettings.h"
#include "startupsplash.h"
#include "../Sql/oifdbtestdb.h"
#include "scriptedprompts.h"

// A slot whose name ends in _data fills the table for the slot of the same name without it, which
// QtTest then runs once per row. The bodies follow further down, each beside the helpers it needs.
class TestStartupSplash : public QObject {
    Q_OBJECT
private slots:
    void loadingMessageStaysAtLeast1200ms();
    void missingDatabaseIsCreatedThenConsolidated();
    void unreadableDatabaseIsSetAsideAndToldOnce();
    void firstStartWarnsOfNothingButARealMiss();
    void earlierDatabasesKeepEveryUserRow_data();
    void earlierDatabasesKeepEveryUserRow();
    void damagedDatabasesAtStart_data();
    void damagedDatabasesAtStart();
};

namespace {

// A home of its own, with the program's system images beside it.
struct FreshHome {
    // The directory is a member, so it exists before the constructor body uses its path, and it is
    // deleted only after the destructor body has closed the database inside it.
    QTemporaryDir home;
    FreshHome()
    {
        // The environment has to be set before any path is asked of QIniSettings, so an instance
        // must come first in a test. The former values are not put back; a later test sets its
        // own.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
        QIniSettings::setBundledDataPathOverride(QFINDTESTDATA("../../resources"));
    }
    ~FreshHome()
    {
        // The connection is a shared instance that outlives the test. Left open, it would still
        // hold a file in the directory about to be deleted.
        OifDbConnector::getInstance()->close();
        QIniSettings::setBundledDataPathOverride(QString());
    }
};

// Needs the shared connection to be open. The result of exec() is not reported here: callers see a
// failure through lastError(), or because first() or next() returns false.
QSqlQuery run(const QString &sql)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    query.exec(sql);
    return query;
}

// Every row of every table, as text: a blob by its digest.
QSet<QString> allRows()
{
    // The table name leads each entry, so equal values in two tables stay two entries, while two
    // identical rows of one table fall together into one. SQLite's own sqlite_ tables are left
    // out, so the key counters in sqlite_sequence are not covered and need a check of their own.
    QSet<QString> rows;
    QSqlQuery tables = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite_%'"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery query = run(QStringLiteral("SELECT * FROM ") + table);
        while (query.next()) {
            QStringList values{table};
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant v = query.value(i);
                // The digest keeps a picture's entry short, and a changed picture still changes
                // its row's text. Other values are compared as text, so NULL and an empty text
                // look alike here.
                values << (v.type() == QVariant::ByteArray
                               ? QString::fromLatin1(QCryptographicHash::hash(v.toByteArray(),
                                                                              QCryptographicHash::Md5).toHex())
                               : v.toString());
            }
            rows.insert(values.join(QLatin1Char('|')));
        }
    }
    return rows;
}

// Stores `picture` as the import stores a user's picture: its file, its
// row, its category, device and filter, its place in the touch-screen order.
// Its key, 0 when any step fails.
quint32 storeUserPicture(OifDbImagesManager &images, const QString &folder, const QString &name, const QImage &picture)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!picture.save(path))
        return 0;
    // The image row comes first because the links below need its key. When the key is 0, the &&
    // chain stops before any link is written.
    const quint32 id = images.insertImage(path, name);
    const bool linked = id != 0 && images.insertCategoryForThisImage(id, CategoryUserImages)
        && images.insertDeviceForThisImage(id, DeviceOkvo0x) && images.insertFilterForThisImage(id, FilterScreensaver);
    images.sortOkvo0xImage(CategoryUserImages, 0, id);
    return linked ? id : 0;
}

} // namespace

void TestStartupSplash::loadingMessageStaysAtLeast1200ms()
{
    QSplashScreen splash;
    StartupSplash startup(&splash);
    QElapsedTimer timer;
    timer.start();
    // The call itself must hold the message on screen, since the time is read right after it
    // returns. The text joins both version strings as "(20.16.0 - v20.16.0-3-gabc)".
    startup.showLoadingInterface("20.16.0", "v20.16.0-3-gabc");
    QVERIFY(timer.elapsed() >= 1200);
    QCOMPARE(splash.message(), QString("Loading interface (20.16.0 - v20.16.0-3-gabc)..."));
}

void TestStartupSplash::missingDatabaseIsCreatedThenConsolidated()
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    LogCapture log;
    QSplashScreen splash;
    QStringList messages;
    connect(&splash, &QSplashScreen::messageChanged, this, [&messages](const QString &m) { messages << m; });
    StartupSplash startup(&splash);
    const QString db = QIniSettings::getImagesDbPath();
    // Shows that the path lies in the fresh home: a database found here would turn this into the
    // second start and skip the creation.
    QVERIFY(!QFile::exists(db));
    startup.prepareImagesDatabase(db);
    QVERIFY(QFile::exists(db));
    // The whole list is compared, so an extra step, a missing one or another order fails, not just
    // a wrong text.
    QCOMPARE(messages, (QStringList{"Initializing database of images...\nThis can take several minutes (up to 15 minutes)",
                                    "Consolidating database of images..."}));
    // A second start finds the database and only consolidates it.
    messages.clear();
    startup.prepareImagesDatabase(db);
    QCOMPARE(messages, QStringList{"Consolidating database of images..."});
}

// A database file that does not read (a damaged one) is made anew at start,
// kept beside it, and the user told once where; the next start, on the new
// database, tells nothing.
void TestStartupSplash::unreadableDatabaseIsSetAsideAndToldOnce()
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    LogCapture log;
    const QString db = QIniSettings::getImagesDbPath();
    // QFile creates a file but not its directories, and a fresh home has none yet.
    QVERIFY(QDir().mkpath(QFileInfo(db).absolutePath()));
    QFile damaged(db);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' lack the header text that SQLite files begin with, so SQLite refuses the
    // file as a whole instead of finding one bad page in it.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    // No splash screen is given: the database work and the record of what was set aside do not
    // depend on one.
    StartupSplash startup(nullptr);
    startup.prepareImagesDatabase(db);
    const QString aside = db + QStringLiteral(".unreadable");
    QCOMPARE(startup.setAside(), aside);
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray(4096, 'x'));
    // Opens the new database to see that it is filled and not just an empty file under the old
    // name.
    OifDbConnector::getInstance()->connect(db);
    QSqlQuery categories(OifDbConnector::getInstance()->getDatabase());
    QVERIFY(categories.exec(QStringLiteral("SELECT COUNT(*) FROM categories")) && categories.next());
    QVERIFY(categories.value(0).toInt() > 0);
    // Releases the statement before the connection is closed, as an active query would still be
    // using it.
    categories.clear();
    OifDbConnector::getInstance()->close();

    // what SQLite said of it, and where it is
    const QString finding = startup.setAsideFinding();
    QCOMPARE(finding, QStringLiteral("file is not a database"));
    ScriptedPrompts prompts;
    // Asked twice on purpose. The list compared below has one entry, so the second call must add
    // nothing.
    startup.tellWhatWasSetAside(prompts, nullptr);
    startup.tellWhatWasSetAside(prompts, nullptr);
    QCOMPARE(prompts.told, QStringList{StartupSplash::setAsideText(aside, finding)});
    QVERIFY(prompts.told.first().contains(QStringLiteral("SQLite's checks found: file is not a database\n")));
    QVERIFY(prompts.told.first().contains(QDir::toNativeSeparators(aside)));

    // A new object stands for the next program start: it carries nothing over from the first, so
    // its silence comes from the state of the database. The same prompts object is used, hence a
    // count that stays at 1.
    StartupSplash next(nullptr);
    next.prepareImagesDatabase(db);
    next.tellWhatWasSetAside(prompts, nullptr);
    QCOMPARE(prompts.told.size(), 1);
    OifDbConnector::getInstance()->close();
}

// The first start fills the images database and sorts its touch-screen
// images without a warning: every picture is looked up only once it can be
// there. A picture that is then missing from its place is a real miss and
// still says so.
void TestStartupSplash::firstStartWarnsOfNothingButARealMiss()
{
    FreshHome home;
    StartupSplash startup(nullptr);
    const QString db = QIniSettings::getImagesDbPath();
    {
        // The capture lives in a block of its own, so the list holds the warnings of this start
        // alone and none of the lookups that follow.
        LogCapture log;
        startup.prepareImagesDatabase(db);
        QCOMPARE(log.messages(QtWarningMsg), QStringList());
    }
    OifDbConnector::getInstance()->connect(db);
    QSqlQuery count = run(QStringLiteral("SELECT COUNT(*) FROM images WHERE length(imageBinary) > 1"));
    QVERIFY(count.first());
    QCOMPARE(count.value(0).toInt(), 29);
    const qint32 various = OifDbImagesManager::getIdImageFromPath(QStringLiteral("0137.png"), QStringLiteral("okvo0x"));
    QVERIFY(various > 0);
    {
        LogCapture log;
        // A name that is not in the database gives -1 and a log entry, while the lookup of
        // 0137.png above gave a positive key. The lookup must not turn silent just because a first
        // start no longer warns.
        QCOMPARE(OifDbImagesManager::getIdImageFromPath(QStringLiteral("0500.png"), QStringLiteral("okvo0x")), -1);
        QVERIFY(log.containsPart(QStringLiteral("in database not found !")));
    }
    // Takes one picture out of the touch-screen order but leaves its image row, so the next start
    // meets an image without a position.
    run(QStringLiteral("DELETE FROM okvo0xSorter WHERE fk_imageId = %1").arg(various));
    OifDbConnector::getInstance()->close();
    LogCapture log;
    startup.prepareImagesDatabase(db);
    // Exactly one warning may come, and it names the key of the picture removed from the order.
    // Further warnings would mean the other images are no longer found in their places.
    QCOMPARE(log.messages(QtWarningMsg),
             QStringList{QStringLiteral("Can't find position for the image index %1 with the category 7 in the "
                                        "okvo0xSorter").arg(various)});
}

// Databases of the states an earlier program leaves: each start keeps every
// row they hold (the user's own pictures among them) and adds what they lack.
void TestStartupSplash::earlierDatabasesKeepEveryUserRow_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("version");
    QTest::newRow("finished") << QStringList() << int(OifDbCreator::kSchemaVersion);
    // 0 is what SQLite reports for a file that was never marked, so this row looks like a database
    // whose creation did not reach the mark.
    QTest::newRow("no version mark") << QStringList{"PRAGMA user_version = 0"} << int(OifDbCreator::kSchemaVersion);
    // With foreign keys off, the DELETE is neither refused nor carried on to rows that refer to
    // the deleted one, so exactly the named default rows are gone. The setting belongs to the
    // connection and is not stored in the file.
    QTest::newRow("short of default rows, unmarked")
        << QStringList{"PRAGMA foreign_keys = OFF", "DELETE FROM categories WHERE pk_categoryId = 8",
                       "DELETE FROM imageFilters WHERE pk_filterId = 8", "PRAGMA user_version = 0"}
        << int(OifDbCreator::kSchemaVersion);
    // The mark says the database is complete although a default row is gone, so a start that
    // trusts the mark alone would leave the gap.
    QTest::newRow("short of one default row, marked")
        << QStringList{"PRAGMA foreign_keys = OFF", "DELETE FROM devices WHERE pk_deviceId = 3"}
        << int(OifDbCreator::kSchemaVersion);
    QTest::newRow("short of a table, unmarked")
        << QStringList{"DROP TABLE okvo0xSorter", "PRAGMA user_version = 0"} << int(OifDbCreator::kSchemaVersion);
    // These rows get keys after the default ones. They must survive, and they must not be counted
    // as defaults in the key check of the test.
    QTest::newRow("extra rows")
        << QStringList{"INSERT INTO categories(categoryName) VALUES ('Garden')",
                       "INSERT INTO imageExtensions(extensionName) VALUES ('TIFF')",
                       "INSERT INTO devices(deviceName) VALUES ('OKVO09')"}
        << int(OifDbCreator::kSchemaVersion);
    // A mark above the program's own must still read 7 after the start; it may not be lowered to
    // kSchemaVersion.
    QTest::newRow("newer mark") << QStringList{"PRAGMA user_version = 7"} << 7;
}

void TestStartupSplash::earlierDatabasesKeepEveryUserRow()
{
    QFETCH(QStringList, changes);
    QFETCH(int, version);
    FreshHome home;
    const QString db = QIniSettings::getImagesDbPath();
    OifDbCreator::createImagesDatabase(db, QIniSettings::getSystemImagesPath());
    OifDbConnector::getInstance()->connect(db);
    // the user's pictures, as the import stores them
    OifDbImagesManager images;
    for (const QString &name : {QStringLiteral("garden.png"), QStringLiteral("pool.png")}) {
        QImage picture(16, 12, QImage::Format_RGB32);
        // The length tells the two names apart: garden.png has 10 characters and becomes green,
        // pool.png has 8 and becomes blue. Their rows therefore differ in the picture too.
        picture.fill(name.size() == 10 ? Qt::green : Qt::blue);
        QVERIFY(storeUserPicture(images, home.home.path(), name, picture) != 0);
    }
    for (const QString &change : changes)
        QVERIFY2(run(change).lastError().type() == QSqlError::NoError, qPrintable(change));
    // Taken after the changes, so default rows deleted above are not expected as kept rows; their
    // return is checked by key further down.
    const QSet<QString> before = allRows();
    OifDbConnector::getInstance()->close();

    StartupSplash(nullptr).prepareImagesDatabase(db);

    OifDbConnector::getInstance()->connect(db);
    const QSet<QString> after = allRows();
    // subtract() changes the set it is called on, so it works on a copy. What is left are rows
    // that were there before and are gone or altered now; added rows do not count against the
    // start.
    QCOMPARE(QSet<QString>(before).subtract(after), QSet<QString>());
    QSqlQuery mark = run(QStringLiteral("PRAGMA user_version"));
    QVERIFY(mark.first());
    QCOMPARE(mark.value(0).toInt(), version);
    for (const auto &table : {qMakePair(QStringLiteral("devices"), 3), qMakePair(QStringLiteral("imageExtensions"), 5),
                              qMakePair(QStringLiteral("categories"), 8), qMakePair(QStringLiteral("imageFilters"), 8)}) {
        // Counting keys 1 to n and expecting n proves that each default key is filled. For
        // categories that is 1 to 8, so a user's category with key 9 cannot make up for a missing
        // default.
        QSqlQuery keys = run(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE rowid BETWEEN 1 AND %2")
                                 .arg(table.first).arg(table.second));
        QVERIFY(keys.first());
        QCOMPARE(keys.value(0).toInt(), table.second);
    }
    QSqlQuery user = images.selectUserImages();
    QStringList names;
    while (user.next())
        names << user.value(OifDbImagesManager::ColumnName).toString();
    QCOMPARE(names, (QStringList{"garden.png", "pool.png"}));
}

namespace {

using OifDbTest::damaged;
using OifDbTest::fileBytes;
using OifDbTest::writeBytes;

// The rows of `table` that a database's bytes still list, by their first
// column (the images by name): read from a copy, so the bytes stay as they
// are.
QStringList rowsListed(const QString &dir, const QByteArray &bytes, const QString &table = QStringLiteral("images"))
{
    // The probe is written next to the test's files and read through a connection of its own, so
    // neither the program's database nor the shared connection is touched.
    const QString probe = dir + QStringLiteral("/probe.db3");
    QStringList names;
    if (!writeBytes(probe, bytes))
        return names;
    {
        // The block ends the life of db and query before removeDatabase() is called. Qt warns that
        // the connection is still in use when either of them still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(probe);
        if (db.open()) {
            QSqlQuery query(db);
            const QString column = table == QLatin1String("images") ? QStringLiteral("imageName") : QStringLiteral("*");
            // NOT INDEXED makes SQLite walk the table itself; an index could still list rows that
            // the damaged table pages no longer show. If the table cannot be found in the schema,
            // the query fails and the list stays empty. A read error midway ends the loop with the
            // rows read so far.
            if (query.exec(QStringLiteral("SELECT %1 FROM %2 NOT INDEXED").arg(column, table)))
                while (query.next())
                    names << query.value(0).toString();
            query.clear();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    OifDbRepair::removeDatabaseFiles(probe);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void TestStartupSplash::damagedDatabasesAtStart_data()
{
    QTest::addColumn<QString>("damage");
    // An empty name means the damage concerns the file as a whole or its schema page; the test
    // then works with page 1 and no schema cell.
    QTest::addColumn<QString>("where");     // the table or index the damage is in
    QTest::addColumn<QStringList>("beside"); // files already beside the database
    QTest::addColumn<QString>("outcome");   // kept, mended, mended aside, hidden set aside or set aside
    QTest::addColumn<QString>("asideAs");   // the name the file is kept under

    const QString none;
    QTest::newRow("sound") << "none" << none << QStringList() << "kept" << none;
    // Files left by an earlier start must not be mistaken for a finding about this database:
    // nothing is told and they keep their bytes.
    QTest::newRow("sound, earlier copy and journal beside")
        << "none" << none << QStringList{".unreadable", ".unreadable-journal"} << "kept" << none;
    // damages that hide nothing: the file is kept whole, and the mended one
    // holds every row it held
    const QString kept = QStringLiteral(".unreadable");
    QTest::newRow("free-list count") << "free-list count" << none << QStringList() << "mended" << kept;
    QTest::newRow("free pages unlisted") << "free pages unlisted" << none << QStringList() << "mended" << kept;
    QTest::newRow("fragmentation count") << "fragmentation count" << "categories" << QStringList() << "mended"
                                         << kept;
    // sqlite_autoindex names are those SQLite gives to the indices behind its UNIQUE and PRIMARY
    // KEY constraints. An index repeats what its table holds, so it can be built again without
    // losing a row.
    QTest::newRow("index offsets swapped")
        << "index offsets swapped" << "sqlite_autoindex_categories_Images_1" << QStringList() << "mended" << kept;
    QTest::newRow("index page zeroed")
        << "page zeroed" << "sqlite_autoindex_categories_Images_1" << QStringList() << "mended" << kept;
    // .unreadable is taken, so the copy goes to the next number, .unreadable.2, and the earlier
    // copy stays.
    QTest::newRow("index damaged, earlier copy beside")
        << "index offsets swapped" << "sqlite_autoindex_devices_Images_1" << QStringList{".unreadable"} << "mended"
        << ".unreadable.2";
    // damages that hide rows from SQLite while every row it lists reads: the
    // file is mended with those rows and kept whole beside the mended one
    QTest::newRow("schema's cells lowered to none")
        << "schema cells to none" << none << QStringList() << "mended aside" << ".unreadable";
    QTest::newRow("schema's cells lowered to five")
        << "schema cells to five" << none << QStringList() << "mended aside" << ".unreadable";
    QTest::newRow("schema's row of the images cut")
        << "schema row cut" << "images" << QStringList() << "mended aside" << ".unreadable";
    QTest::newRow("images' leaf cells lowered")
        << "leaf cells lowered" << "images" << QStringList() << "mended aside" << ".unreadable";
    QTest::newRow("images' interior cells lowered")
        << "interior cells lowered" << "images" << QStringList() << "mended aside" << ".unreadable";
    // a child reached twice: its rows read twice and no copy takes them; the
    // file is kept whole, and the program's own images are made anew
    QTest::newRow("images' child pointer changed")
        << "child pointer changed" << "images" << QStringList() << "hidden set aside" << ".unreadable";
    QTest::newRow("images' page left out of every tree")
        << "page left out" << "images" << QStringList() << "mended aside" << ".unreadable";
    // The damage hides links, not images. The message still counts images, so the test lists both
    // tables separately.
    QTest::newRow("links' leaf cells lowered, earlier copy beside")
        << "leaf cells lowered" << "categories_Images" << QStringList{".unreadable"} << "mended aside"
        << ".unreadable.2";
    // The same damage as for the index page above, but in a table: these rows exist nowhere else,
    // so the file cannot be mended.
    QTest::newRow("table page zeroed") << "page zeroed" << "categories" << QStringList() << "set aside"
                                       << ".unreadable";
    // SQLite knows schema formats 1 to 4 and refuses to open a file with a higher number, however
    // sound its pages are.
    QTest::newRow("schema format 5") << "schema format 5" << none << QStringList() << "set aside" << ".unreadable";
    QTest::newRow("cut to half") << "cut" << none << QStringList() << "set aside" << ".unreadable";
    QTest::newRow("not a database") << "garbage" << none << QStringList() << "set aside" << ".unreadable";
    // The name .unreadable is free, but its journal is not. SQLite would take that journal for the
    // kept file's own and could roll it back into it, so the whole name is skipped and
    // .unreadable.2 is used.
    QTest::newRow("earlier copy's journal orphaned")
        << "garbage" << none << QStringList{".unreadable-journal"} << "set aside" << ".unreadable.2";
    // .unreadable is taken and .unreadable.2 has a journal waiting, so the first name free of both
    // is .unreadable.3.
    QTest::newRow("earlier copies, one's journal orphaned")
        << "schema format 5" << none << QStringList{".unreadable", ".unreadable-wal", ".unreadable.2-journal"}
        << "set aside" << ".unreadable.3";
}

// At start, a database whose rows all read comes back with every row
// however its pages, free list or indices were left, and the installer is
// told it was mended; only one whose rows do not read is kept aside whole,
// under a name no earlier copy or journal has, and made anew. Files already
// beside it stay as they were.
void TestStartupSplash::damagedDatabasesAtStart()
{
    QFETCH(QString, damage);
    QFETCH(QString, where);
    QFETCH(QStringList, beside);
    QFETCH(QString, outcome);
    QFETCH(QString, asideAs);
    FreshHome home;
    LogCapture log;
    const QString db = QIniSettings::getImagesDbPath();
    OifDbCreator::createImagesDatabase(db, QIniSettings::getSystemImagesPath());
    OifDbConnector::getInstance()->connect(db);
    OifDbImagesManager images;
    // the user's pictures, as the import stores them; one deleted since, so
    // the file has a free list
    for (const QString &name : {QStringLiteral("garden.png"), QStringLiteral("pool.png"), QStringLiteral("old.png")}) {
        // The picture to be deleted is larger: 128 x 128 pixels of noise hardly compress and take
        // some 48 KB, so the deletion leaves whole pages free. The two that stay have 16 x 16
        // pixels.
        const int side = name == QLatin1String("old.png") ? 128 : 16;
        QImage picture(side, side, QImage::Format_RGB32);
        quint32 noise = quint32(name.size());
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // The product wraps at 32 bits, so the noise is the same in each run, and the seed
                // is the name's length, which differs for the three names. For garden.png the seed
                // 10 gives 2445230203, and the shift by 8 makes 9551680 the first pixel's colour.
                noise = noise * 1103515245u + 12345u;
                picture.setPixel(x, y, noise >> 8);
            }
        const quint32 id = storeUserPicture(images, home.home.path(), name, picture);
        QVERIFY(id != 0);
        if (name == QLatin1String("old.png"))
            QVERIFY(images.deleteImage(id));
    }
    // Taken after the deletion, so old.png is not expected back.
    const QSet<QString> before = allRows();
    // These names are needed when images were hidden by the damage: the start must bring the
    // program's own pictures back even where the file no longer listed them.
    QStringList systemNames;
    {
        QSqlQuery names = run(QStringLiteral("SELECT imageName FROM images WHERE imageName NOT IN ('garden.png', "
                                             "'pool.png')"));
        while (names.next())
            systemNames << names.value(0).toString();
    }
    QSqlQuery count = run(QStringLiteral("SELECT COUNT(*) FROM images"));
    QVERIFY(count.first());
    const int imageCount = count.value(0).toInt();
    // Stands for the table the damage is in, or for the images when none is named. An index cannot
    // be queried like a table and gives -1; the number is used in the "mended aside" case, whose
    // rows name tables or nothing.
    int rowsBefore = imageCount;
    if (!where.isEmpty()) {
        QSqlQuery rows = run(QStringLiteral("SELECT COUNT(*) FROM %1").arg(where));
        rowsBefore = rows.first() ? rows.value(0).toInt() : -1;
    }
    // Page 1 is the root of SQLite's schema table, the right place for damage that names no table.
    // The -1 says that no schema row is meant.
    int root = 1;
    int schemaCell = -1;
    if (!where.isEmpty()) {
        QSqlQuery page = run(QStringLiteral("SELECT rootpage, rowid FROM sqlite_master WHERE name = '%1'").arg(where));
        QVERIFY(page.first());
        // Keys in the schema start at 1 and cells at 0, so the row with key 3 is cell 2. This
        // holds as long as the schema fits on one page and no key is missing.
        root = page.value(0).toInt();
        // the schema's rows, one page of them in the order of their keys
        schemaCell = page.value(1).toInt() - 1;
    }
    // These damages need a table whose root is an interior page with at least two cells. If the
    // images ever fit on fewer pages, the test stops here instead of damaging something else.
    if (damage == QLatin1String("interior cells lowered") || damage == QLatin1String("child pointer changed")
        || damage == QLatin1String("page left out")) {
        QSqlQuery interior
            = run(QStringLiteral("SELECT pagetype, ncell FROM dbstat WHERE name = '%1' AND pageno = %2").arg(where).arg(root));
        QVERIFY(interior.first());
        QCOMPARE(interior.value(0).toString(), QStringLiteral("internal"));
        QVERIFY(interior.value(1).toInt() >= 2);
    }
    // The damages to the free list need one to work on, so the deletion above must really have
    // left free pages.
    QSqlQuery freePages = run(QStringLiteral("PRAGMA freelist_count"));
    QVERIFY(freePages.first() && freePages.value(0).toInt() > 0);
    count.clear();
    freePages.clear();
    OifDbConnector::getInstance()->close();
    // Without a -wal file the main file holds everything, so the bytes read next are the complete
    // database.
    QVERIFY(!QFileInfo::exists(db + QStringLiteral("-wal")));

    // The damaged bytes are kept in memory, so a file set aside can later be compared with exactly
    // what the start found.
    const QByteArray bytes = damaged(fileBytes(db), damage, root, schemaCell);
    QVERIFY(writeBytes(db, bytes));
    QMap<QString, QByteArray> besides;
    for (const QString &suffix : qAsConst(beside)) {
        // Each planted file has its own suffix as its content, so a file that was swapped or
        // overwritten shows up in the comparison.
        besides.insert(suffix, "earlier " + suffix.toLatin1());
        QVERIFY(writeBytes(db + suffix, besides.value(suffix)));
    }

    QSplashScreen splash;
    QStringList messages;
    connect(&splash, &QSplashScreen::messageChanged, this, [&messages](const QString &m) { messages << m; });
    StartupSplash startup(&splash);
    startup.prepareImagesDatabase(db);
    const QString consolidating = QStringLiteral("Consolidating database of images...");
    const QString repairing = QStringLiteral("Repairing database of images...");
    const QString initializing
        = QStringLiteral("Initializing database of images...\nThis can take several minutes (up to 15 minutes)");
    // The messages tell which way the start took: a sound file is consolidated, an unreadable one
    // is created first, a mended one repaired first. A repair that cannot keep the hidden rows
    // goes on to create the database anew, so it shows all three.
    const QStringList steps = outcome == QLatin1String("kept")    ? QStringList{consolidating}
        : outcome == QLatin1String("set aside")                    ? QStringList{initializing, consolidating}
        : outcome == QLatin1String("hidden set aside")             ? QStringList{repairing, initializing, consolidating}
                                                                   : QStringList{repairing, consolidating};
    QCOMPARE(messages, steps);
    ScriptedPrompts prompts;
    // The findings are read before the telling, so the comparisons do not depend on what the
    // telling leaves in the object.
    const qint64 mendedImages = startup.mendedImages();
    const QString mendedAside = startup.mendedAside();
    const QString mendedFinding = startup.mendedFinding();
    const QString setAsideFinding = startup.setAsideFinding();
    startup.tellWhatWasSetAside(prompts, nullptr);

    for (auto it = besides.cbegin(); it != besides.cend(); ++it)
        QCOMPARE(fileBytes(db + it.key()), it.value());
    OifDbConnector::getInstance()->connect(db);
    // Whatever the outcome, the database in use must now pass SQLite's own full check, its indices
    // included.
    QSqlQuery check = run(QStringLiteral("PRAGMA integrity_check"));
    QVERIFY(check.first());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
    check.clear();
    const QSet<QString> after = allRows();
    // The ending matches both "set aside" and "hidden set aside", but not "mended aside", which
    // has its own branch below.
    if (outcome.endsWith(QLatin1String("set aside"))) {
        QCOMPARE(prompts.told, QStringList{outcome == QLatin1String("set aside")
                                               ? StartupSplash::setAsideText(db + asideAs, setAsideFinding)
                                               : StartupSplash::hiddenSetAsideText(setAsideFinding, db + asideAs)});
        // what SQLite's checks found, in its words
        QVERIFY(!setAsideFinding.isEmpty());
        QVERIFY(prompts.told.first().contains(QStringLiteral("SQLite's checks found: ") + setAsideFinding));
        QCOMPARE(fileBytes(db + asideAs), bytes);
        // A companion may stand beside the kept file only if the test planted it there. The chosen
        // names avoid planted journals, so a new one would have come from the start itself.
        for (const char *companion : {"-wal", "-journal"})
            QCOMPARE(QFileInfo::exists(db + asideAs + QLatin1String(companion)),
                     besides.contains(asideAs + QLatin1String(companion)));
        // the program's own images only
        QVERIFY(images.selectUserImages().first() == false);
        QVERIFY(after.size() > 0);
        return;
    }
    if (outcome == QLatin1String("mended aside")) {
        // the damage hid some of what the file held; what SQLite still
        // lists is mended, and the file is kept whole with all the rest
        const QString hiddenFrom = where.isEmpty() ? QStringLiteral("images") : where;
        // Confirms that the damage really hides rows: the damaged bytes list fewer than the table
        // held before. Without this a harmless damage would pass as a mended one.
        QVERIFY(rowsListed(home.home.path(), bytes, hiddenFrom).size() < rowsBefore);
        const QStringList listed = rowsListed(home.home.path(), bytes);
        // The number told is that of the images the damaged file still lists, not of those in the
        // mended file, which also has the program's own pictures added back.
        QCOMPARE(mendedImages, qint64(listed.size()));
        QCOMPARE(mendedAside, db + asideAs);
        QCOMPARE(prompts.told,
                 QStringList{StartupSplash::mendedAsideText(listed.size(), mendedFinding, db + asideAs)});
        QVERIFY(!mendedFinding.isEmpty());
        QVERIFY(prompts.told.first().contains(QDir::toNativeSeparators(db + asideAs)));
        QVERIFY(!prompts.told.first().contains(QStringLiteral("Nothing it held was lost")));
        QCOMPARE(fileBytes(db + asideAs), bytes);

        QVERIFY(!QFileInfo::exists(db + QStringLiteral(".mend")));
        // every image listed is there, and the program's own are all back
        QSqlQuery names = run(QStringLiteral("SELECT imageName FROM images"));
        QSet<QString> held;
        while (names.next())
            held.insert(names.value(0).toString());
        names.clear();
        // An image in both lists is simply checked twice. The names come from the damaged bytes as
        // well as from before the damage, so both sources must be present in the mended file.
        for (const QString &name : listed + systemNames)
            QVERIFY2(held.contains(name), qPrintable(name));
        return;
    }
    // Only "kept" and "mended" get here, and for them the rows must be equal both ways: nothing
    // lost and nothing added.
    QCOMPARE(after, before);
    QVERIFY(!QFileInfo::exists(db + QStringLiteral(".mend")));
    if (outcome == QLatin1String("mended")) {
        QCOMPARE(mendedImages, qint64(imageCount));
        QCOMPARE(mendedAside, db + asideAs);
        QVERIFY(!mendedFinding.isEmpty());
        QCOMPARE(prompts.told, QStringList{StartupSplash::mendedText(imageCount, mendedFinding, db + asideAs)});
        QVERIFY(prompts.told.first().contains(QString::number(imageCount)));
        QVERIFY(prompts.told.first().contains(QStringLiteral("Nothing it held was lost")));
        QVERIFY(prompts.told.first().contains(QDir::toNativeSeparators(db + asideAs)));
        QCOMPARE(fileBytes(db + asideAs), bytes);
    } else {
        // A copy beside a sound database is accepted only if the test planted it; the start may
        // not make one.
        QVERIFY(!QFileInfo::exists(db + QStringLiteral(".unreadable"))
                || besides.contains(QStringLiteral(".unreadable")));
        // -1 means that no mending took place, unlike 0, which would be a mended file without
        // images.
        QCOMPARE(mendedImages, qint64(-1));
        QCOMPARE(prompts.told, QStringList());
    }
    // the key counters stay: the deleted picture's key is not given again
    QSqlQuery sequence = run(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'images'"));
    QVERIFY(sequence.first());
    // The keys ran without a gap up to old.png, the last one stored. With n images left after its
    // deletion, its key was n + 1, and the counter must still stand there; a mend that copied rows
    // without the counter would stop at n.
    QCOMPARE(sequence.value(0).toInt(), imageCount + 1);
}

QTEST_MAIN(TestStartupSplash)
#include "tst_startupsplash.moc"
