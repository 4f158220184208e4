// Time of module-memory and operating-system transfers through the engine,
// against the master simulator on loopback, next to the same frames sent
// and answered one by one on the bare link. The difference is what the
// engine itself costs; the rest is the peer's round trips.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <ctime>

#include "ModuleObj/qdimmodule.h"
#include "mastersimulator.h"
#include "mytreatcompc.h"
#include "qinisettings.h"
#include "simbusmodule.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kSerial = 0x09000010;

bool waitFor(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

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
        while (l->getRxFrameCount() > 0) {
            l->takeRxFrame();
            ++answered;
        }
    });
    const Figures f = measure([&] {
        for (int i = 0; i < frames.size(); ++i) {
            link.sendData(frames[i].getFrame(E::FORMAT_ASCII));
            waitFor([&] { return answered > i; });
        }
    });
    QObject::disconnect(c);
    return f;
}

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

void print(QTextStream &out, const QString &what, const Figures &engine, const Figures &raw)
{
    out << what << ": engine " << QString::number(engine.ms, 'f', 1) << " ms (process CPU "
        << QString::number(engine.cpuMs, 'f', 1) << " ms), raw frames " << QString::number(raw.ms, 'f', 1)
        << " ms (process CPU " << QString::number(raw.cpuMs, 'f', 1) << " ms), engine overhead "
        << QString::number(engine.ms - raw.ms, 'f', 1) << " ms\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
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
    QDimModule module(kSerial, QVersionNumber(40));
    const int buf = engine.getBufLen();
    const QByteArray block = randomBytes(64 * 1024);

    int answers = 0;
    QObject::connect(&engine, &MyTreatComPc::newFrameReceived, [&] { ++answers; });
    const Figures write = measure([&] {
        for (int offset = 0; offset < block.size(); offset += buf) {
            const int len = qMin(buf, block.size() - offset);
            const int before = answers;
            engine.WriteModuleMemory(&module, quint32(offset), quint16(len), block.mid(offset, len),
                                     engine.getRetryDefault());
            waitFor([&] { return answers > before; });
        }
    });
    const Figures read = measure([&] {
        for (int offset = 0; offset < block.size(); offset += buf) {
            const int len = qMin(buf, block.size() - offset);
            const int before = answers;
            engine.ReadModuleMemory(&module, quint32(offset), quint16(len), engine.getRetryDefault());
            waitFor([&] { return answers > before; });
        }
    });
    const bool same = sim->memory().left(block.size()) == block;

    const QByteArray image = randomBytes(256 * 1024);
    int status = -1;
    QObject::connect(&engine, &MyTreatComPc::endofSubTask, [&](MyTreatComPc::returnOfTaskStatus s) { status = s; });
    const Figures arm = measure([&] {
        engine.subTask_sendArmOSFile(&module, image);
        waitFor([&] { return status >= 0; }, 120000);
    });

    // The same frames on a bare link of their own.
    MyOvFtdi link;
    link.connectPortUrl(url);
    waitFor([&] { return link.getSessionState() == MyOvFtdi::SessionOpened; });
    const Figures rawWrite = rawFrames(link, memoryFrames(engine, block, buf, false));
    const Figures rawRead = rawFrames(link, memoryFrames(engine, block, buf, true));
    QList<MyFrameDec> armFrames = memoryFrames(engine, image.mid(256), buf, false);
    armFrames += memoryFrames(engine, image.left(256), 256, false);
    const Figures rawArm = rawFrames(link, armFrames);

    out << "link buffer " << buf << " bytes per frame\n";
    print(out, "64 KiB module-memory write", write, rawWrite);
    print(out, "64 KiB module-memory read-back", read, rawRead);
    print(out, QStringLiteral("ARM upload of 256 KiB (status %1)").arg(status), arm, rawArm);
    out << "read-back identical: " << (same ? "yes" : "NO") << "\n";
    link.disconnectPort(QString());
    return same && status == MyTreatComPc::TaskOk ? 0 : 1;
}
