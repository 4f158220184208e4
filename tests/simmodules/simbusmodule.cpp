/*
 * Each frame passes through handle(), which counts it by command, looks for a failure rule for
 * that occurrence and then lets serve() do the work, unless the rule says to drop or refuse it.
 * serve() checks the data, changes the memories and mode flags, and returns the answers as a list,
 * where an empty list means silence. The boot loader flag gates the program erase, and the
 * announced ESP size decides how a memory write is read. A carrier passes inner frames to the
 * handle() of its target, so the target's own counts and rules apply there too.
 */
#include "simbusmodule.h"

#include "myframeconstants.h"
#include "mycrc/mycrc32.h"

using E = MyFrameDecEnum;

namespace {

constexpr int kMemorySize = 1024 * 1024;
constexpr int kIrMemorySize = 64 * 1024;

// Reads a big-endian number: bytes 01 02 03 give 0x010203. The caller must have checked the size
// of d, because at() needs an index within the array.
quint32 be(const QByteArray &d, int offset, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | quint8(d.at(offset + i));
    return v;
}

// Fills from the last byte backwards, so 0x1234 in two bytes becomes 12 34; bits above the
// requested width are dropped.
QByteArray beBytes(quint32 v, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

// The sum is made in 64 bits so that a large address cannot wrap round and pass. The end may equal
// the size: in 1 MiB, address 0x0FFFFF takes one byte but not two.
bool fits(const QByteArray &memory, quint32 address, quint32 length)
{
    return quint64(address) + length <= quint64(memory.size());
}

} // namespace

// Both flash-like memories start as 0xFF, the value the erase commands write. The version after
// programming starts equal to the current one, so a program switch changes nothing until
// setVersionAfterProgram() is called.
SimBusModule::SimBusModule(quint32 serial, quint8 version, QObject *parent)
    : QObject(parent), SimModule(serial, 1, QVersionNumber(version)), m_versionByte(version), m_newVersion(version),
      m_memory(kMemorySize, char(0xFF)), m_extMemory(kMemorySize, char(0xFF)), m_irMemory(kIrMemorySize, '\0')
{
}

MyFrameDec SimBusModule::answer(const MyFrameDec &request, int command, const QByteArray &data) const
{
    MyFrameDec a;
    a.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, request.getTxType(), serial(), 0, command, data);
    return a;
}

void SimBusModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    // The master queued an acknowledgement on the module's behalf; this
    // module acknowledges, refuses or stays silent by itself.
    answers.clear();
    answers.append(handle(request));
}

// Expects the current frame to be counted already. The first matching rule in the order of the
// failAt() calls wins, and *failure is written only when the result is true.
bool SimBusModule::failureFor(int command, Failure *failure)
{
    const int n = m_counts.value(command);
    for (const FailRule &rule : qAsConst(m_failures)) {
        if (rule.command == command && rule.occurrence == n) {
            *failure = rule.failure;
            return true;
        }
    }
    return false;
}

QList<MyFrameDec> SimBusModule::handle(const MyFrameDec &request)
{
    const int command = request.getCommand();
    // Counting comes before the lookup, so that occurrence 1 matches the first frame of a command.
    m_counts[command] += 1;
    emit frameHandled(command);
    Failure failure;
    if (failureFor(command, &failure)) {
        switch (failure) {
        case Failure::NoAnswer:
            return {};
        case Failure::Refuse:
            return {answer(request, E::CONACK, QByteArray(1, char(E::ERRPARAM)))};
        case Failure::TakeButNoAnswer:
            // Run for its effect on the memories and flags; its answers are thrown away.
            serve(request);
            return {};
        case Failure::WrongChecksum: {
            QList<MyFrameDec> answers = serve(request);
            for (MyFrameDec &a : answers) {
                if (a.getCommand() == E::COCHECKSUMEXT) {
                    QByteArray d = a.getData();
                    // XOR with a nonzero value changes the byte whatever it was, for example 0x00
                    // to 0x5A. The array is not empty, since a checksum answer starts with six
                    // bytes of the request. Refusals keep their own command and pass unchanged.
                    d[d.size() - 1] = char(d.at(d.size() - 1) ^ 0x5A);
                    a = answer(request, E::COCHECKSUMEXT, d);
                }
            }
            return answers;
        }
        case Failure::StayInLoader:
            // The flag is not cleared again, so later program switches also leave the module in
            // its loader. The break leads on to the normal serve() below, which still
            // acknowledges.
            m_forceLoader = true;
            break;
        case Failure::ShortAnswer: {
            QList<MyFrameDec> answers = serve(request);
            // Answers without data, such as plain acknowledgements, have nothing to lose and stay
            // as they are.
            for (MyFrameDec &a : answers)
                if (!a.getData().isEmpty())
                    a = answer(request, a.getCommand(), a.getData().left(a.getData().size() - 1));
            return answers;
        }
        }
    }
    return serve(request);
}

QList<MyFrameDec> SimBusModule::serve(const MyFrameDec &request)
{
    const QByteArray &d = request.getData();
    const QByteArray guard = MyFrameConstants::guardWord();
    // a module acknowledges the frames that ask for it
    const auto ack = [&] {
        // A successful write or switch gives no answer at all when the request did not ask for
        // one; refuse() below answers regardless of that.
        return request.getAckRequest() ? QList<MyFrameDec>{answer(request, E::COACKN, QByteArray())}
                                       : QList<MyFrameDec>{};
    };
    const auto refuse = [&](int error) {
        return QList<MyFrameDec>{answer(request, E::CONACK, QByteArray(1, char(error)))};
    };
    switch (request.getCommand()) {
    case E::COREADABSOLADR: // the updater asks the hello by serial
    case E::COREADLOCALADR: {
        // local number, a spare byte, the version byte, "LDR" in the boot loader
        QByteArray data = beBytes(localAddress(), 2) + QByteArray(1, '\0') + QByteArray(1, char(m_versionByte));
        if (m_loader)
            data += "LDR";
        return {answer(request, E::COHELLO, helloOverride.isEmpty() ? data : helloOverride)};
    }
    case E::COMODELOADER:
        if (!d.startsWith(guard))
            return refuse(E::ERRPARAM);
        m_loader = true;
        return ack();
    case E::COMODEPROGRAM:
        if (!d.startsWith(guard))
            return refuse(E::ERRPARAM);
        // The new version takes effect here and not when the memory is written, so a hello sent
        // from the loader still shows the old one.
        if (!m_forceLoader) {
            m_loader = false;
            m_versionByte = m_newVersion;
            setVersion(QVersionNumber(m_newVersion));
        }
        return ack();
    case E::COERASEMEM:
        if (!m_loader || !d.startsWith(guard))
            return refuse(E::ERRFLASHPROTECT);
        m_memory.fill(char(0xFF));
        return ack();
    case E::COWRITEMEM: {
        // Once an ESP size is announced, 0 included, this command appends to the ESP buffer
        // instead of writing program memory. That lasts past validation, until CORESETSOFT sets
        // the size back to -1.
        if (m_espExpected >= 0) {
            // ESP: 0 (32 bits), length (16 bits), bytes appended to the file
            if (d.size() < 6)
                return refuse(E::ERRLENDATA);
            const quint32 length = be(d, 4, 2);
            // The stated length must match what follows the six header bytes: a length of 16 needs
            // 22 bytes of data. The running total is compared with the announced size only at
            // validation.
            if (quint32(d.size() - 6) != length)
                return refuse(E::ERRLENDATA);
            m_espBuffer += d.mid(6);
            return ack();
        }
        if (d.size() < 5)
            return refuse(E::ERRLENDATA);
        const quint32 address = be(d, 0, 3);
        const quint32 length = be(d, 3, 2);
        // The equal length also keeps replace() from growing or shrinking the memory, whose size
        // the range checks rely on.
        if (quint32(d.size() - 5) != length || !fits(m_memory, address, length))
            return refuse(E::ERRLENDATA);
        m_memory.replace(int(address), int(length), d.mid(5));
        return ack();
    }
    case E::COREADMEMEXT: {
        if (d.size() < 5)
            return refuse(E::ERRLENDATA);
        const quint32 address = be(d, 0, 3);
        const quint32 length = be(d, 3, 2);
        if (!fits(m_memory, address, length))
            return refuse(E::ERRADDRESS);
        return {answer(request, E::CODATAMEMEXT, d.left(5) + m_memory.mid(int(address), int(length)))};
    }
    case E::COWRITEMEMEXT: {
        if (d.size() < 5)
            return refuse(E::ERRLENDATA);
        const quint32 address = be(d, 0, 3);
        const quint32 length = be(d, 3, 2);
        if (quint32(d.size() - 5) != length || !fits(m_extMemory, address, length))
            return refuse(E::ERRLENDATA);
        m_extMemory.replace(int(address), int(length), d.mid(5));
        return ack();
    }
    case E::COERASEMEMEXT: {
        if (d.size() != 9 || !d.startsWith(guard))
            return refuse(E::ERRPARAM);
        // Byte 5 counts blocks of 1024 bytes, so 4 at address 0x010000 sets 4096 bytes to 0xFF.
        const quint32 units = quint8(d.at(5));
        const quint32 address = be(d, 6, 3);
        if (!fits(m_extMemory, address, units * 1024))
            return refuse(E::ERRADDRESS);
        m_extMemory.replace(int(address), int(units * 1024), QByteArray(int(units * 1024), char(0xFF)));
        return ack();
    }
    case E::COCHECKSUMEXT: {
        if (d.size() < 6)
            return refuse(E::ERRLENDATA);
        const quint32 address = be(d, 0, 3);
        // The length has three bytes here, not two as in the reads and writes, so one request can
        // cover the whole 1 MiB (0x100000).
        const quint32 length = be(d, 3, 3);
        if (!fits(m_memory, address, length))
            return refuse(E::ERRADDRESS);
        MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
        crc.addData(m_memory.mid(int(address), int(length)));
        return {answer(request, E::COCHECKSUMEXT, d.left(6) + crc.getCrcBytes(true))};
    }
    case E::COASKDATA: {
        // ESP update: announce (type, 0xAD, size, 0) and validate (type, 0xAF)
        if (d.size() == 7 && quint8(d.at(1)) == 0xAD) {
            m_espExpected = qint32(be(d, 2, 4));
            m_espBuffer.clear();
            m_espValidated = false;
            return ack();
        }
        if (d.size() == 2 && quint8(d.at(1)) == 0xAF) {
            // A refusal keeps the buffer and the expected size, so missing chunks can still be
            // sent and the validation repeated.
            if (m_espExpected < 0 || m_espBuffer.size() != m_espExpected)
                return refuse(E::ERRBADCRC);
            m_espValidated = true;
            return ack();
        }
        return refuse(E::ERRPARAM);
    }
    case E::CORESETSOFT: {
        // Ends the ESP mode only; the received bytes and the validated flag stay for espReceived()
        // and espValidated().
        m_espExpected = -1;
        QList<MyFrameDec> out = ack();
        if (announcesReset)
            out.append(answer(request, E::CODIDRESET, QByteArray()));
        return out;
    }
    case E::COGIVEABSOLADR: {
        // guard word, then the whole new serial (type byte and number)
        if (d.size() != guard.size() + 4 || !d.startsWith(guard))
            return refuse(E::ERRPARAM);
        // The serial is set before ack() runs, and answer() reads serial() at that moment, so the
        // acknowledgement is built after the change.
        setSerial(be(d, guard.size(), 4));
        return ack();
    }
    case E::COPARAMIRCODE: {
        if (d.isEmpty())
            return refuse(E::ERRLENDATA);
        const quint8 op = quint8(d.at(0));
        // A read of 04 01 00 10 is answered with 07 01 00 10 and the 16 bytes from offset 256.
        if (op == 0x04 && d.size() >= 4) {
            const quint32 offset = be(d, 1, 2);
            const quint32 length = quint8(d.at(3));
            if (!fits(m_irMemory, offset, length))
                return refuse(E::ERRADDRESS);
            return {answer(request, E::COPARAMIRCODE,
                           QByteArray(1, '\x07') + d.mid(1, 3) + m_irMemory.mid(int(offset), int(length)))};
        }
        if (op == 0x05 && d.size() >= 4) {
            const quint32 offset = be(d, 1, 2);
            // Data starts at byte 4 and its real size is used; byte 3 is not looked at.
            const QByteArray bytes = d.mid(4);
            if (!fits(m_irMemory, offset, quint32(bytes.size())))
                return refuse(E::ERRADDRESS);
            m_irMemory.replace(int(offset), bytes.size(), bytes);
            return ack();
        }
        if (op == 0x08)
            return ack();
        return refuse(E::ERRPARAM);
    }
    case E::COETHSTAT:
        return {answer(request, E::COETHSTAT, QByteArray(1, lanConnected ? '\x01' : '\x00'))};
    case E::COETH:
        if (!ethAnswerOverride.isEmpty())
            return {answer(request, E::COETH, ethAnswerOverride)};
        // Ten bytes, with the default address: 03 01 7F 00 00 01 FF 00 00 00.
        return {answer(request, E::COETH,
                       QByteArray(1, '\x03') + QByteArray(1, '\x01') + beBytes(ipv4, 4) + beBytes(0xFF000000u, 4))};
    case E::COFRAMECOPY: {
        // relay: the inner frame travels raw, checksum included
        const MyFrameDec inner(d, E::FORMAT_RAW);
        if (!inner.isValid())
            return refuse(E::ERRFORMAT);
        for (SimBusModule *m : qAsConst(m_relayed)) {
            if (m->serial() == inner.getRxAbsAddress()) {
                QList<MyFrameDec> relayed;
                // This calls handle() directly, so a handleFrame() override in the target's class
                // is not run. When the target stays silent, the empty list is returned and the
                // carrier does not refuse.
                for (const MyFrameDec &a : m->handle(inner)) {
                    // relayed answers reach the program as the target's frames
                    MyFrameDec out;
                    out.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, request.getTxType(), m->serial(), 0,
                                   a.getCommand(), a.getData());
                    relayed.append(out);
                }
                return relayed;
            }
        }
        return refuse(E::ERRADDRESS);
    }
    default: {
        QList<MyFrameDec> others;
        // The qualified call reaches the base handler instead of the override, which would lead
        // back here. A command the base leaves unanswered becomes a refusal.
        SimModule::handleFrame(request, others);
        if (others.isEmpty())
            return refuse(E::ERRNOTSUPPORTED);
        return others;
    }
    }
}
