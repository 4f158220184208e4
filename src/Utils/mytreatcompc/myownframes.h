#ifndef MYOWNFRAMES_H
#define MYOWNFRAMES_H

#include "myframedec.h"
#include "mytreatcompc.h"

// The frames a listener of the engine sent itself, known by the number the
// engine gave each send (MyFrameDec::sendNumber). Every error but "not sent"
// is told for the frame the engine awaits, the one sent last, and keeps the
// listener's own rule. "Not sent" is told to every listener for a frame
// another send took the place of, and belongs to that frame's sender alone,
// whatever the frame addresses: two senders to the same module, or a frame
// that reaches its module through a carrier, are told apart by the number.
class MyOwnFrames {
public:
    // `frame`, as the send call filled it in, is one of the listener's own.
    void sent(const MyFrameDec &frame) { sent(frame.sendNumber()); }
    void sent(quint32 number);
    // Whether the listener takes `error`, told for `frame`, as its own.
    bool takes(MyTreatComPc::ComError error, const MyFrameDec &frame) const;
    bool isOwn(const MyFrameDec &frame) const;
    void clear();

private:
    // Only the frame awaited when another send came can be told not sent:
    // the last few of the listener's sends are enough.
    static constexpr int kKept = 8;
    quint32 m_numbers[kKept] = {};
    int m_next = 0;
};

#endif // MYOWNFRAMES_H
