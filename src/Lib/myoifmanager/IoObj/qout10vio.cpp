/*
 * Keeps the level and dim state of an output on a 0..100 scale, derives an icon from the level and
 * converts two option bits to and from the IO record. A bare level enters through setStatus and
 * storeLevel, while setDimStatus takes level and dim state as one value. Both return false for a
 * repeated status, judged against m_status and m_statusReceived. After resetStatus the next status
 * counts as a change whatever its value.
 */
#include "IoObj/qout10vio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "IoObj/mylevelcondition.h"
#include "ParamObj/qbaseparam.h"
#include "ovbytes.h"

QOut10VIo::QOut10VIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeOut10VIo;
    m_ov2Type = 2;
    m_canFollow = true;
    m_onChangeAllowed = true;

    addConditionActions(
        {MyCondition::CondOn, MyCondition::CondOff, MyCondition::CondLevelHigher, MyCondition::CondLevelLower},
        QBaseIoDefs::TypeOut10VIo);
}

QOut10VIo::~QOut10VIo() = default;

// Only a pattern with %1 is kept, because storeLevel fills the step text in there. Any other
// format clears the pattern, and storeLevel then leaves the icon alone.
void QOut10VIo::setValueFormat(const QString &format)
{
    if (format.contains(QLatin1String("%1")))
        m_iconOnPattern = format;
    else
        m_iconOnPattern.clear();
}

QString QOut10VIo::iconStep(int level, int top)
{
    // ten steps of a tenth of the scale each, rounded to the nearest step
    static const char *const kSteps[] = {"010", "020", "030", "040", "050", "060", "070", "080", "090", "100"};
    int step = 0;
    if (top == 100) {
        // Levels up to 14, 0 included, show the first step. From there 15 to 24 give (level - 5) /
        // 10 = 1, "020", and 95 gives 9, "100"; qMin keeps a higher level inside the table.
        step = level <= 14 ? 0 : qMin(9, (level - 5) / 10);
    } else {
        // 0..255 scale: upper limits 36, 62, 88, 113, 139, 164, 190, 215, 241
        static const int kLimits[] = {36, 62, 88, 113, 139, 164, 190, 215, 241};
        step = 9;
        // Takes the first limit the level does not exceed: 36 stays at step 0, 37 goes to step 1,
        // and from 242 on no limit matches and step 9 remains.
        for (int i = 0; i < 9; ++i) {
            if (level <= kLimits[i]) {
                step = i;
                break;
            }
        }
    }
    return QLatin1String(kSteps[step]);
}

bool QOut10VIo::storeLevel(quint8 level, quint8 stored, int top)
{
    // The raw level is compared with the capped one: 120 is stored as 100, so a second 120 reports
    // a change again, while a following 100 does not.
    if (m_statusReceived && level == m_status.getLevel())
        return false;
    m_status.setLevel(stored);
    if (!m_iconOnPattern.isEmpty())
        setNodeIconOn(QString(m_iconOnPattern).arg(iconStep(stored, top)));
    m_statusReceived = true;
    return true;
}

bool QOut10VIo::setStatus(const quint8 &level)
{
    // a level above the scale is compared as it came, so it is never the
    // stored one
    return storeLevel(level, qMin<quint8>(level, 100), 100);
}

// Touches only bit 0x02 of the dim state: state 1 becomes 3 when on and 1 again when off.
void QOut10VIo::setStateFlag(bool on)
{
    const int state = int(m_status.getDimState());
    m_status.setDimState(MyDimIoStatus::DimStates(on ? (state | kStateFlagBit) : (state & ~kStateFlagBit)));
}

bool QOut10VIo::setDimStatus(const MyDimIoStatus &status)
{
    if (m_statusReceived && status == m_status)
        return false;
    m_status = status;
    m_statusReceived = true;
    return true;
}

bool QOut10VIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    if (table != 0) {
        qDebug() << "Error type param QOut10VIo";
        return false;
    }
    // the two inline bytes of the IO record, as every IO's table 0 has them
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (!bytes || bytes->size() < 2) {
        qDebug() << "Error param QOut10VIo = NULL";
        return false;
    }
    const quint8 options = OvBytes::getU8(*bytes, 0);
    // Both options are overwritten on each load: 0x02 turns 10 V mode on and remembering off. The
    // second byte is not used.
    m_rememberLastValue = options & 0x01;
    m_10VMode = options & 0x02;
    return true;
}

bool QOut10VIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    if (table != 0) {
        qDebug() << "Error type param QOut10VIo";
        return false;
    }
    QByteArray *bytes = reinterpret_cast<QByteArray *>(record);
    if (!bytes || bytes->size() < 2) {
        qDebug() << "Error param QOut10VIo = NULL";
        return false;
    }
    quint8 options = 0;
    if (m_rememberLastValue)
        options |= 0x01;
    if (m_10VMode)
        options |= 0x02;
    OvBytes::putU8(*bytes, 0, options);
    // The level byte is the constant 100 on each write, not the current level, and loading does
    // not read it back.
    OvBytes::putU8(*bytes, 1, kRecordLevel);
    return true;
}

bool QOut10VIo::isStatusOn() const
{
    return m_status.getLevel() != 0;
}

QString QOut10VIo::getStatusText() const
{
    return QString::number(m_status.getLevel()) + QLatin1Char('%');
}

MyCondition::ConditionResult QOut10VIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                        const QVariant &value)
{
    const int n = value.toInt();
    const int level = m_status.getLevel();
    bool met = false;
    // met holds an answer only when this returns true. An unsupported action gives CondUnknown,
    // which callers can tell from a condition that is not met.
    if (!matchLevelCondition(action, level, n, met)) {
        qWarning() << "Action" << int(action) << "not handled for QOut10VIo";
        return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QDataStream &QOut10VIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QOut10VIo::deSerializeParam(QDataStream &s)
{
    // The version stands before the base parameters in the stream, so it must be read first; if it
    // is refused, the base parameters are not read.
    if (!MyIoParamStream::readVersion(s, "QOut10VIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QOut10VIo::resetStatus()
{
    m_statusReceived = false;
    m_status = MyDimIoStatus();
}
