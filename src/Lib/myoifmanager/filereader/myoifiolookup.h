#ifndef MYOIFIOLOOKUP_H
#define MYOIFIOLOOKUP_H

#include <QVector>

#include "IoObj/qbaseio.h"
#include "myoifmanager.h"

// The IOs of an installation by their number, over a pass of the reader that
// looks up most of them, many times each (the links behind every input with
// their conditions, the followers). The installation checks every answer
// through the IO's module, three objects spread over the heap; this table
// answers with one pointer. It is taken at the start of the pass. Once any IO
// is made, destroyed, renumbered or given another kind, it is no longer
// trusted: every question then goes to the installation, as does one the
// table has no IO for.
class MyOifIoLookup
{
public:
    explicit MyOifIoLookup(const MyOifManager *installation) : m_installation(installation) {}

    QBaseIo *io(quint16 offset) const
    {
        if (offset < m_ios.size() && m_stamp == QBaseIo::layoutStamp()) {
            if (QBaseIo *found = m_ios.at(offset))
                return found;
        }
        return m_installation->getIoByOv2Offset(offset);
    }

    // The table over one pass; outside a pass every question goes to the
    // installation.
    class Pass
    {
    public:
        explicit Pass(MyOifIoLookup &lookup) : m_lookup(lookup)
        {
            m_lookup.m_ios = m_lookup.m_installation->iosByOv2Offset();
            m_lookup.m_stamp = QBaseIo::layoutStamp();
        }
        ~Pass() { m_lookup.m_ios = QVector<QBaseIo *>(); }
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        MyOifIoLookup &m_lookup;
    };

private:
    const MyOifManager *m_installation;
    QVector<QBaseIo *> m_ios;
    quint32 m_stamp = 0;
};

#endif // MYOIFIOLOOKUP_H
