#ifndef QPARAMHOZ_H
#define QPARAMHOZ_H

#include <QHostAddress>

#include "ParamObj/qbaseparam.h"

// Network address and speaker options of the video door module (table 28).
class QParamHoz : public QBaseParam
{
public:
    QParamHoz();
    explicit QParamHoz(QBaseModule *owner);
    ~QParamHoz() override;

    void setDhcp(bool on) { m_dhcp = on ? 1 : 0; }
    bool getDhcp() const { return m_dhcp != 0; }
    // Keeps the IPv4 number equal to the address.
    void setAddress(const QHostAddress &address);
    QHostAddress getAddress() const { return m_address; }
    quint32 getIpv4Address() const { return m_ipv4Address; }
    void setSpeakerVolume(quint8 percent) { m_speakerVolume = percent; }
    quint8 getSpeakerVolume() const { return m_speakerVolume; }
    static constexpr quint8 kDefaultMicrophone = 2;
    // No record holds it: the module's parameter stream keeps it.
    void setReversedMicrophone(quint8 reversed) { m_reversedMicrophone = reversed; }
    quint8 getReversedMicrophone() const { return m_reversedMicrophone; }
    quint16 getWordValue() const { return m_wordValue; }
    quint8 getByteValue() const { return m_byteValue; }

    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SOHOZ_Param *rec, const QTextCodec *codec) const override;
    bool fillParamFromStruct(const SOHOZ_Param *rec, const QTextCodec *codec = nullptr);

private:
    void init();

    quint8 m_dhcp = 1;
    quint16 m_wordValue = 21;
    quint32 m_ipv4Address = 0;
    quint8 m_speakerVolume = 80;
    quint8 m_byteValue = 10;
    quint8 m_reversedMicrophone = kDefaultMicrophone;
    QHostAddress m_address;
};

#endif // QPARAMHOZ_H
