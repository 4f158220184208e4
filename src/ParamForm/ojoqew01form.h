#ifndef OJOQEW01FORM_H
#define OJOQEW01FORM_H

#include <QDialog>
#include <QList>

#include "matchinglistsview.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class LightDriverLists;
class MyLightDriverItem;
class MyJoqew01Module;
class MyOifManager;
class MyVoiceAssistantIoConfigForm;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QStatusBar;
class QTimer;

namespace Ui {
class Ojoqew01Form;
}

// The light-bus dimmer driver OJOQEW01: its drivers, a scan of its light bus
// and the matching of the drivers found with the installation. The lists
// reach the module only on OK.
class Ojoqew01Form : public QDialog
{
    Q_OBJECT
public:
    enum Step { VersionRead = 0, ScanRequested = 1, ScanRunning = 2, Idle = 3 };
    // The module acknowledges a scan request at once; once it has, the scan
    // lasts as long as the light bus takes, until its result or Cancel.
    static constexpr int kAckTimeoutMs = 2000;

    Ojoqew01Form(QWidget *parent, MyJoqew01Module *module, MyTreatComPc *com, MyOifManager *installation);
    ~Ojoqew01Form() override;

    int step() const { return m_step; }
    bool isVersionReadPending() const { return m_versionPending; }
    bool isScanShown() const { return m_foundLabel != nullptr; }
    bool areListsShown() const { return m_matching.isShown(); }
    const LightDriverLists *lists() const { return m_lists; }
    QLabel *foundLabel() const { return m_foundLabel; }
    QPushButton *scanButton() const { return m_scanButton; }
    // The matching lists: present, missing, new.
    QListWidget *matchingList(int column) const;
    QLabel *statusLabel() const { return m_statusLabel; }

public slots:
    void cb_scanLightBusTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_scanLightBusEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_timerTimeOut();
    void cb_pushButttonStopScan();
    void cb_ListNew_customContex(const QPoint &pos);
    void cb_ListPresent_customContex(const QPoint &pos);
    void cb_ListAway_customContex(const QPoint &pos);
    void cb_deleteItemPresent(int row);
    void cb_deleteAwayItem(int row);
    void cb_replaceAwayItem(int row);
    void cb_addNewItem(int row);
    void cb_addAll();
    void cb_displayListOK(bool checked = false);
    void cb_editOxwList();
    void cb_setAsPresent(int row);

private slots:
    void on_pb_scanLB_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_oxwioTable_customContextMenuRequested(const QPoint &pos);

private:
    // Why a used driver's Delete is locked, with what uses it.
    QString usedText(const MyLightDriverItem &driver) const;
    void refreshTable();
    void displayLists();
    void refreshLists();
    void removeScanDisplay();
    void treatHello(const MyFrameDec &frame);
    void treatScanFrame(const MyFrameDec &frame);
    void failScan(const QString &text);
    bool isFromModule(const MyFrameDec &frame) const;
    void disableVoicePage(const QString &tip);
    // A box naming the drivers the full module cannot take.
    void tellNotAdded(const QList<MyLightDriverItem> &drivers);
    Ui::Ojoqew01Form *ui;
    MyJoqew01Module *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyOifManager *m_oif = nullptr;
    LightDriverLists *m_lists = nullptr;
    MyVoiceAssistantIoConfigForm *m_voiceForm = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_statusProgress = nullptr;
    int m_step = VersionRead;
    bool m_versionPending = false;
    QTimer *m_ackTimer = nullptr;
    QString m_failure;
    QList<QMetaObject::Connection> m_engineConnections;
    MyOwnFrames m_ownFrames; // the version read's hellos
    // scan display
    QSpacerItem *m_spacerTop = nullptr;
    QSpacerItem *m_spacerBottom = nullptr;
    QLabel *m_foundLabel = nullptr;
    QProgressBar *m_busyBar = nullptr;
    QPushButton *m_scanButton = nullptr;
    MatchingListsView m_matching;
};

#endif // OJOQEW01FORM_H
