/*
 * Emulates the external flash of an LCD push-button in a byte array that the read, write, erase
 * and checksum commands share. handleFrame checks lengths, ranges and guard words before it
 * touches the flash, and logs accepted writes, erases and resets for a test to inspect. Commands
 * it doesn't know go to SimModule, and are refused if that gives no answer.
 */
#include "simlcdmodule.h"

#include "mycrc/mycrc32.h"
#include "mycrc/mysum16.h"
#include "myframeconstants.h"
#include "ovbytes.h"

using E = MyFrameDecEnum;

namespace {

// Three-byte addresses reach 0xFFFFFF, far past the flash end at 0x200000, so each request's range
// has to be checked.
constexpr int kFlashSize = 2 * 1024 * 1024;

quint32 be24(const QByteArray &d, int offset)
{
    return (quint32(quint8(d.at(offset))) << 16) | (quint32(quint8(d.at(offset + 1))) << 8) | quint8(d.at(offset + 2));
}

// The sum is formed in 64 bits so that it cannot wrap round and pass as a small address.
bool fits(const QByteArray &memory, quint32 address, quint32 length)
{
    return quint64(address) + length <= quint64(memory.size());
}

} // namespace

SimLcdModule::SimLcdModule(quint32 serial, int moduleType, quint8 version)
    : SimModule(serial, 1, QVersionNumber(version)), m_type(moduleType), m_version(version),
      // old contents everywhere: nothing is erased until the program asks
      m_flash(kFlashSize, '\0')
{
}

// Overwrites directly, without the bit-clearing rule and without an entry in the write log. The
// range must lie inside the flash.
void SimLcdModule::program(quint32 address, const QByteArray &bytes)
{
    m_flash.replace(int(address), bytes.size(), bytes);
}

MyFrameDec SimLcdModule::answer(const MyFrameDec &request, int command, const QByteArray &data) const
{
    MyFrameDec a;
    a.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, request.getTxType(), serial(), 0, command, data);
    return a;
}

void SimLcdModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    const QByteArray &d = request.getData();
    const int command = request.getCommand();
    m_counts[command] += 1;
    // An acknowledgement is sent only if the frame asks for one, whereas refusals and data answers
    // are sent regardless.
    const auto ack = [&] {
        if (request.getAckRequest())
            answers.append(answer(request, E::COACKN, QByteArray()));
    };
    const auto refuse = [&](int error) { answers.append(answer(request, E::CONACK, QByteArray(1, char(error)))); };
    switch (command) {
    case E::COREADLOCALADR:
        answers.append(answer(request, E::COHELLO,
                              QByteArray::fromHex("0001") + QByteArray(1, '\0') + QByteArray(1, char(m_version))));
        return;
    case E::COREADMEMEXT: {
        if (d.size() < 5)
            return refuse(E::ERRLENDATA);
        const quint32 address = be24(d, 0);
        const quint32 length = OvBytes::getBe16(d, 3);
        if (!fits(m_flash, address, length))
            return refuse(E::ERRADDRESS);
        answers.append(answer(request, E::CODATAMEMEXT, d.left(5) + m_flash.mid(int(address), int(length))));
        return;
    }
    case E::COWRITEMEMEXT: {
        if (d.size() < 5)
            return refuse(E::ERRLENDATA);
        const quint32 address = be24(d, 0);
        const quint32 length = OvBytes::getBe16(d, 3);
        // The stated length must match the bytes after the five-byte head exactly; a mismatch is
        // refused before anything is logged or changed.
        if (quint32(d.size() - 5) != length || !fits(m_flash, address, length))
            return refuse(E::ERRLENDATA);
        m_writes.append(Write{address, int(length)});
        bool unerased = false;
        for (quint32 i = 0; i < length; ++i) {
            const char old = m_flash.at(int(address + i));
            // One old byte other than 0xFF marks the whole write, even if the new data would leave
            // that byte as it is.
            unerased = unerased || quint8(old) != 0xFF;
            // Bits can only go from 1 to 0: 0x3C written over 0xF0 leaves 0x30, and over the
            // initial zeros any write leaves zero.
            m_flash[int(address + i)] = char(old & d.at(int(5 + i)));
        }
        if (unerased)
            m_unerasedWrites.append(Write{address, int(length)});
        return ack();
    }
    case E::COERASEMEMEXT: {
        // Five bytes of guard word, one of unit count and three of address make up the nine.
        if (d.size() != 9 || !d.startsWith(MyFrameConstants::guardWord()))
            return refuse(E::ERRPARAM);
        // A unit is 1024 bytes: 4 units at 0x010000 erase up to 0x010FFF.
        const quint32 units = quint8(d.at(5));
        const quint32 address = be24(d, 6);
        if (!fits(m_flash, address, units * 1024))
            return refuse(E::ERRADDRESS);
        m_erases.append(qMakePair(address, int(units)));
        m_flash.replace(int(address), int(units * 1024), QByteArray(int(units * 1024), char(0xFF)));
        return ack();
    }
    case E::COCHECKSUMEXT: {
        if (d.size() < 6)
            return refuse(E::ERRLENDATA);
        const quint32 address = be24(d, 0);
        const quint32 length = be24(d, 3);
        if (!fits(m_flash, address, length))
            return refuse(E::ERRADDRESS);
        const QByteArray area = m_flash.mid(int(address), int(length));
        QByteArray sum;
        // Type 41 gets the CRC-32; any other type gets the folded sum.
        if (m_type == 41) {
            MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
            crc.addData(area);
            sum = crc.getCrcBytes(true);
        } else {
            MySum16 folded(0);
            folded.addData(area);
            sum = folded.getSumBytes(true);
        }
        answers.append(answer(request, E::COCHECKSUMEXT, d.left(6) + sum));
        return;
    }
    case E::CORESETSOFT:
        if (!d.startsWith(MyFrameConstants::guardWord()))
            return refuse(E::ERRPARAM);
        ++m_resets;
        return ack();
    default:
        SimModule::handleFrame(request, answers);
        // The list was emptied at the start, so if it is still empty here the base class had no
        // answer.
        if (answers.isEmpty())
            refuse(E::ERRNOTSUPPORTED);
        return;
    }
}
