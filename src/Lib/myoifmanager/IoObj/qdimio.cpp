/*
 * Keeps the last level reported for a dimmer output and leaves its settings to one QParamDimmer
 * object, which it creates and deletes. The table methods and the stream methods work on that
 * object, while the status text, the on-icon and the condition tests use the level alone. The
 * generation, taken from the module at construction or set later, decides whether the output has a
 * legacy record, and that decides whether levels read from a stream are passed through such a
 * record.
 */
#include "IoObj/qdimio.h"

#include <QDataStream>
#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdimmodule.h"
#include "ParamObj/qparamdimmer.h"

namespace {
constexpr qint32 kQDimIoStreamVersion = 1;
// '5' has character code 53, so this and kDimmerTableNumber mean the same table: the ov2 methods
// compare a char, m_paramTableOv2 holds the number. They have to change together.
constexpr char kDimmerTable = '5';
constexpr int kDimmerTableNumber = 53;
constexpr int kDimModuleType = 9;
} // namespace

QDimIo::QDimIo(QBaseModule *module, quint8 ioIndex) : QBaseIo(module, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeDimIo;
    m_ov2Type = 2;
    m_paramTableOv2 = kDimmerTableNumber;
    m_paramType = PcParamDimmer;
    m_canFollow = true;
    m_onChangeAllowed = true;
    addConditionActions(
        {MyCondition::CondOn, MyCondition::CondOff, MyCondition::CondLevelHigher, MyCondition::CondLevelLower},
        m_typeIo);

    // m_param, which getParam hands out, and m_paramDimmer point to the same object. It must exist
    // before setDimmerGeneration runs below, since that writes to it.
    m_paramDimmer = new QParamDimmer();
    m_param = m_paramDimmer;
    int generation = 0;
    // A null module or one of another type leaves the generation at 0, which gives the output a
    // legacy record.
    if (module && int(module->getModuleType()) == kDimModuleType) {
        if (const QDimModule *dimModule = dynamic_cast<const QDimModule *>(module))
            generation = dimModule->getVersionLevel();
    }
    setDimmerGeneration(generation);
}

void QDimIo::setDimmerGeneration(int generation)
{
    m_paramDimmer->setUserValue(generation);
    // newer dimmer modules keep no legacy parameter record for their outputs
    m_paramTableOv2 = generation != 0 ? 255 : kDimmerTableNumber;
}

QDimIo::~QDimIo()
{
    // Both pointers share one object, so it is deleted once, and neither is left dangling while
    // the base destructor runs.
    delete m_param;
    m_param = nullptr;
    m_paramDimmer = nullptr;
}

void QDimIo::setValueFormat(const QString &pattern)
{
    // A pattern without %1 has no place for the level code. It is stored as empty, and setDimValue
    // then leaves the on-icon alone.
    if (pattern.contains(QLatin1String("%1")))
        m_iconOnPattern = pattern;
    else
        m_iconOnPattern = QString();
}

bool QDimIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (table != kDimmerTable)
        return false;
    return m_paramDimmer->fillParamFromStruct(reinterpret_cast<const SParamDimmer *>(record), codec);
}

bool QDimIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    if (table != kDimmerTable || !record)
        return false;
    m_paramDimmer->fillOv2Table(reinterpret_cast<SParamDimmer *>(record), codec);
    return true;
}

QBaseParam *QDimIo::getParam() const
{
    return m_param;
}

bool QDimIo::setParamOv2Offset(int offset)
{
    m_paramDimmer->setOv2Offset(offset);
    return true;
}

bool QDimIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramDimmer->getOv2Offset();
    return true;
}

bool QDimIo::fillOv2Table(SParamDimmer *record, const QTextCodec *codec) const
{
    return m_paramDimmer->fillOv2Table(record, codec);
}

bool QDimIo::isStatusOn() const
{
    return m_level != 0;
}

QString QDimIo::getStatusText() const
{
    return QString::number(m_level) + QLatin1Char('%');
}

// Both level tests are strict: at level 50, a limit of 50 meets neither. A value that does not
// convert to a number compares as 0.
MyCondition::ConditionResult QDimIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                     const QVariant &value)
{
    auto result = [](bool met) { return met ? MyCondition::CondMet : MyCondition::CondNotMet; };
    switch (action) {
    case MyCondition::CondOn: return result(m_level != 0);
    case MyCondition::CondOff: return result(m_level == 0);
    case MyCondition::CondLevelHigher: return result(int(m_level) > value.toInt());
    case MyCondition::CondLevelLower: return result(int(m_level) < value.toInt());
    default:
        qWarning() << "Action" << int(action) << "not handled for QDimIo";
        return MyCondition::CondUnknown;
    }
}

QDataStream &QDimIo::serializeParam(QDataStream &s)
{
    s << kQDimIoStreamVersion << *m_paramDimmer;
    return QBaseIo::serializeParam(s);
}

QDataStream &QDimIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    // The read order mirrors serializeParam: version, dimmer parameters, then the base part. Each
    // early return leaves the base part unread.
    if (!readStreamVersion(s, "QDimIo", version))
        return s;
    if (version != kQDimIoStreamVersion) {
        refuseStreamVersion(s, "QDimIo", version);
        return s;
    }
    s >> *m_paramDimmer;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract QDimIo" << getName() << "parameters in version" << quint32(version) << "!!";
        return s;
    }
    // An output with a legacy record keeps its levels there, and the record
    // reads an auxiliary or maximum level of 0, or a maximum below the
    // minimum, as 255. Levels a stream brings are held as the record will
    // give them back, so a file saves the same once reopened.
    if (m_paramTableOv2 == kDimmerTableNumber) {
        SParamDimmer record;
        m_paramDimmer->fillOv2Table(&record, nullptr);
        m_paramDimmer->fillParamFromStruct(&record, nullptr);
    }
    return QBaseIo::deSerializeParam(s);
}

void QDimIo::resetStatus()
{
    m_statusReceived = false;
    m_level = 0;
}

QString QDimIo::levelIconCode(quint8 level)
{
    // 0 to 14 show as 010, then one step per ten from 15 on, 95 and above as 100
    const int step = level < 15 ? 1 : qMin(10, (level + 5) / 10);
    // The code is padded to three digits: level 47 gives (47 + 5) / 10 = 5 and so 050.
    return QStringLiteral("%1").arg(step * 10, 3, 10, QLatin1Char('0'));
}

bool QDimIo::setDimValue(quint8 level)
{
    // After resetStatus the first report counts as a change even at level 0, because
    // m_statusReceived is still false.
    if (level == m_level && m_statusReceived)
        return false;
    m_level = level;
    if (!m_iconOnPattern.isEmpty())
        m_iconOn = m_iconOnPattern.arg(levelIconCode(level));
    m_statusReceived = true;
    return true;
}
