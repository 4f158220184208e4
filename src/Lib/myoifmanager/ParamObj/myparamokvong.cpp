#include "ParamObj/myparamokvong.h"

#include <QCoreApplication>
#include <QDebug>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "containers/mycontainerstream.h"

namespace {

constexpr qint32 kBacklightVersion = 2;
constexpr qint32 kParamVersion = 10;

// Times travel as separate signed bytes; a null time as -1 values.
void writeTime(QDataStream &s, const QTime &time, bool withSeconds)
{
    const bool valid = time.isValid();
    s << qint8(valid ? time.hour() : -1) << qint8(valid ? time.minute() : -1);
    if (withSeconds)
        s << qint8(valid ? time.second() : -1);
}

QTime readTime(QDataStream &s, bool withSeconds)
{
    qint8 hour = -1, minute = -1, second = 0;
    s >> hour >> minute;
    if (withSeconds)
        s >> second;
    if (hour < 0 || minute < 0 || second < 0)
        return QTime();
    return QTime(hour, minute, second);
}

// IO types that are no temperature sensor a screen can show.
bool isRefusedSensorType(qint32 type)
{
    return type > 57 || type == 43 || type == 47 || type == 48;
}

} // namespace

// --- MyParamBacklightOkvoNg

MyParamBacklightOkvoNg::MyParamBacklightOkvoNg()
    : m_nightBegin(22, 0, 0), m_nightEnd(6, 0, 0), m_screensaverDelay(0, 5, 0)
{
}

MyParamBacklightOkvoNg &MyParamBacklightOkvoNg::operator=(const MyParamBacklightOkvoNg &other)
{
    if (this != &other) {
        m_nightBegin = other.m_nightBegin;
        m_nightEnd = other.m_nightEnd;
        m_screensaverDelay = other.m_screensaverDelay;
        m_nightIntensity = other.m_nightIntensity;
        m_dayIntensity = other.m_dayIntensity;
        m_proximity = other.m_proximity;
        m_nightAndDayMode = other.m_nightAndDayMode;
        m_brightnessMode = other.m_brightnessMode;
        m_screensaverType = other.m_screensaverType;
    }
    return *this;
}

QMap<QString, int> MyParamBacklightOkvoNg::getNightAndDayModeMap()
{
    QMap<QString, int> map;
    map.insert(QCoreApplication::translate("myparambacklightokvong", "Astronomical"), 1);
    map.insert(QCoreApplication::translate("myparambacklightokvong", "User"), 2);
    return map;
}

QMap<QString, int> MyParamBacklightOkvoNg::getScreensaverTypeMap()
{
    QMap<QString, int> map;
    map.insert(QCoreApplication::translate("myparambacklightokvong", "No screensaver"), 0);
    map.insert(QCoreApplication::translate("myparambacklightokvong", "Black screen"), 1);
    return map;
}

bool MyParamBacklightOkvoNg::operator==(const MyParamBacklightOkvoNg &o) const
{
    return m_nightBegin == o.m_nightBegin && m_nightEnd == o.m_nightEnd
           && m_screensaverDelay == o.m_screensaverDelay && m_nightIntensity == o.m_nightIntensity
           && m_dayIntensity == o.m_dayIntensity && m_proximity == o.m_proximity
           && m_nightAndDayMode == o.m_nightAndDayMode && m_brightnessMode == o.m_brightnessMode
           && m_screensaverType == o.m_screensaverType;
}

QDataStream &operator<<(QDataStream &s, const MyParamBacklightOkvoNg &p)
{
    s << kBacklightVersion;
    writeTime(s, p.m_nightEnd, true);
    writeTime(s, p.m_nightBegin, true);
    writeTime(s, p.m_screensaverDelay, true);
    s << p.m_dayIntensity << p.m_nightIntensity << quint8(p.m_proximity ? 1 : 0);
    s << qint32(p.m_nightAndDayMode) << qint32(p.m_brightnessMode) << qint32(p.m_screensaverType);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamBacklightOkvoNg &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    QTime nightEnd, nightBegin, delay;
    quint8 day = 0, night = 0;
    bool proximity = false;
    if (version == 1) {
        s >> nightEnd >> nightBegin >> delay >> day >> night >> proximity;
    } else if (version == 2) {
        nightEnd = readTime(s, true);
        nightBegin = readTime(s, true);
        delay = readTime(s, true);
        quint8 proximityByte = 0;
        s >> day >> night >> proximityByte;
        proximity = proximityByte != 0;
    } else {
        return s;
    }
    qint32 nightAndDay = 0, brightness = 0, screensaver = 0;
    s >> nightAndDay >> brightness >> screensaver;
    if (s.status() != QDataStream::Ok)
        return s;
    p.m_nightEnd = nightEnd;
    p.m_nightBegin = nightBegin;
    p.m_screensaverDelay = delay;
    p.m_dayIntensity = day;
    p.m_nightIntensity = night;
    p.m_proximity = proximity;
    p.m_nightAndDayMode = nightAndDay;
    p.m_brightnessMode = brightness;
    p.m_screensaverType = screensaver;
    return s;
}

// --- MyParamOkvoNg

MyParamOkvoNg::MyParamOkvoNg() { registerMetaTypes(); }

void MyParamOkvoNg::registerMetaTypes()
{
    if (QMetaType::type("MyParamOkvoNg") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamBacklightOkvoNg>("MyParamBacklightOkvoNg");
    qRegisterMetaType<MyParamBacklightOkvoNg *>("MyParamBacklightOkvoNg*");
    qRegisterMetaType<QSharedPointer<MyParamBacklightOkvoNg>>("QSharedPointer<MyParamBacklightOkvoNg>");
    qRegisterMetaType<QList<QPair<MyParamBacklightOkvoNg, QDateTime>>>(
        "QList<QPair<MyParamBacklightOkvoNg,QDateTime>>");
    MyContainerStream::registerStreamOperators<MyParamBacklightOkvoNg>("MyParamBacklightOkvoNg");
    MyContainerStream::registerListStreamOperators<MyParamBacklightOkvoNg>("QList<MyParamBacklightOkvoNg>");

    qRegisterMetaType<MyParamOkvoNg>("MyParamOkvoNg");
    qRegisterMetaType<MyParamOkvoNg *>("MyParamOkvoNg*");
    qRegisterMetaType<QSharedPointer<MyParamOkvoNg>>("QSharedPointer<MyParamOkvoNg>");
    qRegisterMetaType<QList<QPair<MyParamOkvoNg, QDateTime>>>("QList<QPair<MyParamOkvoNg,QDateTime>>");
    MyContainerStream::registerStreamOperators<MyParamOkvoNg>("MyParamOkvoNg");
    MyContainerStream::registerListStreamOperators<MyParamOkvoNg>("QList<MyParamOkvoNg>");
}

MyParamOkvoNg &MyParamOkvoNg::operator=(const MyParamOkvoNg &o)
{
    if (this != &o) {
        m_ethCfg = o.m_ethCfg;
        m_useDefaultLayout = o.m_useDefaultLayout;
        m_screenListIndex = o.m_screenListIndex;
        m_sensorLayoutIndex = o.m_sensorLayoutIndex;
        m_clockLayoutIndex = o.m_clockLayoutIndex;
        m_backlight = o.m_backlight;
        m_sensor = o.m_sensor;
        m_sensorSerial = o.m_sensorSerial;
        m_sensorType = o.m_sensorType;
        m_sensorIndex = o.m_sensorIndex;
        m_touchVolume = o.m_touchVolume;
        m_doorbellVolume = o.m_doorbellVolume;
        m_layoutValue1 = o.m_layoutValue1;
        m_layoutValue2 = o.m_layoutValue2;
        m_repeatDoorbell = o.m_repeatDoorbell;
        m_doorbellSchedule = o.m_doorbellSchedule;
        m_doorbellStart = o.m_doorbellStart;
        m_doorbellEnd = o.m_doorbellEnd;
    }
    return *this;
}

void MyParamOkvoNg::clearDisplayedSensor()
{
    m_sensor = nullptr;
    m_sensorSerial = 0;
    m_sensorType = 0;
    m_sensorIndex = -1;
}

void MyParamOkvoNg::setDisplayedSensorRef(quint32 serial, int type, int index)
{
    m_sensorSerial = serial;
    m_sensorType = type;
    m_sensorIndex = index;
}

void MyParamOkvoNg::setDisplayedSensor(QTempIo *sensor)
{
    if (!sensor) {
        clearDisplayedSensor();
        return;
    }
    m_sensor = sensor;
    const QBaseModule *module = sensor->getParentModule();
    if (!module) {
        qWarning() << "Given temperature sensor has no parent module" << sensor->getName();
        clearDisplayedSensor();
        return;
    }
    m_sensorSerial = module->getSerial();
    m_sensorType = int(sensor->getTypeIo());
    m_sensorIndex = module->getIoTypeIndex(sensor);
    if (m_sensorIndex == -1) {
        qWarning() << "Unable to get IO Offset of given temperature sensor" << sensor->getName();
        clearDisplayedSensor();
    }
}

void MyParamOkvoNg::setDoorbellSchedule(const QTime &start, const QTime &end)
{
    m_doorbellStart = start;
    m_doorbellEnd = end;
}

bool MyParamOkvoNg::operator==(const MyParamOkvoNg &o) const
{
    return m_ethCfg == o.m_ethCfg && m_useDefaultLayout == o.m_useDefaultLayout
           && m_screenListIndex == o.m_screenListIndex && m_sensorLayoutIndex == o.m_sensorLayoutIndex
           && m_clockLayoutIndex == o.m_clockLayoutIndex && m_backlight == o.m_backlight
           && m_sensor == o.m_sensor && m_touchVolume == o.m_touchVolume
           && m_layoutValue1 == o.m_layoutValue1 && m_layoutValue2 == o.m_layoutValue2
           && m_doorbellVolume == o.m_doorbellVolume && m_repeatDoorbell == o.m_repeatDoorbell
           && m_doorbellSchedule == o.m_doorbellSchedule && m_doorbellStart == o.m_doorbellStart
           && m_doorbellEnd == o.m_doorbellEnd;
}

QDataStream &operator<<(QDataStream &s, const MyParamOkvoNg &p)
{
    s << kParamVersion << p.m_ethCfg;
    s << quint8(p.m_useDefaultLayout ? 1 : 0);
    s << quint16(p.m_screenListIndex) << quint16(p.m_sensorLayoutIndex) << quint16(p.m_clockLayoutIndex);
    s << p.m_backlight;
    // The sensor the screen shows is named as it is now: its module may have
    // been given a new serial (a replacement found by a scan) since it was
    // chosen, and a reference the reopened file cannot find loses it.
    qint32 sensorSerial = qint32(p.m_sensorSerial);
    qint32 sensorType = p.m_sensorType;
    qint32 sensorIndex = p.m_sensorIndex;
    if (const QBaseModule *module = p.m_sensor ? p.m_sensor->getParentModule() : nullptr) {
        const int index = module->getIoTypeIndex(p.m_sensor);
        if (index >= 0) {
            sensorSerial = qint32(module->getSerial());
            sensorType = int(p.m_sensor->getTypeIo());
            sensorIndex = index;
        }
    }
    s << sensorSerial << sensorType << sensorIndex;
    s << p.m_touchVolume;
    s << p.m_layoutValue1 << p.m_layoutValue2;
    s << p.m_doorbellVolume << quint8(p.m_repeatDoorbell ? 1 : 0) << quint8(p.m_doorbellSchedule ? 1 : 0);
    writeTime(s, p.m_doorbellStart, false);
    writeTime(s, p.m_doorbellEnd, false);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamOkvoNg &p)
{
    qint32 version = 0;
    MyEthCfg eth;
    // every version carries the network settings first
    s >> version >> eth;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version < 1 || version > kParamVersion) {
        qDebug() << "!! version of MyParamOkvoNg not handled" << version;
        return s;
    }
    MyParamOkvoNg read = p;
    read.m_ethCfg = eth;
    if (version >= 2) {
        if (version >= 10) {
            quint8 useDefault = 1;
            s >> useDefault;
            read.m_useDefaultLayout = useDefault != 0;
        } else {
            s >> read.m_useDefaultLayout;
        }
        quint16 screen = 0, sensor = 0, clock = 0;
        s >> screen >> sensor >> clock;
        read.m_screenListIndex = screen;
        read.m_sensorLayoutIndex = sensor;
        read.m_clockLayoutIndex = clock;
    }
    if (version >= 3)
        s >> read.m_backlight;
    qint32 sensorSerial = 0, sensorType = 0, sensorIndex = -1;
    if (version >= 4)
        s >> sensorSerial >> sensorType >> sensorIndex;
    if (version >= 5)
        s >> read.m_touchVolume;
    if (version >= 6)
        s >> read.m_layoutValue1;
    if (version >= 7)
        s >> read.m_layoutValue2;
    if (version >= 8)
        s >> read.m_doorbellVolume;
    if (version >= 9) {
        if (version >= 10) {
            quint8 repeat = 0, schedule = 0;
            s >> repeat >> schedule;
            read.m_repeatDoorbell = repeat != 0;
            read.m_doorbellSchedule = schedule != 0;
        } else {
            s >> read.m_repeatDoorbell >> read.m_doorbellSchedule;
        }
        read.m_doorbellStart = readTime(s, false);
        read.m_doorbellEnd = readTime(s, false);
    }
    if (s.status() != QDataStream::Ok)
        return s;
    if (version >= 4) {
        if (isRefusedSensorType(sensorType))
            read.clearDisplayedSensor();
        else
            read.setDisplayedSensorRef(quint32(sensorSerial), sensorType, sensorIndex);
    }
    p = read;
    return s;
}
