/*
 * Holds the rules for one Modbus register definition: which item counts suit a format, which raw
 * codes are accepted and how a definition is streamed. The setters for format and count both pass
 * through applyItemRule, and so does reading, so the count is limited the same way on each of
 * these paths. Reading also sends the type, access and format codes through the validate methods
 * and fills the target only once the whole record has been read. The value, its valid flag and the
 * Modbus error stay outside the stream.
 */
#include "containers/mymodbusitems/mymodbusregitem.h"

#include <QDebug>

#include "ovstream.h"

namespace {
// Largest coil and register counts of one Modbus write request.
constexpr quint16 kMaxBits = 1968;
// 123 registers of two bytes make 246 bytes, the same amount of data as 1968 coils packed eight to
// a byte.
constexpr quint16 kMaxRawRegisters = 123;
} // namespace

MyModbusRegItem::MyModbusRegItem()
{
    registerMetaTypes();
}

void MyModbusRegItem::registerMetaTypes()
{
    // The initializer of a function-local static runs once, even with several threads, so the
    // constructor can call this for every new item without registering again.
    static const bool done = [] {
        MyModbusMetaType::registerValueType<MyModbusRegItem, kMinStreamBytes>("MyModbusRegItem");
        // the register type travels alone as item data of the dialogs' combos
        qRegisterMetaType<MyModbusRegItem::EnumModbusRegType>("MyModbusRegItem::EnumModbusRegType");
        return true;
    }();
    Q_UNUSED(done)
}

void MyModbusRegItem::setRegisterName(const QString &name)
{
    m_registerName = name;
}

void MyModbusRegItem::setAddress(const quint16 &address)
{
    m_address = address;
}

void MyModbusRegItem::setUserDescription(const QString &description)
{
    m_userDescription = description;
}

// Selecting a type that cannot be written overrides the access set before, so setRegisterAccess
// belongs after this call. Going from Input back to Holding does not bring the earlier access
// back; it stays read only until it is set again.
void MyModbusRegItem::setRegisterType(const EnumModbusRegType &type)
{
    m_registerType = type;
    // Input registers and discrete inputs cannot be written.
    if (type == RegTypeNone || type == RegTypeInput || type == RegTypeDiscreteInput)
        m_access = RegAccessReadOnly;
}

void MyModbusRegItem::setRegisterAccess(const RegisterAccess &access)
{
    m_access = access;
}

// The format has to be stored before the count is worked out again. A raw register with 10 items
// drops to 1 when switched to Format16Bits, and stays at 1 when switched back to FormatRaw, since
// the old count is not kept.
void MyModbusRegItem::setDataFormat(const DataFormat &format)
{
    m_dataFormat = format;
    m_nbrItem = applyItemRule(m_registerType, m_dataFormat, m_nbrItem);
}

// The request is adjusted silently: asking for 200 items in FormatRaw stores 123, and asking for 5
// in FormatFloat32 stores 2. Read getNbrItem to learn the count that was kept.
void MyModbusRegItem::setNbrItem(const quint16 &nbrItem)
{
    m_nbrItem = applyItemRule(m_registerType, m_dataFormat, nbrItem);
}

// Storing a value also marks it valid, so a caller that wants to keep a value as not valid must
// call setValueValid(false) afterwards. The Modbus error is left alone.
void MyModbusRegItem::setValue(const quint16 &value)
{
    m_value = value;
    m_valueValid = true;
}

void MyModbusRegItem::setValueValid(bool valid)
{
    m_valueValid = valid;
}

void MyModbusRegItem::setModbusError(const ModBusError &error)
{
    m_modbusError = error;
}

// Bits and raw formats take the request up to their limit, so 0 stays 0, while the 16-bit and
// 32-bit formats ignore the request and fix the span at one or two registers.
quint16 MyModbusRegItem::applyItemRule(EnumModbusRegType type, DataFormat format, quint16 requested)
{
    // Tested ahead of the format, because an extension item keeps its count whatever its format:
    // 200 stays 200 even with Format16Bits.
    if (type == RegTypeExtension)
        return requested;
    switch (format) {
    case FormatBits:
        return qMin(requested, kMaxBits);
    case FormatRaw:
        return qMin(requested, kMaxRawRegisters);
    case Format16Bits:
        return 1;
    case Format32Bits4321:
    case Format32Bits2143:
    case FormatFloat32:
        return 2;
    }
    // Reached only with a format value outside the enumeration, as each named format returns
    // above.
    return requested;
}

// Gives the upper limit by format alone, without the exception applyItemRule makes for extension
// items. The two switches must be changed together, or the limit told to callers would differ from
// the one enforced. An unknown format yields 0.
quint16 MyModbusRegItem::getMaxNbrItem(const DataFormat &format)
{
    switch (format) {
    case FormatBits:
        return kMaxBits;
    case Format16Bits:
        return 1;
    case Format32Bits4321:
    case Format32Bits2143:
    case FormatFloat32:
        return 2;
    case FormatRaw:
        return kMaxRawRegisters;
    }
    return 0;
}

QString MyModbusRegItem::getRegisterTypeText(const EnumModbusRegType &type)
{
    switch (type) {
    case RegTypeNone:
        return QStringLiteral("No type set");
    case RegTypeHolding:
        return QStringLiteral("Holding");
    case RegTypeInput:
        return QStringLiteral("Input");
    case RegTypeCoil:
        return QStringLiteral("Coil");
    case RegTypeDiscreteInput:
        return QStringLiteral("Discrete Input");
    case RegTypeExtension:
        return QStringLiteral("Extension");
    }
    return QString();
}

// The leading digits are the code in hexadecimal, so MbGatewayPathUnavailable, 10 in the
// enumeration, reads 0A and MbNoReply, 224, reads E0. The empty result for an unknown code is
// relied on by validateModbusError.
QString MyModbusRegItem::getModbusErrorText(const ModBusError &error)
{
    switch (error) {
    case MbNoError:
        return QStringLiteral("No error (0)");
    case MbIllegalFunction:
        return QStringLiteral("01-ILLEGAL FUNCTION");
    case MbIllegalDataAddress:
        return QStringLiteral("02-ILLEGAL DATA ADDRESS");
    case MbIllegalDataValue:
        return QStringLiteral("03-ILLEGAL DATA VALUE");
    case MbServerDeviceFailure:
        return QStringLiteral("04-SERVER DEVICE FAILURE");
    case MbAcknowledge:
        return QStringLiteral("05-ACKNOWLEDGE");
    case MbServerDeviceBusy:
        return QStringLiteral("06-SERVER DEVICE BUSY");
    case MbMemoryParityError:
        return QStringLiteral("08-MEMORY PARITY ERROR");
    case MbGatewayPathUnavailable:
        return QStringLiteral("0A-GATEWAY PATH UNAVAILABLE");
    case MbGatewayTargetFailed:
        return QStringLiteral("0B-GATEWAY TARGET DEVICE FAILED TO RESPOND");
    case MbNoReply:
        return QStringLiteral("E0-NO REPLY");
    case MbOutOfRegs:
        return QStringLiteral("E1-OUT OF REGS");
    case MbBuildFrameError:
        return QStringLiteral("E2-BUILD FRAME ERROR");
    }
    return QString();
}

// The accepted codes are 0 to 4 and 255, so 5 to 254 are refused. A refused code returns
// RegTypeNone, which is also the result for a valid 0; only ok tells the two apart. A null ok is
// allowed.
MyModbusRegItem::EnumModbusRegType MyModbusRegItem::validateRegisterType(quint16 raw, bool *ok)
{
    const bool valid = raw <= RegTypeDiscreteInput || raw == RegTypeExtension;
    if (ok)
        *ok = valid;
    if (!valid) {
        qWarning() << "Bad ModBusRegType" << raw;
        return RegTypeNone;
    }
    return EnumModbusRegType(raw);
}

MyModbusRegItem::RegisterAccess MyModbusRegItem::validateRegisterAccess(quint8 raw, bool *ok)
{
    // One upper bound is enough because the access codes run from 0 to 2 without a gap.
    const bool valid = raw <= RegAccessWriteOnly;
    if (ok)
        *ok = valid;
    if (!valid) {
        qWarning() << "Bad RegAccess" << int(raw);
        return RegAccessReadWrite;
    }
    return RegisterAccess(raw);
}

MyModbusRegItem::DataFormat MyModbusRegItem::validateDataFormat(quint8 raw, bool *ok)
{
    // Relies on FormatRaw being the highest format code; a format added after it would be refused
    // until this bound is moved.
    const bool valid = raw <= FormatRaw;
    if (ok)
        *ok = valid;
    if (!valid) {
        qWarning() << "Bad DataFormat" << int(raw);
        return Format16Bits;
    }
    return DataFormat(raw);
}

MyModbusRegItem::ModBusError MyModbusRegItem::validateModbusError(quint8 raw, bool *ok)
{
    // The error codes have gaps, such as 7 and 9, so a code counts as known when it has a text. A
    // new error code therefore needs an entry in getModbusErrorText before it is accepted here.
    const bool valid = !getModbusErrorText(ModBusError(raw)).isEmpty();
    if (ok)
        *ok = valid;
    if (!valid) {
        qWarning() << "Bad MbError" << int(raw);
        return MbNoError;
    }
    return ModBusError(raw);
}

bool MyModbusRegItem::operator==(const MyModbusRegItem &other) const
{
    return m_registerName == other.m_registerName && m_access == other.m_access
        && m_registerType == other.m_registerType && m_address == other.m_address
        && m_userDescription == other.m_userDescription && m_dataFormat == other.m_dataFormat
        && m_nbrItem == other.m_nbrItem;
}

// The address is widened to 32 bits in the stream although the member has 16. Field order and
// widths must match operator>> and the sum in kMinStreamBytes, and a change of layout needs a new
// version number.
QDataStream &operator<<(QDataStream &s, const MyModbusRegItem &v)
{
    s << qint32(1) << qint32(v.m_registerType) << qint32(v.m_address) << quint8(v.m_access)
      << quint8(v.m_dataFormat) << quint16(v.m_nbrItem);
    OvStream::writeUtf8(s, v.m_registerName);
    OvStream::writeUtf8(s, v.m_userDescription);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyModbusRegItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "!! version of MyModBusRegItem not handled" << version;
        // The rest of the record is unread: what follows cannot be trusted.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 type = 0;
    qint32 address = 0;
    quint8 access = 0;
    quint8 format = 0;
    quint16 nbrItem = 0;
    s >> type >> address >> access >> format >> nbrItem;
    if (s.status() != QDataStream::Ok)
        return s;

    // Each refused code marks the stream as corrupt, so a container reading many registers stops
    // here instead of taking the rest of this record for the next one.
    bool ok = false;
    const MyModbusRegItem::EnumModbusRegType validType =
        MyModbusRegItem::validateRegisterType(quint16(type), &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    const MyModbusRegItem::RegisterAccess validAccess = MyModbusRegItem::validateRegisterAccess(access, &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    const MyModbusRegItem::DataFormat validFormat = MyModbusRegItem::validateDataFormat(format, &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }

    // The texts are read into locals too, so a cut inside the second one does not leave v with a
    // new name and an old description.
    QString name;
    if (!OvStream::readUtf8(s, name)) {
        qWarning() << "Unable to perform MyModbusRegItem::operator>>() for setRegisterName" << int(s.status());
        return s;
    }
    QString description;
    if (!OvStream::readUtf8(s, description)) {
        qWarning() << "Unable to perform MyModbusRegItem::operator>>() for setUserDescription" << int(s.status());
        return s;
    }

    // The members are assigned directly, without the setters, so the access code from the stream
    // is stored as read. The count still goes through the item rule: 200 raw items arrive as 123.
    v.m_address = quint16(address);
    v.m_registerType = validType;
    v.m_access = validAccess;
    v.m_dataFormat = validFormat;
    v.m_nbrItem = MyModbusRegItem::applyItemRule(validType, validFormat, nbrItem);
    v.m_registerName = name;
    v.m_userDescription = description;
    return s;
}
