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
#include "qinisettings.h"
#include "startupsplash.h"
#include "scriptedprompts.h"

class TestStartupSplash : public QObject {
    Q_OBJECT
private slots:
    void loadingMessageStaysAtLeast1200ms();
    void missingDatabaseIsCreatedThenConsolidated();
    void unreadableDatabaseIsSetAsideAndToldOnce();
    void firstStartWarnsOfNothingButARealMiss();
    void earlierDatabasesKeepEveryUserRow_data();
    void earlierDatabasesKeepEveryUserRow();
};

namespace {

// A home of its own, with the program's system images beside it.
struct FreshHome {
    QTemporaryDir home;
    FreshHome()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
        QIniSettings::setBundledDataPathOverride(QFINDTESTDATA("../../resources"));
    }
    ~FreshHome()
    {
        OifDbConnector::getInstance()->close();
        QIniSettings::setBundledDataPathOverride(QString());
    }
};

QSqlQuery run(const QString &sql)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    query.exec(sql);
    return query;
}

// Every row of every table, as text: a blob by its digest.
QSet<QString> allRows()
{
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

} // namespace

void TestStartupSplash::loadingMessageStaysAtLeast1200ms()
{
    QSplashScreen splash;
    StartupSplash startup(&splash);
    QElapsedTimer timer;
    timer.start();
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
    QVERIFY(!QFile::exists(db));
    startup.prepareImagesDatabase(db);
    QVERIFY(QFile::exists(db));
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
    QVERIFY(QDir().mkpath(QFileInfo(db).absolutePath()));
    QFile damaged(db);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    StartupSplash startup(nullptr);
    startup.prepareImagesDatabase(db);
    const QString aside = db + QStringLiteral(".unreadable");
    QCOMPARE(startup.setAside(), aside);
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray(4096, 'x'));
    OifDbConnector::getInstance()->connect(db);
    QSqlQuery categories(OifDbConnector::getInstance()->getDatabase());
    QVERIFY(categories.exec(QStringLiteral("SELECT COUNT(*) FROM categories")) && categories.next());
    QVERIFY(categories.value(0).toInt() > 0);
    categories.clear();
    OifDbConnector::getInstance()->close();

    ScriptedPrompts prompts;
    startup.tellWhatWasSetAside(prompts, nullptr);
    startup.tellWhatWasSetAside(prompts, nullptr);
    QCOMPARE(prompts.told, QStringList{StartupSplash::setAsideText(aside)});
    QVERIFY(prompts.told.first().contains(QDir::toNativeSeparators(aside)));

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
        QCOMPARE(OifDbImagesManager::getIdImageFromPath(QStringLiteral("0500.png"), QStringLiteral("okvo0x")), -1);
        QVERIFY(log.containsPart(QStringLiteral("in database not found !")));
    }
    run(QStringLiteral("DELETE FROM okvo0xSorter WHERE fk_imageId = %1").arg(various));
    OifDbConnector::getInstance()->close();
    LogCapture log;
    startup.prepareImagesDatabase(db);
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
    QTest::newRow("no version mark") << QStringList{"PRAGMA user_version = 0"} << int(OifDbCreator::kSchemaVersion);
    QTest::newRow("short of default rows, unmarked")
        << QStringList{"PRAGMA foreign_keys = OFF", "DELETE FROM categories WHERE pk_categoryId = 8",
                       "DELETE FROM imageFilters WHERE pk_filterId = 8", "PRAGMA user_version = 0"}
        << int(OifDbCreator::kSchemaVersion);
    QTest::newRow("short of one default row, marked")
        << QStringList{"PRAGMA foreign_keys = OFF", "DELETE FROM devices WHERE pk_deviceId = 3"}
        << int(OifDbCreator::kSchemaVersion);
    QTest::newRow("short of a table, unmarked")
        << QStringList{"DROP TABLE okvo0xSorter", "PRAGMA user_version = 0"} << int(OifDbCreator::kSchemaVersion);
    QTest::newRow("extra rows")
        << QStringList{"INSERT INTO categories(categoryName) VALUES ('Garden')",
                       "INSERT INTO imageExtensions(extensionName) VALUES ('TIFF')",
                       "INSERT INTO devices(deviceName) VALUES ('OKVO09')"}
        << int(OifDbCreator::kSchemaVersion);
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
        picture.fill(name.size() == 10 ? Qt::green : Qt::blue);
        const QString path = home.home.path() + QLatin1Char('/') + name;
        QVERIFY(picture.save(path));
        const quint32 id = images.insertImage(path, name);
        QVERIFY(id != 0);
        QVERIFY(images.insertCategoryForThisImage(id, CategoryUserImages));
        QVERIFY(images.insertDeviceForThisImage(id, DeviceOkvo0x));
        QVERIFY(images.insertFilterForThisImage(id, FilterScreensaver));
        images.sortOkvo0xImage(CategoryUserImages, 0, id);
    }
    for (const QString &change : changes)
        QVERIFY2(run(change).lastError().type() == QSqlError::NoError, qPrintable(change));
    const QSet<QString> before = allRows();
    OifDbConnector::getInstance()->close();

    StartupSplash(nullptr).prepareImagesDatabase(db);

    OifDbConnector::getInstance()->connect(db);
    const QSet<QString> after = allRows();
    QCOMPARE(QSet<QString>(before).subtract(after), QSet<QString>());
    QSqlQuery mark = run(QStringLiteral("PRAGMA user_version"));
    QVERIFY(mark.first());
    QCOMPARE(mark.value(0).toInt(), version);
    for (const auto &table : {qMakePair(QStringLiteral("devices"), 3), qMakePair(QStringLiteral("imageExtensions"), 5),
                              qMakePair(QStringLiteral("categories"), 8), qMakePair(QStringLiteral("imageFilters"), 8)}) {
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

QTEST_MAIN(TestStartupSplash)
#include "tst_startupsplash.moc"
