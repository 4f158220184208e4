#ifndef BONJOURSERVICERESOLVER_H
#define BONJOURSERVICERESOLVER_H

#include "bonjourrecord.h"
#include "dnssdapi.h"

#include <QHostInfo>
#include <QObject>

class QSocketNotifier;

// Turns one DNS-SD instance into host addresses and a port; one resolve at
// a time, idle again after every result or error. A resolve asks the
// daemon, then looks its answer's host up: once the daemon has answered,
// its reference is released, so that a failure of its socket afterwards is
// no outcome of that resolve, and the resolve ends, idle, before its result
// is told, so that a receiver may start the next one from it.
class BonjourServiceResolver : public QObject {
    Q_OBJECT

public:
    explicit BonjourServiceResolver(QObject *parent);
    ~BonjourServiceResolver() override;

    void resolveBonjourRecord(const BonjourRecord &record);
    // The daemon is asked, or its answer's host is being looked up.
    bool isResolving() const { return m_ref != nullptr || m_lookupId != -1; }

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

    // Ends the daemon's part: its reference and the notifier of its socket.
    void releaseDaemon();

    // what the daemon's callback gave during one read of its socket
    struct Reply {
        bool given = false;
        DNSServiceErrorType error = 0;
        QString host;
        int port = -1;
    };

    DNSServiceRef m_ref = nullptr;
    Reply m_reply;
    QSocketNotifier *m_notifier = nullptr;
    // the port the daemon answered, while its host is looked up
    int m_port = -1;
    // the host look-up of the running resolve (-1: none)
    int m_lookupId = -1;
};

#endif // BONJOURSERVICERESOLVER_H
