// The Ethernet master dialog: construction, the version rules, OK and the
// check of the device's network configuration before it closes.
#include "ohuv02form.h"
#include "ui_ohuv02form.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "mydocshelper.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "keyrows.h"
#include "IoObj/qout10vio.h"
#include "IoObj/qwyzio.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/myovenum.h"
#include "Widgets/mycheckboxdelegate.h"
#include "Widgets/myperiodicresetwidget.h"
#include "filereader/myoiffilemigration.h"
#include "myinputiolistwidget.h"
#include "myipstatuswidget.h"
#include "myoifmanager.h"
#include "myovftdi.h"
#include "mytoriolistwidget.h"
#include "mywyziolistwidget.h"
#include "networkfields.h"
#include "Widgets/openingnotes.h"
#include "paramformprompts.h"
#include "status/mystatusdata.h"
#include "statusage.h"
#include "voiceassistant/myvoiceassistantioconfigform.h"

namespace {

constexpr int kNetworkGatewayType = 93;
const char kOhuv02formRedLabel[] = "color: red;";

// IO kinds of the master's own IOs.
enum Kind { Relay = 1, Input = 2, Shutter = 6, Led = 10, Out10V = 23, Access = 40 };

bool atLeast(const QVersionNumber &version, const QVersionNumber &threshold)
{
    return QVersionNumber::compare(version.normalized(), threshold.normalized()) >= 0;
}

} // namespace

ohuv02form::ohuv02form(QWidget *parent, MyBaseHuvNgModule *module, MyTreatComPc *com, MyOifManager *oif, QBaseIo *io)
    : QDialog(parent)
    , ui(new Ui::ohuv02form)
    , m_module(module)
    , m_com(com)
    , m_oif(oif)
{
    qRegisterMetaType<MyEthCfg>("MyEthCfg");
    qRegisterMetaType<MyFrameDec>("MyFrameDec");
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");

    ui->setupUi(this);
    ui->lbConnectError->hide();
    ui->lbStatus->hide();
    if (!m_module || !m_com) {
        qWarning() << (m_module ? "No MyTreatComPc provided, abort opening" : "No module provided, abort opening");
        m_module = nullptr;
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (!m_oif)
        m_oif = m_com->getOif();

    if (auto *layout = qobject_cast<QVBoxLayout *>(ui->scrollAreaWidgetContents->layout())) {
        m_ipStatusWidget = new MyIpStatusWidget(this);
        layout->insertWidget(2, m_ipStatusWidget);
        connect(m_ipStatusWidget, &MyIpStatusWidget::dhcpServerButton_clicked, this,
                &ohuv02form::cb_pbDhcpServer_clicked);
        connect(m_ipStatusWidget, &MyIpStatusWidget::setAsConfigButton_clicked, this,
                &ohuv02form::cb_pbSetAsConfig_clicked);
    }

    for (QWidget *box : {static_cast<QWidget *>(ui->cbQol02Wss), static_cast<QWidget *>(ui->cbQol03Wss),
                         static_cast<QWidget *>(ui->cbQol02WssUpnp), static_cast<QWidget *>(ui->cbQol03WssUpnp),
                         static_cast<QWidget *>(ui->cbCloud)})
        ui->gridServices->setAlignment(box, Qt::AlignHCenter);
    connect(ui->cbQol02Wss, &QCheckBox::toggled, ui->cbQol02WssUpnp, &QWidget::setEnabled);
    connect(ui->cbQol03Wss, &QCheckBox::toggled, ui->cbQol03WssUpnp, &QWidget::setEnabled);

    for (QTableWidget *table : {ui->tableCardLog, ui->tableCardMgmt}) {
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    ui->tableCardLog->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->tableCardMgmt->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fillCardMgmtTable();

    cb_module_newUpdateStatus(m_module->getUpdateStatus());
    connect(m_module, &MyBaseIpModule::newUpdateStatus, this, &ohuv02form::cb_module_newUpdateStatus);
    if (m_oif)
        connect(m_oif, &MyOifManager::moduleStatusChanged, this, &ohuv02form::cb_module_newStatus);

    ui->lineEditModuleName->setText(m_module->getName());
    setWindowTitle(m_module->getName());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    ui->labelTypeValue->setText(m_module->getReferenceName());

    m_param = m_module->getParam();
    m_networkFields = new NetworkFields(
        NetworkFields::of(ui), [this] { return m_param.getEthCfg(); },
        [this](const MyEthCfg &cfg) { m_param.setEthCfg(cfg); }, this);
    m_networkFields->fill();
    fillServices();

    for (QWidget *hidden : {static_cast<QWidget *>(ui->labelMinDimVal1), static_cast<QWidget *>(ui->labelMaxDimVal1),
                            static_cast<QWidget *>(ui->spinMinDimVal1), static_cast<QWidget *>(ui->spinMaxDimVal1),
                            static_cast<QWidget *>(ui->labelMinDimVal2), static_cast<QWidget *>(ui->labelMaxDimVal2),
                            static_cast<QWidget *>(ui->spinMinDimVal2), static_cast<QWidget *>(ui->spinMaxDimVal2),
                            static_cast<QWidget *>(ui->cbQol02WssUpnp), static_cast<QWidget *>(ui->cbQol03WssUpnp),
                            static_cast<QWidget *>(ui->lbUpnp), static_cast<QWidget *>(ui->lbStatCfgQol2WssUpnp),
                            static_cast<QWidget *>(ui->lbStatCfgQol2WssUpnp_State),
                            static_cast<QWidget *>(ui->lbStatCfgQol3WssUpnp),
                            static_cast<QWidget *>(ui->lbStatCfgQol3WssUpnp_State),
                            static_cast<QWidget *>(ui->groupBox_3), static_cast<QWidget *>(ui->gbOvGw),
                            static_cast<QWidget *>(ui->lbStatSessions)})
        hidden->hide();

    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &ohuv02form::cb_buttonBoxOkCancel_ok_clicked);

    m_accountModel = new QStandardItemModel(0, 3, this);
    m_accountModel->setHorizontalHeaderLabels(
        {tr("Username"), QStringLiteral("Orvanta Pilota"), QStringLiteral("Brisalto")});
    ui->tvPasswords->setModel(m_accountModel);
    auto *delegate = new MyCheckBoxDelegate(this);
    ui->tvPasswords->setItemDelegateForColumn(1, delegate);
    ui->tvPasswords->setItemDelegateForColumn(2, delegate);
    ui->tvPasswords->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    fillIos(io);
    removeEmptyTabs();

    if (m_com->isConnected()) {
        cb_refreshStatusTimer_timeout();
    } else if (m_ipStatusWidget) {
        const QByteArray mac = MyOvEnum::getMacAddress(MyBaseIpModule::getMacTypeByte(m_module->getModuleType()),
                                                       quint16(m_module->getSerial() & 0xFFFF));
        m_ipStatusWidget->setMacAddress(mac);
        m_ipStatusWidget->setIpv6LinkLocalAddress(QHostAddress(MyOvEnum::getIpv6LinkLocalAddress(mac)));
    }

    const qint8 cloudMode = m_oif ? m_oif->getParamGlobal()->getCloudMode() : -1;
    ui->cbCloud->setCheckState(cloudMode == 1 ? Qt::Checked : cloudMode == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    applyVersionRules();
    if (MyOifFileMigration::usesWebServices(m_oif) && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    setupDebugTab();

    m_refreshStatusTimer.setInterval(10000);
    connect(&m_refreshStatusTimer, &QTimer::timeout, this, &ohuv02form::cb_refreshStatusTimer_timeout);
    m_sendHold.setControls({&m_refreshStatusTimer,
                            {ui->buttonBoxOkCancel, ui->pbClearCardLog, ui->pbApplyIp},
                            nullptr,
                            tr("Sending to the master..."),
                            {},
                            // the work owed says so on its button: the
                            // network settings, else the log's clearing
                            [this]() -> QAbstractButton * {
                                return applyAsked()          ? ui->pbApplyIp
                                    : clearCardLogAsked() ? ui->pbClearCardLog
                                                          : nullptr;
                            }});
    m_refreshStatusTimer.start();
    showOpeningNotes();
    adjustSize();
    m_touched.watch(this);
}

// What the file holds that OK writes otherwise: the address a DHCP master
// does not use, a netmask taken from the address's class, the services the
// boxes show in place of the stored option bits.
void ohuv02form::showOpeningNotes()
{
    const MyParamOjyw &stored = m_module->getParam();
    OpeningNotes::show(this, ui->buttonBoxOkCancel,
                       m_networkFields->openingNotes(stored.getEthCfg())
                           + NetworkFields::servicesNote(stored.getServiceOptions(), shownServiceOptions()));
}

qint32 ohuv02form::shownServiceOptions() const
{
    qint32 options = 0;
    if (ui->cbQol02Wss->isChecked())
        options |= 0x04 | (ui->cbQol02WssUpnp->isChecked() ? 0x08 : 0);
    if (ui->cbQol03Wss->isChecked())
        options |= 0x10 | (ui->cbQol03WssUpnp->isChecked() ? 0x20 : 0);
    return options;
}

// A field OK cannot take: the Network tab shows it, and the installer is
// told which and why.
bool ohuv02form::refuseField(const NetworkFields::Refusal &refusal)
{
    if (refusal.field)
        ui->tabWidget->setCurrentWidget(ui->tabIP);
    return m_networkFields->tell(this, refusal);
}

ohuv02form::~ohuv02form()
{
    m_refreshStatusTimer.stop();
    disconnectEngine();
    delete m_infoBox.data();
    delete ui;
}

void ohuv02form::fillServices()
{
    bool hasGateway = false;
    if (m_oif) {
        for (QBaseModule *module : m_oif->getModuleList())
            hasGateway = hasGateway || (module && int(module->getModuleType()) == kNetworkGatewayType);
    }
    const qint32 options = m_param.getServiceOptions();
    if (hasGateway) {
        ui->cbQol02Wss->setChecked(false);
        ui->cbQol02Wss->setEnabled(false);
        //: %1 will be replaced by 'BeamTalk'; %2 will be replaced by 'OJYW02'
        ui->cbQol02Wss->setToolTip(tr("The %1 service is not available because application contains a %2")
                                       .arg(QStringLiteral("BeamTalk"),
                                            QBaseModuleDefs::getReferenceName(
                                                QBaseModuleDefs::ModuleType(kNetworkGatewayType), QVersionNumber())));
        ui->cbQol02WssUpnp->setChecked(false);
        ui->cbQol02WssUpnp->setEnabled(false);
    } else {
        ui->cbQol02Wss->setChecked(options & 0x04);
        ui->cbQol02WssUpnp->setChecked(options & 0x08);
    }
    ui->cbQol03Wss->setChecked(true);
    ui->cbQol03Wss->setEnabled(false);
    ui->cbQol03WssUpnp->setChecked(options & 0x20);
    ui->cbQol02WssUpnp->setEnabled(ui->cbQol02Wss->isChecked());
    ui->cbQol03WssUpnp->setEnabled(ui->cbQol03Wss->isChecked());
}

void ohuv02form::fillIos(QBaseIo *focus)
{
    QList<QBaseIo *> relays;
    QList<QBaseIo *> inputs;
    QList<QBaseIo *> shutters;
    QList<QBaseIo *> all;
    struct Named {
        int kind;
        int index;
        QLineEdit *edit;
        QLabel *label;
    };
    const Named named[] = {{Led, 0, ui->lineEditO1, ui->labelO1},
                           {Led, 1, ui->lineEditO2, ui->labelO2},
                           {Out10V, 0, ui->lineEditOut10V1, ui->label10v1},
                           {Out10V, 1, ui->lineEditOut10V2, ui->label10v2},
                           {Access, 0, ui->lineEditAccess, ui->labelAccess}};
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *io = m_module->getIo(i);
        if (!io)
            continue;
        all << io;
        const int kind = int(io->getTypeIo());
        const int n = m_module->getIoTypeIndex(io);
        if (kind == Relay)
            relays.insert(qBound(0, n, relays.size()), io);
        else if (kind == Input)
            inputs.insert(qBound(0, n, inputs.size()), io);
        else if (kind == Shutter)
            shutters.insert(qBound(0, n, shutters.size()), io);
        for (const Named &entry : named) {
            if (entry.kind != kind || entry.index != n)
                continue;
            entry.edit->setText(io->getName());
            if (kind == Out10V) {
                auto *out = static_cast<QOut10VIo *>(io);
                (n == 0 ? ui->checkBox10V1Mode : ui->checkBox10V2Mode)->setChecked(out->is10VMode());
                (n == 0 ? ui->checkBoxRememberLastValue1 : ui->checkBoxRememberLastValue2)
                    ->setChecked(out->isRememberLastValue());
            }
            if (io == focus) {
                entry.label->setStyleSheet(QString::fromLatin1(kOhuv02formRedLabel));
                entry.edit->setFocus();
            }
        }
    }
    m_inputListWidget = new MyInputIoListWidget(ui->tabInputs, inputs, focus, true, true);
    ui->tabInputs->layout()->addWidget(m_inputListWidget);
    m_relayListWidget = new MyTorIoListWidget(ui->tabRelays, relays, focus, true, true);
    ui->tabRelays->layout()->addWidget(m_relayListWidget);
    m_shutterListWidget = new MyWyzIoListWidget(ui->tabShutter, shutters, focus);
    ui->tabShutter->layout()->addWidget(m_shutterListWidget);

    m_voiceAssistantForm = new MyVoiceAssistantIoConfigForm(
        this, m_com->getOif(), MyVoiceAssistantIoConfigForm::rowsOfIos(all), Qt::WindowFlags());
    if (!ui->tabVoiceAssist->layout())
        new QHBoxLayout(ui->tabVoiceAssist);
    ui->tabVoiceAssist->layout()->addWidget(m_voiceAssistantForm);
    ui->tabVoiceAssist->layout()->setContentsMargins(0, 0, 0, 0);

    if (focus) {
        const QHash<int, QWidget *> tabs{{Relay, ui->tabRelays},
                                         {Input, ui->tabInputs},
                                         {Shutter, ui->tabShutter},
                                         {Out10V, ui->tab10v},
                                         {Access, ui->tabAccess}};
        if (QWidget *tab = tabs.value(int(focus->getTypeIo())))
            ui->tabWidget->setCurrentWidget(tab);
    }
}

void ohuv02form::removeEmptyTabs()
{
    auto none = [this](int kind) { return m_module->getIoCountOfKind(quint32(kind)) == 0; };
    const QPair<int, QWidget *> byKind[] = {
        {Relay, ui->tabRelays}, {Shutter, ui->tabShutter}, {Input, ui->tabInputs}, {Out10V, ui->tab10v}};
    for (const auto &entry : byKind) {
        if (none(entry.first))
            ui->tabWidget->removeTab(ui->tabWidget->indexOf(entry.second));
    }
    if (none(Access) && none(Led))
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabAccess));
}

void ohuv02form::setupDebugTab()
{
    const bool debug = m_oif && m_oif->getParamGlobal()->isDebugMenuOn();
    if (!debug && !m_module->getPeriodicReset().isEnabled()) {
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabDebug));
        return;
    }
    m_periodicResetWidget = new MyPeriodicResetWidget(this, m_module->getPeriodicReset());
    auto *layout = qobject_cast<QVBoxLayout *>(ui->scrollAreaWidgetContents_9->layout());
    if (!layout)
        layout = new QVBoxLayout(ui->scrollAreaWidgetContents_9);
    layout->addWidget(m_periodicResetWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
}

bool ohuv02form::isVersionAtLeast(const QVersionNumber &threshold) const
{
    return m_module && atLeast(m_module->getVersion(), threshold);
}

void ohuv02form::applyVersionRules()
{
    const QVersionNumber version = m_module->getVersion();
    ui->labelVersionValue->setText(version.toString());
    const int type = int(m_module->getModuleType());
    if ((type == 84 && isVersionAtLeast(QVersionNumber(12))) || (type == 82 && isVersionAtLeast(QVersionNumber(13)))) {
        ui->gbOvGw->show();
        ui->pbReset->hide();
    }
    if (!isVersionAtLeast(QVersionNumber(1, 10))) {
        for (QCheckBox *box : {ui->cbQol02WssUpnp, ui->cbQol03WssUpnp}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    } else {
        ui->cbQol02WssUpnp->setEnabled(ui->cbQol02Wss->isChecked());
        ui->cbQol03WssUpnp->setEnabled(ui->cbQol03Wss->isChecked());
    }
    const bool above2 = QVersionNumber::compare(version.normalized(), QVersionNumber(2)) > 0;
    if (!above2 || !m_com->isConnected()) {
        ui->tabPasswords->setEnabled(false);
        ui->tabPasswords->setToolTip(tr("Not connected"));
    }
    const bool demo = m_oif && m_oif->getParamGlobal()->isFeldquinModeOn();
    if (demo && QVersionNumber::compare(version.normalized(), QVersionNumber(1, 8, 1)) > 0 && m_ipStatusWidget) {
        m_ipStatusWidget->setDhcpServerStateVisible(true);
        m_ipStatusWidget->setDhcpServerButtonVisible(true);
    }
    ui->gbCloudState->setVisible(isVersionAtLeast(QVersionNumber(26, 1)));
    on_cbCloud_clicked();
}

void ohuv02form::fillCardMgmtTable()
{
    ui->tableCardMgmt->clearContents();
    ui->tableCardMgmt->setRowCount(0);
    if (!m_oif)
        return;
    m_cardAccessHash = m_oif->getCardAccessHash();
    QList<QByteArray> keys = m_cardAccessHash.keys();
    std::sort(keys.begin(), keys.end());
    for (const QByteArray &key : keys) {
        if (!key.isEmpty() && m_cardAccessHash.value(key))
            addCardMgmtRow(key, m_cardAccessHash.value(key));
    }
}

void ohuv02form::addCardMgmtRow(const QByteArray &key, const QSharedPointer<MyCardAccessItem> &item)
{
    if (!item)
        return;
    const bool sorting = ui->tableCardMgmt->isSortingEnabled();
    ui->tableCardMgmt->setSortingEnabled(false);
    const int row = ui->tableCardMgmt->rowCount();
    ui->tableCardMgmt->insertRow(row);
    QBaseIo *access = m_module->getIoOfKind(Access, 0);
    const bool used = access && m_oif && m_oif->isCardUsed(qMakePair(key, static_cast<QBaseIo *>(nullptr)));
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(cell);
    icon->setObjectName(QStringLiteral("cardUsed"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap(Ohuv02Steps::stateIcon(used)));
    icon->setProperty("used", used);
    layout->addWidget(icon);
    ui->tableCardMgmt->setCellWidget(row, 0, cell);
    ui->tableCardMgmt->setItem(row, 1, new QTableWidgetItem(item->getName()));
    ui->tableCardMgmt->setItem(
        row, 2,
        new QTableWidgetItem(QString::fromLatin1(
            QMetaEnum::fromType<MyCardAccessItem::BusSource>().valueToKey(int(item->getBusSource())))));
    auto *id = new QTableWidgetItem(Ohuv02Steps::cardIdText(item->getUuid()));
    id->setData(Qt::UserRole, key);
    ui->tableCardMgmt->setItem(row, 3, id);
    ui->tableCardMgmt->setSortingEnabled(sorting);
    // a card the installation holds already leaves it as it is
    if (m_oif && !m_oif->getCardAccessHash().contains(key))
        m_oif->addCardAccessItem(key, item);
}

void ohuv02form::addCardLogRow(const QPair<MyCardAccessItem, QDateTime> &entry)
{
    const int row = ui->tableCardLog->rowCount();
    ui->tableCardLog->insertRow(row);
    ui->tableCardLog->setItem(row, 0, new QTableWidgetItem(entry.second.toString(Qt::TextDate)));
    ui->tableCardLog->setItem(row, 1, new QTableWidgetItem(Ohuv02Steps::cardIdText(entry.first.getUuid())));
    ui->tableCardLog->setItem(row, 2, new QTableWidgetItem(entry.first.getName()));
}

QByteArray ohuv02form::currentCardKey() const
{
    const QModelIndex current = ui->tableCardMgmt->currentIndex();
    if (!current.isValid())
        return QByteArray();
    const QTableWidgetItem *id = ui->tableCardMgmt->item(current.row(), 3);
    return id ? id->data(Qt::UserRole).toByteArray() : QByteArray();
}

void ohuv02form::on_tableCardMgmt_itemSelectionChanged()
{
    ui->pbAssignToken->setEnabled(true);
    if (!ui->tableCardMgmt->currentIndex().isValid())
        return;
    // a card an access-control link uses keeps its token
    const QByteArray key = currentCardKey();
    const bool used = m_oif && m_oif->isCardUsed(qMakePair(key, static_cast<QBaseIo *>(nullptr)));
    ui->pbReleaseToken->setEnabled(!used);
}

void ohuv02form::on_pbAssignToken_clicked()
{
    const QByteArray key = currentCardKey();
    const QSharedPointer<MyCardAccessItem> card = m_cardAccessHash.value(key);
    if (key.isEmpty() || !card)
        return;
    bool ok = false;
    const QString alias =
        ParamFormPrompts::current().getText(this, tr("Set an alias"), tr("Alias"), card->getName(), &ok);
    if (!ok || alias.isEmpty())
        return;
    card->setName(alias);
    ui->tableCardMgmt->item(ui->tableCardMgmt->currentRow(), 1)->setText(alias);
    // the card is shared with the installation: its new name is a change of it
    if (m_oif) {
        m_oif->addCardAccessItem(key, card);
        m_oif->setModified(true);
    }
}

void ohuv02form::on_pbReleaseToken_clicked()
{
    const QByteArray key = currentCardKey();
    if (key.isEmpty() || !m_cardAccessHash.contains(key) || !m_oif)
        return;
    m_oif->removeCardAccessItem(key);
    if (!m_oif->getCardAccessHash().contains(key))
        m_oif->setModified(true);
    fillCardMgmtTable();
    ui->pbAssignToken->setEnabled(false);
    ui->pbReleaseToken->setEnabled(false);
}

bool ohuv02form::isGatewayValid() const
{
    return m_networkFields->isGatewayValid();
}

void ohuv02form::updateApplyIpButton()
{
    if (!m_sendHold.holding())
        m_networkFields->updateApplyButton();
}

void ohuv02form::cb_pbSetAsConfig_clicked()
{
    if (m_ipStatusWidget)
        m_networkFields->copyLive(*m_ipStatusWidget);
}

void ohuv02form::on_pbApplyIp_clicked()
{
    if (m_sendHold.holding())
        return;
    // a master the program is not connected to has no link to lose
    if (!m_com || !m_com->isConnected()) {
        ParamFormPrompts::current().warning(this, tr("Apply now"),
                                            tr("The network settings were not applied: %1")
                                                .arg(tr("Brisalto is not connected to your installation.")));
        return;
    }
    addPendingStep(Ohuv02Steps::ApplyNetwork);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ohuv02form::on_cbCloud_clicked()
{
    switch (ui->cbCloud->checkState()) {
    case Qt::Checked:
        ui->lbCloud->setText(tr("The use of the Orvanta cloud is enabled"));
        ui->cbCloud->setStyleSheet(QString());
        break;
    case Qt::PartiallyChecked:
        ui->lbCloud->setText(QStringLiteral("<font color=red>") + tr("The use of the Orvanta cloud is not configured")
                             + QStringLiteral("</font>"));
        ui->cbCloud->setStyleSheet(QStringLiteral("QCheckBox { color: red }"));
        break;
    default:
        ui->lbCloud->setText(tr("The use of the Orvanta cloud is disabled"));
        ui->cbCloud->setStyleSheet(QString());
        break;
    }
}

void ohuv02form::on_buttonBoxCloud_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocCloud);
}

void ohuv02form::on_pbClearCardLog_clicked()
{
    if (m_sendHold.ending())
        return;
    const QString text = tr("Log of access card will be cleared in the Master (%1).%2Do you really want to continue ?")
                             .arg(m_module->getModuleDescription(false, false), QStringLiteral("<br>"));
    if (ParamFormPrompts::current().ask(this, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) != QMessageBox::Yes)
        return;
    addPendingStep(Ohuv02Steps::ClearCardLog);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ohuv02form::on_pbOvGwUpgrade_clicked()
{
    const QString text = tr("Performing a gateway update will stop bus communication ! Installation will not work "
                            "for about 1 min.")
                       + QLatin1Char('\n') + tr("Continue ?");
    if (ParamFormPrompts::current().ask(this, tr("Update Orvanta bus gateway"), text,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        qDebug() << "Abort STM update";
        return;
    }
    // one upgrade at a time: the button comes back with the gateway's state
    ui->pbOvGwUpgrade->setEnabled(false);
    addPendingStep(Ohuv02Steps::UpgradeBusGateway);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ohuv02form::cb_pbDhcpServer_clicked()
{
    if (m_ipStatusWidget)
        m_ipStatusWidget->setDhcpServerButtonEnabled(false);
    addPendingStep(Ohuv02Steps::SwitchDhcpServer);
    addPendingStep(Ohuv02Steps::StatusRead);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ohuv02form::cb_refreshStatusTimer_timeout()
{
    cb_module_newUpdateStatus(m_module->getUpdateStatus());
    if (m_taskStep != 0) {
        qInfo() << "Not idle task, ignore timer" << m_taskStep;
        return;
    }
    addPendingStep(Ohuv02Steps::StatusRead);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void ohuv02form::cb_module_newUpdateStatus(QString status)
{
    if (m_com && m_com->isConnected()) {
        ui->lbConnectError->hide();
    } else {
        ui->lbConnectError->setText(QStringLiteral("%1%2%3").arg(
            QStringLiteral("<font color=red>"), tr("Brisalto is not connected to your installation."),
            QStringLiteral("</font>")));
        ui->lbConnectError->show();
    }
    if (status.isEmpty()) {
        ui->lbStatus->hide();
        return;
    }
    const qint64 age = qMax<qint64>(0, m_module->getUpdateStatusTime().secsTo(QDateTime::currentDateTime()));
    const QString ageText = statusAgeText(age);
    // the status comes from the master: shown as plain text
    ui->lbStatus->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=blue>"),
                                                       tr("%1 (%2 ago)").arg(status.toHtmlEscaped(), ageText),
                                                       QStringLiteral("</font>")));
    ui->lbStatus->adjustSize();
    ui->lbStatus->show();
}

void ohuv02form::cb_module_newStatus(QSharedPointer<MyStatusData> status)
{
    if (!status || status->getAddress() != m_module->getSerial() || status->getStatusType() != Access)
        return;
    for (const MyStatusData::Entry &entry : status->getValueList()) {
        if (entry.first != 0)
            continue;
        if (!entry.second.canConvert<MyCardAccessItem>()) {
            qWarning() << "Unhandled data type for QBaseIoDefs::TypeAccessControlIo :" << entry.second.typeName();
            continue;
        }
        const QPair<MyCardAccessItem, QDateTime> event{entry.second.value<MyCardAccessItem>(),
                                                       QDateTime::currentDateTime()};
        addCardLogRow(event);
        m_cardLog.append(event);
        const QByteArray key = event.first.getFullUuid();
        if (!m_cardAccessHash.contains(key)) {
            const auto card = QSharedPointer<MyCardAccessItem>::create(event.first);
            m_cardAccessHash.insert(key, card);
            addCardMgmtRow(key, card);
        }
    }
}

// --- OK -------------------------------------------------------------------

bool ohuv02form::confirmNtp()
{
    if (!m_oif || !m_oif->getParamGlobal()->getNtpInfo().isEnabled() || ui->cbUseDHCP->isChecked())
        return true;
    const bool gw = ui->cbManualGw->isChecked();
    const bool dns = ui->cbManualDns->isChecked();
    if (gw && dns)
        return true;
    const QString br = QStringLiteral("<br>");
    QString text;
    QCheckBox *focus = ui->cbManualGw;
    if (!gw && !dns) {
        text = tr("A static IP address is set but neither gateway IP address nor DNS IP address are set while time "
                  "from NTP is enabled.%1Do you want to continue without a gateway IP address and a DNS IP address ?")
                   .arg(br);
    } else if (!gw) {
        text = tr("A static IP address is set but no gateway IP address is set while time from NTP is enabled.%1Do "
                  "you want to continue without a gateway IP address ?")
                   .arg(br);
    } else {
        text = tr("A static IP address is set but no DNS IP address is set while time from NTP is enabled.%1Do you "
                  "want to continue without a DNS IP address ?")
                   .arg(br);
        focus = ui->cbManualDns;
    }
    if (ParamFormPrompts::current().ask(this, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes)
        return true;
    ui->tabWidget->setCurrentWidget(ui->tabIP);
    focus->setFocus();
    return false;
}

bool ohuv02form::confirmCloud(qint8 &mode)
{
    if (ui->cbCloud->checkState() != Qt::PartiallyChecked) {
        mode = ui->cbCloud->isChecked() ? 1 : 0;
        return true;
    }
    const QString text = tr("You do not explicitly setup Orvanta cloud !") + QStringLiteral("\n\n")
        + ui->lbCloudInfo->text() + QStringLiteral("\n\n")
        + tr("Do you want to ignore this message and configure the Orvanta cloud later ?");
    if (ParamFormPrompts::current().ask(this, tr("Question"), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::NoButton) == QMessageBox::Yes) {
        mode = -1;
        return true;
    }
    ui->tabWidget->setCurrentWidget(ui->tabIP);
    ui->scrollAreaIpCfg->ensureWidgetVisible(ui->cbCloud, 50, 50);
    ui->cbCloud->setFocus();
    return false;
}

// Every check and question runs before anything is written, so a refused OK
// leaves the installation as it was.
bool ohuv02form::checkAndWrite()
{
    if (MyOifFileMigration::usesWebServices(m_oif) && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    // a stored address the rules refuse, left as it is, is kept
    if (refuseField(m_networkFields->fieldRefusal()) || !confirmNtp())
        return false;
    if (const NetworkFields::Refusal gateway = m_networkFields->gatewayRefusal(); gateway.field) {
        ui->lineEditGateway->setStyleSheet(QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
        refuseField(gateway);
        return false;
    }
    qint8 cloudMode = 0;
    if (!confirmCloud(cloudMode))
        return false;

    m_module->setName(ui->lineEditModuleName->text());
    m_param.setEthCfg(m_networkFields->configToStore(m_param.getEthCfg()));
    m_param.setServiceOptions(shownServiceOptions());
    m_module->setParam(m_param);
    writeIos();
    if (m_oif)
        m_oif->getParamGlobal()->setCloudMode(cloudMode);
    m_voiceAssistantForm->accept();
    if (m_periodicResetWidget) {
        // a reset time the master holds unset shows the box's default
        MyParamPeriodicReset reset = m_periodicResetWidget->getParam();
        reset.setTime(m_touched.time(reset.getTime(), m_periodicResetWidget->shownTime()));
        if (reset != m_module->getPeriodicReset())
            m_module->setPeriodicReset(reset);
    }
    if (m_oif)
        m_oif->setModified(true);
    return true;
}

void ohuv02form::writeIos()
{
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *io = m_module->getIo(i);
        if (!io)
            continue;
        const int n = m_module->getIoTypeIndex(io);
        switch (int(io->getTypeIo())) {
        case Relay:
            io->setName(m_relayListWidget->getName(n));
            io->setConso(m_relayListWidget->getConsumption(n));
            break;
        case Input: {
            io->setName(m_inputListWidget->getName(n));
            auto *input = static_cast<QInputIo *>(io);
            input->setInverted(m_inputListWidget->isInverted(n));
            KeyRows::storeLongPush(input, m_inputListWidget->isLongPush(n));
            break;
        }
        case Shutter: {
            io->setName(m_shutterListWidget->getName(n));
            auto *shutter = static_cast<QWyzIo *>(io);
            shutter->setTimeUp(m_shutterListWidget->getTimeUp(n));
            shutter->setTimeDown(m_shutterListWidget->getTimeDown(n));
            break;
        }
        case Led:
            if (n == 0 || n == 1)
                io->setName((n == 0 ? ui->lineEditO1 : ui->lineEditO2)->text());
            break;
        case Out10V:
            if (n == 0 || n == 1) {
                auto *out = static_cast<QOut10VIo *>(io);
                out->setName((n == 0 ? ui->lineEditOut10V1 : ui->lineEditOut10V2)->text());
                out->set10VMode((n == 0 ? ui->checkBox10V1Mode : ui->checkBox10V2Mode)->isChecked());
                out->setRememberLastValue(
                    (n == 0 ? ui->checkBoxRememberLastValue1 : ui->checkBoxRememberLastValue2)->isChecked());
            }
            break;
        case Access:
            if (n == 0)
                io->setName(ui->lineEditAccess->text());
            break;
        default:
            break;
        }
    }
}

void ohuv02form::cb_buttonBoxOkCancel_ok_clicked()
{
    // the status read ends with OK, also when OK is refused
    m_refreshStatusTimer.stop();
    if (!checkAndWrite())
        return;
    // the device is asked for what it runs once "Apply now" has changed it
    if (applyAsked()) {
        m_sendHold.holdForOk();
        return;
    }
    checkDeviceAndClose();
}

void ohuv02form::checkDeviceAndClose()
{
    if (isVersionAtLeast(QVersionNumber(15)) && m_com->isConnected())
        cb_askDeviceNetworkCfg();
    else
        cb_closeDialog(m_param.getEthCfg());
}

bool ohuv02form::applyAsked() const
{
    return m_runningEntry == Ohuv02Steps::ApplyNetwork || m_pendingSteps.contains(Ohuv02Steps::ApplyNetwork);
}

bool ohuv02form::clearCardLogAsked() const
{
    return m_runningEntry == Ohuv02Steps::ClearCardLog || m_pendingSteps.contains(Ohuv02Steps::ClearCardLog);
}

void ohuv02form::done(int result)
{
    // the task machine goes with the dialog: settings that wait for their
    // turn, or are half sent, would leave the master with part of them, and
    // a clearing of the card log the installer confirmed would never go
    if (!m_sendHold.hold(result))
        QDialog::done(result);
}

void ohuv02form::showInfoBox(QMessageBox *box)
{
    delete m_infoBox.data();
    m_infoBox = box;
}

void ohuv02form::closeInfoBox()
{
    if (!m_infoBox)
        return;
    m_infoBox->done(QDialog::Rejected);
    m_infoBox->deleteLater();
    m_infoBox = nullptr;
}

void ohuv02form::cb_askDeviceNetworkCfg()
{
    showInfoBox(new QMessageBox(QMessageBox::Information, tr("Check device configuration"),
                                tr("Checking device network configuration.%1Please wait...").arg(QStringLiteral("<br>")),
                                QMessageBox::NoButton, this));
    // the read waits for the running task instead of mixing its answers in
    addPendingStep(Ohuv02Steps::ReadDeviceConfig);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
    // window-modal without a nested loop: the answer closes it
    m_infoBox->open();
}

void ohuv02form::cb_closeDialog(MyEthCfg devCfg)
{
    closeInfoBox();
    const QString br = QStringLiteral("<br>");
    ParamFormPrompts &prompts = ParamFormPrompts::current();
    if (devCfg != m_param.getEthCfg() && ui->grpCfgIp->isEnabled() && !m_networkCfgApplied) {
        const QMessageBox::StandardButton answer = prompts.ask(
            this, tr("Missmatch configuration"),
            tr("The network configuration of your module in OIF file doesn't match the device configuration.%1This "
               "operation will disconnect you from the Master.%1You should apply changes now or writing application "
               "to master might fail.%1Do you want to apply changes ?")
                .arg(br),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            m_networkCfgApplied = true;
            addPendingStep(Ohuv02Steps::WriteDeviceConfig);
            QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
            return;
        }
    }
    if (!m_networkCfgApplied) {
        QDialog::accept();
        return;
    }
    const QMessageBox::StandardButton answer = prompts.ask(
        this, tr("Network configuration updated"),
        tr("The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask : %4%1Gateway : "
           "%5%1DNS : %6%1The module must be restarted to apply changes !%1Restart now ?")
            .arg(br, devCfg.getDhcp() ? tr("Enabled") : tr("Disabled"), devCfg.getAddressEntry().ip().toString(),
                 devCfg.getAddressEntry().netmask().toString(), devCfg.getGateway().toString(),
                 devCfg.getDns().toString()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && m_com->isConnected()) {
        // the link closes once the master acknowledged the restart or the wait ran out
        m_closeAfterTask = true;
        addPendingStep(Ohuv02Steps::RestartMaster);
        QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
        return;
    }
    if (m_com->getOhuvPort())
        m_com->getOhuvPort()->disconnectPort(QString());
    QDialog::accept();
}
