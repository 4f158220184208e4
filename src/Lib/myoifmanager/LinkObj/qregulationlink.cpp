/*
 * Implements a link that lets a temperature sensor regulate one output of four kinds. The public
 * constructors set the output kind and its pointer, and m_outputType then selects the pointer that
 * the offset, description and icon methods read. A link starts either new, with fan defaults for
 * some outputs, or from a file record, after which a reader fills in the fields through setters.
 * The proportional parameters are packed into and out of a second record, and conditions are held
 * by value and tested together.
 */
#include "LinkObj/qregulationlink.h"

#include <QDebug>
#include <cmath>

#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "ModuleObj/qfanmodule.h"
#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr int kFanCoilModuleType = 39;
constexpr quint8 kParamRecordType = 5;
// The period takes bytes 9 and 10, the positive delta 11 and 12, the negative delta 13 and 14.
// Writing and reading share these constants, so a change here alters both.
constexpr int kPeriodOffset = 9;
constexpr int kPositiveDeltaOffset = 11;
constexpr int kNegativeDeltaOffset = 13;
constexpr int kOutputTypeText = 5;  // TypeIo of text outputs
constexpr int kOutputTypeGsm = 33;  // TypeIo of GSM outputs

// Whole degrees and tenths of an unsigned delta, the tenths rounded with carry.
void putDelta(QByteArray &b, int offset, float value)
{
    // The sign is dropped first, so -1.5 and 1.5 give the same bytes: 1 for the whole degrees and
    // 5 for the tenths. The mask keeps the whole part within 0 to 127.
    const QPair<quint8, quint8> t = QOifTools::floatToOvTemp(std::fabs(value), nullptr);
    OvBytes::putU8(b, offset, quint8(t.first & 0x7F));
    OvBytes::putU8(b, offset + 1, t.second);
}
} // namespace

// Shared start of the constructors that take no source link. The output pointers stay null until
// the delegating body sets one, and no QObject parent is given, so Qt's parent tree does not
// delete the link unless one is set later.
QRegulationLink::QRegulationLink(MyOifManager *oif, QTempIo *sensor, int outputType)
    : QObject(nullptr), m_sensor(sensor), m_oif(oif), m_outputType(outputType)
{
}

// Tests only whether a record is present and reads none of its bytes. With a record, the action
// stays RegulationNone until the reader calls setAction.
void QRegulationLink::startFromRecord(const TLinkTemperature *record, int ov2Offset)
{
    m_ov2Offset = ov2Offset;
    // without a record the link starts as proportional heating
    if (!record)
        m_action = RegulationProportionalDirect;
}

QRegulationLink::QRegulationLink(MyOifManager *oif, QTempIo *sensor, QBaseIo *output)
    : QRegulationLink(oif, sensor, OutputIo)
{
    m_outputIo = output;
    // A fan coil output takes fan regulation with period 0 in place of the default 300. Other
    // outputs keep RegulationNone here, so the caller has to choose an action.
    if (output && output->getTypeModuleOfParent() == kFanCoilModuleType) {
        m_action = RegulationFan;
        m_period = 0;
    }
}

QRegulationLink::QRegulationLink(MyOifManager *oif, QTempIo *sensor, QMemoObj *output)
    : QRegulationLink(oif, sensor, OutputMemo)
{
    m_outputMemo = output;
    if (output && output->getMemoType() == QMemoObj::MemoOwej) {
        m_action = RegulationFan;
        m_period = 0;
    }
}

QRegulationLink::QRegulationLink(MyOifManager *oif, QTempIo *sensor, QVarObj *output)
    : QRegulationLink(oif, sensor, OutputVariable)
{
    m_outputVariable = output;
}

QRegulationLink::QRegulationLink(MyOifManager *oif, QTempIo *sensor, QVarSysObj *output)
    : QRegulationLink(oif, sensor, OutputVarSys)
{
    m_outputVarSys = output;
}

QRegulationLink::QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor,
                                 QBaseIo *output)
    : QRegulationLink(oif, sensor, OutputIo)
{
    // Unlike for a new link, the output's module is not looked at: even a fan coil gets no fan
    // defaults here.
    m_outputIo = output;
    startFromRecord(record, ov2Offset);
}

QRegulationLink::QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor,
                                 QMemoObj *output)
    : QRegulationLink(oif, sensor, OutputMemo)
{
    m_outputMemo = output;
    startFromRecord(record, ov2Offset);
}

QRegulationLink::QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor,
                                 QVarObj *output)
    : QRegulationLink(oif, sensor, OutputVariable)
{
    m_outputVariable = output;
    startFromRecord(record, ov2Offset);
}

QRegulationLink::QRegulationLink(MyOifManager *oif, TLinkTemperature *record, int ov2Offset, QTempIo *sensor,
                                 QVarSysObj *output)
    : QRegulationLink(oif, sensor, OutputVarSys)
{
    m_outputVarSys = output;
    startFromRecord(record, ov2Offset);
}

// Copies each field by hand because QObject cannot be copied. The conditions become the copy's own
// list. The OV2 offsets are carried over too, so the copy reports the source's file position until
// setOv2Offset is called.
QRegulationLink::QRegulationLink(const QRegulationLink &source, QTempIo *sensor)
    : QObject(nullptr), m_sensor(sensor ? sensor : source.m_sensor), m_outputIo(source.m_outputIo),
      m_outputVariable(source.m_outputVariable), m_outputVarSys(source.m_outputVarSys),
      m_outputMemo(source.m_outputMemo), m_oif(source.m_oif), m_conditions(source.m_conditions),
      m_action(source.m_action), m_outputType(source.m_outputType), m_positiveDelta(source.m_positiveDelta),
      m_negativeDelta(source.m_negativeDelta), m_temperatureOffset(source.m_temperatureOffset),
      m_ov2Offset(source.m_ov2Offset), m_nextLinkOffset(source.m_nextLinkOffset), m_period(source.m_period),
      m_invertOutput(source.m_invertOutput)
{
}

// m_outputType stays as in the source, so the output passed must be of the source's kind; the same
// holds for the three overloads below.
QRegulationLink::QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QBaseIo *output)
    : QRegulationLink(source, sensor)
{
    if (output)
        m_outputIo = output;
}

QRegulationLink::QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QMemoObj *output)
    : QRegulationLink(source, sensor)
{
    if (output)
        m_outputMemo = output;
}

QRegulationLink::QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QVarObj *output)
    : QRegulationLink(source, sensor)
{
    if (output)
        m_outputVariable = output;
}

QRegulationLink::QRegulationLink(const QRegulationLink &source, QTempIo *sensor, QVarSysObj *output)
    : QRegulationLink(source, sensor)
{
    if (output)
        m_outputVarSys = output;
}

// Neither the sensor nor the output is deleted, since the link does not own them. For memo and
// variable links the output passed on to QFanModule is null.
QRegulationLink::~QRegulationLink()
{
    // a fan coil must not keep a sensor whose link to it is gone
    QFanModule::regulationLinkRemoved(m_sensor, m_outputIo);
    m_conditions.clear();
}

// Picks the constructor overload by the first output pointer that is set, so the copy keeps the
// source's output and only the sensor can differ.
QRegulationLink *QRegulationLink::duplicateLink(QTempIo *sensor) const
{
    QTempIo *target = sensor ? sensor : m_sensor;
    if (m_outputIo)
        return new QRegulationLink(*this, target, m_outputIo);
    if (m_outputVariable)
        return new QRegulationLink(*this, target, m_outputVariable);
    if (m_outputVarSys)
        return new QRegulationLink(*this, target, m_outputVarSys);
    if (m_outputMemo)
        return new QRegulationLink(*this, target, m_outputMemo);
    qWarning() << "Unhandled output";
    return nullptr;
}

void QRegulationLink::setAction(int action)
{
    switch (action) {
    case RegulationDirect:
    case RegulationInverted:
    case RegulationProportionalDirect:
    case RegulationProportionalInverted:
    case RegulationFan:
    case RegulationMixed:
    case RegulationMixedProportional:
        m_action = action;
        return;
    default:
        qDebug() << "Invalid action" << action << "reset to CMDDIRRECTE";
        m_action = RegulationNone;
    }
}

// Maps the internal output kind to the OV2 code, which is numbered differently: a memo is 3 inside
// but 9 in the file. An IO output splits further by its type into 23 for text, 29 for GSM and 2
// for the rest, a null IO included.
int QRegulationLink::ov2_getOutputType() const
{
    switch (m_outputType) {
    case OutputIo:
        if (m_outputIo && m_outputIo->getTypeIo() == kOutputTypeText)
            return 23;
        if (m_outputIo && m_outputIo->getTypeIo() == kOutputTypeGsm)
            return 29;
        return 2;
    case OutputMemo: return 9;
    case OutputVariable: return 20;
    case OutputVarSys: return 22;
    default:
        qDebug() << "Error: Type of output not handled";
        return -1;
    }
}

int QRegulationLink::getInputOv2Offset() const
{
    return m_sensor ? m_sensor->getOv2Offset() : 0;
}

int QRegulationLink::getOutputOv2Offset() const
{
    switch (m_outputType) {
    case OutputIo: return m_outputIo ? m_outputIo->getOv2Offset() : 0;
    case OutputVariable: return m_outputVariable ? m_outputVariable->getOv2Offset() : 0;
    case OutputMemo: return m_outputMemo ? m_outputMemo->getOv2Offset() : 0;
    case OutputVarSys: return m_outputVarSys ? m_outputVarSys->ov2_getOffset() : 0;
    default: return 0;
    }
}

bool QRegulationLink::setSignedTempValue(float t, quint8 &b0, quint8 &b1)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected as
    // well. 127.0 passes, while 127.5 clears both bytes and returns false.
    if (!(t >= -127.0f && t <= 127.0f)) {
        b0 = 0;
        b1 = 0;
        qDebug() << "Error Temperatur out of range (-127 to 127 °C) reset to 0";
        return false;
    }
    const QPair<quint8, quint8> v = QOifTools::floatToOvTemp(t, nullptr);
    b0 = v.first;
    b1 = v.second;
    return true;
}

float QRegulationLink::getSignedTempValue(quint8 b0, quint8 b1)
{
    return QOifTools::ovTempToFloat(b0, b1);
}

bool QRegulationLink::fillRegulationParamRecord(SData16 *record) const
{
    if (!record)
        return false;
    record->startRecord(kParamRecordType);
    QByteArray &b = record->bytes();
    // Low byte first: the default 300 is 0x012C and is stored as 0x2C, 0x01.
    OvBytes::putLe16(b, kPeriodOffset, m_period);
    putDelta(b, kPositiveDeltaOffset, m_positiveDelta);
    putDelta(b, kNegativeDeltaOffset, m_negativeDelta);
    return true;
}

// Inverse of fillRegulationParamRecord, so the record must have that layout. On null the current
// values stay untouched.
bool QRegulationLink::setFromRegulationParamRecord(const SData16 *record)
{
    if (!record)
        return false;
    const QByteArray &b = record->bytes();
    m_period = OvBytes::getLe16(b, kPeriodOffset);
    m_positiveDelta = float(OvBytes::getU8(b, kPositiveDeltaOffset)) + OvBytes::getU8(b, kPositiveDeltaOffset + 1) / 10.0f;
    m_negativeDelta = float(OvBytes::getU8(b, kNegativeDeltaOffset)) + OvBytes::getU8(b, kNegativeDeltaOffset + 1) / 10.0f;
    return true;
}

QString QRegulationLink::getRegulationTypeText(int action)
{
    switch (action) {
    case RegulationDirect: return tr("Direct regulation");
    case RegulationInverted: return tr("Inverted regulation");
    case RegulationProportionalDirect: return tr("Proportional direct regulation");
    case RegulationProportionalInverted: return tr("Proportional inverted regulation");
    case RegulationFan: return tr("Fan regulation");
    case RegulationMixed: return tr("Mixed regulation");
    case RegulationMixedProportional: return tr("Mixed proportional regulation");
    default: return tr("Invalid regulation type");
    }
}

// Both flags matter only for an IO output. A memo named Heater under direct regulation with one
// condition reads, untranslated, "Heater [Direct regulation] [conditions]".
QString QRegulationLink::getDescription(bool hex, bool byNumber) const
{
    QString text;
    switch (m_outputType) {
    case OutputIo:
        if (!m_outputIo)
            return tr("Error in link");
        text = m_outputIo->getIoText(false, hex, byNumber);
        break;
    case OutputMemo:
        if (!m_outputMemo)
            return tr("Error in link");
        text = m_outputMemo->getName();
        break;
    case OutputVariable:
        if (!m_outputVariable)
            return tr("Error in link");
        text = m_outputVariable->getNameAndStatus(false);
        break;
    case OutputVarSys:
        if (!m_outputVarSys)
            return tr("Error in link");
        text = m_outputVarSys->getNameAndStatus(false);
        break;
    default:
        return tr("Invalid regulation data");
    }
    text += QStringLiteral(" [") + getRegulationTypeText() + QLatin1Char(']');
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" [") + tr("conditions") + QLatin1Char(']');
    return text;
}

// A null output leaves the switch through break and gets the default icon, so a link without its
// output still has one.
QString QRegulationLink::getNodeIcon(bool useStatus) const
{
    switch (m_outputType) {
    case OutputIo:
        if (m_outputIo)
            return m_outputIo->getNodeIcon(useStatus);
        break;
    case OutputVariable:
        if (m_outputVariable)
            return m_outputVariable->getNodeIcon(useStatus);
        break;
    case OutputVarSys:
        if (m_outputVarSys)
            return m_outputVarSys->getNodeIcon(useStatus);
        break;
    case OutputMemo:
        if (m_outputMemo)
            return m_outputMemo->getNodeIcon(useStatus);
        break;
    default:
        break;
    }
    return QStringLiteral(":/Icons/DefaultIco");
}

bool QRegulationLink::sameLegacyType(QBaseIo *oldIo, QBaseIo *newIo) const
{
    if (oldIo->getOv2Type() == newIo->getOv2Type())
        return true;
    qWarning().noquote() << oldIo->getIoText(false, false, false) << "(" << oldIo->getOv2Type()
                         << ") does not have the same type as" << newIo->getIoText(false, false, false) << "("
                         << newIo->getOv2Type() << ")";
    return false;
}

// Swaps the IO at either end, and does nothing when the OV2 types differ. Conditions are not
// touched: replaceIoInConditions handles them, so replacing an IO throughout the link takes both
// calls.
void QRegulationLink::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo || !sameLegacyType(oldIo, newIo))
        return;
    if (m_sensor == oldIo) {
        // An IO that is not a QTempIo cannot be a sensor, so the cast gives null and the old
        // sensor stays.
        if (QTempIo *sensor = dynamic_cast<QTempIo *>(newIo))
            m_sensor = sensor;
    }
    if (m_outputIo == oldIo)
        m_outputIo = newIo;
}

void QRegulationLink::replaceIoInConditions(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo || !sameLegacyType(oldIo, newIo))
        return;
    for (MyCondition &condition : m_conditions) {
        if (condition.getIo() == oldIo)
            condition.replaceIo(newIo);
    }
}

const MyCondition *QRegulationLink::getConditionAt(int index) const
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    return &m_conditions.at(index);
}

// Indexing the non-const list detaches it, so edits through this pointer do not reach copies
// handed out by getConditionList. Do not keep the pointer across changes to the list.
MyCondition *QRegulationLink::getCondition(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return nullptr;
    return &m_conditions[index];
}

// Returns the new count, so the index of the added condition is one less.
int QRegulationLink::addCondition(const MyCondition &condition)
{
    m_conditions.append(condition);
    return m_conditions.size();
}

// An empty list counts as met. The first condition with a result other than CondMet ends the check
// with false.
bool QRegulationLink::areAllConditionsMet() const
{
    for (const MyCondition &condition : m_conditions) {
        const MyCondition copy(condition);
        if (copy.isConditionMet() != MyCondition::CondMet)
            return false;
    }
    return true;
}

QString QRegulationLink::getConditionsHtml(bool withStatus) const
{
    return MyCondition::getConditionsHtml(m_conditions, withStatus);
}
