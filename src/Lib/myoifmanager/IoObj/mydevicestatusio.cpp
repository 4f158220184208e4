#include "IoObj/mydevicestatusio.h"

#include <QDebug>
#include <algorithm>

#include "IoObj/myioparamstream.h"
#include "ovstream.h"

namespace {
// key and the smallest event record
constexpr int kMyDeviceStatusIoMinEntryBytes = 8 + 4 + 1 + 4 + 4 + 4 + 4 + 8 + 8;
} // namespace

MyDeviceStatusIo::MyDeviceStatusIo(QBaseModule *parent, quint8 ioIndex) : QBaseIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeDeviceStatusIo;
    m_ov2Type = 2;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_canFollow = false;
    setImage(235, 0);
    setImage(235, 1);
    m_iconOff = QStringLiteral(":/Icons/SettingsVertIco");
    m_iconOn = QStringLiteral(":/Icons/SettingsRougeIco");
}

MyDeviceStatusIo::~MyDeviceStatusIo() = default;

bool MyDeviceStatusIo::isStatusOn() const
{
    const auto it = m_statusItems.constFind(m_lastStatusTime);
    return it != m_statusItems.constEnd() && it->getLevel() != MyEventLogItem::LvlNormal;
}

QString MyDeviceStatusIo::getStatusText() const
{
    if (m_statusItems.isEmpty())
        return QStringLiteral("Ok");
    const auto it = m_statusItems.constFind(m_lastStatusTime);
    if (it == m_statusItems.constEnd())
        return QStringLiteral("??");
    return it->getDataText();
}

MyCondition::ConditionResult MyDeviceStatusIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

void MyDeviceStatusIo::addStatusItem(const MyEventLogItem &item)
{
    const qint64 key = item.getTime().toMSecsSinceEpoch();
    m_statusItems.insert(key, item);
    m_lastStatusTime = qMax(m_lastStatusTime, key);
    trimLog();
}

// Only what can be saved is kept: the oldest events go first.
void MyDeviceStatusIo::trimLog()
{
    if (m_statusItems.size() <= kMaxSavedEvents)
        return;
    QList<qint64> keys = m_statusItems.keys();
    std::sort(keys.begin(), keys.end());
    for (int i = 0; i < keys.size() - kMaxSavedEvents; ++i)
        m_statusItems.remove(keys.at(i));
}

void MyDeviceStatusIo::addStatusItems(const QList<MyEventLogItem> &items)
{
    for (const MyEventLogItem &item : items)
        addStatusItem(item);
}

void MyDeviceStatusIo::addStatusItems(const QHash<qint64, MyEventLogItem> &items)
{
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        m_lastStatusTime = qMax(m_lastStatusTime, it.key());
        m_statusItems.insert(it.key(), it.value());
    }
    trimLog();
}

void MyDeviceStatusIo::setStatusItem(const MyEventLogItem &item)
{
    m_statusItems.clear();
    addStatusItem(item);
}

void MyDeviceStatusIo::setStatusItems(const QList<MyEventLogItem> &items)
{
    m_statusItems.clear();
    addStatusItems(items);
}

void MyDeviceStatusIo::setStatusItems(const QHash<qint64, MyEventLogItem> &items)
{
    m_statusItems.clear();
    addStatusItems(items);
}

// The count is one byte: a longer log would be read back with its tail taken
// for the base record. The 255 newest events are written, oldest first.
QDataStream &MyDeviceStatusIo::serializeParam(QDataStream &s)
{
    QList<qint64> keys = m_statusItems.keys();
    std::sort(keys.begin(), keys.end());
    if (keys.size() > kMaxSavedEvents)
        keys = keys.mid(keys.size() - kMaxSavedEvents);
    MyIoParamStream::writeVersion(s);
    s << qint8(keys.size());
    for (qint64 key : qAsConst(keys))
        s << key << m_statusItems.value(key);
    return QBaseIo::serializeParam(s);
}

QDataStream &MyDeviceStatusIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "MyDeviceStatusIo", getNameAndStatus(false)))
        return s;
    qint8 rawCount = 0;
    s >> rawCount;
    const int count = quint8(rawCount);
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, kMyDeviceStatusIoMinEntryBytes)) {
        qWarning() << "Unable to extract MyDeviceStatusIo" << getNameAndStatus(false) << "parameters in version"
                   << MyIoParamStream::kVersion << "!!";
        return s;
    }
    QHash<qint64, MyEventLogItem> items;
    items.reserve(qMax(count, 1));
    for (int i = 0; i < count; ++i) {
        MyEventLogItem item;
        qint64 key = 0;
        s >> key >> item;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "Unable to extract MyDeviceStatusIo" << getNameAndStatus(false) << "parameters in version"
                       << MyIoParamStream::kVersion << "!!";
            return s;
        }
        items.insert(key, item);
    }
    m_statusItems.clear();
    addStatusItems(items);
    return QBaseIo::deSerializeParam(s);
}

void MyDeviceStatusIo::resetStatus()
{
    m_statusReceived = false;
    m_statusItems.clear();
    m_lastStatusTime = 0;
}
