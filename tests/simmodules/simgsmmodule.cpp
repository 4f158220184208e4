/*
 * Simulates a GSM module's replies to presence checks, status page requests and PUK frames,
 * storing the data of the last two for a test to inspect. When silent is set, nothing is answered
 * or recorded.
 */
#include "simgsmmodule.h"

namespace {
using E = MyFrameDecEnum;
}

SimGsmModule::SimGsmModule(quint32 serial, const QVersionNumber &version) : SimModule(serial, 1, version) {}

// Takes the sender's serial as a parameter so that a status reply can appear to come from another
// module.
MyFrameDec SimGsmModule::answerFrom(quint32 from, const MyFrameDec &request, int command, const QByteArray &data) const
{
    MyFrameDec a;
    a.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, request.getTxType(), from, 0, command, data);
    return a;
}

void SimGsmModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    if (silent)
        return;
    const QByteArray &d = request.getData();
    switch (request.getCommand()) {
    case E::COREADLOCALADR:
        answers.append(refusesHello ? answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM)))
                                    : answerTo(request, E::COHELLO, helloData()));
        return;
    case E::COREADSTATE: {
        statusRequests.append(d);
        const int page = d.isEmpty() ? 0 : quint8(d.at(0));
        // Page 3 scripted as 41 42 is sent as 00 03 41 42; a page without content sends just the
        // first two bytes.
        const QByteArray content = QByteArray(1, '\0') + char(page) + pages.value(page);
        answers.append(answerFrom(answerSerial ? answerSerial : serial(), request, E::COGSMSTATUS, content));
        return;
    }
    case E::COPINPUK:
        pukFrames.append(d);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    default:
        SimModule::handleFrame(request, answers);
        return;
    }
}
