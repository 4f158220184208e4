#include "IoObj/qin10vio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "ParamObj/qparamanaloginput.h"

QIn10VIo::QIn10VIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeIn10VIo;
    m_ov2Type = 1;
    m_paramTableOv2 = kParamTable;
    m_memoAllowed = false;
    m_restoreAllowed = false;
    m_simulationAllowed = false;
    m_sceneAllowed = false;
    m_paramType = 11;
    m_param = new QParamAnalogInput();

    addConditionActions({MyCondition::CondValueBetween, MyCondition::CondValueLower, MyCondition::CondValueEqual,
                         MyCondition::CondValueHigher},
                        m_typeIo);
}

QIn10VIo::~QIn10VIo()
{
    delete m_param;
    m_param = nullptr;
}

QParamAnalogInput *QIn10VIo::getAnalogParam() const
{
    return static_cast<QParamAnalogInput *>(m_param);
}

bool QIn10VIo::setValue(quint8 percent)
{
    m_value = percent;
    m_statusReceived = true;
    return true;
}

QString QIn10VIo::formatValue(int percent, double min, double max, const QString &unit)
{
    // single precision, as the module computes it
    const float lo = float(min);
    const float hi = float(max);
    const float physical = lo + float(percent) * (hi - lo) / 100.0f;
    return QString::number(double(physical), 'f', 1) + unit;
}

QString QIn10VIo::getValueText(int percent) const
{
    const QParamAnalogInput *p = getAnalogParam();
    return formatValue(percent, p->getMinValue(), p->getMaxValue(), p->getUnit());
}

QString QIn10VIo::getValueAndPercentText(int percent) const
{
    return getValueText(percent) + QStringLiteral(" (%1%)").arg(percent);
}

QBaseParam *QIn10VIo::getParam() const
{
    return m_param;
}

bool QIn10VIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (table != kParamTable)
        return false;
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec) {
        qDebug() << "Error param SParamAnalogInput = NULL";
        return false;
    }
    if (rec->size() < SParamAnalogInput::kSize)
        return false;
    const SParamAnalogInput in = ov2RecordFrom<SParamAnalogInput>(rec->bytes());
    getAnalogParam()->fillParamFromStruct(&in, codec);
    return true;
}

bool QIn10VIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    if (table != kParamTable)
        return false;
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    if (!rec || rec->size() < SParamAnalogInput::kSize)
        return false;
    SParamAnalogInput out;
    if (!getAnalogParam()->fillOv2Table(&out, codec))
        return false;
    rec->bytes().replace(0, SParamAnalogInput::kSize, out.bytes());
    return true;
}

QString QIn10VIo::getStatusText() const
{
    return getValueAndPercentText(m_value);
}

MyCondition::ConditionResult QIn10VIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                       const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondUnknown;
    const QByteArray d = value.toByteArray();
    auto byte = [&d](int i) { return i < d.size() ? int(quint8(d.at(i))) : 0; };
    const int v = m_value;
    bool met = false;
    switch (action) {
    case MyCondition::CondValueBetween: met = byte(1) <= v && v <= byte(2); break;
    case MyCondition::CondValueHigher: met = v > byte(1); break;
    case MyCondition::CondValueLower: met = v < byte(1); break;
    case MyCondition::CondValueEqual: met = v == byte(1); break;
    default:
        qWarning() << "Action" << int(action) << "not handled for QIn10vIo";
        return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QDataStream &QIn10VIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QIn10VIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QIn10VIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QIn10VIo::resetStatus()
{
    m_statusReceived = false;
    m_value = 0;
}
