#ifndef MYPARAMOKVONG_H
#define MYPARAMOKVONG_H

#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QTime>

#include "containers/myethcfg.h"

class QTempIo;

// Backlight and screensaver behaviour of a new-generation touch screen.
class MyParamBacklightOkvoNg
{
public:
    MyParamBacklightOkvoNg();
    MyParamBacklightOkvoNg(const MyParamBacklightOkvoNg &other) = default;
    MyParamBacklightOkvoNg &operator=(const MyParamBacklightOkvoNg &other);

    void setNightBeginTime(const QTime &time) { m_nightBegin = time; }
    QTime getNightBeginTime() const { return m_nightBegin; }
    void setNightEndTime(const QTime &time) { m_nightEnd = time; }
    QTime getNightEndTime() const { return m_nightEnd; }
    // 00:00:00: the screen is never shut.
    void setScreensaverDelay(const QTime &delay) { m_screensaverDelay = delay; }
    QTime getScreensaverDelay() const { return m_screensaverDelay; }
    void setNightIntensity(const quint8 &percent) { m_nightIntensity = percent; }
    quint8 getNightIntensity() const { return m_nightIntensity; }
    void setDayIntensity(const quint8 &percent) { m_dayIntensity = percent; }
    quint8 getDayIntensity() const { return m_dayIntensity; }
    void setProximityEnabled(const bool &on) { m_proximity = on; }
    bool isProximityEnabled() const { return m_proximity; }
    // 1 astronomical, 2 user times
    void setNightAndDayMode(const int &mode) { m_nightAndDayMode = mode; }
    int getNightAndDayMode() const { return m_nightAndDayMode; }
    // 0 constant, 1 night and day, 2 automatic
    void setBrightnessMode(const int &mode) { m_brightnessMode = mode; }
    int getBrightnessMode() const { return m_brightnessMode; }
    // 0 none, 1 black screen
    void setScreensaverType(const int &type) { m_screensaverType = type; }
    int getScreensaverType() const { return m_screensaverType; }

    // Texts the dialogs show, with the value each stands for.
    static QMap<QString, int> getNightAndDayModeMap();
    static QMap<QString, int> getScreensaverTypeMap();

    bool operator==(const MyParamBacklightOkvoNg &other) const;
    bool operator!=(const MyParamBacklightOkvoNg &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyParamBacklightOkvoNg &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamBacklightOkvoNg &p);

private:
    QTime m_nightBegin;
    QTime m_nightEnd;
    QTime m_screensaverDelay;
    quint8 m_nightIntensity = 50;
    quint8 m_dayIntensity = 90;
    bool m_proximity = false;
    int m_nightAndDayMode = 1;
    int m_brightnessMode = 0;
    int m_screensaverType = 1;
};

// Settings of a new-generation touch screen: IP configuration, layouts,
// backlight, the sensor of its home screen, volumes and doorbell options.
// Streamed with the module into the installation file.
class MyParamOkvoNg
{
public:
    MyParamOkvoNg();
    MyParamOkvoNg(const MyParamOkvoNg &other) = default;
    MyParamOkvoNg &operator=(const MyParamOkvoNg &other);

    static void registerMetaTypes();

    MyEthCfg getEthCfg() const { return m_ethCfg; }
    void setEthCfg(const MyEthCfg &cfg) { m_ethCfg = cfg; }
    bool isUseDefaultLayout() const { return m_useDefaultLayout; }
    void setUseDefaultLayout(const bool &on) { m_useDefaultLayout = on; }

    // Record indexes of the screen's layouts in the installation file.
    int getScreenListIndex() const { return m_screenListIndex; }
    void setScreenListIndex(const int &index) { m_screenListIndex = index; }
    int getSensorLayoutIndex() const { return m_sensorLayoutIndex; }
    void setSensorLayoutIndex(const int &index) { m_sensorLayoutIndex = index; }
    int getClockLayoutIndex() const { return m_clockLayoutIndex; }
    void setClockLayoutIndex(const int &index) { m_clockLayoutIndex = index; }

    MyParamBacklightOkvoNg getBacklight() const { return m_backlight; }
    void setBacklight(const MyParamBacklightOkvoNg &backlight) { m_backlight = backlight; }

    // Stores the sensor with its module's serial, its IO type and its place
    // among the module's IOs of that type; a sensor that cannot be placed is
    // refused with a warning and leaves no sensor.
    void setDisplayedSensor(QTempIo *sensor);
    QTempIo *getDisplayedSensor() const { return m_sensor; }
    quint32 getDisplayedSensorSerial() const { return m_sensorSerial; }
    int getDisplayedSensorType() const { return m_sensorType; }
    int getDisplayedSensorIndex() const { return m_sensorIndex; }
    // The reference read from a file, resolved once the installation is built.
    void setDisplayedSensorRef(quint32 serial, int type, int index);
    void clearDisplayedSensor();

    quint8 getTouchVolume() const { return m_touchVolume; }
    void setTouchVolume(const quint8 &volume) { m_touchVolume = volume; }
    quint8 getDoorbellVolume() const { return m_doorbellVolume; }
    void setDoorbellVolume(const quint8 &volume) { m_doorbellVolume = volume; }

    // Kept for the screen-layout editor, which gives them their meaning.
    qint32 getLayoutValue1() const { return m_layoutValue1; }
    void setLayoutValue1(const qint32 &value) { m_layoutValue1 = value; }
    qint32 getLayoutValue2() const { return m_layoutValue2; }
    void setLayoutValue2(const qint32 &value) { m_layoutValue2 = value; }

    bool isRepeatDoorbell() const { return m_repeatDoorbell; }
    void setRepeatDoorbell(const bool &on) { m_repeatDoorbell = on; }
    bool isDoorbellScheduleEnabled() const { return m_doorbellSchedule; }
    void setDoorbellScheduleEnabled(const bool &on) { m_doorbellSchedule = on; }
    void setDoorbellSchedule(const QTime &start, const QTime &end);
    QPair<QTime, QTime> getDoorbellSchedule() const { return qMakePair(m_doorbellStart, m_doorbellEnd); }

    // The sensor reference (serial, type, index) is not compared.
    bool operator==(const MyParamOkvoNg &other) const;
    bool operator!=(const MyParamOkvoNg &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyParamOkvoNg &p);
    friend QDataStream &operator>>(QDataStream &s, MyParamOkvoNg &p);

private:
    MyEthCfg m_ethCfg;
    bool m_useDefaultLayout = true;
    int m_screenListIndex = 0;
    int m_sensorLayoutIndex = 0;
    int m_clockLayoutIndex = 0;
    MyParamBacklightOkvoNg m_backlight;
    QTempIo *m_sensor = nullptr;   // not owned
    quint32 m_sensorSerial = 0;
    int m_sensorType = 0;
    int m_sensorIndex = -1;
    quint8 m_touchVolume = 10;
    quint8 m_doorbellVolume = 10;
    qint32 m_layoutValue1 = 0;
    qint32 m_layoutValue2 = 0;
    bool m_repeatDoorbell = true;
    bool m_doorbellSchedule = false;
    QTime m_doorbellStart;
    QTime m_doorbellEnd;
};

Q_DECLARE_METATYPE(MyParamBacklightOkvoNg)
Q_DECLARE_METATYPE(MyParamBacklightOkvoNg *)
Q_DECLARE_METATYPE(QSharedPointer<MyParamBacklightOkvoNg>)
Q_DECLARE_METATYPE(QList<MyParamBacklightOkvoNg>)
Q_DECLARE_METATYPE(MyParamOkvoNg)
Q_DECLARE_METATYPE(MyParamOkvoNg *)
Q_DECLARE_METATYPE(QSharedPointer<MyParamOkvoNg>)
Q_DECLARE_METATYPE(QList<MyParamOkvoNg>)

#endif // MYPARAMOKVONG_H
