#include "ModuleObj/mykusavenoamodule.h"

#include <QDebug>

#include "IoObj/qtempio.h"
#include "ParamObj/qparambx.h"

MyKusavenoaModule::MyKusavenoaModule(const TModule *record, const QTextCodec *codec) : QKafo02Module(record, codec)
{
    setUp();
}

MyKusavenoaModule::MyKusavenoaModule(quint32 serial, QVersionNumber version)
    : QKafo02Module(serial, std::move(version))
{
    setUp();
}

MyKusavenoaModule::~MyKusavenoaModule()
{
    setParam(nullptr);
    delete m_backlight;
}

void MyKusavenoaModule::setUp()
{
    setVersionedParam(true);
    setModuleType(QBaseModuleDefs::TypeOkusaveno01);
    createIos();
    // after the type code: the block's key-sound default follows it
    m_backlight = new QParamBx(this);
    setParam(m_backlight);
}

void MyKusavenoaModule::createIos()
{
    setHasOutputs(false);
    QBaseIo *sensor = getSensorIo(0);
    if (!sensor) {
        qWarning() << "error io is nullptr can't create module";
        return;
    }
    sensor->setName(tr("Sensor %1").arg(getReferenceName()));
    sensor->setNodeIconOff(getStaticIcon());
    sensor->setNodeIconOn(getStaticIcon());
}

bool MyKusavenoaModule::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }
bool MyKusavenoaModule::isStm32Updatable() const { return !isVirtualModule(); }

quint16 MyKusavenoaModule::validateTouchSensitivity(quint16 raw)
{
    return raw == 576 || raw == 624 || raw == 368 ? raw : 416;
}

QMap<QString, int> MyKusavenoaModule::getScreensaverTypes()
{
    QMap<QString, int> map;
    map.insert(tr("No screensaver"), 0);
    map.insert(tr("Clock"), 1);
    return map;
}

QDataStream &MyKusavenoaModule::serializeParam(QDataStream &s) const
{
    s << kStreamVersion << qint16(m_screensaverDelay) << qint16(m_screensaverDuration) << qint8(m_screensaverType)
      << qint8(m_dateFormat) << qint8(m_24HourClock ? 1 : 0) << qint8(m_proximityWakeUp ? 1 : 0) << *m_backlight
      << qint16(m_touchSensitivity);
    return QBaseModule::serializeParam(s);
}

QDataStream &MyKusavenoaModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to read the class version of MyKusavenoaModule";
        return s;
    }
    if (version < 1 || version > kStreamVersion) {
        qWarning() << "Unexpected class version unable to read param ! Got class version : " << quint32(version);
        // the settings stay unread: what follows would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint16 delay = 0, duration = 0, touch = 0;
    qint8 type = 0, dateFormat = 0, clock24 = 0, proximity = 0;
    QParamBx backlight(this);
    s >> delay >> duration >> type >> dateFormat;
    if (version == 1) {
        bool b24 = false, bProx = false;
        s >> b24 >> bProx;
        clock24 = b24 ? 1 : 0;
        proximity = bProx ? 1 : 0;
    } else {
        s >> clock24 >> proximity;
    }
    s >> backlight;
    if (version >= 3)
        s >> touch;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Error while retreiving data status " << int(s.status());
        return s;
    }
    m_screensaverDelay = quint16(delay);
    m_screensaverDuration = quint16(duration);
    m_screensaverType = type == 1 ? 1 : 0;
    m_dateFormat = validateDateFormat(quint8(dateFormat));
    m_24HourClock = clock24 != 0;
    m_proximityWakeUp = proximity != 0;
    *m_backlight = backlight;
    if (version >= 3)
        m_touchSensitivity = validateTouchSensitivity(quint16(touch));
    if (version == 1)
        return s;
    return QBaseModule::deSerializeParam(s);
}
