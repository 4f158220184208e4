#include "IoObj/qdaliio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "IoObj/mylevelcondition.h"
#include "IoObj/tin.h"
#include "ovbytes.h"

QDaliIo::QDaliIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeDaliIo;
    m_ov2Type = 2;
    m_paramTableOv2 = kParamTable;
    m_canFollow = true;
    m_onChangeAllowed = true;

    addConditionActions(
        {MyCondition::CondOn, MyCondition::CondOff, MyCondition::CondLevelHigher, MyCondition::CondLevelLower},
        m_typeIo);

    setImage(7, 0);
    setImage(24, 1);
    setName(QStringLiteral("Dali %1").arg(index));
    setNodeIconOff(QStringLiteral(":/Icons/DaliOffIco"));
    setNodeIconOn(QStringLiteral(":/Icons/DaliOnIco"));
}

QDaliIo::~QDaliIo() = default;

QString QDaliIo::getVersionText() const
{
    return QStringLiteral("%1,%2").arg(m_versionMajor).arg(m_versionMinor);
}

void QDaliIo::setMaxValue(quint8 v)
{
    m_maxValue = v;
    if (m_minValue > v)
        m_minValue = v;
    if (m_resetValue > v)
        m_resetValue = v;
}

void QDaliIo::setMinValue(quint8 v)
{
    m_minValue = v;
    if (m_maxValue < v)
        m_maxValue = v;
    if (m_resetValue < v)
        m_resetValue = v;
}

void QDaliIo::setResetValue(quint8 v)
{
    if (v > m_maxValue)
        m_resetValue = m_maxValue;
    else if (v == 0)
        m_resetValue = 0;
    else if (v < m_minValue)
        m_resetValue = m_minValue;
    else
        m_resetValue = v;
}

bool QDaliIo::addToHwGroup(int group)
{
    if (group < 1 || group > kGroupCount)
        return false;
    m_groupMask |= quint16(1u << (group - 1));
    return true;
}

bool QDaliIo::removeFromHwGroup(int group)
{
    if (group < 1 || group > kGroupCount)
        return false;
    m_groupMask &= quint16(~(1u << (group - 1)));
    return true;
}

bool QDaliIo::setStatus(const DaliStatus &status)
{
    if (m_statusReceived && status == m_status)
        return false;
    m_onOffChanged = (m_status.getValue() == 0) != (status.getValue() == 0);
    m_status = status;
    m_statusReceived = true;
    return true;
}

QString QDaliIo::getFadeTimeText(int code)
{
    static const char *const kTexts[] = {"0",   "0.7", "1",    "1.4",  "2.0", "2.8",  "4.0", "5.6",
                                         "8.0", "11.3", "16.0", "22.6", "32",  "45.2", "64",  "90.5"};
    if (code < 0 || code > 15)
        return QStringLiteral("?");
    return QLatin1String(kTexts[code]);
}

bool QDaliIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    if (table != kParamTable) {
        qDebug() << "Error with type of param OWosKEFAIO";
        return false;
    }
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec || rec->size() < OWosKEFAIO::kSize) {
        qDebug() << "Error param OWosKEFAIO = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    m_deviceType = OvBytes::getU8(b, OWosKEFAIO::kDeviceType);
    m_versionMajor = OvBytes::getU8(b, OWosKEFAIO::kVersionMajor);
    m_versionMinor = OvBytes::getU8(b, OWosKEFAIO::kVersionMinor);
    m_resetValue = OvBytes::getU8(b, OWosKEFAIO::kResetValue);
    quint64 ean = 0;
    for (int i = 5; i >= 0; --i)
        ean = (ean << 8) | OvBytes::getU8(b, OWosKEFAIO::kEanCode + i);
    m_eanCode = ean;
    m_minValue = OvBytes::getU8(b, OWosKEFAIO::kMinValue);
    m_maxValue = OvBytes::getU8(b, OWosKEFAIO::kMaxValue);
    m_serialNumber = OvBytes::getLe32(b, OWosKEFAIO::kSerialNumber);
    m_fadeTime = OvBytes::getU8(b, OWosKEFAIO::kFadeTime);
    m_fadeRate = OvBytes::getU8(b, OWosKEFAIO::kFadeRate);
    m_memoLastValue = OvBytes::getU8(b, OWosKEFAIO::kMemoLastValue) != 0;
    m_shortAddress = OvBytes::getU8(b, OWosKEFAIO::kShortAddress);
    m_dimRangeLow = OvBytes::getU8(b, OWosKEFAIO::kDimRangeLow);
    m_dimRangeHigh = OvBytes::getU8(b, OWosKEFAIO::kDimRangeHigh);
    return true;
}

bool QDaliIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    if (table != kParamTable) {
        qDebug() << "Error with type of param OWosKEFAIO";
        return false;
    }
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    if (!rec || rec->size() < OWosKEFAIO::kSize) {
        qDebug() << "Error param OWosKEFAIO = NULL";
        return false;
    }
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, OWosKEFAIO::kInUse, 1);
    OvBytes::putU8(b, OWosKEFAIO::kKind, 2);
    OvBytes::putU8(b, OWosKEFAIO::kDeviceType, m_deviceType);
    OvBytes::putU8(b, OWosKEFAIO::kVersionMajor, m_versionMajor);
    OvBytes::putU8(b, OWosKEFAIO::kVersionMinor, m_versionMinor);
    OvBytes::putU8(b, OWosKEFAIO::kResetValue, m_resetValue);
    for (int i = 0; i < 6; ++i)
        OvBytes::putU8(b, OWosKEFAIO::kEanCode + i, quint8(m_eanCode >> (8 * i)));
    OvBytes::putU8(b, OWosKEFAIO::kMinValue, m_minValue);
    OvBytes::putU8(b, OWosKEFAIO::kMaxValue, m_maxValue);
    OvBytes::putLe32(b, OWosKEFAIO::kSerialNumber, m_serialNumber);
    OvBytes::putU8(b, OWosKEFAIO::kFadeTime, m_fadeTime);
    OvBytes::putU8(b, OWosKEFAIO::kFadeRate, m_fadeRate);
    OvBytes::putU8(b, OWosKEFAIO::kMemoLastValue, m_memoLastValue ? 1 : 0);
    OvBytes::putU8(b, OWosKEFAIO::kShortAddress, m_shortAddress);
    OvBytes::putU8(b, OWosKEFAIO::kDimRangeLow, m_dimRangeLow);
    OvBytes::putU8(b, OWosKEFAIO::kDimRangeHigh, m_dimRangeHigh);
    quint8 flags = 0;
    if (m_mode == 1)
        flags |= 0x01;
    if (m_option)
        flags |= 0x02;
    OvBytes::putU8(b, OWosKEFAIO::kFlags, flags);
    return true;
}

bool QDaliIo::isAway() const
{
    return m_away;
}

bool QDaliIo::fillParamFromStruct(TIn *record, const QTextCodec *codec)
{
    if (!QBaseIo::fillParamFromStruct(record, codec))
        return false;
    m_away = (OvBytes::getU8(record->bytes(), TIn::kFlags) & kAwayFlag) != 0;
    return true;
}

bool QDaliIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool QDaliIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

bool QDaliIo::isStatusOn() const
{
    return m_status.getValue() != 0;
}

QString QDaliIo::getStatusText() const
{
    return QString::number(m_status.getValue()) + QLatin1Char('%');
}

MyCondition::ConditionResult QDaliIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                      const QVariant &value)
{
    const int level = m_status.getValue();
    const int n = value.toInt();
    bool met = false;
    if (!matchLevelCondition(action, level, n, met)) {
        qWarning() << "Action" << int(action) << "not handled for QDaliIo";
        return MyCondition::CondNotMet;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QDataStream &QDaliIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QDaliIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QDaliIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QDaliIo::resetStatus()
{
    m_statusReceived = false;
    m_status = DaliStatus();
    m_onOffChanged = true;
}
