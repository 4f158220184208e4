#ifndef IRLEARNFRAMES_H
#define IRLEARNFRAMES_H

#include <QByteArray>
#include <QString>

class MyFrameDec;
class QBaseModule;

// The frames the IR emitter dialog exchanges with its module to learn a code
// from a remote control and to emit one, without any widget.
namespace IrLearnFrames {

constexpr quint8 kLearnStart = 0x01;
constexpr quint8 kLearnedPiece = 0x02;
constexpr quint8 kEmitAction = 0x23;

// One piece of a captured code: its number (1 first), the count, the raw bytes.
struct Piece {
    int number = 0;
    int count = 0;
    QByteArray bytes;
    bool isLast() const { return number == count; }
};

// The data of the emit command: counter, output (0 to 2), the action, the
// code number (high byte always 0) and two spare bytes.
QByteArray emitCommand(quint8 counter, quint8 output, quint8 codeNumber);
// A captured piece from the data of a COPARAMIRCODE frame; false for any other
// answer of that command.
bool readPiece(const QByteArray &data, Piece *piece);
// The learned values as the installer sees them: each little-endian value
// divided by 1.25, five digits and a space.
QString valuesText(const QByteArray &learned);
// True when `frame` comes from `module`, by the address size it carries.
bool fromModule(const MyFrameDec &frame, const QBaseModule *module);

} // namespace IrLearnFrames

#endif // IRLEARNFRAMES_H
