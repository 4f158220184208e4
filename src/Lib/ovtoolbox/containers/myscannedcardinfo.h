#ifndef MYSCANNEDCARDINFO_H
#define MYSCANNEDCARDINFO_H

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>
#include <QVersionNumber>

class MyReplacedCardInfo;

// One module (card) that answered a bus scan with its hello frame.
class MyScannedCardInfo {
public:
    // A two-valued marker that the records carry through copies and streams.
    enum Kind : qint32 { Kind0 = 0, Kind1 = 1 };

    MyScannedCardInfo();
    MyScannedCardInfo(const MyScannedCardInfo &other) = default;
    MyScannedCardInfo &operator=(const MyScannedCardInfo &other) = default;

    // Registers the value, pointer, shared-pointer, list and hash forms with
    // the stream operators; does nothing once the type is known.
    static void registerMetaTypes();
    // The raw value when it is 0 or 1, else 0 (with `ok` false).
    static Kind validateKind(qint32 raw, bool *ok = nullptr);

    quint32 getCard() const { return m_card; }
    void setCard(quint32 card) { m_card = card; }
    quint16 getLocal() const { return m_local; }
    void setLocal(quint16 local) { m_local = local; }
    QVersionNumber getVersion() const { return m_version; }
    void setVersion(QVersionNumber version) { m_version = version; }
    Kind getKind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    bool isLoader() const { return m_loader; }
    void setLoader(bool loader) { m_loader = loader; }
    bool isAway() const { return m_away; }
    void setAway(bool away) { m_away = away; }
    QVariant getData() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }

    // Takes the module's own card and version, not the replacing ones.
    void setFromReplaced(const MyReplacedCardInfo &replaced);

    bool operator==(const MyScannedCardInfo &other) const;
    bool operator!=(const MyScannedCardInfo &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyScannedCardInfo &info);
    friend QDataStream &operator>>(QDataStream &s, MyScannedCardInfo &info);
    friend QDebug operator<<(QDebug debug, const MyScannedCardInfo &info);

private:
    quint32 m_card = 0;
    quint16 m_local = 0;
    QVersionNumber m_version{0};
    Kind m_kind = Kind0;
    bool m_loader = false;
    bool m_away = false;
    QVariant m_data;
};

Q_DECLARE_METATYPE(MyScannedCardInfo)
Q_DECLARE_METATYPE(MyScannedCardInfo *)
Q_DECLARE_METATYPE(const MyScannedCardInfo *)
Q_DECLARE_METATYPE(QSharedPointer<MyScannedCardInfo>)
Q_DECLARE_METATYPE(QList<MyScannedCardInfo>)
Q_DECLARE_METATYPE(QList<MyScannedCardInfo *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyScannedCardInfo>>)

#endif // MYSCANNEDCARDINFO_H
