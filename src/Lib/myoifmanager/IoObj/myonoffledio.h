#ifndef MYONOFFLEDIO_H
#define MYONOFFLEDIO_H

#include "IoObj/qbaseio.h"

// Common part of the key LEDs and LCD tiles: an on/off state as the module
// last reported it (not saved), matched by the conditions On and Off, and
// the versioned parameter stream of the base record.
class MyOnOffLedIo : public QBaseIo
{
public:
    MyOnOffLedIo(QBaseModule *parent, quint8 ioIndex, const char *className);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    // True when the state changed or is the first one received.
    bool setStatus(bool on);

protected:
    // Puts the On and Off texts of the IO type into the condition actions.
    void addOnOffConditionActions();

private:
    const char *m_className;
    quint8 m_state = 0;

protected:
    ~MyOnOffLedIo() override;
};

#endif // MYONOFFLEDIO_H
