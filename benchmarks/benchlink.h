#ifndef BENCHLINK_H
#define BENCHLINK_H

// What the benchmarks of the dialogs' bus work share: waiting for an end
// while the process sleeps between events, and the bare round trip of the
// link the dialogs use.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

#include "mastertoolfixture.h"
#include "myrxframe.h"

namespace benchlink {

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

// Each request of `frames` sent on a bare link once its answer, a frame of
// `answer`, is in for the one before; the time in nanoseconds.
inline qint64 bareExchanges(MyOvFtdi &link, const QList<MyFrameDec> &frames, int answer)
{
    int answered = 0;
    auto c = QObject::connect(&link, &MyOvFtdi::newFrame, [&](MyOvFtdi *l) {
        while (l->getRxFrameCount() > 0) {
            const MyRxFrame record = l->takeRxFrame();
            if (record.getType() == MyRxFrame::RxBusFrame
                && MyFrameDec(record.getData(), MyFrameDecEnum::FORMAT_ASCII).getCommand() == answer)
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

// The master's version asked and answered `rounds` times, one at a time, on
// a link of its own to the fixture's simulated master: one round trip in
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
    const double ns = double(bareExchanges(link, asks, MyFrameDecEnum::COVERSION)) / qMax(1, rounds);
    link.disconnectPort(QString());
    return ns;
}

} // namespace benchlink

#endif // BENCHLINK_H
