#include "containers/mycontainerstream.h"
#include "IoObj/myxwio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "IoObj/mylevelcondition.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ovbytes.h"

namespace {
constexpr int kMyXwIoRecordSize = 36;
constexpr int kSerial = 4;
constexpr int kVersion = 8;
constexpr int kMemoLast = 9;
constexpr int kSetting = 10;
constexpr int kMyXwIoMin = 11;
constexpr int kMyXwIoMax = 12;
constexpr int kAway = 13;
constexpr int kMaxCurrent = 14;
constexpr quint8 kLastCurrentIndex = 5;
constexpr quint32 kOxwn500 = 81;
} // namespace

void MyXwIoStatusType::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyXwIoStatusType>("MyXwIoStatusType");
        MyContainerStream::registerStreamOperators<MyXwIoStatusType>("MyXwIoStatusType");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyXwIoStatusType &v)
{
    s << qint32(1) << qint8(v.level) << qint8(v.statusByte);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyXwIoStatusType &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qWarning() << "Version not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 level = 0, byte = 0;
    s >> level >> byte;
    if (s.status() != QDataStream::Ok)
        return s;
    v.level = quint8(level);
    v.statusByte = quint8(byte);
    return s;
}

MyXwIo::MyXwIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    MyXwIoStatusType::registerMetaTypes();
    m_typeIo = QBaseIoDefs::TypeXwIo;
    m_ov2Type = 2;
    m_paramTableOv2 = kParamTable;
    m_canFollow = true;
    m_onChangeAllowed = true;
    m_name = QStringLiteral("OXW %1").arg(index);
    m_iconOff = QStringLiteral(":/Icons/DaliOffIco");
    m_iconOn = QStringLiteral(":/Icons/DaliOnIco");
    addConditionActions(
        {MyCondition::CondOn, MyCondition::CondOff, MyCondition::CondLevelHigher, MyCondition::CondLevelLower},
        m_typeIo);
}

MyXwIo::~MyXwIo() = default;

bool MyXwIo::addToHwGroup(int group)
{
    if (group < 1 || group > kGroupCount)
        return false;
    m_groupMask |= quint64(1) << (group - 1);
    return true;
}

bool MyXwIo::removeFromHwGroup(int group)
{
    if (group < 1 || group > kGroupCount)
        return false;
    m_groupMask &= ~(quint64(1) << (group - 1));
    return true;
}

QList<QPair<QString, int>> MyXwIo::getMaxCurrentList() const
{
    if ((m_serial >> 24) != kOxwn500)
        return {};
    return {{QStringLiteral("250mA"), 0}, {QStringLiteral("350mA"), 1}, {QStringLiteral("500mA"), 2}};
}

bool MyXwIo::setStatus(const QVariant &value)
{
    if (qstrcmp(value.typeName(), "MyXwIoStatusType") != 0) {
        qDebug() << "Bad status type";
        return false;
    }
    const MyXwIoStatusType status = value.value<MyXwIoStatusType>();
    if (m_statusReceived && status == m_status)
        return false;
    m_status = status;
    m_statusReceived = true;
    return true;
}

bool MyXwIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (table != kParamTable || !rec || rec->size() < kMyXwIoRecordSize)
        return false;
    const QByteArray &b = rec->bytes();
    m_serial = OvBytes::getBe32(b, kSerial);
    m_version = QVersionNumber(OvBytes::getU8(b, kVersion));
    m_memoLastValue = OvBytes::getU8(b, kMemoLast) != 0;
    m_settingByte = OvBytes::getU8(b, kSetting);
    m_minValue = OvBytes::getU8(b, kMyXwIoMin);
    m_maxValue = OvBytes::getU8(b, kMyXwIoMax);
    m_away = OvBytes::getU8(b, kAway) != 0;
    const quint8 current = OvBytes::getU8(b, kMaxCurrent);
    m_maxCurrent = current <= kLastCurrentIndex ? current : 0;
    return true;
}

bool MyXwIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    if (table != kParamTable || !rec || rec->size() < kMyXwIoRecordSize)
        return false;
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putBe32(b, kSerial, m_serial);
    OvBytes::putU8(b, kVersion, m_version.isNull() ? 0 : quint8(m_version.majorVersion()));
    OvBytes::putU8(b, kMemoLast, m_memoLastValue ? 1 : 0);
    OvBytes::putU8(b, kSetting, m_settingByte);
    OvBytes::putU8(b, kMyXwIoMin, m_minValue);
    OvBytes::putU8(b, kMyXwIoMax, m_maxValue);
    OvBytes::putU8(b, kAway, m_away ? 1 : 0);
    OvBytes::putU8(b, kMaxCurrent, m_maxCurrent);
    return true;
}

bool MyXwIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool MyXwIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

QString MyXwIo::getStatusText() const
{
    return QString::number(m_status.level) + QLatin1Char('%');
}

MyCondition::ConditionResult MyXwIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &value)
{
    const int level = m_status.level;
    const int n = value.toInt();
    bool met = false;
    if (!matchLevelCondition(action, level, n, met)) {
        qWarning() << "Action" << int(action) << "not handled for MyXwIo";
        return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

// No record holds the group mask, the groups a scan read from the bus
// included: version 2 of the stream keeps it after the base. A driver in no
// group writes version 1, as before the mask was kept.
QDataStream &MyXwIo::serializeParam(QDataStream &s)
{
    if (m_groupMask == 0) {
        MyIoParamStream::writeVersion(s);
        return QBaseIo::serializeParam(s);
    }
    s << kStreamVersionWithGroups;
    QBaseIo::serializeParam(s);
    return s << m_groupMask;
}

QDataStream &MyXwIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "MyXwIo", version))
        return s;
    if (version < MyIoParamStream::kVersion || version > kStreamVersionWithGroups) {
        refuseStreamVersion(s, "MyXwIo", version);
        return s;
    }
    QBaseIo::deSerializeParam(s);
    if (version < kStreamVersionWithGroups || s.status() != QDataStream::Ok)
        return s;
    quint64 mask = 0;
    s >> mask;
    if (s.status() == QDataStream::Ok)
        m_groupMask = mask;
    return s;
}

void MyXwIo::resetStatus()
{
    m_statusReceived = false;
    m_status.level = 0;
}
