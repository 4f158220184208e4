/*
 * Implements the memo: its member list, its legacy record fields, its icons, its conditions and
 * its parameter stream. The kind decides most branches: it picks a row of the table below for
 * texts, icons and default images, and it tells the member methods whether a DMX or hardware group
 * must follow a change of the list. Conditions walk the members live and keep no count between
 * calls. A saved light-bus memo is restored in two steps, since the stream only renumbers modules
 * that already have an entry in the group table.
 */
#include "IoObj/qmemoobj.h"
#include "filereader/ovtable.h"
#include "containers/mycontainerstream.h"

#include <QDebug>

#include <algorithm>

#include "IoObj/qbaseio.h"
#include "IoObj/qwyzio.h"
#include "ModuleObj/qbasemodule.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {
constexpr qint32 kParamStreamVersion = 1;
// adds the light-bus groups of the memo, which no record holds
constexpr qint32 kParamStreamVersionWithGroups = 2;
// Highest group number accepted from a stream; numbering starts at 1.
constexpr int kLightBusGroups = 64;
constexpr quint8 kQMemoObjFlagExpanded = 0x80;
constexpr quint8 kFlagVisibleOnScreen = 0x04;

// What depends on the memo kind alone. `image0` and `image1` are the defaults for a memo built
// without a record, and `countConditions` tells whether the "at least", "at most", "exactly" and
// "all" conditions are offered.
struct MemoKindInfo {
    const char *text;
    const char *iconOn;
    const char *iconOff;
    quint16 image0;
    quint16 image1;
    bool countConditions;
};

// Stands in for kinds 7 and 12 and for numbers outside the table, so a lookup has a row to return
// in every case.
const MemoKindInfo kNoKind = {"", ":/Icons/DefaultIco", ":/Icons/DefaultIco", 94, 95, false};

// Indexed directly by EnumMemoType, so the rows must stay in the order of the enum values and
// unused kinds need a filler row. Row 11, for instance, is MemoDali.
const MemoKindInfo kKinds[] = {
    {QT_TRANSLATE_NOOP("QMemoObj", "Mixed group"), ":/Icons/MemoOnIco", ":/Icons/MemoOffIco", 94, 95, true},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of shutters"), ":/Icons/MemoWyzOnIco", ":/Icons/MemoWyzOffIco", 0, 23,
     false},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of dimmers"), ":/Icons/MemoDimOnIco", ":/Icons/MemoDimOffIco", 7, 24,
     true},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of audio outputs"), ":/Icons/MemoSoundOnIco",
     ":/Icons/MemoSoundOffIco", 142, 143, true},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of OWEJ01's"), ":/Icons/MemoOnIco", ":/Icons/MemoOffIco", 107, 106,
     true},
    {"", ":/Icons/MemoFollowOnIco", ":/Icons/MemoFollowOffIco", 94, 95, false},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of DMX slaves"), ":/Icons/MemoDMXOnIco", ":/Icons/MemoDMXOffIco", 94,
     95, true},
    kNoKind,
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of video outputs"), ":/Icons/MemoOnIco", ":/Icons/MemoOffIco", 94, 95,
     false},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of color LEDs"), ":/Icons/MemoOnIco", ":/Icons/MemoOffIco", 94, 95,
     true},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of fan outputs"), ":/Icons/MemoOnIco", ":/Icons/MemoOffIco", 107, 106,
     true},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of DALI slaves"), ":/Icons/MemoDaliOnIco", ":/Icons/MemoDaliOffIco", 7,
     24, true},
    kNoKind,
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of OXW drivers"), ":/Icons/MemoDaliOnIco", ":/Icons/MemoDaliOffIco", 7,
     24, true},
    {QT_TRANSLATE_NOOP("QMemoObj", "Group of RGBW outputs"), ":/Icons/MemoRGBWOnIco", ":/Icons/MemoRGBWOffIco",
     94, 95, true},
};

// The range check matters because the kind may come straight from a record byte: 200 is held as a
// kind but has no row, and gets kNoKind.
const MemoKindInfo &kindInfo(int type)
{
    if (type < 0 || type >= int(sizeof(kKinds) / sizeof(kKinds[0])))
        return kNoKind;
    return kKinds[type];
}

bool isNoKind(int type)
{
    return type == QMemoObj::MemoNone7 || type == QMemoObj::MemoNone12 || type > QMemoObj::MemoRgbw || type < 0;
}
} // namespace

// Defaults and condition texts both depend on the kind, which the initializer list has already
// set.
QMemoObj::QMemoObj(EnumMemoType type) : m_memoType(type)
{
    setDefaultImages();
    fillConditionTexts();
}

// The `type` argument counts only when `record` is null; otherwise the record's kind byte replaces
// it. Without a record the images stay 0, as the defaults are not applied here.
QMemoObj::QMemoObj(SMemo *record, EnumMemoType type, const QTextCodec *codec) : m_memoType(type)
{
    if (record) {
        const QByteArray &rec = record->bytes();
        const OvTextField field = OvTextFields::ofTable(OvTableMemo);
        m_name = record->getText(field.offset, field.width, codec);
        m_memoType = EnumMemoType(OvBytes::getU8(rec, SMemo::kKind));
        // Goes through the setter so that a record holding both "never" and "always" loses the
        // two.
        setOptionFlags(MemoOptions(int(OvBytes::getU8(rec, SMemo::kOptions))));
        setOv2Flags(OvBytes::getU8(rec, SMemo::kFlags));
        m_images[0] = OvBytes::getLe16(rec, SMemo::kImage0);
        m_images[1] = OvBytes::getLe16(rec, SMemo::kImage1);
    }
    // Has to come last: the kind that decides whether there are texts is known only once the
    // record has been read.
    fillConditionTexts();
}

QMemoObj::~QMemoObj() = default;

// Each type is registered under the same qualified name as its stream operators.
void QMemoObj::registerMetaTypes()
{
    qRegisterMetaType<QMemoObj::MemoOption>("QMemoObj::MemoOption");
    qRegisterMetaType<QMemoObj::MemoOptions>("QMemoObj::MemoOptions");
    MyContainerStream::registerStreamOperators<QMemoObj::MemoOption>("QMemoObj::MemoOption");
    MyContainerStream::registerStreamOperators<QMemoObj::MemoOptions>("QMemoObj::MemoOptions");
}

void QMemoObj::setDefaultImages()
{
    const MemoKindInfo &info = kindInfo(m_memoType);
    m_images[0] = info.image0;
    m_images[1] = info.image1;
    m_images[2] = 0;
    m_images[3] = 0;
}

// Maps the translated text to the condition's number. Kinds that do not count, such as shutters or
// video outputs, keep an empty map.
void QMemoObj::fillConditionTexts()
{
    if (!kindInfo(m_memoType).countConditions)
        return;
    m_conditionTexts.insert(tr("At least on"), MyCondition::CondMemoAtLeastOn);
    m_conditionTexts.insert(tr("At least off"), MyCondition::CondMemoAtLeastOff);
    m_conditionTexts.insert(tr("At most on"), MyCondition::CondMemoAtMostOn);
    m_conditionTexts.insert(tr("At most off"), MyCondition::CondMemoAtMostOff);
    m_conditionTexts.insert(tr("Exactly on"), MyCondition::CondMemoExactlyOn);
    m_conditionTexts.insert(tr("Exactly off"), MyCondition::CondMemoExactlyOff);
    m_conditionTexts.insert(tr("All on"), MyCondition::CondMemoAllOn);
    m_conditionTexts.insert(tr("All off"), MyCondition::CondMemoAllOff);
}

// ------------------------------------------------------------------- members

bool QMemoObj::addIo(QBaseIo *io)
{
    // every status, icon and group operation expects a real IO
    if (!io) {
        qWarning() << "Memo" << m_name << ": a null IO cannot be a member";
        return false;
    }
    // Duplicates are not filtered: an IO added twice is listed twice and counts twice in the
    // conditions.
    m_ios.append(io);
    // Only DMX and light-bus memos group a member as it joins. A DALI memo is left alone here, and
    // removeIo touches its group only once one is assigned.
    if (m_memoType == MemoDmx)
        setIoInDmxGroup(io);
    else if (m_memoType == MemoXw)
        setIoInHwGroup(io);
    return true;
}

// Null entries are skipped with addIo's warning and the rest still join; the result is true either
// way.
bool QMemoObj::addIoList(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios)
        addIo(io);
    return true;
}

bool QMemoObj::removeIo(QBaseIo *io)
{
    if (!io)
        return false;
    // The group is left before the list entry goes. A DALI memo without an assigned group has
    // nothing to leave.
    if ((m_memoType == MemoDali && m_hwGroupAssigned) || m_memoType == MemoXw)
        removeIoFromHwGroup(io);
    else if (m_memoType == MemoDmx)
        removeIoFromDmxGroup(io);
    // Takes out the first occurrence only, and gives false when the IO was not a member.
    return m_ios.removeOne(io);
}

bool QMemoObj::removeIoList(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios)
        removeIo(io);
    return true;
}

bool QMemoObj::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return false;
    // Compares the low eight bits only, so types 2 and 258 would count as equal. A mismatch is
    // refused before any group is touched.
    if (quint8(oldIo->getOv2Type()) != quint8(newIo->getOv2Type())) {
        qWarning() << oldIo->getIoText(false, false, false) << "(" << oldIo->getOv2Type()
                   << ") does not have the same type as" << newIo->getIoText(false, false, false) << "("
                   << newIo->getOv2Type() << ")";
        return false;
    }
    // Membership is settled before the group calls, so a refused replacement leaves the groups as
    // they were.
    const int index = m_ios.indexOf(oldIo);
    if (index < 0) {
        qWarning() << oldIo->getIoText(false, false, false) << "does not belong to" << m_name;
        return false;
    }
    if (m_memoType == MemoDmx) {
        setIoInDmxGroup(newIo);
        removeIoFromDmxGroup(oldIo);
    } else if (m_memoType == MemoXw) {
        setIoInHwGroup(newIo);
        removeIoFromHwGroup(oldIo);
    }
    // The new IO takes the old one's position, which keeps the order of the others and, at index
    // 0, the member that getNodeIcon looks at.
    m_ios[index] = newIo;
    return true;
}

bool QMemoObj::clearIo()
{
    m_ios.clear();
    return true;
}

QBaseIo *QMemoObj::getIo(int i) const
{
    return (i >= 0 && i < m_ios.size()) ? m_ios.at(i) : nullptr;
}

// Outputs of type TypeOutputC8Io count as LED outputs too; null members are passed over.
bool QMemoObj::containsLedOutput() const
{
    for (const QBaseIo *io : m_ios) {
        if (io && (io->getTypeIo() == QBaseIoDefs::TypeLedIndicatorIo || io->getTypeIo() == QBaseIoDefs::TypeOutputC8Io))
            return true;
    }
    return false;
}

bool QMemoObj::isOnSingleModule() const
{
    // An empty memo is on no module, so the answer is false; a null member gives false as well.
    if (m_ios.isEmpty() || !m_ios.first())
        return false;
    const QBaseModule *module = m_ios.first()->getParentModule();
    for (const QBaseIo *io : m_ios) {
        if (!io || io->getParentModule() != module)
            return false;
    }
    return true;
}

// ------------------------------------------------------ identity, texts, icons

QString QMemoObj::getAbsoluteAdrInString(bool hex) const
{
    // Keeps the low 24 bits, which fill the six hex digits: offset 418 gives "0x0001a2", or "418"
    // in decimal.
    const quint32 index = quint32(m_ov2Offset) & 0xFFFFFFu;
    if (hex)
        return QStringLiteral("0x%1").arg(index, 6, 16, QLatin1Char('0'));
    return QString::number(index);
}

QString QMemoObj::getNameWithAddress(bool hex) const
{
    return QStringLiteral("%1 [%2]").arg(m_name, getAbsoluteAdrInString(hex));
}

QString QMemoObj::getMemoTypeText(EnumMemoType type)
{
    const char *text = kindInfo(type).text;
    // Kinds without a text, such as MemoFollower, return a null string and skip the translation.
    if (!*text)
        return QString();
    return tr(text);
}

QString QMemoObj::getTypeIcon(EnumMemoType type, bool on, bool hardware)
{
    // Only DALI memos have a separate icon pair for a group held in hardware; for other kinds
    // `hardware` has no effect.
    if (type == MemoDali && hardware)
        return on ? QStringLiteral(":/Icons/MemoDaliHwOnIco") : QStringLiteral(":/Icons/MemoDaliHwOffIco");
    const MemoKindInfo &info = kindInfo(type);
    return QString::fromLatin1(on ? info.iconOn : info.iconOff);
}

QString QMemoObj::getNodeIcon(bool withState) const
{
    // Must precede first(), which is not allowed on an empty list. An empty memo shows the plain
    // "off" icon of its kind.
    if (m_ios.isEmpty()) {
        qWarning() << "Memo is empty" << m_name;
        return getTypeIcon(m_memoType, false, false);
    }
    if (isNoKind(m_memoType))
        return QString::fromLatin1(QBaseIo::kDefaultIcon);
    // The first member speaks for the whole memo: with members off, on, on the icon still shows
    // "off".
    const QBaseIo *first = m_ios.first();
    bool on = false;
    if (withState && first) {
        // a shutter memo shows "on" for a shutter member whatever its state
        if (m_memoType == MemoShutters)
            on = dynamic_cast<const QWyzIo *>(first) != nullptr;
        else
            on = first->isStatusOn();
    }
    return getTypeIcon(m_memoType, on, m_hwGroupAssigned);
}

quint16 QMemoObj::getImage(int i) const
{
    return (i >= 0 && i < 4) ? m_images[i] : 0;
}

void QMemoObj::setImage(quint16 value, int i)
{
    if (i >= 0 && i < 4)
        m_images[i] = value;
}

qint32 QMemoObj::getDbImageId(int i) const
{
    return (i >= 0 && i < 4) ? m_dbImageIds[i] : 0;
}

void QMemoObj::setDbImageId(qint32 value, int i)
{
    if (i >= 0 && i < 4)
        m_dbImageIds[i] = value;
}

// Rebuilt from the two fields, so other bits of a loaded flag byte are not kept: 0x85 read in
// comes back as 0x84.
quint8 QMemoObj::getOv2Flags() const
{
    quint8 flags = 0;
    if (m_expanded)
        flags |= kQMemoObjFlagExpanded;
    if (m_visibleOnScreen)
        flags |= kFlagVisibleOnScreen;
    return flags;
}

void QMemoObj::setOv2Flags(quint8 flags)
{
    m_expanded = flags & kQMemoObjFlagExpanded;
    m_visibleOnScreen = flags & kFlagVisibleOnScreen;
}

void QMemoObj::setOptionFlags(const MemoOptions &options)
{
    m_options = options;
    checkOptionFlags();
}

// Setting one of the two opposite options while the other is on clears both instead of swapping
// them: AvoidAsHwGroup (1) plus PriorAsHwGroup (2) makes 3, which ends as 0. Clear the old one
// first.
void QMemoObj::setOptionFlag(const MemoOptions &bits, bool on)
{
    if (on)
        m_options |= bits;
    else
        m_options &= ~bits;
    checkOptionFlags();
}

// Run by both setters after each change. Other options survive the clearing: 7 becomes 4, leaving
// DirectDim.
QMemoObj::MemoOptions QMemoObj::checkOptionFlags()
{
    // "Never" and "Always" cannot both hold
    if (m_options.testFlag(AvoidAsHwGroup) && m_options.testFlag(PriorAsHwGroup))
        m_options &= ~MemoOptions(AvoidAsHwGroup | PriorAsHwGroup);
    return m_options;
}

// ------------------------------------------------------------------ conditions

MyCondition::ConditionResult QMemoObj::isStatusMatches(const MyCondition::EnumConditionAction &action,
                                                       const QVariant &value) const
{
    // The bytes are required even for conditions that need no count, such as "all on". Data of the
    // wrong type or length gives "unknown", unlike an unhandled action, which is "not met".
    if (value.type() != QVariant::ByteArray)
        return MyCondition::CondUnknown;
    const QByteArray data = value.toByteArray();
    if (data.size() < 2) {
        qDebug() << "Incomplete condition data for memo" << m_name;
        return MyCondition::CondUnknown;
    }
    // The second byte is the wanted number, read as signed, so it is at most 127; the first byte
    // is not used here.
    const qint8 n = qint8(data.at(1));
    // Eight bits are enough: both counting walks stop at the latest when the count passes n, so it
    // never goes beyond 128.
    quint8 count = 0;
    // a member left null by its caller counts as off
    auto isOn = [](const QBaseIo *io) { return io && io->isStatusOn(); };

    // For n = 2 and members on, off, on, the third member brings the count to 2 and the walk ends
    // as met. The comparison runs only on a matching member, so an empty memo is not met.
    auto countUp = [&](bool wantOn) {
        // 1 as soon as the count reaches n, 0 when the walk ends first
        for (const QBaseIo *io : m_ios) {
            if (isOn(io) == wantOn && ++count >= n)
                return MyCondition::CondMet;
        }
        return MyCondition::CondNotMet;
    };
    // Stops at the first match too many: with n = 2, a third match is "not met" for both variants.
    // If the walk ends, "at most" accepts 0 to 2 matches and "exactly" only 2. A negative n is not
    // met.
    auto countAtMost = [&](bool wantOn, bool exactly) {
        for (const QBaseIo *io : m_ios) {
            if (isOn(io) == wantOn && ++count > n)
                return MyCondition::CondNotMet;
        }
        const bool met = exactly ? count == n : count <= n;
        return met ? MyCondition::CondMet : MyCondition::CondNotMet;
    };
    // With no members there is nothing to contradict the condition, so an empty memo is met for
    // "all on" as well as "all off".
    auto all = [&](bool wantOn) {
        for (const QBaseIo *io : m_ios) {
            if (isOn(io) != wantOn)
                return MyCondition::CondNotMet;
        }
        return MyCondition::CondMet;
    };

    switch (int(action)) {
    case MyCondition::CondMemoAtLeastOn: return countUp(true);
    case MyCondition::CondMemoAtLeastOff: return countUp(false);
    case MyCondition::CondMemoAtMostOn: return countAtMost(true, false);
    case MyCondition::CondMemoAtMostOff: return countAtMost(false, false);
    // The general conditions are given a memo meaning: "equal" counts members that are on, while
    // "on" and "off" ask for all members.
    case MyCondition::CondEqual:
    case MyCondition::CondMemoExactlyOn: return countAtMost(true, true);
    case MyCondition::CondMemoExactlyOff: return countAtMost(false, true);
    case MyCondition::CondOn:
    case MyCondition::CondMemoAllOn: return all(true);
    case MyCondition::CondOff:
    case MyCondition::CondMemoAllOff: return all(false);
    default:
        qDebug() << "Condition not handled" << int(action);
        return MyCondition::CondNotMet;
    }
}

// ------------------------------------------------------------ parameter stream

// The group each light-bus module gave the memo is in no record, and the
// drivers' masks alone cannot tell it from a group a scan read: version 2
// keeps it, as (module serial, group) in serial order. Any other memo writes
// version 1, as before the groups were kept.
QDataStream &QMemoObj::serializeParam(QDataStream &s) const
{
    // A light-bus memo without groups also takes the version 1 form, so version 2 is written only
    // when there is at least one pair.
    if (m_memoType != MemoXw || m_hwGroups.isEmpty()) {
        s << kParamStreamVersion;
        OvStream::writeUtf8(s, m_paramNg);
        return s;
    }
    QList<QPair<quint32, qint32>> groups;
    for (auto it = m_hwGroups.cbegin(); it != m_hwGroups.cend(); ++it)
        groups.append(qMakePair(it.key()->getSerial(), qint32(it->first)));
    // A QHash has no fixed order; sorting makes the same groups give the same bytes at each save.
    std::sort(groups.begin(), groups.end());
    s << kParamStreamVersionWithGroups;
    OvStream::writeUtf8(s, m_paramNg);
    s << qint32(groups.size());
    for (const auto &group : groups)
        s << group.first << group.second;
    return s;
}

QDataStream &QMemoObj::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract version of memo param NG";
        return s;
    }
    // Both versions begin with the same text, so they share the code below and part ways only
    // after it.
    if (version != kParamStreamVersion && version != kParamStreamVersionWithGroups) {
        qWarning() << "Version of memo param NG not handled for" << m_name;
        // the record's bytes stay unread: the next record would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QString text;
    if (!OvStream::readUtf8(s, text) || s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract memo param NG";
        return s;
    }
    // Assigned only once the whole text has been read; a failed read leaves the old text in place.
    m_paramNg = text;
    if (version == kParamStreamVersionWithGroups)
        readLightBusGroups(s);
    return s;
}

// The memo takes back the group each module had given it; its drivers'
// masks come back with their own streams.
void QMemoObj::readLightBusGroups(QDataStream &s)
{
    qint32 count = 0;
    s >> count;
    // a serial and a group, four bytes each
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, 8))
        return;
    for (qint32 i = 0; i < count; ++i) {
        quint32 serial = 0;
        qint32 group = 0;
        s >> serial >> group;
        if (s.status() != QDataStream::Ok)
            return;
        // Serial and group have both been read by now, so skipping a bad pair leaves the stream at
        // the start of the next one. Accepted groups run from 1 to 64.
        if (group < 1 || group > kLightBusGroups) {
            qWarning() << "Light-bus group" << group << "of memo" << m_name << "not handled";
            continue;
        }
        // Only the number of an existing entry changes. A serial with no module in the table is
        // passed over, so the members and their modules must be in place before the stream is
        // read.
        for (auto it = m_hwGroups.begin(); it != m_hwGroups.end(); ++it)
            if (it.key()->getSerial() == serial)
                it->first = group;
    }
}

// ----------------------------------------------------------- option streams

QDataStream &operator<<(QDataStream &s, const QMemoObj::MemoOption &option)
{
    // A single option takes one byte, whereas a MemoOptions set takes four; the two forms are not
    // interchangeable in a stream.
    return s << qint8(option);
}

QDataStream &operator>>(QDataStream &s, QMemoObj::MemoOption &option)
{
    qint8 value = 0;
    s >> value;
    if (s.status() != QDataStream::Ok)
        return s;
    // one option at a time; a stray number from a file is no option
    switch (value) {
    case QMemoObj::None:
    case QMemoObj::AvoidAsHwGroup:
    case QMemoObj::PriorAsHwGroup:
    case QMemoObj::DirectDim:
        option = QMemoObj::MemoOption(value);
        break;
    default:
        qDebug() << "Bad memo option in stream" << value;
        option = QMemoObj::None;
    }
    return s;
}

QDataStream &operator<<(QDataStream &s, const QMemoObj::MemoOptions &options)
{
    return s << qint32(int(options));
}

QDataStream &operator>>(QDataStream &s, QMemoObj::MemoOptions &options)
{
    qint32 value = 0;
    s >> value;
    // Bits are taken as read, with opposite options not sorted out here; setOptionFlags does that
    // when the value is given to a memo.
    if (s.status() == QDataStream::Ok)
        options = QMemoObj::MemoOptions(int(value));
    return s;
}
