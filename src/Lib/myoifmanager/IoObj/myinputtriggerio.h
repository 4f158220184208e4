#ifndef MYINPUTTRIGGERIO_H
#define MYINPUTTRIGGERIO_H

#include "IoObj/qinputio.h"

// An input that only fires events: links start from it, but it has no
// options, takes no part in conditions, memos or scenes and stays out of the
// house layouts.
class MyInputTriggerIo : public QInputIo
{
public:
    MyInputTriggerIo(QBaseModule *parent, quint8 ioIndex);

    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void setInputOption(const quint8 &option) override;
    void setLongPushSelected(bool on) override;
    void setLinksTempoMode(bool on) override;
    bool hasOtherLinkOfKind8(QBaseLink *link) const override;

protected:
    ~MyInputTriggerIo() override;
};

#endif // MYINPUTTRIGGERIO_H
