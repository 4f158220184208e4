/*
 * Builds an item from a scan answer or from a held driver; the new serial and version keep their
 * defaults.
 */
#include "mylightdriveritem.h"

#include "IoObj/myxwio.h"

MyLightDriverItem::MyLightDriverItem(quint32 serial, quint8 versionByte)
    : m_serial(serial), m_version(int(versionByte))
{
}

MyLightDriverItem::MyLightDriverItem(const MyXwIo *io)
    : m_serial(io->getSerial()), m_version(io->getVersion()), m_name(io->getName()), m_groups(io->getGroupMask()),
      m_away(io->isAway())
{
}
