// Saving and opening an installation file: an installation of 600 modules,
// about 12,000 IOs and 10,000 links with conditions, built through the
// factories, is saved, opened and saved again; the median of 5 runs of each
// step is printed with the file size, then the same for twice the size.
// Beside them, the time of a bare hex decode of the same file bytes, the
// floor any reader of this text form pays, and the ratio of open + save to
// it. A save or open that fails ends the run with a non-zero status; a
// second save that differs from the first is reported. The last lines are
// the ratios alone, the figure that means the same on any machine, after
// the process's peak resident memory. Before them, how many small files
// open and save in a second: the set-up an open and a save pay per file.
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

#include "IoObj/qbaseio.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "filereader/myoiffilereader.h"
#include "myoifmanager.h"
#include "benchinstallation.h"
#include "benchmemory.h"
#include "ovclock.h"

namespace {

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Nanoseconds as milliseconds with one decimal.
QString ms(qint64 ns)
{
    return QString::number(double(ns) / 1e6, 'f', 1);
}

// Small files cost what an open and a save set up, more than their bytes:
// a few modules with links, opened into a fresh installation and saved, as
// often as fits in half a second (ten times at least).
bool runSmall()
{
    MyOifManager oif;
    oif.createSystemClocks(true);
    const BenchCounts c = buildBenchInstallation(oif, 4, 6, true);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!MyOifFileReader(&oif).saveOifToDisk(out, "small.oif", false, true, true))
        return false;
    const QByteArray file = out.data();
    QElapsedTimer t;
    t.start();
    int cycles = 0;
    // at least a few cycles, so that a slow run (under a profiler) still
    // shows the cost of one cycle rather than the first one
    while (cycles < 10 || t.elapsed() < 500) {
        MyOifManager opened;
        QBuffer in;
        in.setData(file);
        in.open(QIODevice::ReadOnly | QIODevice::Text);
        QBuffer again;
        again.open(QIODevice::WriteOnly);
        if (!MyOifFileReader(&opened).openOif(in, "small.oif", true)
            || !MyOifFileReader(&opened).saveOifToDisk(again, "small.oif", false, true, true)) {
            QTextStream(stderr) << "small installation: the open or the save failed\n";
            return false;
        }
        ++cycles;
    }
    const double perCycle = double(t.nsecsElapsed()) / qMax(1, cycles);
    QTextStream(stdout) << "small installation: " << c.modules << " modules, " << c.ios << " IOs, " << c.links
                        << " links; file " << file.size() << " bytes; open + save " << ms(qint64(perCycle))
                        << " ms, " << QString::number(1e9 / perCycle, 'f', 0) << " a second\n";
    return true;
}

// Open + save again over the bare hex decode, the median of each.
bool run(int scale, double *ratio)
{
    MyOifManager oif;
    oif.createSystemClocks(true);   // as File > New makes it
    const BenchCounts c = buildBenchInstallation(oif, 600 * scale, 10000 * scale, true);
    QList<qint64> save1, open1, save2, decode;
    QByteArray file;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        t.start();
        const bool saved = MyOifFileReader(&oif).saveOifToDisk(out, "bench.oif", false, true, true);
        save1.append(t.nsecsElapsed());
        file = out.data();
        if (!saved || file.isEmpty()) {
            QTextStream(stderr) << "installation x" << scale << ": the save failed\n";
            return false;
        }

        MyOifManager opened;
        QBuffer in;
        in.setData(file);
        in.open(QIODevice::ReadOnly | QIODevice::Text);
        t.restart();
        const bool read = MyOifFileReader(&opened).openOif(in, "bench.oif", true);
        open1.append(t.nsecsElapsed());
        if (!read) {
            QTextStream(stderr) << "installation x" << scale << ": the saved file does not open\n";
            return false;
        }

        QBuffer again;
        again.open(QIODevice::WriteOnly);
        t.restart();
        const bool savedAgain = MyOifFileReader(&opened).saveOifToDisk(again, "bench.oif", false, true, true);
        save2.append(t.nsecsElapsed());
        if (!savedAgain) {
            QTextStream(stderr) << "installation x" << scale << ": the reopened installation does not save\n";
            return false;
        }
        if (r == 0 && again.data() != file)
            QTextStream(stderr) << "installation x" << scale << ": warning: the reopened installation saves"
                                << " to other bytes\n";

        t.restart();
        const QByteArray bytes = QByteArray::fromHex(file);
        decode.append(t.nsecsElapsed());
        if (bytes.isEmpty()) {
            QTextStream(stderr) << "installation x" << scale << ": nothing to decode\n";
            return false;
        }
    }
    const qint64 hex = median(decode);
    const qint64 work = median(open1) + median(save2);
    *ratio = double(work) / double(qMax<qint64>(hex, 1));
    QTextStream(stdout) << "installation x" << scale << ": " << c.modules << " modules, " << c.ios << " IOs, "
                        << c.links << " links; file " << file.size() << " bytes; save " << ms(median(save1))
                        << " ms, open " << ms(median(open1)) << " ms, save again " << ms(median(save2))
                        << " ms; bare hex decode " << ms(hex) << " ms; open + save again = "
                        << QString::number(*ratio, 'f', 1)
                        << " x hex decode (median of 5)\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    OvClock::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    // "small" looks at the small files alone
    if (argc > 1 && qstrcmp(argv[1], "small") == 0)
        return runSmall() ? 0 : 1;
    double once = 0;
    double twice = 0;
    if (!runSmall() || !run(1, &once) || !run(2, &twice))
        return 1;
    QTextStream out(stdout);
    out << peakResidentMemoryText() << "\n";
    out << "open+save / hex decode: " << QString::number(once, 'f', 2) << "\n";
    out << "open+save / hex decode: " << QString::number(twice, 'f', 2) << " (twice the size)\n";
    return 0;
}
