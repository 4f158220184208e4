// Temperature zones of the installation.
#include "IoObj/qtempio.h"
#include "IoObj/qzoneobj.h"
#include "myoifmanager.h"

// The zone has no parent object here; the pointer kept in m_zones is the same one the caller
// receives and fills in.
QZoneObj *MyOifManager::addZone()
{
    auto *zone = new QZoneObj;
    m_zones.append(zone);
    markModified();
    return zone;
}

void MyOifManager::appendZone(QZoneObj *zone)
{
    dropUsageIndex();
    if (zone && !m_zones.contains(zone))
        m_zones.append(zone);
}

// m_zoneIndex maps an offset to a list position. An entry counts only if the position is in range
// and the zone there still has that offset, so a stale one leads to a rebuild.
QZoneObj *MyOifManager::getZoneByOv2Offset(const int &offset) const
{
    auto lookup = [this, offset]() -> QZoneObj * {
        const int pos = m_zoneIndex.value(offset, -1);
        if (pos < 0 || pos >= m_zones.size() || m_zones.at(pos)->getOv2Offset() != offset)
            return nullptr;
        return m_zones.at(pos);
    };
    if (QZoneObj *zone = lookup())
        return zone;
    // zones are few and change rarely: rebuild on a miss, first zone of an offset wins
    m_zoneIndex.clear();
    for (int i = 0; i < m_zones.size(); ++i) {
        if (!m_zoneIndex.contains(m_zones.at(i)->getOv2Offset()))
            m_zoneIndex.insert(m_zones.at(i)->getOv2Offset(), i);
    }
    return lookup();
}

QZoneObj *MyOifManager::getZoneBySerial(quint32 serial) const
{
    // The top byte must equal the mark; the low 24 bits are the offset, so low bits 0x000105 look
    // up offset 261.
    if ((serial & 0xFF000000u) != QZoneObj::kSerialMark)
        return nullptr;
    return getZoneByOv2Offset(int(serial & 0x00FFFFFFu));
}

QList<QZoneObj *> MyOifManager::getZonesContainingIo(QBaseIo *io) const
{
    QList<QZoneObj *> found;
    // A null io fails the cast too and gives an empty list.
    if (!dynamic_cast<QTempIo *>(io))
        return found;
    for (QZoneObj *zone : m_zones) {
        if (zone->isInList(io))
            found.append(zone);
    }
    return found;
}
