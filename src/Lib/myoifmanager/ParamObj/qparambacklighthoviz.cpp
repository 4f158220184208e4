/*
 * Adds screen brightness and screensaver settings to the backlight block, with copying that goes
 * through the base class and a limit on the disabled delay.
 */
#include "ParamObj/qparambacklighthoviz.h"

#include <QDebug>

QParamBacklightHoviz::QParamBacklightHoviz() : QParamBacklight(nullptr) {}

QParamBacklightHoviz::QParamBacklightHoviz(const QParamBacklightHoviz &other) = default;

// Unlike the defaulted copy constructor, this list is kept by hand: a new member must be added
// here or assignment will drop it.
QParamBacklightHoviz &QParamBacklightHoviz::operator=(const QParamBacklightHoviz &other)
{
    QParamBacklight::operator=(other);
    m_disabledIntensity = other.m_disabledIntensity;
    m_disabledDelay = other.m_disabledDelay;
    m_spareLevel = other.m_spareLevel;
    m_screensaverIntensity = other.m_screensaverIntensity;
    m_screensaverDelay = other.m_screensaverDelay;
    m_screensaverImageId = other.m_screensaverImageId;
    m_screensaverType = other.m_screensaverType;
    m_screensaverData = other.m_screensaverData;
    return *this;
}

QParamBacklightHoviz::~QParamBacklightHoviz() = default;

void QParamBacklightHoviz::setDisabledDelay(quint16 seconds)
{
    // For example, 300 is stored as 255, where its low byte alone would be 44.
    if (seconds > kMaxDisabledDelay) {
        qWarning("Disabled delay %d s above %d s, clamped.", int(seconds), int(kMaxDisabledDelay));
        seconds = kMaxDisabledDelay;
    }
    m_disabledDelay = seconds;
}
