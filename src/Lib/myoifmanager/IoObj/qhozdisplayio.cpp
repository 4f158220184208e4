#include "IoObj/qhozdisplayio.h"

#include <QDebug>
#include <QTextCodec>

#include "IoObj/myioparamstream.h"
#include "ParamObj/qbaseparam.h"
#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {
constexpr int kLabelOffset = 4;
constexpr int kLabelBytes = 72;
constexpr int kMaxLabelChars = 71;
constexpr int kCountOffset = 220;
constexpr int kAlignOffset = 221;
constexpr int kQHozDisplayIoRecordSize = 260;
} // namespace

QHozDisplayIo::QHozDisplayIo(QBaseModule *module, quint8 index)
    : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeHozDisplayIo;
    m_ov2Type = 10;
    m_paramTableOv2 = kTable;
    m_memoAllowed = m_restoreAllowed = m_simulationAllowed = false;
    m_conditionAllowed = m_sceneAllowed = false;
    m_labels[0] = tr("Welcome");
    m_labels[1] = QStringLiteral("ORVANTA");
}

QHozDisplayIo::~QHozDisplayIo() = default;

void QHozDisplayIo::setLabelCount(int count)
{
    if (count >= 1 && count <= kLabels) {
        m_labelCount = quint8(count);
        return;
    }
    qDebug() << "error in label count" << count;
    m_labelCount = 1;
}

void QHozDisplayIo::setLabelText(int index, const QString &text)
{
    if (index < 0 || index >= kLabels) {
        qDebug() << "Error: offset out of range";
        return;
    }
    m_labels[index] = text;
}

QString QHozDisplayIo::getLabelText(int index) const
{
    if (index < 0 || index >= kLabels) {
        qDebug() << "Error: offset out of range";
        return QString();
    }
    return m_labels[index];
}

void QHozDisplayIo::setTextAlignment(int index, EnumTextAlignement alignment)
{
    if (index < 0 || index >= kLabels) {
        qDebug() << "Error: offset out of range";
        return;
    }
    m_alignments[index] = alignment;
}

QHozDisplayIo::EnumTextAlignement QHozDisplayIo::getAlignment(int index) const
{
    if (index < 0 || index >= kLabels) {
        qDebug() << "Error: offset out of range";
        return ALIGN_CENTER;
    }
    return m_alignments[index];
}

bool QHozDisplayIo::validateAlignment(int value, EnumTextAlignement &out)
{
    if (value >= ALIGN_CENTER && value <= ALIGN_RIGHT) {
        out = EnumTextAlignement(value);
        return true;
    }
    out = ALIGN_CENTER;
    return false;
}

bool QHozDisplayIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    if (table != kTable || !rec || rec->size() < kQHozDisplayIoRecordSize) {
        qDebug() << "Error param 256 not found";
        return false;
    }
    QByteArray &bytes = rec->bytes();
    bytes.fill('\0');
    OvBytes::putU8(bytes, 0, 1);
    OvBytes::putU8(bytes, 1, 1);
    for (int i = 0; i < kLabels; ++i) {
        QOifTools::stringToOvChar(m_labels[i].left(kMaxLabelChars), bytes, kLabelOffset + i * kLabelBytes,
                                  kLabelBytes, codec);
        OvBytes::putU8(bytes, kAlignOffset + i, quint8(m_alignments[i]));
    }
    OvBytes::putU8(bytes, kCountOffset, m_labelCount);
    return true;
}

bool QHozDisplayIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (table != kTable)
        return false;
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec || rec->size() < kQHozDisplayIoRecordSize) {
        qDebug() << "Error param SOHOZ_Labels = NULL";
        return false;
    }
    const QByteArray &bytes = rec->bytes();
    setLabelCount(OvBytes::getU8(bytes, kCountOffset));
    for (int i = 0; i < kLabels; ++i) {
        QByteArray raw = bytes.mid(kLabelOffset + i * kLabelBytes, kLabelBytes);
        const int end = raw.indexOf('\0');
        if (end >= 0)
            raw.truncate(end);
        m_labels[i] = codec ? codec->toUnicode(raw) : QString::fromUtf8(raw);
        if (!validateAlignment(OvBytes::getU8(bytes, kAlignOffset + i), m_alignments[i]))
            qDebug() << "Error in text alignement for OhozLabel -> reset to center";
    }
    return true;
}

bool QHozDisplayIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool QHozDisplayIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

MyCondition::ConditionResult QHozDisplayIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QHozDisplayIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QHozDisplayIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QHozDisplayIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QHozDisplayIo::resetStatus() { m_statusReceived = false; }
