#ifndef QPARAMDIMMER_H
#define QPARAMDIMMER_H

#include <QDataStream>

#include "ParamObj/qbaseparam.h"

// Parameters of one dimmer output: level limits and memory, and for newer
// dimmers the boost and start options that only the stream form carries.
// The base block's user value holds the dimmer generation of the owning
// module (0, 1 or 2): the first streams only its 0, every newer one streams
// all its settings, since such an output has no legacy record.
class QParamDimmer : public QBaseParam
{
public:
    QParamDimmer();
    QParamDimmer(const QParamDimmer &other);
    QParamDimmer &operator=(const QParamDimmer &other);

    void setValMemo(quint8 value) { m_valMemo = value; }
    quint8 getValMemo() const { return m_valMemo; }
    // Any stored byte but 0 is a memory on; switching it writes 1 or 0, and
    // a memory left as it was keeps its byte.
    bool isMemoryOn() const { return m_valMemo != 0; }
    void setMemoryOn(bool on)
    {
        if (on != isMemoryOn())
            m_valMemo = on ? 1 : 0;
    }
    void setValAux(quint8 value) { m_valAux = value; }
    quint8 getValAux() const { return m_valAux; }
    void setValMin(quint8 value) { m_valMin = value; }
    quint8 getValMin() const { return m_valMin; }
    void setValMax(quint8 value) { m_valMax = value; }
    quint8 getValMax() const { return m_valMax; }
    // 0 for the single-edge mode of the dimmer, 1 otherwise.
    void setEdgeMode(int mode) { m_edgeMode = mode; }
    int getEdgeMode() const { return m_edgeMode; }
    void setExtensionMode(int mode) { m_extensionMode = mode; }
    int getExtensionMode() const { return m_extensionMode; }
    void setBoost(quint8 value) { m_boost = value; }
    quint8 getBoost() const { return m_boost; }
    void setStartAtMin(quint8 value) { m_startAtMin = value; }
    quint8 getStartAtMin() const { return m_startAtMin; }
    void setCancelSoftDim(quint8 value) { m_cancelSoftDim = value; }
    quint8 getCancelSoftDim() const { return m_cancelSoftDim; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SParamDimmer *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamDimmer *rec, const QTextCodec *codec = nullptr);

    bool operator==(const QParamDimmer &other) const;
    bool operator!=(const QParamDimmer &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const QParamDimmer &p);
    friend QDataStream &operator>>(QDataStream &s, QParamDimmer &p);

private:
    void copyValues(const QParamDimmer &other);

    quint8 m_valMemo = 0;
    quint8 m_valAux = 100;
    quint8 m_valMin = 0;
    quint8 m_valMax = 100;
    int m_edgeMode = 0;
    int m_extensionMode = 0;
    quint8 m_boost = 0;
    quint8 m_startAtMin = 0;
    quint8 m_cancelSoftDim = 0;
};

#endif // QPARAMDIMMER_H
