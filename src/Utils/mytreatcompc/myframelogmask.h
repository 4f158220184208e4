#ifndef MYFRAMELOGMASK_H
#define MYFRAMELOGMASK_H

#include <QByteArray>
#include <QList>

#include "myframedec.h"

// The frames whose data carry a secret (a SIM card's PUK, an Ethernet
// module's session password and accounts, door-station logins, the UUIDs of
// a master's card log). The frame log and the debug lines get them
// with those bytes masked; the bus gets them as they are.
namespace MyFrameLogMask {

struct SecretFrame {
    int command;
    int firstByte;  // the data byte 0 that marks the secret reply; -1: any
    int clearBytes; // data bytes before the secret, kept readable
    int secondByte = -1; // the data byte 1 that marks it; -1: any
};

const QList<SecretFrame> &secretFrames();
bool isSecret(const MyFrameDec &frame);
// The frame with every secret data byte replaced by '*'.
MyFrameDec masked(const MyFrameDec &frame);
// The text to log for a frame whose wire text is `text`.
QByteArray logText(const MyFrameDec &frame, const QByteArray &text);

} // namespace MyFrameLogMask

#endif // MYFRAMELOGMASK_H
