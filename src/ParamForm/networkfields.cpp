#include "networkfields.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QNetworkAddressEntry>
#include <QPushButton>

#include "Tools/qoiftools.h"
#include "Widgets/myipv4validator.h"
#include "fieldstyles.h"
#include "myipstatuswidget.h"
#include "paramformprompts.h"
#include "utils.h"

namespace {

bool isZero(const QHostAddress &address)
{
    return address.isNull() || address.toIPv4Address() == 0;
}

QHostAddress typed(const QLineEdit *edit)
{
    return MyIpv4Validator::parse(edit->text());
}

} // namespace

NetworkFields::NetworkFields(const Widgets &widgets, ConfigReader read, ConfigWriter write, QObject *parent,
                             Wiring wiring)
    : QObject(parent)
    , m_w(widgets)
    , m_read(std::move(read))
    , m_write(std::move(write))
    , m_wiring(wiring)
    , m_kept(this)
{
    // typing that cannot become an address is refused, partial input is let through
    for (QLineEdit *edit : {m_w.ip, m_w.netmask, m_w.gateway, m_w.dns})
        edit->setValidator(new MyIpv4Validator(edit));
    if (wiring == ByDialog)
        return;
    connect(m_w.useDhcp, &QCheckBox::toggled, this, &NetworkFields::onUseDhcpToggled);
    connect(m_w.manualGateway, &QCheckBox::toggled, this, &NetworkFields::onManualGatewayToggled);
    connect(m_w.manualDns, &QCheckBox::toggled, this, &NetworkFields::onManualDnsToggled);
    connect(m_w.ip, &QLineEdit::textChanged, this, &NetworkFields::onIpChanged);
    connect(m_w.netmask, &QLineEdit::textChanged, this, &NetworkFields::onNetmaskChanged);
    connect(m_w.gateway, &QLineEdit::textChanged, this, &NetworkFields::onGatewayChanged);
    connect(m_w.dns, &QLineEdit::textChanged, this, &NetworkFields::onDnsChanged);
    connect(m_w.ip, &QLineEdit::editingFinished, this, &NetworkFields::onIpFinished);
    connect(m_w.netmask, &QLineEdit::editingFinished, this, &NetworkFields::onNetmaskFinished);
    connect(m_w.gateway, &QLineEdit::editingFinished, this, &NetworkFields::onGatewayFinished);
    connect(m_w.dns, &QLineEdit::editingFinished, this, &NetworkFields::onDnsFinished);
}

bool NetworkFields::isDottedIpv4(const QString &text)
{
    return MyIpv4Validator::isAddress(text);
}

bool NetworkFields::isHostAddress(const QString &text)
{
    return QOifTools::isValidIpAddress(MyIpv4Validator::parse(text));
}

QString NetworkFields::hostAddressProblem(const QString &text)
{
    const QString problem = MyIpv4Validator::problem(text);
    if (!problem.isEmpty() || isHostAddress(text))
        return problem;
    return tr("%1 is no address a module may take: its first and last numbers may be neither 0 nor 255.").arg(text);
}

void NetworkFields::fill()
{
    MyEthCfg cfg = m_read();
    {
        const QSignalBlocker blocker(m_w.useDhcp);
        m_w.useDhcp->setChecked(cfg.getDhcp());
    }
    if (!cfg.getDhcp()) {
        const QHostAddress ip = cfg.getAddressEntry().ip();
        m_w.ip->setText(ip.toString());
        if (isZero(cfg.getAddressEntry().netmask())) {
            const QHostAddress mask = Utils::getDefaultNetmask(ip);
            if (!mask.isNull())
                cfg.getAddressEntry().setNetmask(mask);
            m_write(cfg);
        }
        const QHostAddress mask = cfg.getAddressEntry().netmask();
        m_w.netmask->setText(mask.toString());
    }
    emit m_w.useDhcp->toggled(m_w.useDhcp->isChecked());

    struct Optional {
        QLineEdit *edit;
        QCheckBox *manual;
        QHostAddress address;
    };
    const Optional optionals[] = {{m_w.gateway, m_w.manualGateway, cfg.getGateway()},
                                  {m_w.dns, m_w.manualDns, cfg.getDns()}};
    for (const Optional &o : optionals) {
        const bool set = !isZero(o.address);
        if (set)
            o.edit->setText(o.address.toString());
        {
            const QSignalBlocker blocker(o.manual);
            o.manual->setChecked(set);
        }
        o.edit->setStyleSheet(QString());
        emit o.manual->toggled(set);
    }
    // what the file holds and the rules refuse stays as it is until typed over
    const std::pair<QLineEdit *, std::function<void()>> shown[] = {
        {m_w.ip, [this] { onIpChanged(m_w.ip->text()); }},
        {m_w.netmask, [this] { onNetmaskChanged(m_w.netmask->text()); }},
        {m_w.gateway, [this] { onGatewayChanged(m_w.gateway->text()); }},
        {m_w.dns, [this] { onDnsChanged(m_w.dns->text()); }}};
    for (const auto &field : shown) {
        QLineEdit *edit = field.first;
        if (!edit->isEnabled() || edit->text().isEmpty() || edit->styleSheet().isEmpty())
            continue;
        const QString why = problemOf(edit);
        if (!why.isEmpty())
            m_kept.keep(edit, edit->text(), edit->text(), why, field.second);
    }
}

QString NetworkFields::fieldName(const QLineEdit *edit) const
{
    if (edit == m_w.ip)
        return tr("IP address");
    if (edit == m_w.netmask)
        return tr("netmask");
    if (edit == m_w.gateway)
        return tr("gateway");
    return tr("DNS address");
}

// Why the rules refuse what the field shows; empty when they take it.
QString NetworkFields::problemOf(QLineEdit *edit) const
{
    if (edit == m_w.netmask)
        return netmaskProblem(edit->text());
    if (edit == m_w.gateway) {
        const QString problem = MyIpv4Validator::problem(edit->text());
        return problem.isEmpty() ? gatewayProblem() : problem;
    }
    return hostAddressProblem(edit->text());
}

NetworkFields::Refusal NetworkFields::fieldRefusal() const
{
    for (QLineEdit *edit : {m_w.ip, m_w.netmask, m_w.gateway, m_w.dns}) {
        if (edit->styleSheet().isEmpty() || m_kept.isKept(edit))
            continue;
        QString why = problemOf(edit);
        if (why.isEmpty())
            why = tr("%1 is being typed: leave the box to take it.").arg(edit->text());
        return {edit, tr("The %1 is not taken: %2").arg(fieldName(edit), why)};
    }
    return {};
}

NetworkFields::Refusal NetworkFields::gatewayRefusal() const
{
    if (!m_w.manualGateway->isChecked() || isGatewayValid() || m_kept.isKept(m_w.gateway))
        return {};
    return {m_w.gateway, tr("The %1 is not taken: %2").arg(fieldName(m_w.gateway), gatewayProblem())};
}

bool NetworkFields::tell(QWidget *dialog, const Refusal &refusal) const
{
    if (!refusal.field)
        return false;
    refusal.field->setFocus();
    refusal.field->selectAll();
    ParamFormPrompts::current().warning(dialog, tr("Network settings"), refusal.text);
    return true;
}

QStringList NetworkFields::servicesNote(qint32 stored, qint32 written)
{
    if (stored == written)
        return {};
    return {tr("Services: option bits 0x%1 in the file: OK writes 0x%2, the services shown")
                .arg(quint32(stored), 0, 16)
                .arg(quint32(written), 0, 16)};
}

QStringList NetworkFields::openingNotes(const MyEthCfg &stored) const
{
    const MyEthCfg written = configToStore(m_read());
    QStringList notes;
    // the record holds each as four bytes: no address is 0.0.0.0
    const auto differ = [](const QHostAddress &a, const QHostAddress &b) {
        return a.toIPv4Address() != b.toIPv4Address();
    };
    const QNetworkAddressEntry &was = stored.getAddressEntry();
    const QNetworkAddressEntry &will = written.getAddressEntry();
    if (m_w.useDhcp->isChecked() && (differ(was.ip(), will.ip()) || differ(was.netmask(), will.netmask())))
        notes << tr("IP address and netmask: %1 and %2 in the file are not used with DHCP: OK writes none")
                     .arg(was.ip().toString(), was.netmask().toString());
    else if (differ(was.netmask(), will.netmask()))
        notes << tr("Netmask: %1 in the file: OK writes %2, the netmask of the address's class")
                     .arg(was.netmask().toString(), will.netmask().toString());
    const struct {
        QString name;
        QHostAddress was;
        QHostAddress will;
        const QCheckBox *manual;
        const QLineEdit *edit;
    } optionals[] = {{tr("Gateway"), stored.getGateway(), written.getGateway(), m_w.manualGateway, m_w.gateway},
                     {tr("DNS address"), stored.getDns(), written.getDns(), m_w.manualDns, m_w.dns}};
    for (const auto &o : optionals) {
        if (differ(o.was, o.will))
            notes << tr("%1: %2 in the file, not set by hand: OK writes %3")
                         .arg(o.name, o.was.toString(), o.will.toString());
        // a service of the installation needs a route out
        else if (o.manual->isChecked() && o.edit->text().isEmpty())
            notes << tr("%1: none in the file, and the time server, dynamic DNS or cloud in use need one: OK "
                        "asks for it")
                         .arg(o.name);
    }
    return notes;
}

void NetworkFields::judged(QLineEdit *edit, const QString &reason)
{
    if (m_kept.isKept(edit)) {
        if (reason.isEmpty()) {
            // the other fields made it an address the rules take
            m_kept.release(edit);
        } else {
            m_kept.paint(edit);
            return;
        }
    }
    if (!reason.isEmpty())
        edit->setStyleSheet(FieldStyle::invalid());
    MyIpv4Validator::showReason(edit, reason);
}

void NetworkFields::copyLive(const MyIpStatusWidget &status)
{
    // a state not reported yet (-1) counts as DHCP on
    m_w.useDhcp->setChecked(status.getDhcpState() != 0);
    for (QLineEdit *edit : {m_w.ip, m_w.dns, m_w.gateway, m_w.netmask})
        m_kept.release(edit);
    const QPair<QLineEdit *, QHostAddress> live[] = {{m_w.ip, status.getIpAddress()},
                                                    {m_w.dns, status.getDns()},
                                                    {m_w.gateway, status.getGateway()},
                                                    {m_w.netmask, status.getNetmask()}};
    for (const auto &entry : live) {
        entry.first->setText(entry.second.toString());
        emit entry.first->editingFinished();
    }
}

bool NetworkFields::matchesLive(const MyIpStatusWidget &status) const
{
    const int live = status.getDhcpState();
    if (live != (m_w.useDhcp->isChecked() ? 1 : 0))
        return false;
    if (live == 1)
        return true;
    return m_w.ip->text() == status.getIpAddress().toString()
        && m_w.netmask->text() == status.getNetmask().toString()
        && m_w.gateway->text() == status.getGateway().toString() && m_w.dns->text() == status.getDns().toString();
}

bool NetworkFields::isGatewayValid() const
{
    if (m_w.useDhcp->isChecked() || !m_w.manualGateway->isChecked())
        return true;
    const QHostAddress ipAddress = typed(m_w.ip);
    const QHostAddress gatewayAddress = typed(m_w.gateway);
    const QHostAddress maskAddress = typed(m_w.netmask);
    if (!QOifTools::isValidIpAddress(ipAddress) || !QOifTools::isValidIpAddress(gatewayAddress)
        || maskAddress.isNull() || !QOifTools::isValidNetmask(maskAddress))
        return false;
    const quint32 ip = ipAddress.toIPv4Address();
    const quint32 gateway = gatewayAddress.toIPv4Address();
    const quint32 mask = maskAddress.toIPv4Address();
    return gateway != ip && gateway != 0 && (ip & mask) == (gateway & mask);
}

bool NetworkFields::hasMarkedField() const
{
    auto marked = [](const QLineEdit *edit) { return edit->isEnabled() && !edit->styleSheet().isEmpty(); };
    return marked(m_w.ip) || marked(m_w.netmask)
        || (m_w.manualGateway->isChecked() && !m_w.gateway->styleSheet().isEmpty())
        || (m_w.manualDns->isChecked() && !m_w.dns->styleSheet().isEmpty());
}

bool NetworkFields::updateApplyButton()
{
    const bool ready = !hasMarkedField() && isGatewayValid();
    if (ready)
        m_w.apply->setEnabled(true);
    return ready;
}

// A disabled edit holds no state; false when it is disabled.
bool NetworkFields::startJudging(QLineEdit *edit)
{
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
        MyIpv4Validator::showReason(edit, QString());
        return false;
    }
    m_w.apply->setEnabled(false);
    if (edit->hasFocus() && !m_kept.isKept(edit))
        edit->setStyleSheet(FieldStyle::editing());
    return true;
}

void NetworkFields::judgeGateway()
{
    m_w.gateway->setStyleSheet(QString());
    judged(m_w.gateway, gatewayProblem());
}

QString NetworkFields::gatewayProblem() const
{
    if (isGatewayValid())
        return QString();
    const QString problem = MyIpv4Validator::problem(m_w.gateway->text());
    if (!problem.isEmpty())
        return problem;
    return tr("The gateway must be an address of the network that the IP address and the netmask give, other than "
              "the IP address itself.");
}

QString NetworkFields::netmaskProblem(const QString &text) const
{
    const QString problem = MyIpv4Validator::problem(text);
    if (!problem.isEmpty())
        return problem;
    // the entry keeps no netmask of another protocol than its address's
    const QHostAddress mask = MyIpv4Validator::parse(text);
    QNetworkAddressEntry entry = m_read().getAddressEntry();
    entry.setNetmask(mask);
    if (!entry.netmask().isNull() && QOifTools::isValidNetmask(mask))
        return QString();
    return tr("%1 is no netmask: it is 1 to 31 ones from the left, then zeros, as 255.255.255.0.").arg(text);
}

void NetworkFields::onUseDhcpToggled(bool checked)
{
    m_w.ip->setEnabled(!checked);
    m_w.netmask->setEnabled(!checked);
    if (!checked)
        m_w.apply->setEnabled(false);
    onIpChanged(m_w.ip->text());
    onNetmaskChanged(m_w.netmask->text());
    MyEthCfg cfg = m_read();
    cfg.setDhcp(checked);
    m_write(cfg);
    m_w.manualGateway->setChecked(!checked);
    m_w.manualDns->setChecked(!checked);
    updateApplyButton();
}

void NetworkFields::onManualGatewayToggled(bool checked)
{
    m_w.gateway->setEnabled(checked);
    onGatewayChanged(m_w.gateway->text());
    updateApplyButton();
}

void NetworkFields::onManualDnsToggled(bool checked)
{
    m_w.dns->setEnabled(checked);
    onDnsChanged(m_w.dns->text());
    updateApplyButton();
}

void NetworkFields::onIpChanged(const QString &text)
{
    if (!startJudging(m_w.ip))
        return;
    judged(m_w.ip, hostAddressProblem(text));
    judgeGateway();
}

void NetworkFields::onNetmaskChanged(const QString &text)
{
    if (!startJudging(m_w.netmask))
        return;
    judged(m_w.netmask, netmaskProblem(text));
    judgeGateway();
}

void NetworkFields::onGatewayChanged(const QString &text)
{
    if (!startJudging(m_w.gateway))
        return;
    const QString problem = MyIpv4Validator::problem(text);
    judged(m_w.gateway, problem.isEmpty() ? gatewayProblem() : problem);
}

void NetworkFields::onDnsChanged(const QString &text)
{
    if (!startJudging(m_w.dns))
        return;
    judged(m_w.dns, hostAddressProblem(text));
}

// The dialog that passes the signals on has checked the sender already.
bool NetworkFields::senderIsLineEdit() const
{
    if (m_wiring == ByDialog || qobject_cast<QLineEdit *>(sender()))
        return true;
    qDebug() << "Sender is not a QLineEdit";
    return false;
}

void NetworkFields::onIpFinished()
{
    if (!senderIsLineEdit())
        return;
    onGatewayFinished();
    const QHostAddress ip = typed(m_w.ip);
    if (!QOifTools::isValidIpAddress(ip))
        return;
    MyEthCfg cfg = m_read();
    cfg.getAddressEntry().setIp(ip);
    m_write(cfg);
    if (m_w.netmask->text().isEmpty()) {
        const QHostAddress mask = Utils::getDefaultNetmask(ip);
        if (!mask.isNull()) {
            m_w.netmask->setText(mask.toString());
            onNetmaskFinished();
        }
    }
    m_w.ip->setStyleSheet(QString());
    updateApplyButton();
}

void NetworkFields::onNetmaskFinished()
{
    onGatewayFinished();
    const QHostAddress mask = typed(m_w.netmask);
    if (mask.isNull() || !QOifTools::isValidNetmask(mask))
        return;
    MyEthCfg cfg = m_read();
    cfg.getAddressEntry().setNetmask(mask);
    m_write(cfg);
    if (!cfg.getAddressEntry().netmask().isNull()) {
        m_w.netmask->setStyleSheet(QString());
        updateApplyButton();
    }
}

void NetworkFields::onGatewayFinished()
{
    if (!isGatewayValid()) {
        judged(m_w.gateway, gatewayProblem());
        return;
    }
    MyEthCfg cfg = m_read();
    cfg.setGateway(typed(m_w.gateway));
    m_write(cfg);
    m_w.gateway->setStyleSheet(QString());
    updateApplyButton();
}

void NetworkFields::onDnsFinished()
{
    if (!senderIsLineEdit())
        return;
    const QHostAddress dns = typed(m_w.dns);
    if (!QOifTools::isValidIpAddress(dns))
        return;
    MyEthCfg cfg = m_read();
    cfg.setDns(dns);
    m_write(cfg);
    m_w.dns->setStyleSheet(QString());
    updateApplyButton();
}

MyEthCfg NetworkFields::configToStore(MyEthCfg cfg) const
{
    if (m_w.useDhcp->isChecked())
        cfg.setAddressEntry(QNetworkAddressEntry());
    const QHostAddress any(QHostAddress::AnyIPv4);
    if (!m_w.manualGateway->isChecked() || typed(m_w.gateway).isNull())
        cfg.setGateway(any);
    if (!m_w.manualDns->isChecked() || typed(m_w.dns).isNull())
        cfg.setDns(any);
    return cfg;
}
