#ifndef QPARAMLINKSETORDER_H
#define QPARAMLINKSETORDER_H

#include "ParamObj/qbaseparam.h"

// The set points a temperature link sends to a zone, and which of them
// (bit 0 heating, bit 1 cooling). Written as a 12-byte record of table 6.
class QParamLinkSetOrder : public QBaseParam
{
public:
    static constexpr double kLimit = 127.9;

    QParamLinkSetOrder();
    QParamLinkSetOrder(const QParamLinkSetOrder &other);
    QParamLinkSetOrder &operator=(const QParamLinkSetOrder &other);
    ~QParamLinkSetOrder() override;

    double getSetpointHeat() const { return m_heat; }
    double getSetpointCold() const { return m_cold; }
    int getFlags() const { return m_flags; }
    void setSetpointHeat(const double &v) { m_heat = v; }
    void setSetpointCold(const double &v) { m_cold = v; }
    void setFlags(const int &flags) { m_flags = flags; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SDataLinkSetOrder *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SDataLinkSetOrder *rec, const QTextCodec *codec = nullptr);

private:
    double m_heat = 21.0;
    double m_cold = 25.0;
    int m_flags = 3;
};

#endif // QPARAMLINKSETORDER_H
