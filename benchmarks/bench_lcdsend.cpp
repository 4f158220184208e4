// Time of the LCD push-button uploads through the engine, against simulated
// modules behind the master simulator over the secure WebSocket link on
// loopback (bench_lcdsend [modules [pictures per module]]). Every module
// starts with old contents, so its pictures are erased and written and its
// fonts too; all modules show the same pictures, as on most installations.
// Printed: per-module time of pictures and fonts, the messages sent, and the
// ratio of the time to messages x the bare round trip of the same link, and
// to the same messages replayed one by one on a bare link. The run checks
// its result: every module holds the bytes of its pictures and fonts, every
// upload ended well, and nothing was written onto flash that was not erased.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <ctime>

#include "benchlcdmodules.h"
#include "benchmasterlink.h"
#include "mylcdcontentsender.h"
#include "myrxframe.h"

using E = MyFrameDecEnum;

namespace {

constexpr int kDefaultModules = 20;
constexpr int kBareRounds = 2000;

struct Phase {
    QString name;
    qint64 ns = 0;
    double cpuMs = 0;
    QList<MyFrameDec> frames; // what the master received for the modules
    int failures = 0;
};

// The uploads of one kind, module after module, each started once the one
// before has ended, as the send dialog runs them.
Phase runPhase(const QString &name, MasterToolFixture &f, const QList<QHovizModule *> &modules,
               const std::function<MyTreatComPc::ComError(QHovizModule *)> &start)
{
    Phase p;
    p.name = name;
    int status = -1;
    auto c = QObject::connect(f.engine.data(), &MyTreatComPc::endofSubTask,
                              [&](MyTreatComPc::returnOfTaskStatus s) { status = s; });
    const int before = f.master->receivedFrames().size();
    const std::clock_t c0 = std::clock();
    QElapsedTimer t;
    t.start();
    for (QHovizModule *m : modules) {
        status = -1;
        if (start(m) != MyTreatComPc::NoError || !waitFor([&] { return status >= 0; })
            || status != MyTreatComPc::TaskOk)
            ++p.failures;
    }
    p.ns = t.nsecsElapsed();
    p.cpuMs = double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC;
    p.frames = f.master->receivedFrames().mid(before);
    QObject::disconnect(c);
    return p;
}

void print(QTextStream &out, const Phase &p, int modules, double roundTripNs, qint64 replayNs)
{
    const double ms = p.ns / 1e6;
    const double bareMs = p.frames.size() * roundTripNs / 1e6;
    out << p.name << ": " << QString::number(ms, 'f', 1) << " ms (process CPU "
        << QString::number(p.cpuMs, 'f', 1) << " ms), " << QString::number(ms / modules, 'f', 2)
        << " ms per module; messages " << p.frames.size() << " (" << p.frames.size() / qMax(1, modules)
        << " per module); messages x bare round trip " << QString::number(bareMs, 'f', 1) << " ms, ratio "
        << QString::number(ms / bareMs, 'f', 2) << "; the same messages replayed on the bare link "
        << QString::number(replayNs / 1e6, 'f', 1) << " ms, ratio " << QString::number(p.ns / double(replayNs), 'f', 2)
        << "\n";
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("BENCH_SEND_LOG"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTextStream out(stdout);
    const int count = argc > 1 ? qBound(1, QString::fromLocal8Bit(argv[1]).toInt(), 600) : kDefaultModules;
    const int pictures =
        argc > 2 ? qBound(1, QString::fromLocal8Bit(argv[2]).toInt(), 2 * QHovizModule::kKeyCount) : BenchLcdModules::kDefaultPictures;

    MasterToolFixture f;
    if (!f.initCase() || !f.setUp()) {
        out << "no session with the simulated master\n";
        return 1;
    }
    BenchLcdModules lcd;
    if (!lcd.add(f, count, pictures)) {
        out << "no LCD push-buttons\n";
        return 1;
    }

    // Through the send's own LCD sender, which lives for one send.
    MyEngineLcdContentSender sender(f.engine.data());
    const Phase picturePhase = runPhase(QStringLiteral("pictures"), f, lcd.modules,
                                        [&](QHovizModule *m) { return sender.sendImages(m, false); });
    const Phase fontPhase = runPhase(QStringLiteral("fonts"), f, lcd.modules,
                                     [&](QHovizModule *m) { return sender.sendFonts(m, false); });

    const QStringList wrong = lcd.wrongContents(f.oif->getParamGlobal()->getCodePage());

    // The bare link: the first module's hello, and the same messages as the
    // engine sent, to modules of their own with old contents again.
    for (SimLcdModule *sim : lcd.sims)
        sim->flash().fill('\0');
    MyOvFtdi link;
    link.connectPortUrl(QStringLiteral("wss://127.0.0.1:%1").arg(f.master->webSocketPort()));
    waitFor([&] { return link.getSessionState() == MyOvFtdi::SessionOpened; }, 10000);
    QList<MyFrameDec> hellos;
    for (int i = 0; i < kBareRounds; ++i) {
        MyFrameDec frame;
        frame.buildFrame(1, 4, 0x18, 0x20, f.engine->getPcComType(), E::TXRX_ADDRESSED, 0, BenchLcdModules::kFirstSerial,
                         E::COREADLOCALADR, QByteArray());
        hellos << frame;
    }
    const double roundTripNs = double(bareExchanges(link, hellos, kAnyAnswer)) / kBareRounds;
    const qint64 pictureReplayNs = bareExchanges(link, picturePhase.frames, kAnyAnswer);
    const qint64 fontReplayNs = bareExchanges(link, fontPhase.frames, kAnyAnswer);
    link.disconnectPort(QString());

    out << lcd.modules.size() << " LCD push-buttons, " << pictures << " pictures each, " << lcd.pictureBytes()
        << " bytes of pictures per module; link buffer " << f.engine->getBufLen() << " bytes; bare round trip "
        << QString::number(roundTripNs / 1000, 'f', 1) << " us\n";
    print(out, picturePhase, count, roundTripNs, pictureReplayNs);
    print(out, fontPhase, count, roundTripNs, fontReplayNs);
    out << "every upload ended well: "
        << (picturePhase.failures + fontPhase.failures == 0
                ? QStringLiteral("yes")
                : QStringLiteral("NO (%1 of the pictures, %2 of the fonts)")
                      .arg(picturePhase.failures)
                      .arg(fontPhase.failures))
        << "\n";
    out << "every module holds its pictures and fonts: "
        << (wrong.isEmpty() ? QStringLiteral("yes") : QStringLiteral("NO: ") + wrong.join(QLatin1String("; ")))
        << "\n";
    const bool ok = picturePhase.failures + fontPhase.failures == 0 && wrong.isEmpty();
    f.tearDown();
    return ok ? 0 : 1;
}
