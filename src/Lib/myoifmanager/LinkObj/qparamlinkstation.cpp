/*
 * Both constructors stamp the parameter type on the base part, and copying carries the station
 * along with whatever the base class copies.
 */
#include "LinkObj/qparamlinkstation.h"

QParamLinkStation::QParamLinkStation()
{
    setParamType(PcParamLinkStation);
}

QParamLinkStation::QParamLinkStation(const QParamLinkStation &other) : QBaseParam(other), m_station(other.m_station)
{
    setParamType(PcParamLinkStation);
}

QParamLinkStation &QParamLinkStation::operator=(const QParamLinkStation &other)
{
    if (this != &other) {
        QBaseParam::operator=(other);
        m_station = other.m_station;
    }
    return *this;
}

QParamLinkStation::~QParamLinkStation() = default;
