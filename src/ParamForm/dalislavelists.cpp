/*
 * Sorts a module's DALI slaves into found, missing and new ones and holds the installer's
 * decisions back until commit. A commissioning fills the result lists, the editor's actions move
 * slaves between them, and confirm rebuilds the working list and turns choices into replacements.
 * Only commit changes the module's list and the missing marks, so dropping the object before that
 * abandons the decisions. Slaves made by a commissioning belong to this object until the module
 * holds them.
 */
#include "dalislavelists.h"

#include "IoObj/qdaliio.h"
#include "ModuleObj/qintdalimodule.h"
#include "myioholders.h"
#include "myoifchanges.h"
#include "myoifmanager.h"

#include <QCoreApplication>

DaliSlaveLists::DaliSlaveLists(QIntDaliModule *module, MyOifManager *installation)
    : m_module(module), m_oif(installation)
{
    if (m_module)
        m_slaves = m_module->getDaliIoList();
}

// Asks the module for its list as it is now, so slaves handed over by commit survive and the other
// created ones are freed. The module must therefore still exist here.
DaliSlaveLists::~DaliSlaveLists()
{
    const QList<QDaliIo *> held = m_module ? m_module->getDaliIoList() : QList<QDaliIo *>();
    for (QDaliIo *io : qAsConst(m_created))
        if (!held.contains(io))
            QBaseIo::discard(io);
}

// Without an installation no slave counts as used.
bool DaliSlaveLists::isUsed(const QDaliIo *io) const
{
    // the screens showing a deleted slave lose it, the installer told
    return m_oif && (m_oif->isIoUsedApartFromScreens(io) || !MyOifChanges(*m_oif).usesOf(io).isEmpty());
}

// A slave chosen to take another's place counts as used: its uses are waiting.
bool DaliSlaveLists::isTaken(const QDaliIo *io) const
{
    for (const auto &r : m_choices + m_replacements)
        if (r.first == io)
            return true;
    return isUsed(io);
}

// Gives an empty list for a null slave. Pending replacements are named first, because the
// installation does not know of them yet.
QStringList DaliSlaveLists::usersOf(const QDaliIo *io) const
{
    QStringList users;
    if (!io)
        return users;
    for (const auto &r : m_choices + m_replacements)
        if (r.first == io && r.second)
            users << QCoreApplication::translate("DaliSlaveLists", "the place of %1").arg(r.second->getName());
    if (m_oif)
        users << MyIoHolders::of(*m_oif, {io}, MyIoHolders::screenLayoutKinds());
    return users;
}

void DaliSlaveLists::appendOnce(QList<QDaliIo *> &list, QDaliIo *io)
{
    if (!list.contains(io))
        list.append(io);
}

void DaliSlaveLists::startCommissioning()
{
    m_present.clear();
    m_missing.clear();
    // a new slave not adopted is still held for deletion with the lists
    m_new.clear();
}

// A device is recognised by its EAN code and serial number together; a match on one alone is not
// enough.
bool DaliSlaveLists::isPresent(quint64 eanCode, quint32 serialNumber) const
{
    for (const QDaliIo *io : m_present)
        if (io->getEanCode() == eanCode && io->getSerialNumber() == serialNumber)
            return true;
    return false;
}

// Looks only at slaves that are both in the working list and created here, so one the module
// brought with it is never returned.
QDaliIo *DaliSlaveLists::adopted(quint64 eanCode, quint32 serialNumber) const
{
    for (QDaliIo *io : m_slaves)
        if (m_created.contains(io) && io->getEanCode() == eanCode && io->getSerialNumber() == serialNumber)
            return io;
    return nullptr;
}

void DaliSlaveLists::addPresent(QDaliIo *io)
{
    m_missing.removeAll(io);
    appendOnce(m_present, io);
}

// Takes ownership in either case: after false the slave is already freed and the caller must not
// touch it.
bool DaliSlaveLists::addNew(QDaliIo *io)
{
    for (const QDaliIo *known : qAsConst(m_new)) {
        if (known->getEanCode() == io->getEanCode() && known->getSerialNumber() == io->getSerialNumber()) {
            QBaseIo::discard(io);
            return false;
        }
    }
    m_created.append(io);
    m_new.append(io);
    return true;
}

void DaliSlaveLists::computeMissing()
{
    m_missing.clear();
    for (QDaliIo *io : qAsConst(m_slaves))
        if (!m_present.contains(io))
            m_missing.append(io);
}

// Call this only with nothing missing: a slave that is neither present nor new drops out of the
// working list without being noted in m_removed.
void DaliSlaveLists::adoptAll()
{
    QList<QDaliIo *> list;
    for (QDaliIo *io : qAsConst(m_present) + m_new)
        appendOnce(list, io);
    m_slaves = list;
    // adopted: the editor must not offer them again as new
    m_new.clear();
}

// Derives the lists from the working list: with slaves A, B, C and B missing, present becomes A,
// C. Missing entries that have since left the working list are dropped.
void DaliSlaveLists::startEditing()
{
    QList<QDaliIo *> missing;
    for (QDaliIo *io : qAsConst(m_missing))
        if (m_slaves.contains(io))
            missing.append(io);
    m_missing = missing;
    m_present.clear();
    for (QDaliIo *io : qAsConst(m_slaves))
        if (!m_missing.contains(io))
            m_present.append(io);
    for (QDaliIo *io : qAsConst(m_slaves))
        m_new.removeAll(io);
}

// The slave is only moved to m_removed, not freed, since the module still holds it until commit.
bool DaliSlaveLists::deleteKnown(QList<QDaliIo *> &list, int row)
{
    if (row < 0 || row >= list.size() || isTaken(list.at(row)))
        return false;
    QDaliIo *io = list.takeAt(row);
    m_slaves.removeOne(io);
    appendOnce(m_removed, io);
    return true;
}

bool DaliSlaveLists::deletePresent(int row)
{
    return deleteKnown(m_present, row);
}

bool DaliSlaveLists::deleteMissing(int row)
{
    return deleteKnown(m_missing, row);
}

bool DaliSlaveLists::deleteNew(int row)
{
    if (row < 0 || row >= m_new.size() || isUsed(m_new.at(row)))
        return false;
    QDaliIo *io = m_new.takeAt(row);
    // Must leave m_created before it is freed, or the destructor would free it a second time.
    m_created.removeAll(io);
    QBaseIo::discard(io);
    return true;
}

bool DaliSlaveLists::addNewAt(int row)
{
    if (row < 0 || row >= m_new.size() || isUsed(m_new.at(row)))
        return false;
    QDaliIo *io = m_new.takeAt(row);
    appendOnce(m_present, io);
    appendOnce(m_slaves, io);
    return true;
}

void DaliSlaveLists::addAllNew()
{
    for (QDaliIo *io : qAsConst(m_new)) {
        if (isUsed(io))
            continue;
        appendOnce(m_present, io);
        appendOnce(m_slaves, io);
    }
    m_new.clear();
}

// Moves the new slave to the found ones and takes the missing one out of its list. The working
// list is unchanged until confirm rebuilds it, and the replaced slave, now in neither source list,
// then falls out of it.
bool DaliSlaveLists::replace(int missingRow, int newRow)
{
    if (missingRow < 0 || missingRow >= m_missing.size() || newRow < 0 || newRow >= m_new.size())
        return false;
    QDaliIo *replaced = m_missing.takeAt(missingRow);
    QDaliIo *replacing = m_new.takeAt(newRow);
    // A new slave can stand for one missing slave only, so an earlier choice for it is dropped.
    // Stepping the index back keeps the entry after a removed one from being skipped.
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_choices.at(i).first == replacing)
            m_choices.removeAt(i--);
    m_choices.append(qMakePair(replacing, replaced));
    markAway(replaced, false);
    appendOnce(m_present, replacing);
    return true;
}

// Keeps one mark per slave, the latest winning, so repeated confirmations do not pile up.
void DaliSlaveLists::markAway(QDaliIo *io, bool away)
{
    for (auto &mark : m_marks) {
        if (mark.first == io) {
            mark.second = away;
            return;
        }
    }
    m_marks.append(qMakePair(io, away));
}

// A choice becomes a replacement only if its new slave is still among the found ones; the others
// are forgotten.
void DaliSlaveLists::confirm()
{
    for (QDaliIo *io : qAsConst(m_present)) {
        markAway(io, false);
        for (const auto &choice : qAsConst(m_choices))
            if (choice.first == io)
                m_replacements.append(choice);
    }
    m_choices.clear();
    for (QDaliIo *io : qAsConst(m_missing))
        markAway(io, true);
    QList<QDaliIo *> list;
    for (QDaliIo *io : qAsConst(m_present) + m_missing)
        appendOnce(list, io);
    m_slaves = list;
}

// The order matters: uses are passed on before slaves are removed, and the module gets its list
// last. For A replaced by B, the uses of A go to B, then A is removed if nothing uses it any more.
void DaliSlaveLists::commit()
{
    if (!m_module)
        return;
    // a Cancel leaves every slave as missing, or not, as it was
    for (const auto &mark : qAsConst(m_marks))
        mark.first->setAway(mark.second);
    m_marks.clear();
    QList<QDaliIo *> gone;
    for (const auto &replacement : qAsConst(m_replacements)) {
        // The replacement was itself deleted after being confirmed, so the old slave keeps its
        // uses.
        if (!m_slaves.contains(replacement.first))
            continue;
        if (m_oif)
            MyOifChanges(*m_oif).replaceIo(replacement.second, replacement.first);
        // a replaced slave has given all its uses away and leaves the module;
        // one still used (as the input of links of its own, which stay
        // with it) stays as a missing slave rather than vanish with them
        if (!isUsed(replacement.second)) {
            appendOnce(gone, replacement.second);
        } else {
            replacement.second->setAway(true);
            appendOnce(m_slaves, replacement.second);
        }
    }
    m_replacements.clear();
    // a slave deleted, then found again and kept, stays
    for (QDaliIo *io : qAsConst(m_removed))
        appendOnce(gone, io);
    m_removed.clear();
    m_takenOffScreens.clear();
    // A snapshot from before the removals, used to tell the module's own slaves from those it
    // never held.
    const QList<QDaliIo *> listed = m_module->getDaliIoList();
    // no installation: what leaves the list is freed once the list is set
    QList<QDaliIo *> dropped;
    for (QDaliIo *io : qAsConst(gone)) {
        if (m_slaves.contains(io))
            continue;
        // From here this object no longer owns the slave, so the destructor will not free it
        // again.
        m_created.removeAll(io);
        if (!m_oif || !listed.contains(io)) {
            dropped.append(io);
            continue;
        }
        // a slave of the installation leaves through the door: the screens
        // and the default layout forget it, and one still used stays missing
        const QString name = io->getName();
        const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeIo(io);
        if (!removed.done) {
            io->setAway(true);
            appendOnce(m_slaves, io);
        } else if (!removed.clearedFrom.isEmpty()) {
            m_takenOffScreens.append({name, MyOifManager::descriptionsOf(removed.clearedFrom)});
        }
    }
    // The list is set before the dropped slaves are freed, so the module is not left pointing at
    // freed ones.
    MyOifChanges::setIos(m_module, m_slaves);
    QBaseIo::discardAll(dropped);
}
