#ifndef GSMFRAMES_H
#define GSMFRAMES_H

#include <QByteArray>
#include <QString>

class MyFrameDec;
class QBaseModule;

// What the GSM module's dialog reads of and writes into its frames.
namespace GsmFrames {

// True when `frame` was sent by `module`, judged by the frame's address size:
// the local address against the module's table index, or the serial.
bool isFromModule(const MyFrameDec &frame, const QBaseModule *module);
// The PUK as 8 ASCII digits, zero-padded on the left.
QByteArray pukData(int puk);
// The status line: the module's error in red, else its task in black.
QString statusText(const QString &error, const QString &task);

} // namespace GsmFrames

#endif // GSMFRAMES_H
