#ifndef MYMEASUREDIO_H
#define MYMEASUREDIO_H

#include "IoObj/qbaseio.h"

// Base of the IOs of a measured value (light level, humidity, pressure,
// CO2, wind): inputs that are neither memo nor scene members, are not
// restored nor simulated, offer the four value conditions and stream only
// the version 1 before the QBaseIo record.
class MyMeasuredIo : public QBaseIo
{
public:
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;

protected:
    // `className` names the class in the stream warnings.
    MyMeasuredIo(QBaseModule *module, quint8 index, QBaseIoDefs::TypeIo type, const char *className);

private:
    const char *m_className;

protected:
    ~MyMeasuredIo() override = default;
};

// A measured value held as a double, shown with one decimal after its unit
// ("-.- unit" before the first value); conditions take bounds in tenths and
// count a value within 0.1 of the bound as equal.
class MyMeasuredValueIo : public MyMeasuredIo
{
public:
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    void resetStatus() override;

protected:
    MyMeasuredValueIo(QBaseModule *module, quint8 index, QBaseIoDefs::TypeIo type, const char *className,
                      const char *unit, const char *notUpdatedMessage);
    // False when the value moved by 0.1 or less since the last one received;
    // the stored value then stays.
    bool storeValue(double value);

    double m_value = 0;

private:
    const char *m_unit;
    const char *m_notUpdatedMessage;

protected:
    ~MyMeasuredValueIo() override = default;
};

#endif // MYMEASUREDIO_H
