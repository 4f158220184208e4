#include "ParamObj/myparamcapt.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr int kLevel = 4;
constexpr int kLightLimitOn = 5;
constexpr int kLightLimit = 6;
constexpr int kLightHysteresis = 8;
constexpr int kSmartTimer = 10;
constexpr int kPreWarning = 12;
} // namespace

MyParamCapt::MyParamCapt()
{
    setParamTypeOv2(TableParam16);
    setParamType(PcParamMotion);
}

MyParamCapt::~MyParamCapt() = default;

bool MyParamCapt::fillOv2Table(SData16 *rec, const QTextCodec *) const
{
    if (!rec) {
        qWarning() << "Error param struct is null";
        return false;
    }
    // this record carries no kind in byte 1
    rec->startRecord(0);
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, kLevel, m_level);
    OvBytes::putU8(b, kLightLimitOn, m_lightLimitOn ? 1 : 0);
    OvBytes::putBe16(b, kLightLimit, m_lightLimit);
    OvBytes::putBe16(b, kLightHysteresis, m_lightHysteresis);
    OvBytes::putBe16(b, kSmartTimer, m_smartTimer);
    OvBytes::putBe16(b, kPreWarning, m_preWarningTime);
    return true;
}

bool MyParamCapt::fillParamFromStruct(const SData16 *rec, const QTextCodec *)
{
    if (!rec) {
        qWarning() << "Error param struct is null";
        return false;
    }
    const QByteArray &b = rec->bytes();
    m_level = OvBytes::getU8(b, kLevel);
    m_lightLimitOn = OvBytes::getU8(b, kLightLimitOn) != 0;
    m_lightLimit = OvBytes::getBe16(b, kLightLimit);
    m_lightHysteresis = OvBytes::getBe16(b, kLightHysteresis);
    m_smartTimer = OvBytes::getBe16(b, kSmartTimer);
    m_preWarningTime = OvBytes::getBe16(b, kPreWarning);
    return true;
}
