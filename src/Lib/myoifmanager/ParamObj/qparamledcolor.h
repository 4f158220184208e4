#ifndef QPARAMLEDCOLOR_H
#define QPARAMLEDCOLOR_H

#include <QColor>

#include "ParamObj/qbaseparam.h"

// Colours of a push-button LED while its output is on and while it is off.
class QParamLedColor : public QBaseParam
{
public:
    QParamLedColor();
    QParamLedColor(const QParamLedColor &other);
    QParamLedColor &operator=(const QParamLedColor &other);

    void setOnColor(QColor color) { m_onColor = color; }
    QColor getOnColor() const { return m_onColor; }
    void setOffColor(QColor color) { m_offColor = color; }
    QColor getOffColor() const { return m_offColor; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamLedColor *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamLedColor *rec, const QTextCodec *codec = nullptr);

private:
    QColor m_onColor = QColor(255, 0, 0);
    QColor m_offColor = QColor(0, 0, 255);
};

#endif // QPARAMLEDCOLOR_H
