#ifndef MYPARAMDOORSTATION_H
#define MYPARAMDOORSTATION_H

#include <QDataStream>
#include <QMetaType>

#include "ParamObj/qbaseparam.h"

// Parameter block of a door-station module. It has no OV2 record: it travels
// in the module's stream only.
class MyParamDoorStation : public QBaseParam
{
public:
    MyParamDoorStation() = default;
    MyParamDoorStation(const MyParamDoorStation &other);
    MyParamDoorStation &operator=(const MyParamDoorStation &other);
    ~MyParamDoorStation() override;

    // A second push on the call button ends the call.
    void setAllowAbortCall(bool on) { m_allowAbortCall = on; }
    bool isAllowAbortCall() const { return m_allowAbortCall; }

    bool operator==(const MyParamDoorStation &other) const { return m_allowAbortCall == other.m_allowAbortCall; }
    bool operator!=(const MyParamDoorStation &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyParamDoorStation &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamDoorStation &p);

private:
    bool m_allowAbortCall = false;
};

Q_DECLARE_METATYPE(MyParamDoorStation)

#endif // MYPARAMDOORSTATION_H
