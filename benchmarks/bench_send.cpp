// Time of the send dialog against the master simulator over the secure
// WebSocket link on loopback: the demo installation with IP modules the
// simulated master answers for (bench_send [IP modules [modules of the
// benchmark installation [LCD push-buttons]]]). Each step row's time is printed, with the
// frames the master received and the ratio of what the send took, less the
// master's fixed wait after the erase, to what as many exchanges take on a
// bare link: (total - fixed wait) / (exchanges x bare round trip). The
// installation file (with modules of the benchmark installation, that
// installation saved) goes by the master's file service: its time is in its
// row's, and its rate is shown next to that of a bare connection of its
// kind. The run checks its result: the master stored the file that was
// sent and every step row is green.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextStream>
#include <QTimer>

#include "benchinstallation.h"
#include "benchlcdmodules.h"
#include "benchmasterlink.h"
#include "mastertoolfixture.h"
#include "myfilemanagerclient.h"
#include "mylcdcontentsender.h"
#include "myrxframe.h"
#include "mysendform.h"
#include "scriptedprompts.h"
#include "simmodule.h"

using E = MyFrameDecEnum;

namespace {

constexpr int kDefaultIpModules = 40;
constexpr int kBareRounds = 2000;
// Rows shown this soon after the erase reached the master are those of its
// answer, not of the step after the wait.
constexpr qint64 kEraseAnsweredNs = 100 * 1000 * 1000;

// The upload phase: the master's file service from the request for the
// file to the file stored, next to the bare throughput of its kind of
// connection.
void printUpload(QTextStream &out, const FileServiceClock &upload, qint64 bytes)
{
    const double bare = bareThroughput(bytes, MyFileManagerClient::kSendChunk, true);
    out << "upload of " << bytes << " bytes: " << QString::number(upload.ms(), 'f', 1) << " ms, "
        << megabytesPerSecond(upload.bytesPerSecond(bytes)) << " (bare connection " << megabytesPerSecond(bare)
        << ")\n";
}

struct Row {
    QString text;
    qint64 shownNs = 0;
};

// The LCD push-buttons' rows: their count and time, pictures and fonts
// apart, and what the modules do not hold afterwards.
void printLcdRows(QTextStream &out, const QList<Row> &shown, qint64 totalNs, BenchLcdModules &lcd, quint16 codePage,
                  QStringList &wrong)
{
    const QLatin1String kinds[] = {QLatin1String("Checking images of "), QLatin1String("Checking fonts of ")};
    for (const QLatin1String &kind : kinds) {
        int rows = 0;
        double ms = 0;
        for (int i = 0; i < shown.size(); ++i) {
            if (!shown.at(i).text.startsWith(kind))
                continue;
            // a module's time runs until the next module's row or the step after
            int next = i + 1;
            while (next < shown.size() && shown.at(next).text.startsWith(QLatin1String("    ")))
                ++next;
            ms += ((next < shown.size() ? shown.at(next).shownNs : totalNs) - shown.at(i).shownNs) / 1e6;
            ++rows;
        }
        if (rows > 0)
            out << kind.trimmed() << ": " << rows << " modules in " << QString::number(ms, 'f', 1) << " ms, "
                << QString::number(ms / rows, 'f', 2) << " ms each\n";
    }
    wrong = lcd.wrongContents(codePage);
    out << "every one of the " << lcd.modules.size() << " LCD push-buttons holds its pictures and fonts: "
        << (wrong.isEmpty() ? QStringLiteral("yes") : QStringLiteral("NO: ") + wrong.join(QLatin1String("; ")))
        << "\n";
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
    const int benchModules = argc > 2 ? qBound(0, QString::fromLocal8Bit(argv[2]).toInt(), 1000) : 0;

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

    QList<Row> shown;
    QElapsedTimer clock;
    ScriptedPrompts prompts;
    // The fixed wait after the erase runs on a coarse timer (within 5 %):
    // it is taken as it was, from the erase reaching the master to the row
    // of the step after the wait.
    qint64 eraseNs = -1;
    qint64 afterEraseNs = -1;
    QObject::connect(f.master.data(), &MasterSimulator::frameReceived, [&](const MyFrameDec &frame) {
        if (eraseNs < 0 && frame.getCommand() == E::COSETDATA && frame.getRxType() != E::TXRX_ADDRESSED)
            eraseNs = clock.nsecsElapsed();
    });
    const FileServiceClock upload(f, clock);
    clock.start();
    QScopedPointer<MySendForm> dialog(new MySendForm(nullptr, f.engine.data(), f.file, &prompts));
    dialog->setFileServerPort(f.dataPort);
    if (lcdModules > 0)
        dialog->setLcdSender(&lcdSender);
    QListWidget *list = MasterToolFixture::list(dialog.data());
    // The rows of the checks before the first step are there already.
    for (int i = 0; i < list->count(); ++i)
        shown.append({QString(), clock.nsecsElapsed()});
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        for (int i = first; i <= last; ++i)
            shown.append({QString(), clock.nsecsElapsed()});
        if (eraseNs >= 0 && afterEraseNs < 0 && clock.nsecsElapsed() - eraseNs > kEraseAnsweredNs)
            afterEraseNs = clock.nsecsElapsed();
    });
    const bool ended = waitFor([&] { return MasterToolFixture::ended(dialog.data()); }, 600000);
    const qint64 totalNs = clock.nsecsElapsed();

    QStringList notGreen;
    for (int i = 0; i < list->count() && i < shown.size(); ++i) {
        QListWidgetItem *item = list->item(i);
        shown[i].text = item->text();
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
    // Each row's time runs until the next row shows.
    int versions = 0;
    double versionsMs = 0;
    qint64 versionsFromNs = -1;
    qint64 versionsToNs = -1;
    for (int i = 0; i < shown.size(); ++i) {
        const qint64 next = i + 1 < shown.size() ? shown.at(i + 1).shownNs : totalNs;
        const double ms = (next - shown.at(i).shownNs) / 1e6;
        out << QString::number(ms, 'f', 1).rightJustified(9) << " ms  " << shown.at(i).text.simplified() << "\n";
        if (shown.at(i).text.startsWith(QLatin1String("Ask version of "))) {
            ++versions;
            versionsMs += ms;
            if (versionsFromNs < 0)
                versionsFromNs = shown.at(i).shownNs;
            versionsToNs = next;
        }
    }
    if (versions > 0) {
        out << "IP module versions: " << versions << " in " << QString::number(versionsMs, 'f', 1) << " ms, "
            << QString::number(versionsMs / versions, 'f', 2) << " ms each\n";
        // On the monotonic clock, to cut a profile to this phase
        // (perf record -k CLOCK_MONOTONIC, perf report --time FROM,TO).
        const double referenceS = clock.msecsSinceReference() / 1e3;
        out << "IP module versions at monotonic " << QString::number(referenceS + versionsFromNs / 1e9, 'f', 6)
            << "," << QString::number(referenceS + versionsToNs / 1e9, 'f', 6) << " s\n";
    }
    QStringList lcdWrong;
    if (lcdModules > 0)
        printLcdRows(out, shown, totalNs, lcd, f.oif->getParamGlobal()->getCodePage(), lcdWrong);
    const double totalMs = totalNs / 1e6;
    // The installation file goes by the master's file service, not in bus
    // frames: its row's time is shown above, and it is not in the exchanges.
    const double bareMs = exchanges * roundTripNs / 1e6;
    const double fixedMs = afterEraseNs > eraseNs && eraseNs >= 0 ? (afterEraseNs - eraseNs) / 1e6 : 0;
    const double ratio = (totalMs - fixedMs) / bareMs;
    out << "total " << QString::number(totalMs, 'f', 1) << " ms, of which the fixed wait after the erase "
        << QString::number(fixedMs, 'f', 1) << " ms (" << MySendForm::kEraseWaitMs << " ms asked)\n";
    out << "exchanges " << exchanges << ", bare round trip " << QString::number(roundTripNs / 1000, 'f', 1)
        << " us: " << QString::number(bareMs, 'f', 1) << " ms on the bare link\n";
    out << "ratio " << QString::number(ratio, 'f', 1) << ", each exchange "
        << QString::number((totalMs - fixedMs) / qMax(1, exchanges) - roundTripNs / 1e6, 'f', 2)
        << " ms beyond the bare round trip\n";
    printUpload(out, upload, fileBytes.size());
    out << "master stored the same bytes: " << (stored ? "yes" : "NO") << "\n";
    out << "every step row green: " << (notGreen.isEmpty() ? "yes" : "NO: " + notGreen.join(QLatin1String("; ")))
        << "\n";
    const bool ok = ended && stored && notGreen.isEmpty() && lcdWrong.isEmpty();
    dialog.reset();
    f.tearDown();
    return ok ? 0 : 1;
}
