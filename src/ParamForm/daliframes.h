#ifndef DALIFRAMES_H
#define DALIFRAMES_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDaliIo;

// The frames a DALI interface module speaks while it commissions its DALI
// bus: the start and stop requests, and the reports it sends back as CODATA
// frames whose first byte is its module type and whose second byte says
// what the report holds.
namespace DaliFrames {

constexpr quint8 kStart = 0x81;
constexpr quint8 kStop = 0x82;
// reports
constexpr quint8 kFoundCount = 0x82;
constexpr quint8 kSlave = 0x86;
constexpr quint8 kExtraRecord = 0x87;
constexpr quint8 kDone = 0x88;

// A report carries the 24-byte slave record after its two header bytes.
constexpr int kSlaveReportSize = 2 + 24;

QByteArray startData(quint8 moduleType, bool resetAddresses, bool visualResponse);
QByteArray stopData(quint8 moduleType);

// One DALI device as the module reports it, big-endian on the wire.
struct SlaveRecord {
    quint8 shortAddress = 0;
    quint64 eanCode = 0;
    quint32 serialNumber = 0;
    quint8 versionMajor = 0;
    quint8 versionMinor = 0;
    quint8 deviceType = 0;
    quint8 dimRangeLow = 0;
    quint8 minValue = 0;
    quint8 maxValue = 0;
    quint8 dimRangeHigh = 0;
    quint8 settings = 0;
};

// The record of a slave report (data from its first byte); false for a
// report too short to hold the whole record.
bool decodeSlave(const QByteArray &data, SlaveRecord *record);
// The slave report the module would send for `record`.
QByteArray encodeSlave(quint8 moduleType, const SlaveRecord &record);

// Stores the record into the output. The maximum goes before the minimum,
// so the output's own rules keep its levels ordered.
void applyRecord(QDaliIo *io, const SlaveRecord &record);

// "LED #0x00001A2B": the device kind, then the serial number.
QString newSlaveName(quint8 deviceType, quint32 serialNumber);
// Legacy images of a new fluorescent-lamp gear (device type 0).
constexpr quint16 kFluorescentImageOff = 123;
constexpr quint16 kFluorescentImageOn = 124;

// "0x" and 12 upper-case hexadecimal digits.
QString eanText(quint64 eanCode);
// "0x" and 8 upper-case hexadecimal digits.
QString serialText(quint32 serialNumber);

} // namespace DaliFrames

#endif // DALIFRAMES_H
