#ifndef BONJOURSERVICERESOLVER_H
#define BONJOURSERVICERESOLVER_H

#include "bonjourrecord.h"
#include "dnssdapi.h"

#include <QHostInfo>
#include <QObject>

class QSocketNotifier;

// Turns one DNS-SD instance into host addresses and a port; one resolve at
// a time, idle again after every result or error.
class BonjourServiceResolver : public QObject {
    Q_OBJECT

public:
    explicit BonjourServiceResolver(QObject *parent);
    ~BonjourServiceResolver() override;

    void resolveBonjourRecord(const BonjourRecord &record);
    bool isResolving() const { return m_ref != nullptr; }

signals:
    void bonjourRecordResolved(const QHostInfo &hostInfo, int port);
    void error(DNSServiceErrorType error);

public slots:
    void bonjourSocketReadyRead();
    void cleanupResolve();
    void finishConnect(const QHostInfo &hostInfo);

private:
    static void resolveReply(DNSServiceRef, DNSServiceFlags, quint32, DNSServiceErrorType errorCode, const char *,
                             const char *hostTarget, quint16 port, quint16, const unsigned char *, void *context);

    DNSServiceRef m_ref = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    int m_port = -1;
    // the host look-up of the running resolve (-1: none)
    int m_lookupId = -1;
};

#endif // BONJOURSERVICERESOLVER_H
