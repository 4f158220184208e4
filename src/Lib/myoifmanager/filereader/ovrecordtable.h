#ifndef OVRECORDTABLE_H
#define OVRECORDTABLE_H

#include <QByteArray>

#include <cstddef>
#include <deque>
#include <memory>

// The records of one table, by index; a record stays where it is while
// others are added, since readers keep pointers to records. A table with no
// record holds no storage: the table set has a slot for every table number,
// most stay empty, and a set is made for every file opened or saved.
class OvRecordTable {
public:
    using Records = std::deque<QByteArray>;

    std::size_t size() const { return m_records ? m_records->size() : 0; }
    const QByteArray &operator[](std::size_t index) const { return (*m_records)[index]; }
    QByteArray &operator[](std::size_t index) { return (*m_records)[index]; }
    void push_back(const QByteArray &record)
    {
        if (!m_records)
            m_records = std::make_unique<Records>();
        m_records->push_back(record);
    }
    void clear() { m_records.reset(); }

    Records::iterator begin() { return records().begin(); }
    Records::iterator end() { return records().end(); }
    Records::const_iterator begin() const { return records().cbegin(); }
    Records::const_iterator end() const { return records().cend(); }

private:
    Records &records() const
    {
        static Records none;
        return m_records ? *m_records : none;
    }

    std::unique_ptr<Records> m_records;
};

#endif // OVRECORDTABLE_H
