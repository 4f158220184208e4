#ifndef MYBASELINKTEMPERATURE_H
#define MYBASELINKTEMPERATURE_H

#include "LinkObj/qbaselink.h"
#include "Tools/myovenum.h"

class QParamLinkSetOrder;

// A link whose output is a temperature zone: it sends the zone set points, a
// temperature or regulation mode, or a step of either. The input side is the
// subclass's.
class MyBaseLinkTemperature : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseLinkTemperature)
public:
    MyBaseLinkTemperature(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                          QZoneObj *zone);
    // A copy with its own set-point block.
    MyBaseLinkTemperature(const MyBaseLinkTemperature &other);
    ~MyBaseLinkTemperature() override;

    void setDefaultParams();
    double getSetpointHeat() const;
    double getSetpointCold() const;
    void setSetpointHeat(double v);
    void setSetpointCold(double v);
    void setSetpointIsHeat(bool on);
    void setSetpointIsCold(bool on);
    bool isSetpointHeat() const { return m_setPointFlags & 0x01; }
    bool isSetpointCold() const { return m_setPointFlags & 0x02; }
    int getSetPointFlags() const { return m_setPointFlags; }
    int getModeRegulation() const { return m_modeRegulation; }
    void setModeRegulation(const MyOvEnum::ModeRegulation &mode) { m_modeRegulation = mode; }
    int getModeTemperature() const { return m_modeTemperature; }
    void setModeTemperature(const MyOvEnum::ModeTemperature &mode) { m_modeTemperature = mode; }
    QParamLinkSetOrder *getSetOrder() const { return m_setOrder; }

    QString getTemperatureActionText() const;

    quint8 getParamValue1() const override;
    bool setParamFromStruct(char table, const QByteArray *data, quint8 command, const QTextCodec *codec) override;
    int ov2_getOutputType() const override { return OvTableZone; }
    QString getNodeIcon(bool b) const override;
    int getParamType() const override;
    QBaseParam *getParamLink() const override;
    QZoneObj *getOutputZone() const override { return m_zone; }

protected:
    // Description shared by the input kinds; `context` names their texts.
    QString temperatureDescription(const char *context, bool flag1, bool flag2) const;

    QZoneObj *m_zone = nullptr;
    QParamLinkSetOrder *m_setOrder = nullptr;
    int m_modeRegulation = 0;
    int m_modeTemperature = 0;
    int m_setPointFlags = 0;
};

#endif // MYBASELINKTEMPERATURE_H
