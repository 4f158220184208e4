#include <QElapsedTimer>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "qinisettings.h"
#include "startupsplash.h"

class TestStartupSplash : public QObject {
    Q_OBJECT
private slots:
    void loadingMessageStaysAtLeast1200ms();
    void missingDatabaseIsCreatedThenConsolidated();
};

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

QTEST_MAIN(TestStartupSplash)
#include "tst_startupsplash.moc"
