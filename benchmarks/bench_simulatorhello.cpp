// Time the simulated master takes to answer 10,000 hello frames over a
// secure WebSocket session on the loopback interface.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "mastersimulator.h"
#include "myframedec.h"
#include "myovftdi.h"
#include "simcertificates.h"
#include "simmodule.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    SimCertificates certs;
    if (!certs.generate()) {
        out << "certificates: " << certs.errorString() << "\n";
        return 1;
    }
    MyOvFtdi::setCaCertificates({certs.caCertificate()});
    MasterSimulator sim;
    sim.setLoginMode(MasterSimulator::LoginSalted);
    sim.addAccount("bench", "bench-password", "salt");
    const quint32 serial = 0x09000001;
    sim.addModule(new SimModule(serial, 1, QVersionNumber(1, 0)));
    if (!sim.startWebSocket(true, certs.serverCertificate(), certs.serverKey()))
        return 1;

    MyOvFtdi link;
    link.connectPortUrl(QStringLiteral("wss://bench:bench-password@127.0.0.1:%1").arg(sim.webSocketPort()));
    QElapsedTimer wait;
    wait.start();
    while (link.getSessionState() != MyOvFtdi::SessionOpened && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (link.getSessionState() != MyOvFtdi::SessionOpened) {
        out << "session did not open\n";
        return 1;
    }
    while (link.getRxFrameCount() > 0)
        link.takeRxFrame();

    MyFrameDec hello;
    hello.buildFrame(1, 0, 0x18, 0x20, 2, 3, 0, serial, MyFrameDecEnum::COHELLO, QByteArray());
    const QByteArray wire = hello.getFrame(MyFrameDecEnum::FORMAT_ASCII);
    const int count = 10000;
    int answers = 0;
    QObject::connect(&link, &MyOvFtdi::newFrame, [&answers](MyOvFtdi *l) {
        while (l->getRxFrameCount() > 0)
            answers += l->takeRxFrame().getType() == MyRxFrame::RxBusFrame ? 1 : 0;
    });
    QElapsedTimer t;
    t.start();
    // One hello at a time, as the engine waits for each answer.
    for (int i = 0; i < count; ++i) {
        const int expected = answers + 1;
        link.sendData(wire);
        while (answers < expected && t.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    const qint64 ms = t.elapsed();
    out << count << " hello frames answered over wss on loopback: " << answers << " answers in " << ms
        << " ms (" << (ms * 1000.0 / count) << " us per round trip)\n";
    link.disconnectPort(QString());
    return answers == count ? 0 : 1;
}
