/*
 * Carries out changes to the modules, IOs and variables of an installation, and refuses a removal
 * or a change of kind while something that would lose by it still uses the object. Uses are read
 * as findings from the installation's reference index and sorted by their kind text into those
 * that block a change, those that are cleared along with it and those that do not count. A removal
 * checks membership first, then uses, then clears screens and references, and only then destroys
 * the object and marks the installation modified. A Result tells the caller what was done, refused
 * or cleared, while a chain of Witness objects records the decisions made during their lifetime.
 */
#include "myoifchanges.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

#include "IoObj/qbaseio.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qin10vio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/mybasedmxmodule.h"
#include "ModuleObj/myhuv03module.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "myoifmanager.h"
#include "myreferenceindex.h"

namespace {

// The number a Modbus device keeps of its interface: bits 8 to 23 of its
// serial hold the low 16 bits of the interface's.
constexpr quint32 kInterfaceBits = 0x00FFFF00u;

// Masks before shifting, so the top byte of the serial cannot leak into the number: 0x05123407
// gives 0x00123400, then 0x1234.
quint32 interfaceNumberOfDevice(quint32 deviceSerial) { return (deviceSerial & kInterfaceBits) >> 8; }

// A link or a regulation link keeps what it names; one the IO owns keeps the
// IO as well.
bool isLinkKind(const QString &kind)
{
    // The space at the end of each prefix is part of the test. "link output" and "regulation
    // condition" match, while a kind that merely starts with the same letters, without the space,
    // does not.
    return kind.startsWith(QLatin1String("link ")) || kind.startsWith(QLatin1String("regulation "));
}

bool isOwnUse(const MyReferenceCheck::Finding &use, const QBaseIo *io)
{
    // Compares addresses only. Callers make sure that io is not null, since a finding without a
    // holder IO would otherwise count as the IO's own.
    return use.holderIo == io;
}

// The IO is one its module lists now.
bool listedByItsModule(const QBaseIo *io)
{
    const QBaseModule *module = io ? io->getParentModule() : nullptr;
    // The module pointer is part of the loop condition, so an IO without a parent falls through to
    // false. Having a parent is not enough: an IO can still point to a module that has stopped
    // listing it.
    for (int i = 0; module && i < module->getIoCount(); ++i)
        if (module->getIoAt(i) == io)
            return true;
    return false;
}

} // namespace

// The modules that let an IO go alone (a GSM module's texts, a DMX module's
// channels, the IOs a Modbus device is given, a DALI interface's slaves, a
// light bus interface's drivers); every other IO goes with its module.
// With `take` false only says whether the module would.
bool MyOifChanges::letGo(QBaseIo *io, bool take)
{
    // Callers check beforehand that the parent is in the module list, because the pointer is used
    // here without a null test.
    QBaseModule *module = io->getParentModule();
    if (auto *gsm = dynamic_cast<QGsmModule *>(module)) {
        const bool output = io->getTypeIo() == QBaseIoDefs::TypeGsmOutput;
        // The dry run answers from the IO's type alone and changes nothing, so a caller can ask
        // before it clears screens and references that it could not restore.
        if (!take)
            return output || io->getTypeIo() == QBaseIoDefs::TypeGsmInput;
        return output ? gsm->deleteOutput(io) : gsm->deleteInput(io);
    }
    // When the cast of the IO fails, control goes on to the tests below instead of returning, so a
    // DMX module may still release an IO of another class as a dynamic one.
    if (auto *dmx = dynamic_cast<MyBaseDmxModule *>(module))
        if (auto *channel = dynamic_cast<QDmxIo *>(io))
            return !take || dmx->removeIo(channel);
    // The module itself says which of its IOs are dynamic. The answer is true in both modes, as
    // nothing is read back from the deletion.
    if (module->isDynamicIo(io)) {
        if (take)
            module->deleteDynamicIo(io);
        return true;
    }
    if (auto *dali = dynamic_cast<QIntDaliModule *>(module))
        if (auto *slave = dynamic_cast<QDaliIo *>(io))
            return !take || dali->removeDaliIo(slave);
    if (auto *lightBus = dynamic_cast<MyJoqew01Module *>(module))
        if (auto *driver = dynamic_cast<MyXwIo *>(io)) {
            if (take)
                lightBus->removeIo(driver);
            return true;
        }
    return false;
}

// Kinds that never block the removal of a module or an IO: a screen simply stops showing what
// goes. The match is on the exact text, so a renamed kind would start to block removals.
bool MyOifChanges::clearedWithTheModule(const QString &kind)
{
    return kind == QLatin1String("screen layout object") || kind == QLatin1String("sensor page");
}

// Bookkeeping entries that name a module merely because it exists. Counted as uses, they would
// keep a module from ever being removed.
bool MyOifChanges::forgetsTheModule(const QString &kind)
{
    return kind == QLatin1String("module registry") || kind == QLatin1String("child module");
}

// Lists each holder once, in the order of first appearance, so that a holder with several links to
// the same object is named a single time in a message.
QStringList MyOifChanges::holdersOf(const QList<MyReferenceCheck::Finding> &references)
{
    QStringList names;
    for (const MyReferenceCheck::Finding &use : references)
        if (!names.contains(use.holder))
            names << use.holder;
    return names;
}

// Gathers what would lose something if the module went: outside references to the module or to one
// of its IOs, followed by one entry for each child module. What the module holds itself is left
// out, as it goes with it. An empty list means that the module can be removed.
QList<MyReferenceCheck::Finding> MyOifChanges::usesOf(const QBaseModule *module) const
{
    QList<MyReferenceCheck::Finding> uses;
    if (!module)
        return uses;
    QSet<quintptr> ios;
    // The index is asked once for the module and its IOs together, rather than once for each IO.
    QVector<quintptr> named{quintptr(module)};
    for (int i = 0; i < module->getIoCount(); ++i)
        if (const QBaseIo *io = module->getIoAt(i)) {
            ios.insert(quintptr(io));
            named.append(quintptr(io));
        }
    for (const MyReferenceCheck::Finding &reference : m_oif.referenceIndex().select(named)) {
        if (reference.holderModule == module || forgetsTheModule(reference.kind) || clearedWithTheModule(reference.kind))
            continue;
        // The target is compared along with the address, so a finding counts only when it names
        // this module as a module or one of its IOs as an IO.
        const bool named = (reference.target == MyReferenceCheck::TargetModule && reference.address == quintptr(module))
                           || (reference.target == MyReferenceCheck::TargetIo && ios.contains(reference.address));
        if (named)
            uses << reference;
    }
    // The modules that hang under it go or stay with it.
    const QBaseModule::ChildHash children = module->getChildList();
    // Hash keys come in no fixed order. Sorting them gives the same list, and so the same message,
    // for the same installation.
    QList<quint32> serials = children.keys();
    std::sort(serials.begin(), serials.end());
    for (quint32 serial : serials) {
        const QBaseModule *child = children.value(serial);
        MyReferenceCheck::Finding use;
        // The child is asked for its description only when it is null-checked and found in the
        // module list. Otherwise its serial stands in, padded to eight hex digits: 6699 becomes
        // "child module 00001a2b".
        use.holder = child && m_oif.getModuleList().contains(const_cast<QBaseModule *>(child))
                         ? child->getModuleDescription(false, false)
                         : QStringLiteral("child module %1").arg(serial, 8, 16, QLatin1Char('0'));
        use.kind = QStringLiteral("parent module");
        use.target = MyReferenceCheck::TargetModule;
        use.address = quintptr(module);
        use.holderModule = child;
        uses << use;
    }
    // a path that refuses before it deletes has asked here
    Result asked;
    asked.refusedBy = uses;
    witness("uses", module->getSerial(), asked);
    return uses;
}

// The counterpart of usesOf for a module: what the module's own IOs hold, such as their links.
// References held by the module itself, with no IO as holder, are left out.
QList<MyReferenceCheck::Finding> MyOifChanges::ownUsesOf(const QBaseModule *module) const
{
    QList<MyReferenceCheck::Finding> uses;
    if (!module)
        return uses;
    for (const MyReferenceCheck::Finding &reference : m_oif.referenceIndex().select({}, nullptr, module))
        if (reference.holderModule == module && reference.holderIo
            && reference.holderIo->getParentModule() == module)
            uses << reference;
    return uses;
}

namespace {
// The innermost living witness, or null when nobody is recording. Each witness points to the one
// around it, which makes a stack.
MyOifChanges::Witness *g_witness = nullptr;
} // namespace

// Registers by linking itself in front of the current witness. Witnesses must therefore end in the
// reverse order of their creation, as local variables do; any other order would leave the chain
// pointing at an ended one.
MyOifChanges::Witness::Witness() : m_outer(g_witness) { g_witness = this; }

MyOifChanges::Witness::~Witness() { g_witness = m_outer; }

// Gives the serials of the changes of this name that went through, one for each decision, so a
// serial can occur twice. For "renumber" it is the serial from before the change.
QList<quint32> MyOifChanges::Witness::done(const QString &change) const
{
    QList<quint32> serials;
    for (const Decision &decision : m_decisions)
        if (decision.done && decision.change == change)
            serials << decision.serial;
    return serials;
}

// Lists the IOs a change was tried on, refused or not, each once. They are returned as plain
// numbers because the IO may have been deleted since; they serve for comparison, not for access.
QList<quintptr> MyOifChanges::Witness::asked(const QString &change) const
{
    QList<quintptr> ios;
    for (const Decision &decision : m_decisions)
        if (decision.io && decision.change == change && !ios.contains(decision.io))
            ios << decision.io;
    return ios;
}

// Every witness in the chain gets the decision, so an outer one also sees what happens while an
// inner one lives.
void MyOifChanges::witness(const char *change, quint32 serial, const Result &result)
{
    for (Witness *w = g_witness; w; w = w->m_outer)
        w->m_decisions.append({QString::fromLatin1(change), serial, result.done, result.users()});
}

// Records the decision on an IO when the scope ends, which covers each early return with a single
// declaration. It refers to the caller's Result and reads it only in the destructor, so the Result
// must be declared before it.
class MyOifChanges::IoWitness
{
public:
    IoWitness(const char *change, const QBaseIo *io, const Result &result)
        : m_change(change), m_io(quintptr(io)), m_result(result)
    {
        // Read now because the IO, and with it the way to its module, may be gone when the
        // destructor runs. The address is kept as a number for the same reason.
        if (io && io->getParentModule())
            m_serial = io->getParentModule()->getSerial();
    }
    ~IoWitness()
    {
        if (!g_witness || !m_io)
            return;
        for (Witness *w = g_witness; w; w = w->m_outer)
            w->m_decisions.append(
                {QString::fromLatin1(m_change), m_serial, m_result.done, m_result.users(), m_io});
    }
    // A copy would record the same decision a second time when it ended.
    IoWitness(const IoWitness &) = delete;
    IoWitness &operator=(const IoWitness &) = delete;

private:
    // Only the pointer is kept, so the name has to outlive the object. The callers pass string
    // literals.
    const char *m_change;
    quintptr m_io;
    quint32 m_serial = 0;
    const Result &m_result;
};

// The serial is read first, because after a successful removal the module no longer exists and
// could not be asked for the witnesses.
MyOifChanges::Result MyOifChanges::removeModule(QBaseModule *module, const std::function<void()> &whileTaken)
{
    const quint32 serial = module ? module->getSerial() : 0;
    const Result result = remove(module, whileTaken);
    witness("delete", serial, result);
    return result;
}

// Recorded under the old serial, the one by which an observer knew the module before the call.
MyOifChanges::Result MyOifChanges::renumberModule(QBaseModule *module, quint32 serial)
{
    const quint32 before = module ? module->getSerial() : 0;
    const Result result = renumber(module, serial);
    witness("renumber", before, result);
    return result;
}

// Refuses as long as usesOf finds anything, and up to that point nothing has been altered. After
// it, each step relies on the module still existing, so the deletion comes last.
MyOifChanges::Result MyOifChanges::remove(QBaseModule *module, const std::function<void()> &whileTaken)
{
    Result result;
    // a change decides on the installation as it is, whatever an edit not
    // yet marked left in the indexes
    m_oif.dropUsageIndex();
    if (!module || !m_oif.getModuleList().contains(module)) {
        result.why = QStringLiteral("not a module of the installation");
        return result;
    }
    result.refusedBy = usesOf(module);
    if (!result.refusedBy.isEmpty()) {
        qInfo().noquote() << module->getModuleDescription(false, false) << "is kept: used by"
                          << result.users().join(QStringLiteral(", "));
        return result;
    }
    // Must be asked before the next line, since afterwards no screen shows these IOs and the list
    // would be empty.
    result.clearedFrom = m_oif.screensShowingIosOf(module);
    m_oif.deleteFromScreen(module);
    m_oif.takeModule(module);
    // Runs while the module is out of the installation but not yet destroyed, so the callback can
    // still read it.
    if (whileTaken)
        whileTaken();
    delete module;
    m_oif.setModified(true);
    result.done = true;
    return result;
}

MyOifChanges::Result MyOifChanges::renumber(QBaseModule *module, quint32 serial)
{
    Result result;
    if (!module || !m_oif.getModuleList().contains(module)) {
        result.why = QStringLiteral("not a module of the installation");
        return result;
    }
    const quint32 oldSerial = module->getSerial();
    // Keeping the same serial counts as done, but does not mark the installation modified.
    if (serial == oldSerial) {
        result.done = true;
        return result;
    }
    // Two modules must not share a serial, as modules are looked up by it.
    if (QBaseModule *other = m_oif.getModuleBySerial(serial)) {
        result.why = QStringLiteral("the serial is the one of %1").arg(other->getModuleDescription(false, false));
        return result;
    }
    module->setSerial(serial);
    // Devices carry the low 16 bits of their interface's serial and must follow it. If those bits
    // go from 0x1234 to 0x5678, device 0x05123407 becomes 0x05567807: its top and bottom bytes
    // stay. Without this the devices would still name the old interface.
    if (module->getModuleType() == QBaseModuleDefs::TypeOvoxal01) {
        for (QBaseModule *device : m_oif.getModuleList()) {
            const quint32 deviceSerial = device->getSerial();
            if (device->getModuleType() == QBaseModuleDefs::TypeModbusDevice
                && interfaceNumberOfDevice(deviceSerial) == (oldSerial & 0xFFFF))
                device->setSerial((deviceSerial & ~kInterfaceBits) | ((serial & 0xFFFF) << 8));
        }
    }
    // Called once, after the interface and its devices all have their new serials.
    m_oif.updateModuleHashes();
    m_oif.setModified(true);
    result.done = true;
    return result;
}

// True when the module itself, not one of its IOs, refers to its own IO. Such a reference is the
// module's structure and does not count as a use.
bool MyOifChanges::keptByItsModule(const MyReferenceCheck::Finding &reference, const QBaseIo *io)
{
    return io && !reference.holderIo && reference.holderModule && reference.holderModule == io->getParentModule();
}

bool MyOifChanges::keepsOneKind(const QString &kind)
{
    static const char *const kinds[] = {"slave sensor",         "zone sensor", "shown or regulating sensor",
                                        "amplifier emitter",    "LCD tile IO",
                                        "LCD menu",             "sensor page", "door-station button or IO"};
    for (const char *one : kinds)
        if (kind == QLatin1String(one))
            return true;
    return false;
}

// Tells whether a holder of this kind could take `by` in place of io. Equal IO types always fit;
// otherwise the kind decides. A "link output" takes another type on the same bus type, a "zone
// sensor" takes any temperature IO, and an "LCD menu" takes no other type. With either IO missing
// the answer is no.
bool MyOifChanges::canHold(const QString &kind, const QBaseIo *io, const QBaseIo *by)
{
    if (!io || !by)
        return false;
    if (io->getTypeIo() == by->getTypeIo())
        return true;
    // links, their conditions, groups and atmospheres hold IOs of the bus
    // type they were made for
    static const char *const ofOneBusType[] = {"link output",          "link condition", "regulation link",
                                               "regulation condition", "memo IO",        "scene group IO"};
    for (const char *one : ofOneBusType)
        if (kind == QLatin1String(one))
            return quint8(io->getOv2Type()) == quint8(by->getOv2Type());
    // A kind in neither list puts no condition on its IO, so the replacement is accepted.
    if (!keepsOneKind(kind))
        return true;
    // what holds sensors holds any sensor; the rest hold their IO's kind
    static const char *const ofSensors[] = {"slave sensor", "zone sensor", "shown or regulating sensor", "sensor page"};
    for (const char *one : ofSensors)
        if (kind == QLatin1String(one))
            return by->getTypeIo() == QBaseIoDefs::TypeTempIo;
    return false;
}

// Besides references that name the IO, the index is asked for those the IO holds. Of the latter
// only links and followed IOs count; anything else the IO holds itself does not keep it.
QList<MyReferenceCheck::Finding> MyOifChanges::usesOf(const QBaseIo *io) const
{
    QList<MyReferenceCheck::Finding> uses;
    if (!io)
        return uses;
    for (const MyReferenceCheck::Finding &reference : m_oif.referenceIndex().select({quintptr(io)}, io)) {
        if (clearedWithTheModule(reference.kind) || keptByItsModule(reference, io))
            continue;
        if (isOwnUse(reference, io)) {
            // its links and what it follows go first
            if (isLinkKind(reference.kind) || reference.kind == QLatin1String("follower"))
                uses << reference;
        } else if (reference.target == MyReferenceCheck::TargetIo && reference.address == quintptr(io)) {
            uses << reference;
        }
    }
    Result asked;
    asked.refusedBy = uses;
    const IoWitness seen("uses io", io, asked);
    return uses;
}

// With `withItsLinks` the IO's own links do not block the removal, but a follower entry and uses
// by others still do. The IO must be listed by a module of the installation.
MyOifChanges::Result MyOifChanges::removeIo(QBaseIo *io, bool withItsLinks)
{
    Result result;
    const IoWitness seen("delete io", io, result);
    // a change decides on the installation as it is, whatever an edit not
    // yet marked left in the indexes
    m_oif.dropUsageIndex();
    if (!io || !io->getParentModule() || !m_oif.getModuleList().contains(io->getParentModule())
        || !listedByItsModule(io)) {
        result.why = QStringLiteral("not an IO of the installation");
        return result;
    }
    for (const MyReferenceCheck::Finding &use : usesOf(io))
        if (!(withItsLinks && isOwnUse(use, io) && isLinkKind(use.kind)))
            result.refusedBy << use;
    if (!result.refusedBy.isEmpty()) {
        qInfo().noquote() << io->getName() << "is kept: used by" << result.users().join(QStringLiteral(", "));
        return result;
    }
    // Asked before anything is cleared: a refusal later would leave the IO in place but already
    // stripped from the screens.
    if (!letGo(io, false)) {
        result.why = QStringLiteral("%1 goes with its module only").arg(io->getName());
        qInfo().noquote() << result.why;
        return result;
    }
    // Noted while the layouts still name the IO, for the report in the result; the calls below
    // take these references away.
    for (const MyReferenceCheck::Finding &reference : m_oif.referenceIndex().select({quintptr(io)}))
        if (clearedWithTheModule(reference.kind) && reference.holderModule
            && reference.target == MyReferenceCheck::TargetIo && reference.address == quintptr(io))
            result.cleared << reference;
    result.clearedFrom = m_oif.screensShowing(io);
    m_oif.deleteFromScreen(io);
    // Done while the IO still exists, before its module is told to let it go.
    m_oif.releaseReferencesTo(io);
    if (!letGo(io, true)) {
        result.why = QStringLiteral("the module did not let the IO go");
        return result;
    }
    m_oif.setModified(true);
    result.done = true;
    return result;
}

// The IO's own links always keep its kind, whatever the replacement is. Other uses do so only when
// their holder cannot take `by`. Without a replacement every use keeps it, because canHold then
// answers no.
QList<MyReferenceCheck::Finding> MyOifChanges::usesKeepingKind(const QBaseIo *io, const QBaseIo *by) const
{
    QList<MyReferenceCheck::Finding> keeping;
    if (!io)
        return keeping;
    for (const MyReferenceCheck::Finding &use : usesOf(io))
        if ((isOwnUse(use, io) && isLinkKind(use.kind)) || !canHold(use.kind, io, by))
            keeping << use;
    return keeping;
}

// Only collects and alters nothing. It appends to `result` and `lost`, so replaceIos can run it
// for several IOs before it acts on any of them.
void MyOifChanges::decide(const QBaseIo *io, const QBaseIo *by, Result &result,
                          QList<MyReferenceCheck::Finding> &lost) const
{
    result.refusedBy << usesKeepingKind(io, by);
    // A page of sensors on a touch screen holds the other kind nowhere, and
    // a screen's layout nothing in place of an IO without a counterpart.
    for (const MyReferenceCheck::Finding &reference : m_oif.referenceIndex().select({quintptr(io)}))
        if (reference.target == MyReferenceCheck::TargetIo && reference.address == quintptr(io)
            && reference.holderModule && clearedWithTheModule(reference.kind) && !canHold(reference.kind, io, by))
            lost << reference;
}

// Applies what decide found. Places that cannot hold the replacement are emptied first, so when
// replaceIo finally hands over the remaining references, those pages no longer name the old IO.
void MyOifChanges::carry(QBaseIo *io, QBaseIo *by, const QList<MyReferenceCheck::Finding> &lost, Result &result)
{
    for (const MyReferenceCheck::Finding &reference : lost) {
        auto *screen = const_cast<QBaseModule *>(reference.holderModule);
        auto *set = dynamic_cast<MyScreenLayoutSet *>(screen);
        if (!set)
            continue;
        set->deleteInSensorLayout(io);
        // With a replacement the house layout keeps its place for replaceIo to fill; without one
        // the object has to go.
        if (!by)
            set->deleteInHouseLayout(io);
        if (!result.clearedFrom.contains(screen))
            result.clearedFrom << screen;
    }
    result.cleared << lost;
    if (by)
        m_oif.replaceIo(io, by);
}

// Moves the uses of one IO to another around a change in the module. The decision comes first,
// then `change`, then the transfer, so a refusal or a false from `change` leaves the references as
// they were. An empty `change` counts as agreement.
MyOifChanges::Result MyOifChanges::switchIo(QBaseIo *io, QBaseIo *by, const std::function<bool()> &change)
{
    Result result;
    const IoWitness seen("switch io", io, result);
    // a change decides on the installation as it is, whatever an edit not
    // yet marked left in the indexes
    m_oif.dropUsageIndex();
    if (!io || !by || io == by || !listedByItsModule(io) || !m_oif.getModuleList().contains(io->getParentModule())) {
        result.why = QStringLiteral("not an IO of the installation");
        return result;
    }
    QList<MyReferenceCheck::Finding> lost;
    decide(io, by, result, lost);
    if (!result.refusedBy.isEmpty()) {
        qInfo().noquote() << io->getName() << "keeps its kind: used by" << result.users().join(QStringLiteral(", "));
        return result;
    }
    if (change && !change()) {
        result.why = QStringLiteral("the module keeps the kind of %1").arg(io->getName());
        return result;
    }
    carry(io, by, lost, result);
    m_oif.setModified(true);
    result.done = true;
    return result;
}

// Pairs the lists by position and leaves alone any IO that is also in `to`. With from = a, b, c
// and to = d, b, the uses of a go to d, b stays, and c has no partner, so any use that counts
// refuses the whole change. One refusal stops all of them.
MyOifChanges::Result MyOifChanges::replaceIos(const QList<QBaseIo *> &from, const QList<QBaseIo *> &to,
                                              const std::function<bool()> &change)
{
    Result result;
    // Held through pointers because a witness cannot be copied, which a vector of plain objects
    // would need when it grows.
    std::vector<std::unique_ptr<IoWitness>> seen;
    for (const QBaseIo *io : from)
        if (!to.contains(const_cast<QBaseIo *>(io)))
            seen.push_back(std::make_unique<IoWitness>("replace io", io, result));
    // a change decides on the installation as it is, whatever an edit not
    // yet marked left in the indexes
    m_oif.dropUsageIndex();
    QList<QList<MyReferenceCheck::Finding>> lost;
    for (int i = 0; i < from.size(); ++i) {
        // An entry is added for kept IOs too, so that lost.at(i) below belongs to from.at(i).
        lost << QList<MyReferenceCheck::Finding>();
        if (!to.contains(from.at(i)))
            decide(from.at(i), to.value(i, nullptr), result, lost.last());
    }
    if (!result.refusedBy.isEmpty()) {
        qInfo().noquote() << "the IOs are kept: used by" << result.users().join(QStringLiteral(", "));
        return result;
    }
    if (change && !change()) {
        result.why = QStringLiteral("the module keeps its IOs");
        return result;
    }
    for (int i = 0; i < from.size(); ++i) {
        QBaseIo *io = from.at(i);
        if (to.contains(io))
            continue;
        carry(io, to.value(i, nullptr), lost.at(i), result);
        m_oif.deleteFromScreen(io);
        m_oif.releaseReferencesTo(io);
        // After `change` the module may have dropped the IO from its list, and then nothing else
        // would free it. One that is still listed stays with its module.
        if (!listedByItsModule(io))
            delete io;
    }
    m_oif.setModified(true);
    result.done = true;
    return result;
}

// Asking for the use the input already has is answered with a reason and is not reported as done.
MyOifChanges::Result MyOifChanges::switchInputUse(QIn10VModule *module, In10VTypes::InType type)
{
    if (!module || module->getConfigurationType() == type) {
        Result result;
        result.why = module ? QStringLiteral("the input has that use already") : QStringLiteral("no module");
        return result;
    }
    // Picked from the present configuration, so this is the IO in use now, which switchIo requires
    // to be listed by its module.
    QBaseIo *hidden = module->getConfigurationType() == In10VTypes::TypeIn10VSensor
                          ? static_cast<QBaseIo *>(module->getTempIo())
                          : static_cast<QBaseIo *>(module->getIn10VIo());
    QBaseIo *shown = type == In10VTypes::TypeIn10VSensor ? static_cast<QBaseIo *>(module->getTempIo())
                                                         : static_cast<QBaseIo *>(module->getIn10VIo());
    return switchIo(hidden, shown, [module, type] { return module->setConfigurationType(type); });
}

// Hands the module's present IOs to replaceIos and changes the mode inside the callback, so a mode
// that would cost a used IO is never set.
MyOifChanges::Result MyOifChanges::switchDimmerMode(MyOvezk01Module *module, MyOvezk01Module::ovezk01OperatingMode mode,
                                                    const QList<QBaseIo *> &to, QList<QBaseIo *> *heldForTheMode)
{
    if (!module) {
        Result result;
        result.why = QStringLiteral("no module");
        return result;
    }
    return replaceIos(module->getIoList(), to, [module, mode, &to, heldForTheMode] {
        if (mode != module->getCurrentMode()) {
            // Emptied before the mode changes, so the list read after it holds only what the
            // module set up for the new mode. Those not in `to` are handed to the caller, as the
            // setIoList below replaces the list.
            module->setIoList({});
            module->setCurrentMode(mode);
            if (heldForTheMode)
                for (QBaseIo *io : module->getIoList())
                    if (!to.contains(io))
                        heldForTheMode->append(io);
        }
        module->setIoList(to);
        return true;
    });
}

// Returns false from the callback when the layout is the same, which changeDmxChannels takes as
// nothing to do, not as a failure.
MyOifChanges::Result MyOifChanges::switchDmxLayout(QDmxIo *output, MyOvEnum::EnumDmxIoType layout)
{
    return changeDmxChannels(output, layout, [output, layout] {
        if (output->getDmxLayout() == layout)
            return false;
        output->setChannelsForType(layout);
        return true;
    });
}

// The layout is derived from the channels, so moving an output to other channels of the same
// layout is allowed even while it is used.
MyOifChanges::Result MyOifChanges::setDmxChannels(QDmxIo *output, const QList<QDmxIo::DmxChannel> &channels)
{
    return changeDmxChannels(output, QDmxIo::layoutOf(channels), [output, &channels] {
        output->m_channels = channels;
        return true;
    });
}

// Uses are checked only when the layout would change. Unlike in switchIo, a false from `change`
// still ends as done; it just leaves the installation unmarked.
MyOifChanges::Result MyOifChanges::changeDmxChannels(QDmxIo *output, MyOvEnum::EnumDmxIoType layout,
                                                     const std::function<bool()> &change)
{
    Result result;
    const IoWitness seen("switch io", output, result);
    // a change decides on the installation as it is, whatever an edit not
    // yet marked left in the indexes
    m_oif.dropUsageIndex();
    if (!output || !listedByItsModule(output) || !m_oif.getModuleList().contains(output->getParentModule())) {
        result.why = QStringLiteral("not an IO of the installation");
        return result;
    }
    if (output->getDmxLayout() != layout) {
        result.refusedBy = usesOf(output);
        if (!result.refusedBy.isEmpty()) {
            qInfo().noquote() << output->getName() << "keeps its layout: used by"
                              << result.users().join(QStringLiteral(", "));
            return result;
        }
    }
    if (change())
        m_oif.setModified(true);
    result.done = true;
    return result;
}

// Hands the references over without asking whether their holders can take `by`, and records
// nothing for the witnesses. The caller has to know that the kinds fit; switchIo is the way that
// checks.
MyOifChanges::Result MyOifChanges::replaceIo(QBaseIo *io, QBaseIo *by)
{
    Result result;
    if (!io || !by || io == by || !m_oif.getModuleList().contains(io->getParentModule())) {
        result.why = QStringLiteral("not an IO of the installation");
        return result;
    }
    m_oif.replaceIo(io, by);
    m_oif.setModified(true);
    result.done = true;
    return result;
}

// The first module class that matches decides: an IO of the wrong class is turned down there and
// then, with false. False means the module did not take the IO.
bool MyOifChanges::addIo(QBaseModule *module, QBaseIo *io)
{
    if (!module || !io)
        return false;
    if (auto *dmx = dynamic_cast<QDmxModule *>(module)) {
        auto *channel = dynamic_cast<QDmxIo *>(io);
        // The DMX module answers with a number, where a negative one means that the channel was
        // not added.
        return channel && dmx->addDmxIo(channel) >= 0;
    }
    if (auto *gateway = dynamic_cast<QIntDaliModule *>(module)) {
        auto *slave = dynamic_cast<QDaliIo *>(io);
        return slave && gateway->addDaliIo(slave);
    }
    if (auto *dali = dynamic_cast<MyHuv03Module *>(module)) {
        auto *slave = dynamic_cast<QDaliIo *>(io);
        return slave && dali->addDaliIo(slave);
    }
    if (auto *lightBus = dynamic_cast<MyJoqew01Module *>(module)) {
        auto *driver = dynamic_cast<MyXwIo *>(io);
        return driver && lightBus->addIo(driver);
    }
    qInfo() << "A module of type" << int(module->getModuleType()) << "takes no IO handed over";
    return false;
}

// Like the helpers after it, passes the call on to the module and answers null when there is none.
QGsmInput *MyOifChanges::addSmsInput(QGsmModule *gsm, const QString &text)
{
    return gsm ? gsm->addInput(text) : nullptr;
}

QGsmOutput *MyOifChanges::addSmsOutput(QGsmModule *gsm, const QString &text, sContactItem *contact)
{
    return gsm ? gsm->addOutput(text, contact) : nullptr;
}

QDmxIo *MyOifChanges::addDmxOutput(MyKyb02Module *dmx, MyOvEnum::EnumDmxIoType layout, quint16 baseAddress)
{
    return dmx ? dmx->addItem(layout, baseAddress) : nullptr;
}

void MyOifChanges::addDynamicIos(QBaseModule *module, const QList<QBaseIo *> &ios)
{
    if (module)
        module->addDynamicIos(ios);
}

void MyOifChanges::setIos(QIntDaliModule *module, const QList<QDaliIo *> &ios)
{
    if (module)
        module->setDaliIoList(ios);
}

void MyOifChanges::setIos(MyOvezk01Module *module, const QList<QBaseIo *> &ios)
{
    if (module)
        module->setIoList(ios);
}

// The variable is taken off the screens, out of the references and out of the list before it is
// discarded, so none of these is left pointing to it.
MyOifChanges::Result MyOifChanges::removeVariable(QVarObj *variable)
{
    Result result;
    m_oif.dropUsageIndex();
    if (!variable || !m_oif.getVariableList().contains(variable)) {
        result.why = QStringLiteral("not a variable of the installation");
        return result;
    }
    // This answer alone decides. The findings gathered below only explain it, so `why` is set in
    // any case.
    if (m_oif.isVariableUsed(variable)) {
        // the layouts lose it with it; every other use keeps it
        for (const MyReferenceCheck::Finding &use : usesOf(variable))
            if (!clearedWithTheModule(use.kind))
                result.refusedBy << use;
        result.why = QStringLiteral("%1 is used").arg(variable->getName());
        qInfo().noquote() << result.why << "by" << result.users().join(QStringLiteral(", "));
        return result;
    }
    m_oif.deleteFromScreen(variable);
    m_oif.releaseReferencesTo(variable);
    m_oif.takeVariable(variable);
    QBaseIo::discard(variable);
    m_oif.setModified(true);
    result.done = true;
    return result;
}

// Stricter than removeIo: for an IO whose module is in the installation, screen layouts, sensor
// pages and everything the IO holds itself refuse as well. Nothing is cleared on the way, as the
// IO is expected to have no place yet.
MyOifChanges::Result MyOifChanges::discardUnplaced(QBaseIo *io)
{
    Result result;
    if (!io) {
        result.why = QStringLiteral("no IO");
        return result;
    }
    // a module the installation does not hold may be gone already: only its
    // address is compared
    const bool placed = m_oif.getModuleList().contains(io->getParentModule());
    if (placed) {
        // Reads the references afresh from the installation instead of from the kept index.
        for (const MyReferenceCheck::Finding &reference : MyReferenceCheck(m_oif).references())
            if (!keptByItsModule(reference, io)
                && (isOwnUse(reference, io)
                    || (reference.target == MyReferenceCheck::TargetIo && reference.address == quintptr(io))))
                result.refusedBy << reference;
        if (!result.refusedBy.isEmpty()) {
            qInfo().noquote() << io->getName() << "is kept: used by" << result.users().join(QStringLiteral(", "));
            return result;
        }
        if (listedByItsModule(io)) {
            // Asks first and acts second, so a module that keeps its IOs is not touched.
            if (!letGo(io, false) || !letGo(io, true)) {
                result.why = QStringLiteral("%1 goes with its module only").arg(io->getName());
                qInfo().noquote() << result.why;
                return result;
            }
            // the installation is not marked modified, but its module no
            // longer lists the IO: the indexes that name it are made again
            m_oif.dropUsageIndex();
            result.done = true;
            return result;
        }
    }
    // Reached only when no installed module lists the IO, so no such module would free it and it
    // is deleted directly.
    delete io;
    result.done = true;
    return result;
}
