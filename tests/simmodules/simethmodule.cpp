/*
 * Replies to the password and MAC sub-requests of COETH from the values a test sets, and refuses
 * other sub-requests with CONACK. An entry in answerOverride takes precedence over both; other
 * commands and empty requests go to SimModule.
 */
#include "simethmodule.h"

namespace {
using E = MyFrameDecEnum;
constexpr quint8 kAskPassword = 0x0D, kAskMac = 0x02;
} // namespace

SimEthModule::SimEthModule(quint32 serial, const QVersionNumber &version) : SimModule(serial, 1, version) {}

void SimEthModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    const QByteArray &d = request.getData();
    if (request.getCommand() != E::COETH || d.isEmpty()) {
        SimModule::handleFrame(request, answers);
        return;
    }
    const quint8 sub = quint8(d.at(0));
    // Counted before the override and the refusal, so requestsOf includes those requests too.
    m_requests[sub] += 1;
    if (answerOverride.contains(sub)) {
        answers.append(answerTo(request, E::COETH, answerOverride.value(sub)));
        return;
    }
    if (sub == kAskPassword) {
        // the text always fills the reply to its minimum size
        QByteArray a = QByteArray(1, '\x0C') + char(password.isEmpty() ? 0 : 1) + password;
        // At least one zero always follows the text: no password gets four and a four-byte one
        // gets one, both making six bytes.
        a.append(QByteArray(qMax(1, 6 - a.size()), '\0'));
        answers.append(answerTo(request, E::COETH, a));
    } else if (sub == kAskMac) {
        answers.append(answerTo(request, E::COETH, QByteArray(1, '\x01') + mac));
    } else {
        answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
    }
}
