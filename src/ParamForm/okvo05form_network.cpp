// The IP configuration tab of the touch screen: entry rules and colours,
// "Apply now", "Set as config", and the check of the device's stored
// configuration when OK is pressed.
#include "okvo05form.h"
#include "ui_okvo05form.h"

#include <QDataStream>
#include <QDebug>
#include <QMessageBox>

#include "ModuleObj/myokvo05module.h"
#include "Widgets/myipv4validator.h"
#include "fieldstyles.h"
#include "myframeconstants.h"
#include "myipstatuswidget.h"
#include "myovftdi.h"
#include "networkfields.h"
#include "paramformprompts.h"

namespace {

constexpr qint8 kEthWriteConfig = 0x27;

} // namespace

// The fields' signals reach these slots by name; the rules are the network
// fields'. Nothing is judged before the fields are set up.
void okvo05form::on_cbUseDHCP_toggled(bool checked)
{
    if (m_networkFields)
        m_networkFields->onUseDhcpToggled(checked);
}

void okvo05form::on_cbManualGw_toggled(bool checked)
{
    if (m_networkFields)
        m_networkFields->onManualGatewayToggled(checked);
}

void okvo05form::on_cbManualDns_toggled(bool checked)
{
    if (m_networkFields)
        m_networkFields->onManualDnsToggled(checked);
}

void okvo05form::on_lineEditDns_textChanged(const QString &text)
{
    if (m_networkFields)
        m_networkFields->onDnsChanged(text);
}

void okvo05form::on_lineEditDns_editingFinished()
{
    if (!qobject_cast<QLineEdit *>(sender())) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    if (m_networkFields)
        m_networkFields->onDnsFinished();
}

void okvo05form::on_lineEditGateway_textChanged(const QString &text)
{
    if (m_networkFields)
        m_networkFields->onGatewayChanged(text);
}

void okvo05form::on_lineEditGateway_editingFinished()
{
    if (m_networkFields)
        m_networkFields->onGatewayFinished();
}

void okvo05form::on_lineEditIP_textChanged(const QString &text)
{
    if (m_networkFields)
        m_networkFields->onIpChanged(text);
}

void okvo05form::on_lineEditIP_editingFinished()
{
    if (!qobject_cast<QLineEdit *>(sender())) {
        qDebug() << "Sender is not a QLineEdit";
        return;
    }
    if (m_networkFields)
        m_networkFields->onIpFinished();
}

void okvo05form::on_lineEditNetmask_textChanged(const QString &text)
{
    if (m_networkFields)
        m_networkFields->onNetmaskChanged(text);
}

void okvo05form::on_lineEditNetmask_editingFinished()
{
    if (m_networkFields)
        m_networkFields->onNetmaskFinished();
}

bool okvo05form::isLiveConfigMatching() const
{
    return !m_ipStatusWidget || m_networkFields->matchesLive(*m_ipStatusWidget);
}

void okvo05form::on_pbApplyIp_clicked()
{
    if (m_sendHold.holding())
        return;
    // what the dialog shows now goes, whatever OK completes meanwhile
    m_applyData = setConfigurationData(m_param.getEthCfg());
    // behind the running task, so that its answers do not step this one
    addPendingTask(kApplyTask);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void okvo05form::cb_pbSetAsConfig_clicked()
{
    if (m_ipStatusWidget)
        m_networkFields->copyLive(*m_ipStatusWidget);
}

bool okvo05form::completeNetworkConfig()
{
    MyEthCfg cfg = m_param.getEthCfg();
    if (ui->cbUseDHCP->isChecked())
        cfg.setAddressEntry(QNetworkAddressEntry());
    if (ui->cbManualGw->isChecked() && !m_networkFields->isGatewayValid()) {
        ui->tabWidget->setCurrentWidget(ui->tabIP);
        ui->lineEditGateway->setFocus();
        ui->lineEditGateway->setStyleSheet(FieldStyle::invalid());
        return false;
    }
    // none entered is 0.0.0.0 to the screen; one the screen never had stays
    // unset, so that an OK that changes nothing writes the settings as they were
    const auto completed = [](const QHostAddress &stored, const QCheckBox *manual, const QLineEdit *edit) {
        const QHostAddress typed = MyIpv4Validator::parse(edit->text());
        if (manual->isChecked() && !typed.isNull())
            return typed;
        return stored.isNull() ? stored : QHostAddress(QHostAddress::AnyIPv4);
    };
    cfg.setGateway(completed(cfg.getGateway(), ui->cbManualGw, ui->lineEditGateway));
    cfg.setDns(completed(cfg.getDns(), ui->cbManualDns, ui->lineEditDns));
    m_param.setEthCfg(cfg);
    return true;
}

MyEthCfg okvo05form::configForTheScreen() const
{
    MyEthCfg cfg = m_param.getEthCfg();
    if (cfg.getGateway().isNull())
        cfg.setGateway(QHostAddress(QHostAddress::AnyIPv4));
    if (cfg.getDns().isNull())
        cfg.setDns(QHostAddress(QHostAddress::AnyIPv4));
    return cfg;
}

QByteArray okvo05form::setConfigurationData(const MyEthCfg &cfg)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << kEthWriteConfig << QString::fromLatin1(MyFrameConstants::guardWord()) << qint8(0x01) << cfg;
    return data;
}

void okvo05form::cb_askDeviceNetworkCfg()
{
    delete m_msgBox.data();
    m_msgBox = new QMessageBox(QMessageBox::Information, tr("Check device configuration"),
                               tr("Checking device network configuration.%1Please wait...").arg(QStringLiteral("<br>")),
                               QMessageBox::NoButton, this);
    // without this the box adds an OK of its own when shown
    m_msgBox->setStandardButtons(QMessageBox::NoButton);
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
    cb_closeDialog(configForTheScreen());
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
    if (devCfg != configForTheScreen() && ui->grpCfgIp->isEnabled()) {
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
