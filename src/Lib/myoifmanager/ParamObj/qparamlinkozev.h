/*
 * Holds one QColor for a link and compares blocks by that colour alone, leaving out the base
 * state.
 */
#ifndef QPARAMLINKOZEV_H
#define QPARAMLINKOZEV_H

#include <QColor>

#include "ParamObj/qbaseparam.h"

// Colour sent by a link from a colour-LED push-button.
class QParamLinkOzev : public QBaseParam
{
public:
    QParamLinkOzev();
    QParamLinkOzev(const QParamLinkOzev &other);
    QParamLinkOzev &operator=(const QParamLinkOzev &other);

    void setColor(const QColor &color) { m_color = color; }
    QColor getColor() const { return m_color; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SDataLinkOZEV_COLOR *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SDataLinkOZEV_COLOR *rec);

    // QColor also compares validity, alpha and colour model, so unset and black differ, as can
    // equal shades set through RGB and HSV.
    bool operator==(const QParamLinkOzev &other) const { return m_color == other.m_color; }
    bool operator!=(const QParamLinkOzev &other) const { return !(*this == other); }

private:
    QColor m_color;
};

#endif // QPARAMLINKOZEV_H
