#ifndef MYDATETIMESETUP_H
#define MYDATETIMESETUP_H

#include <QDialog>
#include <QTimer>

#include "containers/myntpinfo.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class MyOifManager;
class QAbstractButton;
class UserPrompts;

namespace Ui {
class MyDateTimeSetup;
}

// Reads the connected master's clock (zone, NTP state, date and time) and
// sets it: a new zone and NTP state, the NTP servers, or with NTP off a date
// and time typed here. While open it reads the master again a while after
// each exchange.
class MyDateTimeSetup : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 10000;

    MyDateTimeSetup(QWidget *parent, MyTreatComPc *com, MyOifManager *oif, UserPrompts *prompts);
    ~MyDateTimeSetup() override;

    // How long the dialog waits after an exchange before reading again.
    void setPollInterval(int ms) { m_pollIntervalMs = ms; }
    // How long each try of the clock write waits for the master, in the
    // engine's 50 ms units: 300 (15 s) unless a test shortens it.
    void setWriteTimeUnit(int units) { m_writeTimeUnit = units; }
    int taskIndex() const { return m_taskIndex; }

private slots:
    void on_groupBoxNtp_toggled(bool checked);
    void on_buttonBox_clicked(QAbstractButton *button);
    void cb_timerAskNtp_timeout();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

private:
    enum Task { TaskRead = 0, TaskWrite = 1, TaskIdle = 2 };

    void queueTask();
    QByteArray requestHead() const;
    bool sendRequest(int command, const QByteArray &data, const MyTreatComPc::retryParams &params);
    QByteArray chosenZone() const;
    void showRecord(const MyNtpInfo &record);
    // Ends the exchange with a message naming what failed.
    void failTask(const QString &text);

    Ui::MyDateTimeSetup *ui;
    MyTreatComPc *m_com;
    MyOwnFrames m_ownFrames; // the clock's reads and writes
    MyOifManager *m_oif;
    UserPrompts *m_prompts;
    int m_taskIndex = TaskIdle;
    QTimer m_timerAskNtp;
    int m_pollIntervalMs = kPollIntervalMs;
    int m_writeTimeUnit;
    bool m_writeRefused = false; // the master answered the write with a refusal
    // Until the installer touches them, the servers and the zone follow the
    // master's first answer.
    bool m_serversEdited = false;
    bool m_masterRead = false;
};

#endif // MYDATETIMESETUP_H
