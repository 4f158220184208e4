#ifndef QIRIO_H
#define QIRIO_H

#include "IoObj/qinputio.h"

// The input of an IR receiver: one remote control whose keys trigger links.
// Per key it keeps whether long pushes are told apart, and the last remote
// push event the bus reported.
class QIrIo : public QInputIo
{
public:
    static constexpr int kKeyCount = 32;
    static constexpr int kParamTable = 21;

    QIrIo(QBaseModule *parent, quint8 ioIndex);

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void setLongPush(int key, bool on) override;
    using QInputIo::getLongPushValue;
    bool getLongPushValue(QBaseLink *link, quint8 key) override;

    quint8 getLongPush(int key) const;
    // The key's byte as the record holds it, given back after a change let go.
    void setLongPushByte(int key, quint8 value)
    {
        if (key >= 1 && key <= kKeyCount)
            m_longPush[key - 1] = value;
    }
    bool setTelecoPushStatus(const MyOvEnum::TelecoPushStatusEvent &event);
    MyOvEnum::TelecoPushStatusEvent getTelecoPushStatus() const { return m_lastTelecoEvent; }

private:
    quint8 m_longPush[kKeyCount] = {};
    int m_paramOv2Offset = 0;
    MyOvEnum::TelecoPushStatusEvent m_lastTelecoEvent;

protected:
    ~QIrIo() override = default;
};

#endif // QIRIO_H
