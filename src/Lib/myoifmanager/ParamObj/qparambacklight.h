#ifndef QPARAMBACKLIGHT_H
#define QPARAMBACKLIGHT_H

#include <QCoreApplication>
#include <QMap>
#include <QTime>

#include "ParamObj/qbaseparam.h"

class QDataStream;

// LED intensities of the buttons of a push-button module, by day and by
// night, with the output on and off, and the rule that says when night
// begins. Record SParamJEX of table 13.
class QParamBacklight : public QBaseParam
{
    Q_DECLARE_TR_FUNCTIONS(QParamBacklight)
public:
    // int-based, so a raw value the modules do not know can still be held
    // and shown as unknown
    enum NightIntensityMode : int {
        NoNightChange = 0,       // the day intensities all the time
        AstronomicalNight = 1,   // night from sunset to sunrise
        UserNight = 2            // night between the two times below
    };

    static constexpr qint32 kStreamVersion = 1;

    explicit QParamBacklight(QBaseModule *owner = nullptr);
    QParamBacklight(const QParamBacklight &other);
    QParamBacklight &operator=(const QParamBacklight &other);
    ~QParamBacklight() override;

    void setNightBeginTime(const QTime &time) { m_nightBegin = time; }
    QTime getNightBeginTime() const { return m_nightBegin; }
    void setNightEndTime(const QTime &time) { m_nightEnd = time; }
    QTime getNightEndTime() const { return m_nightEnd; }
    void setNightOnIntensity(quint8 percent) { m_nightOnIntensity = percent; }
    quint8 getNightOnIntensity() const { return m_nightOnIntensity; }
    void setNightOffIntensity(quint8 percent) { m_nightOffIntensity = percent; }
    quint8 getNightOffIntensity() const { return m_nightOffIntensity; }
    void setDayOnIntensity(quint8 percent) { m_dayOnIntensity = percent; }
    quint8 getDayOnIntensity() const { return m_dayOnIntensity; }
    void setDayOffIntensity(quint8 percent) { m_dayOffIntensity = percent; }
    quint8 getDayOffIntensity() const { return m_dayOffIntensity; }
    void setNightIntensityMode(NightIntensityMode mode) { m_nightIntensityMode = mode; }
    NightIntensityMode getNightIntensityMode() const { return m_nightIntensityMode; }

    // Stores a mode read from a record or stream. A value the modules do not
    // know is logged and replaced by NoNightChange; false then.
    bool setNightIntensityModeFromRaw(quint8 raw);

    // Translated text -> mode, for the combo boxes of the dialogs.
    static QMap<QString, int> getNightIntensityModeMap();

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamJEX *rec, const QTextCodec *codec = nullptr) const override;
    virtual bool fillParamFromStruct(const SParamJEX *rec, const QTextCodec *codec = nullptr);

    bool operator==(const QParamBacklight &other) const;
    bool operator!=(const QParamBacklight &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const QParamBacklight &p);
    friend QDataStream &operator>>(QDataStream &s, QParamBacklight &p);

protected:
    // Byte 12 of the record as this block writes it: the night mode only.
    quint8 modeByte() const;

private:
    QTime m_nightBegin = QTime(22, 0, 0);
    QTime m_nightEnd = QTime(6, 0, 0);
    quint8 m_nightOffIntensity = 50;
    quint8 m_nightOnIntensity = 50;
    quint8 m_dayOnIntensity = 90;
    quint8 m_dayOffIntensity = 90;
    NightIntensityMode m_nightIntensityMode = NoNightChange;
};

#endif // QPARAMBACKLIGHT_H
