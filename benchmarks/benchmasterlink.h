#ifndef BENCHMASTERLINK_H
#define BENCHMASTERLINK_H

// What the benchmarks of the dialogs that work with the simulated master
// share: waiting for events without spinning, the bare round trip of the
// link, the bare throughput of the file service's kind of connection, the
// time the master's file service takes for one file, and the benchmark
// installation as a file.
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>

#include "benchinstallation.h"
#include "filereader/myoiffilereader.h"
#include "mastertoolfixture.h"
#include "myrxframe.h"
#include "mywebsocketdelay.h"

// Events are handled as they come, the process sleeping in between (the
// timed form of processEvents never sleeps): a tick ends the wait on time.
inline bool waitFor(const std::function<bool()> &done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(50);
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// For bareExchanges: any bus frame answers.
constexpr int kAnyAnswer = -1;

// Each request of `frames` sent on a bare link once its answer, a frame of
// `answer` (or any, kAnyAnswer), is in for the one before; the time in
// nanoseconds.
inline qint64 bareExchanges(MyOvFtdi &link, const QList<MyFrameDec> &frames, int answer)
{
    int answered = 0;
    auto c = QObject::connect(&link, &MyOvFtdi::newFrame, [&](MyOvFtdi *l) {
        while (l->getRxFrameCount() > 0) {
            const MyRxFrame record = l->takeRxFrame();
            if (record.getType() == MyRxFrame::RxBusFrame
                && (answer == kAnyAnswer
                    || MyFrameDec(record.getData(), MyFrameDecEnum::FORMAT_ASCII).getCommand() == answer))
                ++answered;
        }
    });
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < frames.size(); ++i) {
        link.sendData(frames[i].getFrame(MyFrameDecEnum::FORMAT_ASCII));
        waitFor([&] { return answered > i; });
    }
    const qint64 ns = t.nsecsElapsed();
    QObject::disconnect(c);
    return ns;
}

// The bare round trip of the fixture's link: the master's version asked
// and answered `rounds` times, one at a time, on a link of its own; in
// nanoseconds.
inline double bareRoundTripNs(MasterToolFixture &f, int rounds)
{
    MyOvFtdi link;
    link.connectPortUrl(QStringLiteral("wss://127.0.0.1:%1").arg(f.master->webSocketPort()));
    waitFor([&] { return link.getSessionState() == MyOvFtdi::SessionOpened; }, 10000);
    QList<MyFrameDec> asks;
    for (int i = 0; i < rounds; ++i) {
        MyFrameDec frame;
        frame.buildFrame(1, 4, 0, 0x20, f.engine->getPcComType(), MyFrameDecEnum::TXRX_NOADDR_MASTER, 0, 0,
                         MyFrameDecEnum::COASKVERSION, QByteArray());
        asks << frame;
    }
    const double ns = double(bareExchanges(link, asks, MyFrameDecEnum::COVERSION)) / rounds;
    link.disconnectPort(QString());
    return ns;
}

// The bare throughput of the file service's kind of connection, in bytes
// a second: a plain web socket on 127.0.0.1 moving `bytes` in messages of
// `messageSize`, each written once the one before is, from the client
// (a send) or to it (a read), with nothing done with them on arrival.
inline double bareThroughput(qint64 bytes, int messageSize, bool fromClient)
{
    QWebSocketServer server(QStringLiteral("bare"), QWebSocketServer::NonSecureMode);
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    QWebSocket client;
    QWebSocket *accepted = nullptr;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        accepted = server.nextPendingConnection();
        MyWebSocketDelay::sendAtOnce(&server);
    });
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
    waitFor([&] { return accepted && client.state() == QAbstractSocket::ConnectedState; }, 10000);
    if (!accepted)
        return 0;
    MyWebSocketDelay::sendAtOnce(&client);
    QWebSocket *sender = fromClient ? &client : accepted;
    QWebSocket *receiver = fromClient ? accepted : &client;
    const QByteArray message(messageSize, 'x');
    qint64 sent = 0, received = 0;
    auto sendNext = [&] {
        if (sent >= bytes)
            return;
        const int size = int(qMin<qint64>(messageSize, bytes - sent));
        sender->sendBinaryMessage(size == messageSize ? message : message.left(size));
        sent += size;
    };
    QObject::connect(sender, &QWebSocket::bytesWritten, sendNext);
    QObject::connect(receiver, &QWebSocket::binaryMessageReceived,
                     [&](const QByteArray &m) { received += m.size(); });
    QElapsedTimer t;
    t.start();
    sendNext();
    waitFor([&] { return received >= bytes; }, 60000);
    const qint64 ns = t.nsecsElapsed();
    accepted->deleteLater();
    return received >= bytes ? bytes * 1e9 / ns : 0;
}

// The master's file service at work on one file, on `clock`: from the
// request for the file reaching the master to the service done with its
// last byte (stored for a send, written to the channel for a read).
class FileServiceClock {
public:
    FileServiceClock(MasterToolFixture &f, const QElapsedTimer &clock)
    {
        QObject::connect(f.master.data(), &MasterSimulator::frameReceived, &m_context,
                         [this, &clock](const MyFrameDec &frame) {
                             if (startNs < 0 && isFileRequest(frame))
                                 startNs = clock.nsecsElapsed();
                         });
        QObject::connect(&f.masterModule->server(), &MyFileManagerServer::finished, &m_context,
                         [this, &clock](MyFileManagerServer::MyFileManagerServerFinishCode code, QString, bool) {
                             if (code == MyFileManagerServer::FinishOk && endNs < 0)
                                 endNs = clock.nsecsElapsed();
                         });
    }
    bool measured() const { return startNs >= 0 && endNs > startNs; }
    double ms() const { return measured() ? (endNs - startNs) / 1e6 : 0; }
    double bytesPerSecond(qint64 bytes) const { return measured() ? bytes * 1e9 / (endNs - startNs) : 0; }

    qint64 startNs = -1;
    qint64 endNs = -1;

    // A write (sub-command 6) or a read (11) of a file, addressed to a module.
    static bool isFileRequest(const MyFrameDec &frame)
    {
        const QByteArray &data = frame.getData();
        if (frame.getRxType() != MyFrameDecEnum::TXRX_ADDRESSED || data.size() < 2)
            return false;
        return (frame.getCommand() == MyFrameDecEnum::COSETDATA && data.at(1) == 6)
            || (frame.getCommand() == MyFrameDecEnum::COASKDATA && data.at(1) == 11);
    }

private:
    QObject m_context;
};

inline QString megabytesPerSecond(double bytesPerSecond)
{
    return QString::number(bytesPerSecond / 1e6, 'f', 1) + QLatin1String(" MB/s");
}

// The installation as its file, as a save writes it; empty if the save fails.
inline QByteArray savedInstallation(MyOifManager &oif, const QString &name)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!MyOifFileReader(&oif).saveOifToDisk(out, name, false, true, true))
        return QByteArray();
    return out.data();
}

#endif // BENCHMASTERLINK_H
