#ifndef WUNOSAX01FORM_H
#define WUNOSAX01FORM_H

#include <QDialog>

#include "elecmeterframes.h"
#include "mytreatcompc.h"

class MyFrameDec;
class QElecIo;
class QTriElecModule;
class Stm32UpdateFlow;

namespace Ui {
class wunosax01form;
}

// The three-phase energy meter: names, mains frequency and wiring, the live
// values of the three phases and the consumption counter read from the
// module, the counter reset, and the update of its STM32 firmware.
class wunosax01form : public QDialog
{
    Q_OBJECT
public:
    // Steps of the reading task; kIdle is also the value when none runs.
    enum Step {
        StepHello = 0, StepWaitHello = 1, StepWaitLive = 2, StepWaitCounter = 4,
        StepResetHello = 5, StepWaitResetHello = 6, StepWaitAck = 7, kIdle = 8
    };

    wunosax01form(QWidget *parent, QElecIo *io, MyTreatComPc *com);
    ~wunosax01form() override;

    int step() const { return m_task.step; }
    Stm32UpdateFlow *updateFlow() const { return m_update; }

public slots:
    // Held while a reset the installer asked for runs: the dialog ends once
    // the reset is over, its outcome told.
    void done(int result) override;
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formEndOfTask();
    void stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void reject() override;

private slots:
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_pushButtonRefresh_clicked();
    void on_pushButtonReset_clicked();
    void on_pushButtonUpdate_clicked();

private:
    // A reset runs: its request has not gone, or its outcome is not known.
    bool resetRuns() const;
    bool setUp(QElecIo *io);
    void refuse(const QString &text);
    void startTask(int step);
    bool uploadRuns() const;
    void runStep();
    void treatHello(const QByteArray &data);
    void showLiveValues(const ElecMeterFrames::PhaseValues phases[3]);
    void stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    QList<class QLineEdit *> phaseNameEdits() const;

    Ui::wunosax01form *ui;
    QElecIo *m_io = nullptr;
    QTriElecModule *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    Stm32UpdateFlow *m_update = nullptr;
    ElecMeterFrames::TaskState m_task{this, kIdle, "Task Error", [this] { return resetRuns(); }};
};

#endif // WUNOSAX01FORM_H
