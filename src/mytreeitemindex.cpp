#include "mytreeitemindex.h"

#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace {

constexpr int kMinimumSlots = 64;

} // namespace

// Addresses are spread by a multiplicative hash; the low bits of an address
// say little, the objects being aligned.
int MyTreeItemIndex::slotOf(qintptr key) const
{
    const quint64 spread = (quint64(key) >> 3) * Q_UINT64_C(0x9E3779B97F4A7C15);
    return int(spread >> 32) & (m_table.size() - 1);
}

void MyTreeItemIndex::grow()
{
    // Removed entries are dropped on the way; the table doubles only when
    // the live entries need it.
    int count = qMax(kMinimumSlots, m_table.size());
    while ((m_used + 1) * 2 > count)
        count *= 2;
    QVector<Entry> old = std::exchange(m_table, QVector<Entry>(count, Entry{kFree, nullptr, 0}));
    m_removed = 0;
    for (const Entry &entry : qAsConst(old)) {
        if (entry.key == kFree || entry.key == kRemoved)
            continue;
        const int mask = m_table.size() - 1;
        int slot = slotOf(entry.key);
        while (m_table.at(slot).key != kFree)
            slot = (slot + 1) & mask;
        m_table[slot] = entry;
    }
}

void MyTreeItemIndex::insert(qintptr key, QTreeWidgetItem *item)
{
    if (key == kFree || key == kRemoved)
        return;
    if ((m_used + m_removed + 1) * 2 > m_table.size())
        grow();
    const int mask = m_table.size() - 1;
    int slot = slotOf(key);
    while (m_table.at(slot).key != kFree && m_table.at(slot).key != kRemoved)
        slot = (slot + 1) & mask;
    Entry &entry = m_table[slot];
    if (entry.key == kRemoved)
        --m_removed;
    entry = Entry{key, item, m_nextOrder++};
    ++m_used;
}

void MyTreeItemIndex::remove(qintptr key, QTreeWidgetItem *item)
{
    if (m_used == 0 || key == kFree || key == kRemoved)
        return;
    const int mask = m_table.size() - 1;
    for (int slot = slotOf(key); m_table.at(slot).key != kFree; slot = (slot + 1) & mask) {
        Entry &entry = m_table[slot];
        if (entry.key == key && entry.item == item) {
            entry = Entry{kRemoved, nullptr, 0};
            --m_used;
            ++m_removed;
        }
    }
}

QList<QTreeWidgetItem *> MyTreeItemIndex::values(qintptr key) const
{
    QList<QTreeWidgetItem *> items;
    if (m_used == 0 || key == kFree || key == kRemoved)
        return items;
    QVarLengthArray<const Entry *, 8> found;
    const int mask = m_table.size() - 1;
    for (int slot = slotOf(key); m_table.at(slot).key != kFree; slot = (slot + 1) & mask) {
        if (m_table.at(slot).key == key)
            found.append(&m_table.at(slot));
    }
    std::sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) { return a->order > b->order; });
    items.reserve(found.size());
    for (const Entry *entry : found)
        items << entry->item;
    return items;
}

void MyTreeItemIndex::clear()
{
    if (m_used + m_removed > 0)
        std::fill(m_table.begin(), m_table.end(), Entry{kFree, nullptr, 0});
    m_used = 0;
    m_removed = 0;
}
