/*
 * Models one condition of a link: an object (an IO, memo, scene, variable, system variable or the
 * clock), an action number and a small array of data bytes. The object type selects which pointer
 * counts, and the action selects what the bytes mean, so setters, evaluation and texts all have to
 * share one byte layout. A condition is built for its object first and then filled by a setter,
 * from a binary record or from a stream. isConditionMet evaluates it against the object or the
 * current time, and the text methods turn the same state into labels and HTML. Translated labels
 * and action tables are cached for all conditions together.
 */
#include "LinkObj/mycondition.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/tlink.h"
#include "ModuleObj/qbasemodule.h"
#include "Tools/mylanguagecache.h"
#include "Tools/qoiftools.h"
#include "myoifmanager.h"
#include "ovclock.h"

namespace {

// The action texts as the installed translation gives them, each translated
// once: every IO of an installation asks for its own when it is made, by the
// thousand at an open.
MyTranslatedValues<int, QString> &actionTexts()
{
    // A function-local static is built on first use and lives until the program ends, which is why
    // a reference to it can be handed out.
    static MyTranslatedValues<int, QString> texts;
    return texts;
}

// The tables of condition actions an IO kind offers, one for every IO of the
// kind, by the list of actions (in its order) and whether the texts are
// those of a variable.
using ActionListKey = QPair<quint64, quint64>;
MyTranslatedValues<ActionListKey, QHash<QString, int>> &actionTables()
{
    static MyTranslatedValues<ActionListKey, QHash<QString, int>> tables;
    return tables;
}

// Six bits an action (its number plus one, so that a shorter list differs),
// ten to a word; false for a list that does not fit.
bool actionListKey(std::initializer_list<MyCondition::EnumConditionAction> actions, bool variable,
                   ActionListKey *key)
{
    // Two words of ten six-bit fields hold twenty actions at most.
    if (actions.size() > 20)
        return false;
    // Bit 0 of the first word marks a variable, because the same list gives other texts there. The
    // action fields start at bit 1 in both words, so a word uses 61 of its 64 bits.
    quint64 words[2] = {variable ? 1u : 0u, 0};
    int i = 0;
    for (MyCondition::EnumConditionAction action : actions) {
        // With one added, 62 becomes 63, the largest value six bits can hold; a larger number
        // would spill into the next field and make two lists share a key.
        if (int(action) < 0 || int(action) > 62)
            return false;
        // Action number 3 in second place is stored as 4 << 7. The thirteenth action, i = 12, goes
        // to the second word with a shift of 13.
        words[i / 10] |= quint64(int(action) + 1) << (1 + (i % 10) * 6);
        ++i;
    }
    *key = qMakePair(words[0], words[1]);
    return true;
}

bool isClockAction(int action)
{
    return action == MyCondition::CondBefore || action == MyCondition::CondAfter
        || action == MyCondition::CondTimeBetween || action == MyCondition::CondDateBetween;
}

// Qt::DayOfWeek 1..7 (Monday..Sunday) to the bit of the day mask (Sunday is bit 0).
int dayBit(int day)
{
    // Monday, 1, gives 0x02 and Saturday, 6, gives 0x40, while Sunday, 7, wraps to 0 and gives
    // 0x01.
    return 1 << (day % 7);
}

QString temperatureText(quint8 a, quint8 b)
{
    return QString::number(QOifTools::ovTempToDouble(a, b), 'g', 6);
}

// The TypeIo whose conditions hand their whole data bytes to the IO.
bool takesDataBytes(int typeIo)
{
    // IOs of the other kinds receive byte 1 alone, as an integer. A kind whose condition uses more
    // than that byte has to be listed here.
    switch (typeIo) {
    case QBaseIoDefs::TypeTempIo:
    case QBaseIoDefs::TypeIn10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
    case QBaseIoDefs::TypeRgbwIo:
        return true;
    default:
        return false;
    }
}

} // namespace

MyCondition::MyCondition() {}

// No action is chosen yet; a null IO leaves the condition without an object.
MyCondition::MyCondition(QBaseIo *io)
{
    if (!io)
        return;
    m_objectType = ObjectIo;
    m_io = io;
}

MyCondition::MyCondition(QMemoObj *memo)
{
    if (!memo)
        return;
    m_objectType = ObjectMemo;
    m_memo = memo;
    // Starts as a complete condition, at least one output on, where byte 1 is the number of
    // outputs.
    m_action = CondMemoAtLeastOn;
    m_data[1] = 1;
}

MyCondition::MyCondition(QVarObj *variable)
{
    if (!variable)
        return;
    m_objectType = ObjectVariable;
    m_variable = variable;
    // A variable starts as "True", with byte 1 set to 1 to match.
    m_action = CondOn;
    m_data[1] = 1;
}

MyCondition::MyCondition(QVarSysObj *varSys)
{
    if (!varSys)
        return;
    m_objectType = ObjectVarSys;
    m_varSys = varSys;
    m_action = CondOn;
    m_data[1] = 1;
}

MyCondition::MyCondition(QAmbScene *scene)
{
    if (!scene)
        return;
    m_objectType = ObjectScene;
    m_scene = scene;
}

MyCondition::MyCondition(quint8 recordKind)
{
    if (recordKind != RecordClock)
        return;
    // The type must be set before the calls below, as the clock setters refuse a condition that is
    // not a clock.
    m_objectType = ObjectClock;
    setTimeBegin(CondAfter, QTime(0, 0, 0), QList<Qt::DayOfWeek>());
    // Has to follow setTimeBegin, which clears the day mask along with the other bytes. The start
    // value, after 00:00:00 on all days, holds at any time of day.
    setAllDay();
    m_clockActions.insert(tr("After"), CondAfter);
    m_clockActions.insert(tr("Before"), CondBefore);
    m_clockActions.insert(tr("Time between"), CondTimeBetween);
    m_clockActions.insert(tr("Date between"), CondDateBetween);
}

// Variables and system variables are IOs by class too and are returned as such. Memos, scenes and
// the clock give null, so a caller has to test the result.
QBaseIo *MyCondition::getIo() const
{
    switch (m_objectType) {
    case ObjectIo: return m_io;
    case ObjectVariable: return m_variable;
    case ObjectVarSys: return m_varSys;
    default: return nullptr;
    }
}

QMemoObj *MyCondition::getMemo() const
{
    return m_objectType == ObjectMemo ? m_memo : nullptr;
}

QVarObj *MyCondition::getVariable() const
{
    return m_objectType == ObjectVariable ? m_variable : nullptr;
}

QAmbScene *MyCondition::getAmbScene() const
{
    return m_objectType == ObjectScene ? m_scene : nullptr;
}

// Maps the label to the action number, as offered by the object itself; the clock uses the map
// filled in its constructor. A missing object offers nothing, which makes setConditionAction
// refuse every action.
QHash<QString, int> MyCondition::getConditionActions() const
{
    switch (m_objectType) {
    case ObjectIo:
    case ObjectVariable:
    case ObjectVarSys: {
        QBaseIo *io = getIo();
        return io ? io->getConditionActions() : QHash<QString, int>();
    }
    case ObjectMemo:
        return m_memo ? m_memo->getConditionTexts() : QHash<QString, int>();
    case ObjectScene:
        return m_scene ? m_scene->getConditionActions() : QHash<QString, int>();
    case ObjectClock:
        return m_clockActions;
    default:
        return QHash<QString, int>();
    }
}

QTime MyCondition::getTimeBegin() const
{
    // Bytes 1 to 3 are hour, minute and second, in that order.
    return QTime(m_data[1], m_data[2], m_data[3]);
}

bool MyCondition::getTimes(QTime &begin, QTime &end) const
{
    begin = QTime(m_data[1], m_data[2], m_data[3]);
    // The end time sits in bytes 5 to 7, because byte 4 between the two times holds the day mask.
    end = QTime(m_data[5], m_data[6], m_data[7]);
    return true;
}

bool MyCondition::isDaySelected(int day) const
{
    // The range test is needed before dayBit: 0 would otherwise count as Sunday, since both 0 and
    // 7 leave no remainder when divided by 7.
    if (day < Qt::Monday || day > Qt::Sunday)
        return false;
    return m_data[4] & dayBit(day);
}

// Accepts the unbroken range from CondOn to CondRegulModeIsNot, and CondInvalid itself. Any other
// byte becomes CondInvalid, and the warning is logged when the caller passes ok.
int MyCondition::validateCondAction(quint8 byte, bool *ok)
{
    const bool valid = (byte >= CondOn && byte <= CondRegulModeIsNot) || byte == CondInvalid;
    if (ok) {
        *ok = valid;
        if (!valid)
            qWarning() << "EnumConditionAction not validated !!!";
    }
    return valid ? byte : int(CondInvalid);
}

void MyCondition::clearData()
{
    std::fill(std::begin(m_data), std::end(m_data), quint8(0));
}

QByteArray MyCondition::dataBytes() const
{
    QByteArray bytes(kDataSize, '\0');
    for (int i = 0; i < kDataSize; ++i)
        bytes[i] = char(m_data[i]);
    return bytes;
}

// For actions that need no value. The data are cleared first, so a refused action leaves
// CondInvalid with zeroed bytes rather than a value from the previous action.
bool MyCondition::setConditionAction(EnumConditionAction action)
{
    clearData();
    // The object decides what is possible; an action known to this class but not offered by the
    // object is refused.
    const QList<int> offered = getConditionActions().values();
    if (!offered.contains(int(action))) {
        m_action = CondInvalid;
        qDebug() << "invalid condition (not in Hash list)" << int(action);
        return false;
    }
    switch (action) {
    case CondOn:
    case CondOff:
    case CondSceneSame:
    case CondSceneDiffers:
    case CondChannelOn:
    case CondChannelOff:
    case CondMemoAllOn:
    case CondMemoAllOff:
        m_action = action;
        return true;
    // Actions that carry a time, a count or a limit have their own setters and are refused here
    // even when the object offers them.
    default:
        m_action = CondInvalid;
        qDebug() << "this condition needs data" << int(action);
        return false;
    }
}

bool MyCondition::setMemoNumberOfItems(EnumConditionAction action, quint8 n)
{
    clearData();
    if (m_objectType != ObjectMemo)
        return false;
    switch (action) {
    case CondMemoAtLeastOn:
    case CondMemoAtLeastOff:
    case CondMemoAtMostOn:
    case CondMemoAtMostOff:
    case CondMemoExactlyOn:
    case CondMemoExactlyOff:
        m_action = action;
        // The count goes to byte 1, where getValueText reads it; isConditionMet passes the memo
        // the whole array.
        m_data[1] = n;
        return true;
    default:
        m_action = CondInvalid;
        qDebug() << "invalid condition with data for memo" << int(action);
        return false;
    }
}

bool MyCondition::setVariableValue(EnumConditionAction action, quint8 value)
{
    // The type is tested before anything is cleared, so a call on another kind of object changes
    // nothing. System variables are refused as well.
    if (m_objectType != ObjectVariable)
        return false;
    clearData();
    switch (action) {
    case CondVarLower:
    case CondVarHigher:
    case CondVarEqual:
    case CondVarNotEqual:
        m_action = action;
        m_data[1] = value;
        return true;
    default:
        m_action = CondInvalid;
        qDebug() << "invalid condition " << int(action);
        return false;
    }
}

// Stores a single time plus the day mask. 07:30:00 with Monday and Sunday gives bytes 7, 30, 0 and
// a mask of 0x02 | 0x01 = 0x03. An empty day list leaves the mask at zero, and the condition is
// then not met on any day until days are selected.
bool MyCondition::setTimeBegin(EnumConditionAction action, const QTime &time, const QList<Qt::DayOfWeek> &days)
{
    if (!isClock()) {
        qDebug() << "invalid condition data";
        return false;
    }
    // Clearing also removes the end time and days of an earlier condition; the loop below just
    // adds bits, so old days would otherwise stay selected.
    clearData();
    if (action != CondBefore && action != CondAfter) {
        qDebug() << "invalid condition for clock with data" << int(action);
        return false;
    }
    m_data[1] = quint8(time.hour());
    m_data[2] = quint8(time.minute());
    m_data[3] = quint8(time.second());
    m_action = action;
    for (Qt::DayOfWeek day : days)
        setDaySelected(day, true);
    return true;
}

// The two times are stored as given, without comparing them: 22:00 to 06:00 is a legitimate
// window, which isClockMatches reads as running past midnight.
bool MyCondition::setTimeBetween(EnumConditionAction action, const QTime &begin, const QTime &end,
                                 const QList<Qt::DayOfWeek> &days)
{
    if (!isClock()) {
        qDebug() << "invalid condition data";
        return false;
    }
    clearData();
    if (action != CondTimeBetween) {
        qDebug() << "invalid condition for clock with data" << int(action);
        return false;
    }
    m_data[1] = quint8(begin.hour());
    m_data[2] = quint8(begin.minute());
    m_data[3] = quint8(begin.second());
    m_data[5] = quint8(end.hour());
    m_data[6] = quint8(end.minute());
    m_data[7] = quint8(end.second());
    m_action = action;
    for (Qt::DayOfWeek day : days)
        setDaySelected(day, true);
    return true;
}

bool MyCondition::setDateBetween(EnumConditionAction action, int beginDay, int beginMonth, int endDay, int endMonth)
{
    if (!isClock()) {
        qDebug() << "invalid condition data";
        return false;
    }
    clearData();
    if (action != CondDateBetween) {
        m_action = CondInvalid;
        qDebug() << "invalid condition " << int(action);
        return false;
    }
    m_data[4] = 0x3F;
    // Day and month of the begin go to bytes 1 and 2, those of the end to bytes 5 and 6, so 15
    // December to 10 January is stored as 15, 12, 10, 1. A zero is kept as it is, because
    // isClockMatches gives a zero day or month its own meaning.
    m_data[1] = quint8(beginDay);
    m_data[2] = quint8(beginMonth);
    m_data[5] = quint8(endDay);
    m_data[6] = quint8(endMonth);
    return true;
}

// The four outputs are written on success alone, so callers must test the result or initialise
// them, as getValueText does.
bool MyCondition::getDateBetween(int &beginDay, int &beginMonth, int &endDay, int &endMonth) const
{
    if (!isClock()) {
        qDebug() << "invalid condition fot this type (clock)";
        return false;
    }
    if (m_action != CondDateBetween) {
        qDebug() << "invalid data fot this condition" << m_action;
        return false;
    }
    beginDay = m_data[1];
    beginMonth = m_data[2];
    endDay = m_data[5];
    endMonth = m_data[6];
    return true;
}

bool MyCondition::setAllDay()
{
    if (!isClock()) {
        qDebug() << "invalid condition data";
        return false;
    }
    // Replaces the whole mask, so days picked earlier need no clearing.
    m_data[4] = DayAll;
    return true;
}

bool MyCondition::isAllDaySelected() const
{
    if (!isClock()) {
        qDebug() << "Invalid type for condition data";
        return false;
    }
    // Byte 4 is a day mask for the clock actions; with another action it is not read as one.
    if (!isClockAction(m_action)) {
        qDebug() << "Invalid action for DayOfWeek data" << m_action;
        return false;
    }
    // Compares against the complete mask, since a plain non-zero test would already be true with
    // one day selected.
    return (m_data[4] & DayAll) == DayAll;
}

void MyCondition::setDaySelected(int day, bool on)
{
    if (!isClock() || day < Qt::Monday || day > Qt::Sunday)
        return;
    // Changes one bit and leaves the other days alone: switching Sunday off in 0x03 leaves 0x02.
    // The cast cuts the complement, computed as an int, back to one byte.
    if (on)
        m_data[4] |= quint8(dayBit(day));
    else
        m_data[4] &= quint8(~dayBit(day));
}

// The action and data are kept across the swap, so their meaning must carry over; that is why the
// new IO must have the same legacy type. A mismatch is logged and the old IO stays.
void MyCondition::replaceIo(QBaseIo *newIo)
{
    if (m_objectType != ObjectIo || !m_io) {
        qWarning() << "This condition is not based on QBaseIo";
        return;
    }
    if (!newIo)
        return;
    if (m_io->getOv2Type() == newIo->getOv2Type()) {
        m_io = newIo;
        return;
    }
    qWarning().noquote() << m_io->getIoText(false, false, false) << "(" << m_io->getOv2Type()
                         << ") does not have the same type as" << newIo->getIoText(false, false, false) << "("
                         << newIo->getOv2Type() << ")";
}

// Writes the condition into a record and returns false when the object is missing or the record is
// too small. It is not const: for a value variable it may rewrite the condition's own action and
// data as well.
bool MyCondition::fillOv2Structure(TCondition *record)
{
    if (!record)
        return false;
    record->clear();
    // the fields straight into the record's bytes: a save writes one record
    // for every condition of every link
    static_assert(TCondition::Data + kDataSize <= TCondition::kSize, "the data fit the record");
    // The writes below go through a raw pointer without bounds checks, so the size has to be
    // tested first.
    if (record->size() < TCondition::kSize)
        return false;
    char *b = record->bytes().data();
    b[TCondition::InUse] = 1;

    quint8 kind = 0;
    int offset = 0;
    QVarObj *variable = nullptr;
    switch (m_objectType) {
    case ObjectIo:
        if (!m_io)
            return false;
        // GSM IOs have a record kind of their own, so the reader can tell which table the offset
        // belongs to.
        kind = m_io->isGsmIo() ? RecordGsmIo : RecordIo;
        offset = m_io->getOv2Offset();
        break;
    case ObjectClock:
        kind = RecordClock;
        // There is one clock and no table entry to point at, so the offset is simply zero.
        offset = 0;
        break;
    case ObjectMemo:
        if (!m_memo)
            return false;
        kind = RecordMemo;
        offset = m_memo->getOv2Offset();
        break;
    case ObjectScene:
        if (!m_scene)
            return false;
        kind = RecordScene;
        offset = m_scene->getOv2Offset();
        break;
    case ObjectVariable:
        if (!m_variable)
            return false;
        kind = RecordVariable;
        offset = m_variable->getOv2Offset();
        // Set for the two variable kinds alone; it stays null for the others and so keeps them out
        // of the rewrite below.
        variable = m_variable;
        break;
    case ObjectVarSys:
        if (!m_varSys)
            return false;
        kind = RecordVarSys;
        offset = m_varSys->ov2_getOffset();
        variable = m_varSys;
        break;
    default:
        qDebug() << "TO DO Add in myCondition::fillOv2Structure";
        return false;
    }
    b[TCondition::ObjectKind] = char(kind);
    // The low byte comes first whatever the byte order of the PC: offset 0x0102 is stored as 02
    // 01.
    qToLittleEndian<quint16>(quint16(offset), b + TCondition::ObjectOffset);

    // the master tests a value variable only by comparison: "true" is "equal to 1"
    if (variable && variable->getTypeofVariable() == QVarObj::VarValue
        && (m_action == CondOn || m_action == CondOff)) {
        // Must run before the action and data are copied below. Byte 1 has to be taken from the
        // old action first, as the next line overwrites it; "False" becomes "equal to 0".
        m_data[1] = m_action == CondOn ? 1 : 0;
        m_action = CondVarEqual;
    }
    b[TCondition::Action] = char(quint8(m_action));
    memcpy(b + TCondition::Data, m_data, kDataSize);
    return true;
}

// Reads action and data but not the object: the condition must already have been built for its
// object, because the conversions below depend on its type.
void MyCondition::fillFromOv2Structure(const TCondition &record, bool booleanVariable, bool forRegulation)
{
    m_action = record.u8(TCondition::Action);
    for (int i = 0; i < kDataSize; ++i)
        m_data[i] = record.u8(TCondition::Data + i);

    const bool isVariable = m_objectType == ObjectVariable || m_objectType == ObjectVarSys;
    // Undoes the comparison form for a boolean variable: "equal to 1" becomes CondOn, and any
    // other value becomes CondOff. Byte 1 is cleared since those actions take no value.
    if (isVariable && booleanVariable && m_action == CondVarEqual) {
        m_action = m_data[1] == 1 ? CondOn : CondOff;
        m_data[1] = 0;
    }
    // In regulation records a memo uses the general action codes; they are mapped to the memo's
    // own so that texts and evaluation find them.
    if (forRegulation && m_objectType == ObjectMemo) {
        if (m_action == CondEqual)
            m_action = CondMemoExactlyOn;
        else if (m_action == CondOn)
            m_action = CondMemoAllOn;
        else if (m_action == CondOff)
            m_action = CondMemoAllOff;
    }
}

// The result has three states: a missing object gives CondUnknown rather than CondNotMet, and
// getConditionsHtml shows the two in different colours.
MyCondition::ConditionResult MyCondition::isConditionMet() const
{
    const QByteArray bytes = dataBytes();
    const EnumConditionAction action = EnumConditionAction(m_action);
    switch (m_objectType) {
    case ObjectIo: {
        if (!m_io)
            return CondUnknown;
        // The listed kinds may need several bytes, such as a two-byte limit, so they get the full
        // array; the rest compare with byte 1.
        const QVariant value = takesDataBytes(m_io->getTypeIo()) ? QVariant(bytes) : QVariant(int(m_data[1]));
        return m_io->isStatusMatches(action, value);
    }
    case ObjectClock:
        return isClockMatches();
    case ObjectMemo:
        if (!m_memo)
            return CondUnknown;
        return m_memo->isStatusMatches(action, QVariant(bytes));
    case ObjectVariable:
        if (!m_variable)
            return CondUnknown;
        return m_variable->isStatusMatches(action, QVariant(int(m_data[1])));
    case ObjectVarSys:
        if (!m_varSys)
            return CondUnknown;
        return m_varSys->isStatusMatches(action, QVariant(int(m_data[1])));
    default:
        qWarning() << "Type not handled" << m_objectType;
        return CondUnknown;
    }
}

MyCondition::ConditionResult MyCondition::isClockMatches() const
{
    // The clock is read once, so date and time belong together even when midnight passes during
    // the call.
    const QDateTime now = OvClock::now();
    const QDate today = now.date();
    const QTime time = now.time();
    const bool daySet = isDaySelected(today.dayOfWeek());
    QTime begin;
    QTime end;
    getTimes(begin, end);

    switch (m_action) {
    case CondBefore:
        // At exactly the stored time "before" is false and "after" is true, so on a selected day
        // the two are exact opposites.
        return daySet && time < begin ? CondMet : CondNotMet;
    case CondAfter:
        return daySet && begin <= time ? CondMet : CondNotMet;
    case CondTimeBetween:
        if (!daySet)
            return CondNotMet;
        // With 22:00 to 06:00, 23:30 is not before the begin and counts as met, whereas 12:00 lies
        // after the end and before the begin and does not. The day tested is the current one, so
        // at 02:00 on Tuesday the Tuesday bit decides, although the window opened on Monday.
        if (begin > end) // the window runs past midnight; both limits belong to it
            return (end < time && time < begin) ? CondNotMet : CondMet;
        // Here both limits are excluded: for 08:00 to 10:00, exactly 08:00:00 is not yet met.
        return (begin < time && time < end) ? CondMet : CondNotMet;
    case CondDateBetween: {
        // Local copies, because zeros are replaced below while the stored bytes must stay as they
        // were. The day mask plays no part in a date range.
        int d1 = m_data[1];
        int m1 = m_data[2];
        int d2 = m_data[5];
        int m2 = m_data[6];
        const int year = today.year();
        if (d1 == 0)
            d1 = 1;
        // A zero end day stands for the last day of the end month, so month 2 gives 28, or 29 in a
        // leap year. The month must be non-zero here, as it is used to build a date.
        if (d2 == 0 && m2 != 0)
            d2 = QDate(year, m2, 1).daysInMonth();
        // If either month is zero, both become the current one, so the range applies to every
        // month: days 5 to 10 match from the 5th to the 10th.
        if (m1 == 0 || m2 == 0) {
            m1 = today.month();
            m2 = today.month();
        }
        QDate first(year, m1, d1);
        QDate last(year, m2, d2);
        // A day that its month does not have, such as 30 February, gives an invalid QDate, which
        // could not be compared meaningfully below.
        if (!first.isValid() || !last.isValid()) {
            qWarning() << "One of condition date is not valid";
            return CondNotMet;
        }
        // Both dates were built in the current year, so one has to move. For 15 December to 10
        // January, on 5 January the begin moves back a year, and on 20 December the end moves
        // forward; both days then fall inside the window.
        if (last < first) { // the window runs past the year end
            if (today < last)
                first = first.addYears(-1);
            else
                last = last.addYears(1);
        }
        return (first <= today && today <= last) ? CondMet : CondNotMet;
    }
    default:
        return CondUnknown;
    }
}

// The label differs between a variable and another IO for CondOn and CondOff alone. The cache key
// doubles the action number and adds the variable flag, so action 5 uses keys 10 and 11 and the
// two forms cannot collide.
QString MyCondition::getConditionActionText(EnumConditionAction action, int typeIo)
{
    const bool variable = typeIo == QBaseIoDefs::TypeVariable || typeIo == QBaseIoDefs::TypeVarSys;
    // the IO kind matters only as a variable or not
    const int key = int(action) * 2 + (variable ? 1 : 0);
    QString text;
    if (actionTexts().find(key, &text))
        return text;
    const auto translated = [action, variable]() -> QString {
        switch (action) {
        case CondOn: return variable ? tr("True") : tr("On");
        case CondOff: return variable ? tr("False") : tr("Off");
        case CondBefore: return tr("Before");
        case CondAfter: return tr("After");
        case CondLevelHigher: return tr("Higher than");
        case CondLevelLower: return tr("Lower than");
        case CondTempHigher: return tr("T° higher than");
        case CondTempLower: return tr("T° lower than");
        case CondVarLower: return tr("Lower than");
        case CondVarHigher: return tr("Higher than");
        case CondMemoAtLeastOn: return tr("On outputs (at least)");
        case CondMemoAtLeastOff: return tr("Off outputs (at least)");
        case CondSceneSame: return tr("Scene same as");
        case CondSceneDiffers: return tr("Scene differs from");
        case CondTimeBetween: return tr("Time between");
        case CondTempEqual: return tr("T° equal to");
        case CondSetpointHigher: return tr("Setpoint higher than");
        case CondSetpointLower: return tr("Setpoint lower than");
        case CondSetpointEqual: return tr("Setpoint equal to");
        case CondSpeedIs: return tr("Fan speed is");
        case CondValveIs: return tr("Fan valve is");
        case CondSetpointBetween: return tr("Setpoint between");
        case CondTempBetween: return tr("T° between");
        case CondDateBetween: return tr("Date between");
        case CondValueBetween: return tr("Between");
        case CondValueHigher: return tr("Higher than");
        case CondValueLower: return tr("Lower than");
        case CondChannelOn: return tr("On");
        case CondChannelOff: return tr("Off");
        case CondChannelHigher: return tr("Higher than");
        case CondChannelLower: return tr("Lower than");
        case CondMemoAtMostOn: return tr("On outputs (at most)");
        case CondMemoAtMostOff: return tr("Off outputs (at most)");
        case CondMemoExactlyOn: return tr("On outputs");
        case CondMemoExactlyOff: return tr("Off outputs");
        case CondMemoAllOn: return tr("All outputs on");
        case CondMemoAllOff: return tr("All outputs off");
        case CondVarNotEqual: return tr("Not", "Means value of variable is 'different from' n");
        case CondTempModeIs: return tr("Temperature mode is", "Means the temperature mode is equal to x");
        case CondTempModeIsNot: return tr("Temperature mode is not", "Means the temperature mode is different from x");
        case CondRegulModeIs: return tr("Regulation mode is", "Means the regulation mode is equal to x");
        case CondRegulModeIsNot: return tr("Regalation mode is not", "Means the regulation mode is different from x");
        case CondVarEqual:
        case CondEqual:
        case CondValueEqual:
        case CondChannelEqual:
            return tr("Equal to");
        default:
            return QStringLiteral("...");
        }
    };
    // Reached on a cache miss alone; the "..." of an unknown action is cached like any other text.
    text = translated();
    actionTexts().store(key, text);
    return text;
}

// The label is the hash key, so two actions with the same text cannot both stay in a table: a list
// with CondLevelHigher and CondValueHigher, both "Higher than", would keep the later one.
QHash<QString, int> MyCondition::getConditionActionTable(std::initializer_list<EnumConditionAction> actions,
                                                         int typeIo)
{
    const bool variable = typeIo == QBaseIoDefs::TypeVariable || typeIo == QBaseIoDefs::TypeVarSys;
    ActionListKey key;
    const bool shared = actionListKey(actions, variable, &key);
    QHash<QString, int> table;
    // The key may be used only when actionListKey succeeded, as it is left unset otherwise; such a
    // list is built anew on each call and not stored.
    if (shared && actionTables().find(key, &table))
        return table;
    for (EnumConditionAction action : actions)
        table.insert(getConditionActionText(action, typeIo), int(action));
    if (shared)
        actionTables().store(key, table);
    return table;
}

QString MyCondition::getObjectText(bool withStatus, bool b2, bool b3) const
{
    switch (m_objectType) {
    case ObjectIo:
        if (m_io)
            return m_io->getIoText(withStatus, b2, b3);
        break;
    case ObjectClock:
        return tr("Clock");
    case ObjectMemo:
        if (m_memo)
            return m_memo->getName();
        break;
    case ObjectScene:
        if (m_scene)
            return m_scene->getName();
        break;
    case ObjectVariable:
        if (m_variable)
            return m_variable->getNameAndStatus(withStatus);
        break;
    case ObjectVarSys:
        if (m_varSys)
            return m_varSys->getNameAndStatus(withStatus);
        break;
    default:
        break;
    }
    return QStringLiteral("???");
}

QString MyCondition::getObjectIcon(bool b) const
{
    switch (m_objectType) {
    case ObjectIo:
    case ObjectVariable:
    case ObjectVarSys:
        if (QBaseIo *io = getIo())
            return io->getNodeIcon(b);
        break;
    case ObjectClock:
        return QStringLiteral(":/Icons/HorlIco");
    case ObjectMemo:
        if (m_memo)
            return m_memo->getNodeIcon(b);
        break;
    case ObjectScene:
        if (m_scene)
            return m_scene->getNodeIcon(b);
        break;
    default:
        break;
    }
    return QStringLiteral(":/Icons/DefaultIco");
}

// Finds the label by searching the offered actions for the current number; an action the object
// does not offer reads "Invalid".
QString MyCondition::getActionText() const
{
    const QHash<QString, int> actions = getConditionActions();
    QStringList texts;
    for (auto it = actions.constBegin(); it != actions.constEnd(); ++it)
        if (it.value() == m_action)
            texts << it.key();
    if (texts.isEmpty())
        return tr("Invalid");
    // The iteration order of a QHash is not defined, so the matches are sorted to give the same
    // label each time when several share a number.
    std::sort(texts.begin(), texts.end());
    return texts.first();
}

// Joins one line for each condition. Without status the text is black and nothing is evaluated;
// with status the colour shows the result, and an unknown result is orange.
QString MyCondition::getConditionsHtml(const QList<MyCondition> &conditions, bool withStatus)
{
    QString html;
    for (const MyCondition &condition : conditions) {
        if (!html.isEmpty())
            html += QStringLiteral("<br>");
        // Icon path and text are escaped because a name containing "<" or "&" would otherwise be
        // read as markup.
        html += QStringLiteral("<img src='%1'> ").arg(condition.getObjectIcon(withStatus).toHtmlEscaped());
        if (!withStatus) {
            html += QStringLiteral("<font color='black'>");
        } else {
            const QVarObj *variable = condition.getVariable();
            // getVariable returns null for a system variable, which therefore has to be fetched
            // separately before the master-only test.
            if (!variable && condition.getObjectType() == MyCondition::ObjectVarSys)
                variable = condition.getVarSys();
            if (variable && variable->isMasterOnly()) {
                // the PC cannot know the state of a variable the master keeps for itself
                html += QStringLiteral("<font color='orange'>");
            } else {
                switch (condition.isConditionMet()) {
                case MyCondition::CondNotMet: html += QStringLiteral("<font color='red'>"); break;
                case MyCondition::CondMet: html += QStringLiteral("<font color='green'>"); break;
                default: html += QStringLiteral("<font color='orange'>"); break;
                }
            }
        }
        html += condition.getConditionText(withStatus).toHtmlEscaped() + QStringLiteral("</font>");
    }
    return html;
}

// A clock condition after 07:30 on Monday and Tuesday reads, untranslated, "Clock ?= After
// 07:30:00 Mo, Tu".
QString MyCondition::getConditionText(bool withStatus) const
{
    return getObjectText(withStatus, false, false) + QStringLiteral(" ?= ") + getActionText() + QLatin1Char(' ')
        + getValueText();
}

// Formats the data bytes according to the action, so it has to follow the layout the setters
// write. Byte 1 is the plain value in many cases; actions without a value end in the default and
// give an empty text.
QString MyCondition::getValueText() const
{
    const int n = m_data[1];
    switch (m_action) {
    case CondBefore:
    case CondAfter:
        return getTimeBegin().toString(Qt::TextDate) + QLatin1Char(' ') + getSelectedDayOfWeekInString();
    case CondLevelHigher:
    case CondLevelLower:
        return QString::number(n) + QLatin1Char('%');
    case CondTempHigher:
    case CondTempLower:
    case CondTempEqual:
    case CondSetpointHigher:
    case CondSetpointLower:
    case CondSetpointEqual:
        // A temperature takes bytes 1 and 2, and byte 4 holds the temperature mode.
        return temperatureText(m_data[1], m_data[2]) + QStringLiteral("°C ") + getTempModeText();
    case CondVarLower:
    case CondVarHigher:
    case CondVarEqual:
    case CondVarNotEqual:
        return QString::number(n);
    case CondMemoAtLeastOn:
    case CondMemoAtMostOn:
    case CondMemoExactlyOn:
        return tr("%1 outputs on", "%1 will be replaced by a number").arg(n);
    case CondMemoAtLeastOff:
    case CondMemoAtMostOff:
    case CondMemoExactlyOff:
        return tr("%1 outputs off", "%1 will be replaced by a number").arg(n);
    case CondEqual:
        return QString::number(n) + QLatin1Char(' ') + tr("outputs on");
    case CondTimeBetween: {
        QTime begin;
        QTime end;
        getTimes(begin, end);
        return QStringList({tr("From"), begin.toString(Qt::TextDate), tr("to"), end.toString(Qt::TextDate),
                            getSelectedDayOfWeekInString()})
            .join(QLatin1Char(' '));
    }
    case CondSpeedIs:
        return QStringLiteral("%1").arg(n);
    case CondValveIs:
        switch (n) {
        case 8: return tr("Heat");
        case 16: return tr("Cool");
        case 0: return tr("Off");
        default: return QStringLiteral("???");
        }
    case CondSetpointBetween:
    case CondTempBetween:
        // The second temperature is in bytes 5 and 6, because byte 4 is taken by the mode.
        return temperatureText(m_data[1], m_data[2]) + QStringLiteral("°C") + QStringLiteral(" and ")
            + temperatureText(m_data[5], m_data[6]) + QStringLiteral("°C ") + getTempModeText();
    case CondDateBetween: {
        int d1 = 0, m1 = 0, d2 = 0, m2 = 0;
        if (!getDateBetween(d1, m1, d2, m2))
            return tr("Invalid data");
        // The begin alone picks the form: day and month give "From 15/12 To 10/1", a day without a
        // month gives plain day numbers, and a month without a day gives month names.
        if (d1 != 0 && m1 != 0)
            return QStringList({tr("From"), QStringLiteral("%1/%2").arg(d1).arg(m1), tr("To"),
                                QStringLiteral("%1/%2").arg(d2).arg(m2)})
                .join(QLatin1Char(' '));
        if (d1 != 0)
            return QStringList({tr("From"), QString::number(d1), tr("To"), QString::number(d2)}).join(QLatin1Char(' '));
        return QStringList({tr("From"), QLocale().monthName(m1), tr("To"), QLocale().monthName(m2)})
            .join(QLatin1Char(' '));
    }
    case CondValueBetween:
    case CondValueHigher:
    case CondValueLower:
    case CondValueEqual:
        return sensorValueText();
    case CondChannelOn:
    case CondChannelOff:
        return channelName();
    case CondChannelEqual:
    case CondChannelHigher:
    case CondChannelLower:
        // Byte 3 is the level and byte 1 the channel, which channelName decodes.
        return QString::number(m_data[3]) + QStringLiteral(" on ") + channelName();
    case CondTempModeIs:
    case CondTempModeIsNot:
        switch (n) {
        case 1: return tr("Absence");
        case 2: return tr("Automatic");
        case 5: return tr("Comfort");
        case 6: return tr("Frost");
        default: return QStringLiteral("???");
        }
    case CondRegulModeIs:
    case CondRegulModeIsNot:
        switch (n) {
        case 0: return tr("OFF");
        case 1: return tr("Heating");
        case 2: return tr("Cooling");
        case 3: return tr("Mixed");
        case 5: return tr("Auto HVAC");
        case 6: return tr("Dry");
        case 7: return tr("Fan");
        default: return QStringLiteral("???");
        }
    default:
        return QString();
    }
}

// The IO kind decides how the bytes split into limits. All forms are computed up front, and the
// switch then uses the one that fits, so the unused values may be meaningless.
QString MyCondition::sensorValueText() const
{
    const bool between = m_action == CondValueBetween;
    const int typeIo = m_io ? int(m_io->getTypeIo()) : 0;
    const quint8 *d = m_data;
    // Light levels are two bytes with the high one first: 3 and 232 give 3 * 256 + 232 = 1000. The
    // second limit follows directly in bytes 3 and 4.
    const int lux = d[1] * 256 + d[2];
    const int luxHigh = d[3] * 256 + d[4];
    // The other sensors add a byte of tenths, so a limit takes three bytes and the second one
    // starts at byte 4: 3, 245 and 2 give 1013.2.
    const QString low = QString::number(d[1] * 256 + d[2] + d[3] / 10.0, 'f', 1);
    const QString high = QString::number(d[4] * 256 + d[5] + d[6] / 10.0, 'f', 1);

    switch (typeIo) {
    case QBaseIoDefs::TypeIn10VIo: {
        const QIn10VIo *in = dynamic_cast<const QIn10VIo *>(m_io);
        // A 0-10 V limit is a single byte, so the two limits are in bytes 1 and 2. If the IO is
        // not of the expected class, the raw percentages are shown.
        if (between)
            return in ? tr("%1 and %2").arg(in->getValueAndPercentText(d[1]), in->getValueAndPercentText(d[2]))
                      : tr("%1% and %2%").arg(d[1]).arg(d[2]);
        return in ? in->getValueAndPercentText(d[1]) : QString::number(d[1]) + QLatin1Char('%');
    }
    case QBaseIoDefs::TypeLuxIo:
        return between ? tr("%1 lx and %2 lx").arg(lux).arg(luxHigh) : QStringLiteral("%1 lx").arg(lux);
    case QBaseIoDefs::TypeHumidityIo:
        return between ? tr("%1 %rH and %2 %rH").arg(low, high) : QStringLiteral("%1 %rH").arg(low);
    case QBaseIoDefs::TypePressureIo:
        return between ? tr("%1 hPa and %2 hPa").arg(low, high) : QStringLiteral("%1 hPa").arg(low);
    case QBaseIoDefs::TypeCo2Io:
        return between ? tr("%1 ppm and %2 ppm").arg(low, high) : QStringLiteral("%1 ppm").arg(low);
    case QBaseIoDefs::TypeWindIo:
        // Byte 7 tells the two wind measurements apart: 1 means a direction in degrees, anything
        // else a speed.
        if (d[7] == 1)
            return between ? tr("%1° and %2°").arg(low, high) : QStringLiteral("%1°").arg(low);
        return between ? tr("%1 km/h and %2 km/h").arg(low, high) : QStringLiteral("%1 km/h").arg(low);
    default:
        return between ? tr("%1% and %2%").arg(d[1]).arg(d[2]) : QString::number(d[1]) + QLatin1Char('%');
    }
}

// For an RGBW IO byte 1 is a channel number, and values outside 1 to 3 read as red. Other IOs go
// through getDmxChannel, where the same byte is a bit mask.
QString MyCondition::channelName() const
{
    if (m_io && m_io->getTypeIo() == QBaseIoDefs::TypeRgbwIo) {
        switch (m_data[1]) {
        case 1: return tr("Green");
        case 2: return tr("Blue");
        case 3: return tr("White");
        default: return tr("Red");
        }
    }
    return getDmxChannel();
}

QString MyCondition::getDmxChannel() const
{
    const QDmxIo *dmx = dynamic_cast<const QDmxIo *>(getIo());
    if (!dmx) {
        qDebug() << "Error: dmx io is null";
        return tr("Error getting channel");
    }
    const quint8 mask = m_data[1];
    int index = 0;
    // Searches from the top, so the highest set bit names the channel: 0x04 and 0x06 both give
    // index 2. An empty mask leaves index 0.
    for (int bit = 7; bit >= 0; --bit) {
        if (mask & (1 << bit)) {
            index = bit;
            break;
        }
    }
    // A mask can name a channel that this IO does not have, so the index is checked before the
    // name is fetched.
    if (index >= dmx->getChannelList().size()) {
        qDebug() << "Error: dmx channel out of range" << index;
        return tr("Error getting channel");
    }
    return dmx->getChannelName(index);
}

QString MyCondition::getSelectedDayOfWeekInString() const
{
    if (!isClock()) {
        qDebug() << "Invalid type for condition data";
        return QString();
    }
    if (!isClockAction(m_action)) {
        qDebug() << "Invalid action for DayOfWeek data" << m_action;
        return QString();
    }
    if (isAllDaySelected())
        return QStringLiteral("all days");
    // The names are just marked for translation here and translated in the loop, so a static array
    // does not freeze the language of the first call.
    static const char *const kNames[] = {QT_TR_NOOP("Mo"), QT_TR_NOOP("Tu"), QT_TR_NOOP("We"), QT_TR_NOOP("Th"),
                                         QT_TR_NOOP("Fr"), QT_TR_NOOP("Sa"), QT_TR_NOOP("Su")};
    QStringList days;
    // Runs Monday to Sunday, so the text follows the week although Sunday has the lowest bit. The
    // array starts at 0 and Qt's days at 1, hence the minus one.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (isDaySelected(day))
            days << tr(kNames[day - 1]);
    return days.join(QStringLiteral(", "));
}

QString MyCondition::getTempModeText() const
{
    // Byte 4 is a temperature mode here; for clock actions the same byte is the day mask. An
    // unknown number gives no text.
    switch (m_data[4]) {
    case 0: return tr("All mode");
    case 1: return tr("Absence mode");
    case 2: return tr("Automatic mode");
    case 5: return tr("Comfort mode");
    case 6: return tr("Frost mode");
    default: return QString();
    }
}

// Objects are written as serial and number, since a pointer means nothing to the reader. A missing
// object still writes zeros, which keeps the length constant and the reader in step.
void MyCondition::serialize(QDataStream &s) const
{
    qint32 serial = 0;
    quint16 number = 0;
    switch (m_objectType) {
    case ObjectIo:
        if (m_io) {
            serial = m_io->getParentModule() ? qint32(m_io->getParentModule()->getSerial()) : 0;
            number = m_io->getIoIndex();
        }
        break;
    case ObjectMemo:
        if (m_memo) {
            serial = qint32(m_memo->getSerial());
            number = quint16(m_memo->getOv2Offset());
        }
        break;
    case ObjectScene:
        if (m_scene) {
            serial = qint32(m_scene->getSerial());
            number = quint16(m_scene->getOv2Offset());
        }
        break;
    case ObjectVariable:
        if (m_variable) {
            serial = qint32(m_variable->getSerial());
            number = quint16(m_variable->getOv2Offset());
        }
        break;
    case ObjectVarSys:
        if (m_varSys) {
            serial = qint32(m_varSys->getSerial());
            number = quint16(m_varSys->ov2_getOffset());
        }
        break;
    default:
        break;
    }
    // The casts fix the width of each field, whatever the size of an enum. deSerialize reads the
    // same fields in the same order, so a change here needs the same change there and a new
    // kStreamVersion.
    s << qint32(kStreamVersion) << qint32(m_objectType) << serial << number << qint32(m_action);
    for (quint8 b : m_data)
        s << qint8(b);
}

// Builds the result in a local condition and assigns it at the very end, so a failure leaves this
// object as it was; the stream position has moved on all the same.
bool MyCondition::deSerialize(QDataStream &s, MyOifManager *installation)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return false;
    if (version != kStreamVersion) {
        qDebug() << "!! version of MyCondition not handled" << version;
        // The length of another version's data is unknown, so reading cannot resume after it; the
        // status tells every later reader of this stream.
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    qint32 objectType = 0;
    qint32 serial = 0;
    quint16 number = 0;
    qint32 action = 0;
    qint8 data[kDataSize];
    s >> objectType >> serial >> number >> action;
    // All fields are read before the object is looked up. When the object is not found, the stream
    // already stands behind this condition, and a caller can go on with the next item.
    for (qint8 &b : data)
        s >> b;
    if (s.status() != QDataStream::Ok)
        return false;

    MyCondition read;
    switch (objectType) {
    case ObjectNone:
        break;
    case ObjectClock:
        // Going through the constructor also fills the clock's table of actions, which is not part
        // of the stream.
        read = MyCondition(quint8(RecordClock));
        break;
    case ObjectIo: {
        // Without an installation no object can be found, so only an empty condition or a clock
        // can be restored.
        QBaseModule *module = installation ? installation->getModuleBySerial(quint32(serial)) : nullptr;
        // the stream names the IO by its own index, which is not its position
        // in modules whose IO numbers have gaps (the video door stations)
        QBaseIo *io = module ? module->getIo(number) : nullptr;
        // The position is tried first as a shortcut and accepted if the IO found there reports the
        // wanted index. For number 5, an IO at position 5 with index 7 is rejected, and the module
        // is then searched.
        if (module && (!io || io->getIoIndex() != number)) {
            io = nullptr;
            for (int k = 0; k < module->getIoCount() && !io; ++k) {
                QBaseIo *candidate = module->getIo(k);
                if (candidate && candidate->getIoIndex() == number)
                    io = candidate;
            }
        }
        if (!io)
            return false;
        read = MyCondition(io);
        break;
    }
    case ObjectMemo: {
        // A memo is found by its serial, whereas scenes and variables below are found by the
        // stored number, their table offset.
        QMemoObj *memo = installation ? installation->getMemoBySerial(quint32(serial)) : nullptr;
        if (!memo)
            return false;
        read = MyCondition(memo);
        break;
    }
    case ObjectScene: {
        QAmbScene *scene = installation ? installation->getAmbSceneByOv2Offset(number) : nullptr;
        if (!scene)
            return false;
        read = MyCondition(scene);
        break;
    }
    case ObjectVariable: {
        QVarObj *variable = installation ? installation->getVariableByOv2Offset(number) : nullptr;
        if (!variable)
            return false;
        read = MyCondition(variable);
        break;
    }
    case ObjectVarSys: {
        QVarSysObj *varSys = installation ? installation->getVarSysByOv2Offset(number) : nullptr;
        if (!varSys)
            return false;
        read = MyCondition(varSys);
        break;
    }
    default:
        return false;
    }
    // Comes after construction because the constructors set a default action and data, which the
    // stored values must replace.
    read.m_action = action;
    for (int i = 0; i < kDataSize; ++i)
        read.m_data[i] = quint8(data[i]);
    *this = read;
    return true;
}
