#ifndef MYBASEIPMODULE_H
#define MYBASEIPMODULE_H

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QPair>
#include <QString>

#include "ModuleObj/qbasemodule.h"
#include "containers/myethcfg.h"
#include "status/mycloudstatus.h"

// Base of the modules with a network identity of their own (masters, touch
// screens, Ethernet modules, network gateways, video modules). Holds the
// network identity the module last reported and its update-status text, and
// says where each file sent to the module goes. Nothing here is saved.
class MyBaseIpModule : public QObject, public QBaseModule {
    Q_OBJECT
public:
    // Kinds of file an IP module receives; the values travel in the file
    // transfer protocol.
    enum FileTransfertFileType {
        FileDudEva = 0,
        FileDudevaMd5 = 1,
        FileOsUpdate = 2,
        FileOsUpdateMd5 = 3,
        FileWallpaper = 4
    };
    Q_ENUM(FileTransfertFileType)
    typedef QHash<FileTransfertFileType, QPair<QString, QString>> DestFileList;

    static constexpr int kFileManagerPort = 17484;

    MyBaseIpModule(const TModule *record, const QTextCodec *codec);
    MyBaseIpModule(quint32 serial, QVersionNumber version);

    // Where each requested file kind goes: (remote location URL, file name or
    // full path on the module). Kinds the module does not receive are absent.
    virtual DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const = 0;
    bool isIpModule() const override;
    virtual MyEthCfg getEthCfg() const = 0;
    MyStatusData getStatusData(const quint32 &kind) const override = 0;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    void setAddressEntry(const QNetworkAddressEntry &entry) { m_addressEntry = entry; }
    const QNetworkAddressEntry &getAddressEntry() const { return m_addressEntry; }
    void setGateway(const QHostAddress &address) { m_gateway = address; }
    const QHostAddress &getGateway() const { return m_gateway; }
    void setDns(const QHostAddress &address) { m_dns = address; }
    const QHostAddress &getDns() const { return m_dns; }
    void setIpv4LinkLocal(const QHostAddress &address) { m_ipv4LinkLocal = address; }
    const QHostAddress &getIpv4LinkLocal() const { return m_ipv4LinkLocal; }
    void setIpv6(const QHostAddress &address) { m_ipv6 = address; }
    const QHostAddress &getIpv6() const { return m_ipv6; }
    void setIpv6LinkLocal(const QHostAddress &address) { m_ipv6LinkLocal = address; }
    const QHostAddress &getIpv6LinkLocal() const { return m_ipv6LinkLocal; }
    void setLanConnected(const bool &connected) { m_lanConnected = connected; }
    const bool &isLanConnected() const { return m_lanConnected; }
    void setUpdateStatusTime(const QDateTime &time) { m_updateStatusTime = time; }
    const QDateTime &getUpdateStatusTime() const { return m_updateStatusTime; }
    const QString &getUpdateStatus() const { return m_updateStatus; }
    const bool &isCloudSupported() const { return m_cloudSupported; }
    // The cloud state the module last reported.
    void setCloudStatus(const MyCloudStatus &status) { m_cloudStatus = status; }
    const MyCloudStatus &getCloudStatus() const { return m_cloudStatus; }

    // Stores the text and the time it arrived, then tells the listeners.
    void setUpdateStatus(const QString &text);

    static quint8 getMacTypeByte(const QBaseModuleDefs::ModuleType &type);

signals:
    void newUpdateStatus(QString text);

protected:
    // Reads the version of the stream: true for 1 to `newest`, after which
    // the base stream follows; another version is logged and not read.
    static bool readIpStreamVersion(QDataStream &s, qint32 newest, qint32 &version);
    void setCloudSupported(bool supported) { m_cloudSupported = supported; }
    // The module's address when asked for and known, else its ".local" name.
    QString getHost(bool useIpAddress) const;
    QString getFtpLocation(bool useIpAddress, const QString &path) const;
    QString getFileManagerLocation(bool useIpAddress) const;
    // The file set of the modules that take every file at the root of their
    // anonymous FTP server: the installation file, its MD5, and the system
    // archive "<MODEL>.tar.bz2" with its MD5.
    DestFileList getFtpRootFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const;
    // The settings of a module configured by a DHCP flag and a fixed IPv4
    // address alone: no netmask, gateway and DNS 0.0.0.0.
    static MyEthCfg fixedAddressEthCfg(bool dhcp, quint32 ipv4);

private:
    bool m_cloudSupported = false;
    MyCloudStatus m_cloudStatus;
    QNetworkAddressEntry m_addressEntry;
    QHostAddress m_gateway;
    QHostAddress m_dns;
    QHostAddress m_ipv4LinkLocal;
    QHostAddress m_ipv6;
    QHostAddress m_ipv6LinkLocal;
    bool m_lanConnected = false;
    QString m_updateStatus;
    QDateTime m_updateStatusTime;

protected:
    ~MyBaseIpModule() override;
};

#endif // MYBASEIPMODULE_H
