// Time of module-memory and operating-system transfers through the engine,
// against the master simulator on loopback, next to the same frames sent
// and answered one by one on the bare link. The difference is what the
// engine itself costs; the rest is the peer's round trips.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>

#include "ModuleObj/qdimmodule.h"
#include "mastersimulator.h"
#include "mytreatcompc.h"
#include "qinisettings.h"
#include "simbusmodule.h"

using E = MyFrameDecEnum;

namespace {

// Shared by the simulated module, the engine's module object and the bare frames; the three have
// to agree, as the frames are addressed by this serial.
constexpr quint32 kSerial = 0x09000010;
// What the engine may take at most over the bare frames.
constexpr double kGoalRatio = 1.5;
constexpr int kDefaultRounds = 5;

// Keeps the event loop running until the condition holds or the time is up. The condition is asked
// once more at the end, so the result is true even if it was met by the last events handled before
// the timeout.
bool waitFor(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// The fixed seed gives the same bytes on every call, so a shorter block equals the start of a
// longer one: the 64 KiB block of the run is also the first quarter of its 256 KiB image.
QByteArray randomBytes(int size)
{
    QRandomGenerator rng(3);
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}

struct Figures {
    double ms = 0;
    double cpuMs = 0;
};

// Wall time and processor time of one piece of work. The processor time is that of the whole
// process, so it includes the simulator's share, which runs in this process too.
template <typename F>
Figures measure(F &&work)
{
    QElapsedTimer t;
    const std::clock_t c0 = std::clock();
    t.start();
    work();
    Figures f;
    f.ms = t.nsecsElapsed() / 1e6;
    f.cpuMs = double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC;
    return f;
}

// The frames of the transfer, each sent on the bare link after the answer
// to the previous one has come back.
Figures rawFrames(MyOvFtdi &link, const QList<MyFrameDec> &frames)
{
    int answered = 0;
    auto c = QObject::connect(&link, &MyOvFtdi::newFrame, [&](MyOvFtdi *l) {
        // One signal may find several frames waiting, so the queue is emptied each time. The
        // answers are counted, not looked at.
        while (l->getRxFrameCount() > 0) {
            l->takeRxFrame();
            ++answered;
        }
    });
    const Figures f = measure([&] {
        for (int i = 0; i < frames.size(); ++i) {
            link.sendData(frames[i].getFrame(E::FORMAT_ASCII));
            // Frame i may be followed by the next one once i + 1 answers are in: after the first
            // frame (i = 0) the count has to reach 1. A missing answer holds the loop up for the
            // 20 s default of waitFor.
            waitFor([&] { return answered > i; });
        }
    });
    // The handler refers to the local counter and the link outlives this call, so the connection
    // has to go before the return.
    QObject::disconnect(c);
    return f;
}

// Cuts the data into pieces of at most buf bytes, one frame each. The frame data starts with three
// bytes of offset and two of length, high byte first; a write adds the piece itself, a read sends
// the five bytes alone. With 64 KiB and a buf of 200 there are 328 frames, the last at offset
// 65400 with 136 bytes: 00 FF 78 00 88.
QList<MyFrameDec> memoryFrames(MyTreatComPc &engine, const QByteArray &data, int buf, bool read)
{
    QList<MyFrameDec> frames;
    for (int offset = 0; offset < data.size(); offset += buf) {
        const int len = qMin(buf, data.size() - offset);
        QByteArray d;
        d.append(char((offset >> 16) & 0xFF)).append(char((offset >> 8) & 0xFF)).append(char(offset & 0xFF));
        d.append(char(len >> 8)).append(char(len & 0xFF));
        if (!read)
            d += data.mid(offset, len);
        MyFrameDec f;
        f.buildFrame(1, 4, 0x18, 0x20, engine.getPcComType(), E::TXRX_ADDRESSED, 0, kSerial,
                     read ? E::COREADMEMEXT : E::COWRITEMEM, d);
        frames.append(f);
    }
    return frames;
}

// Sorts its own copy, so the caller's list keeps the order of the rounds. An even number of values
// gives the upper of the two middle ones (of four, the third smallest), an empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// One kind of transfer over the rounds: the engine and the bare link take
// turns, so that a busy machine slows both alike.
struct Series {
    QString what;
    QList<double> engineMs, engineCpuMs, rawMs, rawCpuMs;

    explicit Series(const QString &name) : what(name) {}

    // Adds one value to each list, so that the same index means the same round in all four.
    void add(const Figures &engine, const Figures &raw)
    {
        engineMs << engine.ms;
        engineCpuMs << engine.cpuMs;
        rawMs << raw.ms;
        rawCpuMs << raw.cpuMs;
    }
    // The ratio of the two medians, not the median of the ratios per round: engine times 10, 12,
    // 30 and raw times 8, 10, 11 give 12 / 10 = 1.2.
    double ratio() const { return median(engineMs) / median(rawMs); }
};

void print(QTextStream &out, const Series &s)
{
    const auto ms = [](const QList<double> &v) { return QString::number(median(v), 'f', 1); };
    out << s.what << ": engine " << ms(s.engineMs) << " ms (process CPU " << ms(s.engineCpuMs) << " ms), raw frames "
        << ms(s.rawMs) << " ms (process CPU " << ms(s.rawCpuMs) << " ms), engine/raw " << QString::number(s.ratio(), 'f', 2)
        << (s.ratio() <= kGoalRatio ? " (within " : " (OVER the goal of ") << kGoalRatio << "x)\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set before the settings and the engine are made, so that what they look up through these
    // variables lands in an empty folder that is deleted at the end.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // No message is shown, so debug lines are off as well and the engine does
    // not format its per-frame lines; "debug" as second argument keeps them.
    const bool debugLines = argc > 2 && qstrcmp(argv[2], "debug") == 0;
    if (!debugLines)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    QTextStream out(stdout);

    MasterSimulator master;
    master.startUdp();
    auto *sim = new SimBusModule(kSerial, 40);
    master.addModule(sim);
    const QString url = QStringLiteral("udp://127.0.0.1:%1").arg(master.udpPort());

    QIniSettings settings;
    MyTreatComPc engine(&settings);
    engine.connectPort(url);
    if (!waitFor([&] { return engine.getOhuvPort()->getSessionState() == MyOvFtdi::SessionOpened; })) {
        out << "no session with the simulator\n";
        return 1;
    }
    // a module no installation holds, discarded as the run ends
    const std::unique_ptr<QDimModule, QBaseModule::Discard> held(QBaseModule::make<QDimModule>(kSerial, QVersionNumber(40)));
    QDimModule &module = *held;
    // The engine's calls and the bare frames are both cut by this length; with different lengths
    // the two sides would exchange different numbers of messages and the ratio would mean nothing.
    const int buf = engine.getBufLen();
    const QByteArray block = randomBytes(64 * 1024);
    const QByteArray image = randomBytes(256 * 1024);
    // Text that is not a number converts to 0 and is raised to one round, so the medians have at
    // least one value.
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultRounds;

    QByteArray readBack;
    int answers = 0;
    QObject::connect(&engine, &MyTreatComPc::newFrameReceived, [&](const MyFrameDec &f) {
        ++answers;
        // The first five bytes of the answer are skipped and the rest is joined in the order of
        // arrival; an answer with no more than those five adds nothing.
        if (f.getCommand() == E::CODATAMEMEXT && f.getData().size() > 5)
            readBack.append(f.getData().constData() + 5, f.getData().size() - 5);
    });
    // -1 stands for a task that has not ended; the wait for the upload relies on the reported
    // states being 0 or more.
    int status = -1;
    QObject::connect(&engine, &MyTreatComPc::endofSubTask, [&](MyTreatComPc::returnOfTaskStatus s) { status = s; });

    // The same frames on a bare link of their own.
    MyOvFtdi link;
    link.connectPortUrl(url);
    if (!waitFor([&] { return link.getSessionState() == MyOvFtdi::SessionOpened; })) {
        out << "no bare session with the simulator\n";
        return 1;
    }
    const QList<MyFrameDec> writeFrames = memoryFrames(engine, block, buf, false);
    const QList<MyFrameDec> readFrames = memoryFrames(engine, block, buf, true);
    // The image from byte 256 on comes first and its first 256 bytes follow in a frame of their
    // own. With a buf of 200 that makes 1310 + 1 frames.
    QList<MyFrameDec> armFrames = memoryFrames(engine, image.mid(256), buf, false);
    armFrames += memoryFrames(engine, image.left(256), 256, false);

    Series write{QStringLiteral("64 KiB module-memory write")};
    Series read{QStringLiteral("64 KiB module-memory read-back")};
    Series arm{QStringLiteral("ARM upload of 256 KiB")};
    QStringList faults;
    for (int round = 0; round < rounds; ++round) {
        // Wiped each round, or the bytes left by the round before would pass the check even if
        // nothing was written.
        sim->memory().fill(char(0xFF));
        const Figures engineWrite = measure([&] {
            for (int offset = 0; offset < block.size(); offset += buf) {
                const int len = qMin(buf, block.size() - offset);
                // The counter runs on over the whole run, so its value is noted before the call;
                // an answer that came in during the call itself would then still count. Waiting
                // after each piece keeps the engine to one request at a time, as on the bare link.
                const int before = answers;
                engine.WriteModuleMemory(&module, quint32(offset), quint16(len), block.mid(offset, len),
                                         engine.getRetryDefault());
                waitFor([&] { return answers > before; });
            }
        });
        // Looks straight into the simulated memory, so the write is checked without relying on the
        // read that follows, and outside the measured time.
        if (sim->memory().left(block.size()) != block)
            faults << QStringLiteral("round %1: the module does not hold the block written").arg(round);
        // The handler keeps appending, so without this the second round would compare 128 KiB with
        // the 64 KiB block.
        readBack.clear();
        const Figures engineRead = measure([&] {
            for (int offset = 0; offset < block.size(); offset += buf) {
                const int len = qMin(buf, block.size() - offset);
                const int before = answers;
                engine.ReadModuleMemory(&module, quint32(offset), quint16(len), engine.getRetryDefault());
                waitFor([&] { return answers > before; });
            }
        });
        if (readBack != block)
            faults << QStringLiteral("round %1: the block read back differs").arg(round);
        write.add(engineWrite, rawFrames(link, writeFrames));
        read.add(engineRead, rawFrames(link, readFrames));

        // The block written above equals the start of the image, so without the wipe the first 64
        // KiB would look uploaded already.
        sim->memory().fill(char(0xFF));
        // Still holds the end of the previous upload; left as it is, the wait would return at
        // once.
        status = -1;
        const Figures engineArm = measure([&] {
            engine.subTask_sendArmOSFile(&module, image);
            waitFor([&] { return status >= 0; }, 120000);
        });
        if (status != MyTreatComPc::TaskOk)
            faults << QStringLiteral("round %1: the ARM upload ended with status %2").arg(round).arg(status);
        if (sim->memory().left(image.size()) != image)
            faults << QStringLiteral("round %1: the module does not hold the image uploaded").arg(round);
        // Replayed after the memory has been checked, because these frames write to the same
        // simulated module.
        arm.add(engineArm, rawFrames(link, armFrames));
    }

    out << "link buffer " << buf << " bytes per frame, medians of " << rounds << " rounds, debug lines "
        << (debugLines ? "formatted" : "off") << "\n";
    print(out, write);
    print(out, read);
    print(out, arm);
    // The exit status depends on the faults alone; a ratio over the goal is printed but does not
    // fail the run.
    for (const QString &fault : faults)
        out << "FAULT: " << fault << "\n";
    link.disconnectPort(QString());
    return faults.isEmpty() ? 0 : 1;
}
