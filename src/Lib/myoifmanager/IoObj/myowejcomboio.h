#ifndef MYOWEJCOMBOIO_H
#define MYOWEJCOMBOIO_H

#include "IoObj/qbaseio.h"
#include "myowejcomboiostatus.h"

// The IO of a fan coil that shows the fan speed and whether the valve heats
// or cools, from the module's status.
class MyOwejComboIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyOwejComboIo)
public:
    MyOwejComboIo(QBaseModule *parent, quint8 ioIndex);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // True when the IO changed.
    bool setStatus(const MyOwejComboIoStatus &status);
    MyOwejComboIoStatus getStatus() const { return m_status; }
    bool setComboStatus(const MyOwejComboIoStatus &status) { return setStatus(status); }
    MyOwejComboIoStatus getComboStatus() const { return getStatus(); }
    MyOwejComboIoStatus::SpeedStatus getSpeed() const { return m_status.getSpeed(); }
    MyOwejComboIoStatus::RegulationStatus getRegulation() const { return m_status.getRegulation(); }
    MyOwejComboIoStatus::SpeedStatus getNextSpeed(bool wrap) const;
    MyOwejComboIoStatus::SpeedStatus getPreviousSpeed(bool wrap) const;

    static QString getSpeedText(int speed);
    static QString getRegulationText(int regulation);

private:
    MyOwejComboIoStatus m_status;

protected:
    ~MyOwejComboIo() override = default;
};

#endif // MYOWEJCOMBOIO_H
