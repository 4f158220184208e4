#ifndef QPARAMHOVIZ_H
#define QPARAMHOVIZ_H

#include <QColor>

#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparambacklighthoviz.h"

// Screen-wide settings of an LCD push-button module: colours, flags, the
// module byte and the brightness/screensaver block. Record SParamHOVIZ01 of
// table 41; the module adds one byte per tile and its own byte 39.
class QParamHoViz : public QBaseParam
{
public:
    QParamHoViz();
    QParamHoViz(const QParamHoViz &other);
    QParamHoViz &operator=(const QParamHoViz &other);
    ~QParamHoViz() override;

    QColor getBgColor() const { return m_bgColor; }
    void setBgColor(QColor color) { m_bgColor = color; }
    QColor getPartitionColor() const { return m_partitionColor; }
    void setPartitionColor(QColor color) { m_partitionColor = color; }
    QColor getTextColor() const { return m_textColor; }
    void setTextColor(QColor color) { m_textColor = color; }
    bool isPushInScreensaver() const { return m_pushInScreensaver; }
    void setPushInScreensaver(bool on) { m_pushInScreensaver = on; }
    bool isSoftDimming() const { return m_softDimming; }
    void setSoftDimming(bool on) { m_softDimming = on; }
    quint8 getModuleByte() const { return m_moduleByte; }
    void setModuleByte(quint8 value) { m_moduleByte = value; }
    QParamBacklightHoviz *getBacklightParam() { return &m_backlight; }
    const QParamBacklightHoviz *getBacklightParam() const { return &m_backlight; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamHOVIZ01 *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamHOVIZ01 *rec, const QTextCodec *codec = nullptr);

private:
    QColor m_bgColor;
    QColor m_partitionColor;
    QColor m_textColor;
    bool m_pushInScreensaver = false;
    bool m_softDimming = true;
    quint8 m_moduleByte = 0;
    QParamBacklightHoviz m_backlight;
};

#endif // QPARAMHOVIZ_H
