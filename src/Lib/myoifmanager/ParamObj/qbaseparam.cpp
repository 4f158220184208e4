/*
 * Provides the fixed-size records of the installation file and the base class of the parameter
 * blocks that fill them. A record begins with a used flag in byte 0 and a type code in byte 1,
 * both set by startRecord, after which a block writes its own bytes. A block picks its record
 * through the fillOv2Table overloads: the base versions refuse, and a derived class overrides the
 * one it supports. Table sizes and names are looked up here as well.
 */
#include "ParamObj/qbaseparam.h"

#include <QDebug>
#include <QTextCodec>

#include "filereader/ovtable.h"
#include "ovbytes.h"

// The record's size never changes here: a 20-byte record takes the first 20 bytes of a longer
// input, and refuses a shorter one without changing its content.
bool QOv2Record::setBytes(const QByteArray &raw)
{
    if (raw.size() < m_bytes.size())
        return false;
    m_bytes = raw.left(m_bytes.size());
    return true;
}

void QOv2Record::clear()
{
    m_bytes.fill('\0');
}

bool QOv2Record::isUsed() const
{
    // Only the exact value 1 counts as used, so a cleared record is unused.
    return OvBytes::getU8(m_bytes, 0) == 1;
}

quint8 QOv2Record::typeCode() const
{
    return OvBytes::getU8(m_bytes, 1);
}

void QOv2Record::startRecord(quint8 typeCode)
{
    // Clearing comes first; otherwise bytes of an earlier content would survive wherever the new
    // one writes nothing, and the flag and type would be wiped if it came last.
    clear();
    OvBytes::putU8(m_bytes, 0, 1);
    OvBytes::putU8(m_bytes, 1, typeCode);
}

// QTextCodec's conversions are const; the byte helpers only take the
// non-const pointer the codec lookups hand out.
void QOv2Record::putText(int offset, int width, const QString &text, const QTextCodec *codec)
{
    // The offset counts from the start of the record, so 0 and 1 would overwrite the used flag and
    // the type code.
    OvBytes::putText(m_bytes, offset, width, text, const_cast<QTextCodec *>(codec));
}

QString QOv2Record::getText(int offset, int width, const QTextCodec *codec) const
{
    return OvBytes::getText(m_bytes, offset, width, const_cast<QTextCodec *>(codec));
}

// Replaces the whole record. A payload longer than kMaxPayload is cut, and the returned count lets
// the caller notice by comparing it with the size passed in.
int SData127::writePayload(quint8 typeCode, const QByteArray &payload)
{
    startRecord(typeCode);
    const QByteArray kept = payload.left(kMaxPayload);
    OvBytes::putU8(bytes(), kLengthOffset, quint8(kept.size()));
    for (int i = 0; i < kept.size(); ++i)
        OvBytes::putU8(bytes(), kPayloadOffset + i, quint8(kept.at(i)));
    return kept.size();
}

bool SData127::readPayload(QByteArray *payload) const
{
    const quint8 length = OvBytes::getU8(bytes(), kLengthOffset);
    // Lengths up to 127 leave the top bit clear; from 128 on the record is refused and the output
    // is left alone.
    if (length & 0x80)
        return false;
    // With a null pointer the call only checks the length; a length of 0 succeeds and gives an
    // empty array.
    if (payload)
        *payload = bytes().mid(kPayloadOffset, length);
    return true;
}

// Size in bytes of one record; 0 means the number is no parameter table, which tableName relies
// on.
int QBaseParam::recordSizeOfTable(int table)
{
    switch (table) {
    case TableParam8: return 12;
    case TableParam16: return 20;
    case TableParamGlobal: return 198;
    case TableParam32: return 36;
    case TableParam127: return 132;
    case TableIrCode: return 88;
    case TableParam48: return 52;
    case TablePictList: return 8;
    case TableParamLinkDmx: return 20;
    case TableParam256: return 260;
    case TableParamZora: return 204;
    case TableParamDimmer: return 8;
    default: return 0;
    }
}

// Range is checked before the number is narrowed to a byte, since 256 would otherwise become 0 and
// look up a different table.
QString QBaseParam::tableName(int table)
{
    // the section name the file writes and its reader looks for: one table
    // gives both, so a name here can never differ from the file's
    const OvTableInfo *info = table >= 0 && table <= 255 ? OvTables::info(quint8(table)) : nullptr;
    // Tables that OvTables knows but that have no size here also give a null string.
    if (recordSizeOfTable(table) == 0 || !info || !info->sectionName)
        return QString();
    return QString::fromLatin1(info->sectionName);
}

QBaseParam::QBaseParam() = default;

QBaseParam::QBaseParam(QBaseModule *owner) : m_module(owner) {}

QBaseParam::~QBaseParam() = default;

// A copy is a block of the same class, so it keeps the kind and table; its
// place in the file and its owner are its own.
QBaseParam::QBaseParam(const QBaseParam &other)
    : m_paramTypeOv2(other.m_paramTypeOv2), m_paramType(other.m_paramType)
{
}

// Leaves the kind, table, owner and user value of the target as they are, whereas copy
// construction takes over kind and table. Derived classes copy their own settings.
QBaseParam &QBaseParam::operator=(const QBaseParam &)
{
    return *this;
}

// Reached when a block does not override this overload; false tells the caller that no record was
// filled.
bool QBaseParam::fillOv2Table(SDataLinkOZEV_COLOR *, const QTextCodec *) const
{
    qWarning() << "QBaseParam::fillOv2Table not implemented";
    return false;
}

bool QBaseParam::fillOv2Table(SDataLinkDmx *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SDataLinkSetOrder *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SOptSound *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamHOVIZ01 *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamTempSensor *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamHOVIZOUT *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamDimmer *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamJEX *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamWYZJO *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamLedColor *, const QTextCodec *) const { return false; }
// MyParamOwej overrides this one, so for a fan-coil block the call does not end here.
bool QBaseParam::fillOv2Table(SParamModuleFAN *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(STKVO_Param *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SRS_Param *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SOptGSM *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SOHOZ_Param *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SParamAnalogInput *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SData32 *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SData16 *, const QTextCodec *) const { return false; }
bool QBaseParam::fillOv2Table(SData127 *, const QTextCodec *) const { return false; }

int QBaseParam::getUserValue() const
{
    return m_userValue;
}

// Neither copying nor assigning a block carries this value over, so a copy has to be given it
// separately.
void QBaseParam::setUserValue(const int &value)
{
    m_userValue = value;
}
