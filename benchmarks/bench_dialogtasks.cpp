// The bus work of the dialogs that run a step machine over the engine,
// against the master simulator over the secure WebSocket link on loopback
// (bench_dialogtasks [bus modules [clock reads]]): the system status scan
// of Update and Diagnosis (master, application, clock, then each module's
// version and address), the read of the master's clock, and the bus scan
// with its report in parts. For each, the time from the dialog's start (its
// building left out, which the window's benchmarks time) to the end of its
// task, the scans with their window shown as an installer sees them (the
// clock's dialog is opened anew for each read, and its opening is the
// window's), the frames the master received, and the time per
// exchange beyond the bare round trip of the same link. The run checks its
// results: every module answered, every clock read shows the master's time,
// the scan found every module.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextStream>

#include "benchmasterlink.h"
#include "flasher/flashermaster.h"
#include "mydatetimesetup.h"
#include "myscanform.h"
#include "scriptedprompts.h"
#include "simbusmodule.h"

namespace {

constexpr int kDefaultBusModules = 100;
constexpr int kDefaultClockReads = 100;
constexpr int kBareRounds = 2000;
// The clock dialog's task number while no exchange runs.
constexpr int kClockIdle = 2;

struct Measure {
    QString name;
    qint64 ns = 0;
    int exchanges = 0;
    bool ok = false;
};

// The time of `run` from its start until `ended`, with the frames the
// master received meanwhile.
Measure measure(MasterToolFixture &f, const QString &name, const std::function<bool()> &run)
{
    Measure m;
    m.name = name;
    const int before = f.master->receivedFrames().size();
    QElapsedTimer clock;
    clock.start();
    m.ok = run();
    m.ns = clock.nsecsElapsed();
    m.exchanges = f.master->receivedFrames().size() - before;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("BENCH_DIALOGTASKS_LOG"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTextStream out(stdout);
    const int busModules = argc > 1 ? qBound(1, QString::fromLocal8Bit(argv[1]).toInt(), 1000) : kDefaultBusModules;
    const int clockReads = argc > 2 ? qBound(1, QString::fromLocal8Bit(argv[2]).toInt(), 1000) : kDefaultClockReads;

    MasterToolFixture f;
    if (!f.initCase() || !f.setUp()) {
        out << "no session with the simulated master\n";
        return 1;
    }
    cannedFlasherMaster(f, QDateTime::currentDateTime());
    QList<QBaseModule *> bus;
    for (int i = 0; i < busModules; ++i) {
        QBaseModule *m = f.addModule(QBaseModuleDefs::TypeB4, quint32(0x1000 + i), QVersionNumber(7));
        if (!m) {
            out << "no bus module " << i << "\n";
            return 1;
        }
        f.master->addModule(new SimBusModule(m->getSerial(), 9));
        bus << m;
    }
    // The installation's own modules answer too: a silent one would time the
    // retries of its requests, not the dialogs.
    for (QBaseModule *m : f.oif->getModuleList())
        if (m != f.masterInOif && !bus.contains(m))
            f.master->addModule(new SimBusModule(m->getSerial(), quint8(qMax(1, m->getVersion().majorVersion()))));
    f.oif->setModified(false);
    ScriptedPrompts prompts;
    QList<Measure> measures;

    qint64 statusScanNs = 0;
    Measure statusMeasure = measure(f, QStringLiteral("Update and Diagnosis: system status scan"), [&] {
        MyFlasherDialog dialog(nullptr, f.engine.data(), &prompts);
        dialog.view()->show();
        QElapsedTimer scan;
        scan.start();
        QLabel *status = dialog.view()->statusLabel();
        const bool ended = waitFor([&] {
            return status->text() == QLatin1String("Done.") || status->styleSheet() == QLatin1String("color: red");
        });
        bool answered = ended && status->text() == QLatin1String("Done.");
        statusScanNs = scan.nsecsElapsed();
        for (QBaseModule *m : qAsConst(bus))
            answered = answered && !m->isAway() && m->getVersion() == QVersionNumber(9);
        return answered;
    });
    statusMeasure.ns = statusScanNs;
    measures << statusMeasure;

    // Each read from the dialog's start, its building left out: the window's
    // benchmarks time the opening of a dialog.
    qint64 clockReadsNs = 0;
    Measure clockMeasure = measure(f, QStringLiteral("Master clock: %1 reads").arg(clockReads), [&] {
        bool shown = true;
        for (int i = 0; i < clockReads && shown; ++i) {
            MyDateTimeSetup dialog(nullptr, f.engine.data(), f.oif.data(), &prompts);
            QElapsedTimer read;
            read.start();
            dialog.setPollInterval(600000);
            auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            auto *time = dialog.findChild<QLabel *>(QStringLiteral("labelMasterTime"));
            shown = waitFor([&] { return dialog.taskIndex() == kClockIdle && buttons->isEnabled(); })
                    && time->text() != QLatin1String("-");
            clockReadsNs += read.nsecsElapsed();
        }
        return shown;
    });
    clockMeasure.ns = clockReadsNs;
    measures << clockMeasure;

    QList<MyScannedCardInfo> cards;
    for (const QBaseModule *m : f.oif->getModuleList()) {
        MyScannedCardInfo info;
        info.setCard(m->getSerial());
        info.setLocal(m->getOv2Offset());
        info.setVersion(QVersionNumber(m->getVersion().majorVersion()));
        cards << info;
    }
    for (QBaseModule *m : f.oif->getModuleList())
        m->setVersion(QVersionNumber(m->getVersion().majorVersion()));
    f.masterModule->scanCards = cards;
    f.masterModule->scanReport = SimMasterModule::ScanReport::Table;
    f.masterModule->scanRecordsPerPart = 1;
    measures << measure(f, QStringLiteral("Bus scan: %1 modules, one per part").arg(cards.size()), [&] {
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        dialog.show();
        bool finished = false;
        QObject::connect(&dialog, &MyScanForm::scanFinished, [&] { finished = true; });
        return waitFor([&] { return finished; }) && dialog.presentList().size() == cards.size();
    });

    const double roundTripNs = bareRoundTripNs(f, kBareRounds);
    out << "bare round trip " << QString::number(roundTripNs / 1000, 'f', 1) << " us (" << kBareRounds
        << " version requests)\n";
    bool ok = true;
    for (const Measure &m : qAsConst(measures)) {
        const double perExchangeMs = m.ns / 1e6 / qMax(1, m.exchanges);
        out << m.name << ": " << QString::number(m.ns / 1e6, 'f', 1) << " ms, " << m.exchanges
            << " frames to the master, " << QString::number(perExchangeMs, 'f', 3) << " ms each, "
            << QString::number(perExchangeMs - roundTripNs / 1e6, 'f', 3) << " ms beyond the bare round trip"
            << (m.ok ? "" : "  -- RESULT WRONG") << "\n";
        ok = ok && m.ok;
    }
    f.tearDown();
    return ok ? 0 : 1;
}
