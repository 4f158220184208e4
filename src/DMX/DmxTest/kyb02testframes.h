#ifndef KYB02TESTFRAMES_H
#define KYB02TESTFRAMES_H

#include <QByteArray>
#include <QString>

class MyFrameDec;
class QDmxIo;

// The data of the DMX commands the OKYB02 test console sends, first byte
// the DMX function; 16-bit items high byte first.
namespace Kyb02TestFrames {

// Channel mask bits of the colour and dim commands.
enum Mask { MaskRed = 1, MaskGreen = 2, MaskBlue = 4, MaskWhite = 8 };
// Dim directions.
enum Direction { DimBoth = 0, DimUp = 3, DimDown = 4 };

QByteArray readConfig(quint8 seq);
QByteArray readStatus(quint8 seq, quint8 output);
QByteArray colour(quint8 seq, quint8 output, quint8 red, quint8 green, quint8 blue, quint8 rise);
// The values follow the output's enabled channels: one gives red, three
// red, green, blue, four also white. Empty for any other count.
QByteArray maskedColour(quint8 seq, quint8 output, quint8 mask, quint16 rise, int channels, quint8 red,
                        quint8 green, quint8 blue, quint8 white);
QByteArray startDim(quint8 seq, quint8 output, Direction direction);
QByteArray startMaskedDim(quint8 seq, quint8 output, quint8 mask);
QByteArray stopDim(quint8 seq, quint8 output);
QByteArray synchro(quint8 seq, int outputs);
QByteArray channelValue(quint16 channel, quint8 value);
QByteArray colourCycle(quint8 seq, quint8 output, quint16 rise);
QByteArray stopCycle(quint8 output);
// The fast-configuration record of output `number` (1 = first) of a module
// with `outputs` outputs; empty for a layout the record cannot describe.
QByteArray fastConfigRecord(quint8 counter, quint8 outputs, quint8 number, const QDmxIo &io);

// "name - hexdata" of a received frame.
QString frameText(const MyFrameDec &frame);

} // namespace Kyb02TestFrames

#endif // KYB02TESTFRAMES_H
