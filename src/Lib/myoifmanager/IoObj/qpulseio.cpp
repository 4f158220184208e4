/*
 * Converts pulse counter settings between a fixed-layout record and memory, and turns counter
 * readings into text with a unit. MyPulseSettings checks and converts the fields,
 * MyPulseSettingsIo offers them through the table and stream interface of the IOs, and QPulseIo
 * applies pulses and amount to its absolute or partial counter. The time unit takes a separate
 * path, through the parameter stream.
 */
#include "IoObj/qpulseio.h"

#include <QDebug>
#include <QTextCodec>

#include "IoObj/myioparamstream.h"
#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr int kUnitMaxChars = 15;
} // namespace

// Accepts 0 to 6 and 255. For a 7, setPulseType refuses and keeps the old type, while readRecord
// stores 255 and goes on.
bool MyPulseSettings::isValidPulseType(int type)
{
    return (type >= 0 && type <= 6) || type == 255;
}

bool MyPulseSettings::isValidTimeUnit(int unit)
{
    return (unit >= 0 && unit <= 3) || unit == 254 || unit == 255;
}

// The table and size checks come before the first assignment, so a refused record leaves the
// settings as they were. The size check also covers the fixed offsets read below. The caller must
// pass the address of a QOv2Record, as the cast cannot verify it.
bool MyPulseSettings::readRecord(char table, qintptr record, const QTextCodec *codec)
{
    if (table != kParamTable) {
        qDebug() << "Error bad type of parameter for PuseIo";
        return false;
    }
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec || rec->size() < SParamIODP::kSize) {
        qDebug() << "Error param SParamIODP = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    const int type = OvBytes::getU8(b, SParamIODP::kPulseType);
    if (isValidPulseType(type)) {
        pulseType = type;
    } else {
        qDebug() << "Error : bad pulse type in parameter";
        pulseType = 255;
    }
    const int rawSign = OvBytes::getU8(b, SParamIODP::kSign);
    // A sign above 2 is skipped and the previous one stays, but the read still succeeds.
    if (rawSign <= 2)
        sign = rawSign;
    pulses = OvBytes::getLe16(b, SParamIODP::kPulses);
    amount = OvBytes::getLe16(b, SParamIODP::kAmount);
    option = OvBytes::getU8(b, SParamIODP::kOption);
    QByteArray raw = b.mid(SParamIODP::kUnit, SParamIODP::kUnitWidth);
    // The text ends at the first zero byte, which must be cut before decoding or the padding would
    // become part of the unit. A field without a zero is taken at its full width.
    const int zero = raw.indexOf('\0');
    if (zero >= 0)
        raw.truncate(zero);
    unit = codec ? codec->toUnicode(raw) : QString::fromUtf8(raw);
    return true;
}

bool MyPulseSettings::writeRecord(QOv2Record *record, const QTextCodec *codec) const
{
    if (!record || record->size() < SParamIODP::kSize)
        return false;
    // Clearing first keeps leftovers of an earlier use out of the bytes that are not set below.
    record->clear();
    QByteArray &b = record->bytes();
    OvBytes::putU8(b, SParamIODP::kInUse, 1);
    OvBytes::putU8(b, SParamIODP::kPulseType, quint8(pulseType));
    OvBytes::putU8(b, SParamIODP::kSign, quint8(sign));
    OvBytes::putLe16(b, SParamIODP::kPulses, pulses);
    OvBytes::putLe16(b, SParamIODP::kAmount, amount);
    OvBytes::putU8(b, SParamIODP::kOption, quint8(option));
    // The cut to 15 counts characters, not encoded bytes, which can be more with a multi-byte
    // codec.
    return QOifTools::stringToOvChar(unit.left(kUnitMaxChars), b, SParamIODP::kUnit, SParamIODP::kUnitWidth,
                                     codec);
}

MyPulseSettingsIo::MyPulseSettingsIo(QBaseModule *module, quint8 index, QBaseIoDefs::TypeIo type,
                                     const char *className)
    : QBaseIo(module, index), m_className(className)
{
    m_typeIo = type;
    m_ov2Type = 13;
    m_paramTableOv2 = MyPulseSettings::kParamTable;
}

bool MyPulseSettingsIo::setPulseType(int type)
{
    if (!MyPulseSettings::isValidPulseType(type))
        return false;
    m_settings.pulseType = type;
    return true;
}

bool MyPulseSettingsIo::setTimeUnit(int unit)
{
    if (!MyPulseSettings::isValidTimeUnit(unit))
        return false;
    m_settings.timeUnit = unit;
    return true;
}

bool MyPulseSettingsIo::setParamOv2Offset(int offset)
{
    m_recordOffset = offset;
    return true;
}

bool MyPulseSettingsIo::getParamOv2Offset(int &offset) const
{
    offset = m_recordOffset;
    return true;
}

bool MyPulseSettingsIo::fillOv2Table(SParamIODP *record, const QTextCodec *codec) const
{
    m_settings.writeRecord(record, codec);
    return record != nullptr;
}

bool MyPulseSettingsIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    return m_settings.readRecord(table, record, codec);
}

bool MyPulseSettingsIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    // The table number tells what record points to, so it is checked before the cast.
    if (table != MyPulseSettings::kParamTable)
        return false;
    return fillOv2Table(reinterpret_cast<SParamIODP *>(record), codec);
}

// No condition can be evaluated on these IOs, so each one yields unknown and not "not met".
MyCondition::ConditionResult MyPulseSettingsIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

// The time unit chosen in the dialog has no place in the table 41 record:
// it follows the base stream, where a reader of the plain stream stops
// before it and a stream written without it simply ends.
QDataStream &MyPulseSettingsIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    QBaseIo::serializeParam(s);
    return s << qint32(m_settings.timeUnit);
}

QDataStream &MyPulseSettingsIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, m_className, getNameAndStatus(false)))
        return s;
    QBaseIo::deSerializeParam(s);
    // When the stream ends here, the time unit already set stays.
    if (s.status() != QDataStream::Ok || s.atEnd())
        return s;
    // Read into a local first, so a truncated value does not overwrite the setting.
    qint32 unit = 0;
    s >> unit;
    if (s.status() == QDataStream::Ok)
        m_settings.timeUnit = unit;
    return s;
}

QPulseIo::QPulseIo(QBaseModule *module, quint8 index)
    : MyPulseSettingsIo(module, index, QBaseIoDefs::TypePulseIo, "QPulseIo")
{
}

QPulseIo::~QPulseIo() = default;

// Gives counter × amount / pulses, rounded down. For 2500 pulses at 3 units per 1000 that is 2 × 3
// + 500 × 3 / 1000 = 6 + 1 = 7. The split is exact because only whole multiples of pulses are
// taken out, and the remainder's product stays below 2^32. The result itself must still fit in 64
// bits.
quint64 QPulseIo::scaledAmount(quint64 counter, quint16 amount, quint16 pulses)
{
    if (pulses == 0)
        return 0;
    // counter × amount would overflow for big counters; split the counter
    return (counter / pulses) * amount + (counter % pulses) * amount / pulses;
}

// Builds value, unit and the day of the reading from the chosen counter, for example "7 kWh"
// followed by the day in brackets. An invalid date formats to an empty string, so the brackets
// vanish with it.
QString QPulseIo::getFullDataDescriptionValue(MyOvEnum::EnumCoDataPulseCounterType counter) const
{
    // Catches zero pulses or amount before scaling, so a meter that is not set up shows "-" and
    // not a believable 0. Pulse type 255 passes this test.
    if (m_settings.pulseType == 0 || m_settings.pulses == 0 || m_settings.amount == 0) {
        qDebug() << "PulseIo not configurated";
        return QStringLiteral("-");
    }
    quint64 count = 0;
    QDateTime date;
    if (counter == MyOvEnum::COUNTER_ABSOLUTE) {
        count = m_absoluteCounter;
        date = m_absoluteDate;
    } else if (counter == MyOvEnum::COUNTER_PARTIAL) {
        count = m_partialCounter;
        date = m_partialDate;
    } else {
        qDebug() << "Unhandled Pulse type" << int(counter);
        return QStringLiteral("-");
    }
    const quint64 value = scaledAmount(count, m_settings.amount, m_settings.pulses);
    return QString::number(value) + QLatin1Char(' ') + m_settings.unit + date.toString(QStringLiteral(" (dd/MM/yy)"));
}
