#include "myflasherformview.h"
#include "ui_myflasherformview.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QProgressBar>
#include <QStatusBar>

#include "ModuleObj/mybaseipmodule.h"
#include "globalclass/qnodedata.h"
#include "myflasherdiagnotreewidget.h"
#include "myflasherfirmwarelist.h"
#include "myflasherftpupdater.h"
#include "myflasherscantaskmanager.h"
#include "mymarkdownviewer.h"
#include "myoifmanager.h"
#include "myovcomdevice.h"
#include "myscanform.h"
#include "userprompts.h"
#include "utils.h"

namespace {

const QString kRed = QStringLiteral("color: red");
const QString kRedValue = QStringLiteral("color: red;");
const QString kGood = QStringLiteral(":/Icons/YesVGreen");
const QString kBad = QStringLiteral(":/Icons/NoXRed");

MessageBoxPrompts &realPrompts()
{
    static MessageBoxPrompts prompts;
    return prompts;
}

void showIcon(QLabel *label, bool good) { label->setPixmap(QPixmap(good ? kGood : kBad)); }

} // namespace

MyFlasherFormView::MyFlasherFormView(QWidget *parent, MyTreatComPc *engine, MyFlasherScanTaskManager *scanManager,
                                     MyFlasherFirmwareList *firmwareList, MyFlasherFtpUpdater *updater,
                                     MyFlasherDiagnoTreeWidget *treeWidget, UserPrompts *prompts)
    : QDialog(parent)
    , ui(new Ui::MyFlasherFormView)
    , m_engine(engine)
    , m_oif(engine ? engine->getOif() : nullptr)
    , m_firmwareList(firmwareList)
    , m_updater(updater)
    , m_treeWidget(treeWidget)
    , m_scanManager(scanManager)
    , m_prompts(prompts ? prompts : &realPrompts())
{
    ui->setupUi(this);
    ui->tabStatus->insertTab(0, m_treeWidget, tr("Overview"));
    ui->tabStatus->insertTab(1, m_firmwareList, tr("Firmware"));
    buildStatusBar();
    setWindowTitle(tr("System status"));
    connect(ui->updateAllButton, &QPushButton::clicked, this, &MyFlasherFormView::cb_updateAllButton_clicked);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MyFlasherFormView::cb_okButton_clicked);
    ui->updateAllButton->setEnabled(false);
}

MyFlasherFormView::~MyFlasherFormView()
{
    deleteModuleNodes(m_treeWidget);
    delete ui;
}

void MyFlasherFormView::buildStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    m_progressBar = new QProgressBar(m_statusBar);
    m_statusLabel = new QLabel(m_statusBar);
    m_overallLabel = new QLabel(m_statusBar);
    m_progressBar->setTextVisible(true);
    ui->statusBar->addWidget(m_statusBar);
    m_statusBar->addWidget(m_overallLabel, 0);
    m_statusBar->addWidget(m_statusLabel, 2);
    m_statusBar->addWidget(m_progressBar, 1);
    m_progressBar->hide();
    m_overallLabel->hide();
}

void MyFlasherFormView::start()
{
    m_statusLabel->setStyleSheet(QString());
    m_firmwareList->initTopItem();
    if (m_firmwareList->isSystemUpToDate())
        ui->updateAllButton->hide();
    if (m_engine->isConnected()) {
        // before the run: a run refused at once ends before the emit returns
        ui->buttonBox->setEnabled(false);
        emit initTaskManager(false, true);
    } else {
        showOffline(tr("Offline mode"));
        emit initTaskManager(false, false);
    }
    adjustSize();
}

void MyFlasherFormView::showOffline(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->setStyleSheet(kRed);
    ui->labelAppDate->setText(QStringLiteral("-"));
    ui->labelAppName->setText(QStringLiteral("-"));
    ui->labelAppVersion->setText(QStringLiteral("-"));
    ui->updateAllButton->hide();
    m_overallLabel->hide();
}

void MyFlasherFormView::setStatusError(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->setStyleSheet(kRed);
    m_errorList << text;
}

void MyFlasherFormView::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_progressBar->hide();
    ui->buttonBox->setEnabled(true);
    m_overallLabel->hide();
    emit refreshFirmwareList();
    emit refreshDiagnoList();
    ui->tabStatus->widget(1)->setEnabled(true);
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWarning:
        m_statusLabel->setText(tr("Done."));
        m_statusLabel->setStyleSheet(QString());
        break;
    case MyTreatComPc::TaskError:
        m_statusLabel->setStyleSheet(kRed);
        break;
    case MyTreatComPc::TaskTimeout:
        setStatusError(tr("Error: Timeout"));
        break;
    case MyTreatComPc::TaskWip:
        qWarning() << "TASK ENDED WHILE WIP, THIS SHOULD NOT HAPPEN";
        break;
    case MyTreatComPc::TaskAborted:
        setStatusError(tr("Error: Task aborted"));
        break;
    case MyTreatComPc::TaskTimeoutInTask:
        setStatusError(tr("Error: Task timeout"));
        break;
    case MyTreatComPc::TaskErrorVersion:
        setStatusError(tr("Error: Version mismatch"));
        break;
    }
}

void MyFlasherFormView::cb_updateModulePercent(int cur, int max)
{
    m_progressBar->setMaximum(max);
    m_progressBar->setValue(cur);
}

void MyFlasherFormView::cb_updateModuleStep(int cur, int max, QString desc)
{
    m_overallLabel->setText(tr("Step %1 of %2").arg(cur + 1).arg(max + 1));
    m_statusLabel->setText(desc);
}

void MyFlasherFormView::cb_scanFormFinished() { ui->buttonBox->setEnabled(true); }

void MyFlasherFormView::cb_label_linkActivated(QString link)
{
    auto *viewer = new MyMarkdownViewer(this, tr("Changelog"), QString(), link);
    viewer->setModal(false);
    viewer->show();
}

void MyFlasherFormView::cb_timer_refreshOhuovStatus() {}

void MyFlasherFormView::cb_updateAllButton_clicked()
{
    ui->buttonBox->setEnabled(false);
    m_errorList.clear();
    emit startUpdateAll();
}

void MyFlasherFormView::cb_okButton_clicked() { close(); }

void MyFlasherFormView::cb_setUpdateProgress(int percentage)
{
    m_progressBar->setMaximum(100);
    m_progressBar->setValue(percentage);
}

void MyFlasherFormView::cb_maxStatProgress(int maxProgressValue) { cb_setUpdateProgress(maxProgressValue); }

void MyFlasherFormView::cb_setStatusLabel(QString status)
{
    m_statusLabel->show();
    m_statusLabel->setStyleSheet(QStringLiteral("color: black"));
    m_statusLabel->setText(status);
}

void MyFlasherFormView::cb_setAppVersionWidget(MyAppInformation appVersion)
{
    ui->labelAppName->setText(appVersion.getName());
    ui->labelAppVersion->setText(appVersion.getVersion().toString());
    ui->labelAppDate->setText(appVersion.getDate().toString(Qt::TextDate));
    if (!m_oif)
        return;
    const MyAppInformation &own = m_oif->getAppInformation();
    if (appVersion.getName() != own.getName())
        ui->labelAppName->setStyleSheet(kRedValue);
    if (Utils::compareVersion(appVersion.getVersion(), m_oif->getOifVersion()) != 0)
        ui->labelAppVersion->setStyleSheet(kRedValue);
    if (appVersion.getDate() != own.getDate())
        ui->labelAppDate->setStyleSheet(kRedValue);
}

void MyFlasherFormView::cb_setAppVersionWidgetNoApp()
{
    ui->labelAppVersion->setText(tr("No application"));
    ui->labelAppName->setText(QStringLiteral("-"));
    ui->labelAppDate->setText(QStringLiteral("-"));
}

void MyFlasherFormView::cb_setMasterTime(QDateTime myMasterTime)
{
    if (!myMasterTime.isValid()) {
        qWarning() << "Unable to decode receive data, ignore it";
        ui->labelMasterTime->setText(tr("Unable to decode date/time !"));
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    ui->labelMasterTime->setText(myMasterTime.toString(Qt::TextDate));
    const qint64 offset = myMasterTime.toSecsSinceEpoch() - now.toSecsSinceEpoch();
    if (qAbs(offset) <= kClockToleranceSeconds) {
        ui->labelMasterTime->setStyleSheet(QString());
        ui->labelMasterTime->setToolTip(QString());
    } else {
        ui->labelMasterTime->setStyleSheet(kRedValue);
        ui->labelMasterTime->setToolTip(tr("Clock of Master does not seem to be synchronized !"));
    }
}

void MyFlasherFormView::cb_begin()
{
    ui->updateAllButton->setEnabled(false);
    ui->tabStatus->setEnabled(false);
    m_progressBar->setMaximum(0);
    m_progressBar->show();
    ui->labelAppVersion->clear();
    ui->labelAppName->clear();
}

// The scan widget goes with its scan; one that failed is dropped by the next
// scan, so that one scan at a time listens to the master.
void MyFlasherFormView::dropScanForm()
{
    if (!m_scanForm)
        return;
    disconnect(m_scanForm, &MyScanForm::scanFinished, this, &MyFlasherFormView::cb_scanFormFinished);
    disconnect(m_scanForm, &MyScanForm::scanFinished, m_scanManager, &MyFlasherScanTaskManager::cb_scanFormFinished);
    m_scanForm->hide();
    ui->verticalLayout_2->removeWidget(m_scanForm);
    delete m_scanForm;
    m_scanForm = nullptr;
}

void MyFlasherFormView::cb_startScan()
{
    ui->updateAllButton->setEnabled(false);
    dropScanForm();
    m_scanForm = new MyScanForm(this, m_engine, m_oif, 0, m_prompts);
    connect(m_scanForm, &MyScanForm::scanFinished, this, &MyFlasherFormView::cb_scanFormFinished);
    connect(m_scanForm, &MyScanForm::scanFinished, m_scanManager, &MyFlasherScanTaskManager::cb_scanFormFinished);
    m_scanForm->setWindowFlags(Qt::WindowFlags());
    ui->verticalLayout_2->insertWidget(ui->verticalLayout_2->indexOf(ui->tabStatus), m_scanForm);
    m_scanForm->show();
    m_scanForm->startScan();
    m_statusLabel->setText(tr("Scanning for modules..."));
    adjustSize();
}

void MyFlasherFormView::cb_scanDone()
{
    qDebug() << "cb_scanDone";
    dropScanForm();
    ui->tabStatus->setEnabled(true);
    adjustSize();
}

void MyFlasherFormView::cb_endProgress()
{
    m_statusLabel->clear();
    m_progressBar->hide();
}

void MyFlasherFormView::cb_resetStatLabels()
{
    m_statusLabel->hide();
    m_progressBar->hide();
    m_progressBar->setRange(0, 0);
    m_progressBar->setValue(0);
    m_statusLabel->setStyleSheet(QString());
    m_statusBar->show();
}

void MyFlasherFormView::cb_showStatLabels()
{
    m_progressBar->setRange(0, 0);
    m_progressBar->show();
    m_statusBar->show();
    m_statusLabel->show();
}

bool MyFlasherFormView::currentModuleIsStm32() const { return m_updater && m_updater->isCurrentModuleStm32(); }

void MyFlasherFormView::cb_stopUpdate()
{
    if (currentModuleIsStm32() && confirmStopUpdate(true) != QMessageBox::Yes)
        return;
    emit stopUpdate();
}

void MyFlasherFormView::cb_updateEnd()
{
    m_statusBar->hide();
    m_progressBar->hide();
    m_statusLabel->hide();
    m_overallLabel->hide();
    m_progressBar->setValue(0);
    m_statusLabel->setStyleSheet(QString());
    ui->buttonBox->setEnabled(true);
}

void MyFlasherFormView::cb_setNtpInfo(MyNtpInfo ntpInfo)
{
    QByteArray zone = ntpInfo.getTimeZone();
    const int zero = zone.indexOf('\0');
    if (zero >= 0)
        zone.truncate(zero);
    ui->labelTzVal->setText(QString::fromLatin1(zone));
    showIcon(ui->labelNtpVal, ntpInfo.isSynchronised());
    const auto yesNo = [this](bool b) { return b ? tr("true") : tr("false"); };
    ui->labelNtpVal->setToolTip(
        tr("Enabled: %1 - Synchronized: %2").arg(yesNo(ntpInfo.isEnabled()), yesNo(ntpInfo.isSynchronised())));
}

void MyFlasherFormView::cb_newCloudInfo()
{
    bool allowed = true;
    bool registered = true;
    bool connected = false;
    if (m_oif) {
        for (QBaseModule *module : m_oif->getModuleList()) {
            auto *ip = dynamic_cast<MyBaseIpModule *>(module);
            if (!ip || !ip->isCloudSupported())
                continue;
            const MyCloudStatus &cloud = ip->getCloudStatus();
            allowed = allowed && cloud.getAllowed() == 1;
            registered = registered && cloud.isRegistered();
            connected = connected || cloud.isConnected();
        }
    }
    showIcon(ui->labelCloudAllowedVal, allowed);
    showIcon(ui->labelCloudRegVal, registered);
    showIcon(ui->labelCloudConnectVal, connected);
}

void MyFlasherFormView::tell(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &details)
{
    m_prompts->tell(nullptr, icon, title, text, details);
}

void MyFlasherFormView::cb_displayWarning(QString message)
{
    tell(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message);
}

void MyFlasherFormView::cb_displayWarning(QString title, QString message) { tell(QMessageBox::Warning, title, message); }

void MyFlasherFormView::cb_MyFlasherFtpUpdater_displayInfo(QString message)
{
    tell(QMessageBox::Information, QGuiApplication::applicationDisplayName(), message);
}

void MyFlasherFormView::cb_firmwareListRefreshed(bool systemUptoDate)
{
    ui->tabStatus->setEnabled(true);
    if (systemUptoDate) {
        ui->updateAllButton->setEnabled(false);
        return;
    }
    ui->updateAllButton->setEnabled(true);
    ui->tabStatus->setCurrentIndex(1);
    MyOvFtdi *link = m_engine ? m_engine->getOhuvPort() : nullptr;
    if (link && link->getComDevice().getModType() == MyOvComDevice::MODOJYW01) {
        ui->updateAllButton->setEnabled(false);
        ui->updateAllButton->setToolTip(tr("Full system update disabled when connected using OJYW01."));
    }
}

void MyFlasherFormView::cb_setStatAllLabel(QString status)
{
    m_overallLabel->setText(status);
    m_overallLabel->setVisible(!status.isEmpty());
}

void MyFlasherFormView::cb_setButtonBoxEnabled(bool enabled) { ui->buttonBox->setEnabled(enabled); }

void MyFlasherFormView::cb_setStatusBarHidden(bool hidden)
{
    m_progressBar->setHidden(hidden);
    m_overallLabel->setHidden(hidden);
}

void MyFlasherFormView::cb_addError(QString error) { m_errorList << error; }

QString MyFlasherFormView::errorListText(const QStringList &errors)
{
    QString text;
    for (const QString &error : errors)
        text += QStringLiteral("- ") + error + QLatin1Char('\n');
    return text;
}

void MyFlasherFormView::cb_MyFlasherFtpUpdater_displayErrorList()
{
    if (m_errorList.isEmpty())
        return;
    tell(QMessageBox::Warning, QString(),
         tr("An error occured while updating module. The system may not work correctly !"),
         errorListText(m_errorList));
    m_errorList.clear();
}

void MyFlasherFormView::cb_errorSendFrame(QString error)
{
    m_statusLabel->setText(error);
    m_statusLabel->setStyleSheet(kRed);
}

void MyFlasherFormView::cb_enableUpdateAllButton(bool enabled) { ui->updateAllButton->setEnabled(enabled); }

void MyFlasherFormView::cb_connectStateChanged(bool connected, const MyOvFtdi::SessionState &state,
                                               const QString &message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    if (!connected)
        showOffline(tr("Offline mode"));
}

void MyFlasherFormView::cb_masterDisconnected() { showOffline(tr("Master disconnected")); }

void MyFlasherFormView::cb_reloadOifFile() { m_reloadRequired = true; }

QMessageBox::StandardButton MyFlasherFormView::confirmStopUpdate(bool loaderWarning)
{
    const QString text = loaderWarning
                             ? tr("Do you really wish to stop the upgrade ? The module will remain on loader mode.")
                             : tr("Do you really wish to stop the upgrade ?");
    return m_prompts->askWithIcon(this, QMessageBox::Warning, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No);
}

void MyFlasherFormView::closeEvent(QCloseEvent *event)
{
    if (ui->buttonBox->isEnabled()) {
        event->accept();
        return;
    }
    if (confirmStopUpdate(currentModuleIsStm32()) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    // The run ends with the window: nothing may start after it closes.
    if (m_updater)
        m_updater->endRun();
    event->accept();
}
