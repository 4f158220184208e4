/*
 * Plays an IP screen's side of the network status and configuration exchange. Each frame is
 * counted first, then silentOn, answerOverride and refusals are tried in that order before the
 * regular reply. Accepted writes change the same address and dhcp fields that later status replies
 * report, so a test can write and read back.
 */
#include "simethscreen.h"

namespace {
using E = MyFrameDecEnum;

// Most significant byte first: 0xC0A80114 becomes C0 A8 01 14.
QByteArray beBytes(quint32 value)
{
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((value >> shift) & 0xFF));
    return b;
}

// The caller must make sure that four bytes follow from the given position.
quint32 beValue(const QByteArray &b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | quint8(b.at(at + i));
    return v;
}
} // namespace

SimEthScreen::SimEthScreen(quint32 serial, const QVersionNumber &version) : SimModule(serial, 1, version) {}

void SimEthScreen::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    // this screen answers for itself: the master's acknowledgement is dropped
    answers.clear();
    const int command = request.getCommand();
    m_counts[command] += 1;
    if (silentOn.contains(command))
        return;
    if (answerOverride.contains(command)) {
        // A version request is answered under a different command; the other overrides reuse the
        // command of the request.
        answers.append(answerTo(request, command == E::COASKVERSION ? int(E::COVERSION) : command,
                                answerOverride.value(command)));
        return;
    }
    const QByteArray &d = request.getData();
    switch (command) {
    case E::COETHSTAT:
        answers.append(answerTo(request, E::COETHSTAT, QByteArray(1, cable ? '\x01' : '\x00')));
        return;
    case E::COETH: {
        // Empty data becomes 0xFF, which no branch below takes, so it ends in a CONACK.
        const quint8 sub = d.isEmpty() ? 0xFF : quint8(d.at(0));
        // With a count of 2 the first two requests are refused and the third is handled. A refused
        // write is neither recorded nor applied.
        if (refusals.value(sub) > 0) {
            --refusals[sub];
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
            return;
        }
        if (sub == 4) {
            QByteArray a("\x03", 1);
            a.append(char(addressFlags));
            // With bit 0 set the reply ends after two bytes; otherwise address and netmask bring
            // it to ten.
            if (!(addressFlags & 1))
                a.append(beBytes(address) + beBytes(netmask));
            answers.append(answerTo(request, E::COETH, a));
        } else if (sub == 11) {
            answers.append(answerTo(request, E::COETH, QByteArray("\x0A", 1) + char(dhcp ? 1 : 0)));
        } else if (sub == 3 && d.size() >= 6) {
            writes.append(d);
            // The address is in bytes 2 to 5, hence the minimum size of six. A zero address leaves
            // the current one in place, though the write is still recorded and acknowledged.
            if (beValue(d, 2) != 0)
                address = beValue(d, 2);
            answers.append(answerTo(request, E::COACKN, QByteArray()));
        } else if (sub == 10 && d.size() >= 2) {
            writes.append(d);
            dhcp = d.at(1) != 0;
            answers.append(answerTo(request, E::COACKN, QByteArray()));
        } else {
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
        }
        return;
    }
    default:
        SimModule::handleFrame(request, answers);
        return;
    }
}
