/*
 * Lets the wrapped module build its answers, then puts the other serial in both sender fields of
 * each header.
 */
#include "simswitch.h"

SimSwitch::SimSwitch(SimModule *inner, quint32 answerSerial)
    : SimModule(inner->serial(), inner->localAddress(), inner->version()), m_inner(inner), m_answerSerial(answerSerial)
{
}

void SimSwitch::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    m_inner->handleFrame(request, answers);
    // Rewrites and counts everything in the list, including entries present before the call.
    for (MyFrameDec &answer : answers) {
        MyFrameDecEnum::ovHeader h = answer.getHeader();
        h.txAddress = h.txAbsAddress = m_answerSerial;
        answer.setHeader(h);
        answer.validateFrame(true);
        ++answered;
    }
}
