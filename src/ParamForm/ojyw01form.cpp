#include "ojyw01form.h"
#include "ui_ojyw01form.h"

#include <QDebug>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ModuleObj/mybasejywmodule.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/myovenum.h"
#include "Widgets/mycheckboxdelegate.h"
#include "mydoorstationscanform.h"
#include "myipstatuswidget.h"
#include "mymodbusmoduleform.h"
#include "mymodbusmodulelistwidget.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "networkfields.h"
#include "Widgets/openingnotes.h"

namespace {
// Versions compared as the installer reads them (5.0 is 5.0.0).
bool gatewayFirmwareAtLeast(const QVersionNumber &version, const QVersionNumber &gate)
{
    return QVersionNumber::compare(version.normalized(), gate.normalized()) >= 0;
}
} // namespace

ojyw01form::ojyw01form(QWidget *parent, QBaseModule *module, MyTreatComPc *treatComPc, MyOifManager *oifManager,
                       QBaseIo *)
    : QDialog(parent), ui(new Ui::ojyw01form), m_module(dynamic_cast<MyJyw02Module *>(module)),
      m_treatComPc(treatComPc), m_oifManager(oifManager)
{
    const int widthBefore = width();
    ui->setupUi(this);
    ui->lbConnectError->hide();
    ui->lbStatus->hide();
    if (auto *layout = qobject_cast<QVBoxLayout *>(ui->scrollAreaWidgetContents->layout())) {
        m_ipStatusWidget = new MyIpStatusWidget(this);
        layout->insertWidget(2, m_ipStatusWidget);
        connect(m_ipStatusWidget, &MyIpStatusWidget::setAsConfigButton_clicked, this,
                &ojyw01form::cb_pbSetAsConfig_clicked);
    }
    for (QCheckBox *box : {ui->cbQol02Udp, ui->cbQol02UdpUpnp, ui->cbQol02Wss, ui->cbQol02WssUpnp, ui->cbQol03Wss,
                           ui->cbQol03WssUpnp})
        ui->gridServices->setAlignment(box, Qt::AlignHCenter);
    const QList<QPair<QCheckBox *, QCheckBox *>> upnpOf{{ui->cbQol02Wss, ui->cbQol02WssUpnp},
                                                       {ui->cbQol02Udp, ui->cbQol02UdpUpnp},
                                                       {ui->cbQol03Wss, ui->cbQol03WssUpnp}};
    for (const auto &pair : upnpOf) {
        connect(pair.first, &QCheckBox::toggled, pair.second, &QWidget::setEnabled);
        pair.second->setEnabled(pair.first->isChecked());
        pair.second->setToolTip(ui->lbUpnp->toolTip());
        pair.first->setToolTip(ui->lbEnable->toolTip());
    }

    // An OJYW01 is not a network gateway of this kind: the dialog closes.
    const char *missing = !m_module        ? "No module provided, abort opening"
                          : !m_treatComPc  ? "No MyTreatComPc provided, abort opening"
                          : !m_oifManager  ? "No MyOifManager provided, abort opening"
                                           : nullptr;
    if (missing) {
        qWarning() << missing;
        m_module = nullptr;
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }

    ui->lineEditModuleName->setText(m_module->getName());
    setWindowTitle(m_module->getName());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    ui->labelTypeValue->setText(m_module->getReferenceName());

    m_param = *m_module->getParam();
    m_networkFields = new NetworkFields(
        NetworkFields::of(ui), [this] { return m_param.getEthCfg(); },
        [this](const MyEthCfg &cfg) { m_param.setEthCfg(cfg); }, this);
    m_networkFields->fill();
    fillServices();

    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &ojyw01form::reject);
    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &ojyw01form::cb_buttonBoxOkCancel_ok_clicked);

    m_accountModel = new QStandardItemModel(0, 2, this);
    m_accountModel->setHorizontalHeaderLabels({tr("Username"), QStringLiteral("Orvanta Pilota")});
    ui->tvPasswords->setModel(m_accountModel);
    // the rows show the module's accounts: they change only through the
    // account editor, whose tasks reach the module
    ui->tvPasswords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tvPasswords->setItemDelegateForColumn(1, new MyCheckBoxDelegate(this));
    ui->tvPasswords->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    cb_module_newUpdateStatus(m_module->getUpdateStatus());
    connect(m_module, &MyBaseIpModule::newUpdateStatus, this, &ojyw01form::cb_module_newUpdateStatus);
    if (m_treatComPc->isConnected()) {
        cb_refreshStatusTimer_timeout();
    } else if (m_ipStatusWidget) {
        const QByteArray mac = MyOvEnum::getMacAddress(MyBaseIpModule::getMacTypeByte(m_module->getModuleType()),
                                                       quint16(m_module->getSerial() & 0xFFFF));
        m_ipStatusWidget->setMacAddress(mac);
        m_ipStatusWidget->setIpv6LinkLocalAddress(QHostAddress(MyOvEnum::getIpv6LinkLocalAddress(mac)));
    }
    m_refreshStatusTimer.setInterval(kRefreshMs);
    m_refreshStatusTimer.start();
    connect(&m_refreshStatusTimer, &QTimer::timeout, this, &ojyw01form::cb_refreshStatusTimer_timeout);

    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabSonos));
    // The gateway's Modbus devices are reached over TCP on the Modbus port;
    // their page is not offered, but the list still applies with OK.
    if (!ui->tabModbus->layout())
        new QHBoxLayout(ui->tabModbus);
    MyModbusSlaveTcpConfigItem modbusTcp;
    modbusTcp.setPort(502);
    MyModbusComConfigItem modbusCfg;
    modbusCfg.setTcpConfig(modbusTcp);
    m_modbusModuleListWidget = new MyModbusModuleListWidget(this, m_module, modbusCfg,
                                                            m_module->getChildList().values(), m_treatComPc);
    connect(m_modbusModuleListWidget, &MyModbusModuleListWidget::deviceEditRequested, this,
            [this](MyBaseModbusModule *device, const QList<QBaseModule *> &lineDevices) {
                if (MyModbusModuleForm::editDevice(m_modbusModuleListWidget, device, m_oifManager, lineDevices))
                    m_modbusModuleListWidget->deviceEdited();
            });
    ui->tabModbus->layout()->addWidget(m_modbusModuleListWidget);
    auto *doorLayout = new QVBoxLayout(ui->tabDoorstation);
    m_doorStationScanForm = new MyDoorStationScanForm(this, m_oifManager, m_treatComPc, m_module, Qt::WindowFlags());
    doorLayout->addWidget(m_doorStationScanForm);
    m_doorStationScanForm->show();

    updateVersionDependentWidgets();
    if (m_oifManager->getParamGlobal()->getCloudMode() == 1 && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabModbus));
    showOpeningNotes();
    setMinimumWidth(qMax(m_doorStationScanForm->width(), widthBefore));
    // the door stations' scan is off too while the dialog is held
    m_sendHold.setControls({&m_refreshStatusTimer,
                            {ui->buttonBoxOkCancel, ui->pbApplyIp, m_doorStationScanForm},
                            ui->pbApplyIp,
                            tr("Sending to the module..."),
                            [this] { return applyOwed(); },
                            {}});
}

// What the file holds that OK writes otherwise: the address a DHCP gateway
// does not use, a netmask taken from the address's class, service bits the
// boxes cannot keep.
void ojyw01form::showOpeningNotes()
{
    const MyParamOjyw &stored = *m_module->getParam();
    OpeningNotes::show(this, ui->buttonBoxOkCancel,
                       m_networkFields->openingNotes(stored.getEthCfg())
                           + NetworkFields::servicesNote(stored.getServiceOptions(), readServices()));
}

ojyw01form::~ojyw01form()
{
    m_refreshStatusTimer.stop();
    disconnectEngine();
    delete m_msgBox;
    if (m_ipStatusWidget)
        m_ipStatusWidget->deleteLater();
    m_ipStatusWidget = nullptr;
    delete ui;
}

void ojyw01form::fillServices()
{
    const qint32 options = m_param.getServiceOptions();
    ui->cbQol02Udp->setChecked(options & ServiceUdp);
    ui->cbQol02UdpUpnp->setChecked(options & ServiceUdpUpnp);
    ui->cbQol02Wss->setChecked(options & ServiceWss);
    ui->cbQol02WssUpnp->setChecked(options & ServiceWssUpnp);
    ui->cbQol03Wss->setChecked(false);
    ui->cbQol03WssUpnp->setChecked(false);
    ui->cbQol03Wss->setEnabled(false);
    // The configuration program's service and the UPnP column are not offered.
    for (QWidget *hidden :
         {static_cast<QWidget *>(ui->lbCfgBrisalto), static_cast<QWidget *>(ui->cbQol03Wss),
          static_cast<QWidget *>(ui->cbQol03WssUpnp), static_cast<QWidget *>(ui->lbUpnp),
          static_cast<QWidget *>(ui->cbQol02UdpUpnp), static_cast<QWidget *>(ui->cbQol02WssUpnp),
          static_cast<QWidget *>(ui->labelOqol03Cfg), static_cast<QWidget *>(ui->lbStatCfgQol3Wss_State),
          static_cast<QWidget *>(ui->lbStatCfgQol3Wss), static_cast<QWidget *>(ui->lbStatCfgQol3WssUpnp_State),
          static_cast<QWidget *>(ui->lbStatCfgQol3WssUpnp), static_cast<QWidget *>(ui->lbStatCfgQol3WssPort_State),
          static_cast<QWidget *>(ui->lbStatCfgQol2WssUpnp_State), static_cast<QWidget *>(ui->lbStatCfgQol2WssUpnp),
          static_cast<QWidget *>(ui->lbStatCfgQol2UdpUpnp_State), static_cast<QWidget *>(ui->lbStatCfgQol2UdpUpnp),
          static_cast<QWidget *>(ui->groupBox_3)})
        hidden->hide();
}

// A UPnP bit only with its service. The bits of the services the form does
// not offer (the configuration program's, hidden and shown unticked, and
// any the form does not know) stay as stored.
qint32 ojyw01form::readServices() const
{
    const qint32 offered = ServiceUdp | ServiceUdpUpnp | ServiceWss | ServiceWssUpnp;
    qint32 options = m_param.getServiceOptions() & ~offered;
    if (ui->cbQol02Udp->isChecked())
        options |= ServiceUdp | (ui->cbQol02UdpUpnp->isChecked() ? ServiceUdpUpnp : 0);
    if (ui->cbQol02Wss->isChecked())
        options |= ServiceWss | (ui->cbQol02WssUpnp->isChecked() ? ServiceWssUpnp : 0);
    if (ui->cbQol03Wss->isChecked())
        options |= ServiceConfigWss | (ui->cbQol03WssUpnp->isChecked() ? ServiceConfigWssUpnp : 0);
    return options;
}

void ojyw01form::updateVersionDependentWidgets()
{
    const QVersionNumber version = m_module->getVersion();
    ui->labelVersionValue->setText(version.toString());
    if (!gatewayFirmwareAtLeast(version, QVersionNumber(5, 0, 1)) || !m_treatComPc->isConnected()) {
        ui->tabPasswords->setEnabled(false);
        ui->tabPasswords->setToolTip(tr("Not connected"));
    }
    const bool upnp = gatewayFirmwareAtLeast(version, QVersionNumber(4, 3, 0));
    for (QCheckBox *box : {ui->cbQol02UdpUpnp, ui->cbQol02WssUpnp, ui->cbQol03WssUpnp}) {
        if (!upnp)
            box->setChecked(false);
        box->setEnabled(upnp);
        box->setToolTip(upnp ? QString() : tr("Not currently available !"));
    }
    ui->gbCloudState->setVisible(gatewayFirmwareAtLeast(version, QVersionNumber(15, 1)));
    ui->lbStatCfgCloudIid->hide();
    ui->lbStatCfgCloudIid_State->hide();
}

void ojyw01form::on_tabWidget_currentChanged(int index)
{
    if (index == ui->tabWidget->indexOf(ui->tab))
        m_refreshStatusTimer.start();
    else
        m_refreshStatusTimer.stop();
}

void ojyw01form::showIpPage(QWidget *focus)
{
    ui->tabWidget->setCurrentWidget(ui->tabIpCfg);
    focus->setFocus();
}

// Every check before any write: a refused OK leaves the module as it was.
bool ojyw01form::checkFields()
{
    if (m_oifManager->getParamGlobal()->getCloudMode() == 1 && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    // a stored address the rules refuse, left as it is, is kept
    if (refuseField(m_networkFields->fieldRefusal()))
        return false;
    if (const NetworkFields::Refusal gateway = m_networkFields->gatewayRefusal(); gateway.field) {
        ui->lineEditGateway->setStyleSheet(QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
        refuseField(gateway);
        return false;
    }
    return true;
}

// A field OK cannot take: the IP page shows it, and the installer is told
// which and why.
bool ojyw01form::refuseField(const NetworkFields::Refusal &refusal)
{
    if (refusal.field)
        ui->tabWidget->setCurrentWidget(ui->tabIpCfg);
    return m_networkFields->tell(this, refusal);
}

void ojyw01form::cb_buttonBoxOkCancel_ok_clicked()
{
    m_refreshStatusTimer.stop();
    if (!m_module || !checkFields())
        return;
    m_module->setName(ui->lineEditModuleName->text());
    m_param.setEthCfg(m_networkFields->configToStore(m_param.getEthCfg()));
    m_param.setServiceOptions(readServices());
    m_module->setParam(m_param);
    // Firmware 9.0.0 and later tell their network configuration, compared
    // as the segments stand.
    if (QVersionNumber::compare(m_module->getVersion(), QVersionNumber(9, 0, 0)) >= 0 && m_treatComPc->isConnected()) {
        // the module is asked for what it runs, behind settings still owed
        m_sendHold.lockWhileOkRuns();
        cb_askDeviceNetworkCfg();
    } else
        cb_closeDialog(m_param.getEthCfg());
}

void ojyw01form::accept()
{
    if (m_doorStationScanForm)
        m_doorStationScanForm->accept();
    if (m_modbusModuleListWidget)
        m_modbusModuleListWidget->applyModifications();
    QDialog::accept();
}

void ojyw01form::reject()
{
    if (m_doorStationScanForm)
        m_doorStationScanForm->reject();
    if (m_modbusModuleListWidget)
        m_modbusModuleListWidget->cancelModifications();
    QDialog::reject();
}

void ojyw01form::done(int result)
{
    // the task machine goes with the dialog: settings that wait for their
    // turn, or are half sent, would leave the module with part of them
    if (!m_sendHold.hold(result))
        QDialog::done(result);
}
