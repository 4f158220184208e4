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
    if (m_ref) {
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
        emit error(DnsSdApi::kInvalid);
        cleanupResolve();
        return;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &BonjourServiceResolver::bonjourSocketReadyRead);
}

void BonjourServiceResolver::bonjourSocketReadyRead()
{
    if (!m_ref)
        return;
    const DNSServiceErrorType err = DnsSdApi::processResult(m_ref);
    if (err != DnsSdApi::kNoError) {
        // A service that failed here fails again on every read: the resolve
        // ends, and the resolver is free for the next one.
        cleanupResolve();
        emit error(err);
    }
}

void BonjourServiceResolver::resolveReply(DNSServiceRef, DNSServiceFlags, quint32, DNSServiceErrorType errorCode,
                                          const char *, const char *hostTarget, quint16 port, quint16,
                                          const unsigned char *, void *context)
{
    auto *self = static_cast<BonjourServiceResolver *>(context);
    if (errorCode != DnsSdApi::kNoError) {
        // Idle before the signal, so a receiver may start the next resolve.
        self->cleanupResolve();
        emit self->error(errorCode);
        return;
    }
    self->m_port = qFromBigEndian(port);
    self->m_lookupId = QHostInfo::lookupHost(QString::fromUtf8(hostTarget), self, SLOT(finishConnect(QHostInfo)));
}

void BonjourServiceResolver::finishConnect(const QHostInfo &hostInfo)
{
    // the answer of a resolve that was ended before its look-up came back
    if (!m_ref || hostInfo.lookupId() != m_lookupId)
        return;
    emit bonjourRecordResolved(hostInfo, m_port);
    QMetaObject::invokeMethod(this, "cleanupResolve", Qt::QueuedConnection);
}

void BonjourServiceResolver::cleanupResolve()
{
    if (!m_ref)
        return;
    if (m_notifier)
        m_notifier->setEnabled(false);
    DnsSdApi::refDeallocate(m_ref);
    m_ref = nullptr;
    if (m_lookupId != -1)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    // Results arrive inside the notifier's own signal: never delete it there.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
    }
    m_notifier = nullptr;
    m_port = -1;
}
