#ifndef MYRGBWIO_H
#define MYRGBWIO_H

#include <QDataStream>
#include <QMetaType>

#include "IoObj/qbaseio.h"

// One status report of an RGBW output.
class MyRgbwUpdateType
{
public:
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 white = 0;
    qint32 flags = 0;
    quint8 extra = 0;

    friend QDataStream &operator<<(QDataStream &s, const MyRgbwUpdateType &v);
    friend QDataStream &operator>>(QDataStream &s, MyRgbwUpdateType &v);
};
Q_DECLARE_METATYPE(MyRgbwUpdateType)

// One colour-light output of the RGBW dimmer in its RGBW mode: the four
// levels last reported and the output's dimming parameters.
class MyRgbwIo : public QBaseIo
{
public:
    static constexpr int kParamTable = 6;

    MyRgbwIo(QBaseModule *module, quint8 index);

    static void registerUpdateType();
    static QString getColorName(int channel);
    static quint8 validateColor(quint8 channel, bool *ok);

    bool setStatus(MyRgbwUpdateType update);
    quint8 getRed() const { return m_red; }
    quint8 getGreen() const { return m_green; }
    quint8 getBlue() const { return m_blue; }
    quint8 getWhite() const { return m_white; }
    quint8 getReportExtra() const { return m_reportExtra; }
    void setMinValue(const quint8 &v) { m_minValue = v; }
    quint8 getMinValue() const { return m_minValue; }
    void setMaxValue(const quint8 &v) { m_maxValue = v; }
    quint8 getMaxValue() const { return m_maxValue; }
    void setMemorizeLastValue(bool on) { m_memorizeLastValue = on; }
    bool getMemorizeLastValue() const { return m_memorizeLastValue; }

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    quint8 m_red = 0;
    quint8 m_green = 0;
    quint8 m_blue = 0;
    quint8 m_white = 0;
    bool m_reportFlag2 = false;
    bool m_reportFlag1 = false;
    quint8 m_reportExtra = 0;
    int m_paramOv2Offset = 0;
    quint8 m_minValue = 0;
    quint8 m_maxValue = 100;
    bool m_memorizeLastValue = true;

protected:
    ~MyRgbwIo() override = default;
};

#endif // MYRGBWIO_H
