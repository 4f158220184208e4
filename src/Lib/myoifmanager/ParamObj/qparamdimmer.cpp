#include "ParamObj/qparamdimmer.h"

#include <QDebug>

#include "ovbytes.h"

namespace {
constexpr int kUsedOffset = 0;
constexpr int kMemoOffset = 1;
constexpr int kAuxOffset = 2;
constexpr int kMinOffset = 3;
constexpr int kEdgeOffset = 5;
constexpr int kMaxOffset = 6;
// The stream form that carries the options. The first generation to have
// them wrote it under its own number; every later one writes the same form,
// which files of earlier versions of this program already read. A stream
// holding a bare later number comes from before: it holds no options.
constexpr qint32 kOptionsVersion = 1;
constexpr int kEdgeModeCount = 2;
constexpr int kExtensionModeCount = 3;
} // namespace

QParamDimmer::QParamDimmer()
{
    setParamType(PcParamDimmer);
    setParamTypeOv2(TableParamDimmer);
}

QParamDimmer::QParamDimmer(const QParamDimmer &other) : QBaseParam(other)
{
    copyValues(other);
}

QParamDimmer &QParamDimmer::operator=(const QParamDimmer &other)
{
    if (this != &other) {
        QBaseParam::operator=(other);
        copyValues(other);
    }
    return *this;
}

void QParamDimmer::copyValues(const QParamDimmer &other)
{
    m_valMemo = other.m_valMemo;
    m_valAux = other.m_valAux;
    m_valMin = other.m_valMin;
    m_valMax = other.m_valMax;
    m_edgeMode = other.m_edgeMode;
    m_extensionMode = other.m_extensionMode;
    m_boost = other.m_boost;
    m_startAtMin = other.m_startAtMin;
    m_cancelSoftDim = other.m_cancelSoftDim;
}

bool QParamDimmer::operator==(const QParamDimmer &other) const
{
    return m_valMemo == other.m_valMemo && m_valAux == other.m_valAux && m_valMin == other.m_valMin
        && m_valMax == other.m_valMax && m_edgeMode == other.m_edgeMode
        && m_extensionMode == other.m_extensionMode && m_boost == other.m_boost
        && m_startAtMin == other.m_startAtMin && m_cancelSoftDim == other.m_cancelSoftDim;
}

bool QParamDimmer::fillOv2Table(SParamDimmer *rec, const QTextCodec *) const
{
    if (!rec) {
        qWarning() << "sParam null";
        return false;
    }
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, kUsedOffset, 1);
    OvBytes::putU8(b, kMemoOffset, m_valMemo);
    OvBytes::putU8(b, kAuxOffset, m_valAux);
    OvBytes::putU8(b, kMinOffset, m_valMin);
    OvBytes::putU8(b, kEdgeOffset, quint8(m_edgeMode));
    OvBytes::putU8(b, kMaxOffset, m_valMax);
    return true;
}

bool QParamDimmer::fillParamFromStruct(const SParamDimmer *rec, const QTextCodec *)
{
    if (!rec) {
        qWarning() << "sParam null";
        return false;
    }
    const QByteArray &b = rec->bytes();
    m_valMemo = OvBytes::getU8(b, kMemoOffset);
    const quint8 aux = OvBytes::getU8(b, kAuxOffset);
    m_valAux = aux == 0 ? 255 : aux;
    m_edgeMode = OvBytes::getU8(b, kEdgeOffset) != 0 ? 1 : 0;
    m_valMin = OvBytes::getU8(b, kMinOffset);
    const quint8 max = OvBytes::getU8(b, kMaxOffset);
    // an unset or inverted maximum is read as "no limit"
    m_valMax = (max == 0 || max < m_valMin) ? 255 : max;
    return true;
}

QDataStream &operator<<(QDataStream &s, const QParamDimmer &p)
{
    // the oldest dimmers keep their settings in the legacy record only
    if (p.getUserValue() == 0)
        return s << qint32(0);
    return s << kOptionsVersion << quint8(p.m_edgeMode) << p.m_valMin << p.m_valMax << p.m_valMemo << p.m_valAux
             << p.m_boost << p.m_startAtMin << p.m_cancelSoftDim << quint8(p.m_extensionMode);
}

QDataStream &operator>>(QDataStream &s, QParamDimmer &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version == 0)
        return s;
    if (version != kOptionsVersion) {
        qDebug() << "!! version of QParamDimmer not handled" << version;
        return s;
    }
    quint8 edge = 0, min = 0, max = 0, memo = 0, aux = 0, boost = 0, startAtMin = 0, cancel = 0, ext = 0;
    s >> edge >> min >> max >> memo >> aux >> boost >> startAtMin >> cancel >> ext;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "operator>>" << "Unable to extract IO NG parameters";
        return s;
    }
    p.m_valMin = min;
    p.m_valMax = max;
    p.m_valMemo = memo;
    p.m_valAux = aux;
    p.m_boost = boost;
    p.m_startAtMin = startAtMin;
    p.m_cancelSoftDim = cancel;
    if (edge < kEdgeModeCount)
        p.m_edgeMode = edge;
    if (ext < kExtensionModeCount)
        p.m_extensionMode = ext;
    return s;
}
