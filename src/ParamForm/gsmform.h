#ifndef GSMFORM_H
#define GSMFORM_H

#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QTimer>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"
#include "Widgets/untouched.h"

class QGsmModule;
class QLineEdit;

namespace Ui {
class gsmform;
}

// The GSM module: name, the names of its two bus inputs, PIN, message centre
// and alarm numbers, alarm texts and switches, written on Ok. With a
// connected master it checks that the module answers, then shows its status
// pages and can send the SIM's PUK.
class gsmform : public QDialog
{
    Q_OBJECT
public:
    gsmform(QWidget *parent, QGsmModule *module, MyTreatComPc *treatComPc);
    ~gsmform() override;
    // 0 before the presence check, 1 while it waits, 2 once it has ended.
    int taskIndex() const { return m_taskIndex; }

private slots:
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_lineEditPINCode_textChanged(const QString &text);
    void on_lineEditMessageCenterNumber_textChanged(const QString &text);
    void on_lineEditAlarmNumber_textChanged(const QString &text);
    void on_lineEditPINCode_editingFinished();
    void on_lineEditMessageCenterNumber_editingFinished();
    void on_lineEditAlarmNumber_editingFinished();
    void on_checkBoxOnPowerLack_toggled(bool checked);
    void on_checkBoxOnPowerRecovery_toggled(bool checked);
    void on_pushButtonRefresh_clicked();
    void on_pushButtonPuk_clicked();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_handleTimeout(MyFrameDec frame);
    void cb_askStatusTimerSlot();
    void cb_decodeGsmStatus(MyFrameDec frame);

private:
    // Sends the PUK typed; the status cycle waits for its answer.
    void sendPuk(int puk);
    void colour(QLineEdit *edit);
    void alarmRules();
    bool anyAlarm() const;
    // Focuses an unfinished field and tells why OK cannot take it; true
    // when one was.
    bool refocus(QLineEdit *edit);
    // A stored PIN or number the patterns refuse is shown as kept.
    void keepRefused();
    void askStatus(const QByteArray &data);
    void startCycle();
    void pukEnded();
    void showStatus();
    void clearEditStyle();

    Ui::gsmform *ui;
    QGsmModule *m_gsmModule = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    MyOwnFrames m_ownFrames; // the presence check's, the status' and the PUK's requests
    int m_taskIndex = 0;
    QTimer m_askStatusTimer;
    quint8 m_askStatusCount = 0;
    QList<QMetaObject::Connection> m_presenceConnections;
    // listens for the acknowledgement of the PUK sent last
    QMetaObject::Connection m_pukAnswer;
    // the status cycle waits while a PUK is out, and goes on after it
    bool m_cycleHeldByPuk = false;
    // The cycle a PUK's end asked for has not started yet.
    bool m_cycleRestartPending = false;
    Untouched::Texts m_kept;
};

#endif // GSMFORM_H
