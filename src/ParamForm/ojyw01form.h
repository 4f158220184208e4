#ifndef OJYW01FORM_H
#define OJYW01FORM_H

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "ParamObj/myparamojyw.h"
#include "containers/myaceitem.h"
#include "containers/myethcfg.h"
#include "dialogsendhold.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"
#include "networkfields.h"
#include "ojyw01exchange.h"

class MyDoorStationScanForm;
class MyIpStatusWidget;
class MyJyw02Module;
class MyModbusModuleListWidget;
class MyOifManager;
class QBaseIo;
class QBaseModule;
class QLabel;
class QStandardItemModel;

namespace Ui {
class ojyw01form;
}

// The settings of the network gateway: its name, IP settings and the
// services it offers to the smartphone application, its user accounts and
// the door stations behind it. OK checks every field before anything is
// written into the module.
class ojyw01form : public QDialog
{
    Q_OBJECT
public:
    // Service options of the gateway, one check box each.
    enum ServiceOption {
        ServiceUdp = 0x01,
        ServiceUdpUpnp = 0x02,
        ServiceWss = 0x04,
        ServiceWssUpnp = 0x08,
        ServiceConfigWss = 0x10,
        ServiceConfigWssUpnp = 0x20,
    };
    static constexpr int kRefreshMs = 10000;

    ojyw01form(QWidget *parent, QBaseModule *module, MyTreatComPc *treatComPc, MyOifManager *oifManager,
               QBaseIo *io = nullptr);
    ~ojyw01form() override;

    MyDoorStationScanForm *doorStationScanForm() const { return m_doorStationScanForm; }
    MyModbusModuleListWidget *modbusModuleList() const { return m_modbusModuleListWidget; }
    bool isRefreshRunning() const { return m_refreshStatusTimer.isActive(); }
    int taskIndex() const { return m_taskIndex; }
    // A task runs until its end has run, also after its index went back to 0.
    bool isTaskRunning() const { return m_taskIndex != 0 || m_taskRunning; }
    const QList<int> &pendingTasks() const { return m_pendingTasks.codes(); }
    // The account of the account task that runs, and those of the account
    // tasks waiting, in their order.
    const MyAceItem &accountToSend() const { return m_aceItem; }
    const QList<MyAceItem> &accountsWaiting() const { return m_pendingTasks.accounts(); }
    // Queues a task code unless it is waiting already.
    void addPendingTask(int code);

public slots:
    void accept() override;
    void reject() override;
    // Held while "Apply now" waits for its turn or runs: the dialog closes
    // once the settings went, or failed and the installer was told.
    void done(int result) override;

private slots:
    void on_tabWidget_currentChanged(int index);
    void on_pbApplyIp_clicked();
    void on_pbAddAccount_clicked();
    void on_pbEditAccount_clicked();
    void on_pbRemoveAccount_clicked();
    void cb_buttonBoxOkCancel_ok_clicked();
    void cb_refreshStatusTimer_timeout();
    void cb_module_newUpdateStatus(QString text);
    void cb_checkPendingTask();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_askDeviceNetworkCfg();
    void cb_closeDialog(MyEthCfg devCfg);
    void cb_pbSetAsConfig_clicked();

private:
    void fillServices();
    qint32 readServices() const;
    void updateVersionDependentWidgets();
    bool checkFields();
    void showIpPage(QWidget *focus);
    bool refuseField(const NetworkFields::Refusal &refusal);
    void showOpeningNotes();
    void startNextPendingTask();
    void queueTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void runStep();
    bool stepRequest(Ojyw01Exchange::StepRequest &request) const;
    // After "Apply now"'s order to take the settings, answered only as the
    // write before it was: the address the module runs tells (null answer:
    // it could not be read).
    void startApplyCheck();
    void finishApplyCheck(const MyFrameDec *answer);
    void connectEngine();
    void disconnectEngine();
    void advance();
    void showVersionAnswer(const QByteArray &data);
    void showNetworkAnswer(const QByteArray &data);
    void showCloudAnswer(const QByteArray &data);
    // True when the device reports the IP settings the fields show.
    bool isDeviceCfgMatchingForm() const;
    void showServiceStates(const QByteArray &data);
    void showStatusAnswer(const QByteArray &data);
    static void setStateIcon(QLabel *label, bool on);
    bool isAwaitedAnswer(const MyFrameDec &frame) const;
    // "Apply now" waits for its turn or runs.
    bool applyOwed() const;

    Ui::ojyw01form *ui;
    MyIpStatusWidget *m_ipStatusWidget = nullptr;
    MyJyw02Module *m_module;
    MyTreatComPc *m_treatComPc;
    MyOifManager *m_oifManager;
    MyParamOjyw m_param;
    QTimer m_refreshStatusTimer;
    NetworkFields *m_networkFields = nullptr;
    QStandardItemModel *m_accountModel = nullptr;
    MyDoorStationScanForm *m_doorStationScanForm = nullptr;
    MyModbusModuleListWidget *m_modbusModuleListWidget = nullptr;

    // The exchange with the gateway: one task at a time.
    int m_taskIndex = 0;
    bool m_applyCheck = false;
    QNetworkAddressEntry m_addressBeforeApply; // the live address the status read
    Ojyw01Exchange::IpSettings m_appliedIp;
    // From the start of a task to its end: a task whose last step set the
    // index back to 0 has not ended until its end ran.
    bool m_taskRunning = false;
    Ojyw01Exchange::TaskQueue m_pendingTasks;
    DialogSendHold m_sendHold{this, [this] { return applyOwed(); }};
    Ojyw01Exchange::StepRequest m_awaited;
    MyAceItem m_aceItem;
    QMap<QString, MyAceItem> m_deviceAccounts;
    quint16 m_servicePort = 0;
    Ojyw01Exchange::AccountProgress m_accounts;
    QList<QMetaObject::Connection> m_engineConnections;
    MyOwnFrames m_ownFrames; // the tasks' steps and the live address read
    // Over a link that is not encrypted the accounts travel only once the
    // installer agreed: -1 not asked yet, 0 declined, 1 agreed.
    int m_accountsOverPlainLink = -1;
    bool m_applyRefused = false; // the frame in flight was refused once at least
    // The wait box of the configuration read; it blocks nothing.
    QMessageBox *m_msgBox = nullptr;
    bool m_networkCfgSent = false;
    bool isApplyStep() const;
    void reportApplyFailure(const QString &cause, bool mayHaveTaken = false);
    bool accountsMayTravel();
    void closeMessageBox();
    void deviceUnreachable();
    void finishRestart();
    // Runs the account editor until the installer confirms a sound account
    // (true, `account` holds it) or cancels.
    bool editAccount(QString &user, QString &password, int &service, MyAceItem &account);
    void queueAccountTask(int code, const MyAceItem &account);
    bool currentAccount(QString &user, int *service) const;
};

#endif // OJYW01FORM_H
