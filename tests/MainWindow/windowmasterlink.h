#ifndef WINDOWMASTERLINK_H
#define WINDOWMASTERLINK_H

#include <QtTest>

#include "mainwindow.h"
#include "mastersimulator.h"
#include "myframeconstants.h"
#include "mytreatcompc.h"
#include "simcertificates.h"

// The window joins the simulated master over its secure web socket, as an
// installer's scan would offer it, and is connected once the master has
// been asked its address. The CA of `certs` must be the link's.
inline bool connectWindowToMaster(MainWindow &window, MasterSimulator &master, const SimCertificates &certs,
                                  quint32 serial, int waitMs = 15000)
{
    master.setLoginMode(MasterSimulator::LoginNone);
    master.setMasterSerial(serial);
    if (!master.startWebSocket(true, certs.serverCertificate(), certs.serverKey()))
        return false;
    MyOvComDevice device;
    device.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort())), MyOvComDevice::TargetLan,
                  false);
    device.setModType(MyOvComDevice::MODOHUV02);
    device.setSerial(serial);
    window.cb_portSearcher_scannedPorts({device});
    window.toggleConnectPort(true);
    return QTest::qWaitFor(
        [&] {
            for (const MyFrameDec &f : master.receivedFrames())
                if (f.getCommand() == MyFrameDecEnum::COREADABSOLADR)
                    return window.engine()->isConnected();
            return false;
        },
        waitMs);
}

// Waits until the window is connected and the master saw `count`
// identifications end (each asks the master's address last).
inline bool waitIdentified(MainWindow &window, const MasterSimulator &master, int count, int waitMs = 15000)
{
    return QTest::qWaitFor(
        [&] {
            int n = 0;
            for (const MyFrameDec &f : master.receivedFrames())
                n += f.getCommand() == MyFrameDecEnum::COREADABSOLADR ? 1 : 0;
            return n == count && window.engine()->isConnected();
        },
        waitMs);
}

#endif // WINDOWMASTERLINK_H
