// Module registry, lookups and the IO walk of the installation.
#include "myoifmanager.h"

#include <QDebug>
#include <QLoggingCategory>
#include <algorithm>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"

namespace {
// It marks a module that has no OV2 offset, so addModule and updateModuleHashes leave such a
// module out of m_moduleOv2Hash. Were they indexed, all of them would share one key.
constexpr quint16 kRegistryNoOv2Offset = 0xFFFF;   // -1 read as a signed 16-bit value
// Masks away the top byte of a 32-bit value, which holds the kind or type: 0x09000005 becomes 5.
constexpr quint32 kRegistryLow24 = 0xFFFFFF;

// Type bytes of the serial space that name objects, never modules.
bool isPseudoModuleType(quint32 serial)
{
    // The type is the top byte, so serial 0xF4000012 gives 244 and is a pseudo type. 245, 249 and
    // 250 are not in the list and count as module types.
    switch (serial >> 24) {
    case 244: case 246: case 247: case 248:
    case 251: case 252: case 253: case 254: case 255:
        return true;
    default:
        return false;
    }
}
// Drops every entry that points at value, whatever key it sits under. It costs a walk of the whole
// hash, which a removal by key avoids but which also finds entries left under an old key.
template <typename Key, typename Value>
void removeValue(QHash<Key, Value *> &hash, const Value *value)
{
    // A null value would match entries that store a null pointer, so it removes nothing.
    // takeModule relies on this when its cast to MyBaseHuvNgModule gives null.
    if (!value)
        return;
    for (auto it = hash.begin(); it != hash.end();) {
        // erase returns the iterator after the removed entry, so the loop steps forward only when
        // nothing was erased.
        if (it.value() == value)
            it = hash.erase(it);
        else
            ++it;
    }
}
} // namespace

// --- registry ----------------------------------------------------------------

void MyOifManager::addModule(QBaseModule *module)
{
    // Adding null or a module that is already registered does nothing, so a repeated call is
    // harmless.
    if (!module || m_registeredModules.contains(module))
        return;
    // Parents, children, links and lookups name modules by serial: a twin
    // would take the other's entries with it when either of them goes. The
    // module is not taken; callers look the serial up first.
    if (m_moduleHash.contains(module->getSerial())) {
        qWarning().noquote() << "A module with the serial" << QString::number(module->getSerial(), 16)
                             << "is already in the installation";
        // The refused module is neither held nor indexed, and stays with the caller. No result
        // reports this; only the warning tells.
        return;
    }
    // The first master added becomes the main master and stays so until takeModule removes it.
    // Later masters only go into m_masterHash.
    if (QBaseModuleDefs::isMasterModule(module->getModuleType())) {
        if (!m_mainMaster)
            m_mainMaster = module;
        m_masterHash.insert(module->getSerial(), dynamic_cast<MyBaseHuvNgModule *>(module));
    }
    // m_modules keeps the order of addition, which decides the walks, the first match of a lookup
    // and the next main master. m_registeredModules holds the same modules for a quick membership
    // test.
    m_modules.append(module);
    m_registeredModules.insert(module);
    module->setHeld(true);
    m_moduleHash.insert(module->getSerial(), module);
    // Unlike serials, offsets are not checked for twins: a later module with the same offset
    // replaces the earlier one in this hash.
    if (module->getOv2Offset() != kRegistryNoOv2Offset)
        m_moduleOv2Hash.insert(module->getOv2Offset(), module);
    // The IO index lacks the new module's IOs. It is only marked stale here and is rebuilt by the
    // next lookup, so adding many modules in a row costs no rebuild for each.
    m_ioIndexValid = false;
    dropUsageIndex();
}

// Unhooks the module from the lists, hashes, relations and default layout, and hands it back
// without deleting it. Null, or a module that is not in the installation, gives nullptr and
// changes nothing.
QBaseModule *MyOifManager::takeModule(QBaseModule *module)
{
    if (!module || !m_modules.contains(module))
        return nullptr;

    // A serial or offset changed since the module was indexed leaves its entry
    // under the old key: every entry of the module goes, whatever its key.
    removeValue(m_moduleHash, module);
    // The OV2 hash may hold another module under this module's current offset, so entries go by
    // pointer and the other module's entry stays.
    removeValue(m_moduleOv2Hash, module);
    // The removal by serial also covers an entry whose stored pointer is null, which the removal
    // by value below skips.
    m_masterHash.remove(module->getSerial());
    removeValue(m_masterHash, dynamic_cast<MyBaseHuvNgModule *>(module));
    // From here on m_modules no longer lists the module, so the later loops over it, in
    // releaseRelationsTo and for the next main master, cannot meet the module itself.
    m_modules.removeAll(module);
    m_registeredModules.remove(module);
    module->setHeld(false);
    m_ioIndexValid = false;
    dropUsageIndex();

    // A damaged file can leave relations that do not match (a module naming
    // a parent that does not list it, or listed by a module that is not its
    // parent): no other module keeps a pointer to this one, whatever its own
    // relations say.
    module->setParentModule(nullptr);
    // While m_takingAll is set, this cleaning is left out. It walks every remaining module for
    // each module taken, which grows with the square of their number.
    if (!m_takingAll) {
        releaseRelationsTo(module);
        forgetInDefaultLayout(module);
    }

    const QString description = module->getModuleDescription(false, false);
    // The serials are copied first because removeChild changes the child hash during the loop.
    // Sorting gives the warnings a fixed order, since QHash keys come in arbitrary order.
    QList<quint32> childSerials = module->getChildList().keys();
    std::sort(childSerials.begin(), childSerials.end());
    for (quint32 serial : childSerials) {
        QBaseModule *child = module->getChildList().value(serial);
        // A child stays in the installation when its parent goes. It can no longer count as built
        // into that parent, so the flag is reset before the link is cut.
        if (child && child->isBuiltIn()) {
            qWarning().noquote() << "Module" << child->getModuleDescription(false, false)
                                 << "is being de-parented from" << description << "while it is a built-in module."
                                 << "Built-in flag of child module will be reset !"
                                 << "Destroy built-in module before its parent to avoid this.";
            child->setBuiltIn(false);
        }
        // This runs for an entry with a null child as well, so each serial that was listed is
        // removed.
        module->removeChild(serial);
    }

    // Done after the module has left m_modules and m_masterHash, so it cannot be chosen again.
    // With masters A, B and C in module order, taking A makes B the main master, and taking the
    // last one leaves nullptr.
    if (m_mainMaster == module) {
        // The next main master is the first remaining master in module order.
        m_mainMaster = nullptr;
        for (QBaseModule *m : qAsConst(m_modules)) {
            if (m_masterHash.contains(m->getSerial())
                && QBaseModuleDefs::isMasterModule(m->getModuleType())) {
                m_mainMaster = m;
                break;
            }
        }
    }
    return module;
}

// Clears the pointers that other modules hold to this one, as parent or as child. The module must
// still carry the serial under which others list it, and must already be out of m_modules.
void MyOifManager::releaseRelationsTo(const QBaseModule *module)
{
    const quint32 serial = module->getSerial();
    for (QBaseModule *other : qAsConst(m_modules)) {
        // The comparison is by pointer, not by serial, so a module whose parent is a different
        // object keeps its parent.
        if (other->getParent().second == module)
            other->setParent(nullptr);
        // The entry under this serial goes only if it points at this very module. A missing entry
        // gives null and is left alone.
        if (other->getChildList().value(serial) == module)
            other->removeChild(serial);
    }
}

// The default layout names the module's IOs until it is next rebuilt: they
// leave its house items and its sensor page with the module.
void MyOifManager::forgetInDefaultLayout(const QBaseModule *module)
{
    // Collects the addresses of the module's IOs, so that the sensor list is walked once instead
    // of once for each IO.
    QSet<const void *> ios;
    for (int i = 0; i < module->getIoCount(); ++i) {
        if (QBaseIo *io = module->getIo(i)) {
            ios.insert(io);
            m_houseLayout.removeIo(io);
        }
    }
    // Walks backwards because takeAt shifts the later entries down: after removing index 2, index
    // 1 is still the next one to look at.
    for (int i = m_sensorList.size() - 1; i >= 0; --i) {
        // The list also holds zones, so the kind is tested before the address. The list owns its
        // entries, hence the delete; the IO that an entry names is not freed.
        if (m_sensorList.at(i)->getType() == MyAbstractObject::KindIo && ios.contains(m_sensorList.at(i)->getObject()))
            delete m_sensorList.takeAt(i);
    }
}

// Rebuilds both lookups from m_modules after serials or offsets have changed. Where two modules
// share a key, the later one in module order ends up in the hash.
void MyOifManager::updateModuleHashes()
{
    m_moduleHash.clear();
    m_moduleOv2Hash.clear();
    for (QBaseModule *m : qAsConst(m_modules)) {
        m_moduleHash.insert(m->getSerial(), m);
        if (m->getOv2Offset() != kRegistryNoOv2Offset)
            m_moduleOv2Hash.insert(m->getOv2Offset(), m);
    }
    // Marks the IO index stale too, so the next IO lookup walks the modules again.
    m_ioIndexValid = false;
}

// Turns the serials that modules keep for their parent and children into pointers. The modules
// must already be in m_moduleHash, because getModuleBySerial finds them there.
void MyOifManager::fillQBaseModuleInChildList()
{
    // said of every module with a parent or children as a file opens: the
    // texts are put together only when the messages are shown
    const bool telling = QLoggingCategory::defaultCategory()->isInfoEnabled();
    for (QBaseModule *m : qAsConst(m_modules)) {
        const auto description = [m]() { return m->getModuleDescription(false, false); };
        const quint32 parentSerial = m->getParent().first;
        // Serial 0 means no parent. Any other serial that finds no module leads to
        // setParent(nullptr) below.
        if (parentSerial != 0) {
            QBaseModule *parent = getModuleBySerial(parentSerial);
            if (telling)
                qInfo().noquote() << description() << "Set parent from" << QString::number(parentSerial, 16)
                                  << (parent ? parent->getModuleDescription(false, false) : QStringLiteral("nullptr"));
            m->setParent(parent);
        }

        // The child hash is built anew and then replaces the old one as a whole, so children that
        // were not found drop out and nothing is changed while it is being read.
        QBaseModule::ChildHash children;
        const QList<quint32> serials = m->getChildList().keys();
        for (quint32 serial : serials) {
            QBaseModule *child = getModuleBySerial(serial);
            if (!child) {
                qWarning().noquote() << description() << "Unable to find instance of child"
                                     << QString::number(serial, 16);
                continue;
            }
            if (telling)
                qInfo().noquote() << description() << "Set child from" << QString::number(serial, 16)
                                  << child->getModuleDescription(false, false);
            children.insert(child->getSerial(), child);
            // A child that names no parent gets the module that lists it. A child that already
            // names a parent keeps it, even if that is another module.
            if (child->getParent().first == 0) {
                const QBaseModule::ParentPair before = child->getParent();
                child->setParent(m);
                qWarning().noquote() << "Force Child parent" << before << "to" << description();
            }
        }
        m->setChildList(children);
    }
}

// --- module lookups ----------------------------------------------------------

QBaseModule *MyOifManager::getModuleBySerial(const quint32 &serial) const
{
    // Pseudo types are turned away before the hash is asked, so the serial of an object can never
    // give a module.
    if (isPseudoModuleType(serial) || m_moduleHash.isEmpty())
        return nullptr;
    return m_moduleHash.value(serial, nullptr);
}

QBaseModule *MyOifManager::getModuleByOv2Offset(quint16 offset) const
{
    // addModule and updateModuleHashes never store the offset 0xFFFF, so asking for it finds none
    // of the modules they index.
    return m_moduleOv2Hash.value(offset, nullptr);
}

QBaseModule *MyOifManager::getModuleAt(int index) const
{
    // An index outside the list gives nullptr, so a caller can count up from 0 until it gets null.
    if (index < 0 || index >= m_modules.size())
        return nullptr;
    return m_modules.at(index);
}

QList<QBaseModule *> MyOifManager::getModulesOfType(QBaseModuleDefs::ModuleType type) const
{
    QList<QBaseModule *> found;
    for (QBaseModule *m : m_modules) {
        if (m->getModuleType() == type)
            found.append(m);
    }
    return found;
}

// Gives matches in module order, not in the order of types. With firstOnly the list holds one
// module at most.
QList<QBaseModule *> MyOifManager::getModulesOfTypes(const QList<QBaseModuleDefs::ModuleType> &types,
                                                     bool firstOnly) const
{
    QList<QBaseModule *> found;
    for (QBaseModule *m : m_modules) {
        if (types.contains(m->getModuleType())) {
            found.append(m);
            if (firstOnly)
                break;
        }
    }
    return found;
}

QList<QBaseModule *> MyOifManager::getModbusDeviceModules() const
{
    return getModulesOfType(QBaseModuleDefs::TypeModbusDevice);
}

QList<QTempIo *> MyOifManager::getTempIoList() const
{
    QList<QTempIo *> sensors;
    for (QBaseModule *m : m_modules) {
        for (int k = 0; k < m->getIoCount(); ++k) {
            QBaseIo *io = m->getIo(k);
            // The type is tested first as the cheap filter, and the cast then confirms the class.
            // An IO that fails either test is left out.
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo)
                if (auto *sensor = dynamic_cast<QTempIo *>(io))
                    sensors.append(sensor);
        }
    }
    return sensors;
}

QBaseModule *MyOifManager::getModbusModuleBySerial16(quint32 key) const
{
    // The wanted number is in bits 8 to 23 of the key: 0xAB123405 gives 0x1234, which is compared
    // with the low 16 bits of a module's serial. The top and bottom bytes of the key play no part,
    // and the first match in module order wins.
    const quint32 wanted = (key >> 8) & 0xFFFF;
    for (QBaseModule *m : m_modules) {
        if (m->getModuleType() == QBaseModuleDefs::TypeOvoxal01 && (m->getSerial() & 0xFFFF) == wanted)
            return m;
    }
    return nullptr;
}

QList<QBaseModule *> MyOifManager::getUpdatableModules() const
{
    QList<QBaseModule *> found;
    for (QBaseModule *m : m_modules) {
        if (m->isUpdatable())
            found.append(m);
    }
    return found;
}

QList<QBaseModule *> MyOifManager::getIpModules() const
{
    QList<QBaseModule *> found;
    for (QBaseModule *m : m_modules) {
        if (m->isIpModule())
            found.append(m);
    }
    return found;
}

QList<QBaseModule *> MyOifManager::getModulesUsingIo(QBaseIo *io) const
{
    QList<QBaseModule *> found;
    for (QBaseModule *m : m_modules) {
        if (m->getModuleUsingIo(io))
            found.append(m);
    }
    return found;
}

// --- IO lookups --------------------------------------------------------------

void MyOifManager::invalidateObjectIndexes() const
{
    // Nothing is rebuilt here. Each index is made again by the first lookup that needs it, so
    // several changes in a row cost one rebuild for each index in use.
    dropUsageIndex();
    m_ioIndexValid = false;
    m_memoIndexValid = false;
    m_variableIndexValid = false;
    m_sceneIndexValid = false;
}

// Fills a table whose position is the OV2 offset and whose entry tells the module and IO position.
// With offsets 3 and 7 the table has 8 entries, of which 6 have no module.
void MyOifManager::rebuildIoIndex() const
{
    m_ioIndex.clear();
    for (QBaseModule *m : m_modules) {
        const int count = m->getIoCount();
        for (int i = 0; i < count; ++i) {
            const QBaseIo *io = m->getIo(i);
            // The offset becomes a position in the table and lookups take 16 bits, so negative and
            // larger values stay out. This also limits the table to 65536 entries.
            if (!io || io->getOv2Offset() < 0 || io->getOv2Offset() > 0xFFFF)
                continue;
            // SMS inputs and outputs are numbered in the "GSM IO" table, not
            // among the "Inputs" records.
            if (io->getTypeIo() == QBaseIoDefs::TypeGsmInput || io->getTypeIo() == QBaseIoDefs::TypeGsmOutput)
                continue;
            const int key = io->getOv2Offset();
            // The table grows only as far as the highest offset met, so lookups must check its
            // size first.
            if (key >= m_ioIndex.size())
                m_ioIndex.resize(key + 1);
            if (!m_ioIndex.at(key).module)   // the first IO in module order wins
                m_ioIndex[key] = IoPosition{m, i};
        }
    }
    m_ioIndexValid = true;
}

QBaseIo *MyOifManager::ioFromIndexEntry(quint16 offset) const
{
    if (offset >= m_ioIndex.size())
        return nullptr;
    // The index is made from the installation's modules and marked stale
    // whenever one is added or taken: while it holds, its modules are there.
    const IoPosition &entry = m_ioIndex.at(offset);
    if (!entry.module)
        return nullptr;
    QBaseIo *io = entry.module->getIo(entry.ioIndex);
    // The IO at the stored position may have changed since the index was made. Its offset is
    // compared again, and a mismatch counts as a miss.
    return (io && io->getOv2Offset() == int(offset)) ? io : nullptr;
}

QBaseIo *MyOifManager::getIoByOv2Offset(quint16 offset) const
{
    // A confirmed hit answers at once. A miss costs a walk over every IO, even for an offset that
    // does not exist; use iosByOv2Offset to look up many offsets.
    if (m_ioIndexValid) {
        if (QBaseIo *io = ioFromIndexEntry(offset))
            return io;
    }
    // Modules change their IOs without telling the installation: a miss or a
    // stale entry is answered from a fresh index.
    rebuildIoIndex();
    return ioFromIndexEntry(offset);
}

// Gives a table of all indexed IOs with nullptr at unused offsets. It always starts from a fresh
// index, since an old one could lack IOs added to a module. The table is a snapshot, valid while
// the modules keep their IOs.
QVector<QBaseIo *> MyOifManager::iosByOv2Offset() const
{
    rebuildIoIndex();
    QVector<QBaseIo *> ios(m_ioIndex.size(), nullptr);
    // The table has at most 65536 entries, so the last offset is 65535 and the cast to 16 bits
    // loses nothing.
    for (int offset = 0; offset < m_ioIndex.size(); ++offset)
        ios[offset] = ioFromIndexEntry(quint16(offset));
    return ios;
}

QBaseIo *MyOifManager::getIoByTable(quint8 kind, quint16 offset) const
{
    // Kind 2 looks among the IOs of the modules and kind 20 among the variables. getOv2OffsetOf
    // accepts the same two kinds for the opposite direction.
    switch (kind) {
    case 2:
        return getIoByOv2Offset(offset);
    case 20:
        return getVariableByOv2Offset16(offset);
    default:
        return nullptr;
    }
}

// Hands out the IOs one by one: call it with true to start, then with false until it returns null.
// The position lives in the manager, so only one walk can run at a time, and the module list must
// stay unchanged meanwhile.
QBaseIo *MyOifManager::GetNextBaseIo(bool first)
{
    if (m_modules.isEmpty()) {
        m_ioWalkRunning = false;
        return nullptr;
    }
    if (first) {
        m_ioWalkRunning = true;
        m_ioWalkModule = 0;
        m_ioWalkIo = 0;
    } else if (!m_ioWalkRunning) {
        // Also reached when a caller goes on after the end of a walk, since the end clears
        // m_ioWalkRunning.
        qDebug() << "ERROR: GetNextBaseIo not initialize with get first item ";
        return nullptr;
    }
    // Empty IO positions are stepped over: a null answer means the walk ended.
    while (m_ioWalkModule < m_modules.size()) {
        QBaseModule *m = m_modules.at(m_ioWalkModule);
        while (m_ioWalkIo < m->getIoCount()) {
            // The position moves on before the IO is returned, so the next call resumes behind it.
            QBaseIo *io = m->getIo(m_ioWalkIo++);
            if (io)
                return io;
        }
        ++m_ioWalkModule;
        // Each module starts at IO 0. Without the reset, the next module would lose its first IOs.
        m_ioWalkIo = 0;
    }
    m_ioWalkRunning = false;
    return nullptr;
}

// --- memos -------------------------------------------------------------------

QMemoObj *MyOifManager::getMemoAt(int index) const
{
    if (index < 0 || index >= m_memos.size())
        return nullptr;
    return m_memos.at(index);
}

// Maps an offset to a position in m_memos. Where memos share an offset, the first one in the list
// wins.
void MyOifManager::rebuildMemoIndex() const
{
    m_memoIndex.clear();
    for (int i = 0; i < m_memos.size(); ++i) {
        if (!m_memoIndex.contains(m_memos.at(i)->getOv2Offset()))
            m_memoIndex.insert(m_memos.at(i)->getOv2Offset(), i);
    }
    m_memoIndexValid = true;
}

QMemoObj *MyOifManager::getMemoByOv2Offset(int offset) const
{
    auto lookup = [this, offset]() -> QMemoObj * {
        const int pos = m_memoIndex.value(offset, -1);
        // Positions shift when memos are added or removed, so both the range and the offset are
        // confirmed before the entry is believed. An unknown offset gives -1 and ends here.
        if (pos < 0 || pos >= m_memos.size() || m_memos.at(pos)->getOv2Offset() != offset)
            return nullptr;
        return m_memos.at(pos);
    };
    // The same two steps as for IOs: an index still marked valid is tried first, and a miss is
    // answered from a rebuilt one.
    if (m_memoIndexValid) {
        if (QMemoObj *memo = lookup())
            return memo;
    }
    rebuildMemoIndex();
    return lookup();
}

QMemoObj *MyOifManager::getMemoBySerial(quint32 serial) const
{
    // A memo's serial is its OV2 offset under the memo kind byte.
    QMemoObj *memo = getMemoByOv2Offset(int(serial & kRegistryLow24));
    // The low 24 bits lead quickly to a candidate, but only the full serial decides. If it
    // differs, the list is searched one by one.
    if (memo && memo->getSerial() == serial)
        return memo;
    for (QMemoObj *m : m_memos) {
        if (m->getSerial() == serial)
            return m;
    }
    return nullptr;
}

QList<QMemoObj *> MyOifManager::getMemosContainingIo(QBaseIo *io) const
{
    QList<QMemoObj *> found;
    for (QMemoObj *m : m_memos) {
        if (m->containsIo(io))
            found.append(m);
    }
    return found;
}

// --- variables ---------------------------------------------------------------

void MyOifManager::rebuildVariableIndex() const
{
    // Works as the memo index does: the first variable with an offset keeps it, and the entry is a
    // position in m_variables.
    m_variableIndex.clear();
    for (int i = 0; i < m_variables.size(); ++i) {
        if (!m_variableIndex.contains(m_variables.at(i)->getOv2Offset()))
            m_variableIndex.insert(m_variables.at(i)->getOv2Offset(), i);
    }
    m_variableIndexValid = true;
}

QVarObj *MyOifManager::getVariableByOv2Offset16(quint16 offset) const
{
    const int key = offset;
    auto lookup = [this, key]() -> QVarObj * {
        const int pos = m_variableIndex.value(key, -1);
        // A position that no longer fits the list or the offset counts as a miss and leads to one
        // rebuild.
        if (pos < 0 || pos >= m_variables.size() || m_variables.at(pos)->getOv2Offset() != key)
            return nullptr;
        return m_variables.at(pos);
    };
    if (m_variableIndexValid) {
        if (QVarObj *v = lookup())
            return v;
    }
    rebuildVariableIndex();
    return lookup();
}

QVarObj *MyOifManager::getVariableByOv2Offset(quint32 offset) const
{
    // The top byte is dropped: 0x14000005 looks for offset 5 through the index. An offset above
    // 0xFFFF does not fit the 16-bit lookup and is searched for in the list.
    const quint32 low = offset & kRegistryLow24;
    if (low <= 0xFFFF)
        return getVariableByOv2Offset16(quint16(low));
    for (QVarObj *v : m_variables) {
        if (v->getOv2Offset() == int(low))
            return v;
    }
    return nullptr;
}

QVarObj *MyOifManager::getVariableAt(quint32 index) const
{
    // Here the low 24 bits are a position in the list, not an OV2 offset: 0x14000002 means the
    // third variable. A position past the end gives nullptr.
    const quint32 pos = index & kRegistryLow24;
    return pos < quint32(m_variables.size()) ? m_variables.at(int(pos)) : nullptr;
}

// --- scenes ------------------------------------------------------------------

void MyOifManager::rebuildSceneIndex() const
{
    m_sceneIndex.clear();
    for (int g = 0; g < m_ambGroups.size(); ++g) {
        const QAmbGroupObj *group = m_ambGroups.at(g);
        for (int s = 0; s < group->getNumberOfScene(); ++s) {
            const QAmbScene *scene = group->getScene(s);
            // Scenes are numbered across all groups, so an entry needs both the group and the
            // scene position. The first scene in group order keeps a shared offset.
            if (scene && !m_sceneIndex.contains(scene->getOv2Offset()))
                m_sceneIndex.insert(scene->getOv2Offset(), qMakePair(g, s));
        }
    }
    m_sceneIndexValid = true;
}

QAmbScene *MyOifManager::getAmbSceneByOv2Offset(int offset) const
{
    auto lookup = [this, offset]() -> QAmbScene * {
        const auto it = m_sceneIndex.constFind(offset);
        if (it == m_sceneIndex.constEnd() || it->first >= m_ambGroups.size())
            return nullptr;
        QAmbScene *scene = m_ambGroups.at(it->first)->getScene(it->second);
        // The scene now at the stored position must still have the wanted offset, or else the
        // index is rebuilt.
        return (scene && scene->getOv2Offset() == offset) ? scene : nullptr;
    };
    if (m_sceneIndexValid) {
        if (QAmbScene *scene = lookup())
            return scene;
    }
    rebuildSceneIndex();
    return lookup();
}

QAmbScene *MyOifManager::getAmbSceneBySerial(quint32 serial) const
{
    // As with memos, the low 24 bits give a candidate and the full serial confirms it; otherwise
    // all groups are searched.
    QAmbScene *scene = getAmbSceneByOv2Offset(int(serial & kRegistryLow24));
    if (scene && scene->getSerial() == serial)
        return scene;
    for (QAmbGroupObj *group : m_ambGroups) {
        for (QAmbScene *s : group->getSceneList()) {
            if (s->getSerial() == serial)
                return s;
        }
    }
    return nullptr;
}

QList<QAmbScene *> MyOifManager::getAllAmbScenes() const
{
    QList<QAmbScene *> all;
    for (QAmbGroupObj *group : m_ambGroups)
        all.append(group->getSceneList());
    return all;
}

QList<QAmbGroupObj *> MyOifManager::getAmbGroupsContainingIo(QBaseIo *io) const
{
    QList<QAmbGroupObj *> found;
    for (QAmbGroupObj *group : m_ambGroups) {
        if (group->containsIo(io))
            found.append(group);
    }
    return found;
}

// --- system variables --------------------------------------------------------

QVarSysObj *MyOifManager::getVarSysByOv2Offset(quint32 offset) const
{
    // System variables have no index, so each lookup is a plain search and the first match wins.
    const int low = int(offset & kRegistryLow24);
    for (QVarSysObj *v : m_varSys) {
        if (v->ov2_getOffset() == low)
            return v;
    }
    return nullptr;
}

QVarSysObj *MyOifManager::getVarSysByType(const QVarSysObj::EnumVarSys &type) const
{
    for (QVarSysObj *v : m_varSys) {
        if (v->getVarSysType() == type)
            return v;
    }
    return nullptr;
}

QVarSysObj *MyOifManager::getVarSysAt(quint32 index) const
{
    // Masked as in getVariableAt, so the top byte of the index does not matter.
    const quint32 pos = index & kRegistryLow24;
    return pos < quint32(m_varSys.size()) ? m_varSys.at(int(pos)) : nullptr;
}

// --- references --------------------------------------------------------------

bool MyOifManager::containsAbstractObject(const QList<MyAbstractObject *> &list, const MyAbstractObject &object)
{
    for (const MyAbstractObject *entry : list) {
        // Compares the objects themselves rather than the pointers, so an equal entry at another
        // address counts. Null entries are skipped.
        if (entry && *entry == object)
            return true;
    }
    return false;
}

int MyOifManager::getOv2OffsetOf(quint8 kind, const QBaseIo *io)
{
    // The three overloads differ in the kinds they accept. A null object or a kind that does not
    // belong to it gives -1, which no 16-bit offset can equal.
    return (io && (kind == 2 || kind == 20)) ? io->getOv2Offset() : -1;
}

int MyOifManager::getOv2OffsetOf(quint8 kind, const QMemoObj *memo)
{
    return (memo && kind == 9) ? memo->getOv2Offset() : -1;
}

int MyOifManager::getOv2OffsetOf(quint8 kind, const QAmbScene *scene)
{
    return (scene && kind == 11) ? scene->getOv2Offset() : -1;
}
