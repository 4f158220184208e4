#ifndef MYTEXTITEMLIST_H
#define MYTEXTITEMLIST_H

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QStringList>

#include "globalclass/mytextitem.h"

// The texts a text IO knows, shared with the installation's text list; an
// item is listed at most once (the same shared object), in the order added.
class MyTextItemList
{
public:
    using Item = QExplicitlySharedDataPointer<MyTextItem>;

    QList<Item> items() const { return m_items; }
    QStringList texts() const
    {
        QStringList list;
        for (const Item &item : m_items)
            list << (item ? item->getText() : QString());
        return list;
    }
    void add(const Item &item)
    {
        if (!item)
            return;
        for (const Item &known : m_items)
            if (known.data() == item.data())
                return;
        m_items.append(item);
    }

private:
    QList<Item> m_items;
};

#endif // MYTEXTITEMLIST_H
