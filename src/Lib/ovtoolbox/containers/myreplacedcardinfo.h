#ifndef MYREPLACEDCARDINFO_H
#define MYREPLACEDCARDINFO_H

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVersionNumber>

#include "containers/myscannedcardinfo.h"

// One row of the scan results: a module found, away, replaced by another one
// (new card) or whose firmware changes (new version).
class MyReplacedCardInfo {
public:
    using Kind = MyScannedCardInfo::Kind;

    MyReplacedCardInfo();
    MyReplacedCardInfo(const MyReplacedCardInfo &other) = default;
    MyReplacedCardInfo &operator=(const MyReplacedCardInfo &other) = default;

    // Registers the value, pointer, shared-pointer, list and hash forms with
    // the stream operators; does nothing once the type is known.
    static void registerMetaTypes();
    // The raw value when it is 0 or 1, else 0 (with `ok` false).
    static Kind validateKind(qint32 raw, bool *ok = nullptr);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    quint32 getCard() const { return m_card; }
    void setCard(quint32 card) { m_card = card; }
    quint32 getNewCard() const { return m_newCard; }
    void setNewCard(quint32 card) { m_newCard = card; }
    quint16 getLocal() const { return m_local; }
    void setLocal(quint16 local) { m_local = local; }
    QVersionNumber getVersion() const { return m_version; }
    void setVersion(QVersionNumber version) { m_version = version; }
    QVersionNumber getNewVersion() const { return m_newVersion; }
    void setNewVersion(QVersionNumber version) { m_newVersion = version; }
    Kind getKind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    bool isLoader() const { return m_loader; }
    void setLoader(bool loader) { m_loader = loader; }
    bool isAway() const { return m_away; }
    void setAway(bool away) { m_away = away; }
    QVariant getData() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }

    // A found module, not (yet) replaced: new card and new version are its own.
    void setFromScanned(const MyScannedCardInfo &scanned);

    bool operator==(const MyReplacedCardInfo &other) const;
    bool operator!=(const MyReplacedCardInfo &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyReplacedCardInfo &info);
    friend QDataStream &operator>>(QDataStream &s, MyReplacedCardInfo &info);
    friend QDebug operator<<(QDebug debug, const MyReplacedCardInfo &info);

private:
    QString m_name;
    quint32 m_card = 0;
    quint32 m_newCard = 0;
    quint16 m_local = 0;
    QVersionNumber m_version{0};
    QVersionNumber m_newVersion{0};
    Kind m_kind = MyScannedCardInfo::Kind0;
    bool m_loader = false;
    bool m_away = false;
    QVariant m_data;
};

Q_DECLARE_METATYPE(MyReplacedCardInfo)
Q_DECLARE_METATYPE(MyReplacedCardInfo *)
Q_DECLARE_METATYPE(const MyReplacedCardInfo *)
Q_DECLARE_METATYPE(QSharedPointer<MyReplacedCardInfo>)
Q_DECLARE_METATYPE(QList<MyReplacedCardInfo>)
Q_DECLARE_METATYPE(QList<MyReplacedCardInfo *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyReplacedCardInfo>>)

#endif // MYREPLACEDCARDINFO_H
