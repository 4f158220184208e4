// Hardware groups (DALI and light-bus memos) and DMX groups of memos.
#include "IoObj/qmemoobj.h"

#include <QDataStream>
#include <QDebug>

#include "IoObj/myxwio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qintdalimodule.h"

namespace {
constexpr int kKyb01Type = 52;
constexpr int kKyb02Type = 74;
constexpr int kMaskBits = 64;

// Gate shared by setIoInHwGroup and removeIoFromHwGroup. It lets through just the two types that
// groupTarget and setGroupBit have a branch for, so a new type needs a branch in both before it is
// added here.
bool isGroupIo(const QBaseIo *io)
{
    return io->getTypeIo() == QBaseIoDefs::TypeDaliIo || io->getTypeIo() == QBaseIoDefs::TypeXwIo;
}

// The module's own IO at the member's place, of the class the path expects.
QBaseIo *groupTarget(const QBaseIo *io)
{
    // Everything after this works on the object the module returns, not on the one passed in.
    // Membership in m_hwGroups is therefore compared by that pointer, and two IO objects with the
    // same module, type and index count as one member.
    QBaseIo *target = io->getParentModule()->getIoOfKind(quint32(io->getTypeIo()), io->getIoIndex());
    if (io->getTypeIo() == QBaseIoDefs::TypeXwIo) {
        // A null target fails the cast as well, so a place the module has no IO for ends here like
        // one of the wrong class.
        if (!dynamic_cast<MyXwIo *>(target)) {
            qWarning() << "Can't cast io in MyXwIo";
            return nullptr;
        }
    } else if (!dynamic_cast<QDaliIo *>(target)) {
        qWarning() << "Can't cast io in QDaliIo";
        return nullptr;
    }
    return target;
}

// Sets or clears membership of one numbered group on the IO itself; the bookkeeping in m_hwGroups
// is left to the callers. An IO of neither class is ignored.
void setGroupBit(QBaseIo *target, int group, bool on)
{
    if (MyXwIo *xw = dynamic_cast<MyXwIo *>(target)) {
        on ? xw->addToHwGroup(group) : xw->removeFromHwGroup(group);
    } else if (QDaliIo *dali = dynamic_cast<QDaliIo *>(target)) {
        on ? dali->addToHwGroup(group) : dali->removeFromHwGroup(group);
    }
}
} // namespace

// Puts one IO in this memo's group on its module, with one group number per module. The first IO
// of a module takes a free number and later ones reuse it: if the first gets group 3, the entry
// becomes (3, [first]), and the second IO has group 3 set and joins the list.
bool QMemoObj::setIoInHwGroup(QBaseIo *io)
{
    if (!io) {
        qWarning() << "io send in parameter is nullptr";
        return false;
    }
    if (!isGroupIo(io)) {
        qDebug() << "Io type not handled in hardware group" << int(io->getTypeIo());
        return false;
    }
    QBaseModule *module = io->getParentModule();
    if (!module)
        return false;
    const bool lightBus = io->getTypeIo() == QBaseIoDefs::TypeXwIo;
    auto it = m_hwGroups.find(module);
    if (it != m_hwGroups.end()) {
        QBaseIo *target = groupTarget(io);
        if (!target)
            return false;
        if (it->second.contains(target)) {
            qDebug() << "Io already " << target->getName() << " in hardwre group";
            // For DALI a repeated IO counts as success, so assignToNextFreeHwGroup can run again
            // over members that are already grouped. For the light bus it returns false.
            return !lightBus;
        }
        setGroupBit(target, it->first, true);
        it->second.append(target);
        return true;
    }
    // 0 stands for no free group in both module classes, so a valid number is above or below it
    // but never 0.
    int group = 0;
    if (lightBus) {
        MyJoqew01Module *joqew = dynamic_cast<MyJoqew01Module *>(module);
        if (!joqew) {
            qWarning() << "Can't cast module to MyJoqew01Module" << int(module->getModuleType());
            return false;
        }
        group = joqew->getFreeHwGroup();
        if (group == 0) {
            qWarning() << "No more group available in joqew01 : " << module->getName();
            return false;
        }
    } else {
        QIntDaliModule *dali = dynamic_cast<QIntDaliModule *>(module);
        if (!dali) {
            qWarning() << "Can't cast module to QIntDaliModule" << int(module->getModuleType());
            return false;
        }
        group = dali->getFirstFreeGroup();
        if (group == 0) {
            qWarning() << "No more group available in dali : " << module->getName();
            // Cleared here too because this method can fail without assignToNextFreeHwGroup around
            // it, which would otherwise reset the flag through dropHardwareGroup.
            m_hwGroupAssigned = false;
            return false;
        }
    }
    QBaseIo *target = groupTarget(io);
    if (!target)
        return false;
    setGroupBit(target, group, true);
    // The entry is made only once the target is confirmed, so a failed call adds none and a stored
    // list starts with one member.
    m_hwGroups.insert(module, qMakePair(group, QList<QBaseIo *>{target}));
    return true;
}

// Undoes setIoInHwGroup for one IO, using the group number stored for its module. When the last
// member goes, the entry goes too, and the next IO added for that module asks for a free group
// again.
void QMemoObj::removeIoFromHwGroup(QBaseIo *io)
{
    if (!io) {
        qWarning() << "io send in parameter is nullptr";
        return;
    }
    if (!isGroupIo(io)) {
        qDebug() << "Io type not handled in hardware group" << int(io->getTypeIo());
        return;
    }
    QBaseModule *module = io->getParentModule();
    if (!module)
        return;
    auto it = m_hwGroups.find(module);
    if (it == m_hwGroups.end()) {
        qDebug() << "module not in hardware group list" << module->getName();
        return;
    }
    QBaseIo *target = groupTarget(io);
    if (!target)
        return;
    // The number is read from the entry, so the bit has to be cleared before the erase below makes
    // the iterator invalid.
    setGroupBit(target, it->first, false);
    it->second.removeAll(target);
    if (it->second.isEmpty())
        m_hwGroups.erase(it);
}

// Tries to place the whole memo in one DALI group, all or nothing. True means that every IO
// carries the group; false leaves the memo without a newly assigned one.
bool QMemoObj::assignToNextFreeHwGroup()
{
    if (m_memoType != MemoDali)
        return false;
    if (m_ios.isEmpty()) {
        qDebug() << "Memo is empty";
        dropHardwareGroup();
        return false;
    }
    if (m_options.testFlag(AvoidAsHwGroup)) {
        dropHardwareGroup();
        return false;
    }
    QBaseIo *ref = m_ios.first();
    if (!ref || !dynamic_cast<QDaliIo *>(ref)) {
        qDebug() << "Ref io is nullptr can't continue";
        return false;
    }
    // The full list is checked before any bit is set, because one group number applies to one
    // module only. A null member fails the check like one on another module.
    for (QBaseIo *io : m_ios) {
        if (!io || io->getParentModule() != ref->getParentModule()) {
            qDebug() << "Ref io parent and at least one io parent don't match create virtual memo";
            dropHardwareGroup();
            return false;
        }
    }
    for (QBaseIo *io : m_ios) {
        if (!setIoInHwGroup(io)) {
            qDebug() << "Error while building hardware group";
            // IOs added before the failing one already carry the group bit, and this takes it off
            // them again.
            dropHardwareGroup();
            return false;
        }
    }
    m_hwGroupAssigned = true;
    return true;
}

// Walks m_ios to find the bits to clear, so it must run while the members are still in that list;
// an IO taken out earlier keeps its bit. The flag falls even when no group is stored. An IO listed
// twice does no harm, as its second removal finds nothing left to change.
void QMemoObj::dropHardwareGroup()
{
    m_hwGroupAssigned = false;
    qDebug() << "Clear io mask";
    if (m_hwGroups.isEmpty())
        return;
    for (int i = 0; i < m_ios.size(); ++i)
        if (m_ios.at(i))
            removeIoFromHwGroup(m_ios.at(i));
}

// Records just the output index per module and sends nothing to the IO; getHardwareGroupMask turns
// the indexes into bits later. Duplicates are dropped.
void QMemoObj::setIoInDmxGroup(QBaseIo *io)
{
    if (!io) {
        qWarning() << "io send in parameter is nullptr";
        return;
    }
    if (io->getTypeIo() != QBaseIoDefs::TypeDmxIo) {
        qDebug() << "Io type not handled in hardware group" << int(io->getTypeIo());
        return;
    }
    QBaseModule *module = io->getParentModule();
    if (!module)
        return;
    auto it = m_dmxGroups.find(module);
    if (it != m_dmxGroups.end()) {
        if (it->contains(io->getIoIndex()))
            qDebug() << "Io already " << io->getName() << " in hardwre group";
        else
            it->append(io->getIoIndex());
        return;
    }
    // The class is tested only for a module's first IO, since a module that already has an entry
    // has passed this test. IOs of other modules are left out without a message.
    if (dynamic_cast<MyKyb02Module *>(module))
        m_dmxGroups.insert(module, QList<int>{io->getIoIndex()});
}

void QMemoObj::removeIoFromDmxGroup(QBaseIo *io)
{
    if (!io) {
        qWarning() << "io send in parameter is nullptr";
        return;
    }
    if (io->getTypeIo() != QBaseIoDefs::TypeDmxIo) {
        qDebug() << "no dmxio" << int(io->getTypeIo());
        return;
    }
    QBaseModule *module = io->getParentModule();
    if (!module)
        return;
    auto it = m_dmxGroups.find(module);
    if (it == m_dmxGroups.end()) {
        qDebug() << "module not in dmx group list" << module->getName();
        return;
    }
    // The module keeps its entry when the last index goes, unlike in m_hwGroups. The mask is then
    // eight zero bytes, the same as for a module without an entry.
    it->removeAll(io->getIoIndex());
}

// Builds an eight-byte mask with the highest byte first, in which bit n stands for output index n.
// Indexes 0 and 9 give 0x0201, so the last two bytes are 02 and 01. An empty array is returned
// only for a null module or another module type, never for an empty group.
QByteArray QMemoObj::getHardwareGroupMask(QBaseModule *module) const
{
    if (!module || module->getModuleType() != kKyb02Type) {
        qWarning() << "mod type not handled" << (module ? int(module->getModuleType()) : -1);
        return QByteArray();
    }
    quint64 mask = 0;
    for (int index : m_dmxGroups.value(module)) {
        // an index past the mask has no bit: shifting by 64 or more is undefined
        if (index < 0 || index >= kMaskBits) {
            qWarning() << "DMX output index" << index << "has no bit in the group mask";
            continue;
        }
        mask |= quint64(1) << index;
    }
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint64(mask);
    return bytes;
}

// Refuses a DMX memo that has IOs on both module types, 52 and 74; either type alone passes. IOs
// without a module are skipped, so they cannot make the memo invalid.
bool QMemoObj::validateKyb0XMemo() const
{
    if (m_memoType != MemoDmx)
        return false;
    if (m_ios.isEmpty()) {
        qDebug() << "Memo is empty";
        return false;
    }
    bool kyb02 = false;
    bool kyb01 = false;
    for (const QBaseIo *io : m_ios) {
        const QBaseModule *module = io ? io->getParentModule() : nullptr;
        if (!module)
            continue;
        kyb02 = kyb02 || module->getModuleType() == kKyb02Type;
        kyb01 = kyb01 || module->getModuleType() == kKyb01Type;
    }
    return !(kyb01 && kyb02);
}

// Returns 3 for another memo type or an IO that is null or not on module type 74, 0 once a channel
// layout is found, 1 when layouts differ and 2 when they agree. The walk stops at the first IO
// that yields 3 or 0, so their order in m_ios decides between those two. An empty DMX memo gives
// 2.
int QMemoObj::getDmxLayoutKind() const
{
    if (m_memoType != MemoDmx)
        return 3;
    bool mixed = false;
    int reference = -1;
    for (const QBaseIo *io : m_ios) {
        if (!io || io->getTypeModuleOfParent() != kKyb02Type)
            return 3;
        const QDmxIo *dmx = dynamic_cast<const QDmxIo *>(io);
        // An IO that is not a QDmxIo takes part in the comparison as layout 0.
        const int layout = dmx ? int(dmx->getDmxLayout()) : 0;
        if (reference < 0)
            reference = layout;
        else if (layout != reference)
            mixed = true;
        if (layout == MyOvEnum::DMX_IO_CHANNEL)
            return 0;
    }
    return mixed ? 1 : 2;
}
