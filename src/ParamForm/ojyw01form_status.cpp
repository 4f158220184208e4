// What the status refresh of the network gateway reads about its network:
// version, MAC, cable, addresses, DHCP and cloud, shown in the IP status box
// and kept in the module; and "Set as config", which takes them into the
// fields.
#include "ojyw01form.h"
#include "ui_ojyw01form.h"

#include "ModuleObj/mybasejywmodule.h"
#include "cloudstatuslabels.h"
#include "myipstatuswidget.h"
#include "myoifmanager.h"
#include "networkfields.h"
#include "status/mycloudstatus.h"

using namespace Ojyw01Exchange;

void ojyw01form::showVersionAnswer(const QByteArray &data)
{
    // the module's firmware follows what it reports; unchanged, the
    // installation stays as it was
    const QVersionNumber version = MyTreatComPc::decodePrj4Version(data);
    if (QVersionNumber::compare(version.normalized(), m_module->getDefaultVersion().normalized()) != 0) {
        m_module->setSubVersion(version);
        m_oifManager->setModified(true);
    }
    updateVersionDependentWidgets();
}

void ojyw01form::showNetworkAnswer(const QByteArray &data)
{
    if (!m_ipStatusWidget)
        return;
    MyIpStatusWidget &box = *m_ipStatusWidget;
    switch (m_taskIndex) {
    case 3:
        if (const std::optional<QByteArray> mac = macAnswer(data))
            box.setMacAddress(*mac);
        break;
    case 4:
        if (const std::optional<bool> cable = cableAnswer(data))
            box.setCableConnected(*cable);
        break;
    case 5:
    case 6:
    case 7:
    case 8: {
        const std::optional<QNetworkAddressEntry> entry = addressAnswer(m_taskIndex, data);
        if (!entry)
            break;
        if (m_taskIndex == 5) {
            m_module->setAddressEntry(*entry);
            box.setIpAddress(entry->ip());
            box.setNetmask(entry->netmask());
        } else if (m_taskIndex == 6) {
            m_module->setIpv4LinkLocal(entry->ip());
            box.setIpv4LinkLocalAddress(entry->ip());
        } else if (m_taskIndex == 7) {
            m_module->setIpv6(entry->ip());
            box.setIpv6Address(entry->ip());
        } else {
            m_module->setIpv6LinkLocal(entry->ip());
            box.setIpv6LinkLocalAddress(entry->ip());
        }
        break;
    }
    case 9:
        if (const std::optional<QHostAddress> gateway = optionAddressAnswer(data, 12)) {
            m_module->setGateway(*gateway);
            box.setGateway(*gateway);
        }
        break;
    case 10:
        if (const std::optional<QHostAddress> dns = optionAddressAnswer(data, 1)) {
            m_module->setDns(*dns);
            box.setDns(*dns);
        }
        break;
    case 11:
        if (const std::optional<int> dhcp = dhcpAnswer(data)) {
            box.setDhcpState(*dhcp);
            box.setSetAsConfigButtonVisible(!isDeviceCfgMatchingForm());
        }
        break;
    default:
        break;
    }
}

void ojyw01form::showCloudAnswer(const QByteArray &data)
{
    const std::optional<MyCloudStatus> status = cloudAnswer(data, quint8(m_module->getModuleType()));
    if (!status)
        return;
    m_module->setCloudStatus(*status);
    CloudStatusLabels::of(ui).show(*status);
}

bool ojyw01form::isDeviceCfgMatchingForm() const
{
    return m_ipStatusWidget && m_networkFields->matchesLive(*m_ipStatusWidget);
}

void ojyw01form::cb_pbSetAsConfig_clicked()
{
    if (m_ipStatusWidget)
        m_networkFields->copyLive(*m_ipStatusWidget);
}
