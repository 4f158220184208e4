#ifndef QINPUTIO_H
#define QINPUTIO_H

#include "IoObj/qbaseio.h"
#include "Tools/myovenum.h"

// One push-button or contact input of a bus module.
class QInputIo : public QBaseIo
{
public:
    QInputIo(QBaseModule *parent, quint8 ioIndex);

    // Table code 0: `record` is the address of a QByteArray holding the two
    // inline parameter bytes of the IO's record (inverted, long-push mode).
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    virtual void setInputOption(const quint8 &option);
    virtual void setLongPushSelected(bool on);
    virtual void setLinksTempoMode(bool on);
    virtual void setInverted(bool on);
    virtual void setLongPush(int key, bool on);
    virtual bool hasOtherLinkOfKind8(QBaseLink *link) const;
    virtual int getLongPushValue(int a, int b);
    // Whether another link of the same key already needs long pushes told
    // apart; plain inputs have no keys.
    virtual bool getLongPushValue(QBaseLink *link, quint8 key);
    virtual quint8 getInputOption() const;

    bool isInverted() const { return m_inverted; }
    bool isLongPushSelected() const { return m_longPushMode != 0; }
    quint8 getLongPushMode() const { return m_longPushMode; }
    // The mode as the record holds it, given back after a change let go.
    void setLongPushMode(quint8 mode) { m_longPushMode = mode; }
    int getPushStatus() const { return m_pushStatus; }
    bool setPushStatus(const MyOvEnum::InputPushStatusEvent &event);

    static bool isPressedStatus(int status) { return status == 1 || status == 3 || status == 5; }

protected:
    // Another link (of the given key, any key for -1) that needs long pushes
    // told apart: a command of push class 8 or a long-push input event.
    bool hasOtherLongPushLink(const QBaseLink *link, int key) const;

    bool m_inverted = false;
    quint8 m_inputOption = 1;
    quint8 m_longPushMode = 0;
    int m_pushStatus = 0;

    ~QInputIo() override;
};

#endif // QINPUTIO_H
