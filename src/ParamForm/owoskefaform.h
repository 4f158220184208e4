#ifndef OWOSKEFAFORM_H
#define OWOSKEFAFORM_H

#include <QDialog>
#include <QList>

#include "matchinglistsview.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class DaliSlaveLists;
class MyOifManager;
class MyVoiceAssistantIoConfigForm;
class QDaliIo;
class QGridLayout;
class QIntDaliModule;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class Stm32UpdateFlow;

namespace Ui {
class OwosKefaForm;
}

// The DALI interface module: its name and firmware, the DALI devices
// (slaves) it holds, a commissioning of its DALI bus and the reconciliation
// of what it found with the installation, and the module's O.S. upgrade.
// The slave list is a working copy that reaches the module only on OK.
class OwosKefaForm : public QDialog
{
    Q_OBJECT
public:
    // Steps of the hello.
    enum HelloStep { HelloToStart = 0, HelloWaiting = 3, HelloEnded = 4 };
    // Steps of the commissioning.
    enum ComStep { ComToStart = 1, ComRunning = 2, ComEnded = 5 };

    OwosKefaForm(QWidget *parent, QIntDaliModule *module, MyTreatComPc *com, MyOifManager *installation);
    ~OwosKefaForm() override;

    int helloStep() const { return m_helloStep; }
    int comStep() const { return m_comStep; }
    const DaliSlaveLists *slaveLists() const { return m_lists; }
    bool isEditorShown() const { return m_editor.isShown(); }
    // The editor's lists: present, missing, new.
    QListWidget *editorList(int column) const;
    QPushButton *editorOkButton() const { return m_editor.okButton(); }
    QLabel *statusLabel() const;
    QPushButton *cancelComButton() const { return m_cancelCom; }
    MyVoiceAssistantIoConfigForm *voiceForm() const { return m_voiceForm; }
    Stm32UpdateFlow *updateFlow() const { return m_update; }

public slots:
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_helloFrame(MyFrameDec frame);
    void cb_scanDaliTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_buttonCancelCom();
    void cb_HelloTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_helloErrorManager(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_editSlave_requested(int row);
    void cb_createDisplayListLayout_requested();
    void cb_ListPresent_customContex(const QPoint &pos);
    void cb_ListAway_customContex(const QPoint &pos);
    void cb_ListNew_customContex(const QPoint &pos);
    void cb_deleteItemPresent(int row);
    void cb_deleteItemAway(int row);
    void cb_deleteNewItem(int row);
    void cb_addNewItem(int row);
    void cb_addAllNewItems();
    void cb_changeItem(int row);
    void cb_displayListOK();
    void stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton(bool checked);

private slots:
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_tableWidgetDali_customContextMenuRequested(const QPoint &pos);
    void on_pushButtonComDali_clicked();
    void on_pushButtonUpdate_clicked();

private:
    void tellSlaveKept(const QDaliIo *slave);
    void refreshSlavesTable();
    bool treatSlaveRecord(const QByteArray &data);
    void scanDaliEndOfTask(bool completed);
    void failCommissioning(const QString &text);
    bool sendStart();
    void HelloEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void disableVoicePage();
    void createDisplayListLayout();
    void refreshDisplayLists();
    void removeDisplayListLayout();
    void setStatus(const QString &text, const QString &style);
    bool isFromModule(const MyFrameDec &frame) const;

    Ui::OwosKefaForm *ui;
    QIntDaliModule *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyOifManager *m_oif = nullptr;
    DaliSlaveLists *m_lists = nullptr;
    Stm32UpdateFlow *m_update = nullptr;
    MyVoiceAssistantIoConfigForm *m_voiceForm = nullptr;
    QProgressBar *m_comProgress = nullptr;
    QPushButton *m_cancelCom = nullptr;
    int m_helloStep = HelloEnded;
    int m_comStep = ComEnded;
    bool m_cancelRequested = false;
    int m_unreadReports = 0;
    bool m_startResent = false; // the start was refused once and sent again
    QList<QMetaObject::Connection> m_helloConnections;
    MyOwnFrames m_ownFrames; // the hello read's
    QList<QMetaObject::Connection> m_comConnections;
    MatchingListsView m_editor;
};

#endif // OWOSKEFAFORM_H
