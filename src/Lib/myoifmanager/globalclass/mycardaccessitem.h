#ifndef MYCARDACCESSITEM_H
#define MYCARDACCESSITEM_H

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>
#include <QString>

// One access token (card or key fob) known to the installation: the identifier
// a reader on the bus reports, the bus of that reader and a user-given name.
class MyCardAccessItem
{
    Q_GADGET
public:
    enum BusSource {
        BusWire1 = 0,
        BusWiegand = 1
    };
    Q_ENUM(BusSource)

    MyCardAccessItem();

    void setUuid(const QByteArray &uuid) { m_uuid = uuid; }
    void setName(const QString &name) { m_name = name; }
    void setBusSource(BusSource source) { m_busSource = source; }
    QByteArray getUuid() const { return m_uuid; }
    QString getName() const { return m_name; }
    BusSource getBusSource() const { return m_busSource; }

    // The bus source as one byte, then the UUID: the same UUID read on the two
    // buses names two different cards.
    QByteArray getFullUuid() const;
    // A UUID opens a door: logs name the card by its last four digits only.
    QString getMaskedUuid() const;

    static bool validateBusSource(quint8 value, BusSource &out);
    static const char *getTypeName() { return "MyCardAccessItem"; }
    static void registerMetaTypes();

    bool operator==(const MyCardAccessItem &other) const;
    bool operator!=(const MyCardAccessItem &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyCardAccessItem &card);
    friend QDataStream &operator>>(QDataStream &s, MyCardAccessItem &card);

private:
    QByteArray m_uuid;
    QString m_name;
    BusSource m_busSource = BusWire1;
};

QDebug operator<<(QDebug dbg, const MyCardAccessItem &card);

Q_DECLARE_METATYPE(MyCardAccessItem)
Q_DECLARE_METATYPE(MyCardAccessItem *)
Q_DECLARE_METATYPE(const MyCardAccessItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyCardAccessItem>)

#endif // MYCARDACCESSITEM_H
