#ifndef MYIOBYINDEX_H
#define MYIOBYINDEX_H

#include <QList>
#include <QVector>

#include "IoObj/qbaseio.h"

// A module's IOs by IO index, for modules whose IO indexes have gaps: the
// first IO of each index in list order, what a walk over the list looking for
// the index would find, built once with the IOs.
class MyIoByIndex {
public:
    MyIoByIndex() = default;
    explicit MyIoByIndex(const QList<QBaseIo *> &ios)
    {
        for (QBaseIo *io : ios) {
            const int index = io->getIoIndex();
            if (index >= m_table.size())
                m_table.resize(index + 1);
            if (!m_table.at(index))
                m_table[index] = io;
        }
    }

    QBaseIo *at(int index) const { return index >= 0 && index < m_table.size() ? m_table.at(index) : nullptr; }
    void clear() { m_table.clear(); }

private:
    QVector<QBaseIo *> m_table;
};

#endif // MYIOBYINDEX_H
