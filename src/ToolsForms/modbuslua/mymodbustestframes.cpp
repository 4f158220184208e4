#include "mymodbustestframes.h"

#include <QCoreApplication>
#include <QIODevice>
#include <cstring>

#include "myframeconstants.h"
#include "mymodbusmodel.h"
#include "typednumber.h"

namespace MyModbusTestFrames {

namespace {
constexpr quint8 kContinuation = MyModbusRegItem::RegTypeExtension;

void putU8(QDataStream &s, int value)
{
    s << qint8(quint8(value));
}

// One register word, typed signed or as its unsigned pattern: a number
// outside both ranges would reach the device cut to another one.
bool parse16(const QString &text, quint16 &word)
{
    qint32 value = 0;
    if (!TypedNumber::readSigned(text, 0, value) || value < -32768 || value > 65535)
        return false;
    word = quint16(value);
    return true;
}

// The 32-bit field takes the whole 32-bit range, signed or written as an
// unsigned word pattern.
bool parse32(const QString &text, quint32 &value)
{
    qint64 v = 0;
    if (!TypedNumber::readSigned64(text, 0, v) || v < qint64(INT32_MIN) || v > qint64(UINT32_MAX))
        return false;
    value = quint32(v);
    return true;
}

bool valueWord(const Request &r, const WriteValues &v, int i, quint16 &word)
{
    if (r.registerType == MyModbusRegItem::RegTypeCoil) {
        if (r.nbrItems == 1) {
            word = !v.coils.isEmpty() && v.coils.first() ? 0xFF00 : 0x0000;
            return true;
        }
        word = 0;
        for (int j = 0; j < 16; ++j) {
            const int coil = 16 * i + j;
            if (coil < v.coils.size() && coil < r.nbrItems && v.coils.at(coil))
                word |= j < 8 ? quint16(1u << (8 + j)) : quint16(1u << (j - 8));
        }
        return true;
    }
    switch (v.mode) {
    case WriteMode::Int16:
        return parse16(v.int16, word);
    case WriteMode::Int32: {
        quint32 value = 0;
        if (!parse32(v.int32, value))
            return false;
        word = i == 0 ? quint16(value >> 16) : i == 1 ? quint16(value) : 0;
        return true;
    }
    case WriteMode::Float: {
        bool ok = false;
        const float value = v.float32.toFloat(&ok);
        if (!ok)
            return false;
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        word = i == 0 ? quint16(bits >> 16) : i == 1 ? quint16(bits) : 0;
        return true;
    }
    case WriteMode::Raw: {
        const QStringList parts = rawParts(v.raw);
        if (i >= parts.size()) {
            word = 0;
            return true;
        }
        return parse16(parts.at(i), word);
    }
    case WriteMode::None:
        break;
    }
    return false;
}

QString latin1(quint8 byte)
{
    return QString(QChar::fromLatin1(char(byte)));
}

QString registerLine(const MyModbusRegItem &item)
{
    return QStringLiteral("%1: %2 (0x%3)\n")
        .arg(MyModBusModel::getRegisterLabel(item.getRegisterType(), item.getAddress()))
        .arg(item.getValue())
        .arg(item.getValue(), 4, 16, QLatin1Char('0'));
}
} // namespace

QByteArray configControl(quint8 moduleTypeCode, bool clear)
{
    QByteArray data;
    data.append(char(moduleTypeCode));
    data.append(char(SubCodeConfigControl));
    data.append(MyFrameConstants::guardWord());
    data.append(char(clear ? 1 : 0));
    return data;
}

bool parseAddress(const QString &text, quint16 &address)
{
    quint32 value = 0;
    if (!TypedNumber::readUnsigned(text, 0, value) || value > 0xFFFF)
        return false;
    address = quint16(value);
    return true;
}

bool writeSerialSettings(QDataStream &stream, const MyModbusComConfigItem &config)
{
    if (config.getConfigType() != MyModbusComConfigItem::ConfigSerial) {
        stream.setStatus(QDataStream::WriteFailed);
        return false;
    }
    const MyModbusSlaveSerialConfigItem &serial = config.getSerialConfig();
    stream << qint32(serial.getBaudrate());
    putU8(stream, serial.getDataBits());
    putU8(stream, serial.getParity());
    putU8(stream, serial.getStopBits());
    return true;
}

bool buildReadRequest(QDataStream &stream, const Request &request)
{
    putU8(stream, request.slaveId);
    writeSerialSettings(stream, request.config);
    if (stream.status() != QDataStream::Ok)
        return false;
    putU8(stream, request.registerType);
    quint16 address = 0;
    if (!parseAddress(request.address, address))
        return false;
    stream << address;
    putU8(stream, request.nbrItems);
    return true;
}

QStringList rawParts(const QString &text)
{
    return text.split(QLatin1Char(' '));
}

bool buildWriteRequest(QDataStream &stream, Request &request, const WriteValues &values)
{
    putU8(stream, request.slaveId);
    writeSerialSettings(stream, request.config);
    if (stream.status() != QDataStream::Ok)
        return false;
    // the raw values give the count of a register write only: a coil write
    // sends the coils of the grid, whichever write mode the register page
    // last showed
    if (values.mode == WriteMode::Raw && request.registerType == MyModbusRegItem::RegTypeHolding) {
        // values past what the count byte can name would be left out unsaid
        const int count = rawParts(values.raw).size();
        if (count > kMaxItems)
            return false;
        request.nbrItems = qMax(1, count);
    }
    if (request.registerType == MyModbusRegItem::RegTypeHolding)
        putU8(stream, request.nbrItems);
    else if (request.registerType == MyModbusRegItem::RegTypeCoil)
        putU8(stream, (request.nbrItems + 15) / 16);
    else
        return false;
    quint16 address = 0;
    if (!parseAddress(request.address, address))
        return false;
    for (int i = 0; i < request.nbrItems; ++i) {
        putU8(stream, i == 0 ? request.registerType : kContinuation);
        stream << quint16(address + i);
        putU8(stream, i == 0 ? request.nbrItems : 1);
        quint16 word = 0;
        if (!valueWord(request, values, i, word))
            return false;
        stream << word;
    }
    return true;
}

int itemsToConfirm(const Request &request)
{
    return request.registerType == MyModbusRegItem::RegTypeCoil ? (request.nbrItems + 15) / 16 : request.nbrItems;
}

Answer parseAnswer(const QByteArray &data, quint8 moduleType, quint8 slaveId, int registerType, quint16 address,
                   bool writing)
{
    Answer answer;
    if (data.size() < 4 || quint8(data.at(0)) != moduleType || quint8(data.at(1)) != SubCodeAnswer
        || quint8(data.at(2)) != slaveId)
        return answer;
    const int count = quint8(data.at(3));
    int pos = 4;
    for (int i = 0; i < count; ++i) {
        if (pos >= data.size()) {
            answer.status = Answer::Malformed;
            return answer;
        }
        const quint8 type = quint8(data.at(pos));
        if (type != (i == 0 ? quint8(registerType) : kContinuation))
            break;
        if (pos + 6 > data.size()) {
            // the address of the first item decides whether the frame is ours
            if (i == 0 && pos + 3 <= data.size() && quint16((quint8(data.at(pos + 1)) << 8) | quint8(data.at(pos + 2))) != address)
                return answer;
            answer.status = Answer::Malformed;
            return answer;
        }
        const quint16 itemAddress = quint16((quint8(data.at(pos + 1)) << 8) | quint8(data.at(pos + 2)));
        if (i == 0 && itemAddress != address)
            return answer;
        const quint16 value = quint16((quint8(data.at(pos + 3)) << 8) | quint8(data.at(pos + 4)));
        const auto error = MyModbusRegItem::ModBusError(quint8(data.at(pos + 5)));
        pos += 6;
        MyModbusRegItem item;
        item.setDataFormat(MyModbusRegItem::FormatRaw);
        item.setRegisterType(MyModbusRegItem::EnumModbusRegType(type));
        item.setAddress(itemAddress);
        item.setValue(value);
        item.setNbrItem(quint16(i == 0 ? count : 1));
        item.setModbusError(error);
        if (writing && error != MyModbusRegItem::MbNoError) {
            answer.status = Answer::WriteFailed;
            answer.writeError = error;
            return answer;
        }
        if (!writing)
            answer.items.append(item);
        ++answer.confirmed;
    }
    answer.status = Answer::Complete;
    return answer;
}

QString registerValuesText(const QList<MyModbusRegItem> &items, QString *error)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("MyModbusTestDialog", text); };
    if (items.isEmpty()) {
        *error = tr("No data to display!");
        return QString();
    }
    const int n = items.first().getNbrItem();
    QString text;
    if (n == 1) {
        const quint16 v = items.first().getValue();
        text = registerLine(items.first()) + QStringLiteral("----\n")
               + QStringLiteral("U16: %1 (0x%2)\n").arg(v).arg(v, 4, 16, QLatin1Char('0'))
               + QStringLiteral("S16: %1\n").arg(qint16(v)) + QStringLiteral("----\n")
               + QStringLiteral("ASCII: %1%2\n").arg(latin1(v >> 8), latin1(v & 0xFF))
               + QStringLiteral("ASCIIrev: %1%2\n").arg(latin1(v & 0xFF), latin1(v >> 8));
    } else if (n == 2) {
        if (items.size() < 2) {
            *error = tr("Not enough ModBus registers received, abort!");
            return QString();
        }
        const quint16 r0 = items.at(0).getValue();
        const quint16 r1 = items.at(1).getValue();
        const quint32 v = quint32(r0) << 16 | r1;
        const quint32 w = quint32(r1) << 16 | r0;
        float f = 0;
        std::memcpy(&f, &v, sizeof f);
        text = registerLine(items.at(0)) + registerLine(items.at(1)) + QStringLiteral("----\n")
               + QStringLiteral("U32-4321: %1 (0x%2)\n").arg(v).arg(v, 8, 16, QLatin1Char('0'))
               + QStringLiteral("S32-4321: %1\n").arg(qint32(v)) + QStringLiteral("----\n")
               + QStringLiteral("U32-2143: %1 (0x%2)\n").arg(w).arg(w, 8, 16, QLatin1Char('0'))
               + QStringLiteral("S32-2143: %1\n").arg(qint32(w)) + QStringLiteral("----\n")
               + QStringLiteral("F32-IEEE754: %1\n").arg(double(f), 0, 'f', 6) + QStringLiteral("----\n")
               + QStringLiteral("ASCII: %1%2%3%4\n").arg(latin1(r0 >> 8), latin1(r0 & 0xFF), latin1(r1 >> 8), latin1(r1 & 0xFF))
               + QStringLiteral("ASCIIrev: %1%2%3%4\n")
                     .arg(latin1(r0 & 0xFF), latin1(r0 >> 8), latin1(r1 & 0xFF), latin1(r1 >> 8));
    } else {
        const QList<MyModbusRegItem> shown = items.mid(0, n);
        QString ascii = QStringLiteral("ASCII: ");
        QString asciiRev = QStringLiteral("ASCIIrev: ");
        for (const MyModbusRegItem &item : shown) {
            text += registerLine(item);
            ascii += latin1(item.getValue() >> 8) + latin1(item.getValue() & 0xFF);
            asciiRev += latin1(item.getValue() & 0xFF) + latin1(item.getValue() >> 8);
        }
        text += QStringLiteral("----\n") + ascii + QLatin1Char('\n') + asciiRev + QLatin1Char('\n');
    }
    return text.trimmed();
}

} // namespace MyModbusTestFrames
