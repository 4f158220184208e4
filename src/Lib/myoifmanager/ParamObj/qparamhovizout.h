#ifndef QPARAMHOVIZOUT_H
#define QPARAMHOVIZOUT_H

#include <QColor>

#include "ParamObj/qbaseparam.h"

// How one tile of an LCD push-button screen shows its IO. Record
// SParamHOVIZOUT of table 41; the colours are copies of the screen's.
class QParamHoVizOut : public QBaseParam
{
public:
    static constexpr int kDefaultAlignment = 0x41; // bottom centre

    QParamHoVizOut();
    QParamHoVizOut(const QParamHoVizOut &other);
    QParamHoVizOut &operator=(const QParamHoVizOut &other);
    ~QParamHoVizOut() override;

    static bool isValidAlignment(int code);

    int getTextAlignment() const { return m_textAlignment; }
    void setTextAlignment(int code) { m_textAlignment = code; }
    int getTextSize() const { return m_textSize; }
    void setTextSize(int size) { m_textSize = size; }
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on) { m_transparent = on; }
    bool isNameDisplayed() const { return m_nameDisplayed; }
    void setNameDisplayed(bool on) { m_nameDisplayed = on; }
    bool isValueDisplayed() const { return m_valueDisplayed; }
    void setValueDisplayed(bool on) { m_valueDisplayed = on; }
    quint16 getPictureListOffset() const { return m_pictureListOffset; }
    void setPictureListOffset(quint16 offset) { m_pictureListOffset = offset; }
    QColor getBgColor() const { return m_bgColor; }
    void setBgColor(QColor color) { m_bgColor = color; }
    QColor getTextColor() const { return m_textColor; }
    void setTextColor(QColor color) { m_textColor = color; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamHOVIZOUT *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamHOVIZOUT *rec, const QTextCodec *codec = nullptr);

private:
    int m_textAlignment = kDefaultAlignment;
    int m_textSize = 1;
    bool m_transparent = true;
    bool m_nameDisplayed = true;
    bool m_valueDisplayed = true;
    quint16 m_pictureListOffset = 0;
    QColor m_bgColor;
    QColor m_textColor;
};

#endif // QPARAMHOVIZOUT_H
