#include "ParamObj/qparamhoz.h"

#include <QDebug>

#include "ovbytes.h"

QParamHoz::QParamHoz() { init(); }

QParamHoz::QParamHoz(QBaseModule *owner)
    : QBaseParam(owner)
{
    init();
}

QParamHoz::~QParamHoz() = default;

void QParamHoz::init()
{
    setParamTypeOv2(TableParam127);
    setParamType(PcParamHoz);
}

void QParamHoz::setAddress(const QHostAddress &address)
{
    m_address = address;
    m_ipv4Address = address.toIPv4Address();
}

bool QParamHoz::fillOv2Table(SOHOZ_Param *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    QByteArray &b = rec->bytes();
    b.fill('\0');
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, 1, 8);
    OvBytes::putU8(b, 4, m_dhcp ? 1 : 0);
    OvBytes::putLe16(b, 6, m_wordValue);
    OvBytes::putLe32(b, 8, m_address.toIPv4Address());
    OvBytes::putU8(b, 12, m_speakerVolume);
    OvBytes::putU8(b, 13, m_byteValue);
    return true;
}

bool QParamHoz::fillParamFromStruct(const SOHOZ_Param *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SOHOZ_Param = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    if (OvBytes::getU8(b, 4) != 0) {
        m_dhcp = 1;
        m_ipv4Address = 0;
        m_address.clear();
    } else {
        m_dhcp = 0;
        m_ipv4Address = OvBytes::getLe32(b, 8);
        m_address = QHostAddress(m_ipv4Address);
        if (m_address.isNull())
            m_address.clear();
    }
    m_wordValue = OvBytes::getLe16(b, 6);
    m_speakerVolume = OvBytes::getU8(b, 12);
    m_byteValue = OvBytes::getU8(b, 13);
    return true;
}
