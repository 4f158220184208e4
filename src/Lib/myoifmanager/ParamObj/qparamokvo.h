#ifndef QPARAMOKVO_H
#define QPARAMOKVO_H

#include <QHostAddress>

#include "ParamObj/qbaseparam.h"

// Network address, access code and speaker volume of an older touch screen
// (table 51). Reading the record also tells the owning screen whether it
// shows the installation's default layouts.
class QParamOkvo : public QBaseParam
{
public:
    static constexpr quint16 kMaxAccessCode = 9999;

    QParamOkvo();
    explicit QParamOkvo(QBaseModule *owner);
    ~QParamOkvo() override;

    void setDhcp(bool on) { m_dhcp = on ? 1 : 0; }
    bool getDhcp() const { return m_dhcp != 0; }
    // Stores the number and sets the address from it.
    void setIpv4Address(quint32 address);
    quint32 getIpv4Address() const { return m_ipv4Address; }
    // Keeps the IPv4 number equal to the address.
    void setAddress(const QHostAddress &address);
    QHostAddress getAddress() const { return m_address; }
    // Codes above 9999 are stored as 9999.
    void setAccessCode(quint16 code) { m_accessCode = qMin(code, kMaxAccessCode); }
    quint16 getAccessCode() const { return m_accessCode; }
    void setSpeakerVolume(quint8 percent) { m_speakerVolume = percent; }
    quint8 getSpeakerVolume() const { return m_speakerVolume; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(STKVO_Param *rec, const QTextCodec *codec) const override;
    bool fillParamFromStruct(const STKVO_Param *rec, const QTextCodec *codec = nullptr);

    // Offsets of the record that other parts of the file code fill in.
    static constexpr int kScreenRecordOffset = 10;
    static constexpr int kSensorLayoutOffset = 12;
    static constexpr int kClockLayoutOffset = 14;

private:
    void init();

    quint8 m_dhcp = 1;
    quint32 m_ipv4Address = 0;
    quint16 m_accessCode = 0;
    QHostAddress m_address{QHostAddress::AnyIPv4};
    quint8 m_speakerVolume = 80;
};

#endif // QPARAMOKVO_H
