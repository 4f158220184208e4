#ifndef MYPARAMLINKACCESSCTRL_H
#define MYPARAMLINKACCESSCTRL_H

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QMetaType>

#include "ParamObj/qbaseparam.h"

// The access card that triggers a link whose input is an access-control
// reader: the card's unique identifier, kept as raw bytes. Stored in a
// "Parametre 127" record of the installation file.
class MyParamLinkAccessCtrl : public QBaseParam
{
public:
    MyParamLinkAccessCtrl();
    MyParamLinkAccessCtrl(const MyParamLinkAccessCtrl &other);
    MyParamLinkAccessCtrl &operator=(const MyParamLinkAccessCtrl &other);
    ~MyParamLinkAccessCtrl() override;

    QByteArray getCardUuid() const { return m_cardUuid; }
    void setCardUuid(const QByteArray &uuid) { m_cardUuid = uuid; }

    bool operator==(const MyParamLinkAccessCtrl &other) const { return m_cardUuid == other.m_cardUuid; }
    bool operator!=(const MyParamLinkAccessCtrl &other) const { return !(*this == other); }

    // The record holds at most 127 bytes of the identifier; the rest is cut.
    using QBaseParam::fillOv2Table;
    bool fillOv2Table(SData127 *rec, const QTextCodec *codec) const override;
    bool fillParamFromStruct(const SData127 *rec, const QTextCodec *codec);

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MyParamLinkAccessCtrl &param);
    friend QDataStream &operator>>(QDataStream &s, MyParamLinkAccessCtrl &param);
    friend QDebug operator<<(QDebug d, const MyParamLinkAccessCtrl &param);

private:
    QByteArray m_cardUuid;
};

Q_DECLARE_METATYPE(MyParamLinkAccessCtrl)
Q_DECLARE_METATYPE(MyParamLinkAccessCtrl *)

#endif // MYPARAMLINKACCESSCTRL_H
