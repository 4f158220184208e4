/*
 * Runs the requests of a simulated interface module as real Modbus calls against a libmodbus
 * server in the same process. handleFrame deals with control frames itself and passes requests to
 * runRequest, which parses the bytes, opens a new client connection, calls one Modbus function and
 * packs the outcome into a data frame. The server answers on its own thread from a mapping that
 * the register and coil accessors also expose. No lock guards this memory, so it may be touched
 * only while no request is running.
 */
#include "simmodbusinterface.h"

#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <modbus.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "myframeconstants.h"
#include "myframedecenum.h"

namespace {
constexpr quint8 kRequest = 2;
constexpr quint8 kAnswer = 6;
constexpr quint8 kConfigControl = 7;
constexpr quint8 kContinuation = 255;
} // namespace

// A Modbus TCP server on its own thread, one connection at a time, and the
// client the module's requests go through.
struct SimModbusInterface::Server {
    modbus_t *listenCtx = nullptr;
    modbus_mapping_t *map = nullptr;
    int listenSocket = -1;
    int port = 0;
    // Set by the destructor and polled by the server thread, hence atomic.
    std::atomic<bool> stop{false};
    std::thread thread;

    explicit Server(int size)
    {
        map = modbus_mapping_new(size, size, size, size);
        // Port 0 lets the system pick a free port, so several modules can run side by side.
        // getsockname then tells the number, in network byte order, that runRequest connects to.
        listenCtx = modbus_new_tcp("127.0.0.1", 0);
        listenSocket = modbus_tcp_listen(listenCtx, 1);
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (listenSocket >= 0 && getsockname(listenSocket, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            port = qFromBigEndian(reinterpret_cast<sockaddr_in *>(&addr)->sin_port);
        // Started last, because serve() uses the socket, context and mapping set up above.
        thread = std::thread([this] { serve(); });
    }
    ~Server()
    {
        // The thread must have ended before the socket, context and mapping it uses are released.
        // An idle thread sees the flag within one select timeout, about 50 ms.
        stop = true;
        thread.join();
        if (listenSocket >= 0)
            close(listenSocket);
        modbus_free(listenCtx);
        modbus_mapping_free(map);
    }
    bool waitReadable(int fd) const
    {
        while (!stop) {
            // select may change both the set and the timeout, so they are built anew in each
            // round. The short timeout is what lets an idle thread notice the stop flag.
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval tv{0, 50000};
            const int n = select(fd + 1, &set, nullptr, nullptr, &tv);
            if (n > 0)
                return true;
            // An interrupted select is simply tried again; any other error ends the wait.
            if (n < 0 && errno != EINTR)
                return false;
        }
        return false;
    }
    void serve()
    {
        while (!stop && listenSocket >= 0) {
            if (!waitReadable(listenSocket))
                continue;
            // The call gets the address of a copy, so whatever it does to its argument leaves
            // listenSocket intact for the next round and the destructor.
            int s = listenSocket;
            const int client = modbus_tcp_accept(listenCtx, &s);
            if (client < 0)
                continue;
            uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
            while (waitReadable(client)) {
                // A result of 0 marks a query to be ignored and keeps the connection; a negative
                // one, as after the client has closed, ends it and the thread accepts the next
                // client.
                const int rc = modbus_receive(listenCtx, query);
                if (rc > 0)
                    modbus_reply(listenCtx, query, rc, map);
                else if (rc < 0)
                    break;
            }
            close(client);
        }
    }
};

SimModbusInterface::SimModbusInterface(quint32 serial, quint16 localAddress, int size)
    : SimModule(serial, localAddress, QVersionNumber(1, 0))
    , m_server(new Server(size))
{
}

SimModbusInterface::~SimModbusInterface() = default;

// These pointers lead straight into the server's mapping: a value written here is what the next
// request reads, and the pointer is valid only as long as the module lives. Index 0 is address 0.
quint16 *SimModbusInterface::holdingRegisters() { return m_server->map->tab_registers; }
quint16 *SimModbusInterface::inputRegisters() { return m_server->map->tab_input_registers; }
quint8 *SimModbusInterface::coils() { return m_server->map->tab_bits; }
quint8 *SimModbusInterface::discreteInputs() { return m_server->map->tab_input_bits; }
int SimModbusInterface::serverPort() const { return m_server->port; }

void SimModbusInterface::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    using E = MyFrameDecEnum;
    const QByteArray &data = request.getData();
    const int command = request.getCommand();
    const bool config = command == E::COSETDATA && data.size() >= 2 && quint8(data.at(1)) == kConfigControl;
    if (config) {
        const QByteArray guard = MyFrameConstants::guardWord();
        // The guard word lies between the kind byte and a single value byte. Checking the exact
        // length first ensures that the last byte is that value.
        if (data.size() != 3 + guard.size() || data.mid(2, guard.size()) != guard) {
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(1))));
            return;
        }
        // Only the value 1 clears; any other counts as a reset.
        m_cleared = data.at(data.size() - 1) == 1;
        ++(m_cleared ? m_clearFrames : m_resetFrames);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    }
    if ((command == E::COASKDATA || command == E::COSETDATA) && data.size() >= 2 && quint8(data.at(1)) == kRequest) {
        ++m_requests;
        const QByteArray reply = runRequest(data, command == E::COSETDATA);
        // Empty means the request was too short to parse. A failed Modbus call still yields a data
        // frame, with the error byte set in its items.
        if (reply.isEmpty()) {
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(2))));
            return;
        }
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        answers.append(answerTo(request, E::CODATA, reply));
        return;
    }
    SimModule::handleFrame(request, answers);
}

QByteArray SimModbusInterface::runRequest(const QByteArray &data, bool write)
{
    const auto u8 = [&](int pos) { return quint8(data.at(pos)); };
    const auto u16 = [&](int pos) { return quint16(u8(pos) << 8 | u8(pos + 1)); };
    // type, 2, slave, baud rate (4), data bits, parity, stop bits
    if (data.size() < 11)
        return {};
    Line line;
    line.slaveId = u8(2);
    // The baud rate comes high byte first in bytes 3 to 6: 00 00 25 80 gives 0x2580, which is
    // 9600.
    line.baudrate = qint32(quint32(u16(3)) << 16 | u16(5));
    line.dataBits = u8(7);
    line.parity = u8(8);
    line.stopBits = u8(9);
    const bool reachable = line.slaveId == device.slaveId && line.baudrate == device.baudrate
                           && line.dataBits == device.dataBits && line.parity == device.parity
                           && line.stopBits == device.stopBits;

    int type = 0;
    quint16 address = 0;
    int count = 0;
    QList<quint16> values;
    if (!write) {
        if (data.size() < 14)
            return {};
        type = u8(10);
        address = u16(11);
        count = u8(13);
    } else {
        // words (1), then items: type, address (2), count, value (2)
        const int items = (data.size() - 11) / 6;
        if (items < 1)
            return {};
        type = u8(11);
        address = u16(12);
        count = u8(14);
        for (int i = 0; i < items; ++i)
            values << u16(11 + 6 * i + 4);
    }

    modbus_t *client = modbus_new_tcp("127.0.0.1", m_server->port);
    modbus_set_slave(client, line.slaveId);
    // Starts as a failure, so a line that doesn't match, a failed connection or a type that can't
    // be written, such as input registers, ends as an error without a branch of its own.
    int rc = -1;
    QList<quint16> results;
    if (reachable && modbus_connect(client) == 0) {
        if (!write && (type == 1 || type == 2)) {
            QVector<uint16_t> regs(qMax(count, 1));
            rc = type == 1 ? modbus_read_registers(client, address, count, regs.data())
                           : modbus_read_input_registers(client, address, count, regs.data());
            for (int i = 0; rc > 0 && i < count; ++i)
                results << regs.at(i);
        } else if (!write && (type == 3 || type == 4)) {
            QVector<uint8_t> bits(qMax(count, 1));
            rc = type == 3 ? modbus_read_bits(client, address, count, bits.data())
                           : modbus_read_input_bits(client, address, count, bits.data());
            // the module answers one item per coil; the first ones carry the
            // coils, 16 to an item with the first coil in the low bit, the
            // others 0
            for (int w = 0; rc > 0 && w < (count + 15) / 16; ++w) {
                quint16 word = 0;
                for (int j = 0; j < 16 && 16 * w + j < count; ++j)
                    word |= bits.at(16 * w + j) ? quint16(1u << j) : 0;
                results << word;
            }
            while (rc > 0 && results.size() < count)
                results << 0;
        } else if (write && type == 1) {
            // A single value uses the single-register function, more use the multiple one. The
            // temporary vector lives until the whole call has returned, so its pointer stays valid
            // while libmodbus reads it.
            rc = count == 1 ? modbus_write_register(client, address, values.first())
                            : modbus_write_registers(client, address, count,
                                                     reinterpret_cast<const uint16_t *>(values.toVector().constData()));
            results = values.mid(0, count);
        } else if (write && type == 3) {
            QVector<uint8_t> bits(count);
            for (int c = 0; c < count; ++c) {
                // Coils 0 to 7 are bits 8 to 15 of the word and coils 8 to 15 are bits 0 to 7, so
                // 0x0102 sets coils 0 and 9. A single coil is instead on only for the exact word
                // 0xFF00.
                const quint16 word = values.value(c / 16);
                const int j = c % 16;
                // the write packs coil j of a word in the high byte first
                bits[c] = count == 1 ? word == 0xFF00 : (j < 8 ? (word >> (8 + j)) & 1 : (word >> (j - 8)) & 1);
            }
            rc = count == 1 ? modbus_write_bit(client, address, bits.first())
                            : modbus_write_bits(client, address, count, bits.constData());
            results = values.mid(0, (count + 15) / 16);
        }
    }
    quint8 error = 0;
    // Modbus exceptions lie just above MODBUS_ENOBASE, so an illegal data address becomes error 2,
    // while codes outside the range become kNoReply. errno must be read before modbus_close, which
    // may change it.
    if (rc < 0)
        error = reachable && errno > MODBUS_ENOBASE && errno < MODBUS_ENOBASE + 0xFF ? quint8(errno - MODBUS_ENOBASE)
                                                                                      : kNoReply;
    modbus_close(client);
    modbus_free(client);
    // A failed read has no results, yet the answer needs at least one item to carry the error
    // byte.
    if (results.isEmpty())
        results << 0;
    if (answerItemLimit > 0)
        results = results.mid(0, answerItemLimit);

    QByteArray reply;
    reply.append(char(kModuleType));
    reply.append(char(kAnswer));
    reply.append(char(line.slaveId));
    reply.append(char(results.size()));
    for (int i = 0; i < results.size(); ++i) {
        reply.append(char(i == 0 ? type : kContinuation));
        // Addresses run on by one per item and wrap at 16 bits: address 10 with a shift of 2 gives
        // 12, 13 and so on.
        const quint16 a = quint16(address + answerAddressShift + i);
        reply.append(char(a >> 8)).append(char(a));
        reply.append(char(results.at(i) >> 8)).append(char(results.at(i)));
        reply.append(char(error));
    }
    return reply;
}
