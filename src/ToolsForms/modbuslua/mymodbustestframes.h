#ifndef MYMODBUSTESTFRAMES_H
#define MYMODBUSTESTFRAMES_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "containers/mymodbusitems/mymodbusregitem.h"

// What the live Modbus test exchanges with the Modbus interface module: the
// payloads of its bus frames (big-endian fields) and the parsing of the
// module's data answer. The module runs the Modbus transaction itself.
namespace MyModbusTestFrames {

enum SubCode : quint8 { SubCodeRequest = 2, SubCodeAnswer = 6, SubCodeConfigControl = 7 };
// the count byte of a request
constexpr int kMaxItems = 255;

// Clears the module's configuration (at opening) or loads the original one
// again (at closing).
QByteArray configControl(quint8 moduleTypeCode, bool clear);

// Address text with C-style base ("0x" hexadecimal, leading "0" octal);
// false for text that does not convert or lies above 65535.
bool parseAddress(const QString &text, quint16 &address);
// The seven line-setting bytes; false, with the stream marked as failed, for
// a link that is not serial.
bool writeSerialSettings(QDataStream &stream, const MyModbusComConfigItem &config);

struct Request {
    quint8 slaveId = 0;
    MyModbusComConfigItem config;
    int registerType = 0;
    QString address;
    int nbrItems = 1;
};

enum class WriteMode { None, Int16, Int32, Float, Raw };
struct WriteValues {
    WriteMode mode = WriteMode::None;
    QString int16;
    QString int32;
    QString float32;
    QString raw;
    QList<bool> coils;   // the coil grid, coil 0 first
};

// After the type code and the sub-code; false when the request cannot be
// built. A raw write of registers sets the request's item count to the
// number of values.
bool buildReadRequest(QDataStream &stream, const Request &request);
bool buildWriteRequest(QDataStream &stream, Request &request, const WriteValues &values);
// Splits a raw write text at single blanks, keeping empty parts.
QStringList rawParts(const QString &text);

struct Answer {
    enum Status { Dropped, Malformed, Complete, WriteFailed };
    Status status = Dropped;
    QList<MyModbusRegItem> items;
    MyModbusRegItem::ModBusError writeError = MyModbusRegItem::MbNoError;
    // items read in full, without a Modbus error
    int confirmed = 0;
};
// How many answer items confirm a whole write of `request`: one per
// register, one per 16 coils.
int itemsToConfirm(const Request &request);
Answer parseAnswer(const QByteArray &data, quint8 moduleType, quint8 slaveId, int registerType, quint16 address,
                   bool writing);

// The text the read shows for holding and input registers; empty with
// `error` set when the items cannot be shown.
QString registerValuesText(const QList<MyModbusRegItem> &items, QString *error);

} // namespace MyModbusTestFrames

#endif // MYMODBUSTESTFRAMES_H
