#ifndef MYACTSATONCE_H
#define MYACTSATONCE_H

#include <QList>
#include <QString>

#include "myframedec.h"

// The commands a module carries out the moment it reads them: a restart, a
// PUK given to its SIM card, the reset of an energy meter's counters, the
// order to take the network settings just written, the master's order to act
// on an output pressed in PC-active mode. When the acknowledgement
// is lost, a resend would carry the command out a second time (a restart
// while the module starts, a second PUK counted against the card, a second
// reset dated anew, the network restarted again), so the engine writes such
// a frame once and only waits for its answer; only a try the module refused
// goes again. So does a switch to the loader or to the program outside a
// firmware upload: each restarts the module. When no answer comes, the
// module may have acted or not, and the installer is told so rather than
// that the command failed.
// An erase is not one of them: repeated before anything is written (the
// writes wait for its acknowledgement) it leaves the memory as one erase
// does, and it keeps its resends. Nor are plain writes of settings: written
// twice they hold what one write leaves, and neither are the master's
// account writes: an account written again under its name holds what one
// write leaves, and one removed again stays removed.
namespace MyActsAtOnce {

struct Command {
    int command;
    const char *request; // what was asked, as the installer is told it
    // Whether the frame's data make it that request (null: every frame of
    // the command does).
    bool (*carries)(const QByteArray &data);
    // Sent by a firmware upload, it keeps its resends: the loader switch is
    // repeated before anything is written (the erase waits for its
    // acknowledgement), the switch to the program after the checksums
    // passed, and the upload reads what runs after it.
    bool settledByUpload = false;
    // Sent the moment it is asked: its first try is not held back while a
    // frame of its module given up with no answer may still be refused. A
    // refusal that earlier frame may owe is then taken as that frame's, and
    // the frame is not sent again on it: the installer, who sees what a
    // press did on the trees, presses again.
    bool goesWhenAsked = false;
};

const QList<Command> &commands();
// True for a frame of one of those commands, or one that carries such a
// frame to a module behind a carrier, however many carriers it goes through.
// `inUpload`: the frame is a step of a firmware upload.
bool actsAtOnce(const MyFrameDec &frame, bool inUpload = false);
// False for such a frame that goes when it is asked (see Command).
bool heldForEarlierRefusals(const MyFrameDec &frame);
// What the installer is told when `module` did not answer such a frame.
QString noAnswerText(const MyFrameDec &frame, const QString &module);
// What the installer is told when the only answer `module` gave such a frame
// is byte for byte one it gave an earlier frame (a bus's repeat of it cannot
// be told from it) and nothing else can tell whether it acted.
QString notKnownText(const MyFrameDec &frame, const QString &module);

} // namespace MyActsAtOnce

#endif // MYACTSATONCE_H
