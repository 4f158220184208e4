#include "ParamObj/qparamgsm.h"

#include <QDebug>

#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {

struct TextField {
    int offset;
    int width;
};
constexpr TextField kPin{6, 6};
constexpr TextField kCentre{12, 24};
constexpr TextField kAlarm{36, 24};
constexpr TextField kUnderSupply{60, 36};
constexpr TextField kOutOfSupply{96, 36};
constexpr int kQParamGsmOptionsOffset = 4;
constexpr quint8 kTypeCode = 5;

void put(QByteArray &bytes, const TextField &field, const QString &text, const QTextCodec *codec)
{
    QOifTools::stringToOvChar(text, bytes, field.offset, field.width, codec);
}

} // namespace

QParamGsm::QParamGsm(QBaseModule *owner)
    : QBaseParam(owner)
    , m_underSupplyMessage(tr("GSM module under supply"))
    , m_outOfSupplyMessage(tr("GSM module out off supply"))
{
    setParamTypeOv2(TableParam127);
    setParamType(PcParamGsm);
}

QParamGsm::~QParamGsm() = default;

void QParamGsm::setOnPowerLack(bool on)
{
    m_options = on ? quint8(m_options | OnPowerLack) : quint8(m_options & ~OnPowerLack);
}

void QParamGsm::setOnPowerRecovery(bool on)
{
    m_options = on ? quint8(m_options | OnPowerRecovery) : quint8(m_options & ~OnPowerRecovery);
}

bool QParamGsm::fillOv2Table(SOptGSM *rec, const QTextCodec *codec) const
{
    if (!rec)
        return false;
    rec->startRecord(kTypeCode);
    QByteArray &bytes = rec->bytes();
    OvBytes::putU8(bytes, kQParamGsmOptionsOffset, m_options);
    put(bytes, kPin, m_pinCode, codec);
    put(bytes, kCentre, m_messageCentreNumber, codec);
    put(bytes, kAlarm, m_alarmNumber, codec);
    put(bytes, kUnderSupply, m_underSupplyMessage, codec);
    put(bytes, kOutOfSupply, m_outOfSupplyMessage, codec);
    return true;
}

bool QParamGsm::fillParamFromStruct(const SOptGSM *rec, const QTextCodec *codec)
{
    if (!rec) {
        qDebug() << "Error param SOptGSM = NULL";
        return false;
    }
    if (OvBytes::getU8(rec->bytes(), 0) == 0) {
        qDebug() << "Used at 0 for struct SOptGsm";
        return false;
    }
    m_underSupplyMessage = rec->getText(kUnderSupply.offset, kUnderSupply.width, codec);
    m_outOfSupplyMessage = rec->getText(kOutOfSupply.offset, kOutOfSupply.width, codec);
    m_alarmNumber = rec->getText(kAlarm.offset, kAlarm.width, codec);
    m_messageCentreNumber = rec->getText(kCentre.offset, kCentre.width, codec);
    m_pinCode = rec->getText(kPin.offset, kPin.width, codec);
    m_options = OvBytes::getU8(rec->bytes(), kQParamGsmOptionsOffset);
    return true;
}
