#include "bonjourserviceresolver.h"

#include <QSocketNotifier>
#include <QtEndian>

BonjourServiceResolver::BonjourServiceResolver(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<DNSServiceErrorType>("DNSServiceErrorType");
}

BonjourServiceResolver::~BonjourServiceResolver()
{
    cleanupResolve();
}

void BonjourServiceResolver::resolveBonjourRecord(const BonjourRecord &record)
{
    if (isResolving()) {
        qWarning() << "resolve in process, aborting";
        return;
    }
    const DNSServiceErrorType err = DnsSdApi::resolve(
        &m_ref, 0, 0, record.serviceName.toUtf8().constData(), record.registeredType.toUtf8().constData(),
        record.replyDomain.toUtf8().constData(), &BonjourServiceResolver::resolveReply, this);
    if (err != DnsSdApi::kNoError) {
        m_ref = nullptr;
        emit error(err);
        return;
    }
    const int fd = DnsSdApi::refSockFD(m_ref);
    if (fd == -1) {
        cleanupResolve();
        emit error(DnsSdApi::kInvalid);
        return;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &BonjourServiceResolver::bonjourSocketReadyRead);
}

void BonjourServiceResolver::bonjourSocketReadyRead()
{
    // after the daemon's answer its socket is no concern of the resolve
    if (!m_ref)
        return;
    m_reply = Reply();
    const DNSServiceErrorType err = DnsSdApi::processResult(m_ref);
    const Reply reply = m_reply;
    m_reply = Reply();
    if (!reply.given) {
        if (err == DnsSdApi::kNoError)
            return;
        // A service that failed here fails again on every read: the resolve
        // ends, and the resolver is free for the next one.
        cleanupResolve();
        emit error(err);
        return;
    }
    // The daemon's first answer is the outcome of its part, whatever the
    // read then says; it is let go outside its own callback.
    releaseDaemon();
    if (reply.error != DnsSdApi::kNoError) {
        // Idle before the signal, so a receiver may start the next resolve.
        cleanupResolve();
        emit error(reply.error);
        return;
    }
    m_port = reply.port;
    m_lookupId = QHostInfo::lookupHost(reply.host, this, SLOT(finishConnect(QHostInfo)));
}

void BonjourServiceResolver::resolveReply(DNSServiceRef, DNSServiceFlags, quint32, DNSServiceErrorType errorCode,
                                          const char *, const char *hostTarget, quint16 port, quint16,
                                          const unsigned char *, void *context)
{
    auto *self = static_cast<BonjourServiceResolver *>(context);
    // answers after the first one of a read (more interfaces) change nothing
    if (self->m_reply.given)
        return;
    self->m_reply.given = true;
    self->m_reply.error = errorCode;
    if (errorCode == DnsSdApi::kNoError) {
        self->m_reply.host = QString::fromUtf8(hostTarget ? hostTarget : "");
        self->m_reply.port = qFromBigEndian(port);
    }
}

void BonjourServiceResolver::finishConnect(const QHostInfo &hostInfo)
{
    // the answer of a resolve that was ended before its look-up came back
    if (m_lookupId == -1 || hostInfo.lookupId() != m_lookupId)
        return;
    const int port = m_port;
    m_lookupId = -1;
    m_port = -1;
    emit bonjourRecordResolved(hostInfo, port);
}

void BonjourServiceResolver::releaseDaemon()
{
    if (m_ref)
        DnsSdApi::refDeallocate(m_ref);
    m_ref = nullptr;
    // Results arrive inside the notifier's own signal: never delete it there.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
    }
    m_notifier = nullptr;
}

void BonjourServiceResolver::cleanupResolve()
{
    releaseDaemon();
    if (m_lookupId != -1)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    m_port = -1;
}
