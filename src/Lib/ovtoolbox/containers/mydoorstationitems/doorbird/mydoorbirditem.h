#ifndef MYDOORBIRDITEM_H
#define MYDOORBIRDITEM_H

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include "containers/mydoorstationitems/mydoorstationitem.h"

// A DoorBird door station, driven over its local HTTP interface. Requests are
// synchronous and block the calling thread for at most kTimeoutMs.
class MyDoorBirdItem : public MyDoorStationItem {
public:
    // Results of a request.
    enum RequestResult {
        RequestOk = 0,
        RequestNoHandle = -1,
        RequestFailed = -2,
        RequestHttpError = -3,
    };
    static constexpr long kTimeoutMs = 3000;
    // The description and pages of a station are small; a larger answer is
    // not a station's and is cut off as a failed transfer.
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;

    MyDoorBirdItem();
    MyDoorBirdItem(const MyDoorBirdItem &other) = default;
    MyDoorBirdItem &operator=(const MyDoorBirdItem &other) = default;
    ~MyDoorBirdItem() override;

    // Registers the value, pointer, shared-pointer, list and list-of-pairs
    // forms with the stream operators; does nothing once the type is known.
    static void registerMetaTypes();
    // Written ahead of a shared item's byte form to say which kind follows.
    static QString typeName();

    bool isReachable() const override;
    QString getVideoUrl() const override;
    QString getAudioReceiveUrl() const override;
    QString getAudioTransmitUrl() const override;
    int getInfo() override;
    // Chooses a relay only when the station has more than one.
    int openDoor(quint16 relayIndex) const override;
    int lightOn() const override;
    int restart() const override;

    // One HTTP GET. `credentials` is "user:password" (the user name ends at
    // the first ':'), sent as Basic authentication and never in the URL.
    // Only http and https are fetched and redirects are not followed.
    static int requestFunction(const QString &url, const QString &credentials,
                               QByteArray &header, QByteArray &body);
    // True when the root page at the address names the maker.
    static bool isDoorBird(const QHostAddress &ip);
    // The same for an address text, which may carry a port ("host:port").
    static bool isDoorBird(const QString &address);

    // Fills the item from a description answer (the body of the info page).
    void applyInfo(const QByteArray &body);

private:
    // The IP address text when set, otherwise the host text.
    QString stationAddress() const;
    // scheme://address (with the address's own port if it carries one);
    // invalid when the address is not a plain host.
    static QUrl stationUrl(const QString &address, const QString &scheme, const QString &path);
    QString mediaUrl(const QString &scheme, int port, const QString &path) const;
    int request(const QUrl &url, QByteArray *body = nullptr) const;
    static int request(const QUrl &url, const QString &user, const QString &password,
                       QByteArray &header, QByteArray &body);
};

Q_DECLARE_METATYPE(MyDoorBirdItem)
Q_DECLARE_METATYPE(MyDoorBirdItem *)
Q_DECLARE_METATYPE(const MyDoorBirdItem *)
Q_DECLARE_METATYPE(QSharedPointer<MyDoorBirdItem>)
Q_DECLARE_METATYPE(QList<MyDoorBirdItem>)
Q_DECLARE_METATYPE(QList<MyDoorBirdItem *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyDoorBirdItem>>)

#endif // MYDOORBIRDITEM_H
