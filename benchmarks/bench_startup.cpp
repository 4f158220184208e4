// Start-up as the installer meets it: the program offscreen, with no port
// search, opening the large installation (600 modules, about 12,000 IOs,
// 10,000 links with conditions, saved to a file first) and then the demo:
// the time from the main window's construction to the window shown with its
// trees filled. The images database is made before, as the start-up does
// before the window; its consolidation, which every start runs, is timed on
// its own. Beside the whole, the same steps one by one on a second window:
// reading the file, matching its pictures to the images database, the
// trees; each with its share. Each start is checked (the trees hold the
// installation's modules). The last line is the large start-up's time.
#include <QApplication>
#include <QFile>

#include "benchinstallation.h"
#include "benchwindow.h"
#include "filereader/myoiffilereader.h"
#include "mainwindow.h"
#include "mydbutils.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"
#include "ui_mainwindow.h"

namespace {

// The whole start-up on `path`; 0 when the trees stay empty.
qint64 startOn(const QString &path, BenchDialogs &dialogs, int *items)
{
    QElapsedTimer t;
    t.start();
    MainWindow window(nullptr, &dialogs);
    window.loadOif(path);
    window.show();
    QApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    *items = benchTreeItems(window.form()->inputTree) + benchTreeItems(window.form()->outputTree);
    const int modules = window.installation()->getModuleList().size();
    return modules > 0 && *items > modules ? ns : 0;
}

// The steps of an open one by one, with their shares.
void steps(const QString &name, const QString &path, BenchDialogs &dialogs, qint64 consolidation)
{
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QList<QPair<QString, qint64>> rows;
    rows << qMakePair(QStringLiteral("images database consolidation"), consolidation);
    rows << qMakePair(QStringLiteral("read the file"), timed([&] { MyOifFileReader(oif).read(path, false); }));
    rows << qMakePair(QStringLiteral("match the pictures"), timed([&] {
                          OifDbImagesManager images;
                          myDbUtils(oif, &images).convertOv2ImagetoDbImage();
                      }));
    rows << qMakePair(QStringLiteral("draw the trees"), timed([&] {
                          window.drawTrees();
                          window.drawRoomTree();
                      }));
    rows << qMakePair(QStringLiteral("show the window"), timed([&] {
                          window.show();
                          QApplication::processEvents();
                      }));
    qint64 total = 0;
    for (const auto &row : rows)
        total += row.second;
    QTextStream out(stdout);
    for (const auto &row : rows)
        out << "  " << name << ", " << row.first << ": " << benchMs(row.second) << " ms ("
            << QString::number(100.0 * double(row.second) / double(qMax<qint64>(total, 1)), 'f', 0) << "%)\n";
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp bench(argc, argv);
    const qint64 consolidation = prepareBenchImagesDatabase();

    const QString large = bench.home.path() + QStringLiteral("/large.oif");
    {
        MyOifManager oif;
        oif.createSystemClocks(true);
        const BenchCounts c = buildBenchInstallation(oif, 600, 10000, true);
        QFile file(large);
        if (!file.open(QIODevice::WriteOnly)
            || !MyOifFileReader(&oif).saveOifToDisk(file, QStringLiteral("large.oif"), false, true, true)) {
            QTextStream(stderr) << "the large installation does not save\n";
            return 1;
        }
        QTextStream(stdout) << "large installation: " << c.modules << " modules, " << c.ios << " IOs, " << c.links
                            << " links, " << file.size() << " bytes\n";
    }
    const QString demo = QStringLiteral(BRISALTO_DEMO_FILE);

    BenchDialogs dialogs;
    int items = 0;
    const qint64 demoStart = startOn(demo, dialogs, &items);
    QTextStream(stdout) << "demo: start-up to filled trees " << benchMs(demoStart) << " ms (" << items
                        << " tree items)\n";
    steps(QStringLiteral("demo"), demo, dialogs, consolidation);
    const qint64 largeStart = startOn(large, dialogs, &items);
    QTextStream(stdout) << "large: start-up to filled trees " << benchMs(largeStart) << " ms (" << items
                        << " tree items)\n";
    steps(QStringLiteral("large"), large, dialogs, consolidation);
    if (!demoStart || !largeStart) {
        QTextStream(stderr) << "a start-up left its trees empty\n";
        return 1;
    }
    QTextStream(stdout) << "start-up to filled trees, large installation: " << benchMs(largeStart) << " ms\n";
    return 0;
}
