/*
 * Declares a DNS-SD browser that joins the daemon's C callback interface to Qt signals, driven by
 * activity on the daemon's socket.
 */
#ifndef BONJOURSERVICEBROWSER_H
#define BONJOURSERVICEBROWSER_H

#include "bonjourrecord.h"
#include "dnssdapi.h"

#include <QObject>

class QSocketNotifier;

// Collects the instances of one DNS-SD service type while its thread runs
// its event loop.
class BonjourServiceBrowser : public QObject {
    Q_OBJECT

public:
    explicit BonjourServiceBrowser(QObject *parent = nullptr);
    ~BonjourServiceBrowser() override;

    void startBrowsing(const QString &serviceType);
    // Refers to the live list, which later replies change; copy it to keep a snapshot.
    const QList<BonjourRecord> &records() const { return m_records; }

signals:
    void currentBonjourRecordsChanged(const QList<BonjourRecord> &list);
    void error(DNSServiceErrorType err);

public slots:
    void bonjourSocketReadyRead();

private:
    // Static because the C library takes a plain function pointer; context carries the object.
    static void browseReply(DNSServiceRef, DNSServiceFlags flags, quint32, DNSServiceErrorType errorCode,
                            const char *serviceName, const char *regType, const char *replyDomain, void *context);

    // Owned here and released in the destructor; null while no browse is open.
    DNSServiceRef m_ref = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QList<BonjourRecord> m_records;
};

#endif // BONJOURSERVICEBROWSER_H
