#ifndef KRUVASIP01FORM_H
#define KRUVASIP01FORM_H

#include <QDialog>
#include <QSharedPointer>

#include "elecmeterframes.h"
#include "mytreatcompc.h"

class MyElecIoStatusWidget;
class MyFrameDec;
class MyOifManager;
class MyStatusData;
class QElecIo;
class QMonElecModule;

namespace Ui {
class kruvasip01form;
}

// The single-phase energy meter: names of the module and its energy IO, the
// mains frequency, the last status the bus reported, and the consumption
// counter, read on Refresh and reset after a question.
class kruvasip01form : public QDialog
{
    Q_OBJECT
public:
    // Steps of the counter task; kIdle is also the value when none runs.
    // StepWaitCheck: the counters read back after a reset whose
    // acknowledgement may be a bus's repeat of an earlier frame's.
    enum Step {
        StepAskCounter = 0, StepWaitCounter = 1, StepHello = 2, StepReset = 3, StepWaitAck = 4, kIdle = 5,
        StepWaitCheck = 6
    };

    kruvasip01form(QWidget *parent, QElecIo *io, MyTreatComPc *com);
    ~kruvasip01form() override;

    int step() const { return m_task.step; }
    MyElecIoStatusWidget *statusWidget() const { return m_statusWidget; }

public slots:
    // Held while a reset the installer asked for runs: the dialog ends once
    // the reset is over, its outcome told.
    void done(int result) override;
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formEndOfTask();

private slots:
    void on_buttonBoxOKCancel_accepted();
    void on_buttonBoxOKCancel_rejected();
    void on_pushButtonRefresh_clicked();
    void on_pushButtonReset_clicked();
    void cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status);

private:
    // A reset runs: its request has not gone, or its outcome is not known.
    bool resetRuns() const;
    bool setUp(QElecIo *io);
    void refuse(const QString &text);
    void startTask(int step);

    Ui::kruvasip01form *ui;
    QElecIo *m_io = nullptr;
    QMonElecModule *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyOifManager *m_oif = nullptr;
    MyElecIoStatusWidget *m_statusWidget = nullptr;
    ElecMeterFrames::TaskState m_task{this, kIdle, "Task error", [this] { return resetRuns(); }};
};

#endif // KRUVASIP01FORM_H
