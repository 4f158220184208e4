#ifndef MYLIGHTDRIVERITEM_H
#define MYLIGHTDRIVERITEM_H

#include <QString>
#include <QVersionNumber>

class MyXwIo;

// One light driver of a light-bus module while a bus scan is compared with
// the installation. Items are equal when their serials are.
class MyLightDriverItem {
public:
    // A driver that answered the scan, with its one-byte version.
    MyLightDriverItem(quint32 serial = 0, quint8 versionByte = 0);
    // A driver the installation holds as one of the module's outputs.
    explicit MyLightDriverItem(const MyXwIo *io);

    quint32 getSerial() const { return m_serial; }
    QVersionNumber getVersion() const { return m_version; }
    QString getName() const { return m_name; }
    quint64 getGroups() const { return m_groups; }
    quint32 getNewSerial() const { return m_newSerial; }
    QVersionNumber getNewVersion() const { return m_newVersion; }
    bool isAway() const { return m_away; }

    void setSerial(const quint32 &serial) { m_serial = serial; }
    void setVersion(const QVersionNumber &version) { m_version = version; }
    void setName(const QString &name) { m_name = name; }
    void setGroups(const quint64 &groups) { m_groups = groups; }
    void setNewSerial(const quint32 &serial) { m_newSerial = serial; }
    void setNewVersion(const QVersionNumber &version) { m_newVersion = version; }
    void setAway(bool away) { m_away = away; }

    bool operator==(const MyLightDriverItem &other) const { return m_serial == other.m_serial; }
    bool operator!=(const MyLightDriverItem &other) const { return !(*this == other); }

private:
    quint32 m_serial = 0;
    QVersionNumber m_version;
    QString m_name;
    quint64 m_groups = 0;
    quint32 m_newSerial = 0;
    QVersionNumber m_newVersion{0};
    bool m_away = false;
};

// The name the light-bus dialogs know the item by.
using MyXwDriverItem = MyLightDriverItem;

#endif // MYLIGHTDRIVERITEM_H
