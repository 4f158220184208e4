#include "IoObj/qvarobj.h"
#include "filereader/ovtable.h"

#include <QDataStream>
#include <QDebug>

#include "ovbytes.h"
#include "status/mystatusdata.h"

namespace {
constexpr qint32 kQVarObjStreamVersion = 1;
} // namespace

QVarObj::QVarObj() : QBaseIo(nullptr, 0)
{
    setVariableDefaults();
    m_hiddenInHouseLayout = true;
}

QVarObj::QVarObj(SVar *record, const QTextCodec *codec) : QBaseIo(nullptr, 0)
{
    setVariableDefaults();
    m_hiddenInHouseLayout = true;
    if (!record)
        return;
    const QByteArray &rec = record->bytes();
    const quint8 typeByte = OvBytes::getU8(rec, SVar::kType);
    setTypeofVariable(typeByte);

    const quint8 limit = OvBytes::getU8(rec, SVar::kLimit);
    if (m_variableType == VarBoolean) {
        m_maxi = 1;
    } else if (limit > kMaxLimit) {
        qWarning() << "Maxi value too high (max 100)" << limit;
        m_maxi = kMaxLimit;
    } else {
        m_maxi = limit;
    }

    const quint8 defaultValue = OvBytes::getU8(rec, SVar::kDefault);
    if (defaultValue > m_maxi) {
        qWarning() << "Default value too high (max 100)" << m_maxi;
        m_defaultValue = m_maxi;
    } else {
        m_defaultValue = defaultValue;
    }

    m_loop = OvBytes::getU8(rec, SVar::kLoop) != 0;
    for (int i = 0; i < kStateCount; ++i)
        m_images[i] = OvBytes::getLe16(rec, SVar::kImages + 2 * i);
    m_masterOnly = OvBytes::getU8(rec, SVar::kMasterOnly) != 0;
    // variables and system variables share the layout of their records
    const OvTextField field = OvTextFields::ofTable(OvTableVariable);
    m_name = record->getText(field.offset, field.width, codec);
    setLegacyFlags(OvBytes::getU8(rec, SVar::kFlags));
    m_variableType = EnumVariableType(validateVariableType(typeByte));
    fillConditionTexts(m_variableType);
}

QVarObj::~QVarObj() = default;

void QVarObj::setVariableDefaults()
{
    m_typeIo = QBaseIoDefs::TypeVariable;
    m_displayable = true;
    m_canFollow = true;
    m_onChangeAllowed = true;
    m_onChangeStatus = false;
    m_iconOn = QStringLiteral(":/Icons/VarIcoOn");
    m_iconOff = QStringLiteral(":/Icons/VarIcoOff");
    m_images[0] = 138;
    m_images[1] = 137;
    m_images[2] = 0;
    m_images[3] = 0;
}

void QVarObj::setTypeofVariable(quint8 type)
{
    if (type == VarBoolean || type == VarValue) {
        m_variableType = EnumVariableType(type);
        return;
    }
    qDebug() << "[ERROR] type of variable unknown :" << type;
}

int QVarObj::validateVariableType(int type)
{
    if (type == VarBoolean || type == VarValue)
        return type;
    qDebug() << "Variable type not handled, set to default" << int(VarValue);
    return VarValue;
}

void QVarObj::setMaxi(quint8 maxi)
{
    if (m_variableType == VarBoolean) {
        m_maxi = 1;
        return;
    }
    if (maxi <= kMaxLimit) {
        m_maxi = maxi;
        return;
    }
    qWarning() << "[WARNING]maxi value too high (max 100)" << maxi;
    m_maxi = kMaxLimit;
}

void QVarObj::setDefaultValue(quint8 value)
{
    if (value <= m_maxi) {
        m_defaultValue = value;
        return;
    }
    qWarning().noquote() << QStringLiteral("Default value too high (max %1)").arg(m_maxi) << value;
    m_defaultValue = m_maxi;
}

void QVarObj::fillConditionTexts(EnumVariableType type)
{
    const int typeIo = int(m_typeIo);
    auto add = [&](MyCondition::EnumConditionAction action) {
        m_conditionActions.insert(MyCondition::getConditionActionText(action, typeIo), int(action));
    };
    if (type == VarBoolean) {
        add(MyCondition::CondOn);
        add(MyCondition::CondOff);
    } else {
        add(MyCondition::CondVarEqual);
        add(MyCondition::CondVarNotEqual);
        add(MyCondition::CondVarLower);
        add(MyCondition::CondVarHigher);
    }
}

bool QVarObj::setCurrentValue(const quint8 &value)
{
    if (value == m_currentValue)
        return false;
    if (m_variableType != VarBoolean && value > m_maxi)
        return false;
    m_currentValue = value;
    return true;
}

quint8 QVarObj::getNextValue() const
{
    if (m_variableType == VarBoolean)
        return 1;
    if (m_currentValue < m_maxi)
        return m_currentValue + 1;
    return m_loop ? 0 : m_maxi;
}

quint8 QVarObj::getPreviousValue() const
{
    if (m_variableType == VarBoolean)
        return 0;
    if (m_currentValue > 0)
        return m_currentValue - 1;
    return m_loop ? m_maxi : 0;
}

MyStatusData QVarObj::updateStatus(const MyStatusData &in)
{
    MyStatusData out;
    if (in.getStatusType() != int(m_typeIo) || in.getAddress() != getSerial()) {
        qDebug() << "Type of status not handled" << in.getStatusType();
        return out;
    }
    out.setStatusType(int(m_typeIo));
    out.setAddress(in.getAddress());
    MyStatusData::ValueList changes;
    for (const MyStatusData::Entry &entry : in.getValueList()) {
        bool ok = false;
        const uint raw = entry.second.toUInt(&ok);
        if (!ok) {
            qDebug() << "status can not be converted to an unsigned integer" << entry.second.typeName();
            continue;
        }
        // only index 0 carries the value; anything else voids the answer
        if (entry.first != 0)
            return out;
        if (setCurrentValue(quint8(raw & 0xFF)))
            changes.append(entry);
    }
    if (!changes.isEmpty())
        out.setValueList(changes);
    return out;
}

MyStatusData QVarObj::getStatusData(const quint32 &kind) const
{
    MyStatusData status;
    if (kind > 2)
        return status;
    status.setAddress(getSerial());
    status.setStatusType(int(m_typeIo));
    MyStatusData::ValueList values;
    values.append(MyStatusData::Entry(0, QVariant(int(m_currentValue))));
    status.setValueList(values);
    return status;
}

QString QVarObj::getNameAndStatus(bool withStatus) const
{
    if (!withStatus)
        return m_name;
    return m_name + QLatin1String(" [") + getStatusText() + QLatin1Char(']');
}

QString QVarObj::getAbsoluteAdrInString(bool hex) const
{
    const quint32 index = quint32(m_ov2Offset) & 0xFFFFFFu;
    if (hex)
        return QStringLiteral("0x%1").arg(index, 6, 16, QLatin1Char('0'));
    return QString::number(index);
}

QString QVarObj::getAbsoluteNumberInString(bool hex) const
{
    return getAbsoluteAdrInString(hex);
}

QString QVarObj::getNodeIcon(bool withState) const
{
    return (withState && isStatusOn()) ? m_iconOn : m_iconOff;
}

bool QVarObj::isStatusOn() const
{
    return m_currentValue != 0;
}

QString QVarObj::getStatusText() const
{
    if (m_variableType == VarBoolean)
        return m_currentValue != 0 ? tr("True") : tr("False");
    return QString::number(m_currentValue);
}

MyCondition::ConditionResult QVarObj::isStatusMatches(MyCondition::EnumConditionAction action,
                                                      const QVariant &value)
{
    auto result = [](bool met) { return met ? MyCondition::CondMet : MyCondition::CondNotMet; };
    const int current = m_currentValue;
    switch (int(action)) {
    case MyCondition::CondOn: return result(current == 1);
    case MyCondition::CondOff: return result(current == 0);
    case MyCondition::CondBefore:
    case MyCondition::CondVarLower: return result(current < value.toInt());
    case MyCondition::CondAfter:
    case MyCondition::CondVarHigher: return result(current > value.toInt());
    case MyCondition::CondVarEqual:
    case MyCondition::CondEqual: return result(current == value.toInt());
    case MyCondition::CondVarNotEqual: return result(current != value.toInt());
    default:
        qWarning() << "Action" << int(action) << "not handled for type QVarObj";
        return MyCondition::CondUnknown;
    }
}

QDataStream &QVarObj::serializeParam(QDataStream &s)
{
    s << kQVarObjStreamVersion;
    return QBaseIo::serializeParam(s);
}

QDataStream &QVarObj::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of QVarObj" << getName() << "parameters !!";
        return s;
    }
    if (version != kQVarObjStreamVersion) {
        qWarning() << "Version" << quint32(version) << "of QVarObj" << getName() << "parameters not handled !!";
        // the record's bytes stay unread: the next record would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    return QBaseIo::deSerializeParam(s);
}

void QVarObj::resetStatus()
{
    m_statusReceived = false;
    m_currentValue = 0;
}
