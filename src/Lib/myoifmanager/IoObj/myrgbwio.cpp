#include "containers/mycontainerstream.h"
#include "IoObj/myrgbwio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "ovbytes.h"

namespace {
constexpr int kMyRgbwIoRecordSize = 12;
constexpr int kMyRgbwIoMin = 4;
constexpr int kMyRgbwIoMax = 5;
constexpr int kMemo = 6;
constexpr qint32 kFlag1 = 0x02;
constexpr qint32 kFlag2 = 0x04;

template <typename T> void store(T &member, T value, bool force, bool &changed)
{
    if (force || member != value) {
        member = value;
        changed = true;
    }
}
} // namespace

QDataStream &operator<<(QDataStream &s, const MyRgbwUpdateType &v)
{
    s << qint32(2) << qint8(v.red) << qint8(v.green) << qint8(v.blue) << qint8(v.white) << v.flags;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyRgbwUpdateType &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1 && version != 2) {
        qWarning() << "!! version of MyRgbwUpdateType not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 r = 0, g = 0, b = 0, w = 0;
    qint32 flags = v.flags;
    s >> r >> g >> b >> w;
    if (version == 2)
        s >> flags;
    if (s.status() != QDataStream::Ok)
        return s;
    v.red = quint8(r);
    v.green = quint8(g);
    v.blue = quint8(b);
    v.white = quint8(w);
    v.flags = flags;
    return s;
}

MyRgbwIo::MyRgbwIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    registerUpdateType();
    m_typeIo = QBaseIoDefs::TypeRgbwIo;
    m_ov2Type = 2;
    m_paramTableOv2 = kParamTable;
    m_canFollow = true;
    m_onChangeAllowed = true;
    addConditionActions({MyCondition::EnumConditionAction(35), MyCondition::EnumConditionAction(36),
                         MyCondition::EnumConditionAction(34), MyCondition::EnumConditionAction(32),
                         MyCondition::EnumConditionAction(33)},
                        m_typeIo);
}

void MyRgbwIo::registerUpdateType()
{
    static const bool registered = [] {
        qRegisterMetaType<MyRgbwUpdateType>("MyRgbwUpdateType");
        MyContainerStream::registerStreamOperators<MyRgbwUpdateType>("MyRgbwUpdateType");
        return true;
    }();
    Q_UNUSED(registered)
}

QString MyRgbwIo::getColorName(int channel)
{
    switch (channel) {
    case 0: return QStringLiteral("Red");
    case 1: return QStringLiteral("Green");
    case 2: return QStringLiteral("Blue");
    case 3: return QStringLiteral("White");
    default: return QStringLiteral("Not hanlded");
    }
}

quint8 MyRgbwIo::validateColor(quint8 channel, bool *ok)
{
    const bool good = channel <= 3;
    if (ok)
        *ok = good;
    return good ? channel : 0;
}

bool MyRgbwIo::setStatus(MyRgbwUpdateType update)
{
    const bool force = !m_statusReceived;
    bool changed = false;
    store(m_red, update.red, force, changed);
    store(m_green, update.green, force, changed);
    store(m_blue, update.blue, force, changed);
    store(m_white, update.white, force, changed);
    store(m_reportFlag2, bool(update.flags & kFlag2), force, changed);
    store(m_reportFlag1, bool(update.flags & kFlag1), force, changed);
    m_reportExtra = update.extra; // kept, but alone no reason to refresh
    if (!changed)
        return false;
    m_statusReceived = true;
    return true;
}

bool MyRgbwIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (table != kParamTable || !rec || rec->size() < kMyRgbwIoRecordSize)
        return false;
    m_minValue = OvBytes::getU8(rec->bytes(), kMyRgbwIoMin);
    m_maxValue = OvBytes::getU8(rec->bytes(), kMyRgbwIoMax);
    m_memorizeLastValue = OvBytes::getU8(rec->bytes(), kMemo) != 0;
    return true;
}

bool MyRgbwIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    if (table != kParamTable || !rec || rec->size() < kMyRgbwIoRecordSize)
        return false;
    rec->clear();
    OvBytes::putLe16(rec->bytes(), 0, 1);
    OvBytes::putU8(rec->bytes(), kMyRgbwIoMin, m_minValue);
    OvBytes::putU8(rec->bytes(), kMyRgbwIoMax, m_maxValue);
    OvBytes::putU8(rec->bytes(), kMemo, m_memorizeLastValue ? 1 : 0);
    return true;
}

bool MyRgbwIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool MyRgbwIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

bool MyRgbwIo::isStatusOn() const
{
    return m_red || m_green || m_blue || m_white;
}

QString MyRgbwIo::getStatusText() const
{
    if (!m_statusReceived)
        return QStringLiteral("R: - G: - B: - W: -");
    return QStringLiteral("R: %1 G: %2 B: %3 W: %4").arg(m_red).arg(m_green).arg(m_blue).arg(m_white);
}

MyCondition::ConditionResult MyRgbwIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                       const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondUnknown;
    if (!m_statusReceived) {
        qDebug() << "RGBW was not yet updated";
        return MyCondition::CondUnknown;
    }
    const QByteArray d = value.toByteArray();
    if (d.size() < 4) {
        qDebug() << "Incomplete condition data for RGBW";
        return MyCondition::CondUnknown;
    }
    const quint8 channel = quint8(d.at(1));
    const int threshold = quint8(d.at(3));
    const int level = channel == 1 ? m_green : channel == 2 ? m_blue : channel == 3 ? m_white : m_red;
    bool met = false;
    switch (int(action)) {
    case 32: met = level != 0; break;
    case 33: met = level == 0; break;
    case 34: met = level == threshold; break;
    case 35: met = level > threshold; break;
    case 36: met = level < threshold; break;
    default: return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QDataStream &MyRgbwIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyRgbwIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyRgbwIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void MyRgbwIo::resetStatus()
{
    m_statusReceived = false;
    m_red = m_green = m_blue = m_white = 0;
}
