/*
 * Tries the rules in the order they were added and turns the first that fits into one finished
 * frame, appended to the caller's list. Without a match the list stays as it was.
 */
#include "simcannedanswers.h"

bool SimCannedAnswers::answer(const MyFrameDec &request, quint32 masterSerial, QList<MyFrameDec> &answers) const
{
    const bool addressed = request.getRxType() == MyFrameDecEnum::TXRX_ADDRESSED;
    const quint32 target = addressed ? request.getRxAbsAddress() : 0;
    for (const Rule &rule : m_rules) {
        // An empty prefix fits any data, so a general rule must be added after the more specific
        // ones for the same serial and command.
        if (rule.serial != target || rule.command != request.getCommand() || !request.getData().startsWith(rule.prefix))
            continue;
        MyFrameDec answer;
        if (!addressed) {
            answer.setAnswerHeader(request.getHeader(), masterSerial);
        } else {
            MyFrameDecEnum::ovHeader h;
            h.hdrBits01 = 1;
            h.hdrBits56 = 0x40;
            h.addressSize = 0x18;
            h.txType = MyFrameDecEnum::TXRX_ADDRESSED;
            // The reply's sender is the address the request was sent to.
            h.txAddress = h.txAbsAddress = target;
            h.rxType = request.getTxType();
            h.rxAddress = request.getTxAddress();
            answer.setHeader(h);
        }
        answer.setCommandAndData(rule.answerCommand, rule.answerData);
        answer.validateFrame(true);
        answers.append(answer);
        return true;
    }
    return false;
}
