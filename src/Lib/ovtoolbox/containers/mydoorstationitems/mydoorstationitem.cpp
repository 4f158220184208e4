#include "containers/mydoorstationitems/mydoorstationitem.h"

#include <algorithm>

#include "containers/mycontainerstream.h"

namespace {
constexpr qint32 kDoorStationStreamVersion = 2;

QString listText(const QStringList &items)
{
    return QStringLiteral("(") + items.join(QStringLiteral(", ")) + QStringLiteral(")");
}
} // namespace

MyDoorStationItem::MyDoorStationItem() = default;

MyDoorStationItem::MyDoorStationItem(const MyDoorStationItem &other)
{
    *this = other;
}

MyDoorStationItem &MyDoorStationItem::operator=(const MyDoorStationItem &other)
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_model = other.m_model;
    m_host = other.m_host;
    m_ip = other.m_ip;
    m_port = other.m_port;
    setMac(other.m_mac);
    m_firmwareVersion = other.m_firmwareVersion;
    m_relays = other.m_relays;
    m_maxButtonCount = other.m_maxButtonCount;
    m_buttons = other.m_buttons;
    m_users = other.m_users;
    return *this;
}

MyDoorStationItem::~MyDoorStationItem() = default;

MyDoorStationItem::DoorStationType MyDoorStationItem::validateDoorStationTypes(quint8 value, bool *ok)
{
    const bool valid = value == UNKNOWN || value == DOORBIRD;
    if (ok)
        *ok = valid;
    if (!valid) {
        qDebug() << "Bad DoorStationTypes" << int(value);
        return UNKNOWN;
    }
    return DoorStationType(value);
}

void MyDoorStationItem::setMac(const QString &mac)
{
    QString text = mac;
    text.remove(QLatin1Char('-'));
    text.remove(QLatin1Char(':'));
    m_mac = text.toUpper();
}

QString MyDoorStationItem::getUser(int index) const
{
    return index >= 0 && index < m_users.size() ? m_users.at(index).first : QString();
}

QString MyDoorStationItem::getPassword(int index) const
{
    return index >= 0 && index < m_users.size() ? m_users.at(index).second : QString();
}

void MyDoorStationItem::addOrUpdateUser(const User &user)
{
    for (User &entry : m_users) {
        if (entry.first == user.first) {
            entry = user;
            return;
        }
    }
    m_users.append(user);
}

void MyDoorStationItem::removeUser(int index)
{
    if (index >= 0 && index < m_users.size())
        m_users.removeAt(index);
}

bool MyDoorStationItem::operator==(const MyDoorStationItem &other) const
{
    return m_type == other.m_type && m_model == other.m_model && m_host == other.m_host
        && m_ip == other.m_ip && m_port == other.m_port && m_mac == other.m_mac
        && m_firmwareVersion == other.m_firmwareVersion && m_relays == other.m_relays
        && m_maxButtonCount == other.m_maxButtonCount && m_buttons == other.m_buttons
        && m_users == other.m_users;
}

QDataStream &operator<<(QDataStream &s, const MyDoorStationItem &item)
{
    s << kDoorStationStreamVersion << qint8(item.m_type) << item.m_model << item.m_host << item.m_ip
      << qint16(item.m_port) << item.m_mac << item.m_firmwareVersion << item.m_relays
      << item.m_maxButtonCount;
    MyContainerStream::writeStringInt16Hash(s, item.m_buttons);
    s << item.m_users;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyDoorStationItem &item)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1 && version != 2) {
        qDebug() << "!! version of MyDoorStationItem not handled" << quint32(version);
        // The fields of an unknown version stay unread: what follows on the
        // stream cannot be read reliably.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 type = 0;
    QString model, host, mac, firmware;
    QHostAddress ip;
    qint16 port = 0;
    QStringList relays;
    s >> type >> model >> host >> ip >> port >> mac;
    if (version == 1) {
        // The first layout knew one account only, stored between MAC and firmware.
        MyDoorStationItem::User user;
        s >> user.first >> user.second >> firmware;
        if (!MyContainerStream::readStringList(s, relays))
            return s;
        item.m_type = MyDoorStationItem::DoorStationType(quint8(type));
        item.m_model = model;
        item.m_host = host;
        item.m_ip = ip;
        item.m_port = quint16(port);
        item.setMac(mac);
        item.addOrUpdateUser(user);
        item.m_firmwareVersion = firmware;
        item.m_relays = relays;
        return s;
    }
    qint16 maxButtons = 0;
    MyDoorStationItem::ButtonHash buttons;
    MyDoorStationItem::UserList users;
    s >> firmware;
    if (!MyContainerStream::readStringList(s, relays))
        return s;
    s >> maxButtons;
    if (!MyContainerStream::readStringInt16Hash(s, buttons)
        || !MyContainerStream::readStringPairList(s, users))
        return s;
    item.m_type = MyDoorStationItem::DoorStationType(quint8(type));
    item.m_model = model;
    item.m_host = host;
    item.m_ip = ip;
    item.m_port = quint16(port);
    item.setMac(mac);
    item.m_firmwareVersion = firmware;
    item.m_relays = relays;
    item.m_maxButtonCount = maxButtons;
    item.m_buttons = buttons;
    item.m_users = users;
    return s;
}

QDebug operator<<(QDebug debug, MyDoorStationItem::DoorStationType type)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    switch (type) {
    case MyDoorStationItem::UNKNOWN:
        debug << "UNKNOWN";
        break;
    case MyDoorStationItem::DOORBIRD:
        debug << "DOORBIRD";
        break;
    }
    return debug;
}

QDebug operator<<(QDebug debug, const MyDoorStationItem &item)
{
    // Buttons in index order, so the text does not depend on hash order.
    QList<QPair<qint16, QString>> buttons;
    for (auto it = item.m_buttons.constBegin(); it != item.m_buttons.constEnd(); ++it)
        buttons.append(qMakePair(it.value(), it.key()));
    std::sort(buttons.begin(), buttons.end());
    QStringList buttonIds;
    for (const auto &button : qAsConst(buttons))
        buttonIds.append(button.second);
    QStringList userNames;
    for (const auto &user : item.m_users)
        userNames.append(user.first);

    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "(" << "DEVICE TYPE:" << item.m_type << ", MODEL:" << item.m_model
          << ", HOST:" << item.m_host << ", IP:" << item.m_ip << ", Port:" << item.m_port
          << ", MAC:" << item.m_mac << ", FirmwareVersion:" << item.m_firmwareVersion
          << ", RelayCount:" << item.m_relays.size() << ", RelaysList: " << listText(item.m_relays)
          << ", ButtonCount:" << item.m_buttons.size() << ", Of " << quint16(item.m_maxButtonCount)
          << ", ButtonsList: " << listText(buttonIds) << ", UsersList: " << listText(userNames)
          << ")";
    return debug;
}
