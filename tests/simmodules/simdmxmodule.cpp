/*
 * DMX frames are logged, then checked against the refused functions, and only then dispatched on
 * their first byte. Outputs are stored under an index from 0 for both models; the second model
 * numbers them from 1 on the wire, so its cases subtract one and the answer builders add it back.
 * The builders choose their layout from the serial, whereas the dispatch goes by the function byte
 * alone.
 */
#include "simdmxmodule.h"

#include "myframedecenum.h"

using E = MyFrameDecEnum;

bool SimDmxModule::secondModel() const
{
    return (serial() >> 24) == 74;
}

QByteArray SimDmxModule::configAnswer(int index, const Output &o) const
{
    QByteArray d;
    if (secondModel()) {
        d = QByteArray::fromHex("12");
        d += char(0x5A);
        d += char(index + 1);
        d += char(o.bounds.size());
        d += char(o.base >> 8);
        d += char(o.base & 0xFF);
        d += char(o.layout);
        return d;
    }
    // The first model sends five header bytes and two per channel: output 0 with base 300 and two
    // channels starts 01 00 01 2C 02 and has nine bytes in all.
    d += char(0x01);
    d += char(index);
    d += char(o.base >> 8);
    d += char(o.base & 0xFF);
    d += char(o.bounds.size());
    for (const auto &b : o.bounds) {
        d += char(b.first);
        d += char(b.second);
    }
    return d;
}

QByteArray SimDmxModule::valuesAnswer(int index, const Output &o) const
{
    QByteArray d;
    if (secondModel()) {
        d += char(0x18);
        d += char(0x33);
        d += char(index + 1);
        d += char(o.values.size());
        return d + o.values;
    }
    // values from byte 10, their count in byte 3
    d += char(0x08);
    d += char(index);
    d += char(0);
    d += char(o.values.size());
    d += QByteArray(6, '\0');
    return d + o.values;
}

void SimDmxModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    if (request.getCommand() != E::CODMX) {
        SimBusModule::handleFrame(request, answers);
        return;
    }
    answers.clear();
    const QByteArray data = request.getData();
    dmxFrames.append(data);
    if (silent || data.isEmpty())
        return;
    const auto ack = [&] { answers.append(answerTo(request, E::COACKN, QByteArray())); };
    // Bytes past the end read as 0, so short frames need no size check. A missing output number in
    // a second model request becomes index -1, which known() looks up like any other.
    const auto at = [&data](int i) { return i < data.size() ? quint8(data.at(i)) : quint8(0); };
    const auto known = [&](int index) {
        if (outputs.contains(index))
            return true;
        answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRMAXIMUM))));
        return false;
    };
    if (refused.contains(at(0))) {
        answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRMAXIMUM))));
        return;
    }
    switch (at(0)) {
    case 0x02: // read configuration, first model
        if (known(at(1)))
            answers.append(answerTo(request, E::CODMX, configAnswer(at(1), outputs.value(at(1)))));
        return;
    case 0x11: // read configuration, second model
        if (known(at(2) - 1))
            answers.append(answerTo(request, E::CODMX, configAnswer(at(2) - 1, outputs.value(at(2) - 1))));
        return;
    case 0x07: // read values, first model
        if (known(at(1)))
            answers.append(answerTo(request, E::CODMX, valuesAnswer(at(1), outputs.value(at(1)))));
        return;
    case kReadStatus:
        // Two requests share this function byte and only the size tells them apart.
        if (data.size() == 2) { // read values, second model
            if (known(at(1) - 1))
                answers.append(answerTo(request, E::CODMX, valuesAnswer(at(1) - 1, outputs.value(at(1) - 1))));
            return;
        }
        // the console's status request: sequence and output repeated
        ack();
        answers.append(answerTo(request, E::CODMX, data.left(3) + QByteArray(1, '\0')));
        return;
    case 0x01: { // write configuration
        // operator[] creates a missing output, so writing a configuration is how an unknown output
        // becomes known. An existing one keeps its layout and values.
        Output &o = outputs[at(1)];
        o.base = quint16(at(2) << 8 | at(3));
        o.bounds.clear();
        // Channel i has its minimum at byte 5 + 2i and its maximum right after, so channel 1 uses
        // bytes 7 and 8.
        for (int i = 0; i < at(4); ++i)
            o.bounds.append({at(5 + 2 * i), at(6 + 2 * i)});
        ack();
        return;
    }
    case 0x06: // write values, first model
        if (known(at(2))) {
            // The output index is in byte 2 and the values run from byte 7 to the end; their
            // number is not checked against the bounds.
            outputs[at(2)].values = data.mid(7);
            ack();
        }
        return;
    case 0x24: // write values, second model
        if (known(at(2) - 1)) {
            outputs[at(2) - 1].values = data.mid(6);
            ack();
        }
        return;
    default:
        ack();
        return;
    }
}
