// Time of the send dialog, shown as an installer sees it, against the
// master simulator over the secure WebSocket link on loopback: the demo
// installation with IP modules the simulated master answers for
// (bench_send [IP modules [modules of the benchmark installation [LCD
// push-buttons]]]; without arguments the 600 modules of the benchmark
// installation, as bench_send 0 600). The dialog's rows reach its list once per display
// frame, so each phase is timed by the frames the master hears: from the
// first frame of a phase to the first of the next. Printed: the rows, each
// phase, the frames the master received and the ratio of what the send
// took, less the master's fixed wait after the erase, to what as many
// exchanges and the file's bytes take on bare links: (total - fixed wait) /
// (exchanges x bare round trip + file bytes / bare throughput). The
// installation file (with modules of the benchmark installation, that
// installation saved) goes by the master's file service: its time is in
// its phase's, and its rate is shown next to that of a bare connection of
// its kind. The run checks its result: the master stored the file that was
// sent and every step row is green. Then the same send runs again on a clean
// link whose answer times vary frame by frame from 10 to 400 ms, and the run
// checks that no frame was written twice; last on a link that loses every
// third answer, and the run checks that it took at most 1.25 times the
// clean send and, for each lost answer, the retry period the engine was set
// to wait for its frame.
#include <QApplication>
#include <functional>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextStream>
#include <QTimer>

#include "benchinstallation.h"
#include "benchlcdmodules.h"
#include "benchmasterlink.h"
#include "benchwarmup.h"
#include "mastertoolfixture.h"
#include "myfilemanagerclient.h"
#include "mylcdcontentsender.h"
#include "myrxframe.h"
#include "mysendform.h"
#include "scriptedprompts.h"
#include "simmodule.h"

using E = MyFrameDecEnum;

namespace {

// Without arguments: the benchmark installation (600 modules, of which 300
// IP modules besides the master), all simulated.
constexpr int kDefaultIpModules = 0;
constexpr int kDefaultBenchModules = 600;
constexpr int kBareRounds = 2000;

// The upload phase: the master's file service from the request for the
// file to the file stored, next to the bare throughput of its kind of
// connection.
void printUpload(QTextStream &out, const FileServiceClock &upload, qint64 bytes, double bare)
{
    out << "upload of " << bytes << " bytes: " << QString::number(upload.ms(), 'f', 1) << " ms, "
        << megabytesPerSecond(upload.bytesPerSecond(bytes)) << " (bare connection " << megabytesPerSecond(bare)
        << ")\n";
}

// A frame the master heard, and when.
struct Heard {
    qint64 ns = 0;
    int command = 0;
    bool addressed = false;
    quint32 to = 0;
    bool fileRequest = false;
};

// The phases of a send, told apart by what the master hears.
enum class Phase { Checks, Erase, Versions, File, LcdPictures, LcdFonts, Other };

QString phaseName(Phase phase)
{
    static const char *const names[] = {"checks before the erase",
                                        "erase and the master's fixed wait",
                                        "IP module versions",
                                        "installation file",
                                        "LCD pictures",
                                        "LCD fonts",
                                        "other steps"};
    return QString::fromLatin1(names[int(phase)]);
}

struct PhaseTime {
    Phase phase;
    qint64 fromNs = 0;
    qint64 toNs = 0;
    int frames = 0;
    double ms() const { return (toNs - fromNs) / 1e6; }
};

// The phases in the order the master heard them, each from its first frame
// to the first frame of the next. A frame of no phase of its own stays in
// the phase before it, unless that one is of frames to modules; an LCD
// push-button's first run of frames is its pictures, its second its fonts.
QList<PhaseTime> phasesOf(const QList<Heard> &heard, const QSet<quint32> &ipModules, const QSet<quint32> &lcdModules,
                          qint64 totalNs)
{
    QList<PhaseTime> phases{{Phase::Checks, 0, 0, 0}};
    QHash<quint32, int> lcdRuns;
    quint32 lastTo = 0;
    for (const Heard &h : heard) {
        const Phase before = phases.last().phase;
        Phase phase = before;
        if (before == Phase::Checks && !h.addressed && h.command == E::COSETDATA)
            phase = Phase::Erase;
        else if (h.fileRequest)
            phase = Phase::File;
        else if (h.addressed && h.command == E::COASKVERSION && ipModules.contains(h.to))
            phase = Phase::Versions;
        else if (h.addressed && lcdModules.contains(h.to)) {
            if (h.to != lastTo)
                ++lcdRuns[h.to];
            phase = lcdRuns.value(h.to) > 1 ? Phase::LcdFonts : Phase::LcdPictures;
        } else if (before == Phase::Versions || before == Phase::LcdPictures || before == Phase::LcdFonts)
            phase = Phase::Other;
        lastTo = h.addressed ? h.to : 0;
        if (phase != before) {
            phases.last().toNs = h.ns;
            phases.append({phase, h.ns, h.ns, 0});
        }
        ++phases.last().frames;
    }
    phases.last().toNs = totalNs;
    return phases;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool verbose = qEnvironmentVariableIsSet("BENCH_SEND_LOG");
    if (!verbose)
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTextStream out(stdout);
    const int ipModules = argc > 1 ? qBound(0, QString::fromLocal8Bit(argv[1]).toInt(), 600) : kDefaultIpModules;
    // Beside them, as many modules of the benchmark installation, whose IP
    // modules the master answers for too.
    const int benchModules = argc > 1 ? (argc > 2 ? qBound(0, QString::fromLocal8Bit(argv[2]).toInt(), 1000) : 0)
                                      : kDefaultBenchModules;

    const int lcdModules = argc > 3 ? qBound(0, QString::fromLocal8Bit(argv[3]).toInt(), 600) : 0;

    MasterToolFixture f;
    BenchLcdModules lcd;
    if (!f.initCase() || !f.setUp()) {
        out << "no session with the simulated master\n";
        return 1;
    }
    for (int i = 0; i < ipModules; ++i) {
        QBaseModule *m = f.addModule(QBaseModuleDefs::TypeOjyw02, quint32(0x201 + i), QVersionNumber(2, 0));
        if (!m) {
            out << "no IP module " << i << "\n";
            return 1;
        }
        f.master->addModule(new SimModule(m->getSerial(), quint16(2 + i), QVersionNumber(2, 1, 0)));
    }
    if (benchModules > 0) {
        QSet<quint32> simulated{f.masterInOif->getSerial()};
        for (QBaseModule *m : f.oif->getIpModules())
            simulated.insert(m->getSerial());
        buildBenchInstallation(*f.oif, benchModules, 0, false);
        quint16 local = 1000;
        for (QBaseModule *m : f.oif->getIpModules())
            if (!simulated.contains(m->getSerial())) {
                simulated.insert(m->getSerial());
                f.master->addModule(new SimModule(m->getSerial(), local++, QVersionNumber(40, 0, 0)));
            }
        f.oif->setModified(false);
        // the file sent is that of the installation as it now is
        QFile saved(f.file);
        if (!saved.open(QIODevice::WriteOnly) || saved.write(savedInstallation(*f.oif, f.file)) <= 0) {
            out << "the benchmark installation could not be saved\n";
            return 1;
        }
    }

    MyEngineLcdContentSender lcdSender(f.engine.data());
    if (lcdModules > 0 && !lcd.add(f, lcdModules)) {
        out << "no LCD push-buttons\n";
        return 1;
    }

    warmUpAsTheMainWindowLeavesIt();
    QSet<quint32> ipSerials;
    for (QBaseModule *m : f.oif->getIpModules())
        ipSerials.insert(m->getSerial());
    QSet<quint32> lcdSerials;
    for (QHovizModule *m : lcd.modules)
        lcdSerials.insert(m->getSerial());

    QList<Heard> heard;
    QElapsedTimer clock;
    ScriptedPrompts prompts;
    QScopedPointer<QObject> hearing(new QObject);
    QObject::connect(f.master.data(), &MasterSimulator::frameReceived, hearing.data(), [&](const MyFrameDec &frame) {
        heard.append({clock.nsecsElapsed(), int(frame.getCommand()), frame.getRxType() == E::TXRX_ADDRESSED,
                      frame.getRxAddress(), FileServiceClock::isFileRequest(frame)});
    });
    const FileServiceClock upload(f, clock);
    clock.start();
    QScopedPointer<MySendForm> dialog(new MySendForm(nullptr, f.engine.data(), f.file, &prompts));
    dialog->setFileServerPort(f.dataPort);
    if (lcdModules > 0)
        dialog->setLcdSender(&lcdSender);
    dialog->show();
    const bool ended = waitFor([&] { return MasterToolFixture::ended(dialog.data()); }, 600000);
    const qint64 totalNs = clock.nsecsElapsed();
    hearing.reset();

    QListWidget *list = MasterToolFixture::list(dialog.data());
    QStringList rows;
    QStringList notGreen;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        rows << item->text().simplified();
        const QString icon = item->data(MyTransferStepForm::kIconNameRole).toString();
        if (!icon.isEmpty() && icon != QLatin1String(":/Icons/YesVGreen"))
            notGreen << item->text() + QLatin1String(" (") + icon + QLatin1Char(')');
    }
    QFile sent(f.file);
    const QByteArray fileBytes = sent.open(QIODevice::ReadOnly) ? sent.readAll() : QByteArray();
    const bool stored = !fileBytes.isEmpty() && f.masterModule->storedFile() == fileBytes;
    const int exchanges = f.master->receivedFrames().size();

    // The bare link: the master's version asked and answered, one at a time.
    const double roundTripNs = bareRoundTripNs(f, kBareRounds);

    out << "IP modules " << f.oif->getIpModules().size() << " of " << f.oif->getModuleList().size()
        << " modules, installation file " << fileBytes.size() << " bytes\n";
    // The rows as the list shows them, a run of rows of one kind as one line.
    for (int i = 0; i < rows.size();) {
        const QString kind = rows.at(i).section(QLatin1Char(' '), 0, 1);
        int next = i + 1;
        while (next < rows.size() && rows.at(next).section(QLatin1Char(' '), 0, 1) == kind)
            ++next;
        out << "  " << rows.at(i);
        if (next - i > 1)
            out << "  ... and " << (next - i - 1) << " more rows \"" << kind << " ...\"";
        out << "\n";
        i = next;
    }
    const QList<PhaseTime> phases = phasesOf(heard, ipSerials, lcdSerials, totalNs);
    double fixedMs = 0;
    for (const PhaseTime &p : phases) {
        out << QString::number(p.ms(), 'f', 1).rightJustified(9) << " ms  " << phaseName(p.phase) << ", " << p.frames
            << " frames";
        if (p.phase == Phase::Versions || p.phase == Phase::LcdPictures || p.phase == Phase::LcdFonts) {
            const QSet<quint32> &serials = p.phase == Phase::Versions ? ipSerials : lcdSerials;
            QSet<quint32> modules;
            for (const Heard &h : heard)
                if (h.ns >= p.fromNs && h.ns < p.toNs && serials.contains(h.to))
                    modules.insert(h.to);
            out << ", " << modules.size() << " modules, "
                << QString::number(p.ms() / qMax(1, modules.size()), 'f', 2) << " ms each";
        }
        out << "\n";
        if (p.phase == Phase::Versions) {
            // On the monotonic clock, to cut a profile to this phase
            // (perf record -k CLOCK_MONOTONIC, perf report --time FROM,TO).
            const double referenceS = clock.msecsSinceReference() / 1e3;
            out << "IP module versions at monotonic " << QString::number(referenceS + p.fromNs / 1e9, 'f', 6)
                << "," << QString::number(referenceS + p.toNs / 1e9, 'f', 6) << " s\n";
        }
        // The wait runs from the erase's answer to the next step's first
        // frame; what is over the wait asked is the program's.
        if (p.phase == Phase::Erase)
            fixedMs = qMin(p.ms(), double(MySendForm::kEraseWaitMs));
    }
    QStringList lcdWrong;
    if (lcdModules > 0) {
        lcdWrong = lcd.wrongContents(f.oif->getParamGlobal()->getCodePage());
        out << "every one of the " << lcd.modules.size() << " LCD push-buttons holds its pictures and fonts: "
            << (lcdWrong.isEmpty() ? QStringLiteral("yes") : QStringLiteral("NO: ") + lcdWrong.join(QLatin1String("; ")))
            << "\n";
    }
    const double totalMs = totalNs / 1e6;
    // The installation file goes by the master's file service, not in bus
    // frames: its bytes take their time on a bare connection of that kind.
    const double bareBytesPerSecond = bareThroughput(fileBytes.size(), MyFileManagerClient::kSendChunk, true);
    const double bareFileMs = bareBytesPerSecond > 0 ? fileBytes.size() * 1e3 / bareBytesPerSecond : 0;
    const double exchangesMs = exchanges * roundTripNs / 1e6;
    const double bareMs = exchangesMs + bareFileMs;
    const double ratio = (totalMs - fixedMs) / bareMs;
    out << "total " << QString::number(totalMs, 'f', 1) << " ms, less the fixed wait after the erase of "
        << QString::number(fixedMs, 'f', 1) << " ms (" << MySendForm::kEraseWaitMs << " ms asked)\n";
    out << "exchanges " << exchanges << ", bare round trip " << QString::number(roundTripNs / 1000, 'f', 1)
        << " us: " << QString::number(exchangesMs, 'f', 1) << " ms on the bare link; the file's "
        << fileBytes.size() << " bytes " << QString::number(bareFileMs, 'f', 1) << " ms on a bare connection\n";
    out << "ratio " << QString::number(ratio, 'f', 1) << ", each exchange "
        << QString::number((totalMs - fixedMs - bareFileMs) / qMax(1, exchanges) - roundTripNs / 1e6, 'f', 2)
        << " ms beyond the bare round trip\n";
    printUpload(out, upload, fileBytes.size(), bareBytesPerSecond);
    out << "master stored the same bytes: " << (stored ? "yes" : "NO") << "\n";
    out << "every step row green: " << (notGreen.isEmpty() ? "yes" : "NO: " + notGreen.join(QLatin1String("; ")))
        << "\n";
    bool ok = ended && stored && notGreen.isEmpty() && lcdWrong.isEmpty();

    // The same send again under a fault of the link: whether it ended, the
    // frames the master heard, those written again right after themselves,
    // the step rows not green and the time it took.
    struct Again {
        bool ended = false;
        int frames = 0;
        int writtenAgain = 0;
        int notGreen = 0;
        int answersLost = 0; // the frames the fault left unanswered
        // for each of them the period the engine was set to wait before its
        // retry, and what it took from the loss to the resend
        double retriesMs = 0;
        double toResendMs = 0;
        int resent = 0;
        double ms = 0;
    };
    const auto sendAgain = [&](const std::function<void(MasterSimulator::Switches &)> &fault) {
        dialog.reset();
        MasterSimulator::Switches &sw = f.master->switches();
        sw.variedMinMs = sw.variedMaxMs = 0;
        sw.dropEveryNth = 0;
        fault(sw);
        f.master->restartFaultCount();
        Again a;
        const int from = f.master->receivedFrames().size();
        ScriptedPrompts prompts;
        dialog.reset(new MySendForm(nullptr, f.engine.data(), f.file, &prompts));
        dialog->setFileServerPort(f.dataPort);
        if (lcdModules > 0)
            dialog->setLcdSender(&lcdSender);
        QElapsedTimer clock;
        clock.start();
        QList<qint64> heardNs; // when the master heard each frame from `from` on
        QList<int> periodsMs;  // and the retry period the engine was set to for it
        QScopedPointer<QObject> hearing(new QObject);
        QObject::connect(f.master.data(), &MasterSimulator::frameReceived, hearing.data(),
                         [&](const MyFrameDec &frame) {
                             heardNs << clock.nsecsElapsed();
                             periodsMs << f.engine->retryPeriodMs(frame);
                         });
        dialog->show();
        a.ended = waitFor([&] { return MasterToolFixture::ended(dialog.data()); }, 1800000);
        a.ms = clock.nsecsElapsed() / 1e6;
        hearing.reset();
        const QList<MyFrameDec> &frames = f.master->receivedFrames();
        a.frames = frames.size() - from;
        for (int i = from + 1; i < frames.size(); ++i)
            if (frames.at(i) == frames.at(i - 1) && frames.at(i).getCommand() != E::COACKN)
                ++a.writtenAgain;
        // the fault counts every frame the master takes from the first after
        // the restart of its count; an acknowledgement awaits no answer
        for (int i = from; i < frames.size() && i - from < heardNs.size(); ++i) {
            if (sw.dropEveryNth <= 0 || (i - from + 1) % sw.dropEveryNth != 0 || frames.at(i).getCommand() == E::COACKN)
                continue;
            ++a.answersLost;
            a.retriesMs += periodsMs.at(i - from);
            for (int j = i + 1; j < frames.size() && j - from < heardNs.size(); ++j) {
                if (frames.at(j) == frames.at(i)) {
                    a.toResendMs += (heardNs.at(j - from) - heardNs.at(i - from)) / 1e6;
                    ++a.resent;
                    break;
                }
            }
        }
        QListWidget *rows = MasterToolFixture::list(dialog.data());
        for (int i = 0; i < rows->count(); ++i) {
            const QString icon = rows->item(i)->data(MyTransferStepForm::kIconNameRole).toString();
            if (!icon.isEmpty() && icon != QLatin1String(":/Icons/YesVGreen"))
                ++a.notGreen;
        }
        return a;
    };

    // On a clean link whose answers take from 10 to 400 ms, one frame slow,
    // the next quick: no frame is written twice.
    const Again varied = sendAgain([](MasterSimulator::Switches &sw) {
        sw.variedMinMs = 10;
        sw.variedMaxMs = 400;
    });
    out << "answer times varying from 10 to 400 ms: " << (varied.ended ? "ended" : "DID NOT END") << ", "
        << varied.frames << " frames, " << varied.writtenAgain << " written again, every step row green: "
        << (varied.notGreen == 0 ? "yes" : "NO") << "\n";
    ok = ok && varied.ended && varied.writtenAgain == 0 && varied.notGreen == 0;
    // On a link that loses every third answer: what the losses cost beside
    // the clean link; the send ends either way.
    // A loss costs the retry that answers it: the send takes at most 1.25
    // times the clean link's time and, for each lost answer, the retry
    // period the engine was set to for its frame; time lost between a loss
    // and its retry is over the bound.
    const Again lossy = sendAgain([](MasterSimulator::Switches &sw) { sw.dropEveryNth = 3; });
    const double lossyBoundMs = 1.25 * (totalMs + lossy.retriesMs);
    out << "every third answer lost: " << (lossy.ended ? "ended" : "DID NOT END") << " in "
        << QString::number(lossy.ms, 'f', 1) << " ms (" << QString::number(lossy.ms / qMax(1.0, totalMs), 'f', 1)
        << " times the clean link's " << QString::number(totalMs, 'f', 1) << " ms), " << lossy.frames << " frames, "
        << lossy.writtenAgain << " written again, step rows not green: " << lossy.notGreen << "\n";
    out << "  " << lossy.answersLost << " answers lost, the retry periods set for their frames "
        << QString::number(lossy.retriesMs, 'f', 1) << " ms in all ("
        << QString::number(lossy.retriesMs / qMax(1, lossy.answersLost), 'f', 1) << " ms each); " << lossy.resent
        << " of them resent, " << QString::number(lossy.toResendMs / qMax(1, lossy.resent), 'f', 1)
        << " ms from the loss to the resend on average\n";
    out << "  bound 1.25 x ("
        << QString::number(totalMs, 'f', 1) << " + " << QString::number(lossy.retriesMs, 'f', 1)
        << ") = " << QString::number(lossyBoundMs, 'f', 1) << " ms, " << (lossy.ms <= lossyBoundMs ? "within" : "OVER")
        << "\n";
    ok = ok && lossy.ended && lossy.ms <= lossyBoundMs;
    dialog.reset();
    f.tearDown();
    return ok ? 0 : 1;
}
