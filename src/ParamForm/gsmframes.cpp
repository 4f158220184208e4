/*
 * Matches a received frame to a module and builds two short texts, the PUK's digits and the status
 * line, without keeping any state.
 */
#include "gsmframes.h"

#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "myframedec.h"

namespace GsmFrames {

namespace {
constexpr int kTwoByteAddress = 0x10, kFourByteAddress = 0x18;
constexpr int kPukDigits = 8;
} // namespace

bool isFromModule(const MyFrameDec &frame, const QBaseModule *module)
{
    // The address size selects which of the frame's addresses is compared; an unknown size matches
    // no module.
    switch (frame.getAddressSize()) {
    case kTwoByteAddress:
        if (frame.getTxLocalAddress() == module->getOv2Offset())
            return true;
        qDebug() << "bad local address";
        return false;
    case kFourByteAddress:
        if (frame.getTxAbsAddress() == module->getSerial())
            return true;
        qDebug() << "bad absolute address";
        return false;
    default:
        qDebug() << "bad address format";
        return false;
    }
}

QByteArray pukData(int puk)
{
    // 1234 gives "00001234"; a number of more than 8 digits would not be cut.
    return QByteArray::number(puk).rightJustified(kPukDigits, '0');
}

QString statusText(const QString &error, const QString &task)
{
    if (!error.isEmpty())
        return QStringLiteral("<font color='red'>") + error;
    return QStringLiteral("<font color='black'>") + task;
}

} // namespace GsmFrames
