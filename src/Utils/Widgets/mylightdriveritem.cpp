#include "mylightdriveritem.h"

MyLightDriverItem::MyLightDriverItem(quint32 serial, quint8 versionByte)
    : m_serial(serial), m_version(int(versionByte))
{
}
