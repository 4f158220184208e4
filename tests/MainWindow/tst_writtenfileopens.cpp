// A file the program wrote needs no conversion: the window opens it without
// the "Warning: conversion of oif file" box, and the read finds nothing to
// report. Tried on a large installation and on one of every module kind.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <ctime>

#include "../../benchmarks/benchinstallation.h"
#include "mainwindow.h"
#include "myoifmanager.h"
#include "oifdbimagesmanager.h"
#include "filereader/myoiffilereader.h"
#include "ovclock.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/mymigrationwarninglist.h"
#include "qinisettings.h"
#include "tst_dialogroundtrip_site.h"
#include "windowtesthome.h"

class TestWrittenFileOpens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensWithoutConversionBox_data();
    void opensWithoutConversionBox();
    void cloudNoteJoinsAConversionReport();
    void cleanup();

private:
    QTemporaryDir m_home;
    RoundTripDialogs m_dialogs;
    QScopedPointer<MainWindow> m_window;
};

void TestWrittenFileOpens::initTestCase()
{
    startSiteTest(m_home.path(), QStringLiteral("default.debug=false"));
}

void TestWrittenFileOpens::cleanup()
{
    closeSiteWindow(m_window);
}

void TestWrittenFileOpens::opensWithoutConversionBox_data()
{
    QTest::addColumn<bool>("everyKind");
    QTest::addColumn<int>("cloudMode");
    // a new installation's cloud is not set up (-1) until the installer decides
    QTest::newRow("600 modules, 10000 links with conditions") << false << -1;
    QTest::newRow("every kind, cloud not set up") << true << -1;
    QTest::newRow("every kind, cloud off") << true << 0;
}

void TestWrittenFileOpens::opensWithoutConversionBox()
{
    QFETCH(bool, everyKind);
    QFETCH(int, cloudMode);
    const QString path = m_home.path() + (everyKind ? QStringLiteral("/kinds.oif") : QStringLiteral("/large.oif"));
    m_dialogs.savePath = path;
    m_window.reset(new MainWindow(nullptr, &m_dialogs));
    if (everyKind) {
        QStringList problems;
        QVERIFY2(buildRoundTripSite(*m_window, &problems), qPrintable(problems.join(" / ")));
        m_window->installation()->getParamGlobal()->setCloudMode(qint8(cloudMode));
        QVERIFY(m_window->saveAs(true, true));
    } else {
        MyOifManager oif;
        oif.createSystemClocks(true);
        oif.getParamGlobal()->setCloudMode(qint8(cloudMode));
        buildBenchInstallation(oif, 600, 10000, true);
        QVERIFY(MyOifFileReader(&oif).saveOifToDisk(path, false, true, true));
    }
    m_dialogs.shown.clear();
    const QDir logDir(QIniSettings::getLogPath());
    for (const QString &report : logDir.entryList({QStringLiteral("*_info.txt")}, QDir::Files))
        QVERIFY(QFile::remove(logDir.filePath(report)));

    QVERIFY(m_window->loadOif(path));
    QVERIFY2(m_dialogs.shown.isEmpty(), qPrintable(m_dialogs.shown.join(QStringLiteral(" / "))));
    QVERIFY(!m_window->installation()->isConverted());
    QVERIFY(logDir.entryList({QStringLiteral("*_info.txt")}, QDir::Files).isEmpty());
    // what the reader noted is only the cloud left to set up, which the
    // regional-settings button shows
    const MyMigrationWarningList &warnings = m_window->installation()->getMigrationWarningList();
    QStringList found;
    for (int i = 0; i < warnings.count(); ++i)
        found << warnings.textAt(i);
    QCOMPARE(int(m_window->installation()->getParamGlobal()->getCloudMode()), cloudMode);
    const bool cloudUndecided = cloudMode == -1;
    QCOMPARE(found.size(), cloudUndecided ? 1 : 0);
    if (cloudUndecided) {
        QVERIFY(found.first().startsWith(QLatin1String("The Orvanta cloud is not yet configured !")));
        auto *regional = m_window->findChild<QToolButton *>(QStringLiteral("tbRegionalPref"));
        QVERIFY(regional);
        QVERIFY(!regional->styleSheet().isEmpty());
    }
}

// With something converted, the box comes up and the report holds the
// cloud's note beside it.
void TestWrittenFileOpens::cloudNoteJoinsAConversionReport()
{
    m_window.reset(new MainWindow(nullptr, &m_dialogs));
    MyOifManager *oif = m_window->installation();
    oif->setAppName(QStringLiteral("converted"));
    MyMigrationWarningList &warnings = oif->getMigrationWarningList();
    warnings.addWarning(11, QStringLiteral("cloud"), QByteArray());
    OifDbImagesManager images;
    m_dialogs.shown.clear();
    m_window->oifAfterReadStuff(images);
    QVERIFY(m_dialogs.shown.isEmpty());
    warnings.addWarning(1, QStringLiteral("converted"), QByteArray());
    m_window->oifAfterReadStuff(images);
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_dialogs.shown.first().startsWith(QLatin1String("Warning: conversion of oif file")));
    QFile report(QIniSettings::getLogPath() + QStringLiteral("/converted_info.txt"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), QByteArray("cloud\r\nconverted\r\n"));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWrittenFileOpens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_writtenfileopens.moc"
