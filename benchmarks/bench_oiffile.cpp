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
#include "ovclock.h"

namespace {

struct Counts {
    int modules = 0;
    int ios = 0;
    int links = 0;
};

// The module types the factory builds, those with the most IOs first, as
// many as it takes to average about 20 IOs a module.
QList<int> moduleTypes()
{
    QList<QPair<int, int>> found;
    for (int code = 1; code < 250; ++code) {
        MyOifManager scratch;
        if (scratch.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(3, 0, 0), 0))
            found.append({scratch.getModuleList().last()->getIoCount(), code});
    }
    std::sort(found.begin(), found.end(), [](const QPair<int, int> &a, const QPair<int, int> &b) {
        return a.first > b.first;
    });
    QList<int> types;
    int ios = 0;
    for (const auto &f : found) {
        if (!types.isEmpty() && (ios + f.first) / (types.size() + 1) < 20)
            break;
        types.append(f.second);
        ios += f.first;
    }
    return types;
}

Counts build(MyOifManager &oif, int scale)
{
    static const QList<int> types = moduleTypes();
    Counts c;
    QList<QBaseIo *> inputs, outputs;
    for (int i = 0; c.modules < 600 * scale && i < 100000; ++i) {
        const auto type = QBaseModuleDefs::ModuleType(types.at(i % types.size()));
        if (!oif.CreateModuleItem(type, quint32(1000 + i), QVersionNumber(3, 0, 0), 0))
            continue;
        QBaseModule *m = oif.getModuleList().last();
        ++c.modules;
        for (int k = 0; k < m->getIoCount(); ++k) {
            if (QBaseIo *io = m->getIo(k)) {
                ++c.ios;
                (k % 2 ? outputs : inputs).append(io);
            }
        }
    }
    for (int i = 0; c.links < 10000 * scale && !inputs.isEmpty() && !outputs.isEmpty() && i < 40000 * scale; ++i) {
        QBaseIo *input = inputs.at(i % inputs.size());
        QBaseIo *output = outputs.at((i * 7) % outputs.size());
        QBaseLink *link = oif.CreateNewLinkItem(input, output);
        if (!link)
            continue;
        link->addCondition(MyCondition(outputs.at((i * 13) % outputs.size())));
        input->addLink(link, false);
        ++c.links;
    }
    return c;
}

qint64 medianMs(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

void run(int scale)
{
    MyOifManager oif;
    const Counts c = build(oif, scale);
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
