/*
 * Holds a named period in seconds, loads it from and saves it to a periodic record, and describes
 * it as text. Loading and later changes both go through setPeriod, which keeps the period at one
 * second or more. The object also manages the links that start from it, and removing one deletes
 * it.
 */
#include "IoObj/qperiodicobj.h"
#include "filereader/ovtable.h"

#include <QDebug>

#include "LinkObj/qbaselink.h"
#include "Tools/myrecordtext.h"
#include "ovbytes.h"

QPeriodicObj::QPeriodicObj()
    : m_name(tr("Periodic event"))
{
}

QPeriodicObj::QPeriodicObj(const SPeriodic *record, const QTextCodec *codec)
    : QPeriodicObj()
{
    // Without a record the defaults of the delegated constructor stay: the translated name and 60
    // seconds.
    if (!record)
        return;
    const QByteArray &r = record->bytes();
    // A stored 0, or a value that turns negative as a signed number, becomes 1 second.
    setPeriod(qint32(OvBytes::getLe32(r, SPeriodic::Period)));
    m_name = MyRecordText::read(r, OvTextFields::ofTable(OvTablePeriodic), codec);
    m_flags = OvBytes::getU8(r, SPeriodic::Flags);
}

QPeriodicObj::~QPeriodicObj() = default;

void QPeriodicObj::setPeriod(int seconds)
{
    m_period = qMax(1, seconds);
}

void QPeriodicObj::setExpanded(bool on)
{
    m_flags = on ? quint8(m_flags | kExpandedBit) : quint8(m_flags & ~kExpandedBit);
}

// Leading zero units are left out and later ones get two digits: 3725 s reads 1h02m05, 125 s reads
// 2m05 and 45 s reads 45s.
QString QPeriodicObj::getDescription() const
{
    const int h = m_period / 3600;
    const int m = (m_period % 3600) / 60;
    const int s = m_period % 60;
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (h != 0)
        return tr("%1 [Period: %2h%3m%4]").arg(m_name).arg(h).arg(two(m), two(s));
    if (m != 0)
        return tr("%1 [Period: %2m%3]").arg(m_name).arg(m).arg(two(s));
    return tr("%1 [Period: %2s]").arg(m_name).arg(s);
}

bool QPeriodicObj::fillOv2Table(SPeriodic *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    QByteArray &r = record->bytes();
    OvBytes::putU8(r, SPeriodic::InUse, 1);
    // The flags are written whole, so loaded bits other than the expanded one survive a load and
    // save.
    OvBytes::putU8(r, SPeriodic::Flags, m_flags);
    OvBytes::putLe32(r, SPeriodic::PeriodWritten, quint32(m_period));
    OvBytes::putLe32(r, SPeriodic::Period, quint32(m_period));
    OvBytes::putU8(r, SPeriodic::Marker, 1);
    MyRecordText::write(r, OvTextFields::ofTable(OvTablePeriodic), m_name, codec);
    return true;
}

void QPeriodicObj::addLink(QBaseLink *link, bool reorder)
{
    m_links.append(link);
    if (reorder)
        reorderLinks();
}

// A link that is not in the list is left untouched and gives false. After true the caller's
// pointer is dangling.
bool QPeriodicObj::deleteLink(QBaseLink *link)
{
    const int index = m_links.indexOf(link);
    if (index < 0)
        return false;
    delete m_links.takeAt(index);
    return true;
}
