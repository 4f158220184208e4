// Saving and opening an installation file: an installation of 600 modules,
// about 12,000 IOs and 10,000 links with conditions, built through the
// factories, is saved, opened and saved again; the median of 5 runs of each
// step is printed with the file size, then the same for twice the size.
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
#include "ovclock.h"

namespace {

qint64 medianMs(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

void run(int scale)
{
    MyOifManager oif;
    const BenchCounts c = buildBenchInstallation(oif, 600 * scale, 10000 * scale, true);
    QList<qint64> save1, open1, save2;
    QByteArray file;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer t;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        t.start();
        MyOifFileReader(&oif).saveOifToDisk(out, "bench.oif", false, true, true);
        save1.append(t.elapsed());
        file = out.data();

        MyOifManager opened;
        QBuffer in;
        in.setData(file);
        in.open(QIODevice::ReadOnly | QIODevice::Text);
        t.restart();
        MyOifFileReader(&opened).openOif(in, "bench.oif", true);
        open1.append(t.elapsed());

        QBuffer again;
        again.open(QIODevice::WriteOnly);
        t.restart();
        MyOifFileReader(&opened).saveOifToDisk(again, "bench.oif", false, true, true);
        save2.append(t.elapsed());
    }
    QTextStream(stdout) << "installation x" << scale << ": " << c.modules << " modules, " << c.ios << " IOs, "
                        << c.links << " links; file " << file.size() << " bytes; save " << medianMs(save1)
                        << " ms, open " << medianMs(open1) << " ms, save again " << medianMs(save2)
                        << " ms (median of 5)\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    OvClock::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    run(1);
    run(2);
    return 0;
}
