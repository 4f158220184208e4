#ifndef SIMMODBUSINTERFACE_H
#define SIMMODBUSINTERFACE_H

#include <QByteArray>
#include <QList>
#include <memory>

#include "simmodule.h"

// The Modbus interface module behind the simulated master, with one device
// of another maker on its line. Configuration control frames clear the
// module's configuration or load it again; each request is run as the Modbus
// function the register type and direction call for, against a Modbus TCP
// server on 127.0.0.1 whose maps the test fills, and answered with the
// module's data frame. A request for another slave id or other line settings
// than the device's gets "no reply" (E0), as a silent line would.
class SimModbusInterface : public SimModule {
public:
    static constexpr quint8 kModuleType = 97;
    static constexpr quint8 kNoReply = 0xE0;

    struct Line {
        quint8 slaveId = 1;
        qint32 baudrate = 9600;
        quint8 dataBits = 2;
        quint8 parity = 0;
        quint8 stopBits = 1;
    };

    // The device's maps hold `size` entries of each kind, from address 0.
    SimModbusInterface(quint32 serial, quint16 localAddress, int size = 64);
    ~SimModbusInterface() override;

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

    Line device;
    // Answers name registers this far from those asked for, as a late
    // answer to an earlier request would.
    quint16 answerAddressShift = 0;
    // Answers with at most this many items (0: all), as a module that
    // stopped half way.
    int answerItemLimit = 0;
    // The device's maps; read them between requests only.
    quint16 *holdingRegisters();
    quint16 *inputRegisters();
    quint8 *coils();
    quint8 *discreteInputs();
    int serverPort() const;

    bool cleared() const { return m_cleared; }
    int configFrames(bool clear) const { return clear ? m_clearFrames : m_resetFrames; }
    int requests() const { return m_requests; }

private:
    struct Server;
    QByteArray runRequest(const QByteArray &data, bool write);

    std::unique_ptr<Server> m_server;
    bool m_cleared = false;
    int m_clearFrames = 0;
    int m_resetFrames = 0;
    int m_requests = 0;
};

#endif // SIMMODBUSINTERFACE_H
