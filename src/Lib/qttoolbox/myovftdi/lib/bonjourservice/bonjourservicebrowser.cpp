/*
 * Browses for DNS-SD services of one type and keeps the current list of instances. startBrowsing
 * opens a daemon reference and watches its socket; when data arrives, bonjourSocketReadyRead lets
 * the library process it, which calls browseReply before returning. That callback updates
 * m_records and signals the list once a batch of replies is complete.
 */
#include "bonjourservicebrowser.h"

#include <QSocketNotifier>

BonjourServiceBrowser::BonjourServiceBrowser(QObject *parent)
    : QObject(parent)
{
    // Registered by name so that the error signal can pass through a queued connection between
    // threads.
    qRegisterMetaType<DNSServiceErrorType>("DNSServiceErrorType");
}

BonjourServiceBrowser::~BonjourServiceBrowser()
{
    if (m_ref)
        DnsSdApi::refDeallocate(m_ref);
}

void BonjourServiceBrowser::startBrowsing(const QString &serviceType)
{
    const DNSServiceErrorType err = DnsSdApi::browse(&m_ref, 0, 0, serviceType.toUtf8().constData(), nullptr,
                                                     &BonjourServiceBrowser::browseReply, this);
    if (err != DnsSdApi::kNoError) {
        m_ref = nullptr;
        emit error(err);
        return;
    }
    const int fd = DnsSdApi::refSockFD(m_ref);
    if (fd == -1) {
        emit error(DnsSdApi::kInvalid);
        return;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &BonjourServiceBrowser::bonjourSocketReadyRead);
}

void BonjourServiceBrowser::bonjourSocketReadyRead()
{
    const DNSServiceErrorType err = DnsSdApi::processResult(m_ref);
    if (err != DnsSdApi::kNoError)
        emit error(err);
}

void BonjourServiceBrowser::browseReply(DNSServiceRef, DNSServiceFlags flags, quint32, DNSServiceErrorType errorCode,
                                        const char *serviceName, const char *regType, const char *replyDomain,
                                        void *context)
{
    auto *self = static_cast<BonjourServiceBrowser *>(context);
    if (errorCode != DnsSdApi::kNoError) {
        emit self->error(errorCode);
        return;
    }
    const BonjourRecord record(QString::fromUtf8(serviceName), QString::fromUtf8(regType),
                               QString::fromUtf8(replyDomain));
    // A reply without the add flag reports a service that has gone.
    if (flags & DnsSdApi::kFlagAdd) {
        if (!self->m_records.contains(record))
            self->m_records.append(record);
    } else {
        self->m_records.removeAll(record);
    }
    // While this flag is set more replies are waiting, so a burst of five gives one signal with
    // the final list, not five.
    if (!(flags & DnsSdApi::kFlagMoreComing))
        emit self->currentBonjourRecordsChanged(self->m_records);
}
