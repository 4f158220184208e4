#ifndef QPARAMGSM_H
#define QPARAMGSM_H

#include <QCoreApplication>
#include <QString>

#include "ParamObj/qbaseparam.h"

// Options of the GSM module: SIM code, service numbers and the messages sent
// when the bus supply fails or returns (table 28). The PIN is kept out of
// every log line.
class QParamGsm : public QBaseParam
{
    Q_DECLARE_TR_FUNCTIONS(QParamGsm)
public:
    enum Option : quint8 { OnPowerLack = 1, OnPowerRecovery = 2 };

    explicit QParamGsm(QBaseModule *owner = nullptr);
    ~QParamGsm() override;

    void setPinCode(const QString &pin) { m_pinCode = pin; }
    QString getPinCode() const { return m_pinCode; }
    void setMessageCentreNumber(const QString &number) { m_messageCentreNumber = number; }
    QString getMessageCentreNumber() const { return m_messageCentreNumber; }
    void setAlarmNumber(const QString &number) { m_alarmNumber = number; }
    QString getAlarmNumber() const { return m_alarmNumber; }
    void setUnderSupplyMessage(const QString &text) { m_underSupplyMessage = text; }
    QString getUnderSupplyMessage() const { return m_underSupplyMessage; }
    void setOutOfSupplyMessage(const QString &text) { m_outOfSupplyMessage = text; }
    QString getOutOfSupplyMessage() const { return m_outOfSupplyMessage; }
    void setOnPowerLack(bool on);
    bool isOnPowerLack() const { return m_options & OnPowerLack; }
    void setOnPowerRecovery(bool on);
    bool isOnPowerRecovery() const { return m_options & OnPowerRecovery; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SOptGSM *rec, const QTextCodec *codec) const override;
    bool fillParamFromStruct(const SOptGSM *rec, const QTextCodec *codec = nullptr);

private:
    quint8 m_options = 0;
    QString m_pinCode;
    QString m_messageCentreNumber;
    QString m_alarmNumber;
    QString m_underSupplyMessage;
    QString m_outOfSupplyMessage;
};

#endif // QPARAMGSM_H
