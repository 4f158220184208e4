/*
 * Builds the emit command and takes learn answers apart for a dialog that keeps the state itself:
 * these functions hold none. An incoming frame can be checked with fromModule(), its data split by
 * readPiece(), and the collected bytes turned into text by valuesText().
 */
#include "irlearnframes.h"

#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "myframedec.h"
#include "ovbytes.h"

namespace IrLearnFrames {

namespace {
constexpr int kPieceHeader = 4;
constexpr int kTwoByteAddresses = 0x10;
constexpr int kFourByteAddresses = 0x18;
} // namespace

QByteArray emitCommand(quint8 counter, quint8 output, quint8 codeNumber)
{
    // Bytes 3, 5 and 6 stay zero: counter 7, output 2, code 9 give 07 02 23 00 09 00 00 in hex.
    QByteArray d(7, '\0');
    d[0] = char(counter);
    d[1] = char(output);
    d[2] = char(kEmitAction);
    d[4] = char(codeNumber);
    return d;
}

bool readPiece(const QByteArray &data, Piece *piece)
{
    if (data.size() < 3 || quint8(data.at(0)) != kLearnedPiece)
        return false;
    piece->number = quint8(data.at(1));
    piece->count = quint8(data.at(2));
    // Byte 3 is skipped; data of three or four bytes gives an empty piece, and still true.
    piece->bytes = data.mid(kPieceHeader);
    return true;
}

QString valuesText(const QByteArray &learned)
{
    QString text;
    // An odd last byte is dropped. The bytes 64 00 (hex) are 100, shown as "00080 "; the largest
    // value, 65535, gives 52428, so five digits suffice.
    for (int at = 0; at + 1 < learned.size(); at += 2) {
        const quint16 v = OvBytes::getLe16(learned, at);
        text += QStringLiteral("%1 ").arg(quint32(v / 1.25), 5, 10, QLatin1Char('0'));
    }
    return text;
}

bool fromModule(const MyFrameDec &frame, const QBaseModule *module)
{
    if (!module)
        return false;
    // The address size decides which identity is compared; size 0 is refused without a log line.
    switch (frame.getAddressSize()) {
    case kTwoByteAddresses:
        if (frame.getTxLocalAddress() == module->getOv2Offset())
            return true;
        qDebug() << "bad local address";
        return false;
    case kFourByteAddresses:
        if (frame.getTxAbsAddress() == module->getSerial())
            return true;
        qDebug() << "bad absolute address" << frame.getTxAbsAddress() << module->getSerial();
        return false;
    case 0:
        return false;
    default:
        qDebug() << "bad address format";
        return false;
    }
}

} // namespace IrLearnFrames
