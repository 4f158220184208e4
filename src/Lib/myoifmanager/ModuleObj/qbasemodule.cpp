/*
 * Holds what the bus modules share: identity, the tie between parent and children, the dynamic IOs
 * they own and the saved parameter block. A module starts from a table record or from a serial and
 * version; deSerializeParam then restores the family as serials with null pointers, and the
 * firmware version the record couldn't hold. Children are filed by serial, so setSerial has to
 * re-file them. Dynamic IOs are stored by kind and read through views that are rebuilt on demand
 * after a change. Many queries answer with nothing here, for subclasses to override.
 */
#include "ModuleObj/qbasemodule.h"
#include "filereader/ovtable.h"
#include "containers/mycontainerstream.h"

#include <QDebug>
#include <QSet>
#include <QTextCodec>

#include "IoObj/myanaloginputio.h"
#include "IoObj/mydevicestatusio.h"
#include "IoObj/mypercentinputio.h"
#include "IoObj/qelecio.h"
#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myinputtriggerio.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/myluxio.h"
#include "IoObj/myrgbwio.h"
#include "IoObj/myxwio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/myfanio.h"
#include "IoObj/myowejcomboio.h"
#include "IoObj/myswingio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qsingleinputio.h"
#include "IoObj/qdimio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qirio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qout10vio.h"
#include "IoObj/qoutputc8io.h"
#include "IoObj/qruzio.h"
#include "IoObj/qtorio.h"
#include "IoObj/mytorbasictempoio.h"
#include "IoObj/qwyzio.h"
#include "IoObj/qwyzjoio.h"
#include "ParamObj/qbaseparam.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {

// The stream that also carries the firmware version the module record cannot.
constexpr qint32 kStreamVersionWithFirmware = 2;

// The plain IO class of each dynamic IO kind; null for a kind without one.
QBaseIo *makeDynamicIo(QBaseModule *module, quint32 kind, quint8 index)
{
    switch (kind) {
    case QBaseIoDefs::TypeTorIo:
        return QBaseIo::make<QTorIo>(module, index);
    case QBaseIoDefs::TypeElecIo:
        return QBaseIo::make<QElecIo>(module, index);
    case QBaseIoDefs::TypeDeviceStatusIo:
        return QBaseIo::make<MyDeviceStatusIo>(module, index);
    case QBaseIoDefs::TypePercentInputIo:
        return QBaseIo::make<MyPercentInputIo>(module, index);
    case QBaseIoDefs::TypeAnalogInputIo:
        return QBaseIo::make<MyAnalogInputIo>(module, index);
    case QBaseIoDefs::TypeInputIo:
        return QBaseIo::make<QInputIo>(module, index);
    case QBaseIoDefs::TypeDimIo:
        return QBaseIo::make<QDimIo>(module, index);
    case QBaseIoDefs::TypeWyzIo:
        return QBaseIo::make<QWyzIo>(module, index);
    case QBaseIoDefs::TypeWyzjoIo:
        return QBaseIo::make<QWyzjoIo>(module, index);
    case QBaseIoDefs::TypeLedIndicatorIo:
        return QBaseIo::make<MyLedIndicatorIo>(module, index);
    case QBaseIoDefs::TypeOutputC8Io:
        return QBaseIo::make<QOutputC8Io>(module, index);
    case QBaseIoDefs::TypeIn10VIo:
        return QBaseIo::make<QIn10VIo>(module, index);
    case QBaseIoDefs::TypeOut10VIo:
        return QBaseIo::make<QOut10VIo>(module, index);
    case QBaseIoDefs::TypeDmxIo:
        return QBaseIo::make<QDmxIo>(module, index);
    case QBaseIoDefs::TypeDaliIo:
        return QBaseIo::make<QDaliIo>(module, index);
    case QBaseIoDefs::TypeRuzIo:
        return QBaseIo::make<QRuzIo>(module, index);
    case QBaseIoDefs::TypeLuxIo:
        return QBaseIo::make<MyLuxIo>(module, index);
    case QBaseIoDefs::TypeHumidityIo:
        return QBaseIo::make<MyHumidityIo>(module, index);
    case QBaseIoDefs::TypePressureIo:
        return QBaseIo::make<MyPressureIo>(module, index);
    case QBaseIoDefs::TypeCo2Io:
        return QBaseIo::make<MyCo2Io>(module, index);
    case QBaseIoDefs::TypeWindIo:
        return QBaseIo::make<MyWindIo>(module, index);
    case QBaseIoDefs::TypeInputTriggerIo:
        return QBaseIo::make<MyInputTriggerIo>(module, index);
    case QBaseIoDefs::TypeTempIo:
        return QBaseIo::make<QTempIo>(module, index);
    case QBaseIoDefs::TypeSingleInputIo:
        return QBaseIo::make<QSingleInputIo>(module, index);
    case QBaseIoDefs::TypeIrIo:
        return QBaseIo::make<QIrIo>(module, index);
    case QBaseIoDefs::TypeSoundIo:
        return QBaseIo::make<QSoundIo>(module, index);
    case QBaseIoDefs::TypeIrEmitIo:
        return QBaseIo::make<QIrEmitIo>(module, index);
    case QBaseIoDefs::TypeXwIo:
        return QBaseIo::make<MyXwIo>(module, index);
    case QBaseIoDefs::TypeRgbwIo:
        return QBaseIo::make<MyRgbwIo>(module, index);
    case QBaseIoDefs::TypeOwejComboIo:
        return QBaseIo::make<MyOwejComboIo>(module, index);
    case QBaseIoDefs::TypeFanIo:
        return QBaseIo::make<MyFanIo>(module, index);
    case QBaseIoDefs::TypeSwingIo:
        return QBaseIo::make<MySwingIo>(module, index);
    // the device fixes this output's on-time; one second unless it says more
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return QBaseIo::make<MyTorBasicTempoIo>(module, index, 1);
    default:
        return nullptr;
    }
}

// A module's serial or table number as the trees show it: decimal, or
// "0x" and lower-case hex digits filled with zeros to `width`.
// The digits are written by hand and the text keeps room for an IO's
// "-position": the trees ask it for each of thousands of IOs.
QString moduleNumberText(quint32 value, bool hex, int width)
{
    // Enough for the longest results: ten decimal digits, or the 0x prefix and eight hex digits.
    char digits[24];
    char *const end = digits + sizeof digits;
    char *first = end;
    const quint32 base = hex ? 16 : 10;
    // Digits come out from the last to the first, so the text is built backwards from the end. The
    // do loop runs once for 0 and gives one digit.
    do {
        *--first = "0123456789abcdef"[value % base];
        value /= base;
    } while (value);
    if (hex) {
        // With width 6, 0x1A2B becomes 0x001a2b. The second test keeps two places free for the
        // prefix whatever the width.
        while (end - first < width && first > digits + 2)
            *--first = '0';
        *--first = 'x';
        *--first = '0';
    }
    const int length = int(end - first);
    QString text;
    text.reserve(length + 8);
    text.append(QLatin1String(first, length));
    return text;
}

} // namespace

// Reads the fixed fields of a module record. The parent, the children and a full firmware version
// aren't taken from it; deSerializeParam brings those.
QBaseModule::QBaseModule(const TModule *record, const QTextCodec *codec)
{
    if (!record) {
        qWarning() << "Unable to create a QBaseModule with a null TModule";
        m_valid = false;
        return;
    }
    const QByteArray &rec = record->bytes();
    setFlagsByte(OvBytes::getU8(rec, TModule::kFlagsOffset));
    m_ov2Offset = OvBytes::getLe16(rec, TModule::kIndexOffset);
    m_serial = OvBytes::getLe32(rec, TModule::kSerialOffset);
    // The record has one 16-bit number, so the version gets a single segment here.
    m_version = QVersionNumber(int(OvBytes::getLe16(rec, TModule::kVersionOffset)));
    const OvTextField field = OvTextFields::ofTable(OvTableModules);
    QByteArray name = rec.mid(field.offset, field.width);
    // The name ends at the first zero byte, or fills the whole field if there is none.
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    m_name = codec ? codec->toUnicode(name) : QString::fromUtf8(name);
}

QBaseModule::QBaseModule(quint32 serial, QVersionNumber version)
    : m_version(std::move(version))
    , m_serial(serial)
{
    // getReferenceName reads serial and version, so the name is made after both are set.
    m_name = tr("Module %1").arg(getReferenceName());
}

namespace {
// the modules the installations hold, by address
QSet<const QBaseModule *> &heldModules()
{
    static QSet<const QBaseModule *> held;
    return held;
}
} // namespace

// Frees the dynamic IOs, which the module owns. Children are only dropped from the hash, not
// deleted.
QBaseModule::~QBaseModule()
{
    // the installation still lists it: whatever names it keeps a freed pointer
    if (m_held) {
        qCritical().noquote() << "Module" << QString::number(m_serial, 16)
                              << "freed while the installation holds it";
        // Takes the address out of the held set; otherwise isHeldAt would still say yes for freed
        // memory.
        setHeld(false);
    }
    for (auto it = m_dynamicIos.begin(); it != m_dynamicIos.end(); ++it) {
        const QList<QBaseIo *> ios = it.value();
        for (QBaseIo *io : ios)
            delete io;
    }
    m_dynamicIos.clear();
    m_dynamicIoList.clear();
    m_dynamicIoByIndex.clear();
    m_dynamicIoPositions.clear();
    m_children.clear();
}

// Frees a module that may be held: a held one is left alive with a warning, and null is ignored.
void QBaseModule::discard(QBaseModule *module)
{
    if (!module)
        return;
    if (module->m_held) {
        qWarning().noquote() << "Module" << module->getModuleDescription(false, false)
                             << "is held by the installation: it is not freed here";
        return;
    }
    delete module;
}

// The flag and the set must change together: discard reads the flag, isHeldAt the set.
void QBaseModule::setHeld(bool held)
{
    m_held = held;
    if (held)
        heldModules().insert(this);
    else
        heldModules().remove(this);
}

// Looks the address up without reading the module, so it can be asked about a pointer that may
// have been freed.
bool QBaseModule::isHeldAt(const QBaseModule *module)
{
    return module && heldModules().contains(module);
}

bool QBaseModule::lists(const QBaseIo *io) const
{
    if (!io)
        return false;
    for (int i = 0; i < getIoCount(); ++i)
        if (getIoAt(i) == io)
            return true;
    // an IO whose kind changed after it was added is still one of them
    return getDynamicIos().contains(const_cast<QBaseIo *>(io));
}

void QBaseModule::freeIo(QBaseIo *io) { delete io; }

void QBaseModule::setVersion(const QVersionNumber &version) { m_version = version; }
QVersionNumber QBaseModule::getDefaultVersion() const { return QVersionNumber(0, 0, 0); }
void QBaseModule::setSubVersion(const QVersionNumber &) {}

QString QBaseModule::getReferenceName() const
{
    return QBaseModuleDefs::getReferenceNameFromSerial(m_serial, m_version);
}

// The new IO belongs to this module at once. The index is passed on as 8 bits, so it must stay
// below 256. An unknown kind gives null and adds nothing.
QBaseIo *QBaseModule::createDynamicIo(const quint32 &kind, const quint16 &index)
{
    QBaseIo *io = makeDynamicIo(this, kind, quint8(index));
    if (io)
        addDynamicIo(io);
    return io;
}

bool QBaseModule::canAddDynamicIo(int) const { return false; }

QString QBaseModule::getAddressInString(bool hex) const
{
    // The low 24 bits are the address; the top byte holds the module type, as hasChildOfType uses
    // it.
    const quint32 number = m_serial & 0xFFFFFF;
    // Virtual numbers count down from the top: 0xFFFFFE shows as Virtual-1, 0xFFFFFD as Virtual-2.
    // The test looks at the number, while isVirtualModule looks at the version.
    if (number > 0x800000)
        return tr("Virtual-%1").arg(0xFFFFFF - number);
    return moduleNumberText(number, hex, 6);
}

QString QBaseModule::getNumberInString(bool hex) const
{
    // Four hex digits cover the 16-bit number: 26 shows as 0x001a.
    return moduleNumberText(m_ov2Offset, hex, 4);
}

QBaseModule *QBaseModule::getModuleUsingIo(QBaseIo *) { return nullptr; }
bool QBaseModule::isUsingIo(QBaseIo *) const { return false; }
bool QBaseModule::listUsedIos(QSet<const QBaseIo *> &) const { return true; }
int QBaseModule::getParamType() const { return 0; }

QBaseIo *QBaseModule::getInputOfLedFollow(QBaseIo *) const
{
    qDebug().noquote() << "ERROR module don't handle auto follower " + m_name;
    return nullptr;
}

QBaseIo *QBaseModule::getLedIOInput(QBaseIo *) const
{
    qDebug().noquote() << "ERROR module don't have led io " + m_name;
    return nullptr;
}

int QBaseModule::getOutputCount() const { return getIoCount(); }
int QBaseModule::getMaxDynamicIo() const { return -1; }
QBaseIo *QBaseModule::getInputIo(int) const { return nullptr; }
QBaseIo *QBaseModule::getOutputIo(int) const { return nullptr; }
QBaseIo *QBaseModule::getSensorIo(int) const { return nullptr; }

QString QBaseModule::getModuleDescription(bool hex, bool useNumber) const
{
    const QString number = useNumber ? getNumberInString(hex) : getAddressInString(hex);
    return m_name + QStringLiteral(" [") + number + QLatin1Char(']');
}

bool QBaseModule::isUpdatable() const { return false; }
bool QBaseModule::isStm32Updatable() const { return false; }
bool QBaseModule::isFtpUpdatable() const { return false; }
bool QBaseModule::isTcpUpdatable() const { return false; }

// Writes, in this order: form number, parent serial, child count, child serials, built-in flag
// and, in form 2 only, the firmware version. deSerializeParam must read the same order. Parent and
// children go out as serials, since pointers mean nothing in a file.
QDataStream &QBaseModule::serializeParam(QDataStream &s) const
{
    // A version the module record holds keeps the form older readers know,
    // so that their files save to the same bytes.
    const bool fullVersion = !recordHoldsVersion();
    // children in serial order, so that the same installation always saves the same bytes
    QList<quint32> serials = m_children.keys();
    std::sort(serials.begin(), serials.end());
    s << qint32(fullVersion ? kStreamVersionWithFirmware : 1) << qint32(m_parent.first) << qint32(serials.size());
    for (quint32 serial : serials)
        s << qint32(serial);
    s << qint8(m_builtIn ? 1 : 0);
    if (fullVersion)
        s << m_version;
    return s;
}

// Reads what serializeParam wrote. After a failed read the stream's status tells the caller; an
// unknown form number returns with the status still good and nothing after that number read.
QDataStream &QBaseModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version == 0)
        return s;
    if (version != 1 && version != kStreamVersionWithFirmware) {
        qDebug() << "!! version of QBaseModule not handled" << version;
        return s;
    }
    qint32 parentSerial = 0;
    qint32 count = 0;
    s >> parentSerial >> count;
    if (s.status() != QDataStream::Ok)
        return s;
    // each child serial takes four bytes, and the built-in flag follows
    if (!OvStream::checkCount(s, count, 4))
        return s;
    // Only the serial is known here; the pointer stays null until the parent is linked, for
    // example by addChild.
    m_parent = ParentPair(quint32(parentSerial), nullptr);
    m_children.clear();
    m_children.reserve(qMax(1, int(count)));
    for (qint32 i = 0; i < count; ++i) {
        qint32 serial = 0;
        s >> serial;
        // Stops at the first failed read; the built-in flag read below then fails too, and the
        // method returns without setting it.
        if (s.status() != QDataStream::Ok)
            break;
        // The key is kept with a null module, so code walking the children has to test each
        // pointer. A repeated serial leaves one entry.
        m_children.insert(quint32(serial), nullptr);
    }
    qint8 builtIn = 0;
    s >> builtIn;
    if (s.status() != QDataStream::Ok)
        return s;
    m_builtIn = builtIn != 0;
    // the firmware version as it was, where the module record kept its first number only
    QVersionNumber firmware;
    // The test on the form comes first, so that no bytes are taken from a form 1 stream, which has
    // no version. If the read fails, the version from the record stays.
    if (version == kStreamVersionWithFirmware && MyContainerStream::readVersionNumber(s, firmware))
        m_version = firmware;
    return s;
}

int QBaseModule::getParamTypeOv2() const { return 0; }
bool QBaseModule::setParamFromStruct(char, qintptr, quint8, const QTextCodec *) { return false; }
bool QBaseModule::fillOv2Table(SParamJEX *, const QTextCodec *) const { return false; }
bool QBaseModule::fillOv2Table(SParamHOVIZ01 *, const QTextCodec *) const { return false; }
bool QBaseModule::fillOv2Table(SData16 *, const QTextCodec *) const { return false; }
bool QBaseModule::fillOv2Table(SData127 *, const QTextCodec *) const { return false; }
bool QBaseModule::fillOv2Table(STKVO_Param *, const QTextCodec *) const { return false; }
bool QBaseModule::fillOv2Table(SOptGSM *, const QTextCodec *) const { return false; }
bool QBaseModule::fillOv2Table(quint8 *, const QTextCodec *) const { return false; }

bool QBaseModule::setParamOv2Offset(int offset)
{
    // Needs both a table type and a parameter block; without them false is returned and nothing
    // changes.
    if (getParamTypeOv2() == 0 || !m_param)
        return false;
    m_param->setOv2Offset(offset);
    return true;
}

bool QBaseModule::getParamOv2Offset(int &offset) const
{
    if (getParamTypeOv2() == 0 || !m_param)
        return false;
    offset = m_param->getOv2Offset();
    return true;
}

// --- identity and flags

QBaseModuleDefs::ModuleType QBaseModule::getModuleType() const { return m_type; }
quint32 QBaseModule::getSerial() const { return m_serial; }

void QBaseModule::setSerial(quint32 serial)
{
    const quint32 old = m_serial;
    m_serial = serial;
    // the parent files its children by serial, and the file keeps that tie
    if (m_parent.second && old != serial && m_parent.second->m_children.value(old) == this) {
        // The key changes only where the parent really lists this module under the old number, so
        // another module's entry isn't removed.
        m_parent.second->m_children.remove(old);
        m_parent.second->m_children.insert(serial, this);
    }
    // built-in children share the parent's number and follow it; the others
    // keep theirs and only name their parent anew
    QList<quint32> keys = m_children.keys();
    std::sort(keys.begin(), keys.end());
    QList<QBaseModule *> moved;
    for (quint32 key : keys) {
        QBaseModule *child = m_children.value(key);
        if (!child)
            continue;
        if (!child->isBuiltIn()) {
            // A child listed here may name another parent, as insertChildren doesn't set the link;
            // only a child of this module is updated.
            if (child->m_parent.second == this)
                child->m_parent.first = serial;
            continue;
        }
        // The moving children all leave the hash before one is put back, so a new key can't
        // overwrite a sibling that still waits for its turn. It also keeps the child's own
        // setSerial from re-filing it, as its old key is gone.
        m_children.remove(key);
        moved.append(child);
    }
    for (QBaseModule *child : moved) {
        // The type byte stays and the address follows the parent: child 0x05000010 under a parent
        // renumbered to 0x07000020 becomes 0x05000020.
        child->setSerial((child->getSerial() & 0xFF000000u) | (serial & 0xFFFFFF));
        addChild(child);
    }
}

QString QBaseModule::getName() const { return m_name; }
void QBaseModule::setName(const QString &name) { m_name = name; }
QVersionNumber QBaseModule::getVersion() const { return m_version; }

// Tells whether the one number in the module record is enough to get the version back.
// serializeParam adds the full version when it isn't: 2.1 has two segments and can't match a
// single number, and an empty version counts as not held.
bool QBaseModule::recordHoldsVersion() const
{
    // trailing zeros name the same firmware (2.0 is 2): the record holds it
    if (m_version.segmentCount() == 0)
        return false;
    return m_version.normalized() == QVersionNumber(int(TModule::versionNumberOf(m_version))).normalized();
}

QString QBaseModule::getVersionInString() const
{
    return isVirtualModule() ? tr("Virtual module") : m_version.toString();
}

bool QBaseModule::isVirtualModule() const
{
    // Major 193 and up means virtual; 192 is still a real module, and so is one without a version.
    return m_version.segmentCount() > 0 && m_version.majorVersion() > 192;
}

bool QBaseModule::isAway() const { return m_away; }
void QBaseModule::setAway(bool away) { m_away = away; }
bool QBaseModule::isTreeExpanded() const { return m_treeExpanded; }
void QBaseModule::setTreeExpanded(bool expanded) { m_treeExpanded = expanded; }
bool QBaseModule::isBuiltIn() const { return m_builtIn; }
void QBaseModule::setBuiltIn(bool builtIn) { m_builtIn = builtIn; }
bool QBaseModule::isExcludedFromScan() const { return m_excludedFromScan; }
bool QBaseModule::hasVersionedParam() const { return m_versionedParam; }
void QBaseModule::setVersionedParam(bool versioned) { m_versionedParam = versioned; }
quint16 QBaseModule::getOv2Offset() const { return m_ov2Offset; }

// The IOs are told the module's number too, so a change has to be pushed to those getIo returns.
void QBaseModule::setOv2Offset(quint16 offset)
{
    m_ov2Offset = offset;
    for (int i = 0; i < getIoCount(); ++i) {
        if (QBaseIo *io = getIo(i))
            io->setModuleOv2Offset(offset);
    }
}

// Gives the new value, 8 bits wide: after 255 comes 0.
quint8 QBaseModule::incrementFrameCounter() { return ++m_frameCounter; }
bool QBaseModule::hasOutputs() const { return m_hasOutputs; }
int QBaseModule::getModuleCategory() const { return m_moduleCategory; }

// Away is 0x40 and expanded 0x80, so both together give 0xC0. setFlagsByte is the inverse and
// ignores the other bits.
quint8 QBaseModule::getFlagsByte() const { return quint8((m_away ? 0x40 : 0) | (m_treeExpanded ? 0x80 : 0)); }

void QBaseModule::setFlagsByte(quint8 flags)
{
    m_away = (flags & 0x40) != 0;
    m_treeExpanded = (flags & 0x80) != 0;
}

// --- parent and children

QBaseModule::ParentPair QBaseModule::getParent() const { return m_parent; }

// Sets this side of the tie only. addChild also enters the module in the parent's hash.
void QBaseModule::setParent(QBaseModule *parent)
{
    m_parent = parent ? ParentPair(parent->getSerial(), parent) : ParentPair(0, nullptr);
}

// Leaves the old parent before joining the new one; the old entry is found by serial, so the
// serial must be the one it was filed under.
void QBaseModule::setParentModule(QBaseModule *parent)
{
    if (m_parent.second)
        m_parent.second->m_children.remove(m_serial);
    if (parent)
        parent->addChild(this);
    else
        m_parent = ParentPair(0, nullptr);
}

QBaseModule::ChildHash QBaseModule::getChildList() const { return m_children; }
void QBaseModule::setChildList(const ChildHash &children) { m_children = children; }

// Files the child by its present serial and sets its parent. A child already listed under the same
// serial is replaced but not freed.
void QBaseModule::addChild(QBaseModule *child)
{
    if (!child)
        return;
    m_children.insert(child->getSerial(), child);
    child->setParent(this);
}

void QBaseModule::addChildren(const ChildHash &children)
{
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        addChild(it.value());
}

// Unlike addChildren, leaves each child's own parent link alone. Null entries are skipped, and the
// key is the child's serial, not the key it came with.
void QBaseModule::insertChildren(const ChildHash &children)
{
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        if (it.value())
            m_children.insert(it.value()->getSerial(), it.value());
    }
}

int QBaseModule::removeChild(quint32 serial)
{
    const auto it = m_children.constFind(serial);
    // After a load the entry can be a null pointer, which has no parent link to clear.
    if (it != m_children.cend() && it.value())
        it.value()->m_parent = ParentPair(0, nullptr);
    return m_children.remove(serial);
}

bool QBaseModule::hasChildOfType(QBaseModuleDefs::ModuleType type) const
{
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it) {
        // The type is read from the key, so it is found even where the module pointer is null: key
        // 0x2A000010 has type 0x2A.
        if ((it.key() >> 24) == quint32(type))
            return true;
    }
    return false;
}

// --- dynamic IOs

void QBaseModule::addDynamicIo(QBaseIo *io)
{
    if (!io) {
        qWarning() << "Given IO is nullptr";
        return;
    }
    // Filed under the kind the IO has now; a later change of kind doesn't move it. The module owns
    // the IO from here on.
    m_dynamicIos[int(io->getTypeIo())].append(io);
    // The views are only marked stale; the next read rebuilds them, so adding many IOs in a row
    // costs one rebuild.
    m_dynamicIoViewsValid = false;
    io->setDynamicIo(true);
}

void QBaseModule::addDynamicIos(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios)
        addDynamicIo(io);
}

// Hands ownership to the caller, or gives null and leaves the lists as they were.
QBaseIo *QBaseModule::takeDynamicIo(QBaseIo *io)
{
    if (!io) {
        qWarning() << "Given IO is nullptr";
        return nullptr;
    }
    // Only an IO of the dynamic lists is handed over: any other stays where
    // it is owned, so that a caller deleting what it gets deletes it once.
    auto it = m_dynamicIos.find(int(io->getTypeIo()));
    if (it == m_dynamicIos.end() || !it.value().removeOne(io)) {
        qWarning() << "IO is not a dynamic IO of this module";
        return nullptr;
    }
    m_dynamicIoViewsValid = false;
    io->setDynamicIo(false);
    return io;
}

QList<QBaseIo *> QBaseModule::takeDynamicIos(const QList<QBaseIo *> &ios)
{
    QList<QBaseIo *> taken;
    for (QBaseIo *io : ios) {
        if (QBaseIo *t = takeDynamicIo(io))
            taken.append(t);
    }
    return taken;
}

void QBaseModule::deleteDynamicIo(QBaseIo *io)
{
    // An IO that takeDynamicIo doesn't find comes back as null, and deleting null does nothing.
    delete takeDynamicIo(io);
}

void QBaseModule::deleteDynamicIos(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios)
        deleteDynamicIo(io);
}

// Rebuilds three views of the lists by kind: a flat list, a table by IO index and a map from IO to
// kind and position. It can be const because it changes only cached data.
void QBaseModule::updateDynamicIoViews() const
{
    if (m_dynamicIoViewsValid)
        return;
    m_dynamicIoList.clear();
    m_dynamicIoByIndex.clear();
    m_dynamicIoPositions.clear();
    for (auto it = m_dynamicIos.cbegin(); it != m_dynamicIos.cend(); ++it) {
        m_dynamicIoList.append(it.value());
        for (int position = 0; position < it.value().size(); ++position) {
            const QBaseIo *io = it.value().at(position);
            if (!m_dynamicIoPositions.contains(io))
                m_dynamicIoPositions.insert(io, qMakePair(it.key(), position));
        }
    }
    for (QBaseIo *io : qAsConst(m_dynamicIoList)) {
        const int index = int(io->getIoIndex());
        // The table grows to the highest index, with null in the gaps: indexes 0 and 3 give four
        // slots, 1 and 2 empty.
        if (index >= m_dynamicIoByIndex.size())
            m_dynamicIoByIndex.resize(index + 1);
        // If two kinds have an IO with the same index, the one met first in the flat list wins.
        if (!m_dynamicIoByIndex.at(index))
            m_dynamicIoByIndex[index] = io;
    }
    m_dynamicIoViewsValid = true;
}

QList<QBaseIo *> QBaseModule::getDynamicIos() const
{
    updateDynamicIoViews();
    return m_dynamicIoList;
}

int QBaseModule::getDynamicIoCount() const
{
    updateDynamicIoViews();
    return m_dynamicIoList.size();
}

QBaseIo *QBaseModule::dynamicIoWithIndex(int ioIndex) const
{
    updateDynamicIoViews();
    QBaseIo *io = m_dynamicIoByIndex.value(ioIndex, nullptr);
    if (io && int(io->getIoIndex()) != ioIndex) {
        // renumbered since the table was made: a fresh one answers
        m_dynamicIoViewsValid = false;
        updateDynamicIoViews();
        io = m_dynamicIoByIndex.value(ioIndex, nullptr);
    }
    return io;
}

int QBaseModule::getDynamicIoCount(int kind) const { return m_dynamicIos.value(kind).size(); }
QList<QBaseIo *> QBaseModule::getDynamicIosOfKind(int kind) const { return m_dynamicIos.value(kind); }

QBaseIo *QBaseModule::dynamicIoAt(int position) const
{
    updateDynamicIoViews();
    return m_dynamicIoList.value(position, nullptr);
}

// Counts within the IO's kind, unlike dynamicIoAt, which counts over the flat list.
int QBaseModule::dynamicIoPositionInKind(const QBaseIo *io) const
{
    if (!io)
        return -1;
    const int kind = int(io->getTypeIo());
    updateDynamicIoViews();
    const auto found = m_dynamicIoPositions.constFind(io);
    if (found != m_dynamicIoPositions.cend() && found.value().first == kind)
        return found.value().second;
    // an IO whose kind changed after it was added sits in its old kind's list
    return found == m_dynamicIoPositions.cend() ? -1
                                                : m_dynamicIos.value(kind).indexOf(const_cast<QBaseIo *>(io));
}

bool QBaseModule::isDynamicIo(QBaseIo *io) const
{
    if (!io)
        return false;
    const auto it = m_dynamicIos.constFind(int(io->getTypeIo()));
    return it != m_dynamicIos.cend() && it.value().contains(io);
}

// Families 1 and 2 keep their number; 3 becomes 5, 4 becomes 3, 5 becomes 4, and any other family
// gives 0.
quint8 QBaseModule::getVirtualFamilyCode(int family)
{
    switch (family) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 5;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

// Registers the types by name, so that name lookups and queued signal arguments can use them; it
// has to run before the first such use.
void QBaseModule::registerMetaTypes()
{
    qRegisterMetaType<QBaseModule *>("QBaseModule*");
    qRegisterMetaType<QSharedPointer<QBaseModule>>("QSharedPointer<QBaseModule>");
    qRegisterMetaType<const QBaseModule *>("const QBaseModule*");
    qRegisterMetaType<QList<QBaseModule *>>("QList<QBaseModule*>");
    qRegisterMetaType<QList<QSharedPointer<QBaseModule>>>("QList<QSharedPointer<QBaseModule> >");
    qRegisterMetaType<QBaseModuleDefs::ModuleType>("QBaseModuleDefs::ModuleType");
}
