/*
 * Implements what inputs and outputs share: the record and flag byte of the legacy tables, a
 * versioned parameter stream, display texts, and the list of links that start from the IO. The
 * icon, flag and text methods call virtuals such as isAway and getStatusText, so one override in a
 * subclass changes all of them. Links are owned: the add and take-over methods bring them in, the
 * take methods hand them back alive, and those still listed are deleted with the IO. Making or
 * destroying an IO also changes the layout stamp, which tells holders of number tables that these
 * are out of date.
 */
#include "IoObj/qbaseio.h"

#include <QtEndian>
#include "filereader/ovtable.h"

#include <QDataStream>
#include <QDebug>
#include <QVector>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/mylinklist.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "Tools/mystrictstream.h"
#include "ovbytes.h"
#include "ovstream.h"

const char *const QBaseIo::kDefaultIcon = ":/Icons/DefaultIco";
const char *const QBaseIo::kAwayIcon = ":/Icons/InterroAway";

namespace {
// The version serializeParam writes. A change to the fields needs a new number here and a case of
// its own in deSerializeParam, with the older cases kept for existing streams.
constexpr qint32 kBaseStreamVersion = 4;
// Highest subtype the reader accepts; a new subtype above it makes deSerializeParam refuse the
// stream until this is raised.
constexpr int kMaxIoSubType = 3;

// Legacy flag bits of the TIn record.
constexpr quint8 kFlagRestore = 0x02;
constexpr quint8 kFlagHidden = 0x04;
constexpr quint8 kFlagSimulation = 0x08;
constexpr quint8 kFlagAway = QBaseIo::kAwayFlag;
constexpr quint8 kQBaseIoFlagExpanded = 0x80;

// "-position" appended to a module's address, in place. The digits are
// written by hand: a formatted print builds a whole string of its own for
// each of the thousands of IOs a tree shows.
void appendIoPosition(QString &text, int position)
{
    // Filled from the back. The longest text is ten digits, a minus sign and the separator, 12
    // characters, so 16 are enough.
    char digits[16];
    char *const end = digits + sizeof digits;
    char *first = end;
    // Negating in unsigned arithmetic keeps the lowest int valid, whose positive counterpart does
    // not fit an int.
    quint32 value = position < 0 ? 0u - quint32(position) : quint32(position);
    // Runs at least once, so position 0 gives "-0" rather than a lone dash. Position 12 writes
    // '2', then '1', then the separator: "-12". Position -3 gives "--3".
    do {
        *--first = char('0' + value % 10);
        value /= 10;
    } while (value);
    if (position < 0)
        *--first = '-';
    *--first = '-';
    text.append(QLatin1String(first, int(end - first)));
}
} // namespace

// ---------------------------------------------------------------- QBaseIoDefs

static const char *typeIoName(int type)
{
    // Some numbers in the range have no name, 11, 22 and 28 among them, and give a null pointer
    // just like numbers past the end; callers must test the result before making a string of it.
    switch (type) {
    case 0: return "Unknown";
    case 1: return "Relay";
    case 2: return "Push-button";
    case 3: return "Dimmable output";
    case 4: return "Input text";
    case 5: return "Output text";
    case 6: return "Shutter";
    case 7: return "Low-voltage shutter";
    case 8: return "Temperature sensor";
    case 9: return "Infrared input";
    case 10: return "LED indicator";
    case 12: return "Fan regulator";
    case 13: return "Mechanical ventilation";
    case 14: return "Camera";
    case 15: return "Colored LED";
    case 16: return "Variable";
    case 17: return "System variable";
    case 18: return "Sound output";
    case 19: return "Infrared emitter";
    case 20: return "HOVIZ ouput";
    case 21: return "0-10V input";
    case 23: return "0-10V output";
    case 24: return "Electric power sensor";
    case 25: return "DMX-512 output";
    case 26: return "Pulse sensor";
    case 27: return "Combined pulse sensor";
    case 29: return "DALI output";
    case 30: return "Daikin RTD-Net";
    case 31: return "Video display";
    case 32: return "SMS input";
    case 33: return "SMS output";
    case 34: return "Motion sensor";
    case 35: return "0-10V output (Wide range)";
    case 36: return "Luminosity sensor";
    case 37: return "Humidity sensor";
    case 38: return "Pressure sensor";
    case 39: return "Air quality sensor";
    case 40: return "Access control input";
    case 41: return "Wind sensor";
    case 42: return "Low-voltage dimmable output";
    case 44: return "Scene";
    case 45: return "Clock";
    case 46: return "RGBW output";
    case 49: return "Gesture sensor";
    case 50: return "Temperature Profile";
    case 51: return "Power supply io";
    case 52: return "Basic temporized relay";
    case 53: return "Basic input io";
    case 54: return "Airco swing output";
    case 55: return "Device status";
    case 56: return "0-100% input";
    case 57: return "Analog input";
    default: return nullptr;
    }
}

QString QBaseIoDefs::getTypeIoText(const TypeIo &type)
{
    // The names are converted as Latin-1, so a name added to the table has to stay within that
    // character set.
    const char *name = typeIoName(int(type));
    return name ? QString::fromLatin1(name) : QString();
}

QString QBaseIoDefs::getTypeIoName(const TypeIo &type)
{
    const char *name = typeIoName(int(type));
    return name ? QString::fromLatin1(name) : QString(QLatin1String(""));
}

// ------------------------------------------------------------------- QBaseIo

void QBaseIo::addConditionActions(std::initializer_list<MyCondition::EnumConditionAction> actions, int typeIo)
{
    // The first call of an IO takes the ready-made table; later calls merge into it. A subclass
    // constructor can therefore call this after its base class did, and an equal text with another
    // action number then replaces the base's entry.
    if (m_conditionActions.isEmpty()) {
        m_conditionActions = MyCondition::getConditionActionTable(actions, typeIo);
        return;
    }
    // an entry already there as it would be made leaves a shared table shared
    for (MyCondition::EnumConditionAction action : actions) {
        const QString text = MyCondition::getConditionActionText(action, typeIo);
        const auto found = m_conditionActions.constFind(text);
        if (found == m_conditionActions.constEnd() || found.value() != int(action))
            m_conditionActions.insert(text, int(action));
    }
}

// The off icon is copied from the on icon, which works because m_iconOn is declared before
// m_iconOff and members are initialised in that order. The path repeats kDefaultIcon since
// QStringLiteral needs a literal: change both together.
QBaseIo::QBaseIo(QBaseModule *parent, quint8 ioIndex)
    : m_parentModule(parent)
    // literal text, shared by every IO until one is given its own icons
    , m_iconOn(QStringLiteral(":/Icons/DefaultIco"))
    , m_iconOff(m_iconOn)
    , m_ioIndex(ioIndex)
{
    noteLayoutChange();
}

void QBaseIo::discard(QBaseIo *io)
{
    if (!io)
        return;
    // A held IO is left alive and only logged, so a caller can't take a return from here as proof
    // that the IO is gone.
    if (io->isHeld()) {
        qWarning().noquote() << "IO" << io->getName() << "is held by the installation: it is not freed here";
        return;
    }
    delete io;
}

bool QBaseIo::isHeld() const
{
    // The order of the tests matters: isHeldAt gets the bare pointer first, and lists() is called
    // through it only once the module is known to be held. Swapped, the call could go through a
    // pointer to a freed module.
    return m_listedByTheInstallation
           || (QBaseModule::isHeldAt(m_parentModule) && m_parentModule->lists(this));
}

QBaseIo::~QBaseIo()
{
    noteLayoutChange();
    // Links are deleted with the IO they start from. Whoever wants to keep them must call
    // takeLinks first.
    qDeleteAll(m_links);
    m_links.clear();
}

void QBaseIo::setName(const QString &name)
{
    m_name = name;
}

void QBaseIo::setValueFormat(const QString &)
{
}

bool QBaseIo::fillParamFromStruct(TIn *record, const QTextCodec *codec)
{
    if (!record)
        return false;
    // The record must be the one of this IO, otherwise nothing is changed. The 16-bit number is
    // compared whole: 300 does not match index 44, although its low byte is 44.
    if (OvBytes::getLe16(record->bytes(), TIn::kIoNumber) != m_ioIndex)
        return false;
    const OvTextField field = OvTextFields::ofTable(OvTableInputs);
    m_name = record->getText(field.offset, field.width, codec);
    // Bits for restore and simulation pass through the allowed flags, so a subclass must have set
    // those before its record is read.
    setLegacyFlags(OvBytes::getU8(record->bytes(), TIn::kFlags));
    m_conso = OvBytes::getLe16(record->bytes(), TIn::kConso);
    int type = 0;
    // The return value is not needed: for a type outside the accepted set the function has already
    // put 0 in the result, and the IO is loaded with that.
    isValidOv2Type(int(OvBytes::getU8(record->bytes(), TIn::kOv2Type)), type);
    m_ov2Type = type;
    for (int i = 0; i < kStateCount; ++i)
        m_images[i] = OvBytes::getLe16(record->bytes(), TIn::kImages + 2 * i);
    return true;
}

bool QBaseIo::fillOv2Table(TIn *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    QByteArray &rec = record->bytes();
    // the fixed fields straight into the record: a save writes one for
    // every IO
    static_assert(TIn::kImages + 2 * kStateCount <= TIn::kConso && TIn::kConso + 2 <= TIn::kSize,
                  "the fields fit the record");
    // A record shorter than the fixed size gets no fixed fields, which keeps the raw writes below
    // inside the buffer.
    if (rec.size() >= TIn::kSize) {
        // Taken through the reference into the record, so the writes land there. data() first
        // detaches a shared buffer; the pointer holds as long as nothing resizes the array.
        char *b = rec.data();
        b[TIn::kInUse] = 1;
        b[TIn::kFlags] = char(getLegacyFlags());
        // An IO without a module is written with module offset 0.
        qToLittleEndian<quint16>(m_parentModule ? m_parentModule->getOv2Offset() : 0, b + TIn::kModuleOffset);
        qToLittleEndian<quint16>(m_ioIndex, b + TIn::kIoNumber);
        b[TIn::kOv2Type] = char(quint8(m_ov2Type));
        for (int i = 0; i < kStateCount; ++i)
            qToLittleEndian<quint16>(m_images[i], b + TIn::kImages + 2 * i);
        qToLittleEndian<quint16>(m_conso, b + TIn::kConso);
    }
    const OvTextField field = OvTextFields::ofTable(OvTableInputs);
    // Reading the name spans field.width, writing it is bounded by field.written; the two come
    // from the same table description.
    record->putText(field.offset, field.written, m_name, codec);
    return true;
}

bool QBaseIo::ov2_setParamFromStruct(char, qintptr, const QTextCodec *)
{
    // Nothing to read counts as success, while the writing counterpart answers false to say that
    // it filled no record.
    return true;
}

bool QBaseIo::ov2_getParamTable(char, qintptr, const QTextCodec *) const
{
    return false;
}

bool QBaseIo::reservedCheck(int)
{
    return true;
}

void QBaseIo::reservedNotify(int, int)
{
}

// The position comes from the module's index plus one, so index 0 is shown as "-1" after the
// address. An IO without a module gives an empty string, which getIoText takes as a sign to leave
// the brackets out.
QString QBaseIo::getAbsoluteAdrInString(bool hex) const
{
    if (!m_parentModule)
        return QString();
    QString text = m_parentModule->getAddressInString(hex);
    appendIoPosition(text, m_parentModule->getIoTypeIndex(this) + 1);
    return text;
}

QString QBaseIo::getAbsoluteNumberInString(bool hex) const
{
    if (!m_parentModule)
        return QString();
    QString text = m_parentModule->getNumberInString(hex);
    appendIoPosition(text, m_parentModule->getIoTypeIndex(this) + 1);
    return text;
}

bool QBaseIo::isAway() const
{
    return m_parentModule && m_parentModule->isAway();
}

QBaseParam *QBaseIo::getParam() const
{
    return nullptr;
}

QString QBaseIo::getNodeIcon(bool useStatus) const
{
    // Away wins over the status: an unreachable IO shows the away icon even if its last known
    // state was on.
    if (isAway())
        return QString::fromLatin1(kAwayIcon);
    return (useStatus && isStatusOn()) ? m_iconOn : m_iconOff;
}

bool QBaseIo::setParamOv2Offset(int)
{
    // False tells the caller that this kind of IO has no parameter record; classes that have one
    // override both offset methods.
    return false;
}

bool QBaseIo::getParamOv2Offset(int &) const
{
    return false;
}

bool QBaseIo::fillOv2Table(SParamHOVIZOUT *, const QTextCodec *) const
{
    return false;
}

bool QBaseIo::fillOv2Table(SParamDimmer *, const QTextCodec *) const
{
    return false;
}

bool QBaseIo::fillOv2Table(SParamLedColor *, const QTextCodec *) const
{
    return false;
}

bool QBaseIo::isStatusOn() const
{
    return false;
}

QString QBaseIo::getStatusText() const
{
    return QString();
}

// The order written here must match the case for version 4 in deSerializeParam field by field,
// since the stream carries no names or lengths for them.
QDataStream &QBaseIo::serializeParam(QDataStream &s)
{
    s << kBaseStreamVersion;
    s << m_voiceControl;
    OvStream::writeUtf8(s, m_imgOkvo05);
    // written for every IO of a file: the three fields in one write
    MyStrictStream::Packed tail(s);
    tail << qint8(m_dynamicIo ? 1 : 0) << qint32(m_ioSubType) << qint32(m_extraValue);
    tail.writeTo(s);
    return s;
}

// Reads every version up to the one written now. Failures are reported through the status of the
// stream, not the return value, so the caller has to check it. Fields read before a failure keep
// their new values and later ones stay as they were.
QDataStream &QBaseIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of QBaseIo" << getNameAndStatus(false) << "parameters !!";
        return s;
    }
    // Tests the stream after each step and logs at most one line per failed read, as each caller
    // returns once it gets true.
    auto failed = [&]() {
        if (s.status() == QDataStream::Ok)
            return false;
        qWarning() << "Unable to extract QBaseIo" << getNameAndStatus(false) << "parameters in version"
                   << quint32(version);
        return true;
    };

    switch (version) {
    case 1:
        s >> m_voiceControl;
        failed();
        return s;
    case 2: {
        // Version 2 holds the image as a streamed QString, while versions 3 and 4 hold it as
        // UTF-8: the two cases can't share their reading code.
        s >> m_voiceControl;
        if (failed())
            return s;
        QString img;
        s >> img;
        if (failed())
            return s;
        m_imgOkvo05 = img;
        return s;
    }
    case 3:
    case 4: {
        s >> m_voiceControl;
        if (failed())
            return s;
        // Read into a local, so a failed read leaves the present image alone.
        QString img;
        OvStream::readUtf8(s, img);
        if (failed())
            return s;
        m_imgOkvo05 = img;
        // the flag and the subtype in one read: every IO of a file reads them, twice
        qint8 dynamic = 0;
        qint32 subType = 0;
        // A result below 1 means that not even the flag arrived. Past this point the flag is good
        // and is stored, and the check after it catches a subtype that could not be read.
        if (MyStrictStream::readInt8Pair(s, dynamic, subType) < 1) {
            failed();
            return s;
        }
        m_dynamicIo = dynamic != 0;
        if (failed())
            return s;
        // Valid subtypes are 0 to 3. Anything else means the reading position or the data is
        // wrong, so the stream is marked corrupt and the subtype is not stored.
        if (subType < 0 || subType > kMaxIoSubType) {
            s.setStatus(QDataStream::ReadCorruptData);
            qWarning() << "Bad IO subtype. Unable to extract QBaseIo" << getNameAndStatus(false)
                       << "parameters in version" << quint32(version);
            return s;
        }
        m_ioSubType = subType;
        // Version 3 ends at the subtype. Reading the extra value there would eat the first four
        // bytes of whatever follows.
        if (version == 4) {
            qint32 extra = 0;
            s >> extra;
            if (failed())
                return s;
            m_extraValue = extra;
        }
        return s;
    }
    default:
        qWarning() << "Version" << quint32(version) << "of QBaseIo" << getNameAndStatus(false)
                   << "parameters not handled !!";
        // the record's bytes stay unread: the next record would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
}

// ------------------------------------------------------------------ identity

quint8 QBaseIo::getTypeModuleOfParent() const
{
    if (m_parentModule)
        return quint8(m_parentModule->getModuleType());
    // IOs without a module get a fixed number according to their kind, for example 254 for a
    // variable. Other kinds are expected to have a module: they give 0 and a debug line.
    switch (m_typeIo) {
    case QBaseIoDefs::TypeVariable: return 254;
    case QBaseIoDefs::TypeVarSys: return 253;
    case QBaseIoDefs::TypeScene: return 251;
    case QBaseIoDefs::TypeClock: return 248;
    default:
        qDebug() << "IO has no parent module !" << int(m_typeIo);
        return 0;
    }
}

quint16 QBaseIo::getModuleOv2Offset() const
{
    return m_parentModule ? m_parentModule->getOv2Offset() : 0;
}

quint8 QBaseIo::getLegacyFlags() const
{
    // An IO with restore on and expanded gives 0x02 | 0x80 = 0x82. If isAway, which subclasses may
    // override, is true as well, 0x40 is added and the result is 0xC2.
    quint8 flags = 0;
    if (m_restoreOn)
        flags |= kFlagRestore;
    if (m_hiddenInHouseLayout)
        flags |= kFlagHidden;
    if (m_simulationOn)
        flags |= kFlagSimulation;
    if (isAway())
        flags |= kFlagAway;
    if (m_expanded)
        flags |= kQBaseIoFlagExpanded;
    return flags;
}

void QBaseIo::setLegacyFlags(quint8 flags)
{
    // Reading 0x82 turns on restore and expanded, but on an IO that does not allow restore only
    // expanded is set. The away bit is not taken from the byte, because isAway works it out from
    // the live state.
    m_restoreOn = m_restoreAllowed && (flags & kFlagRestore);
    m_hiddenInHouseLayout = flags & kFlagHidden;
    m_simulationOn = m_simulationAllowed && (flags & kFlagSimulation);
    m_expanded = flags & kQBaseIoFlagExpanded;
}

bool QBaseIo::isValidOv2Type(const int &value, int &result)
{
    // The accepted types are 0 to 13 and 26. The result is written in either case: 26 gives 26 and
    // true, 14 gives 0 and false.
    if ((value >= 0 && value <= 13) || value == 26) {
        result = value;
        return true;
    }
    result = 0;
    return false;
}

// --------------------------------------------------------------------- texts

QString QBaseIo::quotedName() const
{
    // The warnings print this with noquote(), since QDebug would otherwise put quotes of its own
    // around the string and escape these.
    return QLatin1Char('"') + m_name + QLatin1Char('"');
}

bool QBaseIo::readStreamVersion(QDataStream &s, const char *className, qint32 &version) const
{
    s >> version;
    if (s.status() == QDataStream::Ok)
        return true;
    qWarning().noquote() << QStringLiteral("Unable to extract version of %1").arg(QLatin1String(className))
                         << quotedName() << "parameters !!";
    return false;
}

void QBaseIo::refuseStreamVersion(QDataStream &s, const char *className, qint32 version) const
{
    qWarning().noquote() << "Version" << quint32(version) << QStringLiteral("of %1").arg(QLatin1String(className))
                         << quotedName() << "parameters not handled !!";
    // Without the mark, the caller would go on reading in the middle of this record as if it were
    // the next one.
    s.setStatus(QDataStream::ReadCorruptData);
}

QString QBaseIo::getNameAndStatus(bool withStatus) const
{
    // The status of an away IO is left out, as in getIoText, and an empty status adds no empty
    // brackets.
    if (withStatus && !isAway()) {
        const QString status = getStatusText();
        if (!status.isEmpty())
            return m_name + QLatin1String(" [") + status + QLatin1Char(']');
    }
    return m_name;
}

QString QBaseIo::getIoText(bool withStatus, bool hex, bool byNumber) const
{
    // built in one buffer: the trees and link texts ask it for every IO
    const QString location = byNumber ? getAbsoluteNumberInString(hex) : getAbsoluteAdrInString(hex);
    QString status;
    if (withStatus && !isAway())
        status = getStatusText();
    if (location.isEmpty() && status.isEmpty())
        return m_name;
    QString text;
    // The 6 covers the two parts at three characters each, " [" and "]". Name "Lamp", location
    // "A-2" and status "on" need 4 + 3 + 2 + 6 = 15 characters: "Lamp [A-2] [on]".
    text.reserve(m_name.size() + location.size() + status.size() + 6);
    text += m_name;
    if (!location.isEmpty())
        appendTextPart(text, location);
    if (!status.isEmpty())
        appendTextPart(text, status);
    return text;
}

void QBaseIo::appendTextPart(QString &text, const QString &part)
{
    text += QLatin1String(" [");
    text += part;
    text += QLatin1Char(']');
}

QString QBaseIo::getNodeDescrition(bool withRoom) const
{
    qWarning() << "Function not implemented. Room asked ?" << withRoom;
    return QString();
}

// -------------------------------------------------------------------- images

quint16 QBaseIo::getImage(int state) const
{
    // States run from 0 to 3. Outside that range the getters answer 0 and the setters do nothing,
    // so a caller may pass an unchecked state.
    return (state >= 0 && state < kStateCount) ? m_images[state] : 0;
}

void QBaseIo::setImage(quint16 image, int state)
{
    if (state >= 0 && state < kStateCount)
        m_images[state] = image;
}

qint32 QBaseIo::getDbImageId(int state) const
{
    return (state >= 0 && state < kStateCount) ? m_dbImageIds[state] : 0;
}

void QBaseIo::setDbImageId(qint32 id, int state)
{
    if (state >= 0 && state < kStateCount)
        m_dbImageIds[state] = id;
}

QString QBaseIo::getImgOkvo05(const int &picture) const
{
    // Only picture 1 exists: another number reads as an empty string, and the setter ignores it.
    return picture == 1 ? m_imgOkvo05 : QString();
}

void QBaseIo::setImgOkvo05(const QString &image, const int &picture)
{
    if (picture == 1)
        m_imgOkvo05 = image;
}

// --------------------------------------------------------------------- links

QBaseLink *QBaseIo::getLink(int index) const
{
    // Null stands for an index out of range as well as for an empty entry. The link stays owned by
    // this IO.
    return (index >= 0 && index < m_links.size()) ? m_links.at(index) : nullptr;
}

QBaseLink *QBaseIo::getFirstLinkUsingIo(QBaseIo *io) const
{
    for (QBaseLink *link : m_links) {
        if (link && link->isUsingIo(io))
            return link;
    }
    return nullptr;
}

static bool linkHasConditionOnIo(const QBaseLink *link, const QBaseIo *io)
{
    // Stops at the first match, so a link with several conditions on the same IO appears once in
    // the list of getLinksWithConditionOnIo.
    const int count = link->getNumberOfCondition();
    for (int i = 0; i < count; ++i) {
        if (link->getConditionAt(i).getIo() == io)
            return true;
    }
    return false;
}

bool QBaseIo::hasConditionOnIo(QBaseIo *io) const
{
    for (QBaseLink *link : m_links) {
        if (link && linkHasConditionOnIo(link, io))
            return true;
    }
    return false;
}

QList<QBaseLink *> QBaseIo::getLinksWithConditionOnIo(QBaseIo *io) const
{
    QList<QBaseLink *> result;
    for (QBaseLink *link : m_links) {
        if (link && linkHasConditionOnIo(link, io))
            result.append(link);
    }
    return result;
}

// One loop for all the output kinds, with the getter passed as a pointer to a member function. The
// comparison is by address. A null object therefore selects the links whose getter returns null,
// so callers should pass a real one.
template <typename T, typename Getter>
static QList<QBaseLink *> linksWithOutput(const QList<QBaseLink *> &links, T *object, Getter getter)
{
    QList<QBaseLink *> result;
    for (QBaseLink *link : links) {
        if (link && (link->*getter)() == object)
            result.append(link);
    }
    return result;
}

QList<QBaseLink *> QBaseIo::getLinksWithOutputIo(QBaseIo *io) const
{
    return linksWithOutput(m_links, io, &QBaseLink::getOutputIo);
}

QList<QBaseLink *> QBaseIo::getLinksWithOutputMemo(QMemoObj *memo) const
{
    return linksWithOutput(m_links, memo, &QBaseLink::getOutputMemo);
}

QList<QBaseLink *> QBaseIo::getLinksWithOutputVariable(QVarObj *variable) const
{
    return linksWithOutput(m_links, variable, &QBaseLink::getOutputVariable);
}

QList<QBaseLink *> QBaseIo::getLinksWithOutputAmbScene(QAmbScene *scene) const
{
    return linksWithOutput(m_links, scene, &QBaseLink::getOutputAmbScene);
}

QList<QBaseLink *> QBaseIo::getLinksWithOutputZone(QZoneObj *zone) const
{
    return linksWithOutput(m_links, zone, &QBaseLink::getOutputZone);
}

QList<QBaseLink *> QBaseIo::getLinksWithOutputCloudNotif(MyCloudNotificationObj *notif) const
{
    return linksWithOutput(m_links, notif, &QBaseLink::getOutputNotif);
}

// Takes ownership of the link. With reorder false the list stays in the order of the calls until
// reorderLinks runs.
bool QBaseIo::addLink(QBaseLink *link, bool reorder)
{
    m_links.append(link);
    if (reorder)
        reorderLinks();
    return true;
}

// Adding such a link also switches the on-change event on. When the IO does not allow it, false is
// returned, the link is not taken, and it still belongs to the caller.
bool QBaseIo::addOnChangeLink(QBaseLink *link, bool reorder)
{
    if (!m_onChangeAllowed) {
        qDebug() << "On change link not avaiable for this QBaseIo" << getIoText(false, false, false);
        return false;
    }
    m_onChangeStatus = true;
    m_links.append(link);
    if (reorder)
        reorderLinks();
    return true;
}

void QBaseIo::reorderLinks()
{
    MyLinkList::sortAlongChain(m_links);
}

bool QBaseIo::deleteLink(int index)
{
    return MyLinkList::deleteLinkAt(m_links, index);
}

bool QBaseIo::deleteLink(QBaseLink *link)
{
    const int index = m_links.indexOf(link);
    if (index < 0)
        return false;
    // Freed only after it was found in the list, so a link of another IO is refused with false and
    // stays intact.
    delete m_links.takeAt(index);
    return true;
}

QBaseLink *QBaseIo::takeLink(QBaseLink *link)
{
    const int index = m_links.indexOf(link);
    if (index < 0)
        return nullptr;
    // From here on the caller owns the link; it is no longer freed with this IO.
    return m_links.takeAt(index);
}

QList<QBaseLink *> QBaseIo::takeLinks()
{
    QList<QBaseLink *> links;
    // The swap empties the member in one step, and the caller now owns all the links.
    links.swap(m_links);
    return links;
}

// Makes this IO the input of each link and appends it, without reordering. The previous owner's
// list is not touched, so the links must have been taken out of it first, for instance with
// takeLinks; otherwise two IOs would delete the same link.
void QBaseIo::takeOverLinks(const QList<QBaseLink *> &links)
{
    for (QBaseLink *link : links) {
        if (!link)
            continue;
        link->replaceIo(link->getInputIo(), this);
        m_links.append(link);
    }
}

void QBaseIo::deleteAllLinks()
{
    // Each link leaves the list before it is deleted, so the list does not hold a freed pointer
    // while a link's destructor runs.
    while (!m_links.isEmpty())
        delete m_links.takeFirst();
}

bool QBaseIo::moveLink(QBaseLink *link, QBaseLink *before)
{
    return MyLinkList::moveLink(m_links, link, before);
}

// ----------------------------------------------------------------- followers

bool QBaseIo::setFollowedObject(const MyAbstractObject &object)
{
    // On an IO that can't follow, the call changes nothing and returns false; the IO and memo
    // variants keep to the same rule.
    if (m_canFollow)
        m_followed = object;
    return m_canFollow;
}

bool QBaseIo::setFollowedIo(QBaseIo *io)
{
    if (m_canFollow)
        m_followed.setIo(io);
    return m_canFollow;
}

bool QBaseIo::setFollowedMemo(QMemoObj *memo)
{
    if (m_canFollow)
        m_followed.setMemo(memo);
    return m_canFollow;
}

// Looks at the first link alone, so the order of the links decides the answer. An IO output is
// returned as it is, and a memo output stands for the IO at its index 0.
QBaseIo *QBaseIo::getFirstFollowableIoinLink() const
{
    if (m_links.isEmpty() || !m_links.first())
        return nullptr;
    const QBaseLink *link = m_links.first();
    const int type = link->getOutputType();
    switch (type) {
    case 1:
    case 5:
    case 8:
        return link->getOutputIo();
    case 3: {
        QMemoObj *memo = link->getOutputMemo();
        if (!memo) {
            qDebug() << "Error memo not found";
            return nullptr;
        }
        return memo->getIo(0);
    }
    default:
        qWarning() << "OutputObjectType not handle as followable IO" << type;
        return nullptr;
    }
}

// A follower memo gets the translated word in brackets in front, such as "[Auto] Evening" for the
// text "Evening"; the text of other memos is returned unchanged.
static QString autoPrefixed(const QMemoObj *memo, const QString &text)
{
    if (memo->getMemoType() == QMemoObj::MemoFollower)
        return QStringLiteral("[%1] ").arg(QBaseIo::tr("Auto")) + text;
    return text;
}

QString QBaseIo::getFollowDescription(bool hex, bool byNumber) const
{
    switch (m_followed.getType()) {
    case MyAbstractObject::KindIo: {
        const QBaseIo *io = m_followed.getIo();
        if (!io) {
            qDebug() << "Error follow Io not found";
            return tr("Invalid follower");
        }
        // The followed object fills %1 and this IO %2. Both go in with a single arg() call, which
        // replaces them together: with two chained calls, a name containing "%2" would be taken
        // for a placeholder.
        return tr("%1 follows %2").arg(io->getIoText(false, hex, byNumber), getIoText(false, hex, byNumber));
    }
    case MyAbstractObject::KindMemo:
    case MyAbstractObject::KindFollowerMemo: {
        const QMemoObj *memo = m_followed.getMemo();
        if (!memo) {
            qDebug() << "Error follow memo not found";
            return tr("Invalid follower");
        }
        // The two memo kinds share the lookup but not the text: a plain memo is described with
        // this IO, a follower memo by its name alone.
        if (m_followed.getType() == MyAbstractObject::KindMemo)
            return autoPrefixed(memo, tr("%1 follows %2").arg(memo->getName(), getIoText(false, hex, byNumber)));
        return autoPrefixed(memo, memo->getName());
    }
    default:
        return tr("Invalid follower");
    }
}

// Shows the icon of the followed object, not of this IO, and passes useStatus on to it. A missing
// object or an unknown kind falls back to the default icon, so the result is always a usable path.
QString QBaseIo::getFollowIcon(bool useStatus) const
{
    switch (m_followed.getType()) {
    case MyAbstractObject::KindIo: {
        const QBaseIo *io = m_followed.getIo();
        if (!io) {
            qDebug() << "Error follow Io not found";
            return QString::fromLatin1(kDefaultIcon);
        }
        return io->getNodeIcon(useStatus);
    }
    case MyAbstractObject::KindMemo:
    case MyAbstractObject::KindFollowerMemo: {
        const QMemoObj *memo = m_followed.getMemo();
        if (!memo) {
            qDebug() << "Error follow memo not found";
            return QString::fromLatin1(kDefaultIcon);
        }
        return memo->getNodeIcon(useStatus);
    }
    default:
        return QString::fromLatin1(kDefaultIcon);
    }
}

// ----------------------------------------------------------------- on-change

void QBaseIo::setOnChangeStatus(bool on)
{
    // Refused with a debug line when the kind of IO has no such event; getOnChangeStatus tests the
    // same flag, so the status then reads as off.
    if (!m_onChangeAllowed) {
        qDebug() << "this Io don't have on-change event";
        return;
    }
    m_onChangeStatus = on;
}

// Tells whether a link of this IO acts on the given one, directly or as a member of a memo or of
// the group behind an ambiance scene. It looks at the links only, whether or not the event is
// switched on.
bool QBaseIo::ioIsOnChangeItems(QBaseIo *io) const
{
    if (!m_onChangeAllowed)
        return false;
    for (const QBaseLink *link : m_links) {
        if (!link)
            continue;
        switch (link->getOutputType()) {
        case 1:
            if (link->getOutputIo() == io)
                return true;
            break;
        case 3: {
            const QMemoObj *memo = link->getOutputMemo();
            // A missing memo ends only this case: the break leaves the switch, and the search goes
            // on with the next link.
            if (!memo) {
                qDebug() << "Warning: memo not found";
                break;
            }
            for (int i = 0; i < memo->getNumberOfIo(); ++i) {
                if (memo->getIo(i) == io)
                    return true;
            }
            break;
        }
        case 4: {
            const QAmbScene *scene = link->getOutputAmbScene();
            // A scene may be missing or have no group; both end up as a null group and the link is
            // passed over.
            const QAmbGroupObj *group = scene ? scene->getGroup() : nullptr;
            if (!group)
                break;
            for (int i = 0; i < group->getNumberOfIo(); ++i) {
                if (group->getIo(i) == io)
                    return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return false;
}
