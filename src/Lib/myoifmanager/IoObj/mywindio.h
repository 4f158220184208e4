#ifndef MYWINDIO_H
#define MYWINDIO_H

#include <QDataStream>
#include <QMetaType>

#include "IoObj/mymeasuredio.h"

// The input of a wind sensor: speed, direction as an angle and as a compass
// sector, an error flag, and the sensor's settings, kept in a record of
// OV2 table 13.
class MyWindIo : public MyMeasuredIo
{
    Q_DECLARE_TR_FUNCTIONS(MyWindIo)
public:
    static constexpr int kParamTable = 13;

    // Compass sector, clockwise from north, as the sensor codes it.
    enum windDirection {
        WD_N = 160,
        WD_NNE = 161,
        WD_NE = 162,
        WD_ENE = 163,
        WD_E = 164,
        WD_ESE = 165,
        WD_SE = 166,
        WD_SSE = 167,
        WD_S = 168,
        WD_SSW = 169,
        WD_SW = 170,
        WD_WSW = 171,
        WD_W = 172,
        WD_WNW = 173,
        WD_NW = 174,
        WD_NNW = 175,
        WD_ERROR = 187
    };

    MyWindIo(QBaseModule *module, quint8 index);

    // Applies a wind status (one of the five wind update types); true when
    // the reading changed.
    bool setStatus(const QVariant &status);

    double getSpeed() const { return m_speed; }
    void setSpeed(double speed) { m_speed = speed; }
    double getAngle() const { return m_angle; }
    void setAngle(double angle) { m_angle = angle; }
    windDirection getDirection() const { return m_direction; }
    void setDirection(const windDirection &direction) { m_direction = direction; }
    bool isWindError() const { return m_windError; }
    void setWindError(bool error) { m_windError = error; }

    bool isAngleCorrectionEnabled() const { return m_angleCorrectionOn; }
    void setAngleCorrectionEnabled(bool on) { m_angleCorrectionOn = on; }
    quint32 getAngleCorrection() const { return m_angleCorrection; }
    void setAngleCorrection(const quint32 &tenths) { m_angleCorrection = tenths; }
    quint8 getRefreshTime() const { return m_refreshTime; }
    void setRefreshTime(const quint8 &seconds) { m_refreshTime = seconds; }
    bool isSpeedAlertEnabled() const { return m_speedAlertOn; }
    void setSpeedAlertEnabled(bool on) { m_speedAlertOn = on; }
    quint32 getSpeedAlert() const { return m_speedAlert; }
    void setSpeedAlert(const quint32 &tenthsOfKnot) { m_speedAlert = tenthsOfKnot; }
    bool isAngleAlertEnabled() const { return m_angleAlertOn; }
    void setAngleAlertEnabled(bool on) { m_angleAlertOn = on; }
    quint32 getAngleAlert() const { return m_angleAlert; }
    void setAngleAlert(const quint32 &tenths) { m_angleAlert = tenths; }

    QString directionShortText(windDirection direction) const;
    static QString directionText(windDirection direction, bool shortForm);
    static bool validateWindDirection(const quint8 &raw, windDirection &sector);
    static void registerWindTypes();

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    void resetStatus() override;

private:
    double m_speed = 0;
    double m_angle = 0;
    windDirection m_direction = windDirection(0);
    bool m_windError = false;
    bool m_angleCorrectionOn = false;
    quint32 m_angleCorrection = 0;
    int m_paramOv2Offset = 0;
    quint8 m_refreshTime = 60;
    bool m_speedAlertOn = false;
    quint32 m_speedAlert = 0;
    bool m_angleAlertOn = false;
    quint32 m_angleAlert = 0;

protected:
    ~MyWindIo() override;
};

// The whole reading of a wind sensor.
struct MyWindUpdateType {
    double speed = 0;   // km/h
    double angle = 0;   // degrees
    MyWindIo::windDirection direction = MyWindIo::windDirection(0);
    bool operator==(const MyWindUpdateType &o) const
    {
        return speed == o.speed && angle == o.angle && direction == o.direction;
    }
};
struct MyWindUpdateAngleType {
    double angle = 0;
    bool operator==(const MyWindUpdateAngleType &o) const { return angle == o.angle; }
};
struct MyWindUpdateSpeedType {
    double speed = 0;
    bool operator==(const MyWindUpdateSpeedType &o) const { return speed == o.speed; }
};
struct MyWindUpdateWinDirType {
    MyWindIo::windDirection direction = MyWindIo::windDirection(0);
    bool operator==(const MyWindUpdateWinDirType &o) const { return direction == o.direction; }
};
struct MyWindUpdateErrorType {
    bool error = false;
    bool operator==(const MyWindUpdateErrorType &o) const { return error == o.error; }
};

// The sector travels as one unsigned byte, so that 160..187 come back as they left.
QDataStream &operator<<(QDataStream &s, const MyWindIo::windDirection &v);
QDataStream &operator>>(QDataStream &s, MyWindIo::windDirection &v);
QDataStream &operator<<(QDataStream &s, const MyWindUpdateType &v);
QDataStream &operator>>(QDataStream &s, MyWindUpdateType &v);
QDataStream &operator<<(QDataStream &s, const MyWindUpdateAngleType &v);
QDataStream &operator>>(QDataStream &s, MyWindUpdateAngleType &v);
QDataStream &operator<<(QDataStream &s, const MyWindUpdateSpeedType &v);
QDataStream &operator>>(QDataStream &s, MyWindUpdateSpeedType &v);
QDataStream &operator<<(QDataStream &s, const MyWindUpdateWinDirType &v);
QDataStream &operator>>(QDataStream &s, MyWindUpdateWinDirType &v);
QDataStream &operator<<(QDataStream &s, const MyWindUpdateErrorType &v);
QDataStream &operator>>(QDataStream &s, MyWindUpdateErrorType &v);

Q_DECLARE_METATYPE(MyWindIo::windDirection)
Q_DECLARE_METATYPE(MyWindUpdateType)
Q_DECLARE_METATYPE(MyWindUpdateAngleType)
Q_DECLARE_METATYPE(MyWindUpdateSpeedType)
Q_DECLARE_METATYPE(MyWindUpdateWinDirType)
Q_DECLARE_METATYPE(MyWindUpdateErrorType)

#endif // MYWINDIO_H
