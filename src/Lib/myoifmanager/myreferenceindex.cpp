/*
 * Takes the reference list once as a table and indexes its row numbers by address and by holder,
 * so that select() gathers rows from the hashes instead of scanning the table.
 */
#include "myreferenceindex.h"

#include <algorithm>

MyReferenceIndex::MyReferenceIndex(MyOifManager &oif) : m_all(MyReferenceCheck(oif).references())
{
    for (int i = 0; i < m_all.size(); ++i) {
        const Finding &reference = m_all.at(i);
        m_byAddress[reference.address].append(i);
        if (reference.holderIo)
            m_byHolderIo[reference.holderIo].append(i);
        if (reference.holderModule)
            m_byHolderModule[reference.holderModule].append(i);
    }
}

QList<MyReferenceIndex::Finding> MyReferenceIndex::select(const QVector<quintptr> &named, const QBaseIo *holderIo,
                                                          const QBaseModule *holderModule) const
{
    QVector<int> rows;
    // value() yields an empty list for an unknown key and, unlike operator[], inserts nothing.
    for (quintptr address : named)
        rows += m_byAddress.value(address);
    if (holderIo)
        rows += m_byHolderIo.value(holderIo);
    if (holderModule)
        rows += m_byHolderModule.value(holderModule);
    // the rows of the table, whatever the lists they were found in
    std::sort(rows.begin(), rows.end());
    // unique() drops only neighbouring equals, hence the sort before it: rows 7, 2, 7 become 2, 7,
    // 7 and then 2, 7.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<Finding> found;
    found.reserve(rows.size());
    for (int row : qAsConst(rows))
        found.append(m_all.at(row));
    return found;
}
