/*
 * Sound frames are recorded first, then read by their third byte: the handler updates the
 * addressed output and stateFrame() builds the reply from it, so the reply shows the state after
 * the change. Other commands go to SimBusModule. A silent module, or data under three bytes,
 * leaves the answer list empty.
 */
#include "simamplimodule.h"

#include <QtMath>

#include "myframedecenum.h"

using E = MyFrameDecEnum;

QByteArray SimAmpliModule::stateFrame(quint8 output) const
{
    // Only the two low bits choose the entry, so output 5 reads outputs[1] while the frame still
    // repeats 5.
    const Output &o = outputs[output & 3];
    QByteArray d;
    d += char(0x00);
    d += char(output);
    d += char(0x02);
    d += char(0x00);
    d += char(0x04);
    d += char(o.volume);
    d += char(o.mhz);
    d += char(o.tenThousandths & 0xFF);
    d += char(o.tenThousandths >> 8);
    return d;
}

void SimAmpliModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    if (request.getCommand() != E::COSOUND) {
        SimBusModule::handleFrame(request, answers);
        return;
    }
    answers.clear();
    const QByteArray d = request.getData();
    soundFrames.append(d);
    if (silent || d.size() < 3)
        return;
    const quint8 output = quint8(d.at(1));
    const auto at = [&d](int i) { return i < d.size() ? quint8(d.at(i)) : quint8(0); };
    Output &o = outputs[output & 3];
    switch (at(2)) {
    case 0x11:
        break;
    case 0x18:
        o.mhz = at(3);
        o.tenThousandths = quint16(at(4) | at(5) << 8);
        break;
    case 0x14:
        o.volume = qint8(at(3));
        break;
    case 0x16:
    case 0x17: {
        const double now = o.mhz + o.tenThousandths / 10000.0;
        const double next = now + (at(2) == 0x16 ? scanStep : -scanStep);
        // Working in whole ten-thousandths makes the carry exact: 99.8 plus 0.4 gives 1002000
        // units, stored as 100 and 2000.
        const int units = qRound(next * 10000.0);
        o.mhz = quint8(units / 10000);
        o.tenThousandths = quint16(units % 10000);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        break;
    }
    default:
        answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRNOTSUPPORTED))));
        return;
    }
    answers.append(answerTo(request, E::COSOUND, stateFrame(output)));
}
