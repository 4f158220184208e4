/*
 * Keeps an on/off flag, a name and an IR emitter pointer for each auxiliary sound source. Flags
 * and names travel to and from the option record; the emitters take no part in that. Indexes are
 * checked before the arrays are touched, and when a name is looked up, an index past the last
 * source stands for the tuner.
 */
#include "ParamObj/qparamsound.h"

#include <QDebug>

#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr int kEnabled = 4;
constexpr int kQParamSoundNames = 20;
constexpr int kNameStride = 16;
// the sixteenth byte of each slot stays 0
constexpr int kQParamSoundNameWidth = 15;
} // namespace

QParamSound::QParamSound(QBaseModule *owner) : QBaseParam(owner)
{
    setParamType(PcParamSound);
    setParamTypeOv2(TableParam127);
    // Default names are translated when the block is built, starting with Aux 1 for index 0.
    for (int i = 0; i < kSourceCount; ++i)
        m_names[i] = tr("Aux %1").arg(i + 1);
}

void QParamSound::setSourceEnabled(int index, bool on)
{
    if (isSource(index))
        m_enabled[index] = on;
}

bool QParamSound::isSourceEnabled(int index) const
{
    return isSource(index) && m_enabled[index];
}

void QParamSound::setSourceName(int index, const QString &name)
{
    if (isSource(index))
        m_names[index] = name;
}

QString QParamSound::getSourceName(int index) const
{
    if (index < 0) {
        qDebug() << "Negative source index" << index;
        return QString();
    }
    if (index >= kSourceCount)
        return tr("Tuner");
    return m_names[index];
}

int QParamSound::getSourceIndex(const QString &name) const
{
    // The comparison is exact; with duplicate names the lowest index wins, and a disabled source
    // is matched too.
    for (int i = 0; i < kSourceCount; ++i)
        if (m_names[i] == name)
            return i;
    return kTunerIndex;
}

QStringList QParamSound::getEnabledSourceNames() const
{
    QStringList names;
    // Positions in this list aren't source indexes: with source 0 off and source 1 on, the first
    // name belongs to source 1.
    for (int i = 0; i < kSourceCount; ++i)
        if (m_enabled[i])
            names << m_names[i];
    return names;
}

void QParamSound::setEmitter(int index, QIrEmitIo *emitter)
{
    if (!isSource(index)) {
        qDebug() << "Offset out of range for iremit auxiliary";
        return;
    }
    m_emitters[index] = emitter;
}

QIrEmitIo *QParamSound::getEmitter(int index) const
{
    if (!isSource(index)) {
        qDebug() << "Offset out of range for iremit auxiliary";
        return nullptr;
    }
    return m_emitters[index];
}

bool QParamSound::fillOv2Table(SOptSound *rec, const QTextCodec *codec) const
{
    if (!rec)
        return false;
    rec->startRecord(6);
    QByteArray &b = rec->bytes();
    for (int i = 0; i < kSourceCount; ++i) {
        OvBytes::putU8(b, kEnabled + i, m_enabled[i] ? 1 : 0);
        // Source 1 starts at byte 20 + 16 = 36 and may fill bytes 36 to 50.
        QOifTools::stringToOvChar(m_names[i], b, kQParamSoundNames + i * kNameStride, kQParamSoundNameWidth, codec);
    }
    return true;
}

bool QParamSound::fillParamFromStruct(const SOptSound *rec, const QTextCodec *codec)
{
    if (!rec) {
        qDebug() << "Error param SOptSound = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    for (int i = 0; i < kSourceCount; ++i) {
        // Any non-zero byte counts as enabled, though writing uses 1.
        m_enabled[i] = OvBytes::getU8(b, kEnabled + i) != 0;
        m_names[i] = rec->getText(kQParamSoundNames + i * kNameStride, kQParamSoundNameWidth, codec);
    }
    return true;
}
