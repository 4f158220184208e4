#ifndef OHUV02FORM_H
#define OHUV02FORM_H

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QNetworkAddressEntry>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <functional>

#include "ParamObj/myparamojyw.h"
#include "containers/myaceitem.h"
#include "containers/myethcfg.h"
#include "dialogsendhold.h"
#include "globalclass/mycardaccessitem.h"
#include "myframedec.h"
#include "myownframes.h"
#include "networkfields.h"
#include "mytreatcompc.h"
#include "ohuv02steps.h"
#include "Widgets/untoucheddialog.h"

class MyBaseHuvNgModule;
class MyInputIoListWidget;
class MyIpStatusWidget;
class MyOifManager;
class MyPeriodicResetWidget;
class MyStatusData;
class MyTorIoListWidget;
class MyVoiceAssistantIoConfigForm;
class MyWyzIoListWidget;
class QBaseIo;
class QMessageBox;
class QStandardItemModel;

namespace Ui {
class ohuv02form;
}

// The Ethernet masters OHUV02, OHUV03 and OHUV04: name and IO names, the
// network settings with live checks and "Apply now", the connection services
// and the cloud, and while open a status read of the master every 10 s. Bus
// work runs one task at a time through a machine of numbered steps; further
// tasks wait in a queue. Edits reach the model only on OK, which first has
// the device's network configuration compared with the installation's.
class ohuv02form : public QDialog
{
    Q_OBJECT
public:
    // The editor of one account, built in code; tests reach it through this hook.
    static void setAccountEditorHook(const std::function<void(QDialog *)> &hook);

    ohuv02form(QWidget *parent, MyBaseHuvNgModule *module, MyTreatComPc *com, MyOifManager *oif, QBaseIo *io);
    ~ohuv02form() override;

    int taskStep() const { return m_taskStep; }
    const QList<int> &pendingSteps() const { return m_pendingSteps; }
    MyIpStatusWidget *ipStatusWidget() const { return m_ipStatusWidget; }
    bool isRefreshingStatus() const { return m_refreshStatusTimer.isActive(); }
    void addPendingStep(int step);
    bool isGatewayValid() const;
    void updateApplyIpButton();
    bool isIpStatusSameAsConfig() const;
    int getNextTaskIndex(const int &step) const;
    // While an "Apply now" waits or runs, the dialog stays open, its buttons
    // off, and ends once the master took the settings or the installer was
    // told they did not go.
    void done(int result) override;

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_checkPendingTask();
    void cb_closeDialog(MyEthCfg devCfg);
    void cb_askDeviceNetworkCfg();
    void cb_refreshStatusTimer_timeout();
    void cb_module_newUpdateStatus(QString status);
    void cb_module_newStatus(QSharedPointer<MyStatusData> status);
    void cb_buttonBoxOkCancel_ok_clicked();
    void cb_pbDhcpServer_clicked();
    void cb_pbSetAsConfig_clicked();

private slots:
    void on_pbApplyIp_clicked();
    void on_cbCloud_clicked();
    void on_buttonBoxCloud_helpRequested();
    void on_pbClearCardLog_clicked();
    void on_pbOvGwUpgrade_clicked();
    void on_pbAssignToken_clicked();
    void on_pbReleaseToken_clicked();
    void on_tableCardMgmt_itemSelectionChanged();
    void on_pbAddAccount_clicked();
    void on_pbEditAccount_clicked();
    void on_pbRemoveAccount_clicked();

private:
    // construction (ohuv02form.cpp)
    void fillServices();
    void fillIos(QBaseIo *focus);
    void removeEmptyTabs();
    void setupDebugTab();
    void applyVersionRules();
    void showOpeningNotes();
    qint32 shownServiceOptions() const;
    bool refuseField(const NetworkFields::Refusal &refusal);
    void addCardMgmtRow(const QByteArray &key, const QSharedPointer<MyCardAccessItem> &item);
    void addCardLogRow(const QPair<MyCardAccessItem, QDateTime> &entry);
    void fillCardMgmtTable();
    QByteArray currentCardKey() const;
    bool checkAndWrite();
    bool confirmNtp();
    bool confirmCloud(qint8 &mode);
    void writeIos();
    void showInfoBox(QMessageBox *box);
    bool applyAsked() const;
    // "Clear log" waits for its turn or runs.
    bool clearCardLogAsked() const;
    // what OK goes on with once the master's network is written
    void checkDeviceAndClose();
    void closeInfoBox();

    // task machine and answers (ohuv02form_tasks.cpp)
    void connectEngine();
    void disconnectEngine();
    void invokeTask(MyTreatComPc::returnOfTaskStatus status);
    void invokeEnd(MyTreatComPc::returnOfTaskStatus status);
    void advance();
    void finish();
    void endTask();
    Ohuv02Steps::RequestContext requestContext() const;
    bool treatStatusAnswer(const MyFrameDec &frame);
    bool treatNetworkAnswer(const MyFrameDec &frame);
    bool treatRecordAnswer(const MyFrameDec &frame);
    bool treatWriteAnswer(const MyFrameDec &frame);
    // After "Apply now"'s order to take the settings, answered only as the
    // write before it was: the address the master runs tells (null answer:
    // it could not be read).
    void startApplyCheck();
    void finishApplyCheck(const MyFrameDec *answer);
    void fillAccountsTable();

    // accounts (ohuv02form_accounts.cpp)
    bool editAccount(QString &user, QString &password, qint32 &flags, bool lockProgramAccess);
    int adminCount() const;
    void queueAccountRequest(int entry, const MyAceItem &record);
    bool takeAccountRequest();
    bool isLinkEncrypted() const;
    bool mayAccountsTravel();
    bool isVersionAtLeast(const QVersionNumber &threshold) const;

    Ui::ohuv02form *ui;
    MyBaseHuvNgModule *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyOwnFrames m_ownFrames; // the dialog's requests to the master
    MyOifManager *m_oif = nullptr;
    MyParamOjyw m_param;
    NetworkFields *m_networkFields = nullptr;
    MyIpStatusWidget *m_ipStatusWidget = nullptr;
    MyInputIoListWidget *m_inputListWidget = nullptr;
    MyTorIoListWidget *m_relayListWidget = nullptr;
    MyWyzIoListWidget *m_shutterListWidget = nullptr;
    MyVoiceAssistantIoConfigForm *m_voiceAssistantForm = nullptr;
    MyPeriodicResetWidget *m_periodicResetWidget = nullptr;
    // watched once the stored settings are shown
    Untouched::Dialog m_touched;
    QStandardItemModel *m_accountModel = nullptr;
    int m_taskStep = 0;
    // the entry step of the running task
    int m_runningEntry = 0;
    QList<int> m_pendingSteps;
    QTimer m_refreshStatusTimer;
    QHash<QByteArray, QSharedPointer<MyCardAccessItem>> m_cardAccessHash;
    QList<QPair<MyCardAccessItem, QDateTime>> m_cardLog;
    QHash<QString, MyAceItem> m_accounts;
    QHash<QString, MyAceItem> m_accountsShown;
    int m_accountCount = 0;
    int m_accountIndex = 0;
    MyAceItem m_accountRecord;
    // one record per confirmed add, edit or remove, sent in order
    QList<QPair<int, MyAceItem>> m_accountRequests;
    // over a link that is not encrypted accounts travel only once agreed: 0 not asked, 1 yes, -1 no
    int m_plainLinkAgreed = 0;
    quint16 m_appServicePort = 0;
    quint16 m_programServicePort = 0;
    QPointer<QMessageBox> m_infoBox;
    bool m_networkCfgApplied = false;
    bool m_engineConnected = false;
    // the restart is acknowledged (or timed out) before the link is closed
    bool m_closeAfterTask = false;
    bool m_applyCheck = false;
    // an end asked, or OK that wrote the model and goes on to its device
    // check, waits for "Apply now" and the card log's clearing
    DialogSendHold m_sendHold{this, [this] { return applyAsked() || clearCardLogAsked(); }};
    // the master answered the order to take the settings and left the link
    bool m_applyTaken = false;
    Ohuv02Steps::NetworkForm m_appliedForm;
    QNetworkAddressEntry m_addressBeforeApply; // the live address the status read
};

#endif // OHUV02FORM_H
