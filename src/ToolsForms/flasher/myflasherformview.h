/*
 * Declares a dialog that takes state in through slots and sends requests out through signals, so
 * whoever scans or updates needs no knowledge of its widgets. Values such as the clock, the NTP
 * settings and the progress arrive as slot arguments, while stopping, refreshing and starting
 * leave as signals. The collaborators come in as plain pointers through the constructor. The error
 * list and the reload flag are members with read-only getters, so a caller can ask for a run's
 * outcome separately from the signals.
 */
#ifndef MYFLASHERFORMVIEW_H
#define MYFLASHERFORMVIEW_H

#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include "containers/myntpinfo.h"
#include "globalclass/myappinformation.h"
#include "myovftdi.h"
#include "mytreatcompc.h"

// These types appear here only as pointers, so a forward declaration is enough. MyTreatComPc and
// MyOvFtdi need their full headers, because slots below use types nested inside them, and a nested
// type cannot be forward declared.
class MyFlasherDiagnoTreeWidget;
class MyFlasherFirmwareList;
class MyFlasherFtpUpdater;
class MyFlasherScanTaskManager;
class MyOifManager;
class MyScanForm;
class QLabel;
class QProgressBar;
class QStatusBar;
class UserPrompts;

namespace Ui {
class MyFlasherFormView;
}

// The window "System status": the master's application, clock, NTP and
// cloud state above, the diagnostic tree and the firmware list in two tabs,
// "Update All" and a status bar. It shows what the scan and the updater
// report, asks before an update is stopped and gathers a run's errors.
class MyFlasherFormView : public QDialog {
    Q_OBJECT
public:
    // A clock further off than this (6 days, 22 hours and 40 minutes) is
    // shown as not synchronised: the view flags a master whose clock was
    // never set or lost its date, not one that drifts by minutes.
    static constexpr qint64 kClockToleranceSeconds = 600000;

    MyFlasherFormView(QWidget *parent, MyTreatComPc *engine, MyFlasherScanTaskManager *scanManager,
                      MyFlasherFirmwareList *firmwareList, MyFlasherFtpUpdater *updater,
                      MyFlasherDiagnoTreeWidget *treeWidget, UserPrompts *prompts = nullptr);
    // Defined out of line because the Ui class is incomplete in this header; code that deletes ui
    // needs its full definition.
    ~MyFlasherFormView() override;

    void start();
    bool isOifReloadRequired() const { return m_reloadRequired; }
    // Returns a reference to the live member, not a snapshot: it follows later changes to the list
    // and must not outlive the window. Copy it to keep one run's errors.
    const QStringList &errorList() const { return m_errorList; }
    // Static, so it works on the list it is given and not on m_errorList; a caller can format
    // errors without having a window.
    static QString errorListText(const QStringList &errors);

    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *overallLabel() const { return m_overallLabel; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QStatusBar *statusBarWidget() const { return m_statusBar; }
    // Null until a scan form has been created, since the member starts as nullptr. Check the
    // result before each use and do not keep it across scans.
    MyScanForm *scanForm() const { return m_scanForm; }

signals:
    void stopUpdate();
    void refreshFirmwareList();
    void refreshDiagnoList();
    void startUpdateAll();
    void initTaskManager(bool scan, bool diagno);

public slots:
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_updateModulePercent(int cur, int max);
    void cb_updateModuleStep(int cur, int max, QString desc);
    void cb_scanFormFinished();
    void cb_label_linkActivated(QString link);
    void cb_timer_refreshOhuovStatus();
    void cb_updateAllButton_clicked();
    void cb_okButton_clicked();
    void cb_setUpdateProgress(int percentage);
    void cb_maxStatProgress(int maxProgressValue);
    void cb_setStatusLabel(QString status);
    void cb_setAppVersionWidget(MyAppInformation appVersion);
    void cb_setAppVersionWidgetNoApp();
    void cb_setMasterTime(QDateTime myMasterTime);
    void cb_begin();
    void cb_startScan();
    void cb_scanDone();
    void cb_endProgress();
    void cb_resetStatLabels();
    void cb_showStatLabels();
    void cb_stopUpdate();
    void cb_updateEnd();
    void cb_setNtpInfo(MyNtpInfo ntpInfo);
    void cb_newCloudInfo();
    // This slot has two overloads, so a connect by member pointer must pick one, for instance with
    // qOverload<QString>; the bare name is ambiguous and does not compile.
    void cb_displayWarning(QString message);
    void cb_displayWarning(QString title, QString message);
    void cb_MyFlasherFtpUpdater_displayInfo(QString message);
    void cb_firmwareListRefreshed(bool systemUptoDate);
    void cb_setStatAllLabel(QString status);
    void cb_setButtonBoxEnabled(bool enabled);
    void cb_setStatusBarHidden(bool hidden);
    void cb_addError(QString error);
    void cb_MyFlasherFtpUpdater_displayErrorList();
    void cb_errorSendFrame(QString error);
    void cb_enableUpdateAllButton(bool enabled);
    void cb_connectStateChanged(bool connected, const MyOvFtdi::SessionState &state, const QString &message);
    void cb_masterDisconnected();
    void cb_reloadOifFile();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void dropScanForm();
    void buildStatusBar();
    void showOffline(const QString &text);
    void setStatusError(const QString &text);
    QMessageBox::StandardButton confirmStopUpdate(bool loaderWarning);
    void tell(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &details = QString());
    bool currentModuleIsStm32() const;

    Ui::MyFlasherFormView *ui;
    QStringList m_errorList;
    MyTreatComPc *m_engine;
    MyOifManager *m_oif;
    MyScanForm *m_scanForm = nullptr;
    MyFlasherFirmwareList *m_firmwareList;
    MyFlasherFtpUpdater *m_updater;
    MyFlasherDiagnoTreeWidget *m_treeWidget;
    MyFlasherScanTaskManager *m_scanManager;
    UserPrompts *m_prompts;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_overallLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    bool m_reloadRequired = false;
};

#endif // MYFLASHERFORMVIEW_H
