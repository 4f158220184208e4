/*
 * Lays out a touch screen's network address, access code and volume in a fixed record and reads
 * them back. The address is kept twice, as a number and as a QHostAddress, and both setters update
 * the two together. Reading also reaches the owner module, which must be a QOkvo02Module, to set
 * its default layout choice.
 */
#include "ParamObj/qparamokvo.h"

#include <QDebug>

#include "ModuleObj/qokvo02module.h"
#include "ovbytes.h"

namespace {
constexpr int kQParamOkvoDhcpOffset = 9;
constexpr int kQParamOkvoAddressOffset = 24;
constexpr int kAccessCodeOffset = 150;
constexpr int kAccessCodeWidth = 4;
constexpr int kVolumeOffset = 200;
constexpr int kEndMarkOffset = 201;
// a screen record index of 0 or 1 names the installation's default display
constexpr quint16 kFirstOwnScreenRecord = 2;
} // namespace

QParamOkvo::QParamOkvo() { init(); }

QParamOkvo::QParamOkvo(QBaseModule *owner)
    : QBaseParam(owner)
{
    init();
}

QParamOkvo::~QParamOkvo() = default;

void QParamOkvo::init()
{
    setParamTypeOv2(TableParamZora);
    setParamType(PcParamDimmer);
}

void QParamOkvo::setIpv4Address(quint32 address)
{
    m_ipv4Address = address;
    m_address = QHostAddress(address);
}

void QParamOkvo::setAddress(const QHostAddress &address)
{
    m_address = address;
    // An address with no IPv4 form turns into 0 here.
    m_ipv4Address = address.toIPv4Address();
}

bool QParamOkvo::fillOv2Table(STKVO_Param *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    QByteArray &b = rec->bytes();
    // Clears the whole record, including the screen, sensor and clock fields at 10, 12 and 14, so
    // those have to be filled in after this call.
    b.fill('\0');
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, kQParamOkvoDhcpOffset, m_dhcp ? 1 : 0);
    OvBytes::putLe32(b, kQParamOkvoAddressOffset, m_address.toIPv4Address());
    // 42 becomes 0042; the cap of 9999 keeps the number from outgrowing its four bytes.
    const QByteArray code = QByteArray::number(m_accessCode).rightJustified(kAccessCodeWidth, '0');
    for (int i = 0; i < kAccessCodeWidth; ++i)
        OvBytes::putU8(b, kAccessCodeOffset + i, quint8(code.at(i)));
    OvBytes::putU8(b, kVolumeOffset, m_speakerVolume);
    OvBytes::putU8(b, kEndMarkOffset, '*');
    return true;
}

bool QParamOkvo::fillParamFromStruct(const STKVO_Param *rec, const QTextCodec *)
{
    if (!rec)
        return false;
    const QByteArray &b = rec->bytes();
    if (OvBytes::getU8(b, kQParamOkvoDhcpOffset) != 0) {
        m_dhcp = 1;
        m_ipv4Address = 0;
        m_address.clear();
    } else {
        m_dhcp = 0;
        m_ipv4Address = OvBytes::getLe32(b, kQParamOkvoAddressOffset);
        m_address = QHostAddress(m_ipv4Address);
        if (m_address.isNull())
            m_address.clear();
    }
    bool ok = false;
    const uint code = b.mid(kAccessCodeOffset, kAccessCodeWidth).toUInt(&ok, 10);
    m_accessCode = ok ? quint16(qMin<uint>(code, kMaxAccessCode)) : 0;

    QOkvo02Module *screen = dynamic_cast<QOkvo02Module *>(getOwnerModule());
    // A null owner fails here too. Address and access code have already been replaced by then,
    // while the volume and the layout choice have not.
    if (!screen) {
        qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
        return false;
    }
    screen->setUseDefaultLayout(OvBytes::getLe16(b, kScreenRecordOffset) < kFirstOwnScreenRecord);
    m_speakerVolume = OvBytes::getU8(b, kVolumeOffset);
    return true;
}
