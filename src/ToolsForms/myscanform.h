#ifndef MYSCANFORM_H
#define MYSCANFORM_H

#include <functional>

#include <QDialog>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QTimer>

#include "containers/myreplacedcardinfo.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "containers/myscannedcardinfo.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class MyOifManager;
class MyReplaceForm;
class MyTaskbarButton;
class QBaseModule;
class QIniSettings;
class QKeyEvent;
class QListWidgetItem;
class UserPrompts;

namespace Ui {
class MyScanForm;
}

// Compares the modules that answer on the bus with those of the open
// installation: present, away and new. Run modally after a scan (mode 3),
// embedded in the firmware updater without buttons (mode 0), or without a
// scan to manage the installation's modules (settings given: the module
// reports are then written at each refresh). Additions and deletions reach
// the installation only on Ok.
class MyScanForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kScanTimeoutMs = 180000;

    MyScanForm(QWidget *parent, MyTreatComPc *treatComPc, MyOifManager *oifManager, int mode,
               UserPrompts *prompts = nullptr);
    MyScanForm(QWidget *parent, MyOifManager *oifManager, QIniSettings *settings, UserPrompts *prompts = nullptr);
    ~MyScanForm() override;

    bool startScan();
    bool isOifAltered() const { return m_oifAltered; }
    int taskIndex() const { return m_taskIndex; }

    const QList<MyReplacedCardInfo> &presentList() const { return m_presentList; }
    const QList<MyReplacedCardInfo> &awayList() const { return m_awayList; }
    const QList<MyReplacedCardInfo> &newList() const { return m_newList; }
    const QList<MyReplacedCardInfo> &scanResult() const { return m_scanResult; }

    // The files the module reports go to, in the program's temporary directory.
    static QString reportPath(const QString &name);

    void applyChanges();

    // Runs the replace dialog; modal by default, a test answers in its place.
    void setReplaceRunner(std::function<int(MyReplaceForm &)> runner) { m_runReplace = std::move(runner); }

    void done(int result) override;

signals:
    void scanFinished();

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void getScanCardNumber(int n);
    void getScanList(QList<MyReplacedCardInfo> scanned);
    void timerUpdate();
    void cb_replaceAway();
    void cb_addNew();
    void cb_addAllNew();
    void cb_deleteAway();
    void cb_deletePresent();
    void cb_forceAllPresent();
    void on_listWidgetPresent_customContextMenuRequested(const QPoint &pos);
    void on_listWidgetAway_customContextMenuRequested(const QPoint &pos);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_listWidgetNew_customContextMenuRequested(const QPoint &pos);
    void cb_replacePresent();
    void on_listWidgetPresent_keyPressSignal(QKeyEvent *event, QListWidgetItem *item);
    void on_listWidgetNew_keyPressSignal(QKeyEvent *event, QListWidgetItem *item);
    void on_listWidgetAway_keyPressSignal(QKeyEvent *event, QListWidgetItem *item);

private:
    // New modules get their default names in the installation's language;
    // the program's own language is back once this goes.
    class InstallationLanguage {
    public:
        explicit InstallationLanguage(const MyOifManager *oif);
        ~InstallationLanguage();

    private:
        QLocale m_kept;
    };

    void buildForm();
    bool askFastScan(QWidget *parent);
    bool sendToMaster(int command, const QByteArray &data, int answer);
    void warnSendFailed(MyTreatComPc::ComError error);
    void treatScanFrame(const MyFrameDec &frame);
    void takeTable(const QByteArray &data);
    void takeCompressed(const QByteArray &data);
    void endOfScan(bool fromTable);
    void embeddedEndOfScan(bool fromTable);
    void rekeyMaster(QBaseModule *module, quint32 card);
    bool convertsAwayOjyw01(const MyReplacedCardInfo &scanned);
    void concludeMatching();
    void refreshLists();
    QString presentText(const MyReplacedCardInfo &entry) const;
    void addEntry(int row, bool refresh);
    bool createModule(QBaseModuleDefs::ModuleType type, const MyReplacedCardInfo &entry, QStringList *notAdded);
    void tellNotAdded(const QStringList &notAdded);
    bool deletePresentEntry(int row);
    bool refusesDeletion(QBaseModule *module, const MyReplacedCardInfo &entry);
    // The "used" box, naming the objects that use the module.
    void tellUsed(const QBaseModule *module, const QStringList &users);
    // Shows that the module kept its number, naming the module that has the one it was given.
    void tellNotRenumbered(const QBaseModule *module, quint32 serial, const QString &why);
    int rowOfSender(bool *ok) const;
    int rowOfMenuAction(QWidget *list, const char *notHandled) const;
    bool checkAddressFree(quint32 card);
    bool refusesReplacement(const MyReplacedCardInfo &entry);
    void replacePresentRow(int row);
    void replaceAwayRow(int row, bool quietIndex);
    int runReplaceForm(MyReplaceForm &form);
    void stopTaskbar();
    void stopRunningScan();
    void disconnectEngine();
    void endOnLostLink();
    void failScan(const QString &text);

    Ui::MyScanForm *ui;
    MyTreatComPc *m_treatComPc = nullptr;
    MyOwnFrames m_ownFrames; // the scan's requests
    MyOifManager *m_oifManager = nullptr;
    QIniSettings *m_settings = nullptr;
    UserPrompts *m_prompts = nullptr;
    QTimer m_scanTimer;
    MyTaskbarButton *m_taskbarButton = nullptr;
    QList<MyReplacedCardInfo> m_presentList;
    QList<MyScannedCardInfo> m_fastScanList;
    QList<MyReplacedCardInfo> m_awayList;
    QList<MyReplacedCardInfo> m_newList;
    QList<MyReplacedCardInfo> m_deleteList;
    QList<MyReplacedCardInfo> m_addList;
    QList<MyReplacedCardInfo> m_scanResult;
    QHash<quint32, MyReplacedCardInfo> m_versionChanges;
    int m_taskIndex = 3;
    bool m_embedded = false;
    bool m_oifAltered = false;
    QString m_errorText;
    bool m_failureTold = false; // a scan fails once: later errors of it say nothing more
    MyFrameDec m_lastFrame;
    QList<QMetaObject::Connection> m_engineConnections;
    std::function<int(MyReplaceForm &)> m_runReplace;
};

#endif // MYSCANFORM_H
