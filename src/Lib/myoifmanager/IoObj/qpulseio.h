#ifndef QPULSEIO_H
#define QPULSEIO_H

#include <QDateTime>

#include "IoObj/qbaseio.h"
#include "ParamObj/qbaseparam.h"
#include "Tools/myovenum.h"

// Table 41 record of a pulse input or of the combined meter (52 bytes,
// little-endian words).
class SParamIODP : public QOv2Record
{
public:
    static constexpr int kSize = 52;
    static constexpr int kInUse = 0;
    static constexpr int kPulseType = 4;
    static constexpr int kSign = 5;
    static constexpr int kPulses = 6;
    static constexpr int kAmount = 8;
    static constexpr int kOption = 10;
    static constexpr int kUnit = 36;
    static constexpr int kUnitWidth = 16;
    SParamIODP() : QOv2Record(kSize) {}
};

// What a pulse input and the combined meter share: the counted quantity,
// the sign in the combination, how many pulses make how much of the unit.
struct MyPulseSettings {
    static constexpr int kParamTable = 41;

    int pulseType = 0;
    int sign = 0;
    int timeUnit = 0;
    quint16 pulses = 0;
    quint16 amount = 0;
    quint16 option = 0;
    QString unit;

    static bool isValidPulseType(int type);
    static bool isValidTimeUnit(int unit);
    // Steps common to both record readers; false (debug line) on a bad table
    // or a null record.
    bool readRecord(char table, qintptr record, const QTextCodec *codec);
    bool writeRecord(QOv2Record *record, const QTextCodec *codec) const;
};

// Base of a pulse input and of the combined meter: their settings, their
// table 41 record and the plain parameter stream. No condition, no status.
class MyPulseSettingsIo : public QBaseIo
{
public:
    bool setPulseType(int type);
    int getPulseType() const { return m_settings.pulseType; }
    bool setTimeUnit(int unit);
    int getTimeUnit() const { return m_settings.timeUnit; }
    void setCombinationSign(const int &sign) { m_settings.sign = sign; }
    int getCombinationSign() const { return m_settings.sign; }
    void setPulses(quint16 pulses) { m_settings.pulses = pulses; }
    quint16 getPulses() const { return m_settings.pulses; }
    void setAmount(quint16 amount) { m_settings.amount = amount; }
    quint16 getAmount() const { return m_settings.amount; }
    void setOptionByte(quint16 option) { m_settings.option = option; }
    quint16 getOptionByte() const { return m_settings.option; }
    void setUnit(const QString &unit) { m_settings.unit = unit; }
    QString getUnit() const { return m_settings.unit; }
    // the input measures a quantity of its own, so the trees show it
    bool isDisplayed() const { return m_settings.pulseType > 1; }

    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    // The record of its own beside the base's records, not in place of them.
    using QBaseIo::fillOv2Table;
    bool fillOv2Table(SParamIODP *record, const QTextCodec *codec) const;
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override { m_statusReceived = false; }

protected:
    MyPulseSettingsIo(QBaseModule *module, quint8 index, QBaseIoDefs::TypeIo type, const char *className);

    MyPulseSettings m_settings;

private:
    const char *m_className;
    int m_recordOffset = 0;

protected:
    ~MyPulseSettingsIo() override = default;
};

// One counting input of the pulse counter module, with the two counters and
// their dates the module reports.
class QPulseIo : public MyPulseSettingsIo
{
public:
    QPulseIo(QBaseModule *module, quint8 index);

    void setPulseTypeRaw(int type) { m_settings.pulseType = type; }
    void setTimeUnitRaw(int unit) { m_settings.timeUnit = unit; }

    void setPartialCounter(const quint64 &value) { m_partialCounter = value; }
    quint64 getPartialCounter() const { return m_partialCounter; }
    void setAbsoluteCounter(const quint64 &value) { m_absoluteCounter = value; }
    quint64 getAbsoluteCounter() const { return m_absoluteCounter; }
    void setPartialDate(const QDateTime &date) { m_partialDate = date; }
    QDateTime getPartialDate() const { return m_partialDate; }
    void setAbsoluteDate(const QDateTime &date) { m_absoluteDate = date; }
    QDateTime getAbsoluteDate() const { return m_absoluteDate; }

    // "<amount> <unit> (dd/MM/yy)" of one counter, "-" when not configured.
    QString getFullDataDescriptionValue(MyOvEnum::EnumCoDataPulseCounterType counter) const;
    // counter × amount / pulses without overflowing 64 bits
    static quint64 scaledAmount(quint64 counter, quint16 amount, quint16 pulses);

private:
    quint64 m_partialCounter = 0;
    quint64 m_absoluteCounter = 0;
    QDateTime m_partialDate;
    QDateTime m_absoluteDate;

protected:
    ~QPulseIo() override;
};

#endif // QPULSEIO_H
