#ifndef MYDEVICESTATUSIO_H
#define MYDEVICESTATUSIO_H

#include <QHash>
#include <QList>

#include "IoObj/qbaseio.h"
#include "globalclass/myeventlogitem.h"

// The health of a device behind a gateway module: its event log, keyed by
// event time; the newest event is the IO's state ("on" while it is not a
// normal event).
class MyDeviceStatusIo : public QBaseIo
{
public:
    // The saved log holds at most this many events: the count is one byte.
    static constexpr int kMaxSavedEvents = 255;

    MyDeviceStatusIo(QBaseModule *parent, quint8 ioIndex);

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    MyEventLogItem getCurrentStatusItem() const { return m_statusItems.value(m_lastStatusTime); }
    void addStatusItem(const MyEventLogItem &item);
    void addStatusItems(const QList<MyEventLogItem> &items);
    void addStatusItems(const QHash<qint64, MyEventLogItem> &items);
    void setStatusItem(const MyEventLogItem &item);
    void setStatusItems(const QList<MyEventLogItem> &items);
    void setStatusItems(const QHash<qint64, MyEventLogItem> &items);
    const QHash<qint64, MyEventLogItem> &getStatusItems() const { return m_statusItems; }
    qint64 getLastStatusTime() const { return m_lastStatusTime; }
    void setRawStatus(const QByteArray &raw) { m_rawStatus = raw; }
    QByteArray &getRawStatus() { return m_rawStatus; }

private:
    void trimLog();

    qint64 m_lastStatusTime = 0;
    QHash<qint64, MyEventLogItem> m_statusItems;
    QByteArray m_rawStatus;

protected:
    ~MyDeviceStatusIo() override;
};

#endif // MYDEVICESTATUSIO_H
