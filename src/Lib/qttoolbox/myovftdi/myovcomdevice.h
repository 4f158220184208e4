#ifndef MYOVCOMDEVICE_H
#define MYOVCOMDEVICE_H

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

// One device or port the program can reach: a master, a network module, a
// touch screen or a port typed in by the user. The session opens its URL.
class MyOvComDevice {
    Q_GADGET

public:
    enum ftModType {
        MODOHUV01 = 0,
        MODQOL03 = 44,
        MODUSBBUS = 21,
        MODOJYW01 = 72,
        MODOHUV02 = 82,
        MODOHUV03 = 83,
        MODOHUV04 = 84,
        MODOKVO05 = 85,
        MODOJYW02 = 93,
        MODKITOVUNO = 98,
        MODOZOBU01 = 104,
        MODKITOVUNOLJ = 110,
        MODCUSTOM = 255,
    };
    Q_ENUM(ftModType)

    // a fixed underlying type: a stored or streamed target may hold any value
    enum TargetUrl : int {
        TargetLan = 0,
        TargetWan = 1,
    };

    MyOvComDevice();

    bool operator==(const MyOvComDevice &o) const;
    bool operator!=(const MyOvComDevice &o) const { return !(*this == o); }

    const quint32 &getSerial() const { return m_serial; }
    void setSerial(const quint32 &serial) { m_serial = serial; }
    const ftModType &getModType() const { return m_modType; }
    void setModType(const ftModType &type) { m_modType = type; }
    const QString &getAlias() const { return m_alias; }
    void setAlias(const QString &alias) { m_alias = alias; }
    bool isBookmarked() const { return m_bookmarked; }
    void setBookmarked(bool b) { m_bookmarked = b; }
    const QVersionNumber &getVersion() const { return m_version; }
    void setVersion(const QVersionNumber &v) { m_version = v; }
    const TargetUrl &getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(const TargetUrl &t) { m_currentTarget = t; }

    void setUrl(const QUrl &url, const TargetUrl &target, bool keepQuery);
    void setUrl(const QUrl &url, bool keepQuery);
    QUrl getUrl(const TargetUrl &target, bool withQuery) const;
    QUrl getUrl(bool withQuery) const;
    void setPort(const quint16 &port, const TargetUrl &target);
    void clear();

    static QString getModName(const ftModType &type);
    QString getModName() const { return getModName(m_modType); }
    static QString getDefaultScheme(const ftModType &type);
    QString getDescription() const;

    // The URL as text with its user information (user name and password)
    // removed: the only form a URL may take in a log line, a message, the
    // settings or a list shown to the user.
    static QString safeUrlText(const QUrl &url);
    static QUrl withoutUserInfo(const QUrl &url);

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyOvComDevice &d);
    friend QDataStream &operator>>(QDataStream &s, MyOvComDevice &d);
    friend QDebug operator<<(QDebug dbg, const MyOvComDevice &d);

private:
    QUrl m_lanUrl;
    QUrl m_wanUrl;
    TargetUrl m_currentTarget = TargetLan;
    quint32 m_serial = 0;
    ftModType m_modType = MODCUSTOM;
    QString m_alias;
    bool m_bookmarked = false;
    QVersionNumber m_version;
};

Q_DECLARE_METATYPE(MyOvComDevice)
Q_DECLARE_METATYPE(MyOvComDevice *)
Q_DECLARE_METATYPE(const MyOvComDevice *)
Q_DECLARE_METATYPE(QSharedPointer<MyOvComDevice>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyOvComDevice>>)

#endif // MYOVCOMDEVICE_H
