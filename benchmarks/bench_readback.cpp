// Time of reading the installation back from the master simulator over the
// secure WebSocket link on loopback, the read dialog as the installer opens
// it (bench_readback [modules [links]] of the benchmark installation the
// master holds, beside the demo's). Printed: each phase's time (the master's
// version, the file by the master's file service, the opening of the file
// read), the frames the master received, the bytes and their rate, and the
// ratio of the read's time to what the same work takes on bare connections:
// total / (exchanges x bare round trip + bytes / bare throughput), the
// throughput that of a plain web socket moving the same bytes in the same
// messages. The read has no fixed wait. The run checks its result: the
// bytes read back are those the master holds, the dialog accepted without
// a message, and the installation read has the master's modules.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "benchmasterlink.h"
#include "benchwarmup.h"
#include "myfilemanagerserver.h"
#include "myreadappform.h"
#include "scriptedprompts.h"

using E = MyFrameDecEnum;

namespace {

constexpr int kDefaultModules = 600;
constexpr int kDefaultLinks = 10000;
constexpr int kBareRounds = 2000;

QString ms(qint64 ns)
{
    return QString::number(ns / 1e6, 'f', 1).rightJustified(9) + QLatin1String(" ms  ");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("BENCH_READBACK_LOG"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTextStream out(stdout);
    const int modules = argc > 1 ? qBound(0, QString::fromLocal8Bit(argv[1]).toInt(), 2000) : kDefaultModules;
    const int links = argc > 2 ? qBound(0, QString::fromLocal8Bit(argv[2]).toInt(), 50000) : kDefaultLinks;

    MasterToolFixture f;
    if (!f.initCase() || !f.setUp()) {
        out << "no session with the simulated master\n";
        return 1;
    }
    // Masters from this version on hand the installation out by their file manager.
    f.master->setMasterVersion(QVersionNumber(17, 7, 0));
    buildBenchInstallation(*f.oif, modules, links, true);
    const QByteArray held = savedInstallation(*f.oif, QStringLiteral("dudeva.oif"));
    QFile stored(f.masterData->filePath(QStringLiteral("dudeva.oif")));
    if (held.isEmpty() || !stored.open(QIODevice::WriteOnly) || stored.write(held) != held.size()) {
        out << "the master could not be given the installation\n";
        return 1;
    }
    stored.close();

    warmUpAsTheMainWindowLeavesIt();
    QElapsedTimer clock;
    const FileServiceClock transfer(f, clock);
    ScriptedPrompts prompts;
    MyOifManager target;
    clock.start();
    QScopedPointer<MyReadAppForm> dialog(new MyReadAppForm(nullptr, &target, f.engine.data(), &prompts));
    dialog->setFileServerPort(f.dataPort);
    dialog->show();
    const bool ended = waitFor([&] { return !dialog->isVisible(); }, 600000);
    const qint64 totalNs = clock.nsecsElapsed();
    const int exchanges = f.master->receivedFrames().size();

    QFile readBack(dialog->tmpFilePath());
    const bool sameBytes = readBack.open(QIODevice::ReadOnly) && readBack.readAll() == held;
    readBack.close();
    const bool accepted = ended && dialog->result() == QDialog::Accepted && prompts.told.isEmpty();
    const bool sameModules = target.getModuleList().size() == f.oif->getModuleList().size();

    const double roundTripNs = bareRoundTripNs(f, kBareRounds);
    const double bareRate = bareThroughput(held.size(), MyFileManagerServer::kServeChunk, false);

    out << "installation of " << f.oif->getModuleList().size() << " modules, file " << held.size() << " bytes\n";
    if (transfer.measured()) {
        out << ms(transfer.startNs) << "the master's version, up to the request for the file\n";
        out << ms(transfer.endNs - transfer.startNs) << "the file by the master's file service\n";
        out << ms(totalNs - transfer.endNs) << "the file read opened into the installation\n";
    }
    const double bareMs = (exchanges * roundTripNs + (bareRate > 0 ? held.size() * 1e9 / bareRate : 0)) / 1e6;
    out << "total " << QString::number(totalNs / 1e6, 'f', 1) << " ms, no fixed wait\n";
    out << "exchanges " << exchanges << ", bare round trip " << QString::number(roundTripNs / 1000, 'f', 1)
        << " us\n";
    out << "bytes " << held.size() << " at " << megabytesPerSecond(transfer.bytesPerSecond(held.size()))
        << " (bare connection " << megabytesPerSecond(bareRate) << ")\n";
    out << "ratio " << QString::number(totalNs / 1e6 / bareMs, 'f', 1) << " (" << QString::number(bareMs, 'f', 1)
        << " ms on bare connections)\n";
    out << "bytes read back equal those the master holds: " << (sameBytes ? "yes" : "NO") << "\n";
    out << "every step ok: " << (accepted && transfer.measured() ? "yes" : "NO: " + prompts.told.join("; "))
        << "\n";
    out << "installation read has the master's modules: " << (sameModules ? "yes" : "NO") << "\n";
    const bool ok = accepted && transfer.measured() && sameBytes && sameModules;
    dialog->removeTmpFile();
    out.flush();
    dialog.reset();
    f.tearDown();
    return ok ? 0 : 1;
}
