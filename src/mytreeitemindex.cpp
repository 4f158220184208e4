#include "mytreeitemindex.h"

#include <QVarLengthArray>

#include <algorithm>
#include <iterator>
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

void MyTreeItemIndex::place(const Entry &entry)
{
    const int mask = m_table.size() - 1;
    int slot = slotOf(entry.key);
    while (m_table.at(slot).key != kFree)
        slot = (slot + 1) & mask;
    m_table[slot] = entry;
}

// Into a table of the size the live entries need, without the removal marks.
// The old table is read from a free place on: every run is then met from its
// start, and the entries of an object keep their order.
void MyTreeItemIndex::rehash()
{
    int count = kMinimumSlots;
    while ((m_used + 1) * 2 > count)
        count *= 2;
    const QVector<Entry> old = std::exchange(m_table, QVector<Entry>(count, Entry{kFree, nullptr}));
    m_removed = 0;
    const int size = old.size();
    int start = 0;
    while (start < size && old.at(start).key != kFree)
        ++start;
    for (int i = 0; i < size; ++i) {
        const Entry &entry = old.at((start + i) % size);
        if (entry.key != kFree && entry.key != kRemoved)
            place(entry);
    }
}

void MyTreeItemIndex::insert(qintptr key, QTreeWidgetItem *item)
{
    if (key == kFree || key == kRemoved)
        return;
    // at most three quarters of the places taken, marks included
    if ((m_used + m_removed + 1) * 4 > m_table.size() * 3)
        rehash();
    place(Entry{key, item});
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
            entry = Entry{kRemoved, nullptr};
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
    QVarLengthArray<QTreeWidgetItem *, 8> found;
    const int mask = m_table.size() - 1;
    for (int slot = slotOf(key); m_table.at(slot).key != kFree; slot = (slot + 1) & mask) {
        if (m_table.at(slot).key == key)
            found.append(m_table.at(slot).item);
    }
    items.reserve(found.size());
    std::copy(found.crbegin(), found.crend(), std::back_inserter(items));
    return items;
}

void MyTreeItemIndex::clear()
{
    if (m_used + m_removed > 0)
        std::fill(m_table.begin(), m_table.end(), Entry{kFree, nullptr});
    m_used = 0;
    m_removed = 0;
}
