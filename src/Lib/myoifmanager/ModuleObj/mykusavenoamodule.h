#ifndef MYKUSAVENOAMODULE_H
#define MYKUSAVENOAMODULE_H

#include <QMap>

#include "ModuleObj/qkafo02module.h"

class QParamBx;

// Thermostat push button with a display: the temperature module plus the
// screen, clock, proximity and touch settings and a key-sound backlight
// block, all kept in the module's versioned stream (no OV2 parameter table).
class MyKusavenoaModule : public QKafo02Module
{
    Q_DECLARE_TR_FUNCTIONS(MyKusavenoaModule)
public:
    static constexpr qint32 kStreamVersion = 3;

    MyKusavenoaModule(const TModule *record, const QTextCodec *codec);
    MyKusavenoaModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticIcon(); }
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QParamBx *getBacklightParam() const { return m_backlight; }
    quint16 getScreensaverDelay() const { return m_screensaverDelay; }
    void setScreensaverDelay(quint16 v) { m_screensaverDelay = v; }
    quint16 getScreensaverDuration() const { return m_screensaverDuration; }
    void setScreensaverDuration(quint16 v) { m_screensaverDuration = v; }
    quint8 getScreensaverType() const { return m_screensaverType; }
    void setScreensaverType(quint8 v) { m_screensaverType = v; }
    quint8 getDateFormat() const { return m_dateFormat; }
    void setDateFormat(quint8 v) { m_dateFormat = v; }
    quint16 getTouchSensitivity() const { return m_touchSensitivity; }
    void setTouchSensitivity(quint16 v) { m_touchSensitivity = v; }
    bool is24HourClock() const { return m_24HourClock; }
    void set24HourClock(bool on) { m_24HourClock = on; }
    bool isProximityWakeUp() const { return m_proximityWakeUp; }
    void setProximityWakeUp(bool on) { m_proximityWakeUp = on; }

    static bool validateBool(quint8 raw) { return raw == 1; }
    static quint8 validateDateFormat(quint8 raw) { return raw == 1 || raw == 2 ? raw : 0; }
    static quint16 validateTouchSensitivity(quint16 raw);
    static QMap<QString, int> getScreensaverTypes();
    static QString getStaticIcon() { return QStringLiteral(":/Icons/Kusavenoa01"); }

private:
    void setUp();

    QParamBx *m_backlight = nullptr;
    quint16 m_screensaverDelay = 300;
    quint16 m_screensaverDuration = 0;
    quint8 m_screensaverType = 0;
    quint8 m_dateFormat = 0;
    quint16 m_touchSensitivity = 368;
    bool m_24HourClock = true;
    bool m_proximityWakeUp = false;

protected:
    void createIos();
    ~MyKusavenoaModule() override;
};

#endif // MYKUSAVENOAMODULE_H
