#ifndef QPARAMBACKLIGHTHOVIZ_H
#define QPARAMBACKLIGHTHOVIZ_H

#include <QList>

#include "ParamObj/qparambacklight.h"

// Brightness and screensaver settings of an LCD push-button screen. It lives
// inside QParamHoViz and is written as part of the screen record; of the
// inherited fields the day-on intensity is the active brightness and the
// night-on intensity the night brightness.
class QParamBacklightHoviz : public QParamBacklight
{
public:
    enum ScreensaverType : int { NoScreensaver = 0, AnalogClock = 1, NumericalClock = 2, Personalized = 3, Temperature = 4 };

    // The record keeps only one byte of the disabled delay.
    static constexpr quint16 kMaxDisabledDelay = 255;

    QParamBacklightHoviz();
    QParamBacklightHoviz(const QParamBacklightHoviz &other);
    QParamBacklightHoviz &operator=(const QParamBacklightHoviz &other);
    ~QParamBacklightHoviz() override;

    quint8 getDisabledIntensity() const { return m_disabledIntensity; }
    void setDisabledIntensity(quint8 percent) { m_disabledIntensity = percent; }
    quint16 getDisabledDelay() const { return m_disabledDelay; }
    // Values above 255 s are clamped (with a log line): a longer delay would
    // reach the module as its low byte only.
    void setDisabledDelay(quint16 seconds);
    quint8 getSpareLevel() const { return m_spareLevel; }
    void setSpareLevel(quint8 level) { m_spareLevel = level; }
    quint8 getScreensaverIntensity() const { return m_screensaverIntensity; }
    void setScreensaverIntensity(quint8 percent) { m_screensaverIntensity = percent; }
    quint16 getScreensaverDelay() const { return m_screensaverDelay; }
    void setScreensaverDelay(quint16 seconds) { m_screensaverDelay = seconds; }
    int getScreensaverImageId() const { return m_screensaverImageId; }
    void setScreensaverImageId(int id) { m_screensaverImageId = id; }
    ScreensaverType getScreensaverType() const { return m_screensaverType; }
    void setScreensaverType(ScreensaverType type) { m_screensaverType = type; }
    QList<quint8> getScreensaverData() const { return m_screensaverData; }
    void setScreensaverData(const QList<quint8> &data) { m_screensaverData = data; }

private:
    quint8 m_disabledIntensity = 10;
    quint16 m_disabledDelay = 250;
    quint8 m_spareLevel = 15;
    quint8 m_screensaverIntensity = 50;
    quint16 m_screensaverDelay = 250;
    int m_screensaverImageId = 0;
    ScreensaverType m_screensaverType = AnalogClock;
    QList<quint8> m_screensaverData;
};

#endif // QPARAMBACKLIGHTHOVIZ_H
