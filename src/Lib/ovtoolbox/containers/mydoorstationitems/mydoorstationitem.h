#ifndef MYDOORSTATIONITEM_H
#define MYDOORSTATIONITEM_H

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One IP door station of an outside maker: its kind, model, network place,
// firmware, relays, call buttons and the accounts used to log in to it.
// Subclasses talk to the station.
class MyDoorStationItem {
public:
    enum DoorStationType : qint32 { UNKNOWN = 0, DOORBIRD = 1 };

    using User = QPair<QString, QString>; // user name, password
    using UserList = QList<User>;
    using ButtonHash = QHash<QString, qint16>; // button identifier -> index

    MyDoorStationItem();
    MyDoorStationItem(const MyDoorStationItem &other);
    MyDoorStationItem &operator=(const MyDoorStationItem &other);
    virtual ~MyDoorStationItem();

    virtual bool isReachable() const = 0;
    virtual QString getVideoUrl() const = 0;
    virtual QString getAudioReceiveUrl() const = 0;
    virtual QString getAudioTransmitUrl() const = 0;
    // Fills the item from the station's description; answers a request code.
    virtual int getInfo() = 0;
    virtual int openDoor(quint16 relayIndex) const = 0;
    virtual int lightOn() const = 0;
    virtual int restart() const = 0;

    // Values 0 and 1 are types; any other gives UNKNOWN with `ok` false.
    static DoorStationType validateDoorStationTypes(quint8 value, bool *ok = nullptr);

    DoorStationType getDoorStationType() const { return m_type; }
    void setDoorStationType(const DoorStationType &type) { m_type = type; }
    QString getModel() const { return m_model; }
    void setModel(const QString &model) { m_model = model; }
    QString getHost() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    QHostAddress getIp() const { return m_ip; }
    void setIp(const QHostAddress &ip) { m_ip = ip; }
    quint16 getPort() const { return m_port; }
    void setPort(const quint16 &port) { m_port = port; }
    QString getMac() const { return m_mac; }
    // Stored without "-" and ":" and in capitals.
    void setMac(const QString &mac);
    QString getFirmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }
    QStringList getRelays() const { return m_relays; }
    void setRelays(const QStringList &relays) { m_relays = relays; }
    int getRelayCount() const { return m_relays.size(); }
    qint16 getMaxButtonCount() const { return m_maxButtonCount; }
    void setMaxButtonCount(const qint16 &count) { m_maxButtonCount = count; }
    ButtonHash getButtons() const { return m_buttons; }
    void setButtons(const ButtonHash &buttons) { m_buttons = buttons; }
    int getButtonCount() const { return m_buttons.size(); }
    // The entries of the buttons map, not the model's number of buttons.
    int getButtonsCount() const { return getButtonCount(); }
    UserList getUsers() const { return m_users; }
    void setUsers(const UserList &users) { m_users = users; }
    // Empty texts when there is no entry at `index`.
    QString getUser(int index) const;
    QString getPassword(int index) const;
    // Overwrites the first entry of the same user name, else appends.
    void addOrUpdateUser(const User &user);
    void removeUser(int index);

    bool operator==(const MyDoorStationItem &other) const;
    bool operator!=(const MyDoorStationItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyDoorStationItem &item);
    friend QDataStream &operator>>(QDataStream &s, MyDoorStationItem &item);
    // Lists the user names only, never a password.
    friend QDebug operator<<(QDebug debug, const MyDoorStationItem &item);

private:
    DoorStationType m_type = UNKNOWN;
    QString m_model;
    QString m_host;
    QHostAddress m_ip;
    quint16 m_port = 0;
    QString m_mac;
    QString m_firmwareVersion;
    QStringList m_relays;
    qint16 m_maxButtonCount = 0;
    ButtonHash m_buttons;
    UserList m_users;
};

QDebug operator<<(QDebug debug, MyDoorStationItem::DoorStationType type);

#endif // MYDOORSTATIONITEM_H
