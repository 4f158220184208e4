/*
 * Simulates learning and emitting IR codes: a learning start is acknowledged and the code pieces
 * follow at once in the same answer list. Other frames go to SimBusModule.
 */
#include "simiremitmodule.h"

using E = MyFrameDecEnum;

SimIrEmitModule::SimIrEmitModule(quint32 serial, quint8 version, QObject *parent)
    : SimBusModule(serial, version, parent)
{
}

void SimIrEmitModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &d = request.getData();
    if (request.getCommand() == E::COPARAMIRCODE && d.size() == 1 && quint8(d.at(0)) == 0x01) {
        answers.clear();
        if (!answerLearnStarts)
            return;
        ++learnStarts;
        answers << answerTo(request, E::COACKN, QByteArray());
        const int count = pieces;
        // Rounded up so that no byte is left over: ten bytes in three pieces give a share of 4 and
        // pieces of 4, 4 and 2.
        const int share = count > 0 ? (learnedCode.size() + count - 1) / count : 0;
        for (int i = 0; i < count; ++i) {
            QByteArray piece;
            piece.append('\x02').append(char(i + 1)).append(char(count)).append('\0');
            piece += learnedCode.mid(i * share, share);
            answers << answerTo(request, E::COPARAMIRCODE, piece);
        }
        return;
    }
    if (request.getCommand() == E::COIRACTION) {
        answers.clear();
        // Recorded even when the acknowledgement is withheld.
        emits << d;
        if (answerEmits)
            answers << answerTo(request, E::COACKN, QByteArray());
        return;
    }
    SimBusModule::handleFrame(request, answers);
}
