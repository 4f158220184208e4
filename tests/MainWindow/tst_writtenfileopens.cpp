// A file the program wrote needs no conversion: the window opens it without
// the "Warning: conversion of oif file" box, and the read finds nothing to
// report but what the older Ethernet modules always bring. Tried on a large
// installation and on one of every module kind.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <ctime>

#include "../../benchmarks/benchinstallation.h"
#include "mainwindow.h"
#include "myoifmanager.h"
#include "ModuleObj/myethmodule.h"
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
    QVERIFY(!m_window->installation()->isConverted());
    const MyMigrationWarningList &warnings = m_window->installation()->getMigrationWarningList();
    QStringList found;
    for (int i = 0; i < warnings.count(); ++i)
        found << warnings.textAt(i);
    // The older Ethernet modules tell the reader's check of the addresses
    // web services need a fixed address without gateway nor DNS, whatever
    // they hold: the site's time server has the reader name both for each,
    // in the conversion box, and nothing else of theirs.
    QStringList ethernet;
    for (QBaseModule *module : m_window->installation()->getModuleList())
        if (dynamic_cast<MyEthModule *>(module))
            ethernet << module->getModuleDescription(false, false) + QStringLiteral(" : ");
    QStringList aboutEthernet;
    for (const QString &warning : qAsConst(found))
        if (std::any_of(ethernet.cbegin(), ethernet.cend(), [&](const QString &m) { return warning.startsWith(m); }))
            aboutEthernet << warning;
    QCOMPARE(aboutEthernet.size(), 2 * ethernet.size());
    for (const QString &warning : qAsConst(aboutEthernet))
        QVERIFY2(warning.contains(QLatin1String("must be set to have web services")), qPrintable(warning));
    if (aboutEthernet.isEmpty()) {
        QVERIFY2(m_dialogs.shown.isEmpty(), qPrintable(m_dialogs.shown.join(QStringLiteral(" / "))));
    } else {
        QCOMPARE(m_dialogs.shown.size(), 1);
        QVERIFY(m_dialogs.shown.first().startsWith(QLatin1String("Warning: conversion of oif file")));
        for (const QString &warning : qAsConst(aboutEthernet))
            QVERIFY2(m_dialogs.shown.first().contains(warning), qPrintable(warning));
    }
    QCOMPARE(logDir.entryList({QStringLiteral("*_info.txt")}, QDir::Files).size(), aboutEthernet.isEmpty() ? 0 : 1);
    for (const QString &warning : qAsConst(aboutEthernet))
        found.removeOne(warning);
    // what the reader noted besides is only the cloud left to set up, which
    // the regional-settings button shows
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
