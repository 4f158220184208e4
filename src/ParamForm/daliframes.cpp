/*
 * Converts between the raw bytes of the DALI commissioning frames and SlaveRecord values, and
 * turns a record into an output's settings and display texts. decodeSlave and encodeSlave share
 * one table of offsets, so a layout change made there reaches both directions. A decoded record
 * can go on to applyRecord, which fills an output the caller supplies. Nothing here keeps state
 * between calls.
 */
#include "daliframes.h"

#include "IoObj/qdaliio.h"
#include "ovbytes.h"

namespace DaliFrames {

namespace {
// record offsets inside the report's data
constexpr int kRecShortAddress = 2, kRecEan = 3, kRecSerial = 9, kRecVersionMajor = 13, kRecVersionMinor = 14,
              kRecDeviceType = 15, kRecDimLow = 21, kRecMin = 22, kRecMax = 23, kRecDimHigh = 24, kRecSettings = 25;
// The code occupies offsets 3 to 8, so the serial number follows directly at 9.
constexpr int kEanBytes = 6;
} // namespace

QByteArray startData(quint8 moduleType, bool resetAddresses, bool visualResponse)
{
    QByteArray d;
    d.append(char(moduleType)).append(char(kStart)).append(char(resetAddresses ? 1 : 0)).append(char(visualResponse ? 1 : 0));
    return d;
}

QByteArray stopData(quint8 moduleType)
{
    QByteArray d;
    d.append(char(moduleType)).append(char(kStop));
    return d;
}

// Only the length is checked, not the two header bytes, so the caller must already know this is a
// slave report. The result is built in a local record, which leaves the caller's record untouched
// when false is returned.
bool decodeSlave(const QByteArray &data, SlaveRecord *record)
{
    if (data.size() < kSlaveReportSize)
        return false;
    SlaveRecord r;
    r.shortAddress = OvBytes::getU8(data, kRecShortAddress);
    // Most significant byte first: bytes 01 02 give 0x01, then 0x0102.
    for (int i = 0; i < kEanBytes; ++i)
        r.eanCode = (r.eanCode << 8) | OvBytes::getU8(data, kRecEan + i);
    r.serialNumber = OvBytes::getBe32(data, kRecSerial);
    r.versionMajor = OvBytes::getU8(data, kRecVersionMajor);
    r.versionMinor = OvBytes::getU8(data, kRecVersionMinor);
    r.deviceType = OvBytes::getU8(data, kRecDeviceType);
    r.dimRangeLow = OvBytes::getU8(data, kRecDimLow);
    r.minValue = OvBytes::getU8(data, kRecMin);
    r.maxValue = OvBytes::getU8(data, kRecMax);
    r.dimRangeHigh = OvBytes::getU8(data, kRecDimHigh);
    r.settings = OvBytes::getU8(data, kRecSettings);
    *record = r;
    return true;
}

QByteArray encodeSlave(quint8 moduleType, const SlaveRecord &r)
{
    // Zero filled, so the bytes at offsets 16 to 20, which no field covers, go out as 0.
    QByteArray d(kSlaveReportSize, '\0');
    OvBytes::putU8(d, 0, moduleType);
    OvBytes::putU8(d, 1, kSlave);
    OvBytes::putU8(d, kRecShortAddress, r.shortAddress);
    // The first byte takes bits 40 to 47 and the last bits 0 to 7; anything above 48 bits is
    // dropped.
    for (int i = 0; i < kEanBytes; ++i)
        OvBytes::putU8(d, kRecEan + i, quint8(r.eanCode >> (8 * (kEanBytes - 1 - i))));
    OvBytes::putBe32(d, kRecSerial, r.serialNumber);
    OvBytes::putU8(d, kRecVersionMajor, r.versionMajor);
    OvBytes::putU8(d, kRecVersionMinor, r.versionMinor);
    OvBytes::putU8(d, kRecDeviceType, r.deviceType);
    OvBytes::putU8(d, kRecDimLow, r.dimRangeLow);
    OvBytes::putU8(d, kRecMin, r.minValue);
    OvBytes::putU8(d, kRecMax, r.maxValue);
    OvBytes::putU8(d, kRecDimHigh, r.dimRangeHigh);
    OvBytes::putU8(d, kRecSettings, r.settings);
    return d;
}

// The output must not be null. The settings byte is split in two: 0xA3 passes 0xA0 as the high
// part and 0x03 as the low part.
void applyRecord(QDaliIo *io, const SlaveRecord &r)
{
    io->setShortAddress(r.shortAddress);
    io->setEanCode(r.eanCode);
    io->setVersionMajor(r.versionMajor);
    io->setVersionMinor(r.versionMinor);
    io->setDimRangeLow(r.dimRangeLow);
    io->setDeviceType(r.deviceType);
    io->setMaxValue(r.maxValue);
    io->setMinValue(r.minValue);
    io->setDimRangeHigh(r.dimRangeHigh);
    // the upper setting stays in place, as the gear reports it
    io->setHighNibble(r.settings & 0xF0);
    io->setLowNibble(r.settings & 0x0F);
    io->setSerialNumber(r.serialNumber);
}

QString newSlaveName(quint8 deviceType, quint32 serialNumber)
{
    static const char *const kPrefixes[] = {"TL #0x", "ER #0x", "DIS #0x", "LV #0x", "PHASE #0x",
                                            "DAC #0x", "LED #0x", "SW #0x", "RGB #0x"};
    // The table is indexed by device type, so its order matters; types 9 and above take the
    // general prefix.
    const char *prefix = deviceType < sizeof(kPrefixes) / sizeof(kPrefixes[0]) ? kPrefixes[deviceType] : "DALI #0x";
    // toUpper applies to the digits alone, which keeps the "x" of the prefix in lower case.
    return QLatin1String(prefix) + QStringLiteral("%1").arg(serialNumber, 8, 16, QLatin1Char('0')).toUpper();
}

QString eanText(quint64 eanCode)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(eanCode, 12, 16, QLatin1Char('0')).toUpper();
}

QString serialText(quint32 serialNumber)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(serialNumber, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace DaliFrames
