#ifndef QPARAMLINKSTATION_H
#define QPARAMLINKSTATION_H

#include "ParamObj/qbaseparam.h"
#include "globalclass/mystationclass.h"

// The radio station a link to an audio amplifier tunes to. It has no record
// of its own: the link record carries the station's OV2 offset.
class QParamLinkStation : public QBaseParam {
public:
    QParamLinkStation();
    QParamLinkStation(const QParamLinkStation &other);
    QParamLinkStation &operator=(const QParamLinkStation &other);
    ~QParamLinkStation() override;

    void setStation(const MyStationClass &station) { m_station = station; }
    MyStationClass getStation() const { return m_station; }

    bool operator==(const QParamLinkStation &other) const { return m_station == other.m_station; }
    bool operator!=(const QParamLinkStation &other) const { return !(*this == other); }

private:
    MyStationClass m_station;
};

#endif // QPARAMLINKSTATION_H
