#ifndef MYTREEITEMINDEX_H
#define MYTREEITEMINDEX_H

#include <QList>
#include <QVector>
#include <QtGlobal>

class QTreeWidgetItem;

// The index of a tree from model objects to the items showing them. One
// object may be shown by several items and one item entered under two
// objects; the items of an object come newest first. The entries lie in one
// open table rather than one allocation each: a rebuild of a large
// installation enters and drops tens of thousands of them, and emptying the
// table keeps its room for the next build. An entry goes to the first free
// place on its object's run and a removed one leaves a mark, never a free
// place, so the entries of an object lie along its run in the order they came.
class MyTreeItemIndex {
public:
    void insert(qintptr key, QTreeWidgetItem *item);
    // Every entry of `item` under `key`.
    void remove(qintptr key, QTreeWidgetItem *item);
    QList<QTreeWidgetItem *> values(qintptr key) const;
    void clear();
    int size() const { return m_used; }

private:
    struct Entry {
        qintptr key;
        QTreeWidgetItem *item;
    };
    // Keys are object addresses: 0 and 1 are never one.
    static constexpr qintptr kFree = 0;
    static constexpr qintptr kRemoved = 1;

    int slotOf(qintptr key) const;
    void place(const Entry &entry);
    void rehash();

    QVector<Entry> m_table;
    int m_used = 0;
    int m_removed = 0;
};

#endif // MYTREEITEMINDEX_H
