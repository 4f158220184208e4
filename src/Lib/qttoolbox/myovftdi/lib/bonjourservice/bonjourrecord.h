#ifndef BONJOURRECORD_H
#define BONJOURRECORD_H

#include <QList>
#include <QMetaType>
#include <QString>

// One DNS-SD service instance as the service names it.
struct BonjourRecord {
    BonjourRecord() = default;
    BonjourRecord(const QString &name, const QString &type, const QString &domain)
        : serviceName(name), registeredType(type), replyDomain(domain) {}

    QString serviceName;
    QString registeredType;
    QString replyDomain;

    bool operator==(const BonjourRecord &o) const
    {
        return serviceName == o.serviceName && registeredType == o.registeredType && replyDomain == o.replyDomain;
    }
    bool operator!=(const BonjourRecord &o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(BonjourRecord)
Q_DECLARE_METATYPE(QList<BonjourRecord>)

#endif // BONJOURRECORD_H
