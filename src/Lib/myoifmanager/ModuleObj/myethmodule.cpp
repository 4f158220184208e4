/*
 * Converts the network parameters of an Ethernet module between m_param and a fixed-size binary
 * record. setParamFromStruct checks the record and passes it to one of two readers, for the
 * version 3 layout or the current one, while fillOv2Table writes the current layout only. The byte
 * offsets below are shared by reader and writer and must change together. Status, file list and
 * network configuration are fixed answers that do not depend on the parameters.
 */
#include "ModuleObj/myethmodule.h"

#include <QDebug>
#include <QTextCodec>

#include "ParamObj/qbaseparam.h"
#include "Tools/qoiftools.h"
#include "ovbytes.h"

namespace {

constexpr int kTable = 28;
constexpr quint8 kParamModEth = 7;

// current layout
constexpr int kTimeoutOffset = 4;
// The current fields follow each other without gaps: password 6 to 17, protocols 18 to 21, types
// 22 to 25, ports 26 to 33, addresses 34 to 49, marker 50, options 51. A longer password or a
// fifth service would overwrite its neighbour.
constexpr int kPasswordOffset = 6;
constexpr int kProtocolOffset = 18;
constexpr int kTypeOffset = 22;
constexpr int kPortOffset = 26;
constexpr int kMyEthModuleAddressOffset = 34;
constexpr int kMyEthModuleMarkerOffset = 50;
constexpr quint8 kMyEthModuleMarker = 17;
constexpr int kMyEthModuleOptionsOffset = 51;

// table version 3
constexpr int kLegacyTimeoutOffset = 8;
constexpr int kLegacySessionAddressOffset = 16;
constexpr int kLegacyPasswordOffset = 24;
constexpr int kLegacySessionPortOffset = 44;
constexpr int kLegacyNtpOffset = 56;
constexpr int kLegacyGatewayOffset = 60;
constexpr int kLegacyOptionsOffset = 85;

// Takes at most width bytes and stops at the first zero; a field filled to its full width needs no
// terminator. Without a codec the bytes are read as Latin-1.
QString decodeText(const QByteArray &bytes, int offset, int width, const QTextCodec *codec)
{
    QByteArray raw = bytes.mid(offset, width);
    const int end = raw.indexOf('\0');
    if (end >= 0)
        raw.truncate(end);
    return codec ? codec->toUnicode(raw) : QString::fromLatin1(raw);
}

MyEthServiceItem service(qint32 type, qint32 protocol, quint16 port, quint32 address)
{
    MyEthServiceItem item;
    item.setServiceType(type);
    item.setProtocol(protocol);
    item.setPort(port);
    item.setAddress(QHostAddress(address));
    return item;
}

// Clears just the SessionsEnabled bit when the time-out is 0; the other options survive. Both
// readers apply it, the writer does not.
qint32 withTimeout(qint32 options, quint8 timeout)
{
    // sessions without a time-out are not enabled
    return timeout == 0 ? options & ~qint32(MyParamEth::SessionsEnabled) : options;
}

} // namespace

MyEthModule::MyEthModule(const TModule *record, const QTextCodec *codec)
    : MyBaseIpModule(record, codec)
{
    initEth();
}

MyEthModule::MyEthModule(quint32 serial, QVersionNumber version)
    : MyBaseIpModule(serial, std::move(version))
{
    initEth();
    setHasOutputs(false);
}

MyEthModule::~MyEthModule()
{
    // The base must let go of m_param, which is destroyed before the base class part.
    QBaseModule::setParam(nullptr);
}

void MyEthModule::initEth()
{
    QBaseModule::setParam(&m_param);
    m_param.setOwnerModule(this);
}

MyBaseIpModule::DestFileList MyEthModule::getDestFileList(bool, const QList<FileTransfertFileType> &) const
{
    return DestFileList();
}

MyEthCfg MyEthModule::getEthCfg() const
{
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QHostAddress::AnyIPv4));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(QHostAddress::AnyIPv4));
    cfg.setDns(QHostAddress(QHostAddress::AnyIPv4));
    cfg.setDhcp(false);
    return cfg;
}

MyStatusData MyEthModule::getStatusData(const quint32 &) const { return MyStatusData(); }
int MyEthModule::getParamTypeOv2() const { return kTable; }

void MyEthModule::setParam(const MyParamEth &param)
{
    // the record keeps four services and a 12-byte password; the dialog's
    // checks keep what it hands over within that
    m_param = param;
    m_param.setOv2Offset(param.getOv2Offset());
}

bool MyEthModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != kTable)
        return false;
    // Without a version the layout cannot be chosen, so nothing is read and m_param keeps its
    // values, yet the call counts as a success.
    if (versionFlag == 0) {
        qDebug() << "WARNING Can't test version of param table";
        return true;
    }
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    // Version 3 selects the old layout; every other non-zero version is read as the current one.
    const bool legacy = versionFlag == 3;
    const char *what = legacy ? "Unable to get ETH param" : "Unable to get ETH param (Qt version)";
    // The readers work at fixed offsets, up to 85 in the old layout, so the length is checked once
    // here before either runs.
    if (!rec || rec->size() < SData127::kSize) {
        qWarning() << what;
        return false;
    }
    if (OvBytes::getU8(rec->bytes(), 1) != kParamModEth) {
        qWarning().noquote() << QStringLiteral("%1 : ParamType != PARAM_MOD_ETH").arg(QLatin1String(what));
        return false;
    }
    return legacy ? readLegacy(rec->bytes(), codec) : readCurrent(rec->bytes(), codec);
}

bool MyEthModule::readLegacy(const QByteArray &bytes, const QTextCodec *codec)
{
    // the legacy field's width is unknown: up to its first zero, within the record
    m_param.setPassword(decodeText(bytes, kLegacyPasswordOffset, bytes.size() - kLegacyPasswordOffset, codec));
    // Only the low byte of the 16-bit field is used: 0x0105 gives 5.
    const quint8 timeout = quint8(OvBytes::getLe16(bytes, kLegacyTimeoutOffset) & 0xFF);
    m_param.setSessionTimeout(timeout);
    m_param.setSessionOptions(withTimeout(OvBytes::getU8(bytes, kLegacyOptionsOffset), timeout));
    // The old record has fixed places instead of a service list, so type and protocol are supplied
    // here. The first two services are set even with a zero address; the gateway only if it has
    // one.
    m_param.setServiceItem(service(8, 17, OvBytes::getLe16(bytes, kLegacySessionPortOffset),
                                   OvBytes::getLe32(bytes, kLegacySessionAddressOffset)));
    m_param.setServiceItem(service(11, 17, 123, OvBytes::getLe32(bytes, kLegacyNtpOffset)));
    const quint32 gateway = OvBytes::getLe32(bytes, kLegacyGatewayOffset);
    if (gateway != 0)
        m_param.setServiceItem(service(12, 0, 0, gateway));
    return true;
}

bool MyEthModule::readCurrent(const QByteArray &bytes, const QTextCodec *codec)
{
    m_param.setPassword(decodeText(bytes, kPasswordOffset, kPasswordBytes, codec));
    const quint8 timeout = quint8(OvBytes::getLe16(bytes, kTimeoutOffset) & 0xFF);
    m_param.setSessionTimeout(timeout);
    m_param.setSessionOptions(withTimeout(OvBytes::getU8(bytes, kMyEthModuleOptionsOffset), timeout));
    // One service is spread over four arrays. For i = 2 the protocol is at 20, the type at 24, the
    // port at 30 and the address at 42.
    for (int i = 0; i < kMaxStoredServices; ++i) {
        const quint32 address = OvBytes::getLe32(bytes, kMyEthModuleAddressOffset + 4 * i);
        qint32 type = 0;
        const quint8 rawType = OvBytes::getU8(bytes, kTypeOffset + i);
        // An unknown type or protocol drops that service only; the loop goes on with the next
        // slot, and the read still succeeds.
        if (!MyEthServiceItem::validateServiceType(rawType, type)) {
            qDebug() << "Unhandled service. Abort" << int(rawType);
            continue;
        }
        const quint16 port = OvBytes::getLe16(bytes, kPortOffset + 2 * i);
        qint32 protocol = 0;
        const quint8 rawProtocol = OvBytes::getU8(bytes, kProtocolOffset + i);
        if (!MyEthServiceItem::validateProtocol(rawProtocol, protocol)) {
            qDebug() << "Unhandled Protocol. Abort" << int(rawProtocol);
            continue;
        }
        m_param.setServiceItem(service(type, protocol, port, address));
    }
    return true;
}

bool MyEthModule::fillOv2Table(SData127 *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    QByteArray &bytes = record->bytes();
    // Clears the record first, so unused service slots and the bytes between fields are written as
    // zero.
    bytes.fill('\0');
    OvBytes::putU8(bytes, 0, 1);
    // setParamFromStruct refuses a record without this value in byte 1.
    OvBytes::putU8(bytes, 1, kParamModEth);
    OvBytes::putLe16(bytes, kTimeoutOffset, m_param.getSessionTimeout());
    QOifTools::stringToOvChar(m_param.getPassword().left(kPasswordBytes), bytes, kPasswordOffset, kPasswordBytes, codec);
    // Written for the record's sake; readCurrent does not check it.
    OvBytes::putU8(bytes, kMyEthModuleMarkerOffset, kMyEthModuleMarker);
    OvBytes::putU8(bytes, kMyEthModuleOptionsOffset, quint8(m_param.getSessionOptions() & 0xFF));
    const QList<MyEthServiceItem> &services = m_param.getServiceItems();
    // Services beyond the stored maximum are left out without a message, and the call still
    // returns true.
    for (int i = 0; i < qMin(services.size(), kMaxStoredServices); ++i) {
        const MyEthServiceItem &item = services.at(i);
        OvBytes::putU8(bytes, kProtocolOffset + i, quint8(item.getProtocol()));
        OvBytes::putU8(bytes, kTypeOffset + i, quint8(item.getServiceType()));
        OvBytes::putLe16(bytes, kPortOffset + 2 * i, item.getPort());
        OvBytes::putLe32(bytes, kMyEthModuleAddressOffset + 4 * i, item.getAddress().toIPv4Address());
    }
    return true;
}
