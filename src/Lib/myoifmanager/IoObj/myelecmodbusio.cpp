/*
 * Links the registers of an energy meter to the update flags of the energy IO, in both directions.
 * A register kind becomes a measure index by subtracting the first kind, and a flag becomes a kind
 * through its bit position. The same range test decides which kinds are readable, and no kind is
 * answered as writable.
 */
#include "IoObj/myelecmodbusio.h"

namespace {
constexpr int kFirstKind = MyOvEnumBase::RegisterElecFreq;
constexpr int kMyElecModbusIoLastKind = MyOvEnumBase::RegisterElecTIndicator;

bool isMeasure(int kind)
{
    return kind >= kFirstKind && kind <= kMyElecModbusIoLastKind;
}
} // namespace

MyElecModbusIo::MyElecModbusIo(QBaseModule *parent, quint8 ioIndex) : QElecIo(parent, ioIndex), MyBaseModbusIo(parent)
{
    MyElecModbusIo::getModbusConfig();
    m_ioSubType = 2;
}

MyElecIoStatus::UpdateElecType MyElecModbusIo::getUpdateElecTypeOfKind(const Kind &kind)
{
    return isMeasure(kind) ? MyElecIoStatus::flagOfMeasure(kind - kFirstKind) : MyElecIoStatus::UpdateElecNone;
}

MyBaseModbusIo::Kind MyElecModbusIo::getKindOfUpdateElecType(const MyElecIoStatus::UpdateElecType &flag)
{
    // A number with a single bit set shares no bit with itself minus one: 8 & 7 is 0 and passes, 6
    // & 5 is 4 and is refused. Combined flags therefore have no kind.
    const quint32 bits = quint32(flag);
    // exactly one of bits 1 to 27
    if (bits == 0 || (bits & (bits - 1)) != 0 || bits == 1 || bits > (1u << 27))
        return MyOvEnumBase::RegisterUnknown;
    int bit = 0;
    // The check above guarantees one set bit, so the loop ends. Flag 8 stops at bit 3 and gives
    // kind 7 + 3 - 1 = 9.
    while ((1u << bit) != bits)
        ++bit;
    return Kind(kFirstKind + bit - 1);
}

MyElecIoStatus::UpdateElecTypes MyElecModbusIo::getUpdateFlagsOfRegisters() const
{
    MyElecIoStatus::UpdateElecTypes flags;
    for (Kind kind : getRegisterTypes())
        flags |= getUpdateElecTypeOfKind(kind);
    return flags;
}

QDataStream &MyElecModbusIo::serializeParam(QDataStream &s)
{
    return writeModbusRecord<MyElecModbusIo, QElecIo>(s, this);
}

QDataStream &MyElecModbusIo::deSerializeParam(QDataStream &s)
{
    return readModbusRecord<MyElecModbusIo, QElecIo>(s, this, "MyElecModbusIo");
}

QList<MyBaseModbusIo::Kind> MyElecModbusIo::getDataKinds() const
{
    QList<Kind> kinds;
    for (int k = kFirstKind; k <= kMyElecModbusIoLastKind; ++k)
        kinds.append(Kind(k));
    return kinds;
}

bool MyElecModbusIo::isDataReadable(const Kind &k) const
{
    return kindAnswer("MyElecModbusIo", k, k == 4 || isMeasure(k), isMeasure(k));
}

bool MyElecModbusIo::isDataWritable(const Kind &k) const
{
    return kindAnswer("MyElecModbusIo", k, k == 4 || isMeasure(k), false);
}

void MyElecModbusIo::getModbusConfig()
{
    buildRegisterSet();
}
