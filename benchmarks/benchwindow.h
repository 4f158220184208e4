#ifndef BENCHWINDOW_H
#define BENCHWINDOW_H

// What the benchmarks of the main window share: a home of their own with no
// port search and no update check, answers for the boxes an action asks, and
// timing helpers.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidgetItemIterator>

#include "../tests/support/silentdialogs.h"
#include "oifdbconsolidate.h"
#include "oifdbcreator.h"
#include "qinisettings.h"
#include "benchinstallation.h"
#include "mainwindow.h"
#include "mydbutils.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"

// Boxes answer as an installer who accepts what is offered would.
class BenchDialogs : public SilentDialogs {
public:
    QString textAnswer = QStringLiteral("Renamed");
    int getInt(QWidget *, const QString &, const QString &, int value, int, int, bool *ok) override
    {
        *ok = true;
        return value;
    }
    QString getText(QWidget *, const QString &, const QString &, const QString &, bool *ok) override
    {
        *ok = true;
        return textAnswer;
    }
};

// Offscreen, quiet, in a home of its own whose settings search no port.
inline void prepareBenchHome(const QTemporaryDir &home)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // BENCH_LOG=1 keeps the log, to see what a step complains of
    if (qgetenv("BENCH_LOG").isEmpty())
        qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false;*.critical=false");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toLocal8Bit());
    QDir().mkpath(home.path() + "/Documents/Orvanta2/cfg");
    QSettings ini(home.path() + "/Documents/Orvanta2/cfg/dozevez.ini", QSettings::IniFormat);
    ini.setValue("communication/searchFlags", 0);
    ini.setValue("communication/checkupdate", false);
}

// The images database the start-up makes, from the system images the build
// copies beside the program; the time it took.
inline qint64 prepareBenchImagesDatabase()
{
    QElapsedTimer t;
    t.start();
    const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/Img");
    if (!QDir(images).exists())
        qFatal("no system images in %s: build the target brisalto_system_images", qPrintable(images));
    OifDbCreator::createImagesDatabase(QIniSettings::getImagesDbPath(), images);
    OifDbConsolidate::consolidateDatabase(QIniSettings::getImagesDbPath(), images);
    return t.nsecsElapsed();
}

inline QString benchMs(qint64 ns)
{
    return QString::number(double(ns) / 1e6, 'f', 1);
}

// The time `step` takes, in nanoseconds.
template <typename Step>
qint64 timed(Step step)
{
    QElapsedTimer t;
    t.start();
    step();
    return t.nsecsElapsed();
}

// The application of a benchmark of the window: its home prepared before
// the application starts, the clock fixed.
struct BenchApp {
    QTemporaryDir home;
    bool prepared;
    QApplication app;
    BenchApp(int &argc, char **argv) : prepared((prepareBenchHome(home), true)), app(argc, argv)
    {
        OvClock::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    }
};

inline int benchTreeItems(QTreeWidget *tree)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++n;
    return n;
}

// The large installation in `window`, as an open leaves it: pictures matched
// to the images database, trees drawn, the window shown.
inline BenchCounts fillBenchWindow(MainWindow &window)
{
    MyOifManager *oif = window.installation();
    const BenchCounts c = buildBenchInstallation(*oif, 600, 10000, true);
    OifDbImagesManager images;
    myDbUtils(oif, &images).convertOv2ImagetoDbImage();
    window.drawTrees();
    window.drawRoomTree();
    window.show();
    QApplication::processEvents();
    QTextStream(stdout) << c.modules << " modules, " << c.ios << " IOs, " << c.links << " links\n";
    return c;
}

#endif // BENCHWINDOW_H
