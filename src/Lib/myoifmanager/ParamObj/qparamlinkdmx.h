#ifndef QPARAMLINKDMX_H
#define QPARAMLINKDMX_H

#include <array>

#include "ParamObj/qbaseparam.h"

// Channel levels a link sends to a DMX output: a mask of the channels acted
// on and one level per channel.
class QParamLinkDmx : public QBaseParam
{
public:
    static constexpr int kChannelCount = 8;

    QParamLinkDmx();
    QParamLinkDmx(const QParamLinkDmx &other);
    QParamLinkDmx &operator=(const QParamLinkDmx &other);

    void setChannelMask(quint8 mask) { m_channelMask = mask; }
    quint8 getChannelMask() const { return m_channelMask; }
    void setChannelValue(int index, quint8 value);
    quint8 getChannelValue(int index) const;

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SDataLinkDmx *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SDataLinkDmx *rec);

    bool operator==(const QParamLinkDmx &other) const;
    bool operator!=(const QParamLinkDmx &other) const { return !(*this == other); }

private:
    quint8 m_channelMask = 0;
    std::array<quint8, kChannelCount> m_values {};
};

#endif // QPARAMLINKDMX_H
