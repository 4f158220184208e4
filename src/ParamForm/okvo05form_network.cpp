// The IP configuration tab of the touch screen: entry rules and colours,
// "Apply now", "Set as config", and the check of the device's stored
// configuration when OK is pressed.
#include "okvo05form.h"
#include "ui_okvo05form.h"

#include <QDataStream>
#include <QDebug>
#include <QMessageBox>
#include <QRegularExpression>

#include "ModuleObj/myokvo05module.h"
#include "Tools/qoiftools.h"
#include "myframeconstants.h"
#include "myipstatuswidget.h"
#include "myovftdi.h"
#include "paramformprompts.h"
#include "utils.h"

namespace {

const char kEditing[] = "QLineEdit {background-color:#FFEFD5;}";
const char kInvalid[] = "QLineEdit {background-color:#FFA07A;}";
constexpr qint8 kEthWriteConfig = 0x27;

bool isDottedIpv4(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])(?:\\.(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])){3}$"));
    return pattern.match(text).hasMatch();
}

bool isValidIp(const QString &text)
{
    return isDottedIpv4(text) && QOifTools::isValidIpAddress(QHostAddress(text));
}

void markInvalid(QLineEdit *edit)
{
    edit->setStyleSheet(QString::fromLatin1(kInvalid));
}

bool isZero(const QHostAddress &address)
{
    return address.isNull() || address.toIPv4Address() == 0;
}

} // namespace

void okvo05form::fillNetworkWidgets()
{
    MyEthCfg cfg = m_param.getEthCfg();
    {
        const QSignalBlocker blocker(ui->cbUseDHCP);
        ui->cbUseDHCP->setChecked(cfg.getDhcp());
    }
    if (!cfg.getDhcp()) {
        const QHostAddress ip = cfg.getAddressEntry().ip();
        ui->lineEditIP->setText(isZero(ip) ? QString() : ip.toString());
        if (isZero(cfg.getAddressEntry().netmask())) {
            const QHostAddress mask = Utils::getDefaultNetmask(ip);
            if (!mask.isNull())
                cfg.getAddressEntry().setNetmask(mask);
            m_param.setEthCfg(cfg);
        }
        const QHostAddress mask = cfg.getAddressEntry().netmask();
        ui->lineEditNetmask->setText(isZero(mask) ? QString() : mask.toString());
    }
    emit ui->cbUseDHCP->toggled(ui->cbUseDHCP->isChecked());

    struct Optional {
        QLineEdit *edit;
        QCheckBox *manual;
        QHostAddress address;
    };
    const Optional optionals[] = {{ui->lineEditGateway, ui->cbManualGw, cfg.getGateway()},
                                  {ui->lineEditDns, ui->cbManualDns, cfg.getDns()}};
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
}

// A disabled edit holds no state; false when it is disabled.
bool okvo05form::markEditing(QLineEdit *edit)
{
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
        return false;
    }
    ui->pbApplyIp->setEnabled(false);
    if (edit->hasFocus())
        edit->setStyleSheet(QString::fromLatin1(kEditing));
    return true;
}

void okvo05form::on_cbUseDHCP_toggled(bool checked)
{
    ui->lineEditIP->setEnabled(!checked);
    ui->lineEditNetmask->setEnabled(!checked);
    if (!checked)
        ui->pbApplyIp->setEnabled(false);
    on_lineEditIP_textChanged(ui->lineEditIP->text());
    on_lineEditNetmask_textChanged(ui->lineEditNetmask->text());
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.setDhcp(checked);
    m_param.setEthCfg(cfg);
    ui->cbManualGw->setChecked(!checked);
    ui->cbManualDns->setChecked(!checked);
    updateApplyButton();
}

void okvo05form::on_cbManualGw_toggled(bool checked)
{
    ui->lineEditGateway->setEnabled(checked);
    on_lineEditGateway_textChanged(ui->lineEditGateway->text());
    updateApplyButton();
}

void okvo05form::on_cbManualDns_toggled(bool checked)
{
    ui->lineEditDns->setEnabled(checked);
    on_lineEditDns_textChanged(ui->lineEditDns->text());
    updateApplyButton();
}

void okvo05form::on_lineEditIP_textChanged(const QString &text)
{
    if (!markEditing(ui->lineEditIP))
        return;
    if (!isValidIp(text))
        markInvalid(ui->lineEditIP);
    ui->lineEditGateway->setStyleSheet(isGatewayConsistent() ? QString() : QString::fromLatin1(kInvalid));
}

void okvo05form::on_lineEditNetmask_textChanged(const QString &text)
{
    if (!markEditing(ui->lineEditNetmask))
        return;
    // the entry keeps no netmask of another protocol than its address's
    QNetworkAddressEntry entry = m_param.getEthCfg().getAddressEntry();
    entry.setNetmask(QHostAddress(text));
    if (!isDottedIpv4(text) || entry.netmask().isNull() || !QOifTools::isValidNetmask(QHostAddress(text)))
        markInvalid(ui->lineEditNetmask);
    ui->lineEditGateway->setStyleSheet(isGatewayConsistent() ? QString() : QString::fromLatin1(kInvalid));
}

void okvo05form::on_lineEditGateway_textChanged(const QString &text)
{
    if (!markEditing(ui->lineEditGateway))
        return;
    if (!isDottedIpv4(text) || !isGatewayConsistent())
        markInvalid(ui->lineEditGateway);
}

void okvo05form::on_lineEditDns_textChanged(const QString &text)
{
    if (!markEditing(ui->lineEditDns))
        return;
    if (!isValidIp(text))
        markInvalid(ui->lineEditDns);
}

void okvo05form::on_lineEditIP_editingFinished()
{
    if (!qobject_cast<QLineEdit *>(sender())) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    on_lineEditGateway_editingFinished();
    const QString text = ui->lineEditIP->text();
    if (!isValidIp(text))
        return;
    const QHostAddress ip(text);
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.getAddressEntry().setIp(ip);
    m_param.setEthCfg(cfg);
    if (ui->lineEditNetmask->text().isEmpty()) {
        const QHostAddress mask = Utils::getDefaultNetmask(ip);
        if (!mask.isNull()) {
            ui->lineEditNetmask->setText(mask.toString());
            on_lineEditNetmask_editingFinished();
        }
    }
    ui->lineEditIP->setStyleSheet(QString());
    updateApplyButton();
}

void okvo05form::on_lineEditNetmask_editingFinished()
{
    on_lineEditGateway_editingFinished();
    const QHostAddress mask(ui->lineEditNetmask->text());
    if (!isDottedIpv4(ui->lineEditNetmask->text()) || !QOifTools::isValidNetmask(mask))
        return;
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.getAddressEntry().setNetmask(mask);
    m_param.setEthCfg(cfg);
    if (!cfg.getAddressEntry().netmask().toString().isEmpty()) {
        ui->lineEditNetmask->setStyleSheet(QString());
        updateApplyButton();
    }
}

void okvo05form::on_lineEditGateway_editingFinished()
{
    if (!isGatewayConsistent()) {
        markInvalid(ui->lineEditGateway);
        return;
    }
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.setGateway(QHostAddress(ui->lineEditGateway->text()));
    m_param.setEthCfg(cfg);
    ui->lineEditGateway->setStyleSheet(QString());
    updateApplyButton();
}

void okvo05form::on_lineEditDns_editingFinished()
{
    if (!qobject_cast<QLineEdit *>(sender())) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    const QString text = ui->lineEditDns->text();
    if (!isValidIp(text))
        return;
    MyEthCfg cfg = m_param.getEthCfg();
    cfg.setDns(QHostAddress(text));
    m_param.setEthCfg(cfg);
    ui->lineEditDns->setStyleSheet(QString());
    updateApplyButton();
}

bool okvo05form::isGatewayConsistent() const
{
    if (ui->cbUseDHCP->isChecked() || !ui->cbManualGw->isChecked())
        return true;
    const QString ipText = ui->lineEditIP->text();
    const QString gatewayText = ui->lineEditGateway->text();
    const QString maskText = ui->lineEditNetmask->text();
    if (!isValidIp(ipText) || !isValidIp(gatewayText) || !isDottedIpv4(maskText)
        || !QOifTools::isValidNetmask(QHostAddress(maskText)))
        return false;
    const quint32 ip = QHostAddress(ipText).toIPv4Address();
    const quint32 gateway = QHostAddress(gatewayText).toIPv4Address();
    const quint32 mask = QHostAddress(maskText).toIPv4Address();
    return gateway != ip && gateway != 0 && (ip & mask) == (gateway & mask);
}

bool okvo05form::isNetworkEntryMarked() const
{
    auto marked = [](const QLineEdit *edit) { return edit->isEnabled() && !edit->styleSheet().isEmpty(); };
    return marked(ui->lineEditIP) || marked(ui->lineEditNetmask)
        || (ui->cbManualGw->isChecked() && !ui->lineEditGateway->styleSheet().isEmpty())
        || (ui->cbManualDns->isChecked() && !ui->lineEditDns->styleSheet().isEmpty());
}

void okvo05form::updateApplyButton()
{
    if (!isNetworkEntryMarked() && isGatewayConsistent())
        ui->pbApplyIp->setEnabled(true);
}

bool okvo05form::isLiveConfigMatching() const
{
    if (!m_ipStatusWidget)
        return true;
    const int live = m_ipStatusWidget->getDhcpState();
    if (live != (ui->cbUseDHCP->isChecked() ? 1 : 0))
        return false;
    if (live == 1)
        return true;
    return ui->lineEditIP->text() == m_ipStatusWidget->getIpAddress().toString()
        && ui->lineEditNetmask->text() == m_ipStatusWidget->getNetmask().toString()
        && ui->lineEditGateway->text() == m_ipStatusWidget->getGateway().toString()
        && ui->lineEditDns->text() == m_ipStatusWidget->getDns().toString();
}

void okvo05form::on_pbApplyIp_clicked()
{
    m_taskIndex = 21;
    queueTask(MyTreatComPc::TaskWip);
}

void okvo05form::cb_pbSetAsConfig_clicked()
{
    if (!m_ipStatusWidget)
        return;
    ui->cbUseDHCP->setChecked(m_ipStatusWidget->getDhcpState() != 0);
    const QPair<QLineEdit *, QHostAddress> live[] = {{ui->lineEditIP, m_ipStatusWidget->getIpAddress()},
                                                    {ui->lineEditDns, m_ipStatusWidget->getDns()},
                                                    {ui->lineEditGateway, m_ipStatusWidget->getGateway()},
                                                    {ui->lineEditNetmask, m_ipStatusWidget->getNetmask()}};
    for (const auto &entry : live) {
        entry.first->setText(entry.second.toString());
        emit entry.first->editingFinished();
    }
}

bool okvo05form::completeNetworkConfig()
{
    MyEthCfg cfg = m_param.getEthCfg();
    if (ui->cbUseDHCP->isChecked())
        cfg.setAddressEntry(QNetworkAddressEntry());
    if (ui->cbManualGw->isChecked() && !isGatewayConsistent()) {
        ui->tabWidget->setCurrentWidget(ui->tabIP);
        ui->lineEditGateway->setFocus();
        markInvalid(ui->lineEditGateway);
        return false;
    }
    const QHostAddress gateway(ui->lineEditGateway->text());
    cfg.setGateway(ui->cbManualGw->isChecked() && !gateway.isNull() ? gateway : QHostAddress(QHostAddress::AnyIPv4));
    const QHostAddress dns(ui->lineEditDns->text());
    cfg.setDns(ui->cbManualDns->isChecked() && !dns.isNull() ? dns : QHostAddress(QHostAddress::AnyIPv4));
    m_param.setEthCfg(cfg);
    return true;
}

QByteArray okvo05form::setConfigurationData() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << kEthWriteConfig << QString::fromLatin1(MyFrameConstants::guardWord()) << qint8(0x01)
        << m_param.getEthCfg();
    return data;
}

void okvo05form::cb_askDeviceNetworkCfg()
{
    delete m_msgBox.data();
    m_msgBox = new QMessageBox(QMessageBox::Information, tr("Check device configuration"),
                               tr("Checking device network configuration.%1Please wait...").arg(QStringLiteral("<br>")),
                               QMessageBox::NoButton, this);
    m_taskIndex = 14;
    queueTask(MyTreatComPc::TaskWip);
    m_msgBox->exec();
}

void okvo05form::showUnreachable()
{
    if (m_msgBox) {
        m_msgBox->done(QDialog::Rejected);
        m_msgBox->deleteLater();
        m_msgBox = nullptr;
    }
    // nothing reached the device, so there is nothing to restart
    m_configSent = false;
    ParamFormPrompts::current().information(
        this, tr("Check device configuration"),
        tr("Unable to reach module.%1New network parameters will not be set.").arg(QStringLiteral("<br>")));
    cb_closeDialog(m_param.getEthCfg());
}

void okvo05form::cb_closeDialog(MyEthCfg devCfg)
{
    if (m_msgBox) {
        m_msgBox->done(QDialog::Rejected);
        m_msgBox->deleteLater();
        m_msgBox = nullptr;
    }
    const QString br = QStringLiteral("<br>");
    ParamFormPrompts &prompts = ParamFormPrompts::current();
    if (devCfg != m_param.getEthCfg() && ui->grpCfgIp->isEnabled()) {
        const QMessageBox::StandardButton answer = prompts.ask(
            this, tr("Missmatch configuration"),
            tr("The network configuration of your module in OIF file doesn't match the device configuration.%1This "
               "operation will disconnect you from the Master.%1You should apply changes now or writing application "
               "to master might fail.%1Do you want to apply changes ?")
                .arg(br),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            m_configSent = true;
            m_taskIndex = 15;
            queueTask(MyTreatComPc::TaskWip);
            return;
        }
    }
    if (m_configSent) {
        const QMessageBox::StandardButton answer = prompts.ask(
            this, tr("Network configuration updated"),
            tr("The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : %4%1Gateway "
               ": %5%1DNS : %6%1The module must be restarted to apply changes !%1Restart now ?")
                .arg(br, devCfg.getDhcp() ? tr("Enabled") : tr("Disabled"),
                     devCfg.getAddressEntry().ip().toString(), devCfg.getAddressEntry().netmask().toString(),
                     devCfg.getGateway().toString(), devCfg.getDns().toString()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            m_taskIndex = 17;
            cb_formTaskManager(MyTreatComPc::TaskWip);
            if (m_treatComPc && m_treatComPc->getOhuvPort())
                m_treatComPc->getOhuvPort()->disconnectPort(QString());
        }
    }
    QDialog::accept();
}
