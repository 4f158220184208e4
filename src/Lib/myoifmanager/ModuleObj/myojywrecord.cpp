#include "ModuleObj/myojywrecord.h"

#include <QDebug>
#include <QNetworkAddressEntry>

#include "ParamObj/myparamojyw.h"
#include "ParamObj/qbaseparam.h"
#include "ovbytes.h"

namespace {

constexpr int kMyOjywRecordDhcpOffset = 2;
constexpr int kServiceOffset = 3;
constexpr int kIpOffset = 7;
constexpr int kNetmaskOffset = 11;
constexpr int kGatewayOffset = 15;
constexpr int kDnsOffset = 19;
constexpr int kUsedBytes = 23;

} // namespace

bool MyOjywRecord::read(const QOv2Record *record, MyParamOjyw &param)
{
    if (!record || record->size() < kUsedBytes) {
        qWarning() << "Unable to get OJYW01 param";
        return false;
    }
    const QByteArray &bytes = record->bytes();
    if (OvBytes::getU8(bytes, 1) != kParamModNet) {
        qWarning() << "Unable to get OJYW01 param : ParamType != PARAM_MOD_NET";
        return false;
    }
    MyEthCfg cfg;
    cfg.setDhcp(OvBytes::getU8(bytes, kMyOjywRecordDhcpOffset) != 0);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(OvBytes::getLe32(bytes, kIpOffset)));
    entry.setNetmask(QHostAddress(OvBytes::getLe32(bytes, kNetmaskOffset)));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(OvBytes::getLe32(bytes, kGatewayOffset)));
    cfg.setDns(QHostAddress(OvBytes::getLe32(bytes, kDnsOffset)));
    param.setEthCfg(cfg);
    param.setServiceOptions(qint32(OvBytes::getLe32(bytes, kServiceOffset)));
    return true;
}

void MyOjywRecord::write(const MyParamOjyw &param, QByteArray &bytes)
{
    bytes.fill('\0');
    const MyEthCfg &cfg = param.getEthCfg();
    OvBytes::putU8(bytes, 0, 1);
    OvBytes::putU8(bytes, 1, kParamModNet);
    OvBytes::putU8(bytes, kMyOjywRecordDhcpOffset, cfg.getDhcp() ? 1 : 0);
    OvBytes::putLe32(bytes, kServiceOffset, quint32(param.getServiceOptions()));
    OvBytes::putLe32(bytes, kIpOffset, cfg.getAddressEntry().ip().toIPv4Address());
    OvBytes::putLe32(bytes, kNetmaskOffset, cfg.getAddressEntry().netmask().toIPv4Address());
    OvBytes::putLe32(bytes, kGatewayOffset, cfg.getGateway().toIPv4Address());
    OvBytes::putLe32(bytes, kDnsOffset, cfg.getDns().toIPv4Address());
}
