#ifndef MYACCESSCTRLIO_H
#define MYACCESSCTRLIO_H

#include <QDateTime>
#include <QList>
#include <QPair>

#include "IoObj/qbaseio.h"
#include "globalclass/mycardaccessitem.h"

// The access-control input of a gateway: the cards presented at its reader,
// newest first. It reads as on for two seconds after each access; the list
// lives only while the program runs and is never saved.
class MyAccessCtrlIo : public QBaseIo
{
public:
    typedef QPair<MyCardAccessItem, QDateTime> Access;

    static constexpr int kMaxAccesses = 99;
    // seconds an access keeps the input on
    static constexpr qint64 kCurrentSeconds = 2;

    MyAccessCtrlIo(QBaseModule *module, quint8 index);

    // Records a presented card, timed now. A card without UUID is refused.
    bool addAccess(const MyCardAccessItem &card);
    // The card of the newest access while it is current, else an empty card.
    MyCardAccessItem getLastAccess() const;
    QList<Access> getAccessList() const { return m_accesses; }
    void clearAccessList() { m_accesses.clear(); }

    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    bool isNewestCurrent() const;

    QList<Access> m_accesses;

protected:
    ~MyAccessCtrlIo() override;
};

#endif // MYACCESSCTRLIO_H
