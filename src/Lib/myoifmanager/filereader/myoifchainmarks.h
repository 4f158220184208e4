#ifndef MYOIFCHAINMARKS_H
#define MYOIFCHAINMARKS_H

#include <QtGlobal>

#include <algorithm>
#include <vector>

// The records that one walk along a chain of records has passed, for the
// many walks of one read (a chain of links behind every input, of
// conditions behind every link): a walk that comes back to a record it
// passed ends there. One mark per record index, kept from one walk to the
// next, so that a walk costs no set of its own.
class MyOifChainMarks
{
public:
    // A new walk over a table of `records` records: nothing passed yet.
    void startWalk(int records)
    {
        if (records > 0 && m_marks.size() < size_t(records))
            m_marks.resize(size_t(records), 0);
        if (++m_walk == 0) {
            std::fill(m_marks.begin(), m_marks.end(), 0);
            m_walk = 1;
        }
    }
    bool passed(int index) const
    {
        return index >= 0 && size_t(index) < m_marks.size() && m_marks[size_t(index)] == m_walk;
    }
    // An index past the table is never a record, so never passed.
    void pass(int index)
    {
        if (index >= 0 && size_t(index) < m_marks.size())
            m_marks[size_t(index)] = m_walk;
    }

private:
    std::vector<quint32> m_marks;
    quint32 m_walk = 0;
};

#endif // MYOIFCHAINMARKS_H
